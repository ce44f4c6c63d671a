/*
 * Keeps a content's play-time items apart from its map points and answers reads from whichever of
 * the two is current. files(), labels() and rows() all read through items(), so m_active alone
 * picks the source. Methods that change the list call activate() before touching m_items, then
 * commit() to emit changed() if something was altered.
 */
#include "CRuntimeList.h"

#include "CPlayJournal.h"

#include "CAbstractGeneratedClass.h"
#include "CGenericMapModel.h"

#include <algorithm>

namespace {
const QString kPlugName = QStringLiteral("runtimeList");
}

CRuntimeList::CRuntimeList(CAbstractGeneratedClass* content, CGenericMapModel* points)
    : QObject(content), m_points(points)
{
    content->plugObject(this, kPlugName);
}

CRuntimeList* CRuntimeList::of(CAbstractGeneratedClass* content, CGenericMapModel* points)
{
    if (!content)
        return nullptr;
    // A list already plugged into the content wins, and points is then ignored.
    if (auto* existing = qobject_cast<CRuntimeList*>(content->getPluggedObject(kPlugName)))
        return existing;
    return new CRuntimeList(content, points);
}

QVector<MapModelItem> CRuntimeList::items() const
{
    if (m_active)
        return m_items;
    QVector<MapModelItem> points;
    // A null or deleted model ends the loop at once and gives an empty list.
    for (int row = 0; m_points && row < m_points->count(); ++row)
        points.append(m_points->item(row));
    return points;
}

QStringList CRuntimeList::files() const
{
    QStringList result;
    for (const MapModelItem& item : items()) {
        if (!item.file.isEmpty())
            result.append(item.file);
    }
    return result;
}

QStringList CRuntimeList::labels() const
{
    QStringList result;
    for (const MapModelItem& item : items()) {
        // Tests the file, not the text, so labels() stays index for index with files(): an item
        // with a file but no text adds an empty label.
        if (!item.file.isEmpty())
            result.append(item.text);
    }
    return result;
}

QVariantList CRuntimeList::rows() const
{
    QVariantList result;
    for (const MapModelItem& item : items())
        result.append(QVariantMap{{QStringLiteral("key"), item.key}, {QStringLiteral("text"), item.text},
                                  {QStringLiteral("image"), item.file}});
    return result;
}

void CRuntimeList::activate()
{
    // Play makes these lists; when it ends the views show the author's points again.
    if (CPlayJournal* journal = CPlayJournal::recording()) {
        // Comes before the m_active check, so changes to an already active list reach the journal
        // too.
        journal->note(this, 0, [this] {
            QPointer<CRuntimeList> self(this);
            return [self, active = m_active, items = m_items] {
                // The list may be gone by the time its state is put back.
                if (!self)
                    return;
                self->m_active = active;
                self->m_items = items;
                self->commit();
            };
        });
    }
    if (m_active)
        return;
    // Must run before m_active is set, or items() would return m_items itself and not the points.
    m_items = items();
    m_active = true;
}

void CRuntimeList::commit() { emit changed(); }

void CRuntimeList::clear()
{
    activate();
    // The list stays active while empty, so views show nothing instead of the points.
    m_items.clear();
    commit();
}

void CRuntimeList::setFile(const QString& file)
{
    activate();
    MapModelItem item;
    item.file = file;
    m_items = {item};
    commit();
}

void CRuntimeList::addFile(const QString& file)
{
    activate();
    MapModelItem item;
    item.file = file;
    m_items.append(item);
    commit();
}

bool CRuntimeList::setValue(const QString& key, const QString& value)
{
    activate();
    bool found = false;
    // No early exit: items sharing the key all get the value.
    for (MapModelItem& item : m_items) {
        if (item.key == key) {
            item.text = value;
            found = true;
        }
    }
    if (found)
        commit();
    return found;
}

void CRuntimeList::addRow(const QString& key, const QString& value)
{
    activate();
    MapModelItem item;
    item.key = key;
    item.text = value;
    m_items.append(item);
    commit();
}

bool CRuntimeList::removeRow(const QString& key)
{
    activate();
    const int before = m_items.size();
    m_items.erase(std::remove_if(m_items.begin(), m_items.end(), [&key](const MapModelItem& item) { return item.key == key; }),
                  m_items.end());
    if (m_items.size() == before)
        return false;
    commit();
    return true;
}

void CRuntimeList::reset()
{
    if (!m_active)
        return;
    // The list is active here, so this copies nothing and only lets the journal note the state
    // about to be dropped.
    activate();
    m_active = false;
    m_items.clear();
    commit();
}

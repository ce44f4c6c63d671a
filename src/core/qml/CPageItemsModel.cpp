#include "CPageItemsModel.h"

#include "CTurnBudget.h"

#include "CBase.h"
#include "CBlock.h"

#include <QQmlEngine>
#include <QSet>
#include <QTimer>

CPageItemsModel::CPageItemsModel(QObject* parent) : QAbstractListModel(parent) {}

QObject* CPageItemsModel::container() const
{
    return m_container.data();
}

void CPageItemsModel::setContainer(QObject* container)
{
    auto* base = qobject_cast<CBase*>(container);
    if (base && base->objectType() != CEnums::ObjectTypePage && base->objectType() != CEnums::ObjectTypeGroup)
        base = nullptr;
    if (m_container == base)
        return;
    if (m_container)
        disconnect(m_container, nullptr, this, nullptr);
    m_container = base;
    if (base) {
        connect(base, &CBase::childrenChanged, this, &CPageItemsModel::sync);
        connect(base, &QObject::destroyed, this, &CPageItemsModel::sync);
    }
    sync();
    emit containerChanged();
}

QObject* CPageItemsModel::budget() const { return m_budget; }

void CPageItemsModel::setBudget(QObject* budget)
{
    auto* turns = qobject_cast<CTurnBudget*>(budget);
    if (m_budget == turns)
        return;
    m_budget = turns;
    emit budgetChanged();
    sync();
}

bool CPageItemsModel::mayInsert()
{
    if (!m_budget || m_budget->allows())
        return true;
    if (!m_restScheduled) {
        m_restScheduled = true;
        QTimer::singleShot(0, this, [this] {
            m_restScheduled = false;
            sync();
        });
    }
    return false;
}

QList<CBase*> CPageItemsModel::currentItems() const
{
    QList<CBase*> result;
    if (!m_container || m_container->isGoingDown())
        return result;
    for (CBase* child : m_container->children()) {
        if (child->objectType() == CEnums::ObjectTypeGroup || child->objectType() == CEnums::ObjectTypeBlock)
            result.append(child);
    }
    return result;
}

void CPageItemsModel::sync()
{
    // Runs on every insert and take of the container, so a move of many items calls it many
    // times: membership goes through hashed sets, never a scan per row.
    const QList<CBase*> wanted = currentItems();
    const int before = m_items.size();
    if (syncOneStep(wanted))
        return;
    QSet<const CBase*> wantedSet;
    wantedSet.reserve(wanted.size());
    for (const CBase* item : wanted)
        wantedSet.insert(item);
    int firstChanged = -1;
    // Rows whose item left the container (or was destroyed) go first, from the end, one
    // announcement per run of neighbouring rows.
    for (int row = m_items.size() - 1; row >= 0; --row) {
        const CBase* item = m_items.at(row).data();
        if (item && wantedSet.contains(item))
            continue;
        int first = row;
        while (first > 0) {
            const CBase* previous = m_items.at(first - 1).data();
            if (previous && wantedSet.contains(previous))
                break;
            --first;
        }
        beginRemoveRows(QModelIndex(), first, row);
        m_items.erase(m_items.begin() + first, m_items.begin() + row + 1);
        endRemoveRows();
        firstChanged = first;
        row = first;
    }
    QSet<const CBase*> present;
    present.reserve(m_items.size());
    for (const QPointer<CBase>& item : qAsConst(m_items))
        present.insert(item.data());
    // Then, position by position, move an existing row up or insert a new one.
    for (int row = 0; row < wanted.size(); ++row) {
        CBase* item = wanted.at(row);
        if (row < m_items.size() && m_items.at(row) == item)
            continue;
        if (firstChanged < 0 || row < firstChanged)
            firstChanged = row;
        if (present.contains(item)) {
            int from = row + 1;
            while (m_items.at(from) != item)
                ++from;
            beginMoveRows(QModelIndex(), from, from, QModelIndex(), row);
            m_items.move(from, row);
            endMoveRows();
        } else {
            // The rest come in a turn after, in their order.
            if (!mayInsert())
                break;
            QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
            beginInsertRows(QModelIndex(), row, row);
            m_items.insert(row, item);
            endInsertRows();
            present.insert(item);
        }
    }
    // Paths follow the rows: from the first row that changed, or all of them when only the
    // nested pages in front of the items changed.
    pathsChangedFrom(qMax(0, firstChanged));
    if (before != m_items.size())
        emit countChanged();
}

bool CPageItemsModel::syncOneStep(const QList<CBase*>& wanted)
{
    // The usual change is one item taken or one inserted: found by plain comparisons, with
    // nothing to hash.
    const int have = m_items.size();
    if (qAbs(wanted.size() - have) != 1)
        return false;
    const int common = qMin(wanted.size(), have);
    int row = 0;
    while (row < common && m_items.at(row) == wanted.at(row))
        ++row;
    const bool taken = wanted.size() < have;
    for (int i = row; i < common; ++i) {
        if (taken ? m_items.at(i + 1) != wanted.at(i) : m_items.at(i) != wanted.at(i + 1))
            return false;
    }
    if (taken) {
        if (!m_items.at(row))
            return false;
        beginRemoveRows(QModelIndex(), row, row);
        m_items.removeAt(row);
        endRemoveRows();
    } else {
        if (!mayInsert())
            return true;
        CBase* item = wanted.at(row);
        QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
        beginInsertRows(QModelIndex(), row, row);
        m_items.insert(row, item);
        endInsertRows();
    }
    pathsChangedFrom(row);
    emit countChanged();
    return true;
}

void CPageItemsModel::pathsChangedFrom(int row)
{
    // One announcement per turn of the event loop: a move of many items changes the paths of
    // the rows behind each of them, and announcing every step would make the move quadratic.
    const bool scheduled = m_pathsChangedFrom >= 0;
    m_pathsChangedFrom = scheduled ? qMin(m_pathsChangedFrom, row) : row;
    if (!scheduled)
        QTimer::singleShot(0, this, &CPageItemsModel::announcePaths);
}

void CPageItemsModel::announcePaths()
{
    const int from = m_pathsChangedFrom;
    m_pathsChangedFrom = -1;
    if (from >= 0 && from < m_items.size())
        emit dataChanged(index(from), index(m_items.size() - 1), {PathRole});
}

QObject* CPageItemsModel::get(int row) const
{
    return row >= 0 && row < m_items.size() ? m_items.at(row).data() : nullptr;
}

int CPageItemsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_items.size();
}

QVariant CPageItemsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_items.size())
        return QVariant();
    CBase* item = m_items.at(index.row()).data();
    if (!item)
        return QVariant();
    switch (role) {
    case ItemRole:
        return QVariant::fromValue<QObject*>(item);
    case KindRole:
        return int(item->objectType());
    case WidgetKindRole: {
        const auto* block = qobject_cast<const CBlock*>(item);
        return block ? int(block->delegateType()) : -1;
    }
    case PathRole:
        return item->path();
    case ItemIdRole:
        return item->id();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> CPageItemsModel::roleNames() const
{
    return {{ItemRole, "item"},
            {KindRole, "kind"},
            {WidgetKindRole, "widgetKind"},
            {PathRole, "path"},
            {ItemIdRole, "itemId"}};
}

/*
 * Keeps two views of the same tree in step: a flat list of combo items that holds the value, and a
 * nested menu that the user sees. setTreeData fills both in one walk, and a triggered action finds
 * its way back to an item through the data they share. The current item is carried across a
 * rebuild at row 0.
 */
#include "CMenuBox.h"

#include "CTreeMenuWalk.h"
#include "ItemModelExtensions.h"

#include <QAction>
#include <QFontMetrics>
#include <QMenu>
#include <QWheelEvent>

CMenuBox::CMenuBox(QWidget* parent)
    : QComboBox(parent)
    , m_menu(new QMenu(this))
{
}

void CMenuBox::setTreeData(const QVariant& treeData)
{
    clearExceptCurrent();
    // After the clearing, a remaining row can only be the former current item; the flag stays true
    // until the new tree yields its data.
    bool keptUnmatched = count() > 0;
    CTreeMenuWalk::clear(m_menu);
    int width = 0;
    const QFontMetrics metrics(font());
    const auto iconFor = [](const QString& path) { return QIcon(path); };
    const bool complete = CTreeMenuWalk::walk(
        m_menu, CTreeMenuWalk::treeData(treeData), Q_FUNC_INFO, iconFor,
        [&](QMenu* menu, const ItemModelExtensions::TreeData& entry) {
            width = qMax(width, metrics.boundingRect(entry.text).width());
            const QIcon icon = entry.icon.isEmpty() ? QIcon() : iconFor(entry.icon);
            // The kept row is renamed in place of adding a second item, so the current index does
            // not move. The flag drops at the first match, and a later entry with equal data is
            // added normally.
            if (keptUnmatched && itemData(0, Qt::UserRole) == entry.data) {
                setItemText(0, entry.text);
                keptUnmatched = false;
            } else {
                addItem(icon, entry.text, entry.data);
            }
            QAction* action = menu->addAction(entry.text);
            action->setData(entry.data);
            if (!entry.icon.isEmpty())
                action->setIcon(icon);
            connect(action, &QAction::triggered, this, &CMenuBox::onActionTriggered);
        });
    // A walk that broke off may not have reached the kept item's entry, so its absence proves
    // nothing and the row stays.
    if (!complete)
        return;
    if (keptUnmatched) {
        // Deselecting comes first, because removing the current row would make the combo box
        // select a neighbour.
        setCurrentIndex(-1);
        removeItem(0);
    }
    setMinimumWidth(width);
}

void CMenuBox::clearExceptCurrent()
{
    const int current = currentIndex();
    if (current < 0) {
        clear();
        return;
    }
    // Going downwards keeps the remaining row numbers valid. With row 2 current out of 4, rows 1
    // and 0 go, the current item becomes row 0, and the loop below drops the one after it.
    for (int row = current - 1; row >= 0; --row)
        removeItem(row);
    while (count() > 1)
        removeItem(count() - 1);
}

void CMenuBox::showPopup()
{
    m_menu->popup(mapToGlobal(QPoint(0, 0)));
}

bool CMenuBox::setCurrentData(const QVariant& data)
{
    const int row = findData(data, Qt::UserRole);
    if (row < 0)
        return false;
    setCurrentIndex(row);
    emit currentDataChanged(data);
    return true;
}

void CMenuBox::onActionTriggered()
{
    // Without a signal behind the call there is no sender, and nothing happens.
    if (auto* action = qobject_cast<QAction*>(sender()))
        setCurrentData(action->data());
}

void CMenuBox::wheelEvent(QWheelEvent* event)
{
    // Accepted, so that a scrolling parent does not take the turn either.
    event->accept();
}

/*
 * Sorts releases and double clicks by where they land on a row. A release goes through
 * passMousePressEvent, whose false return means that the click has set a whole multiple selection
 * and the base class must not see it. Both paths test the position against button rectangles that
 * elementRect gets from the style, shifted by fixed pixels.
 */
#include "CContentTreeView.h"

#include "CUndoCommand.h"
#include "ItemModelExtensions.h"

#include <QDebug>
#include <QMouseEvent>
#include <QStyleOptionButton>

CContentTreeView::CContentTreeView(QWidget* parent) : QTreeView(parent) {}

QRect CContentTreeView::elementRect(const QModelIndex& index, QStyle::SubElement element) const
{
    // Only the common QStyleOption part is copied, since an item option is no button option; the
    // row's rectangle then replaces the copied one.
    QStyleOptionButton option;
    const QStyleOptionViewItem itemOption = viewOptions();
    option.QStyleOption::operator=(itemOption);
    option.rect = visualRect(index);
    return style()->subElementRect(element, &option, nullptr);
}

bool CContentTreeView::passMousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return true;
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid()) {
        emit unselect();
        return true;
    }
    // With fewer than two selected rows the tree's own handling does the toggle.
    const QModelIndexList selected = selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
    if (!selected.contains(index) || selected.size() < 2)
        return true;
    if (!elementRect(index, QStyle::SE_CheckBoxClickRect).translated(6, 0).contains(event->pos()))
        return true;
    // A row without a box (a page) starts no toggle.
    const QVariant clicked = index.data(Qt::CheckStateRole);
    if (!clicked.isValid())
        return true;
    // The clicked row decides for all, so a mixed selection ends up uniform.
    const int newState = clicked.toInt() == Qt::Checked ? Qt::Unchecked : Qt::Checked;
    QAbstractItemModel* itemModel = model();
    // Inside the transaction the setData calls below add to one command instead of emitting one
    // each.
    ItemModelExtensions::beginSetDataTransaction(itemModel, nullptr);
    for (const QModelIndex& each : selected)
        itemModel->setData(each, newState, Qt::CheckStateRole);
    if (CUndoCommand* command = ItemModelExtensions::getSetDataTransactionCommand(itemModel))
        command->setText(tr("Set items visible"));
    else
        qWarning() << "Expected UndoCommand, but there is no such one in the model" << itemModel;
    ItemModelExtensions::endSetDataTransaction(itemModel);
    event->accept();
    return false;
}

void CContentTreeView::mouseReleaseEvent(QMouseEvent* event)
{
    if (passMousePressEvent(event))
        QTreeView::mouseReleaseEvent(event);
}

void CContentTreeView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid()) {
        emit unselect();
        return;
    }
    // A double click on an unselected row does nothing.
    if (!selectionModel() || !selectionModel()->selectedIndexes().contains(index))
        return;
    // The title lies past the check box (groups and blocks) and the icon.
    const int shift = index.data(Qt::CheckStateRole).isValid() ? 56 : 36;
    if (elementRect(index, QStyle::SE_PushButtonContents).translated(shift, 0).contains(event->pos()))
        QTreeView::mouseDoubleClickEvent(event);
    else
        emit openPage();
}

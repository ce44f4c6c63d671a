/*
 * Refuses editing in the cell: a null editor makes the view open none.
 */
#include "CReadOnlyCellDelegate.h"

CReadOnlyCellDelegate::CReadOnlyCellDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QWidget* CReadOnlyCellDelegate::createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex&) const
{
    return nullptr;
}

/*
 * Edits a cell's number in a QDoubleSpinBox, reading and writing it through Qt::EditRole. Limits
 * and other settings come from the cell's roles, but only where the model declares that
 * capability; editors of another kind go to the base class.
 */
#include "CDoubleSpinBoxDelegate.h"

#include "CSpinBoxSetup.h"
#include "ItemModelExtensions.h"

#include <QDoubleSpinBox>
#include <QSpinBox>

namespace {

bool declaresDoubleSpinBoxes(const QModelIndex& index)
{
    return ItemModelExtensions::getCapabilities(index.model())
        .testFlag(ItemModelExtensions::EditExtendedDoubleSpinbox);
}

} // namespace

CDoubleSpinBoxDelegate::CDoubleSpinBoxDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

QWidget* CDoubleSpinBoxDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                              const QModelIndex& index) const
{
    auto* spinBox = new QDoubleSpinBox(parent);
    spinBox->setAutoFillBackground(true);
    spinBox->setFrame(false);
    // Must come before setEditorData, because a spin box clamps its value to its range. Without
    // the capability the box keeps Qt's defaults, 0 to 99.99.
    setupSpinBox(spinBox, index);
    return spinBox;
}

void CDoubleSpinBoxDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* spinBox = qobject_cast<QDoubleSpinBox*>(editor))
        spinBox->setValue(index.data(Qt::EditRole).toDouble());
    else
        QStyledItemDelegate::setEditorData(editor, index);
}

void CDoubleSpinBoxDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* spinBox = qobject_cast<QDoubleSpinBox*>(editor))
        model->setData(index, spinBox->value(), Qt::EditRole);
    else
        QStyledItemDelegate::setModelData(editor, model, index);
}

bool CDoubleSpinBoxDelegate::setupSpinBox(QDoubleSpinBox* spinBox, const QModelIndex& index)
{
    if (!spinBox || !declaresDoubleSpinBoxes(index))
        return false;
    CSpinBoxSetup::applyRoles(spinBox, index);
    return true;
}

bool CDoubleSpinBoxDelegate::setupSpinBox(QSpinBox* spinBox, const QModelIndex& index)
{
    if (!spinBox || !declaresDoubleSpinBoxes(index))
        return false;
    CSpinBoxSetup::applyRoles(spinBox, index);
    return true;
}

void CDoubleSpinBoxDelegate::closeAndCommitEditor()
{
    // The editor is known only as the signal's sender, so a direct call does nothing.
    auto* editor = qobject_cast<QWidget*>(sender());
    if (!editor)
        return;
    // The commit comes first: the view must read the value while the editor is still open.
    emit commitData(editor);
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
}

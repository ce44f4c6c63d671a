/*
 * Chooses between a combo box and Qt's standard editor for a cell, and keeps to that choice for
 * the life of the editor. createEditor() decides from the model's capabilities and the cell's text
 * list, and marks a combo with a property. setEditorData() and setModelData() go by that mark
 * instead of asking the model again, so loading and storing match the editor even if the cell's
 * roles have changed meanwhile.
 */
#include "CSmartDelegate.h"

#include "CSpinBoxSetup.h"
#include "ItemModelExtensions.h"

#include <QSpinBox>

const char* const c_smartDelegateProperty = "smart-delegate";

namespace {

bool isSmartCombo(const QWidget* editor)
{
    return editor && editor->property(c_smartDelegateProperty).toBool();
}

} // namespace

CSmartDelegate::CSmartDelegate(QObject* parent)
    : CComboBoxDelegate(parent)
{
}

QWidget* CSmartDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    const auto capabilities = ItemModelExtensions::getCapabilities(index.model());
    const bool offersList = capabilities.testFlag(ItemModelExtensions::EditTextList)
                            || capabilities.testFlag(ItemModelExtensions::EditDataList);
    // The text list decides even for a model that declares only the data list: a cell with a null
    // text list gets the standard editor.
    if (offersList && !index.data(ItemModelExtensions::EditTextListRole).isNull()) {
        QWidget* editor = CComboBoxDelegate::createEditor(parent, option, index);
        editor->setProperty(c_smartDelegateProperty, true);
        return editor;
    }
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    // QDoubleSpinBox is not a QSpinBox, so an editor for a floating-point cell passes through here
    // unchanged.
    if (auto* spinBox = qobject_cast<QSpinBox*>(editor))
        setupSpinBox(spinBox, index);
    return editor;
}

void CSmartDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (isSmartCombo(editor))
        CComboBoxDelegate::setEditorData(editor, index);
    else
        QStyledItemDelegate::setEditorData(editor, index);
}

void CSmartDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (isSmartCombo(editor))
        CComboBoxDelegate::setModelData(editor, model, index);
    else
        QStyledItemDelegate::setModelData(editor, model, index);
}

bool CSmartDelegate::setupSpinBox(QSpinBox* spinBox, const QModelIndex& index)
{
    if (!spinBox
        || !ItemModelExtensions::getCapabilities(index.model()).testFlag(ItemModelExtensions::EditExtendedSpinbox))
        return false;
    CSpinBoxSetup::applyRoles(spinBox, index);
    return true;
}

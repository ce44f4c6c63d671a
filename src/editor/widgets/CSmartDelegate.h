#pragma once

#include "CComboBoxDelegate.h"

class QSpinBox;

// The name of the bool property that marks the combo editors a smart delegate makes.
extern const char* const c_smartDelegateProperty;

// A combo box for cells that offer a choice list, Qt's default editor for every other cell;
// integer spin boxes among those take their limits from the cell's spin-box roles.
class CSmartDelegate : public CComboBoxDelegate
{
public:
    explicit CSmartDelegate(QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

    // Applies the spin-box roles where the model declares "edit-extended-spinbox"; true then.
    static bool setupSpinBox(QSpinBox* spinBox, const QModelIndex& index);
};

#pragma once

#include <QStyledItemDelegate>

// A combo-box cell editor filled from the cell's choice texts and, where the model offers them,
// the values behind the texts (read and written through the cell's edit-data role). A choice
// commits and closes the editor at once. A cell whose value is not in the list opens at the first
// item, which is written only when the author chooses it: a list left without a choice writes
// nothing.
class CComboBoxDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CComboBoxDelegate(QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

public slots:
    void closeAndCommitEditor();

private slots:
    void whenChosen();
};

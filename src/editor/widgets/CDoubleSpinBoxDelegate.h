#pragma once

#include <QStyledItemDelegate>

class QDoubleSpinBox;
class QSpinBox;

// A double spin-box cell editor set up from the cell's spin-box roles. Its set-up functions also
// serve spin boxes outside any view.
class CDoubleSpinBoxDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CDoubleSpinBoxDelegate(QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

    // Both apply the cell's roles where the model declares "edit-extended-double-spinbox" and
    // return true then; without it they change nothing.
    static bool setupSpinBox(QDoubleSpinBox* spinBox, const QModelIndex& index);
    static bool setupSpinBox(QSpinBox* spinBox, const QModelIndex& index);

public slots:
    void closeAndCommitEditor();
};

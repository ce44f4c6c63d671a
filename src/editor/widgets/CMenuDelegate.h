#pragma once

#include <QStyledItemDelegate>

class QAction;

// A popup-menu cell editor: nested from the cell's tree data, or flat from its choice lists. The
// menu opens over the cell; a choice commits and closes the editor, and a double click on the
// cell brings a dismissed menu back.
class CMenuDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CMenuDelegate(QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

    // The property that carries a choice's value on its action, and the chosen value on the editor.
    static const char* editorDataProperty();

public slots:
    void closeAndCommitEditor(QAction* selectedAction);
};

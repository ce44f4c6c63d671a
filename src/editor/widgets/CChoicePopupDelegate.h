#pragma once

#include <QStyledItemDelegate>

// A cell editor for choices from the cell's tree data that may be many (every object of a
// project): a CChoicePopup under or over the cell, searchable and always on the screen, where
// a nested menu ran past the screen's edge. The model's `currentRole` names the chosen value; a
// choice is written through the edit-data role, and a popup closed without one changes nothing.
class CChoicePopupDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CChoicePopupDelegate(int currentRole, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    // Fills the popup and opens it over the editor's cell, once.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    const int m_currentRole;
};

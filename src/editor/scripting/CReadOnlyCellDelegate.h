#pragma once

#include <QStyledItemDelegate>

// Paints a cell like the view's default delegate but opens no editor in it: the argument
// cells of the script table are edited in the panel's tabs, whose editors speak the model's
// own roles, while the default editor would write a role the model refuses.
class CReadOnlyCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CReadOnlyCellDelegate(QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

#pragma once

#include <QTreeView>

// The project's content tree in the navigation column of the main window. One click on the
// visibility box of a row in a multiple selection shows or hides the whole selection as one
// undo step; a double click renames (on the title) or opens the page (elsewhere on the row).
class CContentTreeView : public QTreeView
{
    Q_OBJECT

public:
    explicit CContentTreeView(QWidget* parent = nullptr);

    // Handles a release; true lets the tree handle it as usual.
    bool passMousePressEvent(QMouseEvent* event);

signals:
    // A click or double click on the empty area of the tree.
    void unselect();
    // A double click on a selected row outside its title.
    void openPage();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // The rectangle of `element` for a button laid over the row of `index`.
    QRect elementRect(const QModelIndex& index, QStyle::SubElement element) const;
};

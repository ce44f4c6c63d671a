#pragma once

#include <QTreeView>

// The project's content tree in the navigation column of the main window.
class CContentTreeView : public QTreeView
{
    Q_OBJECT

public:
    explicit CContentTreeView(QWidget* parent = nullptr);

    // Mouse handling that raises these signals comes with the content tree's behaviour.

signals:
    // A press on the empty area of the tree.
    void unselect();
    // A double click on an item asks to show its page.
    void openPage();
};

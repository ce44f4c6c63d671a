#pragma once

class QTextStream;

// The editor's part of the screen map (CScreenMap): its visible widgets with their texts, the
// entries of the menu bar and of open menus, tabs, and the rows an item view shows, each with
// its place on the screen and its state (checked, disabled, focus, selected, current, an item
// view's top rows in all as rows=<count>, ...).
class CWidgetScreenMap
{
public:
    static void write(QTextStream& out);
};

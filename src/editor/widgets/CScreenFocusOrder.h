#pragma once

#include <QList>

class QWidget;

// Tab and Shift+Tab in the order a reader scans a panel: rows from the top, each row from the
// left, over the fields that are shown and take the keyboard now. A panel's designed focus chain
// follows the order its controls were made in, and controls made later (an argument's value
// field, a page's late binding) land at the chain's end; the panel asks here instead.
class CScreenFocusOrder
{
public:
    // The fields under `scope` a Tab may reach, in screen order. Parts of a compound control
    // (a spin box's text, a combo box's list) count as the control.
    static QList<QWidget*> fields(const QWidget* scope);
    // Moves the focus one step along `order` from the widget that has it; past either end it
    // leaves `scope` for the next widget of the window's chain outside it. False when the focus
    // is not in `scope` or nothing takes it.
    static bool move(QWidget* scope, const QList<QWidget*>& order, bool next);
    // The text areas under `scope` hand Tab on rather than type it: in a panel of settings a Tab
    // that stays in one field keeps the keyboard from the fields after it.
    static void letTabLeaveTextAreas(QWidget* scope);
    // True when `widget` is shown, enabled, takes Tab focus and has an area.
    static bool takesTab(const QWidget* widget);

private:
    static bool leave(QWidget* scope, QWidget* from, bool next);
};

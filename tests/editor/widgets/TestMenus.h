#pragma once

// Reaching into menus built by the widgets under test.

#include <QAction>
#include <QMenu>

namespace TestMenus {

// The first choice (not a submenu) with this text, at any depth.
inline QAction* choiceNamed(QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions()) {
        if (action->menu()) {
            if (QAction* inner = choiceNamed(action->menu(), text))
                return inner;
        } else if (action->text() == text) {
            return action;
        }
    }
    return nullptr;
}

} // namespace TestMenus

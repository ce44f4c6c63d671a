#pragma once

#include "ItemModelExtensions.h"

#include <QIcon>

#include <functional>

class QMenu;

// Builds nested menus from tree data in pre-order, for the menu delegate and the menu box alike.
// Submenus are made here; each choice is handed to the caller with the menu it belongs in.
class CTreeMenuWalk
{
public:
    using IconFor = std::function<QIcon(const QString& path)>;
    using AddChoice = std::function<void(QMenu* menu, const ItemModelExtensions::TreeData& entry)>;

    CTreeMenuWalk() = delete;

    // False when the walk stopped at an entry deeper than the open submenus allow (or of a
    // negative depth); what was built up to there stays. `caller` opens the warning line.
    static bool walk(QMenu* top, const QVector<ItemModelExtensions::TreeData>& tree, const char* caller,
                     const IconFor& iconFor, const AddChoice& addChoice);

    // Empties a menu built by walk(); its actions and submenus are deleted once control returns to
    // the event loop.
    static void clear(QMenu* menu);

    static QVector<ItemModelExtensions::TreeData> treeData(const QVariant& value);
};

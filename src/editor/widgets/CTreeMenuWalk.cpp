#include "CTreeMenuWalk.h"

#include <QDebug>
#include <QMenu>
#include <QVector>

bool CTreeMenuWalk::walk(QMenu* top, const QVector<ItemModelExtensions::TreeData>& tree, const char* caller,
                         const IconFor& iconFor, const AddChoice& addChoice)
{
    if (!top)
        return false;
    QVector<QMenu*> open{top};
    const QString submenuMark = ItemModelExtensions::treeMenuEntryData();
    for (const ItemModelExtensions::TreeData& entry : tree) {
        while (open.size() > 1 && entry.depth < open.size() - 1)
            open.removeLast();
        // A negative depth names no open menu either; it would otherwise index before the top.
        if (entry.depth < 0 || entry.depth >= open.size()) {
            qWarning() << caller << "Inconsistent depth data" << entry.text << entry.depth << entry.data;
            return false;
        }
        QMenu* menu = open.at(entry.depth);
        if (entry.data.toString().startsWith(submenuMark, Qt::CaseSensitive)) {
            QMenu* submenu = menu->addMenu(entry.text);
            if (!entry.icon.isEmpty())
                submenu->setIcon(iconFor(entry.icon));
            open.append(submenu);
        } else {
            addChoice(menu, entry);
        }
    }
    return true;
}

void CTreeMenuWalk::clear(QMenu* menu)
{
    if (!menu)
        return;
    // A rebuild may run from a choice made in this very menu (the choice commits, the model
    // announces the change, the editor is refilled), so nothing is deleted before that choice has
    // been handled. Submenus are children of their menu and go the same way.
    const QList<QAction*> actions = menu->actions();
    for (QAction* action : actions) {
        menu->removeAction(action);
        if (action->parent() == menu)
            action->deleteLater();
    }
    const QList<QMenu*> submenus = menu->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly);
    for (QMenu* submenu : submenus)
        submenu->deleteLater();
}

QVector<ItemModelExtensions::TreeData> CTreeMenuWalk::treeData(const QVariant& value)
{
    return value.value<QVector<ItemModelExtensions::TreeData>>();
}

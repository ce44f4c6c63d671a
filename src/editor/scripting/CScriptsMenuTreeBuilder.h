#pragma once

#include "CIntrospectionEntry.h"
#include "ItemModelExtensions.h"

#include <QStringList>
#include <QVector>

// Collects catalogue entries group by group under their "/"-separated menu paths and gives
// the nested menu, each submenu's header followed by its own choices and then its deeper
// submenus. One failed add empties the whole tree.
class CScriptsMenuTreeBuilder
{
public:
    // Adds the entry as a choice of its menu path; the caller sets its data afterwards through
    // lastData(). False when the path has no group.
    bool add(const CIntrospectionEntry& entry);
    QVariant& lastData();
    void reserve(int size) { m_reserve = size; }
    QVector<ItemModelExtensions::TreeData> tree() const;

private:
    QVector<QVector<ItemModelExtensions::TreeData>> m_groups;
    QStringList m_paths;
    QString m_currentPath;
    QString m_lastHeaderIcon;
    int m_currentGroup = -1;
    int m_insertAt = -1;
    int m_reserve = 0;
    bool m_failed = false;
};

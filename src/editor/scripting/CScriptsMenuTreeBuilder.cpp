/*
 * Collects introspection entries into a flat list of tree rows with depths, grouped by their
 * slash-separated paths. add() keeps m_paths and m_groups in step, one header row plus its entries
 * per path, and tree() joins the groups in order. Entries may arrive in any path order.
 */
#include "CScriptsMenuTreeBuilder.h"

bool CScriptsMenuTreeBuilder::add(const CIntrospectionEntry& entry)
{
    if (m_failed)
        return false;
    const QStringList parts = entry.group.split(QLatin1Char('/'));
    if (entry.group != m_currentPath || m_currentGroup < 0) {
        m_insertAt = -1;
        m_currentPath = entry.group;
        QString prefix;
        for (int i = 0; i < parts.size(); ++i) {
            prefix = i == 0 ? parts.at(0) : prefix + QLatin1Char('/') + parts.at(i);
            if (!m_paths.contains(prefix)) {
                QString icon;
                if (i > 0 && entry.icon != m_lastHeaderIcon) {
                    icon = entry.icon;
                    m_lastHeaderIcon = entry.icon;
                }
                QVector<ItemModelExtensions::TreeData> group;
                group.append({parts.at(i), ItemModelExtensions::treeMenuEntryData(), icon, i});
                const int at = m_insertAt < 0 ? m_paths.size() : m_insertAt;
                m_paths.insert(at, prefix);
                m_groups.insert(at, group);
                m_insertAt = at + 1;
            } else {
                // A new subgroup goes behind the last path of its parent's branch: with A, A/B and
                // C present, A/D lands at index 2, before C. The added slash keeps a path such as
                // AB out of A's branch.
                for (int k = m_paths.size() - 1; k >= 0; --k) {
                    if (m_paths.at(k) == prefix || m_paths.at(k).startsWith(prefix + QLatin1Char('/'))) {
                        m_insertAt = k + 1;
                        break;
                    }
                }
            }
        }
        // Looked up after the inserts, which shift the indexes.
        m_currentGroup = m_paths.indexOf(entry.group);
        if (m_currentGroup < 0) {
            m_failed = true;
            return false;
        }
    }
    m_groups[m_currentGroup].append({entry.title, QVariant(), QString(), int(parts.size())});
    return true;
}

QVariant& CScriptsMenuTreeBuilder::lastData()
{
    // Needs a successful add() before it; the reference may dangle after the next one.
    return m_groups[m_currentGroup].last().data;
}

QVector<ItemModelExtensions::TreeData> CScriptsMenuTreeBuilder::tree() const
{
    QVector<ItemModelExtensions::TreeData> tree;
    if (m_failed)
        return tree;
    tree.reserve(m_reserve);
    for (const auto& group : m_groups)
        tree += group;
    return tree;
}

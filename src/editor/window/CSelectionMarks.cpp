/*
 * Resolves selected paths to objects, works out which paths the selection highlights, and writes
 * the flags into groups and blocks. Marking has two ways: markSelected walks the whole magazine,
 * while mark compares the last call's marks with the new ones and touches just those items. mark
 * falls back to the walk on its first call, for another magazine and after structureChanged. The
 * pointers given to mark are dereferenced, so they have to be live and not null.
 */
#include "CSelectionMarks.h"

#include "CBase.h"
#include "CBlockGroup.h"
#include "CEnums.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CPageItem.h"
#include "CProject.h"

namespace {

using ConstIterator = CBase::Container<const CBase*>::iterator;
using Iterator = CBase::Container<CBase*>::iterator;

bool isPageItem(const CBase* base)
{
    // The casts to CPageItem in this code rest on this check.
    const int type = base->objectType();
    return type == CEnums::ObjectTypeGroup || type == CEnums::ObjectTypeBlock;
}

CBlockGroup* asGroup(CBase* base)
{
    return base->objectType() == CEnums::ObjectTypeGroup ? static_cast<CBlockGroup*>(base) : nullptr;
}

// The outermost group around the item, below its page; null for an item straight on its page.
CBlockGroup* outermostGroup(CBase* item)
{
    CBlockGroup* outermost = nullptr;
    // For a block in group B, itself in group A on a page, the loop notes B, then A, and stops at
    // the page.
    for (CBase* up = item->parentBase(); up; up = up->parentBase()) {
        CBlockGroup* enclosing = asGroup(up);
        if (!enclosing)
            break;
        outermost = enclosing;
    }
    return outermost;
}

// Every page item below `page`, nested pages entered, the page itself left out.
template <typename Function> void forItemsBelow(const CPage* page, Function function)
{
    if (!page)
        return;
    const Iterator end(nullptr, -1);
    for (Iterator it(const_cast<CPage*>(page), 0); it != end; ++it) {
        if (*it != page && isPageItem(*it))
            function(static_cast<CPageItem*>(*it));
    }
}

} // namespace

QSet<const CBase*> CSelectionMarks::objectsAt(const CProject* project, const QStringList& paths)
{
    QSet<const CBase*> objects;
    if (!project)
        return objects;
    objects.reserve(paths.size());
    for (const QString& path : paths) {
        const CBase* base = project->baseByPath(path);
        if (base && base->path() == path)
            objects.insert(base);
    }
    return objects;
}

QStringList CSelectionMarks::highlightContribution(const CPage* page, const QSet<const CBase*>& selected)
{
    QStringList paths;
    if (!page)
        return paths;
    const ConstIterator end(nullptr, -1);
    for (ConstIterator it(page, 0, true); it != end; ++it) {
        const CBase* item = *it;
        if (item == page || !isPageItem(item))
            continue;
        if (!selected.contains(item))
            continue;
        paths << item->path();
        if (item->objectType() == CEnums::ObjectTypeGroup) {
            for (ConstIterator below(item, 0); below != end; ++below) {
                if (*below != item)
                    paths << (*below)->path();
            }
            // The page is listed here, as the climb ends just below the project; for a block it
            // ends at the first parent that is no group. Two selected blocks of one group list
            // that group twice, since nothing here removes duplicates.
            for (const CBase* up = item->parentBase(); up && up->objectType() != CEnums::ObjectTypeProject;
                 up = up->parentBase())
                paths << up->path();
        } else {
            for (const CBase* up = item->parentBase(); up && up->objectType() == CEnums::ObjectTypeGroup;
                 up = up->parentBase())
                paths << up->path();
        }
    }
    return paths;
}

void CSelectionMarks::writeHighlight(const CMagazine* magazine, const CPage* displayed, const CPage* master,
                                     const QSet<const CBase*>& highlighted, bool any)
{
    if (any) {
        const auto write = [&](CPageItem* item) { writeHighlight(item, highlighted.contains(item)); };
        forItemsBelow(displayed, write);
        forItemsBelow(master, write);
    }
    if (!magazine)
        return;
    const int count = magazine->pageCountAbs();
    for (int i = 0; i < count; ++i) {
        const CPage* page = magazine->pageAtAbs(i);
        // The two pages written above are skipped, or their new state would be reset at once;
        // without a highlight they are reset with the rest.
        if (!any || (page != master && page != displayed))
            forItemsBelow(page, [](CPageItem* item) { item->setHighlightState(CPageItem::HighlightNone); });
    }
}

void CSelectionMarks::writeHighlight(CBase* base, bool highlighted)
{
    if (!base || !isPageItem(base))
        return;
    static_cast<CPageItem*>(base)->setHighlightState(highlighted ? CPageItem::HighlightHighlighted
                                                                 : CPageItem::HighlightOutside);
}

void CSelectionMarks::clearHighlight(const CMagazine* magazine)
{
    writeHighlight(magazine, nullptr, nullptr, {}, false);
}

void CSelectionMarks::markSelected(const CMagazine* magazine, const QSet<const CBase*>& selected,
                                   QHash<const CBase*, QPointer<CPageItem>>* marked)
{
    if (!magazine)
        return;
    // Every item of the project, parents before children (nested pages entered), on a stack of
    // its own and typed by kind rather than by casts: this runs for every selection change. A
    // group is always met before the items in it, which is all the marks below rely on.
    QVector<CBase*> stack{const_cast<CMagazine*>(magazine)};
    while (!stack.isEmpty()) {
        CBase* base = stack.takeLast();
        // Pushed last to first, so that childAt(0) is taken from the stack first.
        for (int i = base->childCount() - 1; i >= 0; --i)
            stack.append(base->childAt(i));
        if (!isPageItem(base))
            continue;
        auto* item = static_cast<CPageItem*>(base);
        CBlockGroup* group = asGroup(item);
        if (selected.contains(item)) {
            // Cleared when the group is met; a selected item inside, met later, sets the outermost
            // group's mark again.
            if (group)
                group->setChildIsSelected(false);
            if (CBlockGroup* outermost = outermostGroup(item)) {
                outermost->setChildIsSelected(true);
                // Recorded though it may not be selected itself, so that mark can clear its child
                // mark next time.
                if (marked)
                    marked->insert(outermost, outermost);
            }
            item->setIsSelected(true);
            if (marked)
                marked->insert(item, item);
        } else {
            item->setIsSelected(false);
            if (group)
                group->setChildIsSelected(false);
        }
    }
}

void CSelectionMarks::mark(const CMagazine* magazine, const QSet<const CBase*>& selected)
{
    // The pointer to the last magazine turns null when that one is deleted, so a new magazine at
    // the same address still gets its walk.
    if (m_walkNeeded || magazine != m_magazine) {
        m_marked.clear();
        markSelected(magazine, selected, &m_marked);
        m_magazine = const_cast<CMagazine*>(magazine);
        // Without a magazine nothing was marked, so the next call has to walk again.
        m_walkNeeded = !magazine;
        return;
    }
    // The marks a walk would leave: the selected page items of this magazine, and the outermost
    // group around each of them.
    QHash<const CBase*, QPointer<CPageItem>> marks;
    // At most two entries for a selected object: itself and its outermost group.
    marks.reserve(selected.size() * 2);
    QSet<const CBase*> groups;
    for (const CBase* base : selected) {
        if (!isPageItem(base) || base->magazine() != magazine)
            continue;
        auto* item = static_cast<CPageItem*>(const_cast<CBase*>(base));
        marks.insert(item, item);
        if (CBlockGroup* outermost = outermostGroup(item)) {
            marks.insert(outermost, outermost);
            groups.insert(outermost);
        }
    }
    // Old marks go first. When the selection moves from an outermost group G to a block in it, G
    // loses its selected flag here but keeps its child mark, as it is in groups.
    for (const QPointer<CPageItem>& item : qAsConst(m_marked)) {
        if (!item)
            continue; // deleted with its marks
        if (!selected.contains(item))
            item->setIsSelected(false);
        if (CBlockGroup* group = asGroup(item); group && !groups.contains(group))
            group->setChildIsSelected(false);
    }
    for (const QPointer<CPageItem>& item : qAsConst(marks)) {
        // Written for a selected group too: one that is the outermost group of no selected item is
        // set to false.
        if (CBlockGroup* group = asGroup(item))
            group->setChildIsSelected(groups.contains(group));
        if (selected.contains(item))
            item->setIsSelected(true);
    }
    m_marked = marks;
}

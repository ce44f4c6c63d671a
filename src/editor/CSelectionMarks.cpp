/*
 * Turns a selection given as object paths into marks on the page items, meaning groups and blocks.
 * Paths are first resolved to a set of objects; that set drives the selected flags of the whole
 * tree, and page by page it yields the paths to highlight. Highlight states are then written from
 * a set of objects. Nothing is stored here between calls: the results live in the returned values
 * and in the items themselves.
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

// Guards the casts to CPageItem in this file; `base` must not be null.
bool isPageItem(const CBase* base)
{
    const int type = base->objectType();
    return type == CEnums::ObjectTypeGroup || type == CEnums::ObjectTypeBlock;
}

CBlockGroup* asGroup(CBase* base)
{
    return base->objectType() == CEnums::ObjectTypeGroup ? static_cast<CBlockGroup*>(base) : nullptr;
}

// Every page item below `page`, nested pages entered, the page itself left out.
template <typename Function> void forItemsBelow(const CPage* page, Function function)
{
    if (!page)
        return;
    // An iterator built from null and -1 is the end mark that a finished walk compares equal to.
    const Iterator end(nullptr, -1);
    for (Iterator it(const_cast<CPage*>(page), 0); it != end; ++it) {
        if (*it != page && isPageItem(*it))
            function(static_cast<CPageItem*>(*it));
    }
}

} // namespace

// Paths that resolve to nothing are skipped and repeated ones collapse, so the set can be smaller
// than the list.
QSet<const CBase*> CSelectionMarks::objectsAt(const CProject* project, const QStringList& paths)
{
    QSet<const CBase*> objects;
    if (!project)
        return objects;
    objects.reserve(paths.size());
    for (const QString& path : paths) {
        const CBase* base = project->baseByPath(path);
        // The lookup's answer counts only if its own path is exactly the one asked for; an object
        // found under a different path is dropped.
        if (base && base->path() == path)
            objects.insert(base);
    }
    return objects;
}

// The list can hold repeats: two selected blocks in one group each add that group's path.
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
        // A selected group brings everything below it and every ancestor short of the project, its
        // page included.
        if (item->objectType() == CEnums::ObjectTypeGroup) {
            for (ConstIterator below(item, 0); below != end; ++below) {
                if (*below != item)
                    paths << (*below)->path();
            }
            for (const CBase* up = item->parentBase(); up && up->objectType() != CEnums::ObjectTypeProject;
                 up = up->parentBase())
                paths << up->path();
        } else {
            // A selected block brings only its unbroken chain of enclosing groups; the climb stops
            // at the first parent of another kind, so no page is added.
            for (const CBase* up = item->parentBase(); up && up->objectType() == CEnums::ObjectTypeGroup;
                 up = up->parentBase())
                paths << up->path();
        }
    }
    return paths;
}

// With `any` set, items of the displayed and master pages become highlighted or outside, and other
// pages are reset to none. Without it every page is reset, and the set is ignored.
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
        // The two pages written above must be left out here, or their fresh states would be reset.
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

void CSelectionMarks::markSelected(const CMagazine* magazine, const QSet<const CBase*>& selected)
{
    if (!magazine)
        return;
    // Every item of the project, parents before children (nested pages entered), on a stack of
    // its own and typed by kind rather than by casts: this runs for every selection change. A
    // group is always met before the items in it, which is all the marks below rely on.
    QVector<CBase*> stack{const_cast<CMagazine*>(magazine)};
    while (!stack.isEmpty()) {
        CBase* base = stack.takeLast();
        // Pushed last to first, so that the first child is popped first.
        for (int i = base->childCount() - 1; i >= 0; --i)
            stack.append(base->childAt(i));
        if (!isPageItem(base))
            continue;
        auto* item = static_cast<CPageItem*>(base);
        CBlockGroup* group = asGroup(item);
        if (selected.contains(item)) {
            if (group)
                group->setChildIsSelected(false);
            // The outermost group around the item, below its page.
            CBlockGroup* outermost = nullptr;
            for (CBase* up = item->parentBase(); up; up = up->parentBase()) {
                CBlockGroup* enclosing = asGroup(up);
                if (!enclosing)
                    break;
                outermost = enclosing;
            }
            // Only the top group is flagged: for a selected block in group B inside group A, A
            // gets the mark and B stays false. A was cleared on its own earlier visit, so the mark
            // survives.
            if (outermost)
                outermost->setChildIsSelected(true);
            item->setIsSelected(true);
        } else {
            item->setIsSelected(false);
            if (group)
                group->setChildIsSelected(false);
        }
    }
}

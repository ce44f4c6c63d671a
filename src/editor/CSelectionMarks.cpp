#include "CSelectionMarks.h"

#include "CBase.h"
#include "CBlockGroup.h"
#include "CEnums.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CPageItem.h"

namespace {

using ConstIterator = CBase::Container<const CBase*>::iterator;
using Iterator = CBase::Container<CBase*>::iterator;

bool isPageItem(const CBase* base)
{
    const int type = base->objectType();
    return type == CEnums::ObjectTypeGroup || type == CEnums::ObjectTypeBlock;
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

QStringList CSelectionMarks::highlightContribution(const CPage* page, const QSet<QString>& selected)
{
    QStringList paths;
    if (!page)
        return paths;
    const ConstIterator end(nullptr, -1);
    for (ConstIterator it(page, 0, true); it != end; ++it) {
        const CBase* item = *it;
        if (item == page || !isPageItem(item))
            continue;
        const QString path = item->path();
        if (!selected.contains(path))
            continue;
        paths << path;
        if (item->objectType() == CEnums::ObjectTypeGroup) {
            for (ConstIterator below(item, 0); below != end; ++below) {
                if (*below != item)
                    paths << (*below)->path();
            }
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
                                     const QSet<QString>& highlighted, bool any)
{
    if (any) {
        forItemsBelow(displayed, [&](CPageItem* item) { writeHighlight(item, highlighted); });
        forItemsBelow(master, [&](CPageItem* item) { writeHighlight(item, highlighted); });
    }
    if (!magazine)
        return;
    const int count = magazine->pageCountAbs();
    for (int i = 0; i < count; ++i) {
        const CPage* page = magazine->pageAtAbs(i);
        if (!any || (page != master && page != displayed))
            forItemsBelow(page, [](CPageItem* item) { item->setHighlightState(CPageItem::HighlightNone); });
    }
}

void CSelectionMarks::writeHighlight(CBase* base, const QSet<QString>& highlighted)
{
    if (!base || !isPageItem(base))
        return;
    static_cast<CPageItem*>(base)->setHighlightState(highlighted.contains(base->path())
                                                         ? CPageItem::HighlightHighlighted
                                                         : CPageItem::HighlightOutside);
}

void CSelectionMarks::clearHighlight(const CMagazine* magazine)
{
    writeHighlight(magazine, nullptr, nullptr, {}, false);
}

void CSelectionMarks::markSelected(const CMagazine* magazine, const QSet<QString>& selected)
{
    if (!magazine)
        return;
    const Iterator end(nullptr, -1);
    const int count = magazine->pageCountAbs();
    for (int i = 0; i < count; ++i) {
        CPage* page = magazine->pageAtAbs(i);
        if (!page)
            continue;
        for (Iterator it(page, 0, true); it != end; ++it) {
            CBase* base = *it;
            if (base == page || !isPageItem(base))
                continue;
            auto* item = static_cast<CPageItem*>(base);
            auto* group = qobject_cast<CBlockGroup*>(item);
            if (selected.contains(item->path())) {
                if (group)
                    group->setChildIsSelected(false);
                // The outermost group around the item, below its page.
                CBlockGroup* outermost = nullptr;
                for (CBase* up = item->parentBase(); up; up = up->parentBase()) {
                    auto* enclosing = qobject_cast<CBlockGroup*>(up);
                    if (!enclosing)
                        break;
                    outermost = enclosing;
                }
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
}

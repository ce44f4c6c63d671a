/*
 * Gives pages and groups one way to reach the items they hold, directly or at any depth. The
 * direct functions rely on nested pages standing first in the child list and skip past them; the
 * Abs functions walk the whole subtree with the iterator of CBase.
 */
#include "CItemsContainer.h"

#include "CBase.h"
#include "CPageItem.h"

CItemsContainer::~CItemsContainer() = default;

const CBase* CItemsContainer::base() const { return const_cast<CItemsContainer*>(this)->base(); }

int CItemsContainer::itemsCount() const
{
    const CBase* self = base();
    return self->childCount() - self->pageChildCount();
}

CPageItem* CItemsContainer::itemAt(int index) const
{
    const CBase* self = base();
    if (index < 0 || index >= itemsCount())
        return nullptr;
    // With 2 nested pages in front, item 0 is child 2.
    return qobject_cast<CPageItem*>(self->childAt(self->pageChildCount() + index));
}

QList<CPageItem*> CItemsContainer::items() const
{
    QList<CPageItem*> result;
    for (int i = 0; i < itemsCount(); ++i)
        result.append(itemAt(i));
    return result;
}

int CItemsContainer::itemsCountAbs() const
{
    int count = 0;
    CBase::Container<const CBase*>::iterator it(base(), 0, true);
    const CBase::Container<const CBase*>::iterator end(base(), -1, true);
    // The walk starts on the holder itself, which is not one of its own items.
    for (++it; it != end; ++it)
        ++count;
    return count;
}

CPageItem* CItemsContainer::itemAtAbs(int index, CEnums::ObjectType type) const
{
    if (index < 0)
        return nullptr;
    CBase::Container<const CBase*>::iterator it(base(), 0, true);
    const CBase::Container<const CBase*>::iterator end(base(), -1, true);
    for (++it; it != end; ++it) {
        if (!(*it)->canStandFor(type))
            continue;
        // Only matching objects count down the index: with index 1 the first match lowers it to 0
        // and the second is returned.
        if (index-- == 0)
            return qobject_cast<CPageItem*>(const_cast<CBase*>(*it));
    }
    return nullptr;
}

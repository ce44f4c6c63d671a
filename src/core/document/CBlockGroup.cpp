#include "CBlockGroup.h"

CBlockGroup::CBlockGroup(CItemsContainer* container) : CBlockGroupProperties(CEnums::ObjectTypeGroup)
{
    // Scripts read how many items the group holds: the count follows every item that comes or goes,
    // whether a file is read, an edit is made or undone, or a copy is filled.
    connect(this, &CBase::childrenChanged, this, [this] { setChildElementCount(childCount()); });
    if (container)
        container->base()->insertChild(this, -1);
}

bool CBlockGroup::acceptsChild(const CBase* child) const
{
    return child->objectType() == CEnums::ObjectTypeGroup || child->objectType() == CEnums::ObjectTypeBlock;
}

void CBlockGroup::childrenGeometryChanged()
{
    setChildElementCount(itemsCount());
    emit layoutRequested();
}

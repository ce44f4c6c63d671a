#include "CBlockGroup.h"

CBlockGroup::CBlockGroup(CItemsContainer* container) : CBlockGroupProperties(CEnums::ObjectTypeGroup)
{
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

#pragma once

#include "CEnums.h"
#include "CoreExport.h"

#include <QObject>

class CBase;
class CPageItem;

// A page or a group: an object that holds page items (groups and blocks).
class QUILLORA_CORE_EXPORT CItemsContainer
{
public:
    virtual ~CItemsContainer();

    virtual CBase* base() = 0;
    const CBase* base() const;

    // Direct page items, in order (nested pages are not items).
    int itemsCount() const;
    CPageItem* itemAt(int index) const;
    QList<CPageItem*> items() const;
    // Every page item below, depth first, without entering nested pages; `type` filters
    // (group, block, or "group or block" / "any" for both).
    int itemsCountAbs() const;
    CPageItem* itemAtAbs(int index, CEnums::ObjectType type = CEnums::ObjectTypeGroupOrBlock) const;
};

#define CItemsContainer_iid "org.quillora.CItemsContainer"
Q_DECLARE_INTERFACE(CItemsContainer, CItemsContainer_iid)

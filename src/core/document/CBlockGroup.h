#pragma once

#include "CBlockGroupProperties.h"
#include "CItemsContainer.h"

// A group of page items, laid out absolutely or as a list, grid or cards.
class QUILLORA_CORE_EXPORT CBlockGroup : public CBlockGroupProperties, public CItemsContainer
{
    Q_OBJECT
    Q_INTERFACES(CItemsContainer)

public:
    explicit CBlockGroup(CItemsContainer* container = nullptr);

    CEnums::ObjectType objectType() const override { return CEnums::ObjectTypeGroup; }
    CBase* base() override { return this; }
    using CItemsContainer::base;

public slots:
    // Called after the items inside changed their geometry: the runtime lays them out again.
    void childrenGeometryChanged();

signals:
    void layoutRequested();

protected:
    CBase* createEmpty() const override { return new CBlockGroup(); }
    bool acceptsChild(const CBase* child) const override;
};

#pragma once

#include "CItemsContainer.h"
#include "CPageProperties.h"
#include "CPagesContainer.h"

class CPageItem;

// A page: it holds nested pages first, then groups and blocks.
class QUILLORA_CORE_EXPORT CPage : public CPageProperties, public CItemsContainer, public CPagesContainer
{
    Q_OBJECT
    Q_INTERFACES(CItemsContainer CPagesContainer)

public:
    CPage();
    explicit CPage(const QString& title);
    ~CPage() override;

    CEnums::ObjectType objectType() const override { return CEnums::ObjectTypePage; }
    CBase* base() override { return this; }
    using CItemsContainer::base;

    // Direct page items (groups and blocks, not nested pages).
    int blocksCount() const { return itemsCount(); }
    CPageItem* blockAt(int index) const { return itemAt(index); }

    // Replaces this page's properties, style, scripts and content by copies of the source's;
    // the page keeps its own id and place. With `sameIds` the copied content keeps its ids.
    void copy(const CPage* source, bool sameIds);
    using CBase::copy;
    // Replaces this page's properties, style and scripts by the source's, not its content; the
    // page keeps its own id.
    void copyOwnFrom(const CPage* source);

    // The page's position among all pages (0 is the master page).
    int indexAbs() const;
    CPagesContainer* parentContainer() const;

signals:
    // Emitted at the start of destruction, while the page's content still exists.
    void pageDestroyed(CPage* page);
    // A script entry on the page or in it, or one elsewhere that touches it, changed.
    void aggregatedScriptContentChanged();

protected:
    CBase* createEmpty() const override { return new CPage(); }
    bool acceptsChild(const CBase* child) const override;
};

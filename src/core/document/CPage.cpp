#include "CPage.h"

#include "CMagazine.h"
#include "CPageItem.h"
#include "CProject.h"

CPage::CPage() : CPageProperties(CEnums::ObjectTypePage) {}

CPage::CPage(const QString& title) : CPage() { setTitle(title); }

CPage::~CPage() { emit pageDestroyed(this); }

bool CPage::acceptsChild(const CBase* child) const
{
    const CEnums::ObjectType type = child->objectType();
    return type == CEnums::ObjectTypePage || type == CEnums::ObjectTypeGroup || type == CEnums::ObjectTypeBlock;
}

void CPage::copy(const CPage* source, bool sameIds)
{
    if (!source || source == this)
        return;
    while (childCount() > 0)
        delete takeChild(childCount() - 1);
    const quint32 ownId = id();
    copyContentFrom(source);
    setId(ownId);
    for (CBase* child : source->children()) {
        CBase* copied = sameIds ? child->clone(1) : child->copy(nullptr);
        if (!insertChild(copied, -1))
            delete copied;
    }
    if (CProject* owner = project())
        owner->updatePagesCount();
}

int CPage::indexAbs() const
{
    const CMagazine* root = magazine();
    if (!root)
        return -1;
    for (int i = 0; i < root->pageCountAbs(); ++i) {
        if (root->pageAtAbs(i) == this)
            return i;
    }
    return -1;
}

CPagesContainer* CPage::parentContainer() const
{
    CBase* holder = parentBase();
    return holder ? qobject_cast<CPagesContainer*>(holder) : nullptr;
}

#include "CPage.h"

#include "CMagazine.h"
#include "CPageItem.h"
#include "CProject.h"
#include "CScriptAdaptor.h"
#include "CStyle.h"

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
    // Every value but the id (property 0): taking the source's id, even for a moment, would
    // unhook the source from the project's index.
    for (int i = 1; i < source->propertiesCount(); ++i) {
        const QByteArray name = source->propertyName(i).toLatin1();
        QObject::setProperty(name.constData(), source->QObject::property(name.constData()));
    }
    style()->copy(source->style(), true);
    scriptAdaptor()->setEntries(source->scriptAdaptor()->entries());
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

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
    // From the front, as a QObject searches its parent's child list from there.
    while (childCount() > 0)
        delete takeChild(0);
    copyOwnFrom(source);
    for (CBase* child : source->children()) {
        CBase* copied = sameIds ? child->clone(1) : child->copy(nullptr);
        if (!insertChild(copied, -1))
            delete copied;
    }
    if (CProject* owner = project())
        owner->updatePagesCount();
}

void CPage::copyOwnFrom(const CPage* source)
{
    if (!source || source == this)
        return;
    // Every value but the id (property 0): taking the source's id, even for a moment, would
    // unhook the source from the project's index.
    for (int i = 1; i < source->propertiesCount(); ++i) {
        const QByteArray name = source->propertyName(i).toLatin1();
        QObject::setProperty(name.constData(), source->QObject::property(name.constData()));
    }
    copyStyleAndScriptsFrom(source);
}

int CPage::indexAbs() const
{
    // Up the tree: each level adds the pages before this branch and the holder itself.
    if (!magazine())
        return -1;
    int index = 0;
    for (const CBase* node = this; node->parentBase(); node = node->parentBase()) {
        const CBase* holder = node->parentBase();
        const int row = node->row();
        for (int i = 0; i < row; ++i)
            index += 1 + static_cast<const CPage*>(holder->childAt(i))->pageCountAbs();
        if (holder->objectType() == CEnums::ObjectTypePage)
            ++index;
    }
    return index;
}

CPagesContainer* CPage::parentContainer() const
{
    CBase* holder = parentBase();
    return holder ? qobject_cast<CPagesContainer*>(holder) : nullptr;
}

/*
 * Copies objects and one style into the editor's buffer and hands out clones of the objects.
 * copyItems() and getCopy() both go through makeCopy(), once on the way in and once on the way
 * out, so neither the document's objects nor the buffer's own are shared with a paste. The object
 * half is rebuilt on each copy, while the single style object is created once and refilled.
 */
#include "CEditorCopyState.h"

#include "CObjectPropertySelector.h"
#include "CPage.h"
#include "CPageItem.h"
#include "CScriptAdaptor.h"
#include "CStyle.h"

CEditor::CopyState::CopyState() = default;

CEditor::CopyState::~CopyState()
{
    clear();
    if (style)
        style->deleteLater();
}

void CEditor::CopyState::copyItems(const QVector<const CBase*>& bases)
{
    CObjectPropertySelector::instance()->setType(0);
    // Deletes the former copies before makeCopy() reads `bases`, so the caller must not pass
    // pointers taken from this buffer.
    clear();
    items = CBase::baseVectorToConst(makeCopy(bases));
    for (const CBase* copy : qAsConst(items)) {
        const CEnums::ObjectType type = copy->objectType();
        if (type == CEnums::ObjectTypeGroup || type == CEnums::ObjectTypeBlock)
            hasPageItems = true;
        else if (type == CEnums::ObjectTypePage)
            hasPages = true;
    }
}

QVector<CBase*> CEditor::CopyState::makeCopy(const QVector<const CBase*>& bases, QMap<unsigned, unsigned>* idMap) const
{
    // One map for the whole list, so that scripts between any two copied objects follow both.
    QMap<unsigned, unsigned> map;
    QVector<CBase*> copies;
    copies.reserve(bases.size());
    for (const CBase* base : bases)
        copies << base->copy(&map);
    // A second pass, because the map is complete only after the last copy: the first object's
    // script may refer to the third, whose new id is not known until then.
    for (CBase* copy : qAsConst(copies))
        CScriptAdaptor::recursiveApplyScriptMapping(copy, map);
    if (idMap)
        *idMap = map;
    return copies;
}

QVector<CBase*> CEditor::CopyState::getCopy() const { return makeCopy(items); }

void CEditor::CopyState::copyStyle(const CBase* base)
{
    CObjectPropertySelector::instance()->setType(0);
    if (!style)
        style = new CStyle(CEnums::ObjectTypeNone, nullptr);
    style->copy(base->style(), false);
    // A page or the project carries its background in its own style; only a page item takes
    // the background of the page it stands on.
    styled = false;
    if (const auto* item = qobject_cast<const CPageItem*>(base)) {
        if (const CPage* page = item->page())
            style->setPageBackgroundColorStr(page->style()->pageBackgroundColorStr());
        styled = item->isStyled();
    }
    // hasStyle() reads this back and reports no style while it is ObjectTypeNone.
    style->setBaseType(base->objectType());
}

void CEditor::CopyState::clear()
{
    hasPageItems = false;
    hasPages = false;
    styled = false;
    qDeleteAll(items);
    items.clear();
}

bool CEditor::CopyState::hasStyle() const { return style && style->baseType() != CEnums::ObjectTypeNone; }

CEnums::ObjectType CEditor::CopyState::styleObjectType() const
{
    return style ? style->baseType() : CEnums::ObjectTypeNone;
}

/*
 * Moves a page item's geometry in and out as one CItemGeometry, keeps its editor marks and follows
 * its place in the tree. A new parent leads through parentChanged() to updateLevel(), which builds
 * on the level of the group above, while page() climbs the same parent chain.
 */
#include "CPageItem.h"

#include "CMagazine.h"
#include "CPage.h"

CPageItem::CPageItem(CEnums::ObjectType type, QObject* parent) : CPageItemProperties(type, parent)
{
    m_cachedWidth = width();
    m_cachedHeight = height();
}

void CPageItem::setGeometry(double x, double y, double width, double height)
{
    setX(x);
    setY(y);
    setWidth(width);
    setHeight(height);
}

void CPageItem::setGeometry(const QRectF& rect) { setGeometry(rect.x(), rect.y(), rect.width(), rect.height()); }

CItemGeometry CPageItem::itemGeometry() const
{
    // An item outside a magazine keeps this 1 by 1 size, so its turn is computed as if the page
    // were square.
    QSizeF pageSize(1, 1);
    if (const CMagazine* root = magazine())
        pageSize = QSizeF(root->width(), root->height());
    return CItemGeometry(QRectF(x(), y(), width(), height()), rotationZ(), pageSize);
}

void CPageItem::setItemGeometry(const CItemGeometry& geometry)
{
    setGeometry(geometry.boundingRect());
    setRotationZ(geometry.rotation());
}

void CPageItem::setIsSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    emit isSelectedChanged(selected);
}

void CPageItem::setHighlightState(CPageItem::HighlightStateEnum state)
{
    if (m_highlight == state)
        return;
    m_highlight = state;
    emit highlightStateChanged(state);
}

CPage* CPageItem::page() const
{
    // The nearest page wins: an item on a nested page gets that page, not the outer one. A
    // detached item gets null.
    for (CBase* above = parentBase(); above; above = above->parentBase()) {
        if (auto* found = qobject_cast<CPage*>(above))
            return found;
    }
    return nullptr;
}

void CPageItem::updateLevel()
{
    // The level above is already current: a moved subtree is updated from its top down. One
    // step instead of a walk keeps deep nesting from costing the square of its depth.
    const CBase* above = parentBase();
    const bool inGroup = above && above->objectType() == CEnums::ObjectTypeGroup;
    // An item directly on a page has level 0, one in a group there 1, and one in a group inside
    // that group 2.
    setLevel(inGroup ? static_cast<const CPageItem*>(above)->level() + 1 : 0);
}

void CPageItem::copyContentFrom(const CBase* source)
{
    CPageItemProperties::copyContentFrom(source);
    if (const auto* item = qobject_cast<const CPageItem*>(source)) {
        m_cachedWidth = item->m_cachedWidth;
        m_cachedHeight = item->m_cachedHeight;
    }
}

void CPageItem::parentChanged()
{
    // The level is renewed first, so whatever the base class does next already sees the new value.
    updateLevel();
    CPageItemProperties::parentChanged();
}

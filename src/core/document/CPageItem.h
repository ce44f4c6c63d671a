#pragma once

#include "CItemGeometry.h"
#include "CPageItemProperties.h"

class CPage;

// A group or a block on a page. Geometry is relative to the parent: x and width are
// fractions of its width, y and height fractions of its height.
class QUILLORA_CORE_EXPORT CPageItem : public CPageItemProperties
{
    Q_OBJECT

public:
    enum HighlightStateEnum { HighlightNone = 0, HighlightHighlighted = 1, HighlightOutside = 2 };
    Q_ENUM(HighlightStateEnum)

    explicit CPageItem(CEnums::ObjectType type, QObject* parent = nullptr);

    void setGeometry(double x, double y, double width, double height);
    void setGeometry(const QRectF& rect);
    virtual CItemGeometry itemGeometry() const;
    virtual void setItemGeometry(const CItemGeometry& geometry);

    // The size last laid out, kept beside the size by the geometry editors.
    double cachedWidth() const { return m_cachedWidth; }
    void setCachedWidth(double width) { m_cachedWidth = width; }
    double cachedHeight() const { return m_cachedHeight; }
    void setCachedHeight(double height) { m_cachedHeight = height; }

    // Editor marks shown by the live view.
    bool isSelected() const { return m_selected; }
    void setIsSelected(bool selected);
    HighlightStateEnum highlightState() const { return m_highlight; }
    void setHighlightState(CPageItem::HighlightStateEnum state);

    // The page the item stands on, through any groups.
    CPage* page() const;
    // Keeps the nesting level (the number of enclosing groups) up to date.
    void updateLevel();

signals:
    void isSelectedChanged(bool selected);
    void highlightStateChanged(CPageItem::HighlightStateEnum state);

protected:
    void copyContentFrom(const CBase* source) override;
    void parentChanged() override;

private:
    double m_cachedWidth = 0;
    double m_cachedHeight = 0;
    bool m_selected = false;
    HighlightStateEnum m_highlight = HighlightNone;
};

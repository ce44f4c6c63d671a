#pragma once

#include "CEnums.h"
#include "CStyleProperties.h"

class CBase;
class CStyleFont;

// The style of a document object: colours, border, background, effects, control looks, page
// background and group scroll bar. A value the style does not set itself is inherited from the
// style of the object above (group, page, magazine), else it is the built-in default.
class QUILLORA_CORE_EXPORT CStyle : public CStyleProperties
{
    Q_OBJECT

public:
    // A style of type "none" without parent is a free copy (clipboard, saved styles).
    CStyle(CEnums::ObjectType type, QObject* parent = nullptr);

    // Takes the source's values: its own values and inherited markers exactly (flag true) or
    // its effective values (flag false), with the body font. A null source changes nothing.
    void copy(const CStyle* source, bool flag);
    static void copy(CStyle* dest, const CStyle* source, bool flag);

    CEnums::ObjectType baseType() const { return m_baseType; }
    void setBaseType(CEnums::ObjectType type) { m_baseType = type; }

    // The page background colour the style sets itself, or "Inherited".
    QString pageBackgroundColorStr() const;
    void setPageBackgroundColorStr(const QString& color);

    // Font slot 0 is the body font; other slots do not exist. The body font is made the first
    // time it is asked for, after the fonts of the styles above it: a style of a large project
    // seldom has font values of its own, and a font object per style cost a load and the clear
    // before it as much as the style.
    CStyleFont* font(int slot) const;
    // The body font if it was made, else null: a font never made has no values of its own and
    // nobody listening to it.
    CStyleFont* fontIfMade(int slot) const;

    // The object the style belongs to, or null for a free style.
    CBase* owner() const;

    // Colour values that name a system colour are announced again after the colours changed.
    void updateSystemColors();
    // The emulated operating system changed: the body font announces its family, size and
    // weight again, then currentOsChanged() is emitted. A direct call rather than a connection
    // per style: the first connection of an object with this many signals costs more than the
    // style itself, and a load makes one style per object.
    void announceCurrentOs();

signals:
    // Emitted by announceCurrentOs().
    void currentOsChanged();
    // A value (its row) changed, after its own change signal: one connection follows many
    // values, as a page item's look does.
    void valueChanged(int index);

protected:
    void emitPropertyChanged(int index) override;
    const CInheritingGeneratedClass* inheritFrom() const override;
    QList<CInheritingGeneratedClass*> inheritors() const override;
    QList<const CAbstractGeneratedClass*> fileChildren() const override;
    QString mediaBasePath() const override;
    QObject* pluggedOnDemand(const QString& name) const override;
    QStringList pluggedOnDemandNames() const override;

private:
    // The style of the object above the owner, or null.
    const CStyle* styleAbove() const;

    CEnums::ObjectType m_baseType;
    mutable CStyleFont* m_font = nullptr;
};

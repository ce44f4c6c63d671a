#pragma once

#include "CStyleFontProperties.h"

class CStyle;

// A font slot of a style (only slot 0, the body font, exists). Values it does not set are
// inherited from the body font of the style above. A system font role other than Custom makes
// family, size and weight follow the project style's typography.
class QUILLORA_CORE_EXPORT CStyleFont : public CStyleFontProperties
{
    Q_OBJECT

public:
    enum SystemFont {
        SystemFontCustom = 0,
        SystemFontLargeTitle = 1,
        SystemFontTitle = 2,
        SystemFontParagraph = 3,
        SystemFontParagraphSerif = 4,
        SystemFontLink = 5,
        SystemFontSecondary = 6,
        SystemFontCaption = 7,
        SystemFontActionBar = 8
    };
    Q_ENUM(SystemFont)

    // A null style makes a free copy.
    CStyleFont(int fontIndex, CStyle* style);

    int fontIndex() const { return m_fontIndex; }
    CStyle* ownerStyle() const;
    // True when the slot sets at least one value itself.
    bool isCustom() const { return hasOwnValues(); }

    // A null source leaves the destination with no own values.
    void copy(const CStyleFont* source, bool flag);
    static void copy(CStyleFont* dest, const CStyleFont* source, bool flag);
    static QString staticPropertyName(int index);

    // The families the live view shows for the system font roles (the emulated device's fonts); the
    // running content controller keeps them current. Empty: the project style's own families.
    static void setDisplayFamilies(const QString& sans, const QString& serif);

    QVariant effectiveValue(int index) const override;
    void updateSystemColors();
    // Announces family, size and weight again (the OS fonts or the typography changed).
    void systemFontChanged();

protected:
    const CInheritingGeneratedClass* inheritFrom() const override;
    QList<CInheritingGeneratedClass*> inheritors() const override;
    void propertyChanged(int index) override;

private:
    int m_fontIndex = 0;
};

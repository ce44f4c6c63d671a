/*
 * Resolves a style's font values, putting the project's typography in place of family, size and
 * weight when a system font role is in effect. Other values, and those the typography cannot
 * supply, come from ordinary inheritance. Since the three values depend on the role, a role change
 * announces them as well. The display families are shared by all fonts through two file-level
 * strings.
 */
#include "CStyleFont.h"

#include "CBase.h"
#include "CMagazine.h"
#include "CProject.h"
#include "CStyle.h"
#include "CStyleMagazine.h"

namespace {

QString g_displayFamily;
QString g_displayFamilySerif;

constexpr int kFamily = CStyleFontProperties::FamilyRow;
constexpr int kSize = CStyleFontProperties::SizeRow;
constexpr int kColor = CStyleFontProperties::ColorRow;
constexpr int kWeight = CStyleFontProperties::WeightRow;
constexpr int kSystemFont = CStyleFontProperties::SystemFontRow;

// The project style's typography row names per system font role.
const char* const kRoles[] = {nullptr,          "fontTitleLarge", "fontTitle", "fontParagraph",
                              "fontParagraphSerif", "fontLink", "fontSecondary", "fontCaption",
                              "fontAction"};

// The owner's own magazine comes first; the open project's serves fonts without one, such as those
// of free styles. Null when neither exists.
const CStyleMagazine* projectStyleOf(const CStyleFont* font)
{
    const CStyle* style = font->ownerStyle();
    const CBase* owner = style ? style->owner() : nullptr;
    const CMagazine* root = owner ? owner->magazine() : nullptr;
    if (!root && CProject::instance())
        root = CProject::instance()->magazine();
    return root ? root->styleMagazine() : nullptr;
}

} // namespace

CStyleFont::CStyleFont(int fontIndex, CStyle* style) : CStyleFontProperties(style), m_fontIndex(fontIndex) {}

CStyle* CStyleFont::ownerStyle() const { return qobject_cast<CStyle*>(parent()); }

// A null source is passed on to copyValues rather than rejected, because CStyle::copy uses it when
// the source style has no font.
void CStyleFont::copy(const CStyleFont* source, bool flag)
{
    if (source == this)
        return;
    copyValues(source, flag);
}

void CStyleFont::copy(CStyleFont* dest, const CStyleFont* source, bool flag)
{
    if (dest)
        dest->copy(source, flag);
}

// An index outside the table gives an empty string.
QString CStyleFont::staticPropertyName(int index)
{
    const QVector<PropertyRow>& table = propertyTable();
    return index >= 0 && index < table.size() ? QString::fromLatin1(table.at(index).name) : QString();
}

// Only stores the names and announces nothing; fonts already shown are told through
// systemFontChanged.
void CStyleFont::setDisplayFamilies(const QString& sans, const QString& serif)
{
    g_displayFamily = sans;
    g_displayFamilySerif = serif;
}

QVariant CStyleFont::effectiveValue(int index) const
{
    if (index == kFamily || index == kSize || index == kWeight) {
        // The role is itself an effective value, so one set on a style above applies here too.
        const int role = CInheritingGeneratedClass::effectiveValue(kSystemFont).toInt();
        // Roles 1 to 8 are the usable indexes of kRoles, whose entry 0 is null. Role 0 or a number
        // out of range leaves the ordinary values in force.
        const CStyleMagazine* typography = role > 0 && role <= 8 ? projectStyleOf(this) : nullptr;
        if (typography) {
            if (index == kFamily) {
                const QString family = role == SystemFontParagraphSerif ? g_displayFamilySerif : g_displayFamily;
                // An empty display family falls through to the inherited one.
                if (!family.isEmpty())
                    return family;
            } else {
                // For role 2 the size is read from "fontTitleSize" and the weight from
                // "fontTitleWeight". A name the project style does not have gives an invalid value
                // and falls through to inheritance.
                const QByteArray name = QByteArray(kRoles[role]) + (index == kSize ? "Size" : "Weight");
                const QVariant value = typography->QObject::property(name.constData());
                if (value.isValid())
                    return value.toInt();
            }
        }
    }
    return CInheritingGeneratedClass::effectiveValue(index);
}

void CStyleFont::propertyChanged(int index)
{
    CStyleFontProperties::propertyChanged(index);
    // The family, size and weight rows were not written, yet their effective values may differ
    // under the new role.
    if (index == kSystemFont)
        systemFontChanged();
}

void CStyleFont::systemFontChanged()
{
    for (int index : {kFamily, kSize, kWeight})
        emitPropertyChanged(index);
}

// Asking for the font above creates it if needed. CStyle::font makes fonts from the top down, so
// it normally exists by then.
const CInheritingGeneratedClass* CStyleFont::inheritFrom() const
{
    const CStyle* style = ownerStyle();
    const CBase* owner = style ? style->owner() : nullptr;
    const CBase* above = owner ? owner->parentBase() : nullptr;
    return above ? above->style()->font(m_fontIndex) : nullptr;
}

// Uses only styles and fonts already made, so announcing a change to the objects below does not
// create any.
QList<CInheritingGeneratedClass*> CStyleFont::inheritors() const
{
    QList<CInheritingGeneratedClass*> result;
    const CStyle* style = ownerStyle();
    if (const CBase* owner = style ? style->owner() : nullptr) {
        for (CBase* child : owner->children()) {
            const CStyle* below = child->styleIfMade();
            if (CStyleFont* font = below ? below->fontIfMade(m_fontIndex) : nullptr)
                result.append(font);
        }
    }
    return result;
}


void CStyleFont::updateSystemColors()
{
    if (systemColorNames().contains(effectiveValue(kColor).toString()))
        emitPropertyChanged(kColor);
}

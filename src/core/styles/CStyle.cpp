/*
 * Holds an object's style values and its lazily made body font, and links both into the
 * inheritance chain. The chain follows the owners: styleAbove goes up through the parent object,
 * while inheritors goes down through children whose styles exist. Changes pass through
 * emitPropertyChanged, which adds the general valueChanged signal to the base class's own
 * announcement.
 */
#include "CStyle.h"

#include "CBase.h"
#include "CMagazine.h"
#include "CProject.h"
#include "CStyleFont.h"
#include "CStyleMagazine.h"

#include <QMetaMethod>
#include <QVarLengthArray>

namespace {
constexpr int kPageBackgroundColor = CStyleProperties::PageBackgroundColorRow;
const QLatin1String kBodyFontName("bodyFont");
} // namespace

CStyle::CStyle(CEnums::ObjectType type, QObject* parent) : CStyleProperties(parent), m_baseType(type) {}

// The base class announces first, so listeners of valueChanged run after those of the value's own
// signal. The connection test skips the emission when nobody listens.
void CStyle::emitPropertyChanged(int index)
{
    CStyleProperties::emitPropertyChanged(index);
    static const QMetaMethod signal = QMetaMethod::fromSignal(&CStyle::valueChanged);
    if (isSignalConnected(signal))
        emit valueChanged(index);
}

void CStyle::announceCurrentOs()
{
    if (m_font)
        m_font->systemFontChanged();
    emit currentOsChanged();
}

CBase* CStyle::owner() const { return qobject_cast<CBase*>(parent()); }

void CStyle::copy(const CStyle* source, bool flag)
{
    if (!source || source == this)
        return;
    copyValues(source, flag);
    // A font never made holds no values of its own; its effective values are still those
    // it would inherit, so a copy of effective values makes it.
    if (!flag || source->m_font)
        font(0)->copy(source->font(0), flag);
    else if (m_font)
        m_font->copy(nullptr, flag);
    // A source of type none does not erase a real type: pasting a free copy onto a typed style
    // keeps the target's type.
    if (source->m_baseType != CEnums::ObjectTypeNone || m_baseType == CEnums::ObjectTypeNone)
        m_baseType = source->m_baseType;
}

void CStyle::copy(CStyle* dest, const CStyle* source, bool flag)
{
    if (dest)
        dest->copy(source, flag);
}

QString CStyle::pageBackgroundColorStr() const { return getProperty(kPageBackgroundColor); }

void CStyle::setPageBackgroundColorStr(const QString& color) { setProperty(kPageBackgroundColor, color); }

CStyleFont* CStyle::font(int slot) const
{
    if (slot != 0)
        return nullptr;
    if (!m_font) {
        // From the top down, without recursion, as styles are made: a made font's inheritors
        // are then found among the made fonts below it.
        QVarLengthArray<const CStyle*, 16> chain;
        // The walk ends at the first style that already has a font, or at the top. If only the
        // topmost of three styles has one, the chain holds this style and its parent, and the loop
        // below makes the parent's font first.
        for (const CStyle* style = this; style && !style->m_font; style = style->styleAbove())
            chain.append(style);
        for (int i = chain.size() - 1; i >= 0; --i)
            chain[i]->m_font = new CStyleFont(0, const_cast<CStyle*>(chain[i]));
    }
    return m_font;
}

CStyleFont* CStyle::fontIfMade(int slot) const { return slot == 0 ? m_font : nullptr; }

QObject* CStyle::pluggedOnDemand(const QString& name) const
{
    return name == kBodyFontName ? font(0) : CStyleProperties::pluggedOnDemand(name);
}

QStringList CStyle::pluggedOnDemandNames() const
{
    return CStyleProperties::pluggedOnDemandNames() << kBodyFontName;
}

// Null for a free style and for an owner without a parent object, which ends the inheritance
// chain.
const CStyle* CStyle::styleAbove() const
{
    const CBase* base = owner();
    const CBase* above = base ? base->parentBase() : nullptr;
    return above ? above->style() : nullptr;
}

const CInheritingGeneratedClass* CStyle::inheritFrom() const { return styleAbove(); }

QList<CInheritingGeneratedClass*> CStyle::inheritors() const
{
    QList<CInheritingGeneratedClass*> result;
    if (const CBase* base = owner()) {
        // A child without a style has none below it (styles are made from the top down).
        for (CBase* child : base->children()) {
            if (CStyle* below = child->styleIfMade())
                result.append(below);
        }
    }
    return result;
}


// The effective value is tested, so a style that merely inherits a system colour name is announced
// too.
void CStyle::updateSystemColors()
{
    const QStringList names = systemColorNames();
    for (int i = 0; i < propertiesCount(); ++i) {
        if (propertyHasFlag(i, PropertyRow::Color) && names.contains(effectiveValue(i).toString()))
            emitPropertyChanged(i);
    }
    if (m_font)
        m_font->updateSystemColors();
}

// Lists the font only if it was made; calling font(0) here would create one for every style
// visited.
QList<const CAbstractGeneratedClass*> CStyle::fileChildren() const
{
    if (m_font)
        return {m_font};
    return {};
}

QString CStyle::mediaBasePath() const
{
    const CBase* base = owner();
    const CProject* project = base ? base->project() : nullptr;
    return project ? project->mediaPath() : CStyleProperties::mediaBasePath();
}

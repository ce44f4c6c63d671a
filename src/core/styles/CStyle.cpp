#include "CStyle.h"

#include "CBase.h"
#include "CMagazine.h"
#include "CProject.h"
#include "CStyleFont.h"
#include "CStyleMagazine.h"

namespace {
constexpr int kPageBackgroundColor = CStyleProperties::PageBackgroundColorRow;
} // namespace

CStyle::CStyle(CEnums::ObjectType type, QObject* parent) : CStyleProperties(parent), m_baseType(type)
{
    m_font = new CStyleFont(0, this);
    plugObject(m_font, QStringLiteral("bodyFont"));
}

void CStyle::announceCurrentOs()
{
    m_font->systemFontChanged();
    emit currentOsChanged();
}

CBase* CStyle::owner() const { return qobject_cast<CBase*>(parent()); }

void CStyle::copy(const CStyle* source, bool flag)
{
    if (!source || source == this)
        return;
    copyValues(source, flag);
    CStyleFont::copy(m_font, source->m_font, flag);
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

CStyleFont* CStyle::font(int slot) const { return slot == 0 ? m_font : nullptr; }

const CInheritingGeneratedClass* CStyle::inheritFrom() const
{
    const CBase* base = owner();
    const CBase* above = base ? base->parentBase() : nullptr;
    return above ? above->style() : nullptr;
}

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


void CStyle::updateSystemColors()
{
    const QStringList names = systemColorNames();
    for (int i = 0; i < propertiesCount(); ++i) {
        if (propertyHasFlag(i, PropertyRow::Color) && names.contains(effectiveValue(i).toString()))
            emitPropertyChanged(i);
    }
    m_font->updateSystemColors();
}

QList<const CAbstractGeneratedClass*> CStyle::fileChildren() const { return {m_font}; }

QString CStyle::mediaBasePath() const
{
    const CBase* base = owner();
    const CProject* project = base ? base->project() : nullptr;
    return project ? project->mediaPath() : CStyleProperties::mediaBasePath();
}

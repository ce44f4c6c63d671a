/*
 * Changes a property of one font slot in the styles of the objects at the command's paths. The
 * target is looked up again from the project on each getBaseByPath call, so the command holds no
 * pointer into the document, and a missing project, object or style gives null.
 */
#include "CStyleFontPropertyCommand.h"

#include "CBase.h"
#include "CIntrospection.h"
#include "CProject.h"
#include "CStyle.h"
#include "CStyleFont.h"

namespace {
constexpr int kFamilyIndex = CStyleFontProperties::FamilyRow;
constexpr int kColorIndex = CStyleFontProperties::ColorRow;
} // namespace

CStyleFontPropertyCommand::CStyleFontPropertyCommand(const QStringList& paths, int fontIndex, CUndoCommand* parent)
    : CAbstractGeneratedClassCommand(paths, parent), m_fontIndex(fontIndex)
{
    setId(StyleFontPropertyCommandType);
    // Called from a constructor, this runs the version of this class, not an override further
    // down.
    updateCommandName();
}

CAbstractGeneratedClass* CStyleFontPropertyCommand::getBaseByPath(const QString& path) const
{
    const CProject* project = CProject::instance();
    const CBase* base = project ? project->baseByPath(path) : nullptr;
    const CStyle* style = base ? base->style() : nullptr;
    return style ? style->font(m_fontIndex) : nullptr;
}

void CStyleFontPropertyCommand::updateCommandName()
{
    const CScriptObjectSpec spec(CEnums::ObjectTypeAny, static_cast<unsigned int>(-1), CEnums::SubObjectFont);
    const QString title =
        CIntrospection::getPropertyInfo(spec, CStyleFont::staticPropertyName(propertyIndex())).title;
    setText(QStringLiteral("%1: %2").arg(title, newValue()));
}

bool CStyleFontPropertyCommand::canMerge() const
{
    return propertyIndex() == kFamilyIndex || propertyIndex() == kColorIndex || numericRuleCanMerge();
}

bool CStyleFontPropertyCommand::hasSameTarget(const CAbstractGeneratedClassCommand* other) const
{
    // A command of another class casts to null and is refused, as is one for another slot, because
    // this command writes only to m_fontIndex.
    const auto* newer = dynamic_cast<const CStyleFontPropertyCommand*>(other);
    return newer && newer->m_fontIndex == m_fontIndex;
}

/*
 * Changes a property of one project style that is held by pointer instead of being found by path.
 * The constructor passes a list with a single empty path, and getBaseByPath answers that path with
 * the held style. Once the style is destroyed, the QPointer turns null and so does that answer.
 */
#include "CStyleMagazinePropertyCommand.h"

#include "CScriptObjectSpec.h"
#include "CStyleMagazine.h"

namespace {
CScriptObjectSpec projectStyleSpec()
{
    return CScriptObjectSpec(CEnums::ObjectTypeAny, static_cast<unsigned int>(-1), CEnums::SubObjectProjectStyle);
}
} // namespace

CStyleMagazinePropertyCommand::CStyleMagazinePropertyCommand(CStyleMagazine* style, CUndoCommand* parent)
    : CAbstractGeneratedClassCommand(QStringList{QString()}, parent), m_style(style)
{
    setId(StyleMagazinePropertyCommandType);
    updateCommandName();
}

CStyleMagazine* CStyleMagazinePropertyCommand::style() const { return m_style.data(); }

CAbstractGeneratedClass* CStyleMagazinePropertyCommand::getBaseByPath(const QString& path) const
{
    return path.isEmpty() ? m_style.data() : nullptr;
}

void CStyleMagazinePropertyCommand::updateCommandName()
{
    // Without a property index or a living style there is no name to look up, so the text stays as
    // it was.
    if (propertyIndex() < 0 || !m_style)
        return;
    setText(titledValueText(projectStyleSpec(), m_style->propertyName(propertyIndex())));
}

bool CStyleMagazinePropertyCommand::canMerge() const { return colourRuleCanMerge(projectStyleSpec()); }

bool CStyleMagazinePropertyCommand::hasSameTarget(const CAbstractGeneratedClassCommand* other) const
{
    const auto* newer = dynamic_cast<const CStyleMagazinePropertyCommand*>(other);
    return newer && newer->m_style.data() == m_style.data();
}

/*
 * Changes a property of a style, either one held by pointer or those of the objects at the paths,
 * with m_holdsStyle choosing the lookup. For properties in the marking range, redo also sets the
 * styled mark on the page items at the paths. The marks found by the first such redo are kept in
 * m_savedMarks, and undo writes them back after the base class has restored the property.
 */
#include "CStylePropertyCommand.h"

#include "CBase.h"
#include "CPageItem.h"
#include "CProject.h"
#include "CScriptObjectSpec.h"
#include "CStyle.h"

namespace {
constexpr int kFirstMarkingIndex = CStyleProperties::PageItemBackgroundMediaRow;
constexpr int kLastMarkingIndex = CStyleProperties::PageItemEffectTranslucentRow;

CScriptObjectSpec styleSpec()
{
    return CScriptObjectSpec(CEnums::ObjectTypeAny, static_cast<unsigned int>(-1), CEnums::SubObjectStyle);
}

CBase* styledDocumentObject(const QString& path)
{
    const CProject* project = CProject::instance();
    return project ? project->baseByPath(path) : nullptr;
}
} // namespace

CStylePropertyCommand::CStylePropertyCommand(CStyle* style, CUndoCommand* parent)
    : CAbstractGeneratedClassCommand(QStringList{QString()}, parent), m_style(style), m_holdsStyle(true)
{
    setId(StylePropertyCommandType);
    updateCommandName();
}

CStylePropertyCommand::CStylePropertyCommand(const QStringList& paths, CUndoCommand* parent)
    : CAbstractGeneratedClassCommand(paths, parent)
{
    setId(StylePropertyCommandType);
    updateCommandName();
}

CStyle* CStylePropertyCommand::style() const { return m_style.data(); }

CAbstractGeneratedClass* CStylePropertyCommand::getBaseByPath(const QString& path) const
{
    // The flag is tested, not the pointer: m_style turns null when the style is destroyed, and the
    // command must not then start looking up document objects.
    if (m_holdsStyle)
        return path.isEmpty() ? m_style.data() : nullptr;
    const CBase* base = styledDocumentObject(path);
    return base ? base->style() : nullptr;
}

void CStylePropertyCommand::updateCommandName()
{
    const CAbstractGeneratedClass* object = propertyIndex() < 0 ? nullptr : firstObject();
    if (!object) {
        setText(tr("Change item style"));
        return;
    }
    setText(titledValueText(styleSpec(), object->propertyName(propertyIndex())));
}

bool CStylePropertyCommand::canMerge() const { return colourRuleCanMerge(styleSpec()); }

bool CStylePropertyCommand::hasSameTarget(const CAbstractGeneratedClassCommand* other) const
{
    const auto* newer = dynamic_cast<const CStylePropertyCommand*>(other);
    return newer && newer->m_holdsStyle == m_holdsStyle && newer->m_style.data() == m_style.data();
}

bool CStylePropertyCommand::marksItems() const
{
    // Both ends belong to the range: with the indices 9 to 29, properties 9 and 29 mark items
    // while 8 and 30 do not.
    return propertyIndex() >= kFirstMarkingIndex && propertyIndex() <= kLastMarkingIndex;
}

void CStylePropertyCommand::redoImplementation()
{
    CAbstractGeneratedClassCommand::redoImplementation();
    if (!marksItems())
        return;
    const QStringList targets = paths();
    // Read once, before the loop below sets the marks. Reading again while the command is applied
    // would find its own true in place of an original false, and undo would then leave the item
    // marked.
    if (!m_marksSaved) {
        m_marksSaved = true;
        for (const QString& path : targets) {
            // Paths that do not lead to a page item get no entry, so the path is stored with the
            // mark instead of relying on list positions.
            if (const auto* item = qobject_cast<CPageItem*>(styledDocumentObject(path)))
                m_savedMarks.append(qMakePair(path, item->isStyled()));
        }
    }
    for (const QString& path : targets) {
        if (auto* item = qobject_cast<CPageItem*>(styledDocumentObject(path)))
            item->setIsStyled(true);
    }
}

void CStylePropertyCommand::undoImplementation()
{
    CAbstractGeneratedClassCommand::undoImplementation();
    // The list is empty unless a redo marked items, so no test of the property is needed here.
    for (const auto& saved : qAsConst(m_savedMarks)) {
        if (auto* item = qobject_cast<CPageItem*>(styledDocumentObject(saved.first)))
            item->setIsStyled(saved.second);
    }
}

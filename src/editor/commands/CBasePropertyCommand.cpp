/*
 * Binds the general property command to objects of the open project. Each path is looked up at the
 * moment of use, so the command acts on whatever object stands there then. A change of width or
 * height is also copied to the page item's cached size, on redo and on undo alike.
 */
#include "CBasePropertyCommand.h"

#include "CBase.h"
#include "CIntrospection.h"
#include "CPageItem.h"
#include "CProject.h"

namespace {
constexpr int kWidthIndex = CPageItemProperties::WidthRow;
constexpr int kHeightIndex = CPageItemProperties::HeightRow;
constexpr int kUserQmlIndex = CBaseProperties::UserQmlRow;

CBase* documentObject(const QString& path)
{
    const CProject* project = CProject::instance();
    return project ? project->baseByPath(path) : nullptr;
}
} // namespace

CBasePropertyCommand::CBasePropertyCommand(CBase* base, CUndoCommand* parent)
    : CAbstractGeneratedClassCommand(base ? QStringList{base->path()} : QStringList(), parent)
{
    setId(BasePropertyCommandType);
    // No index is set yet, so this gives the general text; setProperty calls the method again once
    // the index is known.
    updateCommandName();
}

CBasePropertyCommand::CBasePropertyCommand(const QStringList& paths, CUndoCommand* parent)
    : CAbstractGeneratedClassCommand(paths, parent)
{
    setId(BasePropertyCommandType);
    updateCommandName();
}

CAbstractGeneratedClass* CBasePropertyCommand::getBaseByPath(const QString& path) const
{
    return documentObject(path);
}

void CBasePropertyCommand::updateCommandName()
{
    const int index = propertyIndex();
    if (paths().isEmpty() || index < 0) {
        setText(tr("Change base property"));
        return;
    }
    // Caught before the general case, which would put the script itself into the undo text.
    if (index == kUserQmlIndex) {
        setText(tr("Set user script"));
        return;
    }
    const CBase* base = documentObject(paths().first());
    if (!base) {
        setText(tr("Change base property"));
        return;
    }
    setText(titledValueText(CIntrospection::getSpecForBase(base), base->propertyName(index)));
}

void CBasePropertyCommand::writeSideValue(const QString& path, const QString& value)
{
    const int index = propertyIndex();
    if (index != kWidthIndex && index != kHeightIndex)
        return;
    auto* item = qobject_cast<CPageItem*>(documentObject(path));
    if (!item)
        return;
    if (index == kWidthIndex)
        item->setCachedWidth(value.toDouble());
    else
        item->setCachedHeight(value.toDouble());
}

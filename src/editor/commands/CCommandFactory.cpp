/*
 * Turns a command kind and a target into the matching property command. One version takes an
 * object and casts it to the type the kind needs, giving null when it does not fit; the other
 * takes item paths and does not look them up. The caller still has to set the property and value
 * before pushing the result.
 */
#include "CCommandFactory.h"

#include "CBase.h"
#include "CBasePropertyCommand.h"
#include "CDelegatePropertyCommand.h"
#include "CGeneratedObjectPropertyCommand.h"
#include "CMagazine.h"
#include "CProject.h"
#include "CStyle.h"
#include "CStyleFontPropertyCommand.h"
#include "CStyleMagazine.h"
#include "CStyleMagazinePropertyCommand.h"
#include "CStylePropertyCommand.h"

namespace {
CStyleMagazine* openProjectStyle()
{
    const CProject* project = CProject::instance();
    const CMagazine* magazine = project ? project->magazine() : nullptr;
    return magazine ? magazine->styleMagazine() : nullptr;
}
} // namespace

CAbstractGeneratedClassCommand* CCommandFactory::createCommand(CommandType type, CAbstractGeneratedClass* object)
{
    switch (type) {
    case GeneratedObjectPropertyCommandType:
        return object ? new CGeneratedObjectPropertyCommand(object) : nullptr;
    case BasePropertyCommandType: {
        // qobject_cast gives null for a null object too, so one test covers both a missing and an
        // unsuitable target.
        auto* base = qobject_cast<CBase*>(object);
        return base ? new CBasePropertyCommand(base) : nullptr;
    }
    case StyleMagazinePropertyCommandType: {
        // Only a null object falls back to the open project's style. An object of another type
        // gives null, so that the edit does not land on a style the caller did not name.
        CStyleMagazine* style = object ? qobject_cast<CStyleMagazine*>(object) : openProjectStyle();
        return style ? new CStyleMagazinePropertyCommand(style) : nullptr;
    }
    case StylePropertyCommandType: {
        auto* style = qobject_cast<CStyle*>(object);
        return style ? new CStylePropertyCommand(style) : nullptr;
    }
    default:
        return nullptr;
    }
}

CAbstractGeneratedClassCommand* CCommandFactory::createCommand(CommandType type, const QStringList& paths,
                                                               int number, const QString& text)
{
    switch (type) {
    case DelegatePropertyCommandType:
        return new CDelegatePropertyCommand(paths, number);
    case PluggedObjectPropertyCommandType: {
        // Differs from the case above just by the plugged object's name, which must be set before
        // the command is used.
        auto* command = new CDelegatePropertyCommand(paths, number);
        command->setPluggedObjectPath(text);
        return command;
    }
    // This kind and the next leave number and text unused.
    case BasePropertyCommandType:
        return new CBasePropertyCommand(paths);
    case StylePropertyCommandType:
        return new CStylePropertyCommand(paths);
    case StyleFontPropertyCommandType:
        return new CStyleFontPropertyCommand(paths, number);
    default:
        return nullptr;
    }
}

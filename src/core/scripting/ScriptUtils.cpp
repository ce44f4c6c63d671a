/*
 * Hands a script entry to the open project's engine, or logs a warning and returns false without a
 * project.
 */
#include "ScriptUtils.h"

#include "CoreLogging.h"
#include "CProject.h"
#include "CScriptActions.h"
#include "CScriptEngine.h"

bool ScriptUtils::runScriptEntry(const CScriptEntry& entry)
{
    CProject* project = CProject::instance();
    if (!project) {
        qCWarning(lcScript) << "no open project to run the entry in";
        return false;
    }
    return project->scriptEngine()->runEntry(entry);
}

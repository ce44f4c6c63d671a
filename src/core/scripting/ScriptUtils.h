#pragma once

#include "CoreExport.h"

class CScriptEntry;

// Helpers of the scripts editor.
class QUILLORA_CORE_EXPORT ScriptUtils
{
public:
    // Runs one entry's action (or property write) once in the open project, without waiting for
    // its event. When the runtime lacks the action it logs "not implemented: <name>" and does
    // nothing. False when there is no open project, the entry is not valid or scripting is off.
    static bool runScriptEntry(const CScriptEntry& entry);
};

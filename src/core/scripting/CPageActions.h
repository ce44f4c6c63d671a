#pragma once

#include "CScriptActions.h"

// Page actions beyond firing its events and showing items by name: running code, giving back
// maximised items, unloading, and pausing or resuming the motions scripts started on it.
class CPageActions
{
public:
    static void registerHandlers();
};

#pragma once

#include "CScriptActions.h"

class CDelegateScriptAdaptor;

// The views that show an action's content, for the actions that only a view can carry out
// (scrolling, focus, showing a month): a QML function named after the action without
// "action" is called on each of them.
class CContentViews
{
public:
    // The content adaptor of the context: its own adaptor for a content action, the block's
    // content's for a block action.
    static CDelegateScriptAdaptor* adaptorOf(const CScriptActions::Context& context);
    // Calls `function` with `arguments` on every view; without a view it refuses with
    // "not shown" and returns false.
    static bool call(const CScriptActions::Context& context, const char* function, const QVariantList& arguments = {});
};

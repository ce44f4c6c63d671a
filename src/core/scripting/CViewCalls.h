#pragma once

#include "CScriptActions.h"

// Actions that a content's views carry out: each view attached to the content's adaptor that
// has a QML function named after the action without "action" (actionPlay calls play()) is
// called with the action's own arguments, through CScriptViews.
class CViewCalls
{
public:
    struct Row
    {
        int kind;
        const char* action;
        // Refused in the editor's edit mode (camera capture, recording).
        bool playOnly;
    };

    // Registers `rows` as view calls.
    template <int N> static void add(const Row (&rows)[N])
    {
        for (const Row& row : rows)
            addOne(row);
    }

    // The view function of an action: "actionGoBack" gives "goBack".
    static QByteArray functionOf(const QString& action);

private:
    static void addOne(const Row& row);
};

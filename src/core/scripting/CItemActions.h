#pragma once

#include "CScriptActions.h"

class CPageItem;
class QObject;

// Actions of groups and blocks themselves: visibility, opacity, geometry relative to the
// parent (0 left or top, 1 right or bottom), with their animated forms, and the item events
// fired by hand.
class CItemActions
{
public:
    static void registerHandlers();

    // Shows or hides an item; a change raises eventShowed or eventHided, then eventToggleVisible.
    // False when the item was already so.
    static bool setVisible(CPageItem* item, bool visible);
    // Writes a property at once, or animates it for the WithAnimation form: easing type -2 is
    // none, -1 the project style's block animation and duration, a duration of 0 is at once.
    static void animate(const CScriptActions::Context& context, QObject* target, const char* property,
                        double value);
};

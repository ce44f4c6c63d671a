#pragma once

// Actions of the boolean variable (widget kind 22). A change raises eventBooleanChanged and
// eventBooleanTrue or eventBooleanFalse, except for the silent set. The new value arrives as
// text: "true", "yes", "on" or a number other than 0 are true.
class CBooleanActions
{
public:
    static void registerHandlers();
};

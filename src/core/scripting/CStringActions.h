#pragma once

// Actions of the string variable (widget kind 20): setting, editing and hashing its string.
// A change raises eventStringChanged and eventStringEmpty or eventStringNotEmpty, except for
// the silent set; replacements that found something also raise eventStringReplaced.
class CStringActions
{
public:
    static void registerHandlers();
};

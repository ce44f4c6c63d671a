#pragma once

// Actions of the array variable (widget kind 24) on its JSON array: setting it from JSON or
// separated text, adding, moving and removing items, sorting, resizing and choosing the
// current index. A change raises eventArrayChanged, eventArrayLengthChanged when the length
// changed, and eventArrayEmpty or eventArrayNotEmpty, except for the silent set.
class CArrayActions
{
public:
    static void registerHandlers();
};

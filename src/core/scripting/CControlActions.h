#pragma once

// Actions of the form controls widget (kind 14) besides its text: checking, the current index
// of lists and tumblers (the value of sliders and dials), focus and the list's size. Each
// change writes the readouts and raises the events that the same input would.
class CControlActions
{
public:
    static void registerHandlers();
};

#pragma once

// Text actions of widget contents: set, append, prepend and clear the text of a text block,
// and set, append and prepend the text of a form control.
class CTextActions
{
public:
    static void registerHandlers();
};

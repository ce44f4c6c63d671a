#pragma once

// Actions of the date variable (widget kind 23). The value is a JavaScript Date on the
// project's script engine, kept as its time value in `time`; every action builds the Date
// from it, calls the Date's own setters with the arguments passed as values (never spliced
// into code) and writes the derived rows back. An invalid result raises eventDateError with
// a reason, a changed time eventDateChanged.
class CDateActions
{
public:
    static void registerHandlers();
};

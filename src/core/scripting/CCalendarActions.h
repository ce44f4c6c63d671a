#pragma once

// Actions of the calendar widget (kind 15): selecting a date or an interval (YYYY-MM-DD) with
// the same readouts and events as a tap, clearing the selection, and the month in view.
class CCalendarActions
{
public:
    static void registerHandlers();
};

#pragma once

// Actions of the timer widget (kind 25): start, restart and stop. The timer fires every
// timerInterval milliseconds (at least 10), timerRepeats times (0 or less: without end), the
// first time at once when timerTriggerOnStart is set. It raises eventTimerStarted,
// eventTimerTrigger on each firing and eventTimerStopped. Firings while scripting is off are
// skipped.
class CTimerActions
{
public:
    static void registerHandlers();
};

/*
 * Stores the new entered state before emitting anything, so a handler that asks isEntered already
 * sees the right answer.
 */
#include "CPageScriptAdaptor.h"

CPageScriptAdaptor::CPageScriptAdaptor(CBase* owner) : CPageScriptMethods(owner) {}

void CPageScriptAdaptor::signalEnterPage(bool entered)
{
    m_entered = entered;
    if (entered) {
        emit pageEntered();
        emit eventEntered();
    } else {
        emit pageLeft();
        emit eventLeaved();
    }
}

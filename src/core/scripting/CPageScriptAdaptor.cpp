#include "CPageScriptAdaptor.h"

CPageScriptAdaptor::CPageScriptAdaptor(CBase* owner) : CScriptAdaptor(owner) {}

void CPageScriptAdaptor::signalEnterPage(bool entered)
{
    m_entered = entered;
    if (entered)
        emit pageEntered();
    else
        emit pageLeft();
}

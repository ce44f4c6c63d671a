#pragma once

#include "CScriptAdaptor.h"

// A page's script adaptor: entering and leaving the page raise its events.
class QUILLORA_CORE_EXPORT CPageScriptAdaptor : public CScriptAdaptor
{
    Q_OBJECT

public:
    explicit CPageScriptAdaptor(CBase* owner);

    bool isEntered() const { return m_entered; }

public slots:
    // True when the page is shown, false when it is left (raises the leave events).
    void signalEnterPage(bool entered);

signals:
    void pageEntered();
    void pageLeft();

private:
    bool m_entered = false;
};

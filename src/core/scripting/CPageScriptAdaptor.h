#pragma once

#include "CPageScriptMethods.h"

// A page's script adaptor: entering and leaving the page raise its events.
class QUILLORA_CORE_EXPORT CPageScriptAdaptor : public CPageScriptMethods
{
    Q_OBJECT

public:
    explicit CPageScriptAdaptor(CBase* owner);

    bool isEntered() const { return m_entered; }

public slots:
    // True when the page is shown (pageEntered, eventEntered), false when it is left
    // (pageLeft, eventLeaved).
    void signalEnterPage(bool entered);

signals:
    void pageEntered();
    void pageLeft();

private:
    bool m_entered = false;
};

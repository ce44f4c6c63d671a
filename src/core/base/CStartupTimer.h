#pragma once

#include "CoreExport.h"

#include <QElapsedTimer>
#include <QString>

// Marks the steps of start-up with their elapsed time. Works before any application
// object exists.
class QUILLORA_CORE_EXPORT CStartupTimer
{
public:
    CStartupTimer();
    ~CStartupTimer();

    static CStartupTimer* instance();

    void start();
    void checkpoint(const QString& text);

private:
    QElapsedTimer m_timer;
    static CStartupTimer* s_instance;
};

#pragma once

#include "CoreExport.h"

#include <QString>

// Usage events. Written to the "core.analytics" log category only; nothing leaves the machine.
class QUILLORA_CORE_EXPORT CAnalytics
{
public:
    static void sendEvent(const QString& category, const QString& action, const QString& label, int value);
    static void sendAppview(const QString& view, const QString& first = QString(), const QString& second = QString());
};

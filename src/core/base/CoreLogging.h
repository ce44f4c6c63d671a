#pragma once

#include <QLoggingCategory>

// The core's logging categories, one per subsystem. Debug and info lines are off by default;
// turn them on with e.g. QT_LOGGING_RULES="quillora.core.*=true" (or "quillora.core.startup.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcAnalytics)
Q_DECLARE_LOGGING_CATEGORY(lcCache)
Q_DECLARE_LOGGING_CATEGORY(lcController)
Q_DECLARE_LOGGING_CATEGORY(lcDatabase)
Q_DECLARE_LOGGING_CATEGORY(lcModels)
Q_DECLARE_LOGGING_CATEGORY(lcPackage)
Q_DECLARE_LOGGING_CATEGORY(lcProxy)
Q_DECLARE_LOGGING_CATEGORY(lcScript)
Q_DECLARE_LOGGING_CATEGORY(lcSessionLock)
Q_DECLARE_LOGGING_CATEGORY(lcStartup)

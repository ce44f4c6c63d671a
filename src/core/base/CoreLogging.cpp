#include "CoreLogging.h"

// Warnings and worse are always shown; debug and info only when the logging rules ask for them.
Q_LOGGING_CATEGORY(lcAnalytics, "quillora.core.analytics", QtWarningMsg)
Q_LOGGING_CATEGORY(lcCache, "quillora.core.cache", QtWarningMsg)
Q_LOGGING_CATEGORY(lcController, "quillora.core.controller", QtWarningMsg)
Q_LOGGING_CATEGORY(lcDatabase, "quillora.core.database", QtWarningMsg)
Q_LOGGING_CATEGORY(lcModels, "quillora.core.models", QtWarningMsg)
Q_LOGGING_CATEGORY(lcPackage, "quillora.core.package", QtWarningMsg)
Q_LOGGING_CATEGORY(lcProxy, "quillora.core.qml.proxy", QtWarningMsg)
Q_LOGGING_CATEGORY(lcScript, "quillora.core.script", QtWarningMsg)
Q_LOGGING_CATEGORY(lcSessionLock, "quillora.core.sessionlock", QtWarningMsg)
Q_LOGGING_CATEGORY(lcStartup, "quillora.core.startup", QtWarningMsg)

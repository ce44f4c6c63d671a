#pragma once

#include <QLoggingCategory>

// The editor's logging categories, one per folder. Debug and info lines are off by default;
// turn them on with e.g. QT_LOGGING_RULES="quillora.editor.*=true".
// lcEditorPreview carries the console of the player that Run > Preview started (CPreviewConsole):
// every line the player printed, at its own level.
Q_DECLARE_LOGGING_CATEGORY(lcEditorCommands)
Q_DECLARE_LOGGING_CATEGORY(lcEditorContentTree)
Q_DECLARE_LOGGING_CATEGORY(lcEditorDatabases)
Q_DECLARE_LOGGING_CATEGORY(lcEditorImport)
Q_DECLARE_LOGGING_CATEGORY(lcEditorInspector)
Q_DECLARE_LOGGING_CATEGORY(lcEditorPreview)
Q_DECLARE_LOGGING_CATEGORY(lcEditorPublishing)
Q_DECLARE_LOGGING_CATEGORY(lcEditorScripting)
Q_DECLARE_LOGGING_CATEGORY(lcEditorWidgets)
Q_DECLARE_LOGGING_CATEGORY(lcEditorWindow)

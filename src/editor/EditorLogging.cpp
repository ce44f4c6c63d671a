#include "EditorLogging.h"

// Warnings and worse are always shown; debug and info only when the logging rules ask for them.
Q_LOGGING_CATEGORY(lcEditorCommands, "quillora.editor.commands", QtWarningMsg)
Q_LOGGING_CATEGORY(lcEditorContentTree, "quillora.editor.contenttree", QtWarningMsg)
Q_LOGGING_CATEGORY(lcEditorDatabases, "quillora.editor.databases", QtWarningMsg)
Q_LOGGING_CATEGORY(lcEditorImport, "quillora.editor.import", QtWarningMsg)
Q_LOGGING_CATEGORY(lcEditorInspector, "quillora.editor.inspector", QtWarningMsg)
// Every level: the player inherits the editor's logging rules and has already left out what they
// leave out, so what it printed comes through as it was printed.
Q_LOGGING_CATEGORY(lcEditorPreview, "quillora.editor.preview")
Q_LOGGING_CATEGORY(lcEditorPublishing, "quillora.editor.publishing", QtWarningMsg)
Q_LOGGING_CATEGORY(lcEditorScripting, "quillora.editor.scripting", QtWarningMsg)
Q_LOGGING_CATEGORY(lcEditorWidgets, "quillora.editor.widgets", QtWarningMsg)
Q_LOGGING_CATEGORY(lcEditorWindow, "quillora.editor.window", QtWarningMsg)

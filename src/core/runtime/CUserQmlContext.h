#pragma once

#include "CoreExport.h"

class QObject;
class QQmlContext;

// The context that project, user and component QML runs in: a child of the scene's context
// in which "editor", "controller" and "contentController" are null, so that a project file can
// reach neither the editor's nor the controller's members. Everything else of the scene's
// context ("document" included) stays visible.
class QUILLORA_CORE_EXPORT CUserQmlContext
{
public:
    // A new child context of `parent`, owned by `owner` (or by the caller when null).
    static QQmlContext* create(QQmlContext* parent, QObject* owner = nullptr);

    // The logging rule that keeps generated scripts quiet: their `Connections` use the
    // `onEventX: {` handler form, which Qt 5.15 reports as deprecated on every load.
    static void installLoggingRules();
};

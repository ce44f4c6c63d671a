#pragma once

#include "CScriptActions.h"

#include <QString>

class CProject;

// Actions of the project itself besides page navigation, snapshots and downloads: running
// code, leaving, printing, picking files (the program answers through the script engine),
// the scene's rotation, maximised items, media, saving texts, opening addresses and files
// outside the program, dark mode and the caches. The services a desktop lacks (sensors,
// Firebase, the camera and contact pickers) say so.
class CProjectActions
{
public:
    static void registerHandlers();

    // The file in the user's Documents folder for a requested name: its base name only, with
    // control characters, ':' and leading dots removed; `fallback` when nothing is left.
    static QString documentsFile(const QString& requestedName, const QString& fallback);
    // Why a URL may not leave the program (empty when it may): http, https, mailto and tel go
    // out; file: only inside the application's own folders.
    static QString urlRefusal(const QUrl& url);
    // Why a file may not be handed to another application (empty when it may): it must exist
    // in Documents, the downloads folder or the project's media, and be neither executable nor
    // a desktop entry.
    static QString shareRefusal(const QString& path, const CProject* project);
    // Runs script code in a user QML context (or the engine's own); false when it fails.
    static bool execute(const CScriptActions::Context& context, const QString& code, QObject* scope = nullptr);
};

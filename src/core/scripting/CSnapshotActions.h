#pragma once

#include "CoreExport.h"

#include <QString>

class QImage;

// actionSaveAsImage of the project and of pages: the live view as an image in the user's
// Documents folder. Only the base name of the requested file name is used; an empty name
// gives "snapshot-<yyyyMMdd-HHmmss>.png", and a name without a known image suffix gets ".png".
// The file is written atomically.
class QUILLORA_CORE_EXPORT CSnapshotActions
{
public:
    static void registerHandlers();

    // The live view's picture; null when none shows or it cannot be grabbed.
    static QImage grabLiveView();
    // Saves the live view (the editor's snapshot button, and the action outside edit mode); the
    // path written, or empty with `reason` set when there is no view to grab.
    static QString saveLiveView(const QString& requestedName, QString* reason);
    // The file the image for a requested name is saved into.
    static QString targetPath(const QString& requestedName);
    // Saves the image under the requested name; the path written, or empty on failure.
    static QString saveImage(const QImage& image, const QString& requestedName);
};

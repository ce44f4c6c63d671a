#pragma once

#include <QString>

class QImage;

// actionSaveAsImage of the project and of pages: the live view as an image in the user's
// Documents folder. Only the base name of the requested file name is used; an empty name
// gives "snapshot-<yyyyMMdd-HHmmss>.png", and a name without a known image suffix gets ".png".
// The file is written atomically.
class CSnapshotActions
{
public:
    static void registerHandlers();

    // The file the image for a requested name is saved into.
    static QString targetPath(const QString& requestedName);
    // Saves the image under the requested name; the path written, or empty on failure.
    static QString saveImage(const QImage& image, const QString& requestedName);
};

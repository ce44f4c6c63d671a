#pragma once

#include "CoreExport.h"

#include <QImage>
#include <QSize>
#include <QString>

class QImageReader;

// An author's picture as a person sees it. A phone stores a portrait photo sideways and says in
// its EXIF orientation how to turn it; every reader of a picture file goes through here, so that
// the import, the editor's widgets and the scenes show it the same way up.
class QUILLORA_CORE_EXPORT COrientedImage
{
public:
    // Makes `reader` turn what it reads by the file's orientation.
    static void orient(QImageReader& reader);
    // The picture turned; null when the file is not a readable picture.
    static QImage read(const QString& path);
    // The size the turned picture has: a quarter turn swaps the stored width and height. Invalid
    // when the file is not a readable picture.
    static QSize size(const QString& path);
    // `shown`, a size of the picture as shown, in the orientation its file stores it: what a
    // reader that scales before it turns is given (QImageReader::setScaledSize, and with it a
    // scene Image's sourceSize).
    static QSize asStored(const QString& path, const QSize& shown);
    // Whether the file's pixels are stored other than as shown (an orientation other than "up").
    static bool isTurned(const QString& path);
};

#pragma once

#include "CoreExport.h"

#include <QImage>
#include <QSize>
#include <QString>

// The pictures the scenes and the 3D views decoded from files, kept for the process: a page shown
// again (a kiosk turning through its pages for days), a model's scene made anew, takes the
// picture decoded before instead of decoding the file again. Qt Quick's own cache lets a picture
// nobody shows go at once when it is larger than two megabytes, and a page's views go when the
// page is left: a photo as a diorama's ground was decoded whole again at every visit. A picture
// is known by its file, the size and the way it was decoded at; it is kept while the file is as
// it was read (its size and time of change): a file written anew is read anew. The least
// recently used picture goes first past kKeptBytes; a picture of more than a quarter of that is
// not kept, so that one photo shown whole does not push out all the others. Callable from any
// thread (Qt Quick's picture reader and Qt 3D's render thread ask).
class QUILLORA_CORE_EXPORT CPictureStore
{
public:
    static constexpr qint64 kKeptBytes = 128 * 1024 * 1024;

    enum Way {
        // As a scene's Image reads a file: turned by its orientation, scaled while decoded to no
        // more than `size` asks (the larger of the two sides' ratios, never larger than stored).
        Shown,
        // As Qt 3D's texture loader reads a file: whole, as stored (no turn by its orientation
        // tag), in QImage::Format_RGBA8888.
        Texture
    };

    // The picture of `file` decoded the way asked; null when the file cannot be read.
    static QImage picture(const QString& file, const QSize& size, Way way);
    // The same decoded and not kept: a project whose image cache is off.
    static QImage decode(const QString& file, const QSize& size, Way way);
    // The picture files decoded in this process.
    static int reads();
    // Lets every kept picture go: the scenes' project is replaced.
    static void forget();
};

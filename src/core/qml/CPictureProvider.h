#pragma once

#include "CoreExport.h"

#include <QQuickImageProvider>
#include <QUrl>

// The scenes' pictures of files through the picture store (CPictureStore):
// "image://picture/<kept or once>/<width>x<height>/<the file's path, percent-encoded whole>",
// decoded as the Image's own loader decodes a file (turned by its orientation, scaled to no more
// than the size; a side of 0 or less: any) and, when kept, kept past the views that showed it: a
// page shown again does not decode its pictures again. The size is in the address, not in the
// Image's sourceSize: an Image whose source and sourceSize change apart loaded the file with the
// old size first, and a photo asked for before its item had a size was decoded whole.
class QUILLORA_CORE_EXPORT CPictureProvider : public QQuickImageProvider
{
public:
    CPictureProvider();

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    // The name the scenes' engines know the provider by.
    static QString name();
    // The provider's address of the picture in the local file `path` decoded at no more than
    // `size`, kept in the store or not (the project's image cache off).
    static QUrl url(const QString& path, const QSize& size, bool keep);
};

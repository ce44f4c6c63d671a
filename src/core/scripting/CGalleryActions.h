#pragma once

#include <QCoreApplication>

// Actions of image gallery, diorama, 3D model and PDF viewer blocks: the gallery's index and
// its images (a runtime list; the map points stay as the author left them), the current
// image as Base64, the 3D model's angles and positions; album, diorama clicks and PDF paging
// and zoom go to the views.
class CGalleryActions
{
    Q_DECLARE_TR_FUNCTIONS(CGalleryActions)

public:
    // Images converted to Base64 are at most this large.
    static constexpr qint64 maximumBase64Source = 8LL * 1024 * 1024;

    static void registerHandlers();
};

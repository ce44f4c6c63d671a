#pragma once

#include "CoreExport.h"

#include <QQuickAsyncImageProvider>
#include <functional>

// Renders pages of the project's PDF files off the GUI thread for the scenes:
// "image://pdfpage/<page>/<media name>" (page from 0). A page is drawn at the requested size,
// at most 4096 pixels a side; the scene's image cache keeps pages by URL and size. An
// unreadable file or page gives an error, never a crash.
class QUILLORA_CORE_EXPORT CPdfPageProvider : public QQuickAsyncImageProvider
{
public:
    // `resolve` turns a media name into a file path (empty: refused).
    explicit CPdfPageProvider(std::function<QString(const QString&)> resolve);

    QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requestedSize) override;

    static constexpr int MaximumSide = 4096;
    // The number of pages of a PDF file, -1 when it cannot be read.
    static int pageCount(const QString& path);

private:
    std::function<QString(const QString&)> m_resolve;
};

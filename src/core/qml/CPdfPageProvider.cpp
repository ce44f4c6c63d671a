/*
 * Serves pictures of PDF pages to Qt Quick without drawing on the thread that asks. The request is
 * parsed and its name resolved on the calling thread; a pool runnable then opens the file, draws
 * the page and signals an image or an error text, which the response stores before it reports
 * itself finished. Failures take the same path as pictures, with a null image and a filled error
 * string, so a malformed id still gets a response.
 */
#include "CPdfPageProvider.h"

#include <QPainter>
#include <QPdfDocument>
#include <QRunnable>
#include <QThreadPool>

namespace {

// Draws one page on a pool thread and hands the picture to its response.
class PdfPageRenderer : public QObject, public QRunnable
{
    Q_OBJECT

public:
    PdfPageRenderer(const QString& path, int page, const QSize& requested)
        : m_path(path), m_page(page), m_requested(requested)
    {
    }

    // Emits done once whatever the outcome, because the response finishes only on that signal. The
    // pool deletes the runnable afterwards (QRunnable's default), so nothing may keep a pointer to
    // it.
    void run() override
    {
        QString error;
        const QImage image = render(&error);
        emit done(image, error);
    }

signals:
    void done(const QImage& image, const QString& error);

private:
    QImage render(QString* error) const
    {
        if (m_path.isEmpty()) {
            *error = QStringLiteral("The PDF file is not in the project's media");
            return {};
        }
        // Opened anew for each request, so pool threads share no document.
        QPdfDocument document;
        if (document.load(m_path) != QPdfDocument::NoError || document.pageCount() <= 0) {
            *error = QStringLiteral("The PDF file cannot be read");
            return {};
        }
        if (m_page < 0 || m_page >= document.pageCount()) {
            *error = QStringLiteral("The PDF file has no page %1").arg(m_page + 1);
            return {};
        }
        const QSizeF points = document.pageSize(m_page);
        // A page of 595 by 842 points requested at 1000 by 1000 becomes 707 by 1000; with either
        // requested side 0 or less, one point becomes one pixel.
        QSize size = m_requested.isValid() && !m_requested.isEmpty()
                         ? points.scaled(m_requested, Qt::KeepAspectRatio).toSize()
                         : points.toSize();
        if (size.width() > CPdfPageProvider::MaximumSide || size.height() > CPdfPageProvider::MaximumSide)
            size.scale(CPdfPageProvider::MaximumSide, CPdfPageProvider::MaximumSide, Qt::KeepAspectRatio);
        // The cap can round a thin page away: 1 by 5000 becomes 0 by 4096.
        if (size.isEmpty()) {
            *error = QStringLiteral("The PDF page has no size");
            return {};
        }
        const QImage ink = document.render(m_page, size);
        if (ink.isNull()) {
            *error = QStringLiteral("The PDF page cannot be drawn");
            return ink;
        }
        // The page is drawn without its paper: what the PDF leaves unpainted would show the
        // block's background through it. Paper is white, as a reader shows it.
        QImage paper(ink.size(), QImage::Format_RGB32);
        paper.fill(Qt::white);
        QPainter painter(&paper);
        painter.drawImage(0, 0, ink);
        return paper;
    }

    QString m_path;
    int m_page;
    QSize m_requested;
};

class PdfPageResponse : public QQuickImageResponse
{
    Q_OBJECT

public:
    explicit PdfPageResponse(PdfPageRenderer* renderer)
    {
        // The signal comes from a pool thread; with the response as context, the lambda is queued
        // to the response's own thread.
        connect(renderer, &PdfPageRenderer::done, this, [this](const QImage& image, const QString& error) {
            m_image = image;
            m_error = error;
            emit finished();
        });
    }

    QQuickTextureFactory* textureFactory() const override
    {
        return QQuickTextureFactory::textureFactoryForImage(m_image);
    }
    QString errorString() const override { return m_error; }

private:
    QImage m_image;
    QString m_error;
};

} // namespace

CPdfPageProvider::CPdfPageProvider(std::function<QString(const QString&)> resolve) : m_resolve(std::move(resolve))
{
}

QQuickImageResponse* CPdfPageProvider::requestImageResponse(const QString& id, const QSize& requestedSize)
{
    // Only the first slash splits: "2/a/b.pdf" is page 2 of "a/b.pdf". Without a numeric page
    // before it the path stays empty, which the renderer reports as an error.
    const int slash = id.indexOf(QLatin1Char('/'));
    bool numeric = false;
    const int page = slash > 0 ? id.left(slash).toInt(&numeric) : -1;
    const QString name = slash > 0 ? id.mid(slash + 1) : QString();
    auto* renderer = new PdfPageRenderer(numeric && m_resolve ? m_resolve(name) : QString(), page, requestedSize);
    auto* response = new PdfPageResponse(renderer);
    // Started after the connection is made: a running renderer may emit and be deleted at once.
    QThreadPool::globalInstance()->start(renderer);
    return response;
}

int CPdfPageProvider::pageCount(const QString& path)
{
    if (path.isEmpty())
        return -1;
    QPdfDocument document;
    if (document.load(path) != QPdfDocument::NoError)
        return -1;
    return document.pageCount();
}

#include "CPdfPageProvider.moc"

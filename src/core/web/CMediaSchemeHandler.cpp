#include "CMediaSchemeHandler.h"

#include "CAppPaths.h"
#include "CWebModule.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QUrl>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

namespace {

// Web engines learn their schemes before any web view exists: the library declares its own as
// it is loaded (CWebModule loads it before the first web view).
const bool g_schemeRegistered = [] {
    CMediaSchemeHandler::registerScheme();
    return true;
}();

} // namespace

CMediaSchemeHandler::CMediaSchemeHandler(std::function<QString()> mediaPath, QObject* parent)
    : QWebEngineUrlSchemeHandler(parent), m_mediaPath(std::move(mediaPath))
{
}

QByteArray CMediaSchemeHandler::scheme() { return CWebModule::mediaScheme(); }

void CMediaSchemeHandler::registerScheme()
{
    Q_UNUSED(g_schemeRegistered)
    if (QWebEngineUrlScheme::schemeByName(scheme()).name() == scheme())
        return;
    QWebEngineUrlScheme media(scheme());
    media.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    // Not a local scheme: the author's pages may then make CORS requests to their services.
    media.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::CorsEnabled);
    QWebEngineUrlScheme::registerScheme(media);
}

QString CMediaSchemeHandler::resolve(const QString& mediaPath, const QUrl& url)
{
    if (mediaPath.isEmpty() || url.scheme() != QLatin1String(scheme()) || !url.host().isEmpty())
        return QString();
    QString name = url.path(QUrl::FullyDecoded);
    while (name.startsWith(QLatin1Char('/')))
        name.remove(0, 1);
    if (name.isEmpty())
        return QString();
    const QString path = CAppPaths::resolveIn(mediaPath, name);
    return !path.isEmpty() && QFileInfo(path).isFile() ? path : QString();
}

void CMediaSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job)
{
    if (job->requestMethod() != QByteArrayLiteral("GET")) {
        job->fail(QWebEngineUrlRequestJob::RequestDenied);
        return;
    }
    const QString path = resolve(m_mediaPath ? m_mediaPath() : QString(), job->requestUrl());
    if (path.isEmpty()) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    auto* file = new QFile(path, job);
    if (!file->open(QIODevice::ReadOnly)) {
        job->fail(QWebEngineUrlRequestJob::RequestFailed);
        return;
    }
    job->reply(QMimeDatabase().mimeTypeForFile(path).name().toUtf8(), file);
}

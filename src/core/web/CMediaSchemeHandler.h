#pragma once

#include <QWebEngineUrlSchemeHandler>
#include <functional>

// Serves the open project's media to web content through "qlmedia:" URLs ("qlmedia:/a/b.png"
// is the media name "a/b.png"). Names resolve only inside the media folder (CAppPaths::resolveIn);
// anything else is refused. Pages of the scheme are secure and may make CORS requests.
class CMediaSchemeHandler : public QWebEngineUrlSchemeHandler
{
    Q_OBJECT

public:
    // `mediaPath` gives the media folder of the project open at request time (empty: none).
    explicit CMediaSchemeHandler(std::function<QString()> mediaPath, QObject* parent = nullptr);

    void requestStarted(QWebEngineUrlRequestJob* job) override;

    static QByteArray scheme();
    // Declares the scheme to QtWebEngine; it must run before any web view exists.
    static void registerScheme();
    // The media file a "qlmedia:" URL names, or empty when it is refused.
    static QString resolve(const QString& mediaPath, const QUrl& url);

private:
    std::function<QString()> m_mediaPath;
};

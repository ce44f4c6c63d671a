#pragma once

#include "CoreExport.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>

class CGeneratedClass;
class QNetworkAccessManager;
#include <QNetworkReply>
class QNetworkRequest;
class QHttpMultiPart;
class QUrl;

// The transfer behind one HTTP request block: one request at a time, its answer written into
// the block's result rows and announced by the block's events. It lives beside the block's
// script adaptor and keeps the block's cookies for as long as the project is open.
class QUILLORA_CORE_EXPORT CHttpRequest : public QObject
{
    Q_OBJECT

public:
    // Answers above this size are stopped and reported.
    static constexpr qint64 maximumAnswerSize = 64LL * 1024 * 1024;

    // The request object of a content's adaptor, made on first use.
    static CHttpRequest* of(QObject* adaptor, CGeneratedClass* content);

    // The folder of the shared disk cache (httpCacheSave, httpCacheLoad).
    static QString cacheDirectory();

    // Starts `method` ("GET", "HEAD", "DELETE", "PATCH", "POST", "PUT") to `url` with the
    // block's settings; a running request is dropped first. Returns the reason when nothing
    // was sent (the address is not allowed, credentials would travel in clear, the attachment
    // is missing); the reason has already been written to httpError.
    // Attachments are media names under `mediaPath`.
    QString start(const QByteArray& method, const QUrl& url, const QSet<QString>& authorOrigins,
                  const QString& mediaPath);
    // Stops a running request; true when one was running.
    bool abort();
    void clearCookies();
    bool isRunning() const { return m_reply; }

private:
    // Why `url` may not be reached (the network rule, or credentials over a plain channel); empty
    // when it may. Checked for the address and for every redirect.
    QString refusal(const QUrl& url) const;
    CHttpRequest(QObject* adaptor, CGeneratedClass* content);

    QNetworkRequest makeRequest(const QUrl& url) const;
    QHttpMultiPart* makeMultiPart(const QString& mediaPath, QString* reason) const;
    void onSslErrors(QNetworkReply* reply);
    void onFinished(QNetworkReply* reply);
    void fail(const QString& error, const char* eventName);
    void write(const char* name, const QVariant& value);
    // Raises a block event on the adaptor.
    void raise(const char* name);

    QPointer<CGeneratedClass> m_content;
    QNetworkAccessManager* m_network;
    QPointer<QNetworkReply> m_reply;
    QTimer m_timeout;
    QSet<QString> m_authorOrigins;
    bool m_timedOut = false;
    QString m_failure;
};

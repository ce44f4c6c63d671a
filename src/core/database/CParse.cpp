/*
 * Asks a Parse server for its classes and delivers the outcome through a pending operation. The
 * operation exists before the first check, so a missing address, a refused scheme, a failed
 * transfer and a good answer all reach the caller through the same object. Settings are read at
 * the start of each call; the address is then checked, the request is sent, and the finished reply
 * becomes either one error text or the JSON object.
 */
#include "CParse.h"

#include "CMagazine.h"
#include "CNetworkRules.h"
#include "CParseSettings.h"
#include "CProject.h"
#include "JsonPendingOperation.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrl>

CParse::CParse(QObject* parent) : QObject(parent), m_network(new QNetworkAccessManager(this)) {}

void CParse::setSettings(CParseSettings* settings) { m_settings = settings; }

CParseSettings* CParse::settings() const
{
    // Settings given explicitly win over the project's. The result is null when neither is there,
    // so callers have to test it.
    if (m_settings)
        return m_settings;
    CProject* project = CProject::instance();
    return project && project->magazine() ? project->magazine()->parseSettings() : nullptr;
}

PendingOperation* CParse::getScema()
{
    auto* operation = new JsonPendingOperation(this);
    CParseSettings* parse = settings();
    QString address = parse ? parse->appUrl().trimmed() : QString();
    if (address.isEmpty()) {
        operation->finishWithError(tr("The project has no Parse server address."));
        return operation;
    }
    while (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    const QUrl url(address + QStringLiteral("/schemas"), QUrl::StrictMode);
    const QString scheme = url.scheme();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("https") && scheme != QLatin1String("http"))) {
        operation->finishWithError(tr("The Parse server address \"%1\" is not usable.").arg(address));
        return operation;
    }
    if (scheme == QLatin1String("http") && !CNetworkRules::isLoopbackHost(url.host())) {
        operation->finishWithError(
            tr("The Parse server address must use https, because the master key is sent with every request."));
        return operation;
    }

    QNetworkRequest request(url);
    // A 3xx answer ends the request here instead of sending the key headers on to another address.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(m_timeout);
    // parse cannot be null here: without settings the address is empty and the method has returned
    // above.
    request.setRawHeader("X-Parse-Application-Id", parse->appId().toUtf8());
    request.setRawHeader("X-Parse-Master-Key", parse->masterKey().toUtf8());
    QNetworkReply* reply = m_network->get(request);
    // The operation may be deleted while the request runs; the guard then reads null and the
    // answer is dropped.
    QPointer<JsonPendingOperation> guarded(operation);
    // Checked as bytes arrive, so an oversized answer is cut off early. The abort still emits
    // finished(), which reports it below as canceled.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > MaximumReplySize)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [reply, guarded] {
        reply->deleteLater();
        if (!guarded)
            return;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QByteArray body = reply->bytesAvailable() <= MaximumReplySize ? reply->readAll() : QByteArray();
        const QJsonDocument document = QJsonDocument::fromJson(body);
        // The status is tested before reply->error(), because Qt reports 4xx and 5xx as errors too
        // and the server's own "error" text would be lost. Without an HTTP answer the status is 0
        // and the later branches decide.
        if (status >= 300 && status < 400) {
            guarded->finishWithError(tr("The Parse server redirected the request; redirects are not followed."));
        } else if (status >= 400) {
            QString text = document.object().value(QStringLiteral("error")).toString();
            if (text.isEmpty())
                text = tr("The server answered with status %1.").arg(status);
            guarded->finishWithError(text);
        } else if (reply->error() == QNetworkReply::OperationCanceledError) {
            guarded->finishWithError(tr("The Parse server did not answer in time, or its answer was too large."));
        } else if (reply->error() != QNetworkReply::NoError) {
            guarded->finishWithError(reply->errorString());
        } else if (!document.isObject()) {
            guarded->finishWithError(tr("The Parse server did not answer with a JSON object."));
        } else {
            guarded->setResult(document);
            guarded->finishLater();
        }
    });
    return operation;
}

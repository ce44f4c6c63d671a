/*
 * Asks the update site for the current versions and passes its short answer on. checkVersion()
 * sends one GET request; the reply comes later to updatesResponse(), which emits
 * updateInfoReceived(). A reply that failed, is empty or has a status other than 200 is dropped
 * without a signal.
 */
#include "CUpdater.h"

#include "CServiceAddress.h"
#include "EditorLogging.h"

#include <QCoreApplication>
#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

CUpdater::CUpdater(QObject* parent) : QObject(parent) {}

QUrl CUpdater::requestUrl()
{
    const QString base = CServiceAddress::base(QStringLiteral("update"));
    if (base.isEmpty())
        return QUrl();
    return QUrl(base + QStringLiteral("/scripts/updates.php?version=")
                + QCoreApplication::applicationVersion());
}

void CUpdater::checkVersion()
{
    if (m_cancelled)
        return;
    const QUrl url = requestUrl();
    if (url.isEmpty()) {
        qCInfo(lcEditorPublishing) << "No usable update address is configured; the update check sends nothing";
        return;
    }
    // The manager is made at the first request and then reused, so the finished signal is
    // connected once and each reply is handled once.
    if (!m_networkManager) {
        m_networkManager = new QNetworkAccessManager(this);
        connect(m_networkManager, &QNetworkAccessManager::finished, this, &CUpdater::updatesResponse);
    }
    QNetworkRequest request(url);
    request.setRawHeader("User-Agent", "Brindlemosaic");
    // The question goes to the configured site only, never on to another host.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    m_networkManager->get(request);
}

void CUpdater::updatesResponse(QNetworkReply* reply)
{
    reply->deleteLater();
    // An error page is no answer, even when its text holds the separators.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status != 200 || reply->bytesAvailable() <= 0)
        return;
    // At most 128 bytes are taken, however long the reply is, and a zero byte ends the text
    // earlier.
    QByteArray answer = reply->read(maximumAnswerSize);
    const int end = answer.indexOf('\0');
    if (end >= 0)
        answer.truncate(end);
    emit updateInfoReceived(QString::fromLatin1(answer));
}

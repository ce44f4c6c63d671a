/*
 * Fetches the bytes behind an address, over the network or from a local file, and reports them by
 * signal. start() checks the address, ends a running transfer and begins the new one; receive()
 * collects the body, done() concludes it and stop() ends it early. m_reply or m_fileScheduled
 * marks a running transfer, and both are reset before a result is reported, so a slot may call
 * start() again. fetch() wraps this in a local event loop.
 */
#include "CDataFetcher.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace {

bool isHttp(const QString& scheme)
{
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

// User name, password and query are cut off, so they do not appear in the messages built with
// this.
QString shown(const QUrl& url) { return url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery); }

} // namespace

CDataFetcher::CDataFetcher(QObject* parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
    , m_totalTimer(new QTimer(this))
{
    m_totalTimer->setSingleShot(true);
    connect(m_totalTimer, &QTimer::timeout, this,
            [this] { stop(tr("The transfer took longer than %1 seconds and was stopped.").arg(m_totalTimeout / 1000)); });
}

CDataFetcher::~CDataFetcher()
{
    if (m_reply) {
        // abort() can emit finished at once, which would call done() on an object being destroyed.
        disconnect(m_reply, nullptr, this, nullptr);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

bool CDataFetcher::isUsable(const QUrl& url, QString* error)
{
    auto refuse = [error](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    if (url.isEmpty())
        return refuse(tr("No address was given."));
    if (!url.isValid() || url.isRelative())
        return refuse(tr("\"%1\" is not a complete address.").arg(shown(url)));
    // File addresses are settled before the test for http, which would refuse them.
    if (url.isLocalFile()) {
        if (!QFileInfo(url.toLocalFile()).isAbsolute())
            return refuse(tr("\"%1\" does not name a file.").arg(shown(url)));
        return true;
    }
    if (!isHttp(url.scheme()))
        return refuse(tr("Only http, https and file addresses can be read: \"%1\".").arg(shown(url)));
    if (url.host().isEmpty())
        return refuse(tr("The address \"%1\" names no server.").arg(shown(url)));
    return true;
}

QUrl CDataFetcher::fromUserText(const QString& text)
{
    // Strict parsing leaves malformed text invalid instead of repairing it. Nothing is refused
    // here; isUsable() does that, also for text without a scheme, which gives a relative address.
    return QUrl(text.trimmed(), QUrl::StrictMode);
}

bool CDataFetcher::start(const QUrl& url)
{
    // Checked first, so that an unusable address leaves a running transfer alone.
    if (!isUsable(url))
        return false;
    if (isRunning())
        stop(tr("The transfer was replaced by a newer one."));
    m_data.clear();
    m_error.clear();
    ++m_generation;
    if (url.isLocalFile()) {
        m_fileScheduled = true;
        // If file A is started, aborted and followed by file B, the queued call for A still
        // arrives while m_fileScheduled is set for B. Only the generation tells them apart.
        const quint64 generation = m_generation;
        QMetaObject::invokeMethod(
            this,
            [this, url, generation] {
                if (generation == m_generation && m_fileScheduled)
                    readLocalFile(url);
            },
            Qt::QueuedConnection);
        return true;
    }

    QNetworkRequest request(url);
    // With this policy a redirect waits until redirectAllowed is emitted, which lets the handler
    // below judge the target first.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(10);
    request.setTransferTimeout(m_transferTimeout);
    m_reply = m_network->get(request);
    QNetworkReply* reply = m_reply;
    connect(reply, &QNetworkReply::redirected, this, [this, reply](const QUrl& location) {
        const QUrl from = reply->url();
        // The location may be relative: /data.csv keeps the scheme and host of the address that
        // sent it.
        const QUrl target = from.resolved(location);
        if (!isHttp(target.scheme()) || (from.scheme() == QLatin1String("https") && target.scheme() != QLatin1String("https"))) {
            stop(tr("The server redirected to \"%1\", which is not followed.").arg(shown(target)));
            return;
        }
        emit reply->redirectAllowed();
    });
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
        bool ok = false;
        const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&ok);
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Refuses by the announced length before the body has arrived. Redirect answers are left
        // out, as their body is not the data. Without a usable length, receive() enforces the
        // limit.
        if (ok && length > m_maximumSize && (status < 300 || status >= 400))
            stop(tr("The data are larger than the limit of %1 bytes.").arg(m_maximumSize));
    });
    connect(reply, &QIODevice::readyRead, this, &CDataFetcher::receive);
    connect(reply, &QNetworkReply::finished, this, &CDataFetcher::done);
    // A total timeout of 0 or less sets no overall limit.
    if (m_totalTimeout > 0)
        m_totalTimer->start(m_totalTimeout);
    return true;
}

bool CDataFetcher::isRunning() const { return !m_reply.isNull() || m_fileScheduled; }

void CDataFetcher::abort() { stop(tr("The transfer was cancelled.")); }

void CDataFetcher::readLocalFile(const QUrl& url)
{
    m_fileScheduled = false;
    const QString path = url.toLocalFile();
    const QFileInfo info(path);
    QString error;
    QByteArray data;
    if (!info.isFile()) {
        error = tr("\"%1\" is not a readable file.").arg(path);
    } else if (info.size() > m_maximumSize) {
        error = tr("The data are larger than the limit of %1 bytes.").arg(m_maximumSize);
    } else {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            error = tr("Cannot read \"%1\": %2").arg(path, file.errorString());
        } else {
            // Asking for one byte more than the limit reveals a file that has grown since its size
            // was checked: with a limit of 100, a result of 101 bytes is refused.
            data = file.read(m_maximumSize + 1);
            if (data.size() > m_maximumSize) {
                data.clear();
                error = tr("The data are larger than the limit of %1 bytes.").arg(m_maximumSize);
            }
        }
    }
    if (error.isEmpty())
        emit finished(data);
    else
        emit failed(error);
}

void CDataFetcher::receive()
{
    if (!m_reply)
        return;
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Read before the status is looked at, so that the body of an error page is taken from the
    // reply and discarded.
    const QByteArray chunk = m_reply->readAll();
    if (status >= 300)
        return; // error pages are not data
    m_data += chunk;
    if (m_data.size() > m_maximumSize)
        stop(tr("The data are larger than the limit of %1 bytes.").arg(m_maximumSize));
}

void CDataFetcher::done()
{
    QNetworkReply* reply = m_reply;
    if (!reply)
        return;
    // Bytes may be left that no readyRead has announced. Reading them can pass the size limit, and
    // stop() then clears m_reply and has already queued the failure.
    receive();
    if (!m_reply)
        return; // stopped while reading the rest
    m_totalTimer->stop();
    disconnect(reply, nullptr, this, nullptr);
    m_reply = nullptr;
    // The reply is freed only from the event loop, so its status and error can still be read
    // below.
    reply->deleteLater();

    QString error;
    const QVariant statusValue = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const int status = statusValue.toInt();
    // Without an HTTP answer, as after a failed connection, the status is invalid and the network
    // error decides.
    if (statusValue.isValid() && (status < 200 || status >= 300)) {
        error = tr("The server answered with status %1 (%2).")
                    .arg(status)
                    .arg(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
    } else if (reply->error() == QNetworkReply::OperationCanceledError) {
        // stop() disconnects before it aborts, so a cancelled reply that gets here was ended by
        // the transfer timeout.
        error = tr("No data arrived for %1 seconds; the transfer was stopped.").arg(m_transferTimeout / 1000);
    } else if (reply->error() != QNetworkReply::NoError) {
        error = reply->errorString();
    }
    // Kept in a local copy because a slot that calls start() clears m_data while the signal is
    // still being delivered.
    const QByteArray data = m_data;
    m_data.clear();
    if (error.isEmpty())
        emit finished(data);
    else
        emit failed(error);
}

void CDataFetcher::stop(const QString& error)
{
    m_totalTimer->stop();
    m_data.clear();
    if (m_fileScheduled) {
        // The queued call cannot be taken back; it finds this flag cleared and does nothing.
        m_fileScheduled = false;
    } else if (m_reply) {
        QNetworkReply* reply = m_reply;
        // Disconnected before abort(), or done() would run for the same transfer and report a
        // second result.
        disconnect(reply, nullptr, this, nullptr);
        m_reply = nullptr;
        reply->abort();
        reply->deleteLater();
    } else {
        return; // nothing running
    }
    // Reported from the event loop, so that a stop inside start() still comes after it.
    QMetaObject::invokeMethod(this, [this, error] { emit failed(error); }, Qt::QueuedConnection);
}

QByteArray CDataFetcher::fetch(const QUrl& url, QString* error, qint64 maximumSize, int transferTimeout,
                               int totalTimeout)
{
    QString reason;
    if (!isUsable(url, &reason)) {
        if (error)
            *error = reason;
        return QByteArray();
    }
    CDataFetcher fetcher;
    fetcher.setMaximumSize(maximumSize);
    fetcher.setTransferTimeout(transferTimeout);
    fetcher.setTotalTimeout(totalTimeout);
    QEventLoop loop;
    QByteArray result;
    bool ok = false;
    connect(&fetcher, &CDataFetcher::finished, &loop, [&](const QByteArray& data) {
        result = data;
        ok = true;
        loop.quit();
    });
    connect(&fetcher, &CDataFetcher::failed, &loop, [&](const QString& text) {
        reason = text;
        loop.quit();
    });
    // The address was checked above, so this starts. Signals come only after start() has returned,
    // so quit() cannot run before exec() does.
    fetcher.start(url);
    // User input is held back while waiting; timers and network events still run.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!ok && error)
        *error = reason;
    // An empty result may also be an empty body, so a caller tells failure by the text in error,
    // which success clears.
    if (ok && error)
        error->clear();
    return result;
}

/*
 * Runs one HTTP request at a time for an adaptor, with the content object's properties as both
 * input and output. start clears the old results, checks the address, builds the request from the
 * properties and sends it; signals of the reply then report progress, redirects and certificates
 * until onFinished writes the answer and raises the closing events. m_reply marks the current
 * request, so signals of a replaced one are ignored. Whoever aborts a request first records why in
 * m_failure or m_timedOut, because onFinished picks the error text and event from them.
 */
#include "CHttpRequest.h"

#include "CAppPaths.h"
#include "CCacheFolders.h"
#include "CEnums.h"
#include "CGeneratedClass.h"
#include "CNetworkRules.h"
#include "CScriptActions.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QJsonDocument>
#include <QMetaObject>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslError>
#include <QTextCodec>
#include <QUrlQuery>

namespace {

constexpr qint64 kDiskCacheSize = 50LL * 1024 * 1024;

// Lets the author paste a fingerprint in the usual notations: "AB:CD 01" becomes "abcd01", the
// form fingerprintOf produces.
QString normalisedFingerprint(QString text)
{
    text.remove(QLatin1Char(':'));
    text.remove(QLatin1Char(' '));
    return text.trimmed().toLower();
}

// SHA-256 of the certificate as lower-case hex without separators, or an empty text when there is
// no certificate.
QString fingerprintOf(const QSslCertificate& certificate)
{
    return certificate.isNull() ? QString() : QString::fromLatin1(certificate.digest(QCryptographicHash::Sha256).toHex());
}

QByteArray contentTypeOf(int type, const QByteArray& data)
{
    switch (type) {
    case CEnums::HttpContentTypeHtml:
        return "text/html; charset=utf-8";
    case CEnums::HttpContentTypeJson:
        return "application/json";
    case CEnums::HttpContentTypeXml:
        return "application/xml";
    case CEnums::HttpContentTypeForm:
        return "application/x-www-form-urlencoded";
    default:
        break;
    }
    // No fixed type applies, so the first non-blank character decides. JSON must also parse: "[1]"
    // is sent as JSON, while "[1" falls through to plain text. A leading "<" is enough for XML.
    const QByteArray start = data.trimmed().left(1);
    if ((start == "{" || start == "[") && !QJsonDocument::fromJson(data).isNull())
        return "application/json";
    if (start == "<")
        return "application/xml";
    return "text/plain; charset=utf-8";
}

QNetworkRequest::CacheLoadControl cacheLoadOf(int type)
{
    switch (type) {
    case CEnums::HttpCacheTypeAlwaysNetwork:
        return QNetworkRequest::AlwaysNetwork;
    case CEnums::HttpCacheTypePreferCache:
        return QNetworkRequest::PreferCache;
    case CEnums::HttpCacheTypeAlwaysCache:
        return QNetworkRequest::AlwaysCache;
    default:
        // Unknown values end here too: ask the network, and use the cache if it is still fresh.
        return QNetworkRequest::PreferNetwork;
    }
}

// A header name is a token: letters, digits and a few marks, never a separator that could
// end the line or start another header.
bool isHeaderName(const QByteArray& name)
{
    if (name.isEmpty())
        return false;
    for (const char c : name) {
        // isLetterOrNumber also accepts letters such as é, hence the limit to ASCII. The cast to
        // uchar keeps bytes above 127 from turning negative where char is signed.
        if (!(QChar::isLetterOrNumber(uchar(c)) && uchar(c) < 128) && !QByteArray("!#$%&'*+-.^_`|~").contains(c))
            return false;
    }
    return true;
}

} // namespace

CHttpRequest::CHttpRequest(QObject* adaptor, CGeneratedClass* content)
    : QObject(adaptor), m_content(content), m_network(new QNetworkAccessManager(this))
{
    // The network manager takes ownership of the cache and is itself a child of this object, so
    // nothing here needs deleting by hand.
    auto* cache = new QNetworkDiskCache(m_network);
    cache->setCacheDirectory(cacheDirectory());
    cache->setMaximumCacheSize(kDiskCacheSize);
    m_network->setCache(cache);
    m_timeout.setSingleShot(true);
    connect(&m_timeout, &QTimer::timeout, this, [this] {
        if (!m_reply)
            return;
        // Must be set before abort, which emits finished at once; onFinished would otherwise
        // report a plain cancellation.
        m_timedOut = true;
        m_reply->abort();
    });
}

CHttpRequest* CHttpRequest::of(QObject* adaptor, CGeneratedClass* content)
{
    if (!adaptor || !content)
        return nullptr;
    // One request object per adaptor, found again as its direct child. The content passed in
    // matters only on the first call; an existing object keeps the one it was created with.
    if (auto* existing = adaptor->findChild<CHttpRequest*>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new CHttpRequest(adaptor, content);
}

QString CHttpRequest::cacheDirectory() { return CCacheFolders::httpPath(); }

void CHttpRequest::write(const char* name, const QVariant& value)
{
    if (m_content)
        m_content->setProperty(name, value);
}

void CHttpRequest::raise(const char* name)
{
    // The parent is the adaptor given to the constructor, so the events reach that object and not
    // this one.
    CScriptActions::raise(parent(), name);
}

QNetworkRequest CHttpRequest::makeRequest(const QUrl& url) const
{
    QNetworkRequest request(url);
    // Each redirect is checked against the same rule as the first address.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         cacheLoadOf(m_content->property("httpCacheLoad").toInt()));
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, m_content->property("httpCacheSave").toBool());
    const QStringList lines = m_content->property("httpRequestHeader").toString().split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        // One "Name: value" per line. Only the first colon separates, so a value may contain more
        // of them. Lines without a colon, with nothing before it or with an invalid name are
        // skipped, and a repeated name replaces the earlier value.
        const int colon = line.indexOf(QLatin1Char(':'));
        const QByteArray name = line.left(colon).trimmed().toLatin1();
        if (colon > 0 && isHeaderName(name))
            request.setRawHeader(name, line.mid(colon + 1).trimmed().toUtf8());
    }
    // User agent, cookies and credentials are set after the free header lines and so override the
    // same header given there. simplified folds line breaks into spaces, which keeps the value on
    // one header line.
    const QString agent = m_content->property("httpRequestUserAgent").toString().simplified();
    if (!agent.isEmpty())
        request.setHeader(QNetworkRequest::UserAgentHeader, agent);
    const QString cookies = m_content->property("httpCookies").toString().simplified();
    if (!cookies.isEmpty())
        request.setRawHeader("Cookie", cookies.toUtf8());
    const QString user = m_content->property("httpRequestUserName").toString();
    if (!user.isEmpty()) {
        const QString password = m_content->property("httpRequestUserPassword").toString();
        // Basic authentication only encodes the credentials, which is why refusal has to approve
        // the address before this is built.
        request.setRawHeader("Authorization", "Basic " + (user + QLatin1Char(':') + password).toUtf8().toBase64());
    }
    return request;
}

// Returns the form for the caller to own, or null with the reason set.
QHttpMultiPart* CHttpRequest::makeMultiPart(const QString& mediaPath, QString* reason) const
{
    auto* multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    const QString data = m_content->property("httpRequestData").toString();
    const QUrlQuery fields(data);
    QList<QPair<QString, QString>> items = fields.queryItems(QUrl::FullyDecoded);
    // Text without "=" is no list of fields and goes out as a single part named "data": "a=1&b=2"
    // makes two parts, "hello" one, and empty text none.
    if (!data.contains(QLatin1Char('=')))
        items = data.isEmpty() ? decltype(items)() : decltype(items){{QStringLiteral("data"), data}};
    for (const auto& item : items) {
        QHttpPart part;
        // Quotes are dropped because one inside the name would end the quoted value early.
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QStringLiteral("form-data; name=\"%1\"").arg(QString(item.first).remove(QLatin1Char('"'))));
        part.setBody(item.second.toUtf8());
        multiPart->append(part);
    }
    const QString attachment = m_content->property("httpAttachment").toString().trimmed();
    if (!attachment.isEmpty()) {
        const QString path = CAppPaths::resolveIn(mediaPath, attachment);
        // A child of the form, so it stays open while the form is being sent and is deleted with
        // it, also on the error paths below.
        auto* file = new QFile(path, multiPart);
        if (path.isEmpty() || !QFileInfo(path).isFile() || !file->open(QIODevice::ReadOnly)) {
            *reason = tr("the attachment is not a file of the project");
            delete multiPart;
            return nullptr;
        }
        // Shares its limit with the answers. The message spells out the size, so change both
        // together.
        if (file->size() > maximumAnswerSize) {
            *reason = tr("the attachment is larger than 64 MiB");
            delete multiPart;
            return nullptr;
        }
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/octet-stream"));
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QStringLiteral("form-data; name=\"file\"; filename=\"%1\"")
                           .arg(QFileInfo(path).fileName().remove(QLatin1Char('"'))));
        // The device is read while sending instead of being loaded into memory first; it has to be
        // open by now.
        part.setBodyDevice(file);
        multiPart->append(part);
    }
    return multiPart;
}

// Returns an empty text once the request is on its way, otherwise the reason it was not sent.
// Outcomes after that arrive through properties and events.
QString CHttpRequest::start(const QByteArray& method, const QUrl& url, const QSet<QString>& authorOrigins,
                            const QString& mediaPath)
{
    if (m_reply) {
        // A new request replaces the running one without announcing its end.
        QNetworkReply* old = m_reply;
        m_reply = nullptr;
        // Disconnected before abort, which would otherwise run onFinished for the old reply. As
        // onFinished is now out of the picture, the old reply has to be deleted here.
        disconnect(old, nullptr, this, nullptr);
        old->abort();
        old->deleteLater();
    }
    m_timeout.stop();
    m_timedOut = false;
    m_failure.clear();
    // Cleared before the address is checked, so a refused request does not leave the previous
    // answer standing.
    for (const char* row : {"httpError", "httpText", "httpCharset", "httpBody", "httpHeader", "httpSslFingerprint",
                            "httpResponseContentType"})
        write(row, QString());
    write("httpProgress", 0);
    write("httpStatusCode", 0);
    write("httpStatusType", 0);
    write("httpFromCache", false);

    // Kept as a member because redirects are checked against the same origins later.
    m_authorOrigins = authorOrigins;
    QString reason = refusal(url);

    const QNetworkRequest request = reason.isEmpty() ? makeRequest(url) : QNetworkRequest();
    const QByteArray data = m_content->property("httpRequestData").toString().toUtf8();
    const int contentType = m_content->property("httpContentType").toInt();
    // Methods are compared in upper case. One that matches none of the names tested here or below
    // is sent as DELETE.
    const bool withBody = method == "POST" || method == "PUT" || method == "PATCH";
    QNetworkReply* reply = nullptr;
    if (!reason.isEmpty()) {
        // nothing is sent
    } else if (withBody && (contentType == CEnums::HttpContentTypeFormData
                            || !m_content->property("httpAttachment").toString().trimmed().isEmpty())) {
        // An attachment forces a form whatever content type is chosen, since the other bodies have
        // no place for a file.
        if (QHttpMultiPart* multiPart = makeMultiPart(mediaPath, &reason)) {
            reply = m_network->sendCustomRequest(request, method, multiPart);
            // The form must live until the upload is over, so the reply takes it over and deletes
            // it with itself.
            multiPart->setParent(reply);
        }
    } else if (withBody) {
        QNetworkRequest typed = request;
        // Set after makeRequest, so it replaces a Content-Type from the author's header lines.
        typed.setHeader(QNetworkRequest::ContentTypeHeader, contentTypeOf(contentType, data));
        reply = m_network->sendCustomRequest(typed, method, data);
    } else if (method == "GET") {
        reply = m_network->get(request);
    } else if (method == "HEAD") {
        reply = m_network->head(request);
    } else {
        reply = m_network->deleteResource(request);
    }
    // Reached when the address was refused or the form could not be built. The reason is stored
    // and returned, but no event is raised.
    if (!reply) {
        write("httpError", reason);
        return reason;
    }

    m_reply = reply;
    connect(reply, &QNetworkReply::downloadProgress, this, [this, reply](qint64 received, qint64 total) {
        if (reply != m_reply)
            return;
        // The total is -1 when the server does not announce a length, so the received bytes are
        // checked as well. The abort leads to onFinished, which reports m_failure.
        if (received > maximumAnswerSize || total > maximumAnswerSize) {
            m_failure = tr("the answer is larger than 64 MiB");
            reply->abort();
            return;
        }
        // 1 MiB of 4 gives 25; an unknown length stays at 0. The event is raised only when the
        // whole percentage changes.
        const int percent = total > 0 ? int(received * 100 / total) : 0;
        if (percent != m_content->property("httpProgress").toInt()) {
            write("httpProgress", percent);
            raise("eventHttpProgress");
        }
    });
    connect(reply, &QNetworkReply::redirected, this, [this, reply](const QUrl& target) {
        // A redirect may not leave the rule, nor carry the credentials into clear text.
        const QString refused = refusal(target);
        if (refused.isEmpty()) {
            // Under the user-verified policy the reply waits for this signal before it follows the
            // redirect.
            emit reply->redirectAllowed();
            return;
        }
        m_failure = tr("redirect refused: %1").arg(refused);
        reply->abort();
    });
    connect(reply, &QNetworkReply::encrypted, this, [this, reply] {
        // Published for valid certificates too, so the author can read the value to pin.
        write("httpSslFingerprint", fingerprintOf(reply->sslConfiguration().peerCertificate()));
        raise("eventHttpSsl");
    });
    connect(reply, &QNetworkReply::sslErrors, this, [this, reply] { onSslErrors(reply); });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onFinished(reply); });
    const int timeout = m_content->property("httpTimeout").toInt();
    // In milliseconds, for the whole request including redirects and the body; progress does not
    // restart it. Zero or less sets no limit.
    if (timeout > 0)
        m_timeout.start(timeout);
    // Raised last, when m_reply and the connections are in place, so a handler can already call
    // abort.
    raise("eventHttpRequest");
    return QString();
}

// Applied to the first address and again to each redirect target. The general network rule comes
// first; after it, a request with a user name also needs https or a loopback host. Plain http to
// another computer may thus pass without a user name and be refused with one.
QString CHttpRequest::refusal(const QUrl& url) const
{
    const QString reason = CNetworkRules::refusal(url, m_authorOrigins);
    if (!reason.isEmpty())
        return reason;
    const bool safeChannel = url.scheme() == QLatin1String("https") || CNetworkRules::isLoopbackHost(url.host());
    if (!safeChannel && !m_content->property("httpRequestUserName").toString().isEmpty())
        return tr("a user name and password are sent only over https or to this computer");
    return QString();
}

bool CHttpRequest::abort()
{
    if (!m_reply)
        return false;
    // Recorded before aborting, because onFinished runs inside the abort call and clears m_reply.
    // A stopped request therefore ends with eventHttpError and eventHttpEnd.
    m_failure = tr("the request was stopped");
    m_reply->abort();
    return true;
}

// The manager owns the new jar and deletes its old one. Cookies given in httpCookies are a setting
// of the content and stay.
void CHttpRequest::clearCookies() { m_network->setCookieJar(new QNetworkCookieJar); }

void CHttpRequest::onSslErrors(QNetworkReply* reply)
{
    // Certificates are verified; a fingerprint the author pinned admits that one certificate
    // whatever its errors, and nothing else.
    const QSslCertificate peer = reply->sslConfiguration().peerCertificate();
    const QString fingerprint = fingerprintOf(peer);
    // Written whether or not the certificate is admitted, so the author can compare it with the
    // pinned one.
    write("httpSslFingerprint", fingerprint);
    const QString allowed = normalisedFingerprint(m_content->property("httpSslFingerprintAllowed").toString());
    // The empty check matters: without a peer certificate both texts would be empty and count as
    // equal.
    if (!allowed.isEmpty() && allowed == fingerprint) {
        // Qt ignores just the listed pairs of error and certificate. An error of another kind, or
        // on another certificate of the chain, still ends the handshake.
        const QList<QSslError> errors = {QSslError(QSslError::SelfSignedCertificate, peer),
                                         QSslError(QSslError::HostNameMismatch, peer),
                                         QSslError(QSslError::CertificateUntrusted, peer),
                                         QSslError(QSslError::UnableToGetLocalIssuerCertificate, peer),
                                         QSslError(QSslError::UnableToVerifyFirstCertificate, peer),
                                         QSslError(QSslError::CertificateExpired, peer)};
        reply->ignoreSslErrors(errors);
    }
}

void CHttpRequest::fail(const QString& error, const char* eventName)
{
    // Stored before the event so that its handlers can read the text.
    write("httpError", error);
    raise(eventName);
}

void CHttpRequest::onFinished(QNetworkReply* reply)
{
    // Deferred because this runs inside a signal of the reply, which is also still read below.
    reply->deleteLater();
    if (reply != m_reply)
        return;
    // Cleared before any event is raised, so a handler may start the next request without this one
    // being taken for a running one.
    m_reply = nullptr;
    m_timeout.stop();

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    write("httpStatusCode", status);
    // The class of the status: 404 gives 4. Without an HTTP answer both values are 0.
    write("httpStatusType", status / 100);
    write("httpText", reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
    write("httpFromCache", reply->attribute(QNetworkRequest::SourceIsFromCacheAttribute).toBool());
    QStringList headers;
    for (const QNetworkReply::RawHeaderPair& header : reply->rawHeaderPairs())
        headers.append(QString::fromLatin1(header.first + ": " + header.second));
    write("httpHeader", headers.join(QLatin1Char('\n')));
    const QString contentType = reply->header(QNetworkRequest::ContentTypeHeader).toString();
    write("httpResponseContentType", contentType);
    QByteArray charset = "UTF-8";
    const int at = contentType.indexOf(QLatin1String("charset="), 0, Qt::CaseInsensitive);
    // Skips the 8 characters of "charset=" and reads up to the next semicolon without quotes:
    // text/html; charset="ISO-8859-1"; x=1 gives ISO-8859-1.
    if (at >= 0)
        charset = contentType.mid(at + 8).section(QLatin1Char(';'), 0, 0).remove(QLatin1Char('"')).trimmed().toLatin1();
    write("httpCharset", QString::fromLatin1(charset));
    // Answers that were stopped, timed out or too large leave httpBody empty. Those with an error
    // status such as 404 keep their body, since the status is not tested here.
    if (m_failure.isEmpty() && !m_timedOut && reply->bytesAvailable() <= maximumAnswerSize) {
        const QByteArray body = reply->readAll();
        QTextCodec* codec = QTextCodec::codecForName(charset);
        // An unknown charset falls back to UTF-8, though httpCharset keeps the name the server
        // sent.
        write("httpBody", codec ? codec->toUnicode(body) : QString::fromUtf8(body));
    }

    // Our own reasons come before the reply's error, because an abort also sets one and its
    // generic cancellation text would hide the cause.
    if (m_timedOut)
        fail(tr("no answer within the time limit"), "eventHttpErrorTimeout");
    else if (!m_failure.isEmpty())
        fail(m_failure, "eventHttpError");
    else if (reply->error() == QNetworkReply::SslHandshakeFailedError)
        fail(reply->errorString(), "eventHttpErrorSsl");
    else if (reply->error() != QNetworkReply::NoError)
        fail(reply->errorString(), "eventHttpError");
    else {
        // Without an announced length the progress was still 0.
        write("httpProgress", 100);
        raise("eventHttpSuccess");
    }
    // Follows both success and failure, so cleanup can hang on it; a replaced request does not get
    // here.
    raise("eventHttpEnd");
}

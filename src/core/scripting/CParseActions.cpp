/*
 * Sends the project's account actions to a Parse server as JSON POST requests. Each handler checks
 * its arguments and builds a body, then sendParse validates the address, adds the headers and
 * returns at once. The answer arrives later in the finished handler, which updates the session
 * token and the loggedIn and lastError properties on the settings object, and raises events on the
 * adaptor. Tokens live in a static table keyed by the settings object, so a session is shared by
 * all requests of one project.
 */
#include "CParseActions.h"

#include "CMagazine.h"
#include "CNetworkRules.h"
#include "CParseSettings.h"
#include "CProject.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRegularExpression>

namespace {

using Context = CScriptActions::Context;

// Bounds the answer twice: a download that grows past it is aborted, and no more than this is read
// for parsing.
constexpr qint64 kMaximumAnswer = 16LL * 1024 * 1024;
constexpr int kTimeout = 30 * 1000;

CParseSettings* settingsOf(const Context& context)
{
    CProject* project = context.object ? context.object->project() : nullptr;
    return project && project->magazine() ? project->magazine()->parseSettings() : nullptr;
}

// The session of a logged-in user, kept in memory only.
QByteArray& sessionToken(CParseSettings* settings)
{
    // The lookup below creates the missing entry, so the cleanup is connected once per settings
    // object. The returned reference points into the hash and may be invalidated by a later
    // insertion, so it should be used at once and not kept.
    static QHash<CParseSettings*, QByteArray> tokens;
    // A token never outlives its settings: a later object at the same address starts logged out.
    if (!tokens.contains(settings))
        QObject::connect(settings, &QObject::destroyed, [settings] { tokens.remove(settings); });
    return tokens[settings];
}

void setLoggedIn(CParseSettings* settings, QObject* adaptor, bool loggedIn)
{
    // The event marks a change only: a second login while already logged in replaces the token but
    // raises nothing. The property is written first, so that a handler reads the new state.
    if (settings->property("loggedIn").toBool() == loggedIn)
        return;
    settings->setProperty("loggedIn", loggedIn);
    if (adaptor)
        QMetaObject::invokeMethod(adaptor, "eventLoggedInChanged", Qt::DirectConnection);
}

void reportError(CParseSettings* settings, QObject* adaptor, const QString& text)
{
    // The text is stored before the event, since the event carries no argument and its handler has
    // to read lastError. Unlike setLoggedIn, this raises the event even when the same error
    // repeats.
    settings->setProperty("lastError", text);
    if (adaptor)
        QMetaObject::invokeMethod(adaptor, "eventError", Qt::DirectConnection);
}

// An argument holding a JSON object; empty is an empty object. `what` names it in the reason.
bool jsonObject(const Context& context, const QString& text, const QString& what, QJsonObject* object)
{
    // Blank text succeeds without touching the output, so callers pass a fresh object.
    if (text.trimmed().isEmpty())
        return true;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    // Malformed text and valid JSON of another kind, such as an array, both end here.
    if (!document.isObject()) {
        context.refuse(what + QStringLiteral(" is no JSON object"));
        return false;
    }
    *object = document.object();
    return true;
}

enum class Outcome { LogIn, LogOut, Plain };

// Sends one request; the answer sets the session, loggedIn and lastError.
void sendParse(const Context& context, const QString& path, const QJsonObject& body, Outcome outcome)
{
    CParseSettings* settings = settingsOf(context);
    if (!settings) {
        context.refuse(QStringLiteral("the project has no Parse settings"));
        return;
    }
    QString reason;
    const QUrl url = CParseActions::endpoint(settings->property("appUrl").toString(), path, &reason);
    // A bad address is reported both ways, as a refusal of the action and as lastError with its
    // event, because no request will follow to report it.
    if (!url.isValid()) {
        context.refuse(reason);
        reportError(settings, context.adaptor, reason);
        return;
    }
    // One network manager is kept per settings object and found again by its name. As a child of
    // the settings it is destroyed with them, along with the replies it still owns.
    auto* network = settings->findChild<QNetworkAccessManager*>(QStringLiteral("parseActions"));
    if (!network) {
        network = new QNetworkAccessManager(settings);
        network->setObjectName(QStringLiteral("parseActions"));
    }
    QNetworkRequest request(url);
    // The body can hold a password and the headers a session token, so they go only to the address
    // that endpoint accepted. A redirect then comes back as a plain 3xx answer, handled below.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(kTimeout);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setRawHeader("X-Parse-Application-Id", settings->property("appId").toString().toUtf8());
    const QString clientKey = settings->property("clientKey").toString();
    if (!clientKey.isEmpty())
        request.setRawHeader("X-Parse-Client-Key", clientKey.toUtf8());
    if (outcome == Outcome::LogIn)
        request.setRawHeader("X-Parse-Revocable-Session", "1");
    const QByteArray token = sessionToken(settings);
    if (!token.isEmpty())
        request.setRawHeader("X-Parse-Session-Token", token);
    QNetworkReply* reply = network->post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
    // The answer comes after this function has returned, when the page's adaptor or the settings
    // may be gone. The guarded pointers turn null in that case instead of dangling.
    QPointer<QObject> adaptor = context.adaptor;
    QPointer<CParseSettings> guard = settings;
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        // Aborting also emits finished, so an oversized answer goes through the error branch below
        // like other network failures.
        if (received > kMaximumAnswer)
            reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, adaptor, guard, outcome] {
        reply->deleteLater();
        if (!guard)
            return;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // A body that is no JSON object yields an empty object here, so the lookups below find
        // empty strings and the error text falls back to the network's own.
        const QJsonObject answer = QJsonDocument::fromJson(reply->read(kMaximumAnswer)).object();
        // The status is checked besides the network error, since an unfollowed redirect such as
        // 302 is not a network error.
        if (reply->error() != QNetworkReply::NoError || status < 200 || status >= 300) {
            QString text = answer.value(QStringLiteral("error")).toString();
            if (text.isEmpty())
                text = status >= 300 && status < 400 ? QStringLiteral("the server redirects; redirects are not followed")
                                                     : reply->errorString();
            reportError(guard, adaptor, text);
            return;
        }
        guard->setProperty("lastError", QString());
        if (outcome == Outcome::LogIn) {
            // A successful answer without a session token stores an empty one and so counts as
            // logged out.
            sessionToken(guard) = answer.value(QStringLiteral("sessionToken")).toString().toUtf8();
            setLoggedIn(guard, adaptor, !sessionToken(guard).isEmpty());
        } else if (outcome == Outcome::LogOut) {
            // Reached only after a successful answer: when logging out fails, the branch above has
            // returned and the token stays.
            sessionToken(guard).clear();
            setLoggedIn(guard, adaptor, false);
        }
    });
}

} // namespace

// On success `reason` is left untouched; on each failure it is set and an invalid URL returned, so
// callers test the URL and not the text.
QUrl CParseActions::endpoint(const QString& appUrl, const QString& path, QString* reason)
{
    QString address = appUrl.trimmed();
    // Every trailing slash goes before one is added back, so an address ending in /parse// joined
    // with login ends in /parse/login.
    while (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    if (address.isEmpty()) {
        *reason = QStringLiteral("the project has no Parse server address");
        return QUrl();
    }
    const QUrl url(address + QLatin1Char('/') + path, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("https") && scheme != QLatin1String("http"))) {
        *reason = QStringLiteral("the Parse server address is not usable");
        return QUrl();
    }
    // Plain http would carry passwords and tokens unencrypted over the network, so it is limited
    // to loopback hosts.
    if (scheme == QLatin1String("http") && !CNetworkRules::isLoopbackHost(url.host())) {
        *reason = QStringLiteral("the Parse server must use https");
        return QUrl();
    }
    return url;
}

void CParseActions::registerHandlers()
{
    using A = CScriptActions;
    A::add(A::Project, -1, QStringLiteral("actionLogin"), [](const Context& c, const QVariantList& a) {
        sendParse(c, QStringLiteral("login"),
             {{QStringLiteral("username"), a.value(0).toString()}, {QStringLiteral("password"), a.value(1).toString()}},
             Outcome::LogIn);
    });
    A::add(A::Project, -1, QStringLiteral("actionLogout"), [](const Context& c, const QVariantList&) {
        CParseSettings* settings = settingsOf(c);
        // Missing settings are let through on purpose of order: sendParse refuses them with its
        // own reason.
        if (settings && sessionToken(settings).isEmpty()) {
            c.refuse(QStringLiteral("not logged in"));
            return;
        }
        sendParse(c, QStringLiteral("logout"), {}, Outcome::LogOut);
    });
    A::add(A::Project, -1, QStringLiteral("actionSignUp"), [](const Context& c, const QVariantList& a) {
        QJsonObject body;
        if (!jsonObject(c, a.value(2).toString(), QStringLiteral("the additional info"), &body))
            return;
        // Inserted after the additional info is parsed, so a username or password given there is
        // overwritten by the action's own arguments.
        body.insert(QStringLiteral("username"), a.value(0).toString());
        body.insert(QStringLiteral("password"), a.value(1).toString());
        // Signing up counts as a login, so the session token in the answer is stored the same way.
        sendParse(c, QStringLiteral("users"), body, Outcome::LogIn);
    });
    A::add(A::Project, -1, QStringLiteral("actionExecCloudCode"), [](const Context& c, const QVariantList& a) {
        const QString name = a.value(0).toString();
        // The name becomes part of the request path, where a slash or a question mark would
        // address something else; a name like a/b is refused.
        static const QRegularExpression valid(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
        if (!valid.match(name).hasMatch()) {
            c.refuse(QStringLiteral("not a cloud function name"));
            return;
        }
        QJsonObject body;
        if (!jsonObject(c, a.value(1).toString(), QStringLiteral("the arguments"), &body))
            return;
        sendParse(c, QStringLiteral("functions/") + name, body, Outcome::Plain);
    });
}

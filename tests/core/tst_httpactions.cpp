/*
 * Drives the HTTP actions of a request block and the download actions of the project through the
 * script engine, mostly against servers on the loopback address. One project with two request
 * blocks is built at the start and shared by the tests; init() empties the first block's settings,
 * the server's request log, the spies and the recorded messages before each test and data row. A
 * test sets properties, runs an action and waits for its closing event. It then compares the
 * events, the answer held in properties and the requests the server logged.
 */
#include "CAppPaths.h"
#include "ActionEntry.h"
#include "CBlock.h"
#include "CContentController.h"
#include "CGeneratedClass.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CProject.h"
#include "CQmlObjectProxy.h"
#include "CScriptAdaptor.h"
#include "CScriptEngine.h"
#include "LoopbackHttp.h"

#include <QCryptographicHash>
#include <QFile>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QtTest>

namespace {

// The order counts, since m_spies is filled in step with this list. Index 1, the progress event,
// is left out of comparisons, and the last entry is the event that eventsUntilEnd() waits for.
const char* const kEvents[] = {"eventHttpRequest", "eventHttpProgress", "eventHttpSsl",        "eventHttpSuccess",
                               "eventHttpError",   "eventHttpErrorSsl", "eventHttpErrorTimeout", "eventHttpEnd"};

// Messages logged since the last init(); requests() searches them for the password. Global because
// Qt takes a plain function as its handler, with no object to carry state.
QStringList g_messages;
// The handler that was in place before, so that messages still reach the test's own output.
QtMessageHandler g_previous = nullptr;

void recordingHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    g_messages.append(message);
    if (g_previous)
        g_previous(type, context, message);
}

// Accepts connections and never answers.
class SilentServer : public QTcpServer
{
public:
    // Port 0 lets the system choose a free port. Connections are taken, but nothing reads or
    // writes on them, so a request stays open until it times out or is aborted.
    SilentServer() { listen(QHostAddress::LocalHost, 0); }
};

// A one-answer https server on 127.0.0.1 with the self-signed certificate made at build time.
class LoopbackHttps : public QTcpServer
{
public:
    // If either file cannot be opened, key and certificate both stay null;
    // selfSignedServerNeedsItsFingerprint checks for that before it sends anything.
    LoopbackHttps()
    {
        // LOOPBACK_TLS_DIR is a macro holding a string literal, which the compiler joins with the
        // file name.
        QFile keyFile(QStringLiteral(LOOPBACK_TLS_DIR "/key.pem"));
        QFile certificateFile(QStringLiteral(LOOPBACK_TLS_DIR "/cert.pem"));
        if (keyFile.open(QIODevice::ReadOnly) && certificateFile.open(QIODevice::ReadOnly)) {
            key = QSslKey(keyFile.readAll(), QSsl::Rsa);
            certificate = QSslCertificate(certificateFile.readAll());
        }
        listen(QHostAddress::LocalHost, 0);
    }

    QString url() const { return QStringLiteral("https://127.0.0.1:%1/secure").arg(serverPort()); }

    // Public, with the certificate, so that the test can check both and work out the fingerprint
    // it expects.
    QSslKey key;
    QSslCertificate certificate;

protected:
    // Replaces QTcpServer's own version, which would wrap the descriptor in a plain socket. The
    // certificate and key must be set before the handshake starts at the end.
    void incomingConnection(qintptr descriptor) override
    {
        auto* socket = new QSslSocket(this);
        socket->setSocketDescriptor(descriptor);
        socket->setLocalCertificate(certificate);
        socket->setPrivateKey(key);
        // A finished connection deletes its own socket; one still open is deleted with the server,
        // its parent.
        connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QSslSocket::readyRead, socket, [socket] {
            // An empty line ends the head of an HTTP request; nothing is answered before it is
            // seen.
            if (!socket->readAll().contains("\r\n\r\n"))
                return;
            // Content-Length is the size of "secret", 6 bytes, so the two must change together.
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 6\r\nConnection: close\r\n\r\nsecret");
            // Closes only after the bytes written above have gone out.
            socket->disconnectFromHost();
        });
        socket->startServerEncryption();
    }
};

} // namespace

class HttpActionsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void requests_data();
    void requests();
    void scriptsCannotAddPlainAddresses_data();
    void scriptsCannotAddPlainAddresses();
    void redirectKeepsCredentialsOffPlainChannels();
    void selfSignedServerNeedsItsFingerprint();
    void abortAndCookies();
    void answersComeFromTheDiskCache();
    void downloadsStayInTheirFolder();
    void downloadsGainTheirTypeExtension_data();
    void downloadsGainTheirTypeExtension();

private:
    // Runs an action of the request block's content through the script engine.
    void run(const QString& action, const QStringList& arguments = {});
    // Runs an action of the project through the script engine.
    void runProject(const QString& action, const QStringList& arguments);
    // Waits for eventHttpEnd and gives the events raised since `start`.
    QStringList eventsUntilEnd();
    // Reads a property of the request block's content by name. A name it does not have gives an
    // invalid QVariant, which converts to 0 or an empty string.
    QVariant row(const char* name) const { return m_block->delegate()->property(name); }

    CProject* m_project = nullptr;
    CBlock* m_block = nullptr;
    // Holds the author's plain address. No action runs on this block; it is there only so that its
    // origin counts as written in the document.
    CBlock* m_other = nullptr;
    QObject* m_adaptor = nullptr;
    // Lives as long as the test object, so routes added by one test remain for the next; init()
    // clears only the request log.
    LoopbackHttp m_server;
    // One spy per entry of kEvents, at the same index. Held by pointer because a QSignalSpy cannot
    // be copied into a list.
    QList<std::shared_ptr<QSignalSpy>> m_spies;
};

// Runs once. The later tests rely on the page, the two blocks, the spies and the routes made here.
void HttpActionsTest::initTestCase()
{
    g_previous = qInstallMessageHandler(recordingHandler);
    // Must come before the controller starts, so that standard paths looked up from then on are
    // Qt's test folders and not the user's own.
    QStandardPaths::setTestModeEnabled(true);
    QCOMPARE(CContentController::init(CContentController::Player, qApp, nullptr), 0);
    m_project = CContentController::m_instance->project();
    auto* page = new CPage(QStringLiteral("Page"));
    QVERIFY(m_project->magazine()->insertChild(page, -1));
    m_block = new CBlock(CBlock::DelegateHttpRequest);
    m_block->setTitle(QStringLiteral("Request"));
    page->insertChild(m_block, -1);
    // The author's plain address on another block: its origin may be reached, no other.
    m_other = new CBlock(CBlock::DelegateHttpRequest);
    m_other->setTitle(QStringLiteral("Author"));
    page->insertChild(m_other, -1);
    // The origin includes the port. Other paths on author.test:8080 are covered by it, as the
    // "/other" row of scriptsCannotAddPlainAddresses shows.
    m_other->delegate()->setProperty("httpUrl", QStringLiteral("http://author.test:8080/api"));
    m_adaptor = m_block->delegate()->getPluggedObject(QStringLiteral("scriptAdaptor"));
    QVERIFY(m_adaptor);
    // The leading "2" is what Qt's SIGNAL() macro puts before a signature. It is added by hand
    // because the names are known only at run time.
    for (const char* event : kEvents)
        m_spies.append(std::make_shared<QSignalSpy>(m_adaptor, QByteArray("2") + event + "()"));
    // A route holds the status, the body and the target of a redirect. "/away" leads to a host no
    // block names, "/secure-away" back to this server, and "/to-author" to the origin of the
    // second block.
    m_server.routes.insert("/hello", LoopbackRoute{200, "hello", {}});
    m_server.routes.insert("/missing", LoopbackRoute{404, "no such page", {}});
    m_server.routes.insert("/away", LoopbackRoute{302, "", "http://other.test/"});
    m_server.routes.insert("/secure-away", LoopbackRoute{302, "", "/hello"});
    m_server.routes.insert("/to-author", LoopbackRoute{302, "", "http://author.test:8080/login"});
}

// Qt Test calls this before each test and each data row. Tests that send several requests also
// call it themselves between them.
void HttpActionsTest::init()
{
    CGeneratedClass* content = m_block->delegate();
    for (const char* name : {"httpUrl", "httpRequestData", "httpRequestHeader", "httpRequestUserName",
                             "httpRequestUserPassword", "httpSslFingerprintAllowed", "httpAttachment", "httpCookies"})
        content->setProperty(name, QString());
    // Far above the 200 that abortAndCookies sets, so that the limit does not end the requests of
    // other tests.
    content->setProperty("httpTimeout", 30000);
    content->setProperty("httpCacheSave", false);
    content->setProperty("httpCacheLoad", 0);
    // With this value, requests() expects a JSON body to be posted as application/json.
    content->setProperty("httpContentType", -1);
    m_server.requests.clear();
    // Needed for correct waiting: eventsUntilEnd() returns at once if the end spy already holds a
    // signal, so one left over from an earlier request would pass for the new answer.
    for (const auto& spy : m_spies)
        spy->clear();
    g_messages.clear();
}

// Addresses the block by kind, sub-object and id, as a script entry does. A failed check here
// returns only from this helper; the calling test goes on to its next line.
void HttpActionsTest::run(const QString& action, const QStringList& arguments)
{
    const CScriptObject target(CScriptObjectSpec(CEnums::ObjectTypeBlock, CBlock::DelegateHttpRequest,
                                                 CEnums::SubObjectDelegate),
                               m_block->id());
    // True means that the entry ran, not that the request was allowed. A refused address also
    // gives true here and shows up in the actionRefused signal.
    QVERIFY2(m_project->scriptEngine()->runEntry(actionEntry(target, action, arguments)), qPrintable(action));
}

void HttpActionsTest::runProject(const QString& action, const QStringList& arguments)
{
    // The project has no delegate kind, so unsigned(-1) stands in that place, and the id is the
    // magazine's.
    const CScriptObject target(CScriptObjectSpec(CEnums::ObjectTypeProject, unsigned(-1), CEnums::SubObjectSelf),
                               m_project->magazine()->id());
    QVERIFY2(m_project->scriptEngine()->runEntry(actionEntry(target, action, arguments)), qPrintable(action));
}

// The list follows the order of kEvents, not the order in which the events came. After ten seconds
// without an end it returns what there is, and the missing eventHttpEnd fails the caller's
// comparison.
QStringList HttpActionsTest::eventsUntilEnd()
{
    QSignalSpy* end = m_spies.last().get();
    // The end may already have been raised while the action ran. Waiting then would look for a
    // second one and use up the whole ten seconds.
    if (end->isEmpty())
        end->wait(10000);
    QStringList raised;
    for (int i = 0; i < m_spies.size(); ++i) {
        if (!m_spies.at(i)->isEmpty() && i != 1) // progress depends on how the answer is cut
            raised << QString::fromLatin1(kEvents[i]);
    }
    return raised;
}

void HttpActionsTest::requests_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("blockUrl");
    QTest::addColumn<QString>("user");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<bool>("refused");

    const QString hello = m_server.url("/hello");
    // These lists must keep the order of kEvents, because eventsUntilEnd() builds its answer in
    // that order.
    const QStringList success = {"eventHttpRequest", "eventHttpSuccess", "eventHttpEnd"};
    const QStringList failure = {"eventHttpRequest", "eventHttpError", "eventHttpEnd"};
    // No eventHttpRequest here: a refused request is never sent, but it still ends with an error
    // and the end event.
    const QStringList refusal = {"eventHttpError", "eventHttpEnd"};
    QTest::newRow("get on the argument") << "actionHttpGet" << hello << "" << "" << 200 << "hello" << success << false;
    // With an empty argument the action falls back on the block's own httpUrl.
    QTest::newRow("get on the block's address") << "actionHttpGet" << "" << hello << "" << 200 << "hello" << success << false;
    QTest::newRow("post") << "actionHttpPost" << hello << "" << "" << 200 << "hello" << success << false;
    QTest::newRow("put") << "actionHttpPut" << hello << "" << "" << 200 << "hello" << success << false;
    QTest::newRow("patch") << "actionHttpPatch" << hello << "" << "" << 200 << "hello" << success << false;
    QTest::newRow("delete") << "actionHttpDel" << hello << "" << "" << 200 << "hello" << success << false;
    QTest::newRow("head has no body") << "actionHttpHead" << hello << "" << "" << 200 << "" << success << false;
    // An error answer still delivers its status and body; only the event differs from a success.
    QTest::newRow("a missing page is an error") << "actionHttpGet" << m_server.url("/missing") << "" << "" << 404
                                                << "no such page" << failure << false;
    QTest::newRow("credentials to loopback") << "actionHttpGet" << hello << "" << "ann" << 200 << "hello" << success
                                             << false;
    // The first request does go out, so this is a failure and not a refusal. The redirect is not
    // followed, which leaves status 302 in the block.
    QTest::newRow("a redirect to a plain host nobody wrote")
        << "actionHttpGet" << m_server.url("/away") << "" << "" << 302 << "" << failure << false;
    QTest::newRow("a redirect on the same loopback origin")
        << "actionHttpGet" << m_server.url("/secure-away") << "" << "" << 200 << "hello" << success << false;
    // Status 0 means that no answer came, as nothing was sent.
    QTest::newRow("plain http to a host nobody wrote") << "actionHttpGet" << "http://example.test/" << "" << "" << 0
                                                       << "" << refusal << true;
    QTest::newRow("a scheme that is not http") << "actionHttpGet" << "ftp://127.0.0.1/x" << "" << "" << 0 << ""
                                               << refusal << true;
    // The author's origin is allowed as such; the user name is what gets this refused. The
    // loopback row above sends the same name over plain http and succeeds.
    QTest::newRow("credentials in clear to the author's host")
        << "actionHttpGet" << "http://author.test:8080/login" << "" << "ann" << 0 << "" << refusal << true;
    QTest::newRow("no address at all") << "actionHttpGet" << "" << "" << "" << 0 << "" << refusal << true;
}

void HttpActionsTest::requests()
{
    QFETCH(QString, action);
    QFETCH(QString, argument);
    QFETCH(QString, blockUrl);
    QFETCH(QString, user);
    QFETCH(int, status);
    QFETCH(QString, body);
    QFETCH(QStringList, events);
    QFETCH(bool, refused);
    m_block->delegate()->setProperty("httpUrl", blockUrl);
    m_block->delegate()->setProperty("httpRequestUserName", user);
    // Set on all rows, even those without a user name, so that the search of the log at the end
    // has something to find.
    m_block->delegate()->setProperty("httpRequestUserPassword", QStringLiteral("pass-word-7"));
    m_block->delegate()->setProperty("httpRequestData", QStringLiteral("{\"a\": 1}"));
    // Made before the action runs, as a refusal can be raised during the call.
    QSignalSpy refusals(m_project->scriptEngine(), &CScriptEngine::actionRefused);
    run(action, {argument});
    QCOMPARE(eventsUntilEnd(), events);
    QCOMPARE(refusals.count(), refused ? 1 : 0);
    QCOMPARE(row("httpStatusCode").toInt(), status);
    // The type is the first digit of the status: 404 / 100 gives 4, and 0 stays 0 when no answer
    // came.
    QCOMPARE(row("httpStatusType").toInt(), status / 100);
    QCOMPARE(row("httpBody").toString(), body);
    // The error text must be empty exactly when the success event was raised.
    QCOMPARE(row("httpError").toString().isEmpty(), events.contains("eventHttpSuccess"));
    if (refused)
        QVERIFY(m_server.requests.isEmpty());
    // value(0) gives an empty request if the server logged none, so a missing request fails the
    // comparison rather than reading past the list.
    if (!refused && action == QLatin1String("actionHttpPost"))
        QCOMPARE(m_server.requests.value(0).headers.value("content-type"), QByteArray("application/json"));
    // Basic authentication sends "name:password" in Base64 after the word Basic.
    if (!refused && !user.isEmpty())
        QCOMPARE(m_server.requests.value(0).headers.value("authorization"), "Basic " + QByteArray("ann:pass-word-7").toBase64());
    // Covers everything logged since init(), whatever the outcome of the row.
    for (const QString& message : qAsConst(g_messages))
        QVERIFY2(!message.contains(QLatin1String("pass-word-7")), qPrintable(message));
}

void HttpActionsTest::scriptsCannotAddPlainAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("written");
    QTest::newRow("a new plain origin") << "http://other.test/" << false;
    // Same scheme, host and port as the second block's address; the path is different and does not
    // matter.
    QTest::newRow("the author's plain origin") << "http://author.test:8080/other" << true;
    QTest::newRow("https") << "https://other.test/" << true;
    QTest::newRow("loopback") << "http://127.0.0.1:9/" << true;
}

// Tries one address by three routes: the action, a set-property entry and a script writing to the
// proxy object. A rule enforced on only one of them would fail here.
void HttpActionsTest::scriptsCannotAddPlainAddresses()
{
    QFETCH(QString, address);
    QFETCH(bool, written);
    CGeneratedClass* content = m_block->delegate();
    // Put back before each attempt, so that a refused write shows as this address still standing.
    const QString start = QStringLiteral("https://start.test/");
    QSignalSpy refusals(m_project->scriptEngine(), &CScriptEngine::actionRefused);

    // The action.
    content->setProperty("httpUrl", start);
    run(QStringLiteral("actionHttpSetUrl"), {address});
    QCOMPARE(content->property("httpUrl").toString(), written ? address : start);

    // A set-property entry.
    content->setProperty("httpUrl", start);
    CScriptEntry entry(CScriptEntry::SetProperty);
    CScriptObject target(CScriptObjectSpec(CEnums::ObjectTypeBlock, CBlock::DelegateHttpRequest, CEnums::SubObjectDelegate),
                         m_block->id());
    entry.setSource(target);
    CScriptMethod event;
    event.setName(QStringLiteral("eventHttpEnd"));
    entry.setEvent(event);
    entry.setTarget(target);
    QVERIFY(entry.setPropertyName(CScriptArgument::createConstArg(QStringLiteral("httpUrl"))));
    entry.setArgument(1, CScriptArgument::createConstArg(address));
    // The entry counts as run even when the write is refused, so the property below is what
    // decides.
    QVERIFY(m_project->scriptEngine()->runEntry(entry));
    QCOMPARE(content->property("httpUrl").toString(), written ? address : start);

    // A write through the document's script face.
    content->setProperty("httpUrl", start);
    QQmlEngine engine;
    QObject* proxy = CQmlObjectProxy::of(content);
    // Must come before newQObject(), which otherwise hands an object without a parent to the
    // script engine, to be deleted by its garbage collector.
    QQmlEngine::setObjectOwnership(proxy, QQmlEngine::CppOwnership);
    engine.globalObject().setProperty(QStringLiteral("content"), engine.newQObject(proxy));
    // Passed as a variable rather than pasted into the script text, so the address needs no
    // quoting.
    engine.globalObject().setProperty(QStringLiteral("address"), address);
    engine.evaluate(QStringLiteral("content.httpUrl = address"));
    QCOMPARE(content->property("httpUrl").toString(), written ? address : start);
    // Two and not three: the action and the entry each report a refusal through the script engine,
    // while the write through the proxy is dropped without that signal.
    QCOMPARE(refusals.count(), written ? 0 : 2);
    content->setProperty("httpUrl", QString());
}

// The author's plain origin may be reached, but not with the user's password on the way.
void HttpActionsTest::redirectKeepsCredentialsOffPlainChannels()
{
    m_block->delegate()->setProperty("httpRequestUserName", QStringLiteral("ann"));
    m_block->delegate()->setProperty("httpRequestUserPassword", QStringLiteral("pass-word-7"));
    // The first step goes to the loopback server, where credentials may travel in clear. Only the
    // redirect to author.test breaks the rule, so eventHttpRequest is raised before the error.
    run(QStringLiteral("actionHttpGet"), {m_server.url("/to-author")});
    QCOMPARE(eventsUntilEnd(), QStringList({"eventHttpRequest", "eventHttpError", "eventHttpEnd"}));
    // The reason is checked as well, because a failed lookup of author.test would raise the same
    // events.
    QVERIFY2(row("httpError").toString().contains(QLatin1String("user name and password")),
             qPrintable(row("httpError").toString()));
}

void HttpActionsTest::selfSignedServerNeedsItsFingerprint()
{
    LoopbackHttps server;
    QVERIFY2(!server.certificate.isNull() && !server.key.isNull(), "the build makes the loopback certificate");
    // SHA-256 gives 32 bytes, so this is 64 lower-case hex digits without separators.
    const QString fingerprint = QString::fromLatin1(server.certificate.digest(QCryptographicHash::Sha256).toHex());

    run(QStringLiteral("actionHttpGet"), {server.url()});
    QCOMPARE(eventsUntilEnd(), QStringList({"eventHttpRequest", "eventHttpErrorSsl", "eventHttpEnd"}));
    // The fingerprint is reported although the connection was turned down, so an author can read
    // it there and decide to allow it.
    QCOMPARE(row("httpSslFingerprint").toString(), fingerprint);
    QVERIFY(row("httpBody").toString().isEmpty());

    // Another certificate's fingerprint admits nothing.
    init();
    // Has the length of a real fingerprint, so it is turned down for its value and not for its
    // form.
    m_block->delegate()->setProperty("httpSslFingerprintAllowed", QString(64, QLatin1Char('a')));
    run(QStringLiteral("actionHttpGet"), {server.url()});
    QCOMPARE(eventsUntilEnd(), QStringList({"eventHttpRequest", "eventHttpErrorSsl", "eventHttpEnd"}));

    // The author pins it, written as tools print it: upper case with colons.
    init();
    QStringList pairs;
    // Takes two digits, one byte, at a time: "ab12" becomes "AB:12" once joined. The comparison
    // must therefore ignore both case and colons.
    for (int i = 0; i < fingerprint.size(); i += 2)
        pairs << fingerprint.mid(i, 2).toUpper();
    m_block->delegate()->setProperty("httpSslFingerprintAllowed", pairs.join(QLatin1Char(':')));
    run(QStringLiteral("actionHttpGet"), {server.url()});
    // An admitted certificate raises eventHttpSsl as well as the success event.
    QCOMPARE(eventsUntilEnd(), QStringList({"eventHttpRequest", "eventHttpSsl", "eventHttpSuccess", "eventHttpEnd"}));
    QCOMPARE(row("httpBody").toString(), QStringLiteral("secret"));
}

void HttpActionsTest::abortAndCookies()
{
    SilentServer silent;
    const QString url = QStringLiteral("http://127.0.0.1:%1/").arg(silent.serverPort());

    // The block's time limit.
    m_block->delegate()->setProperty("httpTimeout", 200);
    run(QStringLiteral("actionHttpGet"), {url});
    // The time limit has an event of its own, and the general eventHttpError stays silent.
    QCOMPARE(eventsUntilEnd(), QStringList({"eventHttpRequest", "eventHttpErrorTimeout", "eventHttpEnd"}));

    // Abort while waiting, and with nothing running.
    init();
    run(QStringLiteral("actionHttpGet"), {url});
    // The request is already running here, so this spy counts only what the two aborts do.
    QSignalSpy refusals(m_project->scriptEngine(), &CScriptEngine::actionRefused);
    run(QStringLiteral("actionHttpAbort"));
    // An aborted request ends as an error, and the abort itself is not a refusal.
    QCOMPARE(eventsUntilEnd(), QStringList({"eventHttpRequest", "eventHttpError", "eventHttpEnd"}));
    QCOMPARE(refusals.count(), 0);
    // Nothing is running any more, so the same action is now refused.
    run(QStringLiteral("actionHttpAbort"));
    QCOMPARE(refusals.count(), 1);

    // The author's cookies and headers travel; the data setter fills the body.
    init();
    m_block->delegate()->setProperty("httpCookies", QStringLiteral("session=1"));
    // One header per line. A space is not allowed in a header name, so the second line must be
    // dropped without losing the third; blanks after the colon are optional.
    m_block->delegate()->setProperty("httpRequestHeader", QStringLiteral("X-One: 1\nbad name: 2\nX-Two:two"));
    run(QStringLiteral("actionHttpSetData"), {QStringLiteral("a=1")});
    QCOMPARE(row("httpRequestData").toString(), QStringLiteral("a=1"));
    run(QStringLiteral("actionHttpGet"), {m_server.url("/hello")});
    eventsUntilEnd();
    // The server's log keeps header names in lower case, so "X-One" is looked up as "x-one".
    const LoopbackRequest request = m_server.requests.value(0);
    QCOMPARE(request.headers.value("cookie"), QByteArray("session=1"));
    QCOMPARE(request.headers.value("x-one"), QByteArray("1"));
    QCOMPARE(request.headers.value("x-two"), QByteArray("two"));
    QVERIFY(!request.headers.contains("bad name"));
    run(QStringLiteral("actionHttpClearCookies"));
}

// Fetches once with saving on, then takes the route away, so that the second answer can come only
// from the cache.
void HttpActionsTest::answersComeFromTheDiskCache()
{
    m_server.routes.insert("/cached", LoopbackRoute{200, "kept", {}});
    m_block->delegate()->setProperty("httpCacheSave", true);
    run(QStringLiteral("actionHttpGet"), {m_server.url("/cached")});
    eventsUntilEnd();
    QCOMPARE(row("httpFromCache").toBool(), false);

    init();
    m_server.routes.remove("/cached");
    m_block->delegate()->setProperty("httpCacheLoad", 3); // always the cache
    run(QStringLiteral("actionHttpGet"), {m_server.url("/cached")});
    QCOMPARE(eventsUntilEnd(), QStringList({"eventHttpRequest", "eventHttpSuccess", "eventHttpEnd"}));
    QCOMPARE(row("httpBody").toString(), QStringLiteral("kept"));
    QCOMPARE(row("httpFromCache").toBool(), true);
    // Not even a check for a newer version may reach the server in this mode.
    QVERIFY(m_server.requests.isEmpty());
}

// Script downloads land in the downloads folder under a safe base name; they are found and
// removed there by base name only.
void HttpActionsTest::downloadsStayInTheirFolder()
{
    CMagazine* magazine = m_project->magazine();
    QObject* adaptor = magazine->scriptAdaptor();
    QSignalSpy finished(adaptor, SIGNAL(eventDownloadFinished()));
    QSignalSpy failed(adaptor, SIGNAL(eventDownloadError()));
    QSignalSpy refusals(m_project->scriptEngine(), &CScriptEngine::actionRefused);
    const QDir folder(CAppPaths::downloadsPath());
    m_server.routes.insert("/files/report.txt", LoopbackRoute{200, "contents", {}});
    m_server.routes.insert("/files/away.txt", LoopbackRoute{302, "", "http://other.test/x.txt"});

    // An empty name removes all downloads. The count of 1 checked below depends on starting with
    // none.
    runProject(QStringLiteral("actionRemoveDownloads"), {QString()});
    runProject(QStringLiteral("actionDownload"), {m_server.url("/files/report.txt")});
    QVERIFY(finished.wait(10000));
    // Status 2 stands for a finished download; the failed one further down gives 3.
    QCOMPARE(magazine->property("downloadStatus").toInt(), 2);
    QCOMPARE(magazine->property("downloadedFile").toString(), folder.filePath(QStringLiteral("report.txt")));
    QCOMPARE(magazine->property("downloadsCount").toInt(), 1);
    QFile file(folder.filePath(QStringLiteral("report.txt")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("contents"));
    // What a script fetches must not be marked as executable for its owner.
    QVERIFY(!(file.permissions() & QFileDevice::ExeUser));

    // Found by index and base name; a path is no name.
    magazine->setProperty("downloadedFile", QString());
    // The property was emptied first, so the path found below must come from this action and not
    // from the download before it.
    runProject(QStringLiteral("actionGetDownloadedFileByIndex"), {QStringLiteral("0")});
    QCOMPARE(magazine->property("downloadedFile").toString(), folder.filePath(QStringLiteral("report.txt")));
    // This path leads to the very file that exists, yet it is refused, since any folder part rules
    // out a name.
    runProject(QStringLiteral("actionGetDownloadedFileByName"), {QStringLiteral("../downloads/report.txt")});
    QCOMPARE(refusals.count(), 1);
    runProject(QStringLiteral("actionRemoveDownloads"), {QStringLiteral("../report.txt")});
    QCOMPARE(refusals.count(), 2);
    QVERIFY(QFile::exists(folder.filePath(QStringLiteral("report.txt"))));

    // Addresses and redirects obey the network rule.
    runProject(QStringLiteral("actionDownload"), {QStringLiteral("http://example.test/file.txt")});
    // The count runs on through the whole test: two refused names and now one refused address.
    QCOMPARE(refusals.count(), 3);
    runProject(QStringLiteral("actionDownload"), {m_server.url("/files/away.txt")});
    // The first address was allowed, so the bad redirect shows up later, as an event and not as a
    // refusal.
    QVERIFY(failed.wait(10000));
    QCOMPARE(magazine->property("downloadStatus").toInt(), 3);
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("away.txt"))));

    runProject(QStringLiteral("actionRemoveDownloads"), {QStringLiteral("report.txt")});
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("report.txt"))));
    QCOMPARE(magazine->property("downloadsCount").toInt(), 0);
}

// With "add extension" a downloaded name without one gains its type's: the declared type, else
// the type the bytes show. The name stays one base name in the downloads folder whatever the
// server declares, and without "overwrite" an existing file of the final name is kept.
void HttpActionsTest::downloadsGainTheirTypeExtension_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("addExtension");
    QTest::addColumn<QString>("stored");

    const QByteArray png = QByteArray::fromHex("89504e470d0a1a0a0000000d49484452");
    QTest::newRow("the declared type names the extension") << QByteArray("/files/paper") << QByteArray("application/pdf")
                                                           << QByteArray("%PDF-1.4\n") << true << "paper.pdf";
    QTest::newRow("parameters of the type do not matter") << QByteArray("/files/page") << QByteArray("text/html; charset=utf-8")
                                                          << QByteArray("<html></html>") << true << "page.html";
    QTest::newRow("without a type the bytes show it") << QByteArray("/files/picture") << QByteArray() << png << true
                                                      << "picture.png";
    // The declared type is unknown and shaped like a path. None of it may enter the name; the
    // extension comes from the bytes.
    QTest::newRow("a type no one knows: the bytes") << QByteArray("/files/odd") << QByteArray("../../x/../y")
                                                    << png << true << "odd.png";
    QTest::newRow("a name with an extension keeps it") << QByteArray("/files/notes.md") << QByteArray("application/pdf")
                                                       << QByteArray("%PDF-1.4\n") << true << "notes.md";
    // Neither the declared type nor the bytes point to an extension, so the name stays bare.
    QTest::newRow("plain bytes gain nothing") << QByteArray("/files/blob") << QByteArray("application/octet-stream")
                                              << QByteArray("\x01\x02\x03", 3) << true << "blob";
    QTest::newRow("the setting off keeps the bare name") << QByteArray("/files/paper") << QByteArray("application/pdf")
                                                         << QByteArray("%PDF-1.4\n") << false << "paper";
    // The result would be "samples.txt", a name kept for the samples list, so the file gets a
    // leading underscore.
    QTest::newRow("an added extension cannot make the samples list")
        << QByteArray("/files/samples") << QByteArray("text/plain") << QByteArray("text") << true << "_samples.txt";
}

void HttpActionsTest::downloadsGainTheirTypeExtension()
{
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, body);
    QFETCH(bool, addExtension);
    QFETCH(QString, stored);

    CMagazine* magazine = m_project->magazine();
    QSignalSpy finished(magazine->scriptAdaptor(), SIGNAL(eventDownloadFinished()));
    QSignalSpy failed(magazine->scriptAdaptor(), SIGNAL(eventDownloadError()));
    const QDir folder(CAppPaths::downloadsPath());
    m_server.routes.insert(path, LoopbackRoute{200, body, {}});
    m_server.contentTypes.insert(path, type);
    // The spelling must match the declared property. QObject::setProperty with an unknown name
    // only adds a dynamic property, and the setting would have no effect.
    magazine->setProperty("downloadAddExstension", addExtension);
    magazine->setProperty("downloadOverwrite", false);
    // The listing below is compared as a whole, so files left by an earlier row would fail it.
    runProject(QStringLiteral("actionRemoveDownloads"), {QString()});

    runProject(QStringLiteral("actionDownload"), {m_server.url(QString::fromLatin1(path))});
    QVERIFY(finished.wait(10000));
    QCOMPARE(magazine->property("downloadedFile").toString(), folder.filePath(stored));
    QCOMPARE(folder.entryList(QDir::Files), QStringList{stored});
    QFile file(folder.filePath(stored));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), body);
    file.close();

    // Again without overwrite: the file is kept. A name known beforehand is refused at once;
    // one that gains its extension fails once the answer shows it.
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Differs from the body in every row, so a second download that replaced the file would be
    // noticed.
    file.write("kept");
    file.close();
    QSignalSpy refusals(m_project->scriptEngine(), &CScriptEngine::actionRefused);
    runProject(QStringLiteral("actionDownload"), {m_server.url(QString::fromLatin1(path))});
    // The count is looked at first because the failure may already have arrived; wait() would then
    // look for another one.
    if (addExtension)
        QVERIFY(failed.count() == 1 || failed.wait(10000));
    else
        QCOMPARE(refusals.count(), 1);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("kept"));
    QCOMPARE(folder.entryList(QDir::Files), QStringList{stored});

    // init() leaves the magazine's settings alone, so they are put back here for the rows that
    // follow.
    magazine->setProperty("downloadAddExstension", false);
    magazine->setProperty("downloadOverwrite", true);
    runProject(QStringLiteral("actionRemoveDownloads"), {QString()});
}

// Creates the application object that initTestCase passes on as qApp, then runs the tests.
QTEST_MAIN(HttpActionsTest)
#include "tst_httpactions.moc"

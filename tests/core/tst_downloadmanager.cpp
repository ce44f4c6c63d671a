/*
 * Tests CDownloadManager against two small HTTP servers that run in the test process, so downloads
 * go over real sockets without leaving the machine. Shared routes are set up once, and before each
 * data row the download folder is emptied, the fallback answers are dropped and the service
 * addresses are set again. The tests then start downloads and judge them by the signals recorded
 * in spies, the files left in the folder and the requests the servers counted. Client and servers
 * share one event loop, so nothing moves unless a test waits through it.
 */
#include "CAppPaths.h"
#include "CContentController.h"
#include "CDownloadManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

#include <memory>

namespace {

// One answer of the loopback server.
struct Route
{
    int status = 200;
    // Sent as it stands, also for redirects and errors. Its size is announced unless
    // declaredLength or sendLength says otherwise.
    QByteArray body;
    int delayMs = 0;          // wait before answering
    bool sendLength = true;   // false: the body ends when the connection closes
    qint64 declaredLength = -1; // >= 0: announce this length, send the body and then stall
    QByteArray location;      // for redirects
};

// A tiny HTTP/1.1 responder on 127.0.0.1: fixed bodies by path, 404 otherwise.
class LoopbackServer : public QTcpServer
{
public:
    LoopbackServer()
    {
        // The loop drains the pending connections, so several that are waiting together are
        // accepted in one go.
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection())
                accept(socket);
        });
        // Port 0 lets the system pick a free port. The URLs therefore exist only after
        // construction, and initTestCase checks that listening worked.
        listen(QHostAddress::LocalHost, 0);
    }

    QUrl url(const QString& path) const
    {
        return QUrl(base() + path);
    }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(serverPort()); }

    // Looked up by the exact request target, still percent-encoded and with its leading slash.
    QHash<QByteArray, Route> routes;
    std::unique_ptr<Route> fallback; // answers paths without a route when set
    QList<QByteArray> requests;
    int connections = 0;
    // Counts requests that have arrived and whose answer isn't written yet. It rises in answer()
    // and falls in send, so a route that stalls after its first bytes no longer counts.
    int inFlight = 0;
    int maxInFlight = 0;
    int holdUntil = 0; // > 0: answer nothing until this many requests are open at once

private:
    void accept(QTcpSocket* socket)
    {
        ++connections;
        // A request head may arrive in several pieces, so each connection collects its own bytes.
        // The shared pointer keeps the buffer alive as long as the readyRead lambda that holds it.
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
            buffer->append(socket->readAll());
            if (!buffer->contains("\r\n\r\n") || buffer->isEmpty())
                return;
            // "GET /fast.txt HTTP/1.1" splits into three parts, of which index 1 is the target.
            // With value(), a line that has no second part gives an empty target instead of an
            // out-of-range access.
            const QList<QByteArray> requestLine = buffer->left(buffer->indexOf("\r\n")).split(' ');
            buffer->clear();
            answer(socket, requestLine.value(1));
        });
    }

    void answer(QTcpSocket* socket, const QByteArray& target)
    {
        requests.append(target);
        // Counted before any delay or hold, so the maximum shows how many requests the client had
        // open together, not how fast they were answered.
        maxInFlight = std::max(maxInFlight, ++inFlight);
        Route route;
        // A fixed route wins over the fallback. "/moved.txt" therefore still redirects while
        // storedNames has a fallback set.
        if (routes.contains(target))
            route = routes.value(target);
        else if (fallback)
            route = *fallback;
        else
            route = Route{404, "not found", 0, true, -1, {}};

        // The route is captured by value because send may run from a timer or from m_held, long
        // after answer() has returned.
        auto send = [this, socket, route] {
            const QByteArray reason = route.status == 200 ? "OK" : route.status == 302 ? "Found" : "Not Found";
            QByteArray head = "HTTP/1.1 " + QByteArray::number(route.status) + ' ' + reason + "\r\n";
            if (!route.location.isEmpty())
                head += "Location: " + route.location + "\r\n";
            // The declared length takes precedence over the real one. "/stalls.bin" announces 1000
            // bytes but sends the 10 of "first part", which leaves the client waiting for 990
            // more.
            if (route.declaredLength >= 0)
                head += "Content-Length: " + QByteArray::number(route.declaredLength) + "\r\n";
            else if (route.sendLength)
                head += "Content-Length: " + QByteArray::number(route.body.size()) + "\r\n";
            head += "Connection: close\r\n\r\n";
            socket->write(head + route.body);
            --inFlight;
            // disconnectFromHost first lets the written bytes go out, then closes. For a route
            // without a length that close is what marks the end of the body; for a stalling route
            // the connection has to stay open.
            if (route.declaredLength < 0)
                socket->disconnectFromHost();
        };
        auto start = [socket, route, send] {
            if (route.delayMs > 0)
                QTimer::singleShot(route.delayMs, socket, send);
            else
                send();
        };
        // With holdUntil 3, the first two requests are stored here (1 < 3, 2 < 3). The third makes
        // the test false and releases them, so the delays of all three start at nearly the same
        // moment.
        if (holdUntil > 0 && inFlight < holdUntil) {
            m_held.append(start);
            return;
        }
        // Cleared on release, as later requests would otherwise be held again once inFlight has
        // dropped below the limit.
        holdUntil = 0;
        const QList<std::function<void()>> held = m_held;
        m_held.clear();
        for (const auto& release : held)
            release();
        start();
    }

    // Answers kept back by holdUntil, in order of arrival.
    QList<std::function<void()>> m_held;
};

// Lists folders and hidden entries too, so a leftover temporary file or directory shows up in the
// comparisons and not just the finished download.
QStringList storedFiles()
{
    return QDir(CAppPaths::appDataPath()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
}

} // namespace

class tst_DownloadManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void storedNames_data();
    void storedNames();
    void failuresEmitOnlyDownloadFailed_data();
    void failuresEmitOnlyDownloadFailed();
    void unusableAddressesFailWithoutNetwork_data();
    void unusableAddressesFailWithoutNetwork();
    void unsafeTargetsAreRefused_data();
    void unsafeTargetsAreRefused();
    void queueFollowsMultiTask_data();
    void queueFollowsMultiTask();
    void deletingDuringDownloadLeavesNothing();

private:
    void configureServices(bool configured);

    LoopbackServer m_server;
    // Same host as m_server but another port, which shows whether the port counts when an address
    // is compared with the configured one.
    LoopbackServer m_otherServer;
    // A port with no listener, used to provoke a refused connection.
    quint16 m_refusedPort = 0;
};

void tst_DownloadManager::initTestCase()
{
    CContentController::prepare(QCoreApplication::instance(), CContentController::Editor);
    QVERIFY(CContentController::m_instance);
    QVERIFY(m_server.isListening());
    QVERIFY(m_otherServer.isListening());

    // Listening briefly yields a port number that was free a moment ago; after close() a
    // connection to it is refused.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
    m_refusedPort = closed.serverPort();
    closed.close();

    const QByteArray big(4096, 'x');
    m_server.routes.insert("/big.bin", Route{200, big, 0, true, -1, {}});
    m_server.routes.insert("/unannounced.bin", Route{200, big, 0, false, -1, {}});
    // The announced 1000 bytes stay below the 1024 limit set in failuresEmitOnlyDownloadFailed, so
    // the download ends because of the stall and not because of its size.
    m_server.routes.insert("/stalls.bin", Route{200, "first part", 0, true, 1000, {}});
    m_server.routes.insert("/to-ftp.txt", Route{302, {}, 0, true, -1, "ftp://127.0.0.1/x.txt"});
    m_server.routes.insert("/moved.txt", Route{302, {}, 0, true, -1, "/files/target.txt"});
    m_server.routes.insert("/files/target.txt", Route{200, "moved here", 0, true, -1, {}});
    // The delays run opposite to the request order in queueFollowsMultiTask, so that parallel
    // downloads finish in reverse.
    m_server.routes.insert("/slow.txt", Route{200, "slow", 400, true, -1, {}});
    m_server.routes.insert("/middle.txt", Route{200, "middle", 150, true, -1, {}});
    m_server.routes.insert("/fast.txt", Route{200, "fast", 0, true, -1, {}});
}

void tst_DownloadManager::init()
{
    QDir folder(CAppPaths::appDataPath());
    // QDir::System makes broken symlinks appear in the list. unsafeTargetsAreRefused leaves one
    // behind when its temporary directory is gone.
    for (const QFileInfo& entry : folder.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        // isDir() follows symlinks, so links are excluded here and removed as links. Otherwise the
        // contents of a folder outside could be deleted.
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.absoluteFilePath()).removeRecursively();
        else
            QFile::remove(entry.absoluteFilePath());
    }
    // A fallback left by an earlier test would answer "/missing.txt" with 200, and the 404 row
    // would no longer fail as expected.
    m_server.fallback.reset();
    m_otherServer.fallback.reset();
    configureServices(true);
}

// Sets or removes the addresses that decide whether samples.txt and .vxc files keep their names.
// Samples get the bare server address, components one with a path.
void tst_DownloadManager::configureServices(bool configured)
{
    if (configured) {
        qputenv("QUILLORA_SERVICE_SAMPLES", m_server.base().toUtf8());
        qputenv("QUILLORA_SERVICE_COMPONENTS", (m_server.base() + QStringLiteral("/components/")).toUtf8());
    } else {
        qunsetenv("QUILLORA_SERVICE_SAMPLES");
        qunsetenv("QUILLORA_SERVICE_COMPONENTS");
    }
}

void tst_DownloadManager::storedNames_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<bool>("configured");
    QTest::addColumn<QString>("expectedName");
    QTest::addColumn<QByteArray>("expectedBody");

    const QByteArray any = "served body";
    // Expected names follow a pattern: samples.txt gains a leading underscore and .vxc files a
    // trailing one, unless the address matches the configured service.
    QTest::newRow("plain name") << m_server.url("/files/report.pdf") << true << "report.pdf" << any;
    QTest::newRow("leading dot") << m_server.url("/files/.bashrc") << true << "bashrc" << any;
    QTest::newRow("dots only") << m_server.url("/files/...") << true << "download" << any;
    QTest::newRow("no file name") << m_server.url("/") << true << "download" << any;
    // Decodes to "a/../../escape.txt", of which only the part after the last separator may remain.
    QTest::newRow("encoded separators")
        << QUrl(m_server.base() + "/files/a%2F..%2F..%2Fescape.txt") << true << "escape.txt" << any;
    // Decodes to "a\..\.profile". The backslash has to count as a separator, and then the leading
    // dot goes as well.
    QTest::newRow("encoded backslash")
        << QUrl(m_server.base() + "/files/a%5C..%5C.profile") << true << "profile" << any;
    // %07, %0A and %7F decode to control characters, which are dropped: "be" + "ll" + ".txt".
    QTest::newRow("control characters")
        << QUrl(m_server.base() + "/files/be%07ll%0A%7F.txt") << true << "bell.txt" << any;
    QTest::newRow("samples from configured address")
        << m_server.url("/assets/samples.txt") << true << "samples.txt" << any;
    QTest::newRow("samples from another path")
        << m_server.url("/other/samples.txt") << true << "_samples.txt" << any;
    QTest::newRow("samples from another port")
        << m_otherServer.url("/assets/samples.txt") << true << "_samples.txt" << any;
    QTest::newRow("samples not configured")
        << m_server.url("/assets/samples.txt") << false << "_samples.txt" << any;
    QTest::newRow("samples other case") << m_server.url("/x/Samples.TXT") << true << "_Samples.TXT" << any;
    // The path differs from the configured "/components/", yet the name stays: for components host
    // and port decide, whereas samples also need the right path.
    QTest::newRow("component from configured host and port")
        << m_server.url("/anywhere/x.vxc") << true << "x.vxc" << any;
    QTest::newRow("component from another port") << m_otherServer.url("/components/x.vxc") << true << "x.vxc_" << any;
    QTest::newRow("component other case") << m_otherServer.url("/components/X.VXC") << true << "X.VXC_" << any;
    QTest::newRow("component hidden behind a dot") << m_otherServer.url("/components/.x.vxc") << true << "x.vxc_" << any;
    QTest::newRow("component not configured") << m_server.url("/components/x.vxc") << false << "x.vxc_" << any;
    // The name comes from the address asked for, not from the redirect target, which would give
    // "target.txt".
    QTest::newRow("redirect keeps the requested name")
        << m_server.url("/moved.txt") << true << "moved.txt" << QByteArray("moved here");
}

void tst_DownloadManager::storedNames()
{
    QFETCH(QUrl, url);
    QFETCH(bool, configured);
    QFETCH(QString, expectedName);
    QFETCH(QByteArray, expectedBody);

    const Route served{200, "served body", 0, true, -1, {}};
    m_server.fallback = std::make_unique<Route>(served);
    m_otherServer.fallback = std::make_unique<Route>(served);
    configureServices(configured);
    // Checks the name rule by itself first, so a wrong name is told apart from a failed transfer.
    QCOMPARE(CDownloadManager::storedFileName(url), expectedName);

    CDownloadManager manager(nullptr);
    QSignalSpy ended(&manager, &CDownloadManager::downloadEnd);
    QSignalSpy failed(&manager, &CDownloadManager::downloadFailed);
    manager.doDownload(url);
    // wait() only notices signals emitted while it runs, so this also relies on doDownload
    // returning before the download ends.
    QVERIFY(ended.wait(5000));
    QCOMPARE(failed.count(), 0);

    const QString path = ended.at(0).at(0).toString();
    const QFileInfo info(path);
    QCOMPARE(info.fileName(), expectedName);
    // Canonical paths resolve links and dots, so the file is shown to lie directly in the download
    // folder.
    QCOMPARE(info.dir().canonicalPath(), QDir(CAppPaths::appDataPath()).canonicalPath());
    QCOMPARE(ended.at(0).at(1).toInt(), expectedBody.size());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), expectedBody);
    QCOMPARE(storedFiles(), QStringList{expectedName}); // no temporary files left
}

void tst_DownloadManager::failuresEmitOnlyDownloadFailed_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<QString>("reason"); // part of the error text, to be sure of the cause

    QTest::newRow("404") << m_server.url("/missing.txt") << "404";
    QTest::newRow("connection refused")
        << QUrl(QStringLiteral("http://127.0.0.1:%1/file.txt").arg(m_refusedPort)) << "refused";
    // Content-Length gives 4096 against a limit of 1024. The next row sends the same body without
    // a length, so the excess shows only in the bytes received.
    QTest::newRow("announced size above the limit") << m_server.url("/big.bin") << "limit";
    QTest::newRow("received size above the limit") << m_server.url("/unannounced.bin") << "limit";
    QTest::newRow("transfer stalls") << m_server.url("/stalls.bin") << "stopped";
    QTest::newRow("redirect to ftp") << m_server.url("/to-ftp.txt") << "protocol";
}

void tst_DownloadManager::failuresEmitOnlyDownloadFailed()
{
    QFETCH(QUrl, url);
    QFETCH(QString, reason);

    // An older file of the same name must survive a failed download.
    const QString previous = CAppPaths::appDataPath() + CDownloadManager::storedFileName(url);
    QFile old(previous);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("previous");
    old.close();

    CDownloadManager manager(nullptr);
    manager.setMaximumSize(1024);
    manager.setTransferTimeout(300);
    QSignalSpy ended(&manager, &CDownloadManager::downloadEnd);
    QSignalSpy failed(&manager, &CDownloadManager::downloadFailed);
    manager.doDownload(url);
    QVERIFY(failed.wait(5000));
    // Leaves time for a second failure or a late downloadEnd to arrive before the signals are
    // counted.
    QTest::qWait(50);

    QCOMPARE(ended.count(), 0);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toUrl(), url);
    const QString error = failed.at(0).at(1).toString();
    QVERIFY2(error.contains(reason, Qt::CaseInsensitive), qPrintable(error));
    QCOMPARE(storedFiles(), QStringList{QFileInfo(previous).fileName()});
    // Opening the path again reads what is on disk now, so a replaced or truncated file would be
    // noticed.
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("previous"));
}

void tst_DownloadManager::unusableAddressesFailWithoutNetwork_data()
{
    QTest::addColumn<QUrl>("url");

    const QString port = QString::number(m_server.serverPort());
    QTest::newRow("empty") << QUrl();
    QTest::newRow("relative") << QUrl(QStringLiteral("files/a.txt"));
    // Points at the port of m_server, so an attempt to connect would raise its connection count.
    QTest::newRow("ftp") << QUrl(QStringLiteral("ftp://127.0.0.1:%1/a.txt").arg(port));
    QTest::newRow("file") << QUrl::fromLocalFile(QDir::tempPath() + QStringLiteral("/a.txt"));
    QTest::newRow("no host") << QUrl(QStringLiteral("http:///a.txt"));
}

void tst_DownloadManager::unusableAddressesFailWithoutNetwork()
{
    QFETCH(QUrl, url);

    // The server is shared by the tests, so its counter is compared with this starting value and
    // not with zero.
    const int connections = m_server.connections;
    CDownloadManager manager(nullptr);
    QSignalSpy ended(&manager, &CDownloadManager::downloadEnd);
    QSignalSpy failed(&manager, &CDownloadManager::downloadFailed);
    manager.doDownload(url);
    QCOMPARE(failed.count(), 0); // reported after doDownload returned
    QVERIFY(failed.wait(2000));
    QTest::qWait(50);

    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toUrl(), url);
    QVERIFY(!failed.at(0).at(1).toString().isEmpty());
    QCOMPARE(ended.count(), 0);
    QCOMPARE(m_server.connections, connections);
    QVERIFY(storedFiles().isEmpty());
}

void tst_DownloadManager::unsafeTargetsAreRefused_data()
{
    QTest::addColumn<bool>("symlink");

    QTest::newRow("folder in the way") << false;
    QTest::newRow("symlink leading out of the folder") << true;
}

void tst_DownloadManager::unsafeTargetsAreRefused()
{
    QFETCH(bool, symlink);

    m_server.fallback = std::make_unique<Route>(Route{200, "new content", 0, true, -1, {}});
    QTemporaryDir outside;
    QVERIFY(outside.isValid());
    const QString outsideFile = outside.filePath(QStringLiteral("target.txt"));
    QFile target(outsideFile);
    QVERIFY(target.open(QIODevice::WriteOnly));
    target.write("outside");
    target.close();

    // The name is appended directly, which requires appDataPath() to end with a separator. The
    // obstacle takes the very name the download would be stored under.
    const QString inside = CAppPaths::appDataPath() + QStringLiteral("target.txt");
    if (symlink)
        QVERIFY(QFile::link(outsideFile, inside));
    else
        QVERIFY(QDir().mkpath(inside));

    CDownloadManager manager(nullptr);
    QSignalSpy ended(&manager, &CDownloadManager::downloadEnd);
    QSignalSpy failed(&manager, &CDownloadManager::downloadFailed);
    manager.doDownload(m_server.url("/files/target.txt"));
    QVERIFY(failed.wait(5000));
    QCOMPARE(ended.count(), 0);

    // Had the download written through the symlink, this file would hold the new content.
    QVERIFY(target.open(QIODevice::ReadOnly));
    QCOMPARE(target.readAll(), QByteArray("outside"));
    QCOMPARE(storedFiles(), QStringList{QStringLiteral("target.txt")});
    // The obstacle itself must also survive: the link is still a link, the folder still a folder.
    QCOMPARE(QFileInfo(inside).isSymLink(), symlink);
    QCOMPARE(QFileInfo(inside).isDir(), !symlink);
}

void tst_DownloadManager::queueFollowsMultiTask_data()
{
    QTest::addColumn<bool>("multiTask");
    QTest::addColumn<QStringList>("expectedOrder");

    // One at a time, the order of the calls decides despite the delays of 400, 150 and 0 ms; in
    // parallel, the shortest delay finishes first.
    QTest::newRow("one at a time") << false << QStringList{"slow.txt", "middle.txt", "fast.txt"};
    QTest::newRow("parallel") << true << QStringList{"fast.txt", "middle.txt", "slow.txt"};
}

void tst_DownloadManager::queueFollowsMultiTask()
{
    QFETCH(bool, multiTask);
    QFETCH(QStringList, expectedOrder);

    CDownloadManager manager(nullptr);
    manager.setMultiTask(multiTask);
    QSignalSpy ended(&manager, &CDownloadManager::downloadEnd);
    QSignalSpy failed(&manager, &CDownloadManager::downloadFailed);
    // Earlier tests have raised this maximum. It must start from zero for the final check to
    // describe this row alone.
    m_server.maxInFlight = 0;
    // In parallel, no answer leaves before all three requests are open, however busy the machine.
    m_server.holdUntil = multiTask ? 3 : 0;
    manager.doDownload(m_server.url("/slow.txt"));
    manager.doDownload(m_server.url("/middle.txt"));
    manager.doDownload(m_server.url("/fast.txt"));
    // Runs the event loop while polling, so it also counts signals that arrived before the check
    // began.
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 3, 5000);
    QCOMPARE(failed.count(), 0);

    QStringList order;
    for (const QList<QVariant>& args : ended)
        order << QFileInfo(args.at(0).toString()).fileName();
    QCOMPARE(order, expectedOrder);
    // The order alone could come about by chance of timing; the peak of open requests shows
    // directly whether downloads overlapped.
    if (multiTask)
        QCOMPARE(m_server.maxInFlight, 3);
    else
        QCOMPARE(m_server.maxInFlight, 1);
}

void tst_DownloadManager::deletingDuringDownloadLeavesNothing()
{
    const int before = m_server.requests.count();
    // Created on the heap so that it can be destroyed in the middle of a transfer.
    QPointer<CDownloadManager> manager = new CDownloadManager(nullptr);
    QSignalSpy ended(manager.data(), &CDownloadManager::downloadEnd);
    QSignalSpy failed(manager.data(), &CDownloadManager::downloadFailed);
    manager->doDownload(m_server.url("/stalls.bin"));
    manager->doDownload(m_server.url("/fast.txt")); // queued behind the first
    // Exactly one new request proves that the first download is running and the second is still
    // waiting.
    QTRY_COMPARE(m_server.requests.count(), before + 1);
    QTest::qWait(100); // the first part of the body arrives

    delete manager;
    // Gives leftover events a chance to run, so that a late signal or a request for the queued
    // file would be seen below.
    QTest::qWait(100);
    QCOMPARE(ended.count(), 0);
    QCOMPARE(failed.count(), 0);
    QCOMPARE(m_server.requests.count(), before + 1);
    QVERIFY(storedFiles().isEmpty());
}

// Creates a QCoreApplication without GUI, which provides the event loop and the instance that
// initTestCase passes on.
QTEST_GUILESS_MAIN(tst_DownloadManager)
#include "tst_downloadmanager.moc"

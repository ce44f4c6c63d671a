/*
 * Drives the dialog's real web view against two loopback HTTP servers: site is the configured
 * origin, other is a foreign one with the same pages. initTestCase fills the routes, writes a
 * package file and redirects log messages and desktop links into lists; cleanupTestCase undoes the
 * redirection and then checks the log gathered over the whole run. The slots load pages, read them
 * back through JavaScript, click with xdotool, and judge the outcome by the requests a server
 * received, the links that were caught or the address of the view. Page loads, scripts and clicks
 * are asynchronous, so nearly every step waits for a signal or polls with a time limit.
 */
#include "../../core/LoopbackHttp.h"
#include "CAuthorizationItem.h"
#include "CAuthorizationWeb.h"
#include "CWebEnginePage.h"
#include "ProjectFilesFixture.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLoggingCategory>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <QWindow>
#include <QtTest>

namespace {

// What the dialog's own categories logged; none of it may carry a query (tokens live there).
QStringList s_logged;
// Messages are forwarded to this handler while keepLog is installed, and cleanupTestCase puts it
// back.
QtMessageHandler s_previousHandler = nullptr;

// Keeps a message if its category is the dialog's own or if it begins with one of two known texts,
// then passes every message on, so the normal test output loses nothing.
void keepLog(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const QByteArray category(context.category ? context.category : "");
    if (category == "quillora.editor.publishing" || message.startsWith(QLatin1String("asked url"))
        || message.startsWith(QLatin1String("chooseFiles")))
        s_logged << message;
    if (s_previousHandler)
        s_previousHandler(type, context, message);
}

// The file input covers 400 by 200 pixels from the top left corner, so a click at (100, 100) lands
// on it, and the link at 300 pixels lies clear of it. Choosing a file posts it to /upload at once,
// which lets the tests see on the server whether the page received one. The title "Cloud" is
// compared in two slots.
const QByteArray cloudPage = R"(<html><head><title>Cloud</title></head><body style="margin:0">
<input type="file" id="file" style="position:absolute;left:0;top:0;width:400px;height:200px">
<a id="app" href="/b/App.apk" style="position:absolute;top:300px">App</a>
<script>
document.getElementById('file').onchange = function () {
  var form = new FormData();
  form.append('package', this.files[0]);
  fetch('/upload', {method: 'POST', body: form});
};
</script></body></html>)";

// The field goes into the form unescaped, so a data row can supply any input element as HTML.
QByteArray profilePage(const QByteArray& field)
{
    return "<html><head><title>Profile</title></head><body><form>" + field + "</form></body></html>";
}

} // namespace

// Catches what the dialog hands to the desktop.
class DesktopCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // QDesktopServices calls this by the name given to setUrlHandler, so it must stay a slot that
    // takes one QUrl.
    void open(const QUrl& url) { opened << url; }
};

// The cloud account dialog on real pages: a loopback site stands for the account and cloud sites.
class TestAuthorizationWebXvfb : public QObject
{
    Q_OBJECT

private:
    LoopbackHttp site;
    LoopbackHttp other;
    DesktopCatcher desktop;
    QTemporaryDir dir;
    QString package;
    // The bytes contain the time of the run, so finding them in a request proves that exactly this
    // file was sent.
    QByteArray packageBytes;

    // Account and cloud share one origin here; the slots that need only the cloud pass an empty
    // account address instead.
    CCloudAddresses sites() const { return CCloudAddresses(QUrl(site.url(QString())), QUrl(site.url(QString()))); }

    // runJavaScript answers later through a callback, so this turns the event loop until the
    // callback has run. After 10 seconds without an answer it returns an invalid QVariant, which
    // fails the comparisons made by the callers.
    static QVariant runScript(QWebEnginePage* page, const QString& script)
    {
        QVariant result;
        bool done = false;
        page->runJavaScript(script, [&](const QVariant& value) {
            result = value;
            done = true;
        });
        if (!QTest::qWaitFor([&] { return done; }, 10000))
            return QVariant();
        return result;
    }

    // Loads `url` in the dialog's view and waits for the load to end.
    static bool loadIn(CAuthorizationWeb& dialog, const QString& url)
    {
        // The spy is attached before the load starts, so the signal cannot be missed. Success is
        // judged by the final address and not by the flag in the signal, so a load that is
        // redirected or turned away gives false.
        QSignalSpy finished(dialog.view(), &QWebEngineView::loadFinished);
        dialog.view()->load(QUrl(url));
        return finished.wait(30000) && dialog.view()->url() == QUrl(url);
    }

    // Serves the cloud and waits until its page has loaded.
    static bool openCloud(CAuthorizationWeb& dialog)
    {
        dialog.setCloud(true);
        if (!dialog.view())
            return false;
        // Without an account site the view exists only after setCloud, so the spy cannot come
        // earlier. The load ends later, in the event loop, and the spy still catches it. Only the
        // path is compared, which leaves the query open.
        QSignalSpy finished(dialog.view(), &QWebEngineView::loadFinished);
        return finished.wait(30000) && finished.last().first().toBool()
               && dialog.view()->url().path() == QLatin1String("/project/index");
    }

    // A real click of the X server at a point of the view.
    static bool click(QWidget* widget, const QPoint& at)
    {
        // xdotool works in screen coordinates, hence the mapping. A real click is used because
        // browsers open a file chooser only after a user action, which a scripted click does not
        // count as. True means only that the command ran; callers must wait for the effect.
        const QPoint global = widget->mapToGlobal(at);
        return QProcess::execute(QStringLiteral("xdotool"),
                                 {QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y()),
                                  QStringLiteral("click"), QStringLiteral("1")})
               == 0;
    }

    bool uploaded() const
    {
        // The browser wraps the file in multipart form data, so the package is searched for inside
        // the body and not compared with all of it.
        for (const LoopbackRequest& request : site.requests) {
            if (request.path == "/upload" && request.body.contains(packageBytes))
                return true;
        }
        return false;
    }

    static void screenshot(QWidget* widget, const QString& name)
    {
        // Without QUILLORA_ARTEFACTS, or if the folder cannot be made, no picture is saved and the
        // test carries on.
        const QString artefacts = qEnvironmentVariable("QUILLORA_ARTEFACTS");
        if (!artefacts.isEmpty() && QDir().mkpath(artefacts))
            widget->screen()->grabWindow(widget->winId()).save(artefacts + QLatin1Char('/') + name);
    }

private slots:
    void initTestCase()
    {
        // The click tests depend on this tool. A failure here ends the run before the slots start.
        QVERIFY(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty());
        // The dialog's debug lines are off by default.
        QLoggingCategory::setFilterRules(QStringLiteral("quillora.editor.publishing.debug=true"));
        s_previousHandler = qInstallMessageHandler(keepLog);
        // Both web schemes go to the catcher, so no desktop browser opens and the slots can see
        // what was handed over.
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &desktop, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &desktop, "open");
        for (LoopbackHttp* server : {&site, &other}) {
            // Declared as HTML so that the view shows these addresses as pages. App.apk needs it
            // too: a type the view cannot display would become a download, and its address would
            // not appear in the view.
            for (const QByteArray path : {"/private/profile", "/project/index", "/login", "/b/App.apk"})
                server->contentTypes.insert(path, "text/html");
            LoopbackRoute route{200, {}, {}};
            route.body = cloudPage;
            server->routes.insert("/project/index", route);
            route.body = "<html><head><title>Sign in</title></head><body>Sign in</body></html>";
            server->routes.insert("/login", route);
            route.body = "ok";
            server->routes.insert("/upload", route);
            route.body = "<html><body>binary</body></html>";
            server->routes.insert("/b/App.apk", route);
        }
        package = dir.filePath(QStringLiteral("demo.vxa"));
        // 8 characters of prefix, 13 digits of milliseconds and 2000 times x make 2021 bytes.
        packageBytes = QByteArray("PK-demo-") + QByteArray::number(QDateTime::currentMSecsSinceEpoch()) + QByteArray(2000, 'x');
        QFile file(package);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(packageBytes);
    }

    void cleanupTestCase()
    {
        // The handlers are put back before the checks, because a failing QVERIFY leaves the
        // function at once.
        qInstallMessageHandler(s_previousHandler);
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        // A question mark in any kept line counts as a leaked query.
        for (const QString& line : qAsConst(s_logged))
            QVERIFY2(!line.contains(QLatin1Char('?')), qPrintable(line));
        // An empty list would pass the loop above without proving anything, so at least one line
        // must have been caught.
        QVERIFY(!s_logged.isEmpty());
    }

    void profileSignIn_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QString>("login");
        QTest::newRow("mixed case is read in lower case")
            << QByteArray(R"(<input type="hidden" name="email" value="MiXeD@Ex.com">)") << true << "mixed@ex.com";
        // The input has a name and a value but is not hidden, so the account must stay without a
        // login.
        QTest::newRow("no hidden field names nobody") << QByteArray(R"(<input name="email" value="a@b.c">)") << false
                                                       << QString();
    }
    void profileSignIn()
    {
        QFETCH(QByteArray, field);
        QFETCH(bool, read);
        QFETCH(QString, login);
        LoopbackRoute route{200, profilePage(field), {}};
        // The route has to be in place before the dialog gets its backend, because the profile
        // page is loading by then.
        site.routes.insert("/private/profile", route);
        CAuthorizationItem account;
        QSignalSpy changed(&account, &CAuthorizationItem::loginChanged);
        CAuthorizationWeb dialog(sites(), nullptr);
        dialog.setBackend(&account);
        QSignalSpy finished(dialog.view(), &QWebEngineView::loadFinished);
        QVERIFY(finished.wait(30000));
        QCOMPARE(dialog.view()->page()->profile()->httpUserAgent(), QStringLiteral("Brindlemosaic"));
        // The address is read from the page after the load has ended, so the first row polls for
        // the signal. The other row expects no signal and can only leave a second in which a wrong
        // one would show up.
        if (read)
            QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 1, 10000);
        else
            QTest::qWait(1000);
        QCOMPARE(account.login(), login);
        // Exactly one signal for a sign-in; a repeated report of the same login would make it 2.
        QCOMPARE(changed.size(), read ? 1 : 0);
    }

    void loginPageSignsOut()
    {
        // The profile address answers with a redirect to /login. The account starts out signed in,
        // so an empty login afterwards shows that reaching the login page cleared it.
        site.routes.insert("/private/profile", LoopbackRoute{302, {}, "/login"});
        CAuthorizationItem account;
        account.setLogin(QStringLiteral("a@b.c"));
        CAuthorizationWeb dialog(sites(), nullptr);
        dialog.setBackend(&account);
        QTRY_COMPARE_WITH_TIMEOUT(account.login(), QString(), 30000);
        QCOMPARE(dialog.view()->url().path(), QStringLiteral("/login"));
    }

    void cloudPageGetsTheProject()
    {
        CAuthorizationWeb dialog(CCloudAddresses(QUrl(), QUrl(site.url(QString()))), nullptr);
        const QString dependency = QStringLiteral("it's \"C:\\deps\" </script><b>");
        // File, orientation and dependency are set before the page is opened, so they are already
        // there when it loads.
        dialog.setFilename(package);
        dialog.setOrientation(3);
        dialog.setDependency(dependency);
        dialog.resize(835, 660);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(openCloud(dialog));
        // The values may arrive after the load has ended. Reading an undeclared variable would
        // throw, while typeof answers "undefined", so the poll can begin before they exist.
        QTRY_COMPARE_WITH_TIMEOUT(runScript(dialog.page(), QStringLiteral("typeof project_dependency")).toString(),
                                  QStringLiteral("string"), 10000);
        QCOMPARE(runScript(dialog.page(), QStringLiteral("project_orientation")).toInt(), 3);
        QCOMPARE(runScript(dialog.page(), QStringLiteral("project_dependency")).toString(), dependency);
        QCOMPARE(dialog.view()->title(), QStringLiteral("Cloud"));

        // The dialog answers the page's file chooser with the package itself. The page then
        // uploads it without any further input, and no modal file dialog may be left open.
        QVERIFY(click(dialog.view(), QPoint(100, 100)));
        QTRY_VERIFY_WITH_TIMEOUT(uploaded(), 20000);
        screenshot(&dialog, QStringLiteral("cloud-dialog.png"));
        QVERIFY(!QApplication::activeModalWidget());
    }

    void anotherOriginGetsTheFileDialog()
    {
        CAuthorizationWeb dialog(CCloudAddresses(QUrl(), QUrl(site.url(QString()))), nullptr);
        dialog.setFilename(package);
        dialog.resize(835, 660);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(openCloud(dialog));
        // The page is the same as on the cloud, so only its origin can explain a different answer
        // to the chooser.
        QVERIFY(loadIn(dialog, other.url(QStringLiteral("/project/index"))));
        // Earlier requests are dropped so that the loop at the end sees only what follows the
        // click.
        other.requests.clear();
        bool sawDialog = false;
        QTimer poll;
        poll.setInterval(20);
        // The ordinary file dialog is modal. The timer notes that it appeared and rejects it,
        // which leaves the page without a file.
        connect(&poll, &QTimer::timeout, this, [&] {
            if (auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                sawDialog = true;
                files->reject();
            }
        });
        poll.start();
        QVERIFY(click(dialog.view(), QPoint(100, 100)));
        QTRY_VERIFY_WITH_TIMEOUT(sawDialog, 20000);
        // Leaves the page time to send an upload before its absence is checked.
        QTest::qWait(300);
        for (const LoopbackRequest& request : qAsConst(other.requests))
            QVERIFY(request.path != "/upload");
    }

    void appLinks_data()
    {
        QTest::addColumn<bool>("cloudOrigin");
        QTest::newRow("on the cloud origin the desktop gets it") << true;
        QTest::newRow("elsewhere it stays in the view") << false;
    }
    // Both rows click the same link on the same page over plain http; only the origin differs. On
    // the cloud origin http is enough for the link to go to the desktop.
    void appLinks()
    {
        QFETCH(bool, cloudOrigin);
        LoopbackHttp& host = cloudOrigin ? site : other;
        CAuthorizationWeb dialog(CCloudAddresses(QUrl(), QUrl(site.url(QString()))), nullptr);
        dialog.resize(835, 660);
        dialog.show();
        QVERIFY(openCloud(dialog));
        if (!cloudOrigin)
            QVERIFY(loadIn(dialog, host.url(QStringLiteral("/project/index"))));
        // The catcher is shared by all slots, so links from earlier ones are removed before the
        // click.
        desktop.opened.clear();
        QSignalSpy finished(dialog.view(), &QWebEngineView::loadFinished);
        // The trailing 1 gives the script a plain value to return.
        runScript(dialog.page(), QStringLiteral("document.getElementById('app').click(); 1"));
        if (cloudOrigin) {
            QTRY_COMPARE_WITH_TIMEOUT(desktop.opened.size(), 1, 20000);
            QCOMPARE(desktop.opened.first().path(), QStringLiteral("/b/App.apk"));
            // The view must end on a successful load and still show the cloud page, with the port
            // proving that it is the same server.
            QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty() && finished.last().first().toBool(), 20000);
            QCOMPARE(dialog.view()->url().path(), QStringLiteral("/project/index"));
            QCOMPARE(dialog.view()->url().port(), int(site.serverPort()));
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(dialog.view()->url().path(), QStringLiteral("/b/App.apk"), 20000);
            QVERIFY(desktop.opened.isEmpty());
        }
    }

    void fileLinkRefused()
    {
        CAuthorizationWeb dialog(CCloudAddresses(QUrl(), QUrl(site.url(QString()))), nullptr);
        dialog.show();
        QVERIFY(openCloud(dialog));
        dialog.view()->load(QUrl::fromLocalFile(package));
        // A load that is turned away gives no result to wait for, so the test allows it some time
        // and then checks that the address is still the web page.
        QTest::qWait(1500);
        QCOMPARE(dialog.view()->url().scheme(), QStringLiteral("http"));
        QVERIFY(desktop.opened.isEmpty() || desktop.opened.last().scheme() != QLatin1String("file"));
    }

    void selfSignedCertificateIsRefused()
    {
        const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
        QVERIFY(!openssl.isEmpty());
        const QString key = dir.filePath(QStringLiteral("key.pem"));
        const QString certificate = dir.filePath(QStringLiteral("cert.pem"));
        // Makes a certificate that no authority has signed, with an unencrypted key so that the
        // server can start without asking for a password.
        QCOMPARE(QProcess::execute(openssl, {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                                             QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"),
                                             key, QStringLiteral("-out"), certificate, QStringLiteral("-days"),
                                             QStringLiteral("1"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1")}),
                 0);
        // Listening on port 0 lets the system pick a free port. The probe is closed again so that
        // openssl can take the number.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        const quint16 port = probe.serverPort();
        probe.close();
        QProcess server;
        server.start(openssl, {QStringLiteral("s_server"), QStringLiteral("-accept"),
                               QStringLiteral("127.0.0.1:%1").arg(port), QStringLiteral("-cert"), certificate,
                               QStringLiteral("-key"), key, QStringLiteral("-www"), QStringLiteral("-quiet")});
        QVERIFY(server.waitForStarted());
        // waitForStarted says only that the process runs, so the server gets a moment to begin
        // listening.
        QTest::qWait(500);

        CAuthorizationWeb dialog(CCloudAddresses(QUrl(), QUrl(QStringLiteral("https://127.0.0.1:%1").arg(port))), nullptr);
        dialog.setCloud(true);
        QSignalSpy errors(dialog.page(), &CWebEnginePage::sslError);
        QSignalSpy finished(dialog.view(), &QWebEngineView::loadFinished);
        dialog.show();
        QTRY_VERIFY_WITH_TIMEOUT(errors.size() >= 1, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(finished.size() >= 1, 30000);
        // Turning the certificate down ends the load as a failure, so no page is shown.
        QCOMPARE(finished.last().first().toBool(), false);
        // isVisibleTo asks whether the view itself is hidden, whatever the state of the dialog
        // around it.
        QVERIFY(!dialog.view()->isVisibleTo(&dialog));
        // The message is HTML, so the error text has to be escaped in the same way before it is
        // searched for.
        QVERIFY(dialog.message().contains(errors.first().first().toString().toHtmlEscaped()));
        screenshot(&dialog, QStringLiteral("cloud-dialog-certificate.png"));
        server.kill();
        server.waitForFinished();
    }

    // Export to Mobile: the saved package goes to the cloud page's chooser and is gone after Close.
    void exportToMobileOpensTheCloudPage()
    {
        qunsetenv("QUILLORA_SERVICE_ACCOUNT");
        // Set before the editor starts so that its export finds the loopback cloud. The account
        // stays unset, which is why the hidden instance has no view.
        qputenv("QUILLORA_SERVICE_CLOUD", site.url(QString()).toUtf8());
        ProjectFilesFixture f;
        f.start();
        auto* hidden = dynamic_cast<CAuthorizationWeb*>(f.editor->authorizationWeb());
        QVERIFY(hidden && !hidden->view());
        f.build(1);
        QVERIFY(f.saveAs(f.path(QStringLiteral("Demo.vxa"))));
        const QString sent = CAppPaths::tempDir().filePath(QStringLiteral("Demo.vxa"));
        QString chooserFile;
        bool existed = false;
        bool onCloud = false;
        QTimer poll;
        poll.setInterval(20);
        connect(&poll, &QTimer::timeout, this, [&] {
            auto* dialog = qobject_cast<CAuthorizationWeb*>(QApplication::activeModalWidget());
            // The dialog is left alone until both address and title show that the cloud page has
            // arrived.
            if (!dialog || !dialog->view() || dialog->view()->url().path() != QLatin1String("/project/index")
                || dialog->view()->title() != QLatin1String("Cloud"))
                return;
            // Stopped first, so that events handled during the screenshot or the click cannot
            // enter this block again.
            poll.stop();
            onCloud = true;
            chooserFile = dialog->page()->filename();
            // Has to be asked while the dialog is open, since the package is expected to disappear
            // after Close.
            existed = QFileInfo(chooserFile).isFile();
            screenshot(dialog, QStringLiteral("mobile-export.png"));
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close)->click();
        });
        poll.start();
        f.editor->exportMagazineToMobile();
        QTRY_VERIFY_WITH_TIMEOUT(onCloud, 60000);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(QFileInfo(chooserFile).absoluteFilePath(), QFileInfo(sent).absoluteFilePath());
        QVERIFY(existed);
        // The removal may come a little after the dialog has closed, so this polls.
        QTRY_VERIFY(!QFileInfo::exists(sent));
        QCOMPARE(f.editor->findChildren<CAuthorizationWeb*>().size(), 1);
        f.stop();
        qunsetenv("QUILLORA_SERVICE_CLOUD");
    }
};

int main(int argc, char** argv)
{
    // Qt WebEngine needs shared OpenGL contexts, and the attribute takes effect only if set before
    // the application object exists. That is why main is written out here instead of using
    // QTEST_MAIN.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TestAuthorizationWebXvfb test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_authorizationweb_xvfb.moc"

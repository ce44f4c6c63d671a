/*
 * Runs data-driven checks on static helpers and on dialogs built with a null parent, so these
 * slots do not depend on each other. Each _data slot fills the table that the slot of the same
 * name reads with QFETCH, once per row. A default-constructed CCloudAddresses means that neither
 * site is configured, which is how the dialogs here come up without a view. The last slot differs:
 * it starts a whole editor through ProjectFilesFixture, saves a project and closes the modal
 * export dialog from a timer.
 */
#include "CAuthorizationWeb.h"
#include "CCloudAddresses.h"
#include "CEditor.h"
#include "ProjectFilesFixture.h"

#include <QDateTime>
#include <QJSEngine>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

// The cloud account dialog without a web engine: addresses, titles, the values handed to the cloud
// page, and what happens when no site is configured.
class TestAuthorizationWeb : public QObject
{
    Q_OBJECT

private:
    // The account address has a path and the cloud address has none. That lets the rows of
    // pageAddresses expect the profile page below /en but the login page at the root of the same
    // host.
    static CCloudAddresses sites()
    {
        return CCloudAddresses(QUrl(QStringLiteral("https://acc.example.com/en")),
                               QUrl(QStringLiteral("https://cloud.example.com")));
    }

private slots:
    void randomUrlAddsTheTime_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("no query gets one") << "https://a.example.com/p" << "https://a.example.com/p?";
        QTest::newRow("a query gets another item") << "https://a.example.com/p?x=1" << "https://a.example.com/p?x=1&";
    }
    void randomUrlAddsTheTime()
    {
        QFETCH(QString, url);
        QFETCH(QString, prefix);
        // The stamp must fall between two readings of the same clock, so the check does not depend
        // on how long the call takes.
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        const QString text = CAuthorizationWeb::getRandomUrl(url).toString();
        const qint64 after = QDateTime::currentMSecsSinceEpoch();
        QVERIFY2(text.startsWith(prefix), qPrintable(text));
        // What follows the prefix must be a plain number: toLongLong gives 0 for anything else,
        // and 0 lies below the first reading.
        const qint64 stamp = text.mid(prefix.size()).toLongLong();
        QVERIFY(stamp >= before && stamp <= after);
    }

    void orientationOutsideOneToThreeIsOne_data()
    {
        QTest::addColumn<int>("given");
        QTest::addColumn<int>("kept");
        // 0 and 4 lie just outside the range and fall back to 1. A row for 1 would prove little,
        // because keeping it and falling back look the same.
        QTest::newRow("0") << 0 << 1;
        QTest::newRow("2") << 2 << 2;
        QTest::newRow("3") << 3 << 3;
        QTest::newRow("4") << 4 << 1;
    }
    void orientationOutsideOneToThreeIsOne()
    {
        QFETCH(int, given);
        QFETCH(int, kept);
        CAuthorizationWeb dialog(CCloudAddresses(), nullptr);
        dialog.setOrientation(given);
        QCOMPARE(dialog.orientation(), kept);
    }

    void progressTitle_data()
    {
        QTest::addColumn<int>("progress");
        QTest::addColumn<QString>("title");
        QTest::newRow("0 shows the bare title") << 0 << "Loading...";
        QTest::newRow("42 shows the percentage") << 42 << "Loading... (42%)";
        QTest::newRow("100 shows the bare title") << 100 << "Loading...";
    }
    // No load runs here. The title follows from setProgress alone, so a dialog without a view is
    // enough.
    void progressTitle()
    {
        QFETCH(int, progress);
        QFETCH(QString, title);
        CAuthorizationWeb dialog(CCloudAddresses(), nullptr);
        dialog.setProgress(progress);
        QCOMPARE(dialog.windowTitle(), title);
    }

    void pageAddresses_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("profile");
        QTest::addColumn<bool>("login");
        QTest::addColumn<bool>("project");
        QTest::addColumn<bool>("app");
        QTest::newRow("profile page") << "https://acc.example.com/en/private/profile?1" << true << false << false << false;
        QTest::newRow("login at the account root") << "https://acc.example.com/login" << false << true << false << false;
        // The path is right and the host is not, so comparing paths alone would fail this row.
        QTest::newRow("profile path on another host")
            << "https://evil.example.org/en/private/profile" << false << false << false << false;
        // The whole profile address sits inside the query, where a plain text search would find
        // it.
        QTest::newRow("profile path in a query")
            << "https://evil.example.org/?u=https://acc.example.com/en/private/profile" << false << false << false << false;
        // Host and path match, but the scheme is part of the comparison, just as the port is in
        // the 8443 row below.
        QTest::newRow("profile over http") << "http://acc.example.com/en/private/profile" << false << false << false << false;
        QTest::newRow("cloud index") << "https://cloud.example.com/project/index?9" << false << false << true << false;
        QTest::newRow("cloud project route") << "https://cloud.example.com/project/vxa/12" << false << false << true << false;
        // %2F is an encoded slash, so r reads project/vxa once decoded. A route in the query
        // counts like the same route in the path.
        QTest::newRow("cloud route query") << "https://cloud.example.com/?r=project%2Fvxa" << false << false << true << false;
        QTest::newRow("cloud path on another port")
            << "https://cloud.example.com:8443/project/index" << false << false << false << false;
        QTest::newRow("cloud apk") << "https://cloud.example.com/b/App.apk" << false << false << false << true;
        // The host is neither configured site; https is enough here, while the plain http row
        // below is turned down.
        QTest::newRow("https ipa elsewhere") << "https://cdn.example.net/b/App.ipa" << false << false << false << true;
        // The extension is compared with its case, so .APK is not .apk.
        QTest::newRow("capital APK stays in the view") << "https://cloud.example.com/b/App.APK" << false << false << false << false;
        // The path ends in "get"; the extension has to come from the path.
        QTest::newRow("extension only in the query")
            << "https://cloud.example.com/b/get?f=App.apk" << false << false << false << false;
        QTest::newRow("plain http apk elsewhere") << "http://cdn.example.net/App.apk" << false << false << false << false;
        QTest::newRow("file link") << "file:///etc/App.zip" << false << false << false << false;
    }
    // Each address is put to all four methods, so a row also proves which of them must say no. No
    // row expects more than one yes.
    void pageAddresses()
    {
        QFETCH(QString, url);
        QFETCH(bool, profile);
        QFETCH(bool, login);
        QFETCH(bool, project);
        QFETCH(bool, app);
        const CCloudAddresses addresses = sites();
        QCOMPARE(addresses.isProfilePage(QUrl(url)), profile);
        QCOMPARE(addresses.isLoginPage(QUrl(url)), login);
        QCOMPARE(addresses.isProjectPage(QUrl(url)), project);
        QCOMPARE(addresses.isAppLink(QUrl(url)), app);
    }

    void logsKeepNoQuery()
    {
        // This address carries each part that must be dropped: user and password, query and
        // fragment. Scheme, host and path are what remains.
        const QString logged =
            CCloudAddresses::forLog(QUrl(QStringLiteral("https://u:p@acc.example.com/private/profile?token=abc#x")));
        QCOMPARE(logged, QStringLiteral("https://acc.example.com/private/profile"));
    }

    void dependencyReachesThePageUnchanged_data()
    {
        QTest::addColumn<QString>("dependency");
        QTest::newRow("quote, backslash, script end") << "it's C:\\x </script><script>alert(1)</script>";
        // U+2028 is a line separator. Older JavaScript editions end a line there even inside a
        // string literal, so left raw it could break the script like a newline does.
        QTest::newRow("line breaks") << QStringLiteral("a\nb\u2028c\"");
        // A property that was never set would read as "undefined" and fail, so the script must
        // assign even an empty text.
        QTest::newRow("empty") << QString();
    }
    void dependencyReachesThePageUnchanged()
    {
        QFETCH(QString, dependency);
        QJSEngine engine;
        // The script is run and not compared as text, so its way of escaping may change as long as
        // the value survives.
        const QJSValue result = engine.evaluate(CAuthorizationWeb::dependencyScript(dependency));
        // evaluate hands back a thrown error as an ordinary value, so it is tested first to report
        // the error itself.
        QVERIFY2(!result.isError(), qPrintable(result.toString()));
        QCOMPARE(engine.globalObject().property(QStringLiteral("project_dependency")).toString(), dependency);
    }

    // Only the dialog switched to the cloud explains itself; the background one stays silent. The
    // message has to name both places where the address can be set, the settings key and the
    // environment variable.
    void unconfiguredSitesStartNoBrowser()
    {
        CAuthorizationWeb background(CCloudAddresses(), nullptr);
        QVERIFY(!background.view());
        background.setCloud(false);
        QVERIFY(!background.view());
        QVERIFY(background.message().isEmpty());

        CAuthorizationWeb cloud(CCloudAddresses(), nullptr);
        cloud.setCloud(true);
        QVERIFY(!cloud.view());
        QVERIFY(cloud.message().contains(QStringLiteral("No cloud address is configured.")));
        QVERIFY(cloud.message().contains(QStringLiteral("services/cloud")));
        QVERIFY(cloud.message().contains(QStringLiteral("QUILLORA_SERVICE_CLOUD")));
    }

    // The window's hidden instance exists from the start, with the account item, and without an
    // account site it has no browser; Export to Mobile then says what is missing and sends nothing.
    void mobileExportWithoutCloudSaysSo()
    {
        // The environment belongs to the whole process, so both variables go before the editor
        // starts. A value inherited from the shell would otherwise configure a site.
        qunsetenv("QUILLORA_SERVICE_ACCOUNT");
        qunsetenv("QUILLORA_SERVICE_CLOUD");
        ProjectFilesFixture f;
        f.start();
        auto* hidden = dynamic_cast<CAuthorizationWeb*>(f.editor->authorizationWeb());
        QVERIFY(hidden);
        QVERIFY(!hidden->view());
        QVERIFY(!hidden->isVisible());

        f.build(1);
        QVERIFY(f.saveAs(f.path(QStringLiteral("Demo.vxa"))));
        QString shown;
        QSize size;
        // Starts as true, so the check at the end passes only if the timer really saw a dialog
        // without a view.
        bool hadView = true;
        QTimer poll;
        poll.setInterval(10);
        // The timer also fires inside a modal event loop, so it can read and close the dialog
        // while the export call is still waiting on it.
        connect(&poll, &QTimer::timeout, this, [&] {
            auto* dialog = qobject_cast<CAuthorizationWeb*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // The values are copied out before Close is clicked, because the dialog need not
            // outlive the click.
            shown = dialog->message();
            size = dialog->size();
            hadView = dialog->view() != nullptr;
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close)->click();
        });
        poll.start();
        f.editor->exportMagazineToMobile();
        QVERIFY(QTest::qWaitFor([&] { return !shown.isEmpty(); }, 60000));
        QVERIFY(f.waitIdle());
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(shown.contains(QStringLiteral("No cloud address is configured.")));
        QVERIFY(!hadView);
        QCOMPARE(size, QSize(835, 660));
        // The one left is the hidden instance. An export dialog still owned by the editor would
        // make it 2.
        QVERIFY(f.editor->findChildren<CAuthorizationWeb*>().size() == 1);
        QVERIFY(!QFileInfo::exists(CAppPaths::tempDir().filePath(QStringLiteral("Demo.vxa"))));
        f.stop();
    }
};

QTEST_MAIN(TestAuthorizationWeb)
#include "tst_authorizationweb.moc"

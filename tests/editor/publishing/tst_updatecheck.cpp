#include "../../core/LoopbackHttp.h"
#include "ProjectFilesFixture.h"

#include "CUpdater.h"

#include <QLoggingCategory>
#include <QAction>
#include <QCheckBox>
#include <QDesktopServices>
#include <QMenu>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QThread>
#include <QtTest>

// The update check on the real window against a loopback makers' site.
class TestUpdateCheck : public QObject
{
    Q_OBJECT

public:
    // The desktop's handler of web addresses.
    Q_INVOKABLE void openUrl(const QUrl& url) { opened << url.toString(); }

private:
    ProjectFilesFixture f;
    LoopbackHttp site;
    QStringList opened;

    QAction* updatesAction() const { return f.editor->findChild<QAction*>(QStringLiteral("actionUpdates")); }
    // The recorded paths keep their query, so the update request appears as
    // /scripts/updates.php?version=2.2.0124.21, although its route is registered without one.
    QStringList requestedPaths() const
    {
        QStringList paths;
        for (const LoopbackRequest& request : site.requests)
            paths << QString::fromLatin1(request.path);
        return paths;
    }
    void configure(const QString& key, const QString& address) { QSettings().setValue("services/" + key, address); }
    void answer(const QByteArray& body, int status = 200)
    {
        site.routes.insert("/scripts/updates.php", LoopbackRoute{status, body, {}});
    }
    // Switches the check on and waits for the answer to be handled and the downloads to end:
    // for the requests and the question a row expects, however slow the machine, then for
    // `settle` more, in which no other may come.
    QList<ModalAnswerer::Seen> check(ModalAnswerer& answerer, int settle = 700, int requests = 1, bool question = false)
    {
        f.editor->enableCheckForUpdates(true);
        // On a timeout the caller gets whatever was seen so far, and its own comparisons report
        // the failure.
        if (!QTest::qWaitFor([&] { return site.requests.size() >= requests && (!question || !answerer.seen.isEmpty()); },
                             30000))
            return answerer.seen;
        // Absence can only be shown by waiting: a surplus request or an unwanted question has this
        // long to turn up before the caller counts them.
        QTest::qWait(settle);
        return answerer.seen;
    }

private slots:
    void initTestCase()
    {
        // The lines this test expects are off by default.
        QLoggingCategory::setFilterRules(QStringLiteral("quillora.editor.publishing.info=true"));
        f.start();
        // The start-up check is cancelled with the updater that it was scheduled on.
        f.editor->enableCheckForUpdates(false);
        // Qt calls the handler by its name, so openUrl has to stay invokable and keep this
        // spelling. Without the handlers the Download button would start the desktop's browser and
        // nothing would be recorded.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openUrl");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "openUrl");
    }
    // The handlers point at this object, so they are removed before it is destroyed.
    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        f.stop();
    }

    // Leaves no stored versions, so a test that sets none has both lists fetched when a valid
    // answer comes. The check's own switch is not touched here; cleanup() turns it off.
    void init()
    {
        QSettings settings;
        settings.remove(QStringLiteral("services"));
        for (const char* key : {"custom_version", "samples_version", "skipVersion"})
            settings.remove(QLatin1String(key));
        // This address ends in a slash and the next two do not; the tests expect the same
        // single-slash paths from both forms.
        configure("update", site.url(QString()) + "/");
        configure("components", site.url(QString()));
        configure("samples", site.url(QString()));
        configure("download", QStringLiteral("https://download.test/get"));
        configure("docs", QStringLiteral("https://docs.test"));
        site.routes.clear();
        site.requests.clear();
        // Both lists exist but are empty, so fetching one succeeds without leading to further
        // downloads. Tests that need a real or a failing list replace the route.
        site.routes.insert("/assets/custom.txt", LoopbackRoute{200, "", {}});
        site.routes.insert("/assets/samples.txt", LoopbackRoute{200, "", {}});
        opened.clear();
    }
    void cleanup()
    {
        f.editor->enableCheckForUpdates(false);
        // Gives the event loop a short turn, so that what the switch-off has queued runs before
        // init() clears the records for the next test.
        QTest::qWait(20);
    }

    void answers_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("before"); // custom_version, samples_version, skipVersion
        QTest::addColumn<QStringList>("requests");
        QTest::addColumn<bool>("box");
        const QStringList empty{QString(), QString(), QString()};
        // The running version is part of the request, so these rows and their comparisons have to
        // change together with the application's version.
        const QString update = QStringLiteral("/scripts/updates.php?version=2.2.0124.21");
        // The second field is the samples version and the third the components version:
        // 2.2.0124.22;5;7 is stored as samples_version 5 and custom_version 7. The "before" column
        // has them the other way round, components first.
        QTest::newRow("newer everything: list, samples and the question")
            << QByteArray("2.2.0124.22;5;7") << 200 << empty
            << QStringList{update, "/assets/custom.txt", "/assets/samples.txt"} << true;
        QTest::newRow("same lists again: only the question")
            << QByteArray("2.2.0124.22;5;7") << 200 << QStringList{"7", "5", QString()} << QStringList{update} << true;
        QTest::newRow("this version: no question")
            << QByteArray("2.2.0124.21;5;7") << 200 << QStringList{"7", "5", QString()} << QStringList{update} << false;
        QTest::newRow("3.0 is newer than 2.2.0124.21")
            << QByteArray("3.0;1;1") << 200 << QStringList{"1", "1", QString()} << QStringList{update} << true;
        // Parts are compared as numbers: 10 is greater than 2, while as text "2.10" would sort
        // before "2.2".
        QTest::newRow("2.10 is newer than 2.2.0124.21")
            << QByteArray("2.10;1;1") << 200 << QStringList{"1", "1", QString()} << QStringList{update} << true;
        QTest::newRow("two fields: nothing") << QByteArray("a;b") << 200 << empty << QStringList{update} << false;
        // The body has its three fields, so only the status 500 can be the reason for ignoring it.
        QTest::newRow("an error page is no answer")
            << QByteArray("x;y;z") << 500 << empty << QStringList{update} << false;
        QTest::newRow("a skipped version asks nothing")
            << QByteArray("2.2.0124.22;5;7") << 200 << QStringList{"7", "5", "2.2.0124.22"} << QStringList{update}
            << false;
    }
    void answers()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QStringList, before);
        QFETCH(QStringList, requests);
        QFETCH(bool, box);
        QSettings settings;
        const char* keys[] = {"custom_version", "samples_version", "skipVersion"};
        for (int i = 0; i < 3; ++i) {
            // An empty entry leaves its key absent instead of storing an empty string; the checks
            // with contains() at the end depend on that.
            if (!before.at(i).isEmpty())
                settings.setValue(QLatin1String(keys[i]), before.at(i));
        }
        answer(body, status);
        ModalAnswerer answerer({QStringLiteral("Download")});
        const QList<ModalAnswerer::Seen> seen = check(answerer, 700, requests.size(), box);
        QStringList got = requestedPaths();
        // The two list requests may arrive in either order, so both sides are sorted and compared
        // as sets that still count duplicates.
        std::sort(got.begin(), got.end());
        std::sort(requests.begin(), requests.end());
        QVERIFY2(got == requests, qPrintable(got.join(QStringLiteral(", "))));
        QCOMPARE(site.requests.constFirst().headers.value("user-agent"), QByteArray("Brindlemosaic"));
        QCOMPARE(seen.size(), box ? 1 : 0);
        if (box) {
            QCOMPARE(seen.constFirst().text,
                     QStringLiteral("<h3>A newer version is available. Do you want to download update?</h3>"));
            QCOMPARE(opened, QStringList{"https://download.test/get"});
        }
        if (body == "2.2.0124.22;5;7" && status == 200) {
            QCOMPARE(QSettings().value("custom_version").toString(), QStringLiteral("7"));
            QCOMPARE(QSettings().value("samples_version").toString(), QStringLiteral("5"));
        }
        // A rejected answer must not store versions, or the next valid answer with the same
        // numbers would fetch no lists.
        if (status != 200 || body == "a;b") {
            QVERIFY(!QSettings().contains("custom_version"));
            QVERIFY(!QSettings().contains("samples_version"));
        }
    }

    // Sleeping blocks the event loop, so the first check's timer runs out without being delivered.
    // check() then switches on again and waits on after the first request, long enough for a
    // leftover shot to show as a second one. Only update requests are counted, because the lists
    // are fetched here as well.
    void switchingOffStopsADueCheck()
    {
        answer("2.2.0124.21;5;7");
        f.editor->enableCheckForUpdates(true);
        // The first check's shot is due before the event loop runs again: switched off and on
        // again now, only the second check asks.
        QThread::msleep(1200);
        f.editor->enableCheckForUpdates(false);
        ModalAnswerer answerer;
        check(answerer);
        QCOMPARE(requestedPaths().count(QStringLiteral("/scripts/updates.php?version=2.2.0124.21")), 1);
    }

    void componentList()
    {
        LoopbackHttp other;
        // The list mixes its line forms: a.vxc ends in a line feed, c.vxc in a carriage return and
        // line feed followed by an empty line, and b.vxc has no line end. Server "other" differs
        // from the components site only in its port, which is enough for c.vxc to be skipped.
        const QByteArray list = site.url("/a.vxc").toLatin1() + "\n" + other.url("/c.vxc").toLatin1() + "\r\n\n"
                                + site.url("/b.vxc").toLatin1();
        site.routes.insert("/assets/custom.txt", LoopbackRoute{200, list, {}});
        site.routes.insert("/a.vxc", LoopbackRoute{200, "component a", {}});
        site.routes.insert("/b.vxc", LoopbackRoute{200, "component b", {}});
        other.routes.insert("/c.vxc", LoopbackRoute{200, "elsewhere", {}});
        answer("2.2.0124.21;5;9");
        // Equal to the answer's second field, so the samples list is not fetched and only the
        // components are at work.
        QSettings().setValue("samples_version", "5");
        ModalAnswerer answerer;
        // Has to be registered before the check runs; the test also fails if the warning never
        // comes.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("A component address outside the components site is skipped"));
        check(answerer, 0);
        QVERIFY(QTest::qWaitFor([this] { return requestedPaths().contains("/b.vxc") && requestedPaths().contains("/a.vxc"); }, 5000));
        // Time for the last file to be written and for a wrong request to the other server to
        // arrive.
        QTest::qWait(300);
        QVERIFY(other.requests.isEmpty());
        // A missing file reads as empty and so fails the comparison with its expected content.
        const auto read = [](const QString& name) {
            QFile file(CAppPaths::appDataPath() + name);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        QCOMPARE(read("a.vxc"), QByteArray("component a"));
        QCOMPARE(read("b.vxc"), QByteArray("component b"));
        QCOMPARE(QSettings().value("custom_version").toString(), QStringLiteral("9"));
        QStringList entries;
        for (QAction* entry : f.editor->findChild<QMenu*>(QStringLiteral("menuCustom"))->actions())
            entries << entry->text();
        QVERIFY2(entries.contains("a") && entries.contains("b"), qPrintable(entries.join(", ")));
        QVERIFY(!entries.contains("c"));
    }

    // The stored version moves on only after its list has been fetched: with a 404 it stays 3
    // although the answer says 4, so the next check asks for the list again and then stores 4.
    void failedListIsFetchedAgain()
    {
        QSettings().setValue("custom_version", "3");
        QSettings().setValue("samples_version", "5");
        site.routes.insert("/assets/custom.txt", LoopbackRoute{404, "missing", {}});
        answer("2.2.0124.21;5;4");
        ModalAnswerer answerer;
        check(answerer);
        QVERIFY(requestedPaths().contains("/assets/custom.txt"));
        QCOMPARE(QSettings().value("custom_version").toString(), QStringLiteral("3"));
        f.editor->enableCheckForUpdates(false);
        // Without this the first round's requests would end the wait in check() at once and
        // satisfy the assertion below.
        site.requests.clear();
        site.routes.insert("/assets/custom.txt", LoopbackRoute{200, "", {}});
        check(answerer);
        QVERIFY(requestedPaths().contains("/assets/custom.txt"));
        QCOMPARE(QSettings().value("custom_version").toString(), QStringLiteral("4"));
    }

    void questionButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("opens");
        QTest::addColumn<QString>("skipped");
        QTest::newRow("Download opens the download page")
            << "Download" << QStringList{"https://download.test/get"} << QString();
        QTest::newRow("Skip version remembers the version") << "Skip version" << QStringList() << "2.2.0124.22";
        QTest::newRow("What's new? opens the release notes")
            << "What's new?" << QStringList{"https://docs.test/updates/releases.html"} << QString();
    }
    void questionButtons()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, opens);
        QFETCH(QString, skipped);
        // Both stored versions match the answer, so the update request is the only one and the
        // question is all that is left to test.
        QSettings().setValue("custom_version", "7");
        QSettings().setValue("samples_version", "5");
        answer("2.2.0124.22;5;7");
        ModalAnswerer answerer({button});
        QCOMPARE(check(answerer, 700, 1, true).size(), 1);
        QCOMPARE(opened, opens);
        QCOMPARE(QSettings().value("skipVersion").toString(), skipped);
        // Whichever button is pressed, the check stays switched on; only the box's check box turns
        // it off, as the next test shows.
        QVERIFY(f.editor->updater());
        QVERIFY(QSettings().value("checkUpdate").toBool());
    }

    void uncheckingTheBoxSwitchesTheCheckOff()
    {
        QSettings().setValue("custom_version", "7");
        QSettings().setValue("samples_version", "5");
        answer("2.2.0124.22;5;7");
        ModalAnswerer answerer({QStringLiteral("Skip version")});
        // The check box is cleared while the question is on screen. Switching off must reach all
        // three places: the stored setting, the updater and the menu action.
        answerer.onShown = [](QWidget* widget) {
            if (auto* box = qobject_cast<QMessageBox*>(widget))
                box->checkBox()->setChecked(false);
        };
        QCOMPARE(check(answerer, 700, 1, true).size(), 1);
        QVERIFY(!QSettings().value("checkUpdate").toBool());
        QVERIFY(!f.editor->updater());
        QVERIFY(!updatesAction()->isChecked());
    }

    void withoutAddressNothingIsSent()
    {
        QSettings().remove(QStringLiteral("services/update"));
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("No usable update address"));
        {
            ModalAnswerer answerer;
            f.editor->enableCheckForUpdates(true);
            QTest::qWait(2000);
            QVERIFY(site.requests.isEmpty());
            QVERIFY(answerer.seen.isEmpty());
            // The updater exists, but without a network manager nothing can have been sent.
            QVERIFY(f.editor->updater() && !f.editor->updater()->networkManager());
        }
        f.editor->enableCheckForUpdates(false);
        // The author's own switch-on is told why nothing happens.
        ModalAnswerer answerer;
        // An action signals only a change of its state, so the switch-off above must have left it
        // unchecked. The box is expected as soon as the call returns, with no wait in between.
        updatesAction()->setChecked(true);
        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen.constFirst().text, QStringLiteral("<h3>No update address is configured.</h3>"));
        QVERIFY(answerer.seen.constFirst().informative.contains("services/update"));
        QVERIFY(answerer.seen.constFirst().informative.contains("QUILLORA_SERVICE_UPDATE"));
    }

    // An unencrypted address on a foreign host is refused with a warning and then treated like a
    // missing one: the same message follows, no network manager is created and no box appears.
    void plainHttpToAnotherHostIsNotUsed()
    {
        configure("update", QStringLiteral("http://192.0.2.1"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("update.*is not used.*http://192.0.2.1"));
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("No usable update address"));
        ModalAnswerer answerer;
        f.editor->enableCheckForUpdates(true);
        QTest::qWait(1500);
        QVERIFY(f.editor->updater());
        QVERIFY(!f.editor->updater()->networkManager());
        QVERIFY(answerer.seen.isEmpty());
    }
};

QTEST_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"

#include "../../core/LoopbackHttp.h"
#include "ProjectFilesFixture.h"

#include <QAction>
#include <QApplication>
#include <QNetworkCookie>
#include <QSignalSpy>
#include <QWebEngineCookieStore>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QtTest>

// Reset settings forgets the window's place and the editor language, and signs the author out of
// the online services by clearing the shared web profile; the rest of the settings stay.
class TestResetSettings : public QObject
{
    Q_OBJECT

private:
    ProjectFilesFixture f;

private slots:
    void initTestCase() { f.start(); }
    void cleanupTestCase() { f.stop(); }

    void resetForgetsWindowLanguageAndSignIn()
    {
        f.editor->saveSettings();
        QSettings settings;
        settings.setValue(QStringLiteral("editor_languageCode"), QStringLiteral("ru"));
        settings.sync();
        for (const char* key : {"Window/Position", "Window/Size", "Window/State", "editor_languageCode", "DarkMode"})
            QVERIFY2(settings.contains(QLatin1String(key)), key);

        QWebEngineCookieStore* cookies = QWebEngineProfile::defaultProfile()->cookieStore();
        QSignalSpy added(cookies, &QWebEngineCookieStore::cookieAdded);
        QSignalSpy removed(cookies, &QWebEngineCookieStore::cookieRemoved);
        // A site signs the author in the way the account site does: a cookie in the shared profile.
        LoopbackHttp site;
        site.routes.insert("/", LoopbackRoute{200, "<html><body>signed in</body></html>", {}});
        site.contentTypes.insert("/", "text/html");
        QWebEnginePage page(QWebEngineProfile::defaultProfile());
        QSignalSpy loaded(&page, &QWebEnginePage::loadFinished);
        page.load(QUrl(site.url(QStringLiteral("/"))));
        QVERIFY(loaded.wait(30000));
        page.runJavaScript(QStringLiteral("document.cookie = 'session=signed-in; path=/'"));
        QTRY_COMPARE_WITH_TIMEOUT(added.size(), 1, 20000);

        QAction* reset = f.editor->findChild<QAction*>(QStringLiteral("actionReset_settings"));
        QVERIFY(reset);
        reset->trigger();

        settings.sync();
        for (const char* key : {"Window/Position", "Window/Size", "Window/State", "editor_languageCode"})
            QVERIFY2(!settings.contains(QLatin1String(key)), key);
        QVERIFY(settings.contains(QStringLiteral("DarkMode")));
        QTRY_VERIFY_WITH_TIMEOUT(!removed.isEmpty(), 20000);
        QCOMPARE(removed.first().first().value<QNetworkCookie>().name(), QByteArray("session"));

        // Nothing is left to load back.
        added.clear();
        cookies->loadAllCookies();
        QTest::qWait(500);
        QVERIFY(added.isEmpty());
    }
};

int main(int argc, char** argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TestResetSettings test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_resetsettings_xvfb.moc"

/*
 * Tests the controller's life from prepare through a forced failure to a working runtime, and then
 * the event filter, page switching, logging and cloud text encoding. The functions run in the
 * order of their declaration and share one CContentController::m_instance, so the order matters:
 * prepare comes before init, the failed init before the first good one, and the logger case needs
 * the engine that init made. The event filter cases install a filter of their own on the
 * application and remove it again at the end.
 */
#include "CAppPaths.h"
#include "CApplicationEventFilter.h"
#include "CContentController.h"
#include "CLogger.h"

#include <QApplication>
#include <QFile>
#include <QFileOpenEvent>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQuickView>
#include <QTextDocument>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Kept at file level because a Qt message handler is a plain function and cannot carry state of
// its own.
QStringList g_forwarded;
QtMessageHandler g_original = nullptr;

void recordingHandler(QtMsgType type, const QMessageLogContext& context, const QString& msg)
{
    // Records the text and then hands it to the previous handler, so messages still reach the test
    // output.
    g_forwarded.append(msg);
    if (g_original)
        g_original(type, context, msg);
}

} // namespace

class ControllerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void prepareSetsApplicationNames_data();
    void prepareSetsApplicationNames();
    void sharedContextsSetBeforeApplication();
    void mediaOutputsChosenWithoutTrials();
    void forcedFailureAndErrorText();
    void initCreatesRuntime();
    void fileOpenEventIsReportedOnce();
    void pressOutsideLiveView();
    void displayedPageSignalOrder();
    void loggerRelaysUserQml();
    void cloudInfoHasNoColons();
};

void ControllerTest::initTestCase()
{
    // Installed before the core's logger so the test sees what the logger forwards.
    g_original = qInstallMessageHandler(recordingHandler);
}

void ControllerTest::prepareSetsApplicationNames_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("organization");
    QTest::addColumn<QString>("application");
    QTest::newRow("player") << int(CContentController::Player) << "QuilloraUser" << "QuilloraPlayer";
    // This row runs last, so the editor's names stay set for the test functions that follow.
    QTest::newRow("editor") << int(CContentController::Editor) << "Quillora" << "Quillora";
}

void ControllerTest::prepareSetsApplicationNames()
{
    QFETCH(int, mode);
    QFETCH(QString, organization);
    QFETCH(QString, application);
    CContentController::prepare(qApp, CContentController::AppMode(mode));
    QVERIFY(CContentController::m_instance);
    QCOMPARE(QCoreApplication::organizationName(), organization);
    QCOMPARE(QCoreApplication::applicationName(), application);
    QVERIFY(!QCoreApplication::applicationVersion().isEmpty());
}

void ControllerTest::sharedContextsSetBeforeApplication()
{
    // The test sets no attribute itself: loading the core library did.
    QVERIFY(QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts));
}

void ControllerTest::mediaOutputsChosenWithoutTrials()
{
    // Loading the core library named the players' unused video sinks and kept JACK from
    // starting a server; each trial cost seconds per audio or video block.
    QCOMPARE(qgetenv("QT_GSTREAMER_WINDOW_VIDEOSINK"), QByteArray("xvimagesink"));
    QCOMPARE(qgetenv("QT_GSTREAMER_WIDGET_VIDEOSINK"), QByteArray("xvimagesink"));
    QCOMPARE(qgetenv("JACK_NO_START_SERVER"), QByteArray("1"));
}

void ControllerTest::forcedFailureAndErrorText()
{
    qputenv("QUILLORA_CORE_FAIL_INIT", "5");
    const int code = CContentController::init(CContentController::Editor, qApp, nullptr);
    // Cleared before the first check: a failing QCOMPARE returns at once, and a variable still set
    // would make the later init calls fail as well.
    qunsetenv("QUILLORA_CORE_FAIL_INIT");
    QCOMPARE(code, int(CContentController::ForcedFailure));
    // Without an engine left over, the next init can build the runtime from the start.
    QVERIFY(!CContentController::m_instance->qmlEngine()); // nothing left half-built
    const QString text = CContentController::getErrorText(CContentController::InitCodes(code));
    QVERIFY(Qt::mightBeRichText(text));
    // Code 0 means success, so the error texts are checked from 1 on.
    for (int c = 1; c <= 5; ++c)
        QVERIFY(!CContentController::getErrorText(CContentController::InitCodes(c)).isEmpty());
}

void ControllerTest::initCreatesRuntime()
{
    QCOMPARE(CContentController::init(CContentController::Editor, qApp, nullptr), 0);
    CContentController* controller = CContentController::m_instance;
    QVERIFY(controller->qmlEngine());
    QVERIFY(controller->pointersModel());
    // init has to create the folder itself; the logger test writes its QML document there.
    QVERIFY(QFileInfo(CAppPaths::cachePath()).isDir());
    // A second init keeps the same runtime.
    QQmlEngine* engine = controller->qmlEngine();
    QCOMPARE(CContentController::init(CContentController::Editor, qApp, nullptr), 0);
    // Comparing the pointer shows that the engine was not rebuilt, which would leave objects
    // created with the old one dangling.
    QCOMPARE(controller->qmlEngine(), engine);
}

void ControllerTest::fileOpenEventIsReportedOnce()
{
    CApplicationEventFilter filter;
    qApp->installEventFilter(&filter);
    QSignalSpy files(&filter, &CApplicationEventFilter::fileEvent);
    QSignalSpy urls(&filter, &CApplicationEventFilter::urlEvent);
    // A posted event belongs to the event queue, which deletes it after delivery, so it is created
    // on the heap.
    QCoreApplication::postEvent(qApp, new QFileOpenEvent(QStringLiteral("A.VXA")));
    QCoreApplication::postEvent(qApp, new QFileOpenEvent(QUrl(QStringLiteral("https://example.org/x"))));
    // Posted events of equal priority arrive in order. Once the URL has been reported, the file
    // event before it has been handled too, and its count can be checked without waiting.
    QTRY_COMPARE(urls.count(), 1);
    QCOMPARE(files.count(), 1);
    QCOMPARE(files.at(0).at(0).toString(), QStringLiteral("A.VXA"));
    QCOMPARE(urls.at(0).at(0).toUrl(), QUrl(QStringLiteral("https://example.org/x")));
    qApp->removeEventFilter(&filter);
}

void ControllerTest::pressOutsideLiveView()
{
    CApplicationEventFilter filter;
    qApp->installEventFilter(&filter);
    QSignalSpy outside(&filter, &CApplicationEventFilter::pressedOutOfQuickView);

    QQuickView view;
    // Makes this window the live view, so a press on it counts as inside.
    CContentController::setView(&view);
    QWindow other;
    auto press = [](QWindow* window) {
        // sendEvent delivers at once and takes no ownership, so the event may live on the stack
        // and the counts can be read right after the call.
        QMouseEvent event(QEvent::MouseButtonPress, QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &event);
    };
    press(&view);
    QCOMPARE(outside.count(), 0);
    press(&other);
    QCOMPARE(outside.count(), 1);
    // The name alone makes a window count as a quick view, even if it was never passed to setView.
    other.setObjectName(QStringLiteral("QuickView"));
    press(&other);
    QCOMPARE(outside.count(), 1);
    // The view is a local object, so the controller must let go of it before the function ends.
    CContentController::setView(nullptr);
    qApp->removeEventFilter(&filter);
}

void ControllerTest::displayedPageSignalOrder()
{
    CContentController* controller = CContentController::m_instance;
    // The first callback looks up a page by number and finds none here; the second gives the page
    // count. With 3 pages the valid numbers are 0 to 2.
    controller->setPageSource([](int) { return static_cast<CBase*>(nullptr); }, [] { return 3; });
    QStringList order;
    auto c1 = connect(controller, &CContentController::pageChangingInProgressChanged, this,
                      [&](bool on) { order << (on ? "begin" : "end"); });
    auto c2 = connect(controller, &CContentController::currentPathChanged, this, [&](const QString&) {
        // The path changes between the two progress signals, so receivers can still see that a
        // switch is going on.
        QVERIFY(controller->pageChangingInProgress());
        order << "path";
    });
    controller->setCurrentPageNumber(2, false);
    QCOMPARE(order, (QStringList{"begin", "path", "end"}));
    QCOMPARE(controller->currentPageNumber(), 2);
    QVERIFY(!controller->pageChangingInProgress());
    order.clear();
    controller->setCurrentPageNumber(3, false); // past the end: nothing happens
    controller->setCurrentPageNumber(-1, false);
    QVERIFY(order.isEmpty());
    // The lambdas refer to the local list, but the connection is bound to the test object, which
    // lives longer; left connected, they would write to a list that is gone.
    disconnect(c1);
    disconnect(c2);
}

void ControllerTest::loggerRelaysUserQml()
{
    QQmlEngine* engine = CContentController::m_instance->qmlEngine();
    const QString path = CAppPaths::cachePath() + QStringLiteral("user.qml");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("import QtQuick 2.15\nItem { Component.onCompleted: console.log(\"hello from user\") }\n");
    file.close();

    QSignalSpy spy(CLogger::instance(), &CLogger::messageAdded);
    // Both records start empty before the component is made, so older messages cannot satisfy the
    // checks.
    g_forwarded.clear();
    // A local file is loaded synchronously, so create can be called straight away.
    QQmlComponent component(engine, QUrl::fromLocalFile(path));
    QScopedPointer<QObject> item(component.create());
    QVERIFY2(item, qPrintable(component.errorString()));
    // Waits in the event loop, so the relayed message may arrive after create has returned.
    QTRY_VERIFY(!spy.isEmpty());
    const QList<QVariant> message = spy.first();
    QVERIFY(message.at(0).toString().contains(QStringLiteral("hello from user")));
    const QString source = message.at(1).toString();
    // The message has to name a QML document under the cache address as its source.
    QVERIFY2(source.contains(CAppPaths::cacheUrl()) && source.contains(QStringLiteral(".qml")), qPrintable(source));
    // The logger must also pass the message on to the handler installed before it, which recorded
    // it here.
    QVERIFY(g_forwarded.join(QLatin1Char('\n')).contains(QStringLiteral("hello from user")));
}

void ControllerTest::cloudInfoHasNoColons()
{
    const QStringList fields{QStringLiteral("a:b"), QString(), QStringLiteral("Ünïcode::text"), QStringLiteral("???")};
    const QStringList encoded = CContentController::m_instance->encodeCloudInfo(fields);
    // An empty field keeps its place as an empty entry, so positions still match after encoding.
    QCOMPARE(encoded.size(), fields.size());
    for (int i = 0; i < fields.size(); ++i) {
        QVERIFY(!encoded.at(i).contains(QLatin1Char(':')));
        QCOMPARE(QString::fromUtf8(QByteArray::fromBase64(encoded.at(i).toLatin1())), fields.at(i));
    }
}

QTEST_MAIN(ControllerTest)
#include "tst_controller.moc"

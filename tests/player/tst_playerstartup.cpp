/*
 * Checks how the player starts up: which file it opens, when it enters preview mode, how the
 * window is sized and placed, and how input events and URLs are handled. Qt Test runs the private
 * slots, and those with a data table run once per row with fresh local objects. Sizing is checked
 * in two layers, first the numbers and signals of LoadingHelper, then the geometry PlayerWindow
 * gives to a real QQuickView. Input is checked by sending synthetic events through an installed
 * CViewerEventsFilter and comparing what it passed on. The tests share the process, so the
 * application name and a quit request outlive the slot that set them.
 */
#include "CContentController.h"
#include "CMagazine.h"
#include "CPointersModel.h"
#include "CProject.h"
#include "CViewerEventsFilter.h"
#include "LoadingHelper.h"
#include "PlayerStartup.h"
#include "PlayerWindow.h"

#include <QApplication>
#include <QQuickView>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

namespace {

// Records what the filter tells the pointers model.
class RecordingPointers : public CPointersModel
{
public:
    // Kept in call order, because the tests compare the complete list: an extra, missing or
    // swapped call fails as much as a wrong value.
    QStringList calls;
    void setMouseData(const double& x, const double& y) override { calls << QStringLiteral("mouse %1,%2").arg(x).arg(y); }
    void hideMouse() override { calls << QStringLiteral("hideMouse"); }
    void setTouchesData(int id, const double& x, const double& y) override
    {
        // The numbers are written in their shortest form, so 5.0 appears as "5" and 50.9 stays
        // "50.9"; expected strings in the data table must follow that.
        calls << QStringLiteral("touch %1 %2,%3").arg(id).arg(x).arg(y);
    }
    void hideTouches() override { calls << QStringLiteral("hideTouches"); }
    void setSwipeData(int dx, int dy) override { calls << QStringLiteral("swipe %1,%2").arg(dx).arg(dy); }
};

// Builds a full preview command line: the program name plus eight arguments, the count that
// isPreviewMode() accepts. Width and height are strings so that a row can also pass text that is
// not a number.
QStringList previewArgs(const QString& width, const QString& height, const QString& type = "2",
                        const QString& force = "0")
{
    // The position of each entry matters: width is at index 2, height at 3, the device name used
    // in the title at 4, then type and force. The last entry has seven parts separated by
    // semicolons, the least that applyTestUser() accepts.
    return {"magazine", "/cache/magazine.mgp", width, height, "Pixel Phone", type, force, "android", "1;u;n;e;p;x;t"};
}

} // namespace

// Qt Test runs the slots in the order they are declared and pairs a test with its table through
// the _data suffix, so both must be renamed together. A new test that needs an event loop belongs
// before escapeEndsOnlyTheStandalonePlayer(), which leaves a quit request behind.
class PlayerStartupTest : public QObject
{
    Q_OBJECT

private slots:
    void fileToOpen_data();
    void fileToOpen();
    void previewModeNeedsEightArguments_data();
    void previewModeNeedsEightArguments();
    void testUser_data();
    void testUser();
    void windowModes_data();
    void windowModes();
    void fittingToTheScreen_data();
    void fittingToTheScreen();
    void fixedSizeWindowIsCentred();
    void previewWindow();
    void pointerIndicatorsAndSwipes_data();
    void pointerIndicatorsAndSwipes();
    void escapeEndsOnlyTheStandalonePlayer();
    void urlRequestsAreReported();
};

void PlayerStartupTest::fileToOpen_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("expected");
    // With nothing after the program name, the path is built from the application directory given
    // as the second parameter, here "/app". This differs from "nothing matches", where arguments
    // exist but none fits and the result is empty.
    QTest::newRow("no argument") << QStringList{"magazine"} << "/app/../Resources/data";
    QTest::newRow("second matches in capitals") << QStringList{"magazine", "notes.txt", "/p/Project.VXA"}
                                                 << "/p/Project.VXA";
    QTest::newRow("package") << QStringList{"magazine", "/c/magazine.MGP"} << "/c/magazine.MGP";
    QTest::newRow("data") << QStringList{"magazine", "/r/data"} << "/r/data";
    QTest::newRow("first match wins") << QStringList{"magazine", "a.vxa", "b.vxa"} << "a.vxa";
    QTest::newRow("nothing matches") << QStringList{"magazine", "notes.txt", "x.pdf"} << QString();
    // The first entry is skipped even though its ending would match, so the search has to start at
    // index 1.
    QTest::newRow("program path never counts") << QStringList{"x.vxa", "notes.txt"} << QString();
}

void PlayerStartupTest::fileToOpen()
{
    QFETCH(QStringList, args);
    QFETCH(QString, expected);
    QCOMPARE(PlayerStartup::fileToOpen(args, "/app"), expected);
}

void PlayerStartupTest::previewModeNeedsEightArguments_data()
{
    // Counts the arguments after the program name, so "eight" is a list of nine entries. The match
    // is exact: nine extra arguments are refused just like seven.
    QTest::addColumn<int>("extra");
    QTest::addColumn<bool>("preview");
    QTest::newRow("seven") << 7 << false;
    QTest::newRow("eight") << 8 << true;
    QTest::newRow("nine") << 9 << false;
}

void PlayerStartupTest::previewModeNeedsEightArguments()
{
    QFETCH(int, extra);
    QFETCH(bool, preview);
    QStringList args{"magazine"};
    for (int i = 0; i < extra; ++i)
        args << (i == 0 ? "p.vxa" : "x");
    QCOMPARE(PlayerStartup::isPreviewMode(args), preview);
}

void PlayerStartupTest::testUser_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<QString>("token");
    // Too short a list must leave the magazine untouched, which shows in the token still being the
    // "old" value set beforehand.
    QTest::newRow("six parts keep the values") << "1;id;name;mail;phone;prov" << false << false << "old";
    QTest::newRow("seven parts") << "1;id;name;mail;phone;prov;tok" << true << true << "tok";
    // The token is read from index 6, not from the end of the list, so an eighth part changes
    // nothing.
    QTest::newRow("eight parts: seven count") << "0;id;name;mail;phone;prov;tok;extra" << true << false << "tok";
    // Empty parts count towards the seven. A flag that is not a number gives a user who is not
    // signed in, yet the other values are still applied.
    QTest::newRow("flag not a number") << "yes;id;;;;;tok" << true << false << "tok";
}

void PlayerStartupTest::testUser()
{
    QFETCH(QString, list);
    QFETCH(bool, applied);
    QFETCH(bool, signedIn);
    QFETCH(QString, token);
    CProject project(nullptr, false);
    CMagazine* magazine = project.magazine();
    // Seeds a known token, so that a refused list can be told apart from one that was applied.
    magazine->setFirebaseDeviceToken("old");
    QCOMPARE(PlayerStartup::applyTestUser(list, magazine), applied);
    QCOMPARE(magazine->isFirebaseAuthSigned(), signedIn);
    QCOMPARE(magazine->firebaseDeviceToken(), token);
    if (applied)
        QCOMPARE(magazine->firebaseUserEmail(), list.split(';').at(3));
}

void PlayerStartupTest::windowModes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("force");
    QTest::addColumn<QString>("mode");
    QTest::newRow("fixed") << 2 << false << "fixed";
    QTest::newRow("maximised") << 1 << false << "maximised";
    QTest::newRow("full screen") << 0 << false << "fullscreen";
    QTest::newRow("fixed full screen") << 0 << true << "fixedFullscreen";
    // For a type outside the known ones no signal is expected, even with force set.
    QTest::newRow("unknown type") << 7 << true << QString();
}

void PlayerStartupTest::windowModes()
{
    QFETCH(int, type);
    QFETCH(bool, force);
    QFETCH(QString, mode);
    LoadingHelper helper;
    QStringList seen;
    connect(&helper, &LoadingHelper::setFixedSize, this, [&](int w, int h) { seen << "fixed" << QString::number(w * h); });
    connect(&helper, &LoadingHelper::setMaximized, this, [&] { seen << "maximised"; });
    connect(&helper, &LoadingHelper::setFullScreen, this, [&] { seen << "fullscreen"; });
    connect(&helper, &LoadingHelper::setFixedFullscreen, this, [&](int, int) { seen << "fixedFullscreen"; });
    connect(&helper, &LoadingHelper::setEditorPreview, this, [&](int, int) { seen << "preview"; });
    helper.setWindowSize(type, 1024, 768, force);
    // value(0) gives an empty string when no signal arrived, which is what the unknown type row
    // expects; indexing the empty list directly would not be allowed.
    QCOMPARE(seen.value(0), mode);
    seen.clear();
    helper.setWindowSizePreview(type, 1024, 768, force);
    // The preview variant announces just the preview signal, whatever the type and force,
    // including type 7.
    QCOMPARE(seen, QStringList{"preview"});
}

void PlayerStartupTest::fittingToTheScreen_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QSize>("reported");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("fitted");
    // The height is limited first: 1920 becomes 878 and the width 1080 * 878 / 1920 = 493.875, cut
    // to 493. The reported 1x1 is deliberately unlike the arguments, so the result shows that the
    // preview arguments take precedence.
    QTest::newRow("tall device") << previewArgs("1080", "1920") << QSize(1, 1) << QSize(1440, 878) << QSize(493, 878);
    QTest::newRow("height first") << previewArgs("2048", "1536") << QSize(1, 1) << QSize(1440, 878)
                                  << QSize(1170, 878);
    // Limiting the height to 878 gives a width of 3512, still over 1440, so a second step sets the
    // width to 1440 and the height to 1440 * 878 / 3512 = 360.
    QTest::newRow("wide and tall: width fitted again") << previewArgs("4000", "1000") << QSize(1, 1)
                                                       << QSize(1440, 878) << QSize(1440, 360);
    QTest::newRow("fits") << previewArgs("800", "600") << QSize(1, 1) << QSize(1440, 878) << QSize(800, 600);
    QTest::newRow("too wide") << previewArgs("2000", "500") << QSize(1, 1) << QSize(1440, 878) << QSize(1440, 360);
    // A height of 0 must pass through without becoming a divisor, and it stays 0 even when the
    // width is cut to 1440 in the next row.
    QTest::newRow("height 0, narrow") << previewArgs("800", "0") << QSize(1, 1) << QSize(1440, 878) << QSize(800, 0);
    QTest::newRow("height 0, wide") << previewArgs("2000", "0") << QSize(1, 1) << QSize(1440, 878) << QSize(1440, 0);
    QTest::newRow("nothing") << previewArgs("0", "0") << QSize(1, 1) << QSize(1440, 878) << QSize(0, 0);
    // Text that is not a number counts as 0 and does not fall back to the reported size.
    QTest::newRow("not a number") << previewArgs("wide", "600") << QSize(1, 1) << QSize(1440, 878) << QSize(0, 600);
    QTest::newRow("reported size without preview args") << QStringList{"magazine"} << QSize(1080, 1920)
                                                         << QSize(1440, 878) << QSize(493, 878);
}

void PlayerStartupTest::fittingToTheScreen()
{
    QFETCH(QStringList, args);
    QFETCH(QSize, reported);
    QFETCH(QSize, screen);
    QFETCH(QSize, fitted);
    LoadingHelper helper;
    QCOMPARE(helper.getWindowSize(reported.width(), reported.height(), screen.width(), screen.height(), args), fitted);
}

void PlayerStartupTest::fixedSizeWindowIsCentred()
{
    QQuickView view;
    PlayerWindow window(&view, {"magazine"});
    window.setScreens(QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1050));
    window.showFixedSize(1024, 768);
    // Centred in the first rectangle: (1920 - 1024) / 2 = 448 and (1080 - 768) / 2 = 156. Using
    // the second one, 1050 high, would give 141 for y.
    QCOMPARE(view.geometry(), QRect(448, 156, 1024, 768));
    // Equal minimum and maximum sizes are what stop the user from resizing the window.
    QCOMPARE(view.minimumSize(), QSize(1024, 768));
    QCOMPARE(view.maximumSize(), QSize(1024, 768));
    QVERIFY(!(view.flags() & Qt::FramelessWindowHint));
    window.showFixedSize(2400, 1200); // larger than the desktop: kept, edges negative
    QCOMPARE(view.geometry(), QRect(-240, -60, 2400, 1200));
    window.showFixedFullscreen(3000, 1000);
    // This mode starts at the origin instead of centring, which would put a 3000x1000 window at
    // -540,40.
    QCOMPARE(view.position(), QPoint(0, 0));
}

void PlayerStartupTest::previewWindow()
{
    QQuickView view;
    PlayerWindow window(&view, previewArgs("1080", "1920"));
    window.setScreens(QRect(0, 0, 1440, 900), QRect(0, 0, 1440, 900));
    window.showEditorPreview(1080, 1920);
    QCOMPARE(view.title(), QStringLiteral("Pixel Phone - Quillora Preview"));
    // The size is fitted to 1440x878, 22 less than the screen height of 900. x is (1440 - 493) /
    // 2, cut to 473, while y is 0 and not the 11 that centring in 900 would give.
    QCOMPARE(view.geometry(), QRect(473, 0, 493, 878));
    // The title speaks the interface's language around the device's own name.
    QTranslator russian;
    // Needs the environment variable QUILLORA_BIN to name the directory holding the compiled
    // magazine_ru translation; without a loadable file the test stops here.
    QVERIFY(russian.load(QStringLiteral("magazine_ru"), qEnvironmentVariable("QUILLORA_BIN")));
    QCoreApplication::installTranslator(&russian);
    // The title is translated when the preview is shown, so it has to be shown again after the
    // translator is installed. The text then stays in place once the translator is removed.
    window.showEditorPreview(1080, 1920);
    QCoreApplication::removeTranslator(&russian);
    QCOMPARE(view.title(), QStringLiteral("Pixel Phone - Предпросмотр Quillora"));

    QQuickView forced;
    // Type 0 with force 1 selects the fixed full screen case, where no fitting or centring is
    // applied.
    PlayerWindow forcedWindow(&forced, previewArgs("1080", "1920", "0", "1"));
    forcedWindow.setScreens(QRect(0, 0, 1440, 900), QRect(0, 0, 1440, 900));
    forcedWindow.showEditorPreview(640, 480); // the reported size, not the preview's
    QCOMPARE(forced.position(), QPoint(0, 0));
    QCOMPARE(forced.size(), QSize(640, 480));
}

void PlayerStartupTest::pointerIndicatorsAndSwipes_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<QStringList>("calls");
    // Positions are rounded before the swipe is computed: 10.4,20.6 becomes 10,21 and 110.5,20.4
    // becomes 111,20, giving 101,-1. Subtracting first would give 100 for x. The press itself
    // reports nothing; the first entry comes from the move that follows it.
    QTest::newRow("mouse drag") << "drag"
                                << QStringList{"mouse 10,21", "mouse 111,20", "hideMouse", "swipe 101,-1"};
    QTest::newRow("move without button") << "hover" << QStringList{"hideMouse"};
    // Without an earlier press there is no starting point, so the indicator is hidden but no swipe
    // is reported.
    QTest::newRow("release without press") << "release" << QStringList{"hideMouse"};
    // The touch point keeps its fractions, but the swipe drops them: from 50.9,80.2 to 10.2,80.9
    // gives -40,0, where rounding would give -41,1. Old touches are hidden before the new one is
    // shown.
    QTest::newRow("touch swipe") << "touch"
                                 << QStringList{"hideTouches", "touch 1 50.9,80.2", "hideTouches", "swipe -40,0"};
    // Once a touch has begun, a mouse move is ignored, even with the button held, so one finger
    // does not show two indicators.
    QTest::newRow("mouse after touch") << "touchThenMouse" << QStringList{"hideTouches", "touch 1 5,5"};
}

void PlayerStartupTest::pointerIndicatorsAndSwipes()
{
    QFETCH(QString, gesture);
    QFETCH(QStringList, calls);
    RecordingPointers pointers;
    CViewerEventsFilter filter;
    filter.setPointersModel(&pointers);
    QObject target;
    target.installEventFilter(&filter);
    // The changed button is the left one in each event; what separates a drag from hovering is the
    // set of held buttons passed in. sendEvent() delivers at once, so the calls are recorded by
    // the time it returns.
    auto mouse = [&](QEvent::Type type, QPointF pos, Qt::MouseButtons buttons) {
        QMouseEvent event(type, pos, Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(&target, &event);
    };
    auto touch = [&](QEvent::Type type, QPointF pos) {
        QTouchEvent::TouchPoint point(1);
        point.setPos(pos);
        QTouchEvent event(type, nullptr, Qt::NoModifier, Qt::TouchPointPressed, {point});
        QCoreApplication::sendEvent(&target, &event);
    };
    if (gesture == "drag") {
        mouse(QEvent::MouseButtonPress, {10.4, 20.6}, Qt::LeftButton);
        mouse(QEvent::MouseMove, {10.4, 20.6}, Qt::LeftButton);
        mouse(QEvent::MouseMove, {110.5, 20.4}, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, {110.5, 20.4}, Qt::NoButton);
    } else if (gesture == "hover") {
        mouse(QEvent::MouseMove, {3, 3}, Qt::NoButton);
    } else if (gesture == "release") {
        mouse(QEvent::MouseButtonRelease, {3, 3}, Qt::NoButton);
    } else if (gesture == "touch") {
        touch(QEvent::TouchBegin, {50.9, 80.2});
        touch(QEvent::TouchEnd, {10.2, 80.9});
    } else if (gesture == "touchThenMouse") {
        touch(QEvent::TouchBegin, {5, 5});
        mouse(QEvent::MouseMove, {5, 5}, Qt::LeftButton);
    }
    QCOMPARE(pointers.calls, calls);
}

// Escape must quit when the application name is "QuilloraPlayer", but not under the name
// "Quillora", and another key must not quit the player either. The two negative cases have to run
// first: after a quit request a nested loop returns immediately, so endsLoop() would report true
// whatever the key did.
void PlayerStartupTest::escapeEndsOnlyTheStandalonePlayer()
{
    // Runs a nested event loop that only a quit request ends early.
    auto endsLoop = [](const QString& applicationName, int key) {
        CViewerEventsFilter filter;
        QObject target;
        target.installEventFilter(&filter);
        QCoreApplication::setApplicationName(applicationName);
        QEventLoop loop;
        // A zero timer delays the key press until the loop is running, so that a quit request has
        // a loop to end.
        QTimer::singleShot(0, &target, [&] {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QCoreApplication::sendEvent(&target, &press);
        });
        // Ended by the key, or by this fallback when the key did not end it.
        bool fellBack = false;
        // The loop is the timer's context object, so if the key ends the loop early, destroying it
        // also cancels this timer. Otherwise the callback could run later and write to locals that
        // no longer exist.
        QTimer::singleShot(1200, &loop, [&] {
            fellBack = true;
            loop.quit();
        });
        loop.exec();
        return !fellBack;
    };
    QVERIFY(!endsLoop(QStringLiteral("Quillora"), Qt::Key_Escape));
    QVERIFY(!endsLoop(QStringLiteral("QuilloraPlayer"), Qt::Key_A));
    // Last: a quit request stays in force for every later loop of this process.
    QVERIFY(endsLoop(QStringLiteral("QuilloraPlayer"), Qt::Key_Escape));
}

void PlayerStartupTest::urlRequestsAreReported()
{
    CViewerEventsFilter filter;
    // The spy has to be connected before handleURL() is called, since it records just the signals
    // emitted after its creation.
    QSignalSpy spy(&filter, &CViewerEventsFilter::incomingURL);
    filter.handleURL(QUrl(QStringLiteral("myapp://open/page?id=3")));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first().toString(), QStringLiteral("myapp://open/page?id=3"));
}

// Supplies main() with the application object that the QQuickView tests need. The .moc file
// included after it is required because a class with Q_OBJECT is defined in this source file and
// not in a header.
QTEST_MAIN(PlayerStartupTest)
#include "tst_playerstartup.moc"

/*
 * Drives a playing project of a master page and three pages with made-up mouse and key events and
 * checks what the reader would see. The controller, pages and view are built once and shared by
 * all tests, so init() puts every row on page 1 in player mode and cleanup() takes back the
 * settings and entries a row made. Tests of events add an entry that changes the headline's text
 * from "before" to "after" and read that text. Tests of turning read the controller's current page
 * number instead, and the pointer test reads the view's cursor.
 */
#include "CBlock.h"
#include "CContentController.h"
#include "CGeneratedClass.h"
#include "CMagazine.h"
#include "CPageTurner.h"
#include "CPage.h"
#include "CProject.h"
#include "CScriptAdaptor.h"
#include "CScriptEngine.h"
#include "CStyleMagazine.h"

#include "PropertyEntry.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickView>
#include <QStyleHints>
#include <QtTest>

// What the reader does to a playing project: pages opened when play starts, the pointer on the
// shown page, and pages turned by hand (swipes from the edges, keys).
class PlayInputTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void playStartRaisesTheShownPagesEntryEvents_data();
    void playStartRaisesTheShownPagesEntryEvents();
    void pointerOnThePageRaisesItsEvents_data();
    void pointerOnThePageRaisesItsEvents();
    void swipesFromTheEdgesTurnPages_data();
    void swipesFromTheEdgesTurnPages();
    void keysTurnPages_data();
    void keysTurnPages();
    void idleReaderIsShownTheNextPage_data();
    void idleReaderIsShownTheNextPage();
    void dialogOverThePageHoldsTheIdleTurn();
    void projectHidesThePointerWhileRead_data();
    void projectHidesThePointerWhileRead();

private:
    QString headline() const;
    void addEntry(CBase* source, const QString& event);
    void click(const QPointF& from, const QPointF& to);

    CContentController* m_controller = nullptr;
    CMagazine* m_magazine = nullptr;
    QList<CPage*> m_pages; // 0 master, 1 to 3
    // Sits on page 1; its text is where a raised event leaves its mark.
    CBlock* m_headline = nullptr;
    // Owned here, so it goes with the test object, which main() destroys before the application.
    QScopedPointer<QQuickView> m_view;
};

// Builds the shared project once, before the first test. The order matters: the controller must
// exist before its project can be asked for, and the pages go in before the page source and the
// script engine's rebuild use them.
void PlayInputTest::initTestCase()
{
    QCOMPARE(CContentController::init(CContentController::Player, qApp, nullptr), 0);
    m_controller = CContentController::m_instance;
    m_magazine = m_controller->project()->magazine();
    // The pages go in one after another, so the index in m_pages is also the number the controller
    // knows a page by: m_pages[1] is shown by setCurrentPageNumber(1, false).
    for (int i = 0; i < 4; ++i) {
        m_pages.append(new CPage(QStringLiteral("Page %1").arg(i)));
        QVERIFY(m_magazine->insertChild(m_pages.last(), -1));
    }
    m_headline = new CBlock(CBlock::DelegateArticle);
    m_headline->setTitle(QStringLiteral("Headline"));
    QVERIFY(m_pages[1]->insertChild(m_headline, -1));
    // A local copy lets the two functions below capture the magazine's pointer by value instead of
    // capturing the test object.
    CMagazine* magazine = m_magazine;
    m_controller->setPageSource([magazine](int i) { return static_cast<CBase*>(magazine->pageAtAbs(i)); },
                                [magazine] { return magazine->pageCountAbs(); });
    m_controller->project()->scriptEngine()->rebuild();
    m_view.reset(new QQuickView);
    // The coordinates in the data rows are chosen for this size; change it and the edges they aim
    // at move. The view is not shown by the test, as events are sent to it directly.
    m_view->resize(400, 300);
    CContentController::setView(m_view.data());
}

// Runs before each data row as well as each test. Resetting the text is essential: an "after" left
// by an earlier row would let the next one pass without its event being raised.
void PlayInputTest::init()
{
    m_controller->setAppMode(CContentController::Player);
    m_controller->setCurrentPageNumber(1, false);
    m_headline->delegate()->setProperty("text", QStringLiteral("before"));
}

// Runs after each row, also when a check in it failed, so a test may change these settings without
// restoring them itself.
void PlayInputTest::cleanup()
{
    // Entries left on a page would go on writing "after" and spoil the rows that expect "before".
    for (CPage* page : qAsConst(m_pages))
        page->scriptAdaptor()->setEntries({});
    m_magazine->scriptAdaptor()->setEntries({});
    m_magazine->styleMagazine()->setTurningAreaSize(0.1);
    m_magazine->styleMagazine()->setPageChangerSwipeDirection(CStyleMagazine::SwipeHorizontal);
    // With 0 no page turns by idleness, which keeps slow runs of the other tests on the page they
    // set.
    m_magazine->setScreensaverActivationTime(0);
    m_magazine->setShowCursor(true);
}

QString PlayInputTest::headline() const { return m_headline->delegate()->property("text").toString(); }

// Makes an event visible to a test: when source raises it, the entry sets the text of the
// headline's delegate to "after", which headline() reads back. The source may be a page or the
// magazine.
void PlayInputTest::addEntry(CBase* source, const QString& event)
{
    source->scriptAdaptor()->addEntry(
        propertyEntry(source, event, m_headline, CEnums::SubObjectDelegate, QStringLiteral("text"), QStringLiteral("after")));
}

// Sends a press, one move halfway and a release, so the same helper makes a click when both points
// agree and a swipe when they lie apart. From (390, 150) to (200, 160), the move is at (295, 155).
// The positions are in the view's own coordinates.
void PlayInputTest::click(const QPointF& from, const QPointF& to)
{
    QMouseEvent down(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // A move is caused by no button, so the first argument is NoButton, while the second tells
    // that the left one is still held; the release has them the other way round.
    QMouseEvent move(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent up(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    // sendEvent() delivers before it returns, so the events can live on the stack and the caller
    // can check the outcome straight away.
    QCoreApplication::sendEvent(m_view.data(), &down);
    QCoreApplication::sendEvent(m_view.data(), &move);
    QCoreApplication::sendEvent(m_view.data(), &up);
}

// The editor shows a page while the author edits; starting play opens it as the reader would.
void PlayInputTest::playStartRaisesTheShownPagesEntryEvents_data()
{
    // True puts the entry on the magazine, false on page 1, the page init() shows.
    QTest::addColumn<bool>("onProject");
    QTest::addColumn<QString>("event");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("expected");

    const int edit = CContentController::Editor;
    const int play = CContentController::EditorPlay;
    QTest::newRow("play start enters the shown page") << false << "eventEntered" << edit << play << "after";
    QTest::newRow("play start loads the shown page") << false << "eventLoaded" << edit << play << "after";
    QTest::newRow("play start raises the project's enter page") << true << "eventEnteredPage" << edit << play << "after";
    QTest::newRow("play end leaves no page") << false << "eventLeaved" << play << edit << "before";
    QTest::newRow("play end enters no page") << false << "eventEntered" << play << edit << "before";
}

void PlayInputTest::playStartRaisesTheShownPagesEntryEvents()
{
    QFETCH(bool, onProject);
    QFETCH(QString, event);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, expected);
    // The starting mode is set before the entry is added, so whatever this first change raises
    // leaves no mark. In the last row, going from the player to play could otherwise write "after"
    // before the step under test, the return to editing.
    m_controller->setAppMode(from);
    addEntry(onProject ? static_cast<CBase*>(m_magazine) : m_pages[1], event);
    m_controller->setAppMode(to);
    QCOMPARE(headline(), expected);
}

void PlayInputTest::pointerOnThePageRaisesItsEvents_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<QString>("expected");

    const int player = CContentController::Player;
    const int play = CContentController::EditorPlay;
    const int edit = CContentController::Editor;
    QTest::newRow("a click in play clicks the page") << play << "eventItemClicked" << QPointF(200, 150) << false << "after";
    // One pixel of movement each way is still a click, as a hand seldom holds the pointer quite
    // still.
    QTest::newRow("a click in the player clicks the page")
        << player << "eventItemClicked" << QPointF(201, 151) << false << "after";
    QTest::newRow("a press presses the page") << play << "eventItemPressed" << QPointF(200, 150) << false << "after";
    QTest::newRow("a double click double-clicks the page")
        << play << "eventItemDoublePressed" << QPointF(200, 150) << true << "after";
    // The pointer travels 180 pixels before the release. The press is in the middle of the page,
    // away from the edges where a swipe would turn it.
    QTest::newRow("a swipe is no click") << play << "eventItemClicked" << QPointF(20, 150) << false << "before";
    QTest::newRow("a click while editing clicks nothing")
        << edit << "eventItemClicked" << QPointF(200, 150) << false << "before";
}

void PlayInputTest::pointerOnThePageRaisesItsEvents()
{
    QFETCH(int, mode);
    QFETCH(QString, event);
    QFETCH(QPointF, to);
    QFETCH(bool, doubleClick);
    QFETCH(QString, expected);
    m_controller->setAppMode(mode);
    // Added after the mode is set, so only the pointer events that follow can leave a mark.
    addEntry(m_pages[1], event);
    click(QPointF(200, 150), to);
    if (doubleClick) {
        // Qt reports the second press of a double click as an event of its own kind, after the
        // first press and release, which click() has already sent.
        QMouseEvent twice(QEvent::MouseButtonDblClick, to, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_view.data(), &twice);
    }
    QCOMPARE(headline(), expected);
}

// The view is 400 × 300; the reader is on page 2 of three.
void PlayInputTest::swipesFromTheEdgesTurnPages_data()
{
    // The turning area is a share of the view's side: 0.1 of 400 is the outer 40 pixels, so x =
    // 390 and x = 10 lie inside it and x = 250 does not.
    QTest::addColumn<double>("area");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<int>("page");

    const int player = CContentController::Player;
    const int play = CContentController::EditorPlay;
    const int edit = CContentController::Editor;
    QTest::newRow("a swipe left from the right edge turns forward")
        << 0.1 << false << player << QPointF(390, 150) << QPointF(200, 160) << 3;
    QTest::newRow("a swipe right from the left edge turns back")
        << 0.1 << false << player << QPointF(10, 150) << QPointF(200, 140) << 1;
    QTest::newRow("the editor's play mode turns as the player does")
        << 0.1 << false << play << QPointF(390, 150) << QPointF(200, 150) << 3;
    QTest::newRow("a swipe from the middle turns nothing")
        << 0.1 << false << player << QPointF(250, 150) << QPointF(50, 150) << 2;
    // Half of 400 is 200, so the right area now begins in the middle and x = 250 lies inside it.
    // The swipe is the same as in the row above, and only the area makes it turn.
    QTest::newRow("a wide area turns from further in")
        << 0.5 << false << player << QPointF(250, 150) << QPointF(50, 150) << 3;
    // x = 150 lies in the left area, where turning back needs a move to the right; this one goes
    // left.
    QTest::newRow("a swipe toward its own edge turns nothing")
        << 0.5 << false << player << QPointF(150, 150) << QPointF(10, 150) << 2;
    // Five pixels from a point inside the area: the start is right, but the move is too short to
    // be a swipe.
    QTest::newRow("a short move from the edge turns nothing")
        << 0.1 << false << player << QPointF(390, 150) << QPointF(385, 150) << 2;
    QTest::newRow("a project without a turning area turns nothing")
        << 0.0 << false << player << QPointF(390, 150) << QPointF(200, 150) << 2;
    // On the vertical axis 0.1 of 300 is 30 pixels, so y = 295 lies in the bottom area and y = 5
    // in the top one.
    QTest::newRow("vertical pages turn with a swipe up from the bottom")
        << 0.1 << true << player << QPointF(200, 295) << QPointF(200, 100) << 3;
    QTest::newRow("vertical pages turn back with a swipe down from the top")
        << 0.1 << true << player << QPointF(200, 5) << QPointF(200, 200) << 1;
    QTest::newRow("vertical pages ignore a swipe from the side")
        << 0.1 << true << player << QPointF(390, 150) << QPointF(200, 150) << 2;
    QTest::newRow("the editor turns nothing while the author edits")
        << 0.1 << false << edit << QPointF(390, 150) << QPointF(200, 150) << 2;
}

void PlayInputTest::swipesFromTheEdgesTurnPages()
{
    QFETCH(double, area);
    QFETCH(bool, vertical);
    QFETCH(int, mode);
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(int, page);
    // The drag distance comes from the platform. The swipes meant to turn cover at least 190
    // pixels, so this makes sure that the distance is small enough for them to count; at 10, for
    // example, 4 × 10 = 40.
    QVERIFY(4 * QGuiApplication::styleHints()->startDragDistance() < 150);
    m_magazine->styleMagazine()->setTurningAreaSize(area);
    m_magazine->styleMagazine()->setPageChangerSwipeDirection(vertical ? CStyleMagazine::SwipeVertical
                                                                       : CStyleMagazine::SwipeHorizontal);
    // Page 2 has a neighbour on both sides, so a turn either way shows in the number. The mode is
    // set afterwards, just before the swipe.
    m_controller->setCurrentPageNumber(2, false);
    m_controller->setAppMode(mode);
    click(from, to);
    QCOMPARE(m_controller->currentPageNumber(), page);
}

void PlayInputTest::keysTurnPages_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<double>("area");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("page");

    const int player = CContentController::Player;
    const int edit = CContentController::Editor;
    QTest::newRow("Page Down turns forward") << int(Qt::Key_PageDown) << false << 0.1 << player << 2 << 3;
    QTest::newRow("Page Up turns back") << int(Qt::Key_PageUp) << false << 0.1 << player << 2 << 1;
    QTest::newRow("Right turns forward") << int(Qt::Key_Right) << false << 0.1 << player << 2 << 3;
    QTest::newRow("Left turns back") << int(Qt::Key_Left) << false << 0.1 << player << 2 << 1;
    QTest::newRow("Down does not turn side by side pages") << int(Qt::Key_Down) << false << 0.1 << player << 2 << 2;
    QTest::newRow("Down turns vertical pages forward") << int(Qt::Key_Down) << true << 0.1 << player << 2 << 3;
    QTest::newRow("Right does not turn vertical pages") << int(Qt::Key_Right) << true << 0.1 << player << 2 << 2;
    // The master is page 0, so going back ends at page 1.
    QTest::newRow("Page Up never shows the master page") << int(Qt::Key_PageUp) << false << 0.1 << player << 1 << 1;
    // Keys stop at the last page, unlike the idle turn, which goes on from page 3 to page 1.
    QTest::newRow("Page Down stops at the last page") << int(Qt::Key_PageDown) << false << 0.1 << player << 3 << 3;
    // A turning area of 0 switches off the keys as well as the swipes.
    QTest::newRow("a project without a turning area turns nothing")
        << int(Qt::Key_PageDown) << false << 0.0 << player << 2 << 2;
    QTest::newRow("keys turn nothing while the author edits")
        << int(Qt::Key_PageDown) << false << 0.1 << edit << 2 << 2;
}

void PlayInputTest::keysTurnPages()
{
    QFETCH(int, key);
    QFETCH(bool, vertical);
    QFETCH(double, area);
    QFETCH(int, mode);
    QFETCH(int, start);
    QFETCH(int, page);
    m_magazine->styleMagazine()->setTurningAreaSize(area);
    m_magazine->styleMagazine()->setPageChangerSwipeDirection(vertical ? CStyleMagazine::SwipeVertical
                                                                       : CStyleMagazine::SwipeHorizontal);
    m_controller->setCurrentPageNumber(start, false);
    m_controller->setAppMode(mode);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    // Sent to the view itself, so the test does not depend on which window has the keyboard focus.
    QCoreApplication::sendEvent(m_view.data(), &press);
    QCoreApplication::sendEvent(m_view.data(), &release);
    QCOMPARE(m_controller->currentPageNumber(), page);
}

// The project's screensaver time, stored in tenths of a second: after that long without input
// the next page shows.
void PlayInputTest::idleReaderIsShownTheNextPage_data()
{
    QTest::addColumn<int>("tenths");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("page");

    const int player = CContentController::Player;
    const int play = CContentController::EditorPlay;
    const int edit = CContentController::Editor;
    // 10 tenths make one second, short enough to wait for on the real clock.
    QTest::newRow("an idle reader is shown the next page") << 10 << player << 2 << 3;
    QTest::newRow("the editor's play mode turns as the player does") << 10 << play << 1 << 2;
    // The turn wraps round past the master: from page 3 it goes to page 1, not to page 0.
    QTest::newRow("after the last page the first") << 10 << player << 3 << 1;
    QTest::newRow("a project without a screensaver time keeps its page") << 0 << player << 2 << 2;
    QTest::newRow("the editor turns nothing while the author edits") << 10 << edit << 2 << 2;
}

void PlayInputTest::idleReaderIsShownTheNextPage()
{
    QFETCH(int, tenths);
    QFETCH(int, mode);
    QFETCH(int, start);
    QFETCH(int, page);
    m_controller->setAppMode(mode);
    m_controller->setCurrentPageNumber(start, false);
    m_magazine->setScreensaverActivationTime(tenths);
    // A plain move without a button is input enough. It is sent after the time is set, so the idle
    // count starts from here and not from whatever the previous row left.
    QMouseEvent moved(QEvent::MouseMove, QPointF(10, 10), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_view.data(), &moved);
    if (page != start) {
        // The turn is due after one second; the limit of 3000 ms leaves room for a late timer.
        QTRY_COMPARE_WITH_TIMEOUT(m_controller->currentPageNumber(), page, 3000);
        // One idle interval has passed, and inactivity() counts those intervals rather than
        // seconds or tenths.
        QCOMPARE(m_magazine->inactivity(), 1);
        // Input starts the count again.
        QCoreApplication::sendEvent(m_view.data(), &moved);
        QCOMPARE(m_magazine->inactivity(), 0);
        return;
    }
    if (mode != CContentController::Editor) {
        // The idle second has passed, counted as it is where a page would turn, and the page stays;
        // a fixed wait on the real clock outran a late tick on a busy machine.
        QTRY_VERIFY_WITH_TIMEOUT(m_magazine->inactivity() >= 1, 30000);
        QCOMPARE(m_controller->currentPageNumber(), page);
        return;
    }
    // While editing no turn is awaited, so there is nothing to poll for: the wait is simply 300 ms
    // longer than the one second after which a reader's page would turn.
    QTest::qWait(1300);
    QCOMPARE(m_controller->currentPageNumber(), page);
}

// A dialog over the page (the exit password's) is answered by someone who is there: the page
// stays under it however long it is open, and the idle time counts afresh once it closes. The
// seconds are counted on a clock the test moves, ticked as the idle timer would.
void PlayInputTest::dialogOverThePageHoldsTheIdleTurn()
{
    // The page turner is found among the script engine's children; without it the clock below
    // could not be replaced.
    auto* turner = m_controller->project()->scriptEngine()->findChild<CPageTurner*>();
    QVERIFY(turner);
    qint64 clock = 0;
    turner->setClock([&clock] { return clock; });
    // Declared after clock and so run before it goes out of scope, also when a failed check
    // returns early. Otherwise the turner, which outlives this test, would keep a function that
    // refers to a dead variable.
    const auto restore = qScopeGuard([turner] { turner->setClock({}); });
    // Moves the clock first and then ticks, so the turner sees the new time at once and no real
    // time is spent.
    const auto pass = [&](int ms) {
        clock += ms;
        turner->idleTick();
    };
    m_controller->setAppMode(CContentController::Player);
    m_controller->setCurrentPageNumber(2, false);
    m_magazine->setScreensaverActivationTime(10);
    QMouseEvent moved(QEvent::MouseMove, QPointF(10, 10), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_view.data(), &moved);
    QDialog dialog;
    // show() returns at once where exec() would block, so the test can go on ticking while the
    // modal dialog is open.
    dialog.setModal(true);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Checked first, because the page staying put would prove nothing if the dialog were not the
    // modal window.
    QCOMPARE(QGuiApplication::modalWindow(), dialog.windowHandle());
    // Two of the project's one-second idle intervals and a bit: unheld, pages 3 and then 1
    // would show.
    pass(1000);
    pass(1000);
    // The clock now stands at 2300, and this is the last tick under the dialog.
    pass(300);
    QCOMPARE(m_controller->currentPageNumber(), 2);
    QCOMPARE(m_magazine->inactivity(), 0);
    dialog.close();
    // Closing may take effect only through the event loop, so the next tick waits until no modal
    // window is left.
    QTRY_VERIFY(!QGuiApplication::modalWindow());
    // A whole interval from the close, not what was left of one counted under the dialog.
    pass(700);
    // The clock stands at 3000, 700 ms after the last tick under the dialog. Had the odd 300 ms
    // counted there been kept, 300 + 700 would have made a full second and turned the page.
    QCOMPARE(m_controller->currentPageNumber(), 2);
    QCOMPARE(m_magazine->inactivity(), 0);
    pass(300);
    // At 3300 a whole second has passed since 2300, and the page turns just once.
    QCOMPARE(m_controller->currentPageNumber(), 3);
    QCOMPARE(m_magazine->inactivity(), 1);
}

void PlayInputTest::projectHidesThePointerWhileRead_data()
{
    QTest::addColumn<bool>("showCursor");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("shape");

    const int player = CContentController::Player;
    const int play = CContentController::EditorPlay;
    const int edit = CContentController::Editor;
    QTest::newRow("a project without cursor hides it in the player") << false << player << int(Qt::BlankCursor);
    QTest::newRow("a project without cursor hides it in play") << false << play << int(Qt::BlankCursor);
    QTest::newRow("a project with cursor shows it") << true << player << int(Qt::ArrowCursor);
    // The setting is the same as in the first two rows; only the mode keeps the pointer visible.
    QTest::newRow("the author editing sees the cursor") << false << edit << int(Qt::ArrowCursor);
}

void PlayInputTest::projectHidesThePointerWhileRead()
{
    QFETCH(bool, showCursor);
    QFETCH(int, mode);
    QFETCH(int, shape);
    m_controller->setAppMode(mode);
    // Set after the mode, so the view's cursor has to follow a change made while the project is
    // already being read.
    m_magazine->setShowCursor(showCursor);
    QCOMPARE(int(m_view->cursor().shape()), shape);
    // Back to editing, the author has a pointer again.
    m_controller->setAppMode(CContentController::Editor);
    // Checked in every row: where the pointer was hidden it has to come back, and where it was
    // shown it has to stay.
    QCOMPARE(int(m_view->cursor().shape()), int(Qt::ArrowCursor));
}

// Written out instead of using QTEST_MAIN because the rendering backend has to be chosen before
// the application and any Qt Quick window exist. The software backend draws without a graphics
// card or OpenGL.
int main(int argc, char** argv)
{
    qputenv("QT_QUICK_BACKEND", "software");
    // A QApplication, not a QGuiApplication, since one of the tests opens a QDialog, which is a
    // widget.
    QApplication app(argc, argv);
    // Created after the application and so destroyed before it, together with the view it owns.
    PlayInputTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_playinput.moc"

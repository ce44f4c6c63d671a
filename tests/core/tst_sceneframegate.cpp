// The frame gate lets a page's views start only once the frame that first shows the page is on
// the screen, and never holds them when no frame can come.
#include "CSceneFrameGate.h"
#include "TestHelpers.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

class SceneFrameGateTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void aTicketPassesOnceItsFrameIsSwapped();
    void noWindowOnTheScreenHoldsNothing_data();
    void noWindowOnTheScreenHoldsNothing();
    void leavingTheWindowReleasesTheWaiting();

private:
    // A shown window that has drawn its first frame, with one item in it.
    void showWindow();

    std::unique_ptr<QQuickWindow> m_window;
    QQuickItem* m_item = nullptr;
};

void SceneFrameGateTest::initTestCase()
{
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
}

void SceneFrameGateTest::showWindow()
{
    m_window = std::make_unique<QQuickWindow>();
    m_window->resize(200, 100);
    m_item = new QQuickItem(m_window->contentItem());
    const TestHelpers::FrameCounter swapped(m_window.get());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QTRY_VERIFY(swapped.count() > 0);
}

void SceneFrameGateTest::aTicketPassesOnceItsFrameIsSwapped()
{
    showWindow();
    // Counted before the gate follows the window: a frame is counted before the gate hears of it.
    const TestHelpers::FrameCounter swapped(m_window.get());
    CSceneFrameGate gate;
    gate.setItem(m_item);
    const int ticket = gate.ticket();
    const int swappedAtTicket = swapped.count();
    QVERIFY(gate.passed() < ticket);
    // Every ticket given before the same frame waits for that frame.
    QCOMPARE(gate.ticket(), ticket);
    int swappedWhenPassed = -1;
    connect(&gate, &CSceneFrameGate::passedChanged, this, [&] {
        if (swappedWhenPassed < 0 && gate.passed() >= ticket)
            swappedWhenPassed = swapped.count();
    });
    QTRY_VERIFY(gate.passed() >= ticket);
    QVERIFY(swappedWhenPassed > swappedAtTicket);
    // With nothing waiting, later frames change nothing.
    QSignalSpy passed(&gate, &CSceneFrameGate::passedChanged);
    m_window->update();
    QTRY_VERIFY(swapped.count() > swappedWhenPassed);
    QCoreApplication::processEvents();
    QCOMPARE(passed.count(), 0);
    m_window.reset();
}

void SceneFrameGateTest::noWindowOnTheScreenHoldsNothing_data()
{
    QTest::addColumn<bool>("inWindow");
    QTest::newRow("an item in no window") << false;
    QTest::newRow("an item in a hidden window") << true;
}

void SceneFrameGateTest::noWindowOnTheScreenHoldsNothing()
{
    QFETCH(bool, inWindow);
    QQuickWindow window;
    QQuickItem item(inWindow ? window.contentItem() : nullptr);
    CSceneFrameGate gate;
    gate.setItem(&item);
    QVERIFY(gate.ticket() <= gate.passed());
}

void SceneFrameGateTest::leavingTheWindowReleasesTheWaiting()
{
    showWindow();
    CSceneFrameGate gate;
    gate.setItem(m_item);
    const int ticket = gate.ticket();
    QVERIFY(gate.passed() < ticket);
    m_item->setParentItem(nullptr);
    QVERIFY(gate.passed() >= ticket);
    delete m_item;
    m_window.reset();
}

QTEST_MAIN(SceneFrameGateTest)
#include "tst_sceneframegate.moc"

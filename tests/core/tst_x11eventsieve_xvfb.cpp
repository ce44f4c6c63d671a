#include "CContentController.h"
#include "CX11EventSieve.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtTest>

// The core X events the programs leave unread never reach Qt's OpenGL integration, where Xlib
// would convert them on the shared display and print "Xlib: sequence lost" over the console;
// the events Qt reads, and every extension event, pass on.
class X11EventSieveTest : public QObject
{
    Q_OBJECT

private slots:
    void coreEventsQtLeavesAreTakenOut_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("taken");
        QTest::newRow("a window reparented is taken out") << 21 << true;
        QTest::newRow("one sent by another client too") << (21 | 0x80) << true;
        QTest::newRow("a graphics exposure is taken out") << 13 << true;
        QTest::newRow("no exposure is taken out") << 14 << true;
        QTest::newRow("a visibility change is taken out") << 15 << true;
        QTest::newRow("a gravity move is taken out") << 24 << true;
        QTest::newRow("an exposure passes") << 12 << false;
        QTest::newRow("a key press passes") << 2 << false;
        QTest::newRow("a window's new geometry passes") << 22 << false;
        QTest::newRow("a client message passes") << 33 << false;
        QTest::newRow("XInput's generic events pass") << 35 << false;
        QTest::newRow("an extension's event (GLX, DRI2) passes") << 90 << false;
    }
    void coreEventsQtLeavesAreTakenOut()
    {
        QFETCH(int, type);
        QFETCH(bool, taken);
        QCOMPARE(CX11EventSieve::unread(type), taken);
        quint8 event[32] = {};
        event[0] = quint8(type);
        CX11EventSieve sieve;
        QCOMPARE(sieve.nativeEventFilter("xcb_generic_event_t", event, nullptr), taken);
        QVERIFY(!sieve.nativeEventFilter("windows_generic_MSG", event, nullptr));
    }

    // The programs' start puts the sieve in place: a native window reparented on the display
    // raises a ReparentNotify that the sieve takes.
    void theProgramsSieveTheirDisplaysEvents()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        CContentController::prepare(qApp, CContentController::Player);
        QWindow first;
        QWindow second;
        first.resize(200, 200);
        second.resize(200, 200);
        first.show();
        second.show();
        QVERIFY(QTest::qWaitForWindowExposed(&first));
        QVERIFY(QTest::qWaitForWindowExposed(&second));
        QWindow child(&first);
        child.resize(50, 50);
        child.show();
        QVERIFY(QTest::qWaitForWindowExposed(&child));
        const int before = CX11EventSieve::taken();
        child.setParent(&second);
        QTRY_VERIFY(CX11EventSieve::taken() > before);
    }
};

QTEST_MAIN(X11EventSieveTest)
#include "tst_x11eventsieve_xvfb.moc"

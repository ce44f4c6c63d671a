#include "CCacheAbortFilter.h"
#include "CCacheProgress.h"

#include <QAction>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QProgressDialog>
#include <QWindow>
#include <QtTest>

#include <memory>

namespace {

QStringList g_warnings;

void keepWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        g_warnings << message;
}

} // namespace

// The cache progress dialog under a real X server: a dialog closed before the server has shown
// it (a quick save on a busy machine) closes once it has been shown, and the keyboard never
// stays with a window nobody sees.
class TestCacheProgressXvfb : public QObject
{
    Q_OBJECT

private slots:
    void closedBeforeItShowsLeavesTheKeyboardWithTheWindow()
    {
        QWidget window;
        window.resize(400, 300);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto* dialog = new QProgressDialog(&window, Qt::Dialog);
        dialog->cancel();
        dialog->setWindowModality(Qt::ApplicationModal);
        dialog->setAutoClose(false);
        dialog->setAutoReset(false);
        CCacheProgress progress;
        progress.setDialog(dialog);

        g_warnings.clear();
        const QtMessageHandler before = qInstallMessageHandler(keepWarnings);
        // Shown and closed in one turn of the event loop: the server has not mapped it yet.
        dialog->open();
        progress.close();
        QTRY_VERIFY(!dialog->isVisible());
        // Whatever the server still had to say about the dialog has been said: a window mapped
        // after it is exposed only once the server has answered every request sent before, and
        // a second one answers what the program asked while handling the first.
        for (int round = 0; round < 2; ++round) {
            QWindow marker;
            marker.resize(10, 10);
            marker.show();
            QVERIFY(QTest::qWaitForWindowExposed(&marker));
        }
        qInstallMessageHandler(before);
        QVERIFY2(g_warnings.isEmpty(), qPrintable(g_warnings.join(QLatin1Char('\n'))));
        // With no window manager the server gives the keyboard to nobody when the box goes, and Qt
        // lets go of the hidden box once its own wait for a focus coming back has passed.
        const auto hiddenFocus = [] {
            const QWindow* focus = QGuiApplication::focusWindow();
            return focus && !focus->isVisible() ? focus->objectName() : QString();
        };
        QTRY_VERIFY2(hiddenFocus().isEmpty(),
                     qPrintable(QStringLiteral("the keyboard is with a hidden window: ") + hiddenFocus()));
    }

    // Keys typed while the box shows, to the window or to the box, wait and then reach the
    // window's focus in order, shortcuts included; Escape reaches the box at once; a click into
    // the window is refused meanwhile.
    void keysTypedWhileItShowsFollowWhenItCloses()
    {
        QWidget window;
        window.resize(400, 300);
        auto* field = new QLineEdit(&window);
        auto* button = new QPushButton(QStringLiteral("Press"), &window);
        button->move(0, 100);
        auto* duplicate = new QAction(&window);
        duplicate->setShortcut(QKeySequence(QStringLiteral("Ctrl+D")));
        window.addAction(duplicate);
        QStringList seen;
        connect(duplicate, &QAction::triggered, &window, [&] { seen << QStringLiteral("duplicate:") + field->text(); });
        connect(button, &QPushButton::clicked, &window, [&] { seen << QStringLiteral("click"); });
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        auto* dialog = new QProgressDialog(&window, Qt::Dialog);
        dialog->cancel();
        dialog->setAutoClose(false);
        dialog->setAutoReset(false);
        int escapes = 0;
        dialog->installEventFilter(new CCacheAbortFilter([&] { return ++escapes > 0; }, dialog));
        CCacheProgress progress;
        progress.setDialog(dialog);

        progress.show(CCacheProgress::Step::Saving);
        // Typed at once, before the box has the keyboard: to the window. Through the windows, as
        // the window system hands them on.
        QWindow* held = window.windowHandle();
        QTest::keyClick(held, Qt::Key_A, Qt::NoModifier);
        QTest::keyClick(held, Qt::Key_B, Qt::NoModifier);
        QTest::keyClick(held, Qt::Key_D, Qt::ControlModifier);
        QTest::mouseClick(held, Qt::LeftButton, Qt::NoModifier, button->geometry().center());
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // And to the box, once it shows.
        QWindow* box = dialog->windowHandle();
        QTest::keyClick(box, Qt::Key_C, Qt::NoModifier);
        QTest::keyClick(box, Qt::Key_D, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Escape, Qt::NoModifier);
        QCOMPARE(escapes, 1);
        QCOMPARE(field->text(), QString());
        QVERIFY2(seen.isEmpty(), qPrintable(seen.join(QLatin1Char(' '))));
        QCOMPARE(progress.waitingKeys(), 14); // presses and releases, Ctrl among them

        progress.close();
        QTRY_VERIFY(!dialog->isVisible());
        window.activateWindow();
        QTRY_COMPARE(seen, (QStringList{"duplicate:ab", "duplicate:abc"}));
        QCOMPARE(field->text(), QStringLiteral("abc"));
        QCOMPARE(progress.waitingKeys(), 0);
        // Held no longer: the next key goes straight to the window.
        QTest::keyClick(held, Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(seen.size(), 3);
    }
};

QTEST_MAIN(TestCacheProgressXvfb)
#include "tst_cacheprogress_xvfb.moc"

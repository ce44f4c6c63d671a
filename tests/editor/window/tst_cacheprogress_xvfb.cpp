#include "CCacheProgress.h"

#include <QGuiApplication>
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
};

QTEST_MAIN(TestCacheProgressXvfb)
#include "tst_cacheprogress_xvfb.moc"

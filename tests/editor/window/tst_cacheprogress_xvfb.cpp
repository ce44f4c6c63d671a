#include "CCacheAbortFilter.h"
#include "CCacheProgress.h"

#include <QAction>
#include <QDialog>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QToolTip>
#include <QUrl>
#include <QPushButton>
#include <QProgressDialog>
#include <QWindow>
#include <QtTest>

#include <memory>

namespace {

QStringList g_warnings;

// A place that takes dropped files, as the project tree, the drop zone and the live view's scene
// do: a widget, or a window of its own held in a widget (`T` is QWidget or QWindow).
template <typename T>
class DropTarget : public T
{
public:
    using T::T;
    int drops = 0;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            event->accept();
            return true;
        }
        if (event->type() == QEvent::Drop) {
            ++drops;
            event->accept();
            return true;
        }
        return T::event(event);
    }
};

// Drags a file over `target` and drops it there, as the window system hands them on; whether the
// target took the drag.
bool dropFile(QObject* target, const QPoint& at)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/picture.png"))});
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    return enter.isAccepted();
}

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

    // Files dropped while the box shows would be imported into the folder being packed: the
    // drop is refused, and a word says why. Once the box has closed, a drop is taken.
    void dropsWhileItShowsAreRefused_data()
    {
        QTest::addColumn<bool>("scene");
        QTest::newRow("on a widget") << false;
        QTest::newRow("on a scene's window held in a widget") << true;
    }

    void dropsWhileItShowsAreRefused()
    {
        QFETCH(bool, scene);
        QWidget window;
        window.resize(400, 300);
        auto* widget = new DropTarget<QWidget>(&window);
        widget->setAcceptDrops(true);
        widget->resize(200, 200);
        DropTarget<QWindow>* sceneWindow = nullptr;
        if (scene) {
            sceneWindow = new DropTarget<QWindow>();
            QWidget* container = QWidget::createWindowContainer(sceneWindow, &window);
            container->setGeometry(200, 0, 200, 200);
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QObject* target = scene ? static_cast<QObject*>(sceneWindow) : widget;
        const auto drops = [&] { return scene ? sceneWindow->drops : widget->drops; };
        auto* dialog = new QProgressDialog(&window, Qt::Dialog);
        dialog->cancel();
        dialog->setAutoClose(false);
        dialog->setAutoReset(false);
        CCacheProgress progress;
        progress.setDialog(dialog);

        progress.show(CCacheProgress::Step::Saving);
        QVERIFY2(!dropFile(target, QPoint(20, 20)), "the drag is not taken while the box shows");
        QCOMPARE(drops(), 0);
        QTRY_VERIFY(QToolTip::isVisible());
        QVERIFY2(QToolTip::text().contains(QStringLiteral("being saved")), qPrintable(QToolTip::text()));

        progress.close();
        QTRY_VERIFY(!dialog->isVisible());
        QVERIFY(dropFile(target, QPoint(20, 20)));
        QCOMPARE(drops(), 1);
    }

    // The end of an operation may ask a question (a file changed by another program): the keys
    // typed meanwhile wait for its answer, and are not taken by the window before it, where a
    // Ctrl+S among them would start another save.
    void keysWaitForTheQuestionAtTheEnd()
    {
        QWidget window;
        window.resize(400, 300);
        auto* field = new QLineEdit(&window);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        auto* dialog = new QProgressDialog(&window, Qt::Dialog);
        dialog->cancel();
        dialog->setAutoClose(false);
        dialog->setAutoReset(false);
        CCacheProgress progress;
        progress.setDialog(dialog);

        progress.show(CCacheProgress::Step::Saving);
        QTest::keyClick(window.windowHandle(), Qt::Key_A, Qt::NoModifier);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        progress.close();
        QDialog question(&window);
        question.setWindowModality(Qt::ApplicationModal);
        question.show();
        QTRY_VERIFY(!dialog->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(&question));
        QCoreApplication::processEvents();
        QCOMPARE(field->text(), QString());
        question.close();
        window.activateWindow();
        QTRY_COMPARE(field->text(), QStringLiteral("a"));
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

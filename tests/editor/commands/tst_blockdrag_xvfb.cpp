/*
 * Follows a mouse drag from the X server to the undo history and back. The scene's MouseArea turns
 * pointer steps into relativeMove() calls, the editor answers with execCommand, and a lambda
 * pushes the command onto a QUndoStack, where the steps must merge. The result is read from the
 * block, the undo view and screenshots, and then undone by a click. The order of the setup counts:
 * the QML type is registered before the scene loads, the project exists before the editor resolves
 * its path, and the signal is connected before the pointer moves.
 */
#include "CBlock.h"
#include "TestHelpers.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CPageItemEditor.h"
#include "CProject.h"
#include "CUndoCommand.h"

#include <QDir>
#include <QHBoxLayout>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>
#include <QStandardPaths>
#include <QUndoStack>
#include <QUndoView>
#include <QtTest>

#include <cmath>
#include <memory>

// A real drag under Xvfb: a small scene draws the block through a BlockEditor of its own and
// moves it with a MouseArea; every mouse move is one command, and the undo view beside the
// scene shows the whole drag as one step.

namespace {

// The page is drawn 800 x 600 px; the block at (0.1, 0.1, 0.3, 0.3) is (80, 60, 240, 180).
const QByteArray kScene = R"(
import QtQuick 2.15
import BlockEditor 1.0

Rectangle {
    id: page
    width: 800
    height: 600
    color: "white"
    property int steps: 0

    BlockEditor {
        id: blockEditor
        objectName: "blockEditor"
        itemPaths: ["0 0"]
    }

    Rectangle {
        x: blockEditor.x * page.width
        y: blockEditor.y * page.height
        width: blockEditor.width * page.width
        height: blockEditor.height * page.height
        color: "#d03030"

        MouseArea {
            anchors.fill: parent
            property point last
            onPressed: last = mapToItem(page, mouse.x, mouse.y)
            onPositionChanged: {
                var p = mapToItem(page, mouse.x, mouse.y)
                if (p.x === last.x && p.y === last.y)
                    return
                blockEditor.relativeMove((p.x - last.x) / page.width, (p.y - last.y) / page.height)
                last = p
                page.steps += 1
            }
        }
    }
}
)";

using TestHelpers::artefacts;

// The scene paints the block in #d03030, that is (208, 48, 48), which passes all three limits;
// white fails on green and blue. The margins leave room for small colour shifts in the screenshot.
bool isBlockColour(QRgb pixel)
{
    return qRed(pixel) > 180 && qGreen(pixel) < 90 && qBlue(pixel) < 90;
}

bool isWhite(QRgb pixel)
{
    return qRed(pixel) > 240 && qGreen(pixel) > 240 && qBlue(pixel) > 240;
}

} // namespace

class TestBlockDrag : public QObject
{
    Q_OBJECT

private slots:
    // When initTestCase() fails, Qt Test skips the test functions, so a missing tool or display
    // shows up as one clear failure and not as a timeout in the drag.
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QFAIL("xdotool is missing: run scripts/setup-deps.sh");
        QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "this test runs under Xvfb");
        qRegisterMetaType<CUndoCommand*>();
        // Must run before the scene is compiled, because the scene imports BlockEditor 1.0.
        qmlRegisterType<CPageItemEditor>("BlockEditor", 1, 0, "BlockEditor");
    }

    void dragIsOneUndoStep()
    {
        CProject project(nullptr, true);
        auto* page = new CPage(QStringLiteral("Page"));
        project.magazine()->insertChild(page, -1);
        auto* block = new CBlock(CBlock::DelegateArticle, page);
        block->setGeometry(0.1, 0.1, 0.3, 0.3);
        // The scene finds its block by this path alone, through itemPaths, so the two must stay
        // the same.
        QCOMPARE(block->path(), QStringLiteral("0 0"));

        // Has to be set before the first QQuickWindow is constructed; the software backend draws
        // without a GPU.
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        // Declared before the window and after the project: locals are destroyed in reverse order,
        // so the undo view goes before the stack it shows, and the stack with its commands before
        // the project.
        QUndoStack stack;
        QWidget window;
        auto* layout = new QHBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* view = new QQuickView;
        // The container takes ownership of the view. It has the scene's size, so at a pixel ratio
        // of 1 a point in the container is the same point in the scene.
        QWidget* container = QWidget::createWindowContainer(view, &window);
        container->setFixedSize(800, 600);
        layout->addWidget(container);
        auto* undoView = new QUndoView(&stack, &window);
        undoView->setFixedWidth(320);
        layout->addWidget(undoView);

        QQmlComponent component(view->engine());
        component.setData(kScene, QUrl(QStringLiteral("qrc:/blockdrag.qml")));
        // create() hands the object to the caller. setParentItem() below sets just the visual
        // parent, so the unique_ptr stays the owner and deletes the scene before the window goes.
        std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem*>(component.create()));
        QVERIFY2(root, qPrintable(component.errorString()));
        root->setParentItem(view->contentItem());
        auto* blockEditor = root->findChild<CPageItemEditor*>(QStringLiteral("blockEditor"));
        QVERIFY(blockEditor);
        QCOMPARE(blockEditor->activeItem(), static_cast<CPageItem*>(block));
        int pushes = 0;
        // push() takes ownership, runs redo() and may merge the command into the previous one and
        // delete it, so the command must not be touched afterwards. Counting here gives the number
        // of commands before merging.
        connect(blockEditor, &CPageItemEditor::execCommand, &stack, [&stack, &pushes](CUndoCommand* command) {
            ++pushes;
            stack.push(command);
        });

        window.move(0, 0);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(QTest::qWaitForWindowExposed(view));
        QTest::qWait(500);

        // Press in the block's centre, 300 moves of one pixel to the right, release. The event
        // loop runs meanwhile, so each move reaches the scene on its own.
        const QPoint start = container->mapToGlobal(QPoint(200, 150));
        QStringList arguments{"mousemove",
                              QString::number(start.x()),
                              QString::number(start.y()),
                              "sleep",
                              "0.3",
                              "mousedown",
                              "1",
                              "sleep",
                              "0.1"};
        // Targets are absolute, so the last one lies exactly 300 pixels right of the start even if
        // some moves get combined on the way. The pauses add up to about 1.2 seconds.
        for (int i = 1; i <= 300; ++i)
            arguments << "mousemove" << QString::number(start.x() + i) << QString::number(start.y())
                      << "sleep"
                      << "0.004";
        arguments << "sleep"
                  << "0.1"
                  << "mouseup"
                  << "1";
        QProcess xdotool;
        xdotool.start(QStringLiteral("xdotool"), arguments);
        QVERIFY(xdotool.waitForStarted());
        // Waits with the event loop running. A blocking waitForFinished() would hold the moves
        // back until the drag was over, and they could no longer arrive one by one.
        QVERIFY(QTest::qWaitFor([&xdotool] { return xdotool.state() == QProcess::NotRunning; }, 30000));
        QCOMPARE(xdotool.exitCode(), 0);
        QTest::qWait(300);

        const int steps = root->property("steps").toInt();
        qInfo("%d drag steps arrived", steps);
        // Qt may combine pointer moves, so fewer than 300 steps are normal; 20 is enough to show
        // that merging really had work to do.
        QVERIFY2(steps >= 20, qPrintable(QStringLiteral("only %1 drag steps arrived").arg(steps)));
        // One command for each step, yet a single entry on the stack: this pair of checks proves
        // the merge.
        QCOMPARE(pushes, steps);
        QCOMPARE(stack.count(), 1);
        QCOMPARE(stack.text(0), QStringLiteral("Change item position"));
        QCOMPARE(undoView->model()->rowCount(), 2); // the clean state and the drag
        QCOMPARE(undoView->model()->index(1, 0).data().toString(), QStringLiteral("Change item position"));
        // 300 of 800 pixels is 0.375, so x ends at 0.475. It is a sum of many small steps and
        // needs a tolerance, while y had nothing but zeros added.
        QVERIFY2(std::abs(block->x() - (0.1 + 300.0 / 800)) < 1e-9, qPrintable(QString::number(block->x())));
        QCOMPARE(block->y(), 0.1);

        // On screen: the block's colour around its new centre, white where it started.
        QTest::qWait(300);
        // Window 0 means the whole screen, so global positions can index the image directly.
        QImage moved = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        QVERIFY(moved.save(artefacts() + QStringLiteral("/blockdrag-moved.png")));
        // The block's centre starts at 80 + 240 / 2 = 200 and 60 + 180 / 2 = 150; 300 pixels
        // further right it is at (500, 150).
        const QPoint oldCentre = container->mapToGlobal(QPoint(200, 150));
        const QPoint newCentre = container->mapToGlobal(QPoint(500, 150));
        QVERIFY(isBlockColour(moved.pixel(newCentre)));
        QVERIFY(isWhite(moved.pixel(oldCentre)));

        // Undo by a click on the clean state in the undo view.
        const QRect cleanRow = undoView->visualRect(undoView->model()->index(0, 0));
        const QPoint cleanPoint = undoView->viewport()->mapToGlobal(cleanRow.center());
        QProcess click;
        click.start(QStringLiteral("xdotool"),
                    {"mousemove", QString::number(cleanPoint.x()), QString::number(cleanPoint.y()), "sleep",
                     "0.1", "click", "1"});
        QVERIFY(click.waitForStarted());
        QVERIFY(QTest::qWaitFor([&click] { return click.state() == QProcess::NotRunning; }, 10000));
        // The click arrives through the event loop, so the stack's index is polled and not read at
        // once.
        QVERIFY(QTest::qWaitFor([&stack] { return stack.index() == 0; }, 5000));
        QCOMPARE(block->x(), 0.1);
        // The editor has to follow an undo it did not start itself, or the scene would go on
        // drawing the block at its old place.
        QCOMPARE(blockEditor->x(), 0.1);
        QTest::qWait(300);
        QImage back = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        QVERIFY(back.save(artefacts() + QStringLiteral("/blockdrag-undone.png")));
        QVERIFY(isBlockColour(back.pixel(oldCentre)));
        QVERIFY(isWhite(back.pixel(newCentre)));
    }
};

// When built with Qt Widgets this creates a QApplication, which the window and the undo view need.
QTEST_MAIN(TestBlockDrag)
#include "tst_blockdrag_xvfb.moc"

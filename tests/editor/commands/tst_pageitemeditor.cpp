/*
 * Exercises the object through which a page item's geometry is read and written. setItemPaths()
 * chooses the item it follows, and that item's values and change signals are passed on. A write
 * leaves the item alone and emits undo commands addressed to the whole list of paths; the geometry
 * changes when a receiver pushes them on a stack, and the item's signal then comes back through
 * the editor. Some tests record and delete the commands to inspect them, others push them to check
 * geometry, merging and undo. A Fixture must exist before paths are set, because the editor is
 * given paths and no project.
 */
#include "CBlock.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CPageItemEditor.h"
#include "CPageItemGeometryCommand.h"
#include "CProject.h"
#include "FakeEditor.h"
#include "IEditor.h"

#include <QMetaMethod>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QUndoStack>
#include <QtTest>

#include <cmath>
#include <memory>

// The live view's geometry editor: which item it follows, what it relays, the one command per
// write (two for setGeometry), the anchor rules, and QML instances that nobody connected.

namespace {

// As a base point this names the corner that stays in place while the size changes, apart from any
// offset given with it.
const Qt::Alignment RightBottom = Qt::AlignRight | Qt::AlignBottom;

// Receives commands forwarded by a QML handler.
class Sink : public QObject
{
    Q_OBJECT
public:
    QUndoStack stack;
public slots:
    // Called from a QML handler as sink.take(command), which works because it is a slot. The push
    // hands the command to the stack and runs it.
    void take(CUndoCommand* command) { stack.push(command); }
};

// A page ("0") holding two blocks ("0 0", "0 1") at (0.1, 0.1, 0.3, 0.3).
struct Fixture
{
    Fixture()
    {
        page = new CPage(QStringLiteral("Page"));
        project.magazine()->insertChild(page, -1);
        for (int i = 0; i < 2; ++i) {
            // Creation order decides the paths by which the tests address the blocks. The page is
            // passed as parent, and the fixture itself deletes neither page nor blocks.
            blocks.append(new CBlock(CBlock::DelegateArticle, page));
            blocks.last()->setGeometry(0.1, 0.1, 0.3, 0.3);
        }
    }

    // Constructed before the constructor body runs, which already needs its magazine. The tests
    // declare the fixture before the editor, so it outlives the editor.
    CProject project{nullptr, true};
    CPage* page = nullptr;
    QList<CBlock*> blocks;
};

// What every emitted command was, in emission order; the commands are dropped.
struct Recording
{
    QStringList texts;
    QList<int> ids;
    QList<QStringList> paths;
    // The value -1 can stand for absent because no recipe passes it as an offset or a size.
    QList<QList<double>> values; // dx, dy, width, height; -1 when absent
    QList<int> basePoints;

    // The lambda refers to this object, so the Recording has to stay alive as long as the editor
    // may emit.
    void attach(CPageItemEditor* editor)
    {
        QObject::connect(editor, &CPageItemEditor::execCommand, editor, [this](CUndoCommand* command) {
            auto* geometry = dynamic_cast<CPageItemGeometryCommand*>(command);
            QVERIFY(geometry);
            texts << geometry->text();
            ids << geometry->id();
            paths << geometry->paths();
            values << QList<double>{geometry->dx().value_or(-1), geometry->dy().value_or(-1),
                                    geometry->newWidth().value_or(-1), geometry->newHeight().value_or(-1)};
            basePoints << int(geometry->basePoint());
            // As the only receiver, the lambda has to free the command. It was not run, so the
            // blocks keep their geometry.
            delete command;
        });
    }
};

// Performs the write that a table row names, with constant arguments on which the expected values
// rely: relativeMove passes 0.1 and 0.2, the combined calls pass offsets 0.01 and 0.02, and sizes
// are 0.5. For an unknown name QFAIL marks the test as failed but returns only from this function,
// so the caller goes on.
void invoke(CPageItemEditor* editor, const QString& recipe)
{
    if (recipe == QLatin1String("setX"))
        editor->setX(0.5);
    else if (recipe == QLatin1String("setY"))
        editor->setY(0.5);
    else if (recipe == QLatin1String("setWidth"))
        editor->setWidth(0.5);
    else if (recipe == QLatin1String("setHeight"))
        editor->setHeight(0.5);
    else if (recipe == QLatin1String("move"))
        editor->move(0.2, 0.3);
    else if (recipe == QLatin1String("relativeMove"))
        editor->relativeMove(0.1, 0.2);
    else if (recipe == QLatin1String("resize"))
        editor->resize(0.5, 0.5);
    else if (recipe == QLatin1String("resizeRB"))
        editor->resize(0.5, 0.5, RightBottom);
    else if (recipe == QLatin1String("resizeFromCenter"))
        editor->resizeFromCenter(0.5, 0.5);
    else if (recipe == QLatin1String("setGeometry"))
        editor->setGeometry(0.2, 0.3, 0.5, 0.5);
    else if (recipe == QLatin1String("setGeometryRect"))
        editor->setGeometry(QRectF(0.2, 0.3, 0.5, 0.5));
    else if (recipe == QLatin1String("moveAndResize"))
        editor->relativeMoveAndResize(0.01, 0.02, 0.5, 0.5);
    else if (recipe == QLatin1String("moveAndResizeRB"))
        editor->relativeMoveAndResize(0.01, 0.02, 0.5, 0.5, RightBottom);
    else if (recipe == QLatin1String("moveAndResizeR"))
        editor->relativeMoveAndResize(0.01, 0.02, 0.5, 0.5, Qt::AlignRight);
    else if (recipe == QLatin1String("moveAndResizeL"))
        editor->relativeMoveAndResize(0.01, 0.02, 0.5, 0.5, Qt::AlignLeft);
    else if (recipe == QLatin1String("moveAndResizeT"))
        editor->relativeMoveAndResize(0.01, 0.02, 0.5, 0.5, Qt::AlignTop);
    else if (recipe == QLatin1String("moveAndResizeB"))
        editor->relativeMoveAndResize(0.01, 0.02, 0.5, 0.5, Qt::AlignBottom);
    else if (recipe == QLatin1String("moveAndResizeC"))
        editor->relativeMoveAndResize(0.01, 0.02, 0.5, 0.5, Qt::AlignCenter);
    else if (recipe == QLatin1String("rotationX"))
        editor->setRotationX(10);
    else if (recipe == QLatin1String("rotationY"))
        editor->setRotationY(10);
    else if (recipe == QLatin1String("rotationZ"))
        editor->setRotationZ(10);
    else if (recipe == QLatin1String("originXX"))
        editor->setRotationXOriginX(0.5);
    else if (recipe == QLatin1String("originXY"))
        editor->setRotationXOriginY(0.5);
    else if (recipe == QLatin1String("originYX"))
        editor->setRotationYOriginX(0.5);
    else
        QFAIL(qPrintable(QStringLiteral("unknown recipe ") + recipe));
}

QRectF geometryOf(const CPageItem* item)
{
    return QRectF(item->x(), item->y(), item->width(), item->height());
}

// Uses an absolute tolerance, since the rectangles come from sums such as 0.1 + 0.3 - 0.4, where 0
// is expected. A relative comparison would fail there on the smallest rounding remainder.
bool near(const QRectF& a, const QRectF& b)
{
    auto same = [](double x, double y) { return std::abs(x - y) < 1e-9; };
    return same(a.x(), b.x()) && same(a.y(), b.y()) && same(a.width(), b.width()) &&
           same(a.height(), b.height());
}

} // namespace

class TestPageItemEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void activeItemFromPaths_data();
    void activeItemFromPaths();
    void equalListEmitsNothing();
    void valuesThenRelays();
    void oneCommandPerWrite_data();
    void oneCommandPerWrite();
    void anchors_data();
    void anchors();
    void undoStepsAndSignals();
    void qmlInstanceWithoutReceiver();
};

void TestPageItemEditor::initTestCase()
{
    // Lets QSignalSpy store the pointer argument of execCommand and QML hand it on.
    qRegisterMetaType<CUndoCommand*>();
    qmlRegisterType<CPageItemEditor>("BlockEditor", 1, 0, "BlockEditor");
}

void TestPageItemEditor::cleanup()
{
    // Runs after each test function, also after a failed check. The QML test points this static at
    // a local FakeEditor, which no later test may find there.
    IEditor::instance = nullptr;
}

void TestPageItemEditor::activeItemFromPaths_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<int>("active"); // block index, -1 for none
    // The page's path is passed over and the block behind it becomes active.
    QTest::newRow("page then block") << QStringList{"0", "0 0"} << 0;
    // The order in the list decides, not the order on the page.
    QTest::newRow("second block first") << QStringList{"0 1", "0 0"} << 1;
    QTest::newRow("missing then block") << QStringList{"7 7", "0 1"} << 1;
    // An empty first path differs from a missing one: it leaves no active item although a valid
    // path follows.
    QTest::newRow("empty first path") << QStringList{"", "0 0"} << -1;
    QTest::newRow("page only") << QStringList{"0"} << -1;
    QTest::newRow("empty list") << QStringList{} << -1;
}

void TestPageItemEditor::activeItemFromPaths()
{
    QFETCH(QStringList, paths);
    QFETCH(int, active);
    Fixture f;
    CPageItemEditor editor;
    // Starts with the second block active, so the rows that expect none also show that the former
    // item is let go.
    editor.setItemPaths({QStringLiteral("0 1")});
    QSignalSpy pathsChanged(&editor, &CPageItemEditor::itemPathsChanged);
    editor.setItemPaths(paths);
    QCOMPARE(pathsChanged.count(), paths == QStringList{"0 1"} ? 0 : 1);
    QCOMPARE(editor.activeItem(), active < 0 ? nullptr : static_cast<CPageItem*>(f.blocks.at(active)));
    QCOMPARE(editor.itemPaths(), paths);
    // Commands still go to every path.
    Recording recording;
    recording.attach(&editor);
    editor.setX(0.5);
    // The list goes out unchanged, including the page, the missing path and the empty one.
    QCOMPARE(recording.paths, QList<QStringList>{paths});
}

void TestPageItemEditor::equalListEmitsNothing()
{
    Fixture f;
    CPageItemEditor editor;
    editor.setItemPaths({QStringLiteral("0"), QStringLiteral("0 0")});
    // QSignalSpy cannot be copied, hence the shared pointers in the list.
    QList<std::shared_ptr<QSignalSpy>> spies;
    const QMetaObject* meta = editor.metaObject();
    // methodOffset() skips inherited methods, which leaves the signals the editor class declares
    // itself.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        if (meta->method(i).methodType() == QMetaMethod::Signal)
            spies << std::make_shared<QSignalSpy>(&editor, meta->method(i));
    }
    // Keeps the loop below from passing with too few spies. A signal added to the editor changes
    // this number.
    QCOMPARE(spies.size(), 13);
    editor.setItemPaths(QStringList{QStringLiteral("0"), QStringLiteral("0 0")});
    for (const auto& spy : spies)
        QCOMPARE(spy->count(), 0);
}

// Becoming active emits the ten values in the order of the signals, then the list; later
// changes of that item (and only that item) are relayed; a deleted item reads 0.
void TestPageItemEditor::valuesThenRelays()
{
    Fixture f;
    CBlock* first = f.blocks.at(0);
    CBlock* second = f.blocks.at(1);
    // Six different values, so two properties mixed up in the editor would show in the comparison.
    first->setRotationX(1);
    first->setRotationY(2);
    first->setRotationZ(3);
    first->setRotationXOriginX(0.4);
    first->setRotationXOriginY(0.5);
    first->setRotationYOriginX(0.6);
    CPageItemEditor editor;
    using Signal = void (CPageItemEditor::*)(double);
    // The order of this list is the expected order of emission, as names is built from it.
    const QList<QPair<QString, Signal>> relays = {
        {"xChanged", &CPageItemEditor::xChanged},
        {"yChanged", &CPageItemEditor::yChanged},
        {"widthChanged", &CPageItemEditor::widthChanged},
        {"heightChanged", &CPageItemEditor::heightChanged},
        {"rotationXChanged", &CPageItemEditor::rotationXChanged},
        {"rotationYChanged", &CPageItemEditor::rotationYChanged},
        {"rotationZChanged", &CPageItemEditor::rotationZChanged},
        {"rotationXOriginXChanged", &CPageItemEditor::rotationXOriginXChanged},
        {"rotationXOriginYChanged", &CPageItemEditor::rotationXOriginYChanged},
        {"rotationYOriginXChanged", &CPageItemEditor::rotationYOriginXChanged}};
    QStringList names;
    QStringList emitted;
    QList<double> values;
    for (const auto& relay : relays) {
        names << relay.first;
        connect(&editor, relay.second, this, [&emitted, &values, name = relay.first](double value) {
            emitted << name;
            values << value;
        });
    }
    connect(&editor, &CPageItemEditor::itemPathsChanged, this,
            [&emitted] { emitted << QStringLiteral("itemPaths"); });

    // The page stands first, yet the block's values are announced. The list signal comes last, so
    // its listeners have already been told the new values.
    editor.setItemPaths({QStringLiteral("0"), QStringLiteral("0 0")});
    QCOMPARE(emitted, names + QStringList{"itemPaths"});
    QCOMPARE(values, (QList<double>{0.1, 0.1, 0.3, 0.3, 1, 2, 3, 0.4, 0.5, 0.6}));
    QCOMPARE(editor.rotationXOriginY(), 0.5);

    emitted.clear();
    values.clear();
    // Changed on the block itself, not through the editor, which has to pass the two signals on.
    first->setX(0.7);
    first->setRotationYOriginX(0.9);
    QCOMPARE(emitted, (QStringList{"xChanged", "rotationYOriginXChanged"}));
    QCOMPARE(values, (QList<double>{0.7, 0.9}));

    // Another active item: the former one is no longer relayed.
    editor.setItemPaths({QStringLiteral("0 1")});
    // Drops the ten values that the new active item has just announced.
    emitted.clear();
    first->setX(0.2);
    QVERIFY(emitted.isEmpty());
    second->setY(0.25);
    QCOMPARE(emitted, QStringList{"yChanged"});

    // No item: nothing is emitted and the properties read 0.
    emitted.clear();
    // Losing the item announces no zeros; whoever needs them has to read the properties.
    editor.setActiveItem(nullptr);
    QVERIFY(emitted.isEmpty());
    QCOMPARE(editor.y(), 0.0);
    // Ten signals and no eleventh: setting the item directly announces its values but no path
    // list.
    editor.setActiveItem(second);
    QCOMPARE(emitted.size(), 10);
    // The editor has to let go of the item by itself, or the reads below would reach a deleted
    // object.
    delete second;
    QCOMPARE(editor.activeItem(), nullptr);
    QCOMPARE(editor.width(), 0.0);
    QCOMPARE(editor.rotationYOriginX(), 0.0);
}

void TestPageItemEditor::oneCommandPerWrite_data()
{
    QTest::addColumn<QString>("recipe");
    QTest::addColumn<QStringList>("texts"); // for one path
    // In the rows below, id 13 goes with plain changes of position, size, rotation or origin, and
    // id 14 with a resize around a base point.
    QTest::addColumn<QList<int>>("ids");
    QTest::newRow("x") << "setX" << QStringList{"Change item x position"} << QList<int>{13};
    QTest::newRow("y") << "setY" << QStringList{"Change item y position"} << QList<int>{13};
    QTest::newRow("width") << "setWidth" << QStringList{"Change item width"} << QList<int>{13};
    QTest::newRow("height") << "setHeight" << QStringList{"Change item height"} << QList<int>{13};
    QTest::newRow("move") << "move" << QStringList{"Change item position"} << QList<int>{13};
    QTest::newRow("relative move") << "relativeMove" << QStringList{"Change item position"} << QList<int>{13};
    QTest::newRow("resize") << "resize" << QStringList{"Change item size"} << QList<int>{13};
    QTest::newRow("resize around a point") << "resizeRB" << QStringList{"Resize item"} << QList<int>{14};
    QTest::newRow("resize from centre") << "resizeFromCenter" << QStringList{"Resize item"} << QList<int>{14};
    QTest::newRow("geometry") << "setGeometry" << QStringList{"Change item position", "Change item size"}
                              << QList<int>{13, 13};
    QTest::newRow("geometry rectangle")
        << "setGeometryRect" << QStringList{"Change item position", "Change item size"} << QList<int>{13, 13};
    // Without a base point the combined call yields the same text and id as resize().
    QTest::newRow("move and resize") << "moveAndResize" << QStringList{"Change item size"} << QList<int>{13};
    QTest::newRow("move and resize around a point")
        << "moveAndResizeRB" << QStringList{"Resize item"} << QList<int>{14};
    QTest::newRow("rotation x") << "rotationX" << QStringList{"Change item rotation"} << QList<int>{13};
    QTest::newRow("rotation y") << "rotationY" << QStringList{"Change item rotation"} << QList<int>{13};
    QTest::newRow("rotation z") << "rotationZ" << QStringList{"Change item rotation"} << QList<int>{13};
    QTest::newRow("origin x of x") << "originXX" << QStringList{"Change item geometry"} << QList<int>{13};
    QTest::newRow("origin y of x") << "originXY" << QStringList{"Change item geometry"} << QList<int>{13};
    QTest::newRow("origin x of y") << "originYX" << QStringList{"Change item geometry"} << QList<int>{13};
}

// Every write makes its commands on all paths, also without any; the editor itself changes
// nothing.
void TestPageItemEditor::oneCommandPerWrite()
{
    QFETCH(QString, recipe);
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, ids);
    Fixture f;
    // One path, two and none. The empty list shows that a write emits its command even with
    // nothing to change.
    for (const QStringList& paths : {QStringList{"0 0"}, QStringList{"0 0", "0 1"}, QStringList{}}) {
        CPageItemEditor editor;
        editor.setItemPaths(paths);
        Recording recording;
        recording.attach(&editor);
        invoke(&editor, recipe);
        QStringList expected = texts;
        // The texts use the plural for any number but one, none included: "Resize item" becomes
        // "Resize items".
        if (paths.size() != 1)
            expected.replaceInStrings(QStringLiteral(" item"), QStringLiteral(" items"));
        QCOMPARE(recording.texts, expected);
        QCOMPARE(recording.ids, ids);
        for (const QStringList& commandPaths : qAsConst(recording.paths))
            QCOMPARE(commandPaths, paths);
        // 0x84 is Qt::AlignCenter, 0x04 for the horizontal and 0x80 for the vertical centre, so
        // the middle is the base point.
        if (recipe == QLatin1String("resizeFromCenter"))
            QCOMPARE(recording.basePoints, QList<int>{0x84});
        // The recording runs no command, so a changed block would mean that the editor had written
        // to it directly.
        QVERIFY(near(geometryOf(f.blocks.first()), QRectF(0.1, 0.1, 0.3, 0.3)));
    }
}

void TestPageItemEditor::anchors_data()
{
    // The bits add up: 10 is right and bottom, 15 is all four.
    QTest::addColumn<int>("anchors"); // 1 left, 2 right, 4 top, 8 bottom
    QTest::addColumn<QString>("recipe");
    QTest::addColumn<QList<double>>("values"); // dx, dy, width, height (-1 absent); empty: no command
    // An anchored edge holds the item along its own axis: the bottom anchor turns dy from 0.2 into
    // 0 and leaves dx at 0.1.
    QTest::newRow("bottom, move") << 8 << "relativeMove" << QList<double>{0.1, 0, -1, -1};
    QTest::newRow("top, move") << 4 << "relativeMove" << QList<double>{0.1, 0, -1, -1};
    QTest::newRow("left, move") << 1 << "relativeMove" << QList<double>{0, 0.2, -1, -1};
    // Held on both axes, the move still emits a command, with both offsets 0.
    QTest::newRow("right and bottom, move") << 10 << "relativeMove" << QList<double>{0, 0, -1, -1};
    QTest::newRow("free, move") << 0 << "relativeMove" << QList<double>{0.1, 0.2, -1, -1};
    // A size is held only by two opposite anchors: left and right keep the width at the block's
    // 0.3 while the height becomes 0.5. With the left anchor alone both sizes change.
    QTest::newRow("left and right, resize") << 3 << "resize" << QList<double>{-1, -1, 0.3, 0.5};
    QTest::newRow("top and bottom, resize") << 12 << "resizeRB" << QList<double>{-1, -1, 0.5, 0.3};
    QTest::newRow("left, resize") << 1 << "resize" << QList<double>{-1, -1, 0.5, 0.5};
    // With the right edge as base point the left edge would have to move, and that one is
    // anchored, so no command is emitted. The next three rows are the same case for the other
    // edges.
    QTest::newRow("left, move and resize right") << 1 << "moveAndResizeR" << QList<double>{};
    QTest::newRow("top, move and resize bottom") << 4 << "moveAndResizeB" << QList<double>{};
    QTest::newRow("right, move and resize left") << 2 << "moveAndResizeL" << QList<double>{};
    QTest::newRow("bottom, move and resize top") << 8 << "moveAndResizeT" << QList<double>{};
    // A corner as base point is let through, although its right part alone would be refused for a
    // left anchor.
    QTest::newRow("left, move and resize right bottom")
        << 1 << "moveAndResizeRB" << QList<double>{0.01, 0.02, 0.5, 0.5};
    // Anchor and base point are the same edge, which is allowed, and the offsets pass unchanged.
    QTest::newRow("top, move and resize top") << 4 << "moveAndResizeT" << QList<double>{0.01, 0.02, 0.5, 0.5};
    QTest::newRow("all, move and resize centre")
        << 15 << "moveAndResizeC" << QList<double>{0.01, 0.02, 0.5, 0.5};
}

void TestPageItemEditor::anchors()
{
    QFETCH(int, anchors);
    QFETCH(QString, recipe);
    QFETCH(QList<double>, values);
    Fixture f;
    CBlock* block = f.blocks.first();
    // Each masked bit converts to bool, so 10 sets right and bottom and clears the other two.
    block->setAnchorLeft(anchors & 1);
    block->setAnchorRight(anchors & 2);
    block->setAnchorTop(anchors & 4);
    block->setAnchorBottom(anchors & 8);
    CPageItemEditor editor;
    editor.setItemPaths({QStringLiteral("0 0")});
    Recording recording;
    recording.attach(&editor);
    invoke(&editor, recipe);
    if (values.isEmpty()) {
        QVERIFY(recording.texts.isEmpty());
        return;
    }
    QCOMPARE(recording.values.size(), 1);
    QCOMPARE(recording.values.first(), values);
}

// Pushed onto a stack: setGeometry makes two steps, drag steps merge into one, and an undo
// reaches the scene as the property's change signal.
void TestPageItemEditor::undoStepsAndSignals()
{
    Fixture f;
    CBlock* block = f.blocks.first();
    CPageItemEditor editor;
    QUndoStack stack;
    // The stack takes over each command and runs it at once, so the block has changed when the
    // editor call returns.
    connect(&editor, &CPageItemEditor::execCommand, &stack, &QUndoStack::push);
    editor.setItemPaths({QStringLiteral("0 0")});

    editor.setGeometry(0.2, 0.3, 0.4, 0.5);
    // Both commands have id 13 and yet stay two steps, since one changes the position and the
    // other the size.
    QCOMPARE(stack.count(), 2);
    QCOMPARE(stack.text(0), QStringLiteral("Change item position"));
    QCOMPARE(stack.text(1), QStringLiteral("Change item size"));
    QVERIFY(near(geometryOf(block), QRectF(0.2, 0.3, 0.4, 0.5)));

    QSignalSpy xChanged(&editor, &CPageItemEditor::xChanged);
    // The first undo takes back the size, the second the position. Only the second touches x,
    // hence one signal.
    stack.undo();
    stack.undo();
    QCOMPARE(xChanged.count(), 1);
    QCOMPARE(xChanged.first().first().toDouble(), 0.1);
    QCOMPARE(editor.x(), 0.1);

    // Drops the two undone steps. The block is back at (0.1, 0.1, 0.3, 0.3) for the drag below.
    stack.clear();
    // Sizes are absolute and offsets add up. In three steps the right edge goes from 0.4 to 0.43
    // and the bottom from 0.4 to 0.46, so the last size, 0.45 x 0.42, puts the origin at (-0.02,
    // 0.04). The negative x is not clamped.
    for (int k = 1; k <= 3; ++k)
        editor.relativeMoveAndResize(0.01, 0.02, 0.3 + 0.05 * k, 0.3 + 0.04 * k, RightBottom);
    QCOMPARE(stack.count(), 1);
    const QRectF last = geometryOf(block);
    QVERIFY(near(last, QRectF(-0.02, 0.04, 0.45, 0.42)));
    // A single undo takes back the three merged steps.
    stack.undo();
    QVERIFY(near(geometryOf(block), QRectF(0.1, 0.1, 0.3, 0.3)));
    stack.redo();
    QVERIFY(near(geometryOf(block), last));
}

// A BlockEditor made by QML has no receiver: its writes reach the editor through
// IEditor::instance, are dropped without one, and go to a QML handler when there is one.
void TestPageItemEditor::qmlInstanceWithoutReceiver()
{
    Fixture f;
    CBlock* block = f.blocks.first();
    QQmlEngine engine;
    Sink sink;
    engine.rootContext()->setContextProperty(QStringLiteral("sink"), &sink);
    // Builds a BlockEditor on the first block with the given QML lines added. The component is
    // local, while the object it creates belongs to the caller.
    auto create = [&engine](const QByteArray& body) {
        QQmlComponent component(&engine);
        component.setData(
            "import QtQml 2.15\nimport BlockEditor 1.0\nBlockEditor {\n itemPaths: [\"0 0\"]\n" + body +
                "\n}\n",
            QUrl());
        std::unique_ptr<QObject> object(component.create());
        if (!object)
            qWarning() << component.errors();
        return object;
    };

    FakeEditor fake;
    // Set before the object is created, since its write happens in Component.onCompleted, during
    // create().
    IEditor::instance = &fake;
    std::unique_ptr<QObject> writer = create("Component.onCompleted: x = 0.5");
    QVERIFY(writer);
    QCOMPARE(fake.stack.count(), 1);
    QCOMPARE(fake.stack.text(0), QStringLiteral("Change item x position"));
    QCOMPARE(block->x(), 0.5);
    // The value has gone all the way round: write, command, fake stack, block, and back to the
    // property.
    QCOMPARE(writer->property("x").toDouble(), 0.5);
    fake.stack.undo();
    QCOMPARE(writer->property("x").toDouble(), 0.1);

    // The scene passes base points as alignment flags.
    std::unique_ptr<QObject> resizer =
        create("Component.onCompleted: resize(0.4, 0.2, Qt.AlignRight | Qt.AlignBottom)");
    QVERIFY(resizer);
    QCOMPARE(fake.stack.count(), 1); // in place of the undone step
    QCOMPARE(fake.stack.command(0)->id(), 14);
    // The right and bottom edges stay at 0.4, so x is 0.4 - 0.4 = 0 and y is 0.4 - 0.2 = 0.2.
    QVERIFY(near(geometryOf(block), QRectF(0.0, 0.2, 0.4, 0.2)));
    // Restores the start geometry and leaves one undone step on the stack. Count 1 and index 0
    // further down then show that nothing was pushed here.
    fake.stack.undo();

    // A QML handler is a receiver: the command goes to it alone.
    std::unique_ptr<QObject> forwarding = create("onExecCommand: sink.take(command)\n"
                                                 "Component.onCompleted: relativeMove(0.1, 0.2)");
    QVERIFY(forwarding);
    QCOMPARE(sink.stack.count(), 1);
    QCOMPARE(fake.stack.count(), 1);
    QCOMPARE(fake.stack.index(), 0);
    QVERIFY(near(geometryOf(block), QRectF(0.2, 0.3, 0.3, 0.3)));

    // Without an editor the command is dropped and nothing moves.
    IEditor::instance = nullptr;
    // The first object still has no handler of its own, so this write finds no receiver.
    writer->setProperty("y", 0.9);
    // 0.3 is what the forwarded move left behind: 0.1 + 0.2.
    QCOMPARE(block->y(), 0.3);
}

QTEST_MAIN(TestPageItemEditor)
#include "tst_pageitemeditor.moc"

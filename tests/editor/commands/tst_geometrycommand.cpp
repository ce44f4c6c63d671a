/*
 * Checks the geometry command from the way it is filled to its effect on real blocks. A test
 * builds its own Fixture, creates a command for some paths and calls setters on it; most then push
 * it to a local QUndoStack, whose push runs redo and may merge the command into the one on top.
 * The resulting geometry is read back from the blocks, not from the command. Where there is a
 * stack, the Fixture is declared first, so the stack and its commands are destroyed before the
 * blocks they act on.
 */
#include "CBlock.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CPageItemGeometryCommand.h"
#include "CProject.h"

#include <QUndoStack>
#include <QtTest>

#include <cmath>
#include <memory>

// The geometry command on a page with two blocks: what redo and undo write, the texts, and
// which consecutive commands merge into one undo step.

namespace {

const Qt::Alignment RightBottom = Qt::AlignRight | Qt::AlignBottom;

bool near(double a, double b)
{
    return std::abs(a - b) < 1e-9;
}

bool near(const QRectF& a, const QRectF& b)
{
    return near(a.x(), b.x()) && near(a.y(), b.y()) && near(a.width(), b.width()) &&
           near(a.height(), b.height());
}

QString describe(const QRectF& r)
{
    return QStringLiteral("(%1, %2, %3, %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QRectF geometryOf(const CPageItem* item)
{
    return QRectF(item->x(), item->y(), item->width(), item->height());
}

// A macro, so that a failure reports the line of the test and returns from the test function
// itself. Both arguments appear twice in the expansion, so pass expressions without side effects.
#define COMPARE_RECT(actual, expected)                                                                       \
    QVERIFY2(near((actual), (expected)),                                                                     \
             qPrintable(describe(actual) + QStringLiteral(" != ") + describe(expected)))

// A page ("0") holding two blocks ("0 0", "0 1"), both at (0.1, 0.1, 0.3, 0.3).
struct Fixture
{
    // The page is in the magazine before its blocks are created, and block paths start from there:
    // "0 1" is page 0, block 1. The cached sizes get the same 0.3 as the real ones, which lets
    // tests tell whether undo restores them too.
    Fixture()
    {
        page = new CPage(QStringLiteral("Page"));
        project.magazine()->insertChild(page, -1);
        for (int i = 0; i < 2; ++i) {
            blocks.append(new CBlock(CBlock::DelegateArticle, page));
            blocks.last()->setGeometry(0.1, 0.1, 0.3, 0.3);
            blocks.last()->setCachedWidth(0.3);
            blocks.last()->setCachedHeight(0.3);
        }
    }

    // Valid for counts 0 to 2, as at() needs an existing block; 0 gives the empty list that
    // texts() uses for a command without items.
    QStringList paths(int count) const
    {
        QStringList result;
        for (int i = 0; i < count; ++i)
            result << blocks.at(i)->path();
        return result;
    }

    CProject project{nullptr, true};
    CPage* page = nullptr;
    QList<CBlock*> blocks;
};

// Named ways of filling a command, so that tables can name them.
void fill(CPageItemGeometryCommand* command, const QString& recipe)
{
    // Two rectangles each, so geomA and geomB are meant for a command with two paths;
    // setGeometries() refuses a list of the wrong length.
    const QList<QRectF> first = {QRectF(0.2, 0.2, 0.1, 0.1), QRectF(0.5, 0.5, 0.2, 0.2)};
    const QList<QRectF> second = {QRectF(0.3, 0.3, 0.1, 0.1), QRectF(0.6, 0.6, 0.2, 0.2)};
    // Steps run from left to right: "x+resizeRB" calls setX(0.5), then resize(). An empty recipe
    // splits into one empty step and ends in QFAIL, so callers must skip fill() for it. QVERIFY
    // and QFAIL return from fill() only; the test is marked as failed but the caller carries on.
    for (const QString& step : recipe.split(QLatin1Char('+'))) {
        if (step == QLatin1String("x"))
            command->setX(0.5);
        else if (step == QLatin1String("y"))
            command->setY(0.6);
        else if (step == QLatin1String("width"))
            command->setWidth(0.25);
        else if (step == QLatin1String("height"))
            command->setHeight(0.35);
        else if (step == QLatin1String("move"))
            command->relativeMove(0.01, 0.02);
        else if (step == QLatin1String("size"))
            command->resize(0.4, 0.2, Qt::Alignment());
        else if (step == QLatin1String("resizeRB"))
            command->resize(0.4, 0.2, RightBottom);
        else if (step == QLatin1String("resizeRB2"))
            command->resize(0.5, 0.25, RightBottom);
        else if (step == QLatin1String("resizeCenter"))
            command->resize(0.5, 0.25, Qt::AlignCenter);
        else if (step == QLatin1String("rotX"))
            command->setRotationX(10);
        else if (step == QLatin1String("rotZ"))
            command->setRotationZ(30);
        else if (step == QLatin1String("rotZ2"))
            command->setRotationZ(45);
        else if (step == QLatin1String("originX"))
            command->setRotationXOriginX(0.2);
        else if (step == QLatin1String("originX2"))
            command->setRotationXOriginX(0.7);
        else if (step == QLatin1String("geomA"))
            QVERIFY(command->setGeometries(first));
        else if (step == QLatin1String("geomB"))
            QVERIFY(command->setGeometries(second));
        else
            QFAIL(qPrintable(QStringLiteral("unknown recipe step ") + step));
    }
}

// Everything a command holds, to tell whether a refused merge changed it.
QString state(const CPageItemGeometryCommand* c)
{
    // An unset value becomes "-", which keeps "not set" apart from a value of 0.
    auto value = [](const std::optional<double>& v) { return v ? QString::number(*v) : QStringLiteral("-"); };
    QStringList parts{c->text(),
                      QString::number(c->id()),
                      c->paths().join(QLatin1Char('|')),
                      QString::number(int(c->basePoint())),
                      value(c->newX()),
                      value(c->newY()),
                      value(c->newWidth()),
                      value(c->newHeight()),
                      value(c->dx()),
                      value(c->dy()),
                      QString::number(c->rotationChanged()),
                      QString::number(c->rotationOriginsChanged())};
    for (const QRectF& r : c->geometries())
        parts << describe(r);
    parts << QStringLiteral("prev");
    for (const QRectF& r : c->previousGeometries())
        parts << describe(r);
    return parts.join(QLatin1Char(' '));
}

} // namespace

// A slot ending in _data fills the table for the slot it is named after, which then runs once per
// row and reads the columns with QFETCH.
class TestGeometryCommand : public QObject
{
    Q_OBJECT

private slots:
    void resizeAroundBasePoint_data();
    void resizeAroundBasePoint();
    void texts_data();
    void texts();
    void relativeMovesAddUp();
    void merging_data();
    void merging();
    void moveAndResizeStepsRedoToLastState();
    void rotationsAndOrigins();
    void wholeGeometries();
};

void TestGeometryCommand::resizeAroundBasePoint_data()
{
    QTest::addColumn<int>("basePoint");
    QTest::addColumn<QRectF>("expected");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");
    // The block spans 0.1 to 0.4 on both axes and is resized to 0.4 by 0.2. With the right and
    // bottom edges fixed, x is 0.4 - 0.4 = 0.0 and y is 0.4 - 0.2 = 0.2.
    QTest::newRow("right bottom") << int(RightBottom) << QRectF(0.0, 0.2, 0.4, 0.2) << 14 << "Resize item";
    // The centre stays at 0.25, giving x = 0.25 - 0.2 = 0.05 and y = 0.25 - 0.1 = 0.15.
    QTest::newRow("centre") << int(Qt::AlignCenter) << QRectF(0.05, 0.15, 0.4, 0.2) << 14 << "Resize item";
    // Without a base point the command counts as a size change with id 13. The next row ends with
    // the same rectangle, but naming the top-left corner makes it a resize with id 14, and the two
    // kinds do not merge.
    QTest::newRow("none") << 0 << QRectF(0.1, 0.1, 0.4, 0.2) << 13 << "Change item size";
    QTest::newRow("left top") << int(Qt::AlignLeft | Qt::AlignTop) << QRectF(0.1, 0.1, 0.4, 0.2) << 14
                              << "Resize item";
    QTest::newRow("hcentre bottom") << int(Qt::AlignHCenter | Qt::AlignBottom) << QRectF(0.05, 0.2, 0.4, 0.2)
                                    << 14 << "Resize item";
    // The masked bits are compared exactly: right together with left keeps the left edge,
    // bottom together with top keeps the top edge.
    QTest::newRow("left and right") << int(Qt::AlignLeft | Qt::AlignRight) << QRectF(0.1, 0.1, 0.4, 0.2) << 14
                                    << "Resize item";
    QTest::newRow("top and bottom") << int(Qt::AlignRight | Qt::AlignTop | Qt::AlignBottom)
                                    << QRectF(0.0, 0.1, 0.4, 0.2) << 14 << "Resize item";
}

void TestGeometryCommand::resizeAroundBasePoint()
{
    QFETCH(int, basePoint);
    QFETCH(QRectF, expected);
    QFETCH(int, id);
    QFETCH(QString, text);
    Fixture f;
    CBlock* block = f.blocks.first();
    QUndoStack stack;
    auto* command = new CPageItemGeometryCommand(f.paths(1));
    command->resize(0.4, 0.2, Qt::Alignment(basePoint));
    QCOMPARE(command->id(), id);
    QCOMPARE(command->text(), text);
    stack.push(command);
    COMPARE_RECT(geometryOf(block), expected);
    if (id == 14) { // the whole geometry with its cached size
        QCOMPARE(block->cachedWidth(), 0.4);
        QCOMPARE(block->cachedHeight(), 0.2);
    }
    stack.undo();
    COMPARE_RECT(geometryOf(block), QRectF(0.1, 0.1, 0.3, 0.3));
    QCOMPARE(block->cachedWidth(), 0.3);
    QCOMPARE(block->cachedHeight(), 0.3);
    // The second block has the same geometry but is not among the command's paths, so it has to
    // stay untouched.
    COMPARE_RECT(geometryOf(f.blocks.at(1)), QRectF(0.1, 0.1, 0.3, 0.3));
}

void TestGeometryCommand::texts_data()
{
    QTest::addColumn<QString>("recipe");
    QTest::addColumn<QString>("one");
    QTest::addColumn<QString>("several");
    QTest::newRow("constructed") << ""
                                 << "Change item geometry"
                                 << "Change items geometry";
    // Rows with several steps show which change names the command: here resizing around a point
    // wins over the x that was set as well.
    QTest::newRow("resize around a point") << "x+resizeRB"
                                           << "Resize item"
                                           << "Resize items";
    QTest::newRow("position and size") << "x+height"
                                       << "Change item geometry"
                                       << "Change items geometry";
    QTest::newRow("rotation over size") << "rotZ+width"
                                        << "Change item rotation"
                                        << "Change items rotation";
    QTest::newRow("size") << "size"
                          << "Change item size"
                          << "Change items size";
    QTest::newRow("height") << "height"
                            << "Change item height"
                            << "Change items height";
    QTest::newRow("width") << "width"
                           << "Change item width"
                           << "Change items width";
    QTest::newRow("relative move") << "move"
                                   << "Change item position"
                                   << "Change items position";
    // A relative move is the moving set even when x alone is present.
    QTest::newRow("relative move over x") << "x+move"
                                          << "Change item position"
                                          << "Change items position";
    QTest::newRow("position") << "x+y"
                              << "Change item position"
                              << "Change items position";
    QTest::newRow("y") << "y"
                       << "Change item y position"
                       << "Change items y position";
    QTest::newRow("x") << "x"
                       << "Change item x position"
                       << "Change items x position";
    QTest::newRow("origins only") << "originX"
                                  << "Change item geometry"
                                  << "Change items geometry";
    QTest::newRow("whole geometries keep the text") << "geomA"
                                                    << "Change item geometry"
                                                    << "Change items geometry";
}

void TestGeometryCommand::texts()
{
    QFETCH(QString, recipe);
    QFETCH(QString, one);
    QFETCH(QString, several);
    Fixture f;
    for (int count : {1, 2, 0}) {
        CPageItemGeometryCommand command(f.paths(count));
        // An empty recipe means no setter at all, and geomA carries two rectangles, so with other
        // counts the command keeps its constructor text, which is what that row expects.
        if (!recipe.isEmpty() && !(recipe == QLatin1String("geomA") && count != 2))
            fill(&command, recipe);
        QCOMPARE(command.text(), count == 1 ? one : several);
    }
    CPageItemGeometryCommand fromItem(f.blocks.first());
    QCOMPARE(fromItem.paths(), f.paths(1));
    QCOMPARE(fromItem.text(), QStringLiteral("Change item geometry"));
}

void TestGeometryCommand::relativeMovesAddUp()
{
    Fixture f;
    QUndoStack stack;
    for (int i = 0; i < 3; ++i) {
        auto* command = new CPageItemGeometryCommand(f.paths(2));
        command->relativeMove(0.01, 0.02);
        // Read before the push, since QUndoStack deletes a command once it has been merged into
        // the one on top.
        QCOMPARE(command->text(), QStringLiteral("Change items position"));
        stack.push(command);
    }
    QCOMPARE(stack.count(), 1);
    const auto* merged = static_cast<const CPageItemGeometryCommand*>(stack.command(0));
    // Offsets of merged moves are summed: 3 * 0.01 = 0.03 and 3 * 0.02 = 0.06, so x goes from 0.1
    // to 0.13 and y from 0.1 to 0.16.
    QVERIFY(near(*merged->dx(), 0.03));
    QVERIFY(near(*merged->dy(), 0.06));
    for (CBlock* block : f.blocks)
        COMPARE_RECT(geometryOf(block), QRectF(0.13, 0.16, 0.3, 0.3));
    stack.undo();
    for (CBlock* block : f.blocks)
        COMPARE_RECT(geometryOf(block), QRectF(0.1, 0.1, 0.3, 0.3));
    stack.redo();
    for (CBlock* block : f.blocks)
        COMPARE_RECT(geometryOf(block), QRectF(0.13, 0.16, 0.3, 0.3));
}

void TestGeometryCommand::merging_data()
{
    QTest::addColumn<QString>("older");
    QTest::addColumn<QString>("newer");
    QTest::addColumn<bool>("samePaths");
    QTest::addColumn<bool>("merges");
    // Merging takes the same paths and the same kind of change; the newer value then replaces the
    // older one, unlike relative moves, which add up.
    QTest::newRow("x steps") << "x"
                             << "x" << true << true;
    QTest::newRow("size steps") << "size"
                                << "size" << true << true;
    QTest::newRow("resize steps around one point") << "resizeRB"
                                                   << "resizeRB2" << true << true;
    QTest::newRow("rotation steps") << "rotZ"
                                    << "rotZ2" << true << true;
    QTest::newRow("origin steps") << "originX"
                                  << "originX2" << true << true;
    QTest::newRow("layouts") << "geomA"
                             << "geomB" << true << true;
    QTest::newRow("other paths") << "x"
                                 << "x" << false << false;
    // A newer command that also sets y is not absorbed, since the older one holds no y to update.
    QTest::newRow("x then x and y") << "x"
                                    << "x+y" << true << false;
    QTest::newRow("id 13 then id 14") << "size"
                                      << "resizeRB" << true << false;
    // Both are resizes with the same id, but they hold different points fixed: the base point is
    // part of the match.
    QTest::newRow("two base points") << "resizeRB"
                                     << "resizeCenter" << true << false;
    QTest::newRow("resize then move and resize") << "resizeRB"
                                                 << "move+resizeRB2" << true << false;
    QTest::newRow("rotation X then Z") << "rotX"
                                       << "rotZ" << true << false;
    QTest::newRow("layout then layout with x") << "geomA"
                                               << "geomB+x" << true << false;
    QTest::newRow("x then layout with x") << "x"
                                          << "geomB+x" << true << false;
}

// Two pushed commands: one undo step when they merge; otherwise the older command is exactly
// as it was built, and undo and redo step through both.
void TestGeometryCommand::merging()
{
    QFETCH(QString, older);
    QFETCH(QString, newer);
    QFETCH(bool, samePaths);
    QFETCH(bool, merges);
    Fixture f;
    const QRectF start = geometryOf(f.blocks.first());
    QUndoStack stack;
    auto* first = new CPageItemGeometryCommand(f.paths(2));
    fill(first, older);
    // Taken before the push, so the later comparison also shows that redo leaves the command's own
    // data alone.
    const QString before = state(first);
    stack.push(first);
    const QRectF afterFirst = geometryOf(f.blocks.first());
    // The differing list names the same two blocks in reverse order, so the "other paths" row
    // shows that the order counts and not just the set of items.
    auto* second = new CPageItemGeometryCommand(samePaths ? f.paths(2)
                                                          : QStringList{f.paths(2).at(1), f.paths(1).at(0)});
    fill(second, newer);
    stack.push(second);
    const QRectF afterBoth = geometryOf(f.blocks.first());
    QCOMPARE(stack.count(), merges ? 1 : 2);
    if (!merges) {
        QCOMPARE(state(static_cast<const CPageItemGeometryCommand*>(stack.command(0))), before);
        stack.undo();
        COMPARE_RECT(geometryOf(f.blocks.first()), afterFirst);
    }
    // setIndex(0) undoes whatever is still applied, and setIndex(count()) redoes the whole stack,
    // so the same lines serve both outcomes.
    stack.setIndex(0);
    COMPARE_RECT(geometryOf(f.blocks.first()), start);
    stack.setIndex(stack.count());
    COMPARE_RECT(geometryOf(f.blocks.first()), afterBoth);
}

// Growing a block from its top-left corner while the scene moves it: one undo step, and redo
// after undo gives the state after the last step.
void TestGeometryCommand::moveAndResizeStepsRedoToLastState()
{
    Fixture f;
    CBlock* block = f.blocks.first();
    QUndoStack stack;
    for (int k = 1; k <= 3; ++k) {
        auto* command = new CPageItemGeometryCommand(f.paths(1));
        command->relativeMove(0.01, 0.02);
        // Sizes grow from 0.35 by 0.34 to 0.45 by 0.42. In the first step the right edge moves to
        // 0.41 and the width of 0.35 puts x at 0.06; the next steps give 0.02 and -0.02.
        command->resize(0.3 + 0.05 * k, 0.3 + 0.04 * k, RightBottom);
        stack.push(command);
    }
    QCOMPARE(stack.count(), 1);
    QCOMPARE(stack.text(0), QStringLiteral("Resize item"));
    const QRectF last = geometryOf(block);
    // Right and bottom edges stay at 0.4, moved by three steps of (0.01, 0.02).
    COMPARE_RECT(last, QRectF(0.4 - 0.45 + 0.03, 0.4 - 0.42 + 0.06, 0.45, 0.42));
    stack.undo();
    COMPARE_RECT(geometryOf(block), QRectF(0.1, 0.1, 0.3, 0.3));
    QCOMPARE(block->cachedWidth(), 0.3);
    // Redo runs on the merged command alone, so that command must carry the summed offset and the
    // last size. The final x of -0.02 also shows that the result is not clamped to the page.
    stack.redo();
    COMPARE_RECT(geometryOf(block), last);
    QCOMPARE(block->cachedWidth(), 0.45);
}

void TestGeometryCommand::rotationsAndOrigins()
{
    Fixture f;
    CBlock* block = f.blocks.first();
    // Three different non-zero angles, so that a value restored to the wrong axis would show.
    block->setRotationX(5);
    block->setRotationY(6);
    block->setRotationZ(7);
    block->setRotationXOriginY(0.3);
    QUndoStack stack;
    // The three origin changes merge into one command that redoes to the last value, 0.3, and
    // undoes to the initial 0.0.
    for (double origin : {0.1, 0.2, 0.3}) {
        auto* command = new CPageItemGeometryCommand(f.paths(1));
        command->setRotationXOriginX(origin);
        stack.push(command);
    }
    QCOMPARE(stack.count(), 1);
    stack.undo();
    QCOMPARE(block->rotationXOriginX(), 0.0);
    // The Y origin was set directly on the block and the command does not set it, so it keeps 0.3
    // through undo.
    QCOMPARE(block->rotationXOriginY(), 0.3);
    stack.redo();
    QCOMPARE(block->rotationXOriginX(), 0.3);

    auto* turn = new CPageItemGeometryCommand(f.paths(1));
    turn->setRotationY(40);
    turn->setRotationZ(50);
    QCOMPARE(turn->text(), QStringLiteral("Change item rotation"));
    stack.push(turn);
    QCOMPARE(block->rotationX(), 5.0);
    QCOMPARE(block->rotationY(), 40.0);
    QCOMPARE(block->rotationZ(), 50.0);
    stack.undo();
    QCOMPARE(block->rotationY(), 6.0);
    QCOMPARE(block->rotationZ(), 7.0);
    COMPARE_RECT(geometryOf(block), QRectF(0.1, 0.1, 0.3, 0.3));
}

void TestGeometryCommand::wholeGeometries()
{
    Fixture f;
    // A page is no page item: it gets a zero entry and is left alone.
    CPageItemGeometryCommand wrong(QStringList{f.page->path(), f.blocks.first()->path()});
    // Three rectangles for two paths are refused, and the command stays empty instead of taking
    // part of the list.
    QVERIFY(!wrong.setGeometries({QRectF(0, 0, 1, 1), QRectF(0, 0, 1, 1), QRectF(0, 0, 1, 1)}));
    QVERIFY(wrong.geometries().isEmpty());
    QVERIFY(wrong.previousGeometries().isEmpty());

    QUndoStack stack;
    auto* layout = new CPageItemGeometryCommand(QStringList{f.page->path(), f.blocks.first()->path()});
    // The page's rectangle keeps the lists parallel to the paths: entry i belongs to path i, so
    // the block's values come second.
    QVERIFY(layout->setGeometries({QRectF(0.5, 0.5, 0.5, 0.5), QRectF(0.2, 0.3, 0.4, 0.5)}));
    QCOMPARE(layout->text(), QStringLiteral("Change items geometry"));
    // The previous geometry is recorded by setGeometries() itself, before the push, so the block
    // must already be in its starting state when that is called.
    QCOMPARE(layout->previousGeometries(), (QList<QRectF>{QRectF(), QRectF(0.1, 0.1, 0.3, 0.3)}));
    stack.push(layout);
    COMPARE_RECT(geometryOf(f.blocks.first()), QRectF(0.2, 0.3, 0.4, 0.5));
    QCOMPARE(f.blocks.first()->cachedHeight(), 0.5);
    stack.undo();
    COMPARE_RECT(geometryOf(f.blocks.first()), QRectF(0.1, 0.1, 0.3, 0.3));
    QCOMPARE(f.blocks.first()->cachedHeight(), 0.3);
}

QTEST_MAIN(TestGeometryCommand)
#include "tst_geometrycommand.moc"

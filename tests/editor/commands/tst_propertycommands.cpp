/*
 * Drives property commands through a local QUndoStack and compares the objects behind them before
 * and after each push, undo and redo. The table-driven tests describe a command by kind, number
 * and a text target. From that text one helper builds the command, while a second helper looks up
 * the same object directly in the fixture, so an expected value does not depend on the lookup
 * inside the command under test. A fresh fixture is built for each run, and commands may hold
 * pointers into it, so they must be gone before it is reset.
 */
#include "CAbstractGeneratedClassCommand.h"
#include "CBasePropertyCommand.h"
#include "CChartModel.h"
#include "CBlockProcessor.h"
#include "CDelegatePropertyCommand.h"
#include "CGeneratedObjectPropertyCommand.h"
#include "CStyleFontPropertyCommand.h"
#include "CStyleMagazinePropertyCommand.h"
#include "CStylePropertyCommand.h"
#include "PropertyCommandFixture.h"

#include <QUndoStack>
#include <QtTest>

#include <memory>

// Property commands on a small project, pushed through a real undo stack: which consecutive
// edits merge into one undo step, what one undo gives back, the texts, the cached size of page
// items, the styled mark and the widget-kind and chart rules.
//
// A target is written as text: item paths joined by "," ("-" for none); "A"/"B" for the two
// held objects (kind 15); "held:A"/"held:B" for the held styles (kind 20); "paths|name" for a
// plugged object (kind 17) and "paths|slot" for a font slot (kind 21); the project style
// (kind 19) takes no target.
class tst_PropertyCommands : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before and cleanup() after each test function, and again for each data
    // row, so an edit made by one row is not seen by the next.
    void init();
    void cleanup();

    // Qt Test pairs a slot named X_data with the slot X and runs X once per row. The column names
    // and types declared in the first must match the QFETCH lines in the second.
    void consecutiveEdits_data();
    void consecutiveEdits();
    void cachedSize_data();
    void cachedSize();
    void texts_data();
    void texts();
    void mergedTextShowsTheNewerValue();
    void styledMark_data();
    void styledMark();
    void styledMarkAfterMerge();
    void otherWidgetKindIsLeftAlone();
    void chartTypeReloadsChartData();
    void propertyType_data();
    void propertyType();
    void previousValuesAreReadWhenTheIndexIsSet();
    void undoWithoutPropertyChangesNothing();

private:
    static QStringList pathList(const QString& text);
    CAbstractGeneratedClassCommand* make(int kind, int number, const QString& target) const;
    // The number matters just for the two delegate kinds, where it is the widget kind the block
    // must have; the other kinds ignore it.
    CAbstractGeneratedClass* object(int kind, int number, const QString& target, const QString& path) const;
    QStringList values(int kind, int number, const QString& target, int index) const;

    // Owns the project and the held objects and styles. Commands built on heldObjectA or
    // heldStyleA keep working on that very object, so the tests keep their undo stacks local and
    // let them die before cleanup() runs.
    std::unique_ptr<PropertyCommandFixture> m_fixture;
};

void tst_PropertyCommands::init() { m_fixture = std::make_unique<PropertyCommandFixture>(); }

void tst_PropertyCommands::cleanup() { m_fixture.reset(); }

QStringList tst_PropertyCommands::pathList(const QString& text)
{
    // "-" gives an empty list, while an empty text gives a list holding one empty path, because
    // split() keeps empty parts. "0 0,0 1" becomes the two paths "0 0" and "0 1"; the space
    // belongs to the path.
    return text == QLatin1String("-") ? QStringList() : text.split(QLatin1Char(','));
}

// The caller owns the result until it is pushed, when the undo stack takes it over. A kind outside
// the switch gives null, which the tests do not check for, so a new kind in a table needs a case
// here and in object().
CAbstractGeneratedClassCommand* tst_PropertyCommands::make(int kind, int number, const QString& target) const
{
    // For "0 1|font" the paths are "0 1" and the part is "font". Without a "|" the part is empty,
    // which toInt() would turn into font slot 0.
    const QString paths = target.section(QLatin1Char('|'), 0, 0);
    const QString part = target.section(QLatin1Char('|'), 1);
    switch (kind) {
    // Any target other than "A" means heldObjectB, here and in object(), so the two stay in step.
    case GeneratedObjectPropertyCommandType:
        return new CGeneratedObjectPropertyCommand(target == QLatin1String("A") ? &m_fixture->heldObjectA
                                                                                : &m_fixture->heldObjectB);
    case DelegatePropertyCommandType:
        return new CDelegatePropertyCommand(pathList(paths), number);
    // A plugged object is reached through the ordinary delegate command. The path has to be set
    // before setProperty(), because that call already reads the old value from the target.
    case PluggedObjectPropertyCommandType: {
        auto* command = new CDelegatePropertyCommand(pathList(paths), number);
        command->setPluggedObjectPath(part);
        return command;
    }
    case BasePropertyCommandType:
        return new CBasePropertyCommand(pathList(paths));
    case StyleMagazinePropertyCommandType:
        return new CStyleMagazinePropertyCommand(m_fixture->projectStyle());
    case StylePropertyCommandType:
        // The held names are tested first, since pathList() would otherwise take "held:A" for an
        // item path. Held styles are passed by pointer and item styles by path list.
        if (target == QLatin1String("held:A"))
            return new CStylePropertyCommand(&m_fixture->heldStyleA);
        if (target == QLatin1String("held:B"))
            return new CStylePropertyCommand(&m_fixture->heldStyleB);
        return new CStylePropertyCommand(pathList(paths));
    case StyleFontPropertyCommandType:
        return new CStyleFontPropertyCommand(pathList(paths), part.toInt());
    default:
        return nullptr;
    }
}

// The object a target's path stands for, found here independently of the commands.
CAbstractGeneratedClass* tst_PropertyCommands::object(int kind, int number, const QString& target,
                                                      const QString& path) const
{
    CProject* project = m_fixture->project.get();
    const QString part = target.section(QLatin1Char('|'), 1);
    switch (kind) {
    case GeneratedObjectPropertyCommandType:
        return target == QLatin1String("A") ? &m_fixture->heldObjectA : &m_fixture->heldObjectB;
    case DelegatePropertyCommandType:
    case PluggedObjectPropertyCommandType: {
        CBlock* block = project->blockByPath(path);
        // A block of another widget kind counts as no object. Kind 16 with number 3 on "0 2" ends
        // here, because that block is of kind 5, and values() then records a null text.
        if (!block || block->delegateType() != number)
            return nullptr;
        if (kind == DelegatePropertyCommandType)
            return block->delegate();
        // The cast gives null when the plugged object is not a generated class, and the caller
        // treats that like a missing object.
        return qobject_cast<CAbstractGeneratedClass*>(block->delegate()->getPluggedObject(part));
    }
    case BasePropertyCommandType:
        return project->baseByPath(path);
    case StyleMagazinePropertyCommandType:
        return m_fixture->projectStyle();
    case StylePropertyCommandType: {
        if (target == QLatin1String("held:A"))
            return &m_fixture->heldStyleA;
        if (target == QLatin1String("held:B"))
            return &m_fixture->heldStyleB;
        CBase* base = project->baseByPath(path);
        return base ? base->style() : nullptr;
    }
    case StyleFontPropertyCommandType: {
        CBase* base = project->baseByPath(path);
        return base ? base->style()->font(part.toInt()) : nullptr;
    }
    default:
        return nullptr;
    }
}

// The value of property `index` of every object the target names (a null text for none).
QStringList tst_PropertyCommands::values(int kind, int number, const QString& target, int index) const
{
    QStringList result;
    QStringList paths = pathList(target.section(QLatin1Char('|'), 0, 0));
    // These targets name a single object directly, so the loop below runs once with a null path,
    // which object() does not look at for them.
    if (kind == GeneratedObjectPropertyCommandType || kind == StyleMagazinePropertyCommandType
        || target.startsWith(QLatin1String("held:")))
        paths = QStringList{QString()};
    // qAsConst keeps the range loop from detaching the shared list. The result has one entry per
    // path in path order, so a missing object still holds its place; the target "-" gives an empty
    // result.
    for (const QString& path : qAsConst(paths)) {
        const CAbstractGeneratedClass* found = object(kind, number, target, path);
        result << (found ? found->getProperty(index) : QString());
    }
    return result;
}

void tst_PropertyCommands::consecutiveEdits_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("firstTarget");
    QTest::addColumn<int>("firstIndex");
    QTest::addColumn<QString>("firstValue");
    QTest::addColumn<QString>("secondTarget");
    QTest::addColumn<int>("secondIndex");
    QTest::addColumn<QString>("secondValue");
    QTest::addColumn<int>("steps");

    // The arguments follow the column order above, and steps is the number of undo steps left
    // after both edits: 1 if they merge, 2 if they stay apart. The kinds are plain integers that
    // must equal the command type constants used in make(); 16 is a delegate and 18 a page item.
    auto row = [](const char* name, int kind, int number, const QString& first, int firstIndex,
                  const QString& firstValue, const QString& second, int secondIndex, const QString& secondValue,
                  int steps) {
        QTest::newRow(name) << kind << number << first << firstIndex << firstValue << second << secondIndex
                            << secondValue << steps;
    };
    // Document objects by path.
    row("width 0.31 then 0.32", 18, 0, "0 0", 6, "0.31", "0 0", 6, "0.32", 1);
    row("width of two blocks", 18, 0, "0 0,0 1", 6, "0.31", "0 0,0 1", 6, "0.32", 1);
    row("text property", 18, 0, "0 0", 1, "a", "0 0", 1, "b", 2);
    row("bool property", 18, 0, "0 0", 8, "true", "0 0", 8, "false", 2);
    row("other paths", 18, 0, "0 0", 6, "0.31", "0 1", 6, "0.32", 2);
    // The path lists are compared in order: the same two blocks listed the other way round make a
    // second step.
    row("same paths in another order", 18, 0, "0 0,0 1", 6, "0.31", "0 1,0 0", 6, "0.32", 2);
    row("another index", 18, 0, "0 0", 6, "0.31", "0 0", 7, "0.32", 2);
    // Delegates: a text property merges when its catalogue name says Color.
    row("delegate Color text", 16, 2, "0 1", 8, "#ff0000", "0 1", 8, "#00ff00", 1);
    row("delegate int", 16, 2, "0 1", 9, "64", "0 1", 9, "32", 1);
    row("delegate plain text", 16, 2, "0 1", 5, "1:00", "0 1", 5, "2:00", 2);
    row("delegate lower-case color", 16, 15, "0 4", 26, "#ff0000", "0 4", 26, "#00ff00", 2);
    row("plugged object int", 17, 2, "0 1|font", 1, "12", "0 1|font", 1, "13", 1);
    row("plugged object text", 17, 2, "0 1|font", 0, "Arial", "0 1|font", 0, "Courier", 2);
    row("two plugged objects", 17, 2, "0 1|font", 1, "12", "0 1|extra", 1, "13", 2);
    // Font slots: family and colour always merge, a bool does not.
    row("font family", 21, 0, "0 0|0", 0, "Arial", "0 0|0", 0, "Courier", 1);
    row("font color", 21, 0, "0 0|0", 2, "#ff0000", "0 0|0", 2, "#00ff00", 1);
    row("font size", 21, 0, "0 0|0", 1, "12", "0 0|0", 1, "13", 1);
    row("font underline", 21, 0, "0 0|0", 3, "true", "0 0|0", 3, "false", 2);
    // No item exists at "5 5", so each value read is a null text before and after, and the step
    // count is what this row really checks.
    row("font family without object", 21, 0, "5 5|0", 0, "Arial", "5 5|0", 0, "Courier", 1);
    // Same item and same property index, but slots 0 and 1, so the slot has to be part of what
    // decides a merge.
    row("two font slots", 21, 0, "0 0|0", 2, "#ff0000", "0 0|1", 2, "#00ff00", 2);
    // Styles of items and held styles.
    row("style colour", 20, 0, "0 0", 1, "#ff0000", "0 0", 1, "#00ff00", 1);
    row("style double", 20, 0, "0 0", 0, "0.5", "0 0", 0, "0.6", 1);
    row("style text", 20, 0, "0 0", 23, "multiply", "0 0", 23, "screen", 2);
    row("style bool", 20, 0, "0 0", 24, "true", "0 0", 24, "false", 2);
    row("held style", 20, 0, "held:A", 0, "0.5", "held:A", 0, "0.6", 1);
    row("two held styles", 20, 0, "held:A", 0, "0.5", "held:B", 0, "0.6", 2);
    // The project style and other held objects.
    row("project style colour", 19, 0, "", 3, "#ff0000", "", 3, "#00ff00", 1);
    row("project style double", 19, 0, "", 2, "1.5", "", 2, "2", 1);
    row("project style bool", 19, 0, "", 8, "false", "", 8, "true", 2);
    row("held object", 15, 0, "A", 1, "12", "A", 1, "13", 1);
    row("two held objects", 15, 0, "A", 1, "12", "B", 1, "13", 2);
}

void tst_PropertyCommands::consecutiveEdits()
{
    QFETCH(int, kind);
    QFETCH(int, number);
    QFETCH(QString, firstTarget);
    QFETCH(int, firstIndex);
    QFETCH(QString, firstValue);
    QFETCH(QString, secondTarget);
    QFETCH(int, secondIndex);
    QFETCH(QString, secondValue);
    QFETCH(int, steps);

    // Reads the first target and then the second, so a change to either one shows up. When both
    // name the same object and index, its value simply appears twice.
    auto state = [&] {
        return values(kind, number, firstTarget, firstIndex) + values(kind, number, secondTarget, secondIndex);
    };
    QUndoStack stack;
    // Taken before any command exists, as this is the state that undoing everything must bring
    // back.
    const QStringList before = state();

    CAbstractGeneratedClassCommand* first = make(kind, number, firstTarget);
    first->setProperty(firstIndex, firstValue);
    stack.push(first);
    const QStringList afterFirst = state();

    // Must be built after the first push, because setProperty() records the old values at once.
    // Built earlier, the second "b" edit of the text row would remember the initial title, and its
    // undo would miss the "a" expected in afterFirst.
    CAbstractGeneratedClassCommand* second = make(kind, number, secondTarget);
    second->setProperty(secondIndex, secondValue);
    // The push runs redo() and then tries to merge. On a merge the stack deletes the newer
    // command, so second must not be used after this line.
    stack.push(second);
    const QStringList afterSecond = state();

    QCOMPARE(stack.count(), steps);
    stack.undo();
    // One merged step goes straight back to the start: width 0.31 then 0.32 undoes to the original
    // width, not to 0.31. With two steps the first edit is still in force.
    QCOMPARE(state(), steps == 1 ? before : afterFirst);
    stack.redo();
    QCOMPARE(state(), afterSecond);
    // Empties the stack for both outcomes, one undo for a merged pair and two for separate edits,
    // so the first command's own undo is covered too.
    while (stack.canUndo())
        stack.undo();
    QCOMPARE(state(), before);
}

void tst_PropertyCommands::cachedSize_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("edits");
    // True if the blocks' cached size must take the edited value. The false rows use index 6 or 7
    // on a style, delegate or font, where the same numbers mean another property and the cache
    // must stay as it was.
    QTest::addColumn<bool>("cachedFollows");

    const QStringList sizes{QStringLiteral("0.31"), QStringLiteral("0.32")};
    QTest::newRow("width") << 18 << 0 << "0 0,0 1" << 6 << sizes << true;
    QTest::newRow("height") << 18 << 0 << "0 0,0 1" << 7 << sizes << true;
    QTest::newRow("style index 6") << 20 << 0 << "0 0,0 1" << 6 << QStringList{"5", "6"} << false;
    QTest::newRow("delegate index 6") << 16 << 0 << "0 0" << 6 << sizes << false;
    QTest::newRow("font index 7") << 21 << 0 << "0 0|0" << 7 << sizes << false;
}

void tst_PropertyCommands::cachedSize()
{
    QFETCH(int, kind);
    QFETCH(int, number);
    QFETCH(QString, target);
    QFETCH(int, index);
    QFETCH(QStringList, edits);
    QFETCH(bool, cachedFollows);

    // Blocks 0 and 1 are the items at "0 0" and "0 1". The cached size is read from the blocks
    // themselves even when the command edits their style, delegate or font.
    const QList<CBlock*> blocks = target.startsWith(QLatin1String("0 0,0 1"))
                                      ? QList<CBlock*>{m_fixture->block(0), m_fixture->block(1)}
                                      : QList<CBlock*>{m_fixture->block(0)};
    auto cached = [&] {
        QList<double> sizes;
        // Index 7 selects the height and any other index the width, matching the two size
        // properties of a page item.
        for (const CBlock* block : blocks)
            sizes << (index == 7 ? block->cachedHeight() : block->cachedWidth());
        return sizes;
    };
    const QList<double> start = cached();
    const QStringList startValues = values(kind, number, target, index);
    QList<double> last;
    // The expected cache after both edits: 0.32 for each block in the width and height rows, the
    // untouched starting sizes in the rest.
    for (int i = 0; i < blocks.size(); ++i)
        last << (cachedFollows ? edits.last().toDouble() : start.at(i));

    QUndoStack stack;
    for (const QString& value : qAsConst(edits)) {
        CAbstractGeneratedClassCommand* command = make(kind, number, target);
        command->setProperty(index, value);
        stack.push(command);
    }
    QCOMPARE(stack.count(), 1);
    // Each target must read back as exactly the text of the last edit, so two blocks given 0.31
    // and then 0.32 yield "0.32" twice.
    QCOMPARE(values(kind, number, target, index), QStringList(QVector<QString>(startValues.size(), edits.last()).toList()));
    QCOMPARE(cached(), last);
    stack.undo();
    QCOMPARE(values(kind, number, target, index), startValues);
    QCOMPARE(cached(), start);
    stack.redo();
    QCOMPARE(cached(), last);
}

void tst_PropertyCommands::texts_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("text");

    // Longer than the text limit on purpose. The row below expects the first 61 characters plus
    // "...", which is 64 characters after the "title: " prefix.
    const QString longText(70, QLatin1Char('x'));
    QTest::newRow("base number") << 18 << 0 << "0 0" << 6 << "0.31" << "width: 0.31";
    QTest::newRow("base bool") << 18 << 0 << "0 0" << 8 << "true" << "Fixed width: on";
    QTest::newRow("base long text") << 18 << 0 << "0 0" << 1 << longText
                                    << "title: " + longText.left(61) + "...";
    QTest::newRow("base user script") << 18 << 0 << "0 0" << 2 << "Item {}" << "Set user script";
    QTest::newRow("base without paths") << 18 << 0 << "-" << 6 << "0.31" << "Change base property";
    QTest::newRow("base without object") << 18 << 0 << "5 5" << 6 << "0.31" << "Change base property";
    // An index of -1 tells texts() to skip setProperty(), so the row checks the text of a freshly
    // built command.
    QTest::newRow("base without index") << 18 << 0 << "0 0" << -1 << "" << "Change base property";
    QTest::newRow("delegate") << 16 << 2 << "0 1" << 8 << "#ff0000" << "equalizer color: #ff0000";
    QTest::newRow("delegate of another kind") << 16 << 3 << "0 2" << 0 << "x" << "Change item property";
    QTest::newRow("plugged font") << 17 << 2 << "0 1|font" << 1 << "12" << "Change item's font property size";
    QTest::newRow("plugged other") << 17 << 2 << "0 1|extra" << 1 << "12" << "Change item property";
    QTest::newRow("style") << 20 << 0 << "0 0" << 1 << "#ff0000" << "border color: #ff0000";
    QTest::newRow("style without object") << 20 << 0 << "5 5" << 1 << "#ff0000" << "Change item style";
    QTest::newRow("font size") << 21 << 0 << "0 0|0" << 1 << "12" << "size: 12";
    // Font commands show the stored "true", unlike the page item row above, where a bool reads
    // "on".
    QTest::newRow("font value as stored") << 21 << 0 << "0 0|0" << 3 << "true" << "underline: true";
    QTest::newRow("project style") << 19 << 0 << "" << 3 << "#ffffff" << "Splash color: #ffffff";
    QTest::newRow("project style without index") << 19 << 0 << "" << -1 << "" << "";
    QTest::newRow("held object without index") << 15 << 0 << "A" << -1 << "" << "";
}

void tst_PropertyCommands::texts()
{
    QFETCH(int, kind);
    QFETCH(int, number);
    QFETCH(QString, target);
    QFETCH(int, index);
    QFETCH(QString, value);
    QFETCH(QString, text);

    // This command is never pushed, so the test keeps ownership. The text must therefore be right
    // before any redo() has run.
    std::unique_ptr<CAbstractGeneratedClassCommand> command(make(kind, number, target));
    if (index >= 0)
        command->setProperty(index, value);
    QCOMPARE(command->text(), text);
}

void tst_PropertyCommands::mergedTextShowsTheNewerValue()
{
    QUndoStack stack;
    for (const char* value : {"0.31", "0.32"}) {
        auto* command = new CBasePropertyCommand(QStringList{QStringLiteral("0 0")});
        command->setProperty(6, QString::fromLatin1(value));
        stack.push(command);
    }
    QCOMPARE(stack.count(), 1);
    // The surviving command is the first one, so merging has to refresh its text as well as its
    // value; otherwise the step would still read "width: 0.31".
    QCOMPARE(stack.text(0), QStringLiteral("width: 0.32"));
}

void tst_PropertyCommands::styledMark_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("firstStyled");
    // True if both blocks must be marked as styled after the push; false if the edit must leave
    // both marks as they were.
    QTest::addColumn<bool>("marks");

    QTest::newRow("fill mode (10)") << 10 << "1" << false << true;
    QTest::newRow("translucent (29)") << 29 << "true" << false << true;
    QTest::newRow("background colour (8)") << 8 << "#ff0000" << false << false;
    QTest::newRow("margin (30)") << 30 << "0.1" << false << false;
    // Starts with the marks true and false, so undo has to restore each item's own earlier mark;
    // clearing both would fail here.
    QTest::newRow("one item already styled") << 10 << "1" << true << true;
}

void tst_PropertyCommands::styledMark()
{
    QFETCH(int, index);
    QFETCH(QString, value);
    QFETCH(bool, firstStyled);
    QFETCH(bool, marks);

    CBlock* first = m_fixture->block(0);
    CBlock* second = m_fixture->block(1);
    first->setIsStyled(firstStyled);
    auto state = [&] { return QPair<bool, bool>(first->isStyled(), second->isStyled()); };
    const QPair<bool, bool> start = state();
    const QPair<bool, bool> marked = marks ? qMakePair(true, true) : start;

    // Built and given its value but never pushed: no mark.
    {
        // A local object that is destroyed without reaching a stack. It shows that setProperty()
        // alone leaves the marks untouched.
        CStylePropertyCommand unpushed(QStringList{QStringLiteral("0 0"), QStringLiteral("0 1")});
        unpushed.setProperty(index, value);
        QCOMPARE(state(), start);
    }
    QUndoStack stack;
    auto* command = new CStylePropertyCommand(QStringList{QStringLiteral("0 0"), QStringLiteral("0 1")});
    command->setProperty(index, value);
    // Checked between setProperty() and push() because the mark belongs to redo(), which the push
    // calls.
    QCOMPARE(state(), start);
    stack.push(command);
    QCOMPARE(state(), marked);
    stack.undo();
    QCOMPARE(state(), start);
    stack.redo();
    QCOMPARE(state(), marked);
}

void tst_PropertyCommands::styledMarkAfterMerge()
{
    QUndoStack stack;
    for (const char* value : {"1", "2"}) {
        // When the second command is built the block already carries the mark set by the first.
        // The merged step must keep the first command's record of an unstyled block, or the undo
        // below would leave the mark on.
        auto* command = new CStylePropertyCommand(QStringList{QStringLiteral("0 0")});
        command->setProperty(10, QString::fromLatin1(value));
        stack.push(command);
    }
    QCOMPARE(stack.count(), 1);
    QVERIFY(m_fixture->block(0)->isStyled());
    stack.undo();
    QVERIFY(!m_fixture->block(0)->isStyled());
}

void tst_PropertyCommands::otherWidgetKindIsLeftAlone()
{
    // A web-view (kind 3) command on the map block (kind 5).
    CGeneratedClass* delegate = m_fixture->block(2)->delegate();
    // Collects each property of the delegate, not just the edited index, so a write landing on a
    // different property would be noticed as well.
    auto everything = [&] {
        QStringList all;
        for (int i = 0; i < delegate->propertiesCount(); ++i)
            all << delegate->getProperty(i);
        return all;
    };
    const QStringList before = everything();
    QUndoStack stack;
    for (int index = 0; index < 4; ++index) {
        auto* command = new CDelegatePropertyCommand(QStringList{QStringLiteral("0 2")}, CBlock::DelegateWeb);
        command->setProperty(index, QStringLiteral("7"));
        // One path gives one entry, here empty because no matching widget was found. These checks
        // come before the push, after which the stack owns the command.
        QCOMPARE(command->previousValues(), QStringList{QString()});
        QVERIFY(!command->isMergeable());
        stack.push(command);
        QCOMPARE(everything(), before);
    }
    // Each ineffective edit still takes its own undo step, and undoing all four must not write the
    // empty previous values into the map.
    QCOMPARE(stack.count(), 4);
    while (stack.canUndo())
        stack.undo();
    QCOMPARE(everything(), before);
}

void tst_PropertyCommands::chartTypeReloadsChartData()
{
    CChartModel* model = m_fixture->block(3)->processor()->chartModel();
    QVERIFY(model);
    // The series the chart starts with, saved before any edit; the change of chart type is
    // expected to load exactly this text again.
    const QString sample = model->toText();
    QUndoStack stack;
    // Makes the data differ from the sample. Without it the reload and the restoring undo could
    // not be told apart from doing nothing.
    model->setData(0, 1, QStringLiteral("99"));
    const QString authored = model->toText();
    auto* command = new CDelegatePropertyCommand(QStringList{QStringLiteral("0 3")}, CBlock::DelegateCharts);
    // Index 0 is the chart type, which goes from LineChart to PieChart. The redo run by the push
    // changes the property and replaces the model's data in one step.
    command->setProperty(0, int(CChartModel::PieChart));
    stack.push(command);
    QCOMPARE(m_fixture->block(3)->delegate()->getProperty(0), QString::number(CChartModel::PieChart));
    QCOMPARE(model->toText(), sample);

    // Undo gives the author's series back; redo starts from the sample again.
    stack.undo();
    QCOMPARE(m_fixture->block(3)->delegate()->getProperty(0), QString::number(CChartModel::LineChart));
    QCOMPARE(model->toText(), authored);
    // A second round of redo and undo shows that the saved series survives being used once and is
    // not overwritten by the sample.
    stack.redo();
    QCOMPARE(model->toText(), sample);
    stack.undo();
    QCOMPARE(model->toText(), authored);

    // Another chart setting leaves the data alone.
    model->setData(0, 1, QStringLiteral("99"));
    const QString edited = model->toText();
    auto* other = new CDelegatePropertyCommand(QStringList{QStringLiteral("0 3")}, CBlock::DelegateCharts);
    other->setProperty(3, QStringLiteral("4"));
    // The chart type command was undone, so this push discards it from the stack, and command must
    // not be used from here on.
    stack.push(other);
    QCOMPARE(model->toText(), edited);
}

void tst_PropertyCommands::propertyType_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("type");

    QTest::newRow("double") << 18 << 0 << "0 0" << 6 << int(QMetaType::Double);
    QTest::newRow("text") << 18 << 0 << "0 0" << 1 << int(QMetaType::QString);
    QTest::newRow("bool") << 18 << 0 << "0 0" << 8 << int(QMetaType::Bool);
    QTest::newRow("font colour") << 21 << 0 << "0 0|0" << 2 << int(QMetaType::QString);
    QTest::newRow("held style int") << 20 << 0 << "held:A" << 2 << int(QMetaType::Int);
    // The expected type is -1 whenever no object can be asked: an empty path list, a path with no
    // item, or a block of another widget kind.
    QTest::newRow("no path") << 18 << 0 << "-" << 6 << -1;
    QTest::newRow("no object") << 18 << 0 << "5 5" << 6 << -1;
    QTest::newRow("other widget kind") << 16 << 3 << "0 2" << 0 << -1;
}

void tst_PropertyCommands::propertyType()
{
    QFETCH(int, kind);
    QFETCH(int, number);
    QFETCH(QString, target);
    QFETCH(int, index);
    QFETCH(int, type);

    std::unique_ptr<CAbstractGeneratedClassCommand> command(make(kind, number, target));
    // The index is passed in directly, so the type can be asked for without a prior setProperty().
    QCOMPARE(command->propertyType(index), type);
}

void tst_PropertyCommands::previousValuesAreReadWhenTheIndexIsSet()
{
    CBlock* block = m_fixture->block(0);
    const QString width = block->getProperty(6);
    CBasePropertyCommand command(QStringList{QStringLiteral("0 0")});
    command.setProperty(6, 0.4);
    // Changes the block behind the command's back. As the command is never pushed, it writes
    // nothing itself, so the width stays 0.5 for the rest of the test.
    block->setProperty(6, QStringLiteral("0.5"));
    // The same index only replaces the value.
    command.setProperty(6, 0.45);
    QCOMPARE(command.previousValues(), QStringList{width});
    QCOMPARE(command.newValue(), QStringLiteral("0.45"));
    // Another index reads the targets again.
    command.setProperty(7, 0.2);
    QCOMPARE(command.previousValues(), QStringList{block->getProperty(7)});
    // Going back to index 6 counts as a change of index, so the width is read afresh and gives 0.5
    // instead of the width recorded at the start.
    command.setProperty(6, 0.2);
    QCOMPARE(command.previousValues(), QStringList{QStringLiteral("0.5")});
}

void tst_PropertyCommands::undoWithoutPropertyChangesNothing()
{
    CBlock* block = m_fixture->block(0);
    const QStringList before{block->getProperty(0), block->getProperty(1), block->getProperty(6)};
    QUndoStack stack;
    // No setProperty() call comes first, so both the redo run by the push and the undo after it
    // have no property to write and must leave the block alone.
    stack.push(new CBasePropertyCommand(QStringList{QStringLiteral("0 0")}));
    stack.undo();
    // The extra parentheses keep the commas inside the braces from being taken as separators
    // between the macro's arguments.
    QCOMPARE((QStringList{block->getProperty(0), block->getProperty(1), block->getProperty(6)}), before);
}

// Generates main() with an application object and runs the slots. The moc file has to be included
// after the class because Q_OBJECT is used in a .cpp file, not in a header.
QTEST_MAIN(tst_PropertyCommands)
#include "tst_propertycommands.moc"

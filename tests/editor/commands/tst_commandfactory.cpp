/*
 * Asks both overloads of CCommandFactory::createCommand() for commands and inspects the result
 * through id(), paths() and the concrete class. One overload takes an object, the other a list of
 * paths with a number and a text. The tables run over command type numbers, with -1 as the
 * expected id where null must come back. Commands that are just inspected belong to a unique_ptr,
 * while the last test hands its commands to a QUndoStack. A new PropertyCommandFixture is built
 * before each row, so no row sees another's changes.
 */
#include "CAbstractGeneratedClassCommand.h"
#include "CBasePropertyCommand.h"
#include "CCommandFactory.h"
#include "CDelegatePropertyCommand.h"
#include "CGeneratedObjectPropertyCommand.h"
#include "CStyleFontPropertyCommand.h"
#include "CStyleMagazinePropertyCommand.h"
#include "CStylePropertyCommand.h"
#include "PropertyCommandFixture.h"

#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {
// Global because a Qt message handler is a plain function pointer and cannot carry state of its
// own.
int s_messages = 0;

void countMessage(QtMsgType, const QMessageLogContext&, const QString&) { ++s_messages; }

// Counts every message written while it lives.
struct MessageCounter
{
    // Keeps the handler that was active and resets the count, so each counter starts at zero.
    // Messages are counted but not passed on, so they do not show in the test output meanwhile.
    MessageCounter() : previous(qInstallMessageHandler(countMessage)) { s_messages = 0; }
    // Puts the old handler back even when a failing QCOMPARE leaves the scope early.
    ~MessageCounter() { qInstallMessageHandler(previous); }
    QtMessageHandler previous;
};
} // namespace

// The two factory functions: which kind and target give which command, and null (without a
// message) for everything else.
class tst_CommandFactory : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each data row, not once per test function.
    void init() { m_fixture = std::make_unique<PropertyCommandFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void byObject_data();
    void byObject();
    void projectStyleNeedsAnOpenProject();
    void byPaths_data();
    void byPaths();
    void madeCommandsWork();

private:
    CAbstractGeneratedClass* object(const QString& name) const;

    std::unique_ptr<PropertyCommandFixture> m_fixture;
};

// Turns a name from the table into an object of the current fixture; the empty name falls through
// to null.
CAbstractGeneratedClass* tst_CommandFactory::object(const QString& name) const
{
    if (name == QLatin1String("block"))
        return m_fixture->block(1);
    if (name == QLatin1String("page"))
        return m_fixture->page;
    if (name == QLatin1String("style"))
        return &m_fixture->heldStyleA;
    if (name == QLatin1String("font"))
        return &m_fixture->heldObjectA;
    if (name == QLatin1String("project style"))
        return m_fixture->projectStyle();
    if (name == QLatin1String("delegate"))
        return m_fixture->block(1)->delegate();
    return nullptr;
}

// The rows fix what each type accepts: 18 wants a CBase, 19 the project style and 20 a plain
// style. Where the object does not fit, the answer is null, not a command that fails later.
void tst_CommandFactory::byObject_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("object");
    // -1: no command; else the command's id, on `target` ("" for the object itself).
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("target");

    QTest::newRow("15 font") << 15 << "font" << 15 << "";
    QTest::newRow("15 delegate") << 15 << "delegate" << 15 << "";
    QTest::newRow("15 null") << 15 << "" << -1 << "";
    QTest::newRow("18 block") << 18 << "block" << 18 << "";
    QTest::newRow("18 page") << 18 << "page" << 18 << "";
    QTest::newRow("18 style (not a CBase)") << 18 << "style" << -1 << "";
    QTest::newRow("18 delegate (not a CBase)") << 18 << "delegate" << -1 << "";
    QTest::newRow("18 null") << 18 << "" << -1 << "";
    // The one row whose command works on something other than the object passed in: for type 19
    // null stands for the style of the open project.
    QTest::newRow("19 null") << 19 << "" << 19 << "project style";
    QTest::newRow("19 project style") << 19 << "project style" << 19 << "";
    QTest::newRow("19 style") << 19 << "style" << -1 << "";
    QTest::newRow("19 block") << 19 << "block" << -1 << "";
    QTest::newRow("20 style") << 20 << "style" << 20 << "";
    QTest::newRow("20 project style") << 20 << "project style" << -1 << "";
    QTest::newRow("20 block") << 20 << "block" << -1 << "";
    QTest::newRow("20 null") << 20 << "" << -1 << "";
    // Types 16, 17 and 21 are made from paths, as byPaths() shows, so a fitting object does not
    // help here.
    QTest::newRow("16 block") << 16 << "block" << -1 << "";
    QTest::newRow("17 delegate") << 17 << "delegate" << -1 << "";
    QTest::newRow("21 font") << 21 << "font" << -1 << "";
    QTest::newRow("13 block") << 13 << "block" << -1 << "";
    QTest::newRow("-1 block") << -1 << "block" << -1 << "";
}

void tst_CommandFactory::byObject()
{
    QFETCH(int, type);
    QFETCH(QString, object);
    QFETCH(int, id);
    QFETCH(QString, target);

    CAbstractGeneratedClass* given = this->object(object);
    std::unique_ptr<CAbstractGeneratedClassCommand> command;
    {
        // The inner scope limits the counting to the factory call; the checks further down run
        // with the normal handler again.
        MessageCounter counter;
        // The cast lets the table pass numbers such as -1, for which the factory must also return
        // null.
        command.reset(CCommandFactory::createCommand(CommandType(type), given));
        QCOMPARE(s_messages, 0);
    }
    if (id < 0) {
        QVERIFY(!command);
        return;
    }
    QVERIFY(command);
    QCOMPARE(command->id(), id);
    CAbstractGeneratedClass* expected = target.isEmpty() ? given : this->object(target);
    switch (id) {
    case 15:
        QCOMPARE(dynamic_cast<CGeneratedObjectPropertyCommand*>(command.get())->object(), expected);
        // A command that holds its object reports a list with one empty path, not an empty list.
        QCOMPARE(command->paths(), QStringList{QString()});
        break;
    case 18:
        QVERIFY(dynamic_cast<CBasePropertyCommand*>(command.get()));
        // Type 18 finds its object by path, so the path is compared here and not a pointer.
        QCOMPARE(command->paths(), QStringList{qobject_cast<CBase*>(given)->path()});
        break;
    case 19:
        // QCOMPARE needs the same type on both sides, hence the cast to the base class.
        QCOMPARE(static_cast<CAbstractGeneratedClass*>(
                     dynamic_cast<CStyleMagazinePropertyCommand*>(command.get())->style()),
                 expected);
        QCOMPARE(command->paths(), QStringList{QString()});
        break;
    case 20:
        QCOMPARE(static_cast<CAbstractGeneratedClass*>(dynamic_cast<CStylePropertyCommand*>(command.get())->style()),
                 expected);
        QCOMPARE(command->paths(), QStringList{QString()});
        break;
    default:
        QFAIL("unexpected id");
    }
    // A command fresh from the factory has no children yet.
    QCOMPARE(command->childCount(), 0);
}

void tst_CommandFactory::projectStyleNeedsAnOpenProject()
{
    // Destroying the fixture closes its project, which leaves no project style for null to stand
    // for. cleanup() resets the pointer once more, which does nothing on an empty one.
    m_fixture.reset();
    QVERIFY(!CProject::instance());
    MessageCounter counter;
    QVERIFY(!CCommandFactory::createCommand(StyleMagazinePropertyCommandType, nullptr));
    QCOMPARE(s_messages, 0);
}

// What number means depends on the type: the delegate type for 16 and 17, the font index for 21.
// The text counts for 17 alone, as the path of the plugged object.
void tst_CommandFactory::byPaths_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("id");

    QTest::newRow("16") << 16 << 2 << "ignored" << 16;
    QTest::newRow("17") << 17 << 12 << "name" << 17;
    QTest::newRow("18") << 18 << 5 << "ignored" << 18;
    QTest::newRow("20") << 20 << 5 << "ignored" << 20;
    QTest::newRow("21") << 21 << 0 << "ignored" << 21;
    // Types 15 and 19 need an object and are covered by byObject(), so paths give null.
    QTest::newRow("15") << 15 << 0 << "" << -1;
    QTest::newRow("19") << 19 << 0 << "" << -1;
    QTest::newRow("13") << 13 << 0 << "" << -1;
    QTest::newRow("22") << 22 << 0 << "" << -1;
    QTest::newRow("-1") << -1 << 0 << "" << -1;
}

void tst_CommandFactory::byPaths()
{
    QFETCH(int, type);
    QFETCH(int, number);
    QFETCH(QString, text);
    QFETCH(int, id);

    // Two paths, so that a command which kept just the first one, or changed their order, would
    // fail.
    const QStringList paths{QStringLiteral("0 1"), QStringLiteral("0 3")};
    std::unique_ptr<CAbstractGeneratedClassCommand> command;
    {
        MessageCounter counter;
        command.reset(CCommandFactory::createCommand(CommandType(type), paths, number, text));
        QCOMPARE(s_messages, 0);
    }
    if (id < 0) {
        QVERIFY(!command);
        return;
    }
    QVERIFY(command);
    QCOMPARE(command->id(), id);
    QCOMPARE(command->paths(), paths);
    // No property is chosen until setProperty() is called, and -1 stands for that.
    QCOMPARE(command->propertyIndex(), -1);
    QCOMPARE(command->childCount(), 0);
    // Types 16 and 17 share this class and differ in the plugged object path, which must stay
    // empty for 16 even though a text was passed.
    if (auto* delegate = dynamic_cast<CDelegatePropertyCommand*>(command.get())) {
        QCOMPARE(delegate->delegateType(), number);
        QCOMPARE(delegate->pluggedObjectPath(), id == 17 ? text : QString());
    } else if (auto* font = dynamic_cast<CStyleFontPropertyCommand*>(command.get())) {
        QCOMPARE(font->fontIndex(), number);
    } else if (id == 20) {
        // Made from paths, the command holds no style of its own.
        QVERIFY(!dynamic_cast<CStylePropertyCommand*>(command.get())->style());
    } else {
        QVERIFY(dynamic_cast<CBasePropertyCommand*>(command.get()));
    }
}

// What the factory makes sets the property of the right object when pushed.
void tst_CommandFactory::madeCommandsWork()
{
    // Local to the test, so the commands are destroyed before cleanup() deletes the objects they
    // change.
    QUndoStack stack;
    CAbstractGeneratedClassCommand* projectStyle = CCommandFactory::createCommand(StyleMagazinePropertyCommandType, nullptr);
    // The property is set before the push because push() runs redo() at once, and from then on the
    // stack owns the command.
    projectStyle->setProperty(2, 1.5);
    stack.push(projectStyle);
    QCOMPARE(m_fixture->projectStyle()->getProperty(2), QStringLiteral("1.5"));

    // Addresses the font object that the fixture plugged into the audio delegate of block "0 1"
    // under the name "font".
    CAbstractGeneratedClassCommand* plugged = CCommandFactory::createCommand(
        PluggedObjectPropertyCommandType, QStringList{QStringLiteral("0 1")}, CBlock::DelegateAudio,
        QStringLiteral("font"));
    plugged->setProperty(1, 21);
    stack.push(plugged);
    // Fetched from the delegate itself, so the check looks at the live object and not at the
    // command.
    auto* font = qobject_cast<CAbstractGeneratedClass*>(
        m_fixture->block(1)->delegate()->getPluggedObject(QStringLiteral("font")));
    QCOMPARE(font->getProperty(1), QStringLiteral("21"));

    // Undone newest first: the font goes from "21" back to "Inherited", then the project style
    // from "1.5" back to "1".
    stack.undo();
    stack.undo();
    QCOMPARE(font->getProperty(1), QStringLiteral("Inherited"));
    QCOMPARE(m_fixture->projectStyle()->getProperty(2), QStringLiteral("1"));
}

QTEST_MAIN(tst_CommandFactory)
#include "tst_commandfactory.moc"

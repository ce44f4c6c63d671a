/*
 * Checks the binding layer between editor controls and project objects with real widgets, objects
 * and an undo stack. Type and conversion tests look at the data itself: which Qt property answers
 * a row, and how a list, factor and addendum turn a stored value into a shown one and back. The
 * other tests join a control to an object, or to the selection, through the fixture's processor,
 * change one end, then read the other end and the number of undo entries. Data rows and test
 * functions each get a fresh BindingFixture, so an undo count starts at zero and belongs to one
 * case.
 */
#include "BindingFixture.h"
#include "CEditorProperties.h"
#include "CEditorUtils.h"
#include "CPropertyEditGroupCommand.h"
#include "CStyle.h"
#include "CStyleFont.h"
#include "CStyleMagazine.h"

#include <QDoubleSpinBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <QtTest>

#include <memory>

// The binder on its own: value conversions both ways, and the road of an edit from a control
// through a property command onto the undo stack, with the real commands.
class tst_EditorBinder : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before each data row as well as before each plain test, so a selection or
    // undo entry left by one row cannot reach the next.
    void init() { m_fixture = std::make_unique<BindingFixture>(); }
    // Runs after the test function has returned, so controls that are locals of a test are
    // destroyed while the processor they were bound through still lives.
    void cleanup() { m_fixture.reset(); }

    void qtPropertiesHaveTheRowTypes_data();
    void qtPropertiesHaveTheRowTypes();
    void conversion_data();
    void conversion();
    void bothWaysMakesOneCommandAndLeavesTheControlAlone();
    void programmaticWriteMakesNoCommand();
    void directWriteLeavesTheStackAlone();
    void delegatesOfAnotherKindMakeNothing();
    void groupAndBlocksEditIsOneStep();
    void dragOverMixedSelectionIsOneStep();
    void typingIsOneStepPerField_data();
    void typingIsOneStepPerField();
    void goneObjectsAreIgnored_data();
    void goneObjectsAreIgnored();

private:
    // Null outside a running test; the tests take a reference to it at their start and must not
    // keep that past cleanup.
    std::unique_ptr<BindingFixture> m_fixture;
};

// The row name doubles as the key into the table of objects in the test, so a name added here
// needs an entry there too.
void tst_EditorBinder::qtPropertiesHaveTheRowTypes_data()
{
    QTest::addColumn<QString>("object");
    for (const char* name : {"magazine", "projectStyle", "page", "group", "block", "style", "font", "delegate",
                             "settings"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// The binder reads a row's value by name and compares it as text: the Qt property of that
// name must carry the row's type (enumerations as int).
void tst_EditorBinder::qtPropertiesHaveTheRowTypes()
{
    QFETCH(QString, object);
    BindingFixture& f = *m_fixture;
    CEditorProperties settings;
    // The table is built anew for each row and owns nothing: the pointers belong to the fixture,
    // or to the local settings object.
    const QHash<QString, CAbstractGeneratedClass*> objects = {
        {"magazine", f.project->magazine()},
        {"projectStyle", f.project->magazine()->styleMagazine()},
        {"page", f.page},
        {"group", f.group},
        {"block", f.blockA},
        {"style", f.blockA->style()},
        {"font", f.blockA->style()->font(0)},
        {"delegate", f.blockA->delegate()},
        {"settings", &settings},
    };
    // A name without an entry gives a null pointer, which the next check turns into a failure
    // instead of a crash.
    const CAbstractGeneratedClass* bound = objects.value(object);
    QVERIFY(bound);
    const QMetaObject* meta = bound->metaObject();
    for (int index = 0; index < bound->propertiesCount(); ++index) {
        const QString name = bound->propertyName(index);
        // An unknown name gives index -1 and with it an invalid property, so a row without a Qt
        // property of its name fails just below with that name in the message.
        const QMetaProperty property = meta->property(meta->indexOfProperty(qPrintable(name)));
        QVERIFY2(property.isValid(), qPrintable(name));
        // An enumeration property may report a type id of its own, so it is mapped to int before
        // the comparison with the row's type.
        int type = property.isEnumType() ? int(QMetaType::Int) : property.userType();
        // Object ids are unsigned; their text is the same as the int row's.
        if (type == QMetaType::UInt)
            type = QMetaType::Int;
        QVERIFY2(type == bound->propertyType(index),
                 qPrintable(QStringLiteral("%1: %2 against %3").arg(name).arg(type).arg(bound->propertyType(index))));
    }
}

// The first three columns become dynamic properties of the control, type is the type of the stored
// row, and toShown picks the direction: true from stored to shown, false from shown to stored.
void tst_EditorBinder::conversion_data()
{
    QTest::addColumn<QVariant>("list");
    QTest::addColumn<QVariant>("factor");
    QTest::addColumn<QVariant>("addendum");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("toShown");
    QTest::addColumn<QVariant>("input");
    QTest::addColumn<QString>("expected");

    // Positions count from 0, so the stored values 1, 2 and 4 sit at positions 0, 1 and 2.
    const QVariant numbers = QVariantList{1, 2, 4};
    const QVariant blend = QStringList{"normal", "addition", "average", "color", "darken"};
    // Setting a dynamic property to an invalid QVariant leaves it unset, so this stands for a
    // control without that property.
    const QVariant none;
    QTest::newRow("a stored 2 selects position 1") << numbers << none << none << int(QMetaType::Int) << true
                                                   << QVariant(2) << "1";
    // A stored value missing from the list passes through unchanged rather than becoming -1 or the
    // first position.
    QTest::newRow("a stored 8 stays 8") << numbers << none << none << int(QMetaType::Int) << true << QVariant(8) << "8";
    QTest::newRow("position 2 stores 4") << numbers << none << none << int(QMetaType::Int) << false << QVariant(2)
                                         << "4";
    // A position outside the list is handed on as it is, so the -1 of a combo box without a
    // current item is not used as an index.
    QTest::newRow("no current item passes -1") << numbers << none << none << int(QMetaType::Int) << false
                                               << QVariant(-1) << "-1";
    QTest::newRow("blend color is position 3") << blend << none << none << int(QMetaType::QString) << true
                                               << QVariant("color") << "3";
    QTest::newRow("blend position 3 is color") << blend << none << none << int(QMetaType::QString) << false
                                               << QVariant(3) << "color";
    // Entries match by their text, so neither the type of the list nor that of the input decides;
    // this row and the next try both mixtures.
    QTest::newRow("a text 2 matches the int entry 2") << numbers << none << none << int(QMetaType::Int) << true
                                                      << QVariant("2") << "1";
    QTest::newRow("an int 2 matches the text entry 2") << QVariant(QStringList{"0", "2"}) << none << none
                                                       << int(QMetaType::Int) << true << QVariant(2) << "1";
    // The addendum is taken off before scaling: (5 - 1) * 10 = 40.
    QTest::newRow("addendum 1 factor 10: 5 shows 40") << none << QVariant(10) << QVariant(1) << int(QMetaType::Int)
                                                      << true << QVariant(5) << "40";
    // The way back divides, then adds: 47 / 10 + 1 = 5.7, and an int row stores it rounded as 6,
    // where cutting off the fraction would give 5.
    QTest::newRow("addendum 1 factor 10: 47 stores 6") << none << QVariant(10) << QVariant(1)
                                                       << int(QMetaType::Int) << false << QVariant(47) << "6";
    QTest::newRow("factor 100 on a double: 0.25 shows 25") << none << QVariant(100) << none
                                                           << int(QMetaType::Double) << true << QVariant(0.25) << "25";
    // A double row keeps its fraction: 30 / 100 is stored as 0.3, not rounded to 0.
    QTest::newRow("factor 100 on a double: 30 stores 0.3") << none << QVariant(100) << none
                                                           << int(QMetaType::Double) << false << QVariant(30) << "0.3";
    QTest::newRow("a factor that is no number is ignored") << none << QVariant("ten") << none << int(QMetaType::Int)
                                                           << true << QVariant(5) << "5";
    // The row's type decides, not the input's: the input is the number 5, but for a text row the
    // factor 10 is passed over and 5 is shown, not 50.
    QTest::newRow("text properties are not scaled") << none << QVariant(10) << none << int(QMetaType::QString)
                                                    << true << QVariant(5) << "5";
}

void tst_EditorBinder::conversion()
{
    QFETCH(QVariant, list);
    QFETCH(QVariant, factor);
    QFETCH(QVariant, addendum);
    QFETCH(int, type);
    QFETCH(bool, toShown);
    QFETCH(QVariant, input);
    QFETCH(QString, expected);

    // A bare QObject is enough, as the conversions are steered by dynamic properties and not by
    // the kind of widget.
    QObject control;
    control.setProperty(CEditorUtils::uiValuesListProperty(), list);
    control.setProperty(CEditorUtils::uiValueFactorProperty(), factor);
    control.setProperty(CEditorUtils::uiValueAddendumProperty(), addendum);
    // The binder is owned here and declared after the control, so it is destroyed first. The type
    // for each conversion comes with the call below, not from the 3 and 0 given here.
    std::unique_ptr<CEditorBinder> binder(
        CEditorBinder::bindUiComponentToSelection(&control, "objectName", 3, 0));
    QVERIFY(binder);
    const QVariant result =
        toShown ? binder->generatedValueToUiValue(input, type) : binder->uiValueToGeneratedValue(input, type);
    // Comparing as text lets one column hold the expected result for int, double and text rows
    // alike.
    QCOMPARE(result.toString(), expected);
}

// Binds a field and a block's x in both directions, where a careless echo would show up as a
// second command or a second change signal.
void tst_EditorBinder::bothWaysMakesOneCommandAndLeavesTheControlAlone()
{
    BindingFixture& f = *m_fixture;
    const int x = BindingFixture::index(f.blockA, "x");
    QDoubleSpinBox field;
    // The range is set before binding, because a QDoubleSpinBox starts with 0 to 99.99 and would
    // clamp a negative x on the first write.
    field.setRange(-10, 10);
    f.processor->bindGeneratedClassToUiComponent(f.blockA, x, &field, CBindingProcessor::CurrentBaseBinding, nullptr);
    f.processor->bindUiToGeneratedClass(&field, f.blockA, x, BasePropertyCommandType);
    QCOMPARE(field.value(), f.blockA->x());

    // The spy is made after the binding has filled the field, so that first write is not counted.
    QSignalSpy shown(&field, QOverload<double>::of(&QDoubleSpinBox::valueChanged));
    field.setValue(0.25);
    QCOMPARE(f.editor.stack.count(), 1);
    QCOMPARE(f.blockA->x(), 0.25);
    // Only the author's own change: the applied command did not write the field back.
    QCOMPARE(shown.count(), 1);

    // Undo must reach the field through the object's change. It moves the stack's index but keeps
    // the undone command, so the count stays 1.
    f.editor.stack.undo();
    QCOMPARE(field.value(), f.blockA->property("x").toDouble());
    QCOMPARE(f.editor.stack.count(), 1);
}

// The directions are bound in the opposite order to the test above: the edit binding already
// exists when the second call first fills the field, so that write as well as the later 0.75 must
// stay off the undo stack.
void tst_EditorBinder::programmaticWriteMakesNoCommand()
{
    BindingFixture& f = *m_fixture;
    const int x = BindingFixture::index(f.blockA, "x");
    QDoubleSpinBox field;
    field.setRange(-10, 10);
    f.processor->bindUiToGeneratedClass(&field, f.blockA, x, BasePropertyCommandType);
    f.processor->bindGeneratedClassToUiComponent(f.blockA, x, &field, CBindingProcessor::CurrentBaseBinding, nullptr);
    f.blockA->setProperty(x, QStringLiteral("0.75"));
    QCOMPARE(field.value(), 0.75);
    QCOMPARE(f.editor.stack.count(), 0);
}

// A command type of -1 makes the edit go straight into the object without a command, as wanted for
// settings that are not part of the project.
void tst_EditorBinder::directWriteLeavesTheStackAlone()
{
    BindingFixture& f = *m_fixture;
    CEditorProperties settings;
    const int scale = BindingFixture::index(&settings, "scale");
    QSpinBox zoom;
    // The default upper limit of a QSpinBox is 99, which would cut the 150 below.
    zoom.setRange(5, 1000);
    f.processor->bindUiToGeneratedClass(&zoom, &settings, scale, -1);
    f.processor->bindGeneratedClassToUiComponent(&settings, scale, &zoom, CBindingProcessor::PermanentBinding, nullptr);

    // The zoom mode is an enumeration property over an int row: it reaches the box as a number.
    settings.setScale(CEditorProperties::ScaleMode(75));
    QCOMPARE(zoom.value(), 75);
    zoom.setValue(150);
    QCOMPARE(int(settings.scale()), 150);
    QCOMPARE(f.editor.stack.count(), 0);
}

// A field bound to one kind of delegate must ignore a selection that holds another kind.
void tst_EditorBinder::delegatesOfAnotherKindMakeNothing()
{
    BindingFixture& f = *m_fixture;
    f.editor.selectedDelegates.insert(CBlock::DelegateArticle, {f.blockA->path()});
    QSpinBox field;
    f.processor->bindUiToSelectedDelegates(&field, CBlock::DelegateGallery, 0);
    // Any value other than the box's initial 0 will do; setting 0 again would emit no signal and
    // prove nothing.
    field.setValue(7);
    QCOMPARE(f.editor.stack.count(), 0);
}

// One field is bound twice, once for the group and once for the blocks, so a single change runs
// through two bindings that must end up in one undo entry.
void tst_EditorBinder::groupAndBlocksEditIsOneStep()
{
    BindingFixture& f = *m_fixture;
    f.selectGroupAndBlocks();
    const double groupBefore = f.group->x();
    // Block B is compared with this value after the undo too, so the test relies on the fixture
    // giving both blocks the same x.
    const double blockBefore = f.blockA->x();
    QDoubleSpinBox field;
    field.setRange(-10, 10);
    f.processor->bindUiToBaseSelection(&field, 2, BindingFixture::index(f.group, "x"));
    f.processor->bindUiToBaseSelection(&field, 3, BindingFixture::index(f.blockA, "x"));

    field.setValue(0.4);
    QCOMPARE(f.editor.stack.count(), 1);
    QCOMPARE(f.group->x(), 0.4);
    QCOMPARE(f.blockA->x(), 0.4);
    QCOMPARE(f.blockB->x(), 0.4);
    QVERIFY(!f.editor.stack.text(0).isEmpty());

    // One undo has to restore the group and both blocks together, each to its own earlier value.
    f.editor.stack.undo();
    QCOMPARE(f.group->x(), groupBefore);
    QCOMPARE(f.blockA->x(), blockBefore);
    QCOMPARE(f.blockB->x(), blockBefore);
}

// Imitates a drag: each new value changes a group and blocks through two bindings, and the whole
// run must merge into one entry.
void tst_EditorBinder::dragOverMixedSelectionIsOneStep()
{
    BindingFixture& f = *m_fixture;
    f.selectGroupAndBlocks();
    const double before = f.blockB->x();
    QDoubleSpinBox field;
    field.setRange(-10, 10);
    field.setDecimals(3);
    f.processor->bindUiToBaseSelection(&field, 2, BindingFixture::index(f.group, "x"));
    f.processor->bindUiToBaseSelection(&field, 3, BindingFixture::index(f.blockA, "x"));

    // Twenty different values from 0.01 to 0.20, so the field emits a change for each of them.
    for (int step = 1; step <= 20; ++step)
        field.setValue(0.01 * step);
    QCOMPARE(f.editor.stack.count(), 1);
    QCOMPARE(f.group->x(), 0.2);
    QCOMPARE(f.blockB->x(), 0.2);
    // The merged entry must keep the value from before the first step; if it kept the last step's
    // start, undo would give 0.19.
    f.editor.stack.undo();
    QCOMPARE(f.blockB->x(), before);
}

// The expected number of steps equals the number of visits, not of keystrokes: "Quiz" is four keys
// and one step, "Qu" then "iz" two steps.
void tst_EditorBinder::typingIsOneStepPerField_data()
{
    QTest::addColumn<QStringList>("typed"); // one entry a visit of the field
    QTest::addColumn<int>("steps");
    QTest::newRow("a word typed into a title field is one undo step") << QStringList{"Quiz"} << 1;
    QTest::newRow("each visit of the field is a step of its own") << QStringList{"Qu", "iz"} << 2;
}

// Keystrokes into one text field, each a property command, merge while the field keeps the
// focus; one undo takes the whole word back.
void tst_EditorBinder::typingIsOneStepPerField()
{
    QFETCH(QStringList, typed);
    QFETCH(int, steps);
    BindingFixture& f = *m_fixture;
    f.editor.selectedBlocks = QStringList{f.blockA->path()};
    // The fixture's editor holds the blocks and the whole selection separately, so both are filled
    // by hand.
    f.editor.selection = f.editor.selectedBlocks;
    const QString before = f.blockA->title();
    QLineEdit field;
    f.processor->bindUiToBaseSelection(&field, 3, BindingFixture::index(f.blockA, "title"));
    for (const QString& visit : typed) {
        // The field is never shown and gets no real focus, so the events are sent directly. The
        // mouse reason matters: focus by Tab would select the text in a QLineEdit, and "iz" would
        // replace "Qu" instead of following it.
        QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
        QCoreApplication::sendEvent(&field, &in);
        QTest::keyClicks(&field, visit);
        // Leaving the field ends the run of merged commands, so the next visit starts a new entry.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(&field, &out);
    }
    QCOMPARE(f.blockA->title(), typed.join(QString()));
    QCOMPARE(f.editor.stack.count(), steps);
    f.editor.stack.undo();
    // Undo takes back the last visit: after "Qu" and "iz" the title is "Qu" again, after a single
    // visit it is the title from before.
    QCOMPARE(f.blockA->title(), steps == 1 ? before : typed.mid(0, steps - 1).join(QString()));
}

// Each row names the end of a binding that is destroyed before the other end changes.
void tst_EditorBinder::goneObjectsAreIgnored_data()
{
    QTest::addColumn<QString>("gone");
    QTest::newRow("shown field deleted, then the property changes") << "shownField";
    QTest::newRow("edited object deleted, then the field changes") << "editedObject";
    QTest::newRow("destination of a followed property deleted") << "destination";
    QTest::newRow("destination of a signal deleted") << "signalDestination";
}

// Reaching the end without touching a dead object is the main check; the empty undo stack shows in
// addition that no command was made.
void tst_EditorBinder::goneObjectsAreIgnored()
{
    QFETCH(QString, gone);
    BindingFixture& f = *m_fixture;
    // Each end has its own unique_ptr, so a row can destroy one of them at a chosen moment while
    // the other lives on.
    auto field = std::make_unique<QSpinBox>();
    auto settings = std::make_unique<CEditorProperties>();
    auto source = std::make_unique<QObject>();
    auto destination = std::make_unique<QObject>();
    const int width = BindingFixture::index(settings.get(), "deviceWidth");

    if (gone == QLatin1String("shownField")) {
        f.processor->bindGeneratedClassToUiComponent(settings.get(), width, field.get(),
                                                     CBindingProcessor::PermanentBinding, nullptr);
        field.reset();
        settings->setDeviceWidth(1234);
    } else if (gone == QLatin1String("editedObject")) {
        f.processor->bindUiToGeneratedClass(field.get(), settings.get(), width, GeneratedObjectPropertyCommandType);
        settings.reset();
        // 55 lies within the default range and differs from the initial 0, so the field does emit
        // its change with the object gone.
        field->setValue(55);
    } else if (gone == QLatin1String("destination")) {
        f.processor->bindObjectPropertyToProperty(source.get(), "objectName", destination.get(), "objectName",
                                                  CBindingProcessor::PermanentBinding);
        destination.reset();
        source->setObjectName(QStringLiteral("moved"));
    } else {
        // The string-based form of binding, with a signal and a slot given by signature; the slot
        // may take fewer arguments than the signal sends.
        f.processor->bindObjectToObject(source.get(), SIGNAL(objectNameChanged(QString)), destination.get(),
                                        SLOT(deleteLater()), CBindingProcessor::PermanentBinding);
        destination.reset();
        source->setObjectName(QStringLiteral("moved"));
    }
    QCOMPARE(f.editor.stack.count(), 0);
}

QTEST_MAIN(tst_EditorBinder)
#include "tst_editorbinder.moc"

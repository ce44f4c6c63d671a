/*
 * Checks CBindingProcessor by binding real Qt controls to properties of generated-class objects
 * and reading back the controls' values, limits and texts, and the number of binders per scope.
 * Properties are addressed by an index that BindingFixture::index() finds from the name. Each test
 * runs on its own fixture, so binders do not carry over from one test to the next. Expected log
 * lines are registered before the call that emits them, because QtTest fails a test whose
 * announced message never arrives.
 */
#include "BindingFixture.h"
#include "CEditorProperties.h"

#include <QLoggingCategory>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPointer>
#include <QSpinBox>
#include <QtTest>

#include <memory>

// The processor: its scopes, its messages, and how it prepares a shown control once from the
// catalogue before the first value reaches it.
class tst_BindingProcessor : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all tests. The rule applies to the whole process; with the category off,
    // the debug lines announced through ignoreMessage() would never arrive and those tests would
    // fail.
    void initTestCase()
    {
        // The lines this test expects are off by default.
        QLoggingCategory::setFilterRules(QStringLiteral("quillora.editor.inspector.debug=true"));
    }

    // QtTest calls this before every test function and every data row, and cleanup() after it. The
    // controls are locals of the test, so they are gone before the fixture and its processor are
    // destroyed.
    void init() { m_fixture = std::make_unique<BindingFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void pageChangeEmptiesOnlyThePageScope();
    void unknownScopeIsReportedAndDeleted();
    void unknownPropertyIsReportedAndPreparesNothing();
    void secondBindingShowsTheValueWithoutPreparing();
    void spinBoxLimitsAreCutTowardZero();
    void checkBoxAndLabelTakeTheTitle();
    void valueIsShownAfterTheLimits_data();
    void valueIsShownAfterTheLimits();
    void unknownMemberKindNeverFires();

private:
    std::unique_ptr<BindingFixture> m_fixture;
};

// Binds one property to five boxes that differ only in their scope, so any difference after the
// page change comes from the scope alone. Index 4 is the page scope; 0 to 3 must survive.
void tst_BindingProcessor::pageChangeEmptiesOnlyThePageScope()
{
    BindingFixture& f = *m_fixture;
    CEditorProperties settings;
    const int width = BindingFixture::index(&settings, "deviceWidth");
    QSpinBox boxes[5];
    for (int scope = 0; scope < 5; ++scope) {
        // A new QSpinBox stops at 99, which would clamp the 1234 set further down.
        boxes[scope].setRange(0, 100000);
        f.processor->bindGeneratedClassToUiComponent(&settings, width, &boxes[scope],
                                                     CBindingProcessor::BindingType(scope), nullptr);
    }
    f.processor->whenCurrentPageChanged();
    QCOMPARE(f.processor->binderCount(CBindingProcessor::CurrentPageBinding), 0);
    for (int scope = 0; scope < 4; ++scope)
        QCOMPARE(f.processor->binderCount(CBindingProcessor::BindingType(scope)), 1);

    // Read after the page change and before the source changes, so the last check proves that the
    // released box no longer follows.
    const int before = boxes[4].value();
    settings.setDeviceWidth(1234);
    for (int scope = 0; scope < 4; ++scope)
        QCOMPARE(boxes[scope].value(), 1234);
    QCOMPARE(boxes[4].value(), before);
}

void tst_BindingProcessor::unknownScopeIsReportedAndDeleted()
{
    BindingFixture& f = *m_fixture;
    QObject source;
    QObject destination;
    // QPointer turns null when its object is destroyed, which is how the test sees the deletion.
    QPointer<CEditorBinder> binder =
        CEditorBinder::bindObjectPropertyToProperty(&source, "objectName", &destination, "objectName");
    // A plain string must match the whole message, so the function signature at its start is part
    // of the expectation.
    QTest::ignoreMessage(QtDebugMsg, "void CBindingProcessor::addBinder(CEditorBinder *, "
                                     "CBindingProcessor::BindingType) Unknown binding type 5");
    // The scopes run from 0 to 4, so 5 is the first value outside them.
    f.processor->addBinder(binder, CBindingProcessor::BindingType(5));
    // No event loop runs in between, so the binder must be deleted at once; deleteLater() would
    // leave the pointer set.
    QVERIFY(binder.isNull());
    for (int scope = 0; scope < 5; ++scope)
        QCOMPARE(f.processor->binderCount(CBindingProcessor::BindingType(scope)), 0);
}

void tst_BindingProcessor::unknownPropertyIsReportedAndPreparesNothing()
{
    BindingFixture& f = *m_fixture;
    QSpinBox field;
    field.setObjectName(QStringLiteral("field"));
    QLabel label(QStringLiteral("mine"));
    // A pattern is used because the object addresses change from run to run. The control's name
    // appears in the message, hence the setObjectName() above.
    QTest::ignoreMessage(QtDebugMsg,
                         QRegularExpression(QStringLiteral("^Editor: Can not bind property  \"value\" of object "
                                                           "QSpinBox\\(0x[0-9a-f]+, name = \"field\"\\) to property "
                                                           "9999 of object 0x[0-9a-f]+$")));
    f.processor->bindGeneratedClassToUiComponent(f.blockA, 9999, &field, CBindingProcessor::CurrentBaseBinding,
                                                 &label);
    // 0 and 99 are QSpinBox's own defaults: a failed binding leaves tooltip, limits and label as
    // they were and does not mark the control as prepared.
    QVERIFY(field.toolTip().isEmpty());
    QCOMPARE(field.minimum(), 0);
    QCOMPARE(field.maximum(), 99);
    QCOMPARE(label.text(), QStringLiteral("mine"));
    QVERIFY(!CBindingProcessor::hasTooltipOrLabel(&field));
    QCOMPARE(f.processor->binderCount(CBindingProcessor::CurrentBaseBinding), 0);
}

void tst_BindingProcessor::secondBindingShowsTheValueWithoutPreparing()
{
    BindingFixture& f = *m_fixture;
    const int x = BindingFixture::index(f.blockA, "x");
    f.blockB->setProperty(x, QStringLiteral("0.5"));
    QDoubleSpinBox field;
    f.processor->bindGeneratedClassToUiComponent(f.blockA, x, &field, CBindingProcessor::CurrentBaseBinding, nullptr);
    QVERIFY(CBindingProcessor::hasTooltipOrLabel(&field));
    QVERIFY(!field.toolTip().isEmpty());

    // These values replace what the first binding prepared. If the second binding prepared the
    // control again, it would overwrite them, and the range still has room for the 0.5 to be
    // shown.
    field.setToolTip(QStringLiteral("mine"));
    field.setRange(-1, 1);
    f.processor->whenCurrentBaseChanged();
    f.processor->bindGeneratedClassToUiComponent(f.blockB, x, &field, CBindingProcessor::CurrentBaseBinding, nullptr);
    QCOMPARE(field.toolTip(), QStringLiteral("mine"));
    QCOMPARE(field.minimum(), -1.0);
    QCOMPARE(field.value(), 0.5);
}

void tst_BindingProcessor::spinBoxLimitsAreCutTowardZero()
{
    BindingFixture& f = *m_fixture;
    auto* table = new CBlock(CBlock::DelegateTable, f.page);
    CAbstractGeneratedClass* delegate = table->delegate();
    QSpinBox field;
    // The default minimum is already 0, so starting at -50 shows that the lower limit was really
    // written.
    field.setRange(-50, 50);
    // The catalogue gives the item width 0.1 to 1.
    f.processor->bindGeneratedClassToUiComponent(delegate, BindingFixture::index(delegate, "tablePathWidth"), &field,
                                                 CBindingProcessor::CurrentBaseBinding, nullptr);
    // As integers, 0.1 becomes 0 and 1 stays 1.
    QCOMPARE(field.minimum(), 0);
    QCOMPARE(field.maximum(), 1);
}

void tst_BindingProcessor::checkBoxAndLabelTakeTheTitle()
{
    BindingFixture& f = *m_fixture;
    CAbstractGeneratedClass* delegate = f.blockA->delegate();
    QCheckBox box;
    QLabel label;
    // The catalogue title is "auto height".
    f.processor->bindGeneratedClassToUiComponent(delegate, BindingFixture::index(delegate, "autoHeight"), &box,
                                                 CBindingProcessor::CurrentBaseBinding, &label);
    // The first letter of the title is raised, and both the box's own text and the separate label
    // receive it.
    QCOMPARE(box.text(), QStringLiteral("Auto height"));
    QCOMPARE(label.text(), QStringLiteral("Auto height"));
}

void tst_BindingProcessor::valueIsShownAfterTheLimits_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<double>("shown");
    QTest::addColumn<bool>("warns");
    // The order shows in this row: a value set before the limits would be clamped to 2, and
    // widening the maximum to 99 afterwards would not bring 2.5 back.
    QTest::newRow("2.5 in a -1..2 field that the catalogue widens") << "2.5" << 2.5 << false;
    QTest::newRow("150 beyond the catalogue's 99") << "150" << 99.0 << true;
}

void tst_BindingProcessor::valueIsShownAfterTheLimits()
{
    QFETCH(QString, stored);
    QFETCH(double, shown);
    QFETCH(bool, warns);
    BindingFixture& f = *m_fixture;
    const int x = BindingFixture::index(f.blockA, "x");
    f.blockA->setProperty(x, stored);
    QDoubleSpinBox field;
    field.setObjectName(QStringLiteral("blockX"));
    field.setDecimals(4);
    field.setRange(-1, 2);
    // Announced only for the clamped row; in the other row the message never comes and waiting for
    // it would fail the test.
    if (warns)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("outside the range of \"blockX\"")));
    f.processor->bindGeneratedClassToUiComponent(f.blockA, x, &field, CBindingProcessor::CurrentBaseBinding, nullptr);
    QCOMPARE(field.value(), shown);
    QCOMPARE(field.maximum(), 99.0);
}

void tst_BindingProcessor::unknownMemberKindNeverFires()
{
    BindingFixture& f = *m_fixture;
    QObject source;
    QPointer<QObject> destination = new QObject;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                           "^Unable to get type of the connection argument\\. QObject\\(0x")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                           "^Unable to find the dest method to connect\\. QObject\\(0x")));
    // SLOT() and SIGNAL() put the digits 1 and 2 before a signature. The 5 here is neither, so the
    // processor warns and makes no connection that could run deleteLater().
    f.processor->bindObjectToObject(&source, SIGNAL(objectNameChanged(QString)), destination, "5deleteLater()",
                                    CBindingProcessor::PermanentBinding);
    // The name changes from empty to "fire", so objectNameChanged is emitted.
    source.setObjectName(QStringLiteral("fire"));
    // deleteLater() only posts an event, and no event loop runs here. Without this flush the
    // object would still exist even if the slot had fired.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!destination.isNull());
    // The object has no parent, so the test has to free it.
    delete destination.data();
}

// QTEST_MAIN creates the application object that must exist before any widget is built.
QTEST_MAIN(tst_BindingProcessor)
#include "tst_bindingprocessor.moc"

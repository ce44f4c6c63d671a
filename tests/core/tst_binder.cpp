/*
 * Tests binding one object's property to another's, using a checkable action and a tool button
 * joined on "checked". Each test builds its own pair, so no state carries over. The cases cover
 * changes passed both ways, the copy made on binding, and an unknown source property.
 */
#include "CBinder.h"

#include <QAction>
#include <QApplication>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

class BinderTest : public QObject
{
    Q_OBJECT

private slots:
    void twoWayPairFollowsEitherSide();
    void bindingTakesTheSourceValueOnce();
    void unknownPropertyIsRefused();
};

void BinderTest::twoWayPairFollowsEitherSide()
{
    QAction action(nullptr);
    action.setCheckable(true);
    QToolButton button;
    button.setCheckable(true);
    CBinder::bindProperties(&action, "checked", &button, "checked", nullptr);
    CBinder::bindProperties(&button, "checked", &action, "checked", nullptr);
    // The spies start after both bindings, so toggles during setup are not counted.
    QSignalSpy actionToggles(&action, &QAction::toggled);
    QSignalSpy buttonToggles(&button, &QToolButton::toggled);

    // On here, off from the button, on again by the click: three toggles per side.
    action.setChecked(true);
    QVERIFY(button.isChecked());
    button.setChecked(false);
    QVERIFY(!action.isChecked());
    button.click();
    QVERIFY(action.isChecked());
    // Each change reached the other side exactly once: no ping-pong.
    QCOMPARE(actionToggles.count(), 3);
    QCOMPARE(buttonToggles.count(), 3);
}

void BinderTest::bindingTakesTheSourceValueOnce()
{
    QAction action(nullptr);
    action.setCheckable(true);
    action.setChecked(true);
    QToolButton button;
    button.setCheckable(true);
    CBinder::bindProperties(&action, "checked", &button, "checked", nullptr);
    QVERIFY(button.isChecked());
    {
        // A binder whose source is gone leaves the target alone.
        auto* other = new QAction(nullptr);
        other->setCheckable(true);
        CBinder::bindProperties(other, "checked", &button, "checked", nullptr);
        // The new source is unchecked, so binding it overwrites the true copied from the first.
        QVERIFY(!button.isChecked());
        delete other;
    }
    // The action is already checked; setting true alone would emit no change to follow.
    action.setChecked(false);
    action.setChecked(true);
    QVERIFY(button.isChecked());
}

void BinderTest::unknownPropertyIsRefused()
{
    QAction action(nullptr);
    QToolButton button;
    // Must precede the call; the test also fails if this warning never comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no notifying property"));
    CBinder::bindProperties(&action, "noSuchProperty", &button, "checked", nullptr);
    QCOMPARE(button.findChildren<CBinder*>().size(), 0);
}

QTEST_MAIN(BinderTest)
#include "tst_binder.moc"

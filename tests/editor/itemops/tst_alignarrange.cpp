/*
 * Drives the editor's align and arrange actions and checks the positions, page layout, enabled
 * states, status tips and undo steps that follow. One editor, started once, serves all the tests;
 * init() rebuilds the project before each test and each data row. A test selects objects by path,
 * where "1 0" is the first child of page 1, then triggers a named action or calls align() with a
 * key. Time comes from m_now, which only this class moves, so the rule for repeated keys is
 * checked without real waiting.
 */
#include "../selection/SelectionFixture.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QtTest>

#include <memory>

// The Align and Arrange entries and keys on the editor, with an injected clock.
class TestAlignArrange : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_settingsDir;
    std::unique_ptr<CEditor> m_editor;
    // Milliseconds on the editor's align clock; time stands still unless init() or a test adds to
    // it.
    qint64 m_now = 1000;

    CEditor* editor() const { return m_editor.get(); }
    // Gives null when the object at the path is not a CPageItem, so callers pass the paths of
    // blocks and groups, not of pages.
    CPageItem* item(const QString& path) const { return qobject_cast<CPageItem*>(m_editor->project()->baseByPath(path)); }
    QAction* action(const char* name) const { return m_editor->findChild<QAction*>(QLatin1String(name)); }
    // A macro on the stack counts as one command, so a difference of one shows that a whole
    // operation can be undone at once.
    int steps() const { return m_editor->undoStack()->count(); }

    // Blocks "1 0" at x 0.3 and "1 2" at x 0.5, both selected.
    void selectTwoBlocks()
    {
        item(QStringLiteral("1 0"))->setX(0.3);
        item(QStringLiteral("1 2"))->setX(0.5);
        editor()->setSelectedPaths({QStringLiteral("1 0"), QStringLiteral("1 2")});
        QVERIFY(editor()->findChild<QMenu*>(QStringLiteral("menuAlign"))->isEnabled());
    }

    // A key of the live view: every key comes from the same sender.
    void key(int value) { editor()->align(value); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_settingsDir.isValid());
        m_editor = SelectionFixture::startEditor(m_settingsDir);
        // The lambda reads m_now at each call, so a later addition to it is seen by the next
        // align.
        m_editor->setAlignClock([this] { return m_now; });
    }

    void cleanupTestCase() { SelectionFixture::stopEditor(m_editor); }

    void init()
    {
        QVERIFY(SelectionFixture::buildShowingPage1(editor()));
        // The editor and its memory of the last align outlive a test. Ten seconds keep the first
        // align here from pairing with the last one before, as 300 ms are already too long for a
        // repeat.
        m_now += 10000;
    }

    void repeats_data()
    {
        // The pause is the clock time between two triggers; left is the x at which both blocks
        // must end.
        QTest::addColumn<int>("pause");
        QTest::addColumn<double>("left");
        QTest::newRow("twice within 250 ms goes to the page") << 100 << 0.0;
        QTest::newRow("twice after 300 ms stays with the selection") << 300 << 0.3;
    }

    void repeats()
    {
        QFETCH(int, pause);
        QFETCH(double, left);
        selectTwoBlocks();
        action("actionLeft")->trigger();
        // The first trigger aligns to the selection, whose leftmost x is 0.3, so the block at 0.5
        // moves there.
        QCOMPARE(item(QStringLiteral("1 2"))->x(), 0.3);
        m_now += pause;
        action("actionLeft")->trigger();
        // After 100 ms the second trigger takes both blocks on to the page's edge at 0; after 300
        // ms it aligns to the selection again, which leaves them at 0.3.
        QCOMPARE(item(QStringLiteral("1 0"))->x(), left);
        QCOMPARE(item(QStringLiteral("1 2"))->x(), left);
    }

    // Two different keys in quick succession are no repeat: "R" aligns to the selection.
    void differentKeysDoNotRepeat()
    {
        selectTwoBlocks();
        key(Qt::Key_L);
        m_now += 50;
        key(Qt::Key_R);
        // After L both blocks start at 0.3, so a right edge at 0.5 is the selection's own. Had R
        // counted as a repeat, the edge would be the page's, at 1.
        QCOMPARE(item(QStringLiteral("1 0"))->x() + item(QStringLiteral("1 0"))->width(), 0.5);
    }

    void masterPageSelectionAlignsOnTheMasterPage()
    {
        item(QStringLiteral("0 0"))->setX(0.4);
        editor()->setSelectedPaths({QStringLiteral("0 0")});
        QVERIFY(editor()->findChild<QMenu*>(QStringLiteral("menuAlign"))->isEnabled());
        // A single item has no others to line up with, so one trigger already goes to the page:
        // from 0.4 to 0.
        action("actionLeft")->trigger();
        QCOMPARE(item(QStringLiteral("0 0"))->x(), 0.0);
    }

    void arrangeByCount()
    {
        selectTwoBlocks();
        // The page replaces the two blocks as the selection, so the next actions lay out the page
        // as a whole.
        editor()->setSelectedPath(QStringLiteral("1"));
        action("actionVBy4")->trigger();
        QCOMPARE(editor()->arrangeCount(), 4);
        QCOMPARE(editor()->properties()->pageLayout(), CEnums::PageLayoutTableCountToX);
        action("actionPageLayoutRandom")->trigger();
        // A random layout has no count of rows or columns, so the 4 set before must fall back to
        // 1.
        QCOMPARE(editor()->arrangeCount(), 1);
        QCOMPARE(editor()->properties()->pageLayout(), CEnums::PageLayoutRandom);
    }

    void distributeKeepsTheLayout()
    {
        editor()->setSelectedPath(QStringLiteral("1"));
        action("actionHBy3")->trigger();
        QCOMPARE(editor()->arrangeCount(), 3);
        // Taken after the page was arranged, so that the step of that action is not charged to the
        // distribution.
        const int before = steps();
        editor()->setSelectedPaths({QStringLiteral("1 0"), QStringLiteral("1 1"), QStringLiteral("1 2")});
        action("actionDistribute_horizontally")->trigger();
        // Distributing resets the count from 3 to 1 but must leave the page's layout kind as the
        // action before set it.
        QCOMPARE(editor()->arrangeCount(), 1);
        QCOMPARE(editor()->properties()->pageLayout(), CEnums::PageLayoutTableXToCount);
        // The bound accepts one step or none, but not a separate step for each moved item.
        QVERIFY(steps() <= before + 1);
    }

    // An entry that would leave every item of the selection where it is cannot be chosen, and
    // its tip says why; the entries that resize stay.
    void entriesThatWouldChangeNothingAreDisabled_data()
    {
        QTest::addColumn<QStringList>("selection");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("enabled");
        const QStringList two{QStringLiteral("1 0"), QStringLiteral("1 2")};
        const QStringList three{QStringLiteral("1 0"), QStringLiteral("1 1"), QStringLiteral("1 2")};
        const QStringList page{QStringLiteral("1")};
        // Spreading keeps the first and the last item in place, so with two items there is none
        // left to move; three is the smallest number that works.
        QTest::newRow("two items cannot be spread vertically") << two << "actionPageLayoutTable1ToX" << false;
        QTest::newRow("two items cannot be spread horizontally") << two << "actionPageLayoutTableXTo1" << false;
        QTest::newRow("two items cannot be distributed horizontally") << two << "actionDistribute_horizontally"
                                                                      << false;
        QTest::newRow("two items cannot be distributed vertically") << two << "actionDistribute_vertically"
                                                                    << false;
        QTest::newRow("two items can be resized vertically") << two << "actionVertically_resize" << true;
        QTest::newRow("three items can be spread vertically") << three << "actionPageLayoutTable1ToX" << true;
        QTest::newRow("three items can be distributed") << three << "actionDistribute_vertically" << true;
        // Here the page itself is selected, and its three children are what the entry counts.
        QTest::newRow("a page of three items can be spread vertically") << page << "actionPageLayoutTable1ToX"
                                                                        << true;
    }

    void entriesThatWouldChangeNothingAreDisabled()
    {
        QFETCH(QStringList, selection);
        QFETCH(QString, entry);
        QFETCH(bool, enabled);
        editor()->setSelectedPaths(selection);
        QVERIFY(editor()->findChild<QMenu*>(QStringLiteral("menuArrange"))->isEnabled());
        QAction* guarded = action(qPrintable(entry));
        // Catches a misspelt action name in a data row before the pointer is used.
        QVERIFY(guarded);
        QCOMPARE(guarded->isEnabled(), enabled);
        // The tip is present exactly when the entry is disabled, so one flag decides both checks.
        QCOMPARE(guarded->statusTip().isEmpty(), enabled);
        const int before = steps();
        // Triggered in code, without the menu in between: a disabled entry must still add no undo
        // step. For enabled entries the number of steps is left open.
        guarded->trigger();
        if (!enabled)
            QCOMPARE(steps(), before);
    }

    // The pointer on a disabled Arrange entry shows why it cannot act in the window's status
    // row, as the selection has it; an entry that can act shows nothing, nor does a closed menu.
    void aDisabledEntrySaysWhyInTheStatusRow_data()
    {
        QTest::addColumn<QStringList>("selection");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("shown");
        const QStringList two{QStringLiteral("1 0"), QStringLiteral("1 2")};
        const QStringList three{QStringLiteral("1 0"), QStringLiteral("1 1"), QStringLiteral("1 2")};
        QTest::newRow("two items spread vertically: why not")
            << two << "actionPageLayoutTable1ToX"
            << "Needs three or more items: the first and the last keep their places";
        QTest::newRow("two items distributed: why not")
            << two << "actionDistribute_horizontally"
            << "Needs three or more selected items: the outer ones keep their places";
        QTest::newRow("three items distributed: nothing to say") << three << "actionDistribute_horizontally" << "";
    }

    void aDisabledEntrySaysWhyInTheStatusRow()
    {
        QFETCH(QStringList, selection);
        QFETCH(QString, entry);
        QFETCH(QString, shown);
        editor()->setSelectedPaths(selection);
        auto* menu = editor()->findChild<QMenu*>(QStringLiteral("menuArrange"));
        auto* tip = editor()->findChild<QLabel*>(QStringLiteral("statusTip"));
        QVERIFY(tip);
        // Unlike exec(), popup() returns at once, so the test can go on to send events to the open
        // menu.
        menu->popup(QPoint(10, 10));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QAction* hovered = action(qPrintable(entry));
        // The position is in the menu's own coordinates, which is what actionGeometry() gives once
        // the menu is on screen.
        QMouseEvent move(QEvent::MouseMove, menu->actionGeometry(hovered).center(), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        // sendEvent() delivers before it returns, so the label can be read on the next line
        // without waiting.
        QCoreApplication::sendEvent(menu, &move);
        QCOMPARE(tip->text(), shown);
        // Asks for visibility relative to the parent, so the result does not depend on whether the
        // editor's window is shown.
        QCOMPARE(tip->isVisibleTo(tip->parentWidget()), !shown.isEmpty());
        menu->hide();
        QCOMPARE(tip->text(), QString());
        QVERIFY(!tip->isVisibleTo(tip->parentWidget()));
    }

    void symmetricLaysOutTheSelectedPage()
    {
        editor()->setSelectedPath(QStringLiteral("1"));
        const int before = steps();
        action("actionSymmetric_resize")->trigger();
        // All three children are laid out, yet this must be a single undo step.
        QCOMPARE(steps(), before + 1);
        // Three items (T1, G1, T3) in two columns of their bounding rectangle (0 to 0.7).
        QVERIFY(qAbs(item(QStringLiteral("1 0"))->width() - 0.35) < 1e-9);
    }
};

QTEST_MAIN(TestAlignArrange)
#include "tst_alignarrange.moc"

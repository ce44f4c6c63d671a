#include "SelectionFixture.h"

#include <QAction>
#include <QAbstractButton>
#include <QtTest>

#include <memory>

// What the tree's steps do to pages in the real main window: Duplicate on the shown page shows
// the copy, so that a new block lands on the page in view; Turn back and Turn forward (the
// tree's buttons and the Edit menu's entries) move several selected pages as one run, in one
// undo step.
class PageStepsTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_settingsDir;
    std::unique_ptr<CEditor> m_editor;

    QStringList titles() const
    {
        QStringList found;
        for (int row = 0; row < m_editor->magazine()->childCount(); ++row)
            found << m_editor->magazine()->childAt(row)->title();
        return found;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_settingsDir.isValid());
        m_editor = SelectionFixture::startEditor(m_settingsDir);
    }

    void cleanupTestCase() { SelectionFixture::stopEditor(m_editor); }

    void init() { QVERIFY(SelectionFixture::buildShowingPage1(m_editor.get())); }

    void duplicateOfTheShownPageIsShown()
    {
        CMagazine* magazine = m_editor->magazine();
        CBase* original = magazine->childAt(1);
        QCOMPARE(CContentController::m_currentPage, original);
        const int blocks = original->childCount();
        m_editor->duplicateItem();
        CBase* copy = magazine->childAt(2);
        QCOMPARE(copy->title(), original->title());
        QCOMPARE(m_editor->selectedPaths(), QStringList{copy->path()});
        QTRY_COMPARE(CContentController::m_currentPage, copy);
        // The next block goes to the page the author sees.
        m_editor->addBlock(CBlock::DelegateArticle);
        QCOMPARE(copy->childCount(), blocks + 1);
        QCOMPARE(original->childCount(), blocks);
    }

    void duplicateOfAnotherPageLeavesTheViewAlone()
    {
        CMagazine* magazine = m_editor->magazine();
        CBase* shown = magazine->childAt(1);
        m_editor->setSelectedPath(QStringLiteral("5"));
        m_editor->duplicateItem();
        QCOMPARE(m_editor->selectedPaths(), QStringList{QStringLiteral("6")});
        QCOMPARE(magazine->childAt(6)->title(), QStringLiteral("P5"));
        // What the view shows stays: the author did not ask for another page.
        QCOMPARE(CContentController::m_currentPage, shown);
    }

    void turnMovesSelectedPages_data()
    {
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("step"); // an action or a button of the tree, by object name
        QTest::addColumn<QStringList>("expected"); // the pages P1... after the step, empty: unchanged

        const QStringList back{"P1", "P3", "P4", "P2", "P5", "P6", "P7", "P8", "P9", "P10"};
        const QStringList forward{"P1", "P2", "P5", "P3", "P4", "P6", "P7", "P8", "P9", "P10"};
        QTest::newRow("two pages turned back from the later one") << QStringList{"3", "4"} << "4" << "actionBack" << back;
        QTest::newRow("two pages turned back from the earlier one") << QStringList{"3", "4"} << "3" << "actionBack" << back;
        QTest::newRow("two pages turned forward from the earlier one")
            << QStringList{"3", "4"} << "3" << "actionForward" << forward;
        QTest::newRow("two pages turned forward from the later one")
            << QStringList{"3", "4"} << "4" << "actionForward" << forward;
        QTest::newRow("two pages turned back by the tree's button")
            << QStringList{"3", "4"} << "4" << "commandLinkButtonItemUp" << back;
        QTest::newRow("two pages turned forward by the tree's button")
            << QStringList{"3", "4"} << "3" << "commandLinkButtonItemDown" << forward;
        QTest::newRow("three pages turned back")
            << QStringList{"2", "3", "4"} << "3" << "actionBack"
            << QStringList{"P2", "P3", "P4", "P1", "P5", "P6", "P7", "P8", "P9", "P10"};
        QTest::newRow("the first pages stay after the master page")
            << QStringList{"1", "2"} << "2" << "actionBack" << QStringList{};
        QTest::newRow("the last pages stay last") << QStringList{"9", "10"} << "9" << "actionForward" << QStringList{};
        QTest::newRow("one page turned forward") << QStringList{"3"} << "3" << "actionForward"
                                                 << QStringList{"P1", "P2", "P4", "P3", "P5", "P6", "P7", "P8", "P9", "P10"};
    }

    void turnMovesSelectedPages()
    {
        QFETCH(QStringList, selected);
        QFETCH(QString, current);
        QFETCH(QString, step);
        QFETCH(QStringList, expected);
        const QStringList before = titles();
        m_editor->setSelectedPath(current);
        m_editor->setSelectedPaths(selected);
        QCOMPARE(m_editor->currentPath(), current);
        QUndoStack* stack = m_editor->undoStack();
        const int index = stack->index();
        if (auto* action = m_editor->findChild<QAction*>(step))
            action->trigger();
        else
            m_editor->findChild<QAbstractButton*>(step)->click();
        if (expected.isEmpty()) {
            QCOMPARE(titles(), before);
            QCOMPARE(stack->index(), index);
            return;
        }
        QCOMPARE(titles(), QStringList{"Master"} + expected);
        // One step, undone as one.
        QCOMPARE(stack->index(), index + 1);
        stack->undo();
        QCOMPARE(titles(), before);
    }
};

QTEST_MAIN(PageStepsTest)
#include "tst_pagesteps.moc"

/*
 * Runs a live CEditor and checks what deleting, moving and the up and down arrows do to the
 * document, the undo stack and the selection. One editor serves the whole run, while init()
 * rebuilds the document before each data row. Objects are named by paths of child indexes: "0" is
 * the master page, "1 2" the third child of page 1, "" the project root. A refused request shows
 * as an unchanged undo count, an accepted one as exactly one more step.
 */
#include "../selection/SelectionFixture.h"

#include <QItemSelectionModel>
#include <QTreeView>
#include <QtTest>

#include <memory>

// Deleting and moving items: refusals, one removal per request, group counts and the item arrows.
class TestDeleteMove : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_settingsDir;
    std::unique_ptr<CEditor> m_editor;

    CEditor* editor() const { return m_editor.get(); }
    // Resolves the path in the tree as it is now. Removing an earlier sibling makes the same path
    // name another object, so tests that follow an object fetch its pointer first.
    CBase* at(const QString& path) const { return m_editor->project()->baseByPath(path); }
    int steps() const { return m_editor->undoStack()->count(); }
    int pages() const { return m_editor->magazine()->pagesCount(); }

    // Shortens the magazine from its end, so the remaining pages keep their paths: with count 2,
    // "0" and "1" stay. The pages are freed outside the undo stack, which is why the page count
    // and the content model have to be refreshed by hand.
    void keepPages(int count)
    {
        CMagazine* magazine = editor()->magazine();
        while (magazine->childCount() > count)
            delete magazine->takeChild(magazine->childCount() - 1);
        editor()->project()->updatePagesCount();
        editor()->contentModel()->reset();
        QTRY_COMPARE(editor()->selectedPaths(), QStringList{"0"});
    }

    // Adds article blocks titled N0, N1 and so on directly to the page, without editor commands;
    // the reset then makes the content model show them.
    void addBlocks(const QString& pagePath, int count)
    {
        for (int i = 0; i < count; ++i)
            SelectionFixture::addBlock(at(pagePath), CBlock::DelegateArticle, qPrintable(QStringLiteral("N%1").arg(i)));
        editor()->contentModel()->updateIds();
        editor()->contentModel()->reset();
        QTRY_VERIFY(!editor()->selectedPaths().isEmpty());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_settingsDir.isValid());
        m_editor = SelectionFixture::startEditor(m_settingsDir);
    }

    void cleanupTestCase() { SelectionFixture::stopEditor(m_editor); }

    void init() { QVERIFY(SelectionFixture::buildShowingPage1(editor())); }

    // A refusal covers the whole selection: with "0" in it pages 2 and 3 stay as well, though page
    // 3 alone may go.
    void deleteSelection_data()
    {
        QTest::addColumn<QStringList>("selection");
        QTest::addColumn<int>("pagesLeft");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("the shown page stays") << QStringList{"1"} << 11 << false;
        QTest::newRow("another page goes") << QStringList{"3"} << 11 << true;
        QTest::newRow("pages beside the master page stay") << QStringList{"0", "2", "3"} << 11 << false;
        QTest::newRow("the project button's path deletes nothing") << QStringList{"-1"} << 11 << false;
        QTest::newRow("the last page beside the master page stays") << QStringList{"1"} << 2 << false;
        QTest::newRow("a block of the shown page goes") << QStringList{"1 2"} << 11 << true;
    }

    void deleteSelection()
    {
        QFETCH(QStringList, selection);
        QFETCH(int, pagesLeft);
        QFETCH(bool, deleted);
        // The master page has to be the shown one here. Otherwise page 1 would be refused for
        // being shown, and the row would say nothing about the last page beside the master.
        if (pagesLeft < 11) {
            keepPages(pagesLeft);
            SelectionFixture::display(0);
        }
        editor()->setSelectedPaths(selection);
        const int before = steps();
        editor()->deleteSelectedItems();
        QCOMPARE(steps(), before + (deleted ? 1 : 0));
    }

    // selectedAfter is a path in the tree after the delete. Taking "1 0" and "1 2" shifts G1 from
    // "1 1" to "1 0", and taking "10 1" and "10 3" shifts X2 from "10 2" to "10 1". The title
    // tells the shifted neighbour from the former holder of that path.
    void deleteKeepsTheObjectsForUndo_data()
    {
        QTest::addColumn<QStringList>("selection");
        QTest::addColumn<QString>("selectedAfter");
        QTest::addColumn<QString>("selectedTitle");
        QTest::newRow("two blocks of the shown page select the group between them")
            << QStringList{"1 0", "1 2"} << "1 0" << "G1";
        QTest::newRow("two blocks of another page select the next one that stays")
            << QStringList{"10 1", "10 3"} << "10 1" << "X2";
        QTest::newRow("the only block of a nested group selects the group")
            << QStringList{"1 1 0 0"} << "1 1 0" << "G2";
    }

    // One step, one change of the current object, one selection, and undo puts back the very
    // objects removed.
    void deleteKeepsTheObjectsForUndo()
    {
        QFETCH(QStringList, selection);
        QFETCH(QString, selectedAfter);
        QFETCH(QString, selectedTitle);
        QVector<CBase*> removed;
        QVector<quint32> ids;
        for (const QString& path : qAsConst(selection)) {
            removed << at(path);
            ids << at(path)->id();
        }
        editor()->setSelectedPaths(selection);
        QSignalSpy currentChanges(editor(), &CEditor::currentBaseChanged);
        // What each selection of the editor names when it is made.
        QStringList selectedTitles;
        // Titles are looked up while the signal is delivered, because the path may name another
        // object a moment later. A path that resolves to nothing is recorded as "(none)" and so
        // fails the comparison below.
        const QMetaObject::Connection watching =
            connect(editor(), &CEditor::selectedPathsChanged, this, [this, &selectedTitles](const QStringList& paths) {
                QStringList titles;
                for (const QString& path : paths)
                    titles << (at(path) ? at(path)->title() : QStringLiteral("(none)"));
                selectedTitles << titles.join(QLatin1Char(','));
            });
        const int before = steps();
        editor()->deleteSelectedItems();
        QCOMPARE(steps(), before + 1);
        QCOMPARE(currentChanges.count(), 1);
        // The editor's own selection goes straight to the neighbour: never to what is left of the
        // old selection while its rows are being taken.
        disconnect(watching);
        QVERIFY(!selectedTitles.isEmpty());
        for (const QString& titles : qAsConst(selectedTitles))
            QCOMPARE(titles, selectedTitle);
        QCOMPARE(editor()->selectedPaths(), QStringList{selectedAfter});
        QCOMPARE(at(selectedAfter)->title(), selectedTitle);
        // The tree view keeps a selection model of its own, so it is checked separately: one row,
        // mapped to the same object.
        const auto* tree = editor()->findChild<QTreeView*>(QStringLiteral("contentsTree"));
        QVERIFY(tree);
        const QModelIndexList rows = tree->selectionModel()->selectedRows();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(editor()->contentModel()->baseByIndex(rows.first()), at(selectedAfter));

        // The second round undoes a redo, not just the first delete. After undo the pointers must
        // be the same, not merely the titles; after redo the removed objects have no parent but
        // stay alive for the next undo.
        for (int round = 0; round < 2; ++round) {
            editor()->undoStack()->undo();
            for (int i = 0; i < selection.size(); ++i) {
                QCOMPARE(at(selection.at(i)), removed.at(i));
                QCOMPARE(at(selection.at(i))->id(), ids.at(i));
            }
            editor()->undoStack()->redo();
            for (CBase* object : qAsConst(removed))
                QVERIFY(!object->parentBase());
            QCOMPARE(editor()->selectedPaths(), QStringList{selectedAfter});
        }
    }

    // One bad path refuses the whole list: "1 0" stays because "9 9 9" resolves to nothing. A
    // child listed beside its own group leaves with the group and adds no step.
    void requests_data()
    {
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("the master page") << QStringList{"0"} << false;
        QTest::newRow("the project root") << QStringList{""} << false;
        QTest::newRow("an unresolved path with a valid one") << QStringList{"1 0", "9 9 9"} << false;
        QTest::newRow("nothing") << QStringList{} << false;
        QTest::newRow("a group and its child") << QStringList{"1 1 0 0", "1 1"} << true;
    }

    void requests()
    {
        QFETCH(QStringList, paths);
        QFETCH(bool, deleted);
        // Must match the editor's warning letter for letter. QtTest fails a row whose announced
        // message does not come, so this also checks that the refusal is reported.
        if (!deleted && !paths.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, "Inavalid selection!");
        const int before = steps();
        const int children = at(QStringLiteral("1"))->childCount();
        editor()->requestPathsToBeDeleted(paths);
        QCOMPARE(steps(), before + (deleted ? 1 : 0));
        // Page 1 starts with T1, G1 and T3. Deleting "1 1" with its descendant takes one direct
        // child, so three become two and T3 moves up to "1 1".
        QCOMPARE(at(QStringLiteral("1"))->childCount(), children - (deleted ? 1 : 0));
        if (deleted) {
            QCOMPARE(at(QStringLiteral("1 1"))->title(), QStringLiteral("T3"));
            editor()->undoStack()->undo();
            QCOMPARE(at(QStringLiteral("1 1 0 0"))->title(), QStringLiteral("B"));
        }
    }

    // Counts cover direct children: without block B the inner group drops to 0, while the outer
    // one keeps 1 because the emptied inner group is still in it.
    void groupCountsFollowADelete()
    {
        auto* g1 = qobject_cast<CBlockGroup*>(at(QStringLiteral("1 1")));
        auto* g2 = qobject_cast<CBlockGroup*>(at(QStringLiteral("1 1 0")));
        editor()->requestPathsToBeDeleted({QStringLiteral("1 1 0 0")});
        QCOMPARE(g2->childElementCount(), 0);
        QCOMPARE(g1->childElementCount(), 1);
    }

    void groupCountsFollowUndoAndRedo_data()
    {
        QTest::addColumn<QStringList>("selection");
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("countWhileDeleted");
        QTest::addColumn<int>("countWhilePresent");
        QTest::newRow("the only block of a nested group") << QStringList{"1 1 0 0"} << "1 1 0" << 0 << 1;
        QTest::newRow("the group around it when that block goes") << QStringList{"1 1 0 0"} << "1 1" << 1 << 1;
        QTest::newRow("a nested group with its block") << QStringList{"1 1 0"} << "1 1" << 0 << 1;
    }

    // Every step that takes objects out or puts them back leaves the counts of the groups around
    // them as they are in the document.
    void groupCountsFollowUndoAndRedo()
    {
        QFETCH(QStringList, selection);
        QFETCH(QString, group);
        QFETCH(int, countWhileDeleted);
        QFETCH(int, countWhilePresent);
        auto* watched = qobject_cast<CBlockGroup*>(at(group));
        QVERIFY(watched);
        editor()->requestPathsToBeDeleted(selection);
        QCOMPARE(watched->childElementCount(), countWhileDeleted);
        for (int round = 0; round < 2; ++round) {
            editor()->undoStack()->undo();
            QCOMPARE(watched->childElementCount(), countWhilePresent);
            // Holds the reported count against the children really present after the undo.
            QCOMPARE(watched->childElementCount(), watched->childCount());
            editor()->undoStack()->redo();
            QCOMPARE(watched->childElementCount(), countWhileDeleted);
        }
    }

    // An empty landsAt means there is no room to move, so no step is pushed. Arrows move among
    // siblings: "1 2" going up lands at "1 1", beside the group and not inside it.
    void arrows_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("down");
        QTest::addColumn<QString>("landsAt");
        QTest::newRow("up on the first child") << "1 0" << false << "";
        QTest::newRow("down on the last block of a page") << "1 2" << true << "";
        QTest::newRow("down on the last page") << "10" << true << "";
        QTest::newRow("up on a block") << "1 2" << false << "1 1";
        QTest::newRow("down on one of five blocks") << "3 1" << true << "3 2";
    }

    void arrows()
    {
        QFETCH(QString, current);
        QFETCH(bool, down);
        QFETCH(QString, landsAt);
        // Page 3 starts empty, so this makes "3 0" to "3 4" and gives "3 1" neighbours on both
        // sides.
        addBlocks(QStringLiteral("3"), 5);
        editor()->setSelectedPath(current);
        QCOMPARE(editor()->currentPath(), current);
        CBase* moved = at(current);
        const int before = steps();
        if (down)
            editor()->on_commandLinkButtonItemDown_clicked();
        else
            editor()->on_commandLinkButtonItemUp_clicked();
        QCOMPARE(steps(), before + (landsAt.isEmpty() ? 0 : 1));
        if (!landsAt.isEmpty())
            QCOMPARE(at(landsAt), moved);
    }

    // The master page accepts a block but not a page. A group can't go into its own child, as that
    // would cut the branch off from the tree.
    void moveOne_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("newParent");
        QTest::addColumn<bool>("moved");
        QTest::newRow("the master page") << "0" << "" << false;
        QTest::newRow("a page into the master page") << "2" << "0" << false;
        QTest::newRow("a group into its own child") << "1 1" << "1 1 0" << false;
        QTest::newRow("into nothing") << "1 0" << "7 7" << false;
        QTest::newRow("a block into the master page") << "2 0" << "0" << true;
    }

    void moveOne()
    {
        QFETCH(QString, object);
        QFETCH(QString, newParent);
        QFETCH(bool, moved);
        const int before = steps();
        editor()->moveItem(object, newParent, 0);
        QCOMPARE(steps(), before + (moved ? 1 : 0));
    }
};

// The class is declared in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TestDeleteMove)
#include "tst_deletemove.moc"

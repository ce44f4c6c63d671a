/*
 * Copies objects or a style from a small project and pastes or duplicates them, then checks where
 * the copies land, that they have ids of their own, and that references between them point to the
 * copies. All the tests share one editor, so init() clears the copy state and rebuilds the project
 * each time. The usual order is copy(), then a new selection as the target, then the paste, since
 * copying itself changes the selection.
 */
#include "../selection/SelectionFixture.h"

#include "CScriptAdaptor.h"
#include "CScriptEntry.h"
#include "CScriptObject.h"
#include "CScriptObjectSpec.h"
#include "CStyle.h"
#include "CTableDelegate.h"

#include <QAction>
#include <QtTest>

#include <memory>

// The copy buffer, the pastes and duplicate, each one undo step of fresh copies.
class TestCopyPaste : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_settingsDir;
    std::unique_ptr<CEditor> m_editor;

    CEditor* editor() const { return m_editor.get(); }
    CBase* at(const QString& path) const { return m_editor->project()->baseByPath(path); }
    int steps() const { return m_editor->undoStack()->count(); }

    // Leaves the copied objects selected, so a test must select its target afterwards.
    void copy(const QStringList& paths)
    {
        editor()->setSelectedPaths(paths);
        editor()->copyItem();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_settingsDir.isValid());
        m_editor = SelectionFixture::startEditor(m_settingsDir);
    }

    void cleanupTestCase() { SelectionFixture::stopEditor(m_editor); }

    void init()
    {
        // The copy state belongs to the editor and would otherwise carry objects or a style over
        // from the test before.
        editor()->copyState()->clear();
        QVERIFY(SelectionFixture::buildShowingPage1(editor()));
    }

    void combinedPaste_data()
    {
        QTest::addColumn<QStringList>("copied");
        QTest::addColumn<QString>("current");
        // An empty pastedAt means that the paste must be refused, without an undo step.
        QTest::addColumn<QString>("pastedAt");
        // Page 2 already holds "2 0", so the copy is appended as "2 1".
        QTest::newRow("block into a page") << QStringList{"1 0"} << "2" << "2 1";
        QTest::newRow("block into a group") << QStringList{"1 0"} << "1 1" << "1 1 1";
        // A block cannot hold another, so the copy becomes its next sibling: after "1 0" comes "1
        // 1".
        QTest::newRow("block after a block") << QStringList{"2 0"} << "1 0" << "1 1";
        QTest::newRow("block with the project current") << QStringList{"1 0"} << "-1" << "";
        // Pages are pasted beside the current page, not into it, so page 3 is followed by the new
        // page 4.
        QTest::newRow("page after a page") << QStringList{"2"} << "3" << "4";
        QTest::newRow("page with a group current") << QStringList{"2"} << "1 1" << "";
        QTest::newRow("page with a block current") << QStringList{"2"} << "1 0" << "";
        QTest::newRow("page with the master page selected") << QStringList{"2"} << "0" << "";
        // Pages and blocks belong on different levels, so a mixed buffer has no single target and
        // pastes nothing.
        QTest::newRow("page and block together") << QStringList{"2", "1 0"} << "3" << "";
        // "1 1 0 0" lies inside "1 1", so it comes along with the group and must not be pasted a
        // second time.
        QTest::newRow("a group with its own block is one object") << QStringList{"1 1 0 0", "1 1"} << "2" << "2 1";
    }

    void combinedPaste()
    {
        QFETCH(QStringList, copied);
        QFETCH(QString, current);
        QFETCH(QString, pastedAt);
        copy(copied);
        // Read before the paste, because a pasted object can shift the paths of those after it.
        const QString sourceTitle = at(copied.constLast())->title();
        editor()->setSelectedPath(current);
        const int before = steps();
        editor()->findChild<QAction*>(QStringLiteral("actionPaste"))->trigger();
        QCOMPARE(steps(), before + (pastedAt.isEmpty() ? 0 : 1));
        if (pastedAt.isEmpty())
            return;
        QCOMPARE(at(pastedAt)->title(), sourceTitle);
        // An equal title is not enough: the object must be a new one, not the source moved.
        QVERIFY(at(pastedAt) != at(copied.constLast()));
        // The pasted object becomes the current one, so a further paste would start from there.
        QCOMPARE(editor()->currentPath(), pastedAt);
    }

    void emptyBufferPastesNothing()
    {
        // Copying with nothing selected leaves the buffer empty, so both pastes return false.
        copy({});
        editor()->setSelectedPath(QStringLiteral("2"));
        QVERIFY(!editor()->pasteItemInto());
        QVERIFY(!editor()->pasteItemAfter());
        QVERIFY(!editor()->findChild<QAction*>(QStringLiteral("actionPaste_into"))->isEnabled());
    }

    void twoPastesAreIndependent()
    {
        copy({QStringLiteral("1 0")});
        editor()->setSelectedPath(QStringLiteral("3"));
        QVERIFY(editor()->pasteItemInto());
        // Selected again because a paste can move the selection to the new block; both copies must
        // land in page 3.
        editor()->setSelectedPath(QStringLiteral("3"));
        QVERIFY(editor()->pasteItemInto());
        QVERIFY(at(QStringLiteral("3 0"))->id() != at(QStringLiteral("3 1"))->id());
        QVERIFY(at(QStringLiteral("3 0"))->id() != at(QStringLiteral("1 0"))->id());
    }

    void scriptsFollowTheCopies()
    {
        CBase* first = at(QStringLiteral("1 0"));
        CBase* second = at(QStringLiteral("1 2"));
        CScriptEntry entry;
        // The entry runs from the first block to the second, and both are copied, so both ids must
        // change in the copy.
        entry.setSource(CScriptObject(CScriptObjectSpec(CEnums::ObjectTypeBlock, CEnums::SubObjectSelf), first->id()));
        entry.setTarget(CScriptObject(CScriptObjectSpec(CEnums::ObjectTypeBlock, CEnums::SubObjectSelf), second->id()));
        first->scriptAdaptor()->setEntries({entry});
        copy({QStringLiteral("1 0"), QStringLiteral("1 2")});
        editor()->setSelectedPath(QStringLiteral("3"));
        QVERIFY(editor()->pasteItemInto());
        CBase* pastedFirst = at(QStringLiteral("3 0"));
        CBase* pastedSecond = at(QStringLiteral("3 1"));
        QCOMPARE(pastedFirst->scriptAdaptor()->entries().size(), 1);
        QCOMPARE(pastedFirst->scriptAdaptor()->entries().constFirst().source().id(), pastedFirst->id());
        // The target names the pasted second block, not the original on page 1, though that still
        // exists.
        QCOMPARE(pastedFirst->scriptAdaptor()->entries().constFirst().target().id(), pastedSecond->id());
    }

    // A table's group reference in a duplicated page names the duplicate's group, through undo and redo.
    void duplicatedPageTable()
    {
        CBase* page = at(QStringLiteral("1"));
        auto* table = SelectionFixture::addBlock(page, CBlock::DelegateTable, "Tab");
        const unsigned groupId = at(QStringLiteral("1 1"))->id();
        // The table stores the group as a plain id, so a copy that took it over unchanged would
        // point into the original page.
        qobject_cast<CTableDelegate*>(table->delegate())->setTableSelectedGroup(int(groupId));
        // The table was added to the page directly, so the ids and the model are brought up to
        // date by hand.
        editor()->contentModel()->updateIds();
        editor()->contentModel()->reset();
        // The reset moves the selection to "0" with a delay; without this wait it could replace
        // the selection of page 1 made next.
        QTRY_COMPARE(editor()->selectedPaths(), QStringList{"0"});
        editor()->setSelectedPath(QStringLiteral("1"));
        const int before = steps();
        editor()->findChild<QAction*>(QStringLiteral("actionDuplicate"))->trigger();
        QCOMPARE(steps(), before + 1);
        // The first round checks the duplicate itself, the second the same page after undo and
        // redo. Objects are looked up anew in each round, since redo may not bring back the same
        // pointers.
        for (int round = 0; round < 2; ++round) {
            CBase* copyPage = at(QStringLiteral("2"));
            QCOMPARE(copyPage->title(), QStringLiteral("P1"));
            // The table was added after the page's three items, so it is child 3 and the group is
            // child 1.
            auto* copyTable = qobject_cast<CBlock*>(copyPage->childAt(3));
            QVERIFY(copyTable);
            const int ref = qobject_cast<CTableDelegate*>(copyTable->delegate())->tableSelectedGroup();
            QCOMPARE(unsigned(ref), copyPage->childAt(1)->id());
            QVERIFY(unsigned(ref) != groupId);
            editor()->undoStack()->undo();
            editor()->undoStack()->redo();
        }
        // The original keeps its own reference.
        QCOMPARE(unsigned(qobject_cast<CTableDelegate*>(table->delegate())->tableSelectedGroup()), groupId);
    }

    void styleOfPageOrProject_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("baseType");
        QTest::newRow("page") << "2" << int(CEnums::ObjectTypePage);
        QTest::newRow("project") << "-1" << int(CEnums::ObjectTypeProject);
        // An ordinary page item, to compare with the two kinds of object that are not.
        QTest::newRow("block") << "1 0" << int(CEnums::ObjectTypeBlock);
    }

    // Copying the style of an object that is not a page item does not crash, and is not "styled".
    void styleOfPageOrProject()
    {
        QFETCH(QString, path);
        QFETCH(int, baseType);
        CBase* base = at(path);
        QVERIFY(base);
        editor()->copyState()->copyStyle(base);
        QVERIFY(editor()->copyState()->hasStyle());
        QCOMPARE(int(editor()->copyState()->styleObjectType()), baseType);
        // The flag stays false in all three rows, for the block as well.
        QVERIFY(!editor()->copyState()->styled);
        // Copying objects afterwards keeps the style.
        copy({QStringLiteral("1 0")});
        QVERIFY(editor()->copyState()->hasStyle());
    }
};

QTEST_MAIN(TestCopyPaste)
#include "tst_copypaste.moc"

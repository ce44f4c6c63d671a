/*
 * Exercises the undo commands that add, remove and replace script entries in the lists kept by a
 * project's objects. The project is built anew before a test and torn down after it, and objects
 * are reached by name through a table of raw pointers into it. A typical test makes entries
 * between named objects, gets a command from a static factory of CScriptUndoCommand and pushes it
 * on a QUndoStack, which runs the first redo and takes ownership. The holders' lists are then read
 * back after each undo and redo. Anything set on a command, such as its occurrence or typing run,
 * has to be set before the push.
 */
#include "CBlock.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CProject.h"
#include "CScriptAdaptor.h"
#include "CScriptEntry.h"
#include "CScriptUndoCommand.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QUndoStack>
#include <QtTest>

#include <memory>

// A project with one page ("Page") holding blocks "A" and "B"; objects are named in the
// tables by "project", "page", "a", "b", or "unknown" for an id nothing has.
class ScriptCommandTest : public QObject
{
    Q_OBJECT

private:
    // Must outlive every use of the raw pointers in m_objects, which point into this project's
    // tree.
    std::unique_ptr<CProject> m_project;
    // Borrowed pointers: clearing the table deletes nothing, and an object deleted by a test has
    // to be taken out of it as well.
    QHash<QString, CBase*> m_objects;
    // Not reset between tests, so each entry made by entry() has a delay of its own.
    uint m_serial = 0;

    // "project" stands for the magazine here, so a reference to the project carries the magazine's
    // type and id.
    CScriptObject scriptObject(const QString& name) const
    {
        // value() gives a null pointer for a name not in the table, which leads to the block
        // reference with id 987654 that no object is meant to have.
        const CBase* base = m_objects.value(name);
        if (!base)
            return CScriptObject(CScriptObjectSpec(CEnums::ObjectTypeBlock, CEnums::SubObjectAny), 987654);
        return CScriptObject(CScriptObjectSpec(base->objectType(), CEnums::SubObjectAny), base->id());
    }

    // A distinct entry from `source` to `target`.
    CScriptEntry entry(const QString& source, const QString& target)
    {
        // The delay is what keeps two entries with the same source and target apart. The
        // comparisons of whole lists below rely on it, as an edited entry may differ from the old
        // one in the delay alone.
        CScriptEntry made;
        made.setSource(scriptObject(source));
        made.setTarget(scriptObject(target));
        made.setDelay(++m_serial);
        return made;
    }

    // The name must still be in m_objects, since the looked-up pointer is used without a check.
    QList<CScriptEntry> entriesOf(const QString& name) const
    {
        return m_objects.value(name)->scriptAdaptor()->entries();
    }

private slots:
    void initTestCase()
    {
        // The lines this test expects are off by default.
        QLoggingCategory::setFilterRules(QStringLiteral("quillora.editor.commands.debug=true"));
    }

    // The order of creation matters: the tests expect A at path "0 0" and B at "0 1", below the
    // page at "0". Swapping the two blocks would break both the paths and the expected "#1 (A)"
    // and "#2 (B)" texts.
    void init()
    {
        m_project = std::make_unique<CProject>(nullptr, true);
        auto* page = new CPage(QStringLiteral("Page"));
        QVERIFY(m_project->magazine()->insertChild(page, -1));
        auto* a = new CBlock(CBlock::DelegateArticle, page);
        auto* b = new CBlock(CBlock::DelegateArticle, page);
        a->setTitle(QStringLiteral("A"));
        b->setTitle(QStringLiteral("B"));
        m_objects = {{"project", m_project->magazine()}, {"page", page}, {"a", a}, {"b", b}};
    }

    // The table is emptied before the project goes, so that it never holds pointers to deleted
    // objects.
    void cleanup()
    {
        m_objects.clear();
        m_project.reset();
    }

    void trace()
    {
        // An id of -1 tells QUndoStack not to try merging, which is what a command without a
        // typing run needs.
        CScriptUndoCommand command(QStringLiteral("0"));
        QCOMPARE(command.id(), -1);

        // Redo and undo leave a trace naming the path and both entries.
        const CScriptEntry added = entry("a", "b");
        // No stack is involved, so the test itself owns the command and calls redo() and undo()
        // directly.
        std::unique_ptr<CScriptUndoCommand> add(CScriptUndoCommand::addEntry(&added, QStringLiteral("0 0")));
        // The message must be announced before the call that logs it, and the test fails if it
        // does not arrive. An addition has a new entry but no old one, hence one real address and
        // one 0x0, in the same order for redo and undo.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^redo: \"0 0\" 0x[0-9a-f]+ 0x0$")));
        add->redo();
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^undo: \"0 0\" 0x[0-9a-f]+ 0x0$")));
        add->undo();
    }

    // Additions and removals work on the list of the object at the base path; the text names
    // the entry's source object, else the object at the path.
    void addAndRemove_data()
    {
        // An empty "holder" means that the path leads to no object, so only the text and the kind
        // of the command are checked.
        QTest::addColumn<bool>("add");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("holder");
        QTest::addColumn<QString>("text");
        QTest::newRow("add to a block") << true << "a" << "0 0" << "a" << "Add action to item #1 (A)";
        QTest::newRow("add, source unknown") << true << "unknown" << "0 1" << "b" << "Add action to item #2 (B)";
        QTest::newRow("add to the page") << true << "page" << "0" << "page" << "Add action to page (Page)";
        QTest::newRow("add to the project") << true << "project" << "" << "project" << "Add action to the project";
        QTest::newRow("remove from a block") << false << "b" << "0 1" << "b" << "Remove action from item #2 (B)";
        QTest::newRow("add, nothing found") << true << "unknown" << "0 9" << "" << "Add action to invalid object";
    }

    // For a removal the entry is put in the list first, so there is something to take out. In the
    // row "remove from a block" B's list goes from one entry to none on push, back to one on undo
    // and to none again on redo.
    void addAndRemove()
    {
        QFETCH(bool, add);
        QFETCH(QString, source);
        QFETCH(QString, path);
        QFETCH(QString, holder);
        QFETCH(QString, text);
        const CScriptEntry given = entry(source, "a");
        CScriptAdaptor* list = holder.isEmpty() ? nullptr : m_objects.value(holder)->scriptAdaptor();
        if (list && !add)
            list->addEntry(given);
        // Taken after the preparation for a removal and before the push, so it is the exact state
        // that undo has to bring back.
        const QList<CScriptEntry> before = list ? list->entries() : QList<CScriptEntry>();

        QUndoStack stack;
        CScriptUndoCommand* command = add ? CScriptUndoCommand::addEntry(&given, path)
                                          : CScriptUndoCommand::removeEntry(&given, path);
        QCOMPARE(command->text(), text);
        // An addition carries only a new entry and a removal only an old one; having both is the
        // mark of a replacement.
        QVERIFY(add ? command->newEntry() && !command->oldEntry() : command->oldEntry() && !command->newEntry());
        // Also done when nothing was found at the path, as redo has to cope with a missing holder.
        stack.push(command);
        if (!list)
            return;
        QCOMPARE(list->entries().contains(given), add);
        stack.undo();
        QCOMPARE(list->entries(), before);
        stack.redo();
        QCOMPARE(list->entries().contains(given), add);
    }

    // Replacements: the holder of an entry is its source, or its target when the source is the
    // project; the text names the source objects of both entries.
    void update_data()
    {
        // Holder and text follow different rules. From project->a to project->b the entry moves
        // from A's list to B's, yet the text says "Update", because the source stays the project.
        // From a->b to b->a the source changes too, so the text says "Move".
        QTest::addColumn<QStringList>("oldEntry"); // source, target
        QTest::addColumn<QStringList>("newEntry");
        QTest::addColumn<QString>("oldHolder");
        QTest::addColumn<QString>("newHolder");
        QTest::addColumn<QString>("text");
        QTest::newRow("project source, other target")
            << QStringList{"project", "a"} << QStringList{"project", "b"} << "a" << "b"
            << "Update action of the project";
        QTest::newRow("same source, other target")
            << QStringList{"a", "b"} << QStringList{"a", "page"} << "a" << "a" << "Update action of item #1 (A)";
        QTest::newRow("other source")
            << QStringList{"a", "b"} << QStringList{"b", "a"} << "a" << "b"
            << "Move action from item #1 (A) to item #2 (B)";
        QTest::newRow("from the project to a block")
            << QStringList{"project", "a"} << QStringList{"b", "a"} << "a" << "b"
            << "Move action from the project to item #2 (B)";
        QTest::newRow("from a page to the project")
            << QStringList{"page", "a"} << QStringList{"project", "b"} << "page" << "b"
            << "Move action from page (Page) to the project";
    }

    void update()
    {
        QFETCH(QStringList, oldEntry);
        QFETCH(QStringList, newEntry);
        QFETCH(QString, oldHolder);
        QFETCH(QString, newHolder);
        QFETCH(QString, text);
        const CScriptEntry older = entry(oldEntry.at(0), oldEntry.at(1));
        const CScriptEntry newer = entry(newEntry.at(0), newEntry.at(1));
        m_objects.value(oldHolder)->scriptAdaptor()->addEntry(older);

        QUndoStack stack;
        // The path is A's in each row although the holders vary, so the lists to change have to
        // come from the entries and not from the path.
        CScriptUndoCommand* command = CScriptUndoCommand::updateEntry(&older, &newer, QStringLiteral("0 0"));
        QVERIFY(command);
        QCOMPARE(command->text(), text);
        stack.push(command);
        // The first round checks the redo done by push, the second the explicit redo, which shows
        // that the command can be repeated.
        for (int round = 0; round < 2; ++round) {
            QVERIFY(!entriesOf(oldHolder).contains(older));
            // The whole list is compared, so a second copy left by redo would be noticed even when
            // both holders are the same object.
            QCOMPARE(entriesOf(newHolder), QList<CScriptEntry>{newer});
            stack.undo();
            QCOMPARE(entriesOf(oldHolder), QList<CScriptEntry>{older});
            QVERIFY(!entriesOf(newHolder).contains(newer));
            stack.redo();
        }
    }

    // A replacement within one object's list puts the new entry in the old one's place, the
    // `occurrence`-th of equal entries when they are alike (a duplicate), and undo puts the old
    // one back there.
    void replaceInPlace_data()
    {
        // Counted from zero among the equal entries, not among all entries of the list.
        QTest::addColumn<int>("occurrence");
        QTest::newRow("the first of two equal entries") << 0;
        QTest::newRow("the second of two equal entries (the duplicate)") << 1;
    }

    void replaceInPlace()
    {
        QFETCH(int, occurrence);
        const CScriptEntry first = entry("a", "b");
        // A plain copy with the same delay, because entry() would give it a new one and the two
        // would no longer be alike.
        const CScriptEntry twin = first;
        const CScriptEntry last = entry("a", "page");
        for (const CScriptEntry& each : {first, twin, last})
            m_objects.value("a")->scriptAdaptor()->addEntry(each);
        CScriptEntry edited = first;
        // Has to differ from the delays handed out by entry(), or the edited entry could not be
        // told from the others.
        edited.setDelay(500);
        QUndoStack stack;
        CScriptUndoCommand* command = CScriptUndoCommand::updateEntry(&first, &edited, QStringLiteral("0 0"));
        QVERIFY(command);
        // Has to come before the push, which already replaces the entry.
        command->setOccurrence(occurrence);
        stack.push(command);
        QList<CScriptEntry> expected{first, twin, last};
        // With occurrence 1 the list should read first, edited, last; replacing the first match
        // instead would give edited, twin, last.
        expected[occurrence] = edited;
        for (int round = 0; round < 2; ++round) {
            QCOMPARE(entriesOf("a"), expected);
            stack.undo();
            // The extra parentheses keep the commas in the braces from being read as separate
            // macro arguments.
            QCOMPARE(entriesOf("a"), (QList<CScriptEntry>{first, twin, last}));
            stack.redo();
        }
    }

    // Replacements of one typing run, each taking up the entry the one before made, are one
    // undo step; another run, or none, is a step of its own.
    void typingRunsMerge_data()
    {
        // Zero means no run, so two zeros do not merge although they are equal. With 7, 7, 8 the
        // second keystroke joins the first and the third starts a new step, which makes two.
        QTest::addColumn<QList<quint64>>("runs"); // one a keystroke
        QTest::addColumn<int>("steps");
        QTest::newRow("three keystrokes of one run") << QList<quint64>{7, 7, 7} << 1;
        QTest::newRow("two runs") << QList<quint64>{7, 7, 8} << 2;
        QTest::newRow("no run") << QList<quint64>{0, 0} << 2;
    }

    // Each command starts from the entry the last one made. For three keystrokes the delay goes
    // from d to d + 3, and a single undo has to return to d, not to d + 2.
    void typingRunsMerge()
    {
        QFETCH(QList<quint64>, runs);
        QFETCH(int, steps);
        const CScriptEntry original = entry("a", "b");
        m_objects.value("a")->scriptAdaptor()->addEntry(original);
        QUndoStack stack;
        CScriptEntry current = original;
        for (quint64 run : runs) {
            CScriptEntry next = current;
            next.setDelay(current.delay() + 1);
            CScriptUndoCommand* command = CScriptUndoCommand::updateEntry(&current, &next, QStringLiteral("0 0"));
            QVERIFY(command);
            command->setTypingRun(run);
            // Merging happens here, so the run is set beforehand. A merged command is deleted by
            // the stack, and the pointer must not be used after this line.
            stack.push(command);
            current = next;
        }
        QCOMPARE(stack.count(), steps);
        QCOMPARE(entriesOf("a"), QList<CScriptEntry>{current});
        while (stack.canUndo())
            stack.undo();
        QCOMPARE(entriesOf("a"), QList<CScriptEntry>{original});
    }

    // Without a holder for either entry there is no command, only the warning.
    void unresolvedHolder_data()
    {
        // In the last row the source is known, but an entry from the project is held by its
        // target, so the unknown target leaves it without a holder.
        QTest::addColumn<QStringList>("oldEntry");
        QTest::addColumn<QStringList>("newEntry");
        QTest::newRow("new source unknown") << QStringList{"a", "b"} << QStringList{"unknown", "b"};
        QTest::newRow("old source unknown") << QStringList{"unknown", "b"} << QStringList{"a", "b"};
        QTest::newRow("project source, target unknown") << QStringList{"a", "b"} << QStringList{"project", "unknown"};
    }

    void unresolvedHolder()
    {
        QFETCH(QStringList, oldEntry);
        QFETCH(QStringList, newEntry);
        const CScriptEntry older = entry(oldEntry.at(0), oldEntry.at(1));
        const CScriptEntry newer = entry(newEntry.at(0), newEntry.at(1));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^updateEntry: unable to resolve base \"obj:.*\\|")));
        // The factory returns null here, so a caller has to check the result before pushing it.
        QVERIFY(!CScriptUndoCommand::updateEntry(&older, &newer, QStringLiteral("0 0")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^updateEntry: unable to resolve base")));
        QVERIFY(!CScriptUndoCommand::updateEntry(nullptr, &newer, QStringLiteral("0 0")));
    }

    // Holders that disappear after the command was made leave the lists alone.
    void holderGoneLeavesListsAlone()
    {
        // After the push A's list is empty and B's has the new entry. With B gone, undo still
        // returns the old entry to A and redo takes it out again; only B's half of the work falls
        // away.
        const CScriptEntry older = entry("a", "b");
        const CScriptEntry newer = entry("b", "a");
        m_objects.value("a")->scriptAdaptor()->addEntry(older);
        QUndoStack stack;
        stack.push(CScriptUndoCommand::updateEntry(&older, &newer, QStringLiteral("0 0")));
        // take() drops the pointer from the table before the block is deleted, and takeChild()
        // detaches the block from its page so that the page does not keep it.
        CBase* b = m_objects.take("b");
        delete b->parentBase()->takeChild(b->row());
        stack.undo();
        QCOMPARE(entriesOf("a"), QList<CScriptEntry>{older});
        stack.redo();
        QVERIFY(entriesOf("a").isEmpty());
    }

    void names()
    {
        // Rows in a path count from zero and the text counts from one, so row 1 becomes "#2".
        // There is no page at row 3, which gives the invalid object.
        QCOMPARE(CScriptUndoCommand::basePathToText(QStringLiteral("0 1")), QStringLiteral("item #2 (B)"));
        QCOMPARE(CScriptUndoCommand::basePathToText(QStringLiteral("3")), QStringLiteral("invalid object"));
        QCOMPARE(CScriptUndoCommand::baseToText(nullptr), QStringLiteral("invalid object"));
        const CScriptEntry fromProject = entry("project", "b");
        // The two lookups differ for an entry from the project: the first yields the holder, here
        // the target B, and the second the source, here the project, even though the path given
        // leads to A.
        QCOMPARE(getBaseForScript(&fromProject), m_objects.value("b"));
        QCOMPARE(CScriptUndoCommand::sourceBaseForEntry(&fromProject, "0 0"), m_objects.value("project"));
        QVERIFY(!getBaseForScript(nullptr));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included after it
// for the test to link.
QTEST_MAIN(ScriptCommandTest)
#include "tst_scriptcommand.moc"

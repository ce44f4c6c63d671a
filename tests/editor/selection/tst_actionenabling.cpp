/*
 * Checks that the editor window's menus, buttons, action counter and busy state follow the
 * selection and the project's state. One editor serves the whole run, and the sample project is
 * rebuilt before each test, so a test may delete pages or rewrite script entries freely. A test
 * sets a selection by path, then reads widgets found by object name in the window. State kept in
 * the editor rather than in the project, such as suspended scripting, outlives the rebuild and has
 * to be put back by the test that changed it.
 */
#include "SelectionFixture.h"

#include "CContentTreeMenu.h"
#include "CScriptAdaptor.h"
#include "CScriptEntry.h"
#include "CScriptObject.h"
#include "CScriptObjectSpec.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {

// Source and target are both given as whole blocks by id. Two calls with the same three arguments
// give entries of equal content, which actionsCount relies on for its duplicate; a different delay
// keeps other entries distinct.
CScriptEntry entry(quint32 source, quint32 target, uint delay)
{
    CScriptEntry e;
    e.setSource(CScriptObject(CScriptObjectSpec(CEnums::ObjectTypeBlock, CEnums::SubObjectSelf), source));
    e.setTarget(CScriptObject(CScriptObjectSpec(CEnums::ObjectTypeBlock, CEnums::SubObjectSelf), target));
    e.setDelay(delay);
    return e;
}

} // namespace

class TestActionEnabling : public QObject
{
    Q_OBJECT

private:
    // Declared before the editor, so it is destroyed after it: the settings folder exists for as
    // long as the editor does.
    QTemporaryDir m_settingsDir;
    std::unique_ptr<CEditor> m_editor;

    CEditor* editor() const { return m_editor.get(); }
    // Resolves the path in the project as it stands now. The project is rebuilt before each test,
    // so look items up inside the test instead of keeping pointers between tests.
    CBase* at(const QString& path) const { return m_editor->project()->baseByPath(path); }
    CContentTreeMenu* menu() const { return m_editor->findChild<CContentTreeMenu*>(); }
    // Searches all descendants of the window by type and object name, and gives null when none
    // matches, so the string must equal the object name exactly.
    QAction* action(const char* name) const { return m_editor->findChild<QAction*>(QLatin1String(name)); }
    QMenu* formMenu(const char* name) const { return m_editor->findChild<QMenu*>(QLatin1String(name)); }
    QAbstractButton* button(const char* name) const { return m_editor->findChild<QAbstractButton*>(QLatin1String(name)); }

    // Removes pages from the end until `pages` top-level pages are left (the master page counted).
    void keepPages(int pages)
    {
        // Taking from the end leaves the remaining paths unchanged: keepPages(2) cuts the 11 built
        // pages down to "0" and "1".
        CMagazine* magazine = editor()->magazine();
        while (magazine->childCount() > pages)
            delete magazine->takeChild(magazine->childCount() - 1);
        editor()->project()->updatePagesCount();
        editor()->contentModel()->reset();
        // The reset selects the first page only once the event loop runs. Waiting for it here
        // keeps that late selection from replacing the one the caller sets next.
        QTRY_COMPARE(editor()->selectedPaths(), QStringList{"0"});
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_settingsDir.isValid());
        m_editor = SelectionFixture::startEditor(m_settingsDir);
    }

    void cleanupTestCase() { SelectionFixture::stopEditor(m_editor); }

    // When this check fails, Qt Test skips the test function, so no test runs on a half-built
    // project.
    void init() { QVERIFY(SelectionFixture::buildShowingPage1(editor())); }

    void masterPageSelected()
    {
        editor()->setSelectedPath(QStringLiteral("0"));
        QVERIFY(!menu()->openPageAction()->isEnabled());
        QVERIFY(!menu()->deleteItemAction()->isEnabled());
        QVERIFY(!action("actionOpenPage")->isEnabled());
        QVERIFY(!action("actionDelete")->isEnabled());
        QVERIFY(!button("commandLinkButtonDeleteItem")->isEnabled());
        QVERIFY(!button("commandLinkButtonItemUp")->isEnabled());
        // An ordinary page must turn the same controls on again, which shows that the checks above
        // did not pass merely because the controls are always off.
        editor()->setSelectedPath(QStringLiteral("2"));
        QVERIFY(menu()->openPageAction()->isEnabled());
        QVERIFY(action("actionDelete")->isEnabled());
        QVERIFY(button("commandLinkButtonItemUp")->isEnabled());
    }

    void lastPageCannotGo_data()
    {
        // The page count includes the master page: 2 leaves page "1" as the only ordinary page, 4
        // leaves "1" to "3".
        QTest::addColumn<int>("pages");
        QTest::addColumn<bool>("deletable");
        QTest::newRow("master and one page") << 2 << false;
        QTest::newRow("master and three pages") << 4 << true;
    }

    void lastPageCannotGo()
    {
        QFETCH(int, pages);
        QFETCH(bool, deletable);
        // Must come before the selection, as it ends with the master page selected.
        keepPages(pages);
        editor()->setSelectedPath(QStringLiteral("1"));
        QCOMPARE(menu()->deleteItemAction()->isEnabled(), deletable);
        QCOMPARE(action("actionDelete")->isEnabled(), deletable);
        // Moving down shares the expected value: of two pages, page "1" is the last and has
        // nothing below it; of four, page "2" follows it.
        QCOMPARE(button("commandLinkButtonItemDown")->isEnabled(), deletable);
    }

    void arrange_data()
    {
        QTest::addColumn<QStringList>("selection");
        QTest::addColumn<bool>("enabled");
        // The paths are those of the fixture: "1 0" and "1 2" lie directly on page 1, "1 1 0 0"
        // sits two groups deep, page "3" is built empty and "-1" stands for the project.
        QTest::newRow("one block") << QStringList{"1 0"} << false;
        QTest::newRow("two blocks on one page, same level") << QStringList{"1 0", "1 2"} << true;
        QTest::newRow("two blocks at different levels") << QStringList{"1 0", "1 1 0 0"} << false;
        QTest::newRow("a page and a block") << QStringList{"1", "1 0"} << false;
        QTest::newRow("one page holding items") << QStringList{"1"} << true;
        QTest::newRow("one page without blocks") << QStringList{"3"} << false;
        QTest::newRow("the project") << QStringList{"-1"} << false;
    }

    void arrange()
    {
        QFETCH(QStringList, selection);
        QFETCH(bool, enabled);
        editor()->setSelectedPaths(selection);
        QCOMPARE(formMenu("menuArrange")->isEnabled(), enabled);
    }

    void projectCurrent()
    {
        // Reaches the project through the current path, where the last row of arrange_data goes
        // through the selection.
        editor()->setCurrentPath(QStringLiteral("-1"));
        QVERIFY(button("pushButtonProject")->isChecked());
        QVERIFY(!formMenu("menuArrange")->isEnabled());
        QVERIFY(!formMenu("menuAlign")->isEnabled());
    }

    void conversionFollowsTheCurrentBlock()
    {
        editor()->setSelectedPath(QStringLiteral("1 0"));
        QVERIFY(menu()->convertMenu()->isEnabled());
        QVERIFY(menu()->onPressMenu()->isEnabled());
        QVERIFY(formMenu("menuAlign")->isEnabled());
        // Collecting the disabled entries checks both sides at once: "Text", the kind the block
        // already has, must be off, and every other entry on.
        QStringList disabled;
        const QList<QAction*> entries = menu()->convertActions();
        for (QAction* entry : entries) {
            if (!entry->isEnabled())
                disabled << entry->text();
        }
        QCOMPARE(disabled, QStringList{"Text"});

        // A group cannot be converted, but it can still be aligned.
        editor()->setSelectedPath(QStringLiteral("1 1"));
        QVERIFY(!menu()->convertMenu()->isEnabled());
        QVERIFY(!menu()->onPressMenu()->isEnabled());
        QVERIFY(formMenu("menuAlign")->isEnabled());
    }

    void grouping()
    {
        // Items of one page under different parents may be grouped from the window, not the tree.
        editor()->setSelectedPaths({QStringLiteral("1 0"), QStringLiteral("1 1 0 0")});
        QVERIFY(editor()->canGroupItems());
        QVERIFY(!editor()->checkPageItemsParentAndLvl());
        QVERIFY(!menu()->groupBlocksAction()->isEnabled());
        QVERIFY(action("actionCreateGroupFromSelection")->isEnabled());
        // The two blocks are on different pages, which rules out grouping from the window too.
        editor()->setSelectedPaths({QStringLiteral("1 0"), QStringLiteral("2 0")});
        QVERIFY(!editor()->canGroupItems());
        editor()->setSelectedPaths({QStringLiteral("1 0"), QStringLiteral("1 2")});
        QVERIFY(menu()->groupBlocksAction()->isEnabled());
        QVERIFY(!menu()->pasteItemAction()->isEnabled());
        QVERIFY(!action("actionPaste_into")->isEnabled());
    }

    void actionsCount()
    {
        auto* text = at(QStringLiteral("1 0"));
        auto* audio = at(QStringLiteral("2 0"));
        auto* nested = at(QStringLiteral("1 1 0 0"));
        // Three distinct entries touch the text, one of them written twice; one touches only others.
        audio->scriptAdaptor()->setEntries({entry(audio->id(), text->id(), 1), entry(audio->id(), text->id(), 1),
                                            entry(nested->id(), audio->id(), 5)});
        text->scriptAdaptor()->setEntries({entry(text->id(), audio->id(), 2), entry(text->id(), text->id(), 3)});
        QAbstractButton* count = button("buttonOpenActions");
        editor()->setSelectedPath(QStringLiteral("1 0"));
        QCOMPARE(count->text(), QStringLiteral("3"));
        editor()->setSelectedPath(QStringLiteral("1 2"));
        // With nothing to count the button shows an empty text, not "0".
        QCOMPARE(count->text(), QString());
        // A group counts what touches anything inside it; the current object's changes recount.
        editor()->setSelectedPath(QStringLiteral("1 1"));
        // The one entry is the audio's third, whose source is the gallery nested two levels down
        // in this group.
        QCOMPARE(count->text(), QStringLiteral("1"));
        editor()->setSelectedPath(QStringLiteral("1 0"));
        text->scriptAdaptor()->setEntries({});
        // Two of the three entries were the text's own and are gone. What remains is the one
        // stored on the audio that targets the text, its duplicate still counted once.
        QCOMPARE(count->text(), QStringLiteral("1"));
        // The project counts only the entries that name the project itself.
        QCOMPARE(editor()->getAffectedScriptsCount(editor()->magazine()), 0);
    }

    void recountDuringResetWaitsForTheNextTrigger()
    {
        CBase* text = at(QStringLiteral("1 0"));
        text->scriptAdaptor()->setEntries({entry(text->id(), text->id(), 1)});
        QAbstractButton* count = button("buttonOpenActions");
        editor()->setSelectedPath(QStringLiteral("1 0"));
        QCOMPARE(count->text(), QStringLiteral("1"));

        // During a project reset a recount only posts itself; it runs once the reset is over.
        QStringList seenDuringReset;
        connect(editor()->project(), &CProject::resetInProgressChanged, this, [&](bool inProgress) {
            // The signal reports both the start and the end of a reset; only the start is of
            // interest here.
            if (!inProgress)
                return;
            editor()->updateActionsNumber();
            editor()->updateActionsNumber();
            seenDuringReset << count->text();
        });
        editor()->project()->reset();
        // Read while the reset was running: the old "1" still stood after two recount requests.
        // The single element also shows that the start was announced once.
        QCOMPARE(seenDuringReset, QStringList{"1"});
        QTRY_COMPARE(count->text(), QString());
        // The receiver is the test object, which outlives this function, while the lambda refers
        // to local variables. Without this, a later reset would call it with dangling references.
        disconnect(editor()->project(), &CProject::resetInProgressChanged, this, nullptr);
    }

    void renameThroughTheTreeSuspendsScripting()
    {
        CBase* text = at(QStringLiteral("1 0"));
        // Records the scripting state at the moment the title changes, which cannot be seen from
        // outside since setData has restored it by the time it returns.
        QList<bool> seen;
        const QMetaObject::Connection watch =
            connect(text, &CBase::titleChanged, this, [&] { seen << editor()->scriptingDisabled(); });
        QSignalSpy spy(editor(), &CEditor::scriptingDisabledChanged);
        const QModelIndex index = editor()->contentModel()->indexByPath(QStringLiteral("1 0"));
        QVERIFY(editor()->contentModel()->setData(index, QStringLiteral("Renamed"), Qt::EditRole));
        QCOMPARE(seen, QList<bool>{true});
        QVERIFY(!editor()->scriptingDisabled());
        // One signal for switching off before the rename and one for switching back on after it.
        QCOMPARE(spy.count(), 2);

        // "Suspend actions" on: it stays on, nothing is announced.
        action("actionSuspendActions")->trigger();
        QVERIFY(editor()->scriptingDisabled());
        spy.clear();
        QVERIFY(editor()->contentModel()->setData(index, QStringLiteral("Again"), Qt::EditRole));
        QVERIFY(editor()->scriptingDisabled());
        QCOMPARE(spy.count(), 0);
        // Undoes the suspension, which belongs to the shared editor and would otherwise carry over
        // into the next test.
        action("actionSuspendActions")->trigger();
        QVERIFY(!editor()->scriptingDisabled());
        disconnect(watch);
    }

    void overlappingBusySources()
    {
        using Source = CEditor::BusySource;
        QSignalSpy busySpy(editor(), &CEditor::busyChanged);
        // Busy holds while at least one source does. Two sources start and the first ends, yet the
        // second keeps the window locked, so busyChanged has fired once, not three times.
        editor()->setEditorBusy(true, Source::CacheController);
        editor()->setEditorBusy(true, Source::DataProcessor);
        editor()->setEditorBusy(false, Source::CacheController);
        QVERIFY(editor()->busy());
        QCOMPARE(busySpy.count(), 1);
        QVERIFY(!editor()->centralWidget()->isEnabled());
        QVERIFY(!editor()->menuBar()->isEnabled());
        QVERIFY(editor()->scriptingDisabled());

        // A tree rename while busy leaves scripting as the busy state holds it.
        QSignalSpy scriptingSpy(editor(), &CEditor::scriptingDisabledChanged);
        const QModelIndex index = editor()->contentModel()->indexByPath(QStringLiteral("1 0"));
        QVERIFY(editor()->contentModel()->setData(index, QStringLiteral("While busy"), Qt::EditRole));
        QCOMPARE(scriptingSpy.count(), 0);

        // An external span inside changes nothing.
        editor()->setEditorBusy(true);
        editor()->setEditorBusy(false);
        QVERIFY(editor()->busy());
        QCOMPARE(busySpy.count(), 1);

        // The last source to end releases the window, giving the second signal: one for each real
        // change of state.
        editor()->setEditorBusy(false, Source::DataProcessor);
        QVERIFY(!editor()->busy());
        QVERIFY(!editor()->scriptingDisabled());
        QVERIFY(editor()->centralWidget()->isEnabled());
        QCOMPARE(busySpy.count(), 2);
    }
};

// Supplies a main with a QApplication, which the widgets need, and runs the private slots in the
// order they are declared.
QTEST_MAIN(TestActionEnabling)
#include "tst_actionenabling.moc"

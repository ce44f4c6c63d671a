/*
 * Works the code panel of one running editor that all slots share. init gives each slot a fresh
 * project with the child at index 1 selected; a slot then adds a block, selects it so that the
 * panel loads its script, and presses the panel's buttons by object name. A block holds only a
 * file name, while the script itself lies in the cache folder, so a slot that needs a script
 * writes the file before selecting the block. Results are read from the block, the undo stack and
 * the files on disk.
 */
#include "CAceCodeEditor.h"
#include "CAppPaths.h"
#include "CBlock.h"
#include "CEditorDataProcessor.h"
#include "CQmlEditor.h"
#include "ModalAnswerer.h"
#include "ProjectFilesFixture.h"
#include "TestHelpers.h"

#include <QAbstractButton>
#include <QAction>
#include <QtTest>
#include <QtWebEngine/qtwebengineglobal.h>

// The main window's code panel: the current object's own QML in the user script editor.

namespace {

// Runs during static initialisation, before main. QtWebEngine::initialize has to come before the
// application object, which QTEST_MAIN creates.
const bool g_webEngine = [] {
    QtWebEngine::initialize();
    return true;
}();

// A failing QVERIFY leaves only this helper. The failure is recorded, but the calling slot goes
// on; the same holds for select.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class CodePanelTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void newButtonFollowsTheKind_data();
    void newButtonFollowsTheKind();
    void runWritesBesideTheScript();
    void clearingTheCodeIsAnEdit_data();
    void clearingTheCodeIsAnEdit();
    void deleteThenNew();
    void nameOutsideCacheIsNoCode();
    void switchingAsksFirst();
    void playModeHidesThePanel();

private:
    // The argument is the button's objectName, so renaming a button in the panel must be followed
    // here or the lookup gives null.
    QAbstractButton* button(const char* name) const
    {
        return f.editor->findChild<QAbstractButton*>(QString::fromLatin1(name));
    }
    CBlock* addBlock(CBlock::DelegateEnum kind, const QString& userQml = QString());
    void select(CBase* base) { QVERIFY(f.editor->setCurrentPath(base->path())); }
    CQmlEditor* codeEditor() const { return f.editor->qmlEditor(); }

    ProjectFilesFixture f;
};

void CodePanelTest::initTestCase()
{
    QVERIFY(g_webEngine);
    f.start();
    f.build(2);
    // Opens the panel once for the whole run; later slots expect to find it open.
    f.editor->findChild<QAction*>(QStringLiteral("actionCode"))->setChecked(true);
    QVERIFY(codeEditor());
    QVERIFY(codeEditor()->isVisible());
    QVERIFY(codeEditor()->isShow());
}

void CodePanelTest::cleanupTestCase() { f.stop(); }

void CodePanelTest::init()
{
    // An edit left over from the slot before could bring up the question about saving, which
    // nobody would answer here.
    if (codeEditor())
        codeEditor()->codeView()->setModified(false);
    f.build(2);
    select(f.editor->magazine()->childAt(1));
}

CBlock* CodePanelTest::addBlock(CBlock::DelegateEnum kind, const QString& userQml)
{
    auto* page = qobject_cast<CPage*>(f.editor->magazine()->childAt(1));
    auto* block = new CBlock(kind, page);
    // Without a name the block keeps having no code, which is the state in which New can be
    // offered.
    if (!userQml.isEmpty())
        block->setUserQml(userQml);
    f.editor->contentModel()->updateIds();
    f.editor->contentModel()->reset();
    // The reset schedules a selection of its own; let it pass before the test selects.
    QTest::qWait(50);
    return block;
}

void CodePanelTest::newButtonFollowsTheKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("toolTip");
    QTest::newRow("PDF viewer") << int(CBlock::DelegatePdfViewer) << false
                                << QStringLiteral("Code is not allowed for this type");
    QTest::newRow("text") << int(CBlock::DelegateArticle) << true << QStringLiteral("Add new code");
}

void CodePanelTest::newButtonFollowsTheKind()
{
    QFETCH(int, kind);
    QFETCH(bool, enabled);
    QFETCH(QString, toolTip);
    select(addBlock(CBlock::DelegateEnum(kind)));
    QCOMPARE(button("buttonQmlNew")->isEnabled(), enabled);
    QCOMPARE(button("buttonQmlNew")->toolTip(), toolTip);
    // Neither kind of block has code yet, so Run and the script editor are off in both rows,
    // whatever New shows.
    QVERIFY(!button("buttonQmlRun")->isEnabled());
    QVERIFY(!codeEditor()->isEnabledForCode());
}

void CodePanelTest::runWritesBesideTheScript()
{
    // Written first, because selecting the block reads the script into the editor.
    writeFile(CAppPaths::cachePath() + QStringLiteral("a.qml"), "Item { objectName: \"a\" }");
    CBlock* block = addBlock(CBlock::DelegateArticle, QStringLiteral("a.qml"));
    select(block);
    QVERIFY(codeEditor()->isEnabledForCode());
    QCOMPARE(codeEditor()->codeView()->text(), QStringLiteral("Item { objectName: \"a\" }"));
    QCOMPARE(codeEditor()->objectPath(), block->path());
    QVERIFY(button("buttonQmlRun")->isEnabled());
    QVERIFY(!button("buttonQmlNew")->isEnabled());
    // Taken before Run, so that the later comparison shows exactly one added step.
    const int commands = f.editor->undoStack()->count();
    button("buttonQmlRun")->click();
    // The output name is the old name with a suffix, a.qml giving a.qml-new.qml, and the file is
    // there as soon as the click returns.
    QVERIFY(QFileInfo(CAppPaths::cachePath() + QStringLiteral("a.qml-new.qml")).isFile());
    // The file goes on to the file-request processor, which gives the object the cached copy in
    // one undo step.
    QTRY_VERIFY(block->userQml() != QStringLiteral("a.qml"));
    // The block's name changes while the processor may still be working. Counting only once it is
    // idle would also reveal a second command.
    QTRY_VERIFY(!f.editor->dataProcessor()->isBusy());
    QCOMPARE(f.editor->undoStack()->count(), commands + 1);
    // The block now has another file name, but the script must have come through byte for byte.
    QFile cached(CAppPaths::cachePath() + block->userQml());
    QVERIFY(cached.open(QIODevice::ReadOnly));
    QCOMPARE(cached.readAll(), QByteArray("Item { objectName: \"a\" }"));
}

void CodePanelTest::clearingTheCodeIsAnEdit_data()
{
    QTest::addColumn<bool>("blankSave");
    QTest::newRow("Delete") << false;
    QTest::newRow("saving a blank script") << true;
}

// Removing an object's code is saved, asked about on closing and undone like any other edit.
void CodePanelTest::clearingTheCodeIsAnEdit()
{
    QFETCH(bool, blankSave);
    writeFile(CAppPaths::cachePath() + QStringLiteral("b.qml"), "Item {}");
    CBlock* block = addBlock(CBlock::DelegateArticle, QStringLiteral("b.qml"));
    // Kept as text because the project is replaced further down; the block is looked up again by
    // this path after reopening.
    const QString path = block->path();
    const QString file = f.path(QStringLiteral("Code.vxa"));
    // Saving makes this the clean state of the undo stack, so undoing the removal has to lead back
    // to an unmodified window.
    QVERIFY(f.saveAs(file));
    select(block);
    QVERIFY(codeEditor()->isEnabledForCode());
    QVERIFY(!f.editor->isWindowModified());

    if (blankSave) {
        // Only spaces and a line break count as blank. Run then clears the block's code just as
        // Delete does, so both rows share the checks below.
        codeEditor()->setText(QStringLiteral(" \n  "));
        button("buttonQmlRun")->click();
    } else {
        button("buttonQmlDelete")->click();
    }
    QCOMPARE(block->userQml(), QString());
    QVERIFY(!f.editor->undoStack()->isClean());
    QVERIFY(f.editor->isWindowModified());

    f.editor->undoStack()->undo();
    QCOMPARE(block->userQml(), QStringLiteral("b.qml"));
    QVERIFY(f.editor->undoStack()->isClean());
    f.editor->undoStack()->redo();
    QCOMPARE(block->userQml(), QString());
    QVERIFY(f.editor->isWindowModified());

    QVERIFY(f.editor->saveMagazine());
    QVERIFY(f.waitIdle());
    QVERIFY(f.editor->undoStack()->isClean());
    // Puts another project in place first, so that what is read after opening comes from the file
    // and not from memory.
    f.build(1);
    // open returns the messages shown on the way; the title of the first one is printed if there
    // are any.
    const auto seen = f.open(file);
    QVERIFY2(seen.isEmpty(), seen.isEmpty() ? "" : qPrintable(seen.first().title));
    const CBase* reopened = f.editor->project()->baseByPath(path);
    QVERIFY(reopened);
    QCOMPARE(reopened->objectType(), CEnums::ObjectTypeBlock);
    QCOMPARE(reopened->userQml(), QString());
}

void CodePanelTest::deleteThenNew()
{
    writeFile(CAppPaths::cachePath() + QStringLiteral("c.qml"), "Item {}");
    CBlock* block = addBlock(CBlock::DelegateArticle, QStringLiteral("c.qml"));
    select(block);
    button("buttonQmlDelete")->click();
    QCOMPARE(block->userQml(), QString());
    QVERIFY(!codeEditor()->isEnabledForCode());
    QVERIFY(button("buttonQmlNew")->isEnabled());
    QVERIFY(!button("buttonQmlDelete")->isEnabled());
    // New starts an empty script for the same block and swaps the buttons: New goes off and Run
    // comes on.
    button("buttonQmlNew")->click();
    QVERIFY(codeEditor()->isEnabledForCode());
    QVERIFY(codeEditor()->codeView()->isVisible());
    QCOMPARE(codeEditor()->codeView()->text(), QString());
    QCOMPARE(codeEditor()->objectPath(), block->path());
    QVERIFY(!button("buttonQmlNew")->isEnabled());
    QVERIFY(button("buttonQmlRun")->isEnabled());
}

void CodePanelTest::nameOutsideCacheIsNoCode()
{
    // The file lies one folder above the cache, and the block's name ../outside.qml leads to it
    // from there.
    const QString outside = QDir(CAppPaths::cachePath() + QStringLiteral("..")).absoluteFilePath("outside.qml");
    writeFile(outside, "Item { id: secret }");
    const QString parent = QFileInfo(outside).absolutePath();
    CBlock* block = addBlock(CBlock::DelegateArticle, QStringLiteral("../outside.qml"));
    {
        // The collector is needed only around the selection, where the warning is due. The warning
        // must contain the path of the block.
        TestHelpers::WarningCollector collector;
        select(block);
    }
    QVERIFY(!codeEditor()->isEnabledForCode());
    QCOMPARE(codeEditor()->codeView()->text(), QString());
    QVERIFY(button("buttonQmlNew")->isEnabled());
    QVERIFY(!TestHelpers::WarningCollector::warnings().filter(block->path()).isEmpty());

    // A file left by an earlier run would let the check for it below pass without Run having
    // written anything.
    QFile::remove(CAppPaths::cachePath() + QStringLiteral("-new.qml"));
    const auto outsideBefore = TestHelpers::folderListing(parent);
    button("buttonQmlNew")->click();
    codeEditor()->setText(QStringLiteral("Item { id: mine }"));
    button("buttonQmlRun")->click();
    // The file outside must have the same listing entry as before Run.
    QCOMPARE(TestHelpers::folderListing(parent).value(QStringLiteral("outside.qml")),
             outsideBefore.value(QStringLiteral("outside.qml")));
    // The refused name counts as empty, so the suffix alone forms the file name: -new.qml inside
    // the cache and not ../outside.qml-new.qml beside it.
    QVERIFY(QFileInfo(CAppPaths::cachePath() + QStringLiteral("-new.qml")).isFile());
    QVERIFY(!QFileInfo::exists(parent + QStringLiteral("/outside.qml-new.qml")));
}

void CodePanelTest::switchingAsksFirst()
{
    CBlock* first = addBlock(CBlock::DelegateArticle, QStringLiteral("d.qml"));
    CBlock* second = addBlock(CBlock::DelegateArticle);
    // Written after the blocks are added but before the first one is selected, which is when it is
    // needed.
    writeFile(CAppPaths::cachePath() + QStringLiteral("d.qml"), "Item {}");
    select(first);
    codeEditor()->setText(QStringLiteral("Item { changed: true }"));
    // Marks the text as edited explicitly, so the question does not depend on setText doing so.
    codeEditor()->codeView()->setModified(true);
    // Has to exist before the next selection, because the question comes up during that call.
    ModalAnswerer answerer({QStringLiteral("No")});
    select(second);
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().text, QStringLiteral("<h3>Save the changes in Code Editor?</h3>"));
    // Answering No drops the edit, so the panel must not still count as modified for the second
    // block.
    QVERIFY(!codeEditor()->isCodeModified());
}

void CodePanelTest::playModeHidesThePanel()
{
    QVERIFY(codeEditor()->isVisible());
    f.editor->setPlayMode(true);
    QVERIFY(codeEditor()->isHidden());
    // Leaving play mode brings the panel back, which also restores the state that other slots rely
    // on.
    f.editor->setPlayMode(false);
    QVERIFY(codeEditor()->isVisible());
}

QTEST_MAIN(CodePanelTest)
#include "tst_codepanel.moc"

#include "CDatabaseModelCommand.h"
#include "CEditorUtils.h"
#include "CSqlActionsProcessor.h"
#include "CFormTemplates.h"
#include "ModalAnswerer.h"
#include "ProjectFilesFixture.h"

#include <QAction>
#include <QPushButton>
#include <QRandomGenerator>
#include <QtTest>

// Where the main window shows the new-project wizard, and what it does with the choice.

namespace {

void addMedia(int megabytes)
{
    QFile media(CAppPaths::cachePath() + QStringLiteral("media.bin"));
    QVERIFY(media.open(QIODevice::WriteOnly));
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    for (int i = 0; i < megabytes; ++i) {
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(chunk.data()), chunk.size() / 4);
        media.write(chunk);
    }
}

} // namespace

class WizardWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void firstRunShowsTheWizard();
    void actionTemplatesShowsIt();
    void templateChoiceOpensItsCopy();
    void closingWithoutChoiceKeepsTheProject();
    void addingToAnEmptyProjectShowsIt();
    void aChoiceReplacesWorkOnlyAfterTheQuestion_data();
    void aChoiceReplacesWorkOnlyAfterTheQuestion();
    void newInTheRestoreQuestionShowsIt();
    void escapeDuringOpenShowsIt();
    void escapeDuringSaveDoesNot();

private:
    bool wizardShown() const
    {
        return f.editor->templatesWizard() && f.editor->templatesWizard()->isVisible();
    }
    void closeWizard()
    {
        if (wizardShown())
            f.editor->templatesWizard()->close();
        QCoreApplication::processEvents();
    }

    ProjectFilesFixture f;
};

void WizardWindowTest::initTestCase()
{
    // A first run: the settings do not know "firstRun" yet.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, f.settingsDir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, f.settingsDir.path());
    CContentController::prepare(QCoreApplication::instance(), CContentController::Editor);
    CContentController::init(CContentController::Editor, QCoreApplication::instance(), nullptr);
    QVERIFY(!QSettings().contains(QStringLiteral("firstRun")));
    f.editor = std::make_unique<CEditor>(nullptr);
    // As the program does when it hands over the view: the docked inspector exists before the
    // event loop runs, so the deferred steps stay short.
    f.editor->getInspector(IInspector::AllInOne);
    f.editor->resize(1000, 700);
    f.editor->show();
    QVERIFY(QSettings().value(QStringLiteral("firstRun")).toBool());
    // Shown from the event loop, not while the window is being made.
    QVERIFY(!wizardShown());
}

void WizardWindowTest::cleanupTestCase() { f.stop(); }

void WizardWindowTest::init()
{
    closeWizard();
    QVERIFY(f.waitIdle());
}

void WizardWindowTest::firstRunShowsTheWizard()
{
    QTRY_VERIFY(wizardShown());
    QVERIFY(f.editor->templatesWizard()->parent() == f.editor.get());
    QCOMPARE(f.editor->templatesWizard()->windowModality(), Qt::ApplicationModal);
    closeWizard();
}

void WizardWindowTest::actionTemplatesShowsIt()
{
    f.editor->findChild<QAction*>(QStringLiteral("actionTemplates"))->trigger();
    QVERIFY(wizardShown());
    CFormTemplates* first = f.editor->templatesWizard();
    closeWizard();
    f.editor->newMagazine();
    QVERIFY(wizardShown());
    QCOMPARE(f.editor->templatesWizard(), first);
}

void WizardWindowTest::templateChoiceOpensItsCopy()
{
    ModalAnswerer answerer;
    f.editor->showTemplatesWizard();
    QPushButton* basic = nullptr;
    for (QPushButton* button : f.editor->templatesWizard()->findChildren<QPushButton*>()) {
        if (button->property("vxaFile").toString() == QLatin1String("Basic.vxa"))
            basic = button;
    }
    QVERIFY(basic);
    basic->click();
    QVERIFY(!wizardShown());
    const QString copy = f.editor->templatesWizard()->projectFile();
    QVERIFY(copy.startsWith(CEditorUtils::documentsPath()));
    QTRY_COMPARE(f.editor->projectFileName(), copy);
    QVERIFY(f.waitIdle());
    QCOMPARE(f.editor->magazine()->childAt(1)->title(), QStringLiteral("Page 1"));
    // A template is written by this version: opening it asks nothing.
    QCOMPARE(answerer.seen.size(), 0);
    // The author's keys go to the project: the tree has the keyboard, where Ctrl+D duplicates.
    QTRY_COMPARE(f.editor->focusWidget(), f.editor->findChild<QWidget*>(QStringLiteral("contentsTree")));
}

void WizardWindowTest::closingWithoutChoiceKeepsTheProject()
{
    const QString open = f.editor->projectFileName();
    f.editor->showTemplatesWizard();
    f.editor->templatesWizard()->close();
    QTest::qWait(50);
    QVERIFY(!wizardShown());
    QCOMPARE(f.editor->projectFileName(), open);
    QVERIFY(f.idle());
}

// A block asked for in a project without pages brings the wizard; a page is simply added.
void WizardWindowTest::addingToAnEmptyProjectShowsIt()
{
    f.build(0);
    f.editor->addBlock(CBlock::DelegateArticle);
    QVERIFY(wizardShown());
    QCOMPARE(f.editor->magazine()->pagesCount(), 0);
    QCOMPARE(f.editor->undoStack()->count(), 0);
    closeWizard();
    f.editor->addPage();
    QVERIFY(!wizardShown());
    QCOMPARE(f.editor->magazine()->pagesCount(), 1);
    QCOMPARE(f.editor->undoStack()->count(), 1);
}

// Work in a project without pages (a database) is not replaced by the wizard's choice before the
// save question New and Quit ask has been answered, once, whichever road brought the wizard.
void WizardWindowTest::aChoiceReplacesWorkOnlyAfterTheQuestion_data()
{
    QTest::addColumn<bool>("byNew");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("a block asked for, Cancel keeps the work") << false << QStringList{"Cancel"} << false;
    QTest::newRow("a block asked for, No replaces it") << false << QStringList{"No"} << true;
    QTest::newRow("New asked first, the choice asks nothing more") << true << QStringList{"No"} << true;
}

void WizardWindowTest::aChoiceReplacesWorkOnlyAfterTheQuestion()
{
    QFETCH(bool, byNew);
    QFETCH(QStringList, answers);
    QFETCH(bool, replaced);
    f.build(0);
    // As the import wizard leaves a database: registered, then its step pushed.
    const auto databasesCount = [] { return CSqlActionsProcessor::instance()->databases().size(); };
    CSqlActionsProcessor::DatabaseInfo info;
    info.cachedFile = QStringLiteral("c3a0d2b1-5e6f-4a7b-8c9d-0e1f2a3b4c5d.sqlite");
    info.name = QStringLiteral("Cities");
    CSqlActionsProcessor::instance()->registerDatabase(info, nullptr);
    f.editor->execCommand(CDatabaseModelCommand::createNew(info.cachedFile));
    const int databases = databasesCount();
    QVERIFY(databases > 0);
    QVERIFY(!f.editor->undoStack()->isClean());
    const QString open = f.editor->projectFileName();
    ModalAnswerer answerer(answers);
    if (byNew)
        f.editor->findChild<QAction*>(QStringLiteral("actionNew"))->trigger();
    else
        f.editor->addBlock(CBlock::DelegateCharts);
    QVERIFY(wizardShown());
    QCOMPARE(answerer.seen.size(), byNew ? 1 : 0);
    QPushButton* blank = nullptr;
    for (QPushButton* button : f.editor->templatesWizard()->findChildren<QPushButton*>()) {
        if (button->property("vxaFile").toString() == QLatin1String("Blank.vxa"))
            blank = button;
    }
    QVERIFY(blank);
    blank->click();
    const QString copy = f.editor->templatesWizard()->projectFile();
    QVERIFY(QFileInfo::exists(copy) || !replaced);
    QTRY_COMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.constFirst().text, QStringLiteral("<h3>Do you want to save the changes?</h3>"));
    if (replaced) {
        QTRY_COMPARE(f.editor->projectFileName(), copy);
        QVERIFY(f.waitIdle());
        QCOMPARE(databasesCount(), 0);
    } else {
        QTest::qWait(50);
        QCOMPARE(f.editor->projectFileName(), open);
        QCOMPARE(databasesCount(), databases);
        QVERIFY(!f.editor->undoStack()->isClean());
        // The copy made for the choice does not stay behind in the documents folder.
        QVERIFY(!QFileInfo::exists(copy));
    }
    QCOMPARE(answerer.seen.size(), 1);
}

void WizardWindowTest::newInTheRestoreQuestionShowsIt()
{
    ModalAnswerer answerer({QStringLiteral("New")});
    f.editor->askForRestore();
    QCOMPARE(answerer.seen.size(), 1);
    QVERIFY(wizardShown());
}

void WizardWindowTest::escapeDuringOpenShowsIt()
{
    f.build(2);
    addMedia(40);
    const QString big = f.path(QStringLiteral("Big.vxa"));
    QVERIFY(f.saveAs(big));
    QFile::remove(CAppPaths::cachePath() + QStringLiteral("media.bin"));

    ModalAnswerer answerer;
    f.editor->openMagazine(big);
    QVERIFY(QTest::qWaitFor(
        [this] { return f.editor->cacheController()->currentOperation() == CCacheController::Loading; }, 30000));
    // The keyboard stays with the window while the box shows; its Escape is not held.
    QVERIFY(f.editor->cacheProgressDialog()->isVisible());
    QTest::keyClick(f.editor.get(), Qt::Key_Escape);
    QVERIFY(f.waitIdle());
    QVERIFY(wizardShown());
    QTRY_COMPARE(answerer.seen.size(), 1);
}

void WizardWindowTest::escapeDuringSaveDoesNot()
{
    f.build(2);
    addMedia(150);
    f.edit();
    ModalAnswerer answerer({f.path(QStringLiteral("Saved.vxa"))});
    QVERIFY(f.editor->saveAsMagazine());
    QVERIFY(QTest::qWaitFor(
        [this] { return f.editor->cacheController()->currentOperation() == CCacheController::Saving; }, 30000));
    // The keyboard stays with the window while the box shows; its Escape is not held.
    QVERIFY(f.editor->cacheProgressDialog()->isVisible());
    QTest::keyClick(f.editor.get(), Qt::Key_Escape);
    QVERIFY(f.waitIdle());
    QTest::qWait(50);
    QVERIFY(!wizardShown());
    QFile::remove(CAppPaths::cachePath() + QStringLiteral("media.bin"));
}

QTEST_MAIN(WizardWindowTest)
#include "tst_wizardwindow.moc"

#include "CEditorUtils.h"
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

void WizardWindowTest::addingToAnEmptyProjectShowsIt()
{
    f.build(0);
    f.editor->addPage();
    QVERIFY(wizardShown());
    closeWizard();
    f.editor->addBlock(CBlock::DelegateArticle);
    QVERIFY(wizardShown());
    QCOMPARE(f.editor->magazine()->pagesCount(), 0);
    QCOMPARE(f.editor->undoStack()->count(), 0);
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

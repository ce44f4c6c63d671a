// The main window's project-file roads: open, save, the save question, a new empty project,
// autosave and restore, closing, settings, the caption and the recent list, and the cache
// controller's progress. Kept apart from CEditor.cpp, which holds the editing roads.

#include "CEditor.h"

#include "ui_CEditor.h"

#include "CAnalytics.h"
#include "CAppPaths.h"
#include "CContentController.h"
#include "CDataCollection.h"
#include "CEditorContentModel.h"
#include "CEditorUtils.h"
#include "CEditorWeb.h"
#include "CMagazine.h"
#include "CObjectImporterModule.h"
#include "CObjectPropertySelector.h"
#include "CPackageArchive.h"
#include "CPackageCheck.h"
#include "CPageItemFlags.h"
#include "CPage.h"
#include "CProject.h"
#include "CProjectFileNames.h"
#include "CRecentFiles.h"
#include "CAutosaver.h"
#include "CCacheOperation.h"
#include "CSaveWorker.h"
#include "CTemplateCopy.h"
#include "CTemplateTexts.h"
#include "CTypingRun.h"
#include "CVariables.h"
#include "PendingOperation.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QQuickView>
#include <QSettings>
#include <QTimer>
#include <QUndoStack>
#include <QUndoView>

namespace {

using DispatchKind = CProjectSession::DispatchKind;

constexpr int kSavePaintWaitMs = 100;
constexpr int resetWaitMs = 10;
constexpr int thumbnailSide = 320;

QString autosavePath() { return CAppPaths::cachePath() + CVariables::autosaveFilename(); }
// Beside the autosave: the project file the work belongs to (none for untitled work). The core
// removes both when a session ends deliberately.
QString autosaveProjectPath() { return autosavePath() + QStringLiteral(".project"); }

// The cache controller's error text of an operation stopped by Escape.
bool isAbortText(const QString& error)
{
    return error == QLatin1String("Aborted") || error == QCoreApplication::translate("CCacheController", "Aborted");
}

// The project's start page, else its first page after the master page.
void showStartPage(CMagazine* magazine)
{
    CContentController* controller = CContentController::m_instance;
    if (!magazine->scriptAdaptor())
        return;
    if (!controller->showObjectById(magazine->startPageId(), true))
        controller->setCurrentPageNumber(magazine->pagesCount() > 1 ? 1 : 0, true);
}

// The picture of the live view beside the project file, for the open dialogs of other programs.
void writeThumbnail(QQuickView* view, const QString& projectFile)
{
    if (!view)
        return;
    const QImage image = view->grabWindow();
    if (image.isNull())
        return;
    image.scaled(thumbnailSide, thumbnailSide, Qt::KeepAspectRatio, Qt::FastTransformation)
        .save(CProjectFileNames::thumbnailFileName(projectFile));
}

QMessageBox::StandardButton askToSave(QWidget* parent)
{
    QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(),
                    CEditor::tr("<h3>Do you want to save the changes?</h3>"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setInformativeText(CEditor::tr("<nobr>Your changes will be lost if you don't save them.</nobr>"));
    box.button(QMessageBox::Save)->setText(CEditor::tr("Yes"));
    box.button(QMessageBox::Discard)->setText(CEditor::tr("No"));
    box.button(QMessageBox::Cancel)->setText(CEditor::tr("Cancel"));
    box.setDefaultButton(QMessageBox::Save);
    return QMessageBox::StandardButton(box.exec());
}

// A field that takes its text when it is left (the pixel geometry, the exit password) holds what
// the author typed for as long as the focus stays in it, and Ctrl+S or Ctrl+Q leave it there: it
// gives its text now, so that a save writes it and the save question counts it. The field's own
// signal runs its own road; a field left unedited changes nothing by it.
void commitFocusedField(const QWidget* window)
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != window)
        return;
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(focus->parentWidget()))
        focus = spin;
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(focus)) {
        spin->interpretText();
        emit spin->editingFinished();
    } else if (auto* line = qobject_cast<QLineEdit*>(focus); line && line->hasAcceptableInput()) {
        emit line->editingFinished();
    }
}

enum class ChangedFileAnswer { Overwrite, SaveAs, Cancel };

// Before a save writes over a project file that changed on disk. Nothing is written over
// another's work by a key pressed in passing: Cancel is the default and the escape.
ChangedFileAnswer askChangedOnDisk(QWidget* parent, const QString& path)
{
    QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(),
                    CEditor::tr("<h3>The project file has been changed by another program</h3>"),
                    QMessageBox::NoButton, parent);
    box.setInformativeText(
        CEditor::tr("%1 was written after you opened or last saved it. Saving over it loses "
                    "what was written there; Save As keeps both.")
            .arg(QDir::toNativeSeparators(path)));
    // Overwrite is the question's yes, Save As another way out: the buttons stand in that order
    // before Cancel where the platform puts yes first.
    QPushButton* overwrite = box.addButton(CEditor::tr("Overwrite"), QMessageBox::YesRole);
    QPushButton* saveAs = box.addButton(CEditor::tr("Save As..."), QMessageBox::ActionRole);
    QPushButton* cancel = box.addButton(CEditor::tr("Cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == overwrite)
        return ChangedFileAnswer::Overwrite;
    if (box.clickedButton() == saveAs)
        return ChangedFileAnswer::SaveAs;
    return ChangedFileAnswer::Cancel;
}

} // namespace

// ---- open ----

void CEditor::openMagazineDialog()
{
    const QString name = QFileDialog::getOpenFileName(this, tr("Open Magazine..."), m_session.fileName(),
                                                      CVariables::cachePackageFileFilter());
    openMagazine(name);
    CAnalytics::sendEvent(QStringLiteral("Form"), QStringLiteral("Open"), QString(), 0);
}

void CEditor::openRecentFile()
{
    if (auto* action = qobject_cast<QAction*>(sender()))
        openMagazine(action->data().toString());
}

void CEditor::openMagazine(QString fileName)
{
    if (fileName.isEmpty())
        return;
    fileName.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Everything is checked before the open project is torn down: a refused name keeps it.
    if (!CProjectFileNames::hasProjectExtension(fileName)) {
        qWarning() << Q_FUNC_INFO << "not a project file:" << fileName;
        return;
    }
    QFile file(fileName);
    const QString problem = CPackageArchive::fileProblem(fileName);
    if (!problem.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        // A folder or a missing path is named as what it is, as the player names it.
        const QString error = !problem.isEmpty() ? problem : file.errorString();
        removeRecentFile(fileName);
        QMessageBox box(QMessageBox::Warning, tr("Unable to open project file"),
                        tr("Error message:") + QLatin1Char('\n') + error, QMessageBox::Ok, this);
        box.exec();
        return;
    }
    file.close();
    const CPackageCheck::Result check = CPackageCheck::check(fileName);
    if (check.verdict != CPackageCheck::Openable) {
        removeRecentFile(fileName);
        QMessageBox box(QMessageBox::Warning, tr("Unable to open project file"),
                        tr("Error message:") + QLatin1Char('\n') + check.error, QMessageBox::Ok, this);
        // Only a newer version can help with a model of a newer format.
        if (check.verdict == CPackageCheck::NewerFormat)
            box.setInformativeText(getUpdateRecommendationText());
        box.exec();
        return;
    }

    // The window names the new file once its project shows; until then the box says what runs.
    m_session.setOpening(true);
    m_cacheProgress.show(CCacheProgress::Step::ClosingProject);
    m_session.setFileName(fileName);
    m_session.setAfterCleanup(CProjectSession::AfterCleanup::Unpack);
    resetMagazine();
    m_cacheProgress.setStep(CCacheProgress::Step::Loading);
    addRecentFile(fileName);
}

void CEditor::openMagazinePart2() { loadCachePackage(m_session.fileName()); }

void CEditor::resetMagazine()
{
    setPlayMode(false);
    setResetInProgress(true);
    m_project->reset();
    m_undoStack->clear();
    m_copyState->clear();
    if (m_view)
        m_view->releaseResources();
    setCurrentPath(QString());
    QCoreApplication::processEvents(QEventLoop::AllEvents, resetWaitMs);
    CContentController::m_instance->unloadCustomFonts();
    PendingOperation* cleanup = m_cacheController->cleanupCache();
    connect(cleanup, &PendingOperation::finished, this, &CEditor::whenCleanupFinished);
    CDataCollection::instance()->clear();
    adjustMaterPage();
    if (m_scene.scriptingDisabled)
        setScriptingDisabled(false);
}

void CEditor::whenCleanupFinished(PendingOperation* operation)
{
    const CProjectSession::AfterCleanup next = m_session.takeAfterCleanup();
    if (next == CProjectSession::AfterCleanup::Unpack && !operation->isValid()) {
        // A cache that could not be emptied must not be packed over later; nothing is unpacked.
        m_cacheProgress.close();
        if (!isAbortText(operation->errorMessage())) {
            QMessageBox box(QMessageBox::Warning, tr("Unable to open project file"),
                            tr("Error message:") + QLatin1Char('\n') + operation->errorMessage(), QMessageBox::Ok,
                            this);
            box.exec();
        }
        endFailedOpen();
        return;
    }
    if (next == CProjectSession::AfterCleanup::Unpack)
        loadCachePackage(m_session.fileName());
    else if (next == CProjectSession::AfterCleanup::NewProject)
        newMagazinePart2();
}

void CEditor::loadCachePackage(const QString& path)
{
    if (!CProjectFileNames::hasProjectExtension(path))
        return;
    // What is unpacked is what a later save may write over without asking: the load stamps it.
    PendingOperation* load = m_cacheController->loadCacheFile(path, true);
    connect(load, &PendingOperation::finished, this, &CEditor::onImportFinished);
}

void CEditor::onImportFinished(PendingOperation* operation)
{
    m_cacheProgress.close();
    if (!operation->isValid()) {
        QMessageBox box(QMessageBox::Warning, tr("Unable to open project file"),
                        tr("Error message:") + QLatin1Char('\n') + operation->errorMessage(), QMessageBox::Ok, this);
        box.exec();
        endFailedOpen();
        return;
    }
    const CCacheOperation* load = CCacheOperation::of(operation);
    m_session.setFileStamp(load ? load->fileStamp() : CFileStamp());
    // The view follows the opened project's geometry; a device the project targets is emulated
    // after that, as the model reset chose it, instead of being dropped for the project's size.
    QTimer::singleShot(10, this, [this] {
        whenMagazineGeometryChanged();
        if (!m_magazine->targetDevice().isEmpty())
            applyDevice(m_magazine->targetDevice());
        // And as the author last previewed this file.
        recallPreviewChoice();
    });
    const QStringList errors = load ? load->loadErrors() : QStringList();
    if (!errors.isEmpty()) {
        QMessageBox box(QMessageBox::Warning, tr("Reading errors"),
                        tr("There is some reading errors, but we still can try to open the project. \nErrors:")
                            + QLatin1Char('\n') + errors.join(QLatin1Char('\n')),
                        QMessageBox::Open | QMessageBox::Cancel, this);
        box.setInformativeText(getUpdateRecommendationText());
        box.button(QMessageBox::Open)->setText(tr("Open"));
        box.button(QMessageBox::Cancel)->setText(tr("Cancel"));
        if (box.exec() != QMessageBox::Open) {
            endFailedOpen();
            return;
        }
    }
    importUnpackedModel();
    checkForNestedPages();
}

void CEditor::importUnpackedModel()
{
    m_session.setVersionCheckPending(true);
    const QString model = CAppPaths::cacheDir().absoluteFilePath(CVariables::magazineFilename());
    if (!m_objectImporter->importXml(model)) {
        // The importer has told why; an empty project must not keep the file's name.
        m_session.setVersionCheckPending(false);
        endFailedOpen();
        return;
    }
    m_session.setOpening(false);
    // A template just chosen speaks the author's language; its file stays as it was.
    if (CTemplateCopy::isUntouched(m_session.fileName()))
        CTemplateTexts::translate(m_magazine);
    updateCaption();
    showStartPage(m_magazine);
    // The author's keys go to the opened project: left where the wizard or the busy window put
    // it, the focus sat on the top bar's add button and Ctrl+D did nothing.
    ui->contentsTree->setFocus(Qt::OtherFocusReason);
    m_focusBeforeBusy = ui->contentsTree;
}

void CEditor::endFailedOpen()
{
    m_session.setOpening(false);
    removeRecentFile(m_session.fileName());
    m_session.setFileName(QString());
    updateCaption();
    QTimer::singleShot(10, this, &CEditor::selectSecongPage);
}

void CEditor::selectSecongPage()
{
    if (m_magazine->pagesCount() < 2)
        return;
    CContentController::m_instance->setCurrentPageNumber(1, true);
    CPage* page = m_project->pageByPath(QStringLiteral("1"));
    if (!page)
        return;
    setCurrentPath(page->path());
    m_contentModel->setBoldBaseId(page->id());
}

QString CEditor::getUpdateRecommendationText() const
{
    return tr("It is recommended that you update %1 to the latest version to open this project.")
               .arg(QCoreApplication::applicationName())
           + QStringLiteral("<br><br><a style=\"color:#0381ef\" href=\"%1\">%2</a>")
                 .arg(CAppPaths::serviceAddress(QStringLiteral("download")),
                      tr("Get the latest version", "Download link"));
}

void CEditor::updateVersionInfo()
{
    const QString savedFormat = m_magazine->savedFormat();
    const QString version = QCoreApplication::applicationVersion();
    const int order = CEditorUtils::compareVersions(savedFormat, version);
    if (order != 0) {
        const QString application = QCoreApplication::applicationName();
        const QString text = order > 0 ? tr("<h3>This file was created with a newer version of ")
                                       : tr("<h3>This file was created with an older version of ");
        QMessageBox box(QMessageBox::Warning, application,
                        text + application + QLatin1Char(' ') + savedFormat + QStringLiteral("</h3>"),
                        QMessageBox::Ok | QMessageBox::Cancel, this);
        box.setInformativeText(application + QLatin1Char(' ')
                               + tr("will now convert your project to a current version. The result might not "
                                    "look exactly like the original file. It's recommended to make a copy of the "
                                    "original data file."));
        box.button(QMessageBox::Cancel)->setText(tr("Make copy"));
        // A restored project has no file to copy.
        if (box.exec() == QMessageBox::Cancel && !m_session.fileName().isEmpty()) {
            const QString target = m_session.backupFileName();
            QFile source(m_session.fileName());
            if (!source.copy(target))
                viewWarning(tr("Unable to make a copy of the project file"),
                            target + QLatin1Char('\n') + source.errorString());
            QCoreApplication::processEvents(QEventLoop::AllEvents, kSavePaintWaitMs);
        }
    }
    m_magazine->setSavedFormat(version);
}

// ---- save ----

bool CEditor::saveMagazine()
{
    commitFocusedField(this);
    updateEasyBlocks();
    m_magazine->setSavedFormat(QCoreApplication::applicationVersion());
    if (m_session.fileName().isEmpty())
        return saveAsMagazine();
    if (m_undoStack->isClean())
        return true;
    return saveCachePackage(m_session.fileName());
}

bool CEditor::saveAsMagazine()
{
    commitFocusedField(this);
    QString name = QFileDialog::getSaveFileName(this, tr("Save Magazine..."), m_session.fileName(),
                                                CVariables::cachePackageFileFilter());
    if (name.isEmpty())
        return false;
    name = CProjectFileNames::withProjectExtension(QDir::fromNativeSeparators(name));
    // The project takes the new name only once its file is written (whenProjectFileWritten).
    return saveCachePackage(name);
}

bool CEditor::saveCachePackage(const QString& path, bool overwriteChanged)
{
    if (!CProjectFileNames::hasProjectExtension(path) || m_session.saveRunning())
        return false;
    const bool exportFlag = m_session.actionOnSaved() >= 2;
    // An export's package goes elsewhere and leaves the project file as it is. Whether the file
    // changed is read on the worker, just before ours replaces it: it may be hundreds of megabytes.
    const CFileStamp unchangedSince = exportFlag || overwriteChanged ? CFileStamp() : m_session.stampFor(path);
    // A save writes the author's work, never what play made of it.
    setPlayMode(false);
    // The stack is marked clean only when nothing was pushed while the package was written.
    const int undoIndex = m_undoStack->index();
    saveProductVersion();
    m_cacheProgress.show(CCacheProgress::Step::Saving);
    CObjectPropertySelector::instance()->setType(CObjectPropertySelector::None);
    if (!m_project->saveToFile(CAppPaths::cachePath() + CVariables::magazineFilename(), exportFlag)) {
        m_cacheProgress.close();
        failSave(m_project->lastError());
        return false;
    }
    m_session.saveStarted(undoIndex, exportFlag, path);
    // What is typed from now on is not in this save: another undo step.
    CTypingRun::endAll();
    const QString target = exportFlag ? m_session.exportPackagePath() : path;
    // One writer in the cache folder at a time: the autosave waits until the package is written.
    if (m_saveWorker)
        m_saveWorker->hold();
    PendingOperation* save = m_cacheController->saveCacheFile(target, unchangedSince);
    connect(save, &PendingOperation::finished, this, &CEditor::onExportFinished);
    return true;
}

void CEditor::saveProductVersion() { m_magazine->setSavedTime(QString::number(QDateTime::currentMSecsSinceEpoch())); }

void CEditor::onExportFinished(PendingOperation* operation)
{
    m_session.saveEnded();
    if (m_saveWorker && !m_scene.playMode)
        m_saveWorker->release();
    const CCacheOperation* save = CCacheOperation::of(operation);
    if (!operation->isValid()) {
        m_cacheProgress.close();
        if (save && save->targetChanged())
            askAboutChangedFile(m_session.savingFileName());
        else
            failSave(operation->errorMessage());
        return;
    }
    if (m_session.savedUndoIndex(m_undoStack->index()))
        m_undoStack->setClean();
    // An export's package is not the project file, so it saves nothing of the author's work.
    const bool projectSaved = !m_session.savingForExport();
    if (projectSaved)
        whenProjectFileWritten(m_session.savingFileName(), save ? save->fileStamp() : CFileStamp());
    // The keys held while the file was written follow only now, once it is known as written:
    // typed earlier, they edited a project still taken for saved, and a Ctrl+S among them
    // started a save that took ours for another program's file.
    m_cacheProgress.close();
    if (projectSaved)
        emit saveFinished(true);
    whenExportFinished();
    if (m_session.hasPendingDispatch()) {
        const Dispatch dispatch = m_session.takePendingDispatch();
        QTimer::singleShot(0, this, [this, dispatch] { dispatchNewOrOpen(dispatch); });
    }
}

void CEditor::whenProjectFileWritten(const QString& path, const CFileStamp& stamp)
{
    if (path != m_session.fileName()) {
        m_session.setFileName(path);
        // The autosave names the new file from now on, also when no edit follows.
        if (m_saveWorker)
            m_saveWorker->doAutosave();
        rememberPreviewChoice();
        addRecentFile(path);
    }
    m_session.setFileStamp(stamp);
    updateCaption();
    writeThumbnail(m_view, path);
}

void CEditor::askAboutChangedFile(const QString& path)
{
    // What waited for the save (a close, an open, a preview) waits for the one started here.
    switch (askChangedOnDisk(this, path)) {
    case ChangedFileAnswer::Overwrite:
        if (saveCachePackage(path, true))
            return;
        break;
    case ChangedFileAnswer::SaveAs:
        if (saveAsMagazine())
            return;
        break;
    case ChangedFileAnswer::Cancel:
        break;
    }
    m_session.dropWaiting();
    emit saveFinished(false);
}

void CEditor::failSave(const QString& error)
{
    m_session.dropWaiting();
    QMessageBox box(QMessageBox::Warning, tr("Unable to save project file"),
                    tr("Error message:") + QLatin1Char('\n') + error, QMessageBox::Ok, this);
    box.exec();
    emit saveFinished(false);
}

void CEditor::whenExportFinished()
{
    const int action = m_session.takeActionOnSaved();
    if (action == 1)
        close();
    else if (action != 0)
        runPendingExport(action, m_session.exportPackagePath());
}

void CEditor::updateEasyBlocks() { CPageItemFlags::update(m_magazine); }

// ---- the save question, New, Open and recent files ----

bool CEditor::needsSaveQuestion() const
{
    return m_session.needsSaveQuestion(m_undoStack->isClean(), m_magazine->pagesCount());
}

CEditor::Dispatch CEditor::dispatchOfSender() const
{
    QObject* source = sender();
    if (!source)
        return Dispatch();
    if (source == ui->actionNew)
        return {DispatchKind::New, QString()};
    if (source == ui->actionOpen)
        return {DispatchKind::Open, QString()};
    if (auto* action = qobject_cast<QAction*>(source))
        return {DispatchKind::Recent, action->data().toString()};
    return Dispatch();
}

void CEditor::saveMessageBox()
{
    // Taken now: a Save As puts its file at the head of the recent list.
    askAndDispatch(dispatchOfSender());
}

void CEditor::importProjectXml(const QString& fileName) { askAndDispatch({DispatchKind::ImportXml, fileName}); }

void CEditor::askAndDispatch(const Dispatch& dispatch)
{
    setPlayMode(false);
    commitFocusedField(this);
    if (needsSaveQuestion()) {
        switch (askToSave(this)) {
        case QMessageBox::Save:
            m_session.setPendingDispatch(dispatch);
            if (!saveMagazine()) {
                m_session.setPendingDispatch(Dispatch());
                return;
            }
            // The dispatch follows the end of the packing, which must not race the next open.
            if (m_session.saveRunning())
                return;
            m_session.setPendingDispatch(Dispatch());
            break;
        case QMessageBox::Discard:
            break;
        default:
            return;
        }
    }
    dispatchNewOrOpen(dispatch);
}

void CEditor::senderNewOrOpen() { dispatchNewOrOpen(dispatchOfSender()); }

void CEditor::dispatchNewOrOpen(const Dispatch& dispatch)
{
    if (dispatch.kind == DispatchKind::None)
        return;
    setPlayMode(false);
    const QString previous = m_session.fileName();
    switch (dispatch.kind) {
    case DispatchKind::New:
        m_session.setReplaceAnswered(true);
        showTemplatesWizard();
        break;
    case DispatchKind::Open:
        openMagazineDialog();
        break;
    case DispatchKind::Recent:
        openMagazine(dispatch.path);
        break;
    case DispatchKind::ImportXml:
        // Nothing of the old project may be undone into the new one, nor saved over its file.
        if (m_objectImporter->importXmlForm(dispatch.path)) {
            m_undoStack->clear();
            m_session.setFileName(QString());
            updateCaption();
        }
        break;
    case DispatchKind::None:
        break;
    }
    // The previous file is still open (a cancelled or refused open) or is being opened again.
    if (m_session.fileName() != previous)
        removeTemplate(previous);
}

void CEditor::removeTemplate(QString path)
{
    if (!CTemplateCopy::isUntouched(path))
        return;
    removeRecentFile(path);
    QFile::remove(path);
}

void CEditor::newMagazinePart2()
{
    const QModelIndex root;
    m_contentModel->insertItem(root, new CPage(tr("Navigation", "Default title of new page")), 0);
    m_contentModel->insertItem(root, new CPage(tr("Page 1", "Default title of new page")), 1);
    m_session.setCustomCaption(QString());
    m_session.setFileName(QString());
    updateCaption();
    doDelayedSelection(QStringLiteral("1"));
    loadSavedDefaultStyle();
    setResetInProgress(false);
    CContentController::m_instance->setCurrentPageNumber(1, true);
}

void CEditor::adjustMaterPage()
{
    // Either name is the master page's: a project made in one language keeps its title in another.
    const QString navigation = QStringLiteral("Navigation");
    const QString translated = tr("Navigation", "Default title of new page");
    CBase* master = m_magazine->childCount() > 0 ? m_magazine->childAt(0) : nullptr;
    if (master && master->title() != navigation && master->title() != translated)
        master->setTitle(translated);
}

// ---- autosave and restore ----

void CEditor::doAutosave()
{
    if (m_undoStack->isClean() || m_contentModel->isResetInProgress())
        return;
    if (!m_saveWorker) {
        m_saveWorker = new CSaveWorker(
            autosavePath(), autosaveProjectPath(), [] { return CProject::instance()->generateXmlContent(); },
            [this] { return m_session.fileName(); }, this);
        m_saveWorker->setEnabled(true);
        if (m_session.saveRunning())
            m_saveWorker->hold();
        CSaveWorker* worker = m_saveWorker;
        connect(qApp, &QCoreApplication::aboutToQuit, worker, [worker] { worker->setEnabled(false); },
                Qt::DirectConnection);
    }
    m_saveWorker->doAutosave();
}

bool CEditor::tryToRestoreSession()
{
    if (m_cacheController->isDirty() && CProject::testModelFile(autosavePath())) {
        CAnalytics::sendAppview(QStringLiteral("restore"), QString(), QString());
        QTimer::singleShot(0, this, &CEditor::askForRestore);
        return true;
    }
    startWithEmptyCache();
    return false;
}

void CEditor::startWithEmptyCache()
{
    // Whatever the last run left in the cache (a crash, a start of an older version) is no part
    // of the new project: a save would pack it into the new project's file.
    CContentController::emptyCache();
    CDataCollection::instance()->clear();
    m_cacheController->setDirty(false);
    showTemplatesWizard();
}

void CEditor::askForRestore()
{
    QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(),
                    tr("Your last session closed unexpectedly.\nRestore previous session?"),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.button(QMessageBox::Yes)->setText(tr("Restore"));
    box.button(QMessageBox::No)->setText(tr("New"));
    if (box.exec() == QMessageBox::Yes) {
        CContentController::m_instance->reloadCustomFonts();
        m_session.setVersionCheckPending(true);
        if (m_project->loadFromFile(autosavePath())) {
            m_contentModel->updateIds();
            // The work goes back to its file, which does not hold it yet: Save writes it there.
            // An autosave that names no file (untitled work, or one from before names were kept)
            // comes back untitled.
            m_session.setFileName(CAutosaver::readProjectFile(autosaveProjectPath()));
            m_undoStack->resetClean();
            updateCaption();
            return;
        }
        m_session.setVersionCheckPending(false);
    }
    startWithEmptyCache();
}

void CEditor::whenInitFinished() { m_initFinished = true; }

// ---- closing and settings ----

void CEditor::closeEvent(QCloseEvent* event)
{
    if (m_undoView)
        m_undoView->close();
    // Play ends first: what it changed is put back, and only the author's own changes are asked about.
    setPlayMode(false);
    commitFocusedField(this);
    if (needsSaveQuestion()) {
        switch (askToSave(this)) {
        case QMessageBox::Save:
            m_session.setActionOnSaved(1);
            // Closes when the packing has finished; a cancelled Save As keeps the window.
            if (!saveMagazine() || !m_session.saveRunning())
                m_session.setActionOnSaved(0);
            event->ignore();
            return;
        case QMessageBox::Discard:
            break;
        default:
            event->ignore();
            return;
        }
    }
    removeTemplate(m_session.fileName());
    CContentController::m_instance->unloadCustomFonts();
    saveSettings();
    for (const QString& folder : {CAppPaths::tempPath(), CAppPaths::downloadsPath()}) {
        if (!folder.isEmpty())
            QDir(folder).removeRecursively();
    }
    event->accept();
    QCoreApplication::quit();
}

void CEditor::saveSettings()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("Window"));
    settings.setValue(QStringLiteral("Position"), pos());
    settings.setValue(QStringLiteral("Size"), size());
    settings.setValue(QStringLiteral("State"), saveState(0));
    settings.endGroup();
    settings.setValue(QStringLiteral("ShowBoundingBox"), ui->checkBoxShowBoundingBox->isChecked());
    settings.setValue(QStringLiteral("EnableSnap"), ui->checkBoxEnableSnap->isChecked());
    // Stored as "hide", shown as "show".
    settings.setValue(QStringLiteral("HidePlaceHolder"), !ui->checkBoxHidePlaceHolder->isChecked());
    settings.setValue(QStringLiteral("ShowDevice"), ui->checkBoxDeviceMokcup->isChecked());
    settings.setValue(QStringLiteral("DarkMode"), ui->checkBoxDarkmode->isChecked());
    settings.sync();
}

void CEditor::resetSettings()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("Window"));
    for (const char* key : {"Position", "Size", "State"})
        settings.remove(QLatin1String(key));
    settings.endGroup();
    settings.sync();
    settings.remove(QStringLiteral("editor_languageCode"));
    settings.sync();
    CEditorWeb::clearDefaultProfile();
}

// ---- caption and recent files ----

void CEditor::whenCustomCaptionRequired(QString newCaption)
{
    m_session.setCustomCaption(newCaption);
    updateCaption();
}

void CEditor::updateCaption()
{
    if (!isVisible() || m_session.opening())
        return;
    setWindowTitle(
        m_session.title(tr("Untitled project", "new project name"), QCoreApplication::applicationName()));
    // A custom caption has no modified mark; an untitled project is always unsaved.
    if (m_session.customCaption().isEmpty())
        setWindowModified(m_session.fileName().isEmpty() || !m_undoStack->isClean());
}

void CEditor::updateRecentFileActions() { CRecentFiles::fillActions(m_recentFileActions, m_recentFilesSeparator); }

void CEditor::addRecentFile(const QString& path)
{
    CRecentFiles::add(path);
    updateRecentFileActions();
}

void CEditor::removeRecentFile(const QString& path)
{
    CRecentFiles::remove(path);
    updateRecentFileActions();
}

// ---- the cache controller's progress ----

void CEditor::whenCacheControllerOperationChanged()
{
    const bool running = m_cacheController->currentOperation() != CCacheController::Idle;
    setResetInProgress(running);
    setEditorBusy(running, BusySource::CacheController);
    saveProductVersion();
}

void CEditor::setTotalCacheSize(int total) { m_cacheProgress.setTotal(total); }

void CEditor::setProgressDialogValue(int progress) { m_cacheProgress.setProgress(progress); }

// The main window's project-file roads: open, save, the save question, a new empty project,
// autosave and restore, closing, settings, the caption and the recent list, and the cache
// controller's progress. Kept apart from CEditor.cpp, which holds the editing roads.

#include "CEditor.h"
#include "EditorLogging.h"

#include "ui_CEditor.h"

#include "CAnalytics.h"
#include "CAppPaths.h"
#include "CContentController.h"
#include "CDataCollection.h"
#include "CEditorContentModel.h"
#include "CEditorUtils.h"
#include "CInheritingGeneratedClass.h"
#include "CMagazine.h"
#include "CObjectImporterModule.h"
#include "CObjectPropertySelector.h"
#include "CPackageCheck.h"
#include "CPage.h"
#include "CPageItem.h"
#include "CProject.h"
#include "CProjectFileNames.h"
#include "CRecentFiles.h"
#include "CSaveWorker.h"
#include "CScriptAdaptor.h"
#include "CScriptEntry.h"
#include "CStyle.h"
#include "CVariables.h"
#include "PendingOperation.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QProgressDialog>
#include <QQuickView>
#include <QSet>
#include <QSettings>
#include <QTimer>
#include <QUndoStack>
#include <QUndoView>
#include <QWebEngineCookieStore>
#include <QWebEngineProfile>

namespace {

constexpr int paintWaitMs = 100;
constexpr int resetWaitMs = 10;
constexpr int thumbnailSide = 320;
// The style property indexes that an item may set itself.
constexpr int firstStyleIndex = 9;
constexpr int lastStyleIndex = 29;
// Script entries of this animation type do not touch their target.
constexpr int noAnimationTarget = -2;

QString autosavePath() { return CAppPaths::cachePath() + CVariables::autosaveFilename(); }

// The cache controller's error text of an operation stopped by Escape.
bool isAbortText(const QString& error)
{
    return error == QLatin1String("Aborted") || error == QCoreApplication::translate("CCacheController", "Aborted");
}

} // namespace

// ---- open ----

void CEditor::openMagazineDialog()
{
    const QString name = QFileDialog::getOpenFileName(this, tr("Open Magazine..."), m_projectFileName,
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
    if (!QFileInfo(fileName).isFile() || !file.open(QIODevice::ReadOnly)) {
        const QString error = file.error() != QFileDevice::NoError ? file.errorString() : tr("Not a file");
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

    showCacheProgress(QStringLiteral("Loading"));
    m_projectFileName = fileName;
    m_afterCleanup = 2;
    resetMagazine();
    addRecentFile(fileName);
}

void CEditor::openMagazinePart2() { loadCachePackage(m_projectFileName); }

void CEditor::resetMagazine()
{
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
    if (m_scriptingDisabled)
        setScriptingDisabled(false);
}

void CEditor::whenCleanupFinished(PendingOperation* operation)
{
    const int next = m_afterCleanup;
    m_afterCleanup = 0;
    if (next == 2 && !operation->isValid()) {
        // A cache that could not be emptied must not be packed over later; nothing is unpacked.
        m_cacheProgressDialog->close();
        if (!isAbortText(operation->errorMessage())) {
            QMessageBox box(QMessageBox::Warning, tr("Unable to open project file"),
                            tr("Error message:") + QLatin1Char('\n') + operation->errorMessage(), QMessageBox::Ok,
                            this);
            box.exec();
        }
        endFailedOpen();
        return;
    }
    if (next == 2)
        loadCachePackage(m_projectFileName);
    else if (next == 1)
        newMagazinePart2();
}

void CEditor::loadCachePackage(const QString& path)
{
    if (!CProjectFileNames::hasProjectExtension(path))
        return;
    PendingOperation* load = m_cacheController->loadCacheFile(path);
    connect(load, &PendingOperation::finished, this, &CEditor::onImportFinished);
}

void CEditor::onImportFinished(PendingOperation* operation)
{
    m_cacheProgressDialog->close();
    if (!operation->isValid()) {
        QMessageBox box(QMessageBox::Warning, tr("Unable to open project file"),
                        tr("Error message:") + QLatin1Char('\n') + operation->errorMessage(), QMessageBox::Ok, this);
        box.exec();
        endFailedOpen();
        return;
    }
    auto* controller = qobject_cast<CCacheController*>(operation->parent());
    if (!controller)
        qWarning() << "The sender is not a CacheController instance!";
    // The view follows the opened project's geometry; a device the project targets is emulated
    // after that, as the model reset chose it, instead of being dropped for the project's size.
    QTimer::singleShot(10, this, [this] {
        whenMagazineGeometryChanged();
        if (!m_magazine->targetDevice().isEmpty())
            applyDevice(m_magazine->targetDevice());
    });
    const QStringList errors = controller ? controller->errors() : QStringList();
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
    m_versionCheckPending = true;
    const QString model = CAppPaths::cacheDir().absoluteFilePath(CVariables::magazineFilename());
    if (!m_objectImporter->importXml(model)) {
        // The importer has told why; an empty project must not keep the file's name.
        m_versionCheckPending = false;
        endFailedOpen();
        return;
    }
    showStartPage();
}

void CEditor::showStartPage()
{
    CContentController* controller = CContentController::m_instance;
    if (!m_magazine->scriptAdaptor())
        return;
    if (!controller->showObjectById(m_magazine->startPageId(), true))
        controller->setCurrentPageNumber(m_magazine->pagesCount() > 1 ? 1 : 0, true);
}

void CEditor::endFailedOpen()
{
    removeRecentFile(m_projectFileName);
    m_projectFileName.clear();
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
        if (box.exec() == QMessageBox::Cancel && !m_projectFileName.isEmpty()) {
            const QString target = CProjectFileNames::backupFileName(m_projectFileName, m_backupClock());
            QFile source(m_projectFileName);
            if (!source.copy(target))
                viewWarning(tr("Unable to make a copy of the project file"),
                            target + QLatin1Char('\n') + source.errorString());
            QCoreApplication::processEvents(QEventLoop::AllEvents, paintWaitMs);
        }
    }
    m_magazine->setSavedFormat(version);
}

// ---- save ----

bool CEditor::saveMagazine()
{
    updateEasyBlocks();
    m_magazine->setSavedFormat(QCoreApplication::applicationVersion());
    if (m_projectFileName.isEmpty())
        return saveAsMagazine();
    if (m_undoStack->isClean())
        return true;
    if (!saveCachePackage(m_projectFileName))
        return false;
    writeThumbnail(m_projectFileName);
    return true;
}

bool CEditor::saveAsMagazine()
{
    QString name = QFileDialog::getSaveFileName(this, tr("Save Magazine..."), m_projectFileName,
                                                CVariables::cachePackageFileFilter());
    if (name.isEmpty())
        return false;
    name = CProjectFileNames::withProjectExtension(QDir::fromNativeSeparators(name));
    m_projectFileName = name;
    updateCaption();
    addRecentFile(name);
    if (!saveCachePackage(name))
        return false;
    writeThumbnail(name);
    return true;
}

bool CEditor::saveCachePackage(const QString& path)
{
    if (!CProjectFileNames::hasProjectExtension(path) || m_saveRunning)
        return false;
    // The stack is marked clean only when nothing was pushed while the package was written.
    const int undoIndex = m_undoStack->index();
    saveProductVersion();
    showCacheProgress(QStringLiteral("Saving"));
    CObjectPropertySelector::instance()->setType(CObjectPropertySelector::None);
    const bool exportFlag = m_actionOnSaved >= 2;
    const QString target = exportFlag ? exportPackagePath() : path;
    if (!m_project->saveToFile(CAppPaths::cachePath() + CVariables::magazineFilename(), exportFlag)) {
        m_cacheProgressDialog->close();
        failSave(m_project->lastError());
        return false;
    }
    m_saveRunning = true;
    m_savingUndoIndex = undoIndex;
    m_savingForExport = exportFlag;
    // One writer in the cache folder at a time: the autosave waits until the package is written.
    if (m_saveWorker)
        m_saveWorker->hold();
    PendingOperation* save = m_cacheController->saveCacheFile(target);
    connect(save, &PendingOperation::finished, this, &CEditor::onExportFinished);
    return true;
}

QString CEditor::exportPackagePath() const
{
    return CAppPaths::tempDir().filePath(QFileInfo(m_projectFileName).fileName());
}

void CEditor::saveProductVersion() { m_magazine->setSavedTime(QString::number(QDateTime::currentMSecsSinceEpoch())); }

void CEditor::onExportFinished(PendingOperation* operation)
{
    m_saveRunning = false;
    if (m_saveWorker)
        m_saveWorker->release();
    m_cacheProgressDialog->close();
    if (!operation->isValid()) {
        failSave(operation->errorMessage());
        return;
    }
    // An export's package is not the project file, so it saves nothing of the author's work.
    if (!m_savingForExport && m_undoStack->index() == m_savingUndoIndex)
        m_undoStack->setClean();
    if (!m_savingForExport)
        emit saveFinished(true);
    whenExportFinished();
    if (m_pendingDispatch.kind != DispatchKind::None) {
        const Dispatch dispatch = m_pendingDispatch;
        m_pendingDispatch = Dispatch();
        QTimer::singleShot(0, this, [this, dispatch] { dispatchNewOrOpen(dispatch); });
    }
}

void CEditor::failSave(const QString& error)
{
    // What waited for this save must not run after a later, unrelated one.
    m_actionOnSaved = 0;
    m_pendingDispatch = Dispatch();
    QMessageBox box(QMessageBox::Warning, tr("Unable to save project file"),
                    tr("Error message:") + QLatin1Char('\n') + error, QMessageBox::Ok, this);
    box.exec();
    emit saveFinished(false);
}

void CEditor::whenExportFinished()
{
    if (m_actionOnSaved == 0)
        return;
    const int action = m_actionOnSaved;
    m_actionOnSaved = 0;
    if (action == 1)
        close();
    else
        runPendingExport(action, exportPackagePath());
}

void CEditor::writeThumbnail(const QString& projectFile) const
{
    if (!m_view)
        return;
    const QImage image = m_view->grabWindow();
    if (image.isNull())
        return;
    image.scaled(thumbnailSide, thumbnailSide, Qt::KeepAspectRatio, Qt::FastTransformation)
        .save(CProjectFileNames::thumbnailFileName(projectFile));
}

void CEditor::updateEasyBlocks()
{
    using Iterator = CBase::Container<CBase*>::iterator;
    const Iterator end(nullptr, -1);
    QSet<quint32> targets;
    for (Iterator it(m_magazine, 0); it != end; ++it) {
        const CScriptAdaptor* adaptor = (*it)->scriptAdaptorIfMade();
        if (!adaptor)
            continue;
        const QList<CScriptEntry> entries = adaptor->entries();
        for (const CScriptEntry& entry : entries) {
            if (entry.animationType() != noAnimationTarget)
                targets.insert(entry.target().id());
        }
    }
    QStringList projectStyle;
    for (int index = firstStyleIndex; index <= lastStyleIndex; ++index)
        projectStyle << m_magazine->style()->getProperty(index);
    const QString inherited = CInheritingGeneratedClass::inheritedValue();
    for (Iterator it(m_magazine, 0); it != end; ++it) {
        auto* item = qobject_cast<CPageItem*>(*it);
        if (!item)
            continue;
        item->setIsHaveScripts(targets.contains(item->id()));
        // A style never made has no values of its own.
        const CStyle* style = item->styleIfMade();
        bool styled = false;
        for (int index = firstStyleIndex; style && index <= lastStyleIndex && !styled; ++index) {
            const QString value = style->getProperty(index);
            styled = value != projectStyle.at(index - firstStyleIndex) && value != inherited;
        }
        item->setIsStyled(styled);
    }
}

// ---- the save question, New, Open and recent files ----

bool CEditor::needsSaveQuestion() const
{
    return !m_undoStack->isClean() || (m_projectFileName.isEmpty() && m_magazine->pagesCount() > 0);
}

QMessageBox::StandardButton CEditor::askToSave()
{
    QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(),
                    tr("<h3>Do you want to save the changes?</h3>"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setInformativeText(tr("<nobr>Your changes will be lost if you don't save them.</nobr>"));
    box.button(QMessageBox::Save)->setText(tr("Yes"));
    box.button(QMessageBox::Discard)->setText(tr("No"));
    box.button(QMessageBox::Cancel)->setText(tr("Cancel"));
    box.setDefaultButton(QMessageBox::Save);
    return QMessageBox::StandardButton(box.exec());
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
    if (needsSaveQuestion()) {
        switch (askToSave()) {
        case QMessageBox::Save:
            m_pendingDispatch = dispatch;
            if (!saveMagazine()) {
                m_pendingDispatch = Dispatch();
                return;
            }
            // The dispatch follows the end of the packing, which must not race the next open.
            if (m_saveRunning)
                return;
            m_pendingDispatch = Dispatch();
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
    const QString previous = m_projectFileName;
    switch (dispatch.kind) {
    case DispatchKind::New:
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
            m_projectFileName.clear();
            updateCaption();
        }
        break;
    case DispatchKind::None:
        break;
    }
    // The previous file is still open (a cancelled or refused open) or is being opened again.
    if (m_projectFileName != previous)
        removeTemplate(previous);
}

void CEditor::removeTemplate(QString path)
{
    const QString templateName = CProjectFileNames::templateNameOf(path);
    if (templateName.isEmpty())
        return;
    const QString templatePath = CEditorUtils::getTemplateFilename(templateName);
    if (templatePath.isEmpty())
        return;
    const QFileInfo copy(path);
    if (!copy.isFile() || copy.size() != QFileInfo(templatePath).size())
        return;
    QFile copyFile(path);
    QFile templateFile(templatePath);
    if (!copyFile.open(QIODevice::ReadOnly) || !templateFile.open(QIODevice::ReadOnly))
        return;
    if (copyFile.readAll() != templateFile.readAll())
        return;
    copyFile.close();
    removeRecentFile(path);
    QFile::remove(path);
}

void CEditor::newMagazinePart2()
{
    const QModelIndex root;
    m_contentModel->insertItem(root, new CPage(tr("Navigation", "Default title of new page")), 0);
    m_contentModel->insertItem(root, new CPage(tr("Page 1", "Default title of new page")), 1);
    m_customCaption.clear();
    m_projectFileName.clear();
    updateCaption();
    doDelayedSelection(QStringLiteral("1"));
    loadSavedDefaultStyle();
    setResetInProgress(false);
    CContentController::m_instance->setCurrentPageNumber(1, true);
}

void CEditor::adjustMaterPage()
{
    const QString navigation = QStringLiteral("Navigation");
    CBase* master = m_magazine->childCount() > 0 ? m_magazine->childAt(0) : nullptr;
    if (master && master->title() != navigation)
        master->setTitle(navigation);
}

// ---- autosave and restore ----

void CEditor::doAutosave()
{
    if (m_undoStack->isClean() || m_contentModel->isResetInProgress())
        return;
    if (!m_saveWorker) {
        m_saveWorker = new CSaveWorker(
            autosavePath(), [] { return CProject::instance()->generateXmlContent(); }, this);
        m_saveWorker->setEnabled(true);
        if (m_saveRunning)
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
    showTemplatesWizard();
    return false;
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
        m_versionCheckPending = true;
        if (m_project->loadFromFile(autosavePath())) {
            m_contentModel->updateIds();
            // The autosave is not a project file: the restored work is untitled.
            m_projectFileName.clear();
            updateCaption();
            return;
        }
        m_versionCheckPending = false;
    }
    showTemplatesWizard();
}

void CEditor::whenInitFinished() { m_initFinished = true; }

// ---- closing and settings ----

void CEditor::closeEvent(QCloseEvent* event)
{
    if (m_undoView)
        m_undoView->close();
    if (needsSaveQuestion()) {
        setPlayMode(false);
        switch (askToSave()) {
        case QMessageBox::Save:
            m_actionOnSaved = 1;
            // Closes when the packing has finished; a cancelled Save As keeps the window.
            if (!saveMagazine() || !m_saveRunning)
                m_actionOnSaved = 0;
            event->ignore();
            return;
        case QMessageBox::Discard:
            break;
        default:
            event->ignore();
            return;
        }
    }
    removeTemplate(m_projectFileName);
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
    QWebEngineProfile* profile = QWebEngineProfile::defaultProfile();
    profile->cookieStore()->deleteAllCookies();
    profile->clearHttpCache();
}

void CEditor::setVideoCompatibility()
{
    QSettings().setValue(QStringLiteral("mp4"), ui->actionConvert->isChecked());
    m_dataProcessor->setVideoCompatibility(ui->actionConvert->isChecked());
}

void CEditor::setWindowsVideoBackend()
{
    auto* chosenAction = qobject_cast<QAction*>(sender());
    if (!chosenAction)
        return;
    const struct
    {
        QAction* action;
        const char* backend;
    } backends[] = {{ui->actionVideoWmf, "Wmf"},
                    {ui->actionVideoDirectshow, "DirectShow"},
                    {ui->actionVideoDXVA, "DXVA"},
                    {ui->actionVideoD3D11, "D3D11"}};
    QString chosen = QStringLiteral("Wmf");
    for (const auto& row : backends) {
        row.action->setChecked(row.action == chosenAction);
        if (row.action == chosenAction)
            chosen = QLatin1String(row.backend);
    }
    const QByteArray variable = qgetenv("QT_MULTIMEDIA_PREFERRED_PLUGINS");
    const QString current = variable.startsWith('w') ? QStringLiteral("Wmf") : QStringLiteral("DirectShow");
    qCDebug(lcEditorWindow) << Q_FUNC_INFO << variable << variable.startsWith('w') << variable.startsWith('d');
    // DXVA and D3D11 switch at once; the plugin choice needs a new start.
    if (chosen != current && (chosen == QLatin1String("Wmf") || chosen == QLatin1String("DirectShow"))) {
        QMessageBox box(QMessageBox::Information, QCoreApplication::applicationName(),
                        QStringLiteral("You may need to restart application to apply these changes."),
                        QMessageBox::Ok, this);
        box.exec();
    }
    QSettings().setValue(QStringLiteral("videoBackend"), chosen);
    m_videoRenderer = chosen;
    emit videoRendererChanged(chosen);
}

void CEditor::setBasicRenderLoop()
{
    CContentController::m_instance->setBasicRenderLoop(ui->actionFix_fast_render->isChecked(), true);
}

// ---- caption and recent files ----

void CEditor::whenCustomCaptionRequired(QString newCaption)
{
    m_customCaption = newCaption;
    updateCaption();
}

void CEditor::updateCaption()
{
    if (!isVisible())
        return;
    const QString dash(QChar(0x2013));
    const QString application = QCoreApplication::applicationName();
    if (!m_customCaption.isEmpty()) {
        setWindowTitle(QStringLiteral("%1 %2 %3").arg(m_customCaption, dash, application));
        return;
    }
    if (!m_projectFileName.isEmpty()) {
        setWindowTitle(QStringLiteral("%1[*] %2 %3").arg(m_projectFileName, dash, application));
        setWindowModified(!m_undoStack->isClean());
        return;
    }
    setWindowTitle(QStringLiteral("%1[*] %2 %3").arg(tr("Untitled project", "new project name"), dash, application));
    setWindowModified(true);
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

void CEditor::showCacheProgress(const QString& label)
{
    m_cacheProgressDialog->setLabelText(label);
    m_cacheProgressDialog->setCancelButton(nullptr);
    m_cacheProgressDialog->setValue(0);
    m_cacheProgressDialog->open();
    QCoreApplication::processEvents(QEventLoop::AllEvents, paintWaitMs);
}

void CEditor::whenCacheControllerOperationChanged()
{
    const bool running = m_cacheController->currentOperation() != CCacheController::Idle;
    setResetInProgress(running);
    setEditorBusy(running, BusySource::CacheController);
    saveProductVersion();
}

void CEditor::setTotalCacheSize(int total)
{
    m_totalCacheSize = total / 1000;
    // Without a total there is nothing to measure against: the dialog only shows activity.
    if (m_totalCacheSize <= 0)
        m_cacheProgressDialog->setRange(0, 0);
    else
        m_cacheProgressDialog->setRange(0, 100);
}

void CEditor::setProgressDialogValue(int progress)
{
    if (m_totalCacheSize <= 0) {
        m_cacheProgressDialog->setRange(0, 0);
        return;
    }
    const int value = (progress / 10) / m_totalCacheSize;
    if (value < 100) {
        m_cacheProgressDialog->setValue(value);
        return;
    }
    if (m_cacheProgressDialog->labelText() == QLatin1String("Loading"))
        m_cacheProgressDialog->setLabelText(tr("Starting"));
    m_cacheProgressDialog->setValue(100);
}

// Export of the project: to mobile, Windows and Mac, the cloud authorization and the
// standalone project.

#include "CEditor.h"

#include "ui_CEditor.h"

#include "CProject.h"
#include "EditorLogging.h"
#include "CAppPaths.h"
#include "CEditorWeb.h"
#include "IAccountWeb.h"
#include "CContentController.h"
#include "CFormExport.h"
#include "CVariables.h"
#include "CMagazine.h"
#include "CStyleMagazine.h"
#include "CAnalytics.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QSaveFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>
#include <memory>

namespace {

// The export commands of the Export menu: analytics texts and the save road's pending action.
struct ExportCommand
{
    const char* event;
    const char* appview;
    int pendingAction;
};
const ExportCommand exportCommands[] = {
    {"Export Mobile", "export mobile", 5},
    {"Export Windows", "export windows", 3},
    {"Export Mac", "export mac", 4},
};

// Targets of the pending actions 3, 4 and 5.
const char* const exportTargets[] = {"win", "mac", "mobile"};

// Base64 of a transparent PNG image of 1 x 1 pixel: the splash of a project without one.
const char* const emptySplash = "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAQAAAC1HAwCAAAAC0lEQVR42mNkYAAAAAYAAjCB0C8AAAAASUVORK5CYII=";

void sendExportAnalytics(const ExportCommand& command)
{
    CAnalytics::sendEvent(QStringLiteral("Form"), QLatin1String(command.event), QStringLiteral("Start"), 0);
    CAnalytics::sendAppview(QLatin1String(command.appview), QString(), QString());
}

} // namespace

void CEditor::exportMagazineToMobile()
{
    sendExportAnalytics(exportCommands[0]);
    m_session.setActionOnSaved(exportCommands[0].pendingAction);
    exportMagazine();
}

void CEditor::exportMagazineWindows()
{
    sendExportAnalytics(exportCommands[1]);
    m_session.setActionOnSaved(exportCommands[1].pendingAction);
    exportMagazine();
}

void CEditor::exportMagazineMac()
{
    sendExportAnalytics(exportCommands[2]);
    m_session.setActionOnSaved(exportCommands[2].pendingAction);
    exportMagazine();
}

void CEditor::exportMagazine()
{
    qCDebug(lcEditorWindow) << Q_FUNC_INFO << m_session.actionOnSaved();
    const QString fileName = m_session.fileName();
    const bool started =
        m_undoStack->isClean() && !fileName.isEmpty() ? saveCachePackage(fileName) : saveMagazine();
    // A declined or refused save leaves no export waiting for a later, unrelated one.
    if (!started)
        m_session.setActionOnSaved(0);
}

void CEditor::runPendingExport(int action, const QString& package)
{
    if (action < 3 || action > 5)
        return;
    setEditorBusy(true);
    saveStandaloneProject(QLatin1String(exportTargets[action - 3]), package);
    QFile::remove(package);
    setEditorBusy(false);
}

void CEditor::showAuthorizationDialog(bool cloud, const QString& fileName)
{
    IAccountWeb* account = CEditorWeb::createAccountWeb(this);
    if (!account)
        return;
    account->setBackend(m_authorizationItem);
    account->setCloud(cloud);
    if (!fileName.isEmpty()) {
        account->setFilename(fileName);
        int orientation = 1;
        if (m_magazine->allowOrientation() == CMagazine::ProjectOrientationCurrent)
            orientation = m_magazine->widthAtomic() > m_magazine->heightAtomic() ? 3 : 2;
        account->setOrientation(orientation);
        account->setDependency(m_project->getDependencyInfo());
    }
    QDialog* dialog = account->dialog();
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setFixedSize(835, 660);
    dialog->exec();
    delete dialog;
}

bool CEditor::saveStandaloneProject(const QString& target, const QString& package)
{
    QStringList fields;
    for (int i = 0; i < 5; ++i)
        fields << QString();
    if (target == QLatin1String("mobile")) {
        showAuthorizationDialog(true, package);
        return true;
    }
    // An icon is asked for only where the bundle can apply one.
    QString iconPath;
    if (QFileInfo(QCoreApplication::applicationDirPath() + QStringLiteral("/resource.exe")).isFile()) {
        const QStringList documents = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation);
        iconPath = QFileDialog::getOpenFileName(this, tr("Select icon..."), documents.value(documents.size() - 1),
                                                tr("Icon file (*.ico)"));
    }
    const QString extension = CVariables::exportFileExtension(target);
    QString proposed = m_session.fileName();
    proposed.replace(CVariables::cacheFileExtension(), extension, Qt::CaseInsensitive);
    QString output = QFileDialog::getSaveFileName(this, tr("Export project to ") + target + QStringLiteral("..."),
                                                  proposed, extension);
    if (output.isEmpty())
        return false;
    if (target != QLatin1String("mac") && !output.endsWith(extension, Qt::CaseInsensitive))
        output += extension;
    if (!exportProjectSettings(CAppPaths::tempPath(), fields)) {
        viewWarning(tr("The project could not be exported."),
                    tr("The settings file could not be written to %1.").arg(QDir::toNativeSeparators(CAppPaths::tempPath())));
        return false;
    }
    // The export's window goes when the export ends: kept as the editor's child, every export
    // stayed in the editor's memory until it quit.
    const std::unique_ptr<CFormExport> form(new CFormExport(this, CAppPaths::tempPath(),
                                                            QCoreApplication::applicationDirPath(), package, output,
                                                            iconPath, CAppPaths::tempPath() + QStringLiteral("project.info")));
    form->setVideoRenderer(m_magazine->videoRenderer());
    setEditorBusy(true);
    form->setModal(true);
    form->show();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    const bool done = form->startExport(target);
    setEditorBusy(false);
    if (!done) {
        viewWarning(tr("The project could not be exported."), form->errorText());
        return false;
    }
    CAnalytics::sendEvent(QStringLiteral("Form"), QStringLiteral("Export"), QStringLiteral("Finished"), 0);
    showExportWritten(form->writtenPath());
    return true;
}

void CEditor::showExportWritten(const QString& path)
{
    QMessageBox box(QMessageBox::Information, QCoreApplication::applicationName(), tr("The project was exported."),
                    QMessageBox::Ok, this);
    box.button(QMessageBox::Ok)->setText(tr("Ok"));
    box.setInformativeText(tr("It was written to %1").arg(QDir::toNativeSeparators(path)));
    QPushButton* showFolder = box.addButton(tr("Show folder"), QMessageBox::ActionRole);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
    if (box.clickedButton() == showFolder)
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
}

bool CEditor::exportProjectSettings(QString folder, QStringList fields)
{
    while (fields.size() < 5)
        fields << QString();
    CStyleMagazine* style = m_magazine->styleMagazine();
    // Names from the document resolve inside the cache folder only; a refused one counts as missing.
    const QString splash = style ? CAppPaths::resolveInCache(style->splashScreen()) : QString();
    CContentController* controller = CContentController::m_instance;
    const QString splashText = !splash.isEmpty() && QFileInfo(splash).isFile() ? controller->splashImageBase64(splash)
                                                                                : QLatin1String(emptySplash);
    if (fields.constFirst().isEmpty()) {
        fields[0] = QStringLiteral("QuilloraUser");
        fields[1] = QCoreApplication::applicationVersion();
        // The window title the author gave, else the name of the author's project file.
        QString name = m_magazine->projectName();
        if (name.isEmpty())
            name = QFileInfo(m_session.fileName()).completeBaseName();
        fields[4] = name.isEmpty() ? controller->appTitle() : name;
    }
    fields << splashText << m_magazine->videoRenderer();
    fields = controller->encodeCloudInfo(fields);

    QSaveFile info(folder + QStringLiteral("project.info"));
    if (!info.open(QIODevice::WriteOnly) || info.write(fields.join(QLatin1Char(':')).toLocal8Bit()) < 0 || !info.commit())
        return false;

    const QString icns = folder + QStringLiteral("viewer.icns");
    QFile::remove(icns);
    const QString icon = style ? CAppPaths::resolveInCache(style->splashIcon()) : QString();
    if (!icon.isEmpty() && QFileInfo(icon).isFile())
        QFile::copy(icon, icns);
    return true;
}

/*
 * Packages a saved project into a deliverable player, with this dialog standing in for the
 * progress display. startExport() clears earlier results and leftovers, then takes one of two
 * paths. The Windows path decrypts a ZIP runtime, adds the project under Resources and writes the
 * archive beside the chosen output name; the macOS path decrypts a tar file and lets a script
 * build the application. Both block until done and run their tools through run(). Steps report
 * trouble through fail(), so the first failed one ends the export with its text in m_errorText.
 */
#include "CFormExport.h"

#include "ui_CFormExport.h"

#include "CAppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

#include <utility>

namespace {

// Files of earlier packagings in the work folder, removed before every packaging.
const char* const leftovers[] = {
    "Archive.7z", "config.txt", "7za.exe", "data", "media_directshow", "media_wmf", "App.zip",
    "App.app/Contents/Resources/data", "App.app/Contents/Resources/project.info",
    "App.app/Contents/Resources/viewer.icns", "splashscreen.png",
};

// Copies the source in pieces of at most 1 MiB, so a large archive is not held in memory whole. It
// does not commit the target; the caller decides that from the result.
bool copyInto(QSaveFile& target, const QString& source)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QByteArray chunk;
    while (!(chunk = in.read(1 << 20)).isEmpty()) {
        if (target.write(chunk) != chunk.size())
            return false;
    }
    // read() returns an empty array both at the end of the file and on an error, so the loop's end
    // alone does not prove a full copy.
    return in.error() == QFileDevice::NoError;
}

} // namespace

CFormExport::CFormExport(QWidget* parent, QString tempFolder, QString appFolder, QString packageFile,
                         QString outputPath, QString iconPath, QString projectInfoPath)
    : QDialog(parent), form(new Ui::CFormExport), m_tempFolder(std::move(tempFolder)),
      m_appFolder(std::move(appFolder)), m_packageFile(std::move(packageFile)), m_outputPath(std::move(outputPath)),
      m_iconPath(std::move(iconPath)), m_projectInfoPath(std::move(projectInfoPath))
{
    form->setupUi(this);
    // Nothing can be confirmed or cancelled while the export blocks; startExport() closes the
    // dialog itself.
    form->buttonBox->hide();
}

CFormExport::~CFormExport()
{
    delete form;
}

void CFormExport::setVideoRenderer(QString renderer)
{
    // Anything but the exact text "DirectShow" selects WMF. exportWindows() also falls back to WMF
    // when this was never called, since m_mediaService is then empty.
    m_mediaService = renderer == QLatin1String("DirectShow") ? QStringLiteral("mediaservice_directshow")
                                                             : QStringLiteral("mediaservice_wmf");
}

QString CFormExport::runtimePassphrase()
{
    const QString fromSettings = QSettings().value(QStringLiteral("export/runtimePassphrase")).toString();
    if (!fromSettings.isEmpty())
        return fromSettings;
    QFile key(CAppPaths::resourcesPath() + QStringLiteral("runtime.key"));
    if (!key.open(QIODevice::ReadOnly))
        return QString();
    // The first line alone counts, and trimming drops its line ending, which would otherwise
    // become part of the pass phrase.
    return QString::fromUtf8(key.readLine()).trimmed();
}

void CFormExport::pause()
{
    // Lets the dialog paint between blocking steps, for at most about 10 ms of event handling.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

bool CFormExport::startExport(QString target)
{
    m_errorText.clear();
    m_writtenPath.clear();
    pause();
    removeLeftovers();
    const bool done = target == QLatin1String("mac") ? exportMac() : exportWindows();
    // The dialog is accepted after a failure as well, so callers must look at the returned value
    // and not at the dialog's result code.
    accept();
    return done;
}

void CFormExport::removeLeftovers()
{
    const QDir temp(m_tempFolder);
    for (const char* name : leftovers) {
        const QString path = temp.filePath(QLatin1String(name));
        // Windows refuses to delete a read-only file, so write permission is given first. Names
        // that do not exist simply fail here without effect.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        QFile::remove(path);
    }
    // The whole App folder goes, because a Resources tree left by a failed run would otherwise be
    // zipped into the next package.
    QDir(temp.filePath(QStringLiteral("App"))).removeRecursively();
    // The user's chosen file itself is never removed: the archive goes beside it.
}

bool CFormExport::fail(const QString& step, const QString& details)
{
    // Returns false in all cases, so a step can record its error and leave with a single "return
    // fail(...)".
    m_errorText = details.isEmpty() ? step : step + QLatin1Char('\n') + details;
    return false;
}

bool CFormExport::run(const QString& step, const QString& program, const QStringList& arguments,
                      const QString& workingFolder, const QByteArray& input)
{
    // findExecutable() yields an empty string for a tool that is not installed; this turns it into
    // a readable error.
    if (program.isEmpty())
        return fail(step, tr("The program was not found."));
    QProcess process;
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(workingFolder);
    process.start(program, arguments);
    if (!process.waitForStarted(-1))
        return fail(step, process.errorString());
    if (!input.isEmpty())
        process.write(input);
    // Closing standard input gives the program an end of file, so one that reads its input does
    // not wait forever.
    process.closeWriteChannel();
    // There is no time limit, since packing a large project can take long. The dialog does not
    // repaint during this wait.
    process.waitForFinished(-1);
    const QString errors = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    // A crash counts as failure just like a non-zero exit code. The program's own error output is
    // preferred, and the exit code is named if it printed nothing.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return fail(step, errors.isEmpty() ? tr("Exit code %1.").arg(process.exitCode()) : errors);
    return true;
}

bool CFormExport::decryptRuntime(const QString& archive, const QString& target)
{
    const QString step = tr("Unpacking the player runtime failed.");
    if (!QFileInfo(archive).isFile())
        return fail(step, tr("%1 is missing.").arg(QDir::toNativeSeparators(archive)));
    const QString passphrase = runtimePassphrase();
    if (passphrase.isEmpty())
        return fail(step, tr("No pass phrase for the player runtime is configured."));
    // The pass phrase goes through standard input, never onto a command line.
    if (!run(step, QStandardPaths::findExecutable(QStringLiteral("openssl")),
             {QStringLiteral("aes-256-cbc"), QStringLiteral("-in"), archive, QStringLiteral("-out"), target,
              QStringLiteral("-d"), QStringLiteral("-pass"), QStringLiteral("stdin")},
             QString(), passphrase.toUtf8() + '\n'))
        return false;
    return true;
}

bool CFormExport::exportWindows()
{
    const QDir temp(m_tempFolder);
    const QString app = temp.filePath(QStringLiteral("App"));
    const QString resources = app + QStringLiteral("/Resources");
    if (!QDir().mkpath(resources))
        return fail(tr("The work folder could not be made."), QDir::toNativeSeparators(resources));
    const QString runtime = CAppPaths::resourcesPath() + QStringLiteral("appzi");
    if (!decryptRuntime(runtime, app + QStringLiteral("/App.zip")))
        return false;
    // A wrong pass phrase can still end in valid padding (about once in 256 archives): what comes
    // out is then no ZIP archive, which must stop the export here, not at the zip tool later.
    QFile unpacked(app + QStringLiteral("/App.zip"));
    const QByteArray head = unpacked.open(QIODevice::ReadOnly) ? unpacked.read(4) : QByteArray();
    unpacked.close();
    // The two accepted heads are the ZIP signatures of a first file entry and of an archive
    // without entries.
    if (head != QByteArray("PK\x03\x04", 4) && head != QByteArray("PK\x05\x06", 4))
        return fail(tr("Unpacking the player runtime failed."), QDir::toNativeSeparators(runtime));
    pause();
    // This moves the package instead of copying it: from here on m_packageFile no longer exists at
    // its old path, even if a later step fails.
    if (!QFile::rename(m_packageFile, resources + QStringLiteral("/data")))
        return fail(tr("The saved project could not be moved into the package."), m_packageFile);
    if (!m_projectInfoPath.isEmpty()
        && !QFile::copy(m_projectInfoPath, resources + QStringLiteral("/project.info")))
        return fail(tr("The settings file could not be copied into the package."), m_projectInfoPath);
    const QString marker = m_mediaService == QLatin1String("mediaservice_directshow") ? QStringLiteral("media_directshow")
                                                                                        : QStringLiteral("media_wmf");
    // The marker is an empty file; its name alone carries the choice of media service.
    QFile markerFile(resources + QLatin1Char('/') + marker);
    if (!markerFile.open(QIODevice::WriteOnly))
        return fail(tr("The package could not be written."), markerFile.errorString());
    markerFile.close();
    // Running inside the App folder keeps the entry names relative, as in "Resources/data", so the
    // files land in the archive's own Resources folder.
    if (!run(tr("Adding the project to the archive failed."), QStandardPaths::findExecutable(QStringLiteral("zip")),
             {QStringLiteral("-ur"), QStringLiteral("App.zip"), QStringLiteral("Resources")}, app))
        return false;
    // The archive replaces an older one only once it is complete.
    QSaveFile output(m_outputPath + QStringLiteral(".zip"));
    // The chain stops at the first failure, so commit() is not reached after a broken copy, and an
    // uncommitted QSaveFile discards its temporary file.
    if (!output.open(QIODevice::WriteOnly) || !copyInto(output, app + QStringLiteral("/App.zip")) || !output.commit())
        return fail(tr("The archive could not be written."), output.errorString());
    m_writtenPath = output.fileName();
    // Work files are cleared here only after success; those of a failed run stay until
    // removeLeftovers() at the next export.
    QDir(app).removeRecursively();
    QFile::remove(temp.filePath(QStringLiteral("project.info")));
    return true;
}

bool CFormExport::exportMac()
{
    const QDir temp(m_tempFolder);
    const QFileInfo output(m_outputPath);
    // baseName() ends at the first dot: "/out/Show.v2" gives the target "/out/Show", and the
    // application becomes "/out/Show.app".
    const QString target = output.absolutePath() + QLatin1Char('/') + output.baseName();
    if (!QFile::rename(m_packageFile, temp.filePath(QStringLiteral("data"))))
        return fail(tr("The saved project could not be moved into the package."), m_packageFile);
    // The script finds "project.info" in the work folder; this early copy is a convenience only.
    if (!m_projectInfoPath.isEmpty())
        QFile::copy(m_projectInfoPath, target + QStringLiteral("/Resources/project.info"));
    if (!decryptRuntime(CAppPaths::resourcesPath() + QStringLiteral("macta"), temp.filePath(QStringLiteral("Mac.tar"))))
        return false;
    pause();
    QString resources = CAppPaths::resourcesPath();
    // resourcesPath() ends with a separator, as the plain concatenations above rely on; the script
    // gets the folder without it.
    resources.chop(1);
    if (!run(tr("Building the application failed."), resources + QStringLiteral("/projector.sh"),
             {resources, target, output.baseName(), m_tempFolder}))
        return false;
    m_writtenPath = target + QStringLiteral(".app");
    return true;
}

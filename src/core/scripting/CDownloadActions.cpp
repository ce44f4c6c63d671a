/*
 * Lets the scripts of a project download files into the downloads folder and count, find and
 * remove them there. Starting a download returns at once: the outcome arrives later through the
 * signals of a CDownloadManager, which managerOf connects to properties and events of the
 * project's magazine. The other file actions work directly on the folder, which is read afresh
 * each time. Names given by scripts pass through downloadedPath before a file is touched.
 */
#include "CDownloadActions.h"

#include "CAppPaths.h"
#include "CDownloadManager.h"
#include "CHttpRequestActions.h"
#include "CMagazine.h"
#include "CNetworkRules.h"
#include "CProject.h"
#include "CScriptActions.h"
#include "CScriptAdaptor.h"
#include "CScriptEngine.h"

#include <QDir>
#include <QFileInfo>
#include <QMetaObject>
#include <QPointer>
#include <QUrl>

namespace {

using Context = CScriptActions::Context;

// Written as plain numbers into the magazine's `downloadStatus`, so changing them changes what
// scripts read.
enum Status { Progress = 1, Success = 2, Error = 3 };

// Sorted by name, and this order defines the index used by actionGetDownloadedFileByIndex. A new
// download can therefore shift the index of files already there.
QFileInfoList downloadedFiles()
{
    return QDir(CAppPaths::downloadsPath()).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
}

void raise(CMagazine* magazine, const char* event)
{
    CScriptActions::raise(magazine ? magazine->scriptAdaptor() : nullptr, event);
}

void countFiles(CMagazine* magazine)
{
    if (magazine)
        magazine->setProperty("downloadsCount", downloadedFiles().size());
}

// The downloaded file that a base name stands for; empty for names that leave the folder.
QString downloadedPath(const QString& name)
{
    const QString path = CAppPaths::resolveIn(CAppPaths::downloadsPath(), name.trimmed());
    // A slash is rejected even if the path would stay inside the folder, since files are addressed
    // by base name; a folder of that name does not count either.
    return !name.contains(QLatin1Char('/')) && QFileInfo(path).isFile() ? path : QString();
}

// An empty path is how callers say that nothing was found, and it becomes a refusal that leaves
// `downloadedFile` unchanged.
void showFile(const Context& context, const QString& path)
{
    CMagazine* magazine = context.object ? context.object->magazine() : nullptr;
    if (path.isEmpty()) {
        context.refuse(CDownloadActions::tr("no downloaded file of that name"));
        return;
    }
    if (magazine)
        magazine->setProperty("downloadedFile", path);
}

} // namespace

QString CDownloadActions::downloadedFile(const QString& nameOrPath)
{
    const QString text = nameOrPath.trimmed();
    if (!QDir::isAbsolutePath(text))
        return downloadedPath(text);
    // A path names the file only when it is that file itself, not a link or a way round.
    const QString path = downloadedPath(QFileInfo(text).fileName());
    // canonicalFilePath resolves links and ".." and is empty for a missing file. A file elsewhere
    // that merely shares its base name with a download therefore does not match.
    return !path.isEmpty() && QFileInfo(text).canonicalFilePath() == path ? path : QString();
}

CDownloadManager* CDownloadActions::managerOf(CProject* project)
{
    CScriptEngine* engine = project ? project->scriptEngine() : nullptr;
    if (!engine)
        return nullptr;
    // The manager is a direct child of the script engine, which makes the engine its store: later
    // calls find it here, and it is destroyed with the engine.
    if (auto* existing = engine->findChild<CDownloadManager*>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    auto* manager = new CDownloadManager(engine);
    manager->setTargetFolder(CAppPaths::downloadsPath());
    // The callbacks below may run after the project is gone; the guarded pointer is null by then.
    QPointer<CProject> guarded(project);
    // The author's origins are looked up at each check instead of being captured once, so later
    // changes to them count.
    manager->setAddressRule([guarded](const QUrl& url) {
        return CNetworkRules::refusal(url, CHttpRequestActions::authorOrigins(guarded));
    });
    QObject::connect(manager, &CDownloadManager::downloadProgress, manager,
                     [guarded](const QUrl&, qint64 received, qint64 total) {
                         CMagazine* magazine = guarded ? guarded->magazine() : nullptr;
                         if (!magazine)
                             return;
                         magazine->setProperty("downloadStatus", int(Progress));
                         // The properties hold ints, so byte counts above INT_MAX are capped. A
                         // negative total, meaning an unknown size, becomes 0.
                         magazine->setProperty("downloadSize", int(qMin<qint64>(received, INT_MAX)));
                         magazine->setProperty("downloadSizeTotal", int(qBound<qint64>(0, total, INT_MAX)));
                         // Received 500 of 2000 bytes gives 500 * 100 / 2000 = 25. With an unknown
                         // or zero total the progress stays 0, which also avoids a division by
                         // zero.
                         magazine->setProperty("downloadProgress", total > 0 ? int(received * 100 / total) : 0);
                         raise(magazine, "eventDownloadProgress");
                     });
    QObject::connect(manager, &CDownloadManager::downloadEnd, manager, [guarded](const QString& path, int size) {
        CMagazine* magazine = guarded ? guarded->magazine() : nullptr;
        if (!magazine)
            return;
        magazine->setProperty("downloadStatus", int(Success));
        magazine->setProperty("downloadSize", size);
        magazine->setProperty("downloadProgress", 100);
        // Clears the message a previous failure may have left. All properties are set before the
        // event, so its handler can read them.
        magazine->setProperty("downloadError", QString());
        magazine->setProperty("downloadedFile", path);
        countFiles(magazine);
        raise(magazine, "eventDownloadFinished");
    });
    QObject::connect(manager, &CDownloadManager::downloadFailed, manager, [guarded](const QUrl&, const QString& error) {
        CMagazine* magazine = guarded ? guarded->magazine() : nullptr;
        if (!magazine)
            return;
        // `downloadedFile` and the sizes keep their earlier values after a failure.
        magazine->setProperty("downloadStatus", int(Error));
        magazine->setProperty("downloadError", error);
        raise(magazine, "eventDownloadError");
    });
    return manager;
}

void CDownloadActions::registerHandlers()
{
    using A = CScriptActions;
    A::add(A::Project, -1, QStringLiteral("actionDownload"), [](const Context& c, const QVariantList& a) {
        if (c.refusedInEditMode() || !c.object)
            return;
        CDownloadManager* manager = managerOf(c.object->project());
        if (!manager)
            return;
        const QUrl url(a.value(0).toString().trimmed());
        // Checked before anything starts, so a bad address is refused within the action and does
        // not surface later as eventDownloadError.
        const QString refused = CNetworkRules::refusal(url, CHttpRequestActions::authorOrigins(c.object->project()));
        if (!refused.isEmpty()) {
            c.refuse(refused);
            return;
        }
        const bool overwrite = c.object->property("downloadOverwrite").toBool();
        const bool addExtension = c.object->property("downloadAddExstension").toBool();
        // With an extension to add the name is known once the answer arrives: the manager checks then.
        if (!overwrite && !addExtension && !downloadedPath(CDownloadManager::storedFileName(url)).isEmpty()) {
            c.refuse(tr("a file of that name is already downloaded"));
            return;
        }
        // Both options belong to the manager shared by the project's downloads, so they are set
        // again before each start.
        manager->setOverwrite(overwrite);
        manager->setAddExtension(addExtension);
        manager->doDownload(url);
    });
    A::add(A::Project, -1, QStringLiteral("actionAbortDownloads"), [](const Context& c, const QVariantList&) {
        if (CDownloadManager* manager = c.object ? managerOf(c.object->project()) : nullptr)
            manager->abortAll();
    });
    A::add(A::Project, -1, QStringLiteral("actionRemoveDownloads"), [](const Context& c, const QVariantList& a) {
        if (c.refusedInEditMode())
            return;
        const QString name = a.value(0).toString().trimmed();
        // A missing or blank name removes every file in the folder; subfolders are left alone.
        if (name.isEmpty()) {
            for (const QFileInfo& file : downloadedFiles())
                QFile::remove(file.absoluteFilePath());
        } else {
            const QString path = downloadedPath(name);
            if (path.isEmpty()) {
                c.refuse(tr("no downloaded file of that name"));
                return;
            }
            QFile::remove(path);
        }
        // Brings `downloadsCount` up to date after the removal; a refused name returns before
        // this.
        countFiles(c.object ? c.object->magazine() : nullptr);
    });
    A::add(A::Project, -1, QStringLiteral("actionGetDownloadedFileByIndex"), [](const Context& c, const QVariantList& a) {
        const QFileInfoList files = downloadedFiles();
        // Counted from 0. A missing or non-numeric argument converts to 0 and so selects the first
        // file.
        const int index = a.value(0).toInt();
        countFiles(c.object ? c.object->magazine() : nullptr);
        if (index < 0 || index >= files.size()) {
            c.refuse(tr("no downloaded file at that index"));
            return;
        }
        showFile(c, files.at(index).absoluteFilePath());
    });
    A::add(A::Project, -1, QStringLiteral("actionGetDownloadedFileByName"), [](const Context& c, const QVariantList& a) {
        // The count is refreshed even when the name is then refused.
        countFiles(c.object ? c.object->magazine() : nullptr);
        showFile(c, downloadedPath(a.value(0).toString()));
    });
}

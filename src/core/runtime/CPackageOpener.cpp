/*
 * Works through a queue of paths one at a time. A turn starts in next, which checks the path and
 * sends it down one of two routes: a model file is read where it lies, a package goes through the
 * cache first. Both routes meet in loaded, and success or failure ends in finish, which emits one
 * signal and posts the next turn. m_busy stays true from the first request until the queue has run
 * empty, the gaps between turns included.
 */
#include "CPackageOpener.h"

#include "CAppPaths.h"
#include "CBase.h"
#include "CCacheController.h"
#include "CContentController.h"
#include "CMagazine.h"
#include "CPackageArchive.h"
#include "CPage.h"
#include "CProject.h"
#include "CVariables.h"
#include "PendingOperation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>

namespace {

// The preview's test user, which the player writes before the package arrives.
const char* const kTestUser[] = {"firebaseAuthSigned", "firebaseUserId",       "firebaseUserName",
                                 "firebaseUserEmail",  "firebaseUserPhone",    "firebaseUserProvider",
                                 "firebaseDeviceToken"};

} // namespace

CPackageOpener::CPackageOpener(CContentController* controller) : QObject(controller), m_controller(controller) {}

void CPackageOpener::open(const QString& path)
{
    m_queue.append(path);
    if (!m_busy) {
        // Start after the call returns, so every report arrives later than the request.
        m_busy = true;
        QMetaObject::invokeMethod(this, &CPackageOpener::next, Qt::QueuedConnection);
    }
}

void CPackageOpener::next()
{
    if (m_queue.isEmpty()) {
        m_busy = false;
        return;
    }
    m_busy = true;
    const QString path = m_queue.takeFirst();
    CMagazine* magazine = m_controller->magazine();
    // A path that fails before reaching loaded leaves its saved values behind, so they are dropped
    // here and cannot be written back during a later request.
    m_savedTestUser.clear();
    if (m_controller->appPreviewEditor() && magazine) {
        for (const char* name : kTestUser)
            m_savedTestUser.append(magazine->getProperty(magazine->propertyIndex(QString::fromLatin1(name))));
    }
    const QString problem = CPackageArchive::fileProblem(path);
    if (!problem.isEmpty()) {
        finish(false, problem);
    } else if (path.endsWith(CVariables::magazineFileExtension(), Qt::CaseInsensitive)) {
        openModelInPlace(path);
    } else {
        openPackage(path);
    }
}

void CPackageOpener::copyDatabasesFrom(const QString& folder)
{
    // Databases stay in the player's own folder, so runtime writes never touch the editor's cache.
    const QString cache = CAppPaths::databasesPath();
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.sqlite")}, QDir::Files);
    for (const QString& name : files) {
        const QString target = CAppPaths::resolveIn(cache, name);
        if (target.isEmpty())
            continue;
        // QFile::copy does not overwrite an existing file, so the earlier copy has to go first.
        QFile::remove(target);
        QFile::copy(QDir(folder).filePath(name), target);
    }
}

void CPackageOpener::openModelInPlace(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    // Canonical paths match even when one goes through a symbolic link or a dot-dot part, so a
    // model that already lies in the cache folder copies no databases.
    if (QFileInfo(folder).canonicalFilePath() != QFileInfo(CAppPaths::cachePath()).canonicalFilePath())
        copyDatabasesFrom(folder);
    CProject* project = m_controller->project();
    const bool ok = project->loadFromFile(path);
    loaded(ok, ok ? QString() : project->lastError());
}

void CPackageOpener::openPackage(const QString& path)
{
    CCacheController* cache = m_controller->cacheController();
    if (!cache) {
        finish(false, tr("The package cannot be opened: no cache."));
        return;
    }
    PendingOperation* cleanup = cache->cleanupCache();
    // Unpacking starts from the cleanup's finished handler, so the two steps do not overlap. Each
    // failing step calls finish and returns, which keeps the request to a single report. The path
    // is captured by value because the handler may run after the caller's string is gone.
    connect(cleanup, &PendingOperation::finished, this, [this, cache, path](PendingOperation* done) {
        if (!done->isValid()) {
            finish(false, done->errorMessage());
            return;
        }
        PendingOperation* unpack = cache->loadCacheFile(path);
        connect(unpack, &PendingOperation::finished, this, [this](PendingOperation* operation) {
            if (!operation->isValid()) {
                finish(false, operation->errorMessage());
                return;
            }
            QFile model(CAppPaths::cacheDir().filePath(CVariables::magazineFilename()));
            if (!model.open(QIODevice::ReadOnly)) {
                finish(false, tr("The package holds no project."));
                return;
            }
            CProject* project = m_controller->project();
            const bool ok = project->loadFromData(model.readAll(), true);
            loaded(ok, ok ? QString() : project->lastError());
        });
    });
}

void CPackageOpener::loaded(bool ok, const QString& error)
{
    CMagazine* magazine = m_controller->magazine();
    // The values go back before ok is tested, so a failed load restores them too. They are matched
    // by position: next filled the list in the order of kTestUser, in full or not at all.
    if (magazine && !m_savedTestUser.isEmpty()) {
        int i = 0;
        for (const char* name : kTestUser)
            magazine->setProperty(magazine->propertyIndex(QString::fromLatin1(name)), m_savedTestUser.at(i++));
    }
    if (!ok) {
        finish(false, error.isEmpty() ? tr("The project cannot be read.") : error);
        return;
    }
    m_controller->project()->initSystemProperties();
    magazine->setMagazineLoaded(true);
    showStartPage();
    // Reported last, so a slot on packageOpened runs after the start page was asked for.
    finish(true, QString());
}

// The start page wins if its id is not 0 and showObjectById reports success. Otherwise the page
// count decides: with 5 pages number 1 is chosen, with a single page number 0, and with none the
// current page number is left alone.
void CPackageOpener::showStartPage()
{
    CMagazine* magazine = m_controller->magazine();
    if (magazine->startPageId() != 0 && m_controller->showObjectById(magazine->startPageId(), false))
        return;
    if (magazine->pageCountAbs() > 1)
        m_controller->setCurrentPageNumber(1, false);
    else if (magazine->pageCountAbs() == 1)
        m_controller->setCurrentPageNumber(0, false);
}

void CPackageOpener::finish(bool ok, const QString& error)
{
    if (ok)
        emit packageOpened();
    else
        emit packageOpenFailed(error);
    // Tested after the signal, so a path that a directly connected slot hands to open is found
    // here; m_busy is still true then, and open posts no second turn. Queuing the call lets the
    // current one unwind instead of nesting next inside finish.
    if (m_queue.isEmpty())
        m_busy = false;
    else
        QMetaObject::invokeMethod(this, &CPackageOpener::next, Qt::QueuedConnection);
}

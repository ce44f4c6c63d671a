/*
 * Remembers what a project window starts but cannot finish at once: a running save, the work that
 * waits for it and the stamp of the open file. saveStarted opens a run, noteEdit flags changes
 * during it, and the take methods hand over a waiting value and reset it in one go. The file name
 * has to be set before its stamp, since the stamp is checked against it.
 */
#include "CProjectSession.h"

#include "CAppPaths.h"
#include "CProjectFileNames.h"

#include <QChar>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <utility>

namespace {

// Paths of one file: the same file under two names where it exists, else the same clean path.
bool isSameProjectFile(const QString& a, const QString& b)
{
    const QFileInfo first(a);
    const QFileInfo second(b);
    if (first.exists() && second.exists())
        return first == second;
    return QDir::cleanPath(first.absoluteFilePath()) == QDir::cleanPath(second.absoluteFilePath());
}

} // namespace

CProjectSession::CProjectSession() : m_backupClock([] { return QDateTime::currentSecsSinceEpoch(); }) {}

void CProjectSession::setFileName(const QString& fileName)
{
    // The names are compared as text, so another spelling of the same file drops the stamp too.
    if (fileName != m_fileName)
        m_fileStamp = CFileStamp();
    m_fileName = fileName;
}

QString CProjectSession::exportPackagePath() const
{
    return CAppPaths::tempDir().filePath(QFileInfo(m_savingFileName).fileName());
}

void CProjectSession::setFileStamp(const CFileStamp& stamp)
{
    m_fileStamp = !stamp.isNull() && isSameProjectFile(stamp.path(), m_fileName) ? stamp : CFileStamp();
}

CFileStamp CProjectSession::stampFor(const QString& target) const
{
    return !m_fileStamp.isNull() && isSameProjectFile(target, m_fileStamp.path()) ? m_fileStamp : CFileStamp();
}

QString CProjectSession::title(const QString& untitled, const QString& application) const
{
    const QString dash(QChar(0x2013));
    if (!m_customCaption.isEmpty())
        return QStringLiteral("%1 %2 %3").arg(m_customCaption, dash, application);
    // The three-argument arg fills the places in one pass, so a "%2" inside a file name stays as
    // it is.
    return QStringLiteral("%1[*] %2 %3").arg(m_fileName.isEmpty() ? untitled : m_fileName, dash, application);
}

bool CProjectSession::needsSaveQuestion(bool undoClean, int pagesCount) const
{
    // A clean undo stack is not enough: an untitled project with one page asks, one with no pages
    // does not.
    return !undoClean || (m_fileName.isEmpty() && pagesCount > 0);
}

void CProjectSession::saveStarted(int undoIndex, bool forExport, const QString& fileName)
{
    m_savingFileName = fileName;
    m_saveRunning = true;
    m_savingUndoIndex = undoIndex;
    m_savingForExport = forExport;
    // Cleared for each run, or an edit made during the last save would count against this one.
    m_editedWhileSaving = false;
}

void CProjectSession::noteEdit()
{
    if (m_saveRunning)
        m_editedWhileSaving = true;
}

void CProjectSession::dropWaiting()
{
    m_actionOnSaved = 0;
    m_pendingDispatch = Dispatch();
}

int CProjectSession::takeActionOnSaved()
{
    return std::exchange(m_actionOnSaved, 0);
}

bool CProjectSession::takeReplaceAnswered()
{
    return std::exchange(m_replaceAnswered, false);
}

CProjectSession::Dispatch CProjectSession::takePendingDispatch()
{
    return std::exchange(m_pendingDispatch, Dispatch());
}

CProjectSession::AfterCleanup CProjectSession::takeAfterCleanup()
{
    return std::exchange(m_afterCleanup, AfterCleanup::Nothing);
}

bool CProjectSession::takeVersionCheck()
{
    return std::exchange(m_versionCheckPending, false);
}

QString CProjectSession::backupFileName() const
{
    return CProjectFileNames::backupFileName(m_fileName, m_backupClock());
}

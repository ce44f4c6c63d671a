/*
 * Turns bursts of autosave requests into single writes. doAutosave() marks a request and starts
 * the timer; its end calls privateDoAutosave(), which reads the content on the caller's thread and
 * queues the write to the autosaver in the worker thread. The m_scheduled flag outlives hold() and
 * a project reset, so a request made before either is still written afterwards, while disabling
 * drops it.
 */
#include "CSaveWorker.h"

#include "CAutosaver.h"
#include "CProject.h"
#include "EditorLogging.h"

#include <QDebug>
#include <QThread>
#include <QTimer>

#include <algorithm>

CSaveWorker::CSaveWorker(const QString& path, const QString& projectNamePath, std::function<QByteArray()> content,
                         std::function<QString()> projectFile, QObject* parent)
    : QObject(parent), m_thread(new QThread(this)), m_autosaver(new CAutosaver(path, projectNamePath)),
      m_timer(new QTimer(this)), m_content(std::move(content)), m_projectFile(std::move(projectFile))
{
    m_steady.start();
    m_thread->setObjectName(QStringLiteral("Autosave"));
    m_autosaver->moveToThread(m_thread);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &CSaveWorker::privateDoAutosave);
}

CSaveWorker::~CSaveWorker()
{
    m_timer->stop();
    if (m_thread->isRunning()) {
        // The autosaver goes with its thread's last events.
        connect(m_thread, &QThread::finished, m_autosaver.data(), &QObject::deleteLater, Qt::DirectConnection);
        m_thread->quit();
        m_thread->wait();
    }
    // The pointer is already null when the running thread deleted the autosaver; otherwise the
    // thread is stopped and it is deleted here.
    delete m_autosaver.data();
    m_enabled = false;
    privateDoAutosave();
}

void CSaveWorker::doAutosave()
{
    if (!m_scheduled) {
        m_scheduled = true;
        m_firstRequestAt = now();
    }
    if (!m_held)
        startWait();
}

void CSaveWorker::startWait()
{
    const qint64 at = now();
    // With a first request at 0 and another at 1800, the earlier of 2300 and 2000 wins, so the
    // timer runs for 200 ms.
    m_dueAt = std::min<qint64>(at + pauseMs, m_firstRequestAt + longestWaitMs);
    m_timer->start(int(std::max<qint64>(0, m_dueAt - at)));
}

void CSaveWorker::hold()
{
    m_held = true;
    // The wait stops but the request stays marked, so release() can start it again. The blocking
    // call below would deadlock if made from the worker thread itself.
    m_timer->stop();
    // An empty call behind the queued writes: it runs when they all have.
    if (m_thread->isRunning() && m_autosaver)
        QMetaObject::invokeMethod(m_autosaver.data(), [] {}, Qt::BlockingQueuedConnection);
}

void CSaveWorker::release()
{
    if (!m_held)
        return;
    m_held = false;
    if (m_scheduled && m_enabled)
        startWait();
}

void CSaveWorker::setEnabled(bool enable)
{
    if (enable == m_enabled)
        return;
    m_enabled = enable;
    if (enable) {
        m_thread->start();
        return;
    }
    m_timer->stop();
    m_scheduled = false;
    m_thread->quit();
    m_thread->wait();
}

void CSaveWorker::privateDoAutosave()
{
    if (!m_enabled || !m_autosaver) {
        m_scheduled = false;
        return;
    }
    if (!m_scheduled || m_held)
        return;
    // A timer may end a little early (coarse timers), and a test's clock is its own.
    if (const qint64 left = m_dueAt - now(); left > 0) {
        m_timer->start(int(left));
        return;
    }
    CProject* project = CProject::instance();
    if (project && project->isResetInProgress()) {
        // The model is half built: the autosave is taken once the reset has ended.
        if (!m_resetWait)
            m_resetWait = connect(project, &CProject::resetInProgressChanged, this, &CSaveWorker::whenResetChanged);
        return;
    }
    const QByteArray content = m_content();
    const QString projectFile = m_projectFile ? m_projectFile() : QString();
    // Cleared once the content is read: a later edit then counts as the first of a new burst.
    m_scheduled = false;
    if (m_thread->isRunning()) {
        qCDebug(lcEditorPublishing) << Q_FUNC_INFO << content.size() << thread();
        CAutosaver* autosaver = m_autosaver;
        QMetaObject::invokeMethod(
            autosaver, [autosaver, content, projectFile] { autosaver->autosave(content, projectFile); },
            Qt::QueuedConnection);
    } else {
        m_autosaver->autosave(content, projectFile);
    }
}

void CSaveWorker::whenResetChanged(bool inProgress)
{
    if (inProgress)
        return;
    disconnect(m_resetWait);
    m_resetWait = {};
    // After everything else that hears the reset's end: the model the autosave reads is whole.
    m_timer->start(0);
}

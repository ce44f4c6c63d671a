/*
 * Starts a batch of child processes and blocks the calling thread until they have ended, been
 * canceled or run out of time. A run first takes its permits, then starts the processes, then
 * polls them in short waits, and at the end either stops them or logs their output. The single run
 * is a batch of one. The settings are shared by the whole program and guarded by one mutex; a run
 * reads the folder and the time limit once, so later changes affect only later runs.
 */
#include "CToolRunner.h"

#include "EditorLogging.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QMutex>
#include <QProcess>

#include <QSemaphore>
#include <QThread>

#include <functional>

#include <memory>
#include <vector>

namespace {

QMutex settingsMutex;
QString folderSetting;
// In milliseconds: 1,800,000, half an hour.
int timeoutSetting = 30 * 60 * 1000;
int workersSetting = 0;

} // namespace

void CToolRunner::setToolFolder(const QString& folder)
{
    QMutexLocker lock(&settingsMutex);
    folderSetting = folder;
}

QString CToolRunner::toolFolder()
{
    QMutexLocker lock(&settingsMutex);
    // The returned copy is made while the lock is still held.
    return folderSetting.isEmpty() ? QCoreApplication::applicationDirPath() : folderSetting;
}

void CToolRunner::setTimeout(int ms)
{
    QMutexLocker lock(&settingsMutex);
    timeoutSetting = ms;
}

int CToolRunner::timeout()
{
    QMutexLocker lock(&settingsMutex);
    return timeoutSetting;
}

void CToolRunner::setWorkers(int workers)
{
    QMutexLocker lock(&settingsMutex);
    workersSetting = workers;
}

int CToolRunner::workers()
{
    QMutexLocker lock(&settingsMutex);
    // A negative setting counts like 0, and the result is at least 1 even if the core count is
    // unknown.
    return workersSetting > 0 ? workersSetting : qMax(1, QThread::idealThreadCount());
}

void CToolRunner::stop(QProcess& process)
{
    // waitForFinished also returns false for a process that has already ended, which would lead on
    // to kill. A stubborn process can hold the caller for two grace times, 2000 ms.
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(KillGraceMs)) {
        process.kill();
        process.waitForFinished(KillGraceMs);
    }
}

CToolRunner::Outcome CToolRunner::run(QProcess* process, const QString& tool, const QStringList& arguments,
                                      const QAtomicInt& cancel, bool mergeChannels, QSemaphore* budget)
{
    return runAll({process}, tool, {arguments}, cancel, mergeChannels, budget);
}

CToolRunner::Outcome CToolRunner::runAll(const QList<QProcess*>& observed, const QString& tool,
                                         const QList<QStringList>& argumentLists, const QAtomicInt& cancel,
                                         bool mergeChannels, QSemaphore* budget)
{
    if (cancel.loadAcquire() != 0)
        return Canceled;
    const int permits = budget ? argumentLists.size() : 0;
    // All permits are taken in one call. Taken singly, two batches of 3 on a budget of 4 could
    // hold 2 each and wait for each other forever. The budget must therefore have room for the
    // whole batch, or only a cancel ends this loop.
    while (permits > 0 && !budget->tryAcquire(permits, StepMs)) {
        if (cancel.loadAcquire() != 0)
            return Canceled;
    }
    // Declared before the owned processes and so destroyed after them: permits return on every
    // path below only once those are gone. A null budget never calls the deleter.
    const std::unique_ptr<QSemaphore, std::function<void(QSemaphore*)>> release(
        budget, [permits](QSemaphore* held) { held->release(permits); });
    std::vector<std::unique_ptr<QProcess>> own;
    QList<QProcess*> processes;
    const QString folder = toolFolder();
    bool missing = false;
    for (int i = 0; i < argumentLists.size(); ++i) {
        // value() gives null past the end, so the list of observed processes may be shorter than
        // the argument lists.
        QProcess* process = observed.value(i);
        if (!process) {
            own.push_back(std::make_unique<QProcess>());
            process = own.back().get();
        }
        process->setWorkingDirectory(folder);
        process->setProcessChannelMode(mergeChannels ? QProcess::MergedChannels : QProcess::SeparateChannels);
        process->start(QStringLiteral("./") + tool, argumentLists.at(i), QIODevice::ReadWrite);
        if (!process->waitForStarted(-1)) {
            qCDebug(lcEditorImport) << "CToolRunner: cannot start" << tool << process->errorString();
            missing = true;
            // The failed process is not in the list; those started before it are stopped below.
            break;
        }
        processes.append(process);
    }

    const int limit = timeout();
    // The step is shared out so that one pass stays near StepMs: 4 processes wait 12 ms each, 48
    // in all. Above 50 processes it stays at 1 ms.
    const int step = qMax(1, StepMs / qMax(1, processes.size()));
    QElapsedTimer clock;
    clock.start();
    Outcome outcome = missing ? Missing : Finished;
    while (outcome == Finished) {
        bool running = false;
        for (QProcess* process : processes) {
            // A false wait means either that the step is over or that the process has ended, so
            // its state is asked again.
            if (process->state() != QProcess::NotRunning && !process->waitForFinished(step))
                running = running || process->state() != QProcess::NotRunning;
        }
        // Tested before cancel and time limit, so a batch that has just ended counts as finished.
        if (!running)
            break;
        if (cancel.loadAcquire() != 0) {
            outcome = Canceled;
        } else if (clock.elapsed() > limit) {
            qCDebug(lcEditorImport) << "CToolRunner:" << tool << "did not end in" << limit << "ms";
            outcome = TimedOut;
        }
    }
    if (outcome != Finished) {
        // All are asked to end before the first wait, so their grace times overlap instead of
        // adding up.
        for (QProcess* process : processes)
            process->terminate();
        for (QProcess* process : processes)
            stop(*process);
        return outcome;
    }
    for (QProcess* process : processes) {
        // Peeked, not read: the caller may parse what the tool printed.
        const QProcess::ProcessChannel channel = process->readChannel();
        for (const QProcess::ProcessChannel each : {QProcess::StandardOutput, QProcess::StandardError}) {
            process->setReadChannel(each);
            qCDebug(lcEditorImport).noquote() << process->peek(process->bytesAvailable());
        }
        // The caller gets its read channel back as it had set it.
        process->setReadChannel(channel);
        // An exit code has meaning only after a normal exit. One such process makes the whole
        // batch Missing, while the rest are still logged.
        if (process->exitStatus() == QProcess::NormalExit && process->exitCode() == 127)
            outcome = Missing;
    }
    return outcome;
}

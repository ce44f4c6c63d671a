#pragma once

#include <QAtomicInt>
#include <QList>
#include <QString>
#include <QStringList>

class QProcess;
class QSemaphore;

// Runs one command-line tool of the editor's folder ("./<tool>") as a child process, without
// a shell, and waits for it on the calling thread in short steps so that a cancel or a hung
// tool stops it.
class CToolRunner
{
public:
    enum Outcome { Finished, Canceled, TimedOut, Missing };

    static constexpr int StepMs = 50;
    static constexpr int KillGraceMs = 1000;

    // The folder that holds the tools and is their working directory; empty means the
    // application's folder.
    static void setToolFolder(const QString& folder);
    static QString toolFolder();
    // How long one run may take before it is stopped.
    static void setTimeout(int ms);
    static int timeout();
    // How many tool processes one conversion may run at once; 0 means one per core.
    static void setWorkers(int workers);
    static int workers();

    // `process` may be null (a process of its own is used). Output goes to the debug log,
    // stdout first. Exit codes are not judged, except the shell's "not found" (127), which
    // a wrapper returns when the tool it starts is not installed.
    // With a `budget`, each process takes one of its permits for as long as it runs.
    static Outcome run(QProcess* process, const QString& tool, const QStringList& arguments,
                       const QAtomicInt& cancel, bool mergeChannels, QSemaphore* budget = nullptr);

    // Runs the tool once per argument list, all at once, each in its process (null entries get
    // processes of their own). A cancel or time-out stops every one of them; Missing when any
    // could not start.
    static Outcome runAll(const QList<QProcess*>& processes, const QString& tool,
                          const QList<QStringList>& argumentLists, const QAtomicInt& cancel, bool mergeChannels,
                          QSemaphore* budget = nullptr);

    // Asks the process to end, then kills it after the grace time.
    static void stop(QProcess& process);
};

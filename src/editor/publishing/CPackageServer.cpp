/*
 * Runs a Python script that serves one file to one allowed address, and reports when it is ready.
 * start() replaces a running process and returns at once; the outcome comes later as ready() or
 * failed(). The flag m_starting marks the time between: readOutput() clears it on success, and
 * fail() acts only while it is set, so the timer, a start error and an early exit cannot report
 * the same start twice.
 */
#include "CPackageServer.h"

#include "CAppPaths.h"

#include <QDir>
#include <QStandardPaths>

CPackageServer::CPackageServer(QObject* parent) : QObject(parent)
{
    m_readyTimer.setSingleShot(true);
    m_readyTimer.setInterval(5000);
    connect(&m_readyTimer, &QTimer::timeout, this, [this] {
        fail(tr("The package server did not start in time."));
    });
    connect(&m_process, &QProcess::readyReadStandardOutput, this, &CPackageServer::readOutput);
    connect(&m_process, &QProcess::readyReadStandardError, this, &CPackageServer::readErrors);
    // QProcess emits no finished signal if the program could not be started, so that case is
    // caught here; a crash arrives through finished below.
    connect(&m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            fail(m_process.errorString());
    });
    connect(&m_process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this, [this] {
        fail(tr("The package server ended before it was ready."));
    });
}

CPackageServer::~CPackageServer()
{
    // Killing the process emits signals, which must not reach an object being destroyed.
    m_process.disconnect(this);
    stop();
}

void CPackageServer::start(const QString& file, quint16 port, const QHostAddress& bind, const QHostAddress& allow)
{
    stop();
    m_output.clear();
    m_errors.clear();
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    const QString folder = CAppPaths::resourcesPath() + QStringLiteral("server");
    if (python.isEmpty()) {
        // Reported after the caller has connected, like every other outcome.
        QMetaObject::invokeMethod(this, [this] { emit failed(tr("python3 was not found.")); }, Qt::QueuedConnection);
        return;
    }
    m_process.setWorkingDirectory(folder);
    m_process.setProgram(python);
    m_process.setArguments({QDir(folder).filePath(scriptName()), QStringLiteral("--file"), file,
                            QStringLiteral("--port"), QString::number(port), QStringLiteral("--bind"),
                            bind.toString(), QStringLiteral("--allow"), allow.toString()});
    // Set before the process starts, because fail() ignores a start error that arrives while the
    // flag is down.
    m_starting = true;
    m_readyTimer.start();
    m_process.start(QIODevice::ReadOnly);
}

void CPackageServer::stop()
{
    // Cleared before the kill, so the finished signal it causes is not reported as a failure.
    m_starting = false;
    m_readyTimer.stop();
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.kill();
    // Waits up to one second, so the old server can release its port before a new one starts.
    m_process.waitForFinished(1000);
}

// Both streams are read as they come, and kept only while the server starts: a server that
// serves for hours prints a trace for every download a device broke off, which nobody reads.
void CPackageServer::readOutput()
{
    // Read even when the text is dropped, so the buffer does not grow.
    const QByteArray output = m_process.readAllStandardOutput();
    if (!m_starting)
        return;
    m_output += output;
    // Output may arrive in pieces, so the collected text is searched for a line that is exactly
    // "ready": "rea" followed by "dy\n" still matches.
    if (!m_output.split('\n').contains("ready"))
        return;
    m_starting = false;
    m_output.clear();
    m_errors.clear();
    m_readyTimer.stop();
    emit ready();
}

void CPackageServer::readErrors()
{
    const QByteArray errors = m_process.readAllStandardError();
    if (m_starting && m_errors.size() < kKeptErrors)
        m_errors += errors.left(kKeptErrors - m_errors.size());
}

void CPackageServer::fail(const QString& reason)
{
    if (!m_starting)
        return;
    // Must come before stop(), since readErrors() keeps text only while m_starting is set.
    readErrors();
    const QString errors = QString::fromLocal8Bit(m_errors).trimmed();
    // Stopping before the signal leaves the server idle, so a receiver may call start() again at
    // once.
    stop();
    emit failed(errors.isEmpty() ? reason : reason + QLatin1Char('\n') + errors);
}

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
    m_process.disconnect(this);
    stop();
}

void CPackageServer::start(const QString& file, quint16 port, const QHostAddress& bind, const QHostAddress& allow)
{
    stop();
    m_output.clear();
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
    m_starting = true;
    m_readyTimer.start();
    m_process.start(QIODevice::ReadOnly);
}

void CPackageServer::stop()
{
    m_starting = false;
    m_readyTimer.stop();
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.kill();
    m_process.waitForFinished(1000);
}

void CPackageServer::readOutput()
{
    m_output += m_process.readAllStandardOutput();
    if (!m_starting || !m_output.split('\n').contains("ready"))
        return;
    m_starting = false;
    m_readyTimer.stop();
    emit ready();
}

void CPackageServer::fail(const QString& reason)
{
    if (!m_starting)
        return;
    const QString errors = QString::fromLocal8Bit(m_process.readAllStandardError()).trimmed();
    stop();
    emit failed(errors.isEmpty() ? reason : reason + QLatin1Char('\n') + errors);
}

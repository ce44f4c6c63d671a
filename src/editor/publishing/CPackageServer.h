#pragma once

#include <QHostAddress>
#include <QObject>
#include <QProcess>
#include <QTimer>

// The one-file HTTP server a device downloads the project from: the bundle's python3 script,
// serving one file to one address. Ended by its handle; it also ends itself when the editor is
// gone or after a long idle time.
class CPackageServer : public QObject
{
    Q_OBJECT

public:
    explicit CPackageServer(QObject* parent = nullptr);
    ~CPackageServer() override;

    static QString scriptName() { return QStringLiteral("BrindlemosaicServer.py"); }
    // How long the script may take to listen before the start counts as failed.
    void setReadyTimeout(int milliseconds) { m_readyTimer.setInterval(milliseconds); }

    // Ends a running server, then starts one for `file`. Emits ready() or failed() later.
    void start(const QString& file, quint16 port, const QHostAddress& bind, const QHostAddress& allow);
    void stop();
    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }
    qint64 processId() const { return m_process.processId(); }

signals:
    void ready();
    void failed(const QString& reason);

private:
    void readOutput();
    void readErrors();
    void fail(const QString& reason);

    QProcess m_process;
    QTimer m_readyTimer;
    // What a failed start says is its first lines; the rest is not kept.
    static constexpr int kKeptErrors = 4096;
    QByteArray m_output;
    QByteArray m_errors;
    bool m_starting = false;
};

#pragma once

#include <QHostAddress>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QAbstractSocket>

class CPackageServer;
class QAction;
class QFileSystemWatcher;
class QTcpServer;
class QTcpSocket;
class QTimer;
class QUdpSocket;

// Announces the editor to companion apps on the local network, keeps one record per control
// connection, serves the saved project to a confirmed device and relays its download progress.
class CNetworkExporter : public QObject
{
    Q_OBJECT

public:
    // Where the exporter listens and announces. QUILLORA_DEVICE_PREVIEW picks it: unset, every
    // IPv4 address with broadcasts; "loopback", 127.0.0.1 only; "off", no socket and no timer.
    struct Config
    {
        bool enabled = true;
        QHostAddress bindAddress = QHostAddress(QHostAddress::AnyIPv4);
        QHostAddress announceAddress = QHostAddress(QHostAddress::Broadcast);
        quint16 udpPort = 45454;
        quint16 announcePort = 45454;
        quint16 tcpPort = 45455;
        quint16 httpPort = 57575;
        int announceInterval = 1000;
        // How long the package server may take to listen.
        int serverStartTimeout = 5000;

        static Config fromEnvironment();
    };

    // At most this many control connections at once; more are closed.
    static constexpr int maximumConnections = 16;
    static constexpr int maximumNameLength = 64;

    explicit CNetworkExporter(QObject* parent = nullptr);
    CNetworkExporter(const Config& config, QObject* parent = nullptr);
    ~CNetworkExporter() override;

    quint16 tcpPort() const;
    quint16 httpPort() const { return m_config.httpPort; }
    QString login() const { return m_login; }
    qint64 timeStamp() const { return m_timeStamp; }
    QString servedFileName() const { return m_fileName; }
    bool isServing() const;
    CPackageServer* packageServer() const { return m_server; }

    // The author agreed to send to this device; sends to an unconfirmed one do nothing.
    void confirmDevice(QAction* action);
    bool isConfirmed(QAction* action) const;
    // The peer address of the action's device, null when it is not connected.
    QHostAddress deviceAddress(QAction* action) const;
    QString launchCommand() const;

signals:
    void foundNewDevice(QString datagram);
    void deviceDeleted(QAction* action);
    void progressUpdate(int progress);
    void uploadStarted();
    void uploadEnded();
    // The package server could not start; nothing was sent.
    void serverFailed(const QString& reason);

public slots:
    void sendMsg(QString filePath, QAction* sender);
    void addDeviceAction(QAction* action);
    void userLoginChanged(QString login);
    void readMsg();
    void deleteConnection();
    void processPendingDatagrams();
    void broadcastDatagram();
    void updateTimeStamp(QString file);
    void proceedError(QAbstractSocket::SocketError socketError);
    void windowClosed();

private:
    struct Connection
    {
        QTcpSocket* socket = nullptr;
        QHostAddress address;
        QString name;
        QPointer<QAction> action;
        QByteArray pending;
        bool confirmed = false;
        bool launched = false;
    };

    Connection* findBySocket(const QObject* socket);
    Connection* findByAction(const QAction* action);
    const Connection* findByAction(const QAction* action) const;
    void handleMessage(Connection& connection, const QString& text);
    void introduce(Connection& connection, const QString& name);
    void updateProgress(const QString& info);
    void start(const QString& filePath);
    void sendLaunchCommand();
    void closeConnection(QTcpSocket* socket);

    Config m_config;
    QUdpSocket* m_udpSocket = nullptr;
    QTcpServer* m_tcpServer = nullptr;
    QTimer* m_timer = nullptr;
    CPackageServer* m_server = nullptr;
    QFileSystemWatcher* m_watcher = nullptr;
    // In order of arrival.
    QList<Connection*> m_connections;
    // The connection whose foundNewDevice is being emitted; addDeviceAction binds to it.
    QTcpSocket* m_introducing = nullptr;
    // The device waiting for the package server to be ready.
    QPointer<QTcpSocket> m_pendingTarget;
    int m_progress = -1;
    QHash<QString, int> m_clientProgress;
    QString m_fileName = QStringLiteral("default.vxa");
    qint64 m_timeStamp = 0;
    QString m_login = QStringLiteral("-1");
};

/*
 * Finds companion devices and hands them the saved project. A timer announces the editor over UDP;
 * devices answer by opening a TCP connection, whose blocks are collected in a Connection record
 * and read as a name or a progress report. A device gets its menu action while foundNewDevice is
 * emitted, must be confirmed, and can then be served through sendMsg(). That starts the package
 * server, and the launch command goes out once the server reports ready. Closing a connection
 * removes its record first and reports the action afterwards.
 */
#include "CNetworkExporter.h"

#include "CDevicePreviewBlock.h"
#include "CPackageServer.h"
#include "EditorLogging.h"

#include <QAction>
#include <QDateTime>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUdpSocket>

#include <algorithm>

namespace {

// A name a person could have given the device; anything else is not shown in a menu.
bool isDeviceName(const QString& name)
{
    // The length is counted in UTF-16 units, so a character outside the basic plane, such as most
    // emoji, uses two of the 64.
    if (name.isEmpty() || name.size() > CNetworkExporter::maximumNameLength)
        return false;
    return std::none_of(name.cbegin(), name.cend(), [](QChar c) {
        return c.category() == QChar::Other_Control || c.category() == QChar::Other_Format
            || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
    });
}

} // namespace

CNetworkExporter::Config CNetworkExporter::Config::fromEnvironment()
{
    // An unset or unknown value leaves the defaults of Config untouched.
    Config config;
    const QByteArray mode = qgetenv("QUILLORA_DEVICE_PREVIEW");
    if (mode == "off") {
        config.enabled = false;
    } else if (mode == "loopback") {
        config.bindAddress = QHostAddress(QHostAddress::LocalHost);
        config.announceAddress = QHostAddress(QHostAddress::LocalHost);
    }
    return config;
}

CNetworkExporter::CNetworkExporter(QObject* parent) : CNetworkExporter(Config::fromEnvironment(), parent) {}

CNetworkExporter::CNetworkExporter(const Config& config, QObject* parent) : QObject(parent), m_config(config)
{
    m_timeStamp = QDateTime::currentMSecsSinceEpoch();
    // The package server object exists even with the preview disabled, so isServing() and
    // packageServer() need no null check.
    m_server = new CPackageServer(this);
    m_server->setReadyTimeout(m_config.serverStartTimeout);
    connect(m_server, &CPackageServer::ready, this, &CNetworkExporter::sendLaunchCommand);
    connect(m_server, &CPackageServer::failed, this, [this](const QString& reason) {
        // Forgets the waiting device, so a later ready signal cannot send it a command for a start
        // that failed.
        m_pendingTarget = nullptr;
        qCWarning(lcEditorPublishing) << "package server:" << reason;
        emit serverFailed(reason);
    });
    // Leaving here keeps the sockets and the timer null, which is why tcpPort(),
    // broadcastDatagram() and the destructor test for them.
    if (!m_config.enabled)
        return;

    m_timer = new QTimer(this);
    m_tcpServer = new QTcpServer(this);
    m_udpSocket = new QUdpSocket(this);
    // Sharing the address lets several programs on one machine bind the same UDP port.
    const bool bound = m_udpSocket->bind(m_config.bindAddress, m_config.udpPort,
                                         QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint);
    qCInfo(lcEditorPublishing).noquote()
        << QStringLiteral("port(UDP): %1 - is bound: ").arg(m_config.udpPort) + (bound ? "true" : "false");
    // A port that cannot be opened is logged and the editor carries on; tcpPort() then returns 0.
    const bool listening = m_tcpServer->listen(m_config.bindAddress, m_config.tcpPort);
    qCInfo(lcEditorPublishing).noquote()
        << QStringLiteral("port(TCP): %1 - is listening: ").arg(m_config.tcpPort) + (listening ? "true" : "false");
    connect(m_tcpServer, &QTcpServer::newConnection, this, &CNetworkExporter::processPendingDatagrams);
    connect(m_tcpServer, &QTcpServer::acceptError, this, &CNetworkExporter::proceedError);
    connect(m_timer, &QTimer::timeout, this, &CNetworkExporter::broadcastDatagram);
    m_timer->start(m_config.announceInterval);
}

CNetworkExporter::~CNetworkExporter()
{
    // The sockets are cut off first: a disconnected signal arriving during destruction would call
    // deleteConnection() while the records are being freed. The sockets themselves belong to
    // m_tcpServer and go with it.
    for (Connection* connection : qAsConst(m_connections))
        connection->socket->disconnect(this);
    qDeleteAll(m_connections);
    m_connections.clear();
    delete m_server;
    m_server = nullptr;
    if (m_tcpServer)
        m_tcpServer->close();
}

quint16 CNetworkExporter::tcpPort() const
{
    return m_tcpServer ? m_tcpServer->serverPort() : 0;
}

bool CNetworkExporter::isServing() const
{
    return m_server->isRunning();
}

CNetworkExporter::Connection* CNetworkExporter::findBySocket(const QObject* socket)
{
    for (Connection* connection : qAsConst(m_connections)) {
        if (connection->socket == socket)
            return connection;
    }
    return nullptr;
}

CNetworkExporter::Connection* CNetworkExporter::findByAction(const QAction* action)
{
    // Forwards to the const overload, so the search exists once. Casting const away is sound
    // because this object is not const here.
    return const_cast<Connection*>(qAsConst(*this).findByAction(action));
}

const CNetworkExporter::Connection* CNetworkExporter::findByAction(const QAction* action) const
{
    // Without this test a null action would match the first connection that has no action yet.
    if (!action)
        return nullptr;
    for (const Connection* connection : m_connections) {
        if (connection->action == action)
            return connection;
    }
    return nullptr;
}

void CNetworkExporter::confirmDevice(QAction* action)
{
    if (Connection* connection = findByAction(action))
        connection->confirmed = true;
}

bool CNetworkExporter::isConfirmed(QAction* action) const
{
    const Connection* connection = findByAction(action);
    return connection && connection->confirmed;
}

QHostAddress CNetworkExporter::deviceAddress(QAction* action) const
{
    const Connection* connection = findByAction(action);
    return connection ? connection->address : QHostAddress();
}

QString CNetworkExporter::launchCommand() const
{
    // With time stamp 1700000000000, port 57575, file "show.vxa" and login "-1" this gives
    // "0x1_1700000000000:57575/show.vxa-1"; the login follows the file name without a separator.
    return QStringLiteral("0x1_") + QString::number(m_timeStamp) + QLatin1Char(':')
        + QString::number(m_config.httpPort) + QLatin1Char('/') + m_fileName + m_login;
}

void CNetworkExporter::processPendingDatagrams()
{
    // One newConnection signal may stand for several waiting sockets, so the queue is emptied
    // until it returns null.
    while (QTcpSocket* socket = m_tcpServer->nextPendingConnection()) {
        // With 16 records present the next socket is aborted before a record or a signal
        // connection is made for it.
        if (m_connections.size() >= maximumConnections) {
            qCInfo(lcEditorPublishing) << "connection refused: too many devices";
            socket->abort();
            socket->deleteLater();
            continue;
        }
        auto* connection = new Connection;
        connection->socket = socket;
        connection->address = socket->peerAddress();
        m_connections.append(connection);
        connect(socket, &QTcpSocket::disconnected, this, &CNetworkExporter::deleteConnection);
        connect(socket, &QTcpSocket::readyRead, this, &CNetworkExporter::readMsg);
    }
}

void CNetworkExporter::readMsg()
{
    auto* socket = qobject_cast<QTcpSocket*>(sender());
    Connection* connection = findBySocket(socket);
    if (!connection)
        return;
    // TCP keeps no message borders: a read may bring half a block or several. The unfinished rest
    // stays in pending until more data arrives.
    connection->pending += socket->readAll();
    for (;;) {
        QString text;
        const CDevicePreviewBlock::Result result = CDevicePreviewBlock::take(connection->pending, &text);
        if (result == CDevicePreviewBlock::Incomplete)
            return;
        if (result == CDevicePreviewBlock::Invalid) {
            qCInfo(lcEditorPublishing) << "connection closed: malformed block from" << connection->address;
            closeConnection(socket);
            return;
        }
        qCDebug(lcEditorPublishing) << "void CNetworkExporter::readMsg()" << "Client's info: " << text;
        handleMessage(*connection, text);
        // A handler may have closed the connection.
        if (findBySocket(socket) != connection)
            return;
    }
}

void CNetworkExporter::handleMessage(Connection& connection, const QString& text)
{
    if (text.startsWith(QLatin1String("0x2"))) {
        // Only a device that was told to download reports a download.
        if (connection.launched)
            updateProgress(connection.address.toString() + QLatin1Char('_') + text.mid(4));
        return;
    }
    // Other codes starting with "0x" are ignored, so they can never be taken for a device name.
    if (text.startsWith(QLatin1String("0x")))
        return;
    introduce(connection, text);
}

void CNetworkExporter::introduce(Connection& connection, const QString& name)
{
    // One device per connection: its first valid name is its name for good.
    if (!connection.name.isEmpty() || !isDeviceName(name))
        return;
    connection.name = name;
    // addDeviceAction() learns from this pointer which connection is meant. It is set just for the
    // emit, so the receiver must add its action directly within the signal, not through a queued
    // call.
    m_introducing = connection.socket;
    emit foundNewDevice(name);
    m_introducing = nullptr;
}

void CNetworkExporter::addDeviceAction(QAction* action)
{
    Connection* connection = m_introducing ? findBySocket(m_introducing) : nullptr;
    // The first action stays; a second one added during the same introduction is ignored.
    if (connection && !connection->action)
        connection->action = action;
}

void CNetworkExporter::updateProgress(const QString& info)
{
    const int split = info.lastIndexOf(QLatin1Char('_'));
    bool ok = false;
    int percentage = info.mid(split + 1).toInt(&ok);
    if (!ok) {
        qCWarning(lcEditorPublishing) << "void CNetworkExporter::updateProgress(QString &)" << "Invalid client info";
        percentage = 0;
    }
    // Progress is shared by all devices and only rises: with one device at 60, a report of 40 from
    // another is dropped. The idle value -1 lets a first report of 0 through.
    if (percentage <= m_progress)
        return;
    m_clientProgress.insert(info.left(split), percentage);
    if (m_progress == -1)
        emit uploadStarted();
    emit progressUpdate(percentage);
    m_progress = percentage;
    // Reaching 100 returns to the idle state before uploadEnded is emitted, so the next report
    // begins a new upload. The closing 0 resets the display.
    if (percentage >= 100) {
        m_progress = -1;
        m_clientProgress.clear();
        emit uploadEnded();
        emit progressUpdate(0);
    }
}

void CNetworkExporter::deleteConnection()
{
    closeConnection(qobject_cast<QTcpSocket*>(sender()));
}

void CNetworkExporter::closeConnection(QTcpSocket* socket)
{
    // A second call for the same socket finds no record and returns, so deviceDeleted is emitted
    // at most once per connection.
    Connection* connection = findBySocket(socket);
    if (!connection)
        return;
    m_connections.removeOne(connection);
    if (m_pendingTarget == socket)
        m_pendingTarget = nullptr;
    // Taken out before the record is deleted, because the signal at the end still needs it.
    QAction* action = connection->action;
    delete connection;
    // abort() emits disconnected, which would lead back here through deleteConnection();
    // disconnecting first prevents that. deleteLater() is needed because the call may come from
    // one of the socket's own signals.
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
    if (action)
        emit deviceDeleted(action);
}

// Sends nothing itself: it checks the device, its confirmation and the file, then notes the
// target. The command follows in sendLaunchCommand(). A second call before the server is ready
// replaces the waiting target.
void CNetworkExporter::sendMsg(QString filePath, QAction* sender)
{
    const Connection* connection = findByAction(sender);
    if (!connection || connection->socket->state() != QAbstractSocket::ConnectedState) {
        qCInfo(lcEditorPublishing) << "nothing sent: the device is not connected";
        return;
    }
    if (!connection->confirmed) {
        qCInfo(lcEditorPublishing) << "nothing sent: the device was not confirmed";
        return;
    }
    if (filePath.isEmpty() || !QFileInfo(filePath).isFile()) {
        qCInfo(lcEditorPublishing) << "nothing sent: no saved project file";
        return;
    }
    m_pendingTarget = connection->socket;
    start(filePath);
}

void CNetworkExporter::start(const QString& filePath)
{
    if (!m_watcher) {
        m_watcher = new QFileSystemWatcher(this);
        connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &CNetworkExporter::updateTimeStamp);
    }
    const QString path = QFileInfo(filePath).absoluteFilePath();
    // One file is watched at a time, so the path of a project served earlier is dropped before the
    // new one is added.
    if (!m_watcher->files().contains(path)) {
        if (!m_watcher->files().isEmpty())
            m_watcher->removePaths(m_watcher->files());
        m_watcher->addPath(path);
    }
    m_timeStamp = QDateTime::currentMSecsSinceEpoch();
    m_fileName = QFileInfo(path).fileName();
    // The server listens where the device reached the editor and answers only that device.
    m_server->start(path, m_config.httpPort, m_pendingTarget->localAddress(), m_pendingTarget->peerAddress());
}

// Runs when the package server reports ready, so a device is not told to download before something
// listens.
void CNetworkExporter::sendLaunchCommand()
{
    // The QPointer is null if the socket has been destroyed meanwhile. findBySocket() then finds
    // nothing, as each record holds a real socket.
    QTcpSocket* target = m_pendingTarget;
    m_pendingTarget = nullptr;
    Connection* connection = findBySocket(target);
    if (!connection || target->state() != QAbstractSocket::ConnectedState) {
        qCInfo(lcEditorPublishing) << "nothing sent: the device left before the server was ready";
        return;
    }
    const QString command = launchCommand();
    const qint64 written = target->write(CDevicePreviewBlock::encode(command));
    // From now on handleMessage() accepts progress reports from this device.
    connection->launched = true;
    qCDebug(lcEditorPublishing) << "void CNetworkExporter::sendMsg(const QString &, QAction *)"
                                       << "TCP Launch command: " << written;
    qCDebug(lcEditorPublishing) << "void CNetworkExporter::sendMsg(const QString &, QAction *)"
                                       << "Sent msg to: " << connection->name + QLatin1Char('_') + connection->address.toString();
    broadcastDatagram();
}

void CNetworkExporter::userLoginChanged(QString login)
{
    // An empty login is stored as "-1", the value that also stands before any login is known.
    m_login = login.isEmpty() ? QStringLiteral("-1") : login;
}

void CNetworkExporter::broadcastDatagram()
{
    if (m_udpSocket)
        m_udpSocket->writeDatagram(QByteArrayLiteral("0x0"), m_config.announceAddress, m_config.announcePort);
}

void CNetworkExporter::updateTimeStamp(QString file)
{
    Q_UNUSED(file)
    m_timeStamp = QDateTime::currentMSecsSinceEpoch();
}

void CNetworkExporter::proceedError(QAbstractSocket::SocketError socketError)
{
    Q_UNUSED(socketError)
    qCDebug(lcEditorPublishing) << "void CNetworkExporter::proceedError(QAbstractSocket::SocketError)"
                                       << m_tcpServer->errorString();
}

void CNetworkExporter::windowClosed()
{
    // The connections stay open, but the menu's actions are let go. With the name cleared,
    // introduce() accepts the device again, and it must be confirmed anew before anything is sent.
    for (Connection* connection : qAsConst(m_connections)) {
        connection->name.clear();
        connection->action = nullptr;
        connection->confirmed = false;
    }
}

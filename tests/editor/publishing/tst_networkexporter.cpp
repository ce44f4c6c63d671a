/*
 * Drives CNetworkExporter over real loopback sockets, with the test playing the phones. A
 * DeviceClient introduces itself by name, Window turns the resulting signal into an action, and
 * launch confirms that action, sends the package and returns the command the phone receives.
 * Before each test, init writes the package anew and fills a Config with loopback addresses, from
 * which makeExporter builds the exporter. Exporter and clients share one thread, so the waits have
 * to run the event loop. The same program also has a second role, chosen in main, in which it only
 * holds a package server until it is killed.
 */
#include "CAuthorizationItem.h"
#include "CDevicePreviewBlock.h"
#include "CNetworkExporter.h"
#include "CPackageServer.h"

#include <QAction>
#include <QApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextStream>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QtEndian>
#include <QtTest>

#include <memory>
#include <signal.h>

namespace {

// Under a loaded machine python3 alone can take seconds to start.
constexpr int serverWait = 60000;

// Port 0 lets the system pick a free port. The probe lets go of it on return, because the package
// server has to bind that number itself and the tests need to know it beforehand.
quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// A phone's side of the control connection, from its own loopback address.
class DeviceClient
{
public:
    DeviceClient(quint16 port, const QString& from = QStringLiteral("127.0.0.1"))
    {
        socket.bind(QHostAddress(from), 0);
        socket.connectToHost(QHostAddress::LocalHost, port);
        socket.waitForConnected(5000);
    }
    // Sends a well-formed block; write below sends raw bytes, which lets tests split or malform
    // one.
    void say(const QString& text) { write(CDevicePreviewBlock::encode(text)); }
    void write(const QByteArray& bytes)
    {
        socket.write(bytes);
        socket.flush();
    }
    // The next text the editor sent, or a null string when none came in time.
    QString read(int timeout = serverWait)
    {
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            // The buffer outlives the call, because one read from the socket may bring more than
            // one block; what is left over serves the next call.
            buffer += socket.readAll();
            QString text;
            if (CDevicePreviewBlock::take(buffer, &text) == CDevicePreviewBlock::Complete)
                return text;
            // This comes after the attempt to take a block, so a text that arrived just before the
            // connection closed is still returned. Tests that expect silence pass a short timeout
            // and check for the null string.
            if (clock.elapsed() > timeout || socket.state() != QAbstractSocket::ConnectedState)
                return QString();
            // The exporter lives on this same thread and can only answer while the event loop
            // runs, so a blocking socket wait would get nothing.
            QTest::qWait(20);
        }
    }
    bool closedByPeer(int timeout = 5000)
    {
        QElapsedTimer clock;
        clock.start();
        while (socket.state() == QAbstractSocket::ConnectedState && clock.elapsed() < timeout)
            QTest::qWait(20);
        return socket.state() != QAbstractSocket::ConnectedState;
    }

    QTcpSocket socket;
    QByteArray buffer;
};

// Answers every introduction with a Run-menu action, as the main window does.
class Window : public QObject
{
public:
    explicit Window(CNetworkExporter* exporter) : exporter(exporter)
    {
        // With the window as context the connection ends when the window goes, and the actions go
        // with it as its children.
        QObject::connect(exporter, &CNetworkExporter::foundNewDevice, this, [this](const QString& name) {
            auto* action = new QAction(name, this);
            actions.append(action);
            this->exporter->addDeviceAction(action);
        });
    }
    QAction* action(const QString& name) const
    {
        // The whole text has to match, so "Pixel" does not find "Pixel 7". Null means the device
        // has not been introduced yet, which the tests poll for.
        for (QAction* action : actions) {
            if (action->text() == name)
                return action;
        }
        return nullptr;
    }
    CNetworkExporter* exporter;
    QList<QAction*> actions;
};

bool processGone(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return true;
    // A finished process whose new parent does not reap it stays as a zombie.
    const QByteArray line = status.readAll();
    // The process name stands in brackets and may itself hold spaces or brackets, so the state
    // letter is found from the last closing one. In "812 (python3) Z 1" that bracket is at index
    // 12, and index 14 gives Z, which counts as gone.
    return line.mid(line.lastIndexOf(')') + 2, 1) == "Z";
}

} // namespace

class NetworkExporterTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void introductions_data();
    void introductions();
    void splitBlockIsReadWhenComplete();
    void malformedBlocksClose_data();
    void malformedBlocksClose();
    void seventeenthConnectionIsClosed();
    void sameNamePrefixesReachTheirOwnDevice();
    void sendNeedsConfirmationAndCarriesTheLogin();
    void progressComesOnlyFromTheLaunchedDevice();
    void serverAnswersOnlyTheFileToTheDevice_data();
    void serverAnswersOnlyTheFileToTheDevice();
    void announcements();
    void serverEndsWithItsOwner();
    void missingFileSendsNothing();
    void failedStartSaysWhy_data();
    void failedStartSaysWhy();

private:
    std::unique_ptr<CNetworkExporter> makeExporter(int announceInterval = 1000);
    // Introduces a device, confirms it and sends the package; the launch command it received.
    QString launch(DeviceClient& client, Window& window, const QString& name);

    // Filled by init for each test; tests read httpPort from it to know where the package server
    // listens.
    CNetworkExporter::Config m_config;
    QTemporaryDir m_dir;
    QString m_package;
    // Stands in for a listening phone: the exporter is told to announce to this socket's port.
    QUdpSocket m_announcements;
};

void NetworkExporterTest::init()
{
    // Lets QSignalSpy store the QAction pointer that deviceDeleted carries.
    qRegisterMetaType<QAction*>();
    QVERIFY(m_dir.isValid());
    m_package = m_dir.filePath(QStringLiteral("demo.vxa"));
    QFile file(m_package);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QByteArray bytes(300000, Qt::Uninitialized);
    // The values run through 0, 138, 25 and so on, so a lost or misplaced piece changes the hash.
    // The product reaches 2375692081 at the last byte, which fits quint32 but would overflow a
    // signed int.
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(quint32(i) * 7919u % 251u);
    file.write(bytes);
    file.close();
    // The socket is still bound from the previous test. Closing it allows a new bind and drops
    // datagrams nobody read.
    m_announcements.close();
    QVERIFY(m_announcements.bind(QHostAddress(QHostAddress::LocalHost), 0));
    m_config = CNetworkExporter::Config();
    m_config.bindAddress = QHostAddress(QHostAddress::LocalHost);
    m_config.announceAddress = QHostAddress(QHostAddress::LocalHost);
    // With 0 the system chooses the port; for the control connection, tests ask the exporter's
    // tcpPort() for the result.
    m_config.udpPort = 0;
    m_config.announcePort = m_announcements.localPort();
    m_config.tcpPort = 0;
    m_config.httpPort = freePort();
    m_config.serverStartTimeout = serverWait;
}

void NetworkExporterTest::cleanup()
{
    QFile::remove(m_package);
}

std::unique_ptr<CNetworkExporter> NetworkExporterTest::makeExporter(int announceInterval)
{
    m_config.announceInterval = announceInterval;
    return std::make_unique<CNetworkExporter>(m_config);
}

QString NetworkExporterTest::launch(DeviceClient& client, Window& window, const QString& name)
{
    client.say(name);
    // The introduction has to be handled before there is an action to confirm. The text returned
    // on failure does not begin with "0x1_", so the callers' check fails on it.
    if (!QTest::qWaitFor([&] { return window.action(name) != nullptr; }, 5000))
        return QStringLiteral("no device");
    // Confirming comes first, because sendMsg does nothing for a device that is not confirmed.
    window.exporter->confirmDevice(window.action(name));
    window.exporter->sendMsg(m_package, window.action(name));
    return client.read();
}

void NetworkExporterTest::introductions_data()
{
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("devices");
    QTest::newRow("a name makes a device") << QStringList{"My iPhone"} << QStringList{"My iPhone"};
    QTest::newRow("the same name twice makes one")
        << QStringList{"My iPhone", "My iPhone"} << QStringList{"My iPhone"};
    QTest::newRow("a second name on the connection is ignored")
        << QStringList{"Pixel", "Galaxy"} << QStringList{"Pixel"};
    QTest::newRow("a 0x text is no name") << QStringList{"0xFF", "0x9"} << QStringList{};
    // This row and the next fix the limit from both sides: 64 characters still pass, 65 do not.
    QTest::newRow("64 characters are a name") << QStringList{QString(64, 'a')} << QStringList{QString(64, 'a')};
    QTest::newRow("65 characters are not") << QStringList{QString(65, 'a')} << QStringList{};
    QTest::newRow("a control character is not") << QStringList{"Pix\nel"} << QStringList{};
    QTest::newRow("an empty name is not") << QStringList{""} << QStringList{};
}

void NetworkExporterTest::introductions()
{
    QFETCH(QStringList, messages);
    QFETCH(QStringList, devices);
    auto exporter = makeExporter();
    QSignalSpy found(exporter.get(), &CNetworkExporter::foundNewDevice);
    DeviceClient client(exporter->tcpPort());
    for (const QString& message : messages)
        client.say(message);
    // A closing probe on the same connection: everything before it has been read when it is.
    client.say(QStringLiteral("0x2_probe"));
    // Several rows expect no device, and no signal reports that, so the wait is a fixed time. It
    // also lets a surplus device show up.
    QTest::qWait(300);
    QStringList names;
    for (const QList<QVariant>& call : qAsConst(found))
        names << call.constFirst().toString();
    QCOMPARE(names, devices);
}

void NetworkExporterTest::splitBlockIsReadWhenComplete()
{
    auto exporter = makeExporter();
    QSignalSpy found(exporter.get(), &CNetworkExporter::foundNewDevice);
    DeviceClient client(exporter->tcpPort());
    const QByteArray block = CDevicePreviewBlock::encode(QStringLiteral("Pixel"));
    // A block starts with a two-byte length and a four-byte count, so five bytes stop inside the
    // count. The exporter has to keep them and wait for the rest instead of closing the
    // connection.
    client.write(block.left(5));
    QTest::qWait(200);
    QCOMPARE(found.count(), 0);
    client.write(block.mid(5));
    QTRY_COMPARE(found.count(), 1);
    QCOMPARE(found.constFirst().constFirst().toString(), QStringLiteral("Pixel"));
}

void NetworkExporterTest::malformedBlocksClose_data()
{
    QTest::addColumn<QByteArray>("block");
    // Builds a block from its parts, all big-endian: the length of everything after the length
    // field, the byte count of the text, then the text. A correct block for the ten bytes of
    // `pixel` is frame(14, 10, pixel), since 4 + 10 = 14; each row breaks one rule of that form.
    const auto frame = [](quint16 length, quint32 count, const QByteArray& chars) {
        QByteArray bytes(6, '\0');
        qToBigEndian<quint16>(length, bytes.data());
        qToBigEndian<quint32>(count, bytes.data() + 2);
        return bytes + chars;
    };
    const QByteArray pixel = QByteArray::fromHex("0050006900780065006c");
    // The inner count claims more than the block holds: the next block would be read as text.
    QTest::newRow("a string overrunning its block") << frame(14, 40, pixel) + frame(14, 10, pixel);
    // The length is right, 4 + 16 = 20, but the count covers only 10 of the 16 bytes and leaves 6
    // over.
    QTest::newRow("a string not filling its block") << frame(20, 10, pixel + QByteArray(6, 'x'));
    // Length and count agree, 4 + 9 = 13, but characters take two bytes each, so nine bytes cannot
    // be a text.
    QTest::newRow("an odd byte count") << frame(13, 9, pixel.left(9));
    // The numbers agree here too, 4 + 4996 = 5000, so only the size can be the reason for closing.
    QTest::newRow("a block over 4096 bytes") << frame(5000, 4996, QByteArray(4996, 'a'));
    // A length of 2 leaves no room for the four-byte count.
    QTest::newRow("a block too short for a count") << QByteArray::fromHex("0002aaaa");
}

void NetworkExporterTest::malformedBlocksClose()
{
    QFETCH(QByteArray, block);
    auto exporter = makeExporter();
    QSignalSpy found(exporter.get(), &CNetworkExporter::foundNewDevice);
    DeviceClient client(exporter->tcpPort());
    client.write(block);
    // Once the connection is closed the block has been judged, so the count of zero below is
    // final.
    QVERIFY(client.closedByPeer());
    QCOMPARE(found.count(), 0);
}

void NetworkExporterTest::seventeenthConnectionIsClosed()
{
    auto exporter = makeExporter();
    std::vector<std::unique_ptr<DeviceClient>> clients;
    for (int i = 0; i < CNetworkExporter::maximumConnections + 1; ++i)
        clients.push_back(std::make_unique<DeviceClient>(exporter->tcpPort()));
    // The system completes the connections before the exporter has accepted them. The exporter
    // gets its turn during this wait, so the states of the others mean something only afterwards.
    QVERIFY(clients.back()->closedByPeer());
    for (int i = 0; i < CNetworkExporter::maximumConnections; ++i)
        QCOMPARE(clients[i]->socket.state(), QAbstractSocket::ConnectedState);
}

void NetworkExporterTest::sameNamePrefixesReachTheirOwnDevice()
{
    auto exporter = makeExporter();
    Window window(exporter.get());
    QSignalSpy deleted(exporter.get(), &CNetworkExporter::deviceDeleted);
    // Held by pointer so that this phone can hang up in the middle of the test.
    auto first = std::make_unique<DeviceClient>(exporter->tcpPort(), QStringLiteral("127.0.0.1"));
    DeviceClient second(exporter->tcpPort(), QStringLiteral("127.0.0.10"));
    first->say(QStringLiteral("Pixel"));
    second.say(QStringLiteral("Pixel 7"));
    QTRY_COMPARE(window.actions.size(), 2);
    QAction* pixel = window.action(QStringLiteral("Pixel"));
    QAction* pixel7 = window.action(QStringLiteral("Pixel 7"));
    QCOMPARE(exporter->deviceAddress(pixel), QHostAddress(QStringLiteral("127.0.0.1")));
    QCOMPARE(exporter->deviceAddress(pixel7), QHostAddress(QStringLiteral("127.0.0.10")));

    exporter->confirmDevice(pixel7);
    exporter->sendMsg(m_package, pixel7);
    QVERIFY(second.read().startsWith(QLatin1String("0x1_")));
    // The name "Pixel" is the beginning of "Pixel 7", so a lookup by prefix could have sent the
    // command here.
    QVERIFY(first->read(300).isNull());

    first.reset();
    QTRY_COMPARE(deleted.count(), 1);
    // The signal hands over the action itself. Window still owns it, so the pointer stays valid
    // for the calls below.
    QCOMPARE(deleted.constFirst().constFirst().value<QAction*>(), pixel);
    QCOMPARE(exporter->deviceAddress(pixel), QHostAddress());
    QCOMPARE(exporter->deviceAddress(pixel7), QHostAddress(QStringLiteral("127.0.0.10")));

    // The closed device's entry sends nothing and starts nothing.
    exporter->packageServer()->stop();
    exporter->confirmDevice(pixel);
    exporter->sendMsg(m_package, pixel);
    QVERIFY(!exporter->isServing());
    QVERIFY(second.read(300).isNull());
}

void NetworkExporterTest::sendNeedsConfirmationAndCarriesTheLogin()
{
    auto exporter = makeExporter();
    Window window(exporter.get());
    CAuthorizationItem account;
    QObject::connect(&account, &CAuthorizationItem::loginChanged, exporter.get(), &CNetworkExporter::userLoginChanged);
    DeviceClient client(exporter->tcpPort());
    client.say(QStringLiteral("My iPhone"));
    QTRY_VERIFY(window.action(QStringLiteral("My iPhone")));
    QAction* action = window.action(QStringLiteral("My iPhone"));

    // Without confirmation neither the server starts nor the phone hears anything.
    exporter->sendMsg(m_package, action);
    QVERIFY(!exporter->isServing());
    QVERIFY(client.read(300).isNull());

    exporter->confirmDevice(action);
    exporter->sendMsg(m_package, action);
    const QString command = client.read();
    // After "0x1_" come the time stamp, a colon, the server's port, the file's path and the login,
    // with -1 in the login's place while there is none.
    const QRegularExpression form(QStringLiteral("^0x1_(\\d+):(\\d+)/demo\\.vxa-1$"));
    const QRegularExpressionMatch match = form.match(command);
    QVERIFY2(match.hasMatch(), qPrintable(command));
    QCOMPARE(match.captured(2).toInt(), int(m_config.httpPort));
    QCOMPARE(match.captured(1).toLongLong(), exporter->timeStamp());

    account.setLogin(QStringLiteral("a@b.c"));
    exporter->sendMsg(m_package, action);
    QVERIFY(client.read().endsWith(QLatin1String("/demo.vxaa@b.c")));
    account.setLogin(QString());
    exporter->sendMsg(m_package, action);
    QVERIFY(client.read().endsWith(QLatin1String("/demo.vxa-1")));
}

void NetworkExporterTest::progressComesOnlyFromTheLaunchedDevice()
{
    auto exporter = makeExporter();
    Window window(exporter.get());
    QSignalSpy values(exporter.get(), &CNetworkExporter::progressUpdate);
    QSignalSpy started(exporter.get(), &CNetworkExporter::uploadStarted);
    QSignalSpy ended(exporter.get(), &CNetworkExporter::uploadEnded);
    DeviceClient target(exporter->tcpPort());
    DeviceClient other(exporter->tcpPort(), QStringLiteral("127.0.0.10"));
    other.say(QStringLiteral("Tablet"));
    // Sent before any launch, on the connection that is launched later; the 40 must not appear
    // among the values.
    target.say(QStringLiteral("0x2_40"));
    QVERIFY(launch(target, window, QStringLiteral("Phone")).startsWith(QLatin1String("0x1_")));

    other.say(QStringLiteral("0x2_60"));
    // The 20 is dropped because progress does not go back from 30, and the 60 because it comes
    // from the other phone. After 100 the exporter adds a 0 of its own, which gives 30, 50, 100,
    // 0.
    for (const char* step : {"0x2_30", "0x2_20", "0x2_50", "0x2_100"})
        target.say(QString::fromLatin1(step));
    QTRY_COMPARE(ended.count(), 1);
    // The two phones use separate connections, so the other one's text may arrive after the end;
    // the wait gives a wrong value time to show.
    QTest::qWait(100);
    QList<int> seen;
    for (const QList<QVariant>& call : qAsConst(values))
        seen << call.constFirst().toInt();
    QCOMPARE(seen, (QList<int>{30, 50, 100, 0}));
    QCOMPARE(started.count(), 1);

    // The next download starts from nothing again.
    target.say(QStringLiteral("0x2_10"));
    // A 10 would be a step back after 100, so its being reported shows that the end reset the
    // progress.
    QTRY_COMPARE(started.count(), 2);
    QCOMPARE(values.constLast().constFirst().toInt(), 10);
}

void NetworkExporterTest::serverAnswersOnlyTheFileToTheDevice_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("status");
    QTest::newRow("the package") << "/demo.vxa" << "127.0.0.1" << "200";
    QTest::newRow("the package, percent-encoded") << "/demo%2Evxa" << "127.0.0.1" << "200";
    QTest::newRow("the folder") << "/" << "127.0.0.1" << "404";
    QTest::newRow("a way out of the folder") << "/../x" << "127.0.0.1" << "404";
    QTest::newRow("another file of the folder") << "/other.txt" << "127.0.0.1" << "404";
    QTest::newRow("the package to another address") << "/demo.vxa" << "127.0.0.10" << "403";
}

void NetworkExporterTest::serverAnswersOnlyTheFileToTheDevice()
{
    QFETCH(QString, path);
    QFETCH(QString, from);
    QFETCH(QString, status);
    const QString curl = QStandardPaths::findExecutable(QStringLiteral("curl"));
    if (curl.isEmpty())
        QSKIP("curl is not installed");
    // This file lies next to the package with a content that is easy to recognise, so any leak
    // from the folder shows in the body.
    QFile other(m_dir.filePath(QStringLiteral("other.txt")));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.write("secret");
    other.close();
    // A pkill first in PATH records any call: the server must be ended by its handle only.
    const QString shims = m_dir.filePath(QStringLiteral("shims"));
    QDir().mkpath(shims);
    QFile pkill(shims + QStringLiteral("/pkill"));
    QVERIFY(pkill.open(QIODevice::WriteOnly));
    pkill.write(QStringLiteral("#!/bin/sh\ntouch '%1/pkill-called'\n").arg(shims).toUtf8());
    pkill.close();
    pkill.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray path0 = qgetenv("PATH");
    // The server's process inherits this PATH, and so would any command the exporter runs while
    // starting or restarting it.
    qputenv("PATH", shims.toUtf8() + ':' + path0);

    auto exporter = makeExporter();
    Window window(exporter.get());
    DeviceClient client(exporter->tcpPort());
    QVERIFY(launch(client, window, QStringLiteral("Phone")).startsWith(QLatin1String("0x1_")));
    // A second send restarts the server the same way.
    exporter->sendMsg(m_package, window.action(QStringLiteral("Phone")));
    QVERIFY(!client.read().isNull());
    qputenv("PATH", path0);

    const QString body = m_dir.filePath(QStringLiteral("body"));
    QProcess get;
    // --path-as-is keeps curl from tidying "/../x" into "/x" before it is sent, and --interface
    // sets the source address the server sees. The body goes to a file, so standard output holds
    // the status code alone.
    get.start(curl, {QStringLiteral("-s"), QStringLiteral("--path-as-is"), QStringLiteral("--interface"), from,
                     QStringLiteral("-o"), body, QStringLiteral("-w"), QStringLiteral("%{http_code}"),
                     QStringLiteral("http://127.0.0.1:%1%2").arg(m_config.httpPort).arg(path)});
    // Blocking is fine here, because the server is a process of its own and does not need this
    // event loop.
    QVERIFY(get.waitForFinished(serverWait));
    QCOMPARE(QString::fromLatin1(get.readAllStandardOutput()), status);
    QFile received(body);
    QVERIFY(received.open(QIODevice::ReadOnly));
    const QByteArray bytes = received.readAll();
    if (status == QLatin1String("200")) {
        QFile package(m_package);
        QVERIFY(package.open(QIODevice::ReadOnly));
        QCOMPARE(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256),
                 QCryptographicHash::hash(package.readAll(), QCryptographicHash::Sha256));
    } else {
        // A refusal must not name the package either, as a folder listing would.
        QVERIFY(!bytes.contains("demo.vxa"));
        QVERIFY(!bytes.contains("secret"));
    }
    QVERIFY(!QFile::exists(shims + QStringLiteral("/pkill-called")));
}

void NetworkExporterTest::announcements()
{
    // Counts the "0x0" datagrams that arrive within the given time. The wait inside runs the event
    // loop, which the exporter's timer needs.
    const auto datagrams = [this](int milliseconds) {
        int count = 0;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < milliseconds) {
            QTest::qWait(20);
            while (m_announcements.hasPendingDatagrams()) {
                QByteArray datagram(int(m_announcements.pendingDatagramSize()), '\0');
                m_announcements.readDatagram(datagram.data(), datagram.size());
                if (datagram == "0x0")
                    ++count;
            }
        }
        return count;
    };
    {
        auto exporter = makeExporter(1000);
        const int count = datagrams(3500);
        // A period of 1000 ms fits three times into 3500 ms; one more or less is allowed for
        // timing on a busy machine.
        QVERIFY2(count >= 2 && count <= 4, qPrintable(QString::number(count)));
    }
    // With the period far away, the one announcement comes from the server start.
    auto exporter = makeExporter(3600000);
    Window window(exporter.get());
    // Shows that nothing is announced merely because the exporter was made, so the one counted
    // below belongs to the launch.
    QCOMPARE(datagrams(100), 0);
    DeviceClient client(exporter->tcpPort());
    QVERIFY(launch(client, window, QStringLiteral("Phone")).startsWith(QLatin1String("0x1_")));
    // Datagrams wait in the socket until they are read, so one sent during the launch is still
    // counted here.
    QCOMPARE(datagrams(300), 1);
}

void NetworkExporterTest::serverEndsWithItsOwner()
{
    // The exporter going ends its server.
    qint64 pid = 0;
    {
        auto exporter = makeExporter();
        Window window(exporter.get());
        DeviceClient client(exporter->tcpPort());
        QVERIFY(launch(client, window, QStringLiteral("Phone")).startsWith(QLatin1String("0x1_")));
        pid = exporter->packageServer()->processId();
        QVERIFY(pid > 0);
    }
    // There is no waiting here: the server has to be gone by the time the exporter's destructor
    // returns.
    QVERIFY(processGone(pid));

    // A program killed outright cannot end its server; the server notices and ends itself.
    QProcess holder;
    // Starts this same test program in its other role. The port is free again, since the first
    // server has ended.
    holder.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--hold-server"), m_package, QString::number(m_config.httpPort)});
    QVERIFY(holder.waitForReadyRead(serverWait));
    pid = holder.readLine().trimmed().toLongLong();
    QVERIFY(pid > 0);
    // The server has to be seen alive first, or finding it gone later would prove nothing.
    QVERIFY(!processGone(pid));
    ::kill(pid_t(holder.processId()), SIGKILL);
    QVERIFY(holder.waitForFinished(5000));
    // The server has to notice the loss of its owner by itself, which takes a moment, so this
    // polls for up to two seconds.
    QVERIFY(QTest::qWaitFor([pid] { return processGone(pid); }, 2000));
}

void NetworkExporterTest::missingFileSendsNothing()
{
    auto exporter = makeExporter();
    Window window(exporter.get());
    DeviceClient client(exporter->tcpPort());
    client.say(QStringLiteral("Phone"));
    QTRY_VERIFY(window.action(QStringLiteral("Phone")));
    QAction* action = window.action(QStringLiteral("Phone"));
    exporter->confirmDevice(action);
    // An empty path, a folder and a file that does not exist. The device is confirmed already, so
    // the path is the only reason left to refuse.
    for (const QString& path : {QString(), m_dir.path(), m_dir.filePath(QStringLiteral("missing.vxa"))}) {
        exporter->sendMsg(path, action);
        QVERIFY(!exporter->isServing());
    }
    QVERIFY(client.read(300).isNull());
}

void NetworkExporterTest::failedStartSaysWhy_data()
{
    QTest::addColumn<bool>("fileThere");
    QTest::addColumn<bool>("portTaken");
    QTest::addColumn<QString>("why");
    // Each row leaves exactly one reason to fail: here the file exists and the port is held, in
    // the next the port is free and the file is absent.
    QTest::newRow("port taken") << true << true << QStringLiteral("cannot listen on 127.0.0.1:");
    QTest::newRow("file gone") << false << false << QStringLiteral("no such file: ");
}

// The server's own words on why it did not start reach the author with the failure.
void NetworkExporterTest::failedStartSaysWhy()
{
    QFETCH(bool, fileThere);
    QFETCH(bool, portTaken);
    QFETCH(QString, why);
    QTcpServer holder;
    QVERIFY(holder.listen(QHostAddress::LocalHost));
    // Read before the close below, after which serverPort() would return 0.
    const quint16 port = holder.serverPort();
    if (!portTaken)
        holder.close();
    CPackageServer server;
    server.setReadyTimeout(serverWait);
    QSignalSpy ready(&server, &CPackageServer::ready);
    QSignalSpy failed(&server, &CPackageServer::failed);
    server.start(fileThere ? m_package : m_dir.filePath(QStringLiteral("gone.vxa")), port,
                 QHostAddress(QHostAddress::LocalHost), QHostAddress(QHostAddress::LocalHost));
    // The spy waits for a signal that comes after this call, so the test relies on start()
    // returning before the failure is reported.
    QVERIFY(failed.wait(serverWait));
    QCOMPARE(ready.count(), 0);
    const QString reason = failed.first().first().toString();
    QVERIFY2(reason.startsWith(QLatin1String("The package server ended before it was ready.")), qPrintable(reason));
    QVERIFY2(reason.contains(why), qPrintable(reason));
    QVERIFY(!server.isRunning());
}

// Started by the test with "--hold-server <file> <port>": runs a package server, prints its
// process id and waits to be killed.
static int holdServer(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    CPackageServer server;
    server.setReadyTimeout(serverWait);
    // The process id is printed only once the server is ready, so the waiting test knows both at
    // once. Qt::endl flushes, without which the line could stay in the buffer of the pipe.
    QObject::connect(&server, &CPackageServer::ready, &app, [&server] {
        QTextStream(stdout) << server.processId() << Qt::endl;
    });
    // Ending at once on failure also ends the other side's wait for output early, instead of after
    // its full timeout.
    QObject::connect(&server, &CPackageServer::failed, &app, [&app] { app.exit(1); });
    server.start(QString::fromLocal8Bit(argv[2]), quint16(QByteArray(argv[3]).toUInt()),
                 QHostAddress(QHostAddress::LocalHost), QHostAddress(QHostAddress::LocalHost));
    return app.exec();
}

int main(int argc, char** argv)
{
    // Decided before QApplication is made, because holdServer makes its own application object and
    // a process may have only one. The four arguments are the program, the flag, the file and the
    // port.
    if (argc == 4 && qstrcmp(argv[1], "--hold-server") == 0)
        return holdServer(argc, argv);
    QApplication app(argc, argv);
    NetworkExporterTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_networkexporter.moc"

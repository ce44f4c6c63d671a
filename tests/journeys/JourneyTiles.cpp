/*
 * A small HTTP server in its own thread paints a tile for each valid request and logs it, while
 * the journey's thread reads that log under a mutex. A mark is a position in the log, taken before
 * an action so that later requests can be told from earlier ones. The same level colours serve to
 * paint the tiles and to recognise them in screenshots, which lets the zooming compare what was
 * asked for with what shows.
 */
#include "JourneyTiles.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QMutexLocker>
#include <QPainter>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <memory>

namespace {

// Far from each other and from what the editor and the map's own grid show around a map.
const QColor levelColours[] = {QColor(0x79, 0x55, 0x48), QColor(0xf9, 0xa8, 0x25), QColor(0x43, 0xa0, 0x47),
                               QColor(0x00, 0x83, 0x8f), QColor(0xc2, 0x18, 0x5b), QColor(0x5e, 0x35, 0xb1)};

} // namespace

JourneyTiles::JourneyTiles()
{
    m_thread.setObjectName(QStringLiteral("JourneyTiles"));
    m_server = new QTcpServer;
    // From here on the server is used and deleted in its thread; it has no parent, which
    // moveToThread requires.
    m_server->moveToThread(&m_thread);
    m_thread.start();
    // The listening socket is made in the server's thread, where its notifier runs.
    QMetaObject::invokeMethod(
        m_server,
        [this] {
            QObject::connect(m_server, &QTcpServer::newConnection, m_server, [this] {
                // One signal may stand for several waiting connections, so the queue is emptied.
                while (QTcpSocket* socket = m_server->nextPendingConnection())
                    answer(socket);
            });
            // Port 0 lets the system pick a free port, so that journeys running side by side do
            // not collide.
            if (m_server->listen(QHostAddress::LocalHost, 0))
                m_port = m_server->serverPort();
        },
        Qt::BlockingQueuedConnection);
    // The blocking call has returned, so the port is settled; it is not written again, and url()
    // reads it without the lock.
    if (m_port == 0)
        qWarning("the tile service could not listen on 127.0.0.1");
}

JourneyTiles::~JourneyTiles()
{
    // This must come before quit(): the blocking call needs the thread's event loop to run it. The
    // sockets are children of the server and go with it, so no handler uses this object
    // afterwards.
    QMetaObject::invokeMethod(m_server, [this] { delete m_server; }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

QString JourneyTiles::url() const { return QStringLiteral("http://127.0.0.1:%1/tiles/").arg(m_port); }

int JourneyTiles::mark() const
{
    QMutexLocker locker(&m_lock);
    return m_asked.size();
}

QList<JourneyTile> JourneyTiles::askedSince(int mark) const
{
    // Hands out a copy, so callers walk it without holding the lock while new requests arrive.
    QMutexLocker locker(&m_lock);
    return m_asked.mid(mark);
}

bool JourneyTiles::asked(int level, int mark) const
{
    for (const JourneyTile& tile : askedSince(mark)) {
        if (tile.level == level)
            return true;
    }
    return false;
}

QColor JourneyTiles::colour(int level)
{
    constexpr int known = int(sizeof(levelColours) / sizeof(levelColours[0]));
    // Levels beyond the table step round the colour wheel: level 8 gives 376 % 360, hue 16.
    return level >= 0 && level < known ? levelColours[level] : QColor::fromHsv((level * 47) % 360, 220, 200);
}

int JourneyTiles::levelShown(const QRect& map)
{
    // The map's edges may show its border or a neighbour.
    const QRect inside = map.adjusted(map.width() / 10, map.height() / 10, -map.width() / 10, -map.height() / 10);
    // One grab serves every level, so all are judged against the same picture.
    const QImage screen = Hand::grab();
    for (int level = 0; level <= 20; ++level) {
        if (Hand::share(screen, inside, colour(level)) > 0.5)
            return level;
    }
    return -1;
}

bool JourneyTiles::waitUntilShown(const QRect& map, int level, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    // The screen is looked at before the clock, so even a timeout of 0 gets one look.
    while (levelShown(map) != level) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QTest::qWait(100);
    }
    return true;
}

QString JourneyTiles::zoomInTo(JourneyProgram& program, const QRect& map, int level, int mark,
                               const QString& application) const
{
    // A notch zooms a tenth of a level or so; far more than enough notches to get there.
    constexpr int maxNotches = 80;
    // How long a person looks at the map for the asked tiles before turning on.
    constexpr int lookMs = 3000;
    for (int notch = 0; notch < maxNotches && program.isRunning(); ++notch) {
        // The log is checked first because it is quick: the wait of up to lookMs is spent only
        // once the level has been asked for. Tiles requested before the mark do not count, even if
        // they are on the screen.
        if (asked(level, mark) && waitUntilShown(map, level, lookMs))
            return QString();
        Hand::wheel(map.center(), 1);
        // The program answers a look after the notch that came before it.
        program.look(application);
    }
    // Each level is named once, in the order it was first asked for.
    QStringList levels;
    for (const JourneyTile& tile : askedSince(mark)) {
        if (!levels.contains(QString::number(tile.level)))
            levels << QString::number(tile.level);
    }
    return QStringLiteral("after %1 notches of the wheel the map shows level %2; levels asked for: %3")
        .arg(maxNotches)
        .arg(levelShown(map))
        .arg(levels.isEmpty() ? QStringLiteral("none") : levels.join(QStringLiteral(", ")));
}

void JourneyTiles::answer(QTcpSocket* socket)
{
    // A request may arrive in pieces; the handler's copies share this buffer, which lives as long
    // as the connection to the slot.
    auto head = std::make_shared<QByteArray>();
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, head] {
        head->append(socket->readAll());
        const int end = head->indexOf("\r\n\r\n");
        if (end < 0)
            return;
        // "GET /tiles/3/4/2.png " gives level 3, x 4, y 2; a query after the name is accepted too.
        static const QRegularExpression tile(QStringLiteral("^GET /tiles/(\\d+)/(\\d+)/(\\d+)\\.png[ ?]"));
        const QRegularExpressionMatch match = tile.match(QString::fromLatin1(head->left(end)));
        head->clear();
        QByteArray reply;
        if (match.hasMatch()) {
            const JourneyTile asked{match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt()};
            {
                // The tile is logged before its reply is written, so a tile that shows is already
                // in the log. The lock is released before the slower painting.
                QMutexLocker locker(&m_lock);
                m_asked << asked;
            }
            const QByteArray body = png(asked.level);
            reply = "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: " + QByteArray::number(body.size())
                    + "\r\nConnection: close\r\n\r\n" + body;
        } else {
            reply = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        }
        socket->write(reply);
        // Closes only after the pending reply has been written, as "Connection: close" announces.
        socket->disconnectFromHost();
    });
}

QByteArray JourneyTiles::png(int level)
{
    QImage image(256, 256, QImage::Format_RGB32);
    image.fill(colour(level).darker(150));
    QPainter painter(&image);
    // The plain colour covers 252 x 252 of 256 x 256 pixels, about 97 %, so the edges hardly lower
    // the share levelShown() measures.
    painter.fillRect(image.rect().adjusted(2, 2, -2, -2), colour(level));
    // Painting has to end before the image is saved.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

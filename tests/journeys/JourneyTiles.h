#pragma once

// A map tile service on 127.0.0.1 for the journeys: "<url>z/x/y.png" answers a 256 x 256 PNG
// tile in one colour per zoom level, with a darker edge, so that a screenshot tells which level
// a map draws and where its tiles meet. It answers from a thread of its own: the programs get
// their tiles while the journey waits for xdotool or for a screen map. It keeps every tile asked
// for, in the order asked.

#include "Journey.h"

#include <QColor>
#include <QList>
#include <QMutex>
#include <QString>
#include <QThread>

class QTcpServer;
class QTcpSocket;

struct JourneyTile
{
    int level = 0;
    int x = 0;
    int y = 0;
};

class JourneyTiles
{
public:
    JourneyTiles();
    ~JourneyTiles();
    JourneyTiles(const JourneyTiles&) = delete;
    JourneyTiles& operator=(const JourneyTiles&) = delete;

    // The address to configure as the "maptiles" service.
    QString url() const;
    // How many tiles were asked for so far: a mark to count from.
    int mark() const;
    // The tiles asked for since `mark`.
    QList<JourneyTile> askedSince(int mark) const;
    // Whether a tile of `level` was asked for since `mark`.
    bool asked(int level, int mark = 0) const;

    // The colour of the tiles of a zoom level.
    static QColor colour(int level);
    // The level whose tiles cover most of the inside of `map` on the screen now; -1 when none
    // covers half of it.
    static int levelShown(const QRect& map);
    // Waits until the tiles of `level` cover most of `map`.
    static bool waitUntilShown(const QRect& map, int level, int timeoutMs = kHangMs);

    // Zooms the map at `map` in as a person does, with the wheel over it, a notch at a time,
    // until the program (or the program it started that `application` names) has asked for tiles
    // of `level` since `mark` and shows them. Tiles of the next level may be asked for before
    // the map gets there: the wheel turns on until the level shows. Empty when it does, else
    // what went wrong.
    QString zoomInTo(JourneyProgram& program, const QRect& map, int level, int mark,
                     const QString& application = QString()) const;

private:
    void answer(QTcpSocket* socket);
    static QByteArray png(int level);

    QThread m_thread;
    QTcpServer* m_server = nullptr; // lives in m_thread
    quint16 m_port = 0;
    mutable QMutex m_lock;
    QList<JourneyTile> m_asked;
};

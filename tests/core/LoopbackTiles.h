#pragma once

// A map tile service on 127.0.0.1 for tests: "<url>z/x/y.png" answers a 256 x 256 PNG tile of
// one colour per zoom level, so that a screenshot tells which level a map draws.

#include "LoopbackHttp.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QRegularExpression>
#include <QSet>

class LoopbackTiles
{
public:
    LoopbackTiles()
    {
        m_http.fallback = [this](const QByteArray& path) {
            static const QRegularExpression tile(QStringLiteral("^/tiles/(\\d+)/(\\d+)/(\\d+)\\.png$"));
            const QRegularExpressionMatch match = tile.match(QString::fromLatin1(path));
            if (!match.hasMatch())
                return LoopbackRoute{404, "not found", {}};
            const int level = match.captured(1).toInt();
            m_levels.insert(level);
            return LoopbackRoute{200, png(level), {}};
        };
    }

    // The address to configure as the tile service.
    QString url() const { return m_http.url(QStringLiteral("/tiles/")); }
    bool asked(int level) const { return m_levels.contains(level); }

    // The colour of the tiles of a zoom level.
    static QColor colour(int level) { return QColor::fromHsv((level * 47) % 360, 220, 230); }

private:
    static QByteArray png(int level)
    {
        QImage image(256, 256, QImage::Format_RGB32);
        image.fill(colour(level));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }

    LoopbackHttp m_http;
    QSet<int> m_levels;
};

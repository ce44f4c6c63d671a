#pragma once

// A phone's portrait photo, made on the spot: a picture with a pattern that shows which way up
// it is (the top-left quarter green, the rest of the top half red, the bottom half blue), stored
// as a phone held upright stores it: the pixels a quarter turn to the left, and an EXIF
// Orientation 6 in the JPEG's APP1 segment saying to turn them a quarter to the right.

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTransform>

namespace OrientedPhoto {

// The picture as a person should see it.
inline QImage upright(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    const int halfWidth = size.width() / 2;
    const int halfHeight = size.height() / 2;
    QPainter painter(&image);
    painter.fillRect(0, 0, size.width(), halfHeight, QColor(Qt::red));
    painter.fillRect(0, 0, halfWidth, halfHeight, QColor(Qt::green));
    painter.fillRect(0, halfHeight, size.width(), size.height() - halfHeight, QColor(Qt::blue));
    return image;
}

// An Exif APP1 segment holding one tag, the orientation (big-endian TIFF, one IFD entry).
inline QByteArray exifSegment(quint16 orientation)
{
    const char body[] = {
        'E', 'x', 'i', 'f', 0, 0,                                       // Exif header
        'M', 'M', 0, 42, 0, 0, 0, 8,                                    // TIFF header, IFD0 at 8
        0, 1,                                                           // one entry
        0x01, 0x12, 0, 3, 0, 0, 0, 1, char(orientation >> 8), char(orientation & 0xff), 0, 0, // SHORT
        0, 0, 0, 0};                                                    // no next IFD
    QByteArray segment("\xff\xe1", 2);
    const int length = int(sizeof(body)) + 2;
    segment.append(char(length >> 8)).append(char(length & 0xff));
    segment.append(body, int(sizeof(body)));
    return segment;
}

// `picture` as a phone stores it: its pixels a quarter turn to the left, tagged with
// orientation 6. Empty when the JPEG cannot be made.
inline QByteArray sidewaysJpeg(const QImage& picture)
{
    const QImage stored = picture.transformed(QTransform().rotate(-90));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    if (!buffer.open(QIODevice::WriteOnly) || !stored.save(&buffer, "JPEG", 95) || !jpeg.startsWith("\xff\xd8"))
        return QByteArray();
    // Right after the start-of-image marker, where cameras put it.
    return jpeg.left(2) + exifSegment(6) + jpeg.mid(2);
}

// Writes the tagged photo of an upright picture of `size` to `path`.
inline bool write(const QString& path, const QSize& size)
{
    const QByteArray jpeg = sidewaysJpeg(upright(size));
    QFile file(path);
    return !jpeg.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(jpeg) == jpeg.size();
}

// The name of the pattern's colour a pixel shows, or "other".
inline QString colourName(const QColor& colour)
{
    const auto near = [&colour](int r, int g, int b) {
        return qAbs(colour.red() - r) < 70 && qAbs(colour.green() - g) < 70 && qAbs(colour.blue() - b) < 70;
    };
    if (near(255, 0, 0))
        return QStringLiteral("red");
    if (near(0, 255, 0))
        return QStringLiteral("green");
    if (near(0, 0, 255))
        return QStringLiteral("blue");
    return QStringLiteral("other");
}

// How the picture shows inside `area` of a screenshot: the colours at the middles of the
// quarters of the smallest rectangle that holds every pixel of the pattern's colours, top
// left, top right, bottom left, bottom right. "green red blue blue" when it is upright.
inline QString reading(const QImage& shot, const QRect& area)
{
    QRect found;
    const QRect inside = area.intersected(shot.rect());
    for (int y = inside.top(); y <= inside.bottom(); y += 2) {
        for (int x = inside.left(); x <= inside.right(); x += 2) {
            if (colourName(shot.pixelColor(x, y)) != QLatin1String("other"))
                found |= QRect(x, y, 1, 1);
        }
    }
    if (found.width() < 8 || found.height() < 8)
        return QStringLiteral("no picture");
    QStringList colours;
    for (const double fy : {0.25, 0.75}) {
        for (const double fx : {0.25, 0.75})
            colours << colourName(shot.pixelColor(found.left() + int(found.width() * fx),
                                                  found.top() + int(found.height() * fy)));
    }
    return colours.join(QLatin1Char(' '));
}

inline QString uprightReading() { return QStringLiteral("green red blue blue"); }

} // namespace OrientedPhoto

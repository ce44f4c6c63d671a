#pragma once

#include <QByteArray>
#include <QString>

// The frame of the device control connection: a 16-bit big-endian length, then that many bytes
// holding one serialised string (a 32-bit big-endian byte count, then UTF-16 big-endian).
class CDevicePreviewBlock
{
public:
    // Blocks above this are refused: no message of the protocol comes near it.
    static constexpr int maximumSize = 4096;

    enum Result { Incomplete, Complete, Invalid };

    static QByteArray encode(const QString& text);
    // Takes one block from the front of `buffer` into `text`. Incomplete leaves the buffer as it
    // was; Invalid means the peer does not speak the protocol and the connection should close.
    static Result take(QByteArray& buffer, QString* text);
};

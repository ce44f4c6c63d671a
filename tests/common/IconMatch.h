#pragma once

// Comparing a widget's icon with the picture at a resource path.

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace IconMatch {

// True when the icon, drawn at `size` in `mode`, is not empty and equals the file's picture
// drawn at the same size.
inline bool sameIcon(const QIcon& icon, const QString& path, const QSize& size, QIcon::Mode mode = QIcon::Normal)
{
    const QImage actual = icon.pixmap(size, mode).toImage();
    const QImage expected = QIcon(path).pixmap(size).toImage();
    return !actual.isNull() && actual == expected;
}

} // namespace IconMatch

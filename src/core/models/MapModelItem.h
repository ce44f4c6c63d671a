#pragma once

#include <QMetaType>
#include <QString>

// One point of a block's map-points model: a position in fractions of the
// block (x, y), an optional key, a text and a file (a name in the project's
// media folder, or an address). Galleries keep one image per point, dioramas
// their pins, components their items.
struct MapModelItem
{
    double x = 0.0;
    double y = 0.0;
    QString key;
    QString text;
    QString file;

    bool operator==(const MapModelItem& other) const
    {
        return x == other.x && y == other.y && key == other.key && text == other.text
               && file == other.file;
    }
    bool operator!=(const MapModelItem& other) const { return !(*this == other); }
};

Q_DECLARE_METATYPE(MapModelItem)

#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

// Loads the catalogue's object icons and tree marks from the designer resources, scaled to a
// size keeping their aspect ratio and kept in QPixmapCache, with the keys and behaviour of the
// editor's icon provider, which takes this role over once the content tree has one.
// GUI thread only.
class CCatalogueIconLoader
{
public:
    // The tree marks: 0 scripts, 1 user QML (also drawn for a database).
    enum DesignerIcon { ScriptMark = 0, QmlMark = 1 };

    // The image at the path, cached under "<path>-<w>x<h>"; a null pixmap when the file
    // cannot be read. SVG files are drawn at the target size.
    static QPixmap getIcon(const QString& path, const QSize& size);
    // A tree mark, cached under "DesignerIcon<mark>-<w>x<h>"; any value but 0 is the QML mark.
    static QPixmap getIcon(DesignerIcon mark, const QSize& size);

    // Makes the designer resources available (they live in this static library).
    static void ensureResources();
};

#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

// The designer icons that the object icons of the content tree and the scripting panels are
// drawn from: any image file, or one of the two tree marks, scaled to a size keeping the
// aspect ratio and kept in QPixmapCache, so each size of each file is loaded once. The one
// icon cache of the editor. GUI thread only.
class CIconProvider
{
public:
    // The tree marks: scripts, and user QML (also drawn for a database).
    enum DesignerIcon { ScriptIcon = 0, QmlIcon = 1 };

    // The resource of a mark; any value but ScriptIcon is the QML mark.
    static QString getIconUrl(DesignerIcon icon);
    // A mark, cached under "DesignerIcon<number>-<w>x<h>".
    static QPixmap getIcon(DesignerIcon icon, const QSize& size);
    // The image at the path, cached under "<path>-<w>x<h>"; a null pixmap when the file cannot
    // be read. SVG files are drawn at the target size.
    static QPixmap getIcon(const QString& fileName, const QSize& size);

    // Makes the designer resources available (they live in this static library).
    static void ensureResources();
};

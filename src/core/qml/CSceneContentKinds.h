#pragma once

#include "CoreExport.h"

#include <QList>
#include <QString>

class QObject;

// The views of the widget kinds, as a page item loads them: the file of each kind's view, the
// kinds whose views load off the first frame (Chromium, Qt 3D, charts, PDF rendering), and what
// a visual block needs to have something to show (a file, an address, a point with a file).
class QUILLORA_CORE_EXPORT CSceneContentKinds
{
public:
    static bool isHeavy(int kind);
    // Whether the kind's view shows the files of the block's points.
    static bool showsFiles(int kind);
    // The names of the content's properties whose value gives the kind something to show.
    static QList<const char*> subjects(int kind);
    // The file of a block's view, a chip or a placeholder (both only while editing), or "" for
    // none: a non-visual kind (19-26) has only its chip, a visual block with nothing to show no
    // view. `fileCount` counts the files of the block's points; only the kinds that show files
    // read it.
    static QString contentSource(int kind, const QObject* content, int fileCount, bool editing);
};

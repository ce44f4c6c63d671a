#pragma once

#include "CoreExport.h"

#include <QString>
#include <QVariantList>
#include <QVector3D>

class QObject;

// The models the 3D views have read, kept for the process: the shapes Qt 3D's scene loader made
// of each part as data (CModelShapes), with the parts' places and looks and the model's bounds.
// A view made anew for a model kept here (a model at rest touched, its page shown again in
// another size, a second block of the same file) has its scene's own shapes made of that data
// instead of having the loader parse the file again. A file is known by its path, size and time
// of change: a model written anew is read anew. The least recently used model goes first past
// kKeptBytes of vertex and index data.
class QUILLORA_CORE_EXPORT CModelStore
{
public:
    static constexpr qint64 kKeptBytes = 128 * 1024 * 1024;

    // Keeps the model just read from `file`: `parts` as CModelParts gives them, each "shape" the
    // scene loader's geometry renderer. A model kept already (read by another view at the same
    // time) stays as it is.
    static void keep(const QString& file, const QVariantList& parts);
    // The parts of the kept model of `file`, their shapes made anew under `holder` (a Qt 3D node
    // of the scene that shows them, which they go with) in the node returned; null, and nothing
    // made, when the model is not kept.
    static QObject* make(const QString& file, QObject* holder, QVariantList* parts);
    // The model's bounds in its own units, measured once: a view of a kept model is framed
    // before it draws.
    static void keepBounds(const QString& file, const QVector3D& centre, qreal radius);
    static bool bounds(const QString& file, QVector3D* centre, qreal* radius);
    // Lets every kept model go: the views' project is replaced.
    static void forget();
};

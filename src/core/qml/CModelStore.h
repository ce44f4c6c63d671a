#pragma once

#include "CoreExport.h"

#include <QString>
#include <QVariantList>
#include <QVector3D>

class QObject;

// The models the 3D views have read, kept for the process: the shapes Qt 3D's scene loader made
// of each part (its geometry with its vertex and index buffers), as they are, with the parts'
// places and looks and the model's bounds. A view made anew for a model kept here (a model at
// rest touched, its page shown again in another size, a second block of the same file) takes the
// shapes into its scene instead of having the loader parse the file again. Shapes are Qt 3D
// nodes: they are in one scene at a time, lent to it and given back as the scene goes; a view
// that finds its model lent reads the file itself. A file is known by its path, size and time of
// change: a model written anew is read anew. The least recently used model goes first past
// kKeptBytes of vertex and index data.
class QUILLORA_CORE_EXPORT CModelStore
{
public:
    static constexpr qint64 kKeptBytes = 128 * 1024 * 1024;

    // Keeps the model just read from `file`: `parts` as CModelParts gives them, each "shape" the
    // scene loader's geometry renderer, lent to the scene that read them. A model kept already
    // (lent to another view that read the file at the same time) stays as it is.
    static void keep(const QString& file, const QVariantList& parts);
    // Lends the kept shapes of `file` to the scene of `holder` (a Qt 3D node of it), under it:
    // false, and nothing lent, when the model is not kept or is lent to another scene.
    static bool lend(const QString& file, QObject* holder, QVariantList* parts);
    // Takes the shapes of `file` back out of the scene they were lent to, before it goes: when
    // they are those of `parts` (a view's), not another view's that read the same file.
    static void giveBack(const QString& file, const QVariantList& parts);
    // Forgets the model of `file` when it holds the shapes of `parts`, left to their scene.
    static void drop(const QString& file, const QVariantList& parts);
    // The model's bounds in its own units, measured once: a view of a kept model is framed
    // before it draws.
    static void keepBounds(const QString& file, const QVector3D& centre, qreal radius);
    static bool bounds(const QString& file, QVector3D* centre, qreal* radius);
    // Lets every kept model go: the views' project is replaced.
    static void forget();
};

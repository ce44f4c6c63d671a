#include "CModelStore.h"

#include <QCache>
#include <QDateTime>
#include <QFileInfo>
#include <QPointer>
#include <QSet>

namespace {

struct Model
{
    qint64 size = -1;
    QDateTime changed;
    // The shapes and the buffers kept with them that hang elsewhere in the loader's tree.
    QList<QPointer<QObject>> nodes;
    QVariantList parts;
    QVector3D centre;
    qreal radius = 0;
    bool lent = true;

    ~Model()
    {
        // Lent, they go with their scene.
        if (lent)
            return;
        for (const QPointer<QObject>& node : qAsConst(nodes))
            delete node.data();
    }
};

// Costs in KiB.
QCache<QString, Model>& keptModels()
{
    static QCache<QString, Model> models(int(CModelStore::kKeptBytes / 1024));
    return models;
}

// The kept model of `file` while the file is as it was read.
Model* currentModel(const QString& file)
{
    Model* model = file.isEmpty() ? nullptr : keptModels().object(file);
    if (!model)
        return nullptr;
    const QFileInfo info(file);
    if (info.size() == model->size && info.lastModified() == model->changed)
        return model;
    keptModels().remove(file);
    return nullptr;
}

// The model of `file` if it holds the shapes of `parts` (a view's), not those of another view.
Model* holding(const QString& file, const QVariantList& parts)
{
    Model* model = file.isEmpty() ? nullptr : keptModels().object(file);
    if (!model || model->parts.isEmpty() || parts.isEmpty())
        return nullptr;
    const QString shape = QStringLiteral("shape");
    return qvariant_cast<QObject*>(model->parts.first().toMap().value(shape)) == qvariant_cast<QObject*>(parts.first().toMap().value(shape))
               ? model
               : nullptr;
}

bool within(QObject* node, const QSet<QObject*>& roots)
{
    for (QObject* above = node; above; above = above->parent()) {
        if (roots.contains(above))
            return true;
    }
    return false;
}

// A Qt 3D node's parent is set through its own property: the scene it leaves and the one it
// joins are told.
void setNodeParent(QObject* node, QObject* parent)
{
    node->setProperty("parent", QVariant::fromValue(parent));
}

} // namespace

void CModelStore::keep(const QString& file, const QVariantList& parts)
{
    const QFileInfo info(file);
    // Read by several views at once: the first one's are kept, lent to its scene.
    if (file.isEmpty() || !info.isFile() || currentModel(file))
        return;
    auto* model = new Model;
    model->size = info.size();
    model->changed = info.lastModified();
    model->parts = parts;
    QSet<QObject*> shapes;
    for (const QVariant& value : parts) {
        if (QObject* shape = qvariant_cast<QObject*>(value.toMap().value(QStringLiteral("shape"))))
            shapes.insert(shape);
    }
    // The shapes, and the buffers their attributes read that hang outside them (a glTF file's
    // buffers are shared by its meshes); their bytes, as the attributes lay them out, are the
    // model's cost.
    qint64 bytes = 0;
    QSet<QObject*> buffers;
    for (QObject* shape : qAsConst(shapes)) {
        model->nodes.append(shape);
        QObject* geometry = qvariant_cast<QObject*>(shape->property("geometry"));
        if (!geometry)
            continue;
        for (QObject* attribute : geometry->children()) {
            if (!attribute->inherits("Qt3DRender::QAttribute"))
                continue;
            const uint stride = attribute->property("byteStride").toUInt();
            bytes += qint64(attribute->property("count").toUInt())
                     * (stride ? stride : attribute->property("vertexSize").toUInt() * 4);
            QObject* buffer = qvariant_cast<QObject*>(attribute->property("buffer"));
            if (buffer && !buffers.contains(buffer) && !within(buffer, shapes)) {
                buffers.insert(buffer);
                model->nodes.append(buffer);
            }
        }
    }
    // A model larger than the whole store is not kept (QCache refuses it, deleting the entry,
    // which leaves lent nodes to their scene).
    keptModels().insert(file, model, int(qMax<qint64>(1, bytes / 1024)));
}

bool CModelStore::lend(const QString& file, QObject* holder, QVariantList* parts)
{
    Model* model = currentModel(file);
    if (!model || model->lent || !holder)
        return false;
    for (const QPointer<QObject>& node : qAsConst(model->nodes)) {
        // A node deleted with a scene that went before its shapes were given back.
        if (!node) {
            keptModels().remove(file);
            return false;
        }
    }
    // The buffers first: the shapes' attributes find them in the scene.
    for (int i = model->nodes.size() - 1; i >= 0; --i)
        setNodeParent(model->nodes.at(i), holder);
    model->lent = true;
    *parts = model->parts;
    return true;
}

void CModelStore::giveBack(const QString& file, const QVariantList& parts)
{
    Model* model = holding(file, parts);
    if (!model || !model->lent)
        return;
    for (const QPointer<QObject>& node : qAsConst(model->nodes)) {
        if (!node) {
            keptModels().remove(file);
            return;
        }
    }
    for (const QPointer<QObject>& node : qAsConst(model->nodes))
        setNodeParent(node, nullptr);
    model->lent = false;
}

void CModelStore::drop(const QString& file, const QVariantList& parts)
{
    const Model* model = holding(file, parts);
    if (model && model->lent)
        keptModels().remove(file);
}

void CModelStore::keepBounds(const QString& file, const QVector3D& centre, qreal radius)
{
    if (Model* model = currentModel(file)) {
        model->centre = centre;
        model->radius = radius;
    }
}

bool CModelStore::bounds(const QString& file, QVector3D* centre, qreal* radius)
{
    const Model* model = currentModel(file);
    if (!model || model->radius <= 0)
        return false;
    *centre = model->centre;
    *radius = model->radius;
    return true;
}

void CModelStore::forget()
{
    keptModels().clear();
}

#include "CModelStore.h"

#include "CModelShapes.h"

#include <QCache>
#include <QDateTime>
#include <QFileInfo>
#include <QHash>

namespace {

struct KeptModel
{
    qint64 size = -1;
    QDateTime changed;
    CModelShapes shapes;
    // The parts, each "shape" its index in `shapes`.
    QVariantList parts;
    QVector3D centre;
    qreal radius = 0;
};

const QString& shapeKey()
{
    static const QString key = QStringLiteral("shape");
    return key;
}

// Costs in KiB.
QCache<QString, KeptModel>& keptModels()
{
    static QCache<QString, KeptModel> models(int(CModelStore::kKeptBytes / 1024));
    return models;
}

// The kept model of `file` while the file is as it was read.
KeptModel* currentModel(const QString& file)
{
    KeptModel* model = file.isEmpty() ? nullptr : keptModels().object(file);
    if (!model)
        return nullptr;
    const QFileInfo info(file);
    if (info.size() == model->size && info.lastModified() == model->changed)
        return model;
    keptModels().remove(file);
    return nullptr;
}

} // namespace

void CModelStore::keep(const QString& file, const QVariantList& parts)
{
    const QFileInfo info(file);
    // Read by several views at once: the first one's are kept.
    if (file.isEmpty() || !info.isFile() || currentModel(file))
        return;
    auto* model = new KeptModel;
    model->size = info.size();
    model->changed = info.lastModified();
    // A shape shared by several parts is kept once.
    QList<QObject*> shapes;
    QHash<QObject*, int> indices;
    for (const QVariant& value : parts) {
        QVariantMap part = value.toMap();
        QObject* shape = qvariant_cast<QObject*>(part.value(shapeKey()));
        if (!shape)
            continue;
        auto found = indices.constFind(shape);
        if (found == indices.constEnd()) {
            found = indices.insert(shape, shapes.size());
            shapes.append(shape);
        }
        part.insert(shapeKey(), found.value());
        model->parts.append(part);
    }
    model->shapes.read(shapes);
    // A model larger than the whole store is not kept (QCache refuses it, deleting the entry).
    keptModels().insert(file, model, int(qMax<qint64>(1, model->shapes.bytes() / 1024)));
}

QObject* CModelStore::make(const QString& file, QObject* holder, QVariantList* parts)
{
    const KeptModel* model = currentModel(file);
    if (!model)
        return nullptr;
    QList<QObject*> shapes;
    QObject* made = model->shapes.make(holder, &shapes);
    if (!made)
        return nullptr;
    parts->clear();
    for (const QVariant& value : model->parts) {
        QVariantMap part = value.toMap();
        part.insert(shapeKey(), QVariant::fromValue(shapes.at(part.value(shapeKey()).toInt())));
        parts->append(part);
    }
    return made;
}

void CModelStore::keepBounds(const QString& file, const QVector3D& centre, qreal radius)
{
    if (KeptModel* model = currentModel(file)) {
        model->centre = centre;
        model->radius = radius;
    }
}

bool CModelStore::bounds(const QString& file, QVector3D* centre, qreal* radius)
{
    const KeptModel* model = currentModel(file);
    if (!model || model->radius <= 0)
        return false;
    *centre = model->centre;
    *radius = model->radius;
    return true;
}

void CModelStore::forget() { keptModels().clear(); }

#pragma once

#include "CoreExport.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVector>

class QObject;

// The shapes of a model as plain data: the bytes of their vertex and index buffers and how their
// attributes lay them out, read off the geometry renderers Qt 3D's scene loader made, and made
// into new nodes for another scene without reading the file again. A Qt 3D node belongs to the
// scene it was made in: its renderer's half of it lives and dies with that scene's aspect
// engine, on that engine's threads, so nodes are never handed from one scene to another; the
// bytes are shared, not copied, between the kept data and every scene made of it.
class QUILLORA_CORE_EXPORT CModelShapes
{
public:
    // Reads `shapes` (Qt3DRender::QGeometryRenderer nodes); a buffer shared by several of them,
    // as a glTF file's are, is read once.
    void read(const QList<QObject*>& shapes);
    // New geometry renderers of the shapes (`shapes`, in the order read), with their geometries,
    // attributes and buffers, all under the node returned, made under `holder` (a Qt 3D node of
    // the scene that shows them). Null when `holder` is not a Qt 3D node.
    QObject* make(QObject* holder, QList<QObject*>* shapes) const;
    // The bytes of the buffers read.
    qint64 bytes() const;
    int count() const { return m_shapes.size(); }

private:
    struct Buffer
    {
        QByteArray data;
        int usage = 0;
        int access = 0;
        bool syncData = false;
    };
    struct Attribute
    {
        QString name;
        int type = 0;
        int baseType = 0;
        uint vertexSize = 0;
        uint count = 0;
        uint byteStride = 0;
        uint byteOffset = 0;
        uint divisor = 0;
        // In m_buffers; -1 for none.
        int buffer = -1;
    };
    struct Shape
    {
        int primitiveType = 0;
        int instanceCount = 1;
        int vertexCount = 0;
        int indexOffset = 0;
        int firstInstance = 0;
        int firstVertex = 0;
        int indexBufferByteOffset = 0;
        int restartIndexValue = -1;
        int verticesPerPatch = 0;
        bool primitiveRestartEnabled = false;
        bool hasGeometry = false;
        QVector<Attribute> attributes;
        // The attribute the bounds are measured on, in `attributes`; -1 for the renderer's own.
        int bounding = -1;
    };

    QVector<Buffer> m_buffers;
    QVector<Shape> m_shapes;
};

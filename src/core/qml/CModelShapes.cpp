/*
 * Copies the settings of geometry renderers into plain values and builds fresh Qt 3D nodes from
 * them. Reading fills two lists, one of buffers and one of shapes, and an attribute names its
 * buffer by index instead of by pointer. Making creates the buffers first, in the same order, so
 * that each index finds its new node. Making and counting bytes leave both lists as they are, so
 * one read can serve several scenes; before a read there is nothing to make.
 */
#include "CModelShapes.h"

#include <Qt3DCore/QNode>
#include <Qt3DRender/QAttribute>
#include <Qt3DRender/QBuffer>
#include <Qt3DRender/QGeometry>
#include <Qt3DRender/QGeometryRenderer>

#include <QHash>


void CModelShapes::read(const QList<QObject*>& shapes)
{
    // A second read replaces the first. Both lists go together, since the attributes in one hold
    // indices into the other.
    m_buffers.clear();
    m_shapes.clear();
    // Keyed by the node's address, which means something only during this call. Three attributes
    // over one buffer add one entry: the first inserts index 0, the other two find it.
    QHash<const Qt3DRender::QBuffer*, int> buffers;
    for (QObject* node : shapes) {
        const auto* renderer = qobject_cast<const Qt3DRender::QGeometryRenderer*>(node);
        // A null entry, or a node that is no geometry renderer, keeps the defaults and is still
        // appended below, so the shapes keep the positions of the nodes passed in.
        Shape shape;
        if (renderer) {
            shape.primitiveType = int(renderer->primitiveType());
            shape.instanceCount = renderer->instanceCount();
            shape.vertexCount = renderer->vertexCount();
            shape.indexOffset = renderer->indexOffset();
            shape.firstInstance = renderer->firstInstance();
            shape.firstVertex = renderer->firstVertex();
            shape.indexBufferByteOffset = renderer->indexBufferByteOffset();
            shape.restartIndexValue = renderer->restartIndexValue();
            shape.verticesPerPatch = renderer->verticesPerPatch();
            shape.primitiveRestartEnabled = renderer->primitiveRestartEnabled();
        }
        const Qt3DRender::QGeometry* geometry = renderer ? renderer->geometry() : nullptr;
        shape.hasGeometry = geometry != nullptr;
        const QVector<Qt3DRender::QAttribute*> attributes = geometry ? geometry->attributes() : QVector<Qt3DRender::QAttribute*>();
        for (const Qt3DRender::QAttribute* source : attributes) {
            Attribute attribute;
            attribute.name = source->name();
            attribute.type = int(source->attributeType());
            attribute.baseType = int(source->vertexBaseType());
            attribute.vertexSize = source->vertexSize();
            attribute.count = source->count();
            attribute.byteStride = source->byteStride();
            attribute.byteOffset = source->byteOffset();
            attribute.divisor = source->divisor();
            if (const Qt3DRender::QBuffer* buffer = source->buffer()) {
                auto found = buffers.constFind(buffer);
                if (found == buffers.constEnd()) {
                    // The size is taken before the append, so it is the index the new entry is
                    // about to get: 0 for the first buffer, 1 for the second.
                    found = buffers.insert(buffer, m_buffers.size());
                    m_buffers.append({buffer->data(), int(buffer->usage()), int(buffer->accessType()), buffer->isSyncData()});
                }
                attribute.buffer = found.value();
            }
            // Compared before the append, when the size is this attribute's own index: 2 for the
            // third. Without such an attribute nothing matches and -1 stays.
            if (source == geometry->boundingVolumePositionAttribute())
                shape.bounding = shape.attributes.size();
            shape.attributes.append(attribute);
        }
        m_shapes.append(shape);
    }
}

QObject* CModelShapes::make(QObject* holder, QList<QObject*>* shapes) const
{
    auto* above = qobject_cast<Qt3DCore::QNode*>(holder);
    if (!above)
        return nullptr;
    // Parent of everything made here, so deleting this one node deletes the whole set.
    auto* parent = new Qt3DCore::QNode(above);
    QVector<Qt3DRender::QBuffer*> buffers;
    buffers.reserve(m_buffers.size());
    // The buffers hang under the common node, not under a geometry, because several shapes may use
    // the same one.
    for (const Buffer& kept : m_buffers) {
        auto* buffer = new Qt3DRender::QBuffer(parent);
        buffer->setUsage(Qt3DRender::QBuffer::UsageType(kept.usage));
        buffer->setAccessType(Qt3DRender::QBuffer::AccessType(kept.access));
        buffer->setSyncData(kept.syncData);
        buffer->setData(kept.data);
        buffers.append(buffer);
    }
    for (const Shape& shape : m_shapes) {
        auto* renderer = new Qt3DRender::QGeometryRenderer(parent);
        renderer->setPrimitiveType(Qt3DRender::QGeometryRenderer::PrimitiveType(shape.primitiveType));
        renderer->setInstanceCount(shape.instanceCount);
        renderer->setVertexCount(shape.vertexCount);
        renderer->setIndexOffset(shape.indexOffset);
        renderer->setFirstInstance(shape.firstInstance);
        renderer->setFirstVertex(shape.firstVertex);
        renderer->setIndexBufferByteOffset(shape.indexBufferByteOffset);
        renderer->setRestartIndexValue(shape.restartIndexValue);
        renderer->setVerticesPerPatch(shape.verticesPerPatch);
        renderer->setPrimitiveRestartEnabled(shape.primitiveRestartEnabled);
        if (shape.hasGeometry) {
            auto* geometry = new Qt3DRender::QGeometry(renderer);
            for (int i = 0; i < shape.attributes.size(); ++i) {
                const Attribute& kept = shape.attributes.at(i);
                auto* attribute = new Qt3DRender::QAttribute(geometry);
                attribute->setName(kept.name);
                attribute->setAttributeType(Qt3DRender::QAttribute::AttributeType(kept.type));
                attribute->setVertexBaseType(Qt3DRender::QAttribute::VertexBaseType(kept.baseType));
                attribute->setVertexSize(kept.vertexSize);
                attribute->setCount(kept.count);
                attribute->setByteStride(kept.byteStride);
                attribute->setByteOffset(kept.byteOffset);
                attribute->setDivisor(kept.divisor);
                // An attribute read without a buffer holds -1, which would be out of range for the
                // list.
                if (kept.buffer >= 0)
                    attribute->setBuffer(buffers.at(kept.buffer));
                geometry->addAttribute(attribute);
                if (i == shape.bounding)
                    geometry->setBoundingVolumePositionAttribute(attribute);
            }
            renderer->setGeometry(geometry);
        }
        // Added after whatever the caller's list already holds. A shape without geometry is added
        // too, which keeps the order read.
        shapes->append(renderer);
    }
    return parent;
}

// A shared buffer counts once: two shapes over one buffer of 3000 bytes give 3000, not 6000.
qint64 CModelShapes::bytes() const
{
    qint64 total = 0;
    for (const Buffer& buffer : m_buffers)
        total += buffer.data.size();
    return total;
}

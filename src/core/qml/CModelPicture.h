#pragma once

#include "CoreExport.h"

#include <Qt3DRender/QAbstractTextureImage>
#include <QUrl>

// The picture of a 3D model's texture, read from its file through the picture store
// (CPictureStore::picture): decoded once for the run, so that each scene of the model made anew (a
// model woken after its rest, shown again on another page) uploads it without reading the file
// again, where Qt 3D's texture loader read and decoded it for every scene, in the thread that
// draws the display. The picture is given the way up it is stored, as the loaders read a
// model's textures. QML type "ModelPicture" of "Quillora.Scene 1.0", an image of a Texture2D.
class QUILLORA_CORE_EXPORT CModelPicture : public Qt3DRender::QAbstractTextureImage
{
    Q_OBJECT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)

public:
    explicit CModelPicture(Qt3DCore::QNode* parent = nullptr);

    QUrl source() const { return m_source; }
    void setSource(const QUrl& source);

signals:
    void sourceChanged();

protected:
    Qt3DRender::QTextureImageDataGeneratorPtr dataGenerator() const override;

private:
    QUrl m_source;
};

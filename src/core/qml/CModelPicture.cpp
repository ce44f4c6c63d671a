#include "CModelPicture.h"

#include "CPictureStore.h"

#include <Qt3DRender/QTextureImageData>
#include <Qt3DRender/QTextureImageDataGenerator>
#include <QColor>
#include <QDateTime>
#include <QFileInfo>

namespace {

// Run by Qt 3D's renderer for each scene that uploads the picture; equal for one file as it was
// when the view asked, so a renderer does not read it twice.
class ModelPictureGenerator : public Qt3DRender::QTextureImageDataGenerator
{
public:
    explicit ModelPictureGenerator(const QString& file) : m_file(file)
    {
        const QFileInfo info(file);
        m_size = info.size();
        m_changed = info.lastModified();
    }

    Qt3DRender::QTextureImageDataPtr operator()() override
    {
        QImage image = CPictureStore::picture(m_file, QSize(), CPictureStore::Texture);
        // A picture that stops short of its end: a texture without one would leave the renderer
        // without a texture unit for it at every frame; the part draws in the model's plain grey.
        if (image.isNull()) {
            image = QImage(1, 1, QImage::Format_RGBA8888);
            image.fill(QColor(0xb0, 0xb0, 0xb0));
        }
        auto data = Qt3DRender::QTextureImageDataPtr::create();
        data->setImage(image);
        return data;
    }

    bool operator==(const Qt3DRender::QTextureImageDataGenerator& other) const override
    {
        const auto* same = Qt3DRender::functor_cast<ModelPictureGenerator>(&other);
        return same && same->m_file == m_file && same->m_size == m_size && same->m_changed == m_changed;
    }

    QT3D_FUNCTOR(ModelPictureGenerator)

private:
    QString m_file;
    qint64 m_size = 0;
    QDateTime m_changed;
};

} // namespace

CModelPicture::CModelPicture(Qt3DCore::QNode* parent) : Qt3DRender::QAbstractTextureImage(parent) {}

void CModelPicture::setSource(const QUrl& source)
{
    if (source == m_source)
        return;
    m_source = source;
    emit sourceChanged();
    notifyDataGeneratorChanged();
}

Qt3DRender::QTextureImageDataGeneratorPtr CModelPicture::dataGenerator() const
{
    return Qt3DRender::QTextureImageDataGeneratorPtr(new ModelPictureGenerator(m_source.isLocalFile() ? m_source.toLocalFile() : QString()));
}

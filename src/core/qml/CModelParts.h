#pragma once

#include "CoreExport.h"

#include <QMatrix4x4>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariantList>
#include <QVector3D>

// The parts of a model as Qt 3D's scene loader read them, each to be drawn by the block with a
// material of its own. The loader's materials cannot be relied on: one whose texture file is not
// there (named by another machine's folder, or not copied) draws nothing at all, a glTF 1
// material brings shaders written for another version of OpenGL, and a glTF 2 texture shared by
// several materials leaves all but one without a texture unit. So the loader's materials are
// read for their colours and texture files and deleted before Qt 3D's renderer sees them; a part
// is its shape, where it stands in the model, its colours and the texture file found for it.
//
// The model's bounds come from its parts' extents as the renderer measures them, in the model's
// own units: the model is centred on the middle of its box, not on the centre of a sphere about
// it. QML type "ModelParts" of "Quillora.Scene 1.0".
class QUILLORA_CORE_EXPORT CModelParts : public QObject
{
    Q_OBJECT
    // Per part: "shape" (the loader's geometry renderer), "matrix" (QMatrix4x4, the part in the
    // model), "diffuse", "specular", "ambient" (colours), "shininess", "texture" (a URL, empty
    // when the part has no texture or its file is not there), "textureIndex" (its place in
    // textures, -1 without one) and "lit" (false for a shape without normals, drawn in its colour
    // or texture as they are).
    Q_PROPERTY(QVariantList parts READ parts NOTIFY partsChanged)
    // The texture files of the parts, each once, in the order the parts first name them.
    Q_PROPERTY(QVariantList textures READ textures NOTIFY partsChanged)
    Q_PROPERTY(QVector3D boundsCentre READ boundsCentre NOTIFY boundsChanged)
    // Half the diagonal of the model's box; 0 until the renderer has measured a part.
    Q_PROPERTY(qreal boundsRadius READ boundsRadius NOTIFY boundsChanged)

public:
    // Where a view's parts come from (start()).
    enum Source { Made, Read };
    Q_ENUM(Source)

    explicit CModelParts(QObject* parent = nullptr);
    ~CModelParts() override;

    QVariantList parts() const { return m_parts; }
    QVariantList textures() const;
    QVector3D boundsCentre() const { return m_centre; }
    qreal boundsRadius() const { return m_radius; }

    // Takes the parts of the model that the scene loader of `holder` (the entity that holds it)
    // has just read from `model`: called as the loader turns ready, before the next frame. The
    // parts are kept (CModelStore) for the next view of the same file.
    Q_INVOKABLE void take(QObject* holder, const QUrl& model);
    // The parts of `model` for a view made anew: the shapes kept of the file read before, lent
    // to the scene under `holder` as take() would have taken them (Made); or this view is to
    // read the file with a scene loader and take() its parts (Read).
    Q_INVOKABLE int start(QObject* holder, const QUrl& model);
    // Measures a single shape (a mesh read without materials).
    Q_INVOKABLE void measure(QObject* shape);
    // Whether a picture of the scene of `scene` (a Scene3D, or a node above its textures) has yet
    // to be read.
    Q_INVOKABLE bool texturesPending(QObject* scene) const;
    // Lets the parts go; their shapes stay in the scene, to go with it.
    Q_INVOKABLE void clear();
    // Lets the parts go, their shapes taken out of the scene and given back to the store: the
    // scene is going.
    Q_INVOKABLE void giveBack();

    // The texture file a material names, as the loader resolved it (`source`), looked for where
    // it can be: as named, then by its file name beside the model (`modelFolder`). Empty when it
    // is nowhere.
    static QString findTexture(const QUrl& source, const QString& modelFolder);
    // The model files the scene loader has read in this process.
    static int fileReads();

signals:
    void partsChanged();
    void boundsChanged();

private slots:
    void updateBounds();
    // A part was measured: the bounds follow once the turn's measures are in, so that a model of
    // many parts is walked once a turn, not once for each part's extents.
    void boundsChanging();

private:
    struct Measured
    {
        QPointer<QObject> geometry;
        QMatrix4x4 matrix;
    };

    void watch(QObject* shape, const QMatrix4x4& matrix);
    void setBounds(const QVector3D& centre, qreal radius);
    void clearParts();

    QVariantList m_parts;
    // The model's file, its shapes lent by the store (`m_lent`) or read here and kept there.
    QString m_file;
    bool m_lent = false;
    QList<Measured> m_measured;
    QVector3D m_centre;
    qreal m_radius = 0;
    bool m_boundsDue = false;
};

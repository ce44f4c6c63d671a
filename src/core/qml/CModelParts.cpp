#include "CModelParts.h"

#include "CModelPicture.h"
#include "CModelStore.h"
#include "CoreLogging.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QGenericReturnArgument>
#include <QImageReader>
#include <QSet>
#include <QVector4D>

namespace {

// The names Qt 3D's loaders give a material's values, most telling first: Assimp's Phong and
// texture materials, glTF 1 techniques, glTF 2 metal-rough materials.
const char* const kDiffuseNames[] = {"diffuseTexture", "kd", "diffuse", "baseColorMap", "baseColor", "u_diffuse"};
const char* const kSpecularNames[] = {"ks", "specular", "u_specular"};
const char* const kAmbientNames[] = {"ka", "ambient", "u_ambient"};
const char* const kShininessNames[] = {"shininess", "u_shininess"};

// QSceneLoader::ComponentType::MaterialComponent and GeometryRendererComponent.
constexpr int kMaterialComponent = 3;
constexpr int kGeometryComponent = 1;

QObject* childOf(QObject* parent, const char* className)
{
    for (QObject* child : parent->children()) {
        if (child->inherits(className))
            return child;
    }
    return nullptr;
}

// The values of a material's parameters by name, those of the material before those of its
// effect.
void collectValues(QObject* node, QVariantMap* values)
{
    QList<QObject*> deeper;
    for (QObject* child : node->children()) {
        if (child->inherits("Qt3DRender::QParameter")) {
            const QString name = child->property("name").toString();
            if (!values->contains(name))
                values->insert(name, child->property("value"));
        } else if (child->inherits("Qt3DRender::QEffect")) {
            deeper.append(child);
        }
    }
    for (QObject* effect : deeper)
        collectValues(effect, values);
}

bool toColour(const QVariant& value, QColor* colour)
{
    if (value.userType() == QMetaType::QColor) {
        *colour = value.value<QColor>();
    } else if (value.userType() == QMetaType::QVector4D) {
        const QVector4D v = value.value<QVector4D>();
        *colour = QColor::fromRgbF(qBound(0.0F, v.x(), 1.0F), qBound(0.0F, v.y(), 1.0F), qBound(0.0F, v.z(), 1.0F));
    } else if (value.userType() == QMetaType::QVector3D) {
        const QVector3D v = value.value<QVector3D>();
        *colour = QColor::fromRgbF(qBound(0.0F, v.x(), 1.0F), qBound(0.0F, v.y(), 1.0F), qBound(0.0F, v.z(), 1.0F));
    } else {
        return false;
    }
    // A model's colours are opaque: a colour's alpha that reached the frame would let the
    // block's ground through the model's brightest parts.
    colour->setAlphaF(1.0);
    return true;
}

// The file a texture value reads, if the value is a texture.
QUrl textureSource(const QVariant& value)
{
    QObject* texture = qvariant_cast<QObject*>(value);
    if (!texture || !texture->inherits("Qt3DRender::QAbstractTexture"))
        return {};
    const QUrl own = texture->property("source").toUrl();
    if (own.isValid())
        return own;
    QObject* image = childOf(texture, "Qt3DRender::QTextureImage");
    return image ? image->property("source").toUrl() : QUrl();
}

template <std::size_t N> QColor firstColour(const QVariantMap& values, const char* const (&names)[N], const QColor& fallback)
{
    QColor colour;
    for (const char* name : names) {
        if (toColour(values.value(QLatin1String(name)), &colour))
            return colour;
    }
    return fallback;
}

QObject* loaderComponent(QObject* loader, const QString& entity, int type)
{
    if (!loader || entity.isEmpty())
        return nullptr;
    QObject* found = nullptr;
    QMetaObject::invokeMethod(loader, "component", QGenericReturnArgument("Qt3DCore::QComponent*", &found),
                              Q_ARG(QString, entity), QGenericArgument("ComponentType", &type));
    return found;
}

// A shape without normals (glTF allows it) takes no light: lit, it would show only the ambient
// part of its colours, near black.
bool hasNormals(QObject* shape)
{
    QObject* geometry = qvariant_cast<QObject*>(shape->property("geometry"));
    if (!geometry)
        return true;
    for (QObject* child : geometry->children()) {
        if (child->inherits("Qt3DRender::QAttribute") && child->property("name").toString() == QLatin1String("vertexNormal"))
            return true;
    }
    return false;
}

int g_fileReads = 0;

QString localFile(const QUrl& model) { return model.isLocalFile() ? model.toLocalFile() : QString(); }

} // namespace

CModelParts::CModelParts(QObject* parent) : QObject(parent) {}

CModelParts::~CModelParts() { clear(); }

QString CModelParts::findTexture(const QUrl& source, const QString& modelFolder)
{
    const QString named = source.isLocalFile() ? source.toLocalFile() : source.toString();
    if (!named.isEmpty() && QFileInfo(named).isFile())
        return named;
    // A path written on another machine ("D:\maps\wood.jpg", "../textures/wood%20dark.jpg"):
    // its file name, beside the model, in any case of its letters.
    QString name = QUrl::fromPercentEncoding(named.toUtf8());
    name = name.mid(qMax(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\'))) + 1);
    if (name.isEmpty() || modelFolder.isEmpty())
        return {};
    const QDir folder(modelFolder);
    for (const QString& entry : folder.entryList(QDir::Files)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return folder.filePath(entry);
    }
    return {};
}

void CModelParts::take(QObject* holder, const QUrl& model)
{
    clearParts();
    if (!holder)
        return;
    QObject* loader = childOf(holder, "Qt3DRender::QSceneLoader");
    const QString folder = model.isLocalFile() ? QFileInfo(model.toLocalFile()).absolutePath() : QString();
    QSet<QObject*> materials;
    // Entities with the matrix of their parent in the model.
    QList<QPair<QObject*, QMatrix4x4>> pending;
    for (QObject* child : holder->children()) {
        if (child->inherits("Qt3DCore::QEntity"))
            pending.append({child, QMatrix4x4()});
    }
    static QSet<QString> reported;
    QList<QUrl> textures;
    while (!pending.isEmpty()) {
        const auto [entity, above] = pending.takeFirst();
        QMatrix4x4 matrix = above;
        if (QObject* transform = childOf(entity, "Qt3DCore::QTransform"))
            matrix *= transform->property("matrix").value<QMatrix4x4>();
        for (QObject* child : entity->children()) {
            if (child->inherits("Qt3DCore::QEntity"))
                pending.append({child, matrix});
        }
        // A component shared by several entities is the child of one of them only.
        QObject* shape = childOf(entity, "Qt3DRender::QGeometryRenderer");
        if (!shape)
            shape = loaderComponent(loader, entity->objectName(), kGeometryComponent);
        QObject* material = childOf(entity, "Qt3DRender::QMaterial");
        if (!material)
            material = loaderComponent(loader, entity->objectName(), kMaterialComponent);
        if (material)
            materials.insert(material);
        if (!shape)
            continue;
        QVariantMap values;
        if (material)
            collectValues(material, &values);
        QVariantMap part;
        part.insert(QStringLiteral("shape"), QVariant::fromValue(shape));
        part.insert(QStringLiteral("matrix"), matrix);
        part.insert(QStringLiteral("diffuse"), firstColour(values, kDiffuseNames, QColor(0xb0, 0xb0, 0xb0)));
        part.insert(QStringLiteral("specular"), firstColour(values, kSpecularNames, QColor(0x33, 0x33, 0x33)));
        part.insert(QStringLiteral("ambient"), firstColour(values, kAmbientNames, QColor(0x20, 0x20, 0x20)));
        double shininess = 0;
        for (const char* name : kShininessNames) {
            if (values.contains(QLatin1String(name))) {
                shininess = values.value(QLatin1String(name)).toDouble();
                break;
            }
        }
        part.insert(QStringLiteral("shininess"), shininess > 0 ? shininess : 150.0);
        QUrl texture;
        for (const char* name : kDiffuseNames) {
            const QUrl source = textureSource(values.value(QLatin1String(name)));
            if (source.isEmpty())
                continue;
            const QString found = findTexture(source, folder);
            // A file that holds no picture it can read would leave its texture without one, and
            // the renderer without a texture unit for it at every frame.
            const bool readable = !found.isEmpty() && QImageReader(found).canRead();
            if (readable) {
                texture = QUrl::fromLocalFile(found);
            } else {
                // Once a run: the scene is made anew each time the model shows.
                const QString line = QStringLiteral("The model %1 names a texture that %2, %3: its part draws in its colour.")
                                         .arg(model.fileName(), found.isEmpty() ? QStringLiteral("is not there")
                                                                                : QStringLiteral("cannot be read"),
                                              source.fileName());
                if (!reported.contains(line)) {
                    reported.insert(line);
                    qCWarning(lcModels).noquote() << line;
                }
            }
            break;
        }
        part.insert(QStringLiteral("texture"), texture);
        if (!texture.isEmpty() && !textures.contains(texture))
            textures.append(texture);
        part.insert(QStringLiteral("textureIndex"), texture.isEmpty() ? -1 : textures.indexOf(texture));
        part.insert(QStringLiteral("lit"), hasNormals(shape));
        m_parts.append(part);
        watch(shape, matrix);
    }
    // Read whole before any goes: glTF materials share their textures.
    qDeleteAll(materials);
    ++g_fileReads;
    m_file = localFile(model);
    CModelStore::keep(m_file, m_parts);
    emit partsChanged();
    updateBounds();
}

int CModelParts::start(QObject* holder, const QUrl& model)
{
    const QString file = localFile(model);
    // Asked again for the model it has.
    if (!file.isEmpty() && file == m_file)
        return m_lent ? Made : Read;
    clear();
    QVariantList parts;
    if (!CModelStore::lend(file, holder, &parts))
        return Read;
    m_file = file;
    m_lent = true;
    m_parts = parts;
    for (const QVariant& value : qAsConst(m_parts)) {
        const QVariantMap part = value.toMap();
        watch(qvariant_cast<QObject*>(part.value(QStringLiteral("shape"))), part.value(QStringLiteral("matrix")).value<QMatrix4x4>());
    }
    emit partsChanged();
    updateBounds();
    return Made;
}

void CModelParts::giveBack()
{
    if (!m_file.isEmpty())
        CModelStore::giveBack(m_file, m_parts);
    clearParts();
}

int CModelParts::fileReads() { return g_fileReads; }

QVariantList CModelParts::textures() const
{
    QVariantList textures;
    for (const QVariant& part : m_parts) {
        const QVariantMap values = part.toMap();
        const int index = values.value(QStringLiteral("textureIndex"), -1).toInt();
        if (index >= textures.size())
            textures.append(values.value(QStringLiteral("texture")));
    }
    return textures;
}

bool CModelParts::texturesPending(QObject* scene) const
{
    if (!scene)
        return false;
    // A Scene3D's nodes hang under its entity, which its aspect engine holds once the scene
    // draws, not under the item.
    QObject* entity = qvariant_cast<QObject*>(scene->property("entity"));
    const QList<QObject*> nodes = (entity ? entity : scene)->findChildren<QObject*>();
    for (const QObject* node : nodes) {
        // The textures of picture files, QAbstractTexture::None or Loading; a material's own
        // placeholder texture is never read.
        const bool picture = node->inherits("Qt3DRender::QTextureLoader")
                             || (node->inherits("Qt3DRender::QAbstractTexture")
                                 && node->findChild<CModelPicture*>(QString(), Qt::FindDirectChildrenOnly));
        if (picture && node->property("status").toInt() <= 1)
            return true;
    }
    return false;
}

void CModelParts::measure(QObject* shape)
{
    clearParts();
    if (shape)
        watch(shape, QMatrix4x4());
    updateBounds();
}

void CModelParts::clear()
{
    // Taken out of a scene that goes on, shapes its entities still show would leave its renderer
    // with their remains: they stay in the scene, and the store lets them go.
    if (!m_file.isEmpty())
        CModelStore::drop(m_file, m_parts);
    clearParts();
}

void CModelParts::clearParts()
{
    for (const Measured& measured : qAsConst(m_measured)) {
        if (measured.geometry)
            disconnect(measured.geometry, nullptr, this, nullptr);
    }
    m_measured.clear();
    m_file.clear();
    m_lent = false;
    if (!m_parts.isEmpty()) {
        m_parts.clear();
        emit partsChanged();
    }
}

void CModelParts::watch(QObject* shape, const QMatrix4x4& matrix)
{
    QObject* geometry = qvariant_cast<QObject*>(shape->property("geometry"));
    if (!geometry)
        return;
    m_measured.append({geometry, matrix});
    connect(geometry, SIGNAL(minExtentChanged(QVector3D)), this, SLOT(boundsChanging()));
    connect(geometry, SIGNAL(maxExtentChanged(QVector3D)), this, SLOT(boundsChanging()));
}

void CModelParts::boundsChanging()
{
    if (m_boundsDue)
        return;
    m_boundsDue = true;
    QMetaObject::invokeMethod(this, &CModelParts::updateBounds, Qt::QueuedConnection);
}

void CModelParts::updateBounds()
{
    m_boundsDue = false;
    // Measured when it was kept: framed before the renderer has measured a part.
    QVector3D keptCentre;
    qreal keptRadius = 0;
    if (!m_file.isEmpty() && CModelStore::bounds(m_file, &keptCentre, &keptRadius)) {
        setBounds(keptCentre, keptRadius);
        return;
    }
    QVector3D low(1e30F, 1e30F, 1e30F);
    QVector3D high(-1e30F, -1e30F, -1e30F);
    bool any = false;
    for (const Measured& measured : qAsConst(m_measured)) {
        if (!measured.geometry)
            continue;
        const QVector3D min = measured.geometry->property("minExtent").value<QVector3D>();
        const QVector3D max = measured.geometry->property("maxExtent").value<QVector3D>();
        // Not measured yet.
        if (min == max)
            continue;
        any = true;
        for (int corner = 0; corner < 8; ++corner) {
            const QVector3D point((corner & 1) ? max.x() : min.x(), (corner & 2) ? max.y() : min.y(),
                                  (corner & 4) ? max.z() : min.z());
            const QVector3D placed = measured.matrix.map(point);
            low = QVector3D(qMin(low.x(), placed.x()), qMin(low.y(), placed.y()), qMin(low.z(), placed.z()));
            high = QVector3D(qMax(high.x(), placed.x()), qMax(high.y(), placed.y()), qMax(high.z(), placed.z()));
        }
    }
    const QVector3D centre = any ? (low + high) / 2 : QVector3D();
    const qreal radius = any ? qreal((high - low).length()) / 2 : 0;
    if (radius > 0 && !m_file.isEmpty())
        CModelStore::keepBounds(m_file, centre, radius);
    setBounds(centre, radius);
}

void CModelParts::setBounds(const QVector3D& centre, qreal radius)
{
    if (centre == m_centre && qFuzzyCompare(radius + 1, m_radius + 1))
        return;
    m_centre = centre;
    m_radius = radius;
    emit boundsChanged();
}

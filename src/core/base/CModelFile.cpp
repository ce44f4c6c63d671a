#include "CModelFile.h"

#include "CBinaryGltf.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <cstring>

namespace {

// How each format's file begins (or what its first bytes hold), so that a file named as a model
// that is none is refused at the import instead of failing on its block.
bool looksLike(const QString& suffix, const QByteArray& bytes)
{
    const QByteArray head = bytes.left(4096);
    if (suffix == QLatin1String("dae")) {
        // UTF-16 files hold their letters apart.
        QByteArray text = head;
        text.replace('\0', QByteArray());
        return text.toLower().contains("<collada");
    }
    if (suffix == QLatin1String("fbx"))
        return head.startsWith("Kaydara FBX Binary") || head.contains("FBXHeaderExtension");
    if (suffix == QLatin1String("3ds"))
        return bytes.size() >= 6 && quint8(bytes.at(0)) == 0x4d && quint8(bytes.at(1)) == 0x4d;
    if (suffix == QLatin1String("stl")) {
        if (head.trimmed().toLower().startsWith("solid"))
            return true;
        // Binary: an 80-byte header, the triangle count, 50 bytes a triangle.
        if (bytes.size() < 84)
            return false;
        quint32 count = 0;
        std::memcpy(&count, bytes.constData() + 80, sizeof count);
        return qint64(bytes.size()) >= 84 + qint64(count) * 50;
    }
    if (suffix == QLatin1String("ply"))
        return head.startsWith("ply");
    if (suffix == QLatin1String("obj")) {
        // A vertex line, the least an OBJ file holds.
        const QByteArray text = QByteArray("\n") + bytes;
        return text.contains("\nv ") || text.contains("\nv\t");
    }
    return true;
}

bool isNameCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'
           || c == '.';
}

// The references of a glTF file to other files (its buffers, images and, in version 1, shaders),
// leaving out those it holds itself ("data:" addresses).
QStringList gltfReferences(const QJsonObject& root)
{
    QStringList names;
    for (const char* key : {"buffers", "images", "shaders"}) {
        const QJsonValue value = root.value(QLatin1String(key));
        // Version 1 keeps these as objects by id, version 2 as arrays.
        QList<QJsonValue> entries;
        if (value.isArray()) {
            const QJsonArray list = value.toArray();
            for (const QJsonValue& entry : list)
                entries << entry;
        } else {
            const QJsonObject byId = value.toObject();
            for (auto it = byId.constBegin(); it != byId.constEnd(); ++it)
                entries << it.value();
        }
        for (const QJsonValue& entry : qAsConst(entries)) {
            const QString uri = entry.toObject().value(QStringLiteral("uri")).toString();
            if (!uri.isEmpty() && !uri.startsWith(QLatin1String("data:")))
                names << QUrl::fromPercentEncoding(uri.toUtf8());
        }
    }
    return names;
}

} // namespace

CModelFile::CModelFile(const QString& path) : m_path(path), m_suffix(QFileInfo(path).suffix().toLower()) {}

QByteArray CModelFile::read(const QString& file)
{
    QFile in(file);
    if (in.size() > MaximumSize || !in.open(QIODevice::ReadOnly))
        return QByteArray();
    return in.readAll();
}

const char* CModelFile::problem(QString* detail) const
{
    if (QFileInfo(m_path).size() > MaximumSize)
        return QT_TRANSLATE_NOOP("CDataAnalizer", "the model is larger than 64 MiB");
    const QByteArray bytes = read(m_path);
    if (bytes.isEmpty())
        return QT_TRANSLATE_NOOP("CDataAnalizer", "the file cannot be read");
    if (m_suffix == QLatin1String("glb")) {
        const CBinaryGltf binary(bytes);
        if (!binary.isValid())
            return QT_TRANSLATE_NOOP("CDataAnalizer", "the file is no binary glTF 2 model");
        return gltfProblem(binary.json(), detail);
    }
    if (m_suffix == QLatin1String("gltf"))
        return gltfProblem(bytes, detail);
    if (!looksLike(m_suffix, bytes))
        return QT_TRANSLATE_NOOP("CDataAnalizer", "the file is not a 3D model of the kind its name says");
    return nullptr;
}

const char* CModelFile::gltfProblem(const QByteArray& bytes, QString* detail) const
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()
        || !document.object().value(QStringLiteral("asset")).isObject())
        return QT_TRANSLATE_NOOP("CDataAnalizer", "the file is no glTF model");
    const QDir folder = QFileInfo(m_path).absoluteDir();
    const QStringList names = gltfReferences(document.object());
    for (const QString& name : names) {
        if (!QFileInfo(folder.filePath(name)).isFile()) {
            if (detail)
                *detail = name;
            return QT_TRANSLATE_NOOP("CDataAnalizer", "a file the model needs is not beside it");
        }
    }
    return nullptr;
}

QList<CModelFile::Companion> CModelFile::companions() const
{
    const QFileInfo model(m_path);
    const QDir folder = model.absoluteDir();
    // The files in the model's folder and the folders right under it.
    QStringList candidates;
    {
        QDirIterator it(folder.path(), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
        QStringList subfolders;
        int entries = 0;
        while (it.hasNext() && ++entries <= MaximumEntries) {
            it.next();
            if (it.fileInfo().isDir())
                subfolders << it.fileName();
            else if (it.fileInfo() != model)
                candidates << it.fileName();
        }
        for (const QString& subfolder : qAsConst(subfolders)) {
            QDirIterator inner(folder.filePath(subfolder), QDir::Files | QDir::NoSymLinks);
            while (inner.hasNext() && ++entries <= MaximumEntries) {
                inner.next();
                candidates << subfolder + QLatin1Char('/') + inner.fileName();
            }
        }
        if (entries > MaximumEntries)
            return {};
    }

    QList<Companion> found;
    QStringList taken;
    // A file the model names, and in turn what a material library it names names.
    QList<QByteArray> texts{read(m_path)};
    while (!texts.isEmpty()) {
        const QByteArray bytes = texts.takeFirst();
        const QByteArray lower = bytes.toLower();
        for (const QString& candidate : qAsConst(candidates)) {
            if (taken.contains(candidate))
                continue;
            const int slash = candidate.lastIndexOf(QLatin1Char('/'));
            const QByteArray needle = candidate.mid(slash + 1).toUtf8().toLower();
            int at = lower.indexOf(needle);
            // A whole name, not the end of a longer one.
            while (at > 0 && isNameCharacter(lower.at(at - 1)))
                at = lower.indexOf(needle, at + 1);
            if (at < 0)
                continue;
            taken << candidate;
            // The name as the model writes it: a loader on a file system that tells cases apart
            // looks for that one.
            QString spelled = QString::fromUtf8(bytes.mid(at, needle.size()));
            if (spelled.toLower().toUtf8() != needle)
                spelled = candidate.mid(slash + 1);
            const QString source = folder.filePath(candidate);
            if (QFileInfo(source).size() > MaximumSize)
                continue;
            found.append({source, candidate.left(slash + 1) + spelled});
            if (candidate.endsWith(QLatin1String(".mtl"), Qt::CaseInsensitive))
                texts.append(read(source));
        }
    }
    return found;
}

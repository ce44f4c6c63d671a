#include "CModelFile.h"

#include "CBinaryGltf.h"
#include "CModelReferenceReader.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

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
    // A glTF file is read whole or not at all: every file it names must come with it, under
    // the name it writes.
    const QList<Reference> all = references();
    for (const Reference& reference : all) {
        if (reference.brought() && reference.name == QDir::cleanPath(reference.written))
            continue;
        if (detail)
            *detail = reference.written;
        return QT_TRANSLATE_NOOP("CDataAnalizer", "a file the model needs is not beside it");
    }
    return nullptr;
}

namespace {

// The entry of `folder` named `name`, or else the one named so in other cases (a model made on a
// system that does not tell cases apart); never a symbolic link. Empty when there is none.
QString entryIn(const QString& folder, const QString& name, bool wantFolder)
{
    const auto fits = [wantFolder](const QFileInfo& info) {
        return !info.isSymLink() && (wantFolder ? info.isDir() : info.isFile());
    };
    const QFileInfo exact(folder + QLatin1Char('/') + name);
    if (exact.exists() || exact.isSymLink())
        return fits(exact) ? exact.filePath() : QString();
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (int entries = 0; it.hasNext() && entries < CModelFile::MaximumEntries; ++entries) {
        it.next();
        if (it.fileName().compare(name, Qt::CaseInsensitive) == 0 && fits(it.fileInfo()))
            return it.filePath();
    }
    return QString();
}

// Another machine's folder ("D:/models/wood.jpg", "/home/them/wood.jpg"); a Windows share's name has
// become "//server/..." with its backslashes.
bool isAbsolute(const QString& name)
{
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:/"));
    return name.startsWith(QLatin1Char('/')) || drive.match(name).hasMatch();
}

} // namespace

QList<CModelFile::Reference> CModelFile::references() const
{
    if (!m_referencesRead) {
        m_references = readReferences();
        m_referencesRead = true;
    }
    return m_references;
}

QList<CModelFile::Reference> CModelFile::readReferences() const
{
    const QFileInfo model(m_path);
    const QString folder = model.absolutePath();
    QList<Reference> found;
    QStringList names;
    // What the model names, and in turn what a material library it names names.
    QList<QPair<QString, QByteArray>> texts{{m_suffix, QByteArray()}};
    {
        const QByteArray bytes = read(m_path);
        texts.first().second = m_suffix == QLatin1String("glb") ? CBinaryGltf(bytes).json() : bytes;
        if (m_suffix == QLatin1String("glb"))
            texts.first().first = QStringLiteral("gltf");
    }
    while (!texts.isEmpty() && found.size() < MaximumReferences) {
        const QPair<QString, QByteArray> text = texts.takeFirst();
        const QStringList written = CModelReferenceReader::names(text.first, text.second);
        for (const QString& name : written) {
            if (found.size() >= MaximumReferences)
                break;
            if (names.contains(name))
                continue;
            names << name;
            Reference reference{name, QString(), QString()};
            QString path = QDir::cleanPath(QString(name).replace(QLatin1Char('\\'), QLatin1Char('/')));
            if (isAbsolute(path))
                path = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
            // Only what lies under the model's folder is brought: the author chose that folder.
            if (!path.isEmpty() && path != QLatin1String("..") && !path.startsWith(QLatin1String("../"))) {
                const QStringList parts = path.split(QLatin1Char('/'));
                QString at = folder;
                for (int i = 0; i < parts.size() && !at.isEmpty(); ++i)
                    at = entryIn(at, parts.at(i), i + 1 < parts.size());
                if (!at.isEmpty() && QFileInfo(at) != model && QFileInfo(at).size() <= MaximumSize) {
                    reference.name = path;
                    reference.source = at;
                }
            }
            found << reference;
            if (reference.brought() && path.endsWith(QLatin1String(".mtl"), Qt::CaseInsensitive))
                texts.append({QStringLiteral("mtl"), read(reference.source)});
        }
    }
    return found;
}

QList<CModelFile::Companion> CModelFile::companions() const
{
    QList<Companion> companions;
    QStringList names;
    const QList<Reference> all = references();
    for (const Reference& reference : all) {
        if (reference.brought() && !names.contains(reference.name)) {
            names << reference.name;
            companions.append({reference.source, reference.name});
        }
    }
    return companions;
}

QStringList CModelFile::missing() const
{
    const auto lastPart = [](const QString& name) {
        const QString path = QString(name).replace(QLatin1Char('\\'), QLatin1Char('/'));
        return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1).toLower();
    };
    const QList<Reference> all = references();
    QStringList broughtNames;
    for (const Reference& reference : all) {
        if (reference.brought())
            broughtNames << lastPart(reference.name);
    }
    // A format that writes a picture twice (FBX: the path it was made at and one relative to
    // the model) misses nothing when one of them came.
    QStringList names;
    for (const Reference& reference : all) {
        if (!reference.brought() && !broughtNames.contains(lastPart(reference.written)))
            names << reference.written;
    }
    return names;
}

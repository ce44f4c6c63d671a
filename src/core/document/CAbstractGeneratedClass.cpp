/*
 * Holds what document objects share: objects plugged in under a name, enum descriptions by
 * property index, and the list of files an object refers to. Lookups try the stored entries first
 * and then a hook method, which gives nothing here. filesRecursive() puts the file hooks together:
 * it asks which properties name files, adds the extra ones, opens folders and descends into the
 * children.
 */
#include "CAbstractGeneratedClass.h"

#include "CAppPaths.h"

#include <QDirIterator>
#include <QFileInfo>

CAbstractGeneratedClass::CAbstractGeneratedClass(QObject* parent) : QObject(parent) {}

// Keeps one entry per name: plugging a known name again swaps the object in place.
void CAbstractGeneratedClass::plugObject(QObject* object, const QString& name)
{
    for (Plugged& plugged : m_plugged) {
        if (plugged.name == name) {
            plugged.object = object;
            return;
        }
    }
    m_plugged.append(Plugged{name, object});
}

QObject* CAbstractGeneratedClass::getPluggedObject(const QString& name) const
{
    // A stored name ends the search even when its object is null; the on-demand hook is asked only
    // for names not in the list.
    for (const Plugged& plugged : m_plugged) {
        if (plugged.name == name)
            return plugged.object.data();
    }
    return pluggedOnDemand(name);
}

QObject* CAbstractGeneratedClass::pluggedOnDemand(const QString&) const { return nullptr; }

QStringList CAbstractGeneratedClass::pluggedOnDemandNames() const { return {}; }

QStringList CAbstractGeneratedClass::pluggedObjectNames() const
{
    QStringList names;
    for (const Plugged& plugged : m_plugged) {
        // Entries whose object is null are not listed.
        if (plugged.object)
            names.append(plugged.name);
    }
    for (const QString& name : pluggedOnDemandNames()) {
        if (!names.contains(name))
            names.append(name);
    }
    names.sort();
    return names;
}

void CAbstractGeneratedClass::addEnumInformation(int index, const QMetaObject* metaObject, const char* enumName)
{
    if (!metaObject || !enumName)
        return;
    const int enumIndex = metaObject->indexOfEnumerator(enumName);
    // An enumerator the meta object does not know stores nothing, so enumInformation() falls back
    // to the table's answer for that index.
    if (enumIndex >= 0)
        m_enums.insert(index, metaObject->enumerator(enumIndex));
}

QMetaEnum CAbstractGeneratedClass::enumInformation(int index) const
{
    const auto found = m_enums.constFind(index);
    return found != m_enums.constEnd() ? found.value() : tableEnumInformation(index);
}

QMetaEnum CAbstractGeneratedClass::tableEnumInformation(int) const { return QMetaEnum(); }

bool CAbstractGeneratedClass::isFileProperty(int) const { return false; }

QString CAbstractGeneratedClass::fileValue(int index) const { return getProperty(index); }

QString CAbstractGeneratedClass::mediaBasePath() const { return CAppPaths::cachePath(); }

QList<const CAbstractGeneratedClass*> CAbstractGeneratedClass::fileChildren() const { return {}; }

QStringList CAbstractGeneratedClass::extraFiles() const { return {}; }

// Names come in the order found, each once: properties, then extra files, then children. The
// children must not lead back to this object, or the recursion would not end.
QStringList CAbstractGeneratedClass::filesRecursive() const
{
    QStringList files;
    const QString base = mediaBasePath();
    auto add = [&](const QString& name) {
        if (name.isEmpty() || files.contains(name))
            return;
        files.append(name);
        const QString path = CAppPaths::resolveIn(base, name);
        // The name itself is already in the list, so a path that does not resolve or is no folder
        // needs nothing more.
        if (path.isEmpty() || !QFileInfo(path).isDir())
            return;
        // A folder value stands for everything inside it.
        QDirIterator it(path, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        // relativeFilePath() compares paths as text, so the root is the base with its symbolic
        // links resolved.
        const QDir root(QFileInfo(base).canonicalFilePath());
        while (it.hasNext()) {
            const QString file = root.relativeFilePath(it.next());
            if (!files.contains(file))
                files.append(file);
        }
    };
    for (int i = 0; i < propertiesCount(); ++i) {
        if (!isFileProperty(i))
            continue;
        // One property may hold several names, one per line: "a.png", an empty line and " b.png"
        // give "a.png" and "b.png".
        const QStringList names = fileValue(i).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString& name : names)
            add(name.trimmed());
    }
    const QStringList extra = extraFiles();
    for (const QString& name : extra)
        add(name);
    const QList<const CAbstractGeneratedClass*> children = fileChildren();
    for (const CAbstractGeneratedClass* child : children) {
        if (!child)
            continue;
        // The child resolves folders against its own mediaBasePath(), so its names are merged as
        // they are and not passed through add().
        const QStringList childFiles = child->filesRecursive();
        for (const QString& name : childFiles) {
            if (!files.contains(name))
                files.append(name);
        }
    }
    return files;
}

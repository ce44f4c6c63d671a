#pragma once

// Small helpers shared by the tests.

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QQuickItem>
#include <QString>

namespace TestHelpers {

// Names (relative) and content hashes of every file below a folder.
inline QMap<QString, QByteArray> folderListing(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        file.open(QIODevice::ReadOnly);
        files.insert(QDir(folder).relativeFilePath(file.fileName()),
                     QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5));
    }
    return files;
}

// The first item with this object name in the visual tree below `root` (views place scene
// items there, not always among the QObject children).
inline QQuickItem* findItem(QQuickItem* root, const QString& objectName)
{
    if (!root)
        return nullptr;
    if (root->objectName() == objectName)
        return root;
    const QList<QQuickItem*> children = root->childItems();
    for (QQuickItem* child : children) {
        if (QQuickItem* found = findItem(child, objectName))
            return found;
    }
    return nullptr;
}

// The folder that keeps a test's screenshots (QUILLORA_ARTEFACTS, set for the tests run under Xvfb).
inline QString artefacts()
{
    const QString folder =
        qEnvironmentVariable("QUILLORA_ARTEFACTS", QDir::tempPath() + QStringLiteral("/artefacts"));
    QDir().mkpath(folder);
    return folder;
}

} // namespace TestHelpers

/*
 * Serves single members from two kinds of source: a package archive, read through CPackageArchive,
 * or the folder around a bare model file. The path set beforehand is only stored, and getFile()
 * examines it on each call and reports problems there.
 */
#include "CResourceManager.h"

#include "CAppPaths.h"
#include "CCacheJobs.h"
#include "CPackageArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

CResourceManager::CResourceManager(QObject* parent) : QObject(parent) {}

void CResourceManager::setCachePackage(const QString& packageFile)
{
    m_package = packageFile;
}

QByteArray CResourceManager::getFile(const QString& name, QString* error)
{
    auto fail = [error](const QString& text) {
        if (error)
            *error = text;
        return QByteArray();
    };
    if (m_package.isEmpty())
        return fail(tr("No package is set."));
    if (!CCacheJobs::isModelFile(m_package))
        return CPackageArchive::readMember(m_package, name, maxMemberSize, error);

    // A bare model file: its members lie beside it.
    const QString folder = QFileInfo(m_package).absolutePath();
    const QString path = CAppPaths::resolveIn(folder, name);
    const QFileInfo info(path);
    if (path.isEmpty())
        return fail(tr("The name \"%1\" is not allowed.").arg(name));
    if (!info.isFile())
        return fail(tr("The file %1 does not exist.").arg(QDir::toNativeSeparators(path)));
    // Checked before readAll(), which takes the whole file into memory; exactly 512 MiB still
    // passes.
    if (info.size() > maxMemberSize)
        return fail(tr("The file %1 is too large.").arg(QDir::toNativeSeparators(path)));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(tr("Cannot read %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    // An empty file also gives an empty array, so only the cleared text tells it from a failure.
    if (error)
        error->clear();
    return file.readAll();
}

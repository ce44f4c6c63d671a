// quillora-pack: turns a model in XML form (and an optional folder of media) into a package.
// Used by the build to make the bundled templates, components and the default package.
//
//   quillora-pack <model.xml> <package> [<media folder>]

#include "CModelReader.h"
#include "CPackageArchive.h"
#include "CVariables.h"
#include "CXmlData.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

int failWith(const QString& text)
{
    QTextStream(stderr) << "quillora-pack: " << text << '\n';
    return 1;
}

// Copies the tree under `from` into the staging folder with its relative names, so "a/b.png" stays
// "a/b.png". The first name that cannot be packed or copied ends the run with its reason in
// `error`; what was copied before it goes with the temporary folder.
bool copyMedia(const QString& from, const QString& to, QString* error)
{
    const QDir source(from);
    QDirIterator it(from, QDir::Files | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QString name = source.relativeFilePath(it.filePath());
        const QString target = to + QLatin1Char('/') + name;
        // The model already lies in the staging folder under magazineFilename(), so a top-level
        // media file of that name is refused.
        if (!CPackageArchive::entryProblem(name, false).isEmpty() || !CPackageArchive::isPackedName(name) ||
            name == CVariables::magazineFilename()) {
            *error = QStringLiteral("%1 cannot be packed").arg(name);
            return false;
        }
        // QFile::copy makes no folders, so the target's folder has to exist first.
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(it.filePath(), target)) {
            *error = QStringLiteral("cannot copy %1").arg(name);
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3 || args.size() > 4)
        return failWith(QStringLiteral("usage: quillora-pack <model.xml> <package> [<media folder>]"));

    QFile source(args.at(1));
    if (!source.open(QIODevice::ReadOnly))
        return failWith(QStringLiteral("cannot read %1: %2").arg(args.at(1), source.errorString()));
    const QByteArray xml = source.readAll();

    // A fixture must be a model this version reads completely.
    const CModelReader::Summary summary = CModelReader::scan(xml);
    // Both checks come before anything is written, so a refused model leaves an existing package
    // as it was.
    if (!summary.valid)
        return failWith(QStringLiteral("%1: %2").arg(args.at(1), summary.error));
    if (!summary.unknownNames.isEmpty())
        return failWith(QStringLiteral("%1: unknown properties %2")
                            .arg(args.at(1), summary.unknownNames.join(QStringLiteral(", "))));

    // The folder and its content are removed when main returns, on the error paths too.
    QTemporaryDir staging;
    if (!staging.isValid())
        return failWith(QStringLiteral("cannot create a temporary folder"));
    QFile model(staging.filePath(CVariables::magazineFilename()));
    if (!model.open(QIODevice::WriteOnly) ||
        model.write(CXmlData::generateFileContentFromXmlContent(xml, false, true)) < 0)
        return failWith(QStringLiteral("cannot write the model"));
    // Closing writes out buffered bytes; pack() then reads the file by its place in the folder.
    model.close();

    QString error;
    if (args.size() == 4 && !copyMedia(args.at(3), staging.path(), &error))
        return failWith(error);

    const QString target = QFileInfo(args.at(2)).absoluteFilePath();
    // Makes the package's folder when it does not exist yet.
    QDir().mkpath(QFileInfo(target).absolutePath());
    if (!CPackageArchive::pack(staging.path(), CPackageArchive::folderMembers(staging.path()), target, {},
                               &error))
        return failWith(error);
    return 0;
}

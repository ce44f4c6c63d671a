#include "CComponentList.h"

#include "CVariables.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {

QFileInfoList componentFiles(const QString& folder)
{
    const QString extension = CVariables::componentFileExtension();
    QFileInfoList files;
    const QFileInfoList listed =
        QDir(folder).entryInfoList({QStringLiteral("*") + extension}, QDir::Files, QDir::Unsorted);
    // The name filter ignores case on some systems; only the exact suffix counts.
    for (const QFileInfo& file : listed) {
        if (file.suffix() == extension.mid(1))
            files << file;
    }
    return files;
}

} // namespace

QList<CComponentList::Entry> CComponentList::list(const QString& userFolder, const QString& builtInFolder)
{
    QList<Entry> entries;
    QSet<QString> userNames;
    for (const QFileInfo& file : componentFiles(userFolder)) {
        entries << Entry{file.baseName(), file.absoluteFilePath(), false};
        userNames.insert(file.baseName());
    }
    const QString extension = CVariables::componentFileExtension();
    for (const QFileInfo& file : componentFiles(builtInFolder)) {
        // A user file named after the built-in one's base name hides it.
        if (userNames.contains(file.baseName()) ||
            QFileInfo::exists(QDir(userFolder).filePath(file.baseName() + extension)))
            continue;
        entries << Entry{file.baseName(), file.absoluteFilePath(), true};
    }
    return entries;
}

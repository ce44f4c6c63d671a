#include "JourneyProjectFile.h"

#include "CContentController.h"
#include "CDatabaseInfo.h"
#include "CDatabasesModel.h"
#include "CMagazine.h"
#include "CPackageArchive.h"
#include "CPage.h"
#include "CVariables.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// The model records the version that wrote it, as the editor's does; set before the model is
// made.
bool recordVersion()
{
    QCoreApplication::setApplicationVersion(CContentController::version());
    return true;
}

} // namespace

JourneyProjectFile::JourneyProjectFile(const QString& title, const QString& databaseName, const QString& database)
    : m_project((recordVersion(), nullptr), false)
{
    CMagazine* magazine = m_project.magazine();
    magazine->setTitle(title);
    // Written by this version: opening it asks nothing about versions.
    magazine->setSavedFormat(CContentController::version());
    if (!databaseName.isEmpty()) {
        CDatabaseInfo info;
        info.name = databaseName;
        info.cachedFile = database;
        magazine->databasesModel()->registerDatabase(info);
    }
    magazine->insertChild(new CPage(QStringLiteral("Master")), -1);
}

bool JourneyProjectFile::save(const QString& folder, const QString& file, QString* error)
{
    m_project.updatePagesCount();
    if (!m_project.saveToFile(QDir(folder).filePath(CVariables::magazineFilename()), false)) {
        *error = QStringLiteral("cannot save the model: ") + m_project.lastError();
        return false;
    }
    return CPackageArchive::pack(folder, CPackageArchive::folderMembers(folder), file, {}, error);
}

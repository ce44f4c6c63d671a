/*
 * Reads a project file into a private project that is made at the first opening and used again for
 * later files. The content model shows that project and remembers the name of the file loaded into
 * it; getBases compares names before it looks up any path. The objects it returns are the private
 * project's own, not copies.
 */
#include "CObjectImporter.h"

#include "CImportContentModel.h"
#include "CProject.h"
#include "CResourceManager.h"
#include "CVariables.h"

CObjectImporter::CObjectImporter(QObject* parent) : QObject(parent) {}

bool CObjectImporter::openProject(const QString& fileName)
{
    if (!m_contentModel)
        m_contentModel = new CImportContentModel(this);
    if (!m_resourceManager)
        m_resourceManager = new CResourceManager(this);
    if (!m_project) {
        m_project = new CProject(this, false);
        m_contentModel->setProject(m_project);
    }
    // The package has to be set first, because getFile reads the project's model out of it.
    m_resourceManager->setCachePackage(fileName);
    const QByteArray model = m_resourceManager->getFile(CVariables::magazineFilename(), nullptr);
    const bool loaded = m_project->loadFromData(model, false);
    // Objects copied out of the other file must not take ids the open project already uses.
    if (CProject::instance())
        CProject::instance()->updateLastUniqueId();
    // The name is set only after a successful load, so a file that failed does not become the
    // model's current one.
    if (loaded)
        m_contentModel->setProjectFileName(fileName);
    return loaded;
}

QVector<CBase*> CObjectImporter::getBases(const QString& fileName, const QStringList& paths) const
{
    if (!m_contentModel || !m_project || fileName != m_contentModel->projectFileName())
        return {};
    QVector<CBase*> bases;
    for (const QString& path : paths) {
        CBase* base = m_project->baseByPath(path);
        if (!base)
            return {};
        bases.append(base);
    }
    return bases;
}

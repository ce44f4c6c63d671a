#pragma once

#include <QObject>
#include <QStringList>
#include <QVector>

class CBase;
class CImportContentModel;
class CProject;
class CResourceManager;

// Opens another project or component file into a private project beside the open one and
// offers its content tree, from which objects are taken by path.
class CObjectImporter : public QObject
{
    Q_OBJECT

public:
    explicit CObjectImporter(QObject* parent = nullptr);

    // Loads the file into the private project; true when it loaded.
    bool openProject(const QString& fileName);
    // The objects at `paths` of the file opened last, in order; empty when `fileName` is not
    // that file or any path names nothing: never a part of them.
    QVector<CBase*> getBases(const QString& fileName, const QStringList& paths) const;

    CImportContentModel* contentModel() const { return m_contentModel; }
    CProject* project() const { return m_project; }

private:
    CImportContentModel* m_contentModel = nullptr;
    CProject* m_project = nullptr;
    CResourceManager* m_resourceManager = nullptr;
};

#pragma once

#include "IModuleObject.h"

#include <QPointer>
#include <QStringList>
#include <QVector>

class CBase;
class CObjectImporter;
class CObjectImportForm;
class PendingOperation;

// Brings objects of other project and component files into the open project with their media,
// databases and Parse queries, and loads a project's model file into the open project on behalf
// of the open road (importXml), giving old projects their bar component.
class CObjectImporterModule : public IModuleObject
{
    Q_OBJECT

public:
    CObjectImporterModule(IEditor* editor, QObject* parent);
    ~CObjectImporterModule() override;

    // The module of the main window; null before it is built and after it is gone.
    static CObjectImporterModule* instance();

    // Opens a file for import: a component's first item goes straight into the current page,
    // a project's tree is offered in the import window.
    void importProject(const QString& fileName);
    bool importBases(const QString& fileName, const QStringList& paths, const QString& targetPath, int row);
    bool importBasesImplementation(const QString& fileName, const QVector<CBase*>& bases, CBase* target, int row);
    CUndoCommand* importBasesImplementationPrepareCommand(const QVector<CBase*>& bases, CBase* target, int row);
    PendingOperation* importFiles(const QString& fileName, const QVector<CBase*>& bases);
    PendingOperation* importFiles(const QString& fileName, const CBase* base);
    void importDatabaseInfo(const QVector<CBase*>& bases, CUndoCommand* command);

    // Loads a model file into the open project. A model that cannot be loaded is reported in a
    // box and leaves the project empty; false then.
    bool importXml(const QString& fileName);
    // Loads a project in XML form into the open project, with the media of its side folder.
    bool importXmlForm(const QString& fileName);

    CObjectImporter* importer() const { return m_importer; }
    CObjectImportForm* importForm() const { return m_importForm; }

public slots:
    void showImportDialog();
    bool importBases(QString fileName, QStringList paths);

private:
    void importBarComponent();
    // Tells the author why the component `fileName` added nothing: it could not be read
    // (`opened` false), or its first page holds no item.
    void reportEmptyComponent(const QString& fileName, bool opened);
    // Where imported pages go for a target: the project's pages at `row`, or after the page
    // the target is or lies on. False when the target is on no page.
    bool pagePlace(CBase* target, int row, CBase** container, int* pageRow) const;

    QString m_lastPath;
    CObjectImporter* m_importer;
    CObjectImportForm* m_importForm = nullptr;
    // The entries the last prepared command's copies had to clear (CImportedScripts).
    QStringList m_clearedReferences;

    static QPointer<CObjectImporterModule> s_instance;
};

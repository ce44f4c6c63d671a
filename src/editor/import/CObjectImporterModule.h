#pragma once

#include "IModuleObject.h"

#include <QPointer>

// Brings objects of other project files into the open project, and loads a project's model
// file into the open project on behalf of the open road (importXml).
class CObjectImporterModule : public IModuleObject
{
    Q_OBJECT

public:
    CObjectImporterModule(IEditor* editor, QObject* parent);
    ~CObjectImporterModule() override;

    // The module of the main window; null before it is built and after it is gone.
    static CObjectImporterModule* instance();

    // Loads a model file into the open project. A model that cannot be loaded is reported in a
    // box and leaves the project empty; false then.
    bool importXml(const QString& fileName);

private:
    static QPointer<CObjectImporterModule> s_instance;
};

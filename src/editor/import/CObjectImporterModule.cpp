#include "CObjectImporterModule.h"

#include "CEditorContentModel.h"
#include "CEditorUtils.h"
#include "CProject.h"

#include <QCoreApplication>
#include <QMessageBox>

QPointer<CObjectImporterModule> CObjectImporterModule::s_instance;

CObjectImporterModule::CObjectImporterModule(IEditor* editor, QObject* parent) : IModuleObject(editor, parent)
{
    s_instance = this;
}

CObjectImporterModule::~CObjectImporterModule()
{
    if (s_instance == this)
        s_instance = nullptr;
}

CObjectImporterModule* CObjectImporterModule::instance() { return s_instance; }

bool CObjectImporterModule::importXml(const QString& fileName)
{
    if (!CProject::instance()->loadFromFile(fileName)) {
        QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(),
                        tr("<h3>This file was created by a newer version of ") + QCoreApplication::applicationName()
                            + QStringLiteral("</h3>"),
                        QMessageBox::Ok, CEditorUtils::mainWindow);
        box.setModal(true);
        box.exec();
        return false;
    }
    if (CEditorContentModel::m_editableInstance)
        CEditorContentModel::m_editableInstance->updateIds();
    // the bar components of models of format 16 and older (steps 4-12): added with the object importer
    return true;
}

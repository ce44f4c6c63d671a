#include "CInspectorForm.h"

void CInspectorForm::setupUi(QWidget* panel)
{
    Ui::CInspector::setupUi(panel);
    Ui::CInspectorSettingsPage::setupUi(scrollAreaWidgetContents);
    Ui::CInspectorGeometryPage::setupUi(scrollAreaWidgetContents_2);
    Ui::CInspectorFillPage::setupUi(scrollAreaWidgetContents_5);
    Ui::CInspectorInteractionPage::setupUi(scrollAreaWidgetContents_3);
    Ui::CInspectorProjectPage::setupUi(scrollAreaProjectContents);
    Ui::CInspectorFontPage::setupUi(tabFont);
    Ui::CInspectorDatabasesPage::setupUi(tabDatabases);
    // The forms are built without connecting by name (see the editor's CMakeLists.txt): once here,
    // over the whole panel, each slot is connected once.
    QMetaObject::connectSlotsByName(panel);
}

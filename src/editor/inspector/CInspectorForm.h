#pragma once

#include "ui_CInspector.h"
#include "ui_CInspectorDatabasesPage.h"
#include "ui_CInspectorFillPage.h"
#include "ui_CInspectorFontPage.h"
#include "ui_CInspectorGeometryPage.h"
#include "ui_CInspectorInteractionPage.h"
#include "ui_CInspectorProjectPage.h"
#include "ui_CInspectorSettingsPage.h"

// The inspector's controls: the panel with its tab bar, and each tab's page as a form of its own.
// A page is set up on the widget that holds it once the panel is built, so every control is made
// inside the panel. Made apart and then added to its tab, a page would be restyled control by
// control a second time under the application's style sheet: most of the panel's cost at start-up.
// The pages' controls keep their names, unique across the forms, so code reaches each as before.
class CInspectorForm : public Ui::CInspector,
                       public Ui::CInspectorDatabasesPage,
                       public Ui::CInspectorFillPage,
                       public Ui::CInspectorFontPage,
                       public Ui::CInspectorGeometryPage,
                       public Ui::CInspectorInteractionPage,
                       public Ui::CInspectorProjectPage,
                       public Ui::CInspectorSettingsPage
{
public:
    // Builds the panel on `panel`, each page in its place, then connects the panel's
    // on_<control>_<signal> slots to the controls of every page.
    void setupUi(QWidget* panel);
};

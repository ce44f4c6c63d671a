/*
 * Forwards each overload to its form's generated setupUi, which fills the given host.
 */
#include "FormSetup.h"

#include "ui_CEditor.h"
#include "ui_CInspectorWidget.h"

namespace FormSetup {

void setUp(Ui::CInspectorWidget& form, QWidget* host) { form.setupUi(host); }

void setUp(Ui::CEditor& form, QMainWindow* host) { form.setupUi(host); }

} // namespace FormSetup

#pragma once

// The editor's two largest forms, set up from one compiled place. A test that called a form's
// generated setupUi itself would compile that function again: thousands of lines in one
// function, minutes of compiling under the sanitizers for every such test.

class QMainWindow;
class QWidget;

namespace Ui {
class CEditor;
class CInspectorWidget;
} // namespace Ui

namespace FormSetup {

void setUp(Ui::CInspectorWidget& form, QWidget* host);
void setUp(Ui::CEditor& form, QMainWindow* host);

} // namespace FormSetup

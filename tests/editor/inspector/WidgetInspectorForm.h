#pragma once

// The widget inspector's form as the editor library generates it. Included through this header
// so that a test's own uic step does not look for the form beside the test.
#include "ui_CInspectorWidget.h"

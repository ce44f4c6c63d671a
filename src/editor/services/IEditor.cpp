/*
 * Defines the shared instance pointer, null at start, and the interface's destructor.
 */
#include "IEditor.h"

IEditor* IEditor::instance = nullptr;

IEditor::~IEditor() = default;

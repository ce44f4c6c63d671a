/*
 * Marks symbols for export while QUILLORA_CORE_LIBRARY is defined, and for import otherwise.
 */
#pragma once

#include <QtCore/qglobal.h>

#if defined(QUILLORA_CORE_LIBRARY)
#define QUILLORA_CORE_EXPORT Q_DECL_EXPORT
#else
#define QUILLORA_CORE_EXPORT Q_DECL_IMPORT
#endif

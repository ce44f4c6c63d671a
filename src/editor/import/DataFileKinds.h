#pragma once

#include <QString>

// File-kind tests by the lower-case suffix of a file name, against the core's suffix lists.
// Callable from any thread: the lists are immutable.
QString lowerCaseSuffix(const QString& path);
bool isImageFile(const QString& path);
bool isVideoFile(const QString& path);
bool isPdfFile(const QString& path);
bool isModelFile(const QString& path);
// A database the SQL designer edits in place: never shared between blocks by its content.
bool isDatabaseFile(const QString& path);

#pragma once

#include <QString>

// Names derived from a project file's path. Every derived name is built from QFileInfo parts of
// that path, never by replacing text inside it, so a folder named like a project stays intact.
class CProjectFileNames
{
public:
    CProjectFileNames() = delete;

    // Whether the path ends with the project extension, in any case.
    static bool hasProjectExtension(const QString& path);
    // The name with the project extension appended unless it already ends with it (any case).
    static QString withProjectExtension(const QString& name);
    // The backup copy beside the file: "<folder>/<complete base>_backup<seconds>.<suffix>".
    static QString backupFileName(const QString& projectFile, qint64 secondsSinceEpoch);
    // The recent-list picture of the project: "<recent files folder><complete base>.png".
    static QString thumbnailFileName(const QString& projectFile);
    // The built-in template a local copy "<base>_<n>.vxa" was made from: "<base>.vxa"; empty
    // when the file name holds no "_".
    static QString templateNameOf(const QString& projectFile);
};

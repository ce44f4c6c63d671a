#pragma once

// The model of a journey's project, made as the editor makes one (it records this version and
// one database of the media folder, after a master page), then saved beside its media and packed
// into a project file.

#include "CProject.h"

#include <QString>

class CMagazine;

class JourneyProjectFile
{
public:
    // `database` is the file name of the project's database in the media folder; with an empty
    // `databaseName` the project has none.
    JourneyProjectFile(const QString& title, const QString& databaseName, const QString& database);

    CProject& project() { return m_project; }
    CMagazine* magazine() { return m_project.magazine(); }

    // Saves the model into `folder`, beside the media made there, and packs the folder into the
    // project file `file`. False with `error` set when either fails.
    bool save(const QString& folder, const QString& file, QString* error);

private:
    CProject m_project;
};

#pragma once

#include "CoreExport.h"

#include <QCoreApplication>
#include <QString>

// Whether a file can be opened as a project package: a ZIP archive holding a project model that
// reads as one, in a format this version knows. Checked before anything of the open project is
// let go, so that a file that is no project, or a damaged one, leaves it as it was. Reentrant.
class QUILLORA_CORE_EXPORT CPackageCheck
{
    Q_DECLARE_TR_FUNCTIONS(CPackageCheck)

public:
    enum Verdict {
        Openable,
        NotProject,   // no package, no model in it, or a model that does not read
        NewerFormat,  // a model written by a newer version
    };

    struct Result
    {
        Verdict verdict = NotProject;
        QString error; // why it cannot be opened, for the author
    };

    static Result check(const QString& package);
};

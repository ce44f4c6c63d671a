#pragma once

#include <QString>

// A new project from a built-in template starts as a local copy "<base>_<n>.vxa" of the template
// "<base>.vxa". A copy the author never changed is not their work: the editor removes it.
class CTemplateCopy
{
public:
    // Whether `path` is such a copy with the same bytes as its template.
    static bool isUntouched(const QString& path);
    // Whether `copy` is a file with the same bytes as the file `original`.
    static bool sameContent(const QString& copy, const QString& original);
};

#pragma once

#include <QMap>
#include <QStringList>
#include <QVector>

class CBase;

// The script entries of objects copied from another project, made to point into this one. An
// id of an object that came along becomes its copy's id (as the map says); an id of an object
// left behind would name whatever object of this project has that number, so it is cleared
// (0: no object, no page) and the entry is listed for the author.
class CImportedScripts
{
public:
    // Settles the entries of `copies` and everything inside them. Returns one line for each
    // entry that lost a reference: "<object>: <action>".
    static QStringList settle(const QVector<CBase*>& copies, const QMap<unsigned, unsigned>& idMap);
};

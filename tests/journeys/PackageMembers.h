#pragma once

// The member names of a project file the editor wrote, for journeys that judge what a save packed.

#include "CPackageArchive.h"

#include <QList>
#include <QSet>
#include <QString>

inline QSet<QString> packageMembers(const QString& file)
{
    QList<CPackageArchive::Member> members;
    QString error;
    if (!CPackageArchive::list(file, &members, &error))
        qWarning("cannot list %s: %s", qPrintable(file), qPrintable(error));
    QSet<QString> names;
    for (const CPackageArchive::Member& member : qAsConst(members))
        names.insert(member.name);
    return names;
}

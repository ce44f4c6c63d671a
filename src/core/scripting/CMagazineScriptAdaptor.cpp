/*
 * Sets up the project's script adaptor and names snapshots by local time, to the second.
 */
#include "CMagazineScriptAdaptor.h"

#include <QDateTime>

CMagazineScriptAdaptor::CMagazineScriptAdaptor(CBase* owner) : CProjectScriptMethods(owner) {}

QString CMagazineScriptAdaptor::defaultSnapshotName()
{
    return QStringLiteral("snapshot-%1.png").arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
}

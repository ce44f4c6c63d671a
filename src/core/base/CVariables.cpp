#include "CVariables.h"

QString CVariables::exportFileExtension(const QString& target)
{
    if (target == QLatin1String("win"))
        return QStringLiteral(".exe");
    if (target == QLatin1String("mac"))
        return QStringLiteral(".app");
    return QString();
}

/*
 * Supplies the translated file dialog filters and the extension an exported program gets on its
 * target.
 */
#include "CVariables.h"

#include <QCoreApplication>

QString CVariables::cachePackageFileFilter()
{
    return QCoreApplication::translate("CVariables", "Quillora project (*.vxa)");
}

QString CVariables::vxcAndVxaFileExtension()
{
    return QCoreApplication::translate("CVariables", "Quillora files (*.vxa *.vxc *.quillorax)");
}

QString CVariables::exportFileExtension(const QString& target)
{
    // Targets are compared case-sensitively; one other than these two gets an empty extension.
    if (target == QLatin1String("win"))
        return QStringLiteral(".exe");
    if (target == QLatin1String("mac"))
        return QStringLiteral(".app");
    return QString();
}

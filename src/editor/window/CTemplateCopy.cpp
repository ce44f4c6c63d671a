/*
 * Tells whether a local file is still byte for byte the built-in template its name leads to; a
 * name that gives no template, or a file that cannot be opened, counts as changed.
 */
#include "CTemplateCopy.h"

#include "CEditorUtils.h"
#include "CProjectFileNames.h"

#include <QFile>
#include <QFileInfo>

bool CTemplateCopy::isUntouched(const QString& path)
{
    const QString templateName = CProjectFileNames::templateNameOf(path);
    if (templateName.isEmpty())
        return false;
    const QString templatePath = CEditorUtils::getTemplateFilename(templateName);
    return !templatePath.isEmpty() && sameContent(path, templatePath);
}

bool CTemplateCopy::sameContent(const QString& copy, const QString& original)
{
    const QFileInfo copyInfo(copy);
    // Sizes are compared first, so files of different length are never read.
    if (!copyInfo.isFile() || copyInfo.size() != QFileInfo(original).size())
        return false;
    QFile copyFile(copy);
    QFile originalFile(original);
    if (!copyFile.open(QIODevice::ReadOnly) || !originalFile.open(QIODevice::ReadOnly))
        return false;
    return copyFile.readAll() == originalFile.readAll();
}

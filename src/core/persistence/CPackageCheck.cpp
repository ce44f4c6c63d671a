#include "CPackageCheck.h"

#include "CModelReader.h"
#include "CPackageArchive.h"
#include "CVariables.h"
#include "CXmlData.h"

#include <QDir>

CPackageCheck::Result CPackageCheck::check(const QString& package)
{
    Result result;
    const QString shown = QDir::toNativeSeparators(package);
    QString reason;
    bool wholeFile = false;
    // The member's checksum proves its bytes; its head proves they are a model of ours. Only
    // that head is inflated here: the whole model is read as the package unpacks.
    const QByteArray bytes = CPackageArchive::readMember(package, CVariables::magazineFilename(),
                                                         CXmlData::maxModelSize, &reason, &wholeFile);
    if (bytes.isEmpty()) {
        // A file that is no package at all has one thing wrong with it, said once.
        result.error = wholeFile ? reason
                                 : tr("The file %1 is not a Quillora project or is damaged.").arg(shown)
                                       + QLatin1Char('\n') + reason;
        return result;
    }
    const CModelReader::Summary head = CModelReader::scanHeader(bytes);
    if (head.format > CModelReader::currentFormat) {
        result.verdict = NewerFormat;
        result.error = head.error;
        return result;
    }
    if (head.damaged) {
        result.error = tr("The project model of %1 is damaged.").arg(shown) + QLatin1Char('\n') + head.error;
        return result;
    }
    if (!head.valid) {
        result.error = tr("The file %1 is not a Quillora project.").arg(shown) + QLatin1Char('\n') + head.error;
        return result;
    }
    result.verdict = Openable;
    return result;
}

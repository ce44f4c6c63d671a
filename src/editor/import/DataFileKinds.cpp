/*
 * Tells a file's kind from its name alone, by looking up its suffix in the extension collections
 * of CDataType; the file is never opened.
 */
#include "DataFileKinds.h"

#include "CDataType.h"

#include <QFileInfo>

// Only the part after the last dot counts: "a.tar.GZ" gives "gz".
QString lowerCaseSuffix(const QString& path) { return QFileInfo(path).suffix().toLower(); }

bool isImageFile(const QString& path) { return CDataType::m_imageFileExtensions.contains(lowerCaseSuffix(path)); }

bool isVideoFile(const QString& path) { return CDataType::m_videoFileExtensions.contains(lowerCaseSuffix(path)); }

bool isPdfFile(const QString& path) { return CDataType::m_pdfFileExtensions.contains(lowerCaseSuffix(path)); }

bool isModelFile(const QString& path) { return CDataType::m_model3DFileExtensions.contains(lowerCaseSuffix(path)); }

bool isDatabaseFile(const QString& path)
{
    return CDataType::m_tableFileExtensions.contains(lowerCaseSuffix(path));
}

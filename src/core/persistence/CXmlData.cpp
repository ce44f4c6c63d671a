/*
 * Turns model XML into its compressed file form and back. Reading goes through CModelXmlDevice,
 * the one place here that judges the input, and its problem text decides between a result and an
 * empty array. The two import flags are static, so they are shared by the whole process.
 */
#include "CXmlData.h"

#include "CModelXmlDevice.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDebug>
#include <QSaveFile>

bool CXmlData::needImportTopBar = false;
bool CXmlData::needImportBottomBar = false;

QByteArray CXmlData::generateFileContentFromXmlContent(const QByteArray& xml, bool encrypt, bool compress)
{
    if (encrypt) {
        qWarning() << "CXmlData: encrypted models are not supported";
        return QByteArray();
    }
    if (!compress)
        return xml;
    return magic() + qCompress(xml, savedLevel);
}

QByteArray CXmlData::generateXmlContentFromFileContent(const QByteArray& bytes, QString* error)
{
    QBuffer file;
    file.setData(bytes);
    file.open(QIODevice::ReadOnly);
    CModelXmlDevice input(&file);
    input.start();
    const QByteArray xml = input.readAll();
    if (!input.problem().isEmpty()) {
        if (error)
            *error = input.problem();
        return QByteArray();
    }
    return xml;
}

bool CXmlData::writeModelFile(const QString& path, const QByteArray& xml, QString* error, int level)
{
    const QByteArray data = magic() + qCompress(xml, level);
    QSaveFile file(path);
    // Any failure returns before a successful commit, so QSaveFile drops its temporary file and
    // the old model stays. `error` must not be null here.
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
        *error = QCoreApplication::translate("CProject", "The file %1 cannot be written: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

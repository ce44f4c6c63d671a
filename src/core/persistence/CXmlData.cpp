#include "CXmlData.h"

#include <QCoreApplication>
#include <QDebug>
#include <QtEndian>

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
    // zlib's default level: on a 20,000-item model it compresses in well under half the time
    // of level 9 for a file about a fifth larger; the reader takes any level.
    return magic() + qCompress(xml, 6);
}

QByteArray CXmlData::generateXmlContentFromFileContent(const QByteArray& bytes, QString* error)
{
    auto fail = [error](const char* text) {
        if (error)
            *error = QCoreApplication::translate("CXmlData", text);
        return QByteArray();
    };
    if (bytes.startsWith(magic())) {
        const int headerAt = magic().size();
        if (bytes.size() < headerAt + 4)
            return fail("The project model is truncated.");
        // qCompress puts the decoded length first; refuse absurd sizes before allocating.
        const quint32 length = qFromBigEndian<quint32>(reinterpret_cast<const uchar*>(bytes.constData()) + headerAt);
        if (length == 0 || length > quint32(maxModelSize))
            return fail("The project model is damaged or too large.");
        const QByteArray xml = qUncompress(reinterpret_cast<const uchar*>(bytes.constData()) + headerAt,
                                           bytes.size() - headerAt);
        if (xml.isEmpty() || quint32(xml.size()) != length)
            return fail("The project model is damaged.");
        return xml;
    }
    int i = 0;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        i = 3;
    while (i < bytes.size() && (bytes.at(i) == ' ' || bytes.at(i) == '\n' || bytes.at(i) == '\r' || bytes.at(i) == '\t'))
        ++i;
    if (i < bytes.size() && bytes.at(i) == '<') {
        if (bytes.size() > maxModelSize)
            return fail("The project model is too large.");
        return i == 0 ? bytes : bytes.mid(i); // an XML declaration must come first

    }
    return fail("The file does not hold a project model.");
}

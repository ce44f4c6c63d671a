// The model reader on arbitrary bytes: the file form or plain XML, then a read into a project.

#include "CModelReader.h"
#include "CProject.h"
#include "CXmlData.h"

#include <QCoreApplication>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.warning=false");
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static CProject project(nullptr, false);
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    QString error;
    const QByteArray xml = CXmlData::generateXmlContentFromFileContent(bytes, &error);
    if (!xml.isEmpty())
        CModelReader::read(xml, &project, &error);
    return 0;
}

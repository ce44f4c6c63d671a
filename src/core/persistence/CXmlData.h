#pragma once

#include "CoreExport.h"

#include <QByteArray>
#include <QString>

// Converts the project model between its XML text and its file form: the magic "QLXF\x01"
// followed by the zlib-compressed XML. Reading also accepts plain XML. Reentrant.
class QUILLORA_CORE_EXPORT CXmlData
{
public:
    // (encrypt, compress): encryption is not supported and gives an empty result.
    static QByteArray generateFileContentFromXmlContent(const QByteArray& xml, bool encrypt, bool compress);
    // Writes `xml` as a model file compressed at zlib's `level`, atomically: the file is the old
    // one or the new one, never a mixture. False with `error` set when it cannot be written.
    static bool writeModelFile(const QString& path, const QByteArray& xml, QString* error, int level = savedLevel);
    // The whole XML of a file form or plain XML, for showing it; empty with `error` set for
    // anything else. Loads read a model as it inflates instead (CModelReader).
    static QByteArray generateXmlContentFromFileContent(const QByteArray& bytes, QString* error = nullptr);

    // Set when a model of an old format (16 or lower) is loaded: which bars it had.
    static bool needImportTopBar;
    static bool needImportBottomBar;

    // The largest XML a model may have, stated by the file form's length header or read plain.
    static constexpr int maxModelSize = 512 * 1024 * 1024;
    // zlib's default level: on a 20,000-item model it compresses in well under half the time of
    // level 9 for a file about a fifth larger; the reader takes any level.
    static constexpr int savedLevel = 6;
    static QByteArray magic() { return QByteArrayLiteral("QLXF\x01"); }
};

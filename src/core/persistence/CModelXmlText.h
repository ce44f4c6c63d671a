#pragma once

#include "CoreExport.h"

#include <QString>
#include <QStringView>

// The rules the model's XML uses for text that XML cannot carry as it is (characters outside
// the XML 1.0 character range, lone surrogates, and CR in element text, which readers fold).
class QUILLORA_CORE_EXPORT CModelXmlText
{
public:
    // True when the text can stand in XML unchanged (as element text when `elementText`).
    static bool isSafe(QStringView text, bool elementText);
    // Writes a safe text at `out` as UTF-8 with the escapes QXmlStreamWriter writes: "<", ">",
    // "&" and '"' always, tab, LF and CR as character references in attribute values. `out`
    // needs room for maxEscapedSize bytes per UTF-16 code unit. Returns the end of what was
    // written, or null when the text is not safe.
    static char* escape(QStringView text, bool elementText, char* out);
    static constexpr int maxEscapedSize = 6; // "&quot;"
    static QString encode(const QString& text); // Base64 of the UTF-8
    static QString decode(const QString& base64);
};

#pragma once

#include <QString>

// The rules the model's XML uses for text that XML cannot carry as it is (characters outside
// the XML 1.0 character range, lone surrogates, and CR in element text, which readers fold).
class CModelXmlText
{
public:
    // True when the text can stand in XML unchanged (as element text when `elementText`).
    static bool isSafe(const QString& text, bool elementText);
    static QString encode(const QString& text); // Base64 of the UTF-8
    static QString decode(const QString& base64);
};

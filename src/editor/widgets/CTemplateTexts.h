#pragma once

#include <QString>

class CBase;

// The words the bundled templates are written with (their names, page and block titles and
// texts) in the author's language. A template file stays English, so that an unchanged copy
// is still known by its bytes; a copy just opened is given the translated words in memory.
class CTemplateTexts
{
public:
    // The template's name as the wizard lists it.
    static QString name(const QString& english);
    // Translates the titles below `root` and the texts of its text blocks, where a translation
    // is known; other words stay as they are.
    static void translate(CBase* root);
};

#pragma once

#include "CoreExport.h"

#include <QCoreApplication>
#include <QString>

class QJsonDocument;

// Whether a source taken as XML or JSON is one, before anything reads it as rows. A source that
// is not gets the parser's message with its line and column. Nesting deeper than MaximumDepth
// levels is refused before any parse goes that deep, and an XML document that declares entities
// of its own is refused before one of them is expanded (a few nested entities expand to
// gigabytes). Reentrant.
class QUILLORA_CORE_EXPORT CSourceCheck
{
    Q_DECLARE_TR_FUNCTIONS(CSourceCheck)

public:
    static constexpr int MaximumDepth = 1000;

    // Well-formed XML with a root element.
    static bool xml(const QString& text, QString* error = nullptr);
    // A JSON document; `document` (when given) receives it.
    static bool json(const QString& text, QJsonDocument* document = nullptr, QString* error = nullptr);
};

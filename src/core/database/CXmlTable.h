#pragma once

#include "CoreExport.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// Rows out of XML (RSS included): every element with the chosen tag is a row. Its fields
// are its attributes, its child elements (by tag, value the text inside them) and their
// attributes ("<child>_<attribute>"; a child with attributes and no text adds no field of
// its own); a row element without children has one field, its
// own tag, with its text. A field met more than once in a row keeps every value, joined by
// "\n". A child element that comes more than once in a row and carries attributes (anywhere)
// gives the row the fields of its first element only, so that a row never pairs the text of one
// element with the attributes of another; its own tag makes a row of each. Elements of the chosen tag inside a row belong to that row. The
// text is checked first (CSourceCheck).
class QUILLORA_CORE_EXPORT CXmlTable
{
public:
    using Row = QList<QPair<QString, QString>>;

    // Element tags, each once: first the tags of repeated elements that hold fields (the
    // likely rows), then the others, each group in document order.
    static QStringList tags(const QString& text);
    static QList<Row> rows(const QString& text, const QString& tag);
};

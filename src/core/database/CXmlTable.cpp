#include "CXmlTable.h"

#include <QHash>
#include <QXmlStreamReader>

namespace {

// `fields` finds a field of the row by name: a row of many fields is not searched for each.
void addField(CXmlTable::Row* row, QHash<QString, int>* fields, const QString& name, const QString& value)
{
    const auto found = fields->constFind(name);
    if (found != fields->constEnd()) {
        (*row)[found.value()].second += QLatin1Char('\n') + value;
        return;
    }
    fields->insert(name, row->size());
    row->append({name, value});
}

} // namespace

QStringList CXmlTable::tags(const QString& text)
{
    QStringList order;
    QHash<QString, int> counts;
    QHash<QString, bool> holdsFields;
    QList<QString> open;
    QXmlStreamReader reader(text);
    while (!reader.atEnd() && !reader.hasError()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QString name = reader.qualifiedName().toString();
            if (!counts.contains(name))
                order.append(name);
            ++counts[name];
            if (!reader.attributes().isEmpty())
                holdsFields[name] = true;
            if (!open.isEmpty())
                holdsFields[open.last()] = true;
            open.append(name);
        } else if (token == QXmlStreamReader::EndElement && !open.isEmpty()) {
            open.removeLast();
        }
    }
    QStringList first, rest;
    for (const QString& name : order)
        (counts.value(name) > 1 && holdsFields.value(name) ? first : rest).append(name);
    return first + rest;
}

QList<CXmlTable::Row> CXmlTable::rows(const QString& text, const QString& tag)
{
    QList<Row> result;
    if (tag.isEmpty())
        return result;
    QXmlStreamReader reader(text);
    int rowDepth = -1;   // depth of the open row element
    int depth = 0;
    Row row;
    QHash<QString, int> rowFields;
    bool rowHasChildren = false;
    QString rowText;
    QString fieldName;   // open child element of the row
    QString fieldText;
    bool fieldHasAttributes = false;
    while (!reader.atEnd() && !reader.hasError()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            const QString name = reader.qualifiedName().toString();
            if (rowDepth < 0) {
                if (name == tag) {
                    rowDepth = depth;
                    row.clear();
                    rowFields.clear();
                    rowHasChildren = false;
                    rowText.clear();
                    const auto attributes = reader.attributes();
                    for (const auto& attribute : attributes)
                        addField(&row, &rowFields, attribute.qualifiedName().toString(), attribute.value().toString());
                }
            } else if (depth == rowDepth + 1) {
                rowHasChildren = true;
                fieldName = name;
                fieldText.clear();
                const auto attributes = reader.attributes();
                fieldHasAttributes = !attributes.isEmpty();
                for (const auto& attribute : attributes)
                    addField(&row, &rowFields, name + QLatin1Char('_') + attribute.qualifiedName().toString(),
                             attribute.value().toString());
            }
        } else if (token == QXmlStreamReader::Characters) {
            if (rowDepth < 0)
                continue;
            if (depth == rowDepth)
                rowText += reader.text();
            else
                fieldText += reader.text();
        } else if (token == QXmlStreamReader::EndElement) {
            if (rowDepth >= 0 && depth == rowDepth + 1) {
                // An element that only carries attributes (<enclosure url="…"/>) adds no field of its own.
                if (!fieldHasAttributes || !fieldText.trimmed().isEmpty())
                    addField(&row, &rowFields, fieldName, fieldText.trimmed());
            } else if (rowDepth >= 0 && depth == rowDepth) {
                if (!rowHasChildren)
                    addField(&row, &rowFields, tag, rowText.trimmed());
                result.append(row);
                rowDepth = -1;
            }
            --depth;
        }
    }
    return result;
}

#include "CXmlTable.h"

#include <QHash>
#include <QSet>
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
    // Each value with the child element it came from (empty: the row element itself), so that
    // the children that must not share a row are known before any row is put together.
    struct Value
    {
        QString name;
        QString value;
        QString child;
        int occurrence = 0; // of the child in its row element, from 1
    };
    QList<QList<Value>> found;
    QSet<QString> repeated;   // child tags met more than once in one row element
    QSet<QString> attributed; // child tags that carry attributes somewhere
    QXmlStreamReader reader(text);
    int rowDepth = -1;   // depth of the open row element
    int depth = 0;
    QList<Value> row;
    QHash<QString, int> childCounts;
    bool rowHasChildren = false;
    QString rowText;
    QString fieldName;   // open child element of the row
    QString fieldText;
    bool fieldHasAttributes = false;
    int occurrence = 0;
    while (!reader.atEnd() && !reader.hasError()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            const QString name = reader.qualifiedName().toString();
            if (rowDepth < 0) {
                if (name == tag) {
                    rowDepth = depth;
                    row.clear();
                    childCounts.clear();
                    rowHasChildren = false;
                    rowText.clear();
                    const auto attributes = reader.attributes();
                    for (const auto& attribute : attributes)
                        row.append({attribute.qualifiedName().toString(), attribute.value().toString(), QString(), 0});
                }
            } else if (depth == rowDepth + 1) {
                rowHasChildren = true;
                fieldName = name;
                fieldText.clear();
                occurrence = ++childCounts[name];
                if (occurrence > 1)
                    repeated.insert(name);
                const auto attributes = reader.attributes();
                fieldHasAttributes = !attributes.isEmpty();
                if (fieldHasAttributes)
                    attributed.insert(name);
                for (const auto& attribute : attributes)
                    row.append({name + QLatin1Char('_') + attribute.qualifiedName().toString(),
                                attribute.value().toString(), name, occurrence});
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
                    row.append({fieldName, fieldText.trimmed(), fieldName, occurrence});
            } else if (rowDepth >= 0 && depth == rowDepth) {
                if (!rowHasChildren)
                    row.append({tag, rowText.trimmed(), QString(), 0});
                found.append(row);
                rowDepth = -1;
            }
            --depth;
        }
    }
    // A child that comes more than once with attributes would pair the text of one element with
    // the attributes of another (<comment>…</comment><comment xml:lang="de">…</comment>): such a
    // child gives the row the fields of its first element only, and its own tag makes a row of
    // each. Repeated children of text alone keep every value.
    for (const QList<Value>& values : qAsConst(found)) {
        Row fields;
        QHash<QString, int> names;
        for (const Value& value : values) {
            if (value.occurrence > 1 && repeated.contains(value.child) && attributed.contains(value.child))
                continue;
            addField(&fields, &names, value.name, value.value);
        }
        result.append(fields);
    }
    return result;
}

/*
 * Turns parsed JSON into rows of text for import. element() walks a path to the part wanted, and
 * isKeyValue() tells whether its members look like keyed entries. From there either records() or
 * keyValueRows() builds the rows: both first collect the field names over all objects and then
 * fill each row in that order, so rows have equal length. Every value becomes text through text(),
 * which uses numberText() for numbers.
 */
#include "CJsonTable.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>

#include <cmath>

namespace {

// Null counts as plain, as do strings, numbers and booleans.
bool isPlain(const QJsonValue& value) { return !value.isObject() && !value.isArray(); }

// Appends the keys of `object` not yet in `names`; `seen` holds the names for the look-up.
void collectKeys(const QJsonObject& object, QStringList* names, QSet<QString>* seen)
{
    // QJsonObject iterates in key order, not in the order of the source text. Columns are thus the
    // sorted keys of the first object, followed by new keys of later ones.
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!seen->contains(it.key())) {
            seen->insert(it.key());
            names->append(it.key());
        }
    }
}

// A key the object lacks yields an undefined value, which text() turns into an empty string; a
// missing field and a null look alike.
QStringList rowOf(const QJsonObject& object, const QStringList& names)
{
    QStringList row;
    row.reserve(names.size());
    for (const QString& name : names)
        row.append(CJsonTable::text(object.value(name)));
    return row;
}

} // namespace

// Steps are separated by '/' or '.', and empty ones are dropped, so a leading slash does no harm
// and an empty path gives the root. In {"a":[{"b":5}]} the path "a/0.b" goes through "a", then
// item 0, and ends at 5. A failing step returns an undefined value and clears `found`, which may
// be null.
QJsonValue CJsonTable::element(const QJsonValue& root, const QString& path, bool* found)
{
    if (found)
        *found = true;
    const QStringList steps = path.trimmed().split(QRegularExpression(QStringLiteral("[/.]")), Qt::SkipEmptyParts);
    QJsonValue current = root;
    for (const QString& step : steps) {
        // An object key is tried before an index, so a member named "0" can be reached in an
        // object.
        if (current.isObject() && current.toObject().contains(step)) {
            current = current.toObject().value(step);
            continue;
        }
        bool isIndex = false;
        const int index = step.toInt(&isIndex);
        if (current.isArray() && isIndex && index >= 0 && index < current.toArray().size()) {
            current = current.toArray().at(index);
            continue;
        }
        if (found)
            *found = false;
        return QJsonValue(QJsonValue::Undefined);
    }
    return current;
}

// True when the members are all objects or all plain: {"a":1,"b":"x"} and {"a":{},"b":{}} pass,
// {"a":1,"b":{}} does not. An array among the members rules out both cases, and an empty object is
// refused because it would satisfy both.
bool CJsonTable::isKeyValue(const QJsonValue& value)
{
    if (!value.isObject())
        return false;
    const QJsonObject object = value.toObject();
    if (object.isEmpty())
        return false;
    bool allObjects = true;
    bool allPlain = true;
    for (auto it = object.begin(); it != object.end(); ++it) {
        allObjects = allObjects && it.value().isObject();
        allPlain = allPlain && isPlain(it.value());
    }
    return allObjects || allPlain;
}

// The first row holds the field names and the others the values. One object gives a single record,
// a lone plain value gives one field "value", and an undefined value gives no rows at all, not
// even names.
QVector<QStringList> CJsonTable::records(const QJsonValue& value)
{
    QVector<QStringList> rows;
    QStringList names;
    QSet<QString> seen;
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        collectKeys(object, &names, &seen);
        rows.append(names);
        rows.append(rowOf(object, names));
        return rows;
    }
    if (!value.isArray()) {
        if (value.isUndefined())
            return rows;
        rows.append(QStringList{QStringLiteral("value")});
        rows.append(QStringList{text(value)});
        return rows;
    }
    const QJsonArray array = value.toArray();
    bool anyObject = false;
    // Names have to be complete before the first row is built, as a later item may bring a new
    // field.
    for (const QJsonValue& item : array) {
        if (item.isObject()) {
            anyObject = true;
            collectKeys(item.toObject(), &names, &seen);
        }
    }
    // This also takes the empty array, which leaves just the row with the name "value".
    if (!anyObject) {
        rows.append(QStringList{QStringLiteral("value")});
        for (const QJsonValue& item : array)
            rows.append(QStringList{text(item)});
        return rows;
    }
    // Plain values among records keep their own field.
    bool anyPlain = false;
    // Arrays inside the array count here too, since they are not objects; they are written as JSON
    // text.
    for (const QJsonValue& item : array)
        anyPlain = anyPlain || !item.isObject();
    const QString plainName = QStringLiteral("value");
    // An extra column is added only if no record has a field "value" already. [{"a":1},5] gives
    // the fields a and value with the rows "1","" and "","5", while [{"value":1},5] shares the one
    // column.
    const bool addValue = anyPlain && !seen.contains(plainName);
    rows.append(addValue ? names + QStringList{plainName} : names);
    for (const QJsonValue& item : array) {
        if (item.isObject()) {
            QStringList row = rowOf(item.toObject(), names);
            if (addValue)
                row.append(QString());
            rows.append(row);
        } else {
            QStringList row;
            for (int i = 0; i < names.size(); ++i)
                row.append(QString());
            // Without the extra column, a non-object item means that "value" is among the names,
            // so indexOf() finds it.
            if (addValue)
                row.append(text(item));
            else
                row[names.indexOf(plainName)] = text(item);
            rows.append(row);
        }
    }
    return rows;
}

// Makes one row per member, with its key in front. Unlike records(), the names go to `fieldNames`,
// which may be null, and not into the rows. {"x":{"a":1},"y":2} gives the fields key, a, value and
// the rows "x","1","" and "y","","2". A plain root has no members and so gives no rows.
QVector<QStringList> CJsonTable::keyValueRows(const QJsonValue& value, QStringList* fieldNames)
{
    QVector<QStringList> rows;
    QStringList names;
    QSet<QString> seen;
    QList<QPair<QString, QJsonValue>> members;
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            members.append({it.key(), it.value()});
    } else if (value.isArray()) {
        const QJsonArray array = value.toArray();
        // Array items take their 0-based position as the key.
        for (int i = 0; i < array.size(); ++i)
            members.append({QString::number(i), array.at(i)});
    }
    bool anyPlain = false;
    for (const auto& member : members) {
        if (member.second.isObject())
            collectKeys(member.second.toObject(), &names, &seen);
        else
            anyPlain = true;
    }
    const QString keyName = QStringLiteral("key");
    const QString plainName = QStringLiteral("value");
    QStringList all{keyName};
    all += names;
    if (anyPlain && !seen.contains(plainName))
        all.append(plainName);
    for (const auto& member : members) {
        QStringList row{member.first};
        const QJsonObject object = member.second.toObject();
        // Starts at 1 because the key already fills column 0.
        for (int i = 1; i < all.size(); ++i) {
            const QString& name = all.at(i);
            if (member.second.isObject())
                row.append(text(object.value(name)));
            else
                row.append(name == plainName ? text(member.second) : QString());
        }
        rows.append(row);
    }
    if (fieldNames)
        *fieldNames = all;
    return rows;
}

// A number as it is written in JSON: an integer without a fraction, a decimal with every digit it
// needs and no exponent, so that "8e+06" never stands for 8000000 and the importer sees a number.
QString CJsonTable::numberText(double number)
{
    // Below 2^53 a double holds every whole number exactly, and the conversion to qint64 cannot
    // overflow: 3.0 becomes "3". Larger and fractional numbers use the shortest digits that read
    // back as the same double, so 1.5 stays "1.5".
    if (qAbs(number) < 9007199254740992.0 && number == std::trunc(number))
        return QString::number(static_cast<qint64>(number));
    return QString::number(number, 'f', QLocale::FloatingPointShortest);
}

// Nested arrays and objects are kept as compact JSON, so [1, 2] fills one field as "[1,2]". Null
// and undefined both become an empty text.
QString CJsonTable::text(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double:
        return numberText(value.toDouble());
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    default:
        return QString();
    }
}

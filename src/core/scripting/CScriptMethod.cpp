/*
 * Converts a script method to compact JSON and back. The read helpers share one rule: a missing
 * key succeeds and leaves the output untouched, while a present value of the wrong type, null
 * included, fails. fromJson chains them into a fresh method and hands it out only if every step
 * succeeded, so callers never see a half-read one. The class compares methods by their toString
 * text, so a field left out of toJson would also drop out of equality.
 */
#include "CScriptMethod.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

#include <cmath>
#include <limits>

namespace {

// Writer and reader share these keys. Since a missing key is accepted, renaming one would make
// texts saved earlier lose that field without an error.
const QLatin1String keyAnimation("anim");
const QLatin1String keyName("name");
const QLatin1String keyRanges("ranges");
const QLatin1String keySpec("spec");
const QLatin1String keyTextArea("text");
const QLatin1String keyTitle("title");
const QLatin1String keyTitles("titles");
const QLatin1String keyTooltip("tooltip");
const QLatin1String keyTypes("types");

// An open bound is written as null rather than left out, so each pair keeps its two positions.
QJsonValue boundToJson(const QVariant& bound)
{
    if (!bound.isValid())
        return QJsonValue();
    return QJsonValue::fromVariant(bound);
}

// Bounds are integers; a fractional number stays a double, null is an open bound.
bool boundFromJson(const QJsonValue& json, QVariant* bound)
{
    if (json.isNull()) {
        *bound = QVariant();
    } else if (json.isDouble()) {
        // JSON has a single number type, so the int is recovered here: 100.0 becomes int 100, 0.5
        // stays a double, and so does 3000000000, because casting a value beyond int's range would
        // be undefined.
        const double value = json.toDouble();
        const bool integral = std::floor(value) == value && value >= std::numeric_limits<int>::min() &&
                              value <= std::numeric_limits<int>::max();
        *bound = integral ? QVariant(static_cast<int>(value)) : QVariant(value);
    } else if (json.isString()) {
        *bound = json.toString();
    } else {
        // Booleans, arrays, objects and undefined values are no bounds.
        return false;
    }
    return true;
}

bool readText(const QJsonObject& json, QLatin1String key, QString* text)
{
    const QJsonValue value = json.value(key);
    if (value.isUndefined())
        return true;
    *text = value.toString();
    return value.isString();
}

bool readFlag(const QJsonObject& json, QLatin1String key, bool* flag)
{
    const QJsonValue value = json.value(key);
    if (value.isUndefined())
        return true;
    *flag = value.toBool();
    return value.isBool();
}

// Appends to the list, so the caller passes an empty one; items read before a bad one stay in it.
bool readMethodTexts(const QJsonObject& json, QLatin1String key, QStringList* texts)
{
    const QJsonValue value = json.value(key);
    if (value.isUndefined())
        return true;
    if (!value.isArray())
        return false;
    for (const QJsonValue item : value.toArray()) {
        if (!item.isString())
            return false;
        texts->append(item.toString());
    }
    return true;
}

bool readRanges(const QJsonObject& json, QList<CScriptMethod::Range>* ranges)
{
    const QJsonValue value = json.value(keyRanges);
    if (value.isUndefined())
        return true;
    if (!value.isArray())
        return false;
    for (const QJsonValue item : value.toArray()) {
        const QJsonArray pair = item.toArray();
        CScriptMethod::Range range;
        // toArray() gives an empty array for anything else, so the type is checked as well as the
        // size. For example, [[0,100],[null,5]] gives the ranges (0, 100) and (open, 5).
        if (!item.isArray() || pair.size() != 2 || !boundFromJson(pair.at(0), &range.first) ||
            !boundFromJson(pair.at(1), &range.second))
            return false;
        ranges->append(range);
    }
    return true;
}

} // namespace

CScriptMethod::CScriptMethod(const CScriptMethod* other)
{
    if (other)
        *this = *other;
}

// Types are joined without spaces, and a method without arguments still gets its parentheses, as
// in "name()".
QString CScriptMethod::signature() const
{
    return m_name + QLatin1Char('(') + m_argumentTypes.join(QLatin1Char(',')) + QLatin1Char(')');
}

QJsonObject CScriptMethod::toJson() const
{
    QJsonArray ranges;
    for (const Range& range : m_argumentRanges)
        ranges.append(QJsonArray{boundToJson(range.first), boundToJson(range.second)});
    // QJsonObject keeps its keys sorted, so the order of the inserts doesn't affect the text that
    // equality relies on.
    QJsonObject json;
    json.insert(keyAnimation, withAnimation);
    json.insert(keyName, m_name);
    json.insert(keyRanges, ranges);
    json.insert(keySpec, m_spec.toString());
    json.insert(keyTextArea, textArea);
    json.insert(keyTitle, m_title);
    json.insert(keyTitles, QJsonArray::fromStringList(m_argumentTitles));
    json.insert(keyTooltip, m_tooltip);
    json.insert(keyTypes, QJsonArray::fromStringList(m_argumentTypes));
    return json;
}

QString CScriptMethod::toString() const
{
    return QString::fromUtf8(QJsonDocument(toJson()).toJson(QJsonDocument::Compact));
}

CScriptMethod CScriptMethod::fromJson(const QJsonObject& json, bool* ok)
{
    CScriptMethod method;
    // The && chain stops at the first field that fails; later fields then keep their defaults, and
    // the whole method is dropped at the end.
    bool valid = readFlag(json, keyAnimation, &method.withAnimation) &&
                 readFlag(json, keyTextArea, &method.textArea) && readText(json, keyName, &method.m_name) &&
                 readText(json, keyTitle, &method.m_title) && readText(json, keyTooltip, &method.m_tooltip) &&
                 readMethodTexts(json, keyTypes, &method.m_argumentTypes) &&
                 readMethodTexts(json, keyTitles, &method.m_argumentTitles) &&
                 readRanges(json, &method.m_argumentRanges);
    // A missing spec keeps the default. One that isn't a string turns into empty text, which the
    // spec parser refuses because it needs three parts.
    if (valid && json.contains(keySpec))
        method.m_spec = CScriptObjectSpec::fromString(json.value(keySpec).toString(), &valid);
    if (ok)
        *ok = valid;
    return valid ? method : CScriptMethod();
}

CScriptMethod CScriptMethod::fromString(const QString& text, bool* ok)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    // A top-level array is refused too, but "{}" is accepted and gives the empty method with *ok
    // true.
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        if (ok)
            *ok = false;
        return CScriptMethod();
    }
    return fromJson(document.object(), ok);
}

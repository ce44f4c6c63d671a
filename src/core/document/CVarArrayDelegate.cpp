/*
 * Turns the author's text into a JSON array and derives the readable views from it. A change of
 * arrayString rewrites arrayJson, and a change of arrayJson or the current index recomputes the
 * views; since updateDerived() writes neither of the three, its own writes start no further round.
 */
#include "CVarArrayDelegate.h"

#include <QJsonDocument>

namespace {

QJsonArray splitAuthorText(const QString& text)
{
    QJsonArray items;
    if (text.trimmed().isEmpty())
        return items;
    // Empty parts are kept: "a, b,,c" gives "a", "b", "" and "c". Only blank text gives no items.
    for (const QString& part : text.split(QLatin1Char(',')))
        items.append(part.trimmed());
    return items;
}

} // namespace

CVarArrayDelegate::CVarArrayDelegate(QObject* parent) : CVarArrayDelegateProperties(parent) { updateDerived(); }

QJsonArray CVarArrayDelegate::items() const
{
    return QJsonDocument::fromJson(property("arrayJson").toString().toUtf8()).array();
}

void CVarArrayDelegate::setItems(const QJsonArray& items)
{
    setProperty("arrayJson", QString::fromUtf8(QJsonDocument(items).toJson(QJsonDocument::Compact)));
}

QString CVarArrayDelegate::itemText(const QJsonValue& value)
{
    if (value.isString())
        return value.toString();
    if (value.isNull() || value.isUndefined())
        return QString();
    // QJsonDocument holds just arrays and objects, so the value is wrapped and the brackets cut
    // off again: 5 becomes "[5]", then "5".
    return QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
}

void CVarArrayDelegate::propertyChanged(int index)
{
    CVarArrayDelegateProperties::propertyChanged(index);
    const QString name = propertyName(index);
    if (name == QLatin1String("arrayString"))
        setItems(splitAuthorText(property("arrayString").toString()));
    else if (name == QLatin1String("arrayJson") || name == QLatin1String("arrayCurrentIndex"))
        updateDerived();
}

void CVarArrayDelegate::updateDerived()
{
    const QJsonArray list = items();
    QStringList texts;
    for (const QJsonValue& value : list)
        texts.append(itemText(value));
    const int current = property("arrayCurrentIndex").toInt();
    setProperty("arrayModel", texts.join(QLatin1Char('\n')));
    setProperty("arrayLength", texts.size());
    setProperty("arrayEmpty", texts.isEmpty());
    setProperty("arrayFisrtValue", texts.value(0));
    setProperty("arrayLastValue", texts.isEmpty() ? QString() : texts.last());
    // An index outside the list, negative included, gives an empty text.
    setProperty("arrayCurrentValue", texts.value(current));
}

#pragma once

#include "CoreExport.h"

#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QVector>

// Turns JSON into rows of text.
//
// Records: an array of objects gives one row per object, with the keys of all objects (in
// the order first met) as the field names; an array of other values gives the single field
// "value"; a lone object is one row. The first row holds the field names.
//
// Key-value pairs: an object whose members are all objects, or all plain values (the form
// of a Firebase Realtime Database export), gives one row per member: the field "key" with
// the member's name, then the fields of its object (or "value"). Field names are then not
// part of the rows.
//
// Values: strings as they are, numbers in their shortest exact form, true/false, null as
// the empty text, arrays and objects inside a record as compact JSON.
class QUILLORA_CORE_EXPORT CJsonTable
{
public:
    // The element at `path` below `root`: member names (array positions as numbers) joined
    // by '/' or '.'; an empty path is the root. `found` is false when a step is missing.
    static QJsonValue element(const QJsonValue& root, const QString& path, bool* found = nullptr);

    static bool isKeyValue(const QJsonValue& value);

    // Records: the first row holds the field names.
    static QVector<QStringList> records(const QJsonValue& value);
    // Key-value pairs; `fieldNames` receives the field names.
    static QVector<QStringList> keyValueRows(const QJsonValue& value, QStringList* fieldNames);

    static QString text(const QJsonValue& value);
    static QString numberText(double number);
};

#pragma once

#include <QMetaObject>

// One indexed property of a generated class: its Qt property name, its value type as a
// QVariant type number (1 bool, 2 int, 6 double, 10 text), its default in text form
// (null for the type's own default), its flags and, for enumeration values, where the
// enumeration is declared.
struct PropertyRow
{
    enum Flag {
        Runtime = 0x01,    // written by the runtime only, never saved
        EditorOnly = 0x02, // saved by the editor, left out of exports
        Secret = 0x04,     // never logged
        File = 0x08,       // names media in the project folder, several joined by "\n"
        Color = 0x10       // a colour, stored as "#rrggbb"/"#aarrggbb" or a system colour name
    };

    const char* name;
    int type;
    const char* defaultValue;
    int flags;
    const QMetaObject* enumMetaObject;
    const char* enumName;
};

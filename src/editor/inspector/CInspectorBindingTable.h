#pragma once

#include <QVector>

// One binding row of the docked inspector: a form field joined to one indexed property of a
// document object, by default in both directions.
struct CInspectorBindingRow
{
    int index;
    const char* field;
    // The field's widget class, as the form makes it.
    const char* className;
    int flags;
};

// The docked inspector's binding tables, one per kind of target, in index order.
class CInspectorBindingTable
{
public:
    enum Flag {
        // The document shows in the field; the field has no edit of its own (media chosen
        // through their buttons).
        ShowOnly = 1,
        // Edited on the selected groups alone, and shown only while a group is current.
        GroupsOnly = 2
    };

    struct Table
    {
        const CInspectorBindingRow* rows;
        int count;
    };

    static Table projectStyle();
    static Table magazine();
    static Table style();
    // The body font, font slot 0 of a style.
    static Table font();
    static Table pageItems();
    static Table pages();
    static Table block();
    // Every table, in the order above.
    static QVector<Table> all();
};

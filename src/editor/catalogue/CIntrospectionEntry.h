#pragma once

#include <QString>

// One row of the script catalogue as the scripting editors see it. Rows are plain values,
// copied member by member; the class has no virtual destructor since no row is ever deleted
// through a pointer to this base.
class CIntrospectionEntry
{
public:
    CIntrospectionEntry() = default;
    CIntrospectionEntry(const CIntrospectionEntry&) = default;
    CIntrospectionEntry& operator=(const CIntrospectionEntry&) = default;
    ~CIntrospectionEntry() = default;

    // The path by which a script reaches the row from its object; empty here.
    virtual QString getScriptPath() const;
    // The action text of a script entry that uses the row; empty here.
    virtual QString encodeAsAction() const;

    // Equal when the action texts are equal.
    bool operator==(const CIntrospectionEntry& other) const { return encodeAsAction() == other.encodeAsAction(); }
    bool operator!=(const CIntrospectionEntry& other) const { return !(*this == other); }

    QString name;
    QString title;
    // Menu levels joined by "/".
    QString group;
    QString icon;
    QString tooltip;
    bool textArea = false;
};

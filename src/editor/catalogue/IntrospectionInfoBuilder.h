#pragma once

#include "CScriptObjectSpec.h"

// Fills the rows of one catalogue table, section by section, for one query. The current row
// of a derived builder carries the table's running state (its spec, flags, group and icon)
// into every row appended after the table set it.
class IntrospectionInfoBuilder
{
public:
    IntrospectionInfoBuilder() = default;
    IntrospectionInfoBuilder(const IntrospectionInfoBuilder&) = delete;
    IntrospectionInfoBuilder& operator=(const IntrospectionInfoBuilder&) = delete;

    // The object spec of the row being built.
    virtual CScriptObjectSpec& mutableSpec() = 0;
    virtual CScriptObjectSpec spec() const = 0;

    // Opens a section: sets the key (type, then sub-type, then sub-object) and records whether
    // the section is compatible with the query. The sub-object is set after a first test, and
    // only the second test counts.
    void openSection(CEnums::ObjectType type, int subType, CEnums::SubObject subObject);

    // The object spec the table was asked for.
    CScriptObjectSpec query;
    // Whether the open section is compatible with the query; rows are added only then.
    bool matches = false;

protected:
    ~IntrospectionInfoBuilder() = default;
};

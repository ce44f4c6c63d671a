#pragma once

#include "CEnums.h"
#include "CoreExport.h"

#include <QMetaType>
#include <QString>

// The kind of a scripted object: object type, widget kind (sub-type, -1 any) and the part of
// the object a script talks to (sub-object, 0 any). Used as catalogue section key, as query
// and as the kind of an entry's source and target.
class QUILLORA_CORE_EXPORT CScriptObjectSpec
{
public:
    // (none, any sub-type, any sub-object): matches only the any-object catalogue sections.
    CScriptObjectSpec() = default;
    CScriptObjectSpec(CEnums::ObjectType type, CEnums::SubObject subObject);
    // subType is kept as a signed value; passing (unsigned)-1 means any sub-type.
    CScriptObjectSpec(CEnums::ObjectType type, unsigned int subType, CEnums::SubObject subObject);

    CEnums::ObjectType type() const { return m_type; }
    int subType() const { return m_subType; }
    CEnums::SubObject subObject() const { return m_subObject; }

    void setType(CEnums::ObjectType type) { m_type = type; }
    void setSubType(int subType) { m_subType = subType; }
    // False (and nothing changes) when the current object type has no such sub-object.
    bool setSubObject(CEnums::SubObject subObject);
    // Whether the current object type can have the sub-object (any sub-object 0 always fits).
    bool acceptsSubObject(CEnums::SubObject subObject) const;

    // The receiver is the section key, the argument the query; symmetric, no side effects.
    bool isCompatible(const CScriptObjectSpec& query) const;

    // "<type>:<subType>:<subObject>"
    QString toString() const;
    // Reads toString(); malformed text gives the default spec and *ok false.
    static CScriptObjectSpec fromString(const QString& text, bool* ok = nullptr);

    bool operator==(const CScriptObjectSpec& other) const;
    bool operator!=(const CScriptObjectSpec& other) const { return !(*this == other); }

private:
    CEnums::ObjectType m_type = CEnums::ObjectTypeNone;
    int m_subType = -1;
    CEnums::SubObject m_subObject = CEnums::SubObjectAny;
};

Q_DECLARE_METATYPE(CScriptObjectSpec)

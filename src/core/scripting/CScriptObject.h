#pragma once

#include "CScriptObjectSpec.h"
#include "CoreExport.h"

#include <QMetaType>
#include <QString>

// A scripted object: its kind and its object id. The default is "none" (kind 7, id 0).
class QUILLORA_CORE_EXPORT CScriptObject
{
public:
    CScriptObject() = default;
    CScriptObject(const CScriptObjectSpec& spec, quint32 id);

    const CScriptObjectSpec& spec() const { return m_spec; }
    quint32 id() const { return m_id; }
    void setSpec(const CScriptObjectSpec& spec) { m_spec = spec; }
    void setId(quint32 id) { m_id = id; }

    // True for an object of kind 7 (no object).
    bool isNone() const { return m_spec.type() == CEnums::ObjectTypeNone; }

    // "obj:<type>:<subType>:<subObject>:<id>". The "obj:" prefix keeps the text from ever
    // reading as an unsigned number, which the script table takes for a plain object id.
    QString toString() const;
    // Malformed text gives the none object and *ok false.
    static CScriptObject fromString(const QString& text, bool* ok = nullptr);

    bool operator==(const CScriptObject& other) const { return m_id == other.m_id && m_spec == other.m_spec; }
    bool operator!=(const CScriptObject& other) const { return !(*this == other); }

private:
    CScriptObjectSpec m_spec;
    quint32 m_id = 0;
};

Q_DECLARE_METATYPE(CScriptObject)

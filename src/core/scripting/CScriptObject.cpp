/*
 * Writes a scripted object as prefixed text and reads it back, leaving the middle part to the
 * spec's own parser.
 */
#include "CScriptObject.h"

namespace {
const QLatin1String objectPrefix("obj:");
}

CScriptObject::CScriptObject(const CScriptObjectSpec& spec, quint32 id) : m_spec(spec), m_id(id) {}

QString CScriptObject::toString() const
{
    return objectPrefix + m_spec.toString() + QLatin1Char(':') + QString::number(m_id);
}

CScriptObject CScriptObject::fromString(const QString& text, bool* ok)
{
    bool valid = false;
    CScriptObject object;
    // The spec contains colons itself, so the id is split off at the last one: "obj:7:-1:0:17"
    // gives the spec "7:-1:0" and the id 17.
    const int idSeparator = text.lastIndexOf(QLatin1Char(':'));
    if (text.startsWith(objectPrefix) && idSeparator > objectPrefix.size()) {
        bool specOk = false;
        bool idOk = false;
        const CScriptObjectSpec spec = CScriptObjectSpec::fromString(
            text.mid(objectPrefix.size(), idSeparator - objectPrefix.size()), &specOk);
        const quint32 id = text.midRef(idSeparator + 1).toUInt(&idOk);
        valid = specOk && idOk;
        if (valid)
            object = CScriptObject(spec, id);
    }
    if (ok)
        *ok = valid;
    return object;
}

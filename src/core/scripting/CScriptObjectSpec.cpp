/*
 * Implements the type, sub-type and sub-object triple that says what a script refers to. The
 * constructors and setSubObject pass the sub-object through acceptsSubObject, which decides by
 * type. fromString checks only that type and sub-object are known values, so a spec read from text
 * may hold a pair that setSubObject would refuse.
 */
#include "CScriptObjectSpec.h"

#include <QStringList>

namespace {

// The first test is a range, so it relies on the enum's numeric order; the other three values are
// tested singly.
bool isObjectType(int value)
{
    return (value >= CEnums::ObjectTypeProject && value <= CEnums::ObjectTypeBlock) ||
           value == CEnums::ObjectTypeAny || value == CEnums::ObjectTypeGroupOrBlock ||
           value == CEnums::ObjectTypeNone;
}

bool isSubObjectValue(int value)
{
    return value >= CEnums::SubObjectAny && value <= CEnums::SubObjectNone;
}

} // namespace

CScriptObjectSpec::CScriptObjectSpec(CEnums::ObjectType type, CEnums::SubObject subObject) : m_type(type)
{
    // A refused sub-object is dropped silently, leaving the member's initial value.
    setSubObject(subObject);
}

// The cast turns the sub-type 4294967295 into -1, which isCompatible takes as a wildcard.
CScriptObjectSpec::CScriptObjectSpec(CEnums::ObjectType type, unsigned int subType,
                                     CEnums::SubObject subObject)
    : m_type(type), m_subType(static_cast<int>(subType))
{
    setSubObject(subObject);
}

// SubObjectAny fits every type, and is the only one ObjectTypeNone takes. The range tests depend
// on the order of the enum values, so inserting a new value between them widens what these types
// accept.
bool CScriptObjectSpec::acceptsSubObject(CEnums::SubObject subObject) const
{
    if (subObject == CEnums::SubObjectAny)
        return true;
    switch (m_type) {
    case CEnums::ObjectTypeProject:
        return subObject == CEnums::SubObjectSelf || subObject == CEnums::SubObjectStyle ||
               subObject == CEnums::SubObjectFont || subObject == CEnums::SubObjectProjectStyle ||
               subObject == CEnums::SubObjectParse;
    case CEnums::ObjectTypePage:
    case CEnums::ObjectTypeGroup:
        return subObject >= CEnums::SubObjectSelf && subObject <= CEnums::SubObjectFont;
    case CEnums::ObjectTypeBlock:
    case CEnums::ObjectTypeGroupOrBlock:
        return subObject >= CEnums::SubObjectSelf && subObject <= CEnums::SubObjectDelegate;
    case CEnums::ObjectTypeAny:
        return subObject >= CEnums::SubObjectSelf && subObject <= CEnums::SubObjectParse;
    case CEnums::ObjectTypeNone:
        break;
    }
    return false;
}

// Checks against the current type, so the type must be set first. On refusal the old sub-object
// stays.
bool CScriptObjectSpec::setSubObject(CEnums::SubObject subObject)
{
    if (!acceptsSubObject(subObject))
        return false;
    m_subObject = subObject;
    return true;
}

// Each of the three parts must be equal or be a wildcard on either side, so the result is the same
// with the specs swapped. Sub-type -1 matches 3, but 2 doesn't. ObjectTypeGroupOrBlock is compared
// as a plain value here: it matches itself and ObjectTypeAny, not ObjectTypeBlock.
bool CScriptObjectSpec::isCompatible(const CScriptObjectSpec& query) const
{
    const bool types =
        m_type == query.m_type || m_type == CEnums::ObjectTypeAny || query.m_type == CEnums::ObjectTypeAny;
    const bool subTypes = m_subType == query.m_subType || m_subType == -1 || query.m_subType == -1;
    const bool subObjects = m_subObject == query.m_subObject || m_subObject == CEnums::SubObjectAny ||
                            query.m_subObject == CEnums::SubObjectAny;
    return types && subTypes && subObjects;
}

QString CScriptObjectSpec::toString() const
{
    return QStringLiteral("%1:%2:%3")
        .arg(static_cast<int>(m_type))
        .arg(m_subType)
        .arg(static_cast<int>(m_subObject));
}

CScriptObjectSpec CScriptObjectSpec::fromString(const QString& text, bool* ok)
{
    // Read in place: a project's load reads two of these per script entry.
    const QVector<QStringRef> parts = text.splitRef(QLatin1Char(':'));
    bool typeOk = false;
    bool subTypeOk = false;
    bool subObjectOk = false;
    // value() returns an empty part past the end of the list, which toInt refuses, so short texts
    // need no earlier check.
    const int type = parts.value(0).toInt(&typeOk);
    const int subType = parts.value(1).toInt(&subTypeOk);
    const int subObject = parts.value(2).toInt(&subObjectOk);
    // The sub-type may be any int, including the wildcard -1.
    const bool valid = parts.size() == 3 && typeOk && subTypeOk && subObjectOk && isObjectType(type) &&
                       isSubObjectValue(subObject);
    if (ok)
        *ok = valid;
    CScriptObjectSpec spec;
    if (!valid)
        return spec;
    // Stored as read, so that every spec the program can build reads back unchanged.
    spec.m_type = static_cast<CEnums::ObjectType>(type);
    spec.m_subType = subType;
    spec.m_subObject = static_cast<CEnums::SubObject>(subObject);
    return spec;
}

// Strict, unlike isCompatible: a wildcard equals only itself.
bool CScriptObjectSpec::operator==(const CScriptObjectSpec& other) const
{
    return m_type == other.m_type && m_subType == other.m_subType && m_subObject == other.m_subObject;
}

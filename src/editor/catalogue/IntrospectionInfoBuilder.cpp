/*
 * Sets the key of the section being opened and tests it against the query, which decides whether
 * rows are added.
 */
#include "IntrospectionInfoBuilder.h"

void IntrospectionInfoBuilder::openSection(CEnums::ObjectType type, int subType, CEnums::SubObject subObject)
{
    CScriptObjectSpec& key = mutableSpec();
    key.setType(type);
    key.setSubType(subType);
    matches = spec().isCompatible(query);
    mutableSpec().setSubObject(subObject);
    matches = spec().isCompatible(query);
}

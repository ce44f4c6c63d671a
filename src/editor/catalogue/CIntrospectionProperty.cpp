/*
 * Answers for a property row by passing its own fields to the static functions of CIntrospection.
 */
#include "CIntrospectionProperty.h"

#include "CIntrospection.h"
#include "CScriptArgument.h"

QString CIntrospectionProperty::getScriptPath() const
{
    return CIntrospection::getPropertyScriptPath(*this);
}

QString CIntrospectionProperty::encodeAsAction() const
{
    // Rows compare by this text, so two rows with the same sub-object and name are equal even when
    // their titles differ.
    return CIntrospection::encodeSetPropertyAsAction(spec.subObject()) +
           CScriptArgument::createConstArg(QVariant(name)).toString();
}

QStringList CIntrospectionProperty::getTextList() const
{
    return CIntrospection::getEnumValueTextList(valueType);
}

QList<QVariant> CIntrospectionProperty::getDataList() const
{
    return CIntrospection::getEnumValueDataList(valueType);
}

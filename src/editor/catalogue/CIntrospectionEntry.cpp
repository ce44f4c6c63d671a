/*
 * Gives the empty defaults that a row keeps unless its class overrides them.
 */
#include "CIntrospectionEntry.h"

QString CIntrospectionEntry::getScriptPath() const
{
    return QString();
}

QString CIntrospectionEntry::encodeAsAction() const
{
    return QString();
}

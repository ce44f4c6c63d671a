/*
 * Collects the property rows of matching sections by filling one reused row and appending copies
 * of it.
 */
#include "IntrospectionPropertyInfoBuilder.h"

IntrospectionPropertyInfoBuilder::IntrospectionPropertyInfoBuilder(const CScriptObjectSpec& querySpec,
                                                                   QVector<CIntrospectionProperty>* resultRows)
    : result(resultRows)
{
    query = querySpec;
}

bool IntrospectionPropertyInfoBuilder::addProperty(const QString& name, const QString& title,
                                                   const QString& valueType, const QString& tooltip, bool visible,
                                                   const QPair<QVariant, QVariant>& range)
{
    if (!matches || !result)
        return false;
    // Group, icon, textArea and spec are not written here, so the row takes them as they were last
    // set on current.
    current.name = name;
    current.title = title;
    current.valueType = valueType;
    current.tooltip = tooltip;
    current.visible = visible;
    current.minimum = range.first;
    current.maximum = range.second;
    result->append(current);
    return true;
}

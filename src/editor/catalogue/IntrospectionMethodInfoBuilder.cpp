/*
 * Collects the event or action rows of matching sections by filling one reused row and appending
 * copies of it.
 */
#include "IntrospectionMethodInfoBuilder.h"

IntrospectionMethodInfoBuilder::IntrospectionMethodInfoBuilder(const CScriptObjectSpec& querySpec,
                                                               QVector<CScriptMethod>* resultRows)
    : result(resultRows)
{
    // Assigned in the body because a base class member cannot stand in this initializer list.
    query = querySpec;
}

bool IntrospectionMethodInfoBuilder::addMethod(const QString& name, const QString& title, const QString& tooltip,
                                               const QStringList& argumentTypes,
                                               const QStringList& argumentTitles,
                                               const QList<QPair<QVariant, QVariant>>& argumentRanges)
{
    if (!matches || !result)
        return false;
    current.setName(name);
    current.setTooltip(tooltip);
    current.setTitle(title);
    current.setArgumentTypes(argumentTypes);
    current.setArgumentTitles(argumentTitles);
    current.setArgumentRanges(argumentRanges);
    // Appends a copy, so filling current for the next row leaves this one unchanged.
    result->append(current);
    return true;
}

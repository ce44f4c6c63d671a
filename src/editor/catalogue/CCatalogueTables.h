#pragma once

#include "CIntrospectionProperty.h"
#include "CScriptMethod.h"
#include "CScriptObjectSpec.h"

#include <QString>
#include <QVector>

// The three catalogue tables, built once from the generated data with their texts translated,
// and the section rule that picks a query's rows out of them. The translated rows are built
// again after the application's language changed (a translator was installed or removed).
// Answers are copies in catalogue order; the tables themselves never change between builds.
class CCatalogueTables
{
public:
    static QVector<CIntrospectionProperty> properties(const CScriptObjectSpec& query);
    static QVector<CScriptMethod> events(const CScriptObjectSpec& query);
    static QVector<CScriptMethod> actions(const CScriptObjectSpec& query);

    // The first row of the query's rows with the name (exact, case-sensitive), else the
    // default row.
    static CIntrospectionProperty property(const CScriptObjectSpec& query, const QString& name);
    static CScriptMethod event(const CScriptObjectSpec& query, const QString& name);
    static CScriptMethod action(const CScriptObjectSpec& query, const QString& name);

    // The translated rows are out of date; the next query builds them anew.
    static void invalidate();
};

#pragma once

#include "CScriptMethod.h"
#include "IntrospectionInfoBuilder.h"

#include <QVector>

// Builds event and action rows into *result. The object spec and the two flags are not arguments of
// addMethod: every row takes them from the current row as the table last set them.
class IntrospectionMethodInfoBuilder : public IntrospectionInfoBuilder
{
public:
    IntrospectionMethodInfoBuilder(const CScriptObjectSpec& query, QVector<CScriptMethod>* result);
    ~IntrospectionMethodInfoBuilder() = default;

    CScriptObjectSpec& mutableSpec() override { return current.mutableSpec(); }
    CScriptObjectSpec spec() const override { return current.spec(); }

    // While the section does not match: false, and the current row is left untouched.
    // Otherwise writes the arguments into the current row, appends a copy and returns true.
    bool addMethod(const QString& name, const QString& title, const QString& tooltip,
                   const QStringList& argumentTypes, const QStringList& argumentTitles,
                   const QList<QPair<QVariant, QVariant>>& argumentRanges);

    QVector<CScriptMethod>* result;
    CScriptMethod current;
};

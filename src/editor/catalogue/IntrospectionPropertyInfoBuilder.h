#pragma once

#include "CIntrospectionProperty.h"
#include "IntrospectionInfoBuilder.h"

#include <QPair>
#include <QVector>

// Builds property rows into *result. Group, icon, text-area flag and spec are not arguments
// of addProperty: every row takes them from the current row as the table last set them.
class IntrospectionPropertyInfoBuilder : public IntrospectionInfoBuilder
{
public:
    IntrospectionPropertyInfoBuilder(const CScriptObjectSpec& query, QVector<CIntrospectionProperty>* result);
    ~IntrospectionPropertyInfoBuilder() = default;

    CScriptObjectSpec& mutableSpec() override { return current.spec; }
    CScriptObjectSpec spec() const override { return current.spec; }

    // While the section does not match: false, and the current row is left untouched.
    // Otherwise writes the arguments into the current row, appends a copy and returns true.
    bool addProperty(const QString& name, const QString& title, const QString& valueType, const QString& tooltip,
                     bool visible, const QPair<QVariant, QVariant>& range);

    QVector<CIntrospectionProperty>* result;
    CIntrospectionProperty current;
};

#pragma once

#include "CIntrospectionEntry.h"
#include "CScriptObjectSpec.h"

#include <QList>
#include <QMetaType>
#include <QStringList>
#include <QVariant>

// A row of the properties table. The default row (empty texts, both flags false, invalid
// bounds, default spec) is what a lookup gives for an unknown name.
class CIntrospectionProperty : public CIntrospectionEntry
{
public:
    CIntrospectionProperty() = default;
    CIntrospectionProperty(const CIntrospectionProperty&) = default;
    CIntrospectionProperty& operator=(const CIntrospectionProperty&) = default;
    ~CIntrospectionProperty() = default;

    // CIntrospection::getPropertyScriptPath of the row.
    QString getScriptPath() const override;
    // The set-property action code of the row's sub-object followed by the text of a constant
    // argument holding the row's name.
    QString encodeAsAction() const override;

    // The fixed choices of the value type (alignments only), index-aligned.
    QStringList getTextList() const;
    QList<QVariant> getDataList() const;

    // "QString", "int", "double", "bool", "color", "Qt::Alignment" or an enumeration name.
    QString valueType;
    // Offered in the script editor's property lists.
    bool visible = false;
    // Bounds of the value; an invalid QVariant means none.
    QVariant minimum;
    QVariant maximum;
    // The key of the section that holds the row.
    CScriptObjectSpec spec;
};

Q_DECLARE_METATYPE(CIntrospectionProperty)

#pragma once

#include "CIntrospectionEntry.h"
#include "CScriptMethod.h"

// An event or action row in the script table's action menus: name, title and text-area flag
// come from the method; group, icon and tooltip stay empty for the table to fill.
class CIntrospectionMethod : public CIntrospectionEntry
{
public:
    // Keeps its own copy of *method; a null pointer gives the empty method.
    explicit CIntrospectionMethod(const CScriptMethod* method);
    CIntrospectionMethod(const CIntrospectionMethod&) = default;
    CIntrospectionMethod& operator=(const CIntrospectionMethod&) = default;
    ~CIntrospectionMethod() = default;

    // The method's text form.
    QString encodeAsAction() const override;

    CScriptMethod method;
};

#include "CIntrospectionMethod.h"

// Name, title and flag are copied once, so later changes to method do not reach them.
CIntrospectionMethod::CIntrospectionMethod(const CScriptMethod* source) : method(source)
{
    name = method.name();
    title = method.title();
    textArea = method.textArea;
}

QString CIntrospectionMethod::encodeAsAction() const
{
    return method.toString();
}

#pragma once

// Runs a method of a script adaptor (an action, an event) by name as the engine calls it, the
// values converted to the method's parameter types.

#include <QMetaMethod>
#include <QObject>
#include <QVariantList>

namespace AdaptorCall {

inline bool invoke(QObject* adaptor, const char* name, const QVariantList& values)
{
    const QMetaObject* meta = adaptor->metaObject();
    for (int i = meta->methodCount() - 1; i >= 0; --i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() != QMetaMethod::Method || method.name() != name
            || method.parameterCount() != values.size())
            continue;
        QVariantList converted = values;
        QGenericArgument args[10];
        for (int a = 0; a < converted.size(); ++a) {
            converted[a].convert(method.parameterType(a));
            args[a] = QGenericArgument(converted.at(a).typeName(), converted.at(a).constData());
        }
        return method.invoke(adaptor, Qt::DirectConnection, args[0], args[1], args[2], args[3], args[4], args[5],
                             args[6], args[7], args[8], args[9]);
    }
    return false;
}

} // namespace AdaptorCall

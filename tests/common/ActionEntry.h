#pragma once

// A script entry that runs one action on `target` with text arguments (the three condition
// arguments follow), for tests that drive actions through CScriptEngine::runEntry.

#include "CScriptEntry.h"

#include <QStringList>

inline CScriptEntry actionEntry(const CScriptObject& target, const QString& action, const QStringList& arguments)
{
    CScriptEntry entry;
    entry.setSource(target);
    CScriptMethod event;
    event.setName(QStringLiteral("eventCreated"));
    entry.setEvent(event);
    entry.setTarget(target);
    CScriptMethod method;
    method.setName(action);
    method.setSpec(target.spec());
    QStringList types;
    QVector<CScriptArgument> values;
    for (const QString& argument : arguments + QStringList{QString(), QString(), QString()}) {
        types << QStringLiteral("QString");
        values << CScriptArgument::createConstArg(argument);
    }
    method.setArgumentTypes(types);
    entry.setAction(method);
    entry.setArguments(values);
    return entry;
}

#pragma once

#include "CommandType.h"

#include <QString>
#include <QStringList>

class CAbstractGeneratedClass;
class CAbstractGeneratedClassCommand;

// Makes property commands for callers that know only a command kind and a target. Each call
// gives a new command without parent, owned by the caller until it is pushed, or null when the
// kind does not fit the target (nothing is reported).
class CCommandFactory
{
public:
    // One object given through its indexed property interface: kinds 15, 18, 19 and 20. For
    // kind 19 a null object stands for the open project's project style.
    static CAbstractGeneratedClassCommand* createCommand(CommandType type, CAbstractGeneratedClass* object);
    // Objects addressed by item paths: kinds 16 and 17 (`number` the widget kind, `text` the
    // plugged object's name for 17), 18, 20 and 21 (`number` the font slot).
    static CAbstractGeneratedClassCommand* createCommand(CommandType type, const QStringList& paths, int number,
                                                         const QString& text);
};

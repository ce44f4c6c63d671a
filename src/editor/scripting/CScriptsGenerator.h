#pragma once

#include "CEnums.h"

#include <QMap>
#include <QString>

class CScriptEntry;
class CScriptsModel;
class QModelIndex;

// Writes one script entry out as QML and JavaScript: declarations of its multi-line script-code
// arguments, a Connections block on the source's event that calls the action on the target (or
// sets a property), and a Timer for repeated entries. Any part that cannot be written so that
// the text loads as it stands fails the whole text (empty, one warning).
class CScriptsGenerator
{
public:
    CScriptsGenerator(const CScriptsModel* model, int row);

    static QString generateConnection(const QModelIndex& index);
    QString generateConnectionCode();
    static QString generateArgumentJS(const CScriptsModel* model, const CScriptEntry& entry, int argument);

    QString jsCodeForArgument(const CScriptEntry* entry, int argument);
    QString jsCodeForArgument(int argument);
    QString wrapJsArgumentsToFunctions(const CScriptEntry* entry);
    QString objectGetter(quint32 id, CEnums::SubObject subObject);
    QString propertyGetter(quint32 id, CEnums::SubObject subObject, const QString& name);
    QString action(const CScriptEntry* entry);
    QString condition(const CScriptEntry* entry);

    // A JavaScript string literal of the text, safe inside any script.
    static QString stringLiteral(const QString& text);
    static bool isIdentifier(const QString& name);
    // Replaces %1 to %9 in one pass, so a field's own "%1" is never filled again.
    static QString fill(const QString& pattern, const QStringList& values);

private:
    // Set by any part that cannot be written; the whole text is then dropped.
    void fail(const char* where, const QString& message);
    // The entry of the generator's row, or null with a warning when it is missing or not valid.
    const CScriptEntry* validEntry(const char* where) const;

    const CScriptsModel* m_model;
    int m_row;
    QMap<int, QString> m_argumentFunctions;
    bool m_failed = false;
};

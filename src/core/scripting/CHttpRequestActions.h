#pragma once

#include <QCoreApplication>
#include <QSet>
#include <QString>
#include <QVariant>

class CProject;
class QObject;

// Actions of HTTP request blocks: the six methods on the argument or the block's address,
// the address and data setters, cookies and abort. Every address a script gives obeys
// CNetworkRules with the plain-http origins the author wrote into the project's blocks.
class CHttpRequestActions
{
    Q_DECLARE_TR_FUNCTIONS(CHttpRequestActions)

public:
    static void registerHandlers();

    // The plain-http origins (off this computer) of the project's HTTP request blocks.
    static QSet<QString> authorOrigins(const CProject* project);
    // Why a script may not write `value` into property `name` of `part` (an HTTP request
    // content's address that would bring in a new plain-http origin); empty when it may.
    static QString refusalOfWrite(const QObject* part, const QString& name, const QVariant& value);
};

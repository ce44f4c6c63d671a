#pragma once

#include "CoreExport.h"

#include <QCoreApplication>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

// Which addresses a script may reach at run time (HTTP requests, downloads, database
// addresses given by scripts). https goes anywhere, with certificates verified by the caller;
// plain http only to the local machine or to an origin (scheme, host, port) that the author
// wrote into a project, so that a script cannot send the user's data in clear to a host of
// its own choosing. Redirects are checked with the same rule.
class QUILLORA_CORE_EXPORT CNetworkRules
{
    Q_DECLARE_TR_FUNCTIONS(CNetworkRules)

public:
    // "localhost" or a loopback address (127.0.0.0/8, ::1).
    static bool isLoopbackHost(const QString& host);

    // "scheme://host:port" with the scheme's default port filled in and the host in lower
    // case; empty for an address without scheme or host.
    static QString origin(const QUrl& url);

    // The plain-http origins that are not on the local machine among `addresses`.
    static QSet<QString> plainOrigins(const QStringList& addresses);

    // Why a script may not reach `url`; empty when it may. `authorOrigins` are the plain-http
    // origins the author wrote (plainOrigins of the project's addresses).
    static QString refusal(const QUrl& url, const QSet<QString>& authorOrigins);

    // Whether putting `address` where `authorOrigins` are collected would add a plain-http
    // origin off the local machine that the author never wrote.
    static bool addsPlainOrigin(const QString& address, const QSet<QString>& authorOrigins);
};

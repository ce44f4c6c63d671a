#pragma once

#include "CScriptActions.h"

#include <QUrl>

// The project's Parse account: login, logout, sign-up and cloud functions through Parse's REST
// interface at the settings' appUrl, with the application id and the client key (never the
// master key). Plain http goes only to the local machine; redirects are not followed. The
// outcome is in loggedIn and lastError with eventLoggedInChanged and eventError.
class CParseActions
{
public:
    static void registerHandlers();

    // The address of a REST path under `appUrl`, or an invalid URL with `reason` set.
    static QUrl endpoint(const QString& appUrl, const QString& path, QString* reason);
};

#pragma once

#include "CoreExport.h"

#include <QObject>

class CParseSettings;
class PendingOperation;
class QNetworkAccessManager;

// The client of the project's Parse server. The server address, application id and master
// key come from the Parse settings of the open project, or of the settings given with
// setSettings(). Because the master key travels in a header, the address must be https;
// plain http is used only towards the local machine (loopback). Redirects are not followed.
class QUILLORA_CORE_EXPORT CParse : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 MaximumReplySize = 16LL * 1024 * 1024;
    static constexpr int DefaultTimeout = 30 * 1000;

    explicit CParse(QObject* parent = nullptr);

    // Settings to use instead of the open project's (null: the open project's).
    void setSettings(CParseSettings* settings);
    void setTimeout(int msecs) { m_timeout = msecs; }

    // GET <appUrl>/schemas. The operation (a JsonPendingOperation) holds the server's JSON
    // object, whose array "results" lists the classes; it finishes invalid with an error
    // text without an address, for an unsafe address, and on any network or server error.
    PendingOperation* getScema();

private:
    CParseSettings* settings() const;

    QNetworkAccessManager* m_network = nullptr;
    CParseSettings* m_settings = nullptr;
    int m_timeout = DefaultTimeout;
};

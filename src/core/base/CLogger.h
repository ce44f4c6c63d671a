#pragma once

#include "CoreExport.h"

#include <QObject>

class QQmlEngine;

// Relays QML warnings and console output of user QML as messageAdded(text, file url).
// The signal may come from any thread; receivers connect queued. The installed message
// handler always forwards to the handler that was there before it.
class QUILLORA_CORE_EXPORT CLogger : public QObject
{
    Q_OBJECT

public:
    static CLogger* instance();

    // Starts relaying the warnings of `engine` (once per engine).
    void attach(QQmlEngine* engine);

signals:
    void messageAdded(const QString& msg, const QString& file);

private:
    explicit CLogger(QObject* parent = nullptr);
};

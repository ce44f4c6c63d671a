#pragma once

#include "CoreExport.h"

#include <QObject>

// An operation of the core that finishes later. `finished` is always delivered after the
// call that returned the operation, exactly once; the operation then deletes itself.
class QUILLORA_CORE_EXPORT PendingOperation : public QObject
{
    Q_OBJECT

public:
    explicit PendingOperation(QObject* parent);

    // An operation that is refused at once, reported as an error once the event loop runs.
    static PendingOperation* failed(QObject* parent, const QString& error);

    bool isFinished() const { return m_finished; }
    bool isError() const { return m_finished && m_error; }
    bool isValid() const { return m_finished && !m_error; }
    QString errorMessage() const { return m_errorMessage; }

    void finishLater();
    void finishWithError(const QString& error);

signals:
    void finished(PendingOperation* operation);

private:
    void deliver();

    bool m_finishing = false;
    bool m_finished = false;
    bool m_error = false;
    QString m_errorMessage;
};

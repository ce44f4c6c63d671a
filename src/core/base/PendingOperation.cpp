/*
 * Ends an operation through the event loop: both finish calls queue deliver, which emits the
 * signal and schedules the deletion. The first finish call wins; a later one, even with an error,
 * is ignored.
 */
#include "PendingOperation.h"

#include <QMetaObject>

PendingOperation::PendingOperation(QObject* parent) : QObject(parent) {}

PendingOperation* PendingOperation::failed(QObject* parent, const QString& error)
{
    auto* operation = new PendingOperation(parent);
    operation->finishWithError(error);
    return operation;
}

void PendingOperation::finishLater()
{
    if (m_finishing)
        return;
    m_finishing = true;
    QMetaObject::invokeMethod(this, &PendingOperation::deliver, Qt::QueuedConnection);
}

void PendingOperation::finishWithError(const QString& error)
{
    if (m_finishing)
        return;
    m_error = true;
    m_errorMessage = error;
    finishLater();
}

void PendingOperation::deliver()
{
    // Set before the signal, since isError and isValid stay false until then.
    m_finished = true;
    emit finished(this);
    deleteLater();
}

#include "CCacheAbortFilter.h"

#include "CCacheController.h"

#include <QKeyEvent>

CCacheAbortFilter::CCacheAbortFilter(CCacheController* controller, QObject* parent)
    : QObject(parent), m_controller(controller)
{
}

bool CCacheAbortFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
        return QObject::eventFilter(watched, event);
    if (m_controller && m_controller->currentOperation() != CCacheController::Idle)
        m_controller->doAbort();
    return true;
}

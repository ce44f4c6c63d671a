/*
 * Calls the abort callback when Escape is pressed and lets other events through.
 */
#include "CCacheAbortFilter.h"

#include <QKeyEvent>

CCacheAbortFilter::CCacheAbortFilter(std::function<bool()> abort, QObject* parent)
    : QObject(parent), m_abort(std::move(abort))
{
}

bool CCacheAbortFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
        return QObject::eventFilter(watched, event);
    if (m_abort)
        m_abort();
    // Consumed even without a callback; the callback's result is not used.
    return true;
}

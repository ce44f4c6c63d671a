/*
 * Turns double clicks seen by an installed filter into a signal, then passes the event on to the
 * base handling.
 */
#include "CGuiEventFilter.h"

#include <QMouseEvent>

CGuiEventFilter::CGuiEventFilter(QObject* parent)
    : QObject(parent)
{
}

bool CGuiEventFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick)
        emit doubleClicked(watched, static_cast<QMouseEvent*>(event)->pos());
    return QObject::eventFilter(watched, event);
}

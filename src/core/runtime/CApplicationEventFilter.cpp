#include "CApplicationEventFilter.h"

#include "CContentController.h"

#include <QCoreApplication>
#include <QFileOpenEvent>
#include <QQuickView>
#include <QWindow>

CApplicationEventFilter::CApplicationEventFilter(QObject* parent) : QObject(parent) {}

bool CApplicationEventFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FileOpen && watched == QCoreApplication::instance()) {
        auto* open = static_cast<QFileOpenEvent*>(event);
        if (!open->file().isEmpty())
            emit fileEvent(open->file());
        else if (open->url().isValid())
            emit urlEvent(open->url());
        // Taken here: a filter installed on the application object is offered its events twice,
        // as the application's filter and as the object's, and a project opened twice had the
        // second open's clean-up remove what the first had just unpacked.
        return true;
    } else if (event->type() == QEvent::MouseButtonPress && watched->isWindowType()) {
        // Every press reaches exactly one QWindow first, so watching windows reports it once.
        auto* window = static_cast<QWindow*>(watched);
        const bool isLiveView = window == CContentController::view()
                                || window->objectName() == QLatin1String("QuickView");
        if (!isLiveView)
            emit pressedOutOfQuickView();
    }
    return false;
}

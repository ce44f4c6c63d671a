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
        // A posted event reaches the application object once; filters see it there.
        auto* open = static_cast<QFileOpenEvent*>(event);
        if (!open->file().isEmpty())
            emit fileEvent(open->file());
        else if (open->url().isValid())
            emit urlEvent(open->url());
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

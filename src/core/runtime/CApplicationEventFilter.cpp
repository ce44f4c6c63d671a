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
        // Taken here. Passed on, the editor's one posted event reached this filter a second time,
        // and the project opened twice: the second open's clean-up removed what the first had
        // just unpacked.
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

#include "CX11EventSieve.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdint>

namespace {

// The core event types (X11 protocol, chapter "Events") that Qt 5's XCB plugin does not handle
// and passes on to its OpenGL integration.
enum CoreEvent {
    KeymapNotify = 11,
    GraphicsExpose = 13,
    NoExpose = 14,
    VisibilityNotify = 15,
    CreateNotify = 16,
    MapRequest = 20,
    ReparentNotify = 21,
    ConfigureRequest = 23,
    GravityNotify = 24,
    ResizeRequest = 25,
    CirculateNotify = 26,
    CirculateRequest = 27,
    ColormapNotify = 32
};

QAtomicInt g_taken;

} // namespace

void CX11EventSieve::install(QCoreApplication* app)
{
    if (!app || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    static CX11EventSieve sieve;
    app->installNativeEventFilter(&sieve);
}

bool CX11EventSieve::unread(int responseType)
{
    switch (responseType & 0x7f) {
    case KeymapNotify:
    case GraphicsExpose:
    case NoExpose:
    case VisibilityNotify:
    case CreateNotify:
    case MapRequest:
    case ReparentNotify:
    case ConfigureRequest:
    case GravityNotify:
    case ResizeRequest:
    case CirculateNotify:
    case CirculateRequest:
    case ColormapNotify:
        return true;
    default:
        return false;
    }
}

int CX11EventSieve::taken() { return g_taken.loadRelaxed(); }

bool CX11EventSieve::nativeEventFilter(const QByteArray& eventType, void* message, long* result)
{
    Q_UNUSED(result)
    if (eventType != "xcb_generic_event_t" || !message)
        return false;
    // Every XCB event begins with its response type.
    if (!unread(*static_cast<const std::uint8_t*>(message)))
        return false;
    g_taken.ref();
    return true;
}

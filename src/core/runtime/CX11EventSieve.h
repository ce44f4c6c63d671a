#pragma once

#include "CoreExport.h"

#include <QAbstractNativeEventFilter>

class QCoreApplication;

// Takes out of the X connection's events, before Qt's X11 plugin sees them, the core events that
// the plugin has no use for (a window reparented, a graphics exposure, a visibility change...).
// The plugin hands every event it does not know to its OpenGL integration, and the GLX one runs
// Xlib's own conversion of it on the shared display, stamped with the last request Xlib knows:
// Xlib counts only the requests it sent itself, not the many Qt sends straight through XCB, so
// after a render thread's GLX call moved its count on, the stamp reads as a sequence number from
// the future and Xlib prints "Xlib: sequence lost (...) in reply type 0x15!" on the console (0x15:
// ReparentNotify, which the editor's window containers and a page's native views raise). Nothing
// reads those events in the programs, and extension events (GLX, DRI2, XInput) pass untouched.
class QUILLORA_CORE_EXPORT CX11EventSieve : public QAbstractNativeEventFilter
{
public:
    // Sieves the application's X events; on another platform nothing happens.
    static void install(QCoreApplication* app);
    // Whether an X event of this response type (the top bit, set on a sent event, aside) is one
    // the programs leave unread.
    static bool unread(int responseType);
    // The events taken out so far.
    static int taken();

    bool nativeEventFilter(const QByteArray& eventType, void* message, long* result) override;
};

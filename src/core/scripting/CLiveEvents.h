#pragma once

#include "CoreExport.h"

#include <QObject>
#include <QPointF>
#include <QTimer>
#include <functional>

class CPage;
class CPageTurner;
class CPlayCursor;
class CScriptEngine;
class QKeyEvent;
class QMouseEvent;
class QQuickView;
class QSize;
class QUrl;

// The events of a playing project that come from the user and the system rather than from a
// script: keys, pointer and swipes on the live view (the project's, and the shown page's
// where the catalogue lists them: its press, click, double click, pointer over and swipes),
// the live view turning between landscape and portrait, the network going up or down, and
// addresses handed to the program. Nothing is raised while the editor edits the project or
// scripting is off. Outside edit mode it also hands the view's presses and keys to the
// reader's page turning (CPageTurner) and lets the project hide the pointer (CPlayCursor).
// One per script engine, made by it when a controller first shows its project.
class QUILLORA_CORE_EXPORT CLiveEvents : public QObject
{
    Q_OBJECT

public:
    explicit CLiveEvents(CScriptEngine* engine);

    // The live events of an engine.
    static CLiveEvents* of(const CScriptEngine* engine);

    // Whether a network is up; tests replace it. The default looks for a running interface
    // other than loopback that has an address.
    static std::function<bool()> onlineProbe;
    // Asks the probe now, while the project plays: the first answer sets the project's
    // isOnline, a change also raises eventOnlineStatus. It polls itself every few seconds
    // while the project plays.
    void pollOnline();
    // Starts the network poll when the project plays, stops it otherwise.
    void updatePoll();

    // An address handed to the program (a link opened with it): a local file becomes the
    // project's incomingContent (eventIncoming), anything else its incomingUrl
    // (eventIncomingUrl).
    void receiveUrl(const QUrl& url);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool playing() const;
    void key(const QKeyEvent* event);
    void pointer(const QEvent* event);
    // The live view stands for the device's screen: its shape sets isScreenLandscape, and the
    // project's orientation (the screen's for a project that turns, else the project's own
    // shape) sets isLandscape and isPortrait. The first answer of a run only sets them; a
    // change also raises eventScreenOrientation or eventOrientation.
    void orientation(const QSize& size);
    // Raises on the project's adaptor and, with `onPage`, on the shown page's.
    void raise(const char* event, bool onPage);
    // Raises on the shown page's adaptor only (its press, click and double click).
    void raiseOnPage(const char* event);
    void turnPages(const QQuickView* view, const QEvent* event);
    CPage* shownPage() const;

    CScriptEngine* m_engine;
    CPageTurner* m_turner;
    CPlayCursor* m_cursor;
    QTimer m_poll;
    int m_online = -1;
    int m_screenLandscape = -1;
    int m_landscape = -1;
    bool m_pressed = false;
    QPointF m_pressPoint;
};

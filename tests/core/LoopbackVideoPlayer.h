#pragma once

// A web video embed service on 127.0.0.1 for tests: "<url><id>" answers a page filled with
// `colour()` whose player says it is ready as soon as the page that embeds it listens, as the
// real service's player does. With a port nobody answers at instead, a web video block in play
// waits the view's whole pause for an answer before it counts as drawn.

#include "LoopbackHttp.h"

#include <QColor>

class LoopbackVideoPlayer
{
public:
    // Answers the video `id`, with any player variables.
    explicit LoopbackVideoPlayer(const QByteArray& id)
    {
        const QByteArray path = "/embed/" + id;
        m_http.routes.insert(path, LoopbackRoute{200,
                                                 "<!DOCTYPE html><html><body style=\"margin:0;background:"
                                                     + colour().name().toLatin1()
                                                     + "\"><script>window.addEventListener('message', function (e) {"
                                                       " if (String(e.data).indexOf('listening') >= 0)"
                                                       "  parent.postMessage(JSON.stringify({event: 'onReady'}), '*'); });"
                                                       "</script></body></html>",
                                                 {}});
        m_http.contentTypes.insert(path, "text/html; charset=utf-8");
    }

    bool isListening() const { return m_http.isListening(); }
    // The address to configure as the embed service.
    QString url() const { return m_http.url(QStringLiteral("/embed/")); }
    // What the player draws.
    static QColor colour() { return QColor(Qt::red); }

private:
    LoopbackHttp m_http;
};

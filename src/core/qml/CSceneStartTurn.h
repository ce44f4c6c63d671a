#pragma once

#include "CoreExport.h"

#include <QObject>

// One costly start of a scene's view (a web view made, a video given its file), which waits for
// a turn of the event loop of its own: `came` holds once `wanted` has held from a later turn on,
// and the waiting starts come one per turn, in the order they were wanted. The turn that builds
// a page therefore starts none of them and no turn starts two. A video's streaming thread gives
// the window's thread one second to set up the video's surface; a page of many items built in
// one turn, or several web views made in one, held that thread longer on a busy machine, and the
// video did not start. `wanted` turning false drops the start, and wanting it again waits anew.
// QML type "StartTurn" of "Quillora.Scene 1.0".
class QUILLORA_CORE_EXPORT CSceneStartTurn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool wanted READ wanted WRITE setWanted NOTIFY wantedChanged)
    Q_PROPERTY(bool came READ came NOTIFY cameChanged)

public:
    explicit CSceneStartTurn(QObject* parent = nullptr);
    ~CSceneStartTurn() override;

    bool wanted() const { return m_wanted; }
    void setWanted(bool wanted);
    bool came() const { return m_came; }

    // The start is needed at once (a reader asked to play): it is wanted and comes now.
    Q_INVOKABLE void comeNow();

signals:
    void wantedChanged();
    void cameChanged();

private:
    // Gives the turn to the first start in line and asks for the next turn while any wait.
    static void giveTurn();
    static void askForTurn();
    void setCame(bool came);

    bool m_wanted = false;
    bool m_came = false;
};

#include "CSceneStartTurn.h"

#include <QCoreApplication>
#include <QList>

#include <memory>

namespace {
// The starts waiting for their turn, first in line first. Scenes live on the GUI thread only.
QList<CSceneStartTurn*>& startsInLine()
{
    static QList<CSceneStartTurn*> line;
    return line;
}
bool g_startTurnAsked = false;

// The one call asked for: whether it ran by the time it goes.
struct AskedTurn
{
    bool ran = false;
    ~AskedTurn()
    {
        if (!ran)
            g_startTurnAsked = false;
    }
};
} // namespace

CSceneStartTurn::CSceneStartTurn(QObject* parent) : QObject(parent) {}

CSceneStartTurn::~CSceneStartTurn()
{
    startsInLine().removeOne(this);
}

void CSceneStartTurn::setWanted(bool wanted)
{
    if (m_wanted == wanted)
        return;
    m_wanted = wanted;
    if (wanted) {
        startsInLine().append(this);
        askForTurn();
    } else {
        startsInLine().removeOne(this);
        setCame(false);
    }
    emit wantedChanged();
}

void CSceneStartTurn::comeNow()
{
    if (m_came)
        return;
    startsInLine().removeOne(this);
    if (!m_wanted) {
        m_wanted = true;
        emit wantedChanged();
    }
    setCame(true);
}

void CSceneStartTurn::setCame(bool came)
{
    if (m_came == came)
        return;
    m_came = came;
    emit cameChanged();
}

void CSceneStartTurn::askForTurn()
{
    if (g_startTurnAsked || startsInLine().isEmpty() || !QCoreApplication::instance())
        return;
    g_startTurnAsked = true;
    // A posted call runs in the next pass over the posted events, after what was posted before
    // it (a video's request for its surface among them); a call posted while it runs waits for
    // the pass after. A call that never runs (its event removed, or gone with the application
    // object) asks no more: the next start wanted asks again.
    auto asked = std::make_shared<AskedTurn>();
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [asked] {
            asked->ran = true;
            giveTurn();
        },
        Qt::QueuedConnection);
}

void CSceneStartTurn::giveTurn()
{
    g_startTurnAsked = false;
    if (!startsInLine().isEmpty())
        startsInLine().takeFirst()->setCame(true);
    askForTurn();
}

/*
 * Blanks the pointer over the live view while a project with its cursor off is read. Both
 * setReading and the showCursor signal lead to update, which compares the wanted state with the
 * view it blanked.
 */
#include "CPlayCursor.h"

#include "CMagazine.h"
#include "CProject.h"
#include "CScriptEngine.h"


CPlayCursor::CPlayCursor(CScriptEngine* engine) : QObject(engine), m_engine(engine)
{
    if (CMagazine* magazine = engine->project()->magazine())
        connect(magazine, &CMagazine::showCursorChanged, this, &CPlayCursor::update);
}

void CPlayCursor::setReading(bool reading)
{
    m_reading = reading;
    update();
}

void CPlayCursor::update()
{
    const CMagazine* magazine = m_engine->project()->magazine();
    QQuickView* view = CScriptEngine::liveView();
    const bool hide = m_reading && view && magazine && !magazine->isShowCursor();
    // The old view is restored before another is blanked, since only one is remembered.
    if (m_hiddenOn && (!hide || m_hiddenOn != view)) {
        m_hiddenOn->unsetCursor();
        m_hiddenOn = nullptr;
    }
    if (hide && !m_hiddenOn) {
        view->setCursor(Qt::BlankCursor);
        m_hiddenOn = view;
    }
}

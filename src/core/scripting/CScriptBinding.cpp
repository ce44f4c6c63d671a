/*
 * Connects one script entry to the event of its source and times its runs. An event goes through
 * trigger to the engine, which tests the condition and calls start; start waits for the delay, and
 * begin then runs the action once or sets the repeats going. Timer callbacks go through the
 * engine's runFramed, so that it can refuse them once scripting is off.
 */
#include "CScriptBinding.h"

#include "CScriptActions.h"
#include "CScriptAdaptor.h"
#include "CScriptEngine.h"

#include <QMetaMethod>

namespace {
// Shortest repeat interval: an endless repeat must never starve the event loop.
constexpr int kMinimumInterval = 10;
}

CScriptBinding::CScriptBinding(CScriptEngine* engine, CScriptAdaptor* store, const CScriptEntry& entry,
                               QObject* source)
    : QObject(engine), m_engine(engine), m_store(store), m_entry(entry), m_source(source)
{
    m_repeat.setInterval(qMax(kMinimumInterval, int(qMin<uint>(entry.repeatInterval(), 0x7fffffff))));
    connect(&m_repeat, &QTimer::timeout, this, &CScriptBinding::onRepeat);
}

bool CScriptBinding::connectSource()
{
    if (!m_source)
        return false;
    // The signature has empty parentheses, so an event is found only as a signal without
    // parameters.
    const QByteArray signature = m_entry.event().name().toLatin1() + "()";
    const int signal = m_source->metaObject()->indexOfSignal(signature.constData());
    if (signal < 0)
        return false;
    const int slot = metaObject()->indexOfSlot("trigger()");
    return QMetaObject::connect(m_source, signal, this, slot, Qt::DirectConnection);
}

void CScriptBinding::reconnectSource()
{
    if (!m_source)
        return;
    // Qt calls direct connections in the order they were made, so dropping and remaking this one
    // moves it to the end.
    QObject::disconnect(m_source, nullptr, this, nullptr);
    connectSource();
}

void CScriptBinding::trigger()
{
    if (m_store && !m_store->isActive())
        return;
    m_engine->eventArrived(this);
}

void CScriptBinding::start()
{
    if (m_entry.delay() == 0) {
        begin();
        return;
    }
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setInterval(int(qMin<uint>(m_entry.delay(), 0x7fffffff)));
    connect(timer, &QTimer::timeout, this, &CScriptBinding::onDelayElapsed);
    m_delays.append(timer);
    timer->start();
}

void CScriptBinding::onDelayElapsed()
{
    auto* timer = qobject_cast<QTimer*>(sender());
    m_delays.removeAll(timer);
    if (timer)
        timer->deleteLater();
    m_engine->runFramed(this, false);
}

void CScriptBinding::begin()
{
    if (m_entry.repeats() == 1) {
        m_engine->perform(m_entry);
        return;
    }
    // Like the generated Timer: a new event restarts the count, the first run is at once.
    m_count = 0;
    // The timer starts before the first run, so that a stop caused by the action is not undone
    // afterwards.
    m_repeat.start();
    tick();
}

void CScriptBinding::onRepeat() { m_engine->runFramed(this, true); }

void CScriptBinding::tick()
{
    m_engine->perform(m_entry);
    ++m_count;
    // With three repeats, one run comes at once and two from the timer; with 0 the count never
    // ends it.
    if (m_entry.repeats() > 0 && m_count >= m_entry.repeats())
        m_repeat.stop();
}

void CScriptBinding::stop()
{
    m_repeat.stop();
    qDeleteAll(m_delays);
    m_delays.clear();
}

void CScriptBinding::retire()
{
    stop();
    if (m_source)
        QObject::disconnect(m_source, nullptr, this, nullptr);
    // It may be running right now (an action that changed the entries), so it goes later.
    deleteLater();
}

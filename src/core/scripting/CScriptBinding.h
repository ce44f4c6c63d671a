#pragma once

#include "CScriptEntry.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

class CScriptAdaptor;
class CScriptEngine;

// One entry of a script adaptor that listens to its event: the connection to the source's
// event signal, the pending delays and the repeat timer. Owned by the engine.
class CScriptBinding : public QObject
{
    Q_OBJECT

public:
    CScriptBinding(CScriptEngine* engine, CScriptAdaptor* store, const CScriptEntry& entry, QObject* source);

    const CScriptEntry& entry() const { return m_entry; }
    QObject* source() const { return m_source; }
    // Connects the event signal; false when the source has no such event.
    bool connectSource();
    // Connects the event signal anew, so that the binding is called after those connected so far.
    void reconnectSource();

    // After the condition held: waits for the delay, then begins.
    void start();
    // Runs the action once, or (re)starts the repeats with the first run at once.
    void begin();
    // Stops pending delays and repeats.
    void stop();
    // Stops, stops listening and deletes itself once control returns to the event loop.
    void retire();

public slots:
    void trigger();

private slots:
    void onDelayElapsed();
    void onRepeat();

private:
    friend class CScriptEngine;
    void tick();

    CScriptEngine* m_engine;
    QPointer<CScriptAdaptor> m_store;
    CScriptEntry m_entry;
    QPointer<QObject> m_source;
    QList<QTimer*> m_delays;
    QTimer m_repeat;
    uint m_count = 0;
};

/*
 * Runs one repeating QTimer per content, made by the first start and found again by object name
 * among the adaptor's direct children. The start and restart actions reset its firing count and
 * raise the started event, and each timeout goes through tick, which counts, raises the trigger
 * event and ends the run at the repeat limit. The count is a dynamic property on the timer itself,
 * so it lasts between ticks.
 */
#include "CTimerActions.h"

#include "CBlock.h"
#include "CPlayJournal.h"
#include "CGeneratedClass.h"
#include "CScriptActions.h"
#include "CScriptEngine.h"

#include <QTimer>

namespace {

using Context = CScriptActions::Context;

constexpr int kTimerKind = CBlock::DelegateVarTimer;
constexpr int kMinimumTimerInterval = 10;
const char* const kTimerName = "scriptTimer";

// Returning before the count is raised means that firings skipped while the engine is not running
// do not use up repeats.
void tick(const Context& context, QTimer* timer)
{
    if (CScriptEngine* engine = context.engine()) {
        if (!engine->isRunning())
            return;
    }
    const int count = timer->property("count").toInt() + 1;
    timer->setProperty("count", count);
    context.emitEvent("eventTimerTrigger");
    const int repeats = context.delegate ? context.delegate->property("timerRepeats").toInt() : 0;
    // With timerRepeats 3, counts 1 and 2 go on and count 3 stops the timer. The isActive test
    // keeps the stopped event from being raised again if handling the trigger event already
    // stopped it.
    if (repeats > 0 && count >= repeats && timer->isActive()) {
        timer->stop();
        context.emitEvent("eventTimerStopped");
    }
}

// The timer lives as a child of the content's adaptor, so it ends with the content.
QTimer* timerOf(const Context& context, bool create)
{
    if (!context.adaptor)
        return nullptr;
    auto* timer = context.adaptor->findChild<QTimer*>(QLatin1String(kTimerName), Qt::FindDirectChildrenOnly);
    if (!timer && create) {
        timer = new QTimer(context.adaptor);
        timer->setObjectName(QLatin1String(kTimerName));
        // The context is captured by value when the timer is made, so timeouts keep using that
        // copy after later starts.
        QObject::connect(timer, &QTimer::timeout, timer, [context, timer] { tick(context, timer); });
        CPlayJournal::endsWithPlay(timer);
    }
    return timer;
}

void start(const Context& context, bool restart)
{
    QTimer* timer = timerOf(context, true);
    if (!timer || (timer->isActive() && !restart))
        return;
    const int interval = context.delegate ? context.delegate->property("timerInterval").toInt() : 1000;
    // A missing or zero interval reads as 0 and is raised to 10; without a delegate it is 1000.
    timer->setInterval(qMax(kMinimumTimerInterval, interval));
    timer->setProperty("count", 0);
    timer->start();
    context.emitEvent("eventTimerStarted");
    // This tick counts as a firing: with timerRepeats 3, one comes at once and two follow by
    // interval.
    if (context.delegate && context.delegate->property("timerTriggerOnStart").toBool())
        tick(context, timer);
}

} // namespace

void CTimerActions::registerHandlers()
{
    using A = CScriptActions;
    A::add(A::Content, kTimerKind, QStringLiteral("actionStartTimer"),
           [](const Context& c, const QVariantList&) { start(c, false); });
    A::add(A::Content, kTimerKind, QStringLiteral("actionRestartTimer"),
           [](const Context& c, const QVariantList&) { start(c, true); });
    A::add(A::Content, kTimerKind, QStringLiteral("actionStopTimer"), [](const Context& c, const QVariantList&) {
        // Passing false keeps a stop from creating a timer that was never started.
        QTimer* timer = timerOf(c, false);
        if (!timer || !timer->isActive())
            return;
        timer->stop();
        c.emitEvent("eventTimerStopped");
    });
}

/*
 * Keeps the script entries of one project connected to their events and runs them. Changes of the
 * document are gathered into one turn of a timer, which builds, reuses or retires the bindings of
 * each adaptor. An event comes in through eventArrived, which checks that entries may run, guards
 * against loops and tests the condition; the binding then sees to delay and repeats and ends in
 * perform, which writes a property or invokes an action by name. The code also follows the content
 * controller, from which it raises page and project events and keeps the page history used for
 * stepping back and forth.
 */
#include "CScriptEngine.h"

#include "CAppPaths.h"
#include "CBase.h"
#include "CBlock.h"
#include "CBlockProcessor.h"
#include "CContentController.h"
#include "CGeneratedClass.h"
#include "CHttpRequestActions.h"
#include "CLiveEvents.h"
#include "CMagazine.h"
#include "CMagazineScriptAdaptor.h"
#include "CoreLogging.h"
#include "CPage.h"
#include "CPageScriptAdaptor.h"
#include "CParseSettings.h"
#include "CProject.h"
#include "CPurchaseActions.h"
#include "CQmlObjectProxy.h"
#include "CScriptActions.h"
#include "CScriptAdaptor.h"
#include "CScriptBinding.h"
#include "CStyle.h"
#include "CStyleFont.h"
#include "CStyleMagazine.h"

#include <QAbstractNetworkCache>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJSEngine>
#include <QMetaMethod>
#include <QNetworkAccessManager>
#include <QPixmapCache>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickView>
#include <QScopedPointer>
#include <QSet>

namespace {

// JavaScript of each condition operator; l and r are the operands.
const QHash<QString, QString>& conditionForms()
{
    // The comparisons are JavaScript's loose ones, so the text "1" equals the number 1. The word
    // operators call a method of the left operand; where it has none, as with a number, the call
    // throws and conditionHolds takes the condition as false.
    static const QHash<QString, QString> forms = {
        {QStringLiteral("=="), QStringLiteral("l == r")},
        {QStringLiteral("!="), QStringLiteral("l != r")},
        {QStringLiteral(">"), QStringLiteral("l > r")},
        {QStringLiteral("<"), QStringLiteral("l < r")},
        {QStringLiteral(">="), QStringLiteral("l >= r")},
        {QStringLiteral("<="), QStringLiteral("l <= r")},
        {QStringLiteral("includes"), QStringLiteral("l.includes(r)")},
        {QStringLiteral("!includes"), QStringLiteral("!(l.includes(r))")},
        {QStringLiteral("startsWith"), QStringLiteral("l.startsWith(r)")},
        {QStringLiteral("!startsWith"), QStringLiteral("!(l.startsWith(r))")},
        {QStringLiteral("endsWith"), QStringLiteral("l.endsWith(r)")},
        {QStringLiteral("!endsWith"), QStringLiteral("!(l.endsWith(r))")},
    };
    return forms;
}

QString titleOf(const CBase* base)
{
    return base ? QStringLiteral("\"%1\"").arg(base->title()) : QStringLiteral("(missing)");
}

} // namespace

CScriptEngine::CScriptEngine(CProject* project) : QObject(project), m_project(project)
{
    // With an interval of 0 the timer fires once control is back in the event loop, so a series of
    // changes made in one go costs a single pass.
    m_rebuildTimer.setSingleShot(true);
    m_rebuildTimer.setInterval(0);
    connect(&m_rebuildTimer, &QTimer::timeout, this, &CScriptEngine::onRebuildDue);
    connect(project, &CProject::structureChanged, this, &CScriptEngine::onStructureChanged);
    connect(project, &CProject::scriptingEnabledChanged, this, &CScriptEngine::onRunningChanged);
    scheduleRebuild();
}

CScriptEngine::~CScriptEngine()
{
    // The bindings are children of the engine and are deleted with it by QObject, so the lists are
    // only emptied here, not retired.
    m_rebuildTimer.stop();
    m_bindings.clear();
}

void CScriptEngine::setController(CContentController* controller)
{
    if (m_controller == controller)
        return;
    // Both the engine and its live events object listen to the controller, so both must be
    // disconnected from the old one. An existing live events object is used again for the new
    // controller.
    CLiveEvents* live = CLiveEvents::of(this);
    if (m_controller) {
        disconnect(m_controller, nullptr, this, nullptr);
        if (live)
            disconnect(m_controller, nullptr, live, nullptr);
    }
    m_controller = controller;
    if (controller) {
        // Only a shown project hears the user and the system: projects made for loading,
        // converting or copying neither filter the application's events nor poll the network.
        if (!live)
            live = new CLiveEvents(this);
        connect(controller, &CContentController::appModeChanged, live, &CLiveEvents::updatePoll);
        connect(controller, &CContentController::scriptingSuspendedChanged, live, &CLiveEvents::updatePoll);
        live->updatePoll();
        connect(controller, &CContentController::currentPathChanged, this, &CScriptEngine::onDisplayedPageChanged);
        connect(controller, &CContentController::appModeChanged, this, &CScriptEngine::onAppModeChanged);
        // The mode is taken over as it stands, because onAppModeChanged compares each new mode
        // with the one before to notice the step from editing to play.
        m_appMode = controller->appMode();
        connect(controller, &CContentController::scriptingSuspendedChanged, this, &CScriptEngine::onRunningChanged);
        connect(controller, &CContentController::packageOpened, this, [this] { raiseProjectEvent("eventOpenedProject"); });
        connect(controller, &CContentController::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            // The state is stored before the event is raised, so that an entry reading it sees the
            // new value.
            if (m_project->magazine())
                m_project->magazine()->setProperty("appState", int(state));
            raiseProjectEvent("eventApplicationState");
        });
    }
}

void CScriptEngine::raiseProjectEvent(const char* event)
{
    // Entries waiting for the rebuild turn are bound first, or they would miss the event. The
    // direct invocation means that entries without a delay have run when this returns.
    bindPending();
    QObject* adaptor = m_project->magazine() ? m_project->magazine()->scriptAdaptor() : nullptr;
    if (adaptor && isRunning())
        QMetaObject::invokeMethod(adaptor, event, Qt::DirectConnection);
}

CContentController* CScriptEngine::controller() const
{
    if (m_controller)
        return m_controller;
    // An engine that was given no controller falls back to the running one, but only while that
    // one shows this very project; otherwise there is none and the callers treat the project as
    // not shown.
    CContentController* running = CContentController::m_instance;
    return running && running->project() == m_project ? running : nullptr;
}

bool CScriptEngine::showPage(int number)
{
    CContentController* live = controller();
    const CMagazine* magazine = m_project ? m_project->magazine() : nullptr;
    // Page 0 is the master page and cannot be shown by number. With pageCountAbs() at 5, the
    // numbers 1 to 4 are accepted.
    if (!live || !magazine || number < 1 || number >= magazine->pageCountAbs())
        return false;
    live->setCurrentPageNumber(number, true);
    return true;
}

bool CScriptEngine::turnPage(int step)
{
    const CContentController* live = controller();
    if (!live)
        return false;
    const int current = live->currentPageNumber();
    // Without a current page any step leads to page 1. From page 3 a step of -1 gives 2; from page
    // 1 it gives 0, which showPage refuses, so turning stops at both ends without wrapping round.
    const int next = current < 1 ? 1 : current + step;
    return next != current && showPage(next);
}

QQuickView* CScriptEngine::liveView() { return CContentController::view(); }

bool CScriptEngine::turnLiveView()
{
    QQuickView* view = liveView();
    QQuickItem* root = view ? view->rootObject() : nullptr;
    if (!root)
        return false;
    // The view toggles between upright and upside down about its centre; any rotation other than 0
    // goes back to 0.
    root->setTransformOrigin(QQuickItem::Center);
    root->setRotation(qFuzzyIsNull(root->rotation()) ? 180 : 0);
    return true;
}

bool CScriptEngine::isShownPage(const CBase* page) { return page && CContentController::m_currentPage == page; }

void CScriptEngine::dropCaches(bool httpCache)
{
    CContentController* live = controller();
    if (QQmlEngine* qml = live ? live->qmlEngine() : nullptr) {
        // The network cache is emptied only when asked for and only for a shown project. The
        // pixmap cache below belongs to the whole application and is cleared in either case.
        QNetworkAccessManager* network = httpCache ? qml->networkAccessManager() : nullptr;
        if (network && network->cache())
            network->cache()->clear();
        qml->trimComponentCache();
    }
    QPixmapCache::clear();
}

bool CScriptEngine::runUserCode(const QString& code, QObject* scope, QString* failure)
{
    CContentController* live = controller();
    // The context is owned here and goes away on return. The expression using it is declared later
    // and is therefore destroyed first.
    QScopedPointer<QQmlContext> context(live ? live->createUserContext() : nullptr);
    if (!context) {
        *failure = QStringLiteral("not shown");
        return false;
    }
    // The function around the code allows a plain return and keeps its variables local. The line
    // break before the closing brace keeps a trailing // comment from swallowing it, and the one
    // in front shifts the code down a line, which the failure text takes off again.
    QQmlExpression expression(context.data(), scope, QStringLiteral("(function () {\n%1\n})()").arg(code));
    expression.evaluate();
    if (expression.hasError()) {
        *failure = QStringLiteral("the code failed at line %1").arg(expression.error().line() - 1);
        return false;
    }
    return true;
}

bool CScriptEngine::inEditMode() const
{
    CContentController* live = controller();
    return live && live->appMode() == CContentController::Editor;
}

bool CScriptEngine::isRunning() const
{
    // The order of the tests matters: a suspension beats everything, even a requested run, while a
    // requested run and play mode both beat the project's own switch.
    const CContentController* live = controller();
    if (live && live->scriptingSuspended())
        return false;
    if (m_requestedRuns > 0)
        return true;
    // Play mode runs as the player does, wherever the pointer is: the editor switches the
    // project's scripting off whenever the pointer leaves its live view.
    if (live && live->appMode() == CContentController::EditorPlay)
        return true;
    return m_project->isScriptingEnabled();
}

bool CScriptEngine::entriesRun() const
{
    // Scripts run only when played: while the author edits, no entry runs by itself (a page's
    // Enter entry would otherwise change the document the next save writes). A run the author
    // asked for runs what it raises.
    return isRunning() && (m_requestedRuns > 0 || !inEditMode());
}

QJSEngine* CScriptEngine::jsEngine()
{
    // The engine returned can change when the project is shown or hidden. A QJSValue belongs to
    // the engine that made it, so callers fetch the engine once and use it for the function, its
    // operands and the call.
    if (CContentController* live = controller()) {
        if (live->qmlEngine())
            return live->qmlEngine();
    }
    if (!m_privateJs)
        m_privateJs = new QJSEngine(this);
    return m_privateJs;
}

QJSValue CScriptEngine::documentValue(QJSEngine* engine)
{
    QObject* proxy = CQmlObjectProxy::of(m_project->magazine());
    // Without a parent the proxy would pass to the JavaScript engine in newQObject and could be
    // garbage collected while C++ still uses it.
    QQmlEngine::setObjectOwnership(proxy, QQmlEngine::CppOwnership);
    return engine->newQObject(proxy);
}

// ---- following the document ----

void CScriptEngine::scheduleRebuild() { scheduleTurn(&m_rebuildPending); }

void CScriptEngine::scheduleDrop() { scheduleTurn(&m_dropPending); }

// Sets neither flag, so the reason for the change is left to the other two calls. Alone it ends in
// a full rebuild; together with scheduleDrop it ends in dropLeft; once scheduleRebuild joins in,
// the rebuild wins.
void CScriptEngine::onStructureChanged() { scheduleTurn(nullptr); }

void CScriptEngine::scheduleTurn(bool* pending)
{
    if (!QCoreApplication::instance())
        return; // no event loop to run it on
    if (pending)
        *pending = true;
    if (!m_rebuildTimer.isActive())
        m_rebuildTimer.start();
}

void CScriptEngine::onRebuildDue()
{
    // Objects that only left cannot give a remaining entry a new source nor change the order of
    // the objects that stay: a rebuild would only drop bindings, so only that is done. Whatever
    // else changed the structure (objects that joined, a content replaced) rebuilds.
    if (m_dropPending && !m_rebuildPending)
        dropLeft();
    else
        rebuild();
}

void CScriptEngine::watch(CScriptAdaptor* adaptor)
{
    // An adaptor stays in this set until it is destroyed, even after its object has left the
    // project. Its connections last as long, so one that comes back needs no new watch.
    m_watched.insert(adaptor);
    connect(adaptor, &CScriptAdaptor::entriesChanged, this, &CScriptEngine::onEntriesChanged, Qt::UniqueConnection);
    connect(adaptor, &CScriptAdaptor::activeChanged, this, &CScriptEngine::onActiveChanged, Qt::UniqueConnection);
    connect(adaptor, &QObject::destroyed, this, &CScriptEngine::onAdaptorDestroyed, Qt::UniqueConnection);
    followContent(adaptor->owner());
}

void CScriptEngine::followContent(CBase* owner)
{
    // A block keeps its content object for life, so its content changes are followed from here.
    if (owner && owner->objectType() == CEnums::ObjectTypeBlock) {
        // This is reached from watch and again from each binding pass that meets a delegate
        // source, so the unique connection keeps one change from scheduling the turn many times
        // over.
        connect(static_cast<CBlock*>(owner)->processor(), &CBlockProcessor::delegateChanged, this,
                &CScriptEngine::scheduleRebuild, Qt::UniqueConnection);
    }
}

void CScriptEngine::adaptorMade(CScriptAdaptor* adaptor)
{
    // A pending rebuild finds it with the rest of the change; a pending drop does not look for it.
    if (!m_rebuildPending && !m_watched.contains(adaptor))
        watch(adaptor);
}

void CScriptEngine::rebuild()
{
    // After an edit of a large project only a few adaptors are new, hold entries or are bound:
    // the others cost one look-up each instead of their connections and a binding pass.
    m_rebuildTimer.stop();
    // The flags are cleared before the pass, so a change reported during it sets them again and
    // gets a turn of its own. The timer is stopped as well, because bindPending can bring the call
    // forward while it is still running.
    m_rebuildPending = m_dropPending = false;
    m_rebuilding = true;
    CMagazine* magazine = m_project->magazine();
    if (magazine) {
        CBase::Container<CBase*>::iterator it(magazine, 0);
        const CBase::Container<CBase*>::iterator end(magazine, -1);
        for (; it != end; ++it) {
            // Objects without an adaptor have no entries and nothing bound to them; an adaptor
            // made later is followed from then on (adaptorMade).
            CScriptAdaptor* adaptor = (*it)->scriptAdaptorIfMade();
            if (!adaptor)
                continue;
            if (!m_watched.contains(adaptor))
                watch(adaptor);
            // An adaptor without entries still needs the pass while it is bound, as that is what
            // retires its old bindings.
            if (!adaptor->entries().isEmpty() || m_bindings.contains(adaptor))
                bindAdaptor(adaptor);
        }
    }
    m_rebuilding = false;
    m_reconnectAfter.clear();
    // Adaptors that left the project stop listening.
    const QList<QObject*> known = m_bindings.keys();
    // The loop runs over a copy of the keys, because unbindAdaptor takes elements out of the hash.
    for (QObject* adaptor : known) {
        const auto* bound = qobject_cast<CScriptAdaptor*>(adaptor);
        if (!bound || !bound->owner() || bound->owner()->project() != m_project)
            unbindAdaptor(adaptor);
    }
    // When a project is cleared its adaptors go one by one: held at their size, the sets are
    // not rehashed smaller at every step of that.
    m_watched.reserve(m_watched.size());
    m_bindings.reserve(m_bindings.size());
}

void CScriptEngine::dropLeft()
{
    m_rebuildTimer.stop();
    m_rebuildPending = m_dropPending = false;
    const QList<QObject*> known = m_bindings.keys();
    for (QObject* adaptor : known) {
        auto* bound = qobject_cast<CScriptAdaptor*>(adaptor);
        if (!bound || !bound->owner() || bound->owner()->project() != m_project) {
            unbindAdaptor(adaptor);
            continue;
        }
        // Rebinding keeps the bindings whose source still stands for their entry, in their order.
        const QList<CScriptBinding*> bindings = m_bindings.value(adaptor);
        for (const CScriptBinding* binding : bindings) {
            const CScriptEntry& entry = binding->entry();
            // The source is looked up afresh: null means it left the project, another pointer that
            // it was replaced. One such binding is enough to rebind the whole adaptor, hence the
            // break.
            QObject* now = adaptorOf(entry.source().id(), entry.eventPart());
            if (!now || now != binding->source()) {
                bindAdaptor(bound);
                break;
            }
        }
    }
}

int CScriptEngine::listeningCount() const
{
    int count = 0;
    for (const QList<CScriptBinding*>& list : m_bindings)
        count += list.size();
    return count;
}

void CScriptEngine::unbindAdaptor(QObject* adaptor)
{
    // The list is taken out of the hash before its bindings are retired. The adaptor itself stays
    // watched, so activeChanged can bind it again later.
    const QList<CScriptBinding*> old = m_bindings.take(adaptor);
    for (CScriptBinding* binding : old)
        binding->retire();
}

void CScriptEngine::bindAdaptor(CScriptAdaptor* adaptor)
{
    // The wanted bindings are worked out from the entries, taking a matching old one where there
    // is one; what is left in old at the end is retired. For an inactive adaptor, or one outside
    // this project, the loop is skipped and so all of them go. Reusing a binding matters because
    // it keeps its running delays, its repeat count and its place among the source's listeners.
    QList<CScriptBinding*> old = m_bindings.value(adaptor);
    QList<CScriptBinding*> kept;
    if (adaptor->isActive() && adaptor->owner() && adaptor->owner()->project() == m_project) {
        for (const CScriptEntry& entry : adaptor->entries()) {
            if (!entry.isValid() || entry.event().name().isEmpty())
                continue;
            const CEnums::SubObject part = entry.eventPart();
            QObject* source = adaptorOf(entry.source().id(), part);
            if (!source)
                continue; // the source is not (yet) part of the project
            if (part == CEnums::SubObjectDelegate)
                followContent(m_project->baseById(entry.source().id()));
            CScriptBinding* reuse = nullptr;
            for (CScriptBinding* binding : old) {
                if (binding->source() == source && binding->entry() == entry) {
                    reuse = binding;
                    break;
                }
            }
            if (reuse) {
                // A binding can be taken only once, so two identical entries keep two bindings and
                // the action runs twice per event.
                old.removeOne(reuse);
                // Keeps the firing order equal to the document order. Say A, B and C listen to one
                // source and only B's binding is new: it is connected last, after C. When the
                // rebuild then reaches C, the source is in the set and C is reconnected, which
                // gives A, B, C again. Outside a rebuild the set is empty and a new binding simply
                // fires last.
                if (m_reconnectAfter.contains(source))
                    reuse->reconnectSource();
                kept.append(reuse);
                continue;
            }
            auto* binding = new CScriptBinding(this, adaptor, entry, source);
            if (!binding->connectSource()) {
                qCWarning(lcScript) << "no event" << entry.event().name() << "on" << titleOf(m_project->baseById(entry.source().id()));
                // This binding was never connected and cannot be running, so it can be deleted at
                // once where others must be retired.
                delete binding;
                continue;
            }
            // Bindings of objects further on in the document must fire after this one.
            if (m_rebuilding)
                m_reconnectAfter.insert(source);
            kept.append(binding);
        }
    }
    for (CScriptBinding* binding : old)
        binding->retire();
    if (kept.isEmpty()) {
        m_bindings.remove(adaptor);
    } else {
        m_bindings.insert(adaptor, kept);
        connect(adaptor, &QObject::destroyed, this, &CScriptEngine::onAdaptorDestroyed, Qt::UniqueConnection);
    }
}

void CScriptEngine::onAdaptorDestroyed(QObject* adaptor)
{
    // When destroyed() arrives only the QObject part of the adaptor is left, so the pointer serves
    // as a key and is not cast or used otherwise. Removing it here keeps dead pointers out of the
    // loops over m_bindings.
    m_watched.remove(adaptor);
    const QList<CScriptBinding*> old = m_bindings.take(adaptor);
    for (CScriptBinding* binding : old)
        binding->retire();
}

void CScriptEngine::onEntriesChanged()
{
    if (auto* adaptor = qobject_cast<CScriptAdaptor*>(sender()))
        bindAdaptor(adaptor);
}

void CScriptEngine::onActiveChanged(bool active)
{
    auto* adaptor = qobject_cast<CScriptAdaptor*>(sender());
    if (!adaptor)
        return;
    if (active)
        bindAdaptor(adaptor);
    else
        unbindAdaptor(adaptor);
}

void CScriptEngine::onRunningChanged()
{
    // Only delays and repeats under way are stopped. The bindings stay connected, and eventArrived
    // ignores their events until entries may run again.
    if (entriesRun())
        return;
    for (const QList<CScriptBinding*>& list : qAsConst(m_bindings)) {
        for (CScriptBinding* binding : list)
            binding->stop();
    }
}

// ---- running ----

bool CScriptEngine::enterFrame(const QString& link)
{
    // Once a loop is found, every new frame is refused until the outermost one is left. Refusing
    // only the deepest frame would let each level above go on to its next listener and dive again,
    // so the work could grow with every level.
    if (m_loopAborting)
        return false;
    if (m_depth >= maxNestedDispatches) {
        m_loopAborting = true;
        // The chain repeats the entries of the loop many times over; each is reported once, in the
        // order first met. A chain of A, B, A, B gives A, B.
        QStringList links;
        for (const QString& item : qAsConst(m_chain)) {
            if (!links.contains(item))
                links.append(item);
        }
        qCWarning(lcScript) << "script loop stopped:" << links;
        emit loopDetected(links.join(QLatin1Char('\n')));
        return false;
    }
    ++m_depth;
    m_chain.append(link);
    return true;
}

// Must be called exactly once for each enterFrame that returned true, and not after a refusal, or
// depth and chain no longer match.
void CScriptEngine::leaveFrame()
{
    m_chain.removeLast();
    if (--m_depth == 0)
        m_loopAborting = false;
}

void CScriptEngine::eventArrived(CScriptBinding* binding)
{
    if (!entriesRun())
        return;
    if (!enterFrame(describe(binding->entry())))
        return;
    // An entry without a delay runs inside this frame, so events raised by its action nest and
    // count towards the loop limit. With a delay, start only sets a timer and the run gets a frame
    // of its own later. A binding retired by its own action still exists here, since retire defers
    // the deletion.
    if (conditionHolds(binding->entry()))
        binding->start();
    leaveFrame();
}

void CScriptEngine::runFramed(CScriptBinding* binding, bool repeat)
{
    // Scripting may have been switched off while the timer was running; the binding is then
    // stopped altogether. The condition is not tested again: it counted at the moment of the
    // event.
    if (!entriesRun()) {
        binding->stop();
        return;
    }
    if (!enterFrame(describe(binding->entry())))
        return;
    if (repeat)
        binding->tick();
    else
        binding->begin();
    leaveFrame();
}

bool CScriptEngine::runEntry(const CScriptEntry& entry)
{
    if (!entry.isValid()) {
        qCWarning(lcScript) << "cannot run an invalid entry";
        return false;
    }
    // Tests isRunning and not entriesRun, so an entry can be run directly in edit mode when the
    // project's scripting is on. Condition, delay and repeats play no part, and true means that
    // the entry was started, not that its action succeeded.
    if (!isRunning()) {
        qCInfo(lcScript) << "scripting is off; the entry does not run";
        return false;
    }
    if (entry.type() == CScriptEntry::Connection
        && !adaptorOf(entry.target().id(), entry.target().spec().subObject())) {
        qCWarning(lcScript) << "the entry's target does not exist";
        return false;
    }
    if (!enterFrame(describe(entry)))
        return false;
    perform(entry);
    leaveFrame();
    return true;
}

CScriptEngine::RunRefusal CScriptEngine::runEntryOnRequest(const CScriptEntry& entry)
{
    if (!entry.isValid())
        return RunRefusal::InvalidEntry;
    const CContentController* live = controller();
    if (live && live->scriptingSuspended())
        return RunRefusal::Suspended;
    // The current page is shared by all projects, so it must also belong to this one.
    if (!live || !liveView() || !CContentController::m_currentPage
        || CContentController::m_currentPage->project() != m_project)
        return RunRefusal::NothingShown;
    const CBase* target = m_project->baseById(entry.target().id());
    if (!target || (entry.type() == CScriptEntry::Connection
                    && !adaptorOf(entry.target().id(), entry.target().spec().subObject())))
        return RunRefusal::MissingTarget;
    if (!isTargetShown(entry))
        return RunRefusal::TargetNotShown;
    // While the counter is up, isRunning and entriesRun hold even in edit mode, so entries
    // listening to what the action raises run too. Those with a delay come due after the counter
    // has dropped and follow the usual rules again.
    ++m_requestedRuns;
    const bool entered = enterFrame(describe(entry));
    if (entered) {
        perform(entry);
        leaveFrame();
    }
    --m_requestedRuns;
    return RunRefusal::None;
}

bool CScriptEngine::isTargetShown(const CScriptEntry& entry) const
{
    const CBase* target = m_project->baseById(entry.target().id());
    const CBase* shown = CContentController::m_currentPage;
    if (!target || !shown)
        return false;
    // The project and its style are on every page; a page only on itself; an item on its own
    // page, or on the master page, whose items show over every page.
    const CBase* page = target;
    while (page && page->objectType() != CEnums::ObjectTypePage)
        page = page->parentBase();
    if (!page)
        return true;
    if (page == shown)
        return true;
    const CMagazine* magazine = m_project->magazine();
    // An item on page 0 counts as shown while page 5 is displayed, but page 0 itself as the target
    // does not.
    return page != target && magazine && magazine->pageAt(0) == page;
}

QString CScriptEngine::describe(const CScriptEntry& entry) const
{
    // The text names the entry in the loop report, where enterFrame drops repeats by comparing it.
    // A source or target that no longer exists appears as (missing).
    const QString target = titleOf(m_project->baseById(entry.target().id()));
    const QString what = entry.type() == CScriptEntry::SetProperty
                             ? QStringLiteral("%1 = …").arg(entry.propertyName().getConstValue().toString())
                             : entry.action().name();
    return QStringLiteral("%1 %2 → %3 %4")
        .arg(titleOf(m_project->baseById(entry.source().id())), entry.event().name(), target, what);
}

void CScriptEngine::perform(const CScriptEntry& entry)
{
    if (entry.type() == CScriptEntry::SetProperty) {
        writeProperty(entry);
        return;
    }
    QObject* adaptor = adaptorOf(entry.target().id(), entry.target().spec().subObject());
    if (!adaptor) {
        qCWarning(lcScript) << "the target of" << entry.action().name() << "does not exist";
        return;
    }
    QVariantList arguments;
    // The last three arguments are the condition, which conditionHolds reads and the action does
    // not get. Of five arguments, 0 and 1 are passed on and 2 to 4 are left out; with three or
    // fewer nothing is passed.
    for (int i = 0; i + 3 < entry.argumentsCount(); ++i)
        arguments.append(argumentValue(entry.argument(i)));
    QString name = entry.action().name();
    // The animated form of an action is a method of its own with two more parameters: "show" with
    // one argument becomes "showWithAnimation" with three.
    if (entry.action().withAnimation) {
        name += QStringLiteral("WithAnimation");
        arguments << entry.animationType() << entry.animationDuration();
    }
    invokeAction(adaptor, name, arguments);
}

bool CScriptEngine::invokeAction(QObject* adaptor, const QString& name, const QVariantList& arguments)
{
    const QMetaObject* meta = adaptor->metaObject();
    const QByteArray wanted = name.toLatin1();
    // Searching from the end finds a method of the most derived class before one it inherits.
    // Signals and slots are passed over, as only invokable methods have the type Method. Overloads
    // are told apart by the number of parameters alone, not by their types.
    for (int i = meta->methodCount() - 1; i >= 0; --i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() != QMetaMethod::Method || method.name() != wanted
            || method.parameterCount() != arguments.size())
            continue;
        QVariantList converted;
        for (int p = 0; p < arguments.size(); ++p) {
            QVariant value = arguments.at(p);
            const int type = method.parameterType(p);
            // A missing or unsuitable value does not stop the action but becomes the default of
            // the parameter's type: the text "abc" for an int parameter arrives as 0.
            if (!value.isValid())
                value = QVariant(QVariant::Type(type));
            if (value.userType() != type && !value.convert(type))
                value = QVariant(QVariant::Type(type));
            converted.append(value);
        }
        QGenericArgument args[10];
        // The arguments only point into converted, which therefore must not change or go out of
        // scope before the invocation returns. Ten is the most that QMetaMethod::invoke takes.
        for (int p = 0; p < converted.size() && p < 10; ++p)
            args[p] = QGenericArgument(QMetaType::typeName(method.parameterType(p)), converted[p].constData());
        return method.invoke(adaptor, Qt::DirectConnection, args[0], args[1], args[2], args[3], args[4], args[5],
                             args[6], args[7], args[8], args[9]);
    }
    qCWarning(lcScript).noquote() << QStringLiteral("not implemented: %1").arg(name);
    return false;
}

bool CScriptEngine::writeProperty(const CScriptEntry& entry)
{
    const QString name = entry.propertyName().getConstValue().toString();
    QObject* part = objectPart(entry.target().id(), entry.target().spec().subObject());
    const QByteArray key = name.toLatin1();
    // The property must be declared by the class. Without this test, setting an unknown name on a
    // QObject would quietly create a dynamic property.
    const int index = part ? part->metaObject()->indexOfProperty(key.constData()) : -1;
    if (index < 0) {
        qCWarning(lcScript) << "cannot set" << name << "of" << titleOf(m_project->baseById(entry.target().id()));
        return false;
    }
    const QMetaProperty property = part->metaObject()->property(index);
    QVariant value = argumentValue(entry.argument(1));
    // The refusal is asked for before the conversion, so it judges the value as the entry gives
    // it. Besides the log line a signal carries the reason to whoever listens.
    if (const QString reason = CHttpRequestActions::refusalOfWrite(part, name, value); !reason.isEmpty()) {
        qCWarning(lcScript).noquote() << QStringLiteral("%1.%2: %3").arg(titleOf(m_project->baseById(entry.target().id())), name, reason);
        emit actionRefused(entry.target().id(), name, reason);
        return false;
    }
    // Unlike an action's argument, a value that is missing or cannot be converted is not replaced
    // by a default; the property keeps what it had.
    if (!value.isValid() || (value.userType() != property.userType() && !value.convert(property.userType()))) {
        qCWarning(lcScript) << "the value for" << name << "does not fit the property";
        return false;
    }
    return property.write(part, value);
}

// ---- values and conditions ----

QObject* CScriptEngine::objectPart(quint32 id, CEnums::SubObject subObject) const
{
    // The id must exist even for the project style and the parse settings, although these are then
    // taken from the magazine whatever object was named. A part the object lacks gives null, which
    // the callers report.
    CBase* base = m_project->baseById(id);
    if (!base)
        return nullptr;
    switch (subObject) {
    case CEnums::SubObjectStyle:
        return base->style();
    case CEnums::SubObjectFont:
        return base->style() ? base->style()->font(0) : nullptr;
    case CEnums::SubObjectDelegate: {
        auto* block = qobject_cast<CBlock*>(base);
        return block ? block->delegate() : nullptr;
    }
    case CEnums::SubObjectProjectStyle:
        return m_project->magazine() ? m_project->magazine()->styleMagazine() : nullptr;
    case CEnums::SubObjectParse:
        return m_project->magazine() ? m_project->magazine()->parseSettings() : nullptr;
    default:
        return base;
    }
}

QObject* CScriptEngine::adaptorOf(quint32 id, CEnums::SubObject subObject) const
{
    CBase* base = m_project->baseById(id);
    if (!base)
        return nullptr;
    // Only the delegate has an adaptor of its own, and only in a block. Every other part, such as
    // style or font, shares the adaptor of its object.
    if (subObject == CEnums::SubObjectDelegate) {
        auto* block = qobject_cast<CBlock*>(base);
        CGeneratedClass* delegate = block ? block->delegate() : nullptr;
        return delegate ? delegate->getPluggedObject(QStringLiteral("scriptAdaptor")) : nullptr;
    }
    return base->scriptAdaptor();
}

QString CScriptEngine::operatorToken(const QString& operatorText)
{
    // The operator stands in the first parentheses, if there are any. In "equal (==)" the opening
    // one is at 6 and the closing one at 9, so the two characters from 7 on give "==". Without a
    // closing parenthesis the token runs to the end of the text, and a text without parentheses is
    // the token itself.
    const int open = operatorText.indexOf(QLatin1Char('('));
    if (open < 0)
        return operatorText.trimmed();
    int end = operatorText.size();
    for (int i = open + 1; i < operatorText.size(); ++i) {
        if (operatorText.at(i) == QLatin1Char('(') || operatorText.at(i) == QLatin1Char(')')) {
            end = i;
            break;
        }
    }
    return operatorText.mid(open + 1, end - open - 1).trimmed();
}

bool CScriptEngine::conditionHolds(const CScriptEntry& entry)
{
    // The condition is held in the last three arguments: left operand, operator, right operand.
    // With five arguments these are 2, 3 and 4. A set-property entry, an entry with fewer than
    // three arguments and one with an empty operator have no condition and always pass.
    const int n = entry.argumentsCount();
    if (entry.type() != CScriptEntry::Connection || n < 3)
        return true;
    const QString operatorText = entry.argument(n - 2).getConstValue().toString();
    if (operatorText.isEmpty())
        return true;
    const QString token = operatorToken(operatorText);
    const auto form = conditionForms().constFind(token);
    if (form == conditionForms().constEnd()) {
        qCWarning(lcScript) << "unknown condition operator" << operatorText << "; the action does not run";
        return false;
    }
    QJSEngine* js = jsEngine();
    // Only the form from the table becomes part of the code. The operands are passed as values, so
    // quotes or line breaks in them need no escaping.
    QJSValue function = js->evaluate(QStringLiteral("(function (l, r) { return %1; })").arg(form.value()));
    const QJSValue left = js->toScriptValue(argumentValue(entry.argument(n - 3)));
    const QJSValue right = js->toScriptValue(argumentValue(entry.argument(n - 1)));
    const QJSValue result = function.call({left, right});
    if (result.isError()) {
        qCWarning(lcScript) << "condition failed:" << result.toString();
        return false;
    }
    return result.toBool();
}

QVariant CScriptEngine::argumentValue(const CScriptArgument& argument)
{
    switch (argument.type()) {
    case CScriptArgument::Const:
        return argument.getConstValue();
    case CScriptArgument::Property: {
        // The property is read at the moment of the call, so a delayed or repeated action works
        // with the value current at each run.
        QObject* part = objectPart(argument.propertyObjId(), argument.propertySubObject());
        const QByteArray name = argument.propertyName().toLatin1();
        if (!part || part->metaObject()->indexOfProperty(name.constData()) < 0) {
            qCWarning(lcScript) << "no property" << argument.propertyName() << "on object" << argument.propertyObjId();
            return QVariant();
        }
        return part->property(name.constData());
    }
    case CScriptArgument::ScriptCode:
        return evaluateCode(argument.jsCode());
    default:
        return QVariant();
    }
}

QVariant CScriptEngine::evaluateCode(const QString& code)
{
    // The same forms the generated text uses: one line is an expression; several lines are a
    // function (a "function" header line) or a function body.
    const QStringList lines = code.split(QLatin1Char('\n'));
    QString source;
    // A single line such as "a + 1" has its value returned. With "function" in the first line the
    // whole text is put in parentheses and called, and finds document in the enclosing scope. Any
    // other text is a body that needs its own return to give a value. The line break after the
    // code ends a trailing // comment before the closing parenthesis.
    if (lines.size() == 1)
        source = QStringLiteral("(function (document) { return (%1\n); })").arg(code);
    else if (lines.first().contains(QLatin1String("function")))
        source = QStringLiteral("(function (document) { return (%1\n)(); })").arg(code);
    else
        source = QStringLiteral("(function (document) {\n%1\n})").arg(code);
    QJSEngine* js = jsEngine();
    QJSValue function = js->evaluate(source);
    if (function.isError() || !function.isCallable()) {
        qCWarning(lcScript) << "script code does not compile:" << function.toString();
        return QVariant();
    }
    const QJSValue result = function.call({documentValue(js)});
    if (result.isError()) {
        qCWarning(lcScript) << "script code failed:" << result.toString();
        return QVariant();
    }
    return result.toVariant();
}

// ---- runtime state ----

void CScriptEngine::rememberGeometry(quint32 id, const QRectF& geometry)
{
    // The first geometry stored is kept until it is taken, so after several changes in a row the
    // one from before the first of them comes back.
    if (!m_rememberedGeometry.contains(id))
        m_rememberedGeometry.insert(id, geometry);
}

bool CScriptEngine::takeRememberedGeometry(quint32 id, QRectF* geometry)
{
    if (!m_rememberedGeometry.contains(id))
        return false;
    *geometry = m_rememberedGeometry.take(id);
    return true;
}

void CScriptEngine::bindPending()
{
    // A project that was just loaded or changed shows its page, and opens, before the turn
    // that connects its entries: that turn comes first, so that they hear what the page raises.
    if (m_rebuildTimer.isActive())
        onRebuildDue();
}

void CScriptEngine::onDisplayedPageChanged()
{
    // A page of another project counts as no page: this project's page is left and none is
    // entered.
    CPage* page = qobject_cast<CPage*>(CContentController::m_currentPage);
    if (page && page->project() != m_project)
        page = nullptr;
    if (page == m_displayedPage)
        return;
    CPage* left = m_displayedPage;
    m_displayedPage = page;
    if (page && !m_steppingHistory) {
        // Opening a page drops whatever lay ahead in the history. With A, B, C, D and the position
        // on B, opening E gives A, B, E with the position on E. Steps made by stepHistory skip
        // this, so the way forward is kept.
        while (m_history.size() > m_historyPosition + 1)
            m_history.removeLast();
        m_history.append(page);
        m_historyPosition = m_history.size() - 1;
    }
    if (left) {
        // The editor's Open page raises the leave events itself while the old page still shows; a page left
        // that way is not left a second time here.
        auto* adaptor = qobject_cast<CPageScriptAdaptor*>(left->scriptAdaptor());
        // A page whose adaptor is of another kind cannot tell whether it was left already, so it
        // counts as still entered and the project's leave event is raised.
        const bool stillEntered = !adaptor || adaptor->isEntered();
        if (adaptor && stillEntered)
            adaptor->signalEnterPage(false);
        if (CMagazineScriptAdaptor* projectAdaptor = projectScriptAdaptor(); projectAdaptor && stillEntered)
            emit projectAdaptor->eventLeavedPage();
    }
    if (page)
        enterPage(page);
}

void CScriptEngine::onAppModeChanged(int mode)
{
    // The signal brings only the new mode, so the old one is remembered here for the comparison
    // below.
    const int before = m_appMode;
    m_appMode = mode;
    // Entries still waiting for their delay or repeating when play ends stop with it.
    onRunningChanged();
    // Play starts on the page the editor shows: the author sees it opened as a reader would.
    if (before == CContentController::Editor && mode == CContentController::EditorPlay && m_displayedPage) {
        enterPage(m_displayedPage);
    }
}

CMagazineScriptAdaptor* CScriptEngine::projectScriptAdaptor() const
{
    return m_project->magazine() ? qobject_cast<CMagazineScriptAdaptor*>(m_project->magazine()->scriptAdaptor())
                                 : nullptr;
}

void CScriptEngine::enterPage(CPage* page)
{
    // The order is what entries can rely on: pending bindings are connected first, then come the
    // event before entering, the entering itself, the purchase step, the current and loaded
    // events, and the project's event last.
    bindPending();
    auto* adaptor = qobject_cast<CPageScriptAdaptor*>(page->scriptAdaptor());
    if (adaptor)
        emit adaptor->eventBeforeEnter();
    if (adaptor)
        adaptor->signalEnterPage(true);
    CPurchaseActions::pageEntered(page);
    if (adaptor) {
        emit adaptor->eventCurrent();
        emit adaptor->eventLoaded();
    }
    if (CMagazineScriptAdaptor* projectAdaptor = projectScriptAdaptor())
        emit projectAdaptor->eventEnteredPage();
}

// ---- requests to the program ----

bool CScriptEngine::requestPrint(const QImage& page)
{
    // The engine has no printer access of its own and only passes the request on. False tells the
    // caller that nobody listens; true means that it was delivered, not that anything was printed.
    if (!isSignalConnected(QMetaMethod::fromSignal(&CScriptEngine::printRequested)))
        return false;
    emit printRequested(page);
    return true;
}

bool CScriptEngine::requestFilePick(int kind)
{
    if (!isSignalConnected(QMetaMethod::fromSignal(&CScriptEngine::filePickRequested)))
        return false;
    // Set before the signal is emitted, because a directly connected listener may call
    // answerFilePick before the emit returns, and an answer without this flag is ignored.
    m_filePickPending = true;
    emit filePickRequested(kind);
    return true;
}

bool CScriptEngine::requestQuit()
{
    if (!isSignalConnected(QMetaMethod::fromSignal(&CScriptEngine::quitRequested)))
        return false;
    emit quitRequested();
    return true;
}

void CScriptEngine::answerFilePick(const QString& path)
{
    if (!m_filePickPending)
        return;
    // Each request takes one answer; clearing the flag first makes a second one do nothing. An
    // empty path, a path that is no file or a failed copy still raises the closing event, with an
    // empty incomingContent.
    m_filePickPending = false;
    CMagazine* magazine = m_project->magazine();
    if (!magazine)
        return;
    QString copied;
    const QFileInfo chosen(path);
    if (!path.isEmpty() && chosen.isFile()) {
        // A copy in our own folder: the project keeps it after the user moves the original.
        const QString folder = CAppPaths::downloadsPath();
        QString name = chosen.fileName();
        // Looks for a name not yet taken, so that no earlier download is overwritten: "photo.jpg"
        // is followed by "photo-1.jpg" and "photo-2.jpg". Folder and name are joined as they are,
        // so the folder path has to end in a separator.
        for (int i = 1; QFile::exists(folder + name); ++i)
            name = QStringLiteral("%1-%2%3").arg(chosen.completeBaseName()).arg(i).arg(
                chosen.suffix().isEmpty() ? QString() : QLatin1Char('.') + chosen.suffix());
        if (QFile::copy(chosen.absoluteFilePath(), folder + name))
            copied = folder + name;
        else
            qCWarning(lcScript) << "the chosen file could not be copied into the downloads folder";
    }
    // Stored before the event, whose entries read the path from this property.
    magazine->setProperty("incomingContent", copied);
    if (QObject* adaptor = magazine->scriptAdaptor())
        QMetaObject::invokeMethod(adaptor, "eventPickerClosed", Qt::DirectConnection);
}

bool CScriptEngine::stepHistory(int step)
{
    CContentController* live = controller();
    if (!live)
        return false;
    int position = m_historyPosition + step;
    // Entries that have become null are skipped in the direction of the step. With A, null, C and
    // the position on C, a step of -1 passes 1 and lands on A at 0. If nothing is left that way,
    // the position stays as it was.
    while (position >= 0 && position < m_history.size() && !m_history.at(position))
        position += step;
    if (position < 0 || position >= m_history.size())
        return false;
    m_historyPosition = position;
    // Showing the page can lead straight into onDisplayedPageChanged. The flag keeps that from
    // cutting the history and appending the page as if it had been newly opened.
    m_steppingHistory = true;
    const bool shown = live->showObjectById(m_history.at(position)->id(), true);
    m_steppingHistory = false;
    return shown;
}

/*
 * Looks up script actions by scope, widget kind and name, and runs their handlers. The table fills
 * itself on the first lookup or run, when the action classes register through add(). A run strips
 * the animation suffix, checks that the project's engine is running, finds the handler and calls
 * it with the context, through which the handler reports refusals and raises events. Events are
 * delivered directly, so handlers can start further runs before the first returns; a shared depth
 * counter bounds that nesting. The argument helpers turn texts into numbers and booleans.
 */
#include "CScriptActions.h"

#include "CArrayActions.h"
#include "CBase.h"
#include "CBlockActions.h"
#include "CBooleanActions.h"
#include "CCalendarActions.h"
#include "CComponentActions.h"
#include "CControlActions.h"
#include "CDatabaseActions.h"
#include "CDateActions.h"
#include "CDownloadActions.h"
#include "CEnums.h"
#include "CGalleryActions.h"
#include "CGroupActions.h"
#include "CHttpRequestActions.h"
#include "CItemActions.h"
#include "CMediaActions.h"
#include "CNavigationActions.h"
#include "CNumberActions.h"
#include "CoreLogging.h"
#include "CPageActions.h"
#include "CPageItemActions.h"
#include "CParseActions.h"
#include "CProject.h"
#include "CProjectActions.h"
#include "CPurchaseActions.h"
#include "CScriptEngine.h"
#include "CSnapshotActions.h"
#include "CStringActions.h"
#include "CTableActions.h"
#include "CTextActions.h"
#include "CTimerActions.h"
#include "CWebMapActions.h"

#include <QLocale>
#include <QMetaObject>
#include <cmath>

namespace {
const QString kAnimationSuffix = QStringLiteral("WithAnimation");

// A handler's place: built from the call's own parts, so a dispatch formats no text.
struct HandlerKey
{
    int scope;
    int kind;
    QString name;
    bool operator==(const HandlerKey& other) const
    {
        return scope == other.scope && kind == other.kind && name == other.name;
    }
};

// Must stay consistent with operator==: equal keys have to give equal hashes. Scope and kind are
// mixed in because the same name can be registered for several of them; scope 3 with kind 5
// contributes 3 * 131 + 5 = 398.
uint qHash(const HandlerKey& key, uint seed = 0)
{
    return ::qHash(key.name, seed) ^ uint(key.scope * 131 + key.kind);
}

HandlerKey keyOf(CScriptActions::Scope scope, int kind, const QString& name)
{
    // Outside Content the kind is forced to -1, so callers may pass whatever kind they have and
    // still reach the same entry.
    return HandlerKey{int(scope), scope == CScriptActions::Content ? kind : -1, name};
}

QHash<HandlerKey, CScriptActions::Handler>& table()
{
    // Built on first use, so it exists whenever add() or a lookup needs it, whatever the order of
    // static initialisation.
    static QHash<HandlerKey, CScriptActions::Handler> handlers;
    return handlers;
}

} // namespace

CScriptEngine* CScriptActions::Context::engine() const
{
    CProject* project = object ? object->project() : nullptr;
    return project ? project->scriptEngine() : nullptr;
}

void CScriptActions::Context::emitEvent(const char* eventName) const
{
    // A direct call emits the signal before this returns, so actions started by its receivers nest
    // inside the current one. A null adaptor is skipped without a warning.
    if (adaptor && !QMetaObject::invokeMethod(adaptor, eventName, Qt::DirectConnection))
        qCWarning(lcScript) << "the adaptor has no event" << eventName;
}

bool CScriptActions::Context::number(const QVariant& value, double* result) const
{
    if (toNumber(value, result))
        return true;
    refuse(QStringLiteral("not a number"));
    return false;
}

void CScriptActions::raise(QObject* adaptor, const char* eventName)
{
    if (adaptor)
        QMetaObject::invokeMethod(adaptor, eventName, Qt::DirectConnection);
}

void CScriptActions::Context::refuse(const QString& reason) const
{
    const QString title = object ? object->title() : QString();
    qCWarning(lcScript).noquote() << QStringLiteral("%1.%2: %3").arg(title, action, reason);
    // Without an engine the warning is the sole trace of the refusal.
    if (CScriptEngine* scriptEngine = engine())
        emit scriptEngine->actionRefused(object ? object->id() : 0, action, reason);
}

bool CScriptActions::Context::inEditMode() const
{
    CScriptEngine* scriptEngine = engine();
    return scriptEngine && scriptEngine->inEditMode();
}

bool CScriptActions::Context::refusedInEditMode() const
{
    if (!inEditMode())
        return false;
    refuse(QStringLiteral("skipped in edit mode"));
    return true;
}

void CScriptActions::registerAll()
{
    static bool done = false;
    if (done)
        return;
    // Set before registering, so that a call back into this function during registration returns
    // instead of starting over.
    done = true;
    CNavigationActions::registerHandlers();
    CItemActions::registerHandlers();
    CTextActions::registerHandlers();
    CStringActions::registerHandlers();
    CNumberActions::registerHandlers();
    CBooleanActions::registerHandlers();
    CTimerActions::registerHandlers();
    CSnapshotActions::registerHandlers();
    CProjectActions::registerHandlers();
    CParseActions::registerHandlers();
    CPageActions::registerHandlers();
    CPageItemActions::registerHandlers();
    CGroupActions::registerHandlers();
    CPurchaseActions::registerHandlers();
    CBlockActions::registerHandlers();
    CDatabaseActions::registerHandlers();
    CTableActions::registerHandlers();
    CControlActions::registerHandlers();
    CCalendarActions::registerHandlers();
    CDateActions::registerHandlers();
    CArrayActions::registerHandlers();
    CHttpRequestActions::registerHandlers();
    CDownloadActions::registerHandlers();
    CMediaActions::registerHandlers();
    CGalleryActions::registerHandlers();
    CWebMapActions::registerHandlers();
    CComponentActions::registerHandlers();
}

void CScriptActions::add(Scope scope, int kind, const QString& name, Handler handler)
{
    // Registering the same scope, kind and name again replaces the earlier handler.
    table().insert(keyOf(scope, kind, name), std::move(handler));
}

bool CScriptActions::isImplemented(Scope scope, int kind, const QString& name)
{
    registerAll();
    QString base = name;
    if (base.endsWith(kAnimationSuffix))
        base.chop(kAnimationSuffix.size());
    return table().contains(keyOf(scope, kind, base));
}

CScriptActions::Handler CScriptActions::handler(Scope scope, int kind, const QString& name)
{
    registerAll();
    // Takes the name as it stands: unlike isImplemented() and run(), it does not strip the
    // animation suffix, so callers pass the base name.
    return table().value(keyOf(scope, kind, name));
}

CScriptActions::Scope CScriptActions::scopeOfObjectType(int objectType)
{
    switch (objectType) {
    case CEnums::ObjectTypeProject:
        return Project;
    case CEnums::ObjectTypePage:
        return Page;
    // Object types other than project and page count as items, including the -1 an adaptor passes
    // when it has no owner. Content is never returned here; content adaptors have to set it
    // themselves.
    default:
        return Item;
    }
}

void CScriptActions::run(Context context, const QString& name, QVariantList arguments)
{
    registerAll();
    QString base = name;
    // The arguments come off the end in reverse order, duration before type: "showWithAnimation"
    // with (x, 2, 300) becomes "show" with (x), type 2 and duration 300. With fewer than two
    // arguments the name keeps its suffix and is looked up unchanged.
    if (base.endsWith(kAnimationSuffix) && arguments.size() >= 2) {
        base.chop(kAnimationSuffix.size());
        context.animated = true;
        context.animationDuration = arguments.takeLast().toInt();
        context.animationType = arguments.takeLast().toInt();
    }
    context.action = base;
    // An object outside a project has no engine, and its actions run without this check.
    if (CScriptEngine* engine = context.engine()) {
        if (!engine->isRunning()) {
            qCDebug(lcScript) << "scripting is off; skipped" << name;
            return;
        }
    }
    // The table is complete once registered: a handler is used in place, never copied.
    const auto found = table().constFind(keyOf(context.scope, context.kind, base));
    if (found == table().constEnd() || !*found) {
        qCWarning(lcScript).noquote() << QStringLiteral("not implemented: %1").arg(name);
        return;
    }
    // Scripts that call each other's actions from their event handlers (pasted generated
    // text) nest here; past the bound the chain is a loop and stops.
    static int depth = 0;
    static bool aborting = false;
    if (aborting)
        return;
    // Once the bound is hit, the flag also drops the further actions that the unwinding handlers
    // try to start; otherwise a handler with several calls would re-enter the loop at every level.
    // It is cleared when the outermost run returns and the depth is back at 0.
    if (depth >= CScriptEngine::maxNestedDispatches) {
        aborting = true;
        const QString link = QStringLiteral("%1 %2").arg(context.object ? context.object->title() : QString(), name);
        qCWarning(lcScript) << "script loop stopped at" << link;
        if (CScriptEngine* engine = context.engine())
            emit engine->loopDetected(link);
        return;
    }
    ++depth;
    (*found)(context, arguments);
    if (--depth == 0)
        aborting = false;
}

bool CScriptActions::toNumber(const QVariant& value, double* number)
{
    bool ok = false;
    double result = 0;
    // Texts are read in the C locale, so "1.5" means the same whatever the user's language. An
    // empty text fails, as do "inf" and "nan" through the finite check below, and the output is
    // left untouched on failure.
    if (value.type() == QVariant::String) {
        const QString text = value.toString().trimmed();
        result = QLocale::c().toDouble(text, &ok);
    } else if (value.canConvert<double>()) {
        result = value.toDouble(&ok);
    }
    if (!ok || !std::isfinite(result))
        return false;
    *number = result;
    return true;
}

bool CScriptActions::toBool(const QVariant& value)
{
    // Texts need their own rule because QVariant counts nearly every non-empty text as true, "no"
    // included. Here "Yes" and "2" are true, while "0", "no" and an empty text are false.
    if (value.type() == QVariant::String) {
        const QString text = value.toString().trimmed().toLower();
        if (text == QLatin1String("true") || text == QLatin1String("yes") || text == QLatin1String("on"))
            return true;
        bool ok = false;
        const double number = QLocale::c().toDouble(text, &ok);
        return ok && number != 0;
    }
    return value.toBool();
}

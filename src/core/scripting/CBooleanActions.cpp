/*
 * Keeps a boolean variable and its integer twin in step and reports changes. The handlers differ
 * only in the value they pass to store(), which compares it with the present one, writes both
 * properties and raises the events. Setting the value it already has therefore does nothing and
 * raises no event.
 */
#include "CBooleanActions.h"

#include "CBlock.h"
#include "CGeneratedClass.h"
#include "CScriptActions.h"

namespace {

using Context = CScriptActions::Context;

constexpr int kBooleanKind = CBlock::DelegateVarBoolean;

bool current(const Context& context)
{
    // Without content this reads as false; inverting then asks for true, which store() drops at
    // its own null check.
    return context.delegate && context.delegate->property("booleanValue").toBool();
}

void store(const Context& context, bool value, bool silent = false)
{
    if (!context.delegate || current(context) == value)
        return;
    context.delegate->setProperty("booleanValue", value);
    // Both properties are written before the events, so a handler that reads either finds the new
    // value.
    context.delegate->setProperty("integerValue", value ? 1 : 0);
    if (silent)
        return;
    context.emitEvent("eventBooleanChanged");
    context.emitEvent(value ? "eventBooleanTrue" : "eventBooleanFalse");
}

} // namespace

void CBooleanActions::registerHandlers()
{
    using A = CScriptActions;
    A::add(A::Content, kBooleanKind, QStringLiteral("actionSetBoolean"),
           [](const Context& c, const QVariantList& a) { store(c, A::toBool(a.value(0))); });
    A::add(A::Content, kBooleanKind, QStringLiteral("actionSetBooleanSilent"),
           [](const Context& c, const QVariantList& a) { store(c, A::toBool(a.value(0)), true); });
    A::add(A::Content, kBooleanKind, QStringLiteral("actionSetTrue"),
           [](const Context& c, const QVariantList&) { store(c, true); });
    A::add(A::Content, kBooleanKind, QStringLiteral("actionSetFalse"),
           [](const Context& c, const QVariantList&) { store(c, false); });
    A::add(A::Content, kBooleanKind, QStringLiteral("actionInvert"),
           [](const Context& c, const QVariantList&) { store(c, !current(c)); });
}

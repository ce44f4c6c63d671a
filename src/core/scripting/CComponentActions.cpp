/*
 * Wires component blocks to scripts in three ways. The rows of one table are handed to CViewCalls,
 * those of the other become handlers that only raise an event, and the key actions change the
 * runtime list that CMediaActions finds for the content. A block without such a list refuses the
 * key actions.
 */
#include "CComponentActions.h"

#include "CBlock.h"
#include "CGeneratedClass.h"
#include "CMediaActions.h"
#include "CRuntimeList.h"
#include "CScriptActions.h"
#include "CViewCalls.h"

namespace {

using Context = CScriptActions::Context;

constexpr int kKind = CBlock::DelegateCustom;

const CViewCalls::Row kViewRows[] = {
    {kKind, "actionNext", false},   {kKind, "actionPrev", false},     {kKind, "actionSet", false},
    {kKind, "actionSetTwo", false}, {kKind, "actionSetThree", false},
};

// Pairs an action with the event it raises: calling actionSave does no saving here, it raises
// eventSave and leaves the work to whoever handles it.
const struct
{
    const char* action;
    const char* event;
} kEventRows[] = {
    {"actionInit", "eventInit"},   {"actionUpdate", "eventUpdate"}, {"actionLoad", "eventLoad"},
    {"actionSave", "eventSave"},   {"actionStart", "eventStart"},   {"actionPause", "eventPause"},
    {"actionStop", "eventStop"},
};

} // namespace

void CComponentActions::registerHandlers()
{
    using A = CScriptActions;
    CViewCalls::add(kViewRows);
    for (const auto& row : kEventRows) {
        // The handler outlives this loop, so it captures the pointer by value; it points to a
        // string literal, which lives as long as the program.
        const char* event = row.event;
        A::add(A::Content, kKind, QString::fromLatin1(row.action),
               [event](const Context& c, const QVariantList&) { c.emitEvent(event); });
    }
    A::add(A::Content, kKind, QStringLiteral("actionSetValueByKey"), [](const Context& c, const QVariantList& a) {
        CRuntimeList* list = CMediaActions::listOf(c.delegate);
        // This message is translated in the context of CMediaActions, the one about the key in
        // that of this class.
        if (!list)
            c.refuse(CMediaActions::tr("the block keeps no list"));
        else if (!list->setValue(a.value(0).toString(), a.value(1).toString()))
            c.refuse(tr("no item has that key"));
    });
    A::add(A::Content, kKind, QStringLiteral("actionAddRow"), [](const Context& c, const QVariantList& a) {
        CRuntimeList* list = CMediaActions::listOf(c.delegate);
        if (!list)
            c.refuse(CMediaActions::tr("the block keeps no list"));
        else
            list->addRow(a.value(0).toString(), a.value(1).toString());
    });
    // An unknown key is refused here and when setting a value, while adding a row reports no
    // failure.
    A::add(A::Content, kKind, QStringLiteral("actionRemoveRow"), [](const Context& c, const QVariantList& a) {
        CRuntimeList* list = CMediaActions::listOf(c.delegate);
        if (!list)
            c.refuse(CMediaActions::tr("the block keeps no list"));
        else if (!list->removeRow(a.value(0).toString()))
            c.refuse(tr("no item has that key"));
    });
}

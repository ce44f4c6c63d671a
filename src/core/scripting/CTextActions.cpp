/*
 * Registers script actions that edit the delegate's "text" property, for two block kinds. Handlers
 * work out the complete new text from the arguments and the present text, then pass it to setText,
 * which writes it and decides whether eventTextChanged is raised. The two scroll actions leave the
 * text alone and are forwarded to the content's views.
 */
#include "CTextActions.h"

#include "CBlock.h"
#include "CGeneratedClass.h"
#include "CScriptViews.h"
#include "CScriptActions.h"

namespace {

using Context = CScriptActions::Context;

constexpr int kTextKind = CBlock::DelegateArticle;
constexpr int kTextControlsKind = CBlock::DelegateControls;

// Text that equals the present one is neither written nor announced, so appending an empty string
// raises no event.
void setText(const Context& context, const QString& text)
{
    if (!context.delegate)
        return;
    if (context.delegate->property("text").toString() == text)
        return;
    context.delegate->setProperty("text", text);
    // A shown text view raises the event for every text it shows, whatever set it: the action
    // raises it only when no view does, so that an entry runs once for one change.
    if (context.kind == kTextKind && CScriptViews::isShown(context))
        return;
    // Reached for each changed form control, and for a text block only while no view shows it.
    context.emitEvent("eventTextChanged");
}

QString textOf(const Context& context)
{
    // Without a delegate this gives an empty string; setText then does nothing, and a replacement
    // is refused.
    return context.delegate ? context.delegate->property("text").toString() : QString();
}

} // namespace

void CTextActions::registerHandlers()
{
    using A = CScriptActions;
    for (int kind : {kTextKind, kTextControlsKind}) {
        A::add(A::Content, kind, QStringLiteral("actionSetText"),
               [](const Context& c, const QVariantList& a) { setText(c, a.value(0).toString()); });
    }
    A::add(A::Content, kTextKind, QStringLiteral("actionAppendText"),
           [](const Context& c, const QVariantList& a) { setText(c, textOf(c) + a.value(0).toString()); });
    A::add(A::Content, kTextKind, QStringLiteral("actionPrependText"),
           [](const Context& c, const QVariantList& a) { setText(c, a.value(0).toString() + textOf(c)); });
    A::add(A::Content, kTextKind, QStringLiteral("actionClearText"),
           [](const Context& c, const QVariantList&) { setText(c, QString()); });
    // A form control's append and prepend put a separator between the old and the new text.
    A::add(A::Content, kTextControlsKind, QStringLiteral("actionAppendText"), [](const Context& c, const QVariantList& a) {
        // Argument 0 is the new text and argument 1 the separator: "b" with ", " on "a" gives "a,
        // b". The separator is put in even when the old text is empty.
        setText(c, textOf(c) + a.value(1).toString() + a.value(0).toString());
    });
    A::add(A::Content, kTextControlsKind, QStringLiteral("actionPrependText"), [](const Context& c, const QVariantList& a) {
        // The same arguments in mirrored order: "b" with ", " on "a" gives "b, a".
        setText(c, a.value(0).toString() + a.value(1).toString() + textOf(c));
    });
    A::add(A::Content, kTextKind, QStringLiteral("actionReplaceString"), [](const Context& c, const QVariantList& a) {
        const QString search = a.value(0).toString();
        // An empty search text needs its own test: every string contains it, and QString::replace
        // would then insert the replacement around each character.
        if (search.isEmpty() || !textOf(c).contains(search))
            c.refuse(QStringLiteral("the text does not contain the search text"));
        else
            setText(c, textOf(c).replace(search, a.value(1).toString()));
    });
    A::add(A::Content, kTextKind, QStringLiteral("actionScrollTop"),
           [](const Context& c, const QVariantList&) { CScriptViews::call(c, "scrollTop"); });
    A::add(A::Content, kTextKind, QStringLiteral("actionScrollBottom"),
           [](const Context& c, const QVariantList&) { CScriptViews::call(c, "scrollBottom"); });
}

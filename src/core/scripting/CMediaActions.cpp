/*
 * Registers the script actions of media blocks. Those that the view has to perform are listed in a
 * table for CViewCalls; the others change the block's runtime list, its itemIndex or its frame
 * rate here. List actions find the CRuntimeList through the content's block, refuse what cannot be
 * done and otherwise keep itemIndex within the list.
 */
#include "CMediaActions.h"

#include "CBlock.h"
#include "CBlockProcessor.h"
#include "CGeneratedClass.h"
#include "CRuntimeList.h"
#include "CScriptActions.h"
#include "CViewCalls.h"

namespace {

using Context = CScriptActions::Context;

// Each row starts with the block kind, so one action name such as actionPlay is registered
// separately for each kind that has it.
const CViewCalls::Row kMediaViewRows[] = {
    {CBlock::DelegateAudio, "actionPlay", false},
    {CBlock::DelegateAudio, "actionStop", false},
    {CBlock::DelegateAudio, "actionPause", false},
    {CBlock::DelegateYouTube, "actionPlay", false},
    {CBlock::DelegateYouTube, "actionStop", false},
    {CBlock::DelegateYouTube, "actionPause", false},
    {CBlock::DelegateYouTube, "actionNext", false},
    {CBlock::DelegateYouTube, "actionPrev", false},
    {CBlock::DelegateYouTube, "actionPlayAt", false},
    {CBlock::DelegateVideo, "actionPlay", false},
    {CBlock::DelegateVideo, "actionStop", false},
    {CBlock::DelegateVideo, "actionPause", false},
    {CBlock::DelegateAnimation, "actionPlay", false},
    {CBlock::DelegateAnimation, "actionStop", false},
    {CBlock::DelegateAnimation, "actionFrameUp", false},
    {CBlock::DelegateAnimation, "actionFrameDown", false},
    {CBlock::DelegateCamera, "actionCapture", true},
    {CBlock::DelegateCamera, "actionSetFrontPosition", false},
    {CBlock::DelegateCamera, "actionSetRearPosition", false},
    {CBlock::DelegateCamera, "actionToggleCameraPosition", false},
    {CBlock::DelegateRecord, "actionRecordStart", true},
    {CBlock::DelegateRecord, "actionRecordStop", true},
    {CBlock::DelegateRecord, "actionRecordPause", true},
};

// Moves itemIndex; `step` 0 goes to `index`.
void moveIndex(const Context& context, int step, int index)
{
    CRuntimeList* list = CMediaActions::listOf(context.delegate);
    const int count = list ? list->files().size() : 0;
    // A missing list and an empty one are refused alike. This also keeps the modulo below from
    // dividing by zero.
    if (count == 0) {
        context.refuse(CMediaActions::tr("the list is empty"));
        return;
    }
    const int current = context.delegate->property("itemIndex").toInt();
    // Steps wrap around at both ends. Adding count keeps the sum from going negative: with 3
    // items, a step back from 0 gives (0 - 1 + 3) % 3 = 2, and a step forward from 2 gives 6 % 3 =
    // 0.
    const int next = step == 0 ? index : (current + step + count) % count;
    // Matters mainly for an index given by the script, which is not wrapped but refused when out
    // of range.
    if (next < 0 || next >= count) {
        context.refuse(CMediaActions::tr("no item at that index"));
        return;
    }
    // In a list of one item both steps lead back to the same place and end here, without an event.
    if (next == current) {
        context.refuse(CMediaActions::tr("already at that item"));
        return;
    }
    // Set before the events so that their handlers read the new index. The direction event comes
    // first and is left out for a jump to an index.
    context.delegate->setProperty("itemIndex", next);
    if (step != 0)
        context.emitEvent(step > 0 ? "eventListedForward" : "eventListedBackward");
    context.emitEvent("eventItemIndex");
}

} // namespace

// Applies `change` to the block's list and repairs itemIndex afterwards. It is a plain function
// pointer, so the lambdas passed in cannot capture anything; what they need comes as arguments.
void CMediaActions::changeList(const CScriptActions::Context& context, void (*change)(CRuntimeList*, const QString&), const QString& file)
{
    CRuntimeList* list = CMediaActions::listOf(context.delegate);
    if (!list) {
        context.refuse(CMediaActions::tr("the block keeps no list"));
        return;
    }
    // The clear actions have no file to name, so they alone may pass an empty one.
    if (file.trimmed().isEmpty() && context.action != QLatin1String("actionClearVideo")
        && context.action != QLatin1String("actionClearImages")) {
        context.refuse(CMediaActions::tr("no file name"));
        return;
    }
    change(list, file.trimmed());
    const int count = list->files().size();
    // The list may have become shorter: with itemIndex at 4, setting a single file brings it back
    // to 0. No index event is raised for this.
    if (context.delegate->property("itemIndex").toInt() >= count)
        context.delegate->setProperty("itemIndex", 0);
}

CRuntimeList* CMediaActions::listOf(CGeneratedClass* content)
{
    const QObject* processor = content ? content->parent() : nullptr;
    // The block is the processor's parent. Without one the list is asked for with a null map
    // model.
    const auto* block = processor ? qobject_cast<const CBlock*>(processor->parent()) : nullptr;
    return CRuntimeList::of(content, block ? block->processor()->mapModel() : nullptr);
}

void CMediaActions::addListNavigation(int kind)
{
    using A = CScriptActions;
    A::add(A::Content, kind, QStringLiteral("actionListForward"),
           [](const Context& c, const QVariantList&) { moveIndex(c, 1, 0); });
    A::add(A::Content, kind, QStringLiteral("actionListBackward"),
           [](const Context& c, const QVariantList&) { moveIndex(c, -1, 0); });
    // A missing argument or one that is not a number converts to 0 and so selects the first item.
    A::add(A::Content, kind, QStringLiteral("actionItemIndex"),
           [](const Context& c, const QVariantList& a) { moveIndex(c, 0, a.value(0).toInt()); });
}

// Video gets the list navigation and list changes here; an animation only gets its frame rate,
// next to its rows in the table.
void CMediaActions::registerHandlers()
{
    using A = CScriptActions;
    CViewCalls::add(kMediaViewRows);
    addListNavigation(CBlock::DelegateVideo);
    A::add(A::Content, CBlock::DelegateVideo, QStringLiteral("actionSetVideo"), [](const Context& c, const QVariantList& a) {
        CMediaActions::changeList(c, [](CRuntimeList* list, const QString& file) { list->setFile(file); }, a.value(0).toString());
    });
    A::add(A::Content, CBlock::DelegateVideo, QStringLiteral("actionAddVideo"), [](const Context& c, const QVariantList& a) {
        CMediaActions::changeList(c, [](CRuntimeList* list, const QString& file) { list->addFile(file); }, a.value(0).toString());
    });
    A::add(A::Content, CBlock::DelegateVideo, QStringLiteral("actionClearVideo"), [](const Context& c, const QVariantList&) {
        CMediaActions::changeList(c, [](CRuntimeList* list, const QString&) { list->clear(); }, QString());
    });
    A::add(A::Content, CBlock::DelegateAnimation, QStringLiteral("actionSetFrameRate"),
           [](const Context& c, const QVariantList& a) {
               double rate = 0;
               // The limits themselves are allowed: 1 and 360 are taken, 0.5 is refused and leaves
               // the old rate in place.
               if (!CScriptActions::toNumber(a.value(0), &rate) || rate < 1 || rate > 360) {
                   c.refuse(tr("the frame rate must be 1 to 360"));
                   return;
               }
               c.delegate->setProperty("frameRate", rate);
           });
}

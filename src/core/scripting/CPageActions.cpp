/*
 * Runs page-wide commands: code execution and shrinking are passed on to CProjectActions and
 * CPageItemActions, while unloading and pausing are done here. Pausing keeps no list of motions;
 * animationsOn collects them afresh from the object tree on each call, and the animation's own
 * state tells which ones to touch.
 */
#include "CPageActions.h"

#include "CPage.h"
#include "CPageItemActions.h"
#include "CProjectActions.h"
#include "CScriptEngine.h"
#include "CStyle.h"

#include <QAbstractAnimation>

namespace {

using Context = CScriptActions::Context;

// The motions scripts started on the page's items and their styles (animated actions, parallax).
QList<QAbstractAnimation*> animationsOn(CBase* page)
{
    QList<QAbstractAnimation*> found;
    if (!page)
        return found;
    CBase::Container<CBase*>::iterator it(page, 0, true);
    const CBase::Container<CBase*>::iterator end(page, -1);
    for (; it != end; ++it) {
        // Motions are parented to the item or style they move, so direct children suffice; the
        // iterator brings up the nested items themselves. Any animation that is a direct child is
        // taken, whatever its name.
        found += (*it)->findChildren<QAbstractAnimation*>(QString(), Qt::FindDirectChildrenOnly);
        if ((*it)->style())
            found += (*it)->style()->findChildren<QAbstractAnimation*>(QString(), Qt::FindDirectChildrenOnly);
    }
    return found;
}

void setPaused(const Context& context, bool paused)
{
    // Counts motions really switched. Stopped ones are left alone in both directions, and a call
    // that switches none is refused.
    int changed = 0;
    for (QAbstractAnimation* animation : animationsOn(context.object)) {
        if (paused && animation->state() == QAbstractAnimation::Running) {
            animation->pause();
            ++changed;
        } else if (!paused && animation->state() == QAbstractAnimation::Paused) {
            animation->resume();
            ++changed;
        }
    }
    if (changed == 0)
        context.refuse(paused ? QStringLiteral("no motion runs on the page") : QStringLiteral("no motion is paused"));
}

void unloadPage(const Context& context, const QVariantList&)
{
    // The scene keeps views only for the shown page; a page not shown has only cached images
    // and components left, which go. The shown page's views stay while it shows.
    if (CScriptEngine* engine = context.engine())
        engine->dropCaches(false);
    // Comes after the caches were dropped: for the shown page the action has done that part even
    // though it reports a refusal.
    if (CScriptEngine::isShownPage(context.object))
        context.refuse(QStringLiteral("the page is shown; its views stay until it is left"));
}

} // namespace

void CPageActions::registerHandlers()
{
    using A = CScriptActions;
    A::add(A::Page, -1, QStringLiteral("actionExecute"),
           [](const Context& c, const QVariantList& a) { CProjectActions::execute(c, a.value(0).toString()); });
    A::add(A::Page, -1, QStringLiteral("actionShrinkAll"),
           [](const Context& c, const QVariantList&) { CPageItemActions::shrinkAll(c, c.object); });
    A::add(A::Page, -1, QStringLiteral("actionUnloadPage"), unloadPage);
    A::add(A::Page, -1, QStringLiteral("actionPauseAnimations"),
           [](const Context& c, const QVariantList&) { setPaused(c, true); });
    A::add(A::Page, -1, QStringLiteral("actionResumeAnimations"),
           [](const Context& c, const QVariantList&) { setPaused(c, false); });
}

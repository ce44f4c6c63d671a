/*
 * Carries a script's page changes, and its showing and hiding of items, over to the running
 * content. registerHandlers hands CScriptActions small lambdas that unpack the arguments and pass
 * them to the helpers. Jumps and turns first ask liveController for the running controller, while
 * the two history steps need just the engine. No state is kept here between calls: what cannot be
 * done is mostly answered with context.refuse and a reason. The page event actions do no work of
 * their own beyond emitting their event.
 */
#include "CNavigationActions.h"

#include "CBase.h"
#include "CContentController.h"
#include "CItemActions.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CPageItem.h"
#include "CProject.h"
#include "CScriptActions.h"
#include "CScriptEngine.h"

namespace {

using Context = CScriptActions::Context;

// Null means the refusal is already recorded, so callers simply return and must not refuse a
// second time.
CContentController* liveController(const Context& context)
{
    CScriptEngine* engine = context.engine();
    CContentController* controller = engine ? engine->controller() : nullptr;
    if (!controller)
        context.refuse(QStringLiteral("not shown"));
    return controller;
}

void showPageNumber(const Context& context, int number)
{
    if (!liveController(context))
        return;
    if (!context.engine()->showPage(number))
        context.refuse(QStringLiteral("there is no page with that number"));
}

void turn(const Context& context, int step)
{
    if (!liveController(context))
        return;
    // The sign of step picks the reason: a failed turn by 1 reports the last page, one by -1 the
    // first.
    if (!context.engine()->turnPage(step))
        context.refuse(step > 0 ? QStringLiteral("at the last page") : QStringLiteral("at the first page"));
}

void showPageByName(const Context& context, const QString& title)
{
    CContentController* controller = liveController(context);
    CProject* project = context.object ? context.object->project() : nullptr;
    // A null controller has been refused above; a missing object, project or magazine ends the
    // action without a reason.
    if (!controller || !project || !project->magazine())
        return;
    CMagazine* magazine = project->magazine();
    // Index 0 is left out: with pageCountAbs() at 4 the pages 1, 2 and 3 are tried. The comparison
    // is exact and case-sensitive, and of several pages with the same title the lowest index wins.
    for (int i = 1; i < magazine->pageCountAbs(); ++i) {
        CPage* page = magazine->pageAtAbs(i);
        if (page && page->title() == title) {
            controller->setCurrentPageNumber(i, true);
            return;
        }
    }
    context.refuse(QStringLiteral("there is no page of that name"));
}

// The first item on the page (in groups too, not on nested pages) with the title.
CPageItem* itemByTitle(CBase* page, const QString& title)
{
    if (!page)
        return nullptr;
    CBase::Container<CBase*>::iterator it(page, 0, true);
    const CBase::Container<CBase*>::iterator end(page, -1);
    // The increment before the first test passes over the iterator's starting element, so its own
    // title is not compared.
    for (++it; it != end; ++it) {
        auto* item = qobject_cast<CPageItem*>(*it);
        if (item && item->title() == title)
            return item;
    }
    return nullptr;
}

void setItemVisible(const Context& context, const QString& title, bool visible)
{
    CPageItem* item = itemByTitle(context.object, title);
    if (!item) {
        context.refuse(QStringLiteral("the page has no item of that name"));
        return;
    }
    // A false result from setVisible is reported as the item already being in the wanted state.
    if (!CItemActions::setVisible(item, visible))
        context.refuse(visible ? QStringLiteral("already shown") : QStringLiteral("already hidden"));
}

void fireNavigation(CScriptActions::Scope scope, const QString& name, const char* event)
{
    // The lambda keeps the bare event pointer for as long as the handler is registered, so pass
    // string literals, not temporary buffers.
    CScriptActions::add(scope, -1, name, [event](const Context& c, const QVariantList&) { c.emitEvent(event); });
}

} // namespace

void CNavigationActions::registerHandlers()
{
    using A = CScriptActions;
    A::add(A::Project, -1, QStringLiteral("actionShowObjectByNum"),
           [](const Context& c, const QVariantList& a) { showPageNumber(c, a.value(0).toInt()); });
    A::add(A::Project, -1, QStringLiteral("actionShowObjectByName"),
           [](const Context& c, const QVariantList& a) { showPageByName(c, a.value(0).toString()); });
    A::add(A::Project, -1, QStringLiteral("actionShowObjectById"), [](const Context& c, const QVariantList& a) {
        CContentController* controller = liveController(c);
        const int id = a.value(0).toInt();
        // The test for id <= 0 comes before the cast: -1 would turn into 4294967295 as quint32,
        // and text that is no number arrives as 0.
        if (controller && (id <= 0 || !controller->showObjectById(quint32(id), true)))
            c.refuse(QStringLiteral("there is no page with that id"));
    });
    A::add(A::Project, -1, QStringLiteral("actionTurnForward"),
           [](const Context& c, const QVariantList&) { turn(c, 1); });
    A::add(A::Project, -1, QStringLiteral("actionTurnBackward"),
           [](const Context& c, const QVariantList&) { turn(c, -1); });
    A::add(A::Project, -1, QStringLiteral("actionBackward"), [](const Context& c, const QVariantList&) {
        CScriptEngine* engine = c.engine();
        // A missing engine gets the same reason as an exhausted history, since liveController is
        // not asked here.
        if (!engine || !engine->stepHistory(-1))
            c.refuse(QStringLiteral("no page before in the history"));
    });
    A::add(A::Project, -1, QStringLiteral("actionForward"), [](const Context& c, const QVariantList&) {
        CScriptEngine* engine = c.engine();
        if (!engine || !engine->stepHistory(1))
            c.refuse(QStringLiteral("no page after in the history"));
    });

    A::add(A::Page, -1, QStringLiteral("actionShowItemByName"),
           [](const Context& c, const QVariantList& a) { setItemVisible(c, a.value(0).toString(), true); });
    A::add(A::Page, -1, QStringLiteral("actionHideItemByName"),
           [](const Context& c, const QVariantList& a) { setItemVisible(c, a.value(0).toString(), false); });
    fireNavigation(A::Page, QStringLiteral("actionEntered"), "eventEntered");
    fireNavigation(A::Page, QStringLiteral("actionItemPressed"), "eventItemPressed");
    fireNavigation(A::Page, QStringLiteral("actionItemClicked"), "eventItemClicked");
    fireNavigation(A::Page, QStringLiteral("actionItemDoublePressed"), "eventItemDoublePressed");
}

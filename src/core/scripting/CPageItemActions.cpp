/*
 * Changes a page item's look and place: maximising, stacking, colours, rotation, texture motion,
 * and saving its picture. Most handlers resolve the item through pageItemOf, then either set a
 * property at once or start an animation, as the context asks. Maximising is the one part with
 * memory: expand stores the old geometry in the engine's ExpandedGeometry, shrink takes it out
 * again, and isExpanded merely looks for the entry. That hash must be updated before
 * announceExpansion, which derives the magazine's state from it.
 */
#include "CPageItemActions.h"

#include "CItemActions.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CPageItem.h"
#include "CPlayJournal.h"
#include "CProject.h"
#include "CScriptAdaptor.h"
#include "CScriptEngine.h"
#include "CScriptViews.h"
#include "CSnapshotActions.h"
#include "CStyle.h"

#include <QColor>
#include <QHash>
#include <QPointer>
#include <QPropertyAnimation>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QTimer>
#include <QVariantAnimation>

namespace {

using Context = CScriptActions::Context;

// Null when the context's object is missing or is no page item; the handlers check for that.
CPageItem* pageItemOf(const Context& context) { return qobject_cast<CPageItem*>(context.object); }

// Geometry before maximising, by item id, on the project's script engine.
struct ExpandedGeometry
{
    // An entry's presence is what makes an item count as maximised; there is no separate flag.
    QHash<quint32, QRectF> geometry;
};

// The maximised items of the item's project; null outside a project.
QHash<quint32, QRectF>* expandedGeometry(const CPageItem* item)
{
    CProject* project = item ? item->project() : nullptr;
    CScriptEngine* engine = project ? project->scriptEngine() : nullptr;
    return engine ? &engine->actionState<ExpandedGeometry>().geometry : nullptr;
}

// The project's and the page's maximise events; the project's "...End" once the animation is over.
void announceExpansion(const Context& context, CPageItem* item, bool expanded)
{
    CMagazine* magazine = item->magazine();
    if (magazine) {
        const QHash<quint32, QRectF>* geometry = expandedGeometry(item);
        // Read from the hash after the caller changed it, so shrinking one of two maximised items
        // leaves this true and shrinking the last one clears it.
        magazine->setProperty("haveExpandedItem", geometry && !geometry->isEmpty());
        magazine->setProperty("maximizedTitle", expanded ? item->title() : QString());
    }
    QObject* projectAdaptor = magazine ? static_cast<QObject*>(magazine->scriptAdaptor()) : nullptr;
    CScriptActions::raise(projectAdaptor, expanded ? "eventExpandItem" : "eventShrinkItem");
    if (CPage* page = item->page())
        CScriptActions::raise(page->scriptAdaptor(), expanded ? "eventExpandItem" : "eventShrinkItem");
    const char* end = expanded ? "eventExpandItemEnd" : "eventShrinkItemEnd";
    // An animated context of type 3 lasting 400 delays the End event by 400 ms. Without animation,
    // with a type below -1 or with a negative duration, the delay is 0 and End follows at once.
    const int duration = context.animated && context.animationType >= -1 ? qMax(0, context.animationDuration) : 0;
    if (duration == 0) {
        CScriptActions::raise(projectAdaptor, end);
        return;
    }
    // The adaptor may be destroyed before the timer fires; QPointer then turns null instead of
    // dangling.
    QPointer<QObject> target = projectAdaptor;
    QTimer::singleShot(duration, [target, end] { CScriptActions::raise(target, end); });
}

// Each edge is handed to CItemActions::animate as a property of its own, all four with the same
// context and so the same timing.
void setGeometryTo(const Context& context, CPageItem* item, const QRectF& rect)
{
    CItemActions::animate(context, item, "x", rect.x());
    CItemActions::animate(context, item, "y", rect.y());
    CItemActions::animate(context, item, "width", rect.width());
    CItemActions::animate(context, item, "height", rect.height());
}

// Registers an action that moves one numeric property to its first argument, held within the
// limits: actionSetScale with 7 goes to 5. The name and property pointers are captured as they
// are, so give literals.
void addNumber(const char* name, const char* property, double minimum, double maximum, bool onStyle = false)
{
    CScriptActions::add(CScriptActions::Item, -1, QLatin1String(name),
                        [=](const Context& c, const QVariantList& a) {
                            CPageItem* item = pageItemOf(c);
                            double value = 0;
                            if (!item || !c.number(a.value(0), &value))
                                return;
                            QObject* target = onStyle ? static_cast<QObject*>(item->style()) : item;
                            CItemActions::animate(c, target, property, qBound(minimum, value, maximum));
                        });
}

void addFlag(const char* name, const char* property, int value) // -1: from the argument
{
    CScriptActions::add(CScriptActions::Item, -1, QLatin1String(name), [=](const Context& c, const QVariantList& a) {
        CPageItem* item = pageItemOf(c);
        // A value of 0 or 1 fixes the outcome and the script's argument is ignored. A call that
        // would change nothing is refused rather than written again.
        const bool on = value < 0 ? CScriptActions::toBool(a.value(0)) : value != 0;
        if (item && item->property(property).toBool() == on)
            c.refuse(on ? QStringLiteral("already on") : QStringLiteral("already off"));
        else if (item)
            item->setProperty(property, on);
    });
}

// A colour of the item's style, at once or animated between the two colours.
void setColor(const Context& context, const char* property, const QString& text)
{
    CPageItem* item = pageItemOf(context);
    if (!item || !item->style())
        return;
    const QColor color(text.trimmed());
    if (!color.isValid()) {
        context.refuse(QStringLiteral("not a colour"));
        return;
    }
    QObject* style = item->style();
    const QString animationName = QStringLiteral("scriptAnimation:") + QLatin1String(property);
    // Replaces a running change of the same property, since two would overwrite each other's
    // colour. The name contains the property, so changes of other colours go on.
    for (auto* running : style->findChildren<QVariantAnimation*>(animationName, Qt::FindDirectChildrenOnly))
        delete running;
    // Read after the old animation is gone: a new change begins at the colour reached so far, not
    // at the old one's target.
    const QColor from(style->property(property).toString());
    // Without a valid starting colour there is nothing to blend from, so the new one is set
    // directly, as it is when no animation is wanted.
    if (!context.animated || context.animationType < -1 || context.animationDuration <= 0 || !from.isValid()) {
        // The property holds text, here with alpha first: an opaque red is written as #ffff0000.
        style->setProperty(property, color.name(QColor::HexArgb));
        return;
    }
    auto* animation = new QVariantAnimation(style);
    animation->setObjectName(animationName);
    animation->setStartValue(from);
    animation->setEndValue(color);
    animation->setDuration(context.animationDuration);
    // Type -1, or a number from QEasingCurve::Custom upwards, keeps Qt's default linear curve.
    if (context.animationType >= 0 && context.animationType < int(QEasingCurve::Custom))
        animation->setEasingCurve(QEasingCurve::Type(context.animationType));
    // QVariantAnimation only computes values, so each step is written here as text. With style as
    // the context object the connection ends when the style is destroyed.
    QObject::connect(animation, &QVariantAnimation::valueChanged, style, [style, property](const QVariant& value) {
        style->setProperty(property, value.value<QColor>().name(QColor::HexArgb));
    });
    CPlayJournal::endsWithPlay(animation);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

// Makes the item the current one among its siblings. With a true first argument the refusal is
// skipped, so eventCurrent is emitted again for an item that already is current.
void setCurrent(const Context& context, const QVariantList& arguments)
{
    CPageItem* item = pageItemOf(context);
    if (!item)
        return;
    const bool force = CScriptActions::toBool(arguments.value(0));
    if (item->property("current").toBool() && !force) {
        context.refuse(QStringLiteral("already the current item"));
        return;
    }
    if (CBase* parent = item->parentBase()) {
        for (CBase* sibling : parent->children()) {
            // Only siblings that were current get eventNotCurrent; they are cleared before the
            // item is set, so both are not marked at the same time.
            if (sibling == item || !sibling->property("current").toBool())
                continue;
            sibling->setProperty("current", false);
            CScriptActions::raise(sibling->scriptAdaptor(), "eventNotCurrent");
        }
    }
    item->setProperty("current", true);
    context.emitEvent("eventCurrent");
}

// Moves the item just past its siblings' outermost zOrder and leaves theirs alone. To the front
// with z 2 and siblings at 3 and 5, extreme grows to 4, then 6, and 6 is stored; to the back with
// siblings at 0 and 1 it ends at -1.
void zOrderTo(const Context& context, bool front)
{
    CPageItem* item = pageItemOf(context);
    CBase* parent = item ? item->parentBase() : nullptr;
    if (!parent)
        return;
    const int z = item->property("zOrder").toInt();
    bool alreadyThere = true;
    int extreme = z;
    for (CBase* sibling : parent->children()) {
        if (sibling == item)
            continue;
        const int other = sibling->property("zOrder").toInt();
        // The comparison is strict, so a tie does not count as being in front: 5 beside a sibling
        // at 5 becomes 6. An item without siblings keeps the initial true and is refused.
        alreadyThere = alreadyThere && (front ? z > other : z < other);
        extreme = front ? qMax(extreme, other + 1) : qMin(extreme, other - 1);
    }
    if (alreadyThere) {
        context.refuse(front ? QStringLiteral("already in front") : QStringLiteral("already at the back"));
        return;
    }
    item->setProperty("zOrder", extreme);
}

void saveImage(const Context& context, const QVariantList& arguments)
{
    if (context.refusedInEditMode())
        return;
    QQuickItem* view = CScriptViews::itemView(pageItemOf(context));
    // Grabbing needs a visible view with an area; an item without a view ends here as well.
    if (!view || !view->isVisible() || view->width() <= 0 || view->height() <= 0) {
        context.refuse(QStringLiteral("not shown"));
        return;
    }
    const QSharedPointer<QQuickItemGrabResult> grab = view->grabToImage();
    if (!grab) {
        context.refuse(QStringLiteral("the item cannot be grabbed"));
        return;
    }
    // Taken out now because the ready signal arrives after this function has returned, when the
    // arguments may be gone.
    const QString name = arguments.value(0).toString();
    QObject::connect(grab.data(), &QQuickItemGrabResult::ready, grab.data(), [grab, name] {
        CSnapshotActions::saveImage(grab->image(), name);
    });
}

void parallax(const Context& context, const QVariantList& arguments)
{
    CPageItem* item = pageItemOf(context);
    if (!item)
        return;
    const int direction = arguments.value(0).toInt();
    // A missing or very small duration is raised to 100 ms.
    const int duration = qMax(100, arguments.value(1).toInt());
    const int loops = arguments.value(2).toInt();
    const QString name = QStringLiteral("scriptParallax");
    const QList<QPropertyAnimation*> running = item->findChildren<QPropertyAnimation*>(name, Qt::FindDirectChildrenOnly);
    // Earlier runs go first, so two animations do not move the same offset. The list still holds
    // the deleted pointers; only its emptiness may be read from here on.
    qDeleteAll(running);
    // A loop count of 0 means stop, and is refused if there was nothing to stop.
    if (loops == 0) {
        if (running.isEmpty())
            context.refuse(QStringLiteral("no parallax runs"));
        return;
    }
    if (direction < 1 || direction > 4) {
        context.refuse(QStringLiteral("the direction is 1 to 4"));
        return;
    }
    // From the named side across: the texture offset runs from one end of its range to the other.
    const bool horizontal = direction <= 2;
    // Directions 1 and 2 move textureX, 3 and 4 textureY. The odd ones run from -1 to 1, the even
    // ones back: 4 takes textureY from 1 to -1.
    const bool forward = direction == 1 || direction == 3;
    auto* animation = new QPropertyAnimation(item, horizontal ? "textureX" : "textureY", item);
    animation->setObjectName(name);
    animation->setStartValue(forward ? -1.0 : 1.0);
    animation->setEndValue(forward ? 1.0 : -1.0);
    animation->setDuration(duration);
    // Any negative count becomes -1, which Qt repeats until the animation is stopped.
    animation->setLoopCount(loops < 0 ? -1 : loops);
    CPlayJournal::endsWithPlay(animation);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace

// Accepts null: expandedGeometry then returns null and item->id() is not reached. shrinkAll relies
// on this for elements that are no page items.
bool CPageItemActions::isExpanded(const CPageItem* item)
{
    const QHash<quint32, QRectF>* geometry = expandedGeometry(item);
    return geometry && geometry->contains(item->id());
}

// The rectangle stored by expand, or an empty QRectF when the item is not maximised.
QRectF CPageItemActions::expandedFrom(const CPageItem* item)
{
    const QHash<quint32, QRectF>* geometry = item ? expandedGeometry(item) : nullptr;
    return geometry ? geometry->value(item->id()) : QRectF();
}

void CPageItemActions::expand(const Context& context, CPageItem* item)
{
    QHash<quint32, QRectF>* geometry = expandedGeometry(item);
    if (!geometry) {
        if (item)
            context.refuse(QStringLiteral("not in a project"));
        return;
    }
    // A second expand would store the maximised geometry over the original one, and shrink could
    // not restore it.
    if (geometry->contains(item->id())) {
        context.refuse(QStringLiteral("already maximised"));
        return;
    }
    // Has to be read before setGeometryTo writes. An item at 0.2, 0.3 sized 0.5 by 0.4 is stored
    // that way, then sent to 0, 0 with size 1 by 1.
    const QRectF original(item->property("x").toDouble(), item->property("y").toDouble(),
                          item->property("width").toDouble(), item->property("height").toDouble());
    geometry->insert(item->id(), original);
    setGeometryTo(context, item, QRectF(0, 0, 1, 1));
    CScriptActions::raise(item->scriptAdaptor(), "eventExpand");
    announceExpansion(context, item, true);
}

void CPageItemActions::shrink(const Context& context, CPageItem* item)
{
    QHash<quint32, QRectF>* geometry = expandedGeometry(item);
    if (!item)
        return;
    if (!geometry || !geometry->contains(item->id())) {
        context.refuse(QStringLiteral("not maximised"));
        return;
    }
    // take removes the entry while reading it, so the item no longer counts as maximised when the
    // events below are raised.
    const QRectF original = geometry->take(item->id());
    setGeometryTo(context, item, original);
    CScriptActions::raise(item->scriptAdaptor(), "eventShrink");
    announceExpansion(context, item, false);
}

// Shrinks the maximised items found from root on; true if there was at least one, otherwise the
// context is refused.
bool CPageItemActions::shrinkAll(const Context& context, CBase* root)
{
    if (!root)
        return false;
    // Collected first and shrunk afterwards, so the tree is not being walked while shrink changes
    // items and raises events.
    QList<CPageItem*> expanded;
    CBase::Container<CBase*>::iterator it(root, 0);
    const CBase::Container<CBase*>::iterator end(root, -1);
    for (; it != end; ++it) {
        auto* item = qobject_cast<CPageItem*>(*it);
        if (isExpanded(item))
            expanded.append(item);
    }
    if (expanded.isEmpty()) {
        context.refuse(QStringLiteral("no item is maximised"));
        return false;
    }
    for (CPageItem* item : qAsConst(expanded))
        shrink(context, item);
    return true;
}

void CPageItemActions::registerHandlers()
{
    using A = CScriptActions;
    auto add = [](const char* name, A::Handler handler) { A::add(A::Item, -1, QLatin1String(name), handler); };
    add("actionBringToFront", [](const Context& c, const QVariantList&) { zOrderTo(c, true); });
    add("actionSendToBack", [](const Context& c, const QVariantList&) { zOrderTo(c, false); });
    add("actionExpand", [](const Context& c, const QVariantList&) { expand(c, pageItemOf(c)); });
    add("actionShrink", [](const Context& c, const QVariantList&) { shrink(c, pageItemOf(c)); });
    add("actionToggleExpand", [](const Context& c, const QVariantList&) {
        CPageItem* item = pageItemOf(c);
        if (!item)
            return;
        if (isExpanded(item))
            shrink(c, item);
        else
            expand(c, item);
        // Emitted after either branch, in addition to the events of expand or shrink.
        c.emitEvent("eventToggleExpand");
    });
    add("actionSaveAsImage", saveImage);
    addNumber("actionSetScale", "scale", 0, 5);
    addFlag("actionDisable", "interactive", 0);
    addFlag("actionEnable", "interactive", 1);
    addFlag("actionSetInteractive", "interactive", -1);
    addFlag("actionDisableInput", "action", 0);
    addFlag("actionEnableInput", "action", 1);
    add("actionSetCurrent", setCurrent);
    add("actionSetColor", [](const Context& c, const QVariantList& a) {
        setColor(c, "pageItemBackgroundColor", a.value(0).toString());
    });
    add("actionSetGradientColor", [](const Context& c, const QVariantList& a) {
        CPageItem* item = pageItemOf(c);
        // Both colours are checked before anything is set, so one bad value cannot leave a
        // half-changed gradient.
        if (!item || !item->style() || !QColor(a.value(0).toString().trimmed()).isValid()
            || !QColor(a.value(1).toString().trimmed()).isValid()) {
            c.refuse(QStringLiteral("not a colour"));
            return;
        }
        // Only type 0 is replaced, by 1; a type already chosen, say 2, stays.
        if (item->style()->property("pageItemGradientType").toInt() == 0)
            item->style()->setProperty("pageItemGradientType", 1);
        setColor(c, "pageItemBackgroundColor", a.value(0).toString());
        setColor(c, "pageItemGradientColorEnd", a.value(1).toString());
    });
    add("actionSetOverlayColor", [](const Context& c, const QVariantList& a) {
        setColor(c, "pageItemOverlayColor", a.value(0).toString());
    });
    // The last argument sends this one to the item's style; the other addNumber actions here
    // change the item itself.
    addNumber("actionSetBlur", "pageItemEffectStrength", 0, 128, true);
    addNumber("actionRotate", "rotationZ", -999, 999);
    addNumber("actionRotateX", "rotationX", -999, 999);
    addNumber("actionRotateY", "rotationY", -999, 999);
    add("actionParallax", parallax);
    addNumber("actionSetTextureX", "textureX", -1, 2);
    addNumber("actionSetTextureY", "textureY", -1, 2);
}

/*
 * Carries out the script actions that show, hide, fade, move and resize page items. Geometry
 * actions fill a four-slot array, which setGeometry checks, remembers the old rectangle for and
 * passes on slot by slot to animate. That function either writes the property at once or starts an
 * animation owned by the target. Visibility goes through setVisible, which reports whether
 * anything changed, so that the handlers can refuse an action without effect.
 */
#include "CItemActions.h"

#include "CMagazine.h"
#include "CPageItem.h"
#include "CPlayJournal.h"
#include "CProject.h"
#include "CScriptEngine.h"
#include "CStyle.h"
#include "CStyleMagazine.h"

#include <QEasingCurve>
#include <cmath>
#include <QPropertyAnimation>

namespace {

using Context = CScriptActions::Context;

// The order matches the slots of the value arrays used below: 0 is x, 1 is y, 2 is width, 3 is
// height.
const char* const kGeometry[] = {"x", "y", "width", "height"};

CPageItem* itemOf(const Context& context) { return qobject_cast<CPageItem*>(context.object); }

QRectF geometryOf(const CPageItem* item)
{
    return QRectF(item->property("x").toDouble(), item->property("y").toDouble(), item->property("width").toDouble(),
                  item->property("height").toDouble());
}

// Sets some of x, y, width and height (NaN leaves one as it is), keeping the geometry from
// before the first script change for actionSetSizeAndPositionCancel.
void setGeometry(const Context& context, const double (&values)[4])
{
    CPageItem* item = itemOf(context);
    if (!item)
        return;
    // A comparison with NaN is false, so a size that is to stay as it is passes this test.
    if (values[2] < 0 || values[3] < 0) {
        context.refuse(QStringLiteral("a size cannot be negative"));
        return;
    }
    // Has to come before the loop: once a property is written, the geometry read here would no
    // longer be the old one.
    if (CScriptEngine* engine = context.engine())
        engine->rememberGeometry(item->id(), geometryOf(item));
    for (int i = 0; i < 4; ++i) {
        if (!std::isnan(values[i]))
            CItemActions::animate(context, item, kGeometry[i], values[i]);
    }
}

// Registers an action whose arguments fill `count` slots from `first` on, the others staying NaN.
// actionSetSize uses 2 and 2 and so fills width and height; first + count must not exceed 4.
void addGeometry(const QString& name, int first, int count)
{
    CScriptActions::add(CScriptActions::Item, -1, name, [first, count](const Context& c, const QVariantList& a) {
        double values[4] = {qQNaN(), qQNaN(), qQNaN(), qQNaN()};
        for (int i = 0; i < count; ++i) {
            // One argument that is not a number ends the action before anything is written, so a
            // position is never half applied.
            if (!c.number(a.value(i), &values[first + i]))
                return;
        }
        setGeometry(c, values);
    });
}

// The event name is captured as a bare pointer, so it has to be a string literal or live as long
// as the handlers.
void fire(const QString& name, const char* event)
{
    CScriptActions::add(CScriptActions::Item, -1, name,
                        [event](const Context& c, const QVariantList&) { c.emitEvent(event); });
}

} // namespace

bool CItemActions::setVisible(CPageItem* item, bool visible)
{
    if (!item || item->property("visible").toBool() == visible)
        return false;
    // Written before the events are raised, so that their handlers already see the new state.
    // Without an adaptor the change still counts, only silently.
    item->setProperty("visible", visible);
    QObject* adaptor = item->getPluggedObject(QStringLiteral("scriptAdaptor"));
    if (!adaptor)
        return true;
    // The direct connection runs the handlers before setVisible returns, in this order.
    QMetaObject::invokeMethod(adaptor, visible ? "eventShowed" : "eventHided", Qt::DirectConnection);
    QMetaObject::invokeMethod(adaptor, "eventToggleVisible", Qt::DirectConnection);
    return true;
}

void CItemActions::animate(const Context& context, QObject* target, const char* property, double value)
{
    // The name carries the property, so x and width can move side by side while a new value for x
    // replaces only the running animation of x.
    const QString animationName = QStringLiteral("scriptAnimation:") + QLatin1String(property);
    for (auto* running : target->findChildren<QPropertyAnimation*>(animationName, Qt::FindDirectChildrenOnly))
        delete running;
    int type = context.animationType;
    int duration = context.animationDuration;
    // Without a style the duration becomes 0, and the value is then written at once.
    if (context.animated && type == -1) {
        CProject* project = context.object ? context.object->project() : nullptr;
        CStyleMagazine* style = project && project->magazine() ? project->magazine()->styleMagazine() : nullptr;
        type = style ? style->property("blockResizeAnimation").toInt() : int(QEasingCurve::InOutQuad);
        duration = style ? style->property("blockResizeDuration").toInt() : 0;
    }
    if (!context.animated || type < 0 || duration <= 0) {
        target->setProperty(property, value);
        return;
    }
    // A custom curve needs a function, which a plain number cannot supply, so this value and those
    // above it become linear.
    if (type >= int(QEasingCurve::Custom))
        type = QEasingCurve::Linear;
    // As a child of the target the animation dies with it and is found by the search above. No
    // start value is set, so it begins at the property's present value, also after an interrupted
    // animation.
    auto* animation = new QPropertyAnimation(target, property, target);
    animation->setObjectName(animationName);
    animation->setEasingCurve(QEasingCurve::Type(type));
    animation->setDuration(duration);
    animation->setEndValue(value);
    CPlayJournal::endsWithPlay(animation);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void CItemActions::registerHandlers()
{
    using A = CScriptActions;
    A::add(A::Item, -1, QStringLiteral("actionShow"), [](const Context& c, const QVariantList&) {
        if (!setVisible(itemOf(c), true))
            c.refuse(QStringLiteral("already shown"));
    });
    A::add(A::Item, -1, QStringLiteral("actionHide"), [](const Context& c, const QVariantList&) {
        if (!setVisible(itemOf(c), false))
            c.refuse(QStringLiteral("already hidden"));
    });
    A::add(A::Item, -1, QStringLiteral("actionToggleVisible"), [](const Context& c, const QVariantList&) {
        // The requested state is the opposite of the present one, so unlike show and hide there is
        // nothing to refuse.
        if (CPageItem* item = itemOf(c))
            setVisible(item, !item->property("visible").toBool());
    });
    A::add(A::Item, -1, QStringLiteral("actionSetVisible"), [](const Context& c, const QVariantList& a) {
        const bool visible = CScriptActions::toBool(a.value(0));
        if (!setVisible(itemOf(c), visible))
            c.refuse(visible ? QStringLiteral("already shown") : QStringLiteral("already hidden"));
    });
    A::add(A::Item, -1, QStringLiteral("actionSetOpacity"), [](const Context& c, const QVariantList& a) {
        double opacity = 0;
        CPageItem* item = itemOf(c);
        if (!item || !c.number(a.value(0), &opacity))
            return;
        // The property belongs to the style, so the style also owns the animation. An opacity of
        // 1.7 becomes 1.
        animate(c, item->style(), "pageItemOpacity", qBound(0.0, opacity, 1.0));
    });

    addGeometry(QStringLiteral("actionSetPosition"), 0, 2);
    addGeometry(QStringLiteral("actionSetSize"), 2, 2);
    addGeometry(QStringLiteral("actionSetX"), 0, 1);
    addGeometry(QStringLiteral("actionSetY"), 1, 1);
    addGeometry(QStringLiteral("actionSetWidth"), 2, 1);
    addGeometry(QStringLiteral("actionSetHeight"), 3, 1);
    A::add(A::Item, -1, QStringLiteral("actionSetSizeAndPosition"), [](const Context& c, const QVariantList& a) {
        // lt: from the parent's top-left to the item's; rb: from the item's bottom-right to the parent's.
        double lt = 0;
        double rb = 0;
        if (!c.number(a.value(0), &lt) || !c.number(a.value(1), &rb))
            return;
        // With lt 0.1 and rb 0.2 the item sits at 0.1, 0.1 and is 0.7 wide and high. With 0.6 and
        // 0.6 the size would be -0.2, which setGeometry refuses.
        const double values[4] = {lt, lt, 1 - lt - rb, 1 - lt - rb};
        setGeometry(c, values);
    });
    A::add(A::Item, -1, QStringLiteral("actionSetSizeAndPositionCancel"), [](const Context& c, const QVariantList&) {
        CPageItem* item = itemOf(c);
        CScriptEngine* engine = c.engine();
        QRectF original;
        if (!item || !engine || !engine->takeRememberedGeometry(item->id(), &original)) {
            c.refuse(QStringLiteral("no script changed the size or position"));
            return;
        }
        const double values[4] = {original.x(), original.y(), original.width(), original.height()};
        // Calls animate directly: going through setGeometry would hand the changed geometry to the
        // engine as one to remember.
        for (int i = 0; i < 4; ++i)
            animate(c, item, kGeometry[i], values[i]);
    });

    fire(QStringLiteral("actionItemPressed"), "eventItemPressed");
    fire(QStringLiteral("actionItemReleased"), "eventItemReleased");
    fire(QStringLiteral("actionItemClicked"), "eventItemClicked");
    fire(QStringLiteral("actionItemDoublePressed"), "eventItemDoublePressed");
}

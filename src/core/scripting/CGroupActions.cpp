/*
 * Turns the scroll and step actions of scripts into changes of a group's contentX, contentY and
 * currentGroupIndex properties. layoutOffsets works out from the layout properties where the items
 * lie; the scroll range, the nearest item and the jump to an index are derived from it afresh on
 * each call, so no position is cached. The scrolling handlers find the group, turn their argument
 * into an index or a position and end in showIndex or scrollTo, which write the properties and
 * raise the events. The enable and disable actions just flip a flag on the group. A request that
 * would change nothing is refused with a reason.
 */
#include "CGroupActions.h"

#include "CBlockGroup.h"
#include "CEnums.h"
#include "CPageItem.h"

#include <QLineF>
#include <QSizeF>
#include <cmath>

namespace {

using Context = CScriptActions::Context;

// Null when the action's object is missing or is not a group; the handlers then return without
// giving a reason.
CBlockGroup* groupOf(const Context& context) { return qobject_cast<CBlockGroup*>(context.object); }

int layoutOf(const CBlockGroup* group) { return group ? group->property("groupLayout").toInt() : 0; }

// Dereferences the group, so callers check it first. An unset orientation reads as 0, which is not
// Qt::Horizontal, and so counts as vertical.
bool vertical(const CBlockGroup* group) { return group->property("layoutOrientation").toInt() != Qt::Horizontal; }

// The group to scroll; a reason when it has the absolute layout.
CBlockGroup* scrollingGroup(const Context& context)
{
    CBlockGroup* group = groupOf(context);
    if (!group)
        return nullptr;
    if (layoutOf(group) == CEnums::GroupLayoutAbsolute) {
        context.refuse(QStringLiteral("group does not scroll"));
        return nullptr;
    }
    return group;
}

// The group measures 1 by 1 in these units, so what can scroll is the content beyond that: content
// 1.4 high leaves a range of 0.4. Content that fits leaves 0, which pins the position to the
// start.
QSizeF scrollRange(const CBlockGroup* group)
{
    QSizeF content;
    CGroupActions::layoutOffsets(group, &content);
    return QSizeF(qMax(0.0, content.width() - 1), qMax(0.0, content.height() - 1));
}

void raiseInGroup(const Context& context, const char* event) { context.emitEvent(event); }

void stepGroup(const Context& context, int by)
{
    CBlockGroup* group = scrollingGroup(context);
    if (!group)
        return;
    // Counts the laid-out items, not the children, so the index here is the one layoutOffsets and
    // showIndex use. The empty case must leave before the modulo below, which would divide by
    // zero.
    const int count = CGroupActions::laidOutItems(group).size();
    if (count == 0) {
        context.refuse(QStringLiteral("the group is empty"));
        return;
    }
    int index = group->property("currentGroupIndex").toInt() + by;
    if (layoutOf(group) == CEnums::GroupLayoutCardInfinite) {
        // Wraps in both directions. C++ keeps the sign of the dividend, hence the added count:
        // with 4 items, stepping back from 0 gives -1 % 4 = -1, then 3; stepping on from 3 gives 4
        // % 4 = 0.
        index = (index % count + count) % count;
    } else if (index < 0 || index >= count) {
        context.refuse(by > 0 ? QStringLiteral("at the last item") : QStringLiteral("at the first item"));
        return;
    }
    CGroupActions::showIndex(context, group, index);
}

} // namespace

QList<CPageItem*> CGroupActions::laidOutItems(const CBlockGroup* group)
{
    QList<CPageItem*> items;
    if (!group)
        return items;
    // With hidden items left out, the indexes of those behind them move up, so an index holds only
    // as long as visibility does not change.
    const bool onlyVisible = group->property("layoutOnlyVisible").toBool();
    for (CBase* child : group->children()) {
        auto* item = qobject_cast<CPageItem*>(child);
        if (item && (!onlyVisible || item->property("visible").toBool()))
            items.append(item);
    }
    return items;
}

QVector<QPointF> CGroupActions::layoutOffsets(const CBlockGroup* group, QSizeF* contentSize,
                                              QList<CPageItem*>* laidOut)
{
    QVector<QPointF> offsets;
    const QList<CPageItem*> items = laidOutItems(group);
    // Filled before the early return: for the absolute layout the items are handed out while the
    // offsets stay empty, so compare the sizes before pairing the two lists.
    if (laidOut)
        *laidOut = items;
    // The content is never reported smaller than the group itself, which keeps the scroll range at
    // zero or above.
    QSizeF size(1, 1);
    if (!group || items.isEmpty() || layoutOf(group) == CEnums::GroupLayoutAbsolute) {
        if (contentSize)
            *contentSize = size;
        return offsets;
    }
    const bool down = vertical(group);
    const double spacing = qMax(0.0, group->property("layoutSpacing").toDouble());
    // The item's size along the scrolling direction; its size across plays no part in the offsets.
    auto extent = [down](const CPageItem* item) {
        return item->property(down ? "height" : "width").toDouble();
    };
    switch (layoutOf(group)) {
    case CEnums::GroupLayoutList: {
        double along = 0;
        for (const CPageItem* item : items) {
            offsets.append(down ? QPointF(0, along) : QPointF(along, 0));
            along += extent(item) + spacing;
        }
        // The loop adds a gap after the last item too, so one is taken off. Heights 0.5 and 0.8
        // with spacing 0.1 give offsets 0 and 0.6 and a content height of 1.5 - 0.1 = 1.4.
        along -= spacing;
        size = down ? QSizeF(1, qMax(1.0, along)) : QSizeF(qMax(1.0, along), 1);
        break;
    }
    case CEnums::GroupLayoutGrid: {
        // Columns across, rows along the orientation; each row as deep as its deepest item.
        const int columns = qMax(1, group->property("layoutGrid").toInt());
        double along = 0;
        for (int first = 0; first < items.size(); first += columns) {
            double depth = 0;
            // The last row may be short: 5 items in 2 columns make rows starting at 0, 2 and 4,
            // the last with a single item. Columns are equal shares of the group, here at 0 and
            // 0.5, whatever the items' own widths.
            for (int i = first; i < qMin(first + columns, items.size()); ++i) {
                const double across = double(i - first) / columns;
                offsets.append(down ? QPointF(across, along) : QPointF(along, across));
                depth = qMax(depth, extent(items.at(i)));
            }
            along += depth + spacing;
        }
        along -= spacing;
        size = down ? QSizeF(1, qMax(1.0, along)) : QSizeF(qMax(1.0, along), 1);
        break;
    }
    // Card i lies at offset i and n cards measure n, so the scroll range is n - 1 and even the
    // last card can be brought fully to the front.
    default: // cards: one item at a time, each filling the group
        for (int i = 0; i < items.size(); ++i)
            offsets.append(down ? QPointF(0, i) : QPointF(i, 0));
        size = down ? QSizeF(1, items.size()) : QSizeF(items.size(), 1);
        break;
    }
    if (contentSize)
        *contentSize = size;
    return offsets;
}

QSizeF CGroupActions::fittedSize(const CBlockGroup* group)
{
    const int layout = layoutOf(group);
    if (!group || layout == CEnums::GroupLayoutAbsolute || !group->property("fitContainer").toBool())
        return QSizeF(-1, -1);
    // A vertical grid of 4 columns yields (0.25, -1), a vertical list (1, -1); a horizontal layout
    // swaps the two. Cards return early because they fill both directions.
    double across = 1;
    if (layout == CEnums::GroupLayoutGrid)
        across = 1.0 / qMax(1, group->property("layoutGrid").toInt());
    else if (layout != CEnums::GroupLayoutList)
        return QSizeF(1, 1);
    return vertical(group) ? QSizeF(across, -1) : QSizeF(-1, across);
}

int CGroupActions::nearestIndex(const CBlockGroup* group, const QPointF& position, QPointF* offset)
{
    const QVector<QPointF> offsets = layoutOffsets(group);
    int nearest = -1;
    double distance = 0;
    for (int i = 0; i < offsets.size(); ++i) {
        const double d = QLineF(offsets.at(i), position).length();
        // The strict comparison keeps the earlier item on a tie: position 0.5 between offsets 0
        // and 1 picks index 0.
        if (nearest < 0 || d < distance) {
            nearest = i;
            distance = d;
        }
    }
    if (offset && nearest >= 0)
        *offset = offsets.at(nearest);
    return nearest;
}

bool CGroupActions::scrollTo(const Context& context, CBlockGroup* group, double x, double y)
{
    // The group must not be null here; the handlers have checked it through scrollingGroup.
    const QSizeF range = scrollRange(group);
    x = qBound(0.0, x, range.width());
    y = qBound(0.0, y, range.height());
    const double oldX = group->property("contentX").toDouble();
    const double oldY = group->property("contentY").toDouble();
    // qFuzzyCompare does not work against 0, a common position here, so both sides are shifted by
    // 1. Returning before the first event keeps a move to the same place silent.
    if (qFuzzyCompare(1 + oldX, 1 + x) && qFuzzyCompare(1 + oldY, 1 + y))
        return false;
    // Handlers of the start event still read the old position. Both coordinates are written before
    // eventScroll, so later handlers see the final one, and a diagonal move raises one event per
    // axis.
    raiseInGroup(context, "eventScrollStart");
    group->setProperty("contentX", x);
    group->setProperty("contentY", y);
    raiseInGroup(context, "eventScroll");
    if (y > oldY)
        raiseInGroup(context, "eventScrollDown");
    else if (y < oldY)
        raiseInGroup(context, "eventScrollUp");
    if (x > oldX)
        raiseInGroup(context, "eventScrollRight");
    else if (x < oldX)
        raiseInGroup(context, "eventScrollLeft");
    raiseInGroup(context, "eventScrollStop");
    return true;
}

void CGroupActions::showIndex(const Context& context, CBlockGroup* group, int index)
{
    const QVector<QPointF> offsets = layoutOffsets(group);
    if (index < 0 || index >= offsets.size()) {
        context.refuse(QStringLiteral("there is no item at that index"));
        return;
    }
    // scrollTo clamps the offset: in the list with offsets 0 and 0.6 and a range of 0.4, the
    // second item stops at 0.4. The index is therefore stored separately and can change although
    // nothing moved.
    const bool moved = scrollTo(context, group, offsets.at(index).x(), offsets.at(index).y());
    if (group->property("currentGroupIndex").toInt() != index) {
        group->setProperty("currentGroupIndex", index);
        // Raised after the scroll events, once the property holds the new index.
        raiseInGroup(context, "eventCurrentIndex");
    } else if (!moved) {
        // Refused only if neither index nor position changed; a current item that was scrolled
        // away is brought back without a reason.
        context.refuse(QStringLiteral("already at that item"));
    }
}

void CGroupActions::registerHandlers()
{
    using A = CScriptActions;
    auto add = [](const char* name, A::Handler handler) { A::add(A::Item, -1, QLatin1String(name), handler); };
    add("actionScrollToWidget", [](const Context& c, const QVariantList& a) {
        if (CBlockGroup* group = scrollingGroup(c))
            showIndex(c, group, a.value(0).toInt());
    });
    add("actionScrollToWidgetName", [](const Context& c, const QVariantList& a) {
        CBlockGroup* group = scrollingGroup(c);
        if (!group)
            return;
        const QList<CPageItem*> items = laidOutItems(group);
        for (int i = 0; i < items.size(); ++i) {
            // The title must match exactly, including case; among items of the same title the
            // first one wins.
            if (items.at(i)->title() == a.value(0).toString()) {
                showIndex(c, group, i);
                return;
            }
        }
        c.refuse(QStringLiteral("the group has no item of that name"));
    });
    add("actionScrollToPos", [](const Context& c, const QVariantList& a) {
        CBlockGroup* group = scrollingGroup(c);
        double x = 0;
        double y = 0;
        if (!group)
            return;
        if (!CScriptActions::toNumber(a.value(0), &x) || !CScriptActions::toNumber(a.value(1), &y)) {
            c.refuse(QStringLiteral("not a number"));
            return;
        }
        const QSizeF range = scrollRange(group);
        // The arguments are shares of the scroll range, not of the content: 0.5 with a range of
        // 0.4 scrolls to 0.2. Values outside 0 to 1 go to the nearer end.
        if (!scrollTo(c, group, qBound(0.0, x, 1.0) * range.width(), qBound(0.0, y, 1.0) * range.height()))
            c.refuse(QStringLiteral("already there"));
    });
    struct Edge
    {
        const char* name;
        int axis;   // 0 x, 1 y
        bool toEnd;
    };
    static const Edge edges[] = {{"actionScrollToTop", 1, false},
                                 {"actionScrollToBottom", 1, true},
                                 {"actionScrollToLeft", 0, false},
                                 {"actionScrollToRight", 0, true}};
    for (const Edge& edge : edges) {
        add(edge.name, [edge](const Context& c, const QVariantList&) {
            CBlockGroup* group = scrollingGroup(c);
            if (!group)
                return;
            const QSizeF range = scrollRange(group);
            // The axis the action does not name keeps its current position.
            double x = group->property("contentX").toDouble();
            double y = group->property("contentY").toDouble();
            if (edge.axis == 0)
                x = edge.toEnd ? range.width() : 0;
            else
                y = edge.toEnd ? range.height() : 0;
            if (!scrollTo(c, group, x, y))
                c.refuse(QStringLiteral("already there"));
        });
    }
    struct Switch
    {
        const char* name;
        const char* property;
        bool value;
    };
    static const Switch switches[] = {{"actionDisableVScroll", "disableScroll", true},
                                      {"actionDisableHScroll", "disableHScroll", true},
                                      {"actionEnableVScroll", "disableScroll", false},
                                      {"actionEnableHScroll", "disableHScroll", false}};
    for (const Switch& s : switches) {
        add(s.name, [s](const Context& c, const QVariantList&) {
            // Takes the group without the layout check, so the flags can also be set on an
            // absolute group. The scroll actions here do not consult them.
            CBlockGroup* group = groupOf(c);
            if (group && group->property(s.property).toBool() == s.value)
                c.refuse(QStringLiteral("already so"));
            else if (group)
                group->setProperty(s.property, s.value);
        });
    }
    add("actionGroupNext", [](const Context& c, const QVariantList&) { stepGroup(c, 1); });
    add("actionGroupPrev", [](const Context& c, const QVariantList&) { stepGroup(c, -1); });
}

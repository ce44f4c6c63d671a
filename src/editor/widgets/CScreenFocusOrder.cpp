/*
 * Derives a panel's Tab order from where its fields lie and moves the focus along it. fields()
 * filters the widgets under a scope, groups them into rows and returns a flat list. move() finds
 * the focused widget in such a list and steps to the next entry that takes Tab; past an end,
 * leave() follows Qt's focus chain out of the scope. Nothing is kept between calls, so a list
 * describes the layout at the time fields() ran.
 */
#include "CScreenFocusOrder.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>

namespace {

// Controls whose children are their own parts, never fields of their own.
bool isCompound(const QWidget* widget)
{
    return qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QComboBox*>(widget)
           || qobject_cast<const QAbstractItemView*>(widget) || qobject_cast<const QPlainTextEdit*>(widget)
           || qobject_cast<const QTextEdit*>(widget);
}

// The walk starts at the parent, so a spin box does not count as inside itself, and stops before
// `scope`, so a scope that is itself compound does not rule out its children.
bool insideCompound(const QWidget* widget, const QWidget* scope)
{
    for (const QWidget* up = widget->parentWidget(); up && up != scope; up = up->parentWidget()) {
        if (isCompound(up))
            return true;
    }
    return false;
}

bool isWithin(const QWidget* widget, const QWidget* scope)
{
    return widget && scope && (widget == scope || scope->isAncestorOf(widget));
}

struct Placed
{
    QWidget* widget;
    QRect rect;
};

} // namespace

void CScreenFocusOrder::letTabLeaveTextAreas(QWidget* scope)
{
    if (!scope)
        return;
    for (QPlainTextEdit* area : scope->findChildren<QPlainTextEdit*>())
        area->setTabChangesFocus(true);
    for (QTextEdit* area : scope->findChildren<QTextEdit*>())
        area->setTabChangesFocus(true);
}

bool CScreenFocusOrder::takesTab(const QWidget* widget)
{
    // Focus given to a widget with a proxy goes to the proxy, which is a candidate itself; taking
    // both would make Tab stop twice at one place.
    return widget && widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus)
           && widget->width() > 0 && widget->height() > 0 && !widget->focusProxy();
}

QList<QWidget*> CScreenFocusOrder::fields(const QWidget* scope)
{
    QList<Placed> placed;
    if (!scope)
        return {};
    const QList<QWidget*> all = scope->findChildren<QWidget*>();
    for (QWidget* widget : all) {
        // A scroll area is the frame of fields, not one; it scrolls to the field Tab reaches.
        if (!takesTab(widget) || insideCompound(widget, scope) || qobject_cast<QScrollArea*>(widget))
            continue;
        placed.append({widget, QRect(widget->mapTo(scope->window(), QPoint(0, 0)), widget->size())});
    }
    // Rows first: a field starts a new row when its middle lies below the row's first field.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed& a, const Placed& b) { return a.rect.center().y() < b.rect.center().y(); });
    QList<QList<Placed>> rows;
    for (const Placed& field : qAsConst(placed)) {
        // Say the row's first field has y 10 and height 20, so its bottom is 29. A field of that
        // height at y 15 has its middle at 24 and joins the row; at y 25 the middle is 34 and a
        // new row starts. Sorting by x waits until the grouping is done, because first() must be
        // the topmost field here.
        if (rows.isEmpty() || field.rect.center().y() > rows.last().first().rect.bottom())
            rows.append({field});
        else
            rows.last().append(field);
    }
    QList<QWidget*> order;
    for (QList<Placed>& row : rows) {
        std::stable_sort(row.begin(), row.end(), [](const Placed& a, const Placed& b) { return a.rect.x() < b.rect.x(); });
        for (const Placed& field : qAsConst(row))
            order.append(field.widget);
    }
    return order;
}

bool CScreenFocusOrder::move(QWidget* scope, const QList<QWidget*>& order, bool next)
{
    QWidget* focus = QApplication::focusWidget();
    if (!isWithin(focus, scope))
        return false;
    // The field that has the focus, else the innermost field holding it.
    int at = order.indexOf(focus);
    for (int i = 0; at < 0 && i < order.size(); ++i) {
        if (isWithin(focus, order.at(i)) && (at < 0 || order.at(at)->isAncestorOf(order.at(i))))
            at = i;
    }
    int step = -1;
    // The focus is in the scope but in no listed field: Tab enters at the first field, Shift+Tab
    // at the last.
    if (at < 0)
        step = next ? 0 : order.size() - 1;
    else
        step = next ? at + 1 : at - 1;
    for (; step >= 0 && step < order.size(); step += next ? 1 : -1) {
        QWidget* target = order.at(step);
        // Asked again because a field may have been hidden or disabled since the list was made;
        // such a field is passed over.
        if (takesTab(target)) {
            target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return leave(scope, focus, next);
}

bool CScreenFocusOrder::leave(QWidget* scope, QWidget* from, bool next)
{
    QWidget* step = from;
    // The chain is a ring: once round it, nothing outside takes the focus.
    for (QWidget* first = nullptr; step && step != first;) {
        if (!first)
            first = step;
        step = next ? step->nextInFocusChain() : step->previousInFocusChain();
        if (step && !isWithin(step, scope) && step->window() == scope->window() && takesTab(step)
            && !insideCompound(step, step->window())) {
            step->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

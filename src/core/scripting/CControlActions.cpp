/*
 * Changes the checked state, current index and model size of form controls from scripts. The index
 * actions meet in setIndex(): a text is first turned into a position by setIndexOf(), a step into
 * an absolute value by step(). There controlCurrentIndex is a position for lists and tumblers and
 * a number within the limits for other controls. Properties are written before the events that
 * announce them, and a request that changes nothing is refused.
 */
#include "CControlActions.h"

#include "CBlock.h"
#include "CScriptViews.h"
#include "CEnums.h"
#include "CGeneratedClass.h"
#include "CScriptActions.h"

#include <cmath>

namespace {

using Context = CScriptActions::Context;
using A = CScriptActions;

constexpr int kControlsKind = CBlock::DelegateControls;

void addControlAction(const char* name, A::Handler handler) { A::add(A::Content, kControlsKind, QLatin1String(name), std::move(handler)); }

// The non-empty trimmed lines of a list text, as the view reads them.
QStringList lines(const QString& text)
{
    QStringList result;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty())
            result.append(line.trimmed());
    }
    return result;
}

// Reads the delegate without a test, so callers check it for null first.
bool isList(const Context& context)
{
    const int type = context.delegate->property("controlType").toInt();
    return type == CEnums::ControlTypeListview || type == CEnums::ControlTypeTumbler;
}

void setChecked(const Context& context, bool checked)
{
    if (!context.delegate)
        return;
    if (context.delegate->property("checked").toBool() == checked) {
        context.refuse(checked ? QStringLiteral("already checked") : QStringLiteral("already unchecked"));
        return;
    }
    context.delegate->setProperty("checked", checked);
    // The specific event comes before eventToggled, which is raised for both directions.
    context.emitEvent(checked ? "eventChecked" : "eventUnChecked");
    context.emitEvent("eventToggled");
}

// Makes `index` current: a list position for lists and tumblers, else a value between the
// control's minimum and maximum.
void setIndex(const Context& context, double index)
{
    CGeneratedClass* control = context.delegate;
    if (!control)
        return;
    if (isList(context)) {
        // Positions count non-empty lines only: in "One", a blank line and "Two", the entry "Two"
        // has index 1.
        const QStringList labels = lines(control->property("model").toString());
        const QStringList values = lines(control->property("modelData").toString());
        // With three entries -1, 0, 1 and 2 are accepted, -1 meaning no entry; 1.5 is refused
        // because it differs from its whole part.
        if (index != std::trunc(index) || index < -1 || index >= labels.size()) {
            context.refuse(QStringLiteral("the list has no such index"));
            return;
        }
        const int position = int(index);
        control->setProperty("listLabel", labels.value(position));
        // When modelData has fewer lines than the model, the label doubles as the value. At -1
        // both lookups miss and the readouts become empty.
        control->setProperty("listValue", values.value(position, labels.value(position)));
    } else {
        // Values out of range are clamped, not refused: with limits 0 and 10, a request for 12
        // becomes 10.
        index = qBound(control->property("minimumValue").toDouble(), index, control->property("maximumValue").toDouble());
    }
    // Compared after clamping, so asking for 12 while the control stands at its maximum of 10 is
    // refused. For lists the label and value were refreshed above even when the index stays.
    if (control->property("controlCurrentIndex").toDouble() == index) {
        context.refuse(QStringLiteral("already the current index"));
        return;
    }
    control->setProperty("controlCurrentIndex", index);
    context.emitEvent("eventIndexChanged");
}

void setIndexOf(const Context& context, const char* list, const QString& text)
{
    if (!context.delegate)
        return;
    // Without entries of its own the named list is replaced by the model, so a control that has no
    // modelData can be set by value through its labels.
    QStringList entries = lines(context.delegate->property(list).toString());
    if (entries.isEmpty())
        entries = lines(context.delegate->property("model").toString());
    // The match is exact and case-sensitive after trimming, and among duplicates the first one
    // wins.
    const int index = entries.indexOf(text.trimmed());
    if (index < 0)
        context.refuse(QStringLiteral("the list has no such entry"));
    else
        setIndex(context, index);
}

void step(const Context& context, int direction)
{
    if (!context.delegate)
        return;
    const double current = context.delegate->property("controlCurrentIndex").toDouble();
    // Lists move by one entry. Other controls use stepSize, and zero or a negative size falls back
    // to 1: from 2 with a step of 0.5 the next value is 2.5, with a step of 0 it is 3.
    const double size = isList(context) ? 1 : qMax(context.delegate->property("stepSize").toDouble(), 0.0);
    const double next = current + direction * (size > 0 ? size : 1);
    // Tested here because setIndex() would accept -1: going back from entry 0 would otherwise
    // deselect instead of being refused. From -1 a step forward reaches entry 0.
    if (isList(context)) {
        const int count = lines(context.delegate->property("model").toString()).size();
        if (next < 0 || next >= count) {
            context.refuse(direction > 0 ? QStringLiteral("no next entry") : QStringLiteral("no previous entry"));
            return;
        }
    }
    setIndex(context, next);
}

} // namespace

void CControlActions::registerHandlers()
{
    addControlAction("actionCheck", [](const Context& c, const QVariantList&) { setChecked(c, true); });
    addControlAction("actionUnCheck", [](const Context& c, const QVariantList&) { setChecked(c, false); });
    addControlAction("actionToggle", [](const Context& c, const QVariantList&) {
        if (c.delegate)
            setChecked(c, !c.delegate->property("checked").toBool());
    });
    addControlAction("actionSetIndex", [](const Context& c, const QVariantList& a) {
        double index = 0;
        if (!A::toNumber(a.value(0), &index))
            c.refuse(QStringLiteral("not a number"));
        else
            setIndex(c, index);
    });
    addControlAction("actionSetIndexByText", [](const Context& c, const QVariantList& a) { setIndexOf(c, "model", a.value(0).toString()); });
    addControlAction("actionSetIndexByValue", [](const Context& c, const QVariantList& a) {
        setIndexOf(c, "modelData", a.value(0).toString());
    });
    addControlAction("actionNextIndex", [](const Context& c, const QVariantList&) { step(c, 1); });
    addControlAction("actionPrevIndex", [](const Context& c, const QVariantList&) { step(c, -1); });
    addControlAction("actionForceActiveFocus", [](const Context& c, const QVariantList&) { CScriptViews::call(c, "forceActiveFocus"); });
    addControlAction("actionModelResize", [](const Context& c, const QVariantList& a) {
        // A text that is no number gives 0 and so empties the list.
        const int size = a.value(0).toInt();
        if (!c.delegate)
            return;
        if (size < 0 || size > 100000) {
            c.refuse(QStringLiteral("the size is out of range"));
            return;
        }
        // Blank lines are kept here, unlike in lines(), since they count towards the size.
        QStringList entries = c.delegate->property("model").toString().split(QLatin1Char('\n'));
        // Splitting an empty text yields one empty string; without this an empty model would pass
        // for a list of one entry.
        if (entries.size() == 1 && entries.first().isEmpty())
            entries.clear();
        if (entries.size() == size) {
            c.refuse(QStringLiteral("the list already has that size"));
            return;
        }
        // Resizing works at the end of the list: three entries set to 2 lose the last, set to 5
        // gain two blank lines.
        while (entries.size() > size)
            entries.removeLast();
        while (entries.size() < size)
            entries.append(QString());
        c.delegate->setProperty("model", entries.join(QLatin1Char('\n')));
    });
}

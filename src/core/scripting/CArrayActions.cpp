/*
 * Registers the script actions that change the items of a CVarArrayDelegate. Most are made by
 * addEdit(), which lets a small function edit a copy of the items and passes the result to
 * storeArray(). That function compares, stores and emits the events about the change. The actions
 * that set the whole array call storeArray() themselves, and actionSetIndex leaves the items
 * alone. Nothing is kept here between calls; the array lives in the delegate.
 */
#include "CArrayActions.h"

#include "CBlock.h"
#include "CScriptActions.h"
#include "CVarArrayDelegate.h"

#include <QJsonDocument>
#include <algorithm>
#include <functional>

namespace {

using Context = CScriptActions::Context;
using A = CScriptActions;


// Null when the context's delegate is missing or of another class, so callers check the result.
CVarArrayDelegate* arrayOf(const Context& context) { return qobject_cast<CVarArrayDelegate*>(context.delegate); }

// Stores the items and tells what changed. Going from ["a"] to [] emits eventArrayChanged,
// eventArrayLengthChanged and eventArrayEmpty; from ["a"] to ["b"] the length event is left out
// and eventArrayNotEmpty comes last. A silent call emits none of them, yet an unchanged array is
// still refused.
void storeArray(const Context& context, const QJsonArray& items, bool silent = false)
{
    CVarArrayDelegate* array = arrayOf(context);
    if (!array)
        return;
    const QJsonArray before = array->items();
    if (before == items) {
        context.refuse(QStringLiteral("the array is unchanged"));
        return;
    }
    array->setItems(items);
    if (silent)
        return;
    context.emitEvent("eventArrayChanged");
    if (before.size() != items.size())
        context.emitEvent("eventArrayLengthChanged");
    context.emitEvent(items.isEmpty() ? "eventArrayEmpty" : "eventArrayNotEmpty");
}

QJsonArray split(const QString& text, const QString& separator)
{
    // Empty text gives no items, where QString::split() would give one empty string. Empty parts
    // inside the text are kept: "a,,b" becomes "a", "" and "b".
    QJsonArray items;
    if (text.isEmpty())
        return items;
    for (const QString& part : text.split(separator.isEmpty() ? QStringLiteral(",") : separator))
        items.append(part);
    return items;
}

// An edit of the items; false (with the reason given) leaves the array as it is.
using Edit = std::function<bool(const Context& context, QJsonArray& items, const QVariantList& arguments)>;

// The extra event follows those of storeArray(), which does not report back when it refuses an
// unchanged array. An event therefore belongs only to an edit that surely changes the items, as
// the four that pass one do by changing the length. The pointer is captured as it is, so it has to
// be a string literal.
void addEdit(const char* name, Edit edit, const char* event = nullptr)
{
    A::add(A::Content, CBlock::DelegateVarArray, QLatin1String(name), [edit, event](const Context& c, const QVariantList& a) {
        CVarArrayDelegate* array = arrayOf(c);
        if (!array)
            return;
        QJsonArray items = array->items();
        // The edit works on a copy, so returning false discards whatever it had done so far.
        if (!edit(c, items, a))
            return;
        storeArray(c, items);
        if (event)
            c.emitEvent(event);
    });
}

bool indexInRange(const Context& context, int position, int size)
{
    if (position >= 0 && position < size)
        return true;
    context.refuse(QStringLiteral("the position is outside the array"));
    return false;
}

} // namespace

void CArrayActions::registerHandlers()
{
    A::add(A::Content, CBlock::DelegateVarArray, QStringLiteral("actionSetArray"), [](const Context& c, const QVariantList& a) {
        const QString text = a.value(0).toString().trimmed();
        const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
        // Empty text passes this check and clears the array, since a null document's array() is
        // empty. Valid JSON of another kind, such as {"a":1}, is refused.
        if (!text.isEmpty() && !document.isArray()) {
            c.refuse(QStringLiteral("not a JSON array"));
            return;
        }
        storeArray(c, document.array());
    });
    A::add(A::Content, CBlock::DelegateVarArray, QStringLiteral("actionSetArraySep"), [](const Context& c, const QVariantList& a) {
        storeArray(c, split(a.value(0).toString(), a.value(1).toString()));
    });
    A::add(A::Content, CBlock::DelegateVarArray, QStringLiteral("actionSetArraySilent"), [](const Context& c, const QVariantList& a) {
        storeArray(c, split(a.value(0).toString(), a.value(1).toString()), true);
    });
    addEdit("actionAppend", [](const Context&, QJsonArray& items, const QVariantList& a) {
        items.append(a.value(0).toString());
        return true;
    }, "eventArrayAdded");
    addEdit("actionPrepend", [](const Context&, QJsonArray& items, const QVariantList& a) {
        items.prepend(a.value(0).toString());
        return true;
    }, "eventArrayAdded");
    addEdit("actionInsert", [](const Context& c, QJsonArray& items, const QVariantList& a) {
        const int position = a.value(0).toInt();
        // One more than the size, because inserting behind the last item is allowed: with 3 items
        // the positions 0 to 3 are valid, and 3 appends.
        if (!indexInRange(c, position, items.size() + 1))
            return false;
        items.insert(position, a.value(1).toString());
        return true;
    }, "eventArrayAdded");
    addEdit("actionMove", [](const Context& c, QJsonArray& items, const QVariantList& a) {
        const int from = a.value(0).toInt();
        const int to = a.value(1).toInt();
        if (!indexInRange(c, from, items.size()) || !indexInRange(c, to, items.size()))
            return false;
        const QJsonValue item = items.takeAt(from);
        // The target counts in the array without the item, which makes it the item's final
        // position: moving 0 to 2 in [a,b,c,d] leaves [b,c,d], then gives [b,c,a,d].
        items.insert(to, item);
        return true;
    });
    addEdit("actionRemove", [](const Context& c, QJsonArray& items, const QVariantList& a) {
        const int position = a.value(0).toInt();
        if (!indexInRange(c, position, items.size()))
            return false;
        items.removeAt(position);
        return true;
    }, "eventArrayRemoved");
    addEdit("actionSort", [](const Context&, QJsonArray& items, const QVariantList&) {
        QVariantList values = items.toVariantList();
        // Compares as text, so "10" comes before "9"; items with equal text keep their order.
        // Sorting an array already in order ends in storeArray()'s refusal.
        std::stable_sort(values.begin(), values.end(), [](const QVariant& x, const QVariant& y) {
            return CVarArrayDelegate::itemText(QJsonValue::fromVariant(x)) < CVarArrayDelegate::itemText(QJsonValue::fromVariant(y));
        });
        items = QJsonArray::fromVariantList(values);
        return true;
    });
    // Numbers in ascending order; items that are no number keep their order after them.
    addEdit("actionSortNumeric", [](const Context&, QJsonArray& items, const QVariantList&) {
        QVariantList values = items.toVariantList();
        std::stable_sort(values.begin(), values.end(), [](const QVariant& x, const QVariant& y) {
            double a = 0;
            double b = 0;
            const bool xNumber = A::toNumber(x, &a);
            const bool yNumber = A::toNumber(y, &b);
            // When just one of the two is a number, it goes first. Two items that are no numbers
            // count as equal, and the stable sort then leaves them in their order: "b", "10", "a",
            // "9" becomes "9", "10", "b", "a".
            if (xNumber != yNumber)
                return xNumber;
            return xNumber && a < b;
        });
        items = QJsonArray::fromVariantList(values);
        return true;
    });
    addEdit("actionResize", [](const Context& c, QJsonArray& items, const QVariantList& a) {
        const int length = a.value(0).toInt();
        // Checked before the loops, so the padding is bounded. Resizing [a,b,c] to 1 keeps [a], to
        // 5 adds two empty strings; a missing argument reads as 0 and empties the array.
        if (length < 0 || length > 1000000) {
            c.refuse(QStringLiteral("the length is out of range"));
            return false;
        }
        while (items.size() > length)
            items.removeLast();
        while (items.size() < length)
            items.append(QString());
        return true;
    });
    A::add(A::Content, CBlock::DelegateVarArray, QStringLiteral("actionSetIndex"), [](const Context& c, const QVariantList& a) {
        CVarArrayDelegate* array = arrayOf(c);
        const int index = a.value(0).toInt();
        // An empty array has no valid index, so even 0 is refused there.
        if (!array || !indexInRange(c, index, array->items().size()))
            return;
        // Goes past storeArray(), so there is no comparison with the old index: setting the same
        // one again still emits the event.
        array->setProperty("arrayCurrentIndex", index);
        c.emitEvent("eventArrayIndex");
    });
}

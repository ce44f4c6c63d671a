/*
 * Selects, clears and shows dates of a calendar widget on behalf of scripts. Date texts pass
 * through isoDate(), which refuses bad input itself, so callers only have to stop on an invalid
 * date. A selection is written to the calendar's properties first, then shown by the views if
 * there are any, and announced by an event last. The show actions leave the selection properties
 * alone and need a view.
 */
#include "CCalendarActions.h"

#include "CBlock.h"
#include "CScriptViews.h"
#include "CDelegateScriptAdaptor.h"
#include "CGeneratedClass.h"
#include "CScriptActions.h"

#include <QDate>
#include <QRegularExpression>

namespace {

using Context = CScriptActions::Context;
using A = CScriptActions;


void add(const char* name, A::Handler handler) { A::add(A::Content, CBlock::DelegateCalendar, QLatin1String(name), std::move(handler)); }

// A date in the form YYYY-MM-DD; invalid (with a reason) otherwise.
QDate isoDate(const Context& context, const QVariant& value)
{
    static const QRegularExpression form(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    const QString text = value.toString().trimmed();
    // The pattern checks the shape and QDate the calendar: "2024-2-3" fails the first,
    // "2024-02-30" passes it but yields an invalid date. Both end in the same refusal.
    const QDate date = form.match(text).hasMatch() ? QDate::fromString(text, Qt::ISODate) : QDate();
    if (!date.isValid())
        context.refuse(QStringLiteral("not a date of the form YYYY-MM-DD"));
    return date;
}

QString formatted(const Context& context, const QDate& date)
{
    // The caller must have checked the delegate. With the format "dd.MM.yyyy" 2024-03-09 becomes
    // "09.03.2024"; an empty format gives the ISO form.
    const QString format = context.delegate->property("formatDate").toString();
    return date.toString(format.isEmpty() ? QStringLiteral("yyyy-MM-dd") : format);
}

// The views show the selection when there are any; the readouts do not depend on them.
void tellViews(const Context& context, const char* function, const QVariantList& arguments)
{
    if (CScriptViews::isShown(context))
        CScriptViews::call(context, function, arguments);
}

// Needs a delegate and a valid start; an invalid end marks a single day. For 2024-03-09 to
// 2024-03-12 with no format set, formattedDate is "2024-03-09 - 2024-03-12", while year, month and
// day come from the start as "2024", "3" and "9", without leading zeros.
void writeSelection(const Context& context, const QDate& start, const QDate& end)
{
    CGeneratedClass* calendar = context.delegate;
    const QString key = start.toString(Qt::ISODate);
    calendar->setProperty("selectedDate", key);
    calendar->setProperty("selectedDateStart", key);
    // Written for a single day too, so the end of an earlier interval does not linger.
    calendar->setProperty("selectedDateEnd", end.isValid() ? end.toString(Qt::ISODate) : QString());
    calendar->setProperty("isDateSelected", true);
    calendar->setProperty("isIntervalSelected", end.isValid());
    calendar->setProperty("formattedDate", end.isValid() ? formatted(context, start) + QStringLiteral(" - ") + formatted(context, end)
                                                         : formatted(context, start));
    calendar->setProperty("selectedYear", QString::number(start.year()));
    calendar->setProperty("selectedMonth", QString::number(start.month()));
    calendar->setProperty("selectedDay", QString::number(start.day()));
}

} // namespace

void CCalendarActions::registerHandlers()
{
    add("actionSelectDate", [](const Context& c, const QVariantList& a) {
        const QDate date = isoDate(c, a.value(0));
        if (!c.delegate || !date.isValid())
            return;
        writeSelection(c, date, QDate());
        tellViews(c, "selectDate", {date.toString(Qt::ISODate)});
        c.emitEvent("eventDateChanged");
    });
    add("actionSelectInterval", [](const Context& c, const QVariantList& a) {
        const QDate start = isoDate(c, a.value(0));
        // The second text is parsed only after a valid first one, so two bad dates lead to one
        // refusal, not two.
        const QDate end = start.isValid() ? isoDate(c, a.value(1)) : QDate();
        if (!c.delegate || !start.isValid() || !end.isValid())
            return;
        // Equal dates pass, which makes an interval of one day possible.
        if (end < start) {
            c.refuse(QStringLiteral("the interval ends before it starts"));
            return;
        }
        writeSelection(c, start, end);
        tellViews(c, "selectInterval", {start.toString(Qt::ISODate), end.toString(Qt::ISODate)});
        c.emitEvent("eventDateIntervalChanged");
    });
    add("actionClearDate", [](const Context& c, const QVariantList&) {
        CGeneratedClass* calendar = c.delegate;
        if (!calendar)
            return;
        // Clearing twice is refused, so eventDateChanged is raised only when a selection really
        // went away.
        if (!calendar->property("isDateSelected").toBool()) {
            c.refuse(QStringLiteral("no date is selected"));
            return;
        }
        // These are the text readouts that writeSelection() fills; a readout added there has to be
        // emptied here as well. The two flags follow separately because they are booleans.
        for (const char* name : {"selectedDate", "selectedDateStart", "selectedDateEnd", "formattedDate", "selectedYear",
                                 "selectedMonth", "selectedDay"})
            calendar->setProperty(name, QString());
        calendar->setProperty("isDateSelected", false);
        calendar->setProperty("isIntervalSelected", false);
        tellViews(c, "clearDate", {});
        c.emitEvent("eventDateChanged");
    });
    add("actionShowDate", [](const Context& c, const QVariantList& a) {
        const QDate date = isoDate(c, a.value(0));
        // isoDate() has already given the reason for a bad date, so there is no else branch.
        if (date.isValid())
            CScriptViews::call(c, "showDate", {date.toString(Qt::ISODate)});
    });
    add("actionShowYear", [](const Context& c, const QVariantList& a) {
        bool ok = false;
        const int year = a.value(0).toString().trimmed().toInt(&ok);
        // A text that is no whole number leaves ok false, so "20x4" is refused like the years 0
        // and 10000.
        if (!ok || year < 1 || year > 9999)
            c.refuse(QStringLiteral("not a year"));
        else
            CScriptViews::call(c, "showYear", {year});
    });
    add("actionShowMonth", [](const Context& c, const QVariantList& a) {
        bool ok = false;
        const int month = a.value(0).toString().trimmed().toInt(&ok);
        if (!ok || month < 1 || month > 12)
            c.refuse(QStringLiteral("not a month from 1 to 12"));
        else
            CScriptViews::call(c, "showMonth", {month});
    });
}

/*
 * Registers the script actions of the date variable and leaves the calendar arithmetic to the
 * JavaScript Date. A typical action rebuilds a Date from the content's `time` property, calls one
 * of its setters and hands it to storeDate, which either writes the properties derived from it or
 * reports an error. Nothing about the date is kept here between actions: the next one starts again
 * from `time`, or from now if none is stored. Changing the locale is the exception, as it rewrites
 * the locale texts without passing through storeDate.
 */
#include "CDateActions.h"

#include "CBlock.h"
#include "CGeneratedClass.h"
#include "CScriptActions.h"
#include "CScriptEngine.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJSEngine>
#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <functional>

namespace {

using Context = CScriptActions::Context;
using A = CScriptActions;


// The Date methods whose results are the derived rows.
const struct
{
    // The content property that receives the result.
    const char* property;
    // The Date method, called without arguments. Its numbering is kept as it is, so `month` is 0
    // for January and `day` is 0 for Sunday.
    const char* method;
    // True stores the result as a string, false as an int.
    bool text;
} kDerived[] = {
    {"date", "getDate", false},          {"day", "getDay", false},
    {"fullYear", "getFullYear", false},  {"hours", "getHours", false},
    {"milliseconds", "getMilliseconds", false}, {"minutes", "getMinutes", false},
    {"month", "getMonth", false},        {"seconds", "getSeconds", false},
    {"timezoneOffset", "getTimezoneOffset", false}, {"dateUTC", "getUTCDate", false},
    {"dayUTC", "getUTCDay", false},      {"fullYearUTC", "getUTCFullYear", false},
    {"hoursUTC", "getUTCHours", false},  {"millisecondsUTC", "getUTCMilliseconds", false},
    {"minutesUTC", "getUTCMinutes", false}, {"monthUTC", "getUTCMonth", false},
    {"secondsUTC", "getUTCSeconds", false}, {"dateFullString", "toString", true},
    {"dateFullStringUTC", "toUTCString", true}, {"timeString", "toTimeString", true},
    {"dateString", "toDateString", true}, {"dateIsoString", "toISOString", true},
    {"dateJsonString", "toJSON", true},
};

// The script engine of the context, or one of our own for a content outside a project.
QJSEngine* engineOf(const Context& context)
{
    if (CScriptEngine* engine = context.engine())
        return engine->jsEngine();
    // Created by the first call that finds no project engine, then reused. The application object
    // is its parent and destroys it.
    static QJSEngine* own = new QJSEngine(QCoreApplication::instance());
    return own;
}

// Works like `new Date(...)` in a script: no argument gives the present moment, a number is taken
// as milliseconds since 1970, and a string is parsed.
QJSValue makeDate(QJSEngine* engine, const QJSValueList& arguments = {})
{
    return engine->globalObject().property(QStringLiteral("Date")).callAsConstructor(arguments);
}

// Calls the method with the Date as its `this`. A copied QJSValue still refers to the same
// JavaScript object, so a setter called here changes the caller's Date and its return value can be
// ignored.
QJSValue call(QJSValue date, const char* method, const QJSValueList& arguments = {})
{
    return date.property(QLatin1String(method)).callWithInstance(date, arguments);
}

// The variable's Date: from its time value, else now.
QJSValue currentDate(const Context& context)
{
    QJSEngine* engine = engineOf(context);
    bool ok = false;
    // An empty or non-numeric `time` leaves ok false, so adding one day to a variable that was
    // never set gives tomorrow.
    const double time = context.delegate->property("time").toString().toDouble(&ok);
    return ok ? makeDate(engine, {QJSValue(time)}) : makeDate(engine);
}

// Part 0 is the date, 1 the time, and any other value both together. An empty `locale` property
// selects the system locale.
QString localeText(const Context& context, const QDateTime& moment, int part)
{
    const QString name = context.delegate->property("locale").toString();
    const QLocale locale = name.isEmpty() ? QLocale::system() : QLocale(name);
    switch (part) {
    case 0:
        return locale.toString(moment.date(), QLocale::ShortFormat);
    case 1:
        return locale.toString(moment.time(), QLocale::ShortFormat);
    default:
        return locale.toString(moment, QLocale::ShortFormat);
    }
}

void writeLocaleTexts(const Context& context, double time)
{
    // The moment is expressed in local time, so the three texts agree with the local rows and not
    // with the UTC ones.
    const QDateTime moment = QDateTime::fromMSecsSinceEpoch(qint64(time));
    context.delegate->setProperty("localeDateString", localeText(context, moment, 0));
    context.delegate->setProperty("localeTimeString", localeText(context, moment, 1));
    context.delegate->setProperty("localeString", localeText(context, moment, 2));
}

// Stores the Date and its derived rows; an invalid Date keeps the old value.
void storeDate(const Context& context, QJSValue date)
{
    CGeneratedClass* delegate = context.delegate;
    const double time = call(date, "getTime").toNumber();
    // An invalid Date has NaN as its time value. Returning here leaves `time` and the derived rows
    // untouched, so the next action continues from the last valid date.
    if (!std::isfinite(time)) {
        delegate->setProperty("validDate", false);
        delegate->setProperty("errorText", QStringLiteral("Invalid Date"));
        context.refuse(QStringLiteral("invalid date"));
        context.emitEvent("eventDateError");
        return;
    }
    // Written as a whole number so that currentDate reads back exactly the same value; a Date's
    // range stays below the limit up to which a double holds integers exactly.
    const QString timeText = QString::number(qint64(time));
    // Must be compared before `time` is overwritten, or a change could no longer be seen.
    const bool changed = delegate->property("time").toString() != timeText;
    delegate->setProperty("time", timeText);
    // Rounds down rather than towards zero, which matters before 1970: -1500 ms becomes -2
    // seconds, where a plain cast would give -1.
    delegate->setProperty("timestamp", QString::number(qint64(std::floor(time / 1000))));
    for (const auto& row : kDerived) {
        const QJSValue value = call(date, row.method);
        delegate->setProperty(row.property, row.text ? QVariant(value.toString()) : QVariant(value.toInt()));
    }
    writeLocaleTexts(context, time);
    delegate->setProperty("validDate", true);
    delegate->setProperty("emptyDate", false);
    delegate->setProperty("errorText", QString());
    // Raised last, so a handler finds all the rows already updated. Storing the same time again
    // raises nothing.
    if (changed)
        context.emitEvent("eventDateChanged");
}

// Refuses the action itself when it returns false, so callers just return; the number may be used
// only after true.
bool numberArgument(const Context& context, const QVariant& value, double* number)
{
    if (A::toNumber(value, number))
        return true;
    context.refuse(QStringLiteral("not a number"));
    return false;
}

// A setter row: the Date method called with the argument.
void addSetter(const char* name, const char* method)
{
    // The lambda keeps the bare pointer to the method name, so callers must pass text that
    // outlives the registration, such as a string literal.
    A::add(A::Content, CBlock::DelegateVarDate, QLatin1String(name), [method](const Context& c, const QVariantList& a) {
        double value = 0;
        if (!c.delegate || !numberArgument(c, a.value(0), &value))
            return;
        QJSValue date = currentDate(c);
        // Values outside the usual range roll over by the rules of Date: setDate with 0 gives the
        // last day of the previous month, setMonth with 12 January of the next year. Just one
        // argument is passed, so setHours leaves the minutes alone.
        call(date, method, {QJSValue(value)});
        storeDate(c, date);
    });
}

// An addition row: the getter's value plus the argument (times `scale`) given to the setter.
void addAddition(const char* name, const char* getter, const char* setter, double scale)
{
    A::add(A::Content, CBlock::DelegateVarDate, QLatin1String(name), [getter, setter, scale](const Context& c, const QVariantList& a) {
        double value = 0;
        if (!c.delegate || !numberArgument(c, a.value(0), &value))
            return;
        QJSValue date = currentDate(c);
        // On 30 January, adding 3 days computes 30 + 3 * 1 = 33, and setDate(33) gives 2 February.
        // Adding one month to 31 January asks for 31 February and so lands in early March. With a
        // scale of 1000, 90 seconds add 90000 to the time value.
        call(date, setter, {QJSValue(call(date, getter).toNumber() + value * scale)});
        storeDate(c, date);
    });
}

// A Date from a script's text: empty is now, a whole number milliseconds since 1970, anything
// else parsed by the Date (ISO 8601) or, failing that, read as RFC 2822.
QJSValue dateFromText(const Context& context, const QString& text)
{
    QJSEngine* engine = engineOf(context);
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return makeDate(engine);
    // Tested before the Date's own parser, so "2024" means 2024 milliseconds after 1970 and not
    // the year 2024.
    static const QRegularExpression wholeNumber(QStringLiteral("^-?\\d+$"));
    if (wholeNumber.match(trimmed).hasMatch())
        return makeDate(engine, {QJSValue(trimmed.toDouble())});
    QJSValue date = makeDate(engine, {QJSValue(trimmed)});
    if (std::isfinite(call(date, "getTime").toNumber()))
        return date;
    const QDateTime rfc = QDateTime::fromString(trimmed, Qt::RFC2822Date);
    // When both readings fail the invalid Date is returned on purpose: storeDate recognises it and
    // reports the error.
    return rfc.isValid() ? makeDate(engine, {QJSValue(double(rfc.toMSecsSinceEpoch()))}) : date;
}

} // namespace

void CDateActions::registerHandlers()
{
    A::add(A::Content, CBlock::DelegateVarDate, QStringLiteral("actionDate"), [](const Context& c, const QVariantList& a) {
        if (c.delegate)
            storeDate(c, dateFromText(c, a.value(0).toString()));
    });
    A::add(A::Content, CBlock::DelegateVarDate, QStringLiteral("actionSetLocale"), [](const Context& c, const QVariantList& a) {
        if (!c.delegate)
            return;
        const QString name = a.value(0).toString().trimmed();
        // QLocale falls back to the C locale for a name it does not know, so getting C for a name
        // other than "C" means the name is unknown. An empty name passes and brings back the
        // system locale.
        if (!name.isEmpty() && QLocale(name) == QLocale::c() && name != QLatin1String("C")) {
            c.refuse(QStringLiteral("unknown locale"));
            return;
        }
        if (c.delegate->property("locale").toString() == name) {
            c.refuse(QStringLiteral("already the locale"));
            return;
        }
        c.delegate->setProperty("locale", name);
        bool ok = false;
        const double time = c.delegate->property("time").toString().toDouble(&ok);
        // Without a stored time there is nothing to format; the new locale then takes effect when
        // a date is next stored.
        if (ok)
            writeLocaleTexts(c, time);
    });
    addSetter("actionSetDate", "setDate");
    addSetter("actionSetFullYear", "setFullYear");
    addSetter("actionSetHours", "setHours");
    addSetter("actionSetMilliseconds", "setMilliseconds");
    addSetter("actionSetMinutes", "setMinutes");
    addSetter("actionSetMonth", "setMonth");
    addSetter("actionSetSeconds", "setSeconds");
    addSetter("actionSetTime", "setTime");
    addSetter("actionSetDateUTC", "setUTCDate");
    addSetter("actionSetFullYearUTC", "setUTCFullYear");
    addSetter("actionSetHoursUTC", "setUTCHours");
    addSetter("actionSetMillisecondsUTC", "setUTCMilliseconds");
    addSetter("actionSetMinutesUTC", "setUTCMinutes");
    addSetter("actionSetMonthUTC", "setUTCMonth");
    addSetter("actionSetSecondsUTC", "setUTCSeconds");
    A::add(A::Content, CBlock::DelegateVarDate, QStringLiteral("actionSetTimestamp"), [](const Context& c, const QVariantList& a) {
        double seconds = 0;
        if (!c.delegate || !numberArgument(c, a.value(0), &seconds))
            return;
        QJSValue date = currentDate(c);
        // The argument is in seconds and setTime expects milliseconds: 86400 becomes 86400000,
        // which is 2 January 1970 in UTC.
        call(date, "setTime", {QJSValue(seconds * 1000)});
        storeDate(c, date);
    });
    // Days, months and years move the local calendar fields, so the clock time normally stays the
    // same across a daylight saving change. The two rows built on getTime add elapsed time
    // instead.
    addAddition("actionAddDays", "getDate", "setDate", 1);
    addAddition("actionAddMonths", "getMonth", "setMonth", 1);
    addAddition("actionAddYears", "getFullYear", "setFullYear", 1);
    addAddition("actionAddMSecs", "getTime", "setTime", 1);
    addAddition("actionAddSecs", "getTime", "setTime", 1000);
}

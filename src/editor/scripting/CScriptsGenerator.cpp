/*
 * Turns a script entry into QML text by filling templates with small pieces of JavaScript.
 * generateConnectionCode() runs the whole path: it takes the checked entry, writes out the
 * script-code arguments, builds the target and the action or assignment, adds the condition and
 * the timer, and fills the Connections block. The pieces share two members: m_argumentFunctions,
 * which wrapJsArgumentsToFunctions() fills and jsCodeForArgument() reads, and m_failed, which the
 * getters, action() and condition() set when a part cannot be written. So the wrapping has to come
 * before any piece that uses an argument.
 */
#include "CScriptsGenerator.h"

#include "CBase.h"
#include "CScriptEngine.h"
#include "CScriptEntry.h"
#include "CScriptsModel.h"

#include <QDebug>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <iterator>

namespace {
const QString unknownValue = QStringLiteral("undefined");

// The twelve comparison tokens with the form each takes; L and R are the operands.
struct ConditionForm
{
    const char* token;
    const char* form;
};
// The tokens must be spelled as CScriptEngine::operatorToken() returns them; condition() fails the
// whole text for a token that is not in this table.
const ConditionForm conditionForms[] = {
    {"==", "if (%1 == %2)"},
    {"!=", "if (%1 != %2)"},
    {">", "if (%1 > %2)"},
    {"<", "if (%1 < %2)"},
    {">=", "if (%1 >= %2)"},
    {"<=", "if (%1 <= %2)"},
    {"includes", "if (%1.includes(%2) )"},
    {"startsWith", "if (%1.startsWith(%2) )"},
    {"endsWith", "if (%1.endsWith(%2) )"},
    {"!includes", "if (!(%1.includes(%2)) )"},
    {"!startsWith", "if (!(%1.startsWith(%2)) )"},
    {"!endsWith", "if (!(%1.endsWith(%2)) )"},
};

// The fields are the repeat count, the interval and the statement to run. triggeredOnStart makes
// the first run happen at once, and num counts the runs: with a count of 3 it reaches 3 after the
// third run and the timer stops. A count of 0 or less never stops it. Starting again sets num back
// to 0.
const char* const timerTemplate = "\nTimer {\n    id: timer\n    property int count: %1\n    property int num: 0\n"
                                  "    interval: %2\n    repeat: true\n    triggeredOnStart: true\n"
                                  "    onRunningChanged: {\n        if (running)\n            num = 0\n    }\n"
                                  "    onTriggered: {\n        %3\n        num++\n"
                                  "        if (num >= count && count > 0)\n            timer.stop()\n    }\n}";
// The argument declarations are the fourth value but stand first in the text, ahead of the block
// whose handler calls them. They end in a line break of their own, so an empty value leaves no
// gap.
const char* const connectionsTemplate = "%4Connections {\n    target: %1\n    %2: {\n        %3\n    }\n}\n";
const char* const argumentTemplate = "function () {\n    return %1\n}\n";
const char* const noReturnWarning = "//Warning: function above has no return statement!\n";

// The characters a string literal writes as short escapes; other control and line-ending
// characters are written by their four-digit code.
struct Escape
{
    char16_t character;
    const char* text;
};
const Escape stringEscapes[] = {
    {u'"', "\\\""}, {u'\\', "\\\\"}, {u'\n', "\\n"}, {u'\r', "\\r"}, {u'\t', "\\t"},
};

// QML property names start with a lower-case letter.
bool isQmlPropertyName(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("^[a-z][A-Za-z0-9_]*$"));
    return pattern.match(name).hasMatch();
}
} // namespace

CScriptsGenerator::CScriptsGenerator(const CScriptsModel* model, int row) : m_model(model), m_row(row) {}

void CScriptsGenerator::fail(const char* where, const QString& message)
{
    m_failed = true;
    qWarning() << where << message;
}

bool CScriptsGenerator::isIdentifier(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z_$][A-Za-z0-9_$]*$"));
    return pattern.match(name).hasMatch();
}

QString CScriptsGenerator::fill(const QString& pattern, const QStringList& values)
{
    // A place is a percent sign and a single digit: "%12" is the first value followed by a 2. A
    // number beyond the list is copied as it stands, so a pattern "%3" with two values stays "%3".
    QString result;
    result.reserve(pattern.size());
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('%') && i + 1 < pattern.size() && pattern.at(i + 1) >= QLatin1Char('1') &&
            pattern.at(i + 1) <= QLatin1Char('9')) {
            const int at = pattern.at(i + 1).unicode() - '1';
            if (at < values.size()) {
                result += values.at(at);
                ++i;
                continue;
            }
        }
        result += c;
    }
    return result;
}

QString CScriptsGenerator::stringLiteral(const QString& text)
{
    QString literal = QStringLiteral("\"");
    for (const QChar c : text) {
        const auto escape = std::find_if(std::begin(stringEscapes), std::end(stringEscapes),
                                         [c](const Escape& e) { return e.character == c.unicode(); });
        if (escape != std::end(stringEscapes))
            literal += QLatin1String(escape->text);
        else if (c.unicode() < 0x20 || c.unicode() == 0x7f || c.unicode() == 0x2028 || c.unicode() == 0x2029)
            literal += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            literal += c;
    }
    return literal + QLatin1Char('"');
}

const CScriptEntry* CScriptsGenerator::validEntry(const char* where) const
{
    const CScriptEntry* entry = m_model ? m_model->entryAt(m_row) : nullptr;
    if (!entry) {
        qWarning() << where << "Can't get entry!";
        return nullptr;
    }
    // Callers get a null pointer for an invalid entry as well as for a missing one, so they need
    // only one test.
    if (!entry->isValid()) {
        qWarning() << where << "Can't generate script for invalid entry!";
        return nullptr;
    }
    return entry;
}

QString CScriptsGenerator::generateConnection(const QModelIndex& index)
{
    const auto* model = qobject_cast<const CScriptsModel*>(index.model());
    if (!model) {
        qWarning() << "static QString CScriptsGenerator::generateConnection(const QModelIndex &)"
                   << "Invalid model";
        return QString();
    }
    return CScriptsGenerator(model, index.row()).generateConnectionCode();
}

QString CScriptsGenerator::generateConnectionCode()
{
    const char* where = "QString CScriptsGenerator::generateConnectionCode()";
    const CScriptEntry* entry = validEntry(where);
    if (!entry)
        return QString();
    // Cleared for each run, so a generator that failed once can be used again.
    m_failed = false;
    // Must stay ahead of action(), condition() and jsCodeForArgument(): they take the call text of
    // script-code arguments from the map filled here.
    const QString functions = wrapJsArgumentsToFunctions(entry);
    const QString source = objectGetter(entry->source().id(), entry->eventPart());
    const QString target = source.isEmpty() ? QString() : source + QStringLiteral(".scriptAdaptor");
    const QString eventName = entry->event().name();
    QString handler;
    if (isIdentifier(eventName) && !eventName.isEmpty())
        handler = QStringLiteral("on") + QLatin1Char('E') + eventName.mid(1);
    QString body;
    if (entry->type() == CScriptEntry::Connection) {
        body = action(entry);
    } else if (entry->type() == CScriptEntry::SetProperty) {
        // A set-property entry keeps the property's name in argument 0 and the new value in
        // argument 1.
        const QString property = propertyGetter(entry->target().id(), entry->target().spec().subObject(),
                                                entry->propertyName().getConstValue().toString());
        const QString value = jsCodeForArgument(entry, 1);
        if (!property.isEmpty())
            body = property + QStringLiteral(" = ") + value;
    }
    // Checked before the timer and the block are filled, so a half-written statement never ends up
    // inside a template.
    if (target.isEmpty() || handler.isEmpty() || body.isEmpty() || m_failed) {
        qWarning() << where << "Connection code generation failed";
        return QString();
    }
    const QString test = entry->type() == CScriptEntry::SetProperty ? QString() : condition(entry);
    // An empty test is normal and means there is no condition, so only m_failed can tell that
    // writing it went wrong.
    if (m_failed) {
        qWarning() << where << "Connection code generation failed";
        return QString();
    }
    QString repeat;
    // For a repeated entry the real statement moves into the timer and the handler merely restarts
    // it. With 3 repeats the handler holds "timer.restart()" and the Timer holds the action. This
    // has to happen before the condition is put in front, so the condition is tested once per
    // event and not at each tick.
    if (entry->repeats() != 1) {
        repeat = fill(QString::fromLatin1(timerTemplate),
                      {QString::number(entry->repeats()), QString::number(entry->repeatInterval()), body});
        body = QStringLiteral("timer.restart()");
    }
    // The test is an if without braces, so the body behind it must remain a single statement; a
    // second one would run regardless of the condition.
    if (!test.isEmpty())
        body = test + QStringLiteral("\n            ") + body;
    return fill(QString::fromLatin1(connectionsTemplate), {target, handler, body, functions}) + repeat;
}

QString CScriptsGenerator::generateArgumentJS(const CScriptsModel* model, const CScriptEntry& entry, int argument)
{
    // Row -1 names no entry; the entry comes in as a parameter, so the row is never looked up.
    CScriptsGenerator generator(model, -1);
    return fill(QString::fromLatin1(argumentTemplate), {generator.jsCodeForArgument(&entry, argument)});
}

QString CScriptsGenerator::jsCodeForArgument(int argument)
{
    const char* where = "QString CScriptsGenerator::jsCodeForArgument(int)";
    const CScriptEntry* entry = validEntry(where);
    if (!entry)
        return QString();
    return jsCodeForArgument(entry, argument);
}

QString CScriptsGenerator::jsCodeForArgument(const CScriptEntry* entry, int argument)
{
    const char* where = "QString CScriptsGenerator::jsCodeForArgument(const CScriptEntry *, int)";
    const CScriptArgument value = entry->argument(argument);
    switch (value.type()) {
    case CScriptArgument::Invalid:
        qWarning() << where << "Invalid argument!";
        return unknownValue;
    case CScriptArgument::Const: {
        const QVariant constant = value.getConstValue();
        // The stored type decides about quotes: the number 5 is written as 5, the text 5 as "5".
        // Booleans are tested before numbers because they convert to double too.
        if (constant.type() == QVariant::String)
            return stringLiteral(constant.toString());
        if (constant.type() == QVariant::Bool)
            return constant.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        // What is no number, or has no text, is still written as a literal. An empty constant
        // becomes "" and so keeps its place in the argument list.
        if (!constant.canConvert<double>() || constant.toString().isEmpty())
            return stringLiteral(constant.toString());
        return constant.toString();
    }
    case CScriptArgument::Property:
        return propertyGetter(value.propertyObjId(), value.propertySubObject(), value.propertyName());
    case CScriptArgument::ScriptCode:
        // Gives the call or the one-line expression stored by wrapJsArgumentsToFunctions().
        return m_argumentFunctions.value(argument);
    default:
        qWarning() << where << "Unknown argument type";
        return unknownValue;
    }
}

QString CScriptsGenerator::wrapJsArgumentsToFunctions(const CScriptEntry* entry)
{
    m_argumentFunctions.clear();
    QString result;
    const QStringList titles = entry->action().argumentTitles();
    for (int i = 0; i < entry->argumentsCount(); ++i) {
        const CScriptArgument argument = entry->argument(i);
        if (argument.type() != CScriptArgument::ScriptCode)
            continue;
        const QStringList lines = argument.value().toString().split(QLatin1Char('\n'));
        // A one-line script is used in place as an expression and needs no declaration, so it adds
        // nothing to the returned text.
        if (lines.size() == 1) {
            m_argumentFunctions.insert(i, lines.first());
            continue;
        }
        // A title that is no QML property name would not load; the numbered name always does.
        const QString title = i < titles.size() ? titles.at(i) : QString();
        const QString name = isQmlPropertyName(title) ? title : QStringLiteral("arg%1Function").arg(i);
        // If the first line contains "function", the script is taken as a function expression and
        // becomes the value of a property; otherwise its lines become the body of a new function.
        // Both forms are called as name(), so the stored call text is the same.
        const bool header = lines.first().contains(QLatin1String("function"));
        bool hasReturn = false;
        QString body;
        for (int k = 0; k < lines.size(); ++k) {
            const QString& line = lines.at(k);
            if (line.contains(QLatin1String("return")))
                hasReturn = true;
            if (k == 0 && header) {
                body += line + QLatin1Char('\n');
                continue;
            }
            const bool last = k == lines.size() - 1;
            // Once a line with "return" has been seen, the remaining lines are copied as they are.
            // Without one, the last line gets the warning after it: "var a = 1" and "a + 1" are
            // both kept and the comment follows as a third line.
            if (hasReturn || !last) {
                body += QStringLiteral("    ") + line + QLatin1Char('\n');
                continue;
            }
            // The last line stays; the warning follows it (an empty last line is replaced).
            if (!line.isEmpty())
                body += QStringLiteral("    ") + line + QLatin1Char('\n');
            body += QString::fromLatin1(noReturnWarning);
        }
        m_argumentFunctions.insert(i, name + QStringLiteral("()"));
        if (header)
            result += fill(QStringLiteral("property var %1: %2\n\n"), {name, body});
        else
            result += fill(QStringLiteral("function %1(){\n%2\n}\n\n"), {name, body});
    }
    return result;
}

QString CScriptsGenerator::objectGetter(quint32 id, CEnums::SubObject subObject)
{
    const char* where = "QString CScriptsGenerator::objectGetter(quint32, CEnums::SubObject)";
    // Id 0 never reaches the model lookup. The empty result and m_failed together make the callers
    // give up.
    if (id == 0) {
        m_failed = true;
        qWarning() << where << "Wrong base id:" << id << "subObject:" << subObject;
        return QString();
    }
    const CBase* base = m_model ? m_model->getBase(id) : nullptr;
    if (!base) {
        fail(where, QStringLiteral("No object with id %1").arg(id));
        return QString();
    }
    // The project object is the document itself; any other object is looked up from it by title.
    // The title goes through stringLiteral(), so quotes or backslashes in it cannot end the string
    // early.
    QString text = QStringLiteral("document");
    if (base->objectType() != CEnums::ObjectTypeProject)
        text += QStringLiteral(".childByName(%1)").arg(stringLiteral(base->title()));
    switch (subObject) {
    case CEnums::SubObjectDelegate:
        text += QStringLiteral(".content");
        break;
    case CEnums::SubObjectFont:
        text += QStringLiteral(".style.font");
        break;
    case CEnums::SubObjectStyle:
        text += QStringLiteral(".style");
        break;
    default:
        break;
    }
    return text;
}

QString CScriptsGenerator::propertyGetter(quint32 id, CEnums::SubObject subObject, const QString& name)
{
    // The name is joined on after a dot, so anything but an identifier would change the meaning of
    // the expression or stop it from parsing.
    if (!isIdentifier(name)) {
        fail("QString CScriptsGenerator::propertyGetter(quint32, CEnums::SubObject, QString)",
             QStringLiteral("Not a property name: %1").arg(name));
        return QString();
    }
    const QString object = objectGetter(id, subObject);
    return object.isEmpty() ? QString() : object + QLatin1Char('.') + name;
}

QString CScriptsGenerator::action(const CScriptEntry* entry)
{
    const QString name = entry->action().name();
    if (!isIdentifier(name)) {
        fail("QString CScriptsGenerator::action(const CScriptEntry *)", QStringLiteral("Not an action name: %1").arg(name));
        return QString();
    }
    const QString start = objectGetter(entry->target().id(), entry->target().spec().subObject());
    if (start.isEmpty())
        return QString();
    QStringList arguments;
    // The last three arguments belong to the condition and are not passed to the action. With five
    // arguments the bound is 5 - 4 = 1, so 0 and 1 are passed; with three the loop does not run.
    for (int i = 0; i <= entry->argumentsCount() - 4; ++i)
        arguments.append(jsCodeForArgument(entry, i));
    QString call;
    // The animated form has its own method name and takes the type and the duration, in that
    // order, after the ordinary arguments.
    if (entry->action().withAnimation) {
        arguments.append(QString::number(entry->animationType()));
        arguments.append(QString::number(entry->animationDuration()));
        call = name + QStringLiteral("WithAnimation(") + arguments.join(QLatin1Char(',')) + QLatin1Char(')');
    } else {
        call = name + QLatin1Char('(') + arguments.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    return start + QStringLiteral(".scriptAdaptor.") + call;
}

QString CScriptsGenerator::condition(const CScriptEntry* entry)
{
    const int n = entry->argumentsCount();
    if (n < 3)
        return QString();
    // The operator sits between its operands: with five arguments, 2 is the left side, 3 the
    // operator and 4 the right side. An empty operator means that the action runs without a
    // condition, which is no failure.
    const QString text = entry->argument(n - 2).getConstValue().toString();
    if (text.isEmpty())
        return QString();
    const QString token = CScriptEngine::operatorToken(text);
    for (const ConditionForm& form : conditionForms) {
        if (token == QLatin1String(form.token))
            return fill(QString::fromLatin1(form.form),
                        {jsCodeForArgument(entry, n - 3), jsCodeForArgument(entry, n - 1)});
    }
    fail("QString CScriptsGenerator::condition(const CScriptEntry *)", QStringLiteral("Unknown operator: %1").arg(text));
    return QString();
}

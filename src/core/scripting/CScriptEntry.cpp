/*
 * Turns a script entry into one line of JSON and back, and keeps an entry's type, target and
 * argument list fitting together as they are set. fromStr() first tries a strict reader built on
 * CJsonCursor, which gives up on anything unusual; the text then goes to a second reader built on
 * QJsonDocument, whose verdict is final. Both readers start from a default entry, so an absent key
 * means the default. They have to agree on limits and defaults, because a text may take either
 * way. The setters refuse bad input without changing the entry, while isValid() is what tells
 * whether an entry is complete enough to use.
 */
#include "CScriptEntry.h"

#include "CJsonCursor.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <limits>

namespace {

// readPlainEntry() spells these key names again as literals, so a renamed key has to change in
// both places. Otherwise the strict reader would give up on each text that holds the new name.
const QLatin1String keyType("type");
const QLatin1String keySource("source");
const QLatin1String keyTarget("target");
const QLatin1String keyEvent("event");
const QLatin1String keyAction("action");
const QLatin1String keyArguments("args");
const QLatin1String keyDelay("delay");
const QLatin1String keyRepeats("repeats");
const QLatin1String keyInterval("interval");
const QLatin1String keyAnimationType("animType");
const QLatin1String keyAnimationDuration("animDur");

// A whole number in [minimum, maximum]; an absent key keeps *result.
bool readNumber(const QJsonObject& json, QLatin1String key, double minimum, double maximum, double* result)
{
    const QJsonValue value = json.value(key);
    // Only a missing key counts as absent. A JSON null is a present value that is not a number, so
    // it is refused below.
    if (value.isUndefined())
        return true;
    const double number = value.toDouble();
    if (!value.isDouble() || std::floor(number) != number || number < minimum || number > maximum)
        return false;
    *result = number;
    return true;
}

bool readUInt(const QJsonObject& json, QLatin1String key, uint* result)
{
    // The current value goes in and comes back unchanged when the key is absent, since a double
    // holds each 32-bit integer exactly. The range check comes before the cast because converting
    // a double outside the target's range is undefined.
    double number = *result;
    if (!readNumber(json, key, 0, std::numeric_limits<uint>::max(), &number))
        return false;
    *result = static_cast<uint>(number);
    return true;
}

bool readInt(const QJsonObject& json, QLatin1String key, int* result)
{
    double number = *result;
    if (!readNumber(json, key, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), &number))
        return false;
    *result = static_cast<int>(number);
    return true;
}

bool readObject(const QJsonObject& json, QLatin1String key, CScriptObject* object)
{
    const QJsonValue value = json.value(key);
    if (value.isUndefined())
        return true;
    // A value that is not a string reaches fromString() as an empty text, and fromString() decides
    // whether that passes. The object is overwritten even on failure, so the caller must discard
    // it then.
    bool ok = false;
    *object = CScriptObject::fromString(value.toString(), &ok);
    return ok;
}

bool readMethod(const QJsonObject& json, QLatin1String key, CScriptMethod* method)
{
    const QJsonValue value = json.value(key);
    if (value.isUndefined())
        return true;
    bool ok = false;
    *method = CScriptMethod::fromJson(value.toObject(), &ok);
    // toObject() turns any other kind of value into an empty object, which fromJson() might
    // accept. The isObject() test refuses a number or a string standing where a method belongs.
    return ok && value.isObject();
}

bool readArguments(const QJsonObject& json, QVector<CScriptArgument>* arguments)
{
    const QJsonValue value = json.value(keyArguments);
    if (value.isUndefined())
        return true;
    const QJsonArray texts = value.toArray();
    // toArray() gives an empty array for a value of another kind, so without isArray() a wrong
    // value would pass as "no arguments". A list that is too long is refused whole, not cut.
    if (!value.isArray() || texts.size() > CScriptEntry::maxArguments)
        return false;
    for (const QJsonValue text : texts) {
        bool ok = false;
        arguments->append(CScriptArgument::fromString(text.toString(), &ok));
        // A number in the list becomes an empty text in toString(). The isString() test refuses it
        // whatever fromString() made of that text.
        if (!ok || !text.isString())
            return false;
    }
    return true;
}

// The method keys of the plain reader, one bit each so that a repeated key is seen.
enum MethodKey : unsigned {
    MethodAnimation = 1u << 0,
    MethodName = 1u << 1,
    MethodRanges = 1u << 2,
    MethodSpec = 1u << 3,
    MethodTextArea = 1u << 4,
    MethodTitle = 1u << 5,
    MethodTitles = 1u << 6,
    MethodTooltip = 1u << 7,
    MethodTypes = 1u << 8,
};

// Marks a key as seen and fails when it was seen before. With seen at 0, key 2 sets seen to 2 and
// passes; a second key 2 finds its bit set and fails. Callers put it before the read in an &&
// chain, so a repeated value is not even read and the text goes to the JSON reader, which settles
// duplicates its own way.
bool firstTime(unsigned* seen, unsigned key)
{
    if (*seen & key)
        return false;
    *seen |= key;
    return true;
}

bool readEntryPlainTexts(CJsonCursor& json, QStringList* texts)
{
    if (!json.enterArray())
        return false;
    while (json.nextItem()) {
        QString text;
        if (!json.readString(&text))
            return false;
        texts->append(text);
    }
    // The loop ends both at the end of the array and on malformed text, so failed() has to tell
    // the two apart.
    return !json.failed();
}

// As boundFromJson of the method reader: integers within int stay int, others are doubles.
bool readPlainBound(CJsonCursor& json, QVariant* bound)
{
    // The first character picks the reader: n for null, a quote for a string, and anything else
    // must be an integer. What readInteger() does not accept makes the whole entry fall back to
    // the JSON reader.
    const QChar c = json.peek();
    if (c == QLatin1Char('n')) {
        *bound = QVariant();
        return json.readNull();
    }
    if (c == QLatin1Char('"')) {
        QString text;
        if (!json.readString(&text))
            return false;
        *bound = text;
        return true;
    }
    qint64 number = 0;
    if (!json.readInteger(&number))
        return false;
    // For example 100 is kept as an int, while 3000000000 exceeds the int maximum 2147483647 and
    // becomes a double. The variant's type has to match what the method reader produces, or the
    // same text would give different entries by the two ways.
    const bool inInt = number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
    *bound = inInt ? QVariant(static_cast<int>(number)) : QVariant(static_cast<double>(number));
    return true;
}

bool readPlainRanges(CJsonCursor& json, QList<CScriptMethod::Range>* ranges)
{
    if (!json.enterArray())
        return false;
    while (json.nextItem()) {
        CScriptMethod::Range range;
        // A range is an array of exactly two bounds. The third nextItem() must find nothing, so
        // [1,2,3] is refused, and [1] already stops at the second one. The failed() test follows
        // because nextItem() also returns false on malformed text.
        if (!json.enterArray() || !json.nextItem() || !readPlainBound(json, &range.first) || !json.nextItem() ||
            !readPlainBound(json, &range.second) || json.nextItem() || json.failed())
            return false;
        ranges->append(range);
    }
    return !json.failed();
}

// A method in the plain form with every value of its expected kind, each key once; anything
// else is left to CScriptMethod::fromJson.
bool readPlainMethod(CJsonCursor& json, CScriptMethod* method)
{
    if (!json.enterObject())
        return false;
    // The mask is local to the call, so the event and the action of one entry each have their own
    // and may hold the same keys.
    unsigned seen = 0;
    QStringView key;
    QString specText;
    while (json.nextMember(&key)) {
        // Stays false for a key that no branch knows, which ends the read below. The setters in
        // the branches also run after a failed read, with an empty value; that has no effect on
        // the result because the caller drops the method when this returns false.
        bool read = false;
        QString text;
        if (key == QLatin1String("anim")) {
            read = firstTime(&seen, MethodAnimation) && json.readBool(&method->withAnimation);
        } else if (key == QLatin1String("text")) {
            read = firstTime(&seen, MethodTextArea) && json.readBool(&method->textArea);
        } else if (key == QLatin1String("name")) {
            read = firstTime(&seen, MethodName) && json.readString(&text);
            method->setName(text);
        } else if (key == QLatin1String("title")) {
            read = firstTime(&seen, MethodTitle) && json.readString(&text);
            method->setTitle(text);
        } else if (key == QLatin1String("tooltip")) {
            read = firstTime(&seen, MethodTooltip) && json.readString(&text);
            method->setTooltip(text);
        } else if (key == QLatin1String("spec")) {
            read = firstTime(&seen, MethodSpec) && json.readString(&specText);
        } else if (key == QLatin1String("types")) {
            QStringList texts;
            read = firstTime(&seen, MethodTypes) && readEntryPlainTexts(json, &texts);
            method->setArgumentTypes(texts);
        } else if (key == QLatin1String("titles")) {
            QStringList texts;
            read = firstTime(&seen, MethodTitles) && readEntryPlainTexts(json, &texts);
            method->setArgumentTitles(texts);
        } else if (key == QLatin1String("ranges")) {
            QList<CScriptMethod::Range> ranges;
            read = firstTime(&seen, MethodRanges) && readPlainRanges(json, &ranges);
            method->setArgumentRanges(ranges);
        }
        if (!read)
            return false;
    }
    if (json.failed())
        return false;
    // The spec is parsed only when its key was there. Without this test an absent key would pass
    // an empty text to fromString() instead of keeping the method's default spec.
    if (seen & MethodSpec) {
        bool ok = false;
        method->setSpec(CScriptObjectSpec::fromString(specText, &ok));
        return ok;
    }
    return true;
}

// The fields of an entry as the plain reader finds them, starting from an entry's defaults.
struct PlainEntry
{
    // Copies the defaults from a real entry instead of repeating them here, so that a key missing
    // from the text gives the same value as in the JSON reader, which also starts from a default
    // entry.
    explicit PlainEntry(const CScriptEntry& defaults)
        : type(defaults.type()), source(defaults.source()), target(defaults.target()), event(defaults.event()),
          action(defaults.action()), arguments(defaults.arguments()), delay(defaults.delay()),
          repeats(defaults.repeats()), interval(defaults.repeatInterval()), animationType(defaults.animationType()),
          animationDuration(defaults.animationDuration())
    {
    }

    // Held as a plain int because the number in the text need not be one of the enum's values;
    // fromStr() casts it.
    int type;
    CScriptObject source;
    CScriptObject target;
    CScriptMethod event;
    CScriptMethod action;
    QVector<CScriptArgument> arguments;
    uint delay;
    uint repeats;
    uint interval;
    int animationType;
    int animationDuration;
};

enum EntryKey : unsigned {
    EntryAction = 1u << 0,
    EntryAnimationDuration = 1u << 1,
    EntryAnimationType = 1u << 2,
    EntryArguments = 1u << 3,
    EntryDelay = 1u << 4,
    EntryEvent = 1u << 5,
    EntryInterval = 1u << 6,
    EntryRepeats = 1u << 7,
    EntrySource = 1u << 8,
    EntryTarget = 1u << 9,
    EntryType = 1u << 10,
};

// Reads into int or uint by comparing in qint64 before narrowing. For uint, -1 and 4294967296 are
// refused and 4294967295 is accepted. Number must be a type whose limits fit in qint64, or the
// comparison itself would go wrong.
template <typename Number> bool readPlainNumber(CJsonCursor& json, Number* result)
{
    qint64 number = 0;
    if (!json.readInteger(&number) || number < qint64(std::numeric_limits<Number>::min()) ||
        number > qint64(std::numeric_limits<Number>::max()))
        return false;
    *result = static_cast<Number>(number);
    return true;
}

bool readPlainObject(CJsonCursor& json, CScriptObject* object)
{
    QString text;
    // Stays false when no string could be read, so one result covers both a wrong kind of value
    // and a text that fromString() refuses.
    bool ok = false;
    if (json.readString(&text))
        *object = CScriptObject::fromString(text, &ok);
    return ok;
}

bool readPlainArguments(CJsonCursor& json, QVector<CScriptArgument>* arguments)
{
    if (!json.enterArray())
        return false;
    while (json.nextItem()) {
        QString text;
        bool ok = false;
        // The size is tested before the append, so the list can reach maxArguments but not pass
        // it, the same limit as in readArguments().
        if (!json.readString(&text) || arguments->size() == CScriptEntry::maxArguments)
            return false;
        arguments->append(CScriptArgument::fromString(text, &ok));
        if (!ok)
            return false;
    }
    return !json.failed();
}

// True for an entry in the plain form whose every field reads as the JSON reader would read
// it. False says nothing about the text: the JSON reader then decides.
bool readPlainEntry(QStringView text, PlainEntry* entry)
{
    CJsonCursor json(text);
    if (!json.enterObject())
        return false;
    unsigned seen = 0;
    QStringView key;
    while (json.nextMember(&key)) {
        bool read = false;
        if (key == QLatin1String("type"))
            read = firstTime(&seen, EntryType) && readPlainNumber(json, &entry->type);
        else if (key == QLatin1String("source"))
            read = firstTime(&seen, EntrySource) && readPlainObject(json, &entry->source);
        else if (key == QLatin1String("target"))
            read = firstTime(&seen, EntryTarget) && readPlainObject(json, &entry->target);
        else if (key == QLatin1String("event"))
            read = firstTime(&seen, EntryEvent) && readPlainMethod(json, &entry->event);
        else if (key == QLatin1String("action"))
            read = firstTime(&seen, EntryAction) && readPlainMethod(json, &entry->action);
        else if (key == QLatin1String("args"))
            read = firstTime(&seen, EntryArguments) && readPlainArguments(json, &entry->arguments);
        else if (key == QLatin1String("delay"))
            read = firstTime(&seen, EntryDelay) && readPlainNumber(json, &entry->delay);
        else if (key == QLatin1String("repeats"))
            read = firstTime(&seen, EntryRepeats) && readPlainNumber(json, &entry->repeats);
        else if (key == QLatin1String("interval"))
            read = firstTime(&seen, EntryInterval) && readPlainNumber(json, &entry->interval);
        else if (key == QLatin1String("animType"))
            read = firstTime(&seen, EntryAnimationType) && readPlainNumber(json, &entry->animationType);
        else if (key == QLatin1String("animDur"))
            read = firstTime(&seen, EntryAnimationDuration) && readPlainNumber(json, &entry->animationDuration);
        // An unknown key ends the strict read too. It does not make the entry invalid, because the
        // JSON reader looks up the keys it knows and ignores the others.
        if (!read)
            return false;
    }
    // Text after the closing brace has to fail here, so atEnd() is needed besides failed().
    return !json.failed() && json.atEnd();
}

} // namespace

CScriptEntry::CScriptEntry(Type type) : m_type(type) {}

// Switching to SetProperty cuts the argument list to two or pads it to two. Arguments dropped this
// way do not come back when the type is set to Connection again.
void CScriptEntry::setType(Type type)
{
    m_type = type;
    if (m_type == SetProperty)
        fitSetPropertyArguments();
}

CEnums::SubObject CScriptEntry::eventPart() const
{
    // An event of a part (the content, the project's Parse settings) names its part; an event of
    // the object itself leaves the part to the source.
    const CEnums::SubObject part = m_event.spec().subObject();
    // The event's part wins only if it names a real part and the source can have that part; in
    // other cases the source's own part is used. An event of the delegate on a source that accepts
    // no delegate therefore resolves to the source's part.
    if (part != CEnums::SubObjectAny && part != CEnums::SubObjectSelf && m_source.spec().acceptsSubObject(part))
        return part;
    return m_source.spec().subObject();
}

CScriptObjectSpec CScriptEntry::eventSpec() const
{
    CScriptObjectSpec spec = m_source.spec();
    const CEnums::SubObject part = eventPart();
    // eventPart() can also return the delegate because the source itself names it. The event's
    // sub-type is taken only when the event names the delegate as well; otherwise the source keeps
    // its own sub-type.
    if (part == CEnums::SubObjectDelegate && m_event.spec().subObject() == CEnums::SubObjectDelegate)
        spec.setSubType(m_event.spec().subType());
    spec.setSubObject(part);
    return spec;
}

// Stores the action and, for a Connection, also rewrites the target's spec to the part the action
// belongs to. A target set after this call replaces that rewritten spec, so set the target first.
// An empty name is refused and changes nothing; a target that does not accept the part stays as it
// was, yet the action is stored and the result is true.
bool CScriptEntry::setAction(const CScriptMethod& action)
{
    if (action.name().isEmpty())
        return false;
    m_action = action;
    if (m_type == Connection) {
        // The call goes to the part of the target the action belongs to: the object itself,
        // its delegate (with the delegate's widget kind) or the project's Parse settings.
        const CEnums::SubObject subObject = action.spec().subObject();
        CScriptObjectSpec spec = m_target.spec();
        if (spec.acceptsSubObject(subObject)) {
            // Only a delegate carries a sub-type. For other parts -1 clears one left over from an
            // earlier delegate action.
            spec.setSubType(subObject == CEnums::SubObjectDelegate ? action.spec().subType() : -1);
            spec.setSubObject(subObject);
            m_target.setSpec(spec);
        }
    }
    return true;
}

CScriptArgument CScriptEntry::argument(int index) const
{
    // value() returns a default argument for an index out of range, so callers need no bounds
    // check.
    return m_arguments.value(index);
}

// Refuses a list longer than maxArguments as a whole and keeps the old one. It does not fit the
// list to the entry's type; isValid() reports a count that does not suit it.
bool CScriptEntry::setArguments(const QVector<CScriptArgument>& arguments)
{
    if (arguments.size() > maxArguments)
        return false;
    m_arguments = arguments;
    return true;
}

bool CScriptEntry::setArgument(int index, const CScriptArgument& argument)
{
    // Replaces an existing argument only and does not grow the list, so an index equal to the size
    // is refused.
    if (index < 0 || index >= m_arguments.size())
        return false;
    m_arguments[index] = argument;
    return true;
}

CScriptArgument CScriptEntry::propertyName() const
{
    return m_type == SetProperty ? argument(0) : CScriptArgument();
}

bool CScriptEntry::setPropertyName(const CScriptArgument& name)
{
    const QVariant value = name.getConstValue();
    // The name must be a constant, non-empty string. A constant number is refused although it
    // could be turned into text, because the check is on the variant's own type.
    if (name.type() != CScriptArgument::Const || value.userType() != QMetaType::QString ||
        value.toString().isEmpty())
        return false;
    // Makes sure index 0 exists before it is written; on an empty list the next line would be out
    // of range.
    fitSetPropertyArguments();
    m_arguments[0] = name;
    return true;
}

// Brings the list to exactly two arguments: five are cut to two, and one is kept and followed by a
// padding argument. resize() is used only to shrink, since growing with it would add default
// arguments instead of empty constants. A padded name has an empty text, so isValid() stays false
// until a name is set.
void CScriptEntry::fitSetPropertyArguments()
{
    m_arguments.resize(qMin(m_arguments.size(), 2));
    while (m_arguments.size() < 2)
        m_arguments.append(CScriptArgument::createConstArg(QVariant()));
}

bool CScriptEntry::isValid() const
{
    if (m_source.isNone() || m_target.isNone())
        return false;
    switch (m_type) {
    case Connection:
        // A Connection needs at least three arguments besides its event and action names, while
        // SetProperty below needs exactly two, the first being a constant name. A list left over
        // from the other type therefore fails.
        return !m_event.name().isEmpty() && !m_action.name().isEmpty() && m_arguments.size() >= 3;
    case SetProperty:
        return m_arguments.size() == 2 && m_arguments.at(0).type() == CScriptArgument::Const &&
               !m_arguments.at(0).getConstValue().toString().isEmpty();
    }
    // Reached when the type is neither enumerator, which can happen because fromStr() casts the
    // stored number without checking it.
    return false;
}

QString CScriptEntry::toString(bool full) const
{
    Q_UNUSED(full)
    QJsonArray arguments;
    for (const CScriptArgument& argument : m_arguments)
        arguments.append(argument.toString());
    // All eleven keys are written, defaults included, so a stored entry does not change its
    // meaning if a default changes later. The order of the inserts does not show in the text, as
    // QJsonObject keeps its keys sorted.
    QJsonObject json;
    json.insert(keyType, static_cast<int>(m_type));
    json.insert(keySource, m_source.toString());
    json.insert(keyTarget, m_target.toString());
    json.insert(keyEvent, m_event.toJson());
    json.insert(keyAction, m_action.toJson());
    json.insert(keyArguments, arguments);
    // QJsonValue has no constructor for uint, so the call would be ambiguous without the cast.
    // Through qint64 the whole uint range is kept, up to 4294967295, which an int would not hold.
    json.insert(keyDelay, static_cast<qint64>(m_delay));
    json.insert(keyRepeats, static_cast<qint64>(m_repeats));
    json.insert(keyInterval, static_cast<qint64>(m_repeatInterval));
    json.insert(keyAnimationType, animationType());
    json.insert(keyAnimationDuration, animationDuration());
    return QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact));
}

// Returns the entry read from the text, or a default entry with *ok false when the text is
// refused. "{}" is accepted and gives the defaults, so *ok says that the text could be read, not
// that the entry is complete; isValid() answers that. ok may be null.
CScriptEntry CScriptEntry::fromStr(const QString& text, bool* ok)
{
    // Entries as they are written are read without a JSON document; other texts, malformed
    // ones included, take the general way below.
    {
        CScriptEntry entry;
        // The strict reader fills this separate struct, so a read that stops halfway leaves
        // nothing behind for the JSON reader, which starts from a new entry.
        PlainEntry plain(entry);
        if (readPlainEntry(text, &plain)) {
            entry.m_type = static_cast<Type>(plain.type);
            entry.m_source = plain.source;
            entry.m_target = plain.target;
            entry.m_event = plain.event;
            entry.m_action = plain.action;
            entry.m_arguments = plain.arguments;
            entry.m_delay = plain.delay;
            entry.m_repeats = plain.repeats;
            entry.m_repeatInterval = plain.interval;
            entry.setAnimationType(plain.animationType);
            entry.setAnimationDuration(plain.animationDuration);
            if (ok)
                *ok = true;
            return entry;
        }
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    // A text that failed to parse or holds an array gives an empty object here. The first two
    // tests of the chain below must stay, since an empty object on its own would read as a valid
    // entry made of defaults.
    const QJsonObject json = document.object();
    CScriptEntry entry;
    int type = entry.m_type;
    // The animation values go through local variables because they are stored with their setters,
    // here as in the strict way, and so both ways treat them alike.
    int animationType = entry.animationType();
    int animationDuration = entry.animationDuration();
    const bool valid =
        error.error == QJsonParseError::NoError && document.isObject() && readInt(json, keyType, &type) &&
        readObject(json, keySource, &entry.m_source) && readObject(json, keyTarget, &entry.m_target) &&
        readMethod(json, keyEvent, &entry.m_event) && readMethod(json, keyAction, &entry.m_action) &&
        readArguments(json, &entry.m_arguments) && readUInt(json, keyDelay, &entry.m_delay) &&
        readUInt(json, keyRepeats, &entry.m_repeats) &&
        readUInt(json, keyInterval, &entry.m_repeatInterval) &&
        readInt(json, keyAnimationType, &animationType) &&
        readInt(json, keyAnimationDuration, &animationDuration);
    if (ok)
        *ok = valid;
    // The chain stops at the first bad field, with the earlier ones already written into entry. A
    // new default entry is returned so that no caller gets a half-read one.
    if (!valid)
        return CScriptEntry();
    // Fields are taken as stored: no alignment or normalisation on reading.
    entry.m_type = static_cast<Type>(type);
    entry.setAnimationType(animationType);
    entry.setAnimationDuration(animationDuration);
    return entry;
}

void CScriptEntry::registerMetaTypes()
{
    // The static's initialiser runs once, even if several threads call this at the same time, and
    // later calls do nothing. The names allow lookup by type name, and the comparators let two
    // QVariants that hold these types be compared by value.
    static const bool registered = [] {
        qRegisterMetaType<CScriptObjectSpec>("CScriptObjectSpec");
        qRegisterMetaType<CScriptObject>("CScriptObject");
        qRegisterMetaType<CScriptArgument>("CScriptArgument");
        qRegisterMetaType<CScriptMethod>("CScriptMethod");
        qRegisterMetaType<CScriptEntry>("CScriptEntry");
        qRegisterMetaType<QVector<CScriptArgument>>("QVector<CScriptArgument>");
        qRegisterMetaType<QVector<CScriptMethod>>("QVector<CScriptMethod>");
        qRegisterMetaType<QVector<CScriptEntry>>("QVector<CScriptEntry>");
        QMetaType::registerEqualsComparator<CScriptObjectSpec>();
        QMetaType::registerEqualsComparator<CScriptObject>();
        QMetaType::registerEqualsComparator<CScriptArgument>();
        QMetaType::registerEqualsComparator<CScriptMethod>();
        QMetaType::registerEqualsComparator<CScriptEntry>();
        return true;
    }();
    Q_UNUSED(registered)
}

namespace {
// Registration when the library loads, before any queued connection can carry the types.
const struct ScriptMetaTypesRegistrar
{
    ScriptMetaTypesRegistrar() { CScriptEntry::registerMetaTypes(); }
} scriptMetaTypesRegistrar;
} // namespace

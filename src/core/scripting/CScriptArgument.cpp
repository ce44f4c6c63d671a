/*
 * Holds one argument of a script entry and converts it to and from the text "<type>|<payload>".
 * The type decides which fields count: constants, event indexes and code share one variant, while
 * properties and animations have fields of their own. payload() and setPayload() mirror each other
 * for each type, and toString() and fromString() add the type name around them, so a change to one
 * side needs the same change to the other. The last functions pack a sub-object and a property
 * name into a set-property action code and read it back.
 */
#include "CScriptArgument.h"

#include <QLocale>
#include <QStringList>
#include <QtDebug>

namespace {

const QLatin1Char typeSeparator('|');
const QLatin1Char fieldSeparator(':');
const QLatin1String setPropertyPrefix("setProperty");
const int subObjectDigits = 4;
// Longest QVariant type name looked for in front of a constant's text.
const int maxTypeNameLength = 256;

// The empty constant is always an empty QString, whatever it was made from.
QVariant normalisedConst(const QVariant& value)
{
    // Treating an invalid variant and an empty text alike keeps a constant the same after storing,
    // since both are written as an empty payload.
    if (!value.isValid() || (value.userType() == QMetaType::QString && value.toString().isEmpty()))
        return QVariant(QString());
    return value;
}

bool isSubObject(int value)
{
    return value >= CEnums::SubObjectAny && value <= CEnums::SubObjectNone;
}

QString constPayload(const QVariant& value)
{
    if (!value.isValid())
        return QString();
    const int type = value.userType();
    QString text;
    if (type == QMetaType::QString) {
        text = value.toString();
        if (text.isEmpty())
            return QString();
    } else if (type == QMetaType::Double || type == QMetaType::Float) {
        // The shortest form that reads back to the same double: 0.1 is stored as "double:0.1",
        // without rounding loss or surplus digits.
        text = QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    } else {
        QVariant converted(value);
        if (!converted.convert(QMetaType::QString))
            qWarning() << "CScriptArgument: a constant of type" << value.typeName()
                       << "has no text form and cannot be stored";
        text = converted.toString();
    }
    // The type name goes in front so that reading restores the type: the number 5 gives "int:5"
    // and the text 5 gives "QString:5".
    return QString::fromLatin1(value.typeName()) + fieldSeparator + text;
}

// Reads "<type name>:<text>". The type name is the shortest prefix that names a known type, so a
// text may itself start with ':' and scoped type names ("A::B") still read.
bool readConstPayload(const QString& payload, QVariant* result)
{
    if (payload.isEmpty()) {
        *result = QVariant(QString());
        return true;
    }
    // Tries longer and longer prefixes. "QString::x" stops at "QString" and leaves the text ":x";
    // for "A::B:x" the prefixes "A" and "A:" are unknown, so a registered "A::B" is found next. A
    // payload that starts with ':' or has none fails at once, and the length limit bounds the
    // lookups for long texts.
    for (int sep = payload.indexOf(fieldSeparator); sep > 0 && sep <= maxTypeNameLength;
         sep = payload.indexOf(fieldSeparator, sep + 1)) {
        const int typeId = QMetaType::type(payload.left(sep).toLatin1().constData());
        if (typeId == QMetaType::UnknownType)
            continue;
        const QString text = payload.mid(sep + 1);
        QVariant value(text);
        if (typeId == QMetaType::Bool) {
            // Checked by hand because QVariant would turn almost any text into true; here
            // "bool:maybe" is rejected.
            if (text != QLatin1String("true") && text != QLatin1String("false"))
                return false;
            value = QVariant(text == QLatin1String("true"));
        } else if (typeId != QMetaType::QString && !value.convert(typeId)) {
            return false;
        }
        *result = normalisedConst(value);
        return true;
    }
    return false;
}

} // namespace

CScriptArgument::CScriptArgument(Type type, const QVariant& value) : m_type(type)
{
    // setValue() switches on the type, which the initialiser list has already set. For Property
    // and Animation the value is therefore parsed as a payload text.
    setValue(value);
}

CScriptArgument CScriptArgument::createConstArg(const QVariant& value)
{
    return CScriptArgument(Const, value);
}

CScriptArgument CScriptArgument::createEventArg(int index)
{
    return CScriptArgument(Event, index);
}

CScriptArgument CScriptArgument::createPropertyArg(quint32 objId, const QString& name)
{
    return createPropertyArg(objId, CEnums::SubObjectSelf, name);
}

CScriptArgument CScriptArgument::createPropertyArg(quint32 objId, CEnums::SubObject subObject,
                                                   const QString& name)
{
    CScriptArgument argument;
    argument.m_type = Property;
    argument.m_objId = objId;
    argument.m_subObject = subObject;
    argument.m_name = name;
    return argument;
}

CScriptArgument CScriptArgument::createDelegatePropertyArg(quint32 objId, const QString& name)
{
    return createPropertyArg(objId, CEnums::SubObjectDelegate, name);
}

CScriptArgument CScriptArgument::createJsCodeArg(const QString& code)
{
    return CScriptArgument(ScriptCode, code);
}

CScriptArgument CScriptArgument::createAnimationArg(int animationType, int duration)
{
    CScriptArgument argument;
    argument.m_type = Animation;
    argument.m_animationType = animationType;
    argument.m_animationDuration = duration;
    return argument;
}

void CScriptArgument::setType(Type type)
{
    m_type = type;
    // The stored value survives a change of type, so one set under another type must be normalised
    // on becoming a constant.
    if (m_type == Const)
        m_value = normalisedConst(m_value);
}

QString CScriptArgument::typeStr() const
{
    // These names are part of the stored text and fromString() compares against them, so changing
    // one makes arguments saved with the old name unreadable.
    switch (m_type) {
    case Invalid:
        return QStringLiteral("Invalid");
    case Event:
        return QStringLiteral("Event");
    case Const:
        return QStringLiteral("Const");
    case Property:
        return QStringLiteral("Property");
    case ScriptCode:
        return QStringLiteral("Script code");
    case Animation:
        return QStringLiteral("Animation");
    }
    return QStringLiteral("Invalid");
}

QVariant CScriptArgument::value() const
{
    // These two types keep nothing in the variant, so their value is the payload text, the same
    // form that setValue() accepts for them.
    if (m_type == Property || m_type == Animation)
        return payload();
    return m_value;
}

void CScriptArgument::setValue(const QVariant& value)
{
    switch (m_type) {
    case Property:
    case Animation:
        // The result is not passed on: a text that does not parse leaves the previous fields in
        // place.
        setPayload(value.toString());
        break;
    case Const:
        m_value = normalisedConst(value);
        break;
    case Invalid:
    case Event:
    case ScriptCode:
        m_value = value;
        break;
    }
}

QVariant CScriptArgument::getConstValue() const
{
    return m_type == Const ? m_value : QVariant();
}

QString CScriptArgument::jsCode() const
{
    return (m_type == ScriptCode || m_type == Const) ? m_value.toString() : QString();
}

void CScriptArgument::setJsCode(const QString& code)
{
    if (m_type == ScriptCode)
        m_value = code;
    else if (m_type == Const)
        m_value = normalisedConst(code);
}

QString CScriptArgument::payload() const
{
    switch (m_type) {
    case Invalid:
        break;
    case Event:
        return QString::number(m_value.toInt());
    case Const:
        return constPayload(m_value);
    case Property:
        // The name is inserted last, so a '%1' inside it is not taken for a placeholder.
        return QStringLiteral("%1:%2:%3").arg(m_objId).arg(static_cast<int>(m_subObject)).arg(m_name);
    case ScriptCode:
        return m_value.toString();
    case Animation:
        return QStringLiteral("%1:%2").arg(m_animationType).arg(m_animationDuration);
    }
    return QString();
}

// Reads what payload() writes for the current type, so the type must be set beforehand. Fields are
// assigned after the whole text has been checked; on false the argument is unchanged.
bool CScriptArgument::setPayload(const QString& payload)
{
    switch (m_type) {
    case Invalid:
        return payload.isEmpty();
    case Event: {
        bool ok = false;
        const int index = payload.toInt(&ok);
        if (ok)
            m_value = index;
        return ok;
    }
    case Const: {
        QVariant value;
        if (!readConstPayload(payload, &value))
            return false;
        m_value = value;
        return true;
    }
    case Property: {
        const int first = payload.indexOf(fieldSeparator);
        const int second = payload.indexOf(fieldSeparator, first + 1);
        // Just the first two colons separate fields. The name takes the rest, so it may contain
        // colons itself or be empty.
        if (first < 0 || second < 0)
            return false;
        bool idOk = false;
        bool subObjectOk = false;
        const quint32 objId = payload.left(first).toUInt(&idOk);
        const int subObject = payload.mid(first + 1, second - first - 1).toInt(&subObjectOk);
        // The range check comes before the cast below, so a number outside the enum's bounds never
        // becomes a sub-object.
        if (!idOk || !subObjectOk || !isSubObject(subObject))
            return false;
        m_objId = objId;
        m_subObject = static_cast<CEnums::SubObject>(subObject);
        m_name = payload.mid(second + 1);
        return true;
    }
    case ScriptCode:
        m_value = payload;
        return true;
    case Animation: {
        const QStringList parts = payload.split(fieldSeparator);
        bool typeOk = false;
        bool durationOk = false;
        // value() gives an empty text for a missing part, which fails as a number, so a short list
        // needs no check first. "-1:250" gives type -1 and duration 250; "-1:250:3" is refused for
        // its third part.
        const int animationType = parts.value(0).toInt(&typeOk);
        const int duration = parts.value(1).toInt(&durationOk);
        if (parts.size() != 2 || !typeOk || !durationOk)
            return false;
        m_animationType = animationType;
        m_animationDuration = duration;
        return true;
    }
    }
    return false;
}

QString CScriptArgument::toString() const
{
    return typeStr() + typeSeparator + payload();
}

CScriptArgument CScriptArgument::fromString(const QString& text, bool* ok)
{
    CScriptArgument result;
    bool valid = false;
    // Splits at the first '|', so code or constants may contain the character: "Script code|a ||
    // b" keeps "a || b" whole.
    const int separator = text.indexOf(typeSeparator);
    if (separator >= 0) {
        const QString typeName = text.left(separator);
        // Relies on the enum running without gaps from Invalid to Animation; a type added after
        // Animation would not be recognised until this bound moves.
        for (int type = Invalid; type <= Animation; ++type) {
            CScriptArgument candidate;
            candidate.m_type = static_cast<Type>(type);
            if (candidate.typeStr() != typeName)
                continue;
            if (candidate.m_type == Const)
                candidate.m_value = QVariant(QString());
            // A known type with a bad payload, such as "Event|x", leaves the default argument as
            // the result and reports false, just as an unknown type does.
            valid = candidate.setPayload(text.mid(separator + 1));
            if (valid)
                result = candidate;
            break;
        }
    }
    if (ok)
        *ok = valid;
    return result;
}

QString CScriptArgument::setPropertyActionPrefix()
{
    return setPropertyPrefix;
}

QString CScriptArgument::setPropertyActionCode(CEnums::SubObject subObject)
{
    // The number is padded to the fixed width that the parser cuts out again: 3 gives
    // "setProperty0003", and the name argument can follow without a separator.
    return setPropertyPrefix +
           QStringLiteral("%1").arg(static_cast<int>(subObject), subObjectDigits, 10, QLatin1Char('0'));
}

QString CScriptArgument::setPropertyActionCode(CEnums::SubObject subObject, const CScriptArgument& name)
{
    return setPropertyActionCode(subObject) + name.toString();
}

bool CScriptArgument::parseSetPropertyActionCode(const QString& code, CEnums::SubObject* subObject,
                                                 CScriptArgument* name)
{
    if (!code.startsWith(setPropertyPrefix))
        return false;
    const QString digits = code.mid(setPropertyPrefix.size(), subObjectDigits);
    // A code that ends early yields fewer characters here and is refused.
    if (digits.size() != subObjectDigits)
        return false;
    // Digits are checked one by one because toInt() alone would also accept a sign, as in "+012".
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    const int value = digits.toInt();
    if (!isSubObject(value))
        return false;
    const QString rest = code.mid(setPropertyPrefix.size() + subObjectDigits);
    CScriptArgument nameArgument;
    // A code without a name part is valid and gives a default argument; a name part that is there
    // must parse.
    if (!rest.isEmpty()) {
        bool ok = false;
        nameArgument = fromString(rest, &ok);
        if (!ok)
            return false;
    }
    // Outputs are written after the last check, so a refused code leaves them untouched. Either
    // pointer may be null when the caller does not need that part.
    if (subObject)
        *subObject = static_cast<CEnums::SubObject>(value);
    if (name)
        *name = nameArgument;
    return true;
}

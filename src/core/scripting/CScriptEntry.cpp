#include "CScriptEntry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <limits>

namespace {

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
    return ok && value.isObject();
}

bool readArguments(const QJsonObject& json, QVector<CScriptArgument>* arguments)
{
    const QJsonValue value = json.value(keyArguments);
    if (value.isUndefined())
        return true;
    const QJsonArray texts = value.toArray();
    if (!value.isArray() || texts.size() > CScriptEntry::maxArguments)
        return false;
    for (const QJsonValue text : texts) {
        bool ok = false;
        arguments->append(CScriptArgument::fromString(text.toString(), &ok));
        if (!ok || !text.isString())
            return false;
    }
    return true;
}

} // namespace

CScriptEntry::CScriptEntry(Type type) : m_type(type) {}

void CScriptEntry::setType(Type type)
{
    m_type = type;
    if (m_type == SetProperty)
        fitSetPropertyArguments();
}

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
            spec.setSubType(subObject == CEnums::SubObjectDelegate ? action.spec().subType() : -1);
            spec.setSubObject(subObject);
            m_target.setSpec(spec);
        }
    }
    return true;
}

CScriptArgument CScriptEntry::argument(int index) const
{
    return m_arguments.value(index);
}

bool CScriptEntry::setArguments(const QVector<CScriptArgument>& arguments)
{
    if (arguments.size() > maxArguments)
        return false;
    m_arguments = arguments;
    return true;
}

bool CScriptEntry::setArgument(int index, const CScriptArgument& argument)
{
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
    if (name.type() != CScriptArgument::Const || value.userType() != QMetaType::QString ||
        value.toString().isEmpty())
        return false;
    fitSetPropertyArguments();
    m_arguments[0] = name;
    return true;
}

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
        return !m_event.name().isEmpty() && !m_action.name().isEmpty() && m_arguments.size() >= 3;
    case SetProperty:
        return m_arguments.size() == 2 && m_arguments.at(0).type() == CScriptArgument::Const &&
               !m_arguments.at(0).getConstValue().toString().isEmpty();
    }
    return false;
}

QString CScriptEntry::toString(bool full) const
{
    Q_UNUSED(full)
    QJsonArray arguments;
    for (const CScriptArgument& argument : m_arguments)
        arguments.append(argument.toString());
    QJsonObject json;
    json.insert(keyType, static_cast<int>(m_type));
    json.insert(keySource, m_source.toString());
    json.insert(keyTarget, m_target.toString());
    json.insert(keyEvent, m_event.toJson());
    json.insert(keyAction, m_action.toJson());
    json.insert(keyArguments, arguments);
    json.insert(keyDelay, static_cast<qint64>(m_delay));
    json.insert(keyRepeats, static_cast<qint64>(m_repeats));
    json.insert(keyInterval, static_cast<qint64>(m_repeatInterval));
    json.insert(keyAnimationType, animationType());
    json.insert(keyAnimationDuration, animationDuration());
    return QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact));
}

CScriptEntry CScriptEntry::fromStr(const QString& text, bool* ok)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    const QJsonObject json = document.object();
    CScriptEntry entry;
    int type = entry.m_type;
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

#pragma once

#include "CEnums.h"
#include "CoreExport.h"

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVariant>

// One argument of a script entry: a constant, an index into the event's arguments, a property
// of an object, a piece of script code, or an animation (easing type and duration).
//
// Text form: typeStr() + "|" + payload, with the payload
//   Const        "" for the empty constant, else "<QVariant type name>:<text>"
//   Event        "<index>"
//   Property     "<objId>:<subObject>:<name>"
//   Script code  the code as it is (everything after the first "|")
//   Animation    "<type>:<duration>"
//   Invalid      ""
class QUILLORA_CORE_EXPORT CScriptArgument
{
    Q_GADGET

public:
    enum Type { Invalid = 0, Event = 1, Const = 2, Property = 3, ScriptCode = 4, Animation = 5 };
    Q_ENUM(Type)

    CScriptArgument() = default;
    // For Property and Animation the value is read as the payload of the text form
    // ("<objId>:<subObject>:<name>", "<type>:<duration>"); for the other types it is the value.
    CScriptArgument(Type type, const QVariant& value);

    // An invalid QVariant or an empty text give the empty constant (an empty QString).
    static CScriptArgument createConstArg(const QVariant& value);
    static CScriptArgument createEventArg(int index);
    static CScriptArgument createPropertyArg(quint32 objId, const QString& name);
    static CScriptArgument createPropertyArg(quint32 objId, CEnums::SubObject subObject, const QString& name);
    static CScriptArgument createDelegatePropertyArg(quint32 objId, const QString& name);
    static CScriptArgument createJsCodeArg(const QString& code);
    static CScriptArgument createAnimationArg(int animationType, int duration);

    Type type() const { return m_type; }
    void setType(Type type);
    QString typeStr() const;

    // Const: the constant; Event: the index; Script code: the code; Property and Animation:
    // the payload of the text form.
    QVariant value() const;
    void setValue(const QVariant& value);

    // The constant of a Const argument; an invalid QVariant for every other type.
    QVariant getConstValue() const;

    quint32 propertyObjId() const { return m_objId; }
    void setPropertyObjId(quint32 objId) { m_objId = objId; }
    QString propertyName() const { return m_name; }
    void setPropertyName(const QString& name) { m_name = name; }
    CEnums::SubObject propertySubObject() const { return m_subObject; }
    void setPropertyObjSubObject(CEnums::SubObject subObject) { m_subObject = subObject; }

    // The code of a Script code argument, the text of a Const argument; empty otherwise.
    QString jsCode() const;
    // Sets the code of a Script code argument or the text of a Const argument (operators of
    // conditions are stored this way); other types are left unchanged.
    void setJsCode(const QString& code);

    int animationType() const { return m_animationType; }
    void setAnimationType(int animationType) { m_animationType = animationType; }
    int animationDuration() const { return m_animationDuration; }
    void setAnimationDuration(int duration) { m_animationDuration = duration; }

    QString toString() const;
    // Malformed text gives an Invalid argument and *ok false.
    static CScriptArgument fromString(const QString& text, bool* ok = nullptr);

    // The set-property action code: "setProperty" followed by the sub-object as four decimal
    // digits, then (in the second form) the text of the property name's argument.
    static QString setPropertyActionPrefix();
    static QString setPropertyActionCode(CEnums::SubObject subObject);
    static QString setPropertyActionCode(CEnums::SubObject subObject, const CScriptArgument& name);
    // Splits such a code. A code without a name part gives an Invalid name argument. False (and
    // the outputs untouched) when the text is no set-property action code.
    static bool parseSetPropertyActionCode(const QString& code, CEnums::SubObject* subObject,
                                           CScriptArgument* name);

    // Equal when the text forms are equal, so a constant's QVariant type counts.
    bool operator==(const CScriptArgument& other) const { return toString() == other.toString(); }
    bool operator!=(const CScriptArgument& other) const { return !(*this == other); }

private:
    QString payload() const;
    bool setPayload(const QString& payload);
    bool setConstPayload(const QString& payload);

    Type m_type = Invalid;
    QVariant m_value;
    quint32 m_objId = 0;
    CEnums::SubObject m_subObject = CEnums::SubObjectSelf;
    QString m_name;
    int m_animationType = -2;
    int m_animationDuration = 0;
};

Q_DECLARE_METATYPE(CScriptArgument)

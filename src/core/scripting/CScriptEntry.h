#pragma once

#include "CScriptArgument.h"
#include "CScriptMethod.h"
#include "CScriptObject.h"
#include "CoreExport.h"

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVector>

// One script entry: "when <event> of <source> happens, do <action> on <target>" (connection),
// or "set a property of <target>" (set-property). A connection's last three arguments are its
// condition (operand, operator, operand). The animation (easing type and duration) is kept
// apart from the arguments, so it never counts among them.
class QUILLORA_CORE_EXPORT CScriptEntry
{
    Q_GADGET

public:
    // Other values are tolerated and kept; such entries are never valid.
    enum Type : int { Connection = 1, SetProperty = 2 };
    Q_ENUM(Type)

    static constexpr int maxArguments = 6;

    // Source and target none, no event, action or arguments, delay 0, repeats 1, interval
    // 1000 ms, no animation.
    explicit CScriptEntry(Type type = Connection);

    Type type() const { return m_type; }
    // Making an entry a set-property entry cuts or extends its arguments to exactly two
    // (property name and value); missing ones become empty constants.
    void setType(Type type);

    const CScriptObject& source() const { return m_source; }
    void setSource(const CScriptObject& source) { m_source = source; }
    const CScriptObject& target() const { return m_target; }
    void setTarget(const CScriptObject& target) { m_target = target; }

    const CScriptMethod& event() const { return m_event; }
    void setEvent(const CScriptMethod& event) { m_event = event; }
    // The part of the source whose adaptor raises the event: the content when the event or the
    // source names it (the Actions panel keeps the block itself as the source of a content
    // event, and files saved so keep that form), else the part the source names. The engine
    // listens there and the panel looks the event up there: one rule for both.
    CEnums::SubObject eventPart() const;
    // The catalogue key of the event on its source: the source's kind with the event's part and,
    // for a content event, the content's widget kind.
    CScriptObjectSpec eventSpec() const;
    const CScriptMethod& action() const { return m_action; }
    // False for an action without a name. For a connection the target takes the action's
    // sub-object (and, for a delegate action, its sub-type), so the call reaches the right part.
    bool setAction(const CScriptMethod& action);

    QVector<CScriptArgument> arguments() const { return m_arguments; }
    int argumentsCount() const { return m_arguments.size(); }
    // An Invalid argument outside the list.
    CScriptArgument argument(int index) const;
    // False (nothing changes) for more than maxArguments arguments.
    bool setArguments(const QVector<CScriptArgument>& arguments);
    // Replaces an existing argument; false outside the list.
    bool setArgument(int index, const CScriptArgument& argument);

    uint delay() const { return m_delay; }
    void setDelay(uint delay) { m_delay = delay; }
    // 0 repeats endlessly.
    uint repeats() const { return m_repeats; }
    void setRepeats(uint repeats) { m_repeats = repeats; }
    // Milliseconds between repeats.
    uint repeatInterval() const { return m_repeatInterval; }
    void setRepeatInterval(uint interval) { m_repeatInterval = interval; }

    // Argument 0 of a set-property entry; an Invalid argument for other entry types.
    CScriptArgument propertyName() const;
    // False unless the argument is a constant holding a non-empty QString. Otherwise it becomes
    // argument 0 and the list is cut or extended to exactly two arguments.
    bool setPropertyName(const CScriptArgument& name);

    // -2 none, -1 default, else a QEasingCurve::Type.
    int animationType() const { return m_animation.animationType(); }
    void setAnimationType(int animationType) { m_animation.setAnimationType(animationType); }
    // Milliseconds.
    int animationDuration() const { return m_animation.animationDuration(); }
    void setAnimationDuration(int duration) { m_animation.setAnimationDuration(duration); }

    bool isValid() const;

    // Compact JSON that keeps every field; equal texts mean equal entries. The flag is reserved
    // and changes nothing.
    QString toString(bool full = true) const;
    // Malformed text gives a new connection entry and *ok false.
    static CScriptEntry fromStr(const QString& text, bool* ok = nullptr);

    bool operator==(const CScriptEntry& other) const { return toString(true) == other.toString(true); }
    bool operator!=(const CScriptEntry& other) const { return !(*this == other); }

    // Registers the scripting value types for QVariant, queued signals and QVariant
    // comparison. Runs when the library loads; calling it again does no harm.
    static void registerMetaTypes();

private:
    // Exactly two arguments: property name and value.
    void fitSetPropertyArguments();

    Type m_type = Connection;
    CScriptObject m_source;
    CScriptObject m_target;
    CScriptMethod m_event;
    CScriptMethod m_action;
    QVector<CScriptArgument> m_arguments;
    uint m_delay = 0;
    uint m_repeats = 1;
    uint m_repeatInterval = 1000;
    CScriptArgument m_animation = CScriptArgument::createAnimationArg(-2, 0);
};

Q_DECLARE_METATYPE(CScriptEntry)

#pragma once

#include "CUndoCommand.h"

#include <QString>
#include <QStringList>
#include <QVariant>

class CAbstractGeneratedClass;
class CScriptObjectSpec;

// Sets one indexed property of one or more objects to one value, through the core's
// generated-class interface. Subclasses decide which object an item path stands for, name the
// command and may add rules for merging; consecutive edits of the same property on the same
// targets merge into one undo step while a value is dragged.
class CAbstractGeneratedClassCommand : public CUndoCommand
{
public:
    explicit CAbstractGeneratedClassCommand(const QStringList& paths, CUndoCommand* parent = nullptr);
    ~CAbstractGeneratedClassCommand() override;

    bool mergeWith(const QUndoCommand* other) override;
    // Whether mergeWith(other) would absorb `other`; changes nothing.
    bool acceptsMerge(const QUndoCommand* other) const;

    // What the command will do. A new index reads the targets' current values (the state undo
    // goes back to) and decides whether the command merges; the value is kept as text.
    void setProperty(int index, const QVariant& value);
    // Reads every target's current value of the property index (a null text for a missing one).
    void savePreviousState();
    // The type of property `index` on the object of the first path (QVariant type numbers);
    // -1 without a path or an object.
    int propertyType(int index) const;

    QStringList paths() const { return m_paths; }
    int propertyIndex() const { return m_propertyIndex; }
    QString newValue() const { return m_newValue; }
    QStringList previousValues() const { return m_previousValues; }
    bool isMergeable() const { return m_mergeable; }
    // The run of keystrokes in one text field that made this edit (0 for none). Edits of one run
    // merge whatever the property's type: a word typed is one step, not one a letter.
    void setTypingRun(quint64 run) { m_typingRun = run; }
    quint64 typingRun() const { return m_typingRun; }

protected:
    void undoImplementation() override;
    void redoImplementation() override;

    // Run after a target was set back on undo, or set on redo.
    virtual void undoEvent(const QString& path, CAbstractGeneratedClass* object);
    virtual void redoEvent(const QString& path, CAbstractGeneratedClass* object);
    // Sets the command's text.
    virtual void updateCommandName();
    // Whether this command may absorb the next one; the numeric rule by default.
    virtual bool canMerge() const;
    // The object a path stands for, or null.
    virtual CAbstractGeneratedClass* getBaseByPath(const QString& path) const = 0;
    // Whether `other` (same id, same paths) addresses the same objects; commands that hold
    // their object or reach a part of it compare that here.
    virtual bool hasSameTarget(const CAbstractGeneratedClassCommand* other) const;
    // Writes a value that travels with the property (the cached size of a page item) after
    // the property of the target at `path` was set to `value`.
    virtual void writeSideValue(const QString& path, const QString& value);

    // Numbers (int, double) merge.
    bool numericRuleCanMerge() const;
    // Colours merge: a catalogue row whose name contains "Color"; else the numeric rule.
    bool colourRuleCanMerge(const CScriptObjectSpec& spec) const;
    // The object of the first path, or null.
    CAbstractGeneratedClass* firstObject() const;
    // "title: value" with the catalogue title of the property `name` under `spec`.
    QString titledValueText(const CScriptObjectSpec& spec, const QString& name) const;

private:
    QStringList m_paths;
    int m_propertyIndex = -1;
    QString m_newValue;
    QStringList m_previousValues;
    bool m_mergeable = false;
    quint64 m_typingRun = 0;
};

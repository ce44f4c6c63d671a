/*
 * Applies one value to the same property index on a list of objects named by path, and puts the
 * old values back on undo. setProperty reads the old values from the objects, so it has to run
 * before the first redo. Redo and undo then look each path up again through getBaseByPath instead
 * of keeping object pointers. The saved values form a list parallel to m_paths, and undo relies on
 * that pairing.
 */
#include "CAbstractGeneratedClassCommand.h"

#include "CAbstractGeneratedClass.h"
#include "CGeneratedClass.h"
#include "CIntrospection.h"

#include <QMetaType>

CAbstractGeneratedClassCommand::CAbstractGeneratedClassCommand(const QStringList& paths, CUndoCommand* parent)
    : CUndoCommand(parent), m_paths(paths)
{
}

CAbstractGeneratedClassCommand::~CAbstractGeneratedClassCommand() = default;

void CAbstractGeneratedClassCommand::setProperty(int index, const QVariant& value)
{
    // Repeating the call with the same index replaces just the new value. If index 3 is set to
    // "10" and then to "12", undo still returns to what was read at the first call.
    if (index != m_propertyIndex) {
        m_propertyIndex = index;
        savePreviousState();
        // canMerge may read m_propertyIndex, as both rules here do, so the index has to be stored
        // before this call.
        m_mergeable = canMerge();
    }
    m_newValue = value.toString();
    updateCommandName();
}

void CAbstractGeneratedClassCommand::savePreviousState()
{
    m_previousValues.clear();
    m_previousValues.reserve(m_paths.size());
    for (const QString& path : qAsConst(m_paths)) {
        const CAbstractGeneratedClass* object = getBaseByPath(path);
        // The null text holds the place of a missing object, so that entry i still belongs to path
        // i.
        m_previousValues.append(object ? object->getProperty(m_propertyIndex) : QString());
    }
}

int CAbstractGeneratedClassCommand::propertyType(int index) const
{
    const CAbstractGeneratedClass* object = firstObject();
    return object ? object->propertyType(index) : -1;
}

void CAbstractGeneratedClassCommand::redoImplementation()
{
    for (const QString& path : qAsConst(m_paths)) {
        CAbstractGeneratedClass* object = getBaseByPath(path);
        if (!object)
            continue;
        // The order matters to subclasses: the event hook runs last and finds both the property
        // and its side value already written.
        object->setProperty(m_propertyIndex, m_newValue);
        writeSideValue(path, m_newValue);
        redoEvent(path, object);
    }
}

void CAbstractGeneratedClassCommand::undoImplementation()
{
    // The sizes differ when no index was ever set, for example two paths and no saved values;
    // reading entry i would then run past the end of the list.
    if (m_paths.isEmpty() || m_previousValues.size() != m_paths.size())
        return;
    for (int i = 0; i < m_paths.size(); ++i) {
        const QString& path = m_paths.at(i);
        CAbstractGeneratedClass* object = getBaseByPath(path);
        if (!object)
            continue;
        object->setProperty(m_propertyIndex, m_previousValues.at(i));
        writeSideValue(path, m_previousValues.at(i));
        undoEvent(path, object);
    }
}

bool CAbstractGeneratedClassCommand::acceptsMerge(const QUndoCommand* other) const
{
    const auto* newer = dynamic_cast<const CAbstractGeneratedClassCommand*>(other);
    if (!newer)
        return false;
    // Run 0 means no typing, so two zeros must not count as a common run. Two edits of run 5 merge
    // even on a text property, while two of run 0 need both commands to be mergeable.
    const bool typed = m_typingRun != 0 && newer->m_typingRun == m_typingRun;
    return (typed || (m_mergeable && newer->m_mergeable)) && newer->id() == id()
           && newer->m_propertyIndex == m_propertyIndex && newer->m_paths == m_paths && hasSameTarget(newer);
}

bool CAbstractGeneratedClassCommand::mergeWith(const QUndoCommand* other)
{
    if (!acceptsMerge(other))
        return false;
    const auto* newer = static_cast<const CAbstractGeneratedClassCommand*>(other);
    // m_previousValues stays as it is: with 10 changed to 12 and then to 15, the merged step
    // undoes to 10.
    m_newValue = newer->m_newValue;
    updateCommandName();
    return true;
}

void CAbstractGeneratedClassCommand::undoEvent(const QString&, CAbstractGeneratedClass*) {}

void CAbstractGeneratedClassCommand::redoEvent(const QString&, CAbstractGeneratedClass*) {}

void CAbstractGeneratedClassCommand::updateCommandName() {}

bool CAbstractGeneratedClassCommand::canMerge() const { return numericRuleCanMerge(); }

bool CAbstractGeneratedClassCommand::hasSameTarget(const CAbstractGeneratedClassCommand*) const { return true; }

void CAbstractGeneratedClassCommand::writeSideValue(const QString&, const QString&) {}

bool CAbstractGeneratedClassCommand::numericRuleCanMerge() const
{
    // The first object's type decides for the whole list. Without an object the type is -1, which
    // matches neither case, so the command does not merge.
    const int type = propertyType(m_propertyIndex);
    return type == QMetaType::Int || type == QMetaType::Double;
}

bool CAbstractGeneratedClassCommand::colourRuleCanMerge(const CScriptObjectSpec& spec) const
{
    const CAbstractGeneratedClass* object = firstObject();
    if (!object)
        return false;
    const CIntrospectionProperty row = CIntrospection::getPropertyInfo(spec, object->propertyName(m_propertyIndex));
    // Case matters: a row named "borderColor" matches, one named "colorMode" goes on to the
    // numeric rule.
    if (row.name.contains(QLatin1String("Color"), Qt::CaseSensitive))
        return true;
    return numericRuleCanMerge();
}

CAbstractGeneratedClass* CAbstractGeneratedClassCommand::firstObject() const
{
    return m_paths.isEmpty() ? nullptr : getBaseByPath(m_paths.first());
}

QString CAbstractGeneratedClassCommand::titledValueText(const CScriptObjectSpec& spec, const QString& name) const
{
    const QString title = CIntrospection::getPropertyInfo(spec, name).title;
    // The undo text shows in the Edit menu and the undo view: a secret stays hidden there.
    const auto* generated = dynamic_cast<const CGeneratedClass*>(firstObject());
    if (generated && generated->propertyHasFlag(m_propertyIndex, PropertyRow::Secret))
        return title + QLatin1String(": ******");
    return title + QLatin1String(": ") + CIntrospection::formatPropertyValue(m_newValue);
}

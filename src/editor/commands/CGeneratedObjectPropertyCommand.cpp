/*
 * Applies a property change to an object reached by pointer instead of by document path. The base
 * class works on paths, so the constructor hands it a single empty one and getBaseByPath() answers
 * with the held object whatever it is asked for. The QPointer turns null when the object is
 * destroyed, and getBaseByPath() then returns null.
 */
#include "CGeneratedObjectPropertyCommand.h"

#include "CAbstractGeneratedClass.h"
#include "CScriptObjectSpec.h"

CGeneratedObjectPropertyCommand::CGeneratedObjectPropertyCommand(CAbstractGeneratedClass* object,
                                                                 CUndoCommand* parent)
    : CAbstractGeneratedClassCommand(QStringList{QString()}, parent), m_object(object)
{
    setId(GeneratedObjectPropertyCommandType);
    updateCommandName();
}

CAbstractGeneratedClass* CGeneratedObjectPropertyCommand::object() const { return m_object.data(); }

CAbstractGeneratedClass* CGeneratedObjectPropertyCommand::getBaseByPath(const QString&) const
{
    return m_object.data();
}

void CGeneratedObjectPropertyCommand::updateCommandName()
{
    // Without a chosen property or a living object there is no name to show, so the earlier title
    // stays.
    if (propertyIndex() < 0 || !m_object)
        return;
    const CScriptObjectSpec spec(CEnums::ObjectTypeAny, static_cast<unsigned int>(-1), CEnums::SubObjectAny);
    setText(titledValueText(spec, m_object->propertyName(propertyIndex())));
}

bool CGeneratedObjectPropertyCommand::hasSameTarget(const CAbstractGeneratedClassCommand* other) const
{
    const auto* newer = dynamic_cast<const CGeneratedObjectPropertyCommand*>(other);
    return newer && newer->m_object.data() == m_object.data();
}

/*
 * Declares a content class whose control type is an enum in C++ and an int to the meta-object
 * system, both forms sharing one field.
 */
#pragma once

#include "CControlsDelegateProperties.h"
#include "CEnums.h"

// The content of a form-controls block.
class QUILLORA_CORE_EXPORT CControlsDelegate : public CControlsDelegateProperties
{
    Q_OBJECT
    Q_PROPERTY(int controlType READ controlTypeValue WRITE setControlTypeValue NOTIFY controlTypeChanged)

public:
    explicit CControlsDelegate(QObject* parent = nullptr);

    CEnums::ControlType controlType() const { return m_controlType; }
    void setControlType(CEnums::ControlType type);
    int controlTypeValue() const { return int(m_controlType); }
    // Goes through the enum setter, so writes by property name are journalled and skip equal
    // values too.
    void setControlTypeValue(int type) { setControlType(CEnums::ControlType(type)); }

signals:
    void controlTypeChanged(CEnums::ControlType type);

protected:
    void emitPropertyChanged(int index) override;

private:
    CEnums::ControlType m_controlType = CEnums::ControlTypeButton;
};

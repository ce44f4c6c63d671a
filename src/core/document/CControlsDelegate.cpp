/*
 * Adds a hand-written control type to the inherited properties and takes each real change through
 * the journal hook, the signal and the change hook, in that order.
 */
#include "CControlsDelegate.h"

namespace {
constexpr int kControlTypeIndex = CControlsDelegateProperties::ControlTypeRow;
}

CControlsDelegate::CControlsDelegate(QObject* parent) : CControlsDelegateProperties(parent) {}

void CControlsDelegate::setControlType(CEnums::ControlType type)
{
    if (m_controlType == type)
        return;
    // Must come before the assignment, while the field still holds the old value.
    aboutToChange(kControlTypeIndex);
    m_controlType = type;
    emit controlTypeChanged(type);
    propertyChanged(kControlTypeIndex);
}

void CControlsDelegate::emitPropertyChanged(int index)
{
    if (index == kControlTypeIndex)
        emit controlTypeChanged(m_controlType);
    else
        CControlsDelegateProperties::emitPropertyChanged(index);
}

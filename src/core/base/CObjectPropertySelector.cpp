/*
 * Keeps one process-wide selection type, created on first use; setting the value it already holds
 * emits no signal.
 */
#include "CObjectPropertySelector.h"

CObjectPropertySelector::CObjectPropertySelector(QObject* parent) : QObject(parent) {}

CObjectPropertySelector* CObjectPropertySelector::instance()
{
    static CObjectPropertySelector* selector = new CObjectPropertySelector(nullptr);
    return selector;
}

void CObjectPropertySelector::setType(CObjectPropertySelector::PropertyValueType type)
{
    if (m_type == type)
        return;
    m_type = type;
    emit typeChanged(type);
}

#include "CTurnBudget.h"

#include <QTimer>

CTurnBudget::CTurnBudget(QObject* parent) : QObject(parent) { m_steady.start(); }

void CTurnBudget::setMilliseconds(int milliseconds)
{
    if (m_milliseconds == milliseconds)
        return;
    m_milliseconds = milliseconds;
    emit millisecondsChanged();
}

bool CTurnBudget::allows()
{
    if (!m_turnOpen) {
        m_turnOpen = true;
        m_turnStart = now();
        // The turn ends with the events already queued: the next one opens the budget anew.
        QTimer::singleShot(0, this, [this] { m_turnOpen = false; });
        return true;
    }
    return now() - m_turnStart < m_milliseconds;
}

#include "CTurnBudget.h"

#include <QTimer>

CTurnBudget::CTurnBudget(QObject* parent) : QObject(parent) {}

void CTurnBudget::setViews(int views)
{
    if (m_views == views)
        return;
    m_views = views;
    emit viewsChanged();
}

bool CTurnBudget::allows()
{
    if (!m_turnOpen) {
        m_turnOpen = true;
        m_made = 0;
        // The turn ends with the events already queued: the next one opens the budget anew.
        QTimer::singleShot(0, this, [this] { m_turnOpen = false; });
    }
    if (m_made >= m_views)
        return false;
    ++m_made;
    return true;
}

/*
 * Stores a login and signals each actual change.
 */
#include "CAuthorizationItem.h"

CAuthorizationItem::CAuthorizationItem(QObject* parent) : QObject(parent) {}

void CAuthorizationItem::setLogin(const QString& login)
{
    if (m_login == login)
        return;
    // Set before the signal, so slots read the new login.
    m_login = login;
    emit loginChanged(login);
}

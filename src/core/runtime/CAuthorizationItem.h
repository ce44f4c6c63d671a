#pragma once

#include "CoreExport.h"

#include <QObject>

// The signed-in cloud account as far as the editor knows it. No network of its own.
class QUILLORA_CORE_EXPORT CAuthorizationItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString login READ login WRITE setLogin NOTIFY loginChanged)

public:
    explicit CAuthorizationItem(QObject* parent = nullptr);

    QString login() const { return m_login; }
    bool isLoggedIn() const { return !m_login.isEmpty(); }
    void setLogin(const QString& login);

signals:
    void loginChanged(const QString& login);

private:
    QString m_login;
};

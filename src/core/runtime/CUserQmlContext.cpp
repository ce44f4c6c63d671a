#include "CUserQmlContext.h"

#include <QLoggingCategory>
#include <QQmlContext>

QQmlContext* CUserQmlContext::create(QQmlContext* parent, QObject* owner)
{
    installLoggingRules();
    auto* context = new QQmlContext(parent, owner);
    for (const char* name : {"editor", "controller", "contentController"})
        context->setContextProperty(QLatin1String(name), QVariant::fromValue<QObject*>(nullptr));
    return context;
}

void CUserQmlContext::installLoggingRules()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QLoggingCategory::setFilterRules(QStringLiteral("qt.qml.connections.warning=false"));
}

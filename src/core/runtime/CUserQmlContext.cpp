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

namespace {

QLoggingCategory::CategoryFilter s_previousFilter = nullptr;

// Authors' code may name signals its connections never meet; that is no fault of the program's.
// A filter of its own, chained to the one before, leaves the rules of the program and of
// QT_LOGGING_RULES as they are.
void quietQmlConnections(QLoggingCategory* category)
{
    if (s_previousFilter)
        s_previousFilter(category);
    if (qstrcmp(category->categoryName(), "qt.qml.connections") == 0)
        category->setEnabled(QtWarningMsg, false);
}

} // namespace

void CUserQmlContext::installLoggingRules()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    s_previousFilter = QLoggingCategory::installFilter(quietQmlConnections);
}

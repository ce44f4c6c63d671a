/*
 * Offers the open magazine to QML as document. install publishes the proxy on the engine's root
 * context, addKeys fills it with the base class's keys and then the names of the project style and
 * the Parse settings, and childByName searches the objects by title.
 */
#include "CQmlDocumentProxy.h"

#include "CMagazine.h"
#include "CParseSettings.h"
#include "CStyleMagazine.h"
#include "CUserQmlContext.h"

#include <QQmlContext>
#include <QQmlEngine>

CQmlDocumentProxy::CQmlDocumentProxy(CMagazine* magazine) : CQmlObjectProxy(this, magazine) {}

void CQmlDocumentProxy::addKeys()
{
    CQmlObjectProxy::addKeys();
    auto* magazine = qobject_cast<CMagazine*>(target());
    if (!magazine)
        return;
    setObjectKey(QStringLiteral("magazineStyle"), of(magazine->styleMagazine()));
    // Generated scripts write document.<name> for the project style and the Parse settings.
    for (CGeneratedClass* part : {static_cast<CGeneratedClass*>(magazine->styleMagazine()),
                                  static_cast<CGeneratedClass*>(magazine->parseSettings())}) {
        if (!part)
            continue;
        for (int i = 0; i < part->propertiesCount(); ++i) {
            const QString name = part->propertyName(i);
            // A name the proxy already holds keeps its meaning and the newcomer is only logged, so
            // the base class's keys must be added before this loop.
            if (contains(name))
                qWarning() << "document proxy:" << name << "is already a project name; not forwarded";
            else
                mirror(name, part, name.toLatin1());
        }
    }
}

QObject* CQmlDocumentProxy::childByName(const QString& title) const
{
    CBase* root = qobject_cast<CBase*>(target());
    if (!root)
        return nullptr;
    CBase::Container<CBase*>::iterator it(root, 0);
    const CBase::Container<CBase*>::iterator end(root, -1);
    // Stepping before the first test passes over the start position. With duplicate titles the
    // earliest match is returned.
    for (++it; it != end; ++it) {
        if ((*it)->title() == title)
            return of(*it);
    }
    return nullptr;
}

void CQmlDocumentProxy::install(QQmlEngine* engine, CMagazine* magazine)
{
    if (!engine || !magazine)
        return;
    CUserQmlContext::installLoggingRules();
    engine->rootContext()->setContextProperty(QStringLiteral("document"), of(magazine));
}

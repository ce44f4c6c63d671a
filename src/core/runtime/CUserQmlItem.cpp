/*
 * Builds the object of a QML file as a child of this item, in a context of its own. setSource()
 * drops the previous object and calls create(), which compiles the file and finishes either at
 * once or when loading ends. Success is told by itemChanged(), an error in the file by failed().
 */
#include "CUserQmlItem.h"

#include "CUserQmlContext.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlInfo>

namespace {
void registerUserQmlItemAtStart() { CUserQmlItem::registerType(); }
} // namespace
Q_COREAPP_STARTUP_FUNCTION(registerUserQmlItemAtStart)

CUserQmlItem::CUserQmlItem(QQuickItem* parent) : QQuickItem(parent) {}

CUserQmlItem::~CUserQmlItem() { clear(); }

void CUserQmlItem::registerType()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    qmlRegisterType<CUserQmlItem>("Quillora.Runtime", 1, 0, "UserQml");
}

void CUserQmlItem::setSource(const QUrl& source)
{
    if (m_source == source)
        return;
    m_source = source;
    emit sourceChanged(source);
    clear();
    if (!source.isEmpty())
        create();
}

void CUserQmlItem::clear()
{
    const bool had = m_item;
    // The object goes before the context its bindings are evaluated in. The members are QPointers,
    // so they turn null by themselves, which is why the old state is noted first.
    delete m_item;
    delete m_component;
    delete m_context;
    if (had)
        emit itemChanged();
}

void CUserQmlItem::setComponent(const QVariant& component)
{
    m_componentValue = component;
    if (m_context)
        m_context->setContextProperty(QStringLiteral("component"), m_componentValue);
    emit componentChanged();
}

void CUserQmlItem::create()
{
    QQmlContext* parentContext = qmlContext(this);
    QQmlEngine* engine = parentContext ? parentContext->engine() : nullptr;
    if (!engine)
        return;
    CUserQmlContext::installLoggingRules();
    m_component = new QQmlComponent(engine, m_source, QQmlComponent::PreferSynchronous, this);
    auto finish = [this] {
        // May run on several status changes, so it waits until loading is over.
        if (!m_component || m_component->isLoading())
            return;
        if (m_component->isError()) {
            qmlWarning(this) << m_component->errorString();
            emit failed();
            return;
        }
        m_context = CUserQmlContext::create(qmlContext(this), this);
        if (m_componentValue.isValid())
            m_context->setContextProperty(QStringLiteral("component"), m_componentValue);
        QObject* object = m_component->beginCreate(m_context);
        if (!object) {
            qmlWarning(this) << m_component->errorString();
            emit failed();
            return;
        }
        // Both parents are set between beginCreate() and completeCreate(), so that bindings and
        // Component.onCompleted already find the item in place. setParentItem() puts it in the
        // scene, setParent() settles ownership.
        if (auto* visual = qobject_cast<QQuickItem*>(object))
            visual->setParentItem(this);
        object->setParent(this);
        m_component->completeCreate();
        m_item = object;
        emit itemChanged();
    };
    // A file that loaded synchronously sends no further statusChanged, so the work is then done
    // directly.
    if (m_component->isLoading())
        connect(m_component, &QQmlComponent::statusChanged, this, finish);
    else
        finish();
}

/*
 * Presents a QObject to QML as a property map that holds copies of the object's properties. of()
 * finds or makes the proxy in one shared registry, then addKeys() mirrors the properties and adds
 * the keys that hold objects. A change travels from the source's notify signal to
 * sourcePropertyChanged(), which reads the property again and inserts it. A write from QML arrives
 * in updateValue(), which sets the source property and returns what the source then holds.
 * m_writing joins the two paths, so that the signal raised by a write does not insert the same key
 * a second time.
 */
#include "CQmlObjectProxy.h"

#include "CBase.h"
#include "CBlock.h"
#include "CBlockProcessor.h"
#include "CGeneratedClass.h"
#include "CHttpRequestActions.h"
#include "CMagazine.h"
#include "CoreLogging.h"
#include "CQmlDocumentProxy.h"
#include "CStyle.h"
#include "CStyleFont.h"

#include <QMetaProperty>
#include <QQmlEngine>

namespace {

QHash<const QObject*, CQmlObjectProxy*>& registry()
{
    static QHash<const QObject*, CQmlObjectProxy*> proxies;
    return proxies;
}

const char* const kAdaptorKey = "scriptAdaptor";

} // namespace

CQmlObjectProxy::CQmlObjectProxy(QObject* target) : QQmlPropertyMap(this, target), m_target(target) {}

CQmlObjectProxy::~CQmlObjectProxy()
{
    // Searched by value, not by key: when the proxy dies as a child of its target, m_target has
    // already been cleared and can no longer name the entry. An entry left behind would hand out a
    // dead proxy to a new object at the same address.
    auto& proxies = registry();
    for (auto it = proxies.begin(); it != proxies.end();) {
        if (it.value() == this)
            it = proxies.erase(it);
        else
            ++it;
    }
}

CQmlObjectProxy* CQmlObjectProxy::of(QObject* target)
{
    if (!target)
        return nullptr;
    if (CQmlObjectProxy* known = registry().value(target))
        return known;
    CQmlObjectProxy* proxy = nullptr;
    if (auto* magazine = qobject_cast<CMagazine*>(target))
        proxy = new CQmlDocumentProxy(magazine);
    else
        proxy = new CQmlObjectProxy(target);
    // The object owns its proxy; scripts never do.
    QQmlEngine::setObjectOwnership(proxy, QQmlEngine::CppOwnership);
    // Registered before addKeys(), which calls of() for related objects: a path leading back to
    // this target then finds this proxy instead of making another without end. addKeys() is
    // virtual and so has to wait until construction is over.
    registry().insert(target, proxy);
    proxy->addKeys();
    return proxy;
}

void CQmlObjectProxy::addKeys()
{
    QObject* target = m_target;
    mirrorAll(target);
    if (auto* generated = qobject_cast<CAbstractGeneratedClass*>(target)) {
        if (QObject* adaptor = generated->getPluggedObject(QLatin1String(kAdaptorKey)))
            setObjectKey(QLatin1String(kAdaptorKey), adaptor);
    }
    if (auto* base = qobject_cast<CBase*>(target)) {
        setObjectKey(QStringLiteral("style"), of(base->style()));
        // Only blocks have a content; the others answer null rather than undefined.
        contentChanged();
    }
    if (auto* style = qobject_cast<CStyle*>(target)) {
        CQmlObjectProxy* font = of(style->font(0));
        setObjectKey(QStringLiteral("font"), font);
        setObjectKey(QStringLiteral("bodyFont"), font);
    }
    if (auto* block = qobject_cast<CBlock*>(target)) {
        connect(block->processor(), &CBlockProcessor::delegateChanged, this, &CQmlObjectProxy::contentChanged);
        contentChanged();
    }
}

void CQmlObjectProxy::contentChanged()
{
    // A block without a delegate also gets null, since of() passes null through. Both names are
    // set together so that they hold the same proxy.
    auto* block = qobject_cast<CBlock*>(m_target.data());
    CQmlObjectProxy* content = block ? of(block->delegate()) : nullptr;
    setObjectKey(QStringLiteral("content"), content);
    setObjectKey(QStringLiteral("delegate"), content);
}

void CQmlObjectProxy::mirrorAll(QObject* source)
{
    if (!source)
        return;
    // The property table goes first and the Qt properties fill in the rest; a name found in both
    // is mirrored once, because mirror() keeps the first.
    if (auto* generated = qobject_cast<CGeneratedClass*>(source)) {
        for (int i = 0; i < generated->propertiesCount(); ++i) {
            const QString name = generated->propertyName(i);
            mirror(name, source, name.toLatin1());
        }
    }
    const QMetaObject* meta = source->metaObject();
    // Starts after QObject's own properties: its single objectName has index 0, so the loop begins
    // at 1.
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QByteArray name = meta->property(i).name();
        mirror(QString::fromLatin1(name), source, name);
    }
}

void CQmlObjectProxy::mirror(const QString& key, QObject* source, const QByteArray& name)
{
    if (m_mirrors.contains(key) || m_objectKeys.contains(key))
        return;
    const int index = source->metaObject()->indexOfProperty(name.constData());
    if (index < 0)
        return;
    const QMetaProperty property = source->metaObject()->property(index);
    m_mirrors.insert(key, Mirror{source, name});
    // insert() does not pass through updateValue(), so filling in the first value writes nothing
    // back to the source.
    insert(key, property.read(source));
    if (!property.hasNotifySignal())
        return;
    const QPair<QObject*, int> signal(source, property.notifySignalIndex());
    // Properties may share a notify signal, so each pair of source and signal is connected once
    // and lists its keys. With two keys on one signal, a second connection would run the slot
    // twice and insert four values instead of two.
    if (!m_keysBySignal.contains(signal)) {
        static const int slot = staticMetaObject.indexOfSlot("sourcePropertyChanged()");
        QMetaObject::connect(source, signal.second, this, slot);
    }
    m_keysBySignal[signal].append(key);
}

void CQmlObjectProxy::setObjectKey(const QString& key, QObject* object)
{
    m_objectKeys.insert(key);
    insert(key, QVariant::fromValue(object));
}

void CQmlObjectProxy::sourcePropertyChanged()
{
    // sender() and senderSignalIndex() mean something only while a signal is being delivered, so
    // this slot cannot be called directly.
    QObject* source = sender();
    const QStringList keys = m_keysBySignal.value(qMakePair(source, senderSignalIndex()));
    for (const QString& key : keys) {
        if (key == m_writing)
            continue; // the write itself stores the value
        insert(key, source->property(m_mirrors.value(key).name.constData()));
    }
}

QVariant CQmlObjectProxy::updateValue(const QString& key, const QVariant& input)
{
    const auto found = m_mirrors.constFind(key);
    if (m_objectKeys.contains(key) || found == m_mirrors.constEnd() || !found->source) {
        qCWarning(lcProxy) << key << "cannot be written";
        return value(key);
    }
    QObject* source = found->source;
    if (const QString reason = CHttpRequestActions::refusalOfWrite(source, QString::fromLatin1(found->name), input);
        !reason.isEmpty()) {
        qCWarning(lcProxy).noquote() << key << reason;
        return value(key);
    }
    // Saved and restored rather than cleared, because a setter's signals can lead to another write
    // on this proxy before the first one ends.
    const QString previous = m_writing;
    m_writing = key;
    if (!source->setProperty(found->name.constData(), input))
        qCWarning(lcProxy) << "the value" << input << "does not fit" << key;
    m_writing = previous;
    // The map stores what is returned here, so QML sees the value the object really took; after a
    // failed write that is the old one.
    return source->property(found->name.constData());
}

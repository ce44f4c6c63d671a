/*
 * Copies a source property to a target property once when they are bound and again each time the
 * source's notify signal fires. bindProperties() checks the property, creates the binder as a
 * child of the target and connects the signal to sync(), which does the copying.
 */
#include "CBinder.h"

#include <QMetaProperty>

CBinder::CBinder(QObject* source, const QByteArray& sourceProperty, QObject* target,
                 const QByteArray& targetProperty)
    : QObject(target), m_source(source), m_sourceProperty(sourceProperty), m_target(target),
      m_targetProperty(targetProperty)
{
    // sync() uses m_source unchecked, so the binder has to go with the source. The target, being
    // its parent, deletes it by itself.
    connect(source, &QObject::destroyed, this, &QObject::deleteLater);
}

void CBinder::bindProperties(QObject* source, const QString& sourceProperty, QObject* target,
                             const QString& targetProperty, QObject* context)
{
    if (!source || !target)
        return;
    const QByteArray sourceName = sourceProperty.toLatin1();
    const QByteArray targetName = targetProperty.toLatin1();
    const QMetaObject* meta = source->metaObject();
    const int index = meta->indexOfProperty(sourceName.constData());
    if (index < 0 || !meta->property(index).hasNotifySignal()) {
        qWarning("CBinder: %s has no notifying property %s", meta->className(), sourceName.constData());
        return;
    }
    auto* binder = new CBinder(source, sourceName, target, targetName);
    if (context)
        connect(context, &QObject::destroyed, binder, &QObject::deleteLater);
    // The notify signal is known only at run time, so the slot is looked up by its text signature;
    // renaming sync() means changing this text too.
    const QMetaMethod slot = binder->metaObject()->method(binder->metaObject()->indexOfSlot("sync()"));
    QObject::connect(source, meta->property(index).notifySignal(), binder, slot);
    binder->sync();
}

void CBinder::sync()
{
    if (m_busy)
        return;
    const QVariant value = m_source->property(m_sourceProperty.constData());
    if (m_target->property(m_targetProperty.constData()) == value)
        return;
    // Writing the target can fire a reverse binder that changes the source and calls sync() again;
    // the flag ends that round.
    m_busy = true;
    m_target->setProperty(m_targetProperty.constData(), value);
    m_busy = false;
}

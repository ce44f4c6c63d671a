#pragma once

#include "CoreExport.h"

#include <QHash>
#include <QPair>
#include <QPointer>
#include <QQmlPropertyMap>
#include <QSet>
#include <QStringList>

// The QML face of a document object, style, body font or widget content: every catalogue
// property by name, readable, writable and following the object's changes, plus
//   scriptAdaptor         the object's (or the content's) script adaptor;
//   style                 the proxy of the object's style;
//   font and bodyFont     on a style: the proxy of its body font (one object, two names);
//   content and delegate  on a block: the proxy of its widget content (one object, two names);
//                         null on other document objects.
// Writes go through the object's own setters, so change signals and rules (colour names,
// emit-on-change) stay the object's. One proxy per object, made on first use and destroyed
// with the object.
class QUILLORA_CORE_EXPORT CQmlObjectProxy : public QQmlPropertyMap
{
    Q_OBJECT

public:
    ~CQmlObjectProxy() override;

    // The proxy of an object (a CMagazine gets the document proxy); null for null.
    static CQmlObjectProxy* of(QObject* target);
    QObject* target() const { return m_target; }

protected:
    template <typename Derived>
    CQmlObjectProxy(Derived* derived, QObject* target) : QQmlPropertyMap(derived, target), m_target(target)
    {
    }

    // Fills the keys; runs once, right after construction.
    virtual void addKeys();
    // Mirrors property `name` of `source` under `key` (an existing key is kept).
    void mirror(const QString& key, QObject* source, const QByteArray& name);
    // Every catalogue property of `source` (its property table, else its Qt properties).
    void mirrorAll(QObject* source);
    // A read-only key that holds an object.
    void setObjectKey(const QString& key, QObject* object);

    QVariant updateValue(const QString& key, const QVariant& input) override;

private slots:
    void sourcePropertyChanged();
    void contentChanged();

private:
    explicit CQmlObjectProxy(QObject* target);

    struct Mirror
    {
        QPointer<QObject> source;
        QByteArray name;
    };
    QPointer<QObject> m_target;
    QHash<QString, Mirror> m_mirrors;
    QHash<QPair<QObject*, int>, QStringList> m_keysBySignal;
    QSet<QString> m_objectKeys;
    QString m_writing;
};

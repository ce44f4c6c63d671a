#pragma once

#include "CGeneratedClass.h"

#include <QVariant>
#include <QVector>
#include <atomic>

// A generated class whose values are either its own or inherited from the object above it
// (styles and their fonts). The Qt properties read the effective value: the own value, else
// the inherited one, else the row's default. The indexed text interface reads and writes the
// own value, and "Inherited" stands for none. Change signals follow the effective value, and
// objects that inherit from this one are notified when their inherited value changes.
class QUILLORA_CORE_EXPORT CInheritingGeneratedClass : public CGeneratedClass
{
    Q_OBJECT

public:
    explicit CInheritingGeneratedClass(QObject* parent = nullptr);

    static QString inheritedValue() { return QStringLiteral("Inherited"); }

    QString getProperty(int index) const override;
    bool setProperty(int index, const QString& value) override;
    // Drops every own value, so the object shows what it inherits.
    void reset() override;

    using CGeneratedClass::setProperty;

    bool hasOwnValue(int index) const;
    // True when at least one value is the object's own.
    bool hasOwnValues() const;
    virtual QVariant effectiveValue(int index) const;
    QVariant defaultValue(int index) const;

    // Takes the other object's own values and inherited markers exactly (own == true), or its
    // effective values as own values (own == false). A null source drops every own value.
    void copyValues(const CInheritingGeneratedClass* source, bool own);

    // Emits the change signal of every inherited value, for this object and everything that
    // inherits from it: called when the object above changed (the owner moved).
    void inheritanceChanged();

protected:
    void setOwnValue(int index, const QVariant& value);
    void clearOwnValue(int index);
    // The object values are inherited from, or null (then the defaults apply).
    virtual const CInheritingGeneratedClass* inheritFrom() const;
    // The objects that inherit from this one.
    virtual QList<CInheritingGeneratedClass*> inheritors() const;
    // Inherited media belong to the object above, not to this one.
    QString fileValue(int index) const override;
    void connectNotify(const QMetaMethod& signal) override;
    // The own value (invalid for an inherited one), put back as own or inherited.
    QVariant storedValue(int index) const override;
    void restoreStoredValue(int index, const QVariant& value) override;

private:
    void changeOwnValue(int index, const QVariant& value);
    void notifyInheritors(int index);

    QVector<QVariant> m_own;
    // Set by the first connection to any signal of the object (QML reaches it through a proxy,
    // which connects). Until then a change of inheritance has no one to tell, and a load that
    // inserts thousands of fresh objects skips asking each change signal for listeners.
    std::atomic<bool> m_connected{false};
};

/*
 * Resolves each value along a chain: the object's own value, then that of the object above, then
 * the row's default. Own values sit in a list that may be shorter than the table, and an invalid
 * QVariant in it means inherited. Edits from text, typed setters, reset and the journal meet in
 * changeOwnValue, which signals only when the effective value moved. inheritFrom and inheritors
 * must describe the same links from both ends, or objects below miss changes.
 */
#include "CInheritingGeneratedClass.h"

#include <QHash>

CInheritingGeneratedClass::CInheritingGeneratedClass(QObject* parent) : CGeneratedClass(parent) {}

const CInheritingGeneratedClass* CInheritingGeneratedClass::inheritFrom() const { return nullptr; }

QList<CInheritingGeneratedClass*> CInheritingGeneratedClass::inheritors() const { return {}; }

QString CInheritingGeneratedClass::fileValue(int index) const
{
    return hasOwnValue(index) ? m_own.at(index).toString() : QString();
}

bool CInheritingGeneratedClass::hasOwnValue(int index) const
{
    return index >= 0 && index < m_own.size() && m_own.at(index).isValid();
}

bool CInheritingGeneratedClass::hasOwnValues() const
{
    for (const QVariant& value : m_own) {
        if (value.isValid())
            return true;
    }
    return false;
}

QVariant CInheritingGeneratedClass::defaultValue(int index) const
{
    // Every inherited read ends here: the parsed defaults are kept once per class.
    thread_local QHash<const QMetaObject*, QVector<QVariant>> cache;
    const int count = propertiesCount();
    if (index < 0 || index >= count)
        return QVariant();
    QVector<QVariant>& defaults = cache[metaObject()];
    // Filled on the first read for a class, and again should the number of rows differ.
    if (defaults.size() != count) {
        defaults.resize(count);
        for (int i = 0; i < count; ++i)
            defaults[i] = defaultValueOf(*propertyRow(i));
    }
    return defaults.at(index);
}

QVariant CInheritingGeneratedClass::effectiveValue(int index) const
{
    if (hasOwnValue(index))
        return m_own.at(index);
    // The index is passed up unchanged, so objects in a chain need matching tables, and the chain
    // must not form a loop.
    if (const CInheritingGeneratedClass* above = inheritFrom())
        return above->effectiveValue(index);
    return defaultValue(index);
}

QString CInheritingGeneratedClass::getProperty(int index) const
{
    const PropertyRow* row = propertyRow(index);
    if (!row)
        return QString();
    return hasOwnValue(index) ? formatValue(row->type, m_own.at(index)) : inheritedValue();
}

bool CInheritingGeneratedClass::setProperty(int index, const QString& value)
{
    const PropertyRow* row = propertyRow(index);
    if (!row)
        return false;
    // Tested before parsing, so a text row cannot hold this word as its own value.
    if (value == inheritedValue()) {
        clearOwnValue(index);
        return true;
    }
    QVariant parsed;
    // Only colour rows look at the system colours, and finding them climbs to the project.
    if (!parseValue(*row, value, row->flags & PropertyRow::Color ? systemColorNames() : QStringList(), &parsed))
        return false;
    setOwnValue(index, parsed);
    return true;
}

void CInheritingGeneratedClass::reset()
{
    // Rows beyond the end of m_own are inherited already.
    for (int i = 0; i < m_own.size(); ++i)
        clearOwnValue(i);
}

void CInheritingGeneratedClass::setOwnValue(int index, const QVariant& value)
{
    const PropertyRow* row = propertyRow(index);
    if (!row)
        return;
    // Keep one storage type per row, whatever the caller passed.
    QVariant stored = value;
    switch (row->type) {
    case QMetaType::Bool:
        stored = value.toBool();
        break;
    case QMetaType::Int:
        stored = value.toInt();
        break;
    case QMetaType::Double:
        stored = value.toDouble();
        break;
    default:
        stored = value.toString();
        break;
    }
    changeOwnValue(index, stored);
}

QVariant CInheritingGeneratedClass::storedValue(int index) const
{
    return hasOwnValue(index) ? m_own.at(index) : QVariant();
}

void CInheritingGeneratedClass::restoreStoredValue(int index, const QVariant& value)
{
    // An invalid value stands for inherited, so the row inherits again instead of keeping a copy
    // of what it inherited.
    if (value.isValid())
        changeOwnValue(index, value);
    else
        clearOwnValue(index);
}

void CInheritingGeneratedClass::clearOwnValue(int index)
{
    if (hasOwnValue(index))
        changeOwnValue(index, QVariant());
}

void CInheritingGeneratedClass::changeOwnValue(int index, const QVariant& value)
{
    if (index < 0 || index >= propertiesCount())
        return;
    // Only as far as the highest own value: most styles of a large project set a few low
    // rows, and a slot for every row cost a load more in allocation than the values.
    if (m_own.size() <= index)
        m_own.resize(index + 1);
    // Validity is compared too, so an inherited slot is not mistaken for an own empty or zero
    // value.
    if (m_own.at(index) == value && m_own.at(index).isValid() == value.isValid())
        return;
    aboutToChange(index);
    const QVariant before = effectiveValue(index);
    m_own[index] = value;
    // Example: with 5 inherited, setting an own 5 is stored and journalled but emits nothing,
    // because readers still see 5.
    if (effectiveValue(index) == before)
        return;
    emitPropertyChanged(index);
    propertyChanged(index);
    notifyInheritors(index);
}

void CInheritingGeneratedClass::notifyInheritors(int index)
{
    const QList<CInheritingGeneratedClass*> below = inheritors();
    for (CInheritingGeneratedClass* object : below) {
        // An own value shields the object and, through it, those that inherit from it.
        if (!object || object->hasOwnValue(index))
            continue;
        object->emitPropertyChanged(index);
        object->notifyInheritors(index);
    }
}

void CInheritingGeneratedClass::connectNotify(const QMetaMethod& signal)
{
    // The flag is never cleared, even after a disconnect. It is atomic because Qt may call this
    // from the connecting thread; relaxed order suffices as it guards no other data.
    m_connected.store(true, std::memory_order_relaxed);
    CGeneratedClass::connectNotify(signal);
}

void CInheritingGeneratedClass::inheritanceChanged()
{
    if (m_connected.load(std::memory_order_relaxed)) {
        // Emits without comparing, since the previously inherited values are not known here.
        for (int i = 0; i < propertiesCount(); ++i) {
            if (!hasOwnValue(i))
                emitPropertyChanged(i);
        }
    }
    // Runs even when this object has no connections, because those below keep their own flag.
    const QList<CInheritingGeneratedClass*> below = inheritors();
    for (CInheritingGeneratedClass* object : below) {
        if (object)
            object->inheritanceChanged();
    }
}

void CInheritingGeneratedClass::copyValues(const CInheritingGeneratedClass* source, bool own)
{
    for (int i = 0; i < propertiesCount(); ++i) {
        if (!source)
            clearOwnValue(i);
        else if (own)
            source->hasOwnValue(i) ? setOwnValue(i, source->m_own.at(i)) : clearOwnValue(i);
        else
            setOwnValue(i, source->effectiveValue(i));
    }
}

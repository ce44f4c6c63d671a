/*
 * Puts the property values an object must have saved into p elements of the XML output. write()
 * asks plan() for the rows of the object's class, which plan() builds through row() on first use
 * and keeps by meta-object, so that lookups by name and default texts are not worked out anew for
 * each object. Objects that inherit values are then asked for their own ones; the others go
 * through plainValue(), which compares each value with the default stored in its row. Cached plans
 * depend on the export flag, so an instance keeps one setting for life.
 */
#include "CModelValueWriter.h"

#include "CGeneratedClass.h"
#include "CInheritingGeneratedClass.h"
#include "CModelXmlOutput.h"

#include <QLocale>

#include <cmath>

CModelValueWriter::CModelValueWriter(CModelXmlOutput* out, bool exportFlag) : m_out(out), m_export(exportFlag) {}

CModelValueWriter::Row CModelValueWriter::row(int index, const PropertyRow& row, const QMetaObject* meta)
{
    Row saved;
    saved.index = index;
    saved.type = row.type;
    saved.name = QLatin1String(row.name);
    // A name the meta-object does not know gives -1; the property then stays invalid and the row
    // is read as a dynamic property.
    const int position = meta->indexOfProperty(row.name);
    saved.property = position >= 0 ? meta->property(position) : QMetaProperty();
    const QVariant defaultValue = CGeneratedClass::defaultValueOf(row);
    saved.defaultText = CGeneratedClass::formatValue(row.type, defaultValue);
    // The default is kept in native types beside its text, so that plainValue() can tell most
    // unchanged values without formatting them.
    saved.defaultBool = defaultValue.toBool();
    saved.defaultInt = defaultValue.toLongLong();
    saved.defaultDouble = defaultValue.toDouble();
    const QMetaProperty& property = saved.property;
    const QMetaObject* declaring = property.isValid() ? property.enclosingMetaObject() : nullptr;
    // Typed reads only for properties of the plain types the catalogue declares, in classes
    // with a moc meta-call; dynamic meta-objects keep the general road.
    if (!declaring || !declaring->d.static_metacall || !meta->d.static_metacall || !property.isReadable()
        || property.isEnumType() || property.userType() != row.type)
        return saved;
    saved.metaCall = declaring->d.static_metacall;
    // The meta-call counts from the first property its own class adds: with an offset of 5,
    // property 7 of the whole class is local index 2.
    saved.localIndex = property.propertyIndex() - declaring->propertyOffset();
    switch (row.type) {
    case QMetaType::Bool:
        saved.access = Row::Bool;
        break;
    case QMetaType::Int:
        saved.access = Row::Int;
        break;
    case QMetaType::Double:
        saved.access = Row::Double;
        break;
    case QMetaType::QString:
        saved.access = Row::Text;
        break;
    default:
        break;
    }
    return saved;
}

const CModelValueWriter::Plan& CModelValueWriter::plan(const CGeneratedClass* object)
{
    const QMetaObject* meta = object->metaObject();
    auto found = m_plans.find(meta);
    if (found != m_plans.end() && found->count == object->propertiesCount()
        && found->table == object->propertyRow(0))
        return *found;
    Plan plan;
    plan.count = object->propertiesCount();
    plan.table = object->propertyRow(0);
    for (int i = 0; i < plan.count; ++i) {
        const PropertyRow* saved = object->propertyRow(i);
        if (!saved || (saved->flags & PropertyRow::Runtime) || (m_export && (saved->flags & PropertyRow::EditorOnly)))
            continue;
        // Rows that share their value with an earlier row of the same name are written once.
        if (object->propertyIndex(QString::fromLatin1(saved->name)) != i)
            continue;
        plan.rows.append(row(i, *saved, meta));
    }
    // An object whose table differs from its class's (none so far) is planned each time.
    if (found != m_plans.end()) {
        // The cached plan is left as it is. The reference returned here holds only until the next
        // object with a differing table overwrites the scratch plan.
        m_scratch = plan;
        return m_scratch;
    }
    // The reference points into the hash, so it must not be kept across another call of plan(),
    // whose insert may move the entries.
    return *m_plans.insert(meta, plan);
}

// The call QMetaProperty::read makes, straight to the declaring class and without a QVariant.
template <typename T> T CModelValueWriter::read(const CGeneratedClass* object, const Row& row)
{
    // The meta-call writes through the first argument as a pointer to the property's declared
    // type, so T must match that type exactly; row() ensures it by comparing userType() with the
    // row's type.
    T value{};
    void* arguments[] = {&value, nullptr};
    row.metaCall(const_cast<CGeneratedClass*>(object), QMetaObject::ReadProperty, row.localIndex, arguments);
    return value;
}

void CModelValueWriter::plainValue(const CGeneratedClass* object, const Row& row)
{
    // Equal values have equal texts, so only values that differ from the default are formatted
    // (and then compared as texts, as -0 and 0 both read "0").
    switch (row.access) {
    case Row::Bool: {
        const bool value = read<bool>(object, row);
        if (value != row.defaultBool)
            m_out->textElement("p", row.name, QLatin1String(value ? "true" : "false"));
        return;
    }
    case Row::Int: {
        const int value = read<int>(object, row);
        if (value != row.defaultInt)
            m_out->textElement("p", row.name, qlonglong(value));
        return;
    }
    case Row::Double: {
        const double value = read<double>(object, row);
        // 0.0 == -0.0 holds, so the signs are compared too. NaN equals nothing, itself included,
        // and so goes on to the text comparison.
        if (value == row.defaultDouble && std::signbit(value) == std::signbit(row.defaultDouble))
            return;
        const QString shown = QString::number(value, 'g', QLocale::FloatingPointShortest);
        if (shown != row.defaultText)
            m_out->textElement("p", row.name, shown);
        return;
    }
    case Row::Text: {
        const QString value = read<QString>(object, row);
        if (value != row.defaultText)
            m_out->textElement("p", row.name, value);
        return;
    }
    case Row::Variant: {
        const QVariant value = row.property.isValid() ? row.property.read(object)
                                                      : object->QObject::property(row.name.data());
        const QString shown = CGeneratedClass::formatValue(row.type, value);
        if (shown != row.defaultText)
            m_out->textElement("p", row.name, shown);
        return;
    }
    }
}

void CModelValueWriter::write(const CGeneratedClass* object, int skipped, int alsoSkipped)
{
    const Plan& rows = plan(object);
    const auto* inheriting = qobject_cast<const CInheritingGeneratedClass*>(object);
    if (inheriting && !inheriting->hasOwnValues())
        return;
    for (const Row& row : rows.rows) {
        // The default of -1 matches no row, as indexes start at 0.
        if (row.index == skipped || row.index == alsoSkipped)
            continue;
        // For inheriting objects hasOwnValue() alone decides: an own value is written even when it
        // equals the default.
        if (!inheriting)
            plainValue(object, row);
        else if (inheriting->hasOwnValue(row.index))
            m_out->textElement("p", row.name, inheriting->getProperty(row.index));
    }
}

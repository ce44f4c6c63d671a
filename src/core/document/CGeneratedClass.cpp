/*
 * Gives indexed, text-based access to Qt properties through a table of rows. An index leads to a
 * Qt property by way of a per-class cache, text is parsed or formatted by the row's type, and
 * writes go through the property's own setter. Where the class declares no such property, values
 * are read and written by name on the QObject. The caches are keyed by meta-object, so objects of
 * one class must share the same table, and it has to be set before the first look-up.
 */
#include "CGeneratedClass.h"

#include "CMagazine.h"
#include "CProject.h"
#include "CStyleMagazine.h"

#include <QColor>
#include <QHash>
#include <QMetaProperty>
#include <QLocale>
#include <QVariant>
#include <cmath>

CGeneratedClass::CGeneratedClass(QObject* parent) : CAbstractGeneratedClass(parent) {}

void CGeneratedClass::setPropertyTable(const QVector<PropertyRow>& table) { m_table = table; }

QStringList CGeneratedClass::systemColorNames() const
{
    // Contents, styles and fonts use the colours of the object they belong to; objects that
    // belong to nothing use those of the open project.
    for (QObject* above = parent(); above; above = above->parent()) {
        // The call is virtual and the owner climbs on in turn, so an override in an owner along
        // the way ends the search.
        if (auto* owner = qobject_cast<CGeneratedClass*>(above))
            return owner->systemColorNames();
    }
    const CProject* open = CProject::instance();
    // With no project open the list is empty, and a colour row then accepts only text that QColor
    // can read.
    return open ? open->magazine()->styleMagazine()->getSystemColorsNames() : QStringList();
}

const PropertyRow* CGeneratedClass::propertyRow(int index) const
{
    // The pointer leads into m_table, so it holds only until the table is replaced.
    return index >= 0 && index < m_table.size() ? &m_table.at(index) : nullptr;
}

int CGeneratedClass::propertyIndex(const QString& name) const
{
    // The first row of each name, worked out once per class (loads and saves ask for every
    // property of every object).
    thread_local QHash<const QMetaObject*, QHash<QString, int>> cache;
    const QMetaObject* meta = metaObject();
    auto found = cache.find(meta);
    // Only emptiness is compared: an index cached before the table was filled is rebuilt once
    // there are rows. Exchanging one set of rows for another does not trigger this.
    if (found == cache.end() || found->isEmpty() != m_table.isEmpty()) {
        QHash<QString, int> indices;
        // Runs backwards so that the lowest row of a repeated name is inserted last and wins: a
        // name in rows 2 and 5 gives 2.
        for (int i = m_table.size() - 1; i >= 0; --i)
            indices.insert(QString::fromLatin1(m_table.at(i).name), i);
        found = cache.insert(meta, indices);
    }
    return found->value(name, -1);
}

bool CGeneratedClass::propertyHasFlag(int index, PropertyRow::Flag flag) const
{
    const PropertyRow* row = propertyRow(index);
    return row && (row->flags & flag);
}

int CGeneratedClass::propertiesCount() const { return m_table.size(); }

QString CGeneratedClass::propertyName(int index) const
{
    const PropertyRow* row = propertyRow(index);
    return row ? QString::fromLatin1(row->name) : QString();
}

int CGeneratedClass::propertyType(int index) const
{
    const PropertyRow* row = propertyRow(index);
    return row ? row->type : -1;
}

bool CGeneratedClass::propertyEnumType(int index) const { return enumInformation(index).isValid(); }

QMetaEnum CGeneratedClass::tableEnumInformation(int index) const
{
    const PropertyRow* row = propertyRow(index);
    if (!row || !row->enumMetaObject || !row->enumName)
        return QMetaEnum();
    // The enum is searched in the meta-object named by the row, which need not be the one of this
    // class.
    const int enumIndex = row->enumMetaObject->indexOfEnumerator(row->enumName);
    return enumIndex >= 0 ? row->enumMetaObject->enumerator(enumIndex) : QMetaEnum();
}

QMetaProperty CGeneratedClass::metaProperty(int index) const
{
    // Looking a property up by name walks the class's whole property list; the position of
    // each row's property is found once per class and then reused.
    thread_local QHash<const QMetaObject*, QVector<int>> cache;
    const QMetaObject* meta = metaObject();
    auto found = cache.find(meta);
    if (found == cache.end()) {
        // Rows without a declared property keep -1, so a failed search is remembered as well.
        QVector<int> positions(m_table.size(), -1);
        for (int i = 0; i < m_table.size(); ++i)
            positions[i] = meta->indexOfProperty(m_table.at(i).name);
        found = cache.insert(meta, positions);
    }
    const int position = index >= 0 && index < found->size() ? found->at(index) : -1;
    return position >= 0 ? meta->property(position) : QMetaProperty();
}

QVariant CGeneratedClass::storedValue(int index) const
{
    const PropertyRow* row = propertyRow(index);
    if (!row)
        return QVariant();
    const QMetaProperty property = metaProperty(index);
    return property.isValid() ? property.read(this) : QObject::property(row->name);
}

void CGeneratedClass::restoreStoredValue(int index, const QVariant& value)
{
    const PropertyRow* row = propertyRow(index);
    if (!row)
        return;
    const QMetaProperty property = metaProperty(index);
    if (property.isValid())
        property.write(this, value);
    else
        QObject::setProperty(row->name, value);
}

void CGeneratedClass::noteInJournal(int index)
{
    // The recording is used unchecked because aboutToChange has already tested it. The outer
    // function holds a plain this and must run while the object lives and before the value
    // changes. The function it returns may run much later, so it holds a QPointer and does nothing
    // once the object is gone.
    CPlayJournal::recording()->note(this, index, [this, index] {
        QPointer<CGeneratedClass> self(this);
        const QVariant value = storedValue(index);
        return [self, index, value] {
            if (self)
                self->restoreStoredValue(index, value);
        };
    });
}

void CGeneratedClass::emitPropertyChanged(int) {}

void CGeneratedClass::propertyChanged(int) {}

bool CGeneratedClass::xmlFilterProperty(int index) const { return propertyHasFlag(index, PropertyRow::Runtime); }

bool CGeneratedClass::isFileProperty(int index) const { return propertyHasFlag(index, PropertyRow::File); }

QString CGeneratedClass::formatValue(int type, const QVariant& value)
{
    if (!value.isValid())
        return QString();
    switch (type) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Int:
        // Formats through 64 bits because parseValue stores whole numbers as qlonglong.
        return QString::number(value.toLongLong());
    case QMetaType::Double:
        // Writes the fewest digits that read back as the same double, so 0.1 stays "0.1".
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    default:
        return value.toString();
    }
}

namespace {

// "#rrggbb", or "#aarrggbb" with an alpha below ff, in lower case: the form normalizedColor
// gives, which it would give back unchanged. Files hold their colours so, and a QColor per value
// was a good part of reading a style.
bool isNormalColor(const QString& text)
{
    const int n = text.size();
    if ((n != 7 && n != 9) || text.at(0) != QLatin1Char('#'))
        return false;
    for (int i = 1; i < n; ++i) {
        const ushort c = text.at(i).unicode();
        // Capital digits fail here, so "#FFAA00" takes the way through QColor and comes back as
        // "#ffaa00".
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    // In the nine-character form an alpha of ff is redundant: "#ff102030" is refused here and
    // shortened to "#102030" by normalizedColor, while "#80102030" passes as it is.
    return n == 7 || text.at(1) != QLatin1Char('f') || text.at(2) != QLatin1Char('f');
}

} // namespace

QString CGeneratedClass::normalizedColor(const QString& text)
{
    if (isNormalColor(text))
        return text;
    // Other spellings known to QColor become hex, so " red " gives "#ff0000". Unreadable text
    // gives an empty string, which parseValue takes as failure.
    const QColor color(text.trimmed());
    if (!color.isValid())
        return QString();
    return color.alpha() == 255 ? color.name(QColor::HexRgb) : color.name(QColor::HexArgb);
}

bool CGeneratedClass::parseValue(const PropertyRow& row, const QString& text, const QStringList& systemColors,
                                 QVariant* value)
{
    bool ok = false;
    switch (row.type) {
    case QMetaType::Bool: {
        const QString t = text.trimmed().toLower();
        if (t == QLatin1String("true") || t == QLatin1String("1"))
            *value = true;
        else if (t == QLatin1String("false") || t == QLatin1String("0"))
            *value = false;
        else
            return false;
        return true;
    }
    case QMetaType::Int: {
        // Empty text counts as 0 for whole numbers only; the Bool and Double cases refuse it.
        if (text.trimmed().isEmpty()) {
            *value = 0;
            return true;
        }
        const qlonglong number = text.trimmed().toLongLong(&ok);
        if (!ok)
            return false;
        *value = number;
        return true;
    }
    case QMetaType::Double: {
        const double number = text.trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(number))
            return false;
        *value = number;
        return true;
    }
    default:
        if (row.flags & PropertyRow::Color) {
            // System names are tested first and exactly as written, so a name that QColor knows as
            // well stays a name instead of becoming a fixed colour.
            if (systemColors.contains(text)) {
                *value = text;
                return true;
            }
            const QString color = normalizedColor(text);
            if (color.isEmpty())
                return false;
            *value = color;
            return true;
        }
        *value = text;
        return true;
    }
}

QString CGeneratedClass::getProperty(int index) const
{
    const PropertyRow* row = propertyRow(index);
    if (!row)
        return QString();
    const QMetaProperty property = metaProperty(index);
    return formatValue(row->type, property.isValid() ? property.read(this) : QObject::property(row->name));
}

bool CGeneratedClass::setProperty(int index, const QString& value)
{
    const PropertyRow* row = propertyRow(index);
    if (!row)
        return false;
    QVariant parsed;
    // Only colour rows look at the system colours, and finding them climbs to the project.
    if (!parseValue(*row, value, row->flags & PropertyRow::Color ? systemColorNames() : QStringList(), &parsed))
        return false;
    const QMetaProperty property = metaProperty(index);
    return property.isValid() ? property.write(this, parsed) : QObject::setProperty(row->name, parsed);
}

QVariant CGeneratedClass::defaultValueOf(const PropertyRow& row)
{
    QVariant value;
    // No system colours are passed, so a colour row's default has to be readable by QColor. A
    // missing or unreadable default falls through to the plain value of the type: an Int row
    // declared with "12" gives 12, one without a default gives 0.
    if (row.defaultValue && parseValue(row, QString::fromUtf8(row.defaultValue), {}, &value))
        return value;
    switch (row.type) {
    case QMetaType::Bool:
        return false;
    case QMetaType::Int:
        return 0;
    case QMetaType::Double:
        return 0.0;
    default:
        return QString();
    }
}

// Parsing and formatting again yields the same spelling as getProperty: a Bool default of "1"
// comes out as "true".
QString CGeneratedClass::defaultTextOf(const PropertyRow& row) { return formatValue(row.type, defaultValueOf(row)); }

void CGeneratedClass::resetProperty(int index)
{
    const PropertyRow* row = propertyRow(index);
    if (!row)
        return;
    const QMetaProperty property = metaProperty(index);
    const QVariant value = defaultValueOf(*row);
    if (property.isValid())
        property.write(this, value);
    else
        QObject::setProperty(row->name, value);
}

void CGeneratedClass::copyValuesFrom(const CGeneratedClass* source)
{
    if (!source)
        return;
    // Between objects of one class the rows name the same Qt properties, found once per class:
    // a look-up by name per row was most of the cost of cloning items (undo copies of deletes).
    const bool sameClass = source->metaObject() == metaObject();
    // The index counts the source's rows. It is applied to this object only when the classes
    // match; otherwise the row's name is the link.
    for (int i = 0; i < source->propertiesCount(); ++i) {
        const QMetaProperty property = sameClass ? metaProperty(i) : QMetaProperty();
        if (property.isValid() && property.isWritable()) {
            property.write(this, property.read(source));
            continue;
        }
        // Also reached within one class for rows that have no writable Qt property. Between
        // different classes, a name this class does not declare ends up as a dynamic property on
        // it.
        const QByteArray name = source->propertyName(i).toLatin1();
        QObject::setProperty(name.constData(), source->QObject::property(name.constData()));
    }
}

void CGeneratedClass::reset()
{
    for (int i = 0; i < m_table.size(); ++i)
        resetProperty(i);
}

#pragma once

#include "CAbstractGeneratedClass.h"
#include "CPlayJournal.h"
#include "PropertyRow.h"

#include <QVector>

// The table-driven implementation of the indexed property interface: row i of the table
// names a Qt property of this object, read and written through the meta-object system,
// so the property's own setter decides whether its change signal is emitted.
class QUILLORA_CORE_EXPORT CGeneratedClass : public CAbstractGeneratedClass
{
    Q_OBJECT

public:
    explicit CGeneratedClass(QObject* parent = nullptr);

    void reset() override;
    int propertiesCount() const override;
    QString propertyName(int index) const override;
    int propertyType(int index) const override;
    bool propertyEnumType(int index) const override;
    QString getProperty(int index) const override;
    bool setProperty(int index, const QString& value) override;
    bool xmlFilterProperty(int index) const override;

    using CAbstractGeneratedClass::setProperty;

    // The row behind an index; null outside the table.
    const PropertyRow* propertyRow(int index) const;
    int propertyIndex(const QString& name) const;
    bool propertyHasFlag(int index, PropertyRow::Flag flag) const;

    // Text forms shared by everything that reads or writes property values.
    static QString formatValue(int type, const QVariant& value);
    // Parses `text` for `row`; false when it cannot be read. Colour rows keep a name from
    // `systemColors` as it is and normalise any other colour.
    static bool parseValue(const PropertyRow& row, const QString& text, const QStringList& systemColors,
                           QVariant* value);
    static QString normalizedColor(const QString& text);
    // A row's default as a value (its declared default, else false, 0 or an empty text) and as
    // the text getProperty gives for it.
    static QVariant defaultValueOf(const PropertyRow& row);
    static QString defaultTextOf(const PropertyRow& row);

    // Sets one row back to its default (change signal only when the value changes).
    void resetProperty(int index);
    // Takes every row's value from `source` by name, as stored: nothing is parsed, hashed or
    // normalised again on the way.
    void copyValuesFrom(const CGeneratedClass* source);

protected:
    void setPropertyTable(const QVector<PropertyRow>& table);
    // Called by every setter before a value changes: while the project plays, the recording
    // journal keeps the value so that the author's work comes back when play ends.
    void aboutToChange(int index)
    {
        if (Q_UNLIKELY(CPlayJournal::recording() != nullptr))
            noteInJournal(index);
    }
    // A value as stored, and putting such a value back exactly (signals as for any change).
    virtual QVariant storedValue(int index) const;
    virtual void restoreStoredValue(int index, const QVariant& value);
    // Emits the change signal of an index with the current value (generated per class).
    virtual void emitPropertyChanged(int index);
    // Called by generated setters after a value changed and its signal was emitted.
    virtual void propertyChanged(int index);
    QMetaEnum tableEnumInformation(int index) const override;
    // The Qt property behind a row (invalid when the class declares none).
    QMetaProperty metaProperty(int index) const;
    // Colour names that colour properties store unresolved (the project's system colours).
    virtual QStringList systemColorNames() const;
    bool isFileProperty(int index) const override;

private:
    void noteInJournal(int index);

    QVector<PropertyRow> m_table;
};

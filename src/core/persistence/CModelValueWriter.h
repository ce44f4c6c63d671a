#pragma once

#include <QHash>
#include <QLatin1String>
#include <QMetaProperty>
#include <QString>
#include <QVector>

class CGeneratedClass;
class CModelXmlOutput;
struct PropertyRow;

// Writes the values a generated object sets itself, by name, as <p n="name">text</p>: of plain
// objects the values that differ from the row's default, of objects that inherit values
// (styles, fonts) their own values. Runtime rows, editor-only rows of exports and later rows of
// a name already written are left out. The texts are those getProperty gives; what each row
// needs is worked out once per class, and plain values are read straight from the class's
// meta-call into a variable of their type.
class CModelValueWriter
{
public:
    CModelValueWriter(CModelXmlOutput* out, bool exportFlag);

    // Writes the values of `object`, but for the rows `skipped` and `alsoSkipped`.
    void write(const CGeneratedClass* object, int skipped = -1, int alsoSkipped = -1);

private:
    struct Row
    {
        // How the value is read: plain bool, int, double and text properties straight into a
        // variable of their type, anything else (enumerations, dynamic properties) as a QVariant.
        enum Access { Bool, Int, Double, Text, Variant };

        int index = -1;
        int type = 0;
        QLatin1String name;
        Access access = Variant;
        // For the typed reads: the meta-call of the class that declares the property, and the
        // property's index there.
        void (*metaCall)(QObject*, QMetaObject::Call, int, void**) = nullptr;
        int localIndex = -1;
        QMetaProperty property; // for Variant access; invalid for a dynamic property
        QString defaultText;
        bool defaultBool = false;
        qlonglong defaultInt = 0;
        double defaultDouble = 0.0;
    };

    struct Plan
    {
        const PropertyRow* table = nullptr; // row 0, to tell that an object has the planned table
        int count = 0;
        QVector<Row> rows;
    };

    static Row row(int index, const PropertyRow& row, const QMetaObject* meta);
    const Plan& plan(const CGeneratedClass* object);
    template <typename T> static T read(const CGeneratedClass* object, const Row& row);
    void plainValue(const CGeneratedClass* object, const Row& row);

    CModelXmlOutput* m_out;
    bool m_export;
    QHash<const QMetaObject*, Plan> m_plans;
    Plan m_scratch;
};

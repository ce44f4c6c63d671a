#pragma once

#include "CoreExport.h"

#include <QHash>
#include <QMetaEnum>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVarLengthArray>

// Indexed, text-valued access to the properties of document and settings objects, and a
// table of named objects plugged into them.
class QUILLORA_CORE_EXPORT CAbstractGeneratedClass : public QObject
{
    Q_OBJECT

public:
    explicit CAbstractGeneratedClass(QObject* parent = nullptr);

    // QObject's own property access stays reachable beside the indexed one.
    using QObject::property;
    using QObject::setProperty;

    virtual void reset() = 0;
    virtual int propertiesCount() const = 0;
    virtual QString propertyName(int index) const = 0;
    virtual int propertyType(int index) const = 0;
    virtual bool propertyEnumType(int index) const = 0;
    virtual QString getProperty(int index) const = 0;
    virtual bool setProperty(int index, const QString& value) = 0;
    virtual bool xmlFilterProperty(int index) const = 0;

    void plugObject(QObject* object, const QString& name);
    QObject* getPluggedObject(const QString& name) const;
    QStringList pluggedObjectNames() const;

    void addEnumInformation(int index, const QMetaObject* metaObject, const char* enumName);
    QMetaEnum enumInformation(int index) const;

    // Media files (project-folder relative) used by this object and everything in it.
    QStringList filesRecursive() const;

protected:
    // Enumeration meta-data that the class declares for an index without registration.
    virtual QMetaEnum tableEnumInformation(int index) const;
    virtual bool isFileProperty(int index) const;
    // The value of a file property as it belongs to this object.
    virtual QString fileValue(int index) const;
    // The folder that file-valued properties are relative to.
    virtual QString mediaBasePath() const;
    // A plugged object that the class makes on its first request, or null; and the names it
    // answers to, listed beside the plugged ones.
    virtual QObject* pluggedOnDemand(const QString& name) const;
    virtual QStringList pluggedOnDemandNames() const;
    // Objects whose files belong to this one (style, font, delegate, children).
    virtual QList<const CAbstractGeneratedClass*> fileChildren() const;
    // Files known other than through properties (map points, database images).
    virtual QStringList extraFiles() const;

private:
    struct Plugged
    {
        QString name;
        QPointer<QObject> object;
    };
    // Objects plug one or two parts: kept inline, a hash per object would cost a load of
    // many objects more than the objects themselves.
    QVarLengthArray<Plugged, 2> m_plugged;
    QHash<int, QMetaEnum> m_enums;
};

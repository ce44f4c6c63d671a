#pragma once

#include "CoreExport.h"
#include "MapModelItem.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QVector>

class CAbstractGeneratedClass;
class CGenericMapModel;

// What scripts make of a content's items (a gallery's images, a video's playlist, a
// component's rows) while the project plays. It starts as a copy of the map points on the
// first change and from then on stands in for them in the views; the map points themselves,
// which the author edits and saves, are never touched.
class QUILLORA_CORE_EXPORT CRuntimeList : public QObject
{
    Q_OBJECT

public:
    // The list of a content, made on first use and living with it.
    static CRuntimeList* of(CAbstractGeneratedClass* content, CGenericMapModel* points);

    // True once a script changed the list: views then show it instead of the map points.
    bool isActive() const { return m_active; }
    // The items: the list's when active, else the map points'.
    QVector<MapModelItem> items() const;
    // The non-empty files of the items and their texts, in order.
    QStringList files() const;
    QStringList labels() const;
    // Items as {key, text, image} maps (the component views' form).
    QVariantList rows() const;

    void clear();
    void setFile(const QString& file); // the only item
    void addFile(const QString& file);
    // Component rows by key; false when no item has the key.
    bool setValue(const QString& key, const QString& value);
    void addRow(const QString& key, const QString& value);
    bool removeRow(const QString& key);
    // Back to the map points.
    void reset();

signals:
    void changed();

private:
    CRuntimeList(CAbstractGeneratedClass* content, CGenericMapModel* points);
    // Copies the map points on the first change.
    void activate();
    void commit();

    QPointer<CGenericMapModel> m_points;
    QVector<MapModelItem> m_items;
    bool m_active = false;
};

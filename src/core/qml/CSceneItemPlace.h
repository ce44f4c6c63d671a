#pragma once

#include "CoreExport.h"

#include <QMetaObject>
#include <QMetaProperty>
#include <QObject>
#include <QPointer>
#include <QVariant>

class QQuickItem;

// Where a page item's view stands in its container and how: its place in the container's
// pixels, stacking, turn, scale and whether it shows, worked out in C++ from the page item's
// geometry (fractions of the container), the container's size and the view's state. A page in
// the editor holds hundreds of item views; each reads these ready values in one binding apiece
// instead of working them out in many small ones, whose watchers the script engine keeps pooled
// for good once made. The item's size, stacking, turn, scale and visibility are set on the item
// itself; x and y are read by its bindings, which a laid-out group replaces with its own. QML
// type "ItemPlace" of "Quillora.Scene 1.0".
class QUILLORA_CORE_EXPORT CSceneItemPlace : public QObject
{
    Q_OBJECT
    // The item placed: its parent item is the container.
    Q_PROPERTY(QQuickItem* item READ item WRITE setItem NOTIFY itemChanged)
    // The page item (CBase) whose geometry it follows.
    Q_PROPERTY(QObject* target READ target WRITE setTarget NOTIFY targetChanged)
    // The PageView the item belongs to, whose `editing`, image options and scale it follows.
    Q_PROPERTY(QObject* view READ view WRITE setView NOTIFY viewChanged)
    // Drawn alone at snapshotWidth x snapshotHeight at 0, 0.
    Q_PROPERTY(bool snapshot READ snapshot WRITE setSnapshot NOTIFY snapshotChanged)
    Q_PROPERTY(qreal snapshotWidth READ snapshotWidth WRITE setSnapshotWidth NOTIFY placeChanged)
    Q_PROPERTY(qreal snapshotHeight READ snapshotHeight WRITE setSnapshotHeight NOTIFY placeChanged)
    // The size a laid-out group gives the item, in fractions of the container; -1 keeps its own.
    Q_PROPERTY(qreal fitWidth READ fitWidth WRITE setFitWidth NOTIFY placeChanged)
    Q_PROPERTY(qreal fitHeight READ fitHeight WRITE setFitHeight NOTIFY placeChanged)
    // The height the item's view asks for in pixels (a text fitted to its lines); 0 for none.
    Q_PROPERTY(qreal fittedHeight READ fittedHeight WRITE setFittedHeight NOTIFY placeChanged)
    // Two fingers' scale over the page item's own, for the run only.
    Q_PROPERTY(qreal pinchScale READ pinchScale WRITE setPinchScale NOTIFY placeChanged)
    // Where a maximised item stands, {x, y, width, height, rotation} in the container's pixels;
    // null while it is not maximised.
    Q_PROPERTY(QVariant maximised READ maximised WRITE setMaximised NOTIFY placeChanged)

    Q_PROPERTY(qreal containerWidth READ containerWidth NOTIFY containerChanged)
    Q_PROPERTY(qreal containerHeight READ containerHeight NOTIFY containerChanged)
    // The page item is visible.
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    // The view edits, and the item is not a snapshot's own view.
    Q_PROPERTY(bool editing READ editing NOTIFY editingChanged)

    Q_PROPERTY(qreal x READ x NOTIFY placeChanged)
    Q_PROPERTY(qreal y READ y NOTIFY placeChanged)
    Q_PROPERTY(qreal width READ width NOTIFY placeChanged)
    Q_PROPERTY(qreal height READ height NOTIFY placeChanged)
    Q_PROPERTY(qreal z READ z NOTIFY placeChanged)
    Q_PROPERTY(qreal rotation READ rotation NOTIFY placeChanged)
    Q_PROPERTY(qreal scale READ scale NOTIFY placeChanged)
    // Hidden page items show (faintly) in editing and in a snapshot.
    Q_PROPERTY(bool visible READ isVisible NOTIFY placeChanged)
    // The page item is turned about its x or y axis.
    Q_PROPERTY(bool turned READ turned NOTIFY turnedChanged)
    // The view's image options for the item's images, each of which the page item may force on,
    // and the width of a line one screen pixel wide at the view's scale.
    Q_PROPERTY(bool imageCache READ imageCache NOTIFY optionsChanged)
    Q_PROPERTY(bool imageSmooth READ imageSmooth NOTIFY optionsChanged)
    Q_PROPERTY(qreal lineWidth READ lineWidth NOTIFY optionsChanged)

public:
    explicit CSceneItemPlace(QObject* parent = nullptr);

    QQuickItem* item() const;
    void setItem(QQuickItem* item);
    QObject* target() const;
    void setTarget(QObject* target);
    QObject* view() const;
    void setView(QObject* view);
    bool snapshot() const { return m_snapshot; }
    void setSnapshot(bool snapshot);
    qreal snapshotWidth() const { return m_snapshotWidth; }
    void setSnapshotWidth(qreal width);
    qreal snapshotHeight() const { return m_snapshotHeight; }
    void setSnapshotHeight(qreal height);
    qreal fitWidth() const { return m_fitWidth; }
    void setFitWidth(qreal width);
    qreal fitHeight() const { return m_fitHeight; }
    void setFitHeight(qreal height);
    qreal fittedHeight() const { return m_fittedHeight; }
    void setFittedHeight(qreal height);
    qreal pinchScale() const { return m_pinchScale; }
    void setPinchScale(qreal scale);
    QVariant maximised() const { return m_maximised; }
    void setMaximised(const QVariant& place);

    qreal containerWidth() const { return m_containerWidth; }
    qreal containerHeight() const { return m_containerHeight; }
    bool shown() const;
    bool editing() const;
    qreal x() const { return m_place.x; }
    qreal y() const { return m_place.y; }
    qreal width() const { return m_place.width; }
    qreal height() const { return m_place.height; }
    qreal z() const { return m_place.z; }
    qreal rotation() const { return m_place.rotation; }
    qreal scale() const { return m_place.scale; }
    bool isVisible() const { return m_place.visible; }
    bool turned() const { return m_turned; }
    bool imageCache() const { return m_options.cache; }
    bool imageSmooth() const { return m_options.smooth; }
    qreal lineWidth() const { return m_options.lineWidth; }

signals:
    void itemChanged();
    void targetChanged();
    void viewChanged();
    void snapshotChanged();
    void containerChanged();
    void shownChanged();
    void editingChanged();
    void placeChanged();
    void turnedChanged();
    void optionsChanged();

private slots:
    void update();
    void updateContainer();
    void updateFromView();

private:
    // The page item's values read, in the order of the table of their names.
    enum Value { X, Y, Width, Height, ZOrder, RotationZ, Scale, Visible, RotationX, RotationY, ForceCache, ForceSmooth,
                 ValueCount };
    // The view's values read, in the order of the table of their names.
    enum ViewValue { Editing, ImageCache, ImageSmooth, ViewScale, ViewValueCount };
    struct Options
    {
        bool cache = true;
        bool smooth = true;
        qreal lineWidth = 1;
    };
    struct Place
    {
        qreal x = 0;
        qreal y = 0;
        qreal width = 0;
        qreal height = 0;
        qreal z = 0;
        qreal rotation = 0;
        qreal scale = 1;
        bool visible = false;

        bool operator==(const Place& other) const;
    };

    Place worked() const;
    qreal value(Value which) const;
    QVariant viewValue(ViewValue which) const;
    void updateOptions();
    void setValue(qreal* field, qreal value);
    // Sets the place on the item, all but x and y.
    void apply();

    QPointer<QQuickItem> m_item;
    QPointer<QQuickItem> m_container;
    QList<QMetaObject::Connection> m_containerConnections;
    QPointer<QObject> m_target;
    QList<QMetaObject::Connection> m_targetConnections;
    QMetaProperty m_values[ValueCount];
    QPointer<QObject> m_view;
    QList<QMetaObject::Connection> m_viewConnections;
    QMetaProperty m_viewValues[ViewValueCount];
    Options m_options;
    bool m_editing = false;
    bool m_shown = false;
    bool m_turned = false;
    bool m_snapshot = false;
    qreal m_snapshotWidth = 0;
    qreal m_snapshotHeight = 0;
    qreal m_fitWidth = -1;
    qreal m_fitHeight = -1;
    qreal m_fittedHeight = 0;
    qreal m_pinchScale = 1;
    QVariant m_maximised;
    qreal m_containerWidth = 0;
    qreal m_containerHeight = 0;
    Place m_place;
};

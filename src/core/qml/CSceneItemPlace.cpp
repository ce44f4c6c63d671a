/*
 * Works out the place of a page item and writes its size, stacking, rotation, scale and visibility
 * to a QQuickItem. The inputs are properties of the target and the view, read by name through the
 * meta-object, the size of the item's parent, and values set directly, such as the snapshot size
 * or the pinch scale. Their changes lead to update(), which refreshes the flags and options, has
 * worked() build a new Place, and applies and announces it only if it differs. View and snapshot
 * changes pass through updateFromView() first, because editing affects visibility.
 */
#include "CSceneItemPlace.h"

#include <QQuickItem>

namespace {
// The page item's properties read, in the order of CSceneItemPlace::Value.
const char* const valueNames[] = {"x",       "y",       "width",     "height",    "zOrder",     "rotationZ",
                                  "scale",   "visible", "rotationX", "rotationY", "forceCache", "forceSmooth"};
// The view's properties read, in the order of CSceneItemPlace::ViewValue.
const char* const viewValueNames[] = {"editing", "imageCache", "imageSmooth", "viewScale"};

qreal mapValue(const QVariantMap& map, const char* key)
{
    // A missing key reads as 0.
    return map.value(QLatin1String(key)).toReal();
}
} // namespace

bool CSceneItemPlace::Place::operator==(const Place& other) const
{
    return x == other.x && y == other.y && width == other.width && height == other.height && z == other.z
           && rotation == other.rotation && scale == other.scale && visible == other.visible;
}

CSceneItemPlace::CSceneItemPlace(QObject* parent) : QObject(parent)
{
}

QQuickItem* CSceneItemPlace::item() const
{
    return m_item.data();
}

void CSceneItemPlace::setItem(QQuickItem* item)
{
    if (m_item == item)
        return;
    // Drops only the connection made here, so that a later move of the old item no longer changes
    // the container.
    if (m_item)
        disconnect(m_item, &QQuickItem::parentChanged, this, &CSceneItemPlace::updateContainer);
    m_item = item;
    if (m_item)
        connect(m_item, &QQuickItem::parentChanged, this, &CSceneItemPlace::updateContainer);
    emit itemChanged();
    updateContainer();
    // updateContainer() leads to apply() only if the container's size and then the place changed.
    // A new item in an equal container would otherwise never get the current place.
    apply();
}

void CSceneItemPlace::updateContainer()
{
    QQuickItem* container = m_item ? m_item->parentItem() : nullptr;
    // A mere resize also lands here; the connections are rebuilt only when the parent itself is
    // another one.
    if (container != m_container) {
        for (const QMetaObject::Connection& connection : qAsConst(m_containerConnections))
            disconnect(connection);
        m_containerConnections.clear();
        m_container = container;
        if (container) {
            m_containerConnections << connect(container, &QQuickItem::widthChanged, this, &CSceneItemPlace::updateContainer)
                                   << connect(container, &QQuickItem::heightChanged, this, &CSceneItemPlace::updateContainer)
                                   << connect(container, &QObject::destroyed, this, &CSceneItemPlace::updateContainer);
        }
    }
    const qreal width = m_container ? m_container->width() : 0;
    const qreal height = m_container ? m_container->height() : 0;
    // The place depends on the container's size alone, so moving to another parent of equal size
    // changes nothing. Without a container both sides are 0.
    if (width == m_containerWidth && height == m_containerHeight)
        return;
    m_containerWidth = width;
    m_containerHeight = height;
    emit containerChanged();
    update();
}

QObject* CSceneItemPlace::target() const
{
    return m_target.data();
}

void CSceneItemPlace::setTarget(QObject* target)
{
    // Null always goes through: when the target is destroyed, m_target may already be null, yet
    // the cached properties and connections still have to be cleared.
    if (m_target == target && target)
        return;
    for (const QMetaObject::Connection& connection : qAsConst(m_targetConnections))
        disconnect(connection);
    m_targetConnections.clear();
    m_target = target;
    // The notify signals are known only by index at run time, so the slot is looked up by index
    // too; update() has to remain a slot for this.
    const int slot = metaObject()->indexOfSlot("update()");
    for (int i = 0; i < ValueCount; ++i) {
        // Cleared before anything is read, because value() checks only the property and not the
        // target. A property the new target lacks stays invalid and reads as 0.
        m_values[i] = QMetaProperty();
        if (!target)
            continue;
        const QMetaObject* type = target->metaObject();
        const int index = type->indexOfProperty(valueNames[i]);
        if (index < 0)
            continue;
        m_values[i] = type->property(index);
        // A property without a notify signal is still read, but its change shows only at the next
        // update for another reason.
        if (m_values[i].hasNotifySignal())
            m_targetConnections << QMetaObject::connect(target, m_values[i].notifySignalIndex(), this, slot);
    }
    if (target)
        m_targetConnections << connect(target, &QObject::destroyed, this, [this] { setTarget(nullptr); });
    emit targetChanged();
    update();
}

QObject* CSceneItemPlace::view() const
{
    return m_view.data();
}

void CSceneItemPlace::setView(QObject* view)
{
    if (m_view == view && view)
        return;
    for (const QMetaObject::Connection& connection : qAsConst(m_viewConnections))
        disconnect(connection);
    m_viewConnections.clear();
    m_view = view;
    const int slot = metaObject()->indexOfSlot("updateFromView()");
    for (int i = 0; i < ViewValueCount; ++i) {
        m_viewValues[i] = QMetaProperty();
        const int index = view ? view->metaObject()->indexOfProperty(viewValueNames[i]) : -1;
        if (index < 0)
            continue;
        m_viewValues[i] = view->metaObject()->property(index);
        if (m_viewValues[i].hasNotifySignal())
            m_viewConnections << QMetaObject::connect(view, m_viewValues[i].notifySignalIndex(), this, slot);
    }
    emit viewChanged();
    // Also calls update(), so the options follow the new view.
    updateFromView();
}

QVariant CSceneItemPlace::viewValue(ViewValue which) const
{
    // An invalid result means no view or no such property. The flags take that as false, while the
    // scale tests for it to fall back to 1.
    return m_view && m_viewValues[which].isValid() ? m_viewValues[which].read(m_view) : QVariant();
}

void CSceneItemPlace::updateOptions()
{
    // Without a view the images are cached and smoothed, and lines drawn at the item's scale.
    const QVariant scale = viewValue(ViewScale);
    Options options;
    // With a view, either the view's setting or the item's own force flag is enough; a true flag
    // reads as 1 through value().
    options.cache = !m_view || viewValue(ImageCache).toBool() || value(ForceCache) != 0;
    options.smooth = !m_view || viewValue(ImageSmooth).toBool() || value(ForceSmooth) != 0;
    // Keeps lines equally thick on screen: a view scale of 2 gives 0.5. The floor of 0.01 avoids a
    // division by zero and caps the width at 100.
    options.lineWidth = 1 / qMax(0.01, scale.isValid() ? scale.toReal() : 1.0);
    if (options.cache == m_options.cache && options.smooth == m_options.smooth
        && options.lineWidth == m_options.lineWidth)
        return;
    m_options = options;
    emit optionsChanged();
}

void CSceneItemPlace::updateFromView()
{
    // A snapshot is never in editing state, even while the view edits.
    const bool editing = viewValue(Editing).toBool() && !m_snapshot;
    if (editing != m_editing) {
        m_editing = editing;
        emit editingChanged();
    }
    // After m_editing is set, since worked() makes hidden items visible while editing.
    update();
}

void CSceneItemPlace::setSnapshot(bool snapshot)
{
    if (m_snapshot == snapshot)
        return;
    m_snapshot = snapshot;
    emit snapshotChanged();
    updateFromView();
}

void CSceneItemPlace::setSnapshotWidth(qreal width)
{
    setValue(&m_snapshotWidth, width);
}

void CSceneItemPlace::setSnapshotHeight(qreal height)
{
    setValue(&m_snapshotHeight, height);
}

void CSceneItemPlace::setFitWidth(qreal width)
{
    // A fraction of the container's width; a negative value leaves the width to the target, while
    // 0 counts as given.
    setValue(&m_fitWidth, width);
}

void CSceneItemPlace::setFitHeight(qreal height)
{
    setValue(&m_fitHeight, height);
}

void CSceneItemPlace::setFittedHeight(qreal height)
{
    // Already a length, not a fraction. It counts only when positive and when no fit height is
    // given.
    setValue(&m_fittedHeight, height);
}

void CSceneItemPlace::setPinchScale(qreal scale)
{
    setValue(&m_pinchScale, scale);
}

void CSceneItemPlace::setMaximised(const QVariant& place)
{
    // A value from QML arrives as a script value; the map is what is read.
    const QVariant map = place.canConvert<QVariantMap>() && !place.isNull() ? QVariant(place.toMap()) : QVariant();
    if (map == m_maximised)
        return;
    m_maximised = map;
    update();
}

// An input changes the place, which is announced once it is worked out again.
void CSceneItemPlace::setValue(qreal* field, qreal value)
{
    if (*field == value)
        return;
    *field = value;
    update();
}

bool CSceneItemPlace::shown() const
{
    return m_shown;
}

bool CSceneItemPlace::editing() const
{
    return m_editing;
}

qreal CSceneItemPlace::value(Value which) const
{
    return m_values[which].isValid() ? m_values[which].read(m_target).toReal() : 0;
}

CSceneItemPlace::Place CSceneItemPlace::worked() const
{
    Place place;
    if (!m_target)
        return place;
    const QVariantMap maximised = m_maximised.toMap();
    // An empty map counts as not maximised.
    const bool isMaximised = m_maximised.isValid() && !maximised.isEmpty();
    // Size and position come from the first case that holds. A snapshot fills its own size at 0,
    // 0, and a maximised place is taken as it is, without scaling by the container.
    if (m_snapshot) {
        place.width = m_snapshotWidth;
        place.height = m_snapshotHeight;
    } else if (isMaximised) {
        place.x = mapValue(maximised, "x");
        place.y = mapValue(maximised, "y");
        place.width = mapValue(maximised, "width");
        place.height = mapValue(maximised, "height");
    } else {
        // The target keeps fractions: x 0.25 in a container 800 wide gives 200.
        place.x = value(X) * m_containerWidth;
        place.y = value(Y) * m_containerHeight;
        place.width = m_fitWidth >= 0 ? m_fitWidth * m_containerWidth : value(Width) * m_containerWidth;
        // In a container 600 high, a fit height of 0.5 gives 300; with -1, a fitted height of 120
        // gives 120; with neither, the target's height of 0.2 gives 120.
        place.height = m_fitHeight >= 0 ? m_fitHeight * m_containerHeight
                       : m_fittedHeight > 0 ? m_fittedHeight
                                            : value(Height) * m_containerHeight;
    }
    place.z = value(ZOrder);
    place.rotation = isMaximised ? mapValue(maximised, "rotation") : value(RotationZ);
    // A target without a scale counts as 1, because the 0 from value() would shrink the item to
    // nothing.
    place.scale = (m_values[Scale].isValid() ? value(Scale) : 1) * m_pinchScale;
    place.visible = m_shown || m_editing || m_snapshot;
    return place;
}

void CSceneItemPlace::update()
{
    // Settled before worked() runs, which reads m_shown for the visibility.
    const bool shown = m_target && m_values[Visible].isValid() && m_values[Visible].read(m_target).toBool();
    if (shown != m_shown) {
        m_shown = shown;
        emit shownChanged();
    }
    updateOptions();
    // The tilt is not part of Place, so it is compared and announced before the return for an
    // unchanged place.
    const bool turned = value(RotationX) != 0 || value(RotationY) != 0;
    if (turned != m_turned) {
        m_turned = turned;
        emit turnedChanged();
    }
    const Place place = worked();
    if (place == m_place)
        return;
    m_place = place;
    // Before the signal, so that listeners find the item already updated.
    apply();
    emit placeChanged();
}

void CSceneItemPlace::apply()
{
    if (!m_item)
        return;
    // x and y are not written to the item here; they are only kept in m_place.
    m_item->setSize(QSizeF(m_place.width, m_place.height));
    m_item->setZ(m_place.z);
    m_item->setRotation(m_place.rotation);
    m_item->setScale(m_place.scale);
    m_item->setVisible(m_place.visible);
}

/*
 * Changes position, size, rotation or rotation origins of the page items at a list of paths, as
 * one undoable step. A setter stores the new value and takes a snapshot of the old ones, so it has
 * to run before the first redo. Redo then resizes around a base point, writes whole rectangles or
 * applies single values, and undo writes the snapshots back. The path, rectangle and snapshot
 * lists share one index. Merging takes over the newer command's targets but keeps the older
 * snapshots, so a merged drag undoes to its start.
 */
#include "CPageItemGeometryCommand.h"

#include "CBase.h"
#include "CPageItem.h"
#include "CProject.h"

namespace {

// Packs which values are set into a bit mask: width and height give 3, height alone gives 2. What
// counts is that a value is present, so one set to 0 still raises its bit.
int bits(const std::optional<double>& first, const std::optional<double>& second,
         const std::optional<double>& third = std::nullopt)
{
    return (first ? 1 : 0) | (second ? 2 : 0) | (third ? 4 : 0);
}

// Walks a path of rows written as digits joined by single blanks, the form every editor path
// has, without building strings: a drag resolves its paths on every step. False for any
// other form, which the project's own lookup then reads.
bool walkPlainPath(const CProject* project, const QString& path, CBase** found)
{
    const ushort* c = path.utf16();
    const ushort* const end = c + path.size();
    if (c == end)
        return false;
    // The walk starts at the project's magazine base, and each number picks a child: "0 12" takes
    // child 0 and then child 12 of that one.
    CBase* current = project->magazineBase();
    for (;;) {
        int row = 0;
        int digits = 0;
        for (; c != end && *c >= '0' && *c <= '9'; ++c) {
            // Nine digits at most keep the row within a 32-bit int (999999999 fits, ten digits
            // might not). Longer numbers are left to the other lookup.
            if (++digits > 9)
                return false;
            row = row * 10 + (*c - '0');
        }
        if (digits == 0)
            return false;
        // Once a child is missing the result stays null, but the rest is still read to check its
        // form. A well-formed path to nothing therefore returns true with a null object.
        current = current ? current->childAt(row) : nullptr;
        if (c == end)
            break;
        // The increment steps over the blank only when there is one. A trailing blank fails here,
        // a double blank fails at the digit count of the next round.
        if (*c != ' ' || ++c == end)
            return false;
    }
    *found = current;
    return true;
}

} // namespace

CPageItemGeometryCommand::CPageItemGeometryCommand(CPageItem* item, CUndoCommand* parent)
    : CUndoCommand(parent)
{
    // Without an item the path list stays empty, so the loops over the paths in redo and undo do
    // nothing.
    if (item)
        m_paths.append(item->path());
    setId(GeometryCommandType);
    setName(GeometryName);
}

CPageItemGeometryCommand::CPageItemGeometryCommand(const QStringList& paths, CUndoCommand* parent)
    : CUndoCommand(parent), m_paths(paths)
{
    setId(GeometryCommandType);
    setName(GeometryName);
}

void CPageItemGeometryCommand::setX(const double& x)
{
    // The value is stored before the name is updated, because the name is chosen from the values
    // that are set. The other setters keep the same order.
    m_x = x;
    savePreviousGeometries();
    updateCommandName();
}

void CPageItemGeometryCommand::setY(const double& y)
{
    m_y = y;
    savePreviousGeometries();
    updateCommandName();
}

void CPageItemGeometryCommand::setWidth(const double& width)
{
    m_width = width;
    savePreviousGeometries();
    updateCommandName();
}

void CPageItemGeometryCommand::setHeight(const double& height)
{
    m_height = height;
    savePreviousGeometries();
    updateCommandName();
}

void CPageItemGeometryCommand::relativeMove(const double& dx, const double& dy)
{
    // A second call replaces the distance instead of adding to it; only merging adds up. Both
    // parts become set even when one is 0, so a purely horizontal move is still named as a
    // position change.
    m_dx = dx;
    m_dy = dy;
    savePreviousGeometries();
    updateCommandName();
}

void CPageItemGeometryCommand::resize(const double& width, const double& height, Qt::Alignment basePoint)
{
    // The id selects the route in redo, undo, merging and naming, so it has to be settled before
    // the name is updated. With no alignment given, only width and height are written and the
    // position stays.
    if (basePoint) {
        setId(GeometryAroundPointCommandType);
        m_basePoint = basePoint;
    } else {
        setId(GeometryCommandType);
    }
    m_width = width;
    m_height = height;
    savePreviousGeometries();
    updateCommandName();
}

bool CPageItemGeometryCommand::setGeometries(const QList<QRectF>& geometries)
{
    // One rectangle per path is required, since redo reads the list by path index without a
    // further check. On a mismatch nothing is stored.
    if (geometries.size() != m_paths.size())
        return false;
    m_geometries = geometries;
    savePreviousGeometries();
    return true;
}

void CPageItemGeometryCommand::setRotationX(const double& angle)
{
    m_rotationX = angle;
    savePreviousRotation();
    updateCommandName();
}

void CPageItemGeometryCommand::setRotationY(const double& angle)
{
    m_rotationY = angle;
    savePreviousRotation();
    updateCommandName();
}

void CPageItemGeometryCommand::setRotationZ(const double& angle)
{
    m_rotationZ = angle;
    savePreviousRotation();
    updateCommandName();
}

void CPageItemGeometryCommand::setRotationXOriginX(const double& value)
{
    m_rotationXOriginX = value;
    savePreviousRotationOrigins();
    updateCommandName();
}

void CPageItemGeometryCommand::setRotationXOriginY(const double& value)
{
    m_rotationXOriginY = value;
    savePreviousRotationOrigins();
    updateCommandName();
}

void CPageItemGeometryCommand::setRotationYOriginX(const double& value)
{
    m_rotationYOriginX = value;
    savePreviousRotationOrigins();
    updateCommandName();
}

void CPageItemGeometryCommand::savePreviousGeometries()
{
    // Only the first call takes the snapshot. Later setters or steps would otherwise record values
    // the command itself has already changed, and undo would stop halfway.
    if (!m_previousGeometries.isEmpty())
        return;
    m_previousGeometries.reserve(m_paths.size());
    for (int i = 0; i < m_paths.size(); ++i) {
        const CPageItem* item = target(i);
        // A path without a page item still gets an entry, which keeps the later entries at the
        // index of their path.
        m_previousGeometries.append(item ? QRectF(item->x(), item->y(), item->width(), item->height())
                                         : QRectF());
    }
}

void CPageItemGeometryCommand::savePreviousRotation()
{
    // Rotation has its own snapshot, so a command that only rotates never records or restores a
    // rectangle.
    if (!m_previousRotations.isEmpty())
        return;
    m_previousRotations.reserve(m_paths.size());
    for (int i = 0; i < m_paths.size(); ++i) {
        const CPageItem* item = target(i);
        m_previousRotations.append(item ? Triple{item->rotationX(), item->rotationY(), item->rotationZ()}
                                        : Triple{0, 0, 0});
    }
}

void CPageItemGeometryCommand::savePreviousRotationOrigins()
{
    if (!m_previousRotationOrigins.isEmpty())
        return;
    m_previousRotationOrigins.reserve(m_paths.size());
    for (int i = 0; i < m_paths.size(); ++i) {
        const CPageItem* item = target(i);
        m_previousRotationOrigins.append(
            item ? Triple{item->rotationXOriginX(), item->rotationXOriginY(), item->rotationYOriginX()}
                 : Triple{0, 0, 0});
    }
}

int CPageItemGeometryCommand::posRelChanged() const
{
    return bits(m_dx, m_dy);
}

int CPageItemGeometryCommand::rotationChanged() const
{
    return bits(m_rotationX, m_rotationY, m_rotationZ);
}

int CPageItemGeometryCommand::rotationOriginsChanged() const
{
    return bits(m_rotationXOriginX, m_rotationXOriginY, m_rotationYOriginX);
}

int CPageItemGeometryCommand::positionChanged() const
{
    return bits(m_x, m_y);
}

int CPageItemGeometryCommand::sizeChanged() const
{
    return bits(m_width, m_height);
}

void CPageItemGeometryCommand::updateCommandName()
{
    const int position = positionChanged();
    const int size = sizeChanged();
    // A relative move takes precedence over an absolute position when the name is chosen.
    const int moving = posRelChanged() ? posRelChanged() : position;
    NameRule rule = GeometryName;
    // The order of the tests decides: x with width is a geometry change, width alone a width
    // change. Rotation origins on their own match no test and keep the general geometry name.
    if (id() == GeometryAroundPointCommandType)
        rule = ResizeName;
    else if (position && size)
        rule = GeometryName;
    else if (rotationChanged())
        rule = RotationName;
    else if (size == 3)
        rule = SizeName;
    else if (size == 2)
        rule = HeightName;
    else if (size == 1)
        rule = WidthName;
    else if (moving == 3)
        rule = PositionName;
    else if (moving == 2)
        rule = YPositionName;
    else if (moving == 1)
        rule = XPositionName;
    setName(rule);
}

void CPageItemGeometryCommand::setName(NameRule rule)
{
    // A drag renames every step with the text it already has; translate only on a change.
    if (rule == m_name && text() == m_nameText)
        return;
    m_name = rule;
    const bool one = m_paths.size() == 1;
    switch (rule) {
    case ResizeName:
        setText(one ? tr("Resize item") : tr("Resize items"));
        break;
    case GeometryName:
        setText(one ? tr("Change item geometry") : tr("Change items geometry"));
        break;
    case RotationName:
        setText(one ? tr("Change item rotation") : tr("Change items rotation"));
        break;
    case SizeName:
        setText(one ? tr("Change item size") : tr("Change items size"));
        break;
    case HeightName:
        setText(one ? tr("Change item height") : tr("Change items height"));
        break;
    case WidthName:
        setText(one ? tr("Change item width") : tr("Change items width"));
        break;
    case PositionName:
        setText(one ? tr("Change item position") : tr("Change items position"));
        break;
    case YPositionName:
        setText(one ? tr("Change item y position") : tr("Change items y position"));
        break;
    case XPositionName:
        setText(one ? tr("Change item x position") : tr("Change items x position"));
        break;
    case NoName:
        break;
    }
    // Remembering the resulting text lets the next call notice when the text was set from
    // elsewhere and write the name again.
    m_nameText = text();
}

bool CPageItemGeometryCommand::mergeWith(const QUndoCommand* other)
{
    const auto* newer = dynamic_cast<const CPageItemGeometryCommand*>(other);
    // Every refusal is decided before anything is taken over, so a refused merge leaves this
    // command exactly as it was.
    if (!newer || newer->id() != id() || newer->m_paths != m_paths)
        return false;
    if (newer->posRelChanged() != posRelChanged())
        return false;
    if (id() == GeometryAroundPointCommandType) {
        // Sizes around another base point do not describe one gesture.
        if (newer->m_basePoint != m_basePoint)
            return false;
    } else {
        // Equal masks mean the newer command has a value wherever this one has, so the plain
        // assignments below cannot clear a value or bring in a new kind of change.
        if (newer->positionChanged() != positionChanged() || newer->sizeChanged() != sizeChanged() ||
            newer->rotationChanged() != rotationChanged() ||
            newer->rotationOriginsChanged() != rotationOriginsChanged() ||
            newer->m_geometries.isEmpty() != m_geometries.isEmpty())
            return false;
        if (!newer->m_geometries.isEmpty())
            m_geometries = newer->m_geometries;
        m_x = newer->m_x;
        m_y = newer->m_y;
    }
    m_width = newer->m_width;
    m_height = newer->m_height;
    // Relative moves add up, so a redo after an undo lands where the last step left the items.
    if (m_dx || m_dy) {
        // A move by (5, 0) followed by one by (3, 2) becomes (8, 2). The condition tests whether a
        // distance is set, not whether it differs from 0.
        m_dx = m_dx.value_or(0) + newer->m_dx.value_or(0);
        m_dy = m_dy.value_or(0) + newer->m_dy.value_or(0);
    }
    if (id() == GeometryAroundPointCommandType)
        return true;
    if (rotationChanged()) {
        m_rotationX = newer->m_rotationX;
        m_rotationY = newer->m_rotationY;
        m_rotationZ = newer->m_rotationZ;
    }
    if (rotationOriginsChanged()) {
        m_rotationXOriginX = newer->m_rotationXOriginX;
        m_rotationXOriginY = newer->m_rotationXOriginY;
        m_rotationYOriginX = newer->m_rotationYOriginX;
    }
    updateCommandName();
    return true;
}

CPageItem* CPageItemGeometryCommand::target(int index) const
{
    const CProject* project = CProject::instance();
    if (!project)
        return nullptr;
    const QString& path = m_paths.at(index);
    CBase* base = nullptr;
    // The project's own lookup runs only when the path has another form, not when a plain path
    // leads nowhere. The item is looked up anew on each call, and the cast yields null for an
    // object that is no page item.
    if (!walkPlainPath(project, path, &base))
        base = project->baseByPath(path);
    return qobject_cast<CPageItem*>(base);
}

void CPageItemGeometryCommand::applyBasePointResize(CPageItem* item, int index) const
{
    if (index >= m_previousGeometries.size())
        return;
    // Everything is computed from the snapshot, not from the item's current state, so repeated or
    // merged steps do not accumulate.
    const QRectF& before = m_previousGeometries.at(index);
    const double w = m_width.value_or(before.width());
    const double h = m_height.value_or(before.height());
    // The alignment combines a horizontal and a vertical flag; the masks separate them so that
    // each can be compared alone. Left and top, like any flag not tested below, keep the old x or
    // y.
    const int horizontal = int(m_basePoint) & 0x1f;
    const int vertical = int(m_basePoint) & 0x1e0;
    double x = before.x();
    // With x 10 and width 100 shrinking to 60, right alignment gives x 50 and keeps the right edge
    // at 110; centring gives x 30 and keeps the middle at 60.
    if (horizontal == Qt::AlignRight)
        x = before.x() + before.width() - w;
    else if (horizontal == Qt::AlignHCenter)
        x = before.x() - (w - before.width()) / 2;
    double y = before.y();
    if (vertical == Qt::AlignBottom)
        y = before.y() + before.height() - h;
    else if (vertical == Qt::AlignVCenter)
        y = before.y() - (h - before.height()) / 2;
    item->setGeometry(x, y, w, h);
    item->setCachedWidth(w);
    item->setCachedHeight(h);
}

void CPageItemGeometryCommand::applyRelativeMove(CPageItem* item) const
{
    if (!m_dx && !m_dy)
        return;
    // This adds to the current position, so a redo gives the right place only after undo has
    // restored the old one.
    item->setX(item->x() + m_dx.value_or(0));
    item->setY(item->y() + m_dy.value_or(0));
}

void CPageItemGeometryCommand::applySingleValues(CPageItem* item) const
{
    // The relative move comes first so that an absolute value wins: with dx 5 and x 20 the item
    // ends at 20, not 25.
    applyRelativeMove(item);
    if (m_x)
        item->setX(*m_x);
    if (m_y)
        item->setY(*m_y);
    if (m_width)
        item->setWidth(*m_width);
    if (m_height)
        item->setHeight(*m_height);
    if (m_rotationX)
        item->setRotationX(*m_rotationX);
    if (m_rotationY)
        item->setRotationY(*m_rotationY);
    if (m_rotationZ)
        item->setRotationZ(*m_rotationZ);
    if (m_rotationXOriginX)
        item->setRotationXOriginX(*m_rotationXOriginX);
    if (m_rotationXOriginY)
        item->setRotationXOriginY(*m_rotationXOriginY);
    if (m_rotationYOriginX)
        item->setRotationYOriginX(*m_rotationYOriginX);
}

void CPageItemGeometryCommand::redoImplementation()
{
    for (int i = 0; i < m_paths.size(); ++i) {
        CPageItem* item = target(i);
        if (!item)
            continue;
        if (id() == GeometryAroundPointCommandType) {
            applyBasePointResize(item, i);
            // The resize has just set an absolute position from the snapshot; moving before it
            // would be overwritten.
            applyRelativeMove(item);
        } else if (!m_geometries.isEmpty()) {
            const QRectF& geometry = m_geometries.at(i);
            item->setGeometry(geometry);
            item->setCachedWidth(geometry.width());
            item->setCachedHeight(geometry.height());
        } else {
            applySingleValues(item);
        }
    }
}

void CPageItemGeometryCommand::undoImplementation()
{
    const bool geometry = id() == GeometryAroundPointCommandType || !m_geometries.isEmpty() || m_dx || m_dy ||
                          positionChanged() || sizeChanged();
    // These two forms never apply rotation values in redo, so undo leaves rotation and origins
    // alone for them.
    const bool whole = id() == GeometryAroundPointCommandType || !m_geometries.isEmpty();
    for (int i = 0; i < m_paths.size(); ++i) {
        CPageItem* item = target(i);
        if (!item)
            continue;
        // The full rectangle goes back even if only x was changed, so y, width and height return
        // to their snapshot values too.
        if (geometry && i < m_previousGeometries.size()) {
            const QRectF& before = m_previousGeometries.at(i);
            item->setGeometry(before);
            item->setCachedWidth(before.width());
            item->setCachedHeight(before.height());
        }
        if (whole)
            continue;
        // All three angles are restored although perhaps one was set; the snapshot holds them all.
        if (rotationChanged() && i < m_previousRotations.size()) {
            const Triple& angles = m_previousRotations.at(i);
            item->setRotationX(angles[0]);
            item->setRotationY(angles[1]);
            item->setRotationZ(angles[2]);
        }
        if (rotationOriginsChanged() && i < m_previousRotationOrigins.size()) {
            const Triple& origins = m_previousRotationOrigins.at(i);
            item->setRotationXOriginX(origins[0]);
            item->setRotationXOriginY(origins[1]);
            item->setRotationYOriginX(origins[2]);
        }
    }
}

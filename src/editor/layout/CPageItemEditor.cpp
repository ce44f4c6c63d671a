/*
 * Carries values from a page item to the scene and edits from the scene to the command receiver.
 * Choosing paths picks one active item, whose values are announced at once and whose later change
 * signals are forwarded. Edits take the other way: a method gets a fresh command, fills it and
 * hands it to send(). No edit method stores a value or emits a change signal itself; the new value
 * is announced when the active item reports it.
 */
#include "CPageItemEditor.h"

#include "CPageItem.h"
#include "CPageItemGeometryCommand.h"
#include "CProject.h"
#include "IEditor.h"

#include <QMetaMethod>

CPageItemEditor::CPageItemEditor(QObject* parent) : QObject(parent) {}

CPageItem* CPageItemEditor::activeItem() const
{
    return m_activeItem;
}

double CPageItemEditor::x() const
{
    // The QPointer clears itself when the item is destroyed, so this and the getters below fall
    // back to 0 instead of reading a deleted object.
    return m_activeItem ? m_activeItem->x() : 0;
}

double CPageItemEditor::y() const
{
    return m_activeItem ? m_activeItem->y() : 0;
}

double CPageItemEditor::width() const
{
    return m_activeItem ? m_activeItem->width() : 0;
}

double CPageItemEditor::height() const
{
    return m_activeItem ? m_activeItem->height() : 0;
}

double CPageItemEditor::rotationX() const
{
    return m_activeItem ? m_activeItem->rotationX() : 0;
}

double CPageItemEditor::rotationY() const
{
    return m_activeItem ? m_activeItem->rotationY() : 0;
}

double CPageItemEditor::rotationZ() const
{
    return m_activeItem ? m_activeItem->rotationZ() : 0;
}

double CPageItemEditor::rotationXOriginX() const
{
    return m_activeItem ? m_activeItem->rotationXOriginX() : 0;
}

double CPageItemEditor::rotationXOriginY() const
{
    return m_activeItem ? m_activeItem->rotationXOriginY() : 0;
}

double CPageItemEditor::rotationYOriginX() const
{
    return m_activeItem ? m_activeItem->rotationYOriginX() : 0;
}

void CPageItemEditor::setActiveItem(CPageItem* item)
{
    // Setting the same item again must stop here: a second round of connects would deliver each
    // change twice.
    if (m_activeItem == item)
        return;
    // Drops every connection from the old item to this editor; otherwise its changes would still
    // be shown as the new item's.
    if (m_activeItem)
        disconnect(m_activeItem, nullptr, this, nullptr);
    // Stored before the signals below, so a handler that calls a getter already reads the new
    // item.
    m_activeItem = item;
    if (!item)
        return; // the scene keeps the values it last received
    // The connections further down forward only later changes, so the current values are pushed
    // once by hand.
    emit xChanged(item->x());
    emit yChanged(item->y());
    emit widthChanged(item->width());
    emit heightChanged(item->height());
    emit rotationXChanged(item->rotationX());
    emit rotationYChanged(item->rotationY());
    emit rotationZChanged(item->rotationZ());
    emit rotationXOriginXChanged(item->rotationXOriginX());
    emit rotationXOriginYChanged(item->rotationXOriginY());
    emit rotationYOriginXChanged(item->rotationYOriginX());
    // Every later change of the item, by a command or by the core, reaches the scene.
    connect(item, &CPageItem::xChanged, this, &CPageItemEditor::xChanged);
    connect(item, &CPageItem::yChanged, this, &CPageItemEditor::yChanged);
    connect(item, &CPageItem::widthChanged, this, &CPageItemEditor::widthChanged);
    connect(item, &CPageItem::heightChanged, this, &CPageItemEditor::heightChanged);
    connect(item, &CPageItem::rotationXChanged, this, &CPageItemEditor::rotationXChanged);
    connect(item, &CPageItem::rotationYChanged, this, &CPageItemEditor::rotationYChanged);
    connect(item, &CPageItem::rotationZChanged, this, &CPageItemEditor::rotationZChanged);
    connect(item, &CPageItem::rotationXOriginXChanged, this, &CPageItemEditor::rotationXOriginXChanged);
    connect(item, &CPageItem::rotationXOriginYChanged, this, &CPageItemEditor::rotationXOriginYChanged);
    connect(item, &CPageItem::rotationYOriginXChanged, this, &CPageItemEditor::rotationYOriginXChanged);
}

void CPageItemEditor::setItemPaths(QStringList newItemPaths)
{
    // The comparison includes the order, since the order decides which item becomes active.
    if (newItemPaths == m_itemPaths)
        return;
    m_itemPaths = newItemPaths;
    CPageItem* active = nullptr;
    const CProject* project = CProject::instance();
    // An empty first path means no active item, even if later paths are filled. The list itself is
    // still stored and given to commands.
    if (project && !m_itemPaths.isEmpty() && !m_itemPaths.first().isEmpty()) {
        // The first path that leads to a page item wins. With three paths where the first names
        // another kind of object, the cast gives null and the second is tried; if none fits,
        // active ends as null.
        for (const QString& path : qAsConst(m_itemPaths)) {
            if ((active = qobject_cast<CPageItem*>(project->baseByPath(path))))
                break;
        }
    }
    // Done before itemPathsChanged, so its listeners find the properties already following the new
    // item.
    setActiveItem(active);
    emit itemPathsChanged(m_itemPaths);
}

void CPageItemEditor::setX(double x)
{
    CPageItemGeometryCommand* command = newCommand();
    command->setX(x);
    send(command);
}

void CPageItemEditor::setY(double y)
{
    CPageItemGeometryCommand* command = newCommand();
    command->setY(y);
    send(command);
}

void CPageItemEditor::setWidth(double newWidth)
{
    CPageItemGeometryCommand* command = newCommand();
    command->setWidth(newWidth);
    send(command);
}

void CPageItemEditor::setHeight(double newHeight)
{
    CPageItemGeometryCommand* command = newCommand();
    command->setHeight(newHeight);
    send(command);
}

void CPageItemEditor::move(double x, double y)
{
    // Both coordinates travel in one command, where setX() followed by setY() would send two.
    CPageItemGeometryCommand* command = newCommand();
    command->setX(x);
    command->setY(y);
    send(command);
}

void CPageItemEditor::relativeMove(double rx, double ry)
{
    // An anchored edge stays where it is.
    if (m_activeItem) {
        // One anchored edge is enough to hold an axis: with a top anchor, relativeMove(5, 3)
        // becomes (5, 0). The active item's anchors decide for all paths, and without an active
        // item the offsets pass unchanged.
        if (m_activeItem->isAnchorTop() || m_activeItem->isAnchorBottom())
            ry = 0;
        if (m_activeItem->isAnchorLeft() || m_activeItem->isAnchorRight())
            rx = 0;
    }
    CPageItemGeometryCommand* command = newCommand();
    command->relativeMove(rx, ry);
    send(command);
}

void CPageItemEditor::resize(double w, double h, Qt::Alignment basePoint)
{
    // A dimension anchored at both of its edges keeps its size.
    if (m_activeItem) {
        // Unlike a move, this needs both opposite anchors. For an item 40 high, anchored at top
        // and bottom, resize(100, 80) becomes 100 by 40; with only one of the two it stays 100 by
        // 80.
        if (m_activeItem->isAnchorTop() && m_activeItem->isAnchorBottom())
            h = m_activeItem->height();
        if (m_activeItem->isAnchorLeft() && m_activeItem->isAnchorRight())
            w = m_activeItem->width();
    }
    CPageItemGeometryCommand* command = newCommand();
    command->resize(w, h, basePoint);
    send(command);
}

void CPageItemEditor::resize(double w, double h)
{
    resize(w, h, Qt::Alignment());
}

void CPageItemEditor::resizeFromCenter(double w, double h)
{
    resize(w, h, Qt::AlignCenter);
}

void CPageItemEditor::setGeometry(double x, double y, double w, double h)
{
    // Sends two commands, position first. The size then passes through the anchor rule of
    // resize(), while move() applies the position without looking at anchors.
    move(x, y);
    resize(w, h, Qt::Alignment());
}

void CPageItemEditor::setGeometry(QRectF rect)
{
    setGeometry(rect.x(), rect.y(), rect.width(), rect.height());
}

void CPageItemEditor::relativeMoveAndResize(double rx, double ry, double w, double h, Qt::Alignment basePoint)
{
    // A resize that would move an anchored edge is refused as a whole.
    if (m_activeItem) {
        const int point = int(basePoint);
        // The base point is the edge that stays, so the opposite edge would move: AlignBottom with
        // a top anchor returns here. This happens before a command is created, so nothing is sent
        // or left to free.
        if ((point == Qt::AlignBottom && m_activeItem->isAnchorTop()) ||
            (point == Qt::AlignRight && m_activeItem->isAnchorLeft()) ||
            (point == Qt::AlignLeft && m_activeItem->isAnchorRight()) ||
            (point == Qt::AlignTop && m_activeItem->isAnchorBottom()))
            return;
    }
    CPageItemGeometryCommand* command = newCommand();
    command->relativeMove(rx, ry);
    command->resize(w, h, basePoint);
    send(command);
}

void CPageItemEditor::relativeMoveAndResize(double rx, double ry, double w, double h)
{
    // Empty flags equal none of the four edges tested above, so this form is not refused for an
    // anchor.
    relativeMoveAndResize(rx, ry, w, h, Qt::Alignment());
}

void CPageItemEditor::setRotationX(double newRotation)
{
    CPageItemGeometryCommand* command = newCommand();
    command->setRotationX(newRotation);
    send(command);
}

void CPageItemEditor::setRotationY(double newRotation)
{
    CPageItemGeometryCommand* command = newCommand();
    command->setRotationY(newRotation);
    send(command);
}

void CPageItemEditor::setRotationZ(double newRotation)
{
    CPageItemGeometryCommand* command = newCommand();
    command->setRotationZ(newRotation);
    send(command);
}

void CPageItemEditor::setRotationXOriginX(double newOrigin)
{
    CPageItemGeometryCommand* command = newCommand();
    command->setRotationXOriginX(newOrigin);
    send(command);
}

void CPageItemEditor::setRotationXOriginY(double newOrigin)
{
    CPageItemGeometryCommand* command = newCommand();
    command->setRotationXOriginY(newOrigin);
    send(command);
}

void CPageItemEditor::setRotationYOriginX(double newOrigin)
{
    CPageItemGeometryCommand* command = newCommand();
    command->setRotationYOriginX(newOrigin);
    send(command);
}

CPageItemGeometryCommand* CPageItemEditor::newCommand() const
{
    // The command gets the whole path list, not just the active item. Nothing else holds the
    // pointer, so each caller must pass it to send().
    return new CPageItemGeometryCommand(m_itemPaths);
}

void CPageItemEditor::send(CUndoCommand* command)
{
    // Looked up once and kept, as the signal's meta method is the same for every instance.
    static const QMetaMethod signal = QMetaMethod::fromSignal(&CPageItemEditor::execCommand);
    // Emitting without a listener would leak the command, so connections are checked first.
    // Exactly one branch takes the pointer, and callers must not use it afterwards.
    if (isSignalConnected(signal)) {
        emit execCommand(command);
    } else if (IEditor::instance) {
        IEditor::instance->execCommand(command);
    } else {
        delete command;
    }
}

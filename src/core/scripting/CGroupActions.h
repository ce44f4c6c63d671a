#pragma once

#include "CScriptActions.h"

#include <QPointF>
#include <QSizeF>
#include <QVector>

class CBlockGroup;
class CPageItem;

// Scrolling and stepping through a group laid out as a list, grid or card deck. Offsets are
// in fractions of the group's own size, as the geometry of its items: contentX and contentY
// give how far the content is scrolled, currentGroupIndex the item in front.
class CGroupActions
{
public:
    static void registerHandlers();

    // The items the layout places, in order (hidden ones left out with layoutOnlyVisible).
    static QList<CPageItem*> laidOutItems(const CBlockGroup* group);
    // The top-left offset of each laid-out item and the size of all of them, by the group's layout;
    // `laidOut` receives the items the offsets belong to.
    static QVector<QPointF> layoutOffsets(const CBlockGroup* group, QSizeF* contentSize = nullptr,
                                          QList<CPageItem*>* laidOut = nullptr);
    // With fitContainer, the size each laid-out item takes across the layout (a list's full
    // width or height, a grid column, a whole card); -1 where the item keeps its own.
    static QSizeF fittedSize(const CBlockGroup* group);
    // The laid-out item whose offset lies nearest a scroll position, and that offset; -1 when
    // the group lays out nothing.
    static int nearestIndex(const CBlockGroup* group, const QPointF& position, QPointF* offset = nullptr);
    // Moves the content (clamped to what can scroll) and raises the scroll events; false when
    // it was there already.
    static bool scrollTo(const CScriptActions::Context& context, CBlockGroup* group, double x, double y);
    // Makes an item the current one and scrolls it into place; a reason when it is already.
    static void showIndex(const CScriptActions::Context& context, CBlockGroup* group, int index);
};

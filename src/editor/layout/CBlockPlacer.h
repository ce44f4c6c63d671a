#pragma once

#include "CEnums.h"

#include <QList>
#include <QRectF>

class CItemsContainer;
class CPage;
class CPageItem;

// Generated layouts and the align, distribute, resize and fit operations on page items. Every
// operation that changes items pushes one geometry command through the editor services.
// Geometry is page-relative (0 to 1 on both axes).
class CBlockPlacer
{
public:
    static QList<QRectF> generateLayout(int count, CEnums::PageLayout layout, int perLine, QRectF rect);
    static QList<QRectF> generateLayout_helper(int count, CEnums::PageLayout layout, QRectF rect, int perLine);
    static QList<QRectF> placeRandom(int count, QRectF rect);
    static QList<QRectF> placeSymmetric(unsigned count, QRectF rect);
    static QList<QRectF> placeTableCountToX(int count, QRectF rect, int perLine);
    static QList<QRectF> placeTableXToCount(int count, QRectF rect, int perLine);

    static void setLayoutViaUndo(const QList<CPageItem*>& items, CEnums::PageLayout layout, bool resize, int perLine);
    static void setLayoutViaUndo(CItemsContainer* container, CEnums::PageLayout layout, bool resize, int perLine);
    // Writes a one-per-line layout straight to the items (no undo), cached sizes included.
    static void setLayout(CItemsContainer* container, CEnums::PageLayout layout);
    // Mirrors every block of the page across its diagonal, without an undo command.
    static void transpose(CPage* page);

    static void align(const QList<CPageItem*>& items, Qt::Alignment alignment, bool forcePage);
    static void distribute(const QList<CPageItem*>& items, Qt::Orientation orientation);
    static void resize(const QList<CPageItem*>& items, Qt::Orientation orientation, bool forcePage);
    static void fitPage(const QList<CPageItem*>& items, Qt::Orientation orientation);
};

// The bounds of the items' rectangles on the page (rotation included); 0 for no items.
double getLeft(const QList<CPageItem*>& items);
double getTop(const QList<CPageItem*>& items);
double getRight(const QList<CPageItem*>& items);
double getBottom(const QList<CPageItem*>& items);
double getMaxWidth(const QList<CPageItem*>& items);
double getMaxHeight(const QList<CPageItem*>& items);

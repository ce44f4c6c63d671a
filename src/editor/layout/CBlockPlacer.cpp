/*
 * Works out new rectangles for page items and applies them. Layouts cut a rectangle into cells
 * through generateLayout(), which handles the exchanged axes and leaves the choice of algorithm to
 * its helper; align, distribute, resize and fit start from the items' present geometry. Rectangles
 * are fractions of the page, with 0 and 1 as its edges, and only the random division works in
 * pixels in between. The undoable operations end in pushGeometries(), which pairs items and
 * rectangles by index, whereas setLayout() and transpose() write to the items directly.
 */
#include "CBlockPlacer.h"

#include "CArrangeAvailability.h"
#include "CContentController.h"
#include "CItemsContainer.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CPageItem.h"
#include "CPageItemGeometryCommand.h"
#include "IEditor.h"

#include <QRandomGenerator>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <random>
#include <set>

namespace {

int drawQrand()
{
    // The layouts draw from the process's qrand() sequence, as they always have.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    return qrand();
    QT_WARNING_POP
}

// One block of a random layout while it is being divided, in page pixels.
struct PlacerRect
{
    QRectF rect;
    unsigned generation = 0;

    // Needs a height above zero; placeRandom() turns away empty rectangles before any block is
    // made.
    double ratio() const { return rect.width() / rect.height(); }
    double area() const { return rect.width() * rect.height(); }
    bool horizontal() const
    {
        if (rect.width() != rect.height())
            return rect.width() > rect.height();
        // A square has no longer side, so the direction is drawn. Two calls can therefore differ,
        // which is why divideBlock() asks once and keeps the answer.
        return std::rand() % 2 != 0;
    }
    // Puts the least divided blocks first, then the smaller width-to-height ratio, then the larger
    // area. The front of the set is thus the next block to divide, which keeps some blocks from
    // being cut again and again while others stay whole.
    bool operator<(const PlacerRect& other) const
    {
        if (generation != other.generation)
            return generation < other.generation;
        if (ratio() != other.ratio())
            return ratio() < other.ratio();
        return area() > other.area();
    }
    // Exact comparison of the same three keys the ordering uses, so it is true just when neither
    // block sorts before the other.
    bool sameKeys(const PlacerRect& other) const
    {
        return generation == other.generation && ratio() == other.ratio() && area() == other.area();
    }
};

// Piece counts are drawn by position, so repeats act as weights: of three units, two pieces come
// up about twice as often as three. The length of each list must match the modulus used in
// divideBlock(): 3, 7 and 23.
const int kPieces3[] = {2, 2, 3};
const int kPieces4[] = {2, 2, 2, 3, 3, 3, 4};
// Of 23 entries, 5 give two pieces, 10 give three, 6 give four and 2 give five.
const int kPieces5[] = {2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 5, 5};

// Cuts a block along its longer side into strips of whole units and returns them in order. `limit`
// is the largest number of pieces the caller can use; `units` outside 2 to 5 gives an empty list.
QList<PlacerRect> divideBlock(const PlacerRect& block, int limit, int units)
{
    int count = 0;
    if (units == 2)
        count = 2;
    else if (units == 3)
        count = kPieces3[drawQrand() % 3];
    else if (units == 4)
        count = kPieces4[drawQrand() % 7];
    else if (units == 5)
        count = kPieces5[drawQrand() % 23];
    else
        return {};
    // Capping the count keeps the layout from ending with more blocks than items.
    const int pieces = std::min(limit, count);
    const bool horizontal = block.horizontal();
    const double unit = (horizontal ? block.rect.width() : block.rect.height()) / units;
    QList<PlacerRect> result;
    int unitsLeft = units;
    for (int i = 0; i < pieces; ++i) {
        // Each piece but the last draws its size so that every later piece can still have one
        // unit; the last takes the rest. With 5 units and 3 pieces the first gets 1 to 3; if it
        // gets 3, the other two get 1 each.
        const int size = i == pieces - 1 ? unitsLeft : 1 + drawQrand() % (unitsLeft - (pieces - 1 - i));
        PlacerRect piece;
        // One level deeper than the block it came from, which sends the piece behind all blocks of
        // the earlier level.
        piece.generation = block.generation + 1;
        if (horizontal) {
            // Starting where the previous piece ends makes the strips meet edge to edge.
            const double x = i == 0 ? block.rect.x() : result.constLast().rect.right();
            piece.rect = QRectF(x, block.rect.y(), size * unit, block.rect.height());
        } else {
            const double y = i == 0 ? block.rect.y() : result.constLast().rect.bottom();
            piece.rect = QRectF(block.rect.x(), y, block.rect.width(), size * unit);
        }
        result << piece;
        unitsLeft -= size;
    }
    return result;
}

// Mirrors a rectangle across the diagonal. Applied twice it gives the original back, which
// generateLayout() relies on.
QRectF exchanged(const QRectF& rect) { return QRectF(rect.y(), rect.x(), rect.height(), rect.width()); }

QRectF boundsOnPage(const CPageItem* item) { return item->itemGeometry().boundingRectOnPage(); }

// Finds the extreme value over the items, smallest or largest depending on `better`. An empty list
// gives 0, so callers that need to tell "no items" from a real 0 must check first.
double fold(const QList<CPageItem*>& items, const std::function<double(const CPageItem*)>& value,
            const std::function<bool(double, double)>& better)
{
    if (items.isEmpty())
        return 0;
    double result = value(items.constFirst());
    for (const CPageItem* item : items)
        result = better(value(item), result) ? value(item) : result;
    return result;
}

// Each rectangle belongs to the item at the same index, so both lists must be in the same order.
// Does nothing without items or an editor.
void pushGeometries(const QList<CPageItem*>& items, const QList<QRectF>& rects)
{
    if (items.isEmpty() || !IEditor::instance)
        return;
    QStringList paths;
    for (const CPageItem* item : items)
        paths << item->path();
    // One command for all items makes the whole operation a single undo step.
    auto* command = new CPageItemGeometryCommand(paths, nullptr);
    command->setGeometries(rects);
    IEditor::instance->execCommand(command);
}

} // namespace

// The four edge functions measure the bounding rectangle on the page, not the item's own x, y,
// width and height.
double getLeft(const QList<CPageItem*>& items)
{
    return fold(items, [](const CPageItem* i) { return boundsOnPage(i).left(); }, std::less<double>());
}

double getTop(const QList<CPageItem*>& items)
{
    return fold(items, [](const CPageItem* i) { return boundsOnPage(i).top(); }, std::less<double>());
}

double getRight(const QList<CPageItem*>& items)
{
    return fold(items, [](const CPageItem* i) { return boundsOnPage(i).right(); }, std::greater<double>());
}

double getBottom(const QList<CPageItem*>& items)
{
    return fold(items, [](const CPageItem* i) { return boundsOnPage(i).bottom(); }, std::greater<double>());
}

// Takes the item's own width, unlike the edge functions above.
double getMaxWidth(const QList<CPageItem*>& items)
{
    return fold(items, [](const CPageItem* i) { return i->width(); }, std::greater<double>());
}

double getMaxHeight(const QList<CPageItem*>& items)
{
    return fold(items, [](const CPageItem* i) { return i->height(); }, std::greater<double>());
}

QList<QRectF> CBlockPlacer::generateLayout(int count, CEnums::PageLayout layout, int perLine, QRectF rect)
{
    const bool transposed = IEditor::instance && IEditor::instance->isTransposeRequired();
    // For two symmetric cells in (0, 0, 1, 0.5), the direct way puts them side by side, each 0.5
    // wide. The exchanged way divides (0, 0, 0.5, 1) and mirrors the result, which stacks them,
    // each 1 wide and 0.25 high.
    if (!transposed)
        return generateLayout_helper(count, layout, rect, perLine);
    // On a portrait page the layout is made in the exchanged rectangle and exchanged back, so a
    // selection's layout stays in its own place (the whole page mirrors across its diagonal).
    QList<QRectF> rects = generateLayout_helper(count, layout, exchanged(rect), perLine);
    for (QRectF& r : rects)
        r = exchanged(r);
    return rects;
}

QList<QRectF> CBlockPlacer::generateLayout_helper(int count, CEnums::PageLayout layout, QRectF rect, int perLine)
{
    if (count == 0 || layout == CEnums::PageLayoutNone)
        return {};
    // A single item fills the rectangle whatever the layout, before any random number is drawn.
    if (count == 1)
        return {rect};
    switch (layout) {
    case CEnums::PageLayoutRandom:
        return placeRandom(count, rect);
    case CEnums::PageLayoutSymmetric:
        return placeSymmetric(unsigned(count), rect);
    case CEnums::PageLayoutTableCountToX:
        return placeTableCountToX(count, rect, perLine);
    case CEnums::PageLayoutTableXToCount:
        return placeTableXToCount(count, rect, perLine);
    // A layout value without an algorithm gives no cells, and callers then leave the items alone.
    default:
        return {};
    }
}

// Starts with the whole rectangle as one block and keeps dividing the front block of the ordered
// set until there are `count` of them, then shuffles the result. Without a magazine there is no
// page size, so nothing is returned.
QList<QRectF> CBlockPlacer::placeRandom(int count, QRectF rect)
{
    const CMagazine* magazine = CContentController::m_instance ? CContentController::m_instance->magazine() : nullptr;
    if (count <= 0 || !magazine)
        return {};
    const double W = magazine->width();
    const double H = magazine->height();
    // A zero page or rectangle would give undefined ratios in the ordering.
    if (W <= 0 || H <= 0 || rect.width() <= 0 || rect.height() <= 0)
        return {};
    // A multiset, because blocks with equal keys are common and each must be kept.
    std::multiset<PlacerRect> blocks;
    // Pixels are used so that "wider than high" is judged by the page's real proportions; in
    // fractions, a full page would look square.
    blocks.insert(PlacerRect{QRectF(rect.x() * W, rect.y() * H, rect.width() * W, rect.height() * H), 0});
    // How many blocks are still to be added; one exists already.
    int needed = count - 1;
    while (needed > 0) {
        // Draws 2 to 5 units. The number and order of draws in this loop shape the whole layout,
        // so an added or moved draw changes the result for the same seed.
        const int units = drawQrand() % 4 + 2;
        auto chosen = blocks.begin();
        int run = 0;
        // Counts the blocks that tie with the front one; the loop can stop at the first difference
        // because equal keys stand together.
        for (auto it = blocks.begin(); it != blocks.end() && it->sameKeys(*blocks.begin()); ++it)
            ++run;
        // Among ties one is picked at random. Without a tie no number is drawn.
        if (run >= 2)
            std::advance(chosen, drawQrand() % run);
        // Copied before the erase, which invalidates the iterator.
        const PlacerRect block = *chosen;
        blocks.erase(chosen);
        // Replacing one block by k pieces adds k - 1 blocks, so at most needed + 1 pieces fit.
        // That limit is at least 2 here, so each round makes progress.
        const QList<PlacerRect> pieces = divideBlock(block, needed + 1, units);
        for (const PlacerRect& piece : pieces)
            blocks.insert(blocks.upper_bound(piece), piece);
        // With 4 still needed, a cut into 3 pieces leaves 4 + 1 - 3 = 2.
        needed = needed + 1 - pieces.size();
    }
    QList<QRectF> result;
    // Back from pixels to page fractions.
    for (const PlacerRect& block : blocks)
        result << QRectF(block.rect.x() / W, block.rect.y() / H, block.rect.width() / W, block.rect.height() / H);
    // The set hands out blocks in its sorted order, so without a shuffle the first items would
    // tend to get the least divided blocks. The seed comes from Qt's global generator, not from
    // the qrand() sequence.
    std::mt19937 shuffler(QRandomGenerator::global()->generate());
    for (int i = 0; i < result.size() - 1; ++i) {
        // Picks from position i to the last, both included, so an item may stay where it is and
        // places already settled are not touched again.
        std::uniform_int_distribution<int> pick(i, result.size() - 1);
        result.swapItemsAt(i, pick(shuffler));
    }
    return result;
}

QList<QRectF> CBlockPlacer::placeSymmetric(unsigned count, QRectF rect)
{
    if (count == 0)
        return {};
    if (count == 1)
        return {rect};
    // The smallest square grid side that holds all items, with the rows then cut to what is
    // needed: 5 items give 3 columns and 2 rows, leaving the sixth cell empty.
    const unsigned columns = unsigned(std::ceil(std::sqrt(double(count))));
    // Integer division rounded up.
    const unsigned rows = (count + columns - 1) / columns;
    const double cellWidth = rect.width() / columns;
    const double cellHeight = rect.height() / rows;
    QList<QRectF> result;
    for (unsigned i = 0; i < count; ++i)
        result << QRectF(rect.x() + (i % columns) * cellWidth, rect.y() + (i / columns) * cellHeight, cellWidth,
                         cellHeight);
    return result;
}

// Fills row by row with `perLine` cells in each. Seven items at 3 per line make 3 rows, the last
// holding one item that keeps the width of a third.
QList<QRectF> CBlockPlacer::placeTableCountToX(int count, QRectF rect, int perLine)
{
    if (count < 1)
        return {};
    if (count == 1)
        return {rect};
    // Held between 1 and `count`, so a zero or negative value cannot divide by zero and a large
    // one leaves no empty columns.
    const int n = std::max(1, std::min(perLine, count));
    const int rows = (count + n - 1) / n;
    const double rowHeight = rect.height() / rows;
    QList<QRectF> result;
    for (int i = 0; i < count; ++i)
        result << QRectF(rect.x() + (i % n) * rect.width() / n, rect.y() + (i / n) * rowHeight, rect.width() / n,
                         rowHeight);
    return result;
}

// The counterpart that fills column by column: at 3 per line, item index 4 lands in column 4 / 3 =
// 1, row 4 % 3 = 1.
QList<QRectF> CBlockPlacer::placeTableXToCount(int count, QRectF rect, int perLine)
{
    if (count < 1)
        return {};
    if (count == 1)
        return {rect};
    const int n = std::max(1, std::min(perLine, count));
    const int columns = (count + n - 1) / n;
    const double columnWidth = rect.width() / columns;
    QList<QRectF> result;
    for (int i = 0; i < count; ++i)
        result << QRectF(rect.x() + (i / n) * columnWidth, rect.y() + (i % n) * rect.height() / n, columnWidth,
                         rect.height() / n);
    return result;
}

void CBlockPlacer::setLayoutViaUndo(const QList<CPageItem*>& items, CEnums::PageLayout layout, bool resize,
                                    int perLine)
{
    // An empty list can pass this test for some layouts; it then gets no cells and ends at the
    // check below.
    if (!CArrangeAvailability::layoutRefusal(items.size(), layout, resize).isEmpty())
        return;
    const QRectF bounds(getLeft(items), getTop(items), getRight(items) - getLeft(items),
                        getBottom(items) - getTop(items));
    QList<CPageItem*> sorted = items;
    // Cells are handed out by index, so the items are first sorted along the axis the layout moves
    // them on; this keeps their present order. Layouts other than the row table sort by x.
    const bool byY = layout == CEnums::PageLayoutTableCountToX;
    std::sort(sorted.begin(), sorted.end(),
              [byY](const CPageItem* a, const CPageItem* b) { return byY ? a->y() < b->y() : a->x() < b->x(); });
    const QList<QRectF> cells = generateLayout(sorted.size(), layout, perLine, bounds);
    if (cells.isEmpty())
        return;
    QList<QRectF> targets;
    for (int i = 0; i < cells.size() && i < sorted.size(); ++i) {
        const QRectF& cell = cells.at(i);
        const CPageItem* item = sorted.at(i);
        if (resize) {
            targets << cell;
            continue;
        }
        // With the first and last items fixed, the others are spread between them.
        const bool outer = i == 0 || i == sorted.size() - 1;
        double x = cell.x();
        double y = cell.y();
        if (layout == CEnums::PageLayoutTableXToCount) {
            // Only x changes here. An item narrower than its cell is centred: a cell at 0.2 and
            // 0.4 wide puts an item 0.1 wide at 0.2 + 0.15 = 0.35. A wider one starts at the
            // cell's left edge, since centring would push it out on the left.
            x = outer ? item->x() : (item->width() > cell.width() ? cell.x() : cell.x() + (cell.width() - item->width()) / 2);
            y = item->y();
        } else if (layout == CEnums::PageLayoutTableCountToX) {
            // The same rule on the other axis: y moves and x stays.
            y = outer ? item->y()
                      : (item->height() > cell.height() ? cell.y() : cell.y() + (cell.height() - item->height()) / 2);
            x = item->x();
        }
        // Layouts that are not tables reach this with the cell's own corner, so the item goes
        // there in its present size.
        targets << QRectF(x, y, item->width(), item->height());
    }
    // Passes the sorted list, cut to the number of rectangles, because the targets follow that
    // order.
    pushGeometries(sorted.mid(0, targets.size()), targets);
}

void CBlockPlacer::setLayoutViaUndo(CItemsContainer* container, CEnums::PageLayout layout, bool resize, int perLine)
{
    if (container)
        setLayoutViaUndo(container->items(), layout, resize, perLine);
}

void CBlockPlacer::setLayout(CItemsContainer* container, CEnums::PageLayout layout)
{
    if (!container)
        return;
    const QList<CPageItem*> items = container->items();
    const QRectF bounds(getLeft(items), getTop(items), getRight(items) - getLeft(items),
                        getBottom(items) - getTop(items));
    // One item per line, so a table layout becomes a single column or a single row. The items keep
    // the container's order, with no sorting.
    const QList<QRectF> cells = generateLayout(items.size(), layout, 1, bounds);
    for (int i = 0; i < cells.size() && i < items.size(); ++i) {
        items.at(i)->setGeometry(cells.at(i));
        // The cached sizes are written along with the geometry so that they agree with it.
        items.at(i)->setCachedWidth(cells.at(i).width());
        items.at(i)->setCachedHeight(cells.at(i).height());
    }
}

// Mirrors each block across the page diagonal, without an undo step. The page must not be null.
void CBlockPlacer::transpose(CPage* page)
{
    for (int i = 0; i < page->blocksCount(); ++i) {
        CPageItem* block = page->blockAt(i);
        // Read before setGeometry() changes the block; the cached sizes below are taken from these
        // old values, exchanged.
        const QRectF rect(block->x(), block->y(), block->width(), block->height());
        block->setGeometry(exchanged(rect));
        block->setCachedWidth(rect.height());
        block->setCachedHeight(rect.width());
    }
}

void CBlockPlacer::align(const QList<CPageItem*>& items, Qt::Alignment alignment, bool forcePage)
{
    const int flag = int(alignment);
    // Exactly one direction is accepted; a combination such as left with top equals none of these
    // values and does nothing.
    if (items.isEmpty() ||
        (flag != Qt::AlignLeft && flag != Qt::AlignRight && flag != Qt::AlignHCenter && flag != Qt::AlignTop &&
         flag != Qt::AlignBottom && flag != Qt::AlignVCenter))
        return;
    // One item alone always goes to the page.
    const bool page = forcePage || items.size() == 1;
    // Edges are measured from the items on each turn, which stays consistent because nothing moves
    // until the command runs.
    QList<QRectF> rects;
    for (const CPageItem* item : items) {
        const CItemGeometry geometry = item->itemGeometry();
        switch (flag) {
        case Qt::AlignLeft:
            rects << geometry.alignedToLeft(page ? 0 : getLeft(items));
            break;
        case Qt::AlignRight:
            rects << geometry.alignedToRight(page ? 1 : getRight(items));
            break;
        case Qt::AlignTop:
            rects << geometry.alignedToTop(page ? 0 : getTop(items));
            break;
        case Qt::AlignBottom:
            rects << geometry.alignedToBottom(page ? 1 : getBottom(items));
            break;
        case Qt::AlignHCenter: {
            // Items spanning 0.2 to 0.8 share the centre 0.5, so one that is 0.2 wide goes to x =
            // 0.4.
            const double centre = page ? 0.5 : (getLeft(items) + getRight(items)) * 0.5;
            rects << QRectF(centre - item->width() * 0.5, item->y(), item->width(), item->height());
            break;
        }
        // Only AlignVCenter arrives here, since the guard above lets no other value through.
        default: {
            const double centre = page ? 0.5 : (getTop(items) + getBottom(items)) * 0.5;
            rects << QRectF(item->x(), centre - item->height() * 0.5, item->width(), item->height());
            break;
        }
        }
    }
    pushGeometries(items, rects);
}

void CBlockPlacer::distribute(const QList<CPageItem*>& items, Qt::Orientation orientation)
{
    if (!CArrangeAvailability::distributeRefusal(items.size()).isEmpty())
        return;
    const bool horizontal = orientation == Qt::Horizontal;
    const auto sizeOf = [horizontal](const CPageItem* item) { return horizontal ? item->width() : item->height(); };
    const double start = horizontal ? getLeft(items) : getTop(items);
    const double end = horizontal ? getRight(items) : getBottom(items);
    double total = 0;
    for (const CPageItem* item : items)
        total += sizeOf(item);
    // Items that together are longer than the span would need negative gaps, so they are left as
    // they are.
    if (total > end - start)
        return;
    QList<CPageItem*> sorted = items;
    std::sort(sorted.begin(), sorted.end(), [horizontal](const CPageItem* a, const CPageItem* b) {
        return horizontal ? a->x() < b->x() : a->y() < b->y();
    });
    // Three items 0.1 wide between 0 and 0.9 leave 0.6 for two gaps of 0.3; the middle one goes to
    // 0.1 + 0.3 = 0.4. The refusal above ensures at least three items, so the divisor is not zero.
    const double gap = (end - start - total) / (items.size() - 1);
    // The outer items take no part in the command.
    QList<CPageItem*> middle = sorted.mid(1, sorted.size() - 2);
    double position = start + sizeOf(sorted.constFirst()) + gap;
    QList<QRectF> rects;
    for (const CPageItem* item : middle) {
        rects << (horizontal ? QRectF(position, item->y(), item->width(), item->height())
                             : QRectF(item->x(), position, item->width(), item->height()));
        position += sizeOf(item) + gap;
    }
    pushGeometries(middle, rects);
}

void CBlockPlacer::resize(const QList<CPageItem*>& items, Qt::Orientation orientation, bool forcePage)
{
    if (items.isEmpty())
        return;
    const bool horizontal = orientation == Qt::Horizontal;
    // The extent is the full page, 1, or the largest width or height among the items; positions
    // stay as they are.
    const double extent = forcePage ? 1 : (horizontal ? getMaxWidth(items) : getMaxHeight(items));
    QList<QRectF> rects;
    for (const CPageItem* item : items)
        rects << (horizontal ? QRectF(item->x(), item->y(), extent, item->height())
                             : QRectF(item->x(), item->y(), item->width(), extent));
    pushGeometries(items, rects);
}

void CBlockPlacer::fitPage(const QList<CPageItem*>& items, Qt::Orientation orientation)
{
    if (items.isEmpty())
        return;
    const bool horizontal = orientation == Qt::Horizontal;
    QList<CPageItem*> sorted = items;
    // A stable sort keeps items at the same position in the order they were given.
    std::stable_sort(sorted.begin(), sorted.end(), [horizontal](const CPageItem* a, const CPageItem* b) {
        return horizontal ? a->x() < b->x() : a->y() < b->y();
    });
    // One Fit is one undo step: the tiling sets every position along the axis anyway.
    const int n = sorted.size();
    QList<QRectF> rects;
    // Item i gets the slot from i / n to (i + 1) / n: the third of four starts at 0.5 and is 0.25
    // long. The cast to double prevents an integer division, which would give 0 for each of them.
    for (int i = 0; i < n; ++i) {
        const CPageItem* item = sorted.at(i);
        rects << (horizontal ? QRectF(double(i) / n, item->y(), 1.0 / n, item->height())
                             : QRectF(item->x(), double(i) / n, item->width(), 1.0 / n));
    }
    // The sorted list, not `items`, since the rectangles were made in that order.
    pushGeometries(sorted, rects);
}

/*
 * Extends a table view with row deletion, column measuring and a menu for cells that name an
 * image. The Delete key and the public slot both end in deleteSelectedRows(), which turns the
 * selection into runs of rows and removes them from the bottom up, between two optional notices to
 * the model. The width methods only compute and leave the columns as they are. The menu writes
 * back through the model's setData(), guarded by a persistent index because the table can change
 * while the menu or a dialog is open.
 */
#include "CTableView.h"

#include "CCacheFileRename.h"
#include "ItemModelExtensions.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionHeader>

#include <algorithm>

CTableView::CTableView(QWidget* parent)
    : QTableView(parent)
{
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &CTableView::showCustomMenu);
}

int CTableView::columnContentWidth(int column, int rowLimit) const
{
    if (!model())
        return 0;
    const QStyleOptionViewItem option = viewOptions();
    // The limit bounds the cost on long tables. Hidden rows count towards it although they are not
    // measured, so with 500 the rows 0 to 499 are looked at and no later one takes a hidden row's
    // place.
    const int rows = qMin(model()->rowCount(rootIndex()), rowLimit);
    int width = 0;
    for (int row = 0; row < rows; ++row) {
        if (isRowHidden(row))
            continue;
        const QModelIndex index = model()->index(row, column, rootIndex());
        if (QAbstractItemDelegate* delegate = itemDelegate(index))
            width = qMax(width, delegate->sizeHint(option, index).width());
    }
    // The grid line takes a pixel of the cell, as it does in sizeHintForColumn.
    return showGrid() ? width + 1 : width;
}

int CTableView::headerTextWidth(int column) const
{
    const QHeaderView* header = horizontalHeader();
    QStyleOptionHeader option;
    option.initFrom(header);
    option.state |= QStyle::State_Horizontal;
    option.orientation = Qt::Horizontal;
    option.section = column;
    option.text = model() ? model()->headerData(column, Qt::Horizontal).toString() : QString();
    option.rect = QRect(0, 0, QWIDGETSIZE_MAX / 2, qMax(header->height(), header->sizeHint().height()));
    if (header->isSortIndicatorShown() && header->sortIndicatorSection() == column)
        option.sortIndicator = header->sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortDown
                                                                                  : QStyleOptionHeader::SortUp;
    // The style tells how much of a section it keeps for margins and sort mark: the difference
    // between the whole rectangle and the label's. If 20 pixels go that way and the text is 60
    // wide, the result is 60 + 20 + 1 = 81. The rectangle is made very wide so that the label is
    // not squeezed.
    const QRect label = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header);
    return header->fontMetrics().horizontalAdvance(option.text) + option.rect.width() - label.width() + 1;
}

int CTableView::readableColumnWidth(int column) const
{
    return qMax(headerTextWidth(column), columnContentWidth(column));
}

void CTableView::setDeleteEnabled(bool enable)
{
    m_deleteEnabled = enable;
}

void CTableView::keyPressEvent(QKeyEvent* event)
{
    // selectedRows() lists rows selected across all their columns, so the key does nothing for
    // loose cells. deleteSelectedRows() called directly is broader: one selected cell is enough to
    // remove its row.
    if (m_deleteEnabled && event->key() == Qt::Key_Delete && selectionBehavior() == QAbstractItemView::SelectRows
        && selectionModel() && !selectionModel()->selectedRows().isEmpty())
        deleteSelectedRows();
    QTableView::keyPressEvent(event);
}

std::vector<std::pair<int, int>> CTableView::runsFromBottom(const std::vector<int>& rows)
{
    std::vector<std::pair<int, int>> runs;
    auto it = rows.rbegin();
    // Rows 2, 3, 4, 7 give (7, 1) and then (2, 3). With the bottom run removed first, the row
    // numbers of the runs still to come stay right.
    while (it != rows.rend()) {
        int first = *it;
        int count = 1;
        for (++it; it != rows.rend() && *it == first - 1; ++it) {
            first = *it;
            ++count;
        }
        runs.emplace_back(first, count);
    }
    return runs;
}

void CTableView::deleteSelectedRows()
{
    QAbstractItemModel* source = model();
    if (!source || !selectionModel())
        return;
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    std::vector<int> rows;
    rows.reserve(static_cast<size_t>(selected.size()));
    for (const QModelIndex& index : selected) {
        if (index.isValid() && index.row() >= 0 && index.column() >= 0 && index.model())
            rows.push_back(index.row());
    }
    // A row comes up once per selected column. runsFromBottom() needs ascending, distinct rows: a
    // repeated number would break a run in two and have a row removed twice.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (rows.empty())
        return;
    // The selection would otherwise be reworked on every removal.
    selectionModel()->clear();

    // Read once, so that the start and end notices stay paired whatever the removals do to the
    // property.
    const bool series = source->property("capabilities").toStringList().contains(QStringLiteral("deletion-series"));
    if (series)
        QMetaObject::invokeMethod(source, "beginDeletionSeries", Qt::AutoConnection);
    for (const auto& run : runsFromBottom(rows))
        source->removeRows(run.first, run.second, QModelIndex());
    if (series)
        QMetaObject::invokeMethod(source, "endDeletionSeries", Qt::AutoConnection);
}

void CTableView::showCustomMenu(const QPoint& pos)
{
    const QModelIndex at = indexAt(pos);
    // A click beside the cells gives an invalid index, which has no file name, so no menu opens
    // there either.
    const QString fileName = ItemModelExtensions::getImageFileName(at);
    if (fileName.isEmpty())
        return;
    // The rename asks questions while the model may change underneath.
    const QPersistentModelIndex cell(at);
    // The value is dropped if the cell's row was removed or the view was given another model in
    // the meantime.
    const auto write = [this, cell](const QString& value) {
        if (cell.isValid() && cell.model() == model())
            model()->setData(cell, value, Qt::EditRole);
    };
    QMenu menu(this);
    connect(menu.addAction(tr("Copy file name")), &QAction::triggered, this,
            [fileName] { QApplication::clipboard()->setText(fileName); });
    connect(menu.addAction(tr("Paste file name")), &QAction::triggered, this,
            [write] { write(QApplication::clipboard()->text()); });
    connect(menu.addAction(tr("Rename file")), &QAction::triggered, this, [this, fileName, write] {
        const QString renamed = CCacheFileRename::rename(this, fileName);
        if (!renamed.isEmpty())
            write(renamed);
    });
    menu.exec(QCursor::pos());
}

#pragma once

#include <QTableView>

#include <vector>

// A table view that deletes its selected rows, by the Delete key or on request, with one
// removeRows call per run of adjacent rows from the bottom up. A model that declares
// "deletion-series" in its "capabilities" property is told when a deletion starts and ends, so
// that it can make the whole deletion one undo step. Cells that name a cached image offer a menu
// to copy, paste and rename that file name.
class CTableView : public QTableView
{
    Q_OBJECT
    Q_PROPERTY(bool deleteEnabled READ deleteEnabled WRITE setDeleteEnabled)

public:
    explicit CTableView(QWidget* parent = nullptr);

    bool deleteEnabled() const { return m_deleteEnabled; }

    // Runs of adjacent rows, bottom run first, as (first row, count); `rows` ascending and distinct.
    static std::vector<std::pair<int, int>> runsFromBottom(const std::vector<int>& rows);

    // The width at which every cell of `column` shows its text and icon whole, over the model's
    // first `rowLimit` rows: unlike sizeHintForColumn, rows scrolled out of sight count too.
    int columnContentWidth(int column, int rowLimit = 500) const;
    // The width at which the column's header shows its whole text, beside its sort mark if it has one.
    int headerTextWidth(int column) const;
    // The width at which the column shows its header and every cell whole.
    int readableColumnWidth(int column) const;

public slots:
    void setDeleteEnabled(bool enable);
    void deleteSelectedRows();
    // Copy, paste and rename of the cached image a cell names; cells naming none show no menu.
    void showCustomMenu(const QPoint& pos);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_deleteEnabled = false;
};

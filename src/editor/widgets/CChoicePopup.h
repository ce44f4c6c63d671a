#pragma once

#include "ItemModelExtensions.h"

#include <QFrame>
#include <QVariant>

class QLineEdit;
class QStandardItem;
class QStandardItemModel;
class QTreeView;

// A chooser for lists of any length: a popup window with a filter line over the choices, nested
// as a cell's tree data nests them. It opens under the cell, or over it where the screen has more
// room there, and never past the screen's edge, scrolling what does not fit. Typing filters (an
// entry stays while it, one above it or one below it matches), the arrows move, Return or a click chooses and
// Escape or a click outside closes without a choice.
class CChoicePopup : public QFrame
{
    Q_OBJECT

public:
    // The entries shown at most before the list scrolls.
    static constexpr int maximumRows = 20;

    explicit CChoicePopup(QWidget* parent = nullptr);

    // Replaces the choices by the entries of a nested menu in pre-order. A submenu whose first
    // entry has its own text is that entry with what follows below it; another submenu is a
    // heading that cannot be chosen. The entry of `current` becomes the current one.
    void setChoices(const QVector<ItemModelExtensions::TreeData>& entries, const QVariant& current);
    // Shows the popup under or over `cell` (global coordinates), inside its screen's available
    // geometry, with the keyboard in the filter line.
    void popUpAt(const QRect& cell);

    QLineEdit* filterLine() const { return m_filter; }
    QTreeView* list() const { return m_list; }
    // The entries the filter leaves, headings included.
    int shownCount() const;
    // The value of the current entry; invalid for none or a heading.
    QVariant currentValue() const;

signals:
    void chosen(const QVariant& value);
    // Closed without a choice.
    void dismissed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void applyFilter(const QString& text);
    // Shows the entries under `parent` that match `text`, lie under one that does or above one
    // that does; true when any shows.
    bool filterRows(const QModelIndex& parent, const QString& text, bool underMatch);
    void choose(const QModelIndex& index);
    // The first shown choice in list order whose own text holds `text`.
    QModelIndex firstMatch(const QModelIndex& parent, const QString& text) const;
    int countShown(const QModelIndex& parent) const;

    QLineEdit* m_filter;
    QTreeView* m_list;
    QStandardItemModel* m_choices;
};

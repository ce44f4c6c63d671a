#pragma once

#include "CoreExport.h"

#include <QAbstractListModel>
#include <QList>
#include <QPointer>

class CBase;
class CTurnBudget;

// The direct page items (groups and blocks, not nested pages) of a page or a group, for the
// scenes' repeaters. It follows the container's structure changes row by row, so the views
// of items that stay keep their state. QML type "PageItemsModel" of "Quillora.Scene 1.0".
//
// With a budget (CTurnBudget), rows come while the turn's budget of views lasts and the rest in
// the turns after: a container that gains hundreds of items in one step has their views made a share at a
// time, and the window answers meanwhile. Rows still go at once.
//
// Roles: `item` (the CPageItem), `kind` (its object type: 2 group, 3 block), `widgetKind`
// (a block's widget kind, -1 for a group), `path` (the item's path; its changes are announced
// once per turn of the event loop) and `itemId`.
class QUILLORA_CORE_EXPORT CPageItemsModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QObject* container READ container WRITE setContainer NOTIFY containerChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(QObject* budget READ budget WRITE setBudget NOTIFY budgetChanged)

public:
    enum Role { ItemRole = Qt::UserRole + 1, KindRole, WidgetKindRole, PathRole, ItemIdRole };
    Q_ENUM(Role)

    explicit CPageItemsModel(QObject* parent = nullptr);

    QObject* container() const;
    // Takes a page or a group; anything else (or null) gives an empty model.
    void setContainer(QObject* container);
    int count() const { return m_items.size(); }
    // A CTurnBudget; null (the default): every row comes at once.
    QObject* budget() const;
    void setBudget(QObject* budget);

    // The item at `row`, or null.
    Q_INVOKABLE QObject* get(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void containerChanged();
    void countChanged();
    void budgetChanged();

private:
    // Brings the rows in line with the container's children with removes, moves and inserts.
    void sync();
    // sync() for exactly one item taken or inserted; false (nothing done) for anything else.
    bool syncOneStep(const QList<CBase*>& wanted);
    // The path role of the rows from `row` on changed; announced once the event loop turns.
    void pathsChangedFrom(int row);
    void announcePaths();
    QList<CBase*> currentItems() const;
    // Whether one more row may come in this turn; when not, the rest come in a turn after.
    bool mayInsert();

    QPointer<CBase> m_container;
    QList<QPointer<CBase>> m_items;
    // The first row whose path changed since the last announcement; -1 when none waits.
    int m_pathsChangedFrom = -1;
    QPointer<CTurnBudget> m_budget;
    bool m_restScheduled = false;
};

#include "CPageItemsModel.h"

#include "CBase.h"
#include "CBlock.h"

#include <QQmlEngine>

CPageItemsModel::CPageItemsModel(QObject* parent) : QAbstractListModel(parent) {}

QObject* CPageItemsModel::container() const
{
    return m_container.data();
}

void CPageItemsModel::setContainer(QObject* container)
{
    auto* base = qobject_cast<CBase*>(container);
    if (base && base->objectType() != CEnums::ObjectTypePage && base->objectType() != CEnums::ObjectTypeGroup)
        base = nullptr;
    if (m_container == base)
        return;
    if (m_container)
        disconnect(m_container, nullptr, this, nullptr);
    m_container = base;
    if (base) {
        connect(base, &CBase::childrenChanged, this, &CPageItemsModel::sync);
        connect(base, &QObject::destroyed, this, &CPageItemsModel::sync);
    }
    sync();
    emit containerChanged();
}

QList<CBase*> CPageItemsModel::currentItems() const
{
    QList<CBase*> result;
    if (!m_container || m_container->isGoingDown())
        return result;
    for (CBase* child : m_container->children()) {
        if (child->objectType() == CEnums::ObjectTypeGroup || child->objectType() == CEnums::ObjectTypeBlock)
            result.append(child);
    }
    return result;
}

void CPageItemsModel::sync()
{
    const QList<CBase*> wanted = currentItems();
    const int before = m_items.size();
    // Rows whose item left the container (or was destroyed) go first, from the end.
    for (int row = m_items.size() - 1; row >= 0; --row) {
        CBase* item = m_items.at(row).data();
        if (!item || !wanted.contains(item)) {
            beginRemoveRows(QModelIndex(), row, row);
            m_items.removeAt(row);
            endRemoveRows();
        }
    }
    // Then, position by position, move an existing row up or insert a new one.
    for (int row = 0; row < wanted.size(); ++row) {
        CBase* item = wanted.at(row);
        if (row < m_items.size() && m_items.at(row) == item)
            continue;
        int from = -1;
        for (int i = row + 1; i < m_items.size(); ++i) {
            if (m_items.at(i) == item) {
                from = i;
                break;
            }
        }
        if (from >= 0) {
            beginMoveRows(QModelIndex(), from, from, QModelIndex(), row);
            m_items.move(from, row);
            endMoveRows();
        } else {
            QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
            beginInsertRows(QModelIndex(), row, row);
            m_items.insert(row, item);
            endInsertRows();
        }
    }
    // Paths follow the rows.
    if (!m_items.isEmpty())
        emit dataChanged(index(0), index(m_items.size() - 1), {PathRole});
    if (before != m_items.size())
        emit countChanged();
}

QObject* CPageItemsModel::get(int row) const
{
    return row >= 0 && row < m_items.size() ? m_items.at(row).data() : nullptr;
}

int CPageItemsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_items.size();
}

QVariant CPageItemsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_items.size())
        return QVariant();
    CBase* item = m_items.at(index.row()).data();
    if (!item)
        return QVariant();
    switch (role) {
    case ItemRole:
        return QVariant::fromValue<QObject*>(item);
    case KindRole:
        return int(item->objectType());
    case WidgetKindRole: {
        const auto* block = qobject_cast<const CBlock*>(item);
        return block ? int(block->delegateType()) : -1;
    }
    case PathRole:
        return item->path();
    case ItemIdRole:
        return item->id();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> CPageItemsModel::roleNames() const
{
    return {{ItemRole, "item"},
            {KindRole, "kind"},
            {WidgetKindRole, "widgetKind"},
            {PathRole, "path"},
            {ItemIdRole, "itemId"}};
}

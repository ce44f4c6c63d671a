#pragma once

#include "CoreExport.h"
#include "MapModelItem.h"

#include <QAbstractTableModel>
#include <QVector>

// The map points of a block: one row per point, five columns (0 x, 1 y, 2 key,
// 3 text, 4 file). The block's processor owns one; undo commands and converters
// keep free copies (no parent) filled with copyData().
//
// Edits from the editor arrive through the item operations (addData, setItem...,
// moveItem, removeItem, insertItem), each wrapped in an undo command by the
// caller. The table in front of the model decides which cells the author may edit
// (key edits are allowed on some pages only), so flags() does not offer
// Qt::ItemIsEditable; setData() with Qt::EditRole still works for direct callers.
//
// Every structural change is announced with the matching begin/end pair, because
// the editor's table repeats the model's notifications one to one. Value changes
// emit dataChanged() for the cells that changed, and only when something changed.
// Out-of-range rows are ignored: nothing changes and nothing is emitted.
//
// Drag and drop: mimeData() writes the dragged points in the format mimeType().
// A drop of points dragged from this same model moves them (moveRows) and reports
// the drop as not done, so that the dragging view removes no rows afterwards; a
// drop of points from another model inserts copies of them.
class QUILLORA_CORE_EXPORT CGenericMapModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using MapModelItem = ::MapModelItem;

    enum Column { ColumnX = 0, ColumnY, ColumnKey, ColumnText, ColumnFile, ColumnCount };
    Q_ENUM(Column)

    // Whole-point roles for QML delegates; they ignore the column.
    enum Role {
        XRole = Qt::UserRole + 1,
        YRole,
        KeyRole,
        TextRole,
        FileRole
    };
    Q_ENUM(Role)

    explicit CGenericMapModel(QObject* parent = nullptr);

    static QString mimeType();

    // Read access.
    int count() const;
    MapModelItem item(int index) const; // a default point when out of range
    QVariant getData(int row, int column) const; // invalid when out of range
    QStringList files() const; // the non-empty files, in row order

    // Item operations. addData() returns the new point's index.
    int addData(double x, double y, const QString& key, const QString& text, const QString& file);
    void setItemKey(int index, const QString& key);
    void setItemText(int index, const QString& text);
    void setItemFile(int index, const QString& file);
    void moveItem(int index, double x, double y);
    void removeItem(int index);                          // later points move up
    void insertItem(int index, const MapModelItem& item); // 0..count(); later points move down
    void setItem(int index, const MapModelItem& item);
    void clearModel();
    void copyData(const CGenericMapModel* source); // null leaves the model as it is

    // QAbstractItemModel
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QHash<int, QByteArray> roleNames() const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;
    Qt::DropActions supportedDropActions() const override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool moveRows(const QModelIndex& sourceParent, int sourceRow, int count,
                  const QModelIndex& destinationParent, int destinationChild) override;

signals:
    // Raised by the live view's scene when a key is not unique; the inspector
    // shows its message.
    void errorDialog();

private:
    // Before the points change while the project plays: the journal keeps them to put back.
    void aboutToChange();
    bool isCell(const QModelIndex& index) const;
    struct DragPayload
    {
        quint64 modelId = 0;
        qint64 processId = 0;
        QVector<int> rows;
        QVector<MapModelItem> items;
    };

    bool isValidRow(int row) const { return row >= 0 && row < m_items.size(); }
    void replaceItem(int row, const MapModelItem& item);
    bool setField(int row, int column, const QVariant& value);
    bool readPayload(const QMimeData* data, DragPayload* payload) const;
    bool isOwnPayload(const DragPayload& payload) const;
    void moveRowsTogether(QVector<int> rows, int destination);

    QVector<MapModelItem> m_items;
    const quint64 m_modelId;
};

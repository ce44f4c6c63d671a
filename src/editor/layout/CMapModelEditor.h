#pragma once

#include "CGenericMapModel.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSize>
#include <QStringList>

class CUndoCommand;
class QMimeData;

// An editable table in front of a block's map points (x, y, key, text, image). It never
// changes the points itself: every edit, multi-row delete and drag reorder becomes one
// map-model command emitted with execCommand, and the rows change when the command runs. The
// command slots take the block's path as an argument, so the live view's scene reaches any
// block's points through an instance that shows none.
class CMapModelEditor : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit CMapModelEditor(QObject* parent = nullptr);

    void setPath(const QString& path) { m_path = path; }
    QString path() const { return m_path; }
    void setMapModel(CGenericMapModel* model);
    CGenericMapModel* mapModel() const { return m_mapModel; }
    // Rows already shown keep their thumbnails until they are painted again.
    void setPixmapSize(QSize size) { m_pixmapSize = size; }
    QSize pixmapSize() const { return m_pixmapSize; }
    bool enableKeyChange() const { return m_enableKeyChange; }
    // The image column names each point's file by the point's value in `column` when it has one
    // (the name the author's file had), the stored name then in its tool tip: for media whose
    // stored names are content hashes (a video keeps the name as its text, a gallery as its
    // key). -1 shows the stored names.
    void setNamesColumn(int column);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // A page's own name for a column (the diorama's "scale"), kept until another model is shown.
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;
    Qt::DropActions supportedDropActions() const override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool moveRows(const QModelIndex& sourceParent, int sourceRow, int count, const QModelIndex& destinationParent,
                  int destinationChild) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    // The receiver owns the command.
    void execCommand(CUndoCommand* command);
    // For the widget inspector's error dialog; this model never raises it.
    void errorDialog();

public slots:
    void addText(QString path, double x, double y, QString text);
    void addKey(QString path, double x, double y, QString key);
    void addImage(QString path, double x, double y, QString image);
    void setItemText(QString path, int id, QString text);
    void setItemKey(QString path, int id, QString key);
    void setItemImage(QString path, int id, QString image);
    void moveItem(QString path, int id, double newX, double newY);
    void removeItem(QString path, int id);
    void removeItems(QString path, int id, int count);

    void setEnableKeyChange(bool enable) { m_enableKeyChange = enable; }
    bool beginDeletionSeries();
    void endDeletionSeries();

private slots:
    void whenDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles);
    void whenModelAboutToBeReset();
    void whenModelReset();
    void whenRowsAboutToBeInserted(const QModelIndex& parent, int first, int last);
    void whenRowsAboutToBeMoved(const QModelIndex& sourceParent, int sourceFirst, int sourceLast,
                                const QModelIndex& destinationParent, int destinationChild);
    void whenRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void whenRowsInserted();
    void whenRowsMoved();
    void whenRowsRemoved();

private:
    QHash<int, QVariant> m_headerTexts;
    QModelIndex sourceIndex(const QModelIndex& index) const;
    void connectModel(bool connecting);
    void emitMove(int first, int count, int destination);

    QList<int> m_deletionIds;
    bool m_deletionSeries = false;
    QSize m_pixmapSize = QSize(80, 80);
    bool m_enableKeyChange = false;
    int m_namesColumn = -1;
    QString m_path;
    QPointer<CGenericMapModel> m_mapModel;
    // The last drag payload handed out and the rows it names: a drop of exactly that payload is
    // the table's own reorder, which becomes a command instead of the core moving rows itself.
    mutable QPointer<QMimeData> m_dragPayload;
    mutable QList<int> m_dragRows;
};

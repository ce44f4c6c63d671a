#pragma once

#include <QAbstractItemModel>
#include <QFont>
#include <QStringList>

class CBase;
class CProject;

// The open project's object tree as a one-column item model: pages at the top, groups and
// blocks below them. Every valid index carries its CBase* as internal pointer; the invalid
// index stands for the root (the magazine), which never gets an index of its own. The model
// never owns document objects. It also funnels the project's structure-change notices, which
// it can hold back and release as one batch.
class CContentModel : public QAbstractItemModel
{
    Q_OBJECT
    Q_PROPERTY(bool isResetInProgress READ isResetInProgress NOTIFY resetInProgressChanged)

public:
    enum Role { TypeRole = 0, IconRole = 1, TitleRole = 2, VisibleRole = 3, PathRole = 4 };
    Q_ENUM(Role)

    // With `sharedInstance` the model becomes m_instance.
    CContentModel(QObject* parent, bool sharedInstance);
    ~CContentModel() override;

    // The process-wide tree model (the main window's); null when there is none.
    static CContentModel* m_instance;

    void setProject(CProject* project);
    CProject* project() const { return m_project; }
    void setDefaultFont(const QFont& font);
    void setBoldBaseId(quint32 id);
    quint32 boldBaseId() const { return m_boldBaseId; }
    void emitFontRoleChanged(quint32 id);

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The index's object; the root for the invalid index.
    CBase* baseByIndex(const QModelIndex& index) const;
    QVariant getData(const QModelIndex& index, CContentModel::Role role) const;
    QModelIndex indexOfItem(CBase* base, int column = 0) const;
    // The invalid index (the root) for a blank path or one that does not resolve.
    QModelIndex indexByPath(const QString& path) const;
    QString pathByIndex(const QModelIndex& index) const;
    CBase* baseByPath(const QString& path) const;
    CBase* baseById(quint32 id, CBase* start = nullptr) const;

    void emitStructureChanged(const QString& path);
    // Releasing sends one notice per distinct held path, in first-report order.
    void holdStructureChanged(bool hold);

    bool isResetInProgress() const { return m_resetInProgress; }
    CBase* lastAddedItem() const { return m_lastAddedItem; }

public slots:
    void reset();
    void setResetInProgress(bool newState);

signals:
    void resetInProgressChanged(bool arg);
    void wantMoveRows(QStringList paths, QString newParentPath, int destRow);

protected:
    QString tooltipOf(const CBase* base) const;
    // The project of the model changed: a model that follows the project's notices connects here.
    virtual void followProject(CProject* project);

    QStringList m_heldStructurePaths;
    QFont m_defaultFont;
    bool m_defaultFontSet = false;
    CProject* m_project = nullptr;
    CBase* m_root = nullptr;
    CBase* m_lastAddedItem = nullptr;
    quint32 m_boldBaseId = 0;
    bool m_resetInProgress = false;
    bool m_holdStructureChanged = false;
};

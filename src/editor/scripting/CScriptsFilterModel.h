#pragma once

#include <QHash>
#include <QSortFilterProxyModel>

class CBase;
class CScriptEntry;
class CScriptsModel;

// Between the script table model and the table view: shows only the entries that touch the
// object the author works on ("Show all" turns that off), keeps the entries of one source and
// event together in the order of their delays, and leaves the repeated Source and Event cells
// of such a group empty.
class CScriptsFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit CScriptsFilterModel(QObject* parent = nullptr);

    using QSortFilterProxyModel::setSourceModel;
    void setSourceModel(CScriptsModel* model);
    CScriptsModel* scriptsModel() const { return m_model; }

    void enableFilter(bool enabled);
    bool isFilterEnabled() const { return m_filterEnabled; }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

public slots:
    void whenCurrentBaseChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    const CScriptEntry* entryAt(int sourceRow) const;
    QString sortText(const QModelIndex& sourceIndex) const;
    QString sortGroup(int sourceRow) const;
    void forgetSortTexts();

    CScriptsModel* m_model = nullptr;
    bool m_filterEnabled = true;
    // The lower-cased texts a sort compares, per source cell; forgotten with every change of the
    // source, before the proxy sorts again, and before every explicit sort.
    mutable QHash<quint64, QString> m_sortTexts;
    mutable QHash<int, QString> m_sortGroups;
};

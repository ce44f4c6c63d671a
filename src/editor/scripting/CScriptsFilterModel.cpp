/*
 * Filters, sorts and partly blanks the rows of a CScriptsModel for a view. A change of the current
 * object arrives through currentBaseChanged, which filters the rows again and sorts them by column
 * 2. lessThan() compares texts and group keys that sortText() and sortGroup() work out once and
 * keep in two hashes. The hashes are keyed by source position, so setSourceModel() ties
 * forgetSortTexts() to the source's change signals. data() empties repeated cells only in what the
 * view receives; sorting reads the source model directly and still sees their full text.
 */
#include "CScriptsFilterModel.h"

#include "CBase.h"
#include "CScriptsModel.h"
#include "ItemModelExtensions.h"

namespace {
// True when `parent` is `item` or one of its ancestors; false for a null item.
bool testItemOrParent(const CBase* item, const CBase* parent)
{
    for (const CBase* up = item; up; up = up->parentBase()) {
        if (up == parent)
            return true;
    }
    return false;
}
} // namespace

CScriptsFilterModel::CScriptsFilterModel(QObject* parent) : QSortFilterProxyModel(parent) {}

void CScriptsFilterModel::setSourceModel(CScriptsModel* model)
{
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    forgetSortTexts();
    if (model) {
        // Connected before the proxy's own handlers, which sort again at once.
        connect(model, &QAbstractItemModel::modelAboutToBeReset, this, &CScriptsFilterModel::forgetSortTexts);
        connect(model, &QAbstractItemModel::layoutAboutToBeChanged, this, &CScriptsFilterModel::forgetSortTexts);
        connect(model, &QAbstractItemModel::dataChanged, this, &CScriptsFilterModel::forgetSortTexts);
        connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this, &CScriptsFilterModel::forgetSortTexts);
        connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, &CScriptsFilterModel::forgetSortTexts);
        connect(model, &QAbstractItemModel::rowsAboutToBeMoved, this, &CScriptsFilterModel::forgetSortTexts);
        setProperty(CapabilitiesPropertyName, model->property(CapabilitiesPropertyName));
        connect(model, &CScriptsModel::currentBaseChanged, this, &CScriptsFilterModel::whenCurrentBaseChanged);
    } else {
        setProperty(CapabilitiesPropertyName, QVariant());
    }
    // Set before the base class takes the model over, because filterAcceptsRow() and lessThan()
    // reach the entries through m_model.
    m_model = model;
    QSortFilterProxyModel::setSourceModel(model);
}

void CScriptsFilterModel::forgetSortTexts()
{
    // Both hashes go together: after rows move or an entry changes, the same row number may stand
    // for another text and another group.
    m_sortTexts.clear();
    m_sortGroups.clear();
}

// The (source, event) group of a row: equal texts for equal source objects and events of equal
// signature, as the blank cells of a group compare them.
QString CScriptsFilterModel::sortGroup(int sourceRow) const
{
    auto found = m_sortGroups.constFind(sourceRow);
    if (found == m_sortGroups.constEnd()) {
        const CScriptEntry* entry = entryAt(sourceRow);
        found = m_sortGroups.insert(sourceRow, entry ? entry->source().toString() + QLatin1Char('\n') +
                                                           entry->event().signature()
                                                     : QString());
    }
    return found.value();
}

void CScriptsFilterModel::sort(int column, Qt::SortOrder order)
{
    forgetSortTexts();
    QSortFilterProxyModel::sort(column, order);
}

QString CScriptsFilterModel::sortText(const QModelIndex& sourceIndex) const
{
    // Row in the upper 32 bits, column in the lower, so no two cells share a key: row 1, column 2
    // gives 4294967296 + 2.
    const quint64 key = (quint64(quint32(sourceIndex.row())) << 32) | quint32(sourceIndex.column());
    auto found = m_sortTexts.constFind(key);
    if (found == m_sortTexts.constEnd())
        found = m_sortTexts.insert(key, sourceIndex.data(Qt::DisplayRole).toString().toLower());
    return found.value();
}

void CScriptsFilterModel::whenCurrentBaseChanged()
{
    forgetSortTexts();
    invalidateFilter();
    // This replaces whatever column and order the view had sorted by.
    sort(2, Qt::AscendingOrder);
}

void CScriptsFilterModel::enableFilter(bool enabled)
{
    if (enabled == m_filterEnabled)
        return;
    // The flag must change before invalidateFilter(), which calls filterAcceptsRow() for the rows
    // again. The sort texts stay, as the source has not changed.
    m_filterEnabled = enabled;
    invalidateFilter();
}

const CScriptEntry* CScriptsFilterModel::entryAt(int sourceRow) const
{
    return m_model ? m_model->entryAt(sourceRow) : nullptr;
}

bool CScriptsFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (sourceParent.isValid())
        return false;
    if (!m_filterEnabled)
        return true;
    const CBase* current = m_model ? m_model->currentBase() : nullptr;
    const CScriptEntry* entry = entryAt(sourceRow);
    // With the filter on and no current object, the table is empty rather than complete.
    if (!current || !entry)
        return false;
    // An entry counts as touching the current object when its source, its target or an object read
    // by a property argument is that object or lies below it in the parent chain.
    for (const CScriptArgument& argument : entry->arguments()) {
        if (argument.type() == CScriptArgument::Property &&
            testItemOrParent(m_model->getBase(argument.propertyObjId()), current))
            return true;
    }
    return testItemOrParent(m_model->getBase(entry->source().id()), current) ||
           testItemOrParent(m_model->getBase(entry->target().id()), current);
}

// A strict weak ordering: the sorted column's lower-cased text, then the (source, event)
// group, then the delay, increasing in both sort orders. Entries of one source and event stay
// together by delay whenever the sorted column's text brings them side by side.
bool CScriptsFilterModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const QString leftText = sortText(left);
    const QString rightText = sortText(right);
    if (leftText != rightText)
        return leftText < rightText;
    const CScriptEntry* a = entryAt(left.row());
    const CScriptEntry* b = entryAt(right.row());
    if (!a || !b)
        return false;
    const QString leftGroup = sortGroup(left.row());
    const QString rightGroup = sortGroup(right.row());
    if (leftGroup != rightGroup)
        return leftGroup < rightGroup;
    if (a->delay() == b->delay())
        return false;
    // For a descending sort the proxy turns the result of the comparison round, so the delays are
    // compared the other way to come out increasing still. With delays 100 and 200, the row with
    // 200 counts as the lesser one and is therefore placed last.
    return sortOrder() == Qt::AscendingOrder ? a->delay() < b->delay() : b->delay() < a->delay();
}

QVariant CScriptsFilterModel::data(const QModelIndex& index, int role) const
{
    if ((role == Qt::DisplayRole || role == Qt::DecorationRole) && (index.column() == 1 || index.column() == 2) &&
        index.row() > 0) {
        // Neighbours are proxy rows, so both are mapped to the source before their entries are
        // compared. Each row looks only at the one above: in a group of three, the first keeps its
        // text and the other two are blank.
        const QModelIndex above = mapToSource(this->index(index.row() - 1, index.column()));
        const QModelIndex here = mapToSource(index);
        const CScriptEntry* a = entryAt(above.row());
        const CScriptEntry* b = entryAt(here.row());
        if (a && b && a->source() == b->source() && a->event().name() == b->event().name() &&
            a->event().signature() == b->event().signature())
            return {};
    }
    return QSortFilterProxyModel::data(index, role);
}

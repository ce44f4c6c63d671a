#include "CScriptsFilterModel.h"

#include "CBase.h"
#include "CProject.h"
#include "CScriptsModel.h"

namespace {
const char* const capabilitiesProperty = "capabilities";
const char* const editListRoleProperty = "edit-list-role";

QString groupKey(const CScriptEntry& entry)
{
    return entry.source().toString() + QLatin1Char('\n') + entry.event().toString();
}
} // namespace

bool testItemOrParent(const CBase* item, const CBase* parent)
{
    for (const CBase* up = item; up; up = up->parentBase()) {
        if (up == parent)
            return true;
    }
    return false;
}

CScriptsFilterModel::CScriptsFilterModel(QObject* parent) : QSortFilterProxyModel(parent) {}

void CScriptsFilterModel::setSourceModel(CScriptsModel* model)
{
    if (m_model)
        disconnect(m_model, &CScriptsModel::currentBaseChanged, this, &CScriptsFilterModel::whenCurrentBaseChanged);
    if (model) {
        setProperty(capabilitiesProperty, model->property(capabilitiesProperty));
        setProperty(editListRoleProperty, model->property(editListRoleProperty));
        connect(model, &CScriptsModel::currentBaseChanged, this, &CScriptsFilterModel::whenCurrentBaseChanged);
    } else {
        setProperty(capabilitiesProperty, QVariant());
        setProperty(editListRoleProperty, QVariant());
    }
    m_model = model;
    QSortFilterProxyModel::setSourceModel(model);
}

void CScriptsFilterModel::whenCurrentBaseChanged()
{
    invalidateFilter();
    sort(2, Qt::AscendingOrder);
}

void CScriptsFilterModel::enableFilter(bool enabled)
{
    if (enabled == m_filterEnabled)
        return;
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
    if (!current || !entry)
        return false;
    CProject* project = CProject::instance();
    for (const CScriptArgument& argument : entry->arguments()) {
        if (argument.type() == CScriptArgument::Property && project &&
            testItemOrParent(project->baseById(argument.propertyObjId(), nullptr), current))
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
    const QString leftText = left.data(Qt::DisplayRole).toString().toLower();
    const QString rightText = right.data(Qt::DisplayRole).toString().toLower();
    if (leftText != rightText)
        return leftText < rightText;
    const CScriptEntry* a = entryAt(left.row());
    const CScriptEntry* b = entryAt(right.row());
    if (!a || !b)
        return false;
    const QString leftGroup = groupKey(*a);
    const QString rightGroup = groupKey(*b);
    if (leftGroup != rightGroup)
        return leftGroup < rightGroup;
    if (a->delay() == b->delay())
        return false;
    return sortOrder() == Qt::AscendingOrder ? a->delay() < b->delay() : b->delay() < a->delay();
}

QVariant CScriptsFilterModel::data(const QModelIndex& index, int role) const
{
    if ((role == Qt::DisplayRole || role == Qt::DecorationRole) && (index.column() == 1 || index.column() == 2) &&
        index.row() > 0) {
        const QModelIndex above = mapToSource(this->index(index.row() - 1, index.column()));
        const QModelIndex here = mapToSource(index);
        const CScriptEntry* a = entryAt(above.row());
        const CScriptEntry* b = entryAt(here.row());
        if (a && b && a->source() == b->source() && a->event().signature() == b->event().signature())
            return {};
    }
    return QSortFilterProxyModel::data(index, role);
}

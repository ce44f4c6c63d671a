/*
 * Changes one property on the delegate of each addressed block, or on an object plugged into that
 * delegate. getBaseByPath() turns a path into the object to change, going through
 * getBlockByPath(), which filters by widget kind; the command's id decides between delegate and
 * plugged object. Changing a chart's type also replaces its data, so redoEvent() and undoEvent()
 * save and restore the series as text, keyed by block path.
 */
#include "CDelegatePropertyCommand.h"

#include "CBlock.h"
#include "CBlockProcessor.h"
#include "CChartModel.h"
#include "CChartsDelegate.h"
#include "CGeneratedClass.h"
#include "CIntrospection.h"
#include "CProject.h"

namespace {
constexpr int kChartTypeIndex = CChartsDelegate::ChartTypeRow;
} // namespace

// The id is set before the title is built because updateCommandName() reads it.
CDelegatePropertyCommand::CDelegatePropertyCommand(const QStringList& paths, int delegateType, CUndoCommand* parent)
    : CAbstractGeneratedClassCommand(paths, parent), m_delegateType(delegateType)
{
    setId(DelegatePropertyCommandType);
    updateCommandName();
}

// The id, not the path, is what switches getBaseByPath() and updateCommandName() over to the
// plugged object, so both are set together.
void CDelegatePropertyCommand::setPluggedObjectPath(const QString& path)
{
    m_pluggedObjectPath = path;
    setId(PluggedObjectPropertyCommandType);
}

CBlock* CDelegatePropertyCommand::getBlockByPath(const QString& path) const
{
    const CProject* project = CProject::instance();
    CBlock* block = project ? project->blockByPath(path) : nullptr;
    return block && int(block->delegateType()) == m_delegateType ? block : nullptr;
}

CAbstractGeneratedClass* CDelegatePropertyCommand::getBaseByPath(const QString& path) const
{
    const CBlock* block = getBlockByPath(path);
    CGeneratedClass* delegate = block ? block->delegate() : nullptr;
    if (!delegate)
        return nullptr;
    // The cast gives null when nothing suitable is plugged in under that name, just as a missing
    // block or delegate does.
    if (id() == PluggedObjectPropertyCommandType)
        return qobject_cast<CAbstractGeneratedClass*>(delegate->getPluggedObject(m_pluggedObjectPath));
    return delegate;
}

// Only the first path is looked at, so it stands for the whole selection; with no path, or a first
// block of another kind, the spec is built from null.
CScriptObjectSpec CDelegatePropertyCommand::delegateSpec() const
{
    CScriptObjectSpec spec =
        CIntrospection::getSpecForBase(paths().isEmpty() ? nullptr : getBlockByPath(paths().first()));
    spec.setSubObject(CEnums::SubObjectDelegate);
    return spec;
}

void CDelegatePropertyCommand::updateCommandName()
{
    const CAbstractGeneratedClass* object = propertyIndex() < 0 ? nullptr : firstObject();
    if (!object) {
        setText(tr("Change item property"));
        return;
    }
    if (id() == PluggedObjectPropertyCommandType) {
        if (m_pluggedObjectPath == QLatin1String("font"))
            setText(tr("Change item's font property %1").arg(object->propertyName(propertyIndex())));
        else
            setText(tr("Change item property"));
        return;
    }
    setText(titledValueText(delegateSpec(), object->propertyName(propertyIndex())));
}

bool CDelegatePropertyCommand::canMerge() const { return colourRuleCanMerge(delegateSpec()); }

// Compares widget kind and plugged path, but not the block paths.
bool CDelegatePropertyCommand::hasSameTarget(const CAbstractGeneratedClassCommand* other) const
{
    const auto* newer = dynamic_cast<const CDelegatePropertyCommand*>(other);
    return newer && newer->m_delegateType == m_delegateType && newer->m_pluggedObjectPath == m_pluggedObjectPath;
}

CChartModel* CDelegatePropertyCommand::typeChangedChart(const QString& path) const
{
    // Any other property, or any other widget kind, yields null, which makes both events below do
    // nothing.
    if (m_delegateType != CBlock::DelegateCharts || propertyIndex() != kChartTypeIndex)
        return nullptr;
    const CBlock* block = getBlockByPath(path);
    return block && block->processor() ? block->processor()->chartModel() : nullptr;
}

void CDelegatePropertyCommand::undoEvent(const QString& path, CAbstractGeneratedClass*)
{
    CChartModel* model = typeChangedChart(path);
    if (model && m_savedCharts.contains(path))
        model->fromText(m_savedCharts.value(path));
}

void CDelegatePropertyCommand::redoEvent(const QString& path, CAbstractGeneratedClass*)
{
    // A new chart type starts from the sample series; undo gives the author's back.
    CChartModel* model = typeChangedChart(path);
    if (!model)
        return;
    // Save before the sample data is loaded, and only once per path: a repeated redo must not
    // overwrite the author's series with a later state.
    if (!m_savedCharts.contains(path))
        m_savedCharts.insert(path, model->toText());
    model->loadDefaultData();
}

#include "CBlockProcessor.h"

#include "CBlock.h"
#include "CChartModel.h"
#include "CDelegateFactory.h"
#include "CDelegateScriptAdaptor.h"
#include "CGeneratedClass.h"
#include "CGenericMapModel.h"

#include <QMetaMethod>

namespace {
constexpr int kChartKind = CBlock::DelegateCharts;
constexpr int kNoWidget = CBlock::DelegateNone;

// An unknown kind holds the content of a block without a widget.
int knownKind(int kind) { return CDelegateFactory::propertyCount(kind) < 0 ? kNoWidget : kind; }
}

CBlockProcessor::CBlockProcessor(int kind, QObject* parent) : QObject(parent)
{
    m_kind = knownKind(kind);
}

CGeneratedClass* CBlockProcessor::makeDelegate() const
{
    auto* self = const_cast<CBlockProcessor*>(this);
    CGeneratedClass* fresh = CDelegateFactory::create(m_kind, self);
    // The content's script face: its widget kind's events and actions.
    fresh->plugObject(CDelegateScriptAdaptor::create(m_kind, fresh), QStringLiteral("scriptAdaptor"));
    return fresh;
}

CGeneratedClass* CBlockProcessor::delegate() const
{
    if (!m_delegate)
        m_delegate = makeDelegate();
    return m_delegate;
}

CGenericMapModel* CBlockProcessor::mapModel() const
{
    if (!m_mapModel)
        m_mapModel = new CGenericMapModel(const_cast<CBlockProcessor*>(this));
    return m_mapModel;
}

CChartModel* CBlockProcessor::chartModel() const
{
    if (!m_chartModel && m_kind == kChartKind)
        m_chartModel = new CChartModel(const_cast<CBlockProcessor*>(this)); // starts with the default data
    return m_chartModel;
}

void CBlockProcessor::setTransform(int kind)
{
    kind = knownKind(kind);
    CGeneratedClass* old = m_delegate;
    m_kind = kind;
    m_delegate = nullptr;
    // Whoever asked for the old delegate may show it: the fresh one is made at once for them.
    // A delegate nobody asked for is replaced by making nothing until somebody does.
    static const QMetaMethod changed = QMetaMethod::fromSignal(&CBlockProcessor::delegateChanged);
    if (old || isSignalConnected(changed))
        m_delegate = makeDelegate();
    delete old;
    if (kind != kChartKind && m_chartModel) {
        delete m_chartModel;
        m_chartModel = nullptr;
    }
    emit delegateChanged(m_delegate);
}

void CBlockProcessor::copyFrom(const CBlockProcessor* source)
{
    if (!source)
        return;
    if (source->m_kind != m_kind)
        setTransform(source->m_kind);
    // What neither side made holds the defaults on both.
    if (source->m_delegate || m_delegate)
        delegate()->copyValuesFrom(source->delegate());
    if (source->m_mapModel || m_mapModel)
        mapModel()->copyData(source->mapModel());
    if (m_kind == kChartKind && (source->m_chartModel || m_chartModel))
        chartModel()->fromText(source->chartModel()->toText());
}

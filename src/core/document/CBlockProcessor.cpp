#include "CBlockProcessor.h"

#include "CChartModel.h"
#include "CDelegateFactory.h"
#include "CDelegateScriptAdaptor.h"
#include "CGeneratedClass.h"
#include "CGenericMapModel.h"

namespace {
constexpr int kChartKind = 12;
constexpr int kNoWidget = 29;
}

CBlockProcessor::CBlockProcessor(int kind, QObject* parent) : QObject(parent)
{
    m_mapModel = new CGenericMapModel(this);
    setTransform(kind);
}

void CBlockProcessor::setTransform(int kind)
{
    CGeneratedClass* fresh = CDelegateFactory::create(kind, this);
    if (!fresh) {
        kind = kNoWidget;
        fresh = CDelegateFactory::create(kind, this);
    }
    // The content's script face: its widget kind's events and actions.
    fresh->plugObject(CDelegateScriptAdaptor::create(kind, fresh), QStringLiteral("scriptAdaptor"));
    delete m_delegate;
    m_delegate = fresh;
    m_kind = kind;
    if (kind == kChartKind && !m_chartModel) {
        m_chartModel = new CChartModel(this); // starts with the default data
    } else if (kind != kChartKind && m_chartModel) {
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
    m_delegate->copyValuesFrom(source->m_delegate);
    m_mapModel->copyData(source->m_mapModel);
    if (m_chartModel && source->m_chartModel)
        m_chartModel->fromText(source->m_chartModel->toText());
}

#include "CSceneItemInfo.h"

#include "CBase.h"
#include "CBlock.h"
#include "CBlockProcessor.h"
#include "CChartSeriesModel.h"
#include "CSqlModel.h"
#include "CGeneratedClass.h"
#include "CGenericMapModel.h"
#include "CRuntimeList.h"
#include "CPageItem.h"
#include "CSceneHelper.h"
#include "CSceneItemLook.h"
#include "CStyle.h"
#include "CStyleFont.h"

#include <QQmlContext>
#include <QQmlEngine>

namespace {
QObject* cppOwned(QObject* object)
{
    if (object)
        QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    return object;
}
} // namespace

CSceneItemInfo::CSceneItemInfo(QObject* parent) : QObject(parent), m_look(new CSceneItemLook(this))
{
    connect(m_look, &CSceneItemLook::darkChanged, this, &CSceneItemInfo::darkChanged);
}

QObject* CSceneItemInfo::target() const
{
    return m_target.data();
}

void CSceneItemInfo::setTarget(QObject* target)
{
    auto* base = qobject_cast<CBase*>(target);
    if (m_target == base && (base || !target))
        return;
    detach();
    m_target = base;
    attach();
    emitAll();
}

void CSceneItemInfo::attach()
{
    if (!m_target)
        return;
    CBase* base = m_target.data();
    m_look->setStyle(base->style(), sceneHelper());
    m_connections << connect(base, &QObject::destroyed, this, &CSceneItemInfo::targetDestroyed);
    if (auto* item = qobject_cast<CPageItem*>(base)) {
        m_connections << connect(item, &CPageItem::isSelectedChanged, this, &CSceneItemInfo::selectedChanged);
        m_connections << connect(item, &CPageItem::highlightStateChanged, this,
                                 &CSceneItemInfo::highlightStateChanged);
    }
    if (auto* block = qobject_cast<CBlock*>(base)) {
        m_connections << connect(block, &CBlock::delegateTypeChanged, this,
                                 &CSceneItemInfo::widgetKindChanged);
        m_connections << connect(block, &CBlock::snapshotModeChanged, this, &CSceneItemInfo::snapshotChanged);
        m_connections << connect(block->processor(), &CBlockProcessor::delegateChanged, this,
                                 &CSceneItemInfo::contentChanged);
        m_mapModel = block->processor()->mapModel();
        // Scripts change the items of a runtime list, which then stands in for the map points.
        if (CRuntimeList* list = CRuntimeList::of(block->delegate(), m_mapModel.data())) {
            m_runtimeList = list;
            m_connections << connect(list, &CRuntimeList::changed, this, &CSceneItemInfo::updateFiles);
        }
        if (m_mapModel) {
            CGenericMapModel* model = m_mapModel.data();
            m_connections << connect(model, &QAbstractItemModel::modelReset, this,
                                     &CSceneItemInfo::updateFiles);
            m_connections << connect(model, &QAbstractItemModel::layoutChanged, this,
                                     &CSceneItemInfo::updateFiles);
            m_connections << connect(model, &QAbstractItemModel::rowsInserted, this,
                                     &CSceneItemInfo::updateFiles);
            m_connections << connect(model, &QAbstractItemModel::rowsRemoved, this,
                                     &CSceneItemInfo::updateFiles);
            m_connections << connect(model, &QAbstractItemModel::rowsMoved, this,
                                     &CSceneItemInfo::updateFiles);
            m_connections << connect(model, &QAbstractItemModel::dataChanged, this,
                                     &CSceneItemInfo::updateFiles);
        }
    }
    updateFiles();
}

void CSceneItemInfo::detach()
{
    for (const QMetaObject::Connection& connection : qAsConst(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_mapModel.clear();
    m_runtimeList.clear();
    if (m_chartSeries)
        m_chartSeries->setBlock(nullptr);
    m_look->setStyle(nullptr, nullptr);
}

CSceneHelper* CSceneItemInfo::sceneHelper() const
{
    const QQmlContext* context = qmlContext(this);
    return context ? qobject_cast<CSceneHelper*>(context->contextProperty(QStringLiteral("scene")).value<QObject*>())
                   : nullptr;
}

bool CSceneItemInfo::dark() const
{
    return m_look->dark();
}

void CSceneItemInfo::setDark(bool dark)
{
    m_look->setDark(dark);
}

void CSceneItemInfo::targetDestroyed()
{
    detach();
    m_target.clear();
    updateFiles();
    emitAll();
}

void CSceneItemInfo::emitAll()
{
    emit targetChanged();
    emit widgetKindChanged();
    emit contentChanged();
    emit selectedChanged();
    emit highlightStateChanged();
    emit snapshotChanged();
}

void CSceneItemInfo::updateFiles()
{
    QVector<MapModelItem> points;
    if (m_runtimeList) {
        points = m_runtimeList->items();
    } else {
        for (int row = 0; m_mapModel && row < m_mapModel->count(); ++row)
            points.append(m_mapModel->item(row));
    }
    QStringList files;
    QStringList labels;
    QVariantList items;
    for (const MapModelItem& point : qAsConst(points)) {
        items.append(QVariantMap{{QStringLiteral("key"), point.key}, {QStringLiteral("text"), point.text},
                                 {QStringLiteral("image"), point.file}});
        if (point.file.isEmpty())
            continue;
        files.append(point.file);
        labels.append(point.text);
    }
    if (files == m_files && labels == m_labels && items == m_items)
        return;
    m_files = files;
    m_labels = labels;
    m_items = items;
    emit filesChanged();
}

int CSceneItemInfo::objectType() const
{
    return m_target ? int(m_target->objectType()) : -1;
}

bool CSceneItemInfo::isGroup() const
{
    return objectType() == CEnums::ObjectTypeGroup;
}

bool CSceneItemInfo::isBlock() const
{
    return objectType() == CEnums::ObjectTypeBlock;
}

int CSceneItemInfo::widgetKind() const
{
    const auto* block = qobject_cast<const CBlock*>(m_target.data());
    return block ? int(block->delegateType()) : -1;
}

QString CSceneItemInfo::kindName() const
{
    const auto* block = qobject_cast<const CBlock*>(m_target.data());
    return block ? block->typeStrHuman() : QString();
}

QObject* CSceneItemInfo::style() const
{
    return m_target ? cppOwned(m_target->style()) : nullptr;
}

QObject* CSceneItemInfo::bodyFont() const
{
    return m_target ? cppOwned(m_target->style()->font(0)) : nullptr;
}

QObject* CSceneItemInfo::content() const
{
    const auto* block = qobject_cast<const CBlock*>(m_target.data());
    return block ? cppOwned(block->delegate()) : nullptr;
}

QObject* CSceneItemInfo::mapModel() const
{
    return cppOwned(m_mapModel.data());
}

QObject* CSceneItemInfo::chartModel() const
{
    const auto* block = qobject_cast<const CBlock*>(m_target.data());
    auto* chart = block && block->delegateType() == CBlock::DelegateCharts ? const_cast<CBlock*>(block) : nullptr;
    if (!chart && !m_chartSeries)
        return nullptr;
    if (!m_chartSeries)
        m_chartSeries = new CChartSeriesModel(const_cast<CSceneItemInfo*>(this));
    m_chartSeries->setBlock(chart);
    return chart ? cppOwned(m_chartSeries) : nullptr;
}

QObject* CSceneItemInfo::sqlModel() const
{
    const auto* block = qobject_cast<const CBlock*>(m_target.data());
    return block && block->delegateType() == CBlock::DelegateTable ? cppOwned(block->sqlModel()) : nullptr;
}

bool CSceneItemInfo::selected() const
{
    const auto* item = qobject_cast<const CPageItem*>(m_target.data());
    return item && item->isSelected();
}

int CSceneItemInfo::highlightState() const
{
    const auto* item = qobject_cast<const CPageItem*>(m_target.data());
    return item ? int(item->highlightState()) : 0;
}

bool CSceneItemInfo::snapshot() const
{
    const auto* block = qobject_cast<const CBlock*>(m_target.data());
    return block && block->snapshotMode();
}

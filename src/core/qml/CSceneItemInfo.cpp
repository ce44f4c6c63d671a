/*
 * Presents one document object to a view: setTarget drops the connections to the old object, makes
 * those to the new one and announces the change. Most getters read the target afresh and answer
 * null, -1, 0, false or an empty text when it is not of the right kind. The point lists and the
 * content file are kept instead, and announced only when a new reading differs. The points are
 * followed from the first read or the first listener on; a change then runs through updateFiles
 * and readFiles to updateContentFile. The frame gate is independent of the target and only says
 * when a view may start.
 */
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
#include "CSceneContentKinds.h"
#include "CSceneFrameGate.h"
#include "CSceneHelper.h"
#include "CSceneItemLook.h"
#include "CStyle.h"
#include "CStyleFont.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QQmlContext>
#include <QQmlEngine>

namespace {
QObject* cppOwnedObject(QObject* object)
{
    if (object)
        QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    return object;
}
} // namespace

// The look is a child of the info and holds the dark state, so its signal is passed on as the
// info's own.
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
    // An object that is no CBase counts as null, yet it does not return here even when the target
    // is null already: the whole change is run and announced. Only the same CBase again, or null
    // after null, is skipped.
    if (m_target == base && (base || !target))
        return;
    // Files read before are followed for the new target at once, and announced if they differ.
    const bool filesFollowed = m_filesFollowed;
    // Detaching clears m_filesFollowed, so the flag has to be copied before. It works on the old
    // target's objects and must come before m_target changes.
    detach();
    m_target = base;
    attach();
    if (filesFollowed)
        followFiles(true);
    emitAll();
    updateContentFile();
}

// Expects that detach has run, otherwise each signal would be connected twice. Page item and block
// are tested one after the other, not as alternatives, because a block needs the connections of
// both.
void CSceneItemInfo::attach()
{
    if (!m_target)
        return;
    CBase* base = m_target.data();
    m_look->setStyle(base->style(), sceneHelper());
    connect(base, &QObject::destroyed, this, &CSceneItemInfo::targetDestroyed);
    if (auto* item = qobject_cast<CPageItem*>(base)) {
        connect(item, &CPageItem::isSelectedChanged, this, &CSceneItemInfo::selectedChanged);
        connect(item, &CPageItem::highlightStateChanged, this, &CSceneItemInfo::highlightStateChanged);
    }
    if (auto* block = qobject_cast<CBlock*>(base)) {
        connect(block, &CBlock::delegateTypeChanged, this, &CSceneItemInfo::widgetKindChanged);
        connect(block, &CBlock::delegateTypeChanged, this, &CSceneItemInfo::updateContentFile);
        connect(block, &CBlock::snapshotModeChanged, this, &CSceneItemInfo::snapshotChanged);
        m_processor = block->processor();
        connect(m_processor, &CBlockProcessor::delegateChanged, this, &CSceneItemInfo::contentChanged);
        // The properties followed so far belong to the old content, so they are connected anew
        // before the content file is worked out from the new one.
        connect(m_processor, &CBlockProcessor::delegateChanged, this, [this] {
            followSubjects();
            updateContentFile();
        });
        m_mapModel = m_processor->mapModel();
        // Scripts change the items of a runtime list, which then stands in for the map points.
        m_runtimeList = CRuntimeList::of(block->delegate(), m_mapModel.data());
        followSubjects();
    }
}

// Connects the properties that decide the content file for this kind of widget. They are known
// only by name, so their notify signals are looked up in the content's meta-object and tied to the
// slot by index. Dropping the old connections first makes it fine to call again at each change of
// content.
void CSceneItemInfo::followSubjects()
{
    for (const QMetaObject::Connection& connection : qAsConst(m_subjectConnections))
        disconnect(connection);
    m_subjectConnections.clear();
    const auto* block = qobject_cast<const CBlock*>(m_target.data());
    QObject* content = block ? block->delegate() : nullptr;
    if (!content)
        return;
    // Found by its text, so updateContentFile must remain a slot without arguments under this
    // name; otherwise the index is -1 and no property is followed.
    static const int update = staticMetaObject.indexOfSlot("updateContentFile()");
    const QMetaObject* meta = content->metaObject();
    for (const char* name : CSceneContentKinds::subjects(int(block->delegateType()))) {
        // A name the content does not have gives index -1 and an invalid property, which has no
        // notify signal and is passed over.
        const QMetaProperty property = meta->property(meta->indexOfProperty(name));
        if (property.hasNotifySignal())
            m_subjectConnections << QMetaObject::connect(content, property.notifySignalIndex(), this, update);
    }
}

void CSceneItemInfo::updateContentFile()
{
    QString file;
    if (const auto* block = isBlock() ? qobject_cast<const CBlock*>(m_target.data()) : nullptr) {
        const int kind = int(block->delegateType());
        // The files are counted only for kinds that show them, since counting starts following the
        // points, which other views should not pay for. The count never announces anything, so it
        // cannot lead back into this method.
        file = CSceneContentKinds::contentSource(kind, block->delegate(),
                                                 CSceneContentKinds::showsFiles(kind) ? fileCount() : 0, m_editing);
    }
    if (file == m_contentFile)
        return;
    m_contentFile = file;
    emit contentFileChanged();
}

void CSceneItemInfo::setEditing(bool editing)
{
    if (m_editing == editing)
        return;
    m_editing = editing;
    emit editingChanged();
    updateContentFile();
}

bool CSceneItemInfo::heavy() const
{
    return isBlock() && CSceneContentKinds::isHeavy(widgetKind());
}

QObject* CSceneItemInfo::frameGate() const
{
    return m_gate.data();
}

void CSceneItemInfo::setFrameGate(QObject* gate)
{
    auto* frameGate = qobject_cast<CSceneFrameGate*>(gate);
    // m_gateGiven tells a gate set to null from one not set yet. The first lets the view start at
    // once, the second keeps it waiting, so the first null must not be taken for no change.
    if (m_gateGiven && m_gate == frameGate)
        return;
    // The old gate goes first, or its frames would be measured against the new gate's ticket.
    disconnect(m_gateConnection);
    m_gateGiven = true;
    m_gate = frameGate;
    m_ticket = frameGate ? frameGate->ticket() : 0;
    if (frameGate && frameGate->passed() < m_ticket)
        m_gateConnection = connect(frameGate, &CSceneFrameGate::passedChanged, this, [this] {
            // With ticket 5, a gate passing 3 and 4 does nothing here. Reaching 5, or jumping to
            // 7, announces once and ends the connection, as the later frames of the page do not
            // matter.
            if (afterFirstFrame()) {
                disconnect(m_gateConnection);
                emit afterFirstFrameChanged();
            }
        });
    emit afterFirstFrameChanged();
}

bool CSceneItemInfo::afterFirstFrame() const
{
    return m_gateGiven && (!m_gate || m_gate->passed() >= m_ticket);
}

void CSceneItemInfo::followFiles(bool announce) const
{
    if (m_filesFollowed)
        return;
    // Set before anything is read, because updateContentFile below may ask for the file count and
    // come back here; it then returns at once.
    m_filesFollowed = true;
    // The points are followed from the first time their files are read or listened for: a page
    // makes an info for each of its items at once, and most of their views read no points.
    auto* self = const_cast<CSceneItemInfo*>(this);
    if (CRuntimeList* list = m_runtimeList.data())
        connect(list, &CRuntimeList::changed, self, &CSceneItemInfo::updateFiles);
    // The model is followed even when a runtime list exists, though readFiles then takes the
    // points from the list. Changes that make no difference to the lists end there without a
    // signal.
    if (CGenericMapModel* model = m_mapModel.data()) {
        connect(model, &QAbstractItemModel::modelReset, self, &CSceneItemInfo::updateFiles);
        connect(model, &QAbstractItemModel::layoutChanged, self, &CSceneItemInfo::updateFiles);
        connect(model, &QAbstractItemModel::rowsInserted, self, &CSceneItemInfo::updateFiles);
        connect(model, &QAbstractItemModel::rowsRemoved, self, &CSceneItemInfo::updateFiles);
        connect(model, &QAbstractItemModel::rowsMoved, self, &CSceneItemInfo::updateFiles);
        connect(model, &QAbstractItemModel::dataChanged, self, &CSceneItemInfo::updateFiles);
    }
    // Read now. A first read inside a binding is not announced: the binding reads the result.
    if (self->readFiles() && announce) {
        emit self->filesChanged();
        self->updateContentFile();
    }
}

// Whoever listens for the files is told of every change from then on, whether it read them or not.
void CSceneItemInfo::connectNotify(const QMetaMethod& signal)
{
    QObject::connectNotify(signal);
    // A view may listen without ever reading the files. Without this the points would not be
    // connected and it would hear of no change.
    if (signal == QMetaMethod::fromSignal(&CSceneItemInfo::filesChanged))
        followFiles(false);
}

QStringList CSceneItemInfo::files() const
{
    followFiles(false);
    return m_files;
}

int CSceneItemInfo::fileCount() const
{
    followFiles(false);
    return m_files.size();
}

QStringList CSceneItemInfo::labels() const
{
    followFiles(false);
    return m_labels;
}

QVariantList CSceneItemInfo::items() const
{
    followFiles(false);
    return m_items;
}

void CSceneItemInfo::detach()
{
    // Every connection the info makes to follow its target is from one of these to itself:
    // dropped by sender (a page makes an info for each of its items at once). Only those of the
    // content's values, which a few kinds follow, are kept on their own.
    for (const QMetaObject::Connection& connection : qAsConst(m_subjectConnections))
        disconnect(connection);
    m_subjectConnections.clear();
    // The pointers are needed to disconnect and are cleared only afterwards. Disconnecting by
    // sender and receiver also drops the lambdas, as they were connected with this info as their
    // context.
    for (QObject* sender : {static_cast<QObject*>(m_target.data()), static_cast<QObject*>(m_processor.data()),
                            static_cast<QObject*>(m_mapModel.data()), static_cast<QObject*>(m_runtimeList.data())}) {
        if (sender)
            disconnect(sender, nullptr, this, nullptr);
    }
    m_processor.clear();
    m_mapModel.clear();
    m_runtimeList.clear();
    // The connections are gone, so the next read has to make them again. The lists themselves are
    // left as they are, for the next reading to be compared with.
    m_filesFollowed = false;
    if (m_chartSeries)
        m_chartSeries->setBlock(nullptr);
    m_look->setStyle(nullptr, nullptr);
}

CSceneHelper* CSceneItemInfo::sceneHelper() const
{
    // The scenes' "scene" is the engine's: asked of its root context rather than up the chain of
    // the item's contexts.
    const QQmlEngine* engine = qmlEngine(this);
    // An info that was not made by QML has no engine, and its look is then given a null helper.
    return engine ? qobject_cast<CSceneHelper*>(
                        engine->rootContext()->contextProperty(QStringLiteral("scene")).value<QObject*>())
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

// The signal comes from the QObject destructor, when the CBase part is already gone, so nothing
// here may use the target as a document object. After detach no source of points is left:
// updateFiles reads empty lists and announces that if there were files before.
void CSceneItemInfo::targetDestroyed()
{
    detach();
    m_target.clear();
    updateFiles();
    emitAll();
    updateContentFile();
}

// These values are not kept, so there is nothing to compare them with and they are announced at
// every change of target. The files and the content file are left out, as they have their own
// check for a difference.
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
    if (!readFiles())
        return;
    emit filesChanged();
    updateContentFile();
}

// Reads all points again and answers whether anything changed; announcing is left to the caller.
// Without a runtime list and a model the lists become empty.
bool CSceneItemInfo::readFiles()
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
        // Each point goes into the items, but only those with a file into files and labels. With
        // three points of which the second has no file, there are three items and two files, and
        // files[1] belongs to the third point. Files and labels always match by index.
        items.append(QVariantMap{{QStringLiteral("key"), point.key}, {QStringLiteral("text"), point.text},
                                 {QStringLiteral("image"), point.file}});
        if (point.file.isEmpty())
            continue;
        files.append(point.file);
        labels.append(point.text);
    }
    // The items are compared too, since a new text on a point without a file shows up in them
    // alone.
    if (files == m_files && labels == m_labels && items == m_items)
        return false;
    m_files = files;
    m_labels = labels;
    m_items = items;
    return true;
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
    return m_target ? cppOwnedObject(m_target->style()) : nullptr;
}

QObject* CSceneItemInfo::bodyFont() const
{
    return m_target ? cppOwnedObject(m_target->style()->font(0)) : nullptr;
}

QObject* CSceneItemInfo::content() const
{
    const auto* block = qobject_cast<const CBlock*>(m_target.data());
    return block ? cppOwnedObject(block->delegate()) : nullptr;
}

QObject* CSceneItemInfo::mapModel() const
{
    return cppOwnedObject(m_mapModel.data());
}

// The series model is made at the first call for a chart block and then reused, as a child of the
// info. If the widget has become another kind, the model is told to let go of the block and the
// answer is null.
QObject* CSceneItemInfo::chartModel() const
{
    const auto* block = qobject_cast<const CBlock*>(m_target.data());
    auto* chart = block && block->delegateType() == CBlock::DelegateCharts ? const_cast<CBlock*>(block) : nullptr;
    if (!chart && !m_chartSeries)
        return nullptr;
    if (!m_chartSeries)
        m_chartSeries = new CChartSeriesModel(const_cast<CSceneItemInfo*>(this));
    m_chartSeries->setBlock(chart);
    return chart ? cppOwnedObject(m_chartSeries) : nullptr;
}

QObject* CSceneItemInfo::sqlModel() const
{
    const auto* block = qobject_cast<const CBlock*>(m_target.data());
    // The block is asked for its SQL model only when it is a table.
    return block && block->delegateType() == CBlock::DelegateTable ? cppOwnedObject(block->sqlModel()) : nullptr;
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

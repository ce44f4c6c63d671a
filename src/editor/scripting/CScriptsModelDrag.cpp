// Rows travel as the script entries payload; a content-tree object dropped on a cell sets it.
#include "CScriptsModel.h"

#include "CBase.h"
#include "CMagazine.h"
#include "CProject.h"
#include "CScriptUndoCommand.h"
#include "ContentTreeDrag.h"
#include "MimeType.h"

#include <QDataStream>
#include <QJsonArray>
#include <QMimeData>
#include <QSet>

namespace {
// A QString in the stream takes at least its 32-bit length.
constexpr qint64 minimumTextBytes = 4;

bool namesProjectObject(quint32 id)
{
    CProject* project = CProject::instance();
    return project && project->baseById(id, nullptr);
}

// Everything the entry names exists in the open project.
bool namesOnlyProjectObjects(const CScriptEntry& entry)
{
    if (!namesProjectObject(entry.source().id()) || !namesProjectObject(entry.target().id()))
        return false;
    for (const CScriptArgument& argument : entry.arguments()) {
        if (argument.type() == CScriptArgument::Property && !namesProjectObject(argument.propertyObjId()))
            return false;
    }
    return true;
}
} // namespace

QStringList CScriptsModel::mimeTypes() const
{
    return {MimeType::ScriptEntries, MimeType::ContentTree};
}

Qt::DropActions CScriptsModel::supportedDropActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}

QMimeData* CScriptsModel::mimeData(const QModelIndexList& indexes) const
{
    if (indexes.isEmpty())
        return nullptr;
    QVector<int> rows;
    for (const QModelIndex& index : indexes) {
        if (index.isValid() && index.row() >= 0 && index.column() >= 0 && index.model() &&
            !rows.contains(index.row()) && entryAt(index.row()))
            rows.append(index.row());
    }
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << qint16(rows.size());
    for (int row : rows)
        stream << m_rows.at(row).toString(true);
    auto* data = new QMimeData();
    data->setData(MimeType::ScriptEntries, bytes);
    return data;
}

bool CScriptsModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int, int, const QModelIndex& parent)
{
    if (!data)
        return false;
    if (data->hasFormat(MimeType::ScriptEntries))
        return dropScriptEntries(data, action);
    if (data->hasFormat(MimeType::ContentTree))
        return dropContentTreeObject(data, parent);
    return false;
}

// The payload may come from any process: the stream is checked after every read, the count
// is bounded by the bytes left, and only entries that parse, are valid and name objects of the
// open project are added, to their owners and in one undo step.
bool CScriptsModel::dropScriptEntries(const QMimeData* data, Qt::DropAction action)
{
    if (action != Qt::CopyAction)
        return false;
    const QByteArray bytes = data->data(MimeType::ScriptEntries);
    QDataStream stream(bytes);
    qint16 signedCount = 0;
    stream >> signedCount;
    if (stream.status() != QDataStream::Ok)
        return false;
    const quint16 count = quint16(signedCount);
    const qint64 left = bytes.size() - stream.device()->pos();
    if (count == 0 || qint64(count) * minimumTextBytes > left)
        return false;
    QVector<CScriptEntry> entries;
    for (int i = 0; i < count; ++i) {
        QString text;
        stream >> text;
        if (stream.status() != QDataStream::Ok)
            return false;
        bool ok = false;
        const CScriptEntry entry = CScriptEntry::fromStr(text, &ok);
        if (ok && entry.isValid() && namesOnlyProjectObjects(entry))
            entries.append(entry);
    }
    return addScriptEntries(entries);
}

bool CScriptsModel::addScriptEntries(const QVector<CScriptEntry>& entries)
{
    if (entries.isEmpty())
        return false;
    auto* parent = new CUndoCommand(entries.size() == 1 ? tr("Add trigger") : tr("Add triggers"));
    int children = 0;
    for (const CScriptEntry& entry : entries) {
        if (CBase* owner = ::getBaseForScript(&entry)) {
            CScriptUndoCommand::addEntry(&entry, owner->path(), parent);
            ++children;
        }
    }
    if (children == 0) {
        delete parent;
        return false;
    }
    emit execCommand(parent);
    return true;
}

bool CScriptsModel::dropContentTreeObject(const QMimeData* data, const QModelIndex& parent)
{
    if (!parent.isValid())
        return false;
    const QJsonArray paths = ContentTreeDrag::read(data, MimeType::ContentTree).value(QStringLiteral("pathList")).toArray();
    CProject* project = CProject::instance();
    if (paths.size() != 1 || !project)
        return false;
    const CBase* base = project->baseByPath(paths.at(0).toString());
    if (!base)
        return false;
    setData(parent, baseToScriptObject(base).toString(), EditDataRole);
    // Never a completed move: the tree keeps its object.
    return false;
}

#pragma once

#include <QJsonObject>
#include <QModelIndexList>
#include <QString>

class CContentModel;
class QMimeData;

// The drag data both content trees write and the editable tree reads: one JSON object with
// "pathList", "typeList" (and "projectPath" from the import tree) plus "sourceToken", this
// process's own token, so that a drop from another running editor is never taken for ours.
namespace ContentTreeDrag {

QString sourceToken();
// The payload of the dragged indexes; an empty object when the drag is cancelled (nothing
// listed, or an object of no kind).
QJsonObject payload(const CContentModel* model, const QModelIndexList& indexes);
// Stores the payload as binary JSON under `mimeType` and as indented text under text/plain.
QMimeData* toMimeData(const QJsonObject& payload, const QString& mimeType);
// The payload under `mimeType`, or an empty object when it is missing, does not decode, is
// not this process's or lacks a well-typed "pathList" and "typeList".
QJsonObject read(const QMimeData* data, const QString& mimeType);

} // namespace ContentTreeDrag

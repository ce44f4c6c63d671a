/*
 * Turns dragged tree indexes into JSON and back. payload picks the objects and collects their
 * paths and types, toMimeData encodes the result, and read decodes it on the drop side and returns
 * it only once the token and the lists have passed their checks. Writer and reader share the key
 * names and sourceToken, so a change on one side must be matched on the other.
 */
#include "ContentTreeDrag.h"

#include "CBase.h"
#include "CContentModel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMimeData>
#include <QSet>
#include <QUuid>

namespace ContentTreeDrag {

namespace {
const QString kPathList = QStringLiteral("pathList");
const QString kTypeList = QStringLiteral("typeList");
const QString kToken = QStringLiteral("sourceToken");

// An empty array passes, so read accepts empty lists.
bool allOf(const QJsonArray& array, bool (QJsonValue::*test)() const)
{
    for (const QJsonValue& value : array) {
        if (!(value.*test)())
            return false;
    }
    return true;
}
} // namespace

QString sourceToken()
{
    // Made on the first call and then kept, so a drag and a drop in the same run compare equal.
    static const QString token = QUuid::createUuid().toString(QUuid::WithoutBraces);
    return token;
}

QJsonObject payload(const CContentModel* model, const QModelIndexList& indexes)
{
    if (indexes.isEmpty())
        return {};
    // Filled completely before the main loop, so a child listed ahead of its parent is still
    // recognised.
    QSet<const void*> listed;
    listed.reserve(indexes.size());
    for (const QModelIndex& index : indexes)
        listed.insert(index.internalPointer());
    QList<const CBase*> bases;
    QSet<const CBase*> seen;
    for (const QModelIndex& index : indexes) {
        const CBase* base = model->baseByIndex(index);
        if (!base || seen.contains(base))
            continue;
        // A child dragged together with its direct parent moves with the parent.
        const QModelIndex parent = index.parent();
        if (parent.isValid() && listed.contains(parent.internalPointer()))
            continue;
        seen.insert(base);
        bases.append(base);
    }
    QJsonArray paths;
    QJsonArray types;
    for (const CBase* base : qAsConst(bases)) {
        const int type = base->objectType();
        if (type == CEnums::ObjectTypeProject)
            continue;
        if (type == CEnums::ObjectTypeNone)
            return {};
        // Each kind is listed once: two objects of one kind and one of another give three paths
        // but two types, so the lists cannot be paired by position.
        if (!types.contains(type))
            types.append(type);
        paths.append(base->path());
    }
    QJsonObject result;
    result.insert(kPathList, paths);
    result.insert(kTypeList, types);
    result.insert(kToken, sourceToken());
    return result;
}

QMimeData* toMimeData(const QJsonObject& payload, const QString& mimeType)
{
    const QJsonDocument document(payload);
    auto* data = new QMimeData;
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    data->setData(mimeType, document.toBinaryData());
    QT_WARNING_POP
    data->setData(QStringLiteral("text/plain"), document.toJson(QJsonDocument::Indented));
    return data;
}

QJsonObject read(const QMimeData* data, const QString& mimeType)
{
    if (!data || !data->hasFormat(mimeType))
        return {};
    // Must decode the binary form toMimeData wrote; Qt marks both calls deprecated, hence the
    // silenced warnings.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    const QJsonDocument document = QJsonDocument::fromBinaryData(data->data(mimeType));
    QT_WARNING_POP
    if (document.isNull() || !document.isObject())
        return {};
    const QJsonObject object = document.object();
    // A missing token reads as an empty string, which never equals the UUID text.
    if (object.value(kToken).toString() != sourceToken())
        return {};
    const QJsonValue paths = object.value(kPathList);
    const QJsonValue types = object.value(kTypeList);
    if (!paths.isArray() || !types.isArray() || !allOf(paths.toArray(), &QJsonValue::isString)
        || !allOf(types.toArray(), &QJsonValue::isDouble))
        return {};
    return object;
}

} // namespace ContentTreeDrag

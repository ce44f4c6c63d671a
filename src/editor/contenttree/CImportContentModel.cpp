/*
 * Starts drags from another project's tree by adding the project file's path to the shared payload
 * and storing it under the import format.
 */
#include "CImportContentModel.h"

#include "ContentTreeDrag.h"
#include "MimeType.h"

CImportContentModel::CImportContentModel(QObject* parent) : CContentModel(parent, false) {}

QStringList CImportContentModel::mimeTypes() const { return {MimeType::ImportContentTree}; }

QMimeData* CImportContentModel::mimeData(const QModelIndexList& indexes) const
{
    QJsonObject payload = ContentTreeDrag::payload(this, indexes);
    // Tested before the insert, since projectPath would make a cancelled payload non-empty.
    if (payload.isEmpty())
        return nullptr;
    payload.insert(QStringLiteral("projectPath"), m_projectFileName);
    return ContentTreeDrag::toMimeData(payload, MimeType::ImportContentTree);
}

#pragma once

#include "CContentModel.h"

// The tree of another project in the import dialog: it only starts drags, whose data names the
// project file beside the dragged paths.
class CImportContentModel : public CContentModel
{
    Q_OBJECT

public:
    explicit CImportContentModel(QObject* parent = nullptr);

    void setProjectFileName(const QString& fileName) { m_projectFileName = fileName; }
    QString projectFileName() const { return m_projectFileName; }

    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;

private:
    QString m_projectFileName;
};

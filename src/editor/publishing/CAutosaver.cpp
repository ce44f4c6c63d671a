#include "CAutosaver.h"

#include "CXmlData.h"

#include <QSaveFile>

CAutosaver::CAutosaver(const QString& path, QObject* parent) : QObject(parent), m_path(path) {}

void CAutosaver::autosave(QByteArray content)
{
    const QByteArray data = CXmlData::generateFileContentFromXmlContent(content, false, true);
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    if (file.write(data) != data.size() || !file.commit())
        return;
    emit saved();
}

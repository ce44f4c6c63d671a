#include "CAutosaver.h"

#include "CXmlData.h"

CAutosaver::CAutosaver(const QString& path, QObject* parent) : QObject(parent), m_path(path) {}

void CAutosaver::autosave(QByteArray content)
{
    QString error;
    if (CXmlData::writeModelFile(m_path, content, &error))
        emit saved();
}

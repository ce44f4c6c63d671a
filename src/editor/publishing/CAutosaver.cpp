#include "CAutosaver.h"

#include "CXmlData.h"

#include <QFile>
#include <QSaveFile>

namespace {
constexpr int autosaveLevel = 3;
}

CAutosaver::CAutosaver(const QString& path, const QString& projectNamePath, QObject* parent)
    : QObject(parent), m_path(path), m_projectNamePath(projectNamePath)
{
}

QString CAutosaver::readProjectFile(const QString& projectNamePath)
{
    QFile file(projectNamePath);
    if (projectNamePath.isEmpty() || !file.open(QIODevice::ReadOnly))
        return QString();
    // One line naming a path; anything else is not a name this editor wrote.
    const QByteArray bytes = file.read(64 * 1024);
    const QString name = QString::fromUtf8(bytes).trimmed();
    return name.contains(QLatin1Char('\n')) || name.contains(QChar(0)) ? QString() : name;
}

void CAutosaver::autosave(QByteArray content, QString projectFile)
{
    QString error;
    // The whole model is written again after every burst of edits: zlib's level 3 compresses it
    // in about half the time of a save's level, for a file about a sixth larger.
    if (!CXmlData::writeModelFile(m_path, content, &error, autosaveLevel))
        return;
    if (!m_projectNamePath.isEmpty()) {
        // Untitled work leaves no name behind that an earlier session wrote.
        if (projectFile.isEmpty()) {
            QFile::remove(m_projectNamePath);
        } else {
            QSaveFile name(m_projectNamePath);
            if (!name.open(QIODevice::WriteOnly) || name.write(projectFile.toUtf8()) < 0 || !name.commit())
                return;
        }
    }
    emit saved();
}

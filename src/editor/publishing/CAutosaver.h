#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// Writes the autosave file in the autosave thread. The file is replaced whole (QSaveFile), so
// a kill during a write leaves the previous autosave readable.
//
// The project file the work belongs to is kept in a small file of its own beside the model, so
// that an autosave written before it existed still restores (as untitled work).
class CAutosaver : public QObject
{
    Q_OBJECT

public:
    CAutosaver(const QString& path, const QString& projectNamePath, QObject* parent = nullptr);

    QString path() const { return m_path; }
    QString projectNamePath() const { return m_projectNamePath; }

    // The project file named beside an autosave; empty when none is named.
    static QString readProjectFile(const QString& projectNamePath);

public slots:
    // `content` is the project's XML; it is stored in the model file form. `projectFile` is the
    // file the work is saved to, empty for untitled work.
    void autosave(QByteArray content, QString projectFile = QString());

signals:
    // After a write has been committed; nothing else is reported.
    void saved();

private:
    const QString m_path;
    const QString m_projectNamePath;
};

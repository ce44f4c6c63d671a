#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// Writes the autosave file in the autosave thread. The file is replaced whole (QSaveFile), so
// a kill during a write leaves the previous autosave readable.
class CAutosaver : public QObject
{
    Q_OBJECT

public:
    explicit CAutosaver(const QString& path, QObject* parent = nullptr);

    QString path() const { return m_path; }

public slots:
    // `content` is the project's XML; it is stored in the model file form.
    void autosave(QByteArray content);

signals:
    // After a write has been committed; nothing else is reported.
    void saved();

private:
    const QString m_path;
};

#pragma once

#include "CAutosaver.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <functional>
class QThread;
class QTimer;

// Gathers autosave requests: one autosave once the requests have paused for half a second, and
// no later than two seconds after the first request of a burst. The model's XML is made on the
// GUI thread (the model is only read there) and written by the CAutosaver in the worker's own
// thread.
class CSaveWorker : public QObject
{
    Q_OBJECT

public:
    // `path`: the autosave file; `projectNamePath`: the file beside it that names the project
    // file. `content`: the project's XML and `projectFile`: the project's file name, both read
    // when an autosave is taken.
    CSaveWorker(const QString& path, const QString& projectNamePath, std::function<QByteArray()> content,
                std::function<QString()> projectFile, QObject* parent);
    // Stops the thread, waiting for a write in progress, so a running QThread is never destroyed
    // and no write lands after the session has ended.
    ~CSaveWorker() override;

    bool isEnabled() const { return m_enabled; }
    bool isScheduled() const { return m_scheduled; }
    // A scheduled autosave came due while the project was being reset and waits for its end.
    bool waitsForReset() const { return bool(m_resetWait); }
    CAutosaver* autosaver() const { return m_autosaver; }
    QThread* thread() const { return m_thread; }

public slots:
    void doAutosave();
    // True starts the thread; false stops it, waiting for a write in progress.
    void setEnabled(bool enable);
    // For a save that packs the cache folder: returns once the write in progress and those
    // already handed to the thread have ended; later requests wait for `release`.
    void hold();
    void release();
    void privateDoAutosave();

private:
    // Restarts the wait for the pause, cut short where the longest wait ends.
    void startWait();
    void whenResetChanged(bool inProgress);

    QThread* m_thread = nullptr;
    QPointer<CAutosaver> m_autosaver;
    QTimer* m_timer = nullptr;
    QElapsedTimer m_firstRequest;
    std::function<QByteArray()> m_content;
    std::function<QString()> m_projectFile;
    bool m_scheduled = false;
    bool m_enabled = false;
    bool m_held = false;
    QMetaObject::Connection m_resetWait;
};

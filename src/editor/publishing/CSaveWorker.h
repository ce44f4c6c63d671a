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
    // The model's XML is built from the whole project, so its cost grows with the pages: a run of
    // edits (undo pressed again and again) is autosaved once, when the author pauses, rather than
    // once a tenth of a second. The pause is waited for no longer than the longest wait after the
    // first edit of the run, so an editor killed while the author keeps working loses at most that.
    static constexpr int pauseMs = 500;
    static constexpr int longestWaitMs = 2000;
    // Milliseconds on a steady clock.
    using Clock = std::function<qint64()>;

    // `path`: the autosave file; `projectNamePath`: the file beside it that names the project
    // file. `content`: the project's XML and `projectFile`: the project's file name, both read
    // when an autosave is taken.
    CSaveWorker(const QString& path, const QString& projectNamePath, std::function<QByteArray()> content,
                std::function<QString()> projectFile, QObject* parent);
    // Stops the thread, waiting for a write in progress, so a running QThread is never destroyed
    // and no write lands after the session has ended.
    ~CSaveWorker() override;

    // The clock the waits are measured on; empty: the steady clock. For tests, which move their
    // own clock and then call privateDoAutosave() as the wait's timer would.
    void setClock(Clock clock) { m_clock = std::move(clock); }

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
    // The wait's end: writes when the wait is over by the clock, otherwise waits for the rest.
    void privateDoAutosave();

private:
    // Restarts the wait for the pause, cut short where the longest wait ends.
    void startWait();
    qint64 now() const { return m_clock ? m_clock() : m_steady.elapsed(); }
    void whenResetChanged(bool inProgress);

    QThread* m_thread = nullptr;
    QPointer<CAutosaver> m_autosaver;
    QTimer* m_timer = nullptr;
    QElapsedTimer m_steady;
    Clock m_clock;
    qint64 m_firstRequestAt = 0;
    qint64 m_dueAt = 0;
    std::function<QByteArray()> m_content;
    std::function<QString()> m_projectFile;
    bool m_scheduled = false;
    bool m_enabled = false;
    bool m_held = false;
    QMetaObject::Connection m_resetWait;
};

#pragma once

#include "CoreExport.h"

#include <QPair>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QThread>
#include <QVector>

#include <functional>

// What playing the project changed, and how to put it back.
//
// While a journal records, every owner of the author's data notes a part of itself before its
// first change: a property of a document object, the list of a model, a database file. The note
// keeps what is needed to restore that part as it was when recording began; later changes of the
// same part are not noted again. `rollback` restores every noted part, the newest first, so the
// project comes back exactly as the author left it, whatever the scripts did to it meanwhile.
//
// The owners note their own parts (the generated property setters, the models' mutators, the
// databases' read-write connection), so an action added to the catalogue needs no entry here.
// Objects that went away while recording are skipped. One journal records at a time, on the
// thread that started it; notes from other threads are ignored.
class QUILLORA_CORE_EXPORT CPlayJournal
{
public:
    // Puts back one part; made when the part is first noted.
    using Restorer = std::function<void()>;

    CPlayJournal() = default;
    ~CPlayJournal();
    CPlayJournal(const CPlayJournal&) = delete;
    CPlayJournal& operator=(const CPlayJournal&) = delete;

    // The journal that records now, or null: the one check every setter makes.
    static CPlayJournal* recording() { return s_recording; }

    // Begins recording (ending another journal's recording, which keeps its notes).
    void start();
    // Stops recording and forgets every note: the changes stay.
    void discard();
    // Stops recording and restores every noted part, the newest first. Returns how many were
    // restored.
    int rollback();
    bool isRecording() const { return s_recording == this; }
    int size() const { return m_entries.size(); }

    // Notes `part` of `object` before its first change while recording; `makeRestorer` is
    // called only then, while the part still holds its value. Null objects are ignored.
    template<typename Make>
    void note(QObject* object, int part, Make&& makeRestorer)
    {
        if (!object || !onOwnThread())
            return;
        const QPair<const void*, int> key(object, part);
        if (m_parts.contains(key))
            return;
        m_parts.insert(key);
        m_entries.append({QPointer<QObject>(object), true, makeRestorer()});
    }
    // Notes a part named by text (a file, a database) that belongs to no object.
    template<typename Make>
    void note(const QString& name, Make&& makeRestorer)
    {
        if (!onOwnThread() || m_names.contains(name))
            return;
        m_names.insert(name);
        m_entries.append({QPointer<QObject>(), false, makeRestorer()});
    }

    // Something play started that must not outlive it (an animation): it goes when the journal
    // rolls back, before anything it wrote is restored could be written again.
    static void endsWithPlay(QObject* running)
    {
        if (CPlayJournal* journal = recording()) {
            journal->note(running, -1, [running] {
                return [alive = QPointer<QObject>(running)] { delete alive.data(); };
            });
        }
    }

    // A folder of this journal's own for the copies of what it restores (files); removed with
    // the journal. Empty when it cannot be made.
    QString scratchFolder();

private:
    bool onOwnThread() const { return QThread::currentThread() == m_thread; }
    void clear();

    struct Entry
    {
        QPointer<QObject> object;
        bool ownedByObject;
        Restorer restore;
    };

    static CPlayJournal* s_recording;
    QThread* m_thread = nullptr;
    QSet<QPair<const void*, int>> m_parts;
    QSet<QString> m_names;
    QVector<Entry> m_entries;
    QString m_scratch;
};

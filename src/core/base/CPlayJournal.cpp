/*
 * Holds the restorers that notes have added and runs them backwards on rollback. start points the
 * shared s_recording at this journal, while discard, rollback and the destructor clear it only if
 * it is still theirs. All of them empty the journal through clear, which deletes the scratch
 * folder too, so restorers have to run before it.
 */
#include "CPlayJournal.h"

#include "CAppPaths.h"

#include <QDir>

CPlayJournal* CPlayJournal::s_recording = nullptr;

CPlayJournal::~CPlayJournal()
{
    if (s_recording == this)
        s_recording = nullptr;
    clear();
}

void CPlayJournal::start()
{
    clear();
    m_thread = QThread::currentThread();
    s_recording = this;
}

void CPlayJournal::discard()
{
    if (s_recording == this)
        s_recording = nullptr;
    clear();
}

int CPlayJournal::rollback()
{
    // Restoring sets values through the same setters: nothing of it is noted again.
    if (s_recording == this)
        s_recording = nullptr;
    int restored = 0;
    for (int i = m_entries.size() - 1; i >= 0; --i) {
        const Entry& entry = m_entries.at(i);
        // An entry noted by name has a null object from the start; ownedByObject tells it from one
        // whose object was deleted.
        if (entry.ownedByObject && !entry.object)
            continue;
        if (entry.restore)
            entry.restore();
        ++restored;
    }
    clear();
    return restored;
}

QString CPlayJournal::scratchFolder()
{
    if (m_scratch.isEmpty()) {
        QDir temp(CAppPaths::tempPath());
        const QString name = QStringLiteral("play-%1").arg(reinterpret_cast<quintptr>(this), 0, 16);
        if (temp.mkpath(name))
            m_scratch = temp.filePath(name);
    }
    return m_scratch;
}

void CPlayJournal::clear()
{
    m_parts.clear();
    m_names.clear();
    m_entries.clear();
    if (!m_scratch.isEmpty()) {
        QDir(m_scratch).removeRecursively();
        m_scratch.clear();
    }
}

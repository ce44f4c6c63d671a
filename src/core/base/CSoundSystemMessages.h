#pragma once

#include "CoreExport.h"

#include <QMutex>
#include <QSet>
#include <QString>

// The sound system's own console lines (PulseAudio, GStreamer, Qt's short sounds) come again at
// every sound a page plays when the sound server is away, and say nothing of what was asked. Each
// such problem is said once a run, after a few words that tell what it is about; other lines pass
// as they are. Callable from any thread.
class QUILLORA_CORE_EXPORT CSoundSystemMessages
{
public:
    // The line to print instead of `message`: itself when it is no sound system line, the line
    // with what it is about the first time its problem comes, empty the times after.
    QString filter(const QString& message);

private:
    QMutex m_lock;
    QSet<int> m_said;
};

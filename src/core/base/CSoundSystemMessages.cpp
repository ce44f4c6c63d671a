/*
 * Compares a console line with a table of known beginnings and lets the first line of each problem
 * through with an explanation.
 */
#include "CSoundSystemMessages.h"

namespace {

struct SoundProblem
{
    const char* begins; // how the sound system's line begins
    const char* about;  // what it is about, for the person reading the console
};

// The first entry that matches decides, and its index is what m_said remembers.
const SoundProblem kSoundProblems[] = {
    {"PulseAudioService:", "the sound server cannot be reached; sounds play silently"},
    {"Warning: \"Failed to connect", "a sound or video cannot reach the sound server; it plays silently"},
    {"GStreamer; Unable to", "a sound or video cannot be played"},
    {"QSoundEffect(pulseaudio):", "a short sound cannot be played"},
};

} // namespace

QString CSoundSystemMessages::filter(const QString& message)
{
    for (int i = 0; i < int(sizeof kSoundProblems / sizeof *kSoundProblems); ++i) {
        if (!message.startsWith(QLatin1String(kSoundProblems[i].begins)))
            continue;
        // Test and insert happen under one lock, so two threads that meet the same problem cannot
        // both say it.
        const QMutexLocker locker(&m_lock);
        if (m_said.contains(i))
            return QString();
        m_said.insert(i);
        return QStringLiteral("Sound: %1 (said once a run): %2").arg(QLatin1String(kSoundProblems[i].about), message);
    }
    return message;
}

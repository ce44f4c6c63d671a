#pragma once

// Media that the journeys' projects play, made on the spot: a short test-card clip (Theora) with
// its still beside it ("<clip>.jpeg", its first frame, as the editor's import leaves it) and a
// short tone (Vorbis), each two seconds long, written with ffmpeg.

#include <QString>

namespace JourneyMedia {

// False with `error` set when ffmpeg cannot make the file.
bool writeClip(const QString& path, QString* error);
bool writeTone(const QString& path, QString* error);

} // namespace JourneyMedia

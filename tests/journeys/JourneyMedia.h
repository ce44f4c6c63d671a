#pragma once

// Media that the journeys' projects play, made on the spot with ffmpeg: a three-second test-card
// clip (Theora) with the still the editor's import leaves beside a video ("<clip>.jpeg", taken
// two seconds in), and a two-second tone (Vorbis; plain samples under an AIFF name).

#include <QString>

namespace JourneyMedia {

// False with `error` set when ffmpeg cannot make the file.
bool writeClip(const QString& path, QString* error);
bool writeTone(const QString& path, QString* error);

} // namespace JourneyMedia

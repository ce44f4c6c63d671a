#pragma once

// The project of the offline journey: after the master page, one page holding a block of every
// widget kind, each set up as the widget view tests set theirs (WidgetsFixture::configure), with
// the media they show beside the model, packed into a project file as the editor saves one.

#include <QString>

class EveryKindProject
{
public:
    // Makes the media and the model in `folder` and packs them into the project file `file`.
    // False with `error` set when something cannot be made.
    static bool write(const QString& folder, const QString& file, QString* error);
    // The media the blocks show (pictures, a PDF, a cube, a table, a clip with its still and a
    // tone), written into `folder`.
    static bool writeMedia(const QString& folder, QString* error);
};

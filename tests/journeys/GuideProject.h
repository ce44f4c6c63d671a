#pragma once

// A museum's visitor guide: after the master page, a page of plain texts and frames (the floor a
// page's cost is held against), then a page for each kind of block a guide shows, the block
// filling most of the page: a picture (a gallery of one large photo), a gallery of large WebP photos, an animation of five frames at rest
// and one playing, a 3D model, a PDF viewer, a diorama, a chart, a table, and every other kind
// that needs no network, each set up as the widget view tests set theirs. Packed into a project
// file as the editor saves one.

#include <QString>
#include <QStringList>

class GuideProject
{
public:
    // The pages after the master page, by name, in their order ("Plain" first); with `models`
    // then a page for each model as it comes (ModelShots::kAsTheyCome).
    static QStringList pageNames(bool models = false);
    // Makes the media and the model in `folder` and packs them into `file`; the idle page turn
    // after `idleTurnSeconds` (0: none). False with `error` set when something cannot be made.
    static bool write(const QString& folder, const QString& file, int idleTurnSeconds, QString* error,
                      bool models = false);
};

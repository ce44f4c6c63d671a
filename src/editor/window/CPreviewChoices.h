#pragma once

#include <QString>

// The preview device and orientation an author last chose for a project file, kept in the
// settings: the project itself holds only a target device, which is the author's publishing
// choice, not where the live view was looking. The most recent projects only.
class CPreviewChoices
{
public:
    struct Choice
    {
        QString device;      // a device name, or CPreviewDevice::defaultName()
        int orientation = 0; // the orientation group's position: 0 portrait, 1 landscape
    };

    static void remember(const QString& projectFile, const Choice& choice);
    // False when nothing was kept for the file.
    static bool recall(const QString& projectFile, Choice* choice);

    static constexpr int kept = 30;
};

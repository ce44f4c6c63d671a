#pragma once

#include <QFont>

// The bundle's icon font "Framework7 Icons", registered with the application on first use so
// that forms built before the main window draw glyph names as pictures.
class CIconFont
{
public:
    CIconFont() = delete;

    static const QString& family();
    // Registers the font file once; false when the bundle's file could not be loaded.
    static bool ensureLoaded();
    static QFont font(int pointSize = 20);
};

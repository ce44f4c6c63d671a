#pragma once

#include "CStyleMagazineProperties.h"

// The project style: splash screen, page changes, bars, typography per font role and the
// project's system colours. One object per magazine for the whole run.
class QUILLORA_CORE_EXPORT CStyleMagazine : public CStyleMagazineProperties
{
    Q_OBJECT

public:
    enum PageChangerTypes {
        PageChangerFlip = 0,
        PageChangerTransform = 1,
        PageChangerSwipe = 2,
        PageChangerTransition = 3,
        PageChangerScale = 4,
        PageChangerCard = 5
    };
    Q_ENUM(PageChangerTypes)
    enum SwipeDirections { SwipeHorizontal = 0, SwipeVertical = 2 };
    Q_ENUM(SwipeDirections)
    enum VideoMaskType {
        VideoMaskArrows = 0,
        VideoMaskBurn = 1,
        VideoMaskCards = 2,
        VideoMaskCircles = 3,
        VideoMaskDrip = 4,
        VideoMaskDynamic = 5,
        VideoMaskShatter = 6,
        VideoMaskSpiral = 7,
        VideoMaskStripes = 8
    };
    Q_ENUM(VideoMaskType)
    enum FloatingBlocksOptions { FloatingBlocksMarginsOnly = 1, FloatingBlocksWholeWidget = 2 };
    Q_ENUM(FloatingBlocksOptions)
    enum DarkModeOptions { DarkModeAuto = 0, DarkModeOff = 1, DarkModeOn = 2 };
    Q_ENUM(DarkModeOptions)

    explicit CStyleMagazine(QObject* parent = nullptr);

    // System colours: rows "name;light;dark" joined by "|". Rows with fewer than three fields
    // are skipped; colours come back as "#aarrggbb".
    QStringList getSystemColors(bool dark) const;
    QStringList getSystemColorsNames() const;

    void emitFontSettingsChanged() { emit fontSettingsChanged(); }

signals:
    void fontSettingsChanged();

protected:
    void propertyChanged(int index) override;

private:
    void parseSystemColors();

    QStringList m_colorNames;
    QStringList m_lightColors;
    QStringList m_darkColors;
};

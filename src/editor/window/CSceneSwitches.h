#pragma once

#include <QString>

// The switches of the live view's scene, which it reads through the main window's properties
// (scale, play mode, the drawing aids) and which the window's menus and check boxes set.
struct CSceneSwitches
{
    double scale = 1.0;
    QString videoRenderer;
    float groupX = 0;
    float groupY = 0;
    bool showBlocks = false;
    bool enableSnap = true;
    bool rotateMagazine = true;
    bool playMode = false;
    bool showBoundingBoxes = false;
    bool enablePan = false;
    bool hidePlaceHolder = false;
    bool scriptingDisabled = false;
    bool resetInProgress = false;
    bool disableQmlContent = false;
};

#pragma once

class QComboBox;

// The choice lists that only the docked inspector panel offers, translated under its context.
class CInspectorChoiceLists
{
public:
    enum List { GroupLayoutBox, OrientationBox, Window, FloatingBox, SwipeDirectionsBox, DarkModeBox, ProjectOrientation, RatioFillMode, RatioHorizontalAlignment, RatioVerticalAlignment, Renderer };

    // Fills the box with the list's items and stores their values, as every choice list does.
    static void fill(QComboBox* box, List list);
};

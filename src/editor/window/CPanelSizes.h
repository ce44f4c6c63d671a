#pragma once

#include <QList>

class QWidget;

// The size lists the window gives its splitters. The main splitter holds the content tree, the
// view area and the inspector; the bottom splitter the view part and the bottom panel. The lists
// are what the window asks for: QSplitter rescales a list whose sum is not its free length.
class CPanelSizes
{
public:
    static constexpr int SidePanel = 275;
    static constexpr int InspectorAtStart = 300;
    static constexpr int BottomPanel = 230;

    // The first placement for a window `width` wide: the tree, the view area, the inspector.
    static QList<int> startSizes(int width);
    // `sizes` with the side panel at `index` opened `width` wide or closed (0); the view area
    // (index 1) gives or takes the difference, so that the list keeps the splitter's length: a
    // longer list is scaled down, and the panel opened narrower than its fields.
    static QList<int> withSide(QList<int> sizes, int index, bool open, int width = SidePanel);
    // The bottom panel keeps a height it had; a closed one opens at `height` (the height the
    // author last gave it), or at BottomPanel when there is none, taken from the view above it.
    static QList<int> bottomOpened(QList<int> sizes, int height = BottomPanel);
    static QList<int> bottomClosed(QList<int> sizes);
    // The bottom splitter `height` high: halves when expanded, else the bottom panel at BottomPanel.
    static QList<int> bottomExpanded(int height, bool expanded);
    // The size at `index`, 0 when the list is shorter.
    static int at(const QList<int>& sizes, int index);
};

// Turns a panel into a window of its own (`split`) or back into its place, shown when `show`.
void splitHelper(QWidget* widget, bool split, bool show);

#pragma once

// Where the Actions panel puts the current entry's detail pane: beside the table where the table
// shows every column readable beside the pane's tabs and editors, under it otherwise; and how wide
// the pane is beside the table. Widths in, the arrangement out; the panel measures its widgets.
class CScriptsPaneArrangement
{
public:
    struct Widths
    {
        int panel = 0;   // the panel's width inside its margins
        int spacing = 0; // between the table and the pane
        int table = 0;   // the table with every column readable
        int pane = 0;    // the least the pane takes: its tabs, and the shown entry's editors
        int roomy = 0;   // the pane with the shown entry's editors at their ease
    };

    // The share of the panel the pane takes beside the table when its editors need less.
    static constexpr double paneShare = 0.35;

    static bool besides(const Widths& widths);
    // The pane's width beside the table: its share of the panel, or more for its editors at
    // their ease, within what the readable table leaves and never below the least it takes.
    static int paneWidth(const Widths& widths);
};

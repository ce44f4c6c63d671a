#pragma once

// The ties between the widget inspector's controls and the delegate properties of each widget
// kind: one row per control, read by both binding passes.
class CWidgetBindingTable
{
public:
    struct Row
    {
        int kind;
        int index;
        const char* control;
        const char* className;
    };

    static const Row* begin();
    static const Row* end();
    static int size();
};

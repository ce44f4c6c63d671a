#pragma once

// Which page of the widget inspector shows a widget kind, how tall the panel may grow for it,
// and which of its controls a database feeds (locked while the block is bound to one).
class CWidgetPageTable
{
public:
    enum Lock { ReadOnly, ReadOnlyDark, Disabled };

    struct LockRow
    {
        const char* control;
        Lock lock;
    };

    struct Row
    {
        int kind;
        const char* page;
        // 0: no cap beyond the largest widget size.
        int heightCap;
        const LockRow* locks;
        int lockCount;
    };

    // The row of a widget kind; the unknown-widget row for a kind outside the table.
    static const Row& row(int kind);
    static const Row* begin();
    static const Row* end();
};

#pragma once

#include <QStringList>

// The table page's data: which controls each of the ten layouts shows, which data fields a
// layout expects, and the eight one-click layout templates.
class CWidgetTableLayouts
{
public:
    // One control and the layouts (bit n for layout n) that show it.
    struct Visibility
    {
        const char* control;
        unsigned layouts;
    };

    // One value a template writes into a control of the page.
    struct Value
    {
        const char* control;
        double value;
    };

    struct Template
    {
        const Value* values;
        int count;
    };

    static const Visibility* visibilityBegin();
    static const Visibility* visibilityEnd();
    // The field names a layout expects; `known` false for a layout that keeps its row count.
    static QStringList fieldNames(int layout, bool* known);
    // The common reset first, then the template's own values; only the reset for another number.
    static QList<Value> templateValues(int number);
};

/*
 * Works on plain widths alone: besides() decides whether table and pane fit side by side, and
 * paneWidth() then divides the room.
 */
#include "CScriptsPaneArrangement.h"

#include <QtGlobal>

bool CScriptsPaneArrangement::besides(const Widths& widths)
{
    return widths.panel >= widths.table + widths.spacing + widths.pane;
}

int CScriptsPaneArrangement::paneWidth(const Widths& widths)
{
    const int wanted = qMax(int((widths.panel - widths.spacing) * paneShare), widths.roomy);
    // With panel 1000, spacing 10, table 500, pane 200 and roomy 300, 346 is wanted, 490 is free,
    // and the pane gets 346.
    return qMax(widths.pane, qMin(wanted, widths.panel - widths.spacing - widths.table));
}

#pragma once

class QWidget;

// Lets the inspector's pages fit the panel's first width in every language: captions wrap
// between words instead of widening their page, and choice lists take the width they are
// given rather than that of their longest entry (the open list still shows entries whole).
class CInspectorFit
{
public:
    static void fitToWidth(QWidget* form);
};

#pragma once

#include "CScriptActions.h"

class CPage;

// In-app purchases: a desktop has no store, so the purchase blocks of an entered page report
// the error at once, and purchasing or restoring fails the same way.
class CPurchaseActions
{
public:
    static void registerHandlers();
    static QString unavailableText();

    // Sets the purchase results of every purchase block on the page and raises their error.
    static void pageEntered(CPage* page);
};

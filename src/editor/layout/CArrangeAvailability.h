#pragma once

#include "CEnums.h"

#include <QCoreApplication>
#include <QString>

class IEditor;
class QMenu;

// Which Arrange entries can change the items they would take, and why the others cannot: an
// entry that would change nothing is disabled and its tip says why, instead of doing nothing
// without a word.
class CArrangeAvailability
{
    Q_DECLARE_TR_FUNCTIONS(CArrangeAvailability)

public:
    // Why laying out `count` items changes none of them; empty when it does. A table layout
    // without resizing keeps its first and last items where they are.
    static QString layoutRefusal(int count, CEnums::PageLayout layout, bool resize);
    // Why distributing `count` items moves none of them; empty when it does. The outer items
    // stay, the ones between are spread.
    static QString distributeRefusal(int count);

    // Enables the Arrange menu's entries for `arranged` items laid out and `selected` page items
    // distributed.
    static void update(QMenu* arrangeMenu, int arranged, int selected);
    // The same for the editor's selection: a page or group alone lays out its items, else the
    // selected items of the page (a selected group whole).
    static void update(QMenu* arrangeMenu, const IEditor& editor);
};

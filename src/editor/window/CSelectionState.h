#pragma once

#include "CBase.h"
#include "CBlock.h"
#include "CBlockGroup.h"
#include "CPage.h"

#include <QPointer>
#include <QStringList>

// The one ordered selection and the current object as the main window keeps them: the selected
// paths in order, the same paths sorted by kind, the current path with its objects, and the
// highlighted paths. The window's selection roads change it and tell the scene.
struct CSelectionState
{
    QStringList paths;
    QStringList pagePaths;
    // Groups and blocks, in selection order; and each kind apart.
    QStringList pageItemPaths;
    QStringList groupPaths;
    QStringList blockPaths;
    QString currentPath;
    QPointer<CBase> currentBase;
    QPointer<CPage> currentPage;
    QPointer<CBlock> currentBlock;
    QPointer<CBlockGroup> currentGroup;
    QStringList highlightedPaths;
    // Whether a selected item lies on the shown page, or on the master page.
    bool currentPageHasItem = false;
    bool masterPageHasItem = false;
    // The path the delayed selection selects when its timer fires.
    QString pendingPath;
    // A step took rows out of the tree: the selection is made once when the step ends.
    bool selectAfterStep = false;
    // The page the live view displayed at the last check (its id; 0 for none).
    quint32 displayedPageId = 0;
};

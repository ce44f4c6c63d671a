#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

class CBase;
class CMagazine;
class CPage;

// The marks that the selection leaves in the document's page items: the selected and
// child-selected flags, and the highlight state the live view draws. Every walk takes the
// selected paths as a set, so a click costs one pass over the items whatever the selection's size.
class CSelectionMarks
{
public:
    // The highlighted paths that one page contributes for the selected paths: a selected group
    // with everything below it and every ancestor up to the project; a selected block with its
    // enclosing groups. Nested pages are not walked; a null page contributes nothing.
    static QStringList highlightContribution(const CPage* page, const QSet<QString>& selected);

    // Sets every page item of the displayed page and of the master page (nested pages entered) to
    // highlighted or outside the highlight; every other page's items, or all with an empty list, to none.
    static void writeHighlight(const CMagazine* magazine, const CPage* displayed, const CPage* master,
                               const QSet<QString>& highlighted, bool any);
    // One item: highlighted when the set holds its path, else outside; pages and the project are left alone.
    static void writeHighlight(CBase* base, const QSet<QString>& highlighted);
    // Every page item of every page back to no highlight.
    static void clearHighlight(const CMagazine* magazine);

    // Marks every page item of every page (nested pages not entered from their parents) as selected
    // or not, and the outermost group around a selected item as holding a selected child.
    static void markSelected(const CMagazine* magazine, const QSet<QString>& selected);
};

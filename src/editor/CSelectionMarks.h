#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

class CBase;
class CMagazine;
class CPage;
class CProject;

// The marks that the selection leaves in the document's page items: the selected and
// child-selected flags, and the highlight state the live view draws. The walks compare objects,
// not paths: the given paths are resolved once, so a click costs one pass over the items
// whatever the selection's size, and no item's path is built unless it is reported.
class CSelectionMarks
{
public:
    // The objects that the paths name exactly (a path written otherwise than the object's own
    // path names nothing here, as a text comparison would find nothing).
    static QSet<const CBase*> objectsAt(const CProject* project, const QStringList& paths);

    // The highlighted paths that one page contributes for the selected objects: a selected group
    // with everything below it and every ancestor up to the project; a selected block with its
    // enclosing groups. Nested pages are not walked; a null page contributes nothing.
    static QStringList highlightContribution(const CPage* page, const QSet<const CBase*>& selected);

    // Sets every page item of the displayed page and of the master page (nested pages entered) to
    // highlighted or outside the highlight; every other page's items, or all with `any` false, to none.
    static void writeHighlight(const CMagazine* magazine, const CPage* displayed, const CPage* master,
                               const QSet<const CBase*>& highlighted, bool any);
    // One item: highlighted or outside the highlight; pages and the project are left alone.
    static void writeHighlight(CBase* base, bool highlighted);
    // Every page item of every page back to no highlight.
    static void clearHighlight(const CMagazine* magazine);

    // Marks every page item of every page (nested pages not entered from their parents) as selected
    // or not, and the outermost group around a selected item as holding a selected child.
    static void markSelected(const CMagazine* magazine, const QSet<const CBase*>& selected);
};

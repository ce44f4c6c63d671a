#pragma once

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

class CBase;
class CMagazine;
class CPage;
class CPageItem;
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
    // or not, and the outermost group around a selected item as holding a selected child. The
    // items it marked go to `marked` when given.
    static void markSelected(const CMagazine* magazine, const QSet<const CBase*>& selected,
                             QHash<const CBase*, QPointer<CPageItem>>* marked = nullptr);

    // The same marks as markSelected, written by changing only the items whose marks change: the
    // ones this object marked last time and the ones marked now. A selection change then costs the
    // selection's size instead of a walk over the project. Items that came into the project since
    // may carry marks of their own (a copy of a group keeps its child-selected mark), so after
    // structureChanged the next call walks the whole project once more.
    void mark(const CMagazine* magazine, const QSet<const CBase*>& selected);
    void structureChanged() { m_walkNeeded = true; }

private:
    QHash<const CBase*, QPointer<CPageItem>> m_marked;
    QPointer<CMagazine> m_magazine;
    bool m_walkNeeded = true;
};

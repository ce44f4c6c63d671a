/*
 * Counts, finds and creates pages in a tree where pages may hold pages. The Abs functions recurse
 * and number each page before the pages below it, while createPage() appends at this level only.
 */
#include "CPagesContainer.h"

#include "CBase.h"
#include "CPage.h"
#include "CProject.h"

CPagesContainer::~CPagesContainer() = default;

int CPagesContainer::pagesCount() const { return constBase()->pageChildCount(); }

CPage* CPagesContainer::pageAt(int index) const
{
    if (index < 0 || index >= pagesCount())
        return nullptr;
    return qobject_cast<CPage*>(constBase()->childAt(index));
}

int CPagesContainer::pageCountAbs() const
{
    const CBase* holder = constBase();
    const int direct = holder->pageChildCount();
    int count = direct;
    for (int i = 0; i < direct; ++i)
        count += static_cast<const CPage*>(holder->childAt(i))->pageCountAbs();
    return count;
}

CPage* CPagesContainer::pageAtAbs(int index) const
{
    if (index < 0)
        return nullptr;
    const CBase* holder = constBase();
    const int direct = holder->pageChildCount();
    for (int i = 0; i < direct; ++i) {
        auto* page = static_cast<CPage*>(holder->childAt(i));
        if (index == 0)
            return page;
        --index;
        // A page without pages below needs no count: wide flat projects stay linear.
        if (page->pageChildCount() == 0)
            continue;
        // If page A holds 2 pages and B follows it, index 3 drops to 2 at A, then to 0 past A's
        // pages, and B is returned.
        const int below = page->pageCountAbs();
        if (index < below)
            return page->pageAtAbs(index);
        index -= below;
    }
    return nullptr;
}

CPage* CPagesContainer::createPage()
{
    auto* page = new CPage();
    if (!base()->insertChild(page, -1)) {
        // A refused page has no holder, so it is deleted here.
        delete page;
        return nullptr;
    }
    if (CProject* owner = base()->project()) {
        // The count is updated first, so that listeners to structureChanged() find it current.
        owner->updatePagesCount();
        emit owner->structureChanged(base()->path());
    }
    return page;
}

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
    int count = 0;
    for (int i = 0; i < pagesCount(); ++i)
        count += 1 + pageAt(i)->pageCountAbs();
    return count;
}

CPage* CPagesContainer::pageAtAbs(int index) const
{
    if (index < 0)
        return nullptr;
    for (int i = 0; i < pagesCount(); ++i) {
        CPage* page = pageAt(i);
        if (index == 0)
            return page;
        --index;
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
        delete page;
        return nullptr;
    }
    if (CProject* owner = base()->project()) {
        owner->updatePagesCount();
        emit owner->structureChanged(base()->path());
    }
    return page;
}

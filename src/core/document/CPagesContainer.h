#pragma once

#include "CoreExport.h"

#include <QObject>

class CBase;
class CPage;

// The magazine or a page: an object that holds pages (pages may hold pages).
class QUILLORA_CORE_EXPORT CPagesContainer
{
public:
    virtual ~CPagesContainer();

    virtual CBase* base() = 0;

    // Direct pages.
    int pagesCount() const;
    CPage* pageAt(int index) const;
    // Every page below, in document order (0 is the master page of the magazine).
    int pageCountAbs() const;
    CPage* pageAtAbs(int index) const;
    // Appends a new page; null when refused.
    CPage* createPage();

private:
    const CBase* constBase() const { return const_cast<CPagesContainer*>(this)->base(); }
};

#define CPagesContainer_iid "org.quillora.CPagesContainer"
Q_DECLARE_INTERFACE(CPagesContainer, CPagesContainer_iid)

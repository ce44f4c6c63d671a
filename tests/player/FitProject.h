#pragma once

// A small project for the fitting of a page to a window of another shape: one 400 x 300 page
// with a red background, a wide blue block "Box" at 100, 75 (200 x 75) and a text block "Words"
// at the top left, saved as a model in `folder`. `setUp` gives the project its fill settings.

#include "CBlock.h"
#include "CGeneratedClass.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CProject.h"
#include "CStyle.h"
#include "CVariables.h"

#include <QDir>
#include <QRectF>

#include <functional>

// A text block at `geometry` (fractions of the page).
inline CBlock* addTextBlock(CPage* page, const QString& title, const QRectF& geometry)
{
    auto* block = new CBlock(CBlock::DelegateArticle);
    block->setTitle(title);
    page->insertChild(block, -1);
    block->setProperty("x", geometry.x());
    block->setProperty("y", geometry.y());
    block->setProperty("width", geometry.width());
    block->setProperty("height", geometry.height());
    return block;
}

inline QString writeFitProject(const QString& folder, const std::function<void(CMagazine*)>& setUp)
{
    CProject source(nullptr, false);
    CMagazine* magazine = source.magazine();
    magazine->setWidth(400);
    magazine->setHeight(300);
    auto* page = new CPage(QStringLiteral("Page 1"));
    magazine->insertChild(page, -1);
    page->style()->setProperty("pageBackgroundColor", QStringLiteral("#ff0000"));

    CBlock* box = addTextBlock(page, QStringLiteral("Box"), QRectF(0.25, 0.25, 0.5, 0.25));
    box->style()->setProperty("pageItemBackgroundColor", QStringLiteral("#0000ff"));
    CBlock* words = addTextBlock(page, QStringLiteral("Words"), QRectF(0, 0, 0.5, 0.2));
    words->delegate()->setProperty("text", QStringLiteral("Aa"));

    setUp(magazine);
    const QString path = QDir(folder).filePath(CVariables::magazineFilename());
    return source.saveToFile(path, false) ? path : QString();
}

// The block of the open project with this title; null when there is none.
inline CBlock* blockTitled(CBase* root, const QString& title)
{
    CBase::Container<CBase*>::iterator it(root, 0);
    const CBase::Container<CBase*>::iterator end(root, -1);
    for (; it != end; ++it) {
        if ((*it)->title() == title)
            return qobject_cast<CBlock*>(*it);
    }
    return nullptr;
}

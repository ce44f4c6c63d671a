#pragma once

#include "CBlock.h"
#include "CGeneratedClass.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CProject.h"
#include "CStyle.h"
#include "CStyleFont.h"
#include "CStyleMagazine.h"

#include <QStringList>

#include <memory>

// The open project with one page ("0") holding five blocks: text "0 0", audio "0 1", map
// "0 2", chart "0 3" and calendar "0 4". Every block's cached size equals its size, as the
// geometry editors keep it. Free objects for the commands that hold theirs: two styles and two
// font objects; the audio delegate carries two plugged font objects, "font" and "extra".
struct PropertyCommandFixture
{
    PropertyCommandFixture()
        : project(std::make_unique<CProject>(nullptr, true)),
          heldStyleA(CEnums::ObjectTypeNone), heldStyleB(CEnums::ObjectTypeNone),
          heldObjectA(0, nullptr), heldObjectB(0, nullptr)
    {
        page = new CPage(QStringLiteral("Cover"));
        project->magazine()->insertChild(page, -1);
        const CBlock::DelegateEnum kinds[] = {CBlock::DelegateArticle, CBlock::DelegateAudio,
                                              CBlock::DelegateGoogleMap, CBlock::DelegateCharts,
                                              CBlock::DelegateCalendar};
        for (CBlock::DelegateEnum kind : kinds) {
            auto* block = new CBlock(kind, page);
            block->setCachedWidth(block->width());
            block->setCachedHeight(block->height());
        }
        CGeneratedClass* audio = block(1)->delegate();
        auto* font = new CStyleFont(0, nullptr);
        font->setParent(audio);
        audio->plugObject(font, QStringLiteral("font"));
        auto* extra = new CStyleFont(0, nullptr);
        extra->setParent(audio);
        audio->plugObject(extra, QStringLiteral("extra"));
    }

    CBlock* block(int row) const { return qobject_cast<CBlock*>(page->childAt(row)); }
    CStyleMagazine* projectStyle() const { return project->magazine()->styleMagazine(); }

    std::unique_ptr<CProject> project;
    CPage* page = nullptr;
    CStyle heldStyleA;
    CStyle heldStyleB;
    CStyleFont heldObjectA;
    CStyleFont heldObjectB;
};

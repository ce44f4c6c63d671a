/*
 * Builds a project's content in nested loops, taking types, positions and style values from the
 * loop counters instead of random data, so separate runs measure like content.
 */
#pragma once

// The large project the persistence and project-file benchmarks share.

#include "CBlock.h"
#include "CBlockProcessor.h"
#include "CGenericMapModel.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CProject.h"
#include "CScriptAdaptor.h"
#include "CScriptEntry.h"
#include "CStyle.h"

namespace ProjectFill {

// 200 pages of 100 items, with own style values, map points and script entries.
inline void fill(CProject* project)
{
    for (int p = 0; p < 200; ++p) {
        auto* page = new CPage(QStringLiteral("Page %1").arg(p));
        project->magazine()->insertChild(page, -1);
        for (int i = 0; i < 100; ++i) {
            // The delegate types cycle through 0 to 26, so on each page types 0 to 18 come up four
            // times and the rest three times.
            auto* block = new CBlock(CBlock::DelegateEnum(i % 27), page);
            // The largest offsets are 0.49 and 0.78, so with this size no edge passes 0.69 or
            // 0.88.
            block->setGeometry(0.01 * (i % 50), 0.02 * (i % 40), 0.2, 0.1);
            block->setTitle(QStringLiteral("Item %1").arg(i));
            block->style()->setProperty(8, QStringLiteral("#80102030"));
            block->style()->setProperty(3, QString::number(i % 7));
            if (i % 10 == 0)
                block->processor()->mapModel()->addData(0.5, 0.5, QStringLiteral("k"), QString(), QStringLiteral("a.png"));
            // Items 0, 5, 10 and so on: 20 entries a page, 4,000 in all.
            if (i % 5 == 0) {
                CScriptEntry entry;
                entry.setSource(CScriptObject(CScriptObjectSpec(CEnums::ObjectTypeBlock, CEnums::SubObjectSelf), block->id()));
                entry.setTarget(CScriptObject(CScriptObjectSpec(CEnums::ObjectTypePage, CEnums::SubObjectSelf), page->id()));
                block->scriptAdaptor()->addEntry(entry);
            }
        }
    }
}

} // namespace ProjectFill

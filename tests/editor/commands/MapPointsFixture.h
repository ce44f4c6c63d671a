#pragma once

#include "CBlock.h"
#include "CBlockProcessor.h"
#include "CGenericMapModel.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CProject.h"

#include <QStringList>

#include <memory>

// The open project with one page holding two map blocks. A point reads in the tables as its
// text, followed by "@x,y" once moved, "#key" and "!file" when set: "p0 p1@0.25,0.5 p2#k".
struct MapPointsFixture
{
    MapPointsFixture() : project(std::make_unique<CProject>(nullptr, true))
    {
        page = new CPage(QStringLiteral("Map page"));
        project->magazine()->insertChild(page, -1);
        first = new CBlock(CBlock::DelegateGoogleMap, page);
        second = new CBlock(CBlock::DelegateGoogleMap, page);
    }

    static CGenericMapModel* points(CBlock* block) { return block->processor()->mapModel(); }

    // Points "p0" ... at (0, 0).
    static void fill(CBlock* block, int count)
    {
        for (int i = 0; i < count; ++i)
            points(block)->addData(0.0, 0.0, QString(), QStringLiteral("p%1").arg(i), QString());
    }

    static QString state(CBlock* block)
    {
        QStringList shown;
        const CGenericMapModel* model = points(block);
        for (int i = 0; i < model->count(); ++i) {
            const MapModelItem point = model->item(i);
            QString text = point.text;
            if (point.x != 0.0 || point.y != 0.0)
                text += QStringLiteral("@%1,%2").arg(point.x).arg(point.y);
            if (!point.key.isEmpty())
                text += QLatin1Char('#') + point.key;
            if (!point.file.isEmpty())
                text += QLatin1Char('!') + point.file;
            shown.append(text);
        }
        return shown.join(QLatin1Char(' '));
    }

    std::unique_ptr<CProject> project;
    CPage* page = nullptr;
    CBlock* first = nullptr;
    CBlock* second = nullptr;
};

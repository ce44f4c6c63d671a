#pragma once

#include <QCoreApplication>

// Actions of web and map blocks, carried out by their views (the page runs scripts and
// navigates; the map moves, marks and looks places up through the configured services).
class CWebMapActions
{
    Q_DECLARE_TR_FUNCTIONS(CWebMapActions)

public:
    static void registerHandlers();
};

#pragma once

#include <QCoreApplication>

// Actions of component blocks: the items by key in a runtime list (the map points stay as the
// author left them), the lifecycle actions raised as events for the component's QML, and
// Next, Prev and the Set rows passed to its view.
class CComponentActions
{
    Q_DECLARE_TR_FUNCTIONS(CComponentActions)

public:
    static void registerHandlers();
};

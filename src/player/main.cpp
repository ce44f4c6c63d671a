#include "CContentController.h"
#include "CMediaWarmup.h"
#include "CScreenMap.h"
#include "PlayerApplication.h"
#include "PlayerQuitOnSignal.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    CContentController::prepare(&app, CContentController::Player);
    CMediaWarmup::start();
    PlayerApplication player(&app);
    const PlayerQuitOnSignal quitOnSignal;
    CScreenMap::startIfWanted(&app);
    const int code = player.start(QCoreApplication::arguments());
    if (code != 0)
        return PlayerApplication::showFailure(code);
    const int result = app.exec();
    player.close();
    CContentController::shutdown();
    return result;
}

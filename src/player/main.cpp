#include "CContentController.h"
#include "CMemoryRelease.h"
#include "CMediaWarmup.h"
#include "CScreenMap.h"
#include "PlayerApplication.h"
#include "PlayerQuitOnSignal.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[])
{
    CMemoryRelease::keepLargeBlocksApart();
    QApplication app(argc, argv);
    CContentController::prepare(&app, CContentController::Player);
    PlayerApplication player(&app);
    const PlayerQuitOnSignal quitOnSignal;
    CScreenMap::startIfWanted(&app);
    const int code = player.start(QCoreApplication::arguments());
    if (code != 0)
        return PlayerApplication::showFailure(code);
    // Once the window stands, as the editor does: the media back end loads its many plugins under
    // the dynamic loader's lock, and begun before the window it held up the window's own.
    QTimer::singleShot(0, &app, [] { CMediaWarmup::start(); });
    const int result = app.exec();
    player.close();
    CContentController::shutdown();
    return result;
}

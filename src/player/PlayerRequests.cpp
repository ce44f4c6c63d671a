/*
 * Connects three signals of the script engine to what the player does about them. Printing goes to
 * the default printer, and a failure to start is reported back through the engine's actionRefused
 * signal. A file pick ends in answerFilePick, whether the path came from the dialog or from a
 * preset answer. Quitting goes straight to the application.
 */
#include "PlayerRequests.h"

#include "CMagazine.h"
#include "CProject.h"
#include "CScriptEngine.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

PlayerRequests::PlayerRequests(CScriptEngine* engine, QObject* parent) : QObject(parent), m_engine(engine)
{
    connect(engine, &CScriptEngine::printRequested, this, &PlayerRequests::print);
    connect(engine, &CScriptEngine::filePickRequested, this, &PlayerRequests::pick);
    // Queued, so the code that emits the signal finishes before the event loop runs the quit.
    connect(engine, &CScriptEngine::quitRequested, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

void PlayerRequests::print(const QImage& page)
{
    // The guarded pointer turns null once the engine is destroyed.
    if (!m_engine)
        return;
    // A project without a magazine is reported under id 0.
    const quint32 projectId = m_engine->project()->magazine() ? m_engine->project()->magazine()->id() : 0;
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (printer.isNull()) {
        emit m_engine->actionRefused(projectId, QStringLiteral("actionPrint"), QStringLiteral("no default printer"));
        return;
    }
    QPrinter device(printer);
    QPainter painter;
    if (!painter.begin(&device)) {
        emit m_engine->actionRefused(projectId, QStringLiteral("actionPrint"), QStringLiteral("the printer does not start"));
        return;
    }
    const QRect area = painter.viewport();
    // The page keeps its proportions: a 1000x1000 image on a 4000x6000 viewport becomes 4000x4000.
    const QSize size = page.size().scaled(area.size(), Qt::KeepAspectRatio);
    // Viewport and window together do the scaling: the window gives the painter the image's own
    // pixel coordinates, which map onto the fitted rectangle, so drawing at 0, 0 fills it.
    painter.setViewport(area.x(), area.y(), size.width(), size.height());
    painter.setWindow(page.rect());
    painter.drawImage(0, 0, page);
    painter.end();
}

void PlayerRequests::pick(int kind)
{
    if (!m_engine)
        return;
    QString path = m_pickAnswer;
    if (path.isEmpty()) {
        const bool video = kind == CScriptEngine::PickVideo;
        const QString folder = QStandardPaths::writableLocation(video ? QStandardPaths::MoviesLocation
                                                                      : QStandardPaths::PicturesLocation);
        const QString filter = video ? tr("Videos (*.mp4 *.webm *.ogv *.mkv *.mov *.avi)")
                                     : tr("Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp)");
        path = QFileDialog::getOpenFileName(nullptr, video ? tr("Choose a video") : tr("Choose a photo"), folder, filter);
    }
    // A cancelled dialog returns an empty path, which is passed on too, so the engine gets an
    // answer either way.
    m_engine->answerFilePick(path);
}

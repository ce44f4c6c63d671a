#pragma once

// What the editor benchmarks share: a script entry between two blocks, the save road's core, the
// pictures an author adds, and a main that runs the benchmarks in a widget application and lets
// the editor go before the core shuts down.

#include "CAppPaths.h"
#include "CBlock.h"
#include "CCacheController.h"
#include "CContentController.h"
#include "CEditor.h"
#include "CEnums.h"
#include "CMemoryRelease.h"
#include "CMagazine.h"
#include "CScriptEntry.h"
#include "CScriptObject.h"
#include "CScriptObjectSpec.h"
#include "CProject.h"
#include "PendingOperation.h"
#include "CVariables.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QPainter>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProgressDialog>
#include <QSGRendererInterface>
#include <QQuickWindow>
#include <QGuiApplication>
#include <QUrl>
#include <QQuickItem>
#include <QQuickView>
#include <QQmlEngine>
#include <QQmlContext>
#include <QSettings>
#include <QVector>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace EditorBench {

inline CScriptEntry blockEntry(quint32 source, quint32 target, uint delay)
{
    CScriptEntry e;
    e.setSource(CScriptObject(CScriptObjectSpec(CEnums::ObjectTypeBlock, CEnums::SubObjectSelf), source));
    e.setTarget(CScriptObject(CScriptObjectSpec(CEnums::ObjectTypeBlock, CEnums::SubObjectSelf), target));
    e.setDelay(delay);
    return e;
}

inline qint64 median(QVector<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// Runs the event loop until `done`; false after ten minutes.
inline bool waitFor(const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > 600000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return true;
}

// Waits for a cache-controller operation; true when it ended valid.
inline bool await(PendingOperation* operation)
{
    bool valid = false;
    QEventLoop loop;
    QObject::connect(operation, &PendingOperation::finished, &loop, [&](PendingOperation* finished) {
        valid = finished->isValid();
        loop.quit();
    });
    loop.exec();
    return valid;
}

// The open project's model file in the cache folder, which a save packs.
inline QString modelFile() { return CAppPaths::cachePath() + CVariables::magazineFilename(); }

// Saves the open project as `path` through the save road's core: the model, then the package.
inline bool saveAs(CEditor* editor, const QString& path)
{
    editor->magazine()->setSavedFormat(QCoreApplication::applicationVersion());
    return editor->project()->saveToFile(modelFile(), false) && await(editor->cacheController()->saveCacheFile(path));
}

// A photograph's stand-in, 640 by 480, its number drawn on a colour of its own, written as
// "picture<index>.jpg" into `folder`; returns its path.
inline QString writePicture(const QDir& folder, int index)
{
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(QColor::fromHsv((index * 70) % 360, 160, 220));
    QPainter painter(&image);
    painter.drawText(image.rect(), Qt::AlignCenter, QString::number(index));
    painter.end();
    const QString path = folder.filePath(QStringLiteral("picture%1.jpg").arg(index));
    image.save(path, "JPEG", 80);
    return path;
}

// Nothing is being saved, loaded or reset, and no progress shows.
inline bool editorIdle(CEditor* editor)
{
    return editor->cacheController()->currentOperation() == CCacheController::Idle
           && !editor->cacheProgressDialog()->isVisible() && !editor->project()->isResetInProgress();
}

// The core started for the editor with its settings in `settingsFolder`, and an editor window
// shown over it: no first-run wizard and no update check during the measurement.
inline std::unique_ptr<CEditor> startEditor(const QString& settingsFolder)
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder);
    CContentController::prepare(QCoreApplication::instance(), CContentController::Editor);
    // After prepare, which names the settings file.
    QSettings().setValue(QStringLiteral("firstRun"), true);
    QSettings().setValue(QStringLiteral("checkUpdate"), false);
    CContentController::init(CContentController::Editor, QCoreApplication::instance(), nullptr);
    auto editor = std::make_unique<CEditor>(nullptr);
    editor->resize(1000, 700);
    editor->show();
    return editor;
}

// A kind of block and how many of it a page gets.
struct BlockKind
{
    CBlock::DelegateEnum type;
    const char* subType;
    int count;
};

// Adds `kinds` to page 1 one by one through the editor's own command, as an author adds them,
// waiting for `idle` after each; true when the page holds `total` items at the end.
inline bool addBlocksToFirstPage(CEditor* editor, const QVector<BlockKind>& kinds, int total,
                                 const std::function<bool()>& idle)
{
    for (const BlockKind& kind : kinds) {
        for (int i = 0; i < kind.count; ++i) {
            editor->setSelectedPath(QStringLiteral("1"));
            editor->addBlock(kind.type, QLatin1String(kind.subType));
            if (!waitFor(idle))
                return false;
        }
    }
    return editor->magazine()->childAt(1)->childCount() == total;
}

// Duplicates page 1 with the tree's Duplicate until the project has `pages` pages besides the master.
inline bool duplicateFirstPageTo(CEditor* editor, int pages, const std::function<bool()>& idle)
{
    while (editor->magazine()->childCount() - 1 < pages) {
        editor->setSelectedPath(QStringLiteral("1"));
        editor->duplicateItem();
        QCoreApplication::processEvents();
    }
    return waitFor(idle);
}

// Without a display the live view draws in software, as on a machine without a graphics card.
inline void drawInSoftwareWithoutDisplay()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
}

// The editor with the program's own live view, as its main() makes it.
inline std::unique_ptr<CEditor> startShownEditor(const QString& settingsFolder)
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder);
    CContentController::prepare(QCoreApplication::instance(), CContentController::Editor);
    QSettings().setValue(QStringLiteral("firstRun"), true);
    QSettings().setValue(QStringLiteral("checkUpdate"), false);
    CContentController::deferSceneStart();
    CContentController::init(CContentController::Editor, QCoreApplication::instance(), nullptr);
    auto made = std::make_unique<CEditor>(nullptr);
    QQmlEngine* engine = CContentController::m_instance->qmlEngine();
    engine->rootContext()->setContextProperty(QStringLiteral("editor"), made.get());
    made->resize(1600, 1000);
    made->show();
    CContentController::startScenes();
    auto* view = new QQuickView(engine, nullptr);
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->setSource(QUrl(QStringLiteral("qrc:/qml/editor.qml")));
    CContentController::setView(view);
    made->setViewer(view);
    return made;
}

inline void stopShownEditor(std::unique_ptr<CEditor>& shown)
{
    if (QQuickView* view = CContentController::view())
        view->setSource(QUrl());
    CContentController::setView(nullptr);
    shown.reset();
    CContentController::shutdown();
}

// `releaseEditor` drops the benchmarks' editor before the core is shut down.
inline int run(int argc, char** argv, const std::function<void()>& releaseEditor)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    releaseEditor();
    CContentController::shutdown();
    return 0;
}

// No image in the visual tree below `item` is still loading, and no page view still waits for
// its items' views (the scene's delegates have no object parent to find them by).
inline bool imagesSettled(QQuickItem* item)
{
    if (item->inherits("QQuickImageBase") && item->property("status").toInt() == 2)
        return false;
    if (item->property("viewsLoading").toInt() > 0)
        return false;
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children)
        if (!imagesSettled(child))
            return false;
    return true;
}

// Runs a memory release of the editor now and waits for its end (its scenes' next frames and the
// trims after them): what the allocator kept of what went is back with the system.
inline void releaseMemory()
{
    CMemoryRelease* release = CContentController::m_instance->memoryRelease();
    if (!release)
        return;
    bool released = false;
    const QMetaObject::Connection ended =
        QObject::connect(release, &CMemoryRelease::released, [&released] { released = true; });
    release->release();
    waitFor([&released] { return released; });
    QObject::disconnect(ended);
}

// Answers the next message box with `button`, as the author would.
inline void answerNextBox(QMessageBox::StandardButton button)
{
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, button] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        timer->stop();
        timer->deleteLater();
        box->button(button)->click();
    });
    timer->start(20);
}

} // namespace EditorBench

#pragma once

// Small helpers shared by the tests.

#include <QByteArray>
#include <QColor>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMap>
#include <QPixmap>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QProcess>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QScreen>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTest>
#include <atomic>
#include <memory>

namespace TestHelpers {

// Updates `window` and waits until it has drawn what it shows now: the swap of a frame whose
// scene went over the items after this call. A frame already synchronised when it is called may
// still be on the render thread (a large texture in software takes a while under load) and swap
// after: that swap is not the one waited for. Both signals come from the render thread where
// there is one, so a QSignalSpy on them is appended to there while the test's thread reads or
// destroys it; this keeps its state in an atomic the connections share, and a signal emitted
// after the wait writes to nothing freed.
inline bool nextFrame(QQuickWindow* window, int timeoutMs = 10000)
{
    // 0: waiting for a sync; 1: synchronised since the call; 2: that frame swapped.
    const auto state = std::make_shared<std::atomic<int>>(0);
    QObject context;
    // No sync runs while this thread runs (the render thread synchronises with it blocked), so
    // the next one takes the items as they are now.
    QObject::connect(window, &QQuickWindow::beforeSynchronizing, &context, [state] {
        int waiting = 0;
        state->compare_exchange_strong(waiting, 1);
    }, Qt::DirectConnection);
    QObject::connect(window, &QQuickWindow::frameSwapped, &context, [state] {
        int synced = 1;
        state->compare_exchange_strong(synced, 2);
    }, Qt::DirectConnection);
    window->update();
    return QTest::qWaitFor([&state] { return state->load() == 2; }, timeoutMs);
}

// Counts the times `window` emits `signal`: by default its swapped frames. These signals come
// from the render thread where there is one, so a QSignalSpy on them is appended to there while
// the test's thread reads or destroys it. The count is an atomic the connection shares: it is
// right as soon as the signal has been emitted (after the window's earlier direct connections,
// before its later ones), and a signal emitted while the counter goes away writes to nothing freed.
class FrameCounter
{
public:
    explicit FrameCounter(QQuickWindow* window, void (QQuickWindow::*signal)() = &QQuickWindow::frameSwapped)
        : m_connection(QObject::connect(window, signal, window, [count = m_count] { ++*count; },
                                        Qt::DirectConnection))
    {
    }
    ~FrameCounter() { QObject::disconnect(m_connection); }
    FrameCounter(const FrameCounter&) = delete;
    FrameCounter& operator=(const FrameCounter&) = delete;

    int count() const { return m_count->load(); }

private:
    const std::shared_ptr<std::atomic<int>> m_count = std::make_shared<std::atomic<int>>(0);
    const QMetaObject::Connection m_connection;
};

// How far a drawn colour is from `expected`, channel by channel.
inline int colourDistance(const QColor& seen, const QColor& expected)
{
    return qAbs(seen.red() - expected.red()) + qAbs(seen.green() - expected.green())
        + qAbs(seen.blue() - expected.blue());
}

// Names (relative) and content hashes of every file below a folder.
inline QMap<QString, QByteArray> folderListing(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        file.open(QIODevice::ReadOnly);
        files.insert(QDir(folder).relativeFilePath(file.fileName()),
                     QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5));
    }
    return files;
}

// The first item with this object name in the visual tree below `root` (views place scene
// items there, not always among the QObject children).
inline QQuickItem* findItem(QQuickItem* root, const QString& objectName)
{
    if (!root)
        return nullptr;
    if (root->objectName() == objectName)
        return root;
    const QList<QQuickItem*> children = root->childItems();
    for (QQuickItem* child : children) {
        if (QQuickItem* found = findItem(child, objectName))
            return found;
    }
    return nullptr;
}

// The busy frames of heavy views still loading, anywhere in the visual tree below `item`.
inline int busyFrames(QQuickItem* item)
{
    int pending = item->objectName() == QLatin1String("busyFrame") && item->isVisible() ? 1 : 0;
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children)
        pending += busyFrames(child);
    return pending;
}

// The editor's live view on `engine`, with `editor` as its "editor"; the caller owns it and
// checks its status.
inline QQuickView* editorView(QQmlEngine* engine, QObject* editor)
{
    engine->rootContext()->setContextProperty(QStringLiteral("editor"), editor);
    auto* view = new QQuickView(engine, nullptr);
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->setSource(QUrl(QStringLiteral("qrc:/qml/editor.qml")));
    return view;
}

// The root item of a scene made from `qml` on `engine` (its own components resolved beside `name`
// in the resources); null, with the component's error in `error`, when it does not load.
inline QQuickItem* createScene(QQmlEngine* engine, const char* qml, const QString& name, QString* error)
{
    QQmlComponent component(engine);
    component.setData(qml, QUrl(QStringLiteral("qrc:/qml/") + name));
    auto* root = qobject_cast<QQuickItem*>(component.create());
    if (!root)
        *error = component.errorString();
    return root;
}

// A scene made from `qml` (as createScene makes it) shown in its own 800 x 600 window.
struct ShownScene
{
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<QQuickItem> root;

    // False, with the reason in `error`, when the scene does not load or the window never shows.
    bool show(QQmlEngine* engine, const char* qml, const QString& name, QString* error)
    {
        root.reset(createScene(engine, qml, name, error));
        if (!root)
            return false;
        window = std::make_unique<QQuickWindow>();
        window->resize(800, 600);
        root->setParentItem(window->contentItem());
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get())) {
            *error = QStringLiteral("the window was never shown");
            return false;
        }
        return true;
    }

    // The scene goes before its window.
    void reset()
    {
        root.reset();
        window.reset();
    }
};

// The folder that keeps a test's screenshots (QUILLORA_ARTEFACTS, set for the tests run under Xvfb).
inline QString artefacts()
{
    const QString folder =
        qEnvironmentVariable("QUILLORA_ARTEFACTS", QDir::tempPath() + QStringLiteral("/artefacts"));
    QDir().mkpath(folder);
    return folder;
}

// Keeps the warnings the program writes while it lives; every message still goes on to the
// handler before it. The last ones stay readable after it has gone.
class WarningCollector
{
public:
    WarningCollector()
    {
        warnings().clear();
        previous() = qInstallMessageHandler(&WarningCollector::handle);
    }
    ~WarningCollector() { qInstallMessageHandler(previous()); }
    WarningCollector(const WarningCollector&) = delete;
    WarningCollector& operator=(const WarningCollector&) = delete;

    static QStringList& warnings()
    {
        static QStringList list;
        return list;
    }

private:
    static QtMessageHandler& previous()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (type == QtWarningMsg)
            warnings() << message;
        if (previous())
            previous()(type, context, message);
    }
};

// The whole display saved as `name` among the artefacts; also returned.
inline QImage screenshot(const QString& name)
{
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
    shot.save(artefacts() + QLatin1Char('/') + name);
    return shot.toImage();
}

// A window manager on the test's display for as long as it lives: bare Xvfb neither maximises
// windows nor shows them full screen.
class WindowManager
{
public:
    // Empty when it runs; otherwise what is wrong.
    QString start()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty())
            return QStringLiteral("openbox is missing: run scripts/setup-deps.sh");
        m_process.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        if (!m_process.waitForStarted())
            return QStringLiteral("openbox did not start: ") + m_process.errorString();
        QTest::qWait(1000);
        return QString();
    }

    ~WindowManager()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(3000))
            m_process.kill();
        m_process.waitForFinished(1000);
    }

private:
    QProcess m_process;
};

} // namespace TestHelpers

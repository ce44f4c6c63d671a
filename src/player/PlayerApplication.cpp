/*
 * Builds the player around the core's single CContentController and takes it apart again. start()
 * installs the translations, initializes the core, gives its QML engine the caching network
 * factory, loads the scene into the view, and then connects the event filters, the window sizing
 * and the exit guard. It stops with a code when the core or the scene is not ready. close()
 * deletes the view with its sizing, while the network factory stays until the destructor, which
 * first takes it back from the engine.
 */
#include "PlayerApplication.h"

#include "CApplicationEventFilter.h"
#include "CContentController.h"
#include "CDiskCacheNetworkFactory.h"
#include "CLiveEvents.h"
#include "CPageTurner.h"
#include "CQuickView.h"
#include "CViewerEventsFilter.h"
#include "LoadingHelper.h"
#include "PlayerExitGuard.h"
#include "PlayerStartup.h"
#include "PlayerWindow.h"
#include "PlayerRequests.h"
#include "CMagazine.h"
#include "CProject.h"
#include "CScriptEngine.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QFileOpenEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QQmlEngine>
#include <QQuickItem>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QTranslator>

PlayerApplication::PlayerApplication(QApplication* app) : QObject(app), m_app(app) {}

PlayerApplication::~PlayerApplication()
{
    // This filter is created without a parent, so it is removed and deleted by hand; it is null
    // when start() ended early.
    if (m_applicationFilter)
        m_app->removeEventFilter(m_applicationFilter);
    delete m_applicationFilter;
    CContentController* controller = CContentController::m_instance;
    // The factory goes with this object while the engine may live on, so the engine's pointer to
    // it is cleared. A different factory set in the meantime is left alone.
    if (m_networkFactory && controller && controller->qmlEngine()
        && controller->qmlEngine()->networkAccessManagerFactory() == m_networkFactory.data())
        controller->qmlEngine()->setNetworkAccessManagerFactory(nullptr);
}

void PlayerApplication::close()
{
    // Makes a second call harmless, as well as a call after a start that failed before the view
    // was made.
    if (!m_view)
        return;
    if (CContentController* controller = CContentController::m_instance)
        controller->setScriptingSuspended(true);
    // The window's sizing goes with the view it sizes.
    delete m_window;
    m_window = nullptr;
    delete m_view;
    m_view = nullptr;
}

int PlayerApplication::showFailure(int code)
{
    // Style and palette are set for the whole application, not just for this box.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QPalette(QColor(QStringLiteral("#444"))));
    QMessageBox box(QMessageBox::NoIcon, QApplication::translate("QApplication", "Quillora: Unable to init", "Viewer"),
                    CContentController::getErrorText(CContentController::InitCodes(code)));
    box.setTextFormat(Qt::RichText);
    box.exec();
    return -1;
}

int PlayerApplication::start(const QStringList& args)
{
    // Only the exact name "ru_RU" selects Russian; any other locale gets the English files.
    const bool russian = QLocale::system().name() == QLatin1String("ru_RU");
    m_playerTranslator = new QTranslator(this);
    m_qtTranslator = new QTranslator(this);
    // Installed before the scene loads, because texts QML has already translated do not change by
    // themselves when a translator is added later.
    if (m_playerTranslator->load(QCoreApplication::applicationDirPath() + QLatin1Char('/')
                                 + (russian ? QStringLiteral("magazine_ru.qm") : QStringLiteral("magazine_en.qm"))))
        QCoreApplication::installTranslator(m_playerTranslator);
    m_qtTranslator->load(QStringLiteral("qt_") + (russian ? QStringLiteral("ru_RU") : QStringLiteral("en_US")),
                         QLibraryInfo::location(QLibraryInfo::TranslationsPath));
    // Installed whether or not load() succeeded; an empty translator has no texts and changes
    // nothing.
    QCoreApplication::installTranslator(m_qtTranslator);

    const int code = CContentController::init(CContentController::Player, m_app, nullptr);
    if (code != 0)
        return code;
    CContentController* controller = CContentController::m_instance;

    // Set before the engine first goes to the network; the project's size comes with the project.
    CMagazine* magazine = controller->magazine();
    m_networkFactory.reset(new CDiskCacheNetworkFactory(
        QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/network")));
    m_networkFactory->setMaximumMegabytes(magazine->projectCacheSize());
    controller->qmlEngine()->setNetworkAccessManagerFactory(m_networkFactory.data());
    CDiskCacheNetworkFactory* networkFactory = m_networkFactory.data();
    // With `this` as the context, the connection ends with the object that owns the factory, so
    // the bare pointer in the lambda is not used after it.
    connect(magazine, &CMagazine::projectCacheSizeChanged, this,
            [networkFactory](int megabytes) { networkFactory->setMaximumMegabytes(megabytes); });

    m_view = new CQuickView(controller->qmlEngine(), nullptr);
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    m_view->setTitle(controller->appTitle());
    m_view->setSource(QUrl(QStringLiteral("qrc:/qml/viewer.qml")));
    const QQuickView::Status status = m_view->status();
    CContentController::setView(m_view);
    if (status != QQuickView::Ready)
        return CContentController::SceneNotReady;

    // A child of the view, so it is deleted together with it in close().
    auto* filter = new CViewerEventsFilter(m_view);
    filter->setPointersModel(controller->pointersModel());
    m_view->installEventFilter(filter);

    m_applicationFilter = new CApplicationEventFilter();
    m_app->installEventFilter(m_applicationFilter);
    // The view is both captured and the context of the connection below: once close() deletes it,
    // file events no longer reach the lambda.
    CQuickView* view = m_view;
    connect(m_applicationFilter, &CApplicationEventFilter::fileEvent, view, [view](const QString& file) {
        if (QQuickItem* root = view->rootObject())
            root->setProperty("packageFile", file);
    });
    connect(m_applicationFilter, &CApplicationEventFilter::urlEvent, filter, &CViewerEventsFilter::handleURL);
    connect(m_applicationFilter, &CApplicationEventFilter::urlEvent, this, [controller](const QUrl& url) {
        if (CLiveEvents* live = CLiveEvents::of(controller->project()->scriptEngine()))
            live->receiveUrl(url);
    });
    connect(m_app, &QGuiApplication::applicationStateChanged, &CContentController::onApplicationStateChanged);

    const QString file = PlayerStartup::fileToOpen(args, QCoreApplication::applicationDirPath());
    // A file from the command line takes the way of one opened through the system: past the
    // application filter above and into the root item's packageFile. It is posted, not sent, so it
    // arrives from the event loop, after the connections to loadingFinished below are made.
    if (!file.isEmpty())
        QCoreApplication::postEvent(m_app, new QFileOpenEvent(file));

    m_view->setFlags(Qt::Window | Qt::FramelessWindowHint);
    const QRect desktop = QApplication::desktop()->geometry();
    // A centered square to start with, until the loading report picks the window mode: on a
    // desktop of 1920 by 1080 its corner is at (704, 284).
    m_view->setGeometry((desktop.width() - 512) / 2, (desktop.height() - 512) / 2, 512, 512);
    m_view->show();

    m_helper = new LoadingHelper(this);
    QObject* root = m_view->rootObject();
    if (PlayerStartup::isPreviewMode(args)) {
        // Connected by name because loadingFinished belongs to the QML root item and has no C++
        // member to point to.
        connect(root, SIGNAL(loadingFinished(int, int, int, bool)), m_helper,
                SLOT(setWindowSizePreview(int, int, int, bool)));
        controller->setAppPreviewEditor(true);
        // value() gives an empty string when there is no argument 8, where at() would require it
        // to exist.
        PlayerStartup::applyTestUser(args.value(8), controller->magazine());
    } else {
        connect(root, SIGNAL(loadingFinished(int, int, int, bool)), m_helper, SLOT(setWindowSize(int, int, int, bool)));
    }
    m_window = new PlayerWindow(m_view, args, this);
    // Hash and idle time are handed over as functions, since the file posted above has not been
    // opened yet; the guard reads them when it needs them. Qt calls the filter installed last
    // first, so the guard sees a close before the viewer filter does.
    m_exitGuard = new PlayerExitGuard(m_view, [magazine] { return magazine->applicationPasswordHash(); }, this);
    m_exitGuard->setIdleSeconds([magazine] { return CPageTurner::screensaverSeconds(magazine); });
    m_window->connectTo(m_helper);
    if (CScriptEngine* engine = controller->project() ? controller->project()->scriptEngine() : nullptr)
        new PlayerRequests(engine, this);
    return 0;
}

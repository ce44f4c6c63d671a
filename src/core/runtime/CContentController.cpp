#include "CContentController.h"

#include "CMemoryRelease.h"

#include "CoreLogging.h"
#include "CUserQmlContext.h"

#include "CAppPaths.h"
#include "CBase.h"
#include "CCacheController.h"
#include "CCacheFonts.h"
#include "CCacheJobs.h"
#include "CMagazine.h"
#include "CPackageOpener.h"
#include "CPage.h"
#include "CProject.h"
#include "CSqlActionsProcessor.h"
#include "CSqlUpdateInformator.h"
#include "CWebEngineGpu.h"
#include "CX11EventSieve.h"
#include "CWebModule.h"
#include "CStyleFont.h"
#include "CLogger.h"
#include "CObjectPropertySelector.h"
#include "CPointersModel.h"
#include "CQmlDocumentProxy.h"
#include "CSceneHelper.h"
#include "CScriptEngine.h"
#include "CSessionLock.h"
#include "CVariables.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickView>
#include <QSettings>

namespace {

// QtWebEngine inside QML needs shared OpenGL contexts before the application object
// exists, earlier than any call into the controller can run, so the library sets it
// as soon as it is loaded.
const bool g_sharedContexts = [] {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    return true;
}();

// GStreamer's media service makes a window and a widget video control for every player, and
// without a named sink each of them tries every overlay sink in turn (kmssink opening DRM
// devices, with retries) on the thread that creates the player: seconds per audio or video
// block. The views draw video through VideoOutput only, so those controls just get Qt's own
// first choice on X11, made without the trial; an author's setting in the environment stays.
const bool g_environment = [] {
    for (const char* name : {"QT_GSTREAMER_WINDOW_VIDEOSINK", "QT_GSTREAMER_WIDGET_VIDEOSINK"}) {
        if (!qEnvironmentVariableIsSet(name))
            qputenv(name, "xvimagesink");
    }
    // Choosing an audio output tries the JACK sink too, whose client would start a JACK server
    // and wait for it: a player plays through a running sound server or not at all.
    if (!qEnvironmentVariableIsSet("JACK_NO_START_SERVER"))
        qputenv("JACK_NO_START_SERVER", "1");
    // QtWebEngine sets this Mesa option when it starts, usually while a scene's render thread is
    // drawing, and the GL driver reads the environment as it draws. Adding a variable then moves
    // the environment under that reader, which crashes it; set to the same value here, while the
    // process has one thread, the later write only replaces it in place.
    if (!qEnvironmentVariableIsSet("force_s3tc_enable"))
        qputenv("force_s3tc_enable", "true");
    // For the same reason the web engine's flags have their place now; prepare() fills it in
    // once it can ask OpenGL for its renderer (CWebEngineGpu).
    if (!qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", QByteArray());
    return true;
}();

const char* const kVersion = "2.2.0124.21";

} // namespace

CContentController* CContentController::m_instance = nullptr;
CBase* CContentController::m_currentPage = nullptr;
QPointer<QQuickView> CContentController::s_view;
bool CContentController::s_sceneStartDeferred = false;

CContentController::CContentController(QObject* parent) : QObject(parent) {}

CContentController::~CContentController() = default;

void CContentController::prepare(QCoreApplication* app, CContentController::AppMode mode)
{
    Q_UNUSED(g_sharedContexts)
    Q_UNUSED(g_environment)
    if (!QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts))
        qCWarning(lcController) << "Qt::AA_ShareOpenGLContexts is not set; web views in QML will fail";
    CWebEngineGpu::chooseBeforeStart();
    CX11EventSieve::install(app);
    if (!m_instance)
        m_instance = new CContentController(nullptr);
    m_instance->m_appMode = mode;
    if (mode == Player) {
        QCoreApplication::setOrganizationName(QStringLiteral("QuilloraUser"));
        QCoreApplication::setApplicationName(QStringLiteral("QuilloraPlayer"));
    } else {
        QCoreApplication::setOrganizationName(QStringLiteral("Quillora"));
        QCoreApplication::setApplicationName(QStringLiteral("Quillora"));
    }
    QCoreApplication::setApplicationVersion(version());
}

QString CContentController::version() { return QString::fromLatin1(kVersion); }

int CContentController::init(CContentController::AppMode mode, QCoreApplication* app, QObject* parent)
{
    if (!m_instance)
        prepare(app, mode);
    CContentController* self = m_instance;
    if (self->m_engine)
        return Success; // already running
    if (parent)
        self->setParent(parent);
    self->m_appMode = mode;

    bool forcedOk = false;
    const int forced = qEnvironmentVariableIntValue("QUILLORA_CORE_FAIL_INIT", &forcedOk);
    if (forcedOk && forced != Success) {
        qCWarning(lcController) << "init refused on request, code" << forced;
        return forced;
    }

    if (QSettings().value(QStringLiteral("basicRenderLoop"), false).toBool())
        qputenv("QSG_RENDER_LOOP", "basic");

    if (!CAppPaths::createAll())
        return CannotCreateFolders;

    CObjectPropertySelector::instance();
    self->m_project = new CProject(self, true);
    connect(self->m_project, &CProject::activated, self, &CContentController::reloadCustomFonts);
    connect(self->m_project, &CProject::resetInProgressChanged, self, [self](bool inProgress) {
        if (inProgress)
            self->clearCurrentPage();
    });
    CSqlActionsProcessor::instance();
    CSqlUpdateInformator::instance();
    // The displayed page comes from the open magazine, which stays the same object for the run.
    CMagazine* magazine = self->m_project->magazine();
    self->setPageSource([magazine](int index) { return static_cast<CBase*>(magazine->pageAtAbs(index)); },
                        [magazine] { return magazine->pageCountAbs(); });
    self->m_cacheController = new CCacheController(self);
    self->m_pointersModel = new CPointersModel(self);
    self->m_engine = new QQmlEngine(self);
    self->m_memoryRelease = new CMemoryRelease(self->m_project, self->m_engine, self);
    CLogger::instance()->attach(self->m_engine);
    self->m_engine->rootContext()->setContextProperty(QStringLiteral("pointersModel"), self->m_pointersModel);
    self->m_engine->rootContext()->setContextProperty(QStringLiteral("appPaths"), CAppPaths::instance());
    self->m_engine->rootContext()->setContextProperty(QStringLiteral("contentController"), self);
    self->m_engine->rootContext()->setContextProperty(QStringLiteral("controller"), self);
    // The scenes reach styles, contents, media and the displayed page through "scene".
    self->m_engine->rootContext()->setContextProperty(QStringLiteral("scene"),
                                                      new CSceneHelper(self, self->m_engine));
    self->m_project->scriptEngine()->setController(self);
    if (!s_sceneStartDeferred)
        startScenes();

    // Keep this the last step: an init that fails earlier leaves a crashed session's stale
    // lock in place, and only a fully started editor owns the cache folder.
    if (mode != Player) {
        const int lockCode = self->takeSessionLock();
        if (lockCode != Success) {
            self->undoInit();
            return lockCode;
        }
    }
    return Success;
}

void CContentController::deferSceneStart() { s_sceneStartDeferred = true; }

void CContentController::startScenes()
{
    CContentController* self = m_instance;
    if (!self || !self->m_engine || self->m_scenesStarted)
        return;
    self->m_scenesStarted = true;
    // Before any scene can make a web view: the library declares the media scheme as it loads.
    CWebModule::load();
    // Scripts reach the open magazine as "document" and follow the displayed page.
    CQmlDocumentProxy::install(self->m_engine, self->m_project->magazine());
}

int CContentController::takeSessionLock()
{
    auto* lock = new CSessionLock(CAppPaths::cachePath() + CSessionLock::fileName());
    switch (lock->acquire()) {
    case CSessionLock::Taken:
        m_sessionLock = lock;
        m_cacheController->setDirty(lock->wasStale());
        return Success;
    case CSessionLock::Live:
        delete lock;
        return CacheLocked;
    case CSessionLock::Failed:
        break;
    }
    delete lock;
    return CannotCreateFolders;
}

void CContentController::undoInit()
{
    delete m_memoryRelease;
    m_memoryRelease = nullptr;
    delete m_engine;
    m_engine = nullptr;
    delete m_pointersModel;
    m_pointersModel = nullptr;
    delete m_cacheController;
    m_cacheController = nullptr;
    delete m_project;
    m_project = nullptr;
}

QString CContentController::getErrorText(CContentController::InitCodes code)
{
    QString detail;
    switch (code) {
    case Success:
        return QString();
    case CannotCreateFolders:
        detail = tr("The application folders could not be created. Check that your home folder is writable.");
        break;
    case CacheLocked:
        detail = tr("The project cache is in use by another running copy of Quillora. Close it and try again.");
        break;
    case QmlEngineFailed:
        detail = tr("The QML engine could not be started.");
        break;
    case SceneNotReady:
        detail = tr("The scene could not be loaded.");
        break;
    case ForcedFailure:
        detail = tr("Start-up was stopped on request (QUILLORA_CORE_FAIL_INIT).");
        break;
    }
    if (detail.isEmpty())
        detail = tr("Unknown error %1.").arg(int(code));
    return QStringLiteral("<h3>%1</h3><p>%2</p>").arg(tr("The content engine could not be started."), detail);
}

void CContentController::setView(QQuickView* view) { s_view = view; }

QQuickView* CContentController::view() { return s_view.data(); }

void CContentController::shutdown()
{
    if (!m_instance)
        return;
    CCacheFonts::interruptAll();
    if (m_instance->m_cacheController)
        m_instance->m_cacheController->stop();
    // A program that ends on purpose leaves nothing of its project in the cache: the player's copy
    // of the package it showed may be gigabytes, and what the editor leaves there would be taken
    // for part of the next project. The editor empties only the cache it holds the lock of.
    if (m_instance->m_appMode == Player || m_instance->m_sessionLock)
        emptyCache();
    if (m_instance->m_sessionLock) {
        // A deliberately closed session leaves nothing to restore.
        QFile::remove(CAppPaths::cachePath() + CVariables::autosaveFilename());
        // With the name of its project file beside it (CAutosaver).
        QFile::remove(CAppPaths::cachePath() + CVariables::autosaveFilename() + QStringLiteral(".project"));
        delete m_instance->m_sessionLock;
        m_instance->m_sessionLock = nullptr;
    }
    // Document objects and the engine stay alive until the process ends: the editor's
    // destructors still reach them after the event loop.
}

bool CContentController::emptyCache()
{
    // Open SQLite connections on the folder's databases would keep the deleted files.
    CSqlActionsProcessor::instance()->removeConnections();
    const CCacheJobs::Result removed = CCacheJobs::cleanup(CAppPaths::cachePath(), {});
    if (!removed.ok)
        qCWarning(lcController) << "the cache stays:" << removed.error;
    return removed.ok;
}

void CContentController::onApplicationStateChanged(Qt::ApplicationState state)
{
    if (!m_instance || m_instance->m_applicationState == state)
        return;
    m_instance->m_applicationState = state;
    emit m_instance->applicationStateChanged(state);
}

QQmlEngine* CContentController::qmlEngine() const { return m_engine; }

QQmlContext* CContentController::createUserContext() const
{
    return m_engine ? CUserQmlContext::create(m_engine->rootContext()) : nullptr;
}
CProject* CContentController::project() const { return m_project; }
CMagazine* CContentController::magazine() const { return m_project ? m_project->magazine() : nullptr; }
CCacheController* CContentController::cacheController() const { return m_cacheController; }
CMemoryRelease* CContentController::memoryRelease() const { return m_memoryRelease; }
CPointersModel* CContentController::pointersModel() const { return m_pointersModel; }

QString CContentController::appTitle() const { return QStringLiteral("Quillora"); }

QString CContentController::docsDomain() const
{
    QString domain = qEnvironmentVariable("QUILLORA_DOCS_DOMAIN");
    if (domain.isEmpty())
        domain = serviceAddress(QStringLiteral("docs"));
    while (domain.endsWith(QLatin1Char('/')))
        domain.chop(1);
    return domain;
}

QString CContentController::serviceAddress(const QString& key) const { return CAppPaths::serviceAddress(key); }

QString CContentController::currentPath() const { return m_currentPage ? m_currentPage->path() : QString(); }

void CContentController::clearCurrentPage()
{
    if (!m_currentPage)
        return;
    disconnect(m_currentPageConnection);
    m_currentPage = nullptr;
    m_currentPageNumber = -1;
    m_pageChangeAnimated = false;
    emit currentPathChanged(QString());
}

bool CContentController::showObjectById(quint32 id, bool animate)
{
    CProject* owner = m_project;
    CBase* object = owner ? owner->baseById(id) : nullptr;
    CPage* page = qobject_cast<CPage*>(object);
    if (!page) {
        for (CBase* above = object ? object->parentBase() : nullptr; above && !page; above = above->parentBase())
            page = qobject_cast<CPage*>(above);
    }
    if (!page || !m_pageAt || !m_pageCount)
        return false;
    for (int i = 0; i < m_pageCount(); ++i) {
        if (m_pageAt(i) == page) {
            setCurrentPageNumber(i, animate);
            return true;
        }
    }
    return false;
}

void CContentController::setPageSource(std::function<CBase*(int)> pageAt, std::function<int()> pageCount)
{
    m_pageAt = std::move(pageAt);
    m_pageCount = std::move(pageCount);
}

void CContentController::setCurrentPageNumber(int absIndex, bool animate)
{
    if (!m_pageAt || !m_pageCount || absIndex < 0 || absIndex >= m_pageCount())
        return;
    m_pageChangingInProgress = true;
    emit pageChangingInProgressChanged(true);
    disconnect(m_currentPageConnection);
    m_currentPage = m_pageAt(absIndex);
    m_currentPageNumber = absIndex;
    m_pageChangeAnimated = animate;
    if (auto* page = qobject_cast<CPage*>(m_currentPage))
        m_currentPageConnection = connect(page, &CPage::pageDestroyed, this, [this] { clearCurrentPage(); });
    emit currentPathChanged(currentPath());
    m_pageChangingInProgress = false;
    emit pageChangingInProgressChanged(false);
}

void CContentController::openPackage(const QString& path)
{
    if (!m_packageOpener) {
        m_packageOpener = new CPackageOpener(this);
        connect(m_packageOpener, &CPackageOpener::packageOpened, this, &CContentController::packageOpened);
        connect(m_packageOpener, &CPackageOpener::packageOpenFailed, this, &CContentController::packageOpenFailed);
    }
    m_packageOpener->open(path);
}

void CContentController::setAppMode(CContentController::AppMode mode)
{
    if (m_appMode == mode)
        return;
    m_appMode = mode;
    emit appModeChanged(mode);
}

void CContentController::setAppPreviewEditor(bool preview)
{
    if (m_appPreviewEditor == preview)
        return;
    m_appPreviewEditor = preview;
    emit appPreviewEditorChanged(preview);
}

void CContentController::setScriptingSuspended(bool suspended)
{
    if (m_scriptingSuspended == suspended)
        return;
    m_scriptingSuspended = suspended;
    emit scriptingSuspendedChanged(suspended);
}

void CContentController::setDisplayFont(const QString& family)
{
    if (m_displayFont == family)
        return;
    m_displayFont = family;
    if (this == m_instance)
        CStyleFont::setDisplayFamilies(m_displayFont, m_displayFontSerif);
    emit displayFontChanged(family);
}

void CContentController::setDisplayFontSerif(const QString& family)
{
    if (m_displayFontSerif == family)
        return;
    m_displayFontSerif = family;
    if (this == m_instance)
        CStyleFont::setDisplayFamilies(m_displayFont, m_displayFontSerif);
    emit displayFontSerifChanged(family);
}

void CContentController::unloadCustomFonts()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    for (int id : qAsConst(m_customFontIds))
        QFontDatabase::removeApplicationFont(id);
    m_customFontIds.clear();
}

void CContentController::reloadCustomFonts()
{
    unloadCustomFonts();
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    QDirIterator it(CAppPaths::cachePath(),
                    {QStringLiteral("*.ttf"), QStringLiteral("*.otf"), QStringLiteral("*.TTF"),
                     QStringLiteral("*.OTF")},
                    QDir::Files);
    while (it.hasNext()) {
        const int id = QFontDatabase::addApplicationFont(it.next());
        if (id >= 0)
            m_customFontIds.append(id);
    }
}

void CContentController::setBasicRenderLoop(bool checked, bool store)
{
    if (store)
        QSettings().setValue(QStringLiteral("basicRenderLoop"), checked);
}

void CContentController::resetOverrideCursor()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

QStringList CContentController::encodeCloudInfo(const QStringList& fields) const
{
    QStringList encoded;
    encoded.reserve(fields.size());
    for (const QString& field : fields)
        encoded.append(QString::fromLatin1(field.toUtf8().toBase64()));
    return encoded;
}

QString CContentController::splashImageBase64(const QString& path) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(file.readAll().toBase64());
}

#pragma once

#include "CoreExport.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>

class QCoreApplication;
class QQmlContext;
class QQmlEngine;
class QQuickView;
class CBase;
class CCacheController;
class CMagazine;
class CMemoryRelease;
class CPackageOpener;
class CPointersModel;
class CProject;
class CSessionLock;

// The core's controller: prepares and initialises the runtime in one application mode,
// owns the QML engine and the runtime services, and knows which page is displayed.
class QUILLORA_CORE_EXPORT CContentController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int appMode READ appMode NOTIFY appModeChanged)
    Q_PROPERTY(bool appPreviewEditor READ appPreviewEditor NOTIFY appPreviewEditorChanged)
    Q_PROPERTY(bool scriptingSuspended READ scriptingSuspended WRITE setScriptingSuspended NOTIFY
                   scriptingSuspendedChanged)
    Q_PROPERTY(QString displayFont READ displayFont WRITE setDisplayFont NOTIFY displayFontChanged)
    Q_PROPERTY(QString displayFontSerif READ displayFontSerif WRITE setDisplayFontSerif NOTIFY
                   displayFontSerifChanged)
    Q_PROPERTY(QString currentPath READ currentPath NOTIFY currentPathChanged)
    Q_PROPERTY(bool pageChangingInProgress READ pageChangingInProgress NOTIFY pageChangingInProgressChanged)
    // The displayed page's number among all pages (-1: none), and whether the change that showed
    // it asked for the project's page animation; the scenes read both when the page changes.
    Q_PROPERTY(int currentPageNumber READ currentPageNumber NOTIFY currentPathChanged)
    Q_PROPERTY(bool pageChangeAnimated READ pageChangeAnimated NOTIFY currentPathChanged)

public:
    enum AppMode { Player = 0, Editor = 1, EditorPlay = 2 };
    Q_ENUM(AppMode)

    enum InitCodes {
        Success = 0,
        CannotCreateFolders = 1,
        CacheLocked = 2,
        QmlEngineFailed = 3,
        SceneNotReady = 4,
        ForcedFailure = 5
    };
    Q_ENUM(InitCodes)

    static CContentController* m_instance;
    static CBase* m_currentPage;

    static void prepare(QCoreApplication* app, CContentController::AppMode mode);
    // The programs' version, which prepare gives the application and every saved project keeps
    // as the format it was written in.
    static QString version();
    static int init(CContentController::AppMode mode, QCoreApplication* app, QObject* parent);
    // What only scenes need, which init() does last: the web engine's library (CWebModule) and
    // the document as scripts reach it. A program that shows its window first asks init() to
    // leave it (deferSceneStart) and calls startScenes() itself before it makes its first scene.
    static void deferSceneStart();
    static void startScenes();
    static QString getErrorText(CContentController::InitCodes code);
    static void setView(QQuickView* view);
    static QQuickView* view();
    static void shutdown();
    // Empties the cache folder, the session lock kept, with no operation of the cache controller
    // running: for a program's start and end. False, with the reason logged, when files stay.
    static bool emptyCache();

    // Font-cache threads register themselves so that shutdown can stop and join them.

    QQmlEngine* qmlEngine() const;
    // A new context for the author's code on the scenes' engine: the document, no editor and no
    // controller. The caller owns it; null before the engine exists.
    QQmlContext* createUserContext() const;
    CProject* project() const;
    CMagazine* magazine() const;
    CCacheController* cacheController() const;
    // Gives the memory of items that left the project back to the system (CMemoryRelease).
    CMemoryRelease* memoryRelease() const;
    CPointersModel* pointersModel() const;

    QString appTitle() const;
    QString docsDomain() const;
    // Addresses of online services ("update", "samples", "components", "cloud", "download", "account", "android",
    // "ios", "site", "sheets", "firebase"): settings group "services" or QUILLORA_SERVICE_<KEY>; empty when not
    // configured.
    QString serviceAddress(const QString& key) const;

    int appMode() const { return m_appMode; }
    bool appPreviewEditor() const { return m_appPreviewEditor; }
    bool scriptingSuspended() const { return m_scriptingSuspended; }
    QString displayFont() const { return m_displayFont; }
    QString displayFontSerif() const { return m_displayFontSerif; }

    // The displayed page.
    int currentPageNumber() const { return m_currentPageNumber; }
    QString currentPath() const;
    QString masterPagePath() const { return QStringLiteral("0"); }
    QString secondPagePath() const { return QString(); }
    bool pageChangingInProgress() const { return m_pageChangingInProgress; }
    bool pageChangeAnimated() const { return m_pageChangeAnimated; }
    void setPageSource(std::function<CBase*(int absIndex)> pageAt, std::function<int()> pageCount);
    void setCurrentPageNumber(int absIndex, bool animate);
    // Shows the page that is, or holds, the object; false when it is on no page of the source.
    bool showObjectById(quint32 id, bool animate);

    void setAppMode(CContentController::AppMode mode);
    void setAppMode(int mode) { setAppMode(static_cast<AppMode>(mode)); }
    void setAppPreviewEditor(bool preview);

    void unloadCustomFonts();
    void reloadCustomFonts();
    void setBasicRenderLoop(bool checked, bool store);
    void resetOverrideCursor();

    QStringList encodeCloudInfo(const QStringList& fields) const;
    QString splashImageBase64(const QString& path) const;

    Qt::ApplicationState applicationState() const { return m_applicationState; }

    // Opens a package or model file into the open project and shows its start page; reports
    // with packageOpened() or packageOpenFailed(text) after the call returned.
    Q_INVOKABLE void openPackage(const QString& path);

public slots:
    void setScriptingSuspended(bool suspended);
    void setDisplayFont(const QString& family);
    void setDisplayFontSerif(const QString& family);
    static void onApplicationStateChanged(Qt::ApplicationState state);

signals:
    void currentPathChanged(const QString& path);
    void pageChangingInProgressChanged(bool inProgress);
    void appModeChanged(int mode);
    void appPreviewEditorChanged(bool preview);
    void scriptingSuspendedChanged(bool suspended);
    void displayFontChanged(const QString& family);
    void displayFontSerifChanged(const QString& family);
    void applicationStateChanged(Qt::ApplicationState state);
    void packageOpened();
    void packageOpenFailed(const QString& errorText);

private:
    explicit CContentController(QObject* parent = nullptr);
    ~CContentController() override;

    AppMode m_appMode = Editor;
    bool m_appPreviewEditor = false;
    bool m_scriptingSuspended = false;
    QString m_displayFont;
    QString m_displayFontSerif;
    Qt::ApplicationState m_applicationState = Qt::ApplicationActive;

    void clearCurrentPage();
    int takeSessionLock();
    void undoInit();

    QQmlEngine* m_engine = nullptr;
    CProject* m_project = nullptr;
    CPackageOpener* m_packageOpener = nullptr;
    QMetaObject::Connection m_currentPageConnection;
    CPointersModel* m_pointersModel = nullptr;
    CCacheController* m_cacheController = nullptr;
    CMemoryRelease* m_memoryRelease = nullptr;
    CSessionLock* m_sessionLock = nullptr;
    QList<int> m_customFontIds;

    std::function<CBase*(int)> m_pageAt;
    std::function<int()> m_pageCount;
    int m_currentPageNumber = -1;
    bool m_pageChangingInProgress = false;
    bool m_pageChangeAnimated = false;

    static QPointer<QQuickView> s_view;
    static bool s_sceneStartDeferred;
    bool m_scenesStarted = false;
};

#pragma once

#include <QObject>
#include <QScopedPointer>
#include <QStringList>

class CApplicationEventFilter;
class CDiskCacheNetworkFactory;
class CQuickView;
class LoadingHelper;
class PlayerExitGuard;
class PlayerWindow;
class QApplication;
class QTranslator;

// The player's start-up after the core is prepared: translation, core, view, filters, the
// file to open and the window sizing. main() runs it; tests drive it in-process.
class PlayerApplication : public QObject
{
    Q_OBJECT

public:
    explicit PlayerApplication(QApplication* app);
    ~PlayerApplication() override;

    // Returns 0 when the player is up, else the code for the failure box.
    int start(const QStringList& args);
    // Takes the scene down once the event loop is over, before the application and its web
    // engine: the scripts stop first, so that nothing runs as the items go, and the web views'
    // pages close while the engine is whole. The engine stops its graphics service before the
    // pages' processes when it goes; a page still open then loses its graphics and its process
    // complains on the console.
    void close();
    CQuickView* view() const { return m_view; }
    PlayerExitGuard* exitGuard() const { return m_exitGuard; }
    CDiskCacheNetworkFactory* networkFactory() const { return m_networkFactory.data(); }

    // The box shown when the core or the scene cannot start; returns the exit code -1.
    static int showFailure(int code);

private:
    QApplication* m_app;
    QTranslator* m_playerTranslator = nullptr;
    QTranslator* m_qtTranslator = nullptr;
    CQuickView* m_view = nullptr;
    CApplicationEventFilter* m_applicationFilter = nullptr;
    LoadingHelper* m_helper = nullptr;
    PlayerWindow* m_window = nullptr;
    PlayerExitGuard* m_exitGuard = nullptr;
    // Outlives the view; the engine, owned by the core, only borrows it.
    QScopedPointer<CDiskCacheNetworkFactory> m_networkFactory;
};

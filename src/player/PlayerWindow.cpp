/*
 * Applies window modes to the player's view. Signals of the connected LoadingHelper arrive at the
 * show slots, which first let pending events run and then set flags, size and position. The editor
 * preview picks its mode from the command-line arguments and asks the helper for a fitting size.
 */
#include "PlayerWindow.h"

#include "LoadingHelper.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QGuiApplication>
#include <QQuickView>
#include <QScreen>

PlayerWindow::PlayerWindow(QQuickView* view, const QStringList& args, QObject* parent)
    : QObject(parent), m_view(view), m_args(args)
{
}

void PlayerWindow::connectTo(LoadingHelper* helper)
{
    // Kept as a plain pointer for showEditorPreview, so the helper must live as long as that can
    // be called.
    m_helper = helper;
    connect(helper, &LoadingHelper::setFullScreen, this, &PlayerWindow::showFullScreen);
    connect(helper, &LoadingHelper::setMaximized, this, &PlayerWindow::showMaximized);
    connect(helper, &LoadingHelper::setFixedSize, this, &PlayerWindow::showFixedSize);
    connect(helper, &LoadingHelper::setFixedFullscreen, this, &PlayerWindow::showFixedFullscreen);
    connect(helper, &LoadingHelper::setEditorPreview, this, &PlayerWindow::showEditorPreview);
}

void PlayerWindow::setScreens(const QRect& desktop, const QRect& available)
{
    m_desktop = desktop;
    m_available = available;
}

QRect PlayerWindow::desktop() const
{
    // An empty rectangle is not valid, so until setScreens gives a real one the system's geometry
    // is used.
    if (m_desktop.isValid())
        return m_desktop;
    return QApplication::desktop() ? QApplication::desktop()->geometry() : QRect();
}

QRect PlayerWindow::available() const
{
    if (m_available.isValid())
        return m_available;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// Returns when no events are pending, or after about 100 ms if they keep coming.
void PlayerWindow::settle() { QCoreApplication::processEvents(QEventLoop::AllEvents, 100); }

void PlayerWindow::showFullScreen()
{
    settle();
    m_view->showFullScreen();
}

void PlayerWindow::showMaximized()
{
    settle();
    m_view->setFlags(Qt::Window);
    m_view->showMaximized();
}

void PlayerWindow::showFixedSize(int width, int height)
{
    settle();
    // Equal minimum and maximum sizes keep the user from resizing the window.
    m_view->setMinimumWidth(width);
    m_view->setMaximumWidth(width);
    m_view->setMinimumHeight(height);
    m_view->setMaximumHeight(height);
    m_view->setFlags(Qt::Window);
    const QRect screen = desktop();
    // Centres the window: 800x600 on a 1920x1080 desktop lands at 560, 240.
    m_view->setGeometry((screen.width() - width) / 2, (screen.height() - height) / 2, width, height);
}

void PlayerWindow::showFixedFullscreen(int width, int height)
{
    settle();
    m_view->setPosition(0, 0);
    m_view->resize(width, height);
}

void PlayerWindow::showEditorPreview(int width, int height)
{
    settle();
    const QRect screen = available();
    const int screenWidth = screen.width();
    const int screenHeight = screen.height() - 22;
    LoadingHelper fitter;
    // Without a connected helper a local one does the calculation.
    const QSize fitted = (m_helper ? m_helper : &fitter)->getWindowSize(width, height, screenWidth, screenHeight, m_args);
    m_view->setTitle(tr("%1 - Quillora Preview", "the preview window's title: the previewed device").arg(m_args.value(4)));
    // value() gives an empty text for a missing argument, so a missing type takes the first
    // branch, the fixed window.
    const QString type = m_args.value(5);
    if (type != QLatin1String("0") && type != QLatin1String("1")) {
        m_view->setMinimumSize(fitted);
        m_view->setMaximumSize(fitted);
        m_view->setFlags(Qt::Window);
        // Centred within the reduced height: with 1920x1040 available, the height counts as 1018,
        // and a fitted 400x800 window lands at 760, 109.
        m_view->setGeometry((screenWidth - fitted.width()) / 2, (screenHeight - fitted.height()) / 2, fitted.width(),
                            fitted.height());
    } else if (type == QLatin1String("1")) {
        m_view->setFlags(Qt::Window);
        m_view->showMaximized();
    } else if (m_args.value(6) != QLatin1String("0")) {
        // Type "0" with a seventh list entry other than "0" uses the requested width and height as
        // they are, not the fitted size.
        settle();
        m_view->setPosition(0, 0);
        m_view->resize(width, height);
    } else {
        m_view->showFullScreen();
    }
}

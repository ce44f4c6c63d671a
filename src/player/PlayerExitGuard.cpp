/*
 * Holds back the close events of the watched window that mayClose() refuses. mayClose() fetches
 * the stored hash, gets a password through m_ask and reports a mismatch through m_tell. The
 * built-in dialogs behind these two both go through run(), which notes the time and starts
 * m_watch; checkUnanswered() then rejects a dialog that has stood too long.
 */
#include "PlayerExitGuard.h"

#include "CPasswordHash.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QWindow>

Q_LOGGING_CATEGORY(lcPlayerExit, "quillora.player", QtWarningMsg)

namespace {
constexpr qint64 kMinute = 60 * 1000;
constexpr int kWatchInterval = 1000;
} // namespace

PlayerExitGuard::PlayerExitGuard(QWindow* window, std::function<QString()> storedHash, QObject* parent)
    : QObject(parent), m_window(window), m_storedHash(std::move(storedHash))
{
    m_ask = [this](QWindow* over, QString* password) { return askPassword(over, password); };
    m_tell = [this](QWindow* over, const QString& message) { tellWrong(over, message); };
    setClock(nullptr);
    m_watch.setInterval(kWatchInterval);
    connect(&m_watch, &QTimer::timeout, this, &PlayerExitGuard::checkUnanswered);
    if (window)
        window->installEventFilter(this);
}

// An empty function brings back the default, a timer that starts at this call. The lambda shares
// ownership of it, because std::function needs a target that can be copied. Only differences
// between readings are used, so the starting point does not matter.
void PlayerExitGuard::setClock(std::function<qint64()> clock)
{
    if (clock) {
        m_clock = std::move(clock);
        return;
    }
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    m_clock = [started] { return started->elapsed(); };
}

qint64 PlayerExitGuard::unansweredLimit() const
{
    // Widened before the multiplication, so that it is done in 64 bits. An idle time of 30 seconds
    // still gives the minute, 60000; one of 300 seconds gives 300000.
    const qint64 idle = m_idleSeconds ? qint64(m_idleSeconds()) * 1000 : 0;
    return qMax(kMinute, idle);
}

void PlayerExitGuard::setDialogs(Ask ask, Tell tell)
{
    m_ask = std::move(ask);
    m_tell = std::move(tell);
}

bool PlayerExitGuard::mayClose()
{
    const QString stored = m_storedHash ? m_storedHash() : QString();
    if (stored.isEmpty())
        return true;
    if (!CPasswordHash::isHash(stored)) {
        // Never printed: the value may be a password kept in the clear.
        qCWarning(lcPlayerExit) << "the project's exit password is not a password hash; the window closes without it";
        return true;
    }
    // A second close while the dialog is up (Escape, the window manager) waits for the first.
    if (m_asking)
        return false;
    // The dialog's exec() runs an event loop of its own, so further close events can arrive while
    // m_ask has not yet returned; the flag turns them away.
    m_asking = true;
    QString password;
    const bool given = m_ask(m_window, &password);
    m_asking = false;
    if (!given)
        return false;
    if (CPasswordHash::matches(password, stored))
        return true;
    m_tell(m_window, tr("The password is wrong. The project stays open."));
    return false;
}

bool PlayerExitGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Close && watched == m_window && !mayClose()) {
        // ignore() reports the close as refused, and returning true keeps the event from the
        // window's own handler.
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

bool PlayerExitGuard::askPassword(QWindow* /*window*/, QString* password)
{
    QInputDialog dialog;
    dialog.setWindowTitle(tr("Exit"));
    dialog.setLabelText(tr("Enter the password to close the project:"));
    dialog.setTextEchoMode(QLineEdit::Password);
    dialog.setObjectName(QStringLiteral("exitPasswordPrompt"));
    // The text is handed over after a cancel too; mayClose() checks the result first and then does
    // not use it.
    const bool ok = run(&dialog) == QDialog::Accepted;
    *password = dialog.textValue();
    return ok;
}

void PlayerExitGuard::tellWrong(QWindow* /*window*/, const QString& message)
{
    QMessageBox box(QMessageBox::Warning, tr("Exit"), message, QMessageBox::Ok);
    box.setObjectName(QStringLiteral("exitPasswordWrong"));
    run(&box);
}

int PlayerExitGuard::run(QDialog* dialog)
{
    m_dialog = dialog;
    // Noted before exec(), which returns only when the dialog is gone; the timer ticks inside its
    // event loop.
    m_shownAt = m_clock();
    m_watch.start();
    const int result = dialog->exec();
    m_watch.stop();
    m_dialog = nullptr;
    return result;
}

void PlayerExitGuard::checkUnanswered()
{
    // The limit is worked out anew at each tick. With a limit of 60000, a tick at 59900 leaves the
    // dialog and the next, at about 60900, rejects it. For the password prompt a rejection counts
    // as a cancel, so the window stays open.
    if (m_dialog && m_clock() - m_shownAt >= unansweredLimit())
        m_dialog->reject();
}

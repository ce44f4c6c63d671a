#include "PlayerExitGuard.h"

#include "CPasswordHash.h"

#include <QCloseEvent>
#include <QInputDialog>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QWindow>

Q_LOGGING_CATEGORY(lcPlayerExit, "quillora.player", QtWarningMsg)

PlayerExitGuard::PlayerExitGuard(QWindow* window, std::function<QString()> storedHash, QObject* parent)
    : QObject(parent), m_window(window), m_storedHash(std::move(storedHash)), m_ask(&PlayerExitGuard::askPassword),
      m_tell(&PlayerExitGuard::tellWrong)
{
    if (window)
        window->installEventFilter(this);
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
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

bool PlayerExitGuard::askPassword(QWindow* /*window*/, QString* password)
{
    bool ok = false;
    *password = QInputDialog::getText(nullptr, tr("Exit"), tr("Enter the password to close the project:"),
                                      QLineEdit::Password, QString(), &ok);
    return ok;
}

void PlayerExitGuard::tellWrong(QWindow* /*window*/, const QString& message)
{
    QMessageBox::warning(nullptr, tr("Exit"), message);
}

#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>

class QDialog;
class QWindow;

// Keeps the player's window open until the project's exit password is given: a close of the
// watched window asks for it when the project sets one, and goes through only when it matches.
// A wrong password is told and the window stays; Cancel keeps it too. A stored value that is not
// a password hash is refused with a warning, and the window closes as if none were set.
// A kiosk has nobody to answer a prompt someone left: the prompt, or the word that the password
// was wrong, goes away unanswered after the idle interval (a minute at least), and the page
// turns that waited under it go on.
class PlayerExitGuard : public QObject
{
    Q_OBJECT

public:
    // Asks for the password; false when the person cancels.
    using Ask = std::function<bool(QWindow* window, QString* password)>;
    // Tells the person why the window stays.
    using Tell = std::function<void(QWindow* window, const QString& message)>;

    // `storedHash` gives the project's stored hash at the moment of closing.
    PlayerExitGuard(QWindow* window, std::function<QString()> storedHash, QObject* parent = nullptr);

    // Tests replace the dialogs.
    void setDialogs(Ask ask, Tell tell);
    // The monotonic milliseconds that tell how long a prompt stands; by default the process's own.
    void setClock(std::function<qint64()> clock);
    // The project's idle interval in seconds (0 for none), read when a prompt opens.
    void setIdleSeconds(std::function<int()> seconds) { m_idleSeconds = std::move(seconds); }
    // How long a prompt stands unanswered, in milliseconds.
    qint64 unansweredLimit() const;

    // True when the window may close now (no password, a refused stored value, or the right
    // password given).
    bool mayClose();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool askPassword(QWindow* window, QString* password);
    void tellWrong(QWindow* window, const QString& message);
    // Runs the dialog and takes it away when it stands unanswered past the limit.
    int run(QDialog* dialog);
    void checkUnanswered();

    QPointer<QWindow> m_window;
    std::function<QString()> m_storedHash;
    Ask m_ask;
    Tell m_tell;
    bool m_asking = false;
    std::function<qint64()> m_clock;
    std::function<int()> m_idleSeconds;
    QPointer<QDialog> m_dialog;
    qint64 m_shownAt = 0;
    // Looks at the clock while a dialog stands.
    QTimer m_watch;
};

#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QWindow;

// Keeps the player's window open until the project's exit password is given: a close of the
// watched window asks for it when the project sets one, and goes through only when it matches.
// A wrong password is told and the window stays; Cancel keeps it too. A stored value that is not
// a password hash is refused with a warning, and the window closes as if none were set.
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

    // True when the window may close now (no password, a refused stored value, or the right
    // password given).
    bool mayClose();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static bool askPassword(QWindow* window, QString* password);
    static void tellWrong(QWindow* window, const QString& message);

    QPointer<QWindow> m_window;
    std::function<QString()> m_storedHash;
    Ask m_ask;
    Tell m_tell;
    bool m_asking = false;
};

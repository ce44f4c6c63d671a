/*
 * Closes a shown window that a PlayerExitGuard watches, and checks what the person is asked and
 * whether the window stays. The guard gets the stored password through a callback, and its dialogs
 * are replaced by lambdas that count the questions, give the row's answer and collect the
 * messages, so no real dialog waits for input. One test closes the window directly for five
 * combinations of stored and typed values; the other presses Escape with a CViewerEventsFilter
 * installed.
 */
#include "CPasswordHash.h"
#include "CViewerEventsFilter.h"
#include "PlayerExitGuard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWindow>
#include <QtTest>

// The player's window closes only once the project's exit password is given.
class PlayerExitGuardTest : public QObject
{
    Q_OBJECT

private slots:
    void closing_data();
    void closing();
    void escapeAsksToo();
};

void PlayerExitGuardTest::closing_data()
{
    const QString secret = CPasswordHash::hash(QStringLiteral("secret"));
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("answers"); // false: the person cancels
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("told");
    QTest::newRow("no password closes at once") << QString() << true << "" << false << true << false;
    QTest::newRow("the right password closes") << secret << true << "secret" << true << true << false;
    QTest::newRow("a wrong password is told and stays") << secret << true << "guess" << true << false << true;
    QTest::newRow("cancel stays") << secret << false << "" << true << false << false;
    // This value is not empty but is no password hash, so it protects nothing: no question is put
    // and the window goes.
    QTest::newRow("a value in another form is refused and closes") << "md5:5ebe2294" << true << "" << false << true
                                                                     << false;
}

void PlayerExitGuardTest::closing()
{
    QFETCH(QString, stored);
    QFETCH(bool, answers);
    QFETCH(QString, typed);
    QFETCH(bool, asked);
    QFETCH(bool, closes);
    QFETCH(bool, told);

    QWindow window;
    window.resize(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    PlayerExitGuard guard(&window, [stored] { return stored; });
    int asks = 0;
    QWindow* askedOver = nullptr;
    QStringList messages;
    guard.setDialogs(
        [&](QWindow* parent, QString* password) {
            // The count and the parent show that the question is put once and over the guarded
            // window.
            ++asks;
            askedOver = parent;
            *password = typed;
            return answers;
        },
        [&](QWindow*, const QString& message) { messages.append(message); });
    // QtTest fails a test whose announced message does not come, so the warning is announced just
    // for the row that causes it.
    if (!stored.isEmpty() && !CPasswordHash::isHash(stored))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not a password hash")));

    // The dialogs run inside close(), so the results can be compared straight after it. A wrong
    // guess gives one question and one message, not a second question.
    window.close();
    QCOMPARE(asks, asked ? 1 : 0);
    QCOMPARE(askedOver, asked ? &window : nullptr);
    QCOMPARE(window.isVisible(), !closes);
    QCOMPARE(messages.size(), told ? 1 : 0);
    if (told)
        QVERIFY(messages.first().contains(QLatin1String("wrong")));
}

void PlayerExitGuardTest::escapeAsksToo()
{
    QCoreApplication::setApplicationName(QStringLiteral("QuilloraPlayer"));
    QWindow window;
    window.resize(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    CViewerEventsFilter filter;
    window.installEventFilter(&filter);
    const QString stored = CPasswordHash::hash(QStringLiteral("secret"));
    PlayerExitGuard guard(&window, [stored] { return stored; });
    int asks = 0;
    guard.setDialogs(
        [&](QWindow*, QString*) {
            ++asks;
            // False is a cancel, so the window must outlast the key.
            return false;
        },
        [](QWindow*, const QString&) {});
    QTest::keyClick(&window, Qt::Key_Escape);
    QCOMPARE(asks, 1);
    QVERIFY(window.isVisible());
}

QTEST_MAIN(PlayerExitGuardTest)
#include "tst_playerexitguard.moc"

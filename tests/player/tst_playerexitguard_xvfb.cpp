#include "CPasswordHash.h"
#include "PlayerExitGuard.h"
#include "TestHelpers.h"

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QWindow>
#include <QtTest>

#include <functional>

// A kiosk's exit prompt that nobody answers: Escape (or a wrong password) leaves a dialog over the
// exhibit, and it goes away by itself once the idle interval has passed on the guard's clock,
// which the test moves on instead of waiting a minute.
class PlayerExitGuardXvfbTest : public QObject
{
    Q_OBJECT

private slots:
    void anUnansweredPromptGoesAway_data();
    void anUnansweredPromptGoesAway();

private:
    // Runs `step` from inside the dialog's own loop once a dialog named `name` stands.
    static void whenShown(const QString& name, std::function<void(QDialog*)> step)
    {
        auto* poll = new QTimer;
        poll->setInterval(20);
        QObject::connect(poll, &QTimer::timeout, poll, [poll, name, step] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || dialog->objectName() != name || !dialog->isVisible())
                return;
            poll->deleteLater();
            poll->stop();
            step(dialog);
        });
        poll->start();
    }
};

void PlayerExitGuardXvfbTest::anUnansweredPromptGoesAway_data()
{
    QTest::addColumn<bool>("wrongFirst");
    QTest::addColumn<int>("idleSeconds");
    QTest::newRow("the password prompt, on a project turning pages every 20 s") << false << 20;
    QTest::newRow("the word that the password was wrong") << true << 0;
    QTest::newRow("the password prompt, on a project idle for 90 s") << false << 90;
}

void PlayerExitGuardXvfbTest::anUnansweredPromptGoesAway()
{
    QFETCH(bool, wrongFirst);
    QFETCH(int, idleSeconds);
    QWindow window;
    window.resize(320, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QString stored = CPasswordHash::hash(QStringLiteral("secret"));
    PlayerExitGuard guard(&window, [stored] { return stored; });
    qint64 now = 1000;
    guard.setClock([&now] { return now; });
    guard.setIdleSeconds([idleSeconds] { return idleSeconds; });
    const qint64 limit = qMax<qint64>(60000, idleSeconds * 1000);
    QCOMPARE(guard.unansweredLimit(), limit);

    const QString tag = QString::fromLatin1(QTest::currentDataTag()).left(48).replace(QLatin1Char(' '), QLatin1Char('-'));
    QStringList seen;
    bool stoodAtTheLimit = false;
    bool forced = false;
    // Left a moment short of the limit the dialog stands; at the limit it goes.
    const auto leave = [&](QDialog* dialog) {
        seen << dialog->objectName();
        QVERIFY(dialog->grab().save(
            TestHelpers::artefacts() + QStringLiteral("/exitguard-%1-%2.png").arg(tag, dialog->objectName())));
        now += limit - 1;
        QTimer::singleShot(1500, dialog, [&, dialog] {
            stoodAtTheLimit = dialog->isVisible();
            now += 1;
        });
        // Not to hang when the dialog stays for good: the test takes it away and fails.
        QTimer::singleShot(30000, dialog, [&forced, dialog] {
            forced = true;
            dialog->reject();
        });
    };
    if (wrongFirst) {
        whenShown(QStringLiteral("exitPasswordPrompt"), [&](QDialog* dialog) {
            seen << dialog->objectName();
            auto* prompt = qobject_cast<QInputDialog*>(dialog);
            prompt->setTextValue(QStringLiteral("guess"));
            whenShown(QStringLiteral("exitPasswordWrong"), leave);
            prompt->accept();
        });
    } else {
        whenShown(QStringLiteral("exitPasswordPrompt"), leave);
    }
    // As Escape does in the player: the window is asked to close, and the guard's dialog runs.
    window.close();
    QVERIFY(window.isVisible());
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY2(!forced, "the dialog stood past the idle interval");
    QVERIFY2(stoodAtTheLimit, "the dialog went before the idle interval had passed");
    QCOMPARE(seen, wrongFirst ? QStringList({"exitPasswordPrompt", "exitPasswordWrong"})
                              : QStringList({"exitPasswordPrompt"}));
}

QTEST_MAIN(PlayerExitGuardXvfbTest)
#include "tst_playerexitguard_xvfb.moc"

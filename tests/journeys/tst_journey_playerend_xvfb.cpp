#include "Journey.h"
#include "JourneyProjectFile.h"

#include "CMagazine.h"
#include "CPage.h"

#include <QDir>
#include <QtTest>

// A person opens a project in the player and ends it, with Escape or as the system ends a
// session: the copy of the project that the player unpacked into its cache goes with it, and
// nothing of it waits on the disk for the player's next start.

class JourneyPlayerEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void theUnpackedCopyGoesWithThePlayer_data();
    void theUnpackedCopyGoesWithThePlayer();

private:
    QString m_file;
    QString m_cache;
};

void JourneyPlayerEnd::initTestCase()
{
    Hand::startWindowManager();
    const QString folder = QDir::home().absoluteFilePath(QStringLiteral("playerend"));
    m_file = folder + QStringLiteral("/Shown.vxa");
    JourneyProjectFile model(QStringLiteral("Shown"), QString(), QString());
    model.magazine()->insertChild(new CPage(QStringLiteral("Only page")), -1);
    QString error;
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/package")));
    QVERIFY2(model.save(folder + QStringLiteral("/package"), m_file, &error), qPrintable(error));
    // Where the player keeps what it unpacks (the home folder is the test's own).
    m_cache = QDir::home().absoluteFilePath(QStringLiteral(".cache/QuilloraUser/QuilloraPlayer/cache"));
}

void JourneyPlayerEnd::theUnpackedCopyGoesWithThePlayer_data()
{
    QTest::addColumn<bool>("bySignal");
    QTest::newRow("Escape") << false;
    QTest::newRow("the session ends") << true;
}

void JourneyPlayerEnd::theUnpackedCopyGoesWithThePlayer()
{
    QFETCH(bool, bySignal);
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
    JourneyProgram player(QStringLiteral("magazine"), QStringLiteral("player-") + tag);
    player.start({m_file});
    QVERIFY2(player.isRunning(), "the player starts");
    const ScreenEntry page = player.waitUntilStill(QStringLiteral("item"), QStringLiteral("pageChanger"));
    QVERIFY2(!page.isNull(), "the player shows the project");
    // The page's frame is there before the package is unpacked and read: on a busy machine it
    // holds still a while before the project is in.
    QTRY_VERIFY2_WITH_TIMEOUT(QFileInfo::exists(m_cache + QStringLiteral("/magazine.mgp")),
                              "the player unpacked the project", kHangMs);
    const ScreenEntry active = player.waitFor([](const ScreenMap& map) {
        const ScreenEntry window = map.all(QStringLiteral("window")).value(0);
        return window.state == QLatin1String("active") ? window : ScreenEntry();
    });
    QVERIFY2(!active.isNull(), "the player's window has the keyboard");
    Hand::shot(QStringLiteral("shown-") + tag);

    if (bySignal)
        player.terminate();
    else
        Hand::keys(QStringLiteral("Escape"));
    QVERIFY2(player.waitForExit(), "the player ends");
    QVERIFY(!player.crashed());
    QCOMPARE(player.exitCode(), 0);
    QCOMPARE(QDir(m_cache).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList());
    const QStringList unexpected = player.unexpectedLines();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QLatin1Char('\n'))));
}

QTEST_MAIN(JourneyPlayerEnd)
#include "tst_journey_playerend_xvfb.moc"

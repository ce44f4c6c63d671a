#include "InputItemsWalk.h"
#include "JourneyEditor.h"

#include <QDir>
#include <QtTest>

// Someone who was sent the project opens it in the player on its own, without the editor: every
// item answers its click there as in the preview, the player's console holds nothing unexpected
// (the editor does not read the console of a preview), and Escape ends the player.

class JourneyInputItemsStandalone : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyItemTurnsThePageInThePlayerAlone();

private:
    InputItemsProject m_project;
    QString m_file;
};

void JourneyInputItemsStandalone::initTestCase()
{
    Hand::startWindowManager();
    const QString folder = QDir::home().absoluteFilePath(QStringLiteral("inputitems"));
    m_file = folder + QStringLiteral("/InputItems.vxa");
    QString error;
    QVERIFY2(m_project.write(folder + QStringLiteral("/package"), m_file, &error), qPrintable(error));
}

void JourneyInputItemsStandalone::everyItemTurnsThePageInThePlayerAlone()
{
    JourneyProgram player(QStringLiteral("magazine"), QStringLiteral("player"));
    player.start({m_file});
    InputItemsWalk walk(player, QString(), QStringLiteral("pageView"), QStringLiteral("alone"));
    walk.walk(m_project);
    qInfo("%s", qPrintable(walk.timings().join(QStringLiteral(", "))));
    if (QTest::currentTestFailed())
        return;

    Hand::keys(QStringLiteral("Escape"));
    QVERIFY2(player.waitForExit(), "Escape ends the player");
    QVERIFY(!player.crashed());
    QCOMPARE(player.exitCode(), 0);
    const QStringList unexpected = player.unexpectedLines(editorKnownLines());
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QLatin1Char('\n'))));
}

QTEST_MAIN(JourneyInputItemsStandalone)
#include "tst_journey_inputitems_standalone_xvfb.moc"

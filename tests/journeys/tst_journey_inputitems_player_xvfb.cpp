#include "InputItemsWalk.h"
#include "JourneyEditor.h"

#include <QDir>
#include <QtTest>

// An author opens a project with one item of every kind that takes the pointer, each on a page
// of its own and each turning to the next page when clicked, and previews it in the player
// through Run > Preview: every item answers its click there too, and the controls that keep the
// pointer still work as controls.

class JourneyInputItemsPlayer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyItemTurnsThePageInThePlayer();

private:
    InputItemsProject m_project;
    QString m_file;
};

void JourneyInputItemsPlayer::initTestCase()
{
    Hand::startWindowManager();
    const QString folder = QDir::home().absoluteFilePath(QStringLiteral("inputitems"));
    m_file = folder + QStringLiteral("/InputItems.vxa");
    QString error;
    QVERIFY2(m_project.write(folder + QStringLiteral("/package"), m_file, &error), qPrintable(error));
}

void JourneyInputItemsPlayer::everyItemTurnsThePageInThePlayer()
{
    JourneyEditor editor(QStringLiteral("editor"));
    editor.start();
    QVERIFY2(editor.closeWizard(), "the wizard closes");
    QVERIFY2(editor.openProject(m_file), "the project opens");

    QVERIFY(
        editor.chooseMenu(QStringLiteral("menu_File"), {QStringLiteral("menuPreview"), QStringLiteral("actionRun")}));
    InputItemsWalk walk(editor, QStringLiteral("QuilloraPlayer"), QStringLiteral("pageView"), QStringLiteral("player"));
    walk.walk(m_project);
    qInfo("%s", qPrintable(walk.timings().join(QStringLiteral(", "))));
    if (QTest::currentTestFailed())
        return;

    // Quitting the editor closes the player it started.
    QVERIFY(editor.chooseMenu(QStringLiteral("menu_File"), {QStringLiteral("actionQuit")}));
    QVERIFY2(editor.waitForExit(), "the editor quits");
    QVERIFY(!editor.crashed());
    QCOMPARE(editor.exitCode(), 0);
    const QStringList unexpected = editor.unexpectedLines(editorKnownLines());
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QLatin1Char('\n'))));
}

QTEST_MAIN(JourneyInputItemsPlayer)
#include "tst_journey_inputitems_player_xvfb.moc"

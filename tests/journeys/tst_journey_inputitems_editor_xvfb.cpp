#include "InputItemsWalk.h"
#include "JourneyEditor.h"

#include <QDir>
#include <QtTest>

// An author opens a project with one item of every kind that takes the pointer, each on a page
// of its own and each turning to the next page when clicked, and plays it in the editor: every
// item answers its click, and the controls that keep the pointer still work as controls.

class JourneyInputItemsEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyItemTurnsThePageInPlay();

private:
    InputItemsProject m_project;
    QString m_file;
};

void JourneyInputItemsEditor::initTestCase()
{
    Hand::startWindowManager();
    const QString folder = QDir::home().absoluteFilePath(QStringLiteral("inputitems"));
    m_file = folder + QStringLiteral("/InputItems.vxa");
    QString error;
    QVERIFY2(m_project.write(folder + QStringLiteral("/package"), m_file, &error), qPrintable(error));
}

void JourneyInputItemsEditor::everyItemTurnsThePageInPlay()
{
    JourneyEditor editor(QStringLiteral("editor"));
    editor.start();
    QVERIFY2(editor.closeWizard(), "the wizard closes");
    QVERIFY2(editor.openProject(m_file), "the project opens");

    QVERIFY2(editor.startPlay(), "play starts");
    InputItemsWalk walk(editor, QString(), QStringLiteral("livePage"), QStringLiteral("play"));
    walk.walk(m_project);
    qInfo("%s", qPrintable(walk.timings().join(QStringLiteral(", "))));
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(editor.stopPlay(), "play ends");

    QVERIFY(editor.chooseMenu(QStringLiteral("menu_File"), {QStringLiteral("actionQuit")}));
    QVERIFY2(editor.waitForExit(), "the editor quits");
    QVERIFY(!editor.crashed());
    QCOMPARE(editor.exitCode(), 0);
    const QStringList unexpected = editor.unexpectedLines(editorKnownLines());
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QLatin1Char('\n'))));
}

QTEST_MAIN(JourneyInputItemsEditor)
#include "tst_journey_inputitems_editor_xvfb.moc"

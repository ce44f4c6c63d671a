#include "JourneyEditor.h"
#include "OrientedPhoto.h"

#include <QDir>
#include <QFile>
#include <QtTest>

// An author adds a portrait photo from a phone (its pixels stored sideways, with the EXIF
// orientation that turns them) through the drop zone's button, and sees it upright in the live
// view; saves; plays it in the player (Run > Preview), upright there too; closes the player and
// quits; and another day opens the project again and finds the photo upright still.

class JourneyOrientedPhoto : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void photoFromTheDropZoneToThePlayerAndBack();

private:
    // Whether the photo shows upright in `item` on the screen, as `application` draws it; keeps
    // the last screenshot under `shot`.
    bool showsUpright(JourneyProgram& program, const QString& item, const QString& shot,
                      const QString& application = QString());
    void checkConsole(const JourneyProgram& program);

    QString m_folder;
    QString m_photo;
    QString m_project;
    QString m_lastReading;
};

void JourneyOrientedPhoto::initTestCase()
{
    Hand::startWindowManager();
    m_folder = QDir::home().absoluteFilePath(QStringLiteral("journey"));
    QVERIFY(QDir().mkpath(m_folder));
    // Larger than the page: the import scales its copy down.
    m_photo = m_folder + QStringLiteral("/portrait.jpg");
    QVERIFY(OrientedPhoto::write(m_photo, QSize(1200, 1600)));
    m_project = m_folder + QStringLiteral("/Photo.vxa");
}

bool JourneyOrientedPhoto::showsUpright(JourneyProgram& program, const QString& item, const QString& shot,
                                        const QString& application)
{
    if (program.waitUntilStill(QStringLiteral("item"), item, application).isNull()) {
        m_lastReading = QStringLiteral("the item is not on the screen");
        return false;
    }
    QElapsedTimer clock;
    clock.start();
    // The picture loads asynchronously: it may take a few frames to show. Its place is read again
    // with each look: a busy window manager may still move the player's window after the item
    // held still inside it.
    do {
        const QImage screen = Hand::grab();
        const ScreenEntry shown = program.look(application).named(QStringLiteral("item"), item);
        m_lastReading = shown.isNull() ? QStringLiteral("the item left the screen")
                                       : OrientedPhoto::reading(screen, shown.rect);
        if (m_lastReading == OrientedPhoto::uprightReading() || clock.elapsed() > kHangMs) {
            Hand::keep(screen, shot);
            break;
        }
        QTest::qWait(100);
    } while (true);
    return m_lastReading == OrientedPhoto::uprightReading();
}

void JourneyOrientedPhoto::photoFromTheDropZoneToThePlayerAndBack()
{
    JourneyEditor editor(QStringLiteral("editor-first"));
    editor.start();
    QVERIFY2(editor.clickText(QStringLiteral("tab"), QStringLiteral("Templates")), "the wizard shows its templates");
    QVERIFY2(editor.clickText(QStringLiteral("widget"), QStringLiteral("Blank")), "the blank template is there");
    QVERIFY(!editor.waitForText(QStringLiteral("row"), QStringLiteral("Page 1")).isNull());
    QVERIFY(editor.clickText(QStringLiteral("row"), QStringLiteral("Page 1")));
    Hand::keys(QStringLiteral("ctrl+Return"));

    // The drop zone's button, the photo's path typed into the file dialog.
    const QString photo = editor.addItem(QStringLiteral("addButton"), [&] { return editor.answerFileDialog(m_photo); });
    QVERIFY2(!photo.isEmpty(), "the photo comes onto the page");
    QVERIFY2(showsUpright(editor, photo, QStringLiteral("01-live-view")), qPrintable(m_lastReading));

    QVERIFY(editor.chooseMenu(QStringLiteral("menu_File"), {QStringLiteral("actionSaveAs")}));
    QVERIFY(editor.answerFileDialog(m_project));
    QTRY_VERIFY_WITH_TIMEOUT(editor.title().startsWith(m_project + QStringLiteral(" ")), kHangMs);

    // The player shows the saved project's copy of the photo.
    QVERIFY(editor.clickNamed(QStringLiteral("buttonPreview")));
    QVERIFY(editor.clickNamed(QStringLiteral("actionRun"), QStringLiteral("action")));
    QVERIFY2(showsUpright(editor, photo, QStringLiteral("02-player"), QStringLiteral("QuilloraPlayer")),
             qPrintable(m_lastReading));
    Hand::keys(QStringLiteral("Escape"));
    QTRY_VERIFY_WITH_TIMEOUT(editor.look(QStringLiteral("QuilloraPlayer")).entries.isEmpty(), kHangMs);
    QVERIFY2(showsUpright(editor, photo, QStringLiteral("03-back-in-the-editor")), qPrintable(m_lastReading));

    QVERIFY(editor.chooseMenu(QStringLiteral("menu_File"), {QStringLiteral("actionQuit")}));
    QVERIFY2(editor.waitForExit(), "the editor quits");
    QCOMPARE(editor.exitCode(), 0);
    QVERIFY(!editor.crashed());
    checkConsole(editor);

    // Another day: the package's copy, read again, is upright.
    JourneyEditor again(QStringLiteral("editor-again"));
    again.start();
    QVERIFY2(again.closeWizard(), "the wizard closes");
    QVERIFY2(again.openProject(m_project), "the project opens");
    QVERIFY(again.clickText(QStringLiteral("row"), QStringLiteral("Page 1")));
    Hand::keys(QStringLiteral("ctrl+Return"));
    QVERIFY2(showsUpright(again, photo, QStringLiteral("04-reopened")), qPrintable(m_lastReading));
    QVERIFY(again.chooseMenu(QStringLiteral("menu_File"), {QStringLiteral("actionQuit")}));
    QVERIFY2(again.waitForExit(), "the editor quits");
    QCOMPARE(again.exitCode(), 0);
    checkConsole(again);
}

void JourneyOrientedPhoto::checkConsole(const JourneyProgram& program)
{
    const QStringList unexpected = program.unexpectedLines(editorKnownLines());
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QLatin1Char('\n'))));
}

QTEST_MAIN(JourneyOrientedPhoto)
#include "tst_journey_orientedphoto_xvfb.moc"

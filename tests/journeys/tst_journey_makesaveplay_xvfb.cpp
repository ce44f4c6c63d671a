#include "JourneyEditor.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QtTest>

// An author makes a project from the blank template, fills a page, saves it under a name,
// quits, starts again, opens it, and plays it: in the editor, in the player, and exported.

namespace {

const QColor pageTwoColour(0x30, 0x80, 0xd0);
const QColor imageColour(0x20, 0xc0, 0x40);
const QColor textColour(0xd0, 0x20, 0x20);

using Hand::count;
using Hand::share;

// Enough pixels of the colour to be a line of large text.
constexpr int textPixels = 200;

} // namespace

class JourneyMakeSavePlay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void makeSaveReopenPlay();

private:
    void makePage(JourneyEditor& editor);
    void connectTable(JourneyEditor& editor);
    void makeScript(JourneyEditor& editor);
    void checkConsole(const JourneyProgram& program);

    QString m_folder;
    QString m_imageFile;
    QString m_csv;
    QString m_project;
    // The items' object names in the live view.
    QString m_text;
    QString m_image;
    QString m_button;
    QString m_table;
};

void JourneyMakeSavePlay::initTestCase()
{
    Hand::startWindowManager();
    m_folder = QDir::home().absoluteFilePath(QStringLiteral("journey"));
    QVERIFY(QDir().mkpath(m_folder));
    m_imageFile = m_folder + QStringLiteral("/green.png");
    QImage image(120, 80, QImage::Format_RGB32);
    image.fill(imageColour);
    QVERIFY(image.save(m_imageFile));
    m_csv = m_folder + QStringLiteral("/people.csv");
    QFile csv(m_csv);
    QVERIFY(csv.open(QIODevice::WriteOnly));
    csv.write("Name,City,Age\nAnna,Oslo,31\nBoris,Riga,42\nCarla,Lima,27\n");
    csv.close();
    m_project = m_folder + QStringLiteral("/Journey.vxa");
}

void JourneyMakeSavePlay::makeSaveReopenPlay()
{
    JourneyEditor editor(QStringLiteral("editor-first"));
    editor.start();

    // The first run offers the wizard; the blank template makes a project.
    QVERIFY2(editor.clickText(QStringLiteral("tab"), QStringLiteral("Templates")), "the wizard shows its templates");
    QVERIFY2(editor.clickText(QStringLiteral("widget"), QStringLiteral("Blank")), "the blank template is there");
    QVERIFY(!editor.waitForText(QStringLiteral("row"), QStringLiteral("Page 1")).isNull());

    // A second page with a background of its own.
    QVERIFY(editor.clickNamed(QStringLiteral("commandLinkAddPage")));
    QVERIFY(!editor.waitForText(QStringLiteral("row"), QStringLiteral("Page 2")).isNull());
    QVERIFY(editor.pickColour(QStringLiteral("stylePageBackgroundColor"), pageTwoColour));
    QVERIFY(editor.clickText(QStringLiteral("row"), QStringLiteral("Page 2")));
    Hand::keys(QStringLiteral("ctrl+Return"));
    const ScreenEntry page = editor.waitForNamed(QStringLiteral("item"), QStringLiteral("livePage"));
    QTRY_VERIFY_WITH_TIMEOUT(share(Hand::shot(QStringLiteral("01-page-two")), page.rect.adjusted(20, 20, -20, -20),
                                   pageTwoColour) > 0.9,
                             kHangMs);

    // Page 1: a text, an image, a button and a table.
    QVERIFY(editor.clickText(QStringLiteral("row"), QStringLiteral("Page 1")));
    Hand::keys(QStringLiteral("ctrl+Return"));
    makePage(editor);
    if (QTest::currentTestFailed())
        return;
    Hand::shot(QStringLiteral("05-page-one"));

    // The button turns to page 2.
    makeScript(editor);
    if (QTest::currentTestFailed())
        return;

    // Saved under a name of the author's.
    QVERIFY(editor.chooseMenu(QStringLiteral("menu_File"), {QStringLiteral("actionSaveAs")}));
    QVERIFY(editor.answerFileDialog(m_project));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_project), kHangMs);
    QTRY_VERIFY_WITH_TIMEOUT(editor.title().startsWith(m_project + QStringLiteral(" ")), kHangMs);
    QVERIFY(editor.chooseMenu(QStringLiteral("menu_File"), {QStringLiteral("actionQuit")}));
    QVERIFY2(editor.waitForExit(), "the editor quits");
    QCOMPARE(editor.exitCode(), 0);
    QVERIFY(!editor.crashed());
    checkConsole(editor);

    // Another day: the editor opens the file.
    JourneyEditor again(QStringLiteral("editor-again"));
    again.start();
    QVERIFY2(again.closeWizard(), "the wizard closes");
    QVERIFY2(again.openProject(m_project), "the project opens");
    QTRY_COMPARE_WITH_TIMEOUT(again.treeRows(), (QStringList{"Navigation", "Page 1", "Page 2"}), kHangMs);
    QVERIFY(again.clickText(QStringLiteral("row"), QStringLiteral("Page 1")));
    Hand::keys(QStringLiteral("Right"));
    QTRY_COMPARE_WITH_TIMEOUT(again.treeRows(),
                              (QStringList{"Navigation", "Page 1", "Text 1", "Image gallery 1", "Button 1",
                                           "Table 1", "Page 2"}),
                              kHangMs);
    const QImage reopened = Hand::shot(QStringLiteral("06-reopened"));
    QVERIFY2(share(reopened, again.waitForNamed(QStringLiteral("item"), m_image).rect, imageColour) > 0.3,
             "the image shows");
    QVERIFY2(count(reopened, again.waitForNamed(QStringLiteral("item"), m_text).rect, textColour) > textPixels,
             "the text keeps its colour");
    // The table shows the rows of its data, every field of them, the script its row.
    QVERIFY(!again.waitFor([](const ScreenMap& map) {
                      const QString dot = QStringLiteral(" ") + QChar(0x00b7) + QStringLiteral(" ");
                      return map.withText(QStringLiteral("item"),
                                          QStringLiteral("Boris") + dot + QStringLiteral("Riga") + dot
                                              + QStringLiteral("42"));
                  }).isNull());
    QVERIFY(again.clickText(QStringLiteral("row"), QStringLiteral("Button 1")));
    QVERIFY(again.clickNamed(QStringLiteral("buttonOpenActions")));
    QVERIFY(!again.waitForText(QStringLiteral("row"), QStringLiteral("Go to page")).isNull());

    // Play: the button turns the page; Escape ends play.
    QVERIFY2(again.startPlay(), "play starts");
    // The page is scaled to the full screen: the button is clicked where it stays.
    const ScreenEntry button = again.waitUntilStill(QStringLiteral("item"), m_button);
    QVERIFY(!button.isNull());
    Hand::click(button);
    const ScreenEntry played = again.waitForNamed(QStringLiteral("item"), QStringLiteral("livePage"));
    QTRY_VERIFY_WITH_TIMEOUT(share(Hand::shot(QStringLiteral("07-played")), played.rect.adjusted(40, 40, -40, -40),
                                   pageTwoColour) > 0.8,
                             kHangMs);
    QVERIFY2(again.stopPlay(), "play ends");

    // The player plays it too.
    QVERIFY(again.clickText(QStringLiteral("row"), QStringLiteral("Page 1")));
    Hand::keys(QStringLiteral("ctrl+Return"));
    QVERIFY(again.clickNamed(QStringLiteral("buttonPreview")));
    QVERIFY(again.clickNamed(QStringLiteral("actionRun"), QStringLiteral("action")));
    // The player sizes its window after the first page shows: the button is where it stays.
    const ScreenEntry playerButton =
        again.waitUntilStill(QStringLiteral("item"), m_button, QStringLiteral("QuilloraPlayer"));
    QVERIFY2(!playerButton.isNull(), "the player shows page 1");
    Hand::click(playerButton);
    QTRY_VERIFY_WITH_TIMEOUT(share(Hand::shot(QStringLiteral("08-player")), playerButton.rect.adjusted(-20, -20, 20, 20),
                                   pageTwoColour) > 0.5,
                             kHangMs);

    // Exported for Windows: the editor says where the archive went, and it holds the project.
    const QString archive = again.exportForWindows(m_folder + QStringLiteral("/JourneyApp"));
    QCOMPARE(archive, m_folder + QStringLiteral("/JourneyApp.exe.zip"));
    QVERIFY2(exportHoldsProject(archive), "the exported archive holds the project");

    QVERIFY(again.chooseMenu(QStringLiteral("menu_File"), {QStringLiteral("actionQuit")}));
    QVERIFY2(again.waitForExit(), "the editor quits");
    QCOMPARE(again.exitCode(), 0);
    checkConsole(again);
}

void JourneyMakeSavePlay::makePage(JourneyEditor& editor)
{
    // A text, typed in the inspector, large and red.
    m_text = editor.addItem(QStringLiteral("pushButtonBlockText"));
    QVERIFY(!m_text.isEmpty());
    QVERIFY(editor.typeInto(QStringLiteral("delegateArticleText"), QStringLiteral("Hello journey")));
    QVERIFY(editor.clickNamed(QStringLiteral("tbFont")));
    QVERIFY(editor.typeInto(QStringLiteral("styleFontBodySize"), QStringLiteral("36")));
    Hand::keys(QStringLiteral("Return"));
    QVERIFY(editor.pickColour(QStringLiteral("styleFontBodyColor"), textColour));
    const QRect text = editor.waitForNamed(QStringLiteral("item"), m_text).rect;
    QTRY_VERIFY_WITH_TIMEOUT(count(Hand::shot(QStringLiteral("02-red-text")), text, textColour) > textPixels, kHangMs);

    // Undo and redo the colour from the menu: it goes and comes back.
    QVERIFY(editor.chooseMenu(QStringLiteral("menu_Edit"), {QStringLiteral("actionUndo")}));
    QTRY_VERIFY_WITH_TIMEOUT(count(Hand::shot(QStringLiteral("03-undone")), text, textColour) == 0, kHangMs);
    QVERIFY(editor.chooseMenu(QStringLiteral("menu_Edit"), {QStringLiteral("actionRedo")}));
    QTRY_VERIFY_WITH_TIMEOUT(count(Hand::shot(QStringLiteral("04-redone")), text, textColour) > textPixels, kHangMs);

    // An image chosen in the file dialog, moved down and left with the mouse.
    m_image = editor.addItem(QStringLiteral("pushButtonBlockGallery"),
                             [&] { return editor.answerFileDialog(m_imageFile); });
    QVERIFY(!m_image.isEmpty());
    const QRect image = editor.waitForNamed(QStringLiteral("item"), m_image).rect;
    Hand::drag(image.center(), image.center() + QPoint(-image.width() / 2, image.height() / 2));
    const QRect moved = editor.waitForNamed(QStringLiteral("item"), m_image).rect;
    QVERIFY2(moved.topLeft() != image.topLeft(), "the image moved");

    // A button, labelled, moved right and made smaller by its handle.
    m_button = editor.addItem(QStringLiteral("pushButtonBlockForm"),
                              [&] { return editor.clickNamed(QStringLiteral("actionButton"), QStringLiteral("action")); });
    QVERIFY(!m_button.isEmpty());
    QVERIFY(editor.clickNamed(QStringLiteral("tbSettings")));
    QVERIFY(editor.typeInto(QStringLiteral("delegateControlsLabel"), QStringLiteral("Go to page 2")));
    const QRect button = editor.waitForNamed(QStringLiteral("item"), m_button).rect;
    Hand::drag(button.center(), button.center() + QPoint(button.width(), -button.height()));
    const ScreenEntry handle = editor.waitForNamed(QStringLiteral("item"), QStringLiteral("resizeHandle"));
    QVERIFY(!handle.isNull());
    Hand::drag(handle.center(), handle.center() - QPoint(button.width() / 4, button.height() / 4));
    const QRect resized = editor.waitForNamed(QStringLiteral("item"), m_button).rect;
    QVERIFY2(resized.width() < button.width(), "the button is smaller");

    // A table fed from a CSV file, moved off the others.
    m_table = editor.addItem(QStringLiteral("pushButtonBlockTable"));
    QVERIFY(!m_table.isEmpty());
    connectTable(editor);
    if (QTest::currentTestFailed())
        return;
    const QRect table = editor.waitForNamed(QStringLiteral("item"), m_table).rect;
    Hand::drag(table.center(), table.center() + QPoint(table.width() / 2, table.height() / 2));
}

void JourneyMakeSavePlay::connectTable(JourneyEditor& editor)
{
    QVERIFY(editor.clickNamed(QStringLiteral("tbDatabases")));
    QVERIFY(editor.clickNamed(QStringLiteral("interactionAddDatabase")));
    QVERIFY(editor.clickText(QStringLiteral("row"), QStringLiteral("CSV")));
    QVERIFY(editor.clickNamed(QStringLiteral("buttonNext")));
    QVERIFY(editor.clickNamed(QStringLiteral("openFile")));
    QVERIFY(editor.answerFileDialog(m_csv));
    // The file is comma-separated; the wizard starts at semicolons.
    QVERIFY(editor.chooseInCombo(QStringLiteral("csvDelimitersComboBox"), QStringLiteral("Comma")));
    QVERIFY(!editor.waitForText(QStringLiteral("row"), QStringLiteral("Boris")).isNull());
    QVERIFY(editor.clickNamed(QStringLiteral("buttonNext")));
    QVERIFY(editor.waitUntilGone(QStringLiteral("dialog"), QStringLiteral("CFormImportDatabase")));
}

void JourneyMakeSavePlay::makeScript(JourneyEditor& editor)
{
    QVERIFY(editor.clickText(QStringLiteral("row"), QStringLiteral("Button 1")));
    QVERIFY(editor.clickNamed(QStringLiteral("buttonOpenActions")));
    QVERIFY2(editor.addScriptEntry(QStringLiteral("Click"), {QStringLiteral("Project")},
                                   {QStringLiteral("Actions"), QStringLiteral("Common"), QStringLiteral("Go to page")}),
             "Button 1: Click -> Project: Go to page");
    // The page argument: a list of the pages.
    const ScreenEntry value = editor.waitForEntry([](const ScreenEntry& entry) {
        return entry.kind == QLatin1String("widget") && entry.has(QStringLiteral("QComboBox"))
               && entry.text.endsWith(QLatin1String("- Page 1"));
    });
    QVERIFY(!value.isNull());
    Hand::click(value);
    const ScreenEntry pageTwo = editor.waitForEntry([](const ScreenEntry& entry) {
        return entry.kind == QLatin1String("row") && entry.name.isEmpty() && entry.text.endsWith(QLatin1String("- Page 2"));
    });
    QVERIFY(!pageTwo.isNull());
    Hand::click(pageTwo);
    QVERIFY(!editor.waitForText(QStringLiteral("row"), QStringLiteral("Go to page")).isNull());
}

void JourneyMakeSavePlay::checkConsole(const JourneyProgram& program)
{
    const QStringList unexpected = program.unexpectedLines(editorKnownLines());
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QLatin1Char('\n'))));
}

QTEST_MAIN(JourneyMakeSavePlay)
#include "tst_journey_makesaveplay_xvfb.moc"

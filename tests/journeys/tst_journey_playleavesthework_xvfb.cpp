#include "FileHash.h"
#include "JourneyEditor.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QtTest>

// An author puts a red box and a blue headline on a page and gives the page two entries on
// entering it: the box hides, the headline goes to a quarter of its opacity. Play shows both;
// Escape gives the author's page back, with no unsaved mark. A preview in the player hides the
// box there too and leaves the saved file's bytes as they were. Saved under another name, closed
// and opened again, the box is there and the headline whole.

namespace {

const QColor boxColour(0xd0, 0x20, 0x20);
const QColor headlineColour(0x20, 0x40, 0xd0);

// Enough pixels of the colour to be a word of large text.
constexpr int textPixels = 150;

// How many pixels of a rectangle of a screenshot are strongly of the colour's hue: the text as
// drawn, over whatever tint the editor gives a block's background. A text at a quarter of its
// opacity on white is pale and counts as none.
int count(const QImage& shot, const QRect& rect, const QColor& colour)
{
    const QRect area = rect.intersected(shot.rect());
    int found = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = shot.pixelColor(x, y);
            const bool red = colour.red() > colour.blue();
            const int main = red ? pixel.red() : pixel.blue();
            const int other = qMax(pixel.green(), red ? pixel.blue() : pixel.red());
            if (main - other > 70)
                ++found;
        }
    }
    return found;
}

} // namespace

class JourneyPlayLeavesTheWork : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void playLeavesTheWork();

private:
    void makeText(JourneyEditor& editor, const QString& text, const QColor& colour, QString* name);
    void addEntry(JourneyEditor& editor, const QString& target, const QStringList& actionPath);
    void checkConsole(const JourneyProgram& program);
    // Whether the box and the headline show in their own colours on the screen now.
    bool boxShown(JourneyEditor& editor, const QString& shot);
    bool headlineWhole(JourneyEditor& editor, const QString& shot);

    QString m_folder;
    QString m_saved;
    QString m_kept;
    QString m_box;
    QString m_headline;
};

void JourneyPlayLeavesTheWork::initTestCase()
{
    Hand::startWindowManager();
    m_folder = QDir::home().absoluteFilePath(QStringLiteral("journey"));
    QVERIFY(QDir().mkpath(m_folder));
    m_saved = m_folder + QStringLiteral("/Played.vxa");
    m_kept = m_folder + QStringLiteral("/Kept.vxa");
}

// Looked at once: a hidden box is not on the screen map at all, which is the answer, not a
// reason to wait. Callers that expect it wait with QTRY.
bool JourneyPlayLeavesTheWork::boxShown(JourneyEditor& editor, const QString& shot)
{
    const ScreenEntry box = editor.look().named(QStringLiteral("item"), m_box);
    return !box.isNull() && count(Hand::shot(shot), box.rect, boxColour) > textPixels;
}

bool JourneyPlayLeavesTheWork::headlineWhole(JourneyEditor& editor, const QString& shot)
{
    const ScreenEntry headline = editor.waitForNamed(QStringLiteral("item"), m_headline);
    return !headline.isNull() && count(Hand::shot(shot), headline.rect, headlineColour) > textPixels;
}

void JourneyPlayLeavesTheWork::playLeavesTheWork()
{
    JourneyEditor editor(QStringLiteral("editor-first"));
    editor.start();
    QVERIFY2(editor.clickText(QStringLiteral("tab"), QStringLiteral("Templates")), "the wizard shows its templates");
    QVERIFY2(editor.clickText(QStringLiteral("widget"), QStringLiteral("Blank")), "the blank template is there");
    QVERIFY(!editor.waitForText(QStringLiteral("row"), QStringLiteral("Page 1")).isNull());

    // The box (Text 1) and, moved below it, the headline (Text 2).
    makeText(editor, QStringLiteral("Box"), boxColour, &m_box);
    if (QTest::currentTestFailed())
        return;
    makeText(editor, QStringLiteral("Headline"), headlineColour, &m_headline);
    if (QTest::currentTestFailed())
        return;
    const QRect headline = editor.waitForNamed(QStringLiteral("item"), m_headline).rect;
    Hand::drag(headline.center(), headline.center() + QPoint(0, headline.height() / 2));
    QTRY_VERIFY_WITH_TIMEOUT(editor.waitForNamed(QStringLiteral("item"), m_headline).rect.top() > headline.top(), kHangMs);
    QTRY_VERIFY_WITH_TIMEOUT(boxShown(editor, QStringLiteral("01-made")), kHangMs);
    QVERIFY(headlineWhole(editor, QStringLiteral("01-made")));

    // The page's entries, made in the Actions panel.
    QVERIFY(editor.clickText(QStringLiteral("row"), QStringLiteral("Page 1")));
    QVERIFY(editor.clickNamed(QStringLiteral("buttonOpenActions")));
    addEntry(editor, QStringLiteral("Text 1"), {QStringLiteral("Actions"), QStringLiteral("Common"), QStringLiteral("Hide")});
    if (QTest::currentTestFailed())
        return;
    addEntry(editor, QStringLiteral("Text 2"),
             {QStringLiteral("Actions"), QStringLiteral("Animation"), QStringLiteral("Set opacity")});
    if (QTest::currentTestFailed())
        return;
    const ScreenEntry opacity = editor.argumentWidget(0, QStringLiteral("QDoubleSpinBox"));
    QVERIFY2(!opacity.isNull(), "the opacity argument is offered");
    Hand::click(opacity);
    Hand::keys(QStringLiteral("ctrl+a"));
    Hand::type(QStringLiteral("0.25"));
    Hand::keys(QStringLiteral("Tab"));
    QVERIFY(!editor.waitForText(QStringLiteral("row"), QStringLiteral("Set opacity")).isNull());
    Hand::shot(QStringLiteral("02-entries"));

    // Saved under a name of the author's.
    QVERIFY(editor.chooseMenu(QStringLiteral("menu_File"), {QStringLiteral("actionSaveAs")}));
    QVERIFY(editor.answerFileDialog(m_saved));
    QTRY_VERIFY_WITH_TIMEOUT(editor.title().startsWith(m_saved + QStringLiteral(" ")), kHangMs);
    const QByteArray savedBytes = fileSha256(m_saved);
    QVERIFY(!savedBytes.isEmpty());

    // Play: the box goes and the headline fades; Escape brings the author's page back.
    QVERIFY2(editor.startPlay(), "play starts");
    QTRY_VERIFY_WITH_TIMEOUT(!boxShown(editor, QStringLiteral("03-played")), kHangMs);
    // The opacity is animated: the headline fades over a few frames, after the box has gone.
    QTRY_VERIFY2_WITH_TIMEOUT(!headlineWhole(editor, QStringLiteral("03-played")), "the headline fades in play", kHangMs);
    QVERIFY2(editor.stopPlay(), "play ends");
    QTRY_VERIFY_WITH_TIMEOUT(boxShown(editor, QStringLiteral("04-back")), kHangMs);
    QTRY_VERIFY2_WITH_TIMEOUT(headlineWhole(editor, QStringLiteral("04-back")), "the headline is whole again", kHangMs);
    QVERIFY2(editor.title().startsWith(m_saved + QStringLiteral(" ")), qPrintable(editor.title()));

    // The player hides the box too; the saved file keeps its bytes.
    QVERIFY(editor.clickNamed(QStringLiteral("buttonPreview")));
    QVERIFY(editor.clickNamed(QStringLiteral("actionRun"), QStringLiteral("action")));
    const ScreenEntry playerHeadline =
        editor.waitUntilStill(QStringLiteral("item"), m_headline, QStringLiteral("QuilloraPlayer"));
    QVERIFY2(!playerHeadline.isNull(), "the player shows the page");
    const ScreenEntry playerWindow =
        editor.look(QStringLiteral("QuilloraPlayer")).all(QStringLiteral("window")).value(0);
    QVERIFY(!playerWindow.isNull());
    QTRY_VERIFY_WITH_TIMEOUT(count(Hand::shot(QStringLiteral("05-player")), playerWindow.rect, boxColour) < 20, kHangMs);
    QCOMPARE(fileSha256(m_saved), savedBytes);

    // Saved again under another name, closed and opened: the author's page.
    QVERIFY(editor.chooseMenu(QStringLiteral("menu_File"), {QStringLiteral("actionSaveAs")}));
    QVERIFY(editor.answerFileDialog(m_kept));
    QTRY_VERIFY_WITH_TIMEOUT(editor.title().startsWith(m_kept + QStringLiteral(" ")), kHangMs);
    QVERIFY(editor.chooseMenu(QStringLiteral("menu_File"), {QStringLiteral("actionQuit")}));
    QVERIFY2(editor.waitForExit(), "the editor quits without asking");
    QCOMPARE(editor.exitCode(), 0);
    checkConsole(editor);

    JourneyEditor again(QStringLiteral("editor-again"));
    again.start();
    QVERIFY2(again.closeWizard(), "the wizard closes");
    QVERIFY2(again.openProject(m_kept), "the project opens");
    QVERIFY(again.clickText(QStringLiteral("row"), QStringLiteral("Page 1")));
    Hand::keys(QStringLiteral("ctrl+Return"));
    QTRY_VERIFY_WITH_TIMEOUT(boxShown(again, QStringLiteral("06-reopened")), kHangMs);
    QVERIFY2(headlineWhole(again, QStringLiteral("06-reopened")), "the headline is opaque");
    QVERIFY(again.chooseMenu(QStringLiteral("menu_File"), {QStringLiteral("actionQuit")}));
    QVERIFY2(again.waitForExit(), "the editor quits");
    checkConsole(again);
}

void JourneyPlayLeavesTheWork::makeText(JourneyEditor& editor, const QString& text, const QColor& colour,
                                        QString* name)
{
    *name = editor.addItem(QStringLiteral("pushButtonBlockText"));
    QVERIFY(!name->isEmpty());
    QVERIFY(editor.clickNamed(QStringLiteral("tbSettings")));
    QVERIFY(editor.typeInto(QStringLiteral("delegateArticleText"), text));
    QVERIFY(editor.clickNamed(QStringLiteral("tbFont")));
    QVERIFY(editor.typeInto(QStringLiteral("styleFontBodySize"), QStringLiteral("40")));
    Hand::keys(QStringLiteral("Return"));
    QVERIFY(editor.pickColour(QStringLiteral("styleFontBodyColor"), colour));
}

void JourneyPlayLeavesTheWork::addEntry(JourneyEditor& editor, const QString& target, const QStringList& actionPath)
{
    QVERIFY2(editor.addScriptEntry(QStringLiteral("Enter"), {QStringLiteral("Page 1"), target}, actionPath),
             qPrintable(QStringLiteral("Page 1: Enter -> %1: %2").arg(target, actionPath.last())));
}

void JourneyPlayLeavesTheWork::checkConsole(const JourneyProgram& program)
{
    const QStringList unexpected = program.unexpectedLines(editorKnownLines());
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QLatin1Char('\n'))));
}

QTEST_MAIN(JourneyPlayLeavesTheWork)
#include "tst_journey_playleavesthework_xvfb.moc"

/*
 * Each test builds its widgets locally and watches them through signals, properties, files or a
 * pixel grab. Context actions are looked up by their text with actionNamed and triggered directly,
 * so no menu has to open. The questions of the rename go to an Answers object, which must exist
 * before the action is triggered. The cache folder is shared by the image and rename tests, and
 * init empties it before each of them.
 */
#include "CActionGroup.h"
#include "CAppPaths.h"
#include "CCacheFileRename.h"
#include "CColoredButton.h"
#include "CIconedButton.h"
#include "EditorStartup.h"
#include "TestHelpers.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QPalette>
#include <QPushButton>
#include <QStyleFactory>
#include <QtTest>

#include <algorithm>

// Colour and image buttons, the renaming of cached files and the positional action group.

namespace {

// A failing QVERIFY leaves only this helper, not the calling test, although the failure is
// recorded. The default content serves tests that care only about the file's existence.
void writeFile(const QString& path, const QByteArray& content = "x")
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// The search covers nested children too, so actions owned by a submenu are found. The text must
// match exactly; without a match the result is null, which the callers here do not check.
QAction* actionNamed(QObject* owner, const QString& text)
{
    for (QAction* action : owner->findChildren<QAction*>()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// Answers the rename's questions and records its warnings.
struct Answers
{
    // The reply to the question for a new name; an empty one acts as a cancelled dialog.
    QString newName;
    QStringList warnings;
    // The text the dialog would have shown prefilled, taken from the latest question for a name.
    QString offered;

    // Installs a prompt for the whole class, not for one button. The lambda holds this pointer, so
    // the object must outlive the triggered action.
    Answers()
    {
        CCacheFileRename::setPrompt([this](QWidget*, CCacheFileRename::Ask ask, const QString& title,
                                           const QString& text, const QString& initial) {
            if (ask == CCacheFileRename::Ask::NewName) {
                offered = initial;
                // Other wording of the question gets an empty reply, which the rename treats as an
                // empty file name; a changed title or label thus makes the tests fail.
                return title == QLatin1String("Rename file") && text == QLatin1String("New name") ? newName
                                                                                                  : QString();
            }
            // Recorded as title and text together, for example "Error: Filename is empty".
            warnings << title + QStringLiteral(": ") + text;
            return QString();
        });
    }
    // Clears the prompt before the captured pointer goes stale, so a later rename can't call into
    // a destroyed object.
    ~Answers() { CCacheFileRename::setPrompt({}); }
};

QString inCache(const QString& name)
{
    return CAppPaths::cachePath() + QLatin1Char('/') + name;
}

} // namespace

class TestButtons : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before each test function and before each data row, so a row never sees
    // cached files from the one before. The folder is made again because the tests write straight
    // into it.
    void init()
    {
        QDir cache(CAppPaths::cachePath());
        QVERIFY(cache.removeRecursively());
        QVERIFY(QDir().mkpath(CAppPaths::cachePath()));
    }

    void coloredButton()
    {
        CColoredButton button;
        QSignalSpy spy(&button, &CColoredButton::colorChanged);
        button.setColor(QStringLiteral("#ff0000"));
        // Setting the same colour again must stay silent, hence the count of 1 below.
        button.setColor(QStringLiteral("#ff0000"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(button.color(), QStringLiteral("#ff0000"));
        button.resetColor();
        QCOMPARE(spy.count(), 2);
        // A reset reports the empty string as the new colour.
        QCOMPARE(spy.last().at(0).toString(), QString());
        QCOMPARE(button.color(), QString());
    }

    void swatchShowsTheExactColour_data()
    {
        QTest::addColumn<QString>("colour");
        QTest::newRow("a strong red") << "#d02020";
        QTest::newRow("a near white") << "#f4f4f4";
        QTest::newRow("black") << "#000000";
        QTest::newRow("the window grey itself") << "#444444";
        // Eight digits put the alpha first: 80 is 128 of 255, about half.
        QTest::newRow("a half-transparent red over the checkerboard") << "#80d02020";
        QTest::newRow("a named colour") << "teal";
    }

    // In the editor's look (Fusion, the #444 palette, the application style sheet) at the size
    // a colour field gives it, the swatch is painted in the colour itself, not in the style's
    // shading of it: a grab shows exactly that colour over the whole inside of the frame.
    void swatchShowsTheExactColour()
    {
        QFETCH(QString, colour);
        // Style and palette belong to the application, so tests that run after this one use them
        // as well; the style sheet is set on this window only.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(QPalette(QColor(QStringLiteral("#444"))));
        QWidget window;
        window.setStyleSheet(EditorStartup::applicationStyleSheet());
        auto* button = new CColoredButton(&window);
        button->setFixedSize(25, 23);
        button->setColor(colour);
        window.resize(40, 40);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // The loop below takes widget coordinates as image pixels, which holds at a device pixel
        // ratio of 1.
        const QImage shot = button->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        // Saved before the pixels are checked, so a failing row leaves its picture behind under
        // the name of the row.
        QVERIFY(shot.save(TestHelpers::artefacts() + QStringLiteral("/swatch-%1.png").arg(QTest::currentDataTag())));
        // The button has 25 x 23 = 575 pixels, so the swatch needs at least 288. Without this
        // check an empty rectangle would pass, because the loops would compare no pixel.
        const QRect swatch = button->swatchRect();
        // The frame is the style's; everything inside it is the swatch.
        QVERIFY2(swatch.width() * swatch.height() * 2 > button->width() * button->height(),
                 qPrintable(QStringLiteral("%1x%2").arg(swatch.width()).arg(swatch.height())));
        const QColor wanted(colour);
        // A colour with alpha is composed over the checkerboard's white or light grey cells.
        const auto over = [&wanted](const QColor& cell) {
            // Plain source-over blending. For #80d02020, a is about 0.502: over white the red is
            // 208 x 0.502 + 255 x 0.498, about 231, and green and blue are about 143. Over the
            // grey cells the result is about (206, 118, 118).
            const double a = wanted.alphaF();
            return QColor::fromRgbF(wanted.redF() * a + cell.redF() * (1 - a), wanted.greenF() * a + cell.greenF() * (1 - a),
                                    wanted.blueF() * a + cell.blueF() * (1 - a));
        };
        // With alpha, either cell colour is accepted at each pixel; the position of the cells is
        // not checked.
        const QList<QColor> allowed = wanted.alpha() == 255 ? QList<QColor>{wanted}
                                                            : QList<QColor>{over(Qt::white), over(QColor(0xcc, 0xcc, 0xcc))};
        // One step per channel is allowed for rounding in the blending. The alpha of the pixels is
        // not compared.
        const auto near = [](const QColor& a, const QColor& b) {
            return qAbs(a.red() - b.red()) <= 1 && qAbs(a.green() - b.green()) <= 1 && qAbs(a.blue() - b.blue()) <= 1;
        };
        // QRect's bottom and right are the last row and column inside it, hence the inclusive
        // bounds.
        for (int y = swatch.top(); y <= swatch.bottom(); ++y) {
            for (int x = swatch.left(); x <= swatch.right(); ++x) {
                const QColor seen = shot.pixelColor(x, y);
                const bool matches = std::any_of(allowed.cbegin(), allowed.cend(),
                                                 [&](const QColor& expected) { return near(seen, expected); });
                QVERIFY2(matches, qPrintable(QStringLiteral("(%1,%2) is %3, not %4")
                                                 .arg(x)
                                                 .arg(y)
                                                 .arg(seen.name(), allowed.constFirst().name())));
            }
        }
    }

    // Without a colour the button is an ordinary push button of the style.
    void swatchWithoutAColourIsAPlainButton()
    {
        QWidget window;
        auto* button = new CColoredButton(&window);
        button->setFixedSize(25, 23);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Given the same parent, size and style as the tested button, so the two grabs can be
        // compared pixel by pixel. It is created after the window was shown and therefore needs
        // its own show.
        QPushButton plain(&window);
        plain.setFixedSize(25, 23);
        plain.show();
        QCOMPARE(button->grab().toImage(), plain.grab().toImage());
    }

    void imageFileName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("icon");
        QTest::addColumn<bool>("haveImage");
        // The part after "icon:" becomes the button's text, drawn as a glyph by the icon font; no
        // picture is loaded.
        QTest::newRow("a glyph") << "icon:camera" << "camera" << false << true;
        QTest::newRow("a cached image") << "pic.png" << "" << true << true;
        // A name that leads out of the cache is kept and still counts as having an image, but no
        // picture is shown for it.
        QTest::newRow("a name leaving the cache") << "../outside.png" << "" << false << true;
        QTest::newRow("an absolute name") << "/etc/hostname" << "" << false << true;
    }

    void imageFileName()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(bool, icon);
        QFETCH(bool, haveImage);
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(inCache(QStringLiteral("pic.png"))));
        // A real image lies at the outside path, so the missing icon comes from the refused
        // location and not from a missing file.
        QVERIFY(image.save(CAppPaths::cachePath() + QStringLiteral("/../outside.png")));
        CIconedButton button;
        QCOMPARE(button.font().family(), QStringLiteral("Framework7 Icons"));
        QCOMPARE(button.font().pointSize(), 20);
        QSignalSpy have(&button, &CIconedButton::haveImageChanged);
        QSignalSpy changed(&button, &CIconedButton::imageFileNameChanged);
        button.setImageFileName(name);
        QCOMPARE(button.text(), text);
        QCOMPARE(!button.icon().isNull(), icon);
        QCOMPARE(button.haveImage(), haveImage);
        QCOMPARE(button.imageFileName(), name);
        QCOMPARE(have.count(), 1);
        QCOMPARE(changed.count(), 1);
    }

    void everyNonEmptyChangeReportsAnImage()
    {
        CIconedButton button;
        QSignalSpy have(&button, &CIconedButton::haveImageChanged);
        button.setImageFileName(QStringLiteral("icon:camera"));
        // The button already has an image here, yet haveImageChanged is sent again with true.
        // Setting the same name once more sends nothing, so with the reset there are three
        // signals.
        button.setImageFileName(QStringLiteral("icon:alarm"));
        button.setImageFileName(QStringLiteral("icon:alarm"));
        button.resetImageFileName();
        QCOMPARE(have.count(), 3);
        QCOMPARE(have.at(1).at(0).toBool(), true);
        QCOMPARE(have.at(2).at(0).toBool(), false);
        QCOMPARE(button.text(), QString());
    }

    void copyAndPaste()
    {
        CIconedButton button;
        button.setImageFileName(QStringLiteral("a.png"));
        // Cleared so that a file name left from earlier can't make the copy look successful.
        QApplication::clipboard()->clear();
        actionNamed(&button, QStringLiteral("Copy file name"))->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("a.png"));
        QApplication::clipboard()->setText(QStringLiteral("icon:camera"));
        actionNamed(&button, QStringLiteral("Paste file name"))->trigger();
        QCOMPARE(button.imageFileName(), QStringLiteral("icon:camera"));
    }

    void renameCopiesAndKeepsTheOriginal_data()
    {
        QTest::addColumn<QString>("original");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("offered");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QStringList>("created");
        // Only the part before the first dot is offered and replaced. The companions are named
        // after the full video name: a1b2.mp4.jpg becomes clip.mp4.jpg.
        QTest::newRow("a video with its preview and snapshot")
            << "a1b2.mp4" << "clip" << "a1b2" << "clip.mp4"
            << QStringList{"clip.mp4", "clip.mp4.jpg", "clip.mp4.jpeg"};
        // The suffix starts at the first dot, so photo.tar.gz offers "photo" and keeps ".tar.gz"
        // whole.
        QTest::newRow("the complete suffix stays") << "photo.tar.gz" << "archive" << "photo" << "archive.tar.gz"
                                                   << QStringList{"archive.tar.gz"};
    }

    void renameCopiesAndKeepsTheOriginal()
    {
        QFETCH(QString, original);
        QFETCH(QString, answer);
        QFETCH(QString, offered);
        QFETCH(QString, result);
        QFETCH(QStringList, created);
        // The three files get different contents, so reading the copy back also shows that it came
        // from the media file and not from a companion.
        writeFile(inCache(original), "media");
        if (original.endsWith(QLatin1String(".mp4"))) {
            writeFile(inCache(original + QStringLiteral(".jpg")), "preview");
            writeFile(inCache(original + QStringLiteral(".jpeg")), "snapshot");
        }
        Answers answers;
        answers.newName = answer;
        CIconedButton button;
        button.setImageFileName(original);
        actionNamed(&button, QStringLiteral("Rename file"))->trigger();
        QCOMPARE(answers.offered, offered);
        QCOMPARE(answers.warnings, QStringList());
        QCOMPARE(button.imageFileName(), result);
        for (const QString& name : created)
            QVERIFY2(QFile::exists(inCache(name)), qPrintable(name));
        // The rename copies: the old file must still be there once the button points to the new
        // name.
        QVERIFY(QFile::exists(inCache(original)));
        QFile copy(inCache(result));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), QByteArray("media"));
    }

    // Each row expects one warning, an unchanged button and an unchanged cache folder. The typed
    // name gets the original's suffix before the check for an existing file, which is why "taken"
    // collides with taken.png.
    void renameRefusals_data()
    {
        QTest::addColumn<QString>("original");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("warning");
        QTest::newRow("cancel") << "a.png" << "" << "Error: Filename is empty";
        QTest::newRow("a parent step") << "a.png" << "../x" << "Error: Invalid file name";
        QTest::newRow("a folder") << "a.png" << "a/b" << "Error: Invalid file name";
        QTest::newRow("a backslash") << "a.png" << "a\\b" << "Error: Invalid file name";
        QTest::newRow("an existing name") << "a.png" << "taken" << "Error: \"taken.png\" already exists";
        QTest::newRow("nothing to rename") << "" << "clip" << "Error: Can't rename file. Perhaps it's in use.";
        QTest::newRow("a name outside the cache")
            << "../a.png" << "clip" << "Error: Can't rename file. Perhaps it's in use.";
        QTest::newRow("a missing file") << "gone.png" << "clip" << "Error: Can't rename file. Perhaps it's in use.";
    }

    void renameRefusals()
    {
        QFETCH(QString, original);
        QFETCH(QString, answer);
        QFETCH(QString, warning);
        writeFile(inCache(QStringLiteral("a.png")));
        writeFile(inCache(QStringLiteral("taken.png")));
        // This file exists beside the cache folder, so the row "../a.png" is refused for its place
        // and not because the file is missing.
        writeFile(CAppPaths::cachePath() + QStringLiteral("/../a.png"));
        // Taken after the files are written; entryList sorts by name, so the later comparison
        // doesn't depend on the order on disk.
        const QStringList before = QDir(CAppPaths::cachePath()).entryList(QDir::Files);
        Answers answers;
        answers.newName = answer;
        CIconedButton button;
        button.setImageFileName(original);
        actionNamed(&button, QStringLiteral("Rename file"))->trigger();
        QCOMPARE(answers.warnings, QStringList{warning});
        QCOMPARE(button.imageFileName(), original);
        QCOMPARE(QDir(CAppPaths::cachePath()).entryList(QDir::Files), before);
        // The parent folder isn't part of the listing above, so the target that "../x" would have
        // produced is checked separately.
        QVERIFY(!QFile::exists(CAppPaths::cachePath() + QStringLiteral("/../x.png")));
    }

    void actionGroup()
    {
        CActionGroup group(nullptr);
        QList<QAction*> actions;
        for (int i = 0; i < 3; ++i) {
            auto* action = new QAction(QStringLiteral("a%1").arg(i), &group);
            action->setCheckable(true);
            actions << group.addAction(action);
        }
        // Nothing is checked yet, but the id is 0, the same as when the first action is checked.
        // The value alone can't tell the two apart.
        QCOMPARE(group.checkedActionId(), 0);
        QSignalSpy spy(&group, &CActionGroup::checkedActionIdChanged);
        // Ids are positions in the order of adding. Checking an action from code and triggering it
        // both report its position, once each.
        actions.at(1)->setChecked(true);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.last().at(0).toInt(), 1);
        actions.at(2)->trigger();
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.last().at(0).toInt(), 2);
        QCOMPARE(group.checkedActionId(), 2);
        group.setCheckedActionId(0);
        QCOMPARE(spy.count(), 3);
        QCOMPARE(group.checkedActionId(), 0);
        QCOMPARE(group.property("checkedActionId").toInt(), 0);
        // With three actions the valid ids are 0 to 2. Both 3 and -1 are ignored without a signal.
        group.setCheckedActionId(3);
        group.setCheckedActionId(-1);
        QCOMPARE(spy.count(), 3);
        // Once removed, an action no longer reports to the group, even when its checked state is
        // set.
        group.removeAction(actions.at(2));
        actions.at(2)->setChecked(true);
        QCOMPARE(spy.count(), 3);
    }
};

QTEST_MAIN(TestButtons)
#include "tst_buttons.moc"

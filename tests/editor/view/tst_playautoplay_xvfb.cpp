#include "../selection/SelectionFixture.h"
#include "CAppPaths.h"
#include "CBlockProcessor.h"
#include "CGenericMapModel.h"
#include "CScriptsModel.h"
#include "TestClip.h"
#include "TestHelpers.h"

#include <QProcess>
#include <QQuickView>
#include <QSet>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

namespace {

// How many different colours a rectangle of a picture shows (every fourth pixel).
int colours(const QImage& image, const QRect& rect)
{
    QSet<QRgb> seen;
    for (int y = rect.top(); y <= rect.bottom(); y += 4) {
        for (int x = rect.left(); x <= rect.right(); x += 4)
            seen.insert(image.pixel(x, y) & 0xf0f0f0);
    }
    return seen.size();
}

} // namespace

// The editor's play mode starts what the player starts: a video or audio block with Autoplay on
// plays its file as play begins, and the entry made in the Actions panel on its Play event runs.
// The page is drawn by the program's own scene on a display (build/artefacts/playautoplay-*.png).
class TestPlayAutoplayXvfb : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_settingsDir;
    TestHelpers::WindowManager m_windowManager;
    std::unique_ptr<CEditor> m_editor;
    QQuickView* m_view = nullptr;

private slots:
    void initTestCase()
    {
        QVERIFY(m_settingsDir.isValid());
        const QString noWindowManager = m_windowManager.start();
        QVERIFY2(noWindowManager.isEmpty(), qPrintable(noWindowManager));
        const QString failure = SelectionFixture::startShown(m_settingsDir, &m_editor, &m_view);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    void cleanupTestCase()
    {
        SelectionFixture::dropLiveView();
        SelectionFixture::stopEditor(m_editor);
    }

    void autoplayStartsAsPlayBegins_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("player");
        QTest::newRow("a video plays its clip") << int(CBlock::DelegateVideo) << "clip.ogv" << "videoPlayer";
        QTest::newRow("an audio plays its tone") << int(CBlock::DelegateAudio) << "tone.ogg" << "audioPlayer";
    }

    void autoplayStartsAsPlayBegins()
    {
        QFETCH(int, kind);
        QFETCH(QString, file);
        QFETCH(QString, player);
        const bool video = kind == CBlock::DelegateVideo;
        const QString path = CAppPaths::resolveIn(m_editor->project()->mediaPath(), file);
        const QString error = video ? TestClip::write(path)
                                    : TestClip::writeMedia(path, QStringLiteral("sine=frequency=440:duration=3"),
                                                           QStringLiteral("libvorbis"));
        QVERIFY2(error.isEmpty(), qPrintable(error));

        // An empty page: a block that plays by itself and a text.
        const int pageNumber = video ? 3 : 4;
        CBase* page = m_editor->magazine()->childAt(pageNumber);
        auto* media = new CBlock(CBlock::DelegateEnum(kind));
        media->setTitle(QStringLiteral("Media"));
        media->setGeometry(0.1, 0.1, 0.4, 0.4);
        QVERIFY(page->insertChild(media, -1));
        QVERIFY(media->delegate()->QObject::setProperty("autoplay", true));
        if (video)
            media->processor()->mapModel()->addData(0, 0, QString(), QString(), file);
        else
            QVERIFY(media->delegate()->QObject::setProperty("audioFile", file));
        CBlock* text = SelectionFixture::addBlock(page, CBlock::DelegateArticle, "Text");
        text->setGeometry(0.6, 0.1, 0.3, 0.2);
        QVERIFY(text->delegate()->QObject::setProperty("text", QStringLiteral("Waiting")));

        // Media > Play -> Text > Set text "Play", as the Actions panel makes it.
        CScriptsModel panel;
        connect(&panel, &CScriptsModel::execCommand, m_editor.get(), &CEditor::execCommand);
        panel.setMagazine(m_editor->magazine());
        panel.setBase(page);
        const int entries = panel.rowCount();
        panel.addAction(media, QStringLiteral("eventPlay"), text, QStringLiteral("actionSetText"),
                        {QStringLiteral("Play")});
        QCOMPARE(panel.rowCount(), entries + 1);

        SelectionFixture::display(pageNumber);
        const QString name = QStringLiteral("pageItem_%1").arg(media->id());
        QTRY_VERIFY(TestHelpers::findItem(m_view->rootObject(), name));
        // A view made before its page stood is made again for play: the player is looked up each time.
        const auto position = [this, &name, &player] {
            QQuickItem* shown = TestHelpers::findItem(m_view->rootObject(), name);
            QObject* found = shown ? shown->findChild<QObject*>(player) : nullptr;
            return found ? found->property("position").toInt() : -1;
        };
        QTRY_COMPARE(position(), 0);
        // The page stands, as it does when the author reaches for Play: its views stay for play.
        QTRY_VERIFY(TestHelpers::findItem(m_view->rootObject(), name)->property("afterFirstFrame").toBool());

        m_editor->setPlayMode(true);
        QTRY_VERIFY_WITH_TIMEOUT(position() > 0, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(text->delegate()->property("text").toString(), QStringLiteral("Play"), 5000);
        QQuickItem* shown = TestHelpers::findItem(m_view->rootObject(), name);
        const QRect rect = shown->mapRectToScene(QRectF(0, 0, shown->width(), shown->height()))
                               .toAlignedRect()
                               .translated(m_view->mapToGlobal(QPoint(0, 0)));
        const QString shot = QStringLiteral("playautoplay-%1.png").arg(video ? QStringLiteral("video") : QStringLiteral("audio"));
        // The clip's test card is on the screen, in many colours.
        if (video)
            QTRY_VERIFY_WITH_TIMEOUT(colours(TestHelpers::screenshot(shot), rect) > 6, 5000);
        else
            TestHelpers::screenshot(shot);

        // Play leaves the work as it was.
        m_editor->setPlayMode(false);
        QTRY_VERIFY(!m_editor->playMode());
        QTRY_COMPARE(text->delegate()->property("text").toString(), QStringLiteral("Waiting"));
    }
};

QTEST_MAIN(TestPlayAutoplayXvfb)
#include "tst_playautoplay_xvfb.moc"

#include "../publishing/ModalAnswerer.h"
#include "EditorOnDisplay.h"
#include "CAppPaths.h"
#include "CDataProcessor.h"
#include "CEditorDataProcessor.h"
#include "ImportTestSupport.h"
#include "TestSound.h"

#include <QFileDialog>
#include <QQuickItem>
#include <QQuickView>
#include <QtTest>

#include <memory>

using namespace ImportTest;

// A sound of every kind the audio block offers comes in the way an author brings it, its path
// typed into the block's file dialog, and plays in play mode: its player learns its length and
// moves on. A file of a kind nothing takes says so, by a drop or by a block's dialog. The live
// view draws with OpenGL: on a display.
class TestImportSoundsXvfb : public QObject, protected EditorOnDisplay
{
    Q_OBJECT

private:
    TestHelpers::WindowManager m_windowManager;
    CEditorDataProcessor* m_processor = nullptr;

    // The audio block A of the fixture's page 2.
    const QString m_audio = QStringLiteral("2 0");

    QString path(const QString& name) const { return m_dir.path() + QLatin1Char('/') + name; }
    CBlock* audioBlock() const { return qobject_cast<CBlock*>(m_editor->project()->baseByPath(m_audio)); }
    // The audio block's player in the live view; null while its view is not made.
    QObject* player() const
    {
        const QString name = QStringLiteral("pageItem_%1").arg(audioBlock()->id());
        QQuickItem* shown = TestHelpers::findItem(m_view->rootObject(), name);
        return shown ? shown->findChild<QObject*>(QStringLiteral("audioPlayer")) : nullptr;
    }
    static QStringList boxesOf(const ModalAnswerer& answerer)
    {
        QStringList boxes;
        for (const ModalAnswerer::Seen& seen : answerer.seen) {
            if (!seen.fileDialog)
                boxes << seen.text + QLatin1Char('\n') + seen.informative + seen.details;
        }
        return boxes;
    }

private slots:
    void initTestCase()
    {
        const QString noWindowManager = m_windowManager.start();
        QVERIFY2(noWindowManager.isEmpty(), qPrintable(noWindowManager));
        const QString failure = startEditor();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        m_processor = m_editor->dataProcessor();
        QVERIFY(m_processor);
        QDir().mkpath(CAppPaths::cachePath());
    }

    void init() { m_editor->undoStack()->clear(); }

    void cleanupTestCase()
    {
        m_processor = nullptr;
        stopEditor();
    }

    // Every suffix of the audio kind, each with a codec its container holds.
    void everyOfferedSoundPlays_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("codec");
        QTest::addColumn<int>("frequency");
        const struct
        {
            const char* suffix;
            const char* codec;
        } rows[] = {
            {"mp3", "libmp3lame"}, {"wav", "pcm_s16le"}, {"m4a", "aac"},      {"aac", "aac"},
            {"ogg", "libvorbis"},  {"oga", "libvorbis"}, {"opus", "libopus"}, {"flac", "flac"},
            {"wv", "wavpack"},     {"mka", "libvorbis"},
            {"spx", "libspeex"},   {"au", "pcm_s16be"},
        };
        // Each tone its own pitch: a copy of the same bytes would be found in the cache under the
        // name it was first imported with.
        int frequency = 300;
        for (const auto& row : rows)
            QTest::addRow("a .%s sound", row.suffix)
                << QString::fromLatin1(row.suffix) << QString::fromLatin1(row.codec) << (frequency += 20);
    }

    void everyOfferedSoundPlays()
    {
        QFETCH(QString, suffix);
        QFETCH(QString, codec);
        QFETCH(int, frequency);
        const QString file = path(QStringLiteral("tone.") + suffix);
        // Long enough that a busy machine's test still finds it playing.
        const int seconds = 6;
        const QString error = TestSound::write(file, codec, seconds, frequency);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        // The path typed into the block's own dialog, whose filter shows such files.
        QStringList offered;
        ModalAnswerer answerer({file});
        answerer.onShown = [&offered](QWidget* shown) {
            if (auto* dialog = qobject_cast<QFileDialog*>(shown))
                offered = dialog->nameFilters();
        };
        QVERIFY(m_processor->browseForFile(CEditorDataProcessor::QueriedDelegateAudioFile, {m_audio}));
        QVERIFY(waitIdle());
        QVERIFY2(offered.value(0).contains(QStringLiteral("*.") + suffix + QLatin1Char(' '))
                     || offered.value(0).endsWith(QStringLiteral("*.") + suffix + QLatin1Char(')')),
                 qPrintable(offered.join(QLatin1Char('\n'))));
        QVERIFY2(boxesOf(answerer).isEmpty(), qPrintable(boxesOf(answerer).join(QLatin1Char('\n'))));
        const QString stored = audioBlock()->delegate()->property("audioFile").toString();
        QCOMPARE(stored, QString::fromLatin1(md5sum(file)) + QLatin1Char('.') + suffix);

        // Autoplay, as the author ticks it in the block's settings: play starts the sound.
        QVERIFY(audioBlock()->delegate()->QObject::setProperty("autoplay", true));
        SelectionFixture::display(2);
        // The view may be made again for play: its player is looked up each time.
        const auto playerValue = [this](const char* name) {
            QObject* found = player();
            return found ? found->property(name) : QVariant();
        };
        QTRY_COMPARE(playerValue("source").toUrl().fileName(), stored);
        // The page stands, as it does when the author reaches for Play: its views stay for play.
        QTRY_VERIFY(TestHelpers::findItem(m_view->rootObject(),
                                          QStringLiteral("pageItem_%1").arg(audioBlock()->id()))
                        ->property("afterFirstFrame")
                        .toBool());
        m_editor->setPlayMode(true);
        // Play started: the block's player knows the tone's length and moves through it.
        const auto state = [&] {
            return QStringLiteral("duration %1, status %2, playback %3, error %4 (%5), source %6")
                .arg(playerValue("duration").toInt())
                .arg(playerValue("status").toInt())
                .arg(playerValue("playbackState").toInt())
                .arg(playerValue("error").toInt())
                .arg(playerValue("errorString").toString(), playerValue("source").toUrl().fileName());
        };
        QTRY_VERIFY2_WITH_TIMEOUT(playerValue("duration").toInt() > (seconds - 1) * 1000, qPrintable(state()), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(playerValue("position").toInt() > 0, 10000);
        QCOMPARE(playerValue("error").toInt(), 0);
        m_editor->setPlayMode(false);
        QTRY_VERIFY(!m_editor->playMode());
        m_editor->undoStack()->undo();
        QVERIFY(audioBlock()->delegate()->property("audioFile").toString() != stored);
    }

    // What nothing takes becomes nothing and a box says which file and why, whether it was
    // dropped or typed into the audio block's dialog; the processing log says it too.
    void unknownKindsAreNamed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("dropped");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("logged"); // refused as the files are read, with the log's row
        const struct
        {
            const char* name;
            const char* reason;
        } rows[] = {
            {"tone.xyz", "files of this kind cannot be added"},
            {"tone", "files of this kind cannot be added"},
            {"notes.unknownkind", "files of this kind cannot be added"},
            {"nothing", "the folder holds nothing that can be added"},
        };
        for (const bool dropped : {true, false}) {
            for (const auto& row : rows)
                QTest::addRow("%s %s", dropped ? "a dropped" : "a typed", row.name)
                    << QString::fromLatin1(row.name) << dropped << QString::fromLatin1(row.reason) << true;
        }
        // A kind that only a block's or the project's own settings take makes no block of a drop.
        QTest::newRow("a dropped table.csv") << "table.csv" << true
                                             << "files of this kind are added in a block's settings, not by a drop"
                                             << false;
    }

    void unknownKindsAreNamed()
    {
        QFETCH(QString, name);
        QFETCH(bool, dropped);
        QFETCH(QString, reason);
        QFETCH(bool, logged);
        const QString file = path(QStringLiteral("unknown/") + name);
        if (name == QLatin1String("nothing")) {
            QVERIFY(QDir().mkpath(file));
        } else if (!QFileInfo::exists(file)) {
            QDir().mkpath(QFileInfo(file).absolutePath());
            const QString error = TestSound::write(file + QStringLiteral(".ogg"), QStringLiteral("libvorbis"));
            QVERIFY2(error.isEmpty(), qPrintable(error));
            QVERIFY(QFile::rename(file + QStringLiteral(".ogg"), file));
        }
        const int pageItems = m_editor->magazine()->childAt(1)->childCount();
        const QString before = audioBlock()->delegate()->property("audioFile").toString();
        SelectionFixture::display(1);
        ModalAnswerer answerer;
        if (dropped)
            m_processor->processAddFiles({file});
        else
            m_processor->cacheFiles(CEditorDataProcessor::QueriedDelegateAudioFile, {m_audio}, {file});
        QVERIFY(waitIdle());
        QTRY_COMPARE(boxesOf(answerer).size(), 1);
        const QString box = boxesOf(answerer).constFirst();
        QVERIFY2(box.contains(name + QStringLiteral(": ") + reason), qPrintable(box));
        QCOMPARE(m_editor->undoStack()->count(), 0);
        QCOMPARE(m_editor->magazine()->childAt(1)->childCount(), pageItems);
        QCOMPARE(audioBlock()->delegate()->property("audioFile").toString(), before);

        if (!logged)
            return;
        QFile log(CAppPaths::cachePath() + QStringLiteral("dataProcessing.log"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString written = QString::fromUtf8(log.readAll());
        QVERIFY2(written.contains(QStringLiteral("(%1)... refused: %2").arg(file, reason)), qPrintable(written));
    }
};

QTEST_MAIN(TestImportSoundsXvfb)
#include "tst_importsounds_xvfb.moc"

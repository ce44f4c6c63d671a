#include "../publishing/ModalAnswerer.h"
#include "../selection/SelectionFixture.h"
#include "CAppPaths.h"
#include "CDataProcessor.h"
#include "CDnDWidget.h"
#include "CEditorDataProcessor.h"
#include "ImportTestSupport.h"
#include "MimeType.h"
#include "ToolTestSupport.h"

#include <QDropEvent>
#include <QProgressDialog>
#include <QtTest>

#include <memory>

using namespace ImportTest;

// Whatever is dropped on the drop zone of the window, and whenever the author presses Escape,
// the window ends idle with its drop zone ready for the next drop; a page turned while an
// import runs leaves the zone shut until the import has ended.
class TestEditorDropBusy : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_settingsDir;
    QTemporaryDir m_dir;
    std::unique_ptr<CEditor> m_editor;
    QQuickView* m_view = nullptr;

    QString path(const QString& name) const { return m_dir.path() + QLatin1Char('/') + name; }
    CDnDWidget* zone() const { return m_editor->findChild<CDnDWidget*>(QStringLiteral("dndWidget")); }
    CEditorDataProcessor* processor() const { return m_editor->dataProcessor(); }

    bool waitIdle(int timeout = 60000) const
    {
        return QTest::qWaitFor(
            [this] { return !m_editor->busy() && !processor()->isBusy() && !processor()->pipeline()->isRunning(); },
            timeout);
    }

    // Drops `data` on the drop zone as the window system delivers a drop.
    void dropOnZone(const QMimeData& data)
    {
        const QPoint centre = zone()->rect().center();
        QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(zone(), &enter);
        QDropEvent drop(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(zone(), &drop);
    }

    // The drops of everyDropEndsIdle, by the name of their row's kind.
    std::unique_ptr<QMimeData> dropOf(const QString& kind) const
    {
        auto data = std::make_unique<QMimeData>();
        if (kind == QLatin1String("script row"))
            data->setData(MimeType::ScriptEntries, QByteArray("\x00\x00\x00\x01", 4));
        else if (kind == QLatin1String("empty text"))
            data->setText(QString());
        else if (kind == QLatin1String("no addresses"))
            data->setUrls({});
        else if (kind == QLatin1String("relative address"))
            data->setUrls({QUrl(QStringLiteral("pictures/a.png"))});
        else
            data->setUrls({QUrl::fromLocalFile(path(kind))});
        return data;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_settingsDir.isValid() && m_dir.isValid());
        // The live view, whose filter takes the keys as in the program, draws with the software
        // scene graph: offscreen there is no OpenGL.
        qputenv("QT_QUICK_BACKEND", "software");
        const QString failure = SelectionFixture::startShown(m_settingsDir, &m_editor, &m_view);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QDir().mkpath(CAppPaths::cachePath());
        QVERIFY(!writeFile(m_dir.path(), "empty.png", QByteArray()).isEmpty());
        QVERIFY(!writeFile(m_dir.path(), "unknown/a.xyz", "?").isEmpty());
        for (const char* name : {"pictures/a.png", "pictures/b.png", "pictures/c.png"})
            QVERIFY(!writePicture(m_dir.path(), name, 40 + int(qstrlen(name)), 30, "png").isEmpty());
        QVERIFY(writePdf(path("doc.pdf"), 2));
    }

    void cleanupTestCase()
    {
        SelectionFixture::dropLiveView();
        SelectionFixture::stopEditor(m_editor);
    }

    void init()
    {
        QVERIFY(waitIdle());
        QVERIFY(zone()->isEnabled());
        m_editor->undoStack()->clear();
    }

    // Drops that hold nothing to add: each ends idle, adds no step and says so when a file of the
    // drop was turned away (empty, or of no known kind).
    void everyDropEndsIdle_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("a row of the script table, in its own format only") << "script row" << QStringList();
        QTest::newRow("empty text") << "empty text" << QStringList();
        QTest::newRow("an empty list of addresses") << "no addresses" << QStringList();
        QTest::newRow("a relative address only") << "relative address" << QStringList();
        QTest::newRow("a file that is turned away")
            << "empty.png" << QStringList{QStringLiteral("Some files could not be added")};
        QTest::newRow("a folder of files of no known kind")
            << "unknown" << QStringList{QStringLiteral("Some files could not be added")};
    }

    void everyDropEndsIdle()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, boxes);
        ModalAnswerer answerer;
        const std::unique_ptr<QMimeData> data = dropOf(kind);
        dropOnZone(*data);
        QVERIFY(waitIdle(20000));
        QTRY_COMPARE(answerer.seen.size(), boxes.size());
        QStringList texts;
        for (const ModalAnswerer::Seen& seen : qAsConst(answerer.seen))
            texts << seen.text;
        QCOMPARE(texts, boxes);
        QVERIFY(zone()->isEnabled());
        QCOMPARE(m_editor->undoStack()->count(), 0);
    }

    // Escape on the window ends the busy state, cancelling what runs; nothing is added.
    void escapeEndsTheBusyState_data()
    {
        QTest::addColumn<QString>("moment");
        QTest::newRow("a dropped folder still being analysed") << "analysis";
        QTest::newRow("busy with nothing left running") << "nothing";
    }

    void escapeEndsTheBusyState()
    {
        QFETCH(QString, moment);
        ModalAnswerer answerer;
        if (moment == QLatin1String("analysis")) {
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(path("pictures"))});
            dropOnZone(data);
        } else {
            processor()->setProcessingState(CEditorDataProcessor::Busy, CEditorDataProcessor::DragAndDrop);
        }
        QVERIFY(m_editor->busy());
        QVERIFY(!zone()->isEnabled());
        QTest::keyClick(m_editor.get(), Qt::Key_Escape);
        QVERIFY(waitIdle(20000));
        QVERIFY(zone()->isEnabled());
        QCOMPARE(m_editor->undoStack()->count(), 0);
        QVERIFY(answerer.seen.isEmpty());
    }

    // Another page shown while a conversion runs: the drop zone stays shut, refusing drops,
    // until the run ends, here by Escape on its progress.
    void turningThePageKeepsTheDropZoneShut()
    {
        ToolFolder tools;
        tools.add(QStringLiteral("mutool"), ToolFolder::Sleeping);
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path("doc.pdf"))});
        dropOnZone(data);
        QTRY_VERIFY_WITH_TIMEOUT(tools.runs(QStringLiteral("mutool")) > 0, 30000);
        QVERIFY(m_editor->busy());
        CPage* shown = m_editor->currentPage();
        SelectionFixture::display(2);
        QTRY_VERIFY(m_editor->currentPage() && m_editor->currentPage() != shown);
        QVERIFY(!zone()->isEnabled());
        // A second drop meanwhile is refused: the zone hands nothing on.
        QSignalSpy handed(zone(), &CDnDWidget::addDragNDropData);
        QMimeData pictures;
        pictures.setUrls({QUrl::fromLocalFile(path("pictures"))});
        dropOnZone(pictures);
        QCOMPARE(handed.count(), 0);
        auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        QVERIFY(progress);
        QTest::keyClick(progress, Qt::Key_Escape);
        QVERIFY(waitIdle());
        QVERIFY(zone()->isEnabled());
        QCOMPARE(m_editor->undoStack()->count(), 0);
        for (const QString& pid : tools.pids(QStringLiteral("mutool")))
            QVERIFY(!processAlive(pid));
        SelectionFixture::display(1);
        QTRY_VERIFY(m_editor->currentPage() == shown);
    }
};

QTEST_MAIN(TestEditorDropBusy)
#include "tst_editordropbusy.moc"

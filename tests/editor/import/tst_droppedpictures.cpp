#include "Sanitized.h"
#include "../publishing/ModalAnswerer.h"
#include "../selection/SelectionFixture.h"
#include "CAppPaths.h"
#include "CDataProcessor.h"
#include "CDnDWidget.h"
#include "CContentController.h"
#include "CEditorDataProcessor.h"
#include "CMemoryRelease.h"
#include "GuiThreadGaps.h"
#include "ImportTestSupport.h"
#include "ProcessCost.h"
#include "TestHelpers.h"

#include <QDropEvent>
#include <QPainter>
#include <QQuickItem>
#include <QtTest>

#include <functional>
#include <memory>

using namespace ImportTest;

// Pictures dropped on the drop zone, a block each (the grouping question answered No), in the
// window with its live view: each picture is decoded at the size its block shows it, not at the
// file's own, a block holds what it shows and little more, the window answers while hundreds
// of them arrive and on their redo, and undoing the addition gives back what the pictures took,
// to the program (the heap in use) and to the system (the process's own pages).
class TestDroppedPictures : public QObject
{
    Q_OBJECT

private:
    static constexpr int PictureCount = 40;
    // As many as an author drops from a camera's day: the memory of the pictures stands well
    // above what the step keeps for its redo.
    static constexpr int ManyPictures = 300;
    // The longest the window may go without answering while pictures come, against its longest
    // piece of work for as many text blocks, both on its own thread's processor clock: on a busy
    // machine the thread also waits for a processor, which is none of the editor's doing.
    // Measured beside each other, idle and beside seven busy loops: 1.0 to 1.7 times the texts
    // while they arrive, 1.1 to 2.6 on their redo, where a turn makes as many picture views as
    // text views and a picture's view costs more. The stall this guards against held the window
    // 6 to 7 times as long as the texts (614 ms; an injected 700 ms stall, 5.9 times).
    static constexpr double StallOverTexts = 3.0;
    // What a block of a 640 x 480 picture may hold in all: the picture at the size it is shown,
    // its view and its document.
    static constexpr double BlockMiB = 0.5;
    // The longest turn of the window's thread during the release after an undo, against the
    // processor time the allocator's walk over the freed heap took on the trim's own thread, the
    // work the window would have done itself. With the trim on the window's thread the longest turn
    // is the whole walk or more (57 to 99 ms); beside it, a few milliseconds against walks of tens.
    // A floor of the window's own (a collection of the script heap, 4 to 18 ms) moved with the
    // machine's load more than the turns did.
    static constexpr double TurnOverTrim = 0.5;
    QTemporaryDir m_settingsDir;
    QTemporaryDir m_dir;
    std::unique_ptr<CEditor> m_editor;
    QQuickView* m_view = nullptr;
    QList<QUrl> m_pictures;
    QList<QUrl> m_texts;

    CDnDWidget* zone() const { return m_editor->findChild<CDnDWidget*>(QStringLiteral("dndWidget")); }
    CEditorDataProcessor* processor() const { return m_editor->dataProcessor(); }
    CBase* page() const { return m_editor->magazine()->childAt(1); }

    bool waitIdle() const
    {
        return QTest::qWaitFor(
            [this] { return !m_editor->busy() && !processor()->isBusy() && !processor()->pipeline()->isRunning(); },
            60000);
    }

    void dropOnZone(const QMimeData& data)
    {
        const QPoint centre = zone()->rect().center();
        QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(zone(), &enter);
        QDropEvent drop(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(zone(), &drop);
    }

    // Every item of the live view's visual tree (the scene's delegates have no object parent).
    static void collectItems(QQuickItem* item, QList<QQuickItem*>* items)
    {
        items->append(item);
        const QList<QQuickItem*> children = item->childItems();
        for (QQuickItem* child : children)
            collectItems(child, items);
    }

    QList<QQuickItem*> sceneItems() const
    {
        QList<QQuickItem*> items;
        collectItems(m_view->contentItem(), &items);
        return items;
    }

    // The shown images of the live view's galleries.
    QList<QQuickItem*> galleryImages() const
    {
        QList<QQuickItem*> images;
        for (QQuickItem* item : sceneItems())
            if (item->objectName() == QLatin1String("galleryImage") && item->isVisible())
                images << item;
        return images;
    }

    // Every image of the live view has loaded (or failed), and no page view still waits for its
    // items' views, which come a slice at a time when many arrive at once.
    bool imagesSettled() const
    {
        for (QQuickItem* item : sceneItems()) {
            if (item->inherits("QQuickImageBase") && item->property("status").toInt() == 2)
                return false;
            if (item->property("viewsLoading").toInt() > 0)
                return false;
        }
        return true;
    }

    struct Memory
    {
        double own = -1;
        double heap = -1;
    };

    static Memory memoryNow()
    {
        return {ProcessCost::anonymousMiB(QCoreApplication::applicationPid()), ProcessCost::heapInUseMiB()};
    }

    // The release the editor runs after a removal or a reset: read after it, the memory holds what
    // the project and its views hold, not what the allocator kept of what went.
    static CMemoryRelease* memoryRelease() { return CContentController::m_instance->memoryRelease(); }

    // The memory of the process once the scene shows what the last step made and a release ran.
    Memory settledMemory()
    {
        if (!QTest::qWaitFor([this] { return imagesSettled(); }, 30000) || !memoryRelease())
            return Memory();
        QSignalSpy released(memoryRelease(), &CMemoryRelease::released);
        memoryRelease()->release();
        if (released.isEmpty() && !released.wait(30000))
            return Memory();
        return memoryNow();
    }

    // Drops the first `count` pictures, each becoming a gallery of its own; true when all of them
    // arrived.
    bool dropPictures(int count = PictureCount)
    {
        // The drop lands on the page shown, which the author picks in the tree.
        m_editor->setSelectedPath(QStringLiteral("1"));
        if (!QTest::qWaitFor([this] { return m_editor->currentPage() == page(); }))
            return false;
        const int before = page()->childCount();
        ModalAnswerer answerer({QStringLiteral("No")});
        QMimeData data;
        data.setUrls(m_pictures.mid(0, count));
        dropOnZone(data);
        // The drop is handed on as a step of its own: the pictures come, then the window rests.
        return QTest::qWaitFor([this, before, count] { return page()->childCount() == before + count; }, 60000)
               && waitIdle() && answerer.seen.size() == 1;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_settingsDir.isValid() && m_dir.isValid());
        qputenv("QT_QUICK_BACKEND", "software");
        const QString failure = SelectionFixture::startShown(m_settingsDir, &m_editor, &m_view);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QDir().mkpath(CAppPaths::cachePath());
        for (int i = 0; i < ManyPictures; ++i) {
            // Each picture its own: the import keeps one copy of equal files, and the scene
            // decodes a file once for all the blocks that show it.
            QImage picture = testPicture(640, 480);
            QPainter painter(&picture);
            painter.drawText(picture.rect(), Qt::AlignCenter, QString::number(i));
            painter.end();
            const QString path = m_dir.filePath(QStringLiteral("pictures/p%1.jpg").arg(i));
            QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()) && picture.save(path, "jpg"));
            m_pictures << QUrl::fromLocalFile(path);
            const QString text = writeFile(m_dir.path(), QStringLiteral("texts/t%1.txt").arg(i),
                                           QStringLiteral("Text %1").arg(i).toUtf8());
            QVERIFY(!text.isEmpty());
            m_texts << QUrl::fromLocalFile(text);
        }
    }

    void cleanupTestCase()
    {
        SelectionFixture::dropLiveView();
        SelectionFixture::stopEditor(m_editor);
    }

    void init()
    {
        QVERIFY(waitIdle());
        m_editor->undoStack()->clear();
    }

    // A picture holds in memory what its block shows of it on the screen, in steps of an eighth
    // of an octave: never the file's 640 x 480 in a block of a third of the page, nor a side
    // stepped past the other (the loader scales both sides by the larger of their ratios).
    void picturesDecodeAtTheirBlocksSize()
    {
        const int shownBefore = galleryImages().size();
        QVERIFY(dropPictures());
        QTRY_COMPARE(galleryImages().size(), shownBefore + PictureCount);
        QTRY_VERIFY(imagesSettled());
        const double step = 1.0905;
        int checked = 0;
        for (QQuickItem* image : galleryImages()) {
            if (image->property("status").toInt() != 1)
                continue;
            ++checked;
            // The scale the page is drawn at, as the gallery reads it.
            QQuickItem* gallery = image->parentItem();
            const double scale = gallery ? gallery->property("viewScale").toDouble() : 0;
            QVERIFY(scale > 0);
            const QSizeF decoded(image->implicitWidth(), image->implicitHeight());
            const QSizeF shown(image->width() * scale, image->height() * scale);
            QVERIFY2(decoded.width() <= step * shown.width() + 1 && decoded.height() <= step * shown.height() + 1
                         && decoded.width() < 640,
                     qPrintable(QStringLiteral("decoded %1 x %2 for a block shown at %3 x %4")
                                    .arg(decoded.width())
                                    .arg(decoded.height())
                                    .arg(shown.width())
                                    .arg(shown.height())));
        }
        QVERIFY(checked >= PictureCount);
        m_editor->undoStack()->undo();
        QVERIFY(waitIdle());
    }

    // The rows of the page's items have all come and no page view waits for its items' views.
    std::function<bool()> viewsMadeOfPage()
    {
        // Watched alone while the window is timed: a walk over the whole scene on the window's
        // thread, as the checks of the tests make, would count in a gap it made itself.
        QQuickItem* pageView = nullptr;
        for (QQuickItem* item : sceneItems())
            if (!pageView && item->property("viewsLoading").isValid())
                pageView = item;
        // The rows of the page's items, which come a share a turn in editing.
        QObject* rows = nullptr;
        if (pageView) {
            for (QAbstractItemModel* model : pageView->findChildren<QAbstractItemModel*>())
                if (!rows && model->property("container").value<QObject*>() == page())
                    rows = model;
        }
        if (!rows)
            return {};
        return [this, pageView, rows] {
            return rows->property("count").toInt() == page()->childCount()
                   && pageView->property("viewsLoading").toInt() == 0;
        };
    }

    // Drops as many text files as the pictures on the drop zone: text blocks that come the same
    // road in one step, and cost the window the same making of blocks, views and rows, without
    // a picture to read.
    bool dropTexts(int count)
    {
        m_editor->setSelectedPath(QStringLiteral("1"));
        if (!QTest::qWaitFor([this] { return m_editor->currentPage() == page(); }))
            return false;
        const int before = page()->childCount();
        QMimeData data;
        data.setUrls(m_texts.mid(0, count));
        dropOnZone(data);
        return QTest::qWaitFor([this, before, count] { return page()->childCount() == before + count; }, 60000)
               && waitIdle();
    }

    // The release that an undo starts a moment later has run: its trim of the heap holds the
    // window's thread for as long as the freed memory takes to return, and would fall into the
    // next measure, the floor's trim into the pictures' or the other way round.
    static bool releaseDone()
    {
        return QTest::qWaitFor([] { return !CMemoryRelease::releaseUnderWay(); }, 30000);
    }

    // The gap of the window's thread with the most of its own work in it while `count` blocks
    // come by `add`, or on the redo of that step; the step is undone afterwards. A gap of no
    // work at all (wallMs -1) when a step failed.
    GuiThreadGaps::Gap longestWorkOf(const std::function<bool()>& add, int count, bool redo)
    {
        const int items = page()->childCount();
        const std::function<bool()> viewsMade = viewsMadeOfPage();
        GuiThreadGaps gaps;
        bool ok = bool(viewsMade);
        if (ok && redo) {
            ok = add() && QTest::qWaitFor(viewsMade, 30000);
            m_editor->undoStack()->undo();
            ok = ok && waitIdle() && QTest::qWaitFor([this] { return imagesSettled(); }, 30000)
                 && page()->childCount() == items && releaseDone();
            gaps.start();
            m_editor->undoStack()->redo();
            ok = ok && waitIdle() && page()->childCount() == items + count;
        } else if (ok) {
            gaps.start();
            ok = add();
        }
        ok = ok && QTest::qWaitFor(viewsMade, 30000);
        gaps.stop();
        ok = ok && gaps.ticks() > 0;
        // The blocks go before the verdict: the next case starts from the page it knows, with the
        // memory their undo left given back.
        m_editor->undoStack()->undo();
        ok = waitIdle() && ok && page()->childCount() == items && releaseDone();
        GuiThreadGaps::Gap longest = gaps.longestWork();
        if (!ok)
            longest.wallMs = -1;
        return longest;
    }

    void manyPicturesKeepTheWindowAnswering_data()
    {
        QTest::addColumn<bool>("redo");
        QTest::newRow("while they arrive") << false;
        QTest::newRow("on their redo") << true;
    }

    // Hundreds of pictures arrive while the window answers (the progress box goes on): no piece
    // of the work, their views' making among it, holds the window's thread for long. Long is
    // against as many text files dropped in this run, on the thread's own processor clock: a
    // machine busy with other programs makes both slower alike.
    void manyPicturesKeepTheWindowAnswering()
    {
        QFETCH(bool, redo);
        const GuiThreadGaps::Gap texts = longestWorkOf([this] { return dropTexts(ManyPictures); }, ManyPictures, redo);
        QVERIFY2(texts.wallMs >= 0, "the text blocks did not come");
        const GuiThreadGaps::Gap pictures =
            longestWorkOf([this] { return dropPictures(ManyPictures); }, ManyPictures, redo);
        QVERIFY2(pictures.wallMs >= 0, "the pictures did not come");
        const QString gaps = QStringLiteral("the window did not answer for %1 ms, %2 ms of them its own work; "
                                            "for as many text blocks %3 ms, %4 ms its own work")
                                 .arg(pictures.wallMs)
                                 .arg(pictures.workMs)
                                 .arg(texts.wallMs)
                                 .arg(texts.workMs);
        qInfo("%s", qPrintable(gaps));
        QVERIFY2(pictures.workMs <= StallOverTexts * texts.workMs, qPrintable(gaps));
    }

    // The release after the undo of hundreds of pictures gives back a hundred megabytes while the
    // window answers: no turn of the window's thread during it takes more than half the processor
    // time of the allocator's walk over the freed heap, which held the window for a tenth to a
    // quarter of a second and goes on beside it.
    void releaseAfterUndoKeepsTheWindowAnswering()
    {
        if (TestHelpers::sanitized)
            QSKIP("freed memory stays in the sanitizers' quarantine");
        const int items = page()->childCount();
        const int views = sceneItems().size();
        QVERIFY(dropPictures(ManyPictures));
        double collectionMs = -1;
        GuiThreadGaps gaps;
        // On a loaded machine the release may come before the undo's own work is over, and run
        // untimed: the step is then redone and undone again.
        for (int attempt = 0; attempt < 3 && collectionMs < 0; ++attempt) {
            if (attempt > 0) {
                m_editor->undoStack()->redo();
                QVERIFY(waitIdle());
                QCOMPARE(page()->childCount(), items + ManyPictures);
            }
            QTRY_VERIFY_WITH_TIMEOUT(imagesSettled(), 30000);
            QVERIFY(releaseDone());
            QSignalSpy released(memoryRelease(), &CMemoryRelease::released);
            m_editor->undoStack()->undo();
            QVERIFY(waitIdle());
            QCOMPARE(page()->childCount(), items);
            // The release comes a moment after the removal. The undo's own work goes first: the
            // scene deletes the views of the blocks that went, then draws the page without them,
            // which lets their nodes and textures go.
            QTRY_VERIFY_WITH_TIMEOUT(sceneItems().size() <= views, 30000);
            QVERIFY(TestHelpers::nextFrame(m_view, 30000));
            if (!released.isEmpty() || !CMemoryRelease::releaseUnderWay())
                continue;
            const double collectionStart = ProcessCost::threadCpuMs();
            CContentController::m_instance->qmlEngine()->collectGarbage();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            collectionMs = ProcessCost::threadCpuMs() - collectionStart;
            gaps.start();
            QVERIFY(released.wait(30000));
            gaps.stop();
        }
        QVERIFY2(collectionMs >= 0, "the release came before the undo's own work was over, three times");
        QVERIFY(releaseDone() && gaps.ticks() > 0);
        const GuiThreadGaps::Gap longest = gaps.longestWork();
        const double trimMs = CMemoryRelease::lastTrimMs();
        const QString stall = QStringLiteral("during the release the window did not answer for %1 ms, %2 ms of them "
                                             "its own work; the trim took %3 ms, the collection of the views' "
                                             "script heap %4 ms")
                                  .arg(longest.wallMs)
                                  .arg(longest.workMs)
                                  .arg(trimMs)
                                  .arg(collectionMs);
        qInfo("%s", qPrintable(stall));
        QVERIFY2(trimMs > 0, qPrintable(stall));
        QVERIFY2(longest.workMs <= TurnOverTrim * trimMs, qPrintable(stall));
    }

    // Undoing the addition gives back the memory the pictures took, in use and in pages. What
    // stays in use is the step's blocks, kept for its redo, and the script engine's pool of the
    // views' binding watchers, grown to the most views it held at once and never given back (a
    // thirtieth of what the pictures took at most: 3.8% while every block's marks, edit area,
    // loader and gallery parts held a binding per value they showed, 2.5% since), not their
    // decoded pictures, which the scenes' cache would keep for a while; the pages also keep some
    // of what was freed around them (the arenas of the threads that cached the pictures side by
    // side keep what was freed last). The scene deletes the textures of removed pictures, and
    // with them the decoded pictures, only with a frame it draws after their removal, and the
    // allocator returns freed pages only when asked.
    void undoGivesTheMemoryBack()
    {
        // The sanitized build keeps freed blocks in its quarantine: no memory comes back there.
        if (TestHelpers::sanitized)
            QSKIP("freed memory stays in the sanitizers' quarantine");
        const int items = page()->childCount();
        // What the first drop of as many makes once for all (the reader's plugins, the views'
        // compiled components, the scene's caches) is no part of what the pictures take. It is
        // undone as soon as its blocks are in the document, before most of their views are made:
        // the pool of the views' binding watchers, which the script engine grows to the most views
        // it held at once and never gives back (some 6 MB for 300 picture blocks), is part of the
        // reading, as it is of an author's first addition. Run after a test that showed as many
        // views, the reading starts with that pool grown.
        QVERIFY(dropPictures(ManyPictures));
        m_editor->undoStack()->undo();
        QVERIFY(waitIdle());
        m_editor->undoStack()->clear();
        const Memory before = settledMemory();
        QVERIFY(before.own > 0);
        QVERIFY(dropPictures(ManyPictures));
        const Memory added = settledMemory();
        QVERIFY(added.own > 0);
        // The pictures' views take memory at all: a hundred kilobytes and more each.
        QVERIFY2(added.heap - before.heap > ManyPictures * 0.1,
                 qPrintable(QStringLiteral("%1 MiB in use for the pictures").arg(added.heap - before.heap)));
        // And no more than what a block shows: not the decoded file, nor copies of the picture.
        const double perBlock = (added.own - before.own) / ManyPictures;
        QVERIFY2(perBlock <= BlockMiB, qPrintable(QStringLiteral("%1 MiB a picture block (%2 pictures: %3 MiB)")
                                                      .arg(perBlock)
                                                      .arg(ManyPictures)
                                                      .arg(added.own - before.own)));
        // The release comes a moment after the removal, then the scene's next frame.
        QSignalSpy released(memoryRelease(), &CMemoryRelease::released);
        m_editor->undoStack()->undo();
        QVERIFY(waitIdle());
        QCOMPARE(page()->childCount(), items);
        QVERIFY(!released.isEmpty() || released.wait(30000));
        const Memory after = memoryNow();
        const QString kept = QStringLiteral("own pages %1, %2, %3 MiB (%4% of the addition kept); heap in use %5, "
                                            "%6, %7 MiB (%8% kept), before, with the pictures, after the undo")
                                 .arg(before.own)
                                 .arg(added.own)
                                 .arg(after.own)
                                 .arg(100 * (after.own - before.own) / (added.own - before.own), 0, 'f', 1)
                                 .arg(before.heap)
                                 .arg(added.heap)
                                 .arg(after.heap)
                                 .arg(100 * (after.heap - before.heap) / (added.heap - before.heap), 0, 'f', 1);
        qInfo("%s", qPrintable(kept));
        QVERIFY2(after.heap - before.heap < (added.heap - before.heap) / 30, qPrintable(kept));
        // A tenth of the pages at most, the first addition of a process included (measured: -2
        // to 4.4%, where threads' own memory swings by megabytes from run to run). While the
        // undo rebuilt the page's other blocks, their new views scattered small allocations over
        // the freed pictures and kept 9 to 12%; that the undo keeps those blocks is held by the
        // data processor's test of a drop as one step.
        QVERIFY2(after.own - before.own < (added.own - before.own) / 10, qPrintable(kept));
    }
};

QTEST_MAIN(TestDroppedPictures)
#include "tst_droppedpictures.moc"

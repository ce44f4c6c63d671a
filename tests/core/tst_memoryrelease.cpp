#include "CMemoryRelease.h"
#include "CProject.h"
#include "ProcessCost.h"
#include "Sanitized.h"
#include "TestHelpers.h"

#include <QImage>
#include <QPixmap>
#include <QPalette>
#include <QPixmapCache>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QQuickView>
#include <QSGTexture>
#include <QSGTextureProvider>
#include <QtTest>

#include <cstdlib>
#include <cstring>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// Pictures as the scene's reader hands them over.
class PictureProvider : public QQuickImageProvider
{
public:
    PictureProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}
    QImage requestImage(const QString&, QSize* size, const QSize&) override
    {
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        *size = image.size();
        return image;
    }
};

} // namespace

// The memory a removed picture took comes back with the release that follows a removal, also
// when the scene rests afterwards: its texture, which holds the decoded picture, is deleted only
// with a frame of the scene.
class TestMemoryRelease : public QObject
{
    Q_OBJECT

private slots:
    void aRemovedPicturesTextureGoesWithTheRelease()
    {
        QQmlEngine engine;
        engine.addImageProvider(QStringLiteral("pictures"), new PictureProvider);
        CProject project(nullptr, false);
        CMemoryRelease release(&project, &engine);
        QQuickView view(&engine, nullptr);
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.resize(640, 480);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        QQmlComponent component(&engine);
        component.setData("import QtQuick 2.15\nImage { source: \"image://pictures/one\"; cache: false; "
                          "width: 400; height: 300 }",
                          QUrl());
        QScopedPointer<QQuickItem> picture(qobject_cast<QQuickItem*>(component.create()));
        QVERIFY2(picture, qPrintable(component.errorString()));
        picture->setParentItem(view.contentItem());
        QVERIFY(TestHelpers::nextFrame(&view));
        QSGTextureProvider* provider = picture->textureProvider();
        QVERIFY(provider);
        QPointer<QSGTexture> texture = provider->texture();
        QVERIFY(texture);

        // The scene takes a removed item out of its tree, draws without it, and deletes it
        // later: nothing draws after the deletion.
        const TestHelpers::FrameCounter swapped(&view);
        picture->setParentItem(nullptr);
        QTRY_VERIFY(swapped.count() > 0);
        picture.reset();
        QTest::qWait(200);
        QVERIFY(texture);
        // The release says when it has run to its end: the texture is gone by then.
        QSignalSpy released(&release, &CMemoryRelease::released);
        release.release();
        QVERIFY(released.count() == 1 || released.wait());
        QVERIFY(texture.isNull());
    }

    // A run of removals at an author's pace (undo pressed again and again) is served by one
    // release once it pauses: each release trims the whole heap, however little a step freed.
    void aRunOfRemovalsWaitsForItsPause()
    {
        QQmlEngine engine;
        CProject project(nullptr, false);
        CMemoryRelease release(&project, &engine);
        QSignalSpy released(&release, &CMemoryRelease::released);

        constexpr int authorPaceMs = 150;
        for (int i = 0; i < 6; ++i) {
            release.releaseSoon();
            QTest::qWait(authorPaceMs);
            QVERIFY2(released.isEmpty(), qPrintable(QStringLiteral("released at step %1").arg(i)));
        }
        QVERIFY(released.wait());
        QCOMPARE(released.count(), 1);
    }

    // A widget style stores the pictures it drew under names that carry the widget's palette, and
    // the panels made anew for each project each have a palette of their own: the release lets
    // their names go with their pictures, so the heap does not grow with each panel released.
    void thePanelsPictureNamesGoWithTheRelease()
    {
        QQmlEngine engine;
        CProject project(nullptr, false);
        CMemoryRelease release(&project, &engine);
        QPixmap picture(16, 16);
        picture.fill(Qt::darkGray);
        constexpr int kPictures = 500;
        const auto panelAndRelease = [&] {
            QPalette palette;
            palette.setColor(QPalette::Button, Qt::darkGray);
            for (int i = 0; i < kPictures; ++i) {
                QPixmapCache::insert(QStringLiteral("spinbox-%1-%2-%3x16")
                                         .arg(palette.cacheKey(), 16, 16, QLatin1Char('0'))
                                         .arg(i, 8, 16, QLatin1Char('0'))
                                         .arg(20 + i % 8),
                                     picture);
            }
            QSignalSpy released(&release, &CMemoryRelease::released);
            release.release();
            return released.count() == 1 || released.wait();
        };
        // What the first panels leave for the next levels off within twenty panels (some 200 KB,
        // with the names let go or not): from there on, a panel released has to add nothing.
        for (int i = 0; i < 20; ++i)
            QVERIFY(panelAndRelease());
        const double before = ProcessCost::heapInUseMiB();
        constexpr int kPanels = 10;
        for (int i = 0; i < kPanels; ++i)
            QVERIFY(panelAndRelease());
        // Each panel's names took about 100 KB until the release let them go.
        const double grownKiB = (ProcessCost::heapInUseMiB() - before) * 1024;
        QVERIFY2(grownKiB < 100, qPrintable(QStringLiteral("%1 KB stayed after %2 panels").arg(grownKiB).arg(kPanels)));
    }

#ifdef __GLIBC__
    // A decoded picture's block of megabytes is mapped apart and given back when freed, also
    // after one of its size was freed before (which by default has the next ones kept in the heap,
    // where the small blocks allocated around them pin them).
    void largeBlocksGoBackWhenFreed()
    {
        if (TestHelpers::sanitized)
            QSKIP("the sanitizer's allocator stands in for the C library's, which the setting is for");
        CMemoryRelease::keepLargeBlocksApart();
        constexpr size_t kBlock = 8 << 20;
        const auto use = [](size_t size) {
            s_block = malloc(size);
            memset(s_block, 1, size);
            return s_block;
        };
        free(use(kBlock));
        const size_t mapped = mallinfo2().hblkhd;
        void* block = use(kBlock);
        QVERIFY2(mallinfo2().hblkhd >= mapped + kBlock, "the block came from the heap");
        free(block);
        QCOMPARE(mallinfo2().hblkhd, mapped);
    }
#endif

private:
    // Where the blocks go, so that the compiler keeps their allocation.
    static void* volatile s_block;
};

void* volatile TestMemoryRelease::s_block = nullptr;

QTEST_MAIN(TestMemoryRelease)
#include "tst_memoryrelease.moc"

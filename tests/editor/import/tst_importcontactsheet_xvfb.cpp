/*
 * Generates four pictures of differing shape and format, sends them through hashing and caching as
 * children of one root block, then reads back the files this left in the cache folder. Each
 * block's cached name leads to its copy, and the copy's path to its preview. Both are measured
 * against the source at the same index, and the collected paths go to ImageMagick's montage for
 * the sheet.
 */
#include "CAppPaths.h"
#include "CCacheNames.h"
#include "CDataBlockTreeItem.h"
#include "CDataCollection.h"
#include "CMagazine.h"
#include "CProject.h"
#include "ImportTestSupport.h"

#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

// The copier's output as a person sees it: every cached copy beside its preview on one
// contact sheet (build/artefacts/import-contact-sheet.png), plus the checks a glance makes.
class TestImportContactSheet : public QObject
{
    Q_OBJECT

private slots:
    void contactSheet()
    {
        qRegisterMetaType<CDataBlockTreeItem*>();
        QTemporaryDir dir;
        CProject project(nullptr, true);
        project.magazine()->setWidth(1024);
        project.magazine()->setHeight(768);
        CDataCollection::instance()->clear();

        using namespace ImportTest;
        // The transparent picture has to stay last, because the check for a white background takes
        // the last block.
        const QStringList sources{
            writePicture(dir.path(), "landscape.png", 4000, 3000, "PNG"),
            writePicture(dir.path(), "banner.png", 4000, 500, "PNG"),
            writePicture(dir.path(), "portrait.JPG", 900, 1600, "JPG"),
            writePicture(dir.path(), "transparent.png", 1600, 1200, "PNG", true),
        };
        CDataBlockTreeItem root(CDataBlockTreeItem::Root, nullptr);
        QList<CDataBlockTreeItem*> blocks;
        for (const QString& source : sources) {
            QVERIFY(!source.isEmpty());
            blocks << fileBlock(&root, source);
        }
        // Caching must have finished before the loop, which finds the files through each block's
        // cached name.
        QCOMPARE(hashAndCache(&root), QStringList({"started", "finished"}));

        QStringList tiles;
        for (int i = 0; i < blocks.size(); ++i) {
            const QString copy = CAppPaths::cachePath() + blocks.at(i)->valueCached();
            const QString preview = CCacheNames::preview(copy);
            const QImage source(sources.at(i));
            const QImage cached(copy);
            const QImage small(preview);
            QVERIFY2(!cached.isNull() && !small.isNull(), qPrintable(sources.at(i)));
            // Aspect ratios kept, within one pixel of rounding.
            QVERIFY(qAbs(cached.width() * source.height() - cached.height() * source.width()) <= source.width());
            // Cross-multiplying avoids fractions: divided by the source width, the difference is
            // the height's error in pixels. For 4000x500 shrunk to 128x16 it is 128 * 500 - 16 *
            // 4000 = 0.
            QVERIFY(qAbs(small.width() * source.height() - small.height() * source.width()) <= source.width());
            QVERIFY(qMax(small.width(), small.height()) == 128);
            // Not black: the middle shows the circle, the edge the frame.
            const QColor middle = small.pixelColor(small.width() / 2, small.height() / 2);
            QVERIFY2(middle.red() > 150, qPrintable(sources.at(i)));
            // Copy and preview are added as a pair, so the sheet's two columns put them side by
            // side.
            tiles << copy << preview;
        }
        // JPEG has no alpha: the transparent picture's preview is on white.
        const QImage flat(CCacheNames::preview(CAppPaths::cachePath() + blocks.last()->valueCached()));
        // In a 128x96 preview this is the point (96, 12), away from both the middle and the outer
        // edge.
        const QColor corner = flat.pixelColor(flat.width() * 3 / 4, flat.height() / 8);
        QVERIFY2(corner.red() > 240 && corner.green() > 240 && corner.blue() > 240,
                 qPrintable(corner.name()));

        const QString artefacts = qEnvironmentVariable("QUILLORA_ARTEFACTS", QDir::tempPath());
        QDir().mkpath(artefacts);
        const QString sheet = artefacts + "/import-contact-sheet.png";
        QProcess montage;
        montage.start("montage", QStringList{"-label", "%wx%h %f"} + tiles
                                     + QStringList{"-tile", "2x", "-geometry", "320x320+8+8", "-background", "#777",
                                                   sheet});
        // This also fails when montage cannot be started, so the exit code is read only after a
        // real run.
        QVERIFY(montage.waitForFinished(120000));
        QCOMPARE(montage.exitCode(), 0);
        QVERIFY(QImageReader(sheet).size().isValid());
    }
};

QTEST_MAIN(TestImportContactSheet)
#include "tst_importcontactsheet_xvfb.moc"

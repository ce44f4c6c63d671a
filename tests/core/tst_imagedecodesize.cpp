// A scene's picture is decoded at what its item shows of it on the screen, in steps, and never
// larger than the file holds.
#include "CImageDecodeSize.h"

#include <QtTest>

// Checks the size arithmetic of CImageDecodeSize without decoding a picture. Qt Test calls
// decodeSize once for each row that decodeSize_data fills in, passing picture size, block size,
// zoom and fit mode through to forShown and comparing the result exactly. stepsStayClose tests the
// rounding beneath that, stepUp, on its own over a range of lengths.
class TestImageDecodeSize : public QObject
{
    Q_OBJECT

private slots:
    void decodeSize_data()
    {
        QTest::addColumn<QSize>("original");
        QTest::addColumn<QSizeF>("shown");
        QTest::addColumn<qreal>("viewScale");
        QTest::addColumn<int>("fit");
        QTest::addColumn<QSize>("expected");

        // Held as int because a streamed value must have its column's exact type; decodeSize casts
        // it back to the enum.
        const int stretch = CImageDecodeSize::Stretch;
        const int fit = CImageDecodeSize::PreserveAspectFit;
        const int crop = CImageDecodeSize::PreserveAspectCrop;
        // The steps lie at 2^(1/8) ratios: 307.2 goes up to 256 * 2^(3/8), about 332, and the
        // height follows the picture's 4:3 as 249.
        QTest::newRow("a large picture in a small block decodes at the block's size, stepped up")
            << QSize(640, 480) << QSizeF(307.2, 230.4) << 1.0 << fit << QSize(332, 249);
        QTest::newRow("a page drawn at 0.6 decodes at 0.6 of the block, stepped up")
            << QSize(640, 480) << QSizeF(307.2, 230.4) << 0.6 << fit << QSize(198, 149);
        QTest::newRow("a block on a step decodes at exactly its size")
            << QSize(4000, 3000) << QSizeF(512, 384) << 1.0 << fit << QSize(512, 384);
        // Fitting to the height gives 170.7 x 128, and the zoom makes that 204.8 x 153.6; the
        // longer side steps up to 216, so the height is 162.
        QTest::newRow("a page zoomed to 1.2 decodes at 1.2 of the fitted picture, stepped up")
            << QSize(4000, 3000) << QSizeF(256, 128) << 1.2 << fit << QSize(216, 162);
        // The loader gives both sides one ratio, the larger of the two asked: stepped alone, the
        // height's step (230 to 256) had made the picture 341 x 256 where 305 x 229 shows.
        QTest::newRow("the picture's sides are stepped together, by the longer")
            << QSize(640, 480) << QSizeF(300.5, 225.4) << 1.0 << fit << QSize(305, 229);
        QTest::newRow("a fitted picture decodes at the side that bounds it")
            << QSize(4000, 3000) << QSizeF(512, 256) << 1.0 << fit << QSize(363, 272);
        QTest::newRow("a cropped picture decodes at the side that fills the block")
            << QSize(4000, 3000) << QSizeF(512, 256) << 1.0 << crop << QSize(512, 384);
        // The width asks for 512/4000 = 0.128 and the height for 256/3000 = 0.085; the larger
        // ratio serves both sides.
        QTest::newRow("a stretched picture leaves neither side short")
            << QSize(4000, 3000) << QSizeF(512, 256) << 1.0 << stretch << QSize(512, 384);
        // An invalid QSize() as the expected value means that no reduced size is asked for.
        QTest::newRow("a picture smaller than its block keeps its own size")
            << QSize(200, 150) << QSizeF(400, 300) << 1.0 << fit << QSize();
        // The height bounds the picture at 133.3 x 100, and 133.3 steps up to 140.
        QTest::newRow("a wide block fits the picture to its height")
            << QSize(640, 480) << QSizeF(640, 100) << 1.0 << fit << QSize(140, 105);
        QTest::newRow("a wide block crops the picture to its width, the picture's own")
            << QSize(640, 480) << QSizeF(640, 100) << 1.0 << crop << QSize();
        QTest::newRow("a wide block stretches the picture to its width, the picture's own")
            << QSize(640, 480) << QSizeF(640, 100) << 1.0 << stretch << QSize();
        QTest::newRow("an unreadable file keeps its own size") << QSize() << QSizeF(100, 100) << 1.0 << fit << QSize();
        QTest::newRow("a block without area keeps the file's size")
            << QSize(640, 480) << QSizeF(0, 100) << 1.0 << fit << QSize();
    }

    void decodeSize()
    {
        QFETCH(QSize, original);
        QFETCH(QSizeF, shown);
        QFETCH(qreal, viewScale);
        QFETCH(int, fit);
        QFETCH(QSize, expected);
        QCOMPARE(CImageDecodeSize::forShown(original, shown, viewScale, CImageDecodeSize::Fit(fit)), expected);
    }

    // Each step is at most an eighth of an octave (9%) above what it serves.
    void stepsStayClose()
    {
        for (int length = 1; length < 5000; ++length) {
            // The factor is 2^(1/8) rounded, and the extra 1 leaves room for rounding up to a
            // whole pixel, which matters most at short lengths.
            const int step = CImageDecodeSize::stepUp(length);
            QVERIFY2(step >= length && step <= length * 1.0905 + 1, qPrintable(QString::number(length)));
        }
    }
};

QTEST_MAIN(TestImageDecodeSize)
#include "tst_imagedecodesize.moc"

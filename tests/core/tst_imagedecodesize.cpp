// A scene's picture is decoded at what its item shows of it on the screen, in steps, and never
// larger than the file holds.
#include "CImageDecodeSize.h"

#include <QtTest>

class TestImageDecodeSize : public QObject
{
    Q_OBJECT

private slots:
    void decodeSize_data()
    {
        QTest::addColumn<QSize>("original");
        QTest::addColumn<QSizeF>("shown");
        QTest::addColumn<qreal>("viewScale");
        QTest::addColumn<QSize>("expected");

        QTest::newRow("a large picture in a small block decodes at the block's size, stepped up")
            << QSize(640, 480) << QSizeF(307.2, 230.4) << 1.0 << QSize(363, 256);
        QTest::newRow("a page drawn at 0.6 decodes at 0.6 of the block, stepped up")
            << QSize(640, 480) << QSizeF(307.2, 230.4) << 0.6 << QSize(216, 153);
        QTest::newRow("a block on a step decodes at exactly its size")
            << QSize(4000, 3000) << QSizeF(512, 256) << 1.0 << QSize(512, 256);
        QTest::newRow("a page zoomed to 1.2 decodes at 1.2 of the block, stepped up")
            << QSize(4000, 3000) << QSizeF(256, 128) << 1.2 << QSize(363, 182);
        QTest::newRow("a picture smaller than its block keeps its own size")
            << QSize(200, 150) << QSizeF(400, 300) << 1.0 << QSize();
        QTest::newRow("a block as wide as the picture keeps the picture's size")
            << QSize(640, 480) << QSizeF(640, 100) << 1.0 << QSize();
        QTest::newRow("an unreadable file keeps its own size") << QSize() << QSizeF(100, 100) << 1.0 << QSize();
        QTest::newRow("a block without area keeps the file's size") << QSize(640, 480) << QSizeF(0, 100) << 1.0 << QSize();
    }

    void decodeSize()
    {
        QFETCH(QSize, original);
        QFETCH(QSizeF, shown);
        QFETCH(qreal, viewScale);
        QFETCH(QSize, expected);
        QCOMPARE(CImageDecodeSize::forShown(original, shown, viewScale), expected);
    }

    // Each step is at most a quarter of an octave (19%) above what it serves.
    void stepsStayClose()
    {
        for (int length = 1; length < 5000; ++length) {
            const int step = CImageDecodeSize::stepUp(length);
            QVERIFY2(step >= length && step <= length * 1.19 + 1, qPrintable(QString::number(length)));
        }
    }
};

QTEST_MAIN(TestImageDecodeSize)
#include "tst_imagedecodesize.moc"

/*
 * Writes bytes to a temporary file and checks that COrientedImage reports the pixels, the size and
 * the turned flag of the picture as shown, not as stored. The photo tagged sideways and the one
 * stored upright must give the same reading and size, and differ only in the flag.
 */
#include "COrientedImage.h"
#include "OrientedPhoto.h"

#include <QTemporaryDir>
#include <QtTest>

// Pictures are read the way up their orientation says: a phone's portrait photo, stored sideways
// with its tag, reads upright and as tall as it is shown.
class TestOrientedImage : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void readsAsShown_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("reading");
        QTest::addColumn<bool>("turned");
        const QImage picture = OrientedPhoto::upright(QSize(60, 80));
        QByteArray plain;
        QBuffer buffer(&plain);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "JPEG", 95);
        QTest::newRow("a phone's portrait photo reads upright")
            << OrientedPhoto::sidewaysJpeg(picture) << QSize(60, 80) << OrientedPhoto::uprightReading() << true;
        QTest::newRow("a photo stored upright reads as stored")
            << plain << QSize(60, 80) << OrientedPhoto::uprightReading() << false;
        QTest::newRow("a file that is no picture reads as nothing")
            << QByteArray("not a picture") << QSize() << QStringLiteral("no picture") << false;
    }

    void readsAsShown()
    {
        QFETCH(QByteArray, file);
        QFETCH(QSize, size);
        QFETCH(QString, reading);
        QFETCH(bool, turned);
        // Rows share one path; WriteOnly truncates, so the 13 bytes of the last row are not
        // followed by remains of a photo.
        const QString path = m_dir.filePath(QStringLiteral("photo.jpg"));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QCOMPARE(out.write(file), qint64(file.size()));
        // Closing flushes the buffered bytes, which the reads below need.
        out.close();
        const QImage image = COrientedImage::read(path);
        // A null QImage measures 0 by 0, while a default QSize is -1 by -1 and invalid, hence the
        // translation.
        QCOMPARE(image.size(), size.isValid() ? size : QSize(0, 0));
        QCOMPARE(OrientedPhoto::reading(image, image.rect()), reading);
        QCOMPARE(COrientedImage::size(path), size);
        QCOMPARE(COrientedImage::isTurned(path), turned);
    }
};

QTEST_MAIN(TestOrientedImage)
#include "tst_orientedimage.moc"

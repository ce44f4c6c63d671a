// The decoded pictures of files are kept for the process, known by their file, size and way of
// decoding, while the file is as it was read; a scene's Image reaches them through the
// "picture" image provider, whatever the file is named.
#include "CPictureProvider.h"
#include "CPictureStore.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QtTest>

// A picture looks the same whether it was decoded just now or kept, so the tests tell the two
// apart by CPictureStore::reads(): they note it before a step and compare its growth, not its
// total.
class TestPictureStore : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and each of its data rows. Forgetting first matters because
    // rows ask for the same file: a picture kept from an earlier row would make a count come out
    // too low. A failed check here skips the row.
    void init()
    {
        CPictureStore::forget();
        QVERIFY(m_folder.isValid());
        m_file = m_folder.filePath(QStringLiteral("photo.png"));
        QVERIFY(photo(QSize(800, 600), Qt::darkCyan).save(m_file));
    }

    void aPictureIsDecodedOnceForEachWayAsked_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("way");
        QTest::addColumn<QSize>("decoded");
        QTest::addColumn<int>("format");
        QTest::newRow("a scene's picture, scaled while decoded")
            << QSize(200, 150) << int(CPictureStore::Shown) << QSize(200, 150) << int(QImage::Format_RGB32);
        QTest::newRow("a scene's picture asked larger than stored stays as stored")
            << QSize(1600, 1200) << int(CPictureStore::Shown) << QSize(800, 600) << int(QImage::Format_RGB32);
        // The missing height follows from the stored 800 × 600: 400 × 600 / 800 = 300.
        QTest::newRow("a scene's picture asked by its width alone keeps its proportions")
            << QSize(400, 0) << int(CPictureStore::Shown) << QSize(400, 300) << int(QImage::Format_RGB32);
        // QSize() is an invalid size and asks for the picture as stored, without scaling.
        QTest::newRow("a model's texture, whole and in the format it is uploaded in")
            << QSize() << int(CPictureStore::Texture) << QSize(800, 600) << int(QImage::Format_RGBA8888);
    }

    void aPictureIsDecodedOnceForEachWayAsked()
    {
        QFETCH(QSize, size);
        QFETCH(int, way);
        QFETCH(QSize, decoded);
        QFETCH(int, format);
        const int before = CPictureStore::reads();
        const QImage first = CPictureStore::picture(m_file, size, CPictureStore::Way(way));
        QCOMPARE(first.size(), decoded);
        QCOMPARE(int(first.format()), format);
        const QImage again = CPictureStore::picture(m_file, size, CPictureStore::Way(way));
        QCOMPARE(CPictureStore::reads() - before, 1);
        // The same pixels, shared.
        QCOMPARE(again.constBits(), first.constBits());
        // Another size or way is a picture of its own.
        CPictureStore::picture(m_file, QSize(100, 75), CPictureStore::Shown);
        // No row asks for 100 × 75, so this is one read on top of the row's own; a store that knew
        // pictures by file alone would still stand at 1.
        QCOMPARE(CPictureStore::reads() - before, 2);
    }

    void aFileWrittenAnewIsReadAnew_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("later");
        QTest::newRow("another picture of the same size, written later") << QSize(800, 600) << 5;
        // The time goes back an hour, so a store that looked only for a newer file would go on
        // serving the kept picture.
        QTest::newRow("another picture of another size, its time set back") << QSize(640, 480) << -3600;
    }

    void aFileWrittenAnewIsReadAnew()
    {
        QFETCH(QSize, size);
        QFETCH(int, later);
        const QSize asked(200, 150);
        // This first request puts the dark cyan picture in the store, so that there is something
        // to replace.
        QCOMPARE(CPictureStore::picture(m_file, asked, CPictureStore::Shown).pixelColor(10, 10), QColor(Qt::darkCyan));
        const int before = CPictureStore::reads();
        QVERIFY(photo(size, Qt::darkMagenta).save(m_file));
        QFile file(m_file);
        // The time is set by hand because two quick saves may carry the same one on a coarse file
        // system. setFileTime() needs the file open, and ReadWrite opens it without emptying it.
        QVERIFY(file.open(QIODevice::ReadWrite)
                && file.setFileTime(QDateTime::currentDateTime().addSecs(later), QFileDevice::FileModificationTime));
        file.close();
        // PNG loses nothing and the photo is one flat colour, so the exact comparison holds after
        // scaling too.
        QCOMPARE(CPictureStore::picture(m_file, asked, CPictureStore::Shown).pixelColor(10, 10),
                 QColor(Qt::darkMagenta));
        QCOMPARE(CPictureStore::reads() - before, 1);
    }

    // Past its bound the least recently asked picture goes, and one larger than a quarter of the
    // bound is not kept at all: the store holds no more than it says.
    void theStoreKeepsNoMoreThanItsBound()
    {
        // Pictures of just under a quarter of the bound each: four are kept, a fifth pushes the
        // first out.
        const int width = 2048;
        // At four bytes a pixel a row takes 8192 bytes, and leaving one row out puts the picture
        // just under a quarter. With a bound of 256 MiB, for example, the height would be 8192 - 1
        // = 8191.
        const int height = int(CPictureStore::kKeptBytes / 4 / 4 / width) - 1;
        const qint64 bytes = qint64(width) * height * 4;
        // The counts below rest on four pictures fitting and five not, so this is checked in case
        // kKeptBytes changes.
        QVERIFY(bytes * 4 <= CPictureStore::kKeptBytes && bytes * 5 > CPictureStore::kKeptBytes);
        QStringList files;
        for (int i = 0; i < 6; ++i) {
            files.append(m_folder.filePath(QStringLiteral("large%1.png").arg(i)));
            QVERIFY(photo(QSize(width, height), Qt::darkCyan).save(files.last()));
        }
        // Asked in this order, the six files leave large2 to large5 kept, while large0 and large1
        // have gone.
        for (const QString& file : qAsConst(files))
            CPictureStore::picture(file, QSize(), CPictureStore::Shown);
        int before = CPictureStore::reads();
        // The latest are kept, the first went.
        CPictureStore::picture(files.last(), QSize(), CPictureStore::Shown);
        QCOMPARE(CPictureStore::reads() - before, 0);
        CPictureStore::picture(files.first(), QSize(), CPictureStore::Shown);
        QCOMPARE(CPictureStore::reads() - before, 1);

        const QString whole = m_folder.filePath(QStringLiteral("whole.png"));
        QVERIFY(photo(QSize(width, 2 * height), Qt::darkCyan).save(whole));
        before = CPictureStore::reads();
        CPictureStore::picture(whole, QSize(), CPictureStore::Shown);
        CPictureStore::picture(whole, QSize(), CPictureStore::Shown);
        QCOMPARE(CPictureStore::reads() - before, 2);
    }

    void anUnreadableFileGivesNoPicture()
    {
        const QString broken = m_folder.filePath(QStringLiteral("broken.png"));
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("not a picture") > 0);
        // Closing flushes the text to disk before the store opens the file by name.
        file.close();
        const int before = CPictureStore::reads();
        QVERIFY(CPictureStore::picture(broken, QSize(), CPictureStore::Shown).isNull());
        QVERIFY(CPictureStore::picture(m_folder.filePath(QStringLiteral("missing.png")), QSize(), CPictureStore::Shown)
                    .isNull());
        // A failed attempt does not count as a read, neither for bad content nor for a missing
        // file.
        QCOMPARE(CPictureStore::reads() - before, 0);
    }

    void anImageReadsAnyFileNameThroughTheProvider_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("a plain name") << QStringLiteral("photo.png");
        QTest::newRow("spaces") << QStringLiteral("my photo 1.png");
        QTest::newRow("what an address reads as its query, fragment and escapes")
            << QStringLiteral("a?b#c%20d%25.png");
        QTest::newRow("Cyrillic letters") << QStringLiteral("фото.png");
    }

    void anImageReadsAnyFileNameThroughTheProvider()
    {
        QFETCH(QString, name);
        const QString path = m_folder.filePath(name);
        QVERIFY(photo(QSize(800, 600), Qt::darkCyan).save(path, "PNG"));
        QQmlEngine engine;
        // The engine takes ownership of the provider, so the test does not delete it.
        engine.addImageProvider(CPictureProvider::name(), new CPictureProvider);
        QQmlComponent component(&engine);
        component.setData("import QtQuick 2.15\nImage { asynchronous: true }", QUrl());
        std::unique_ptr<QObject> image(component.create());
        QVERIFY2(image, qPrintable(component.errorString()));
        const int before = CPictureStore::reads();
        image->setProperty("source", CPictureProvider::url(path, QSize(200, 150), true));
        // 1 is Image.Ready. The asynchronous load finishes through the event loop, which
        // QTRY_COMPARE keeps running while it waits.
        QTRY_COMPARE(image->property("status").toInt(), 1);
        QCOMPARE(image->property("implicitWidth").toReal(), 200.0);
        QCOMPARE(CPictureStore::reads() - before, 1);
    }

    // The project's image cache off: a picture is decoded for each view that shows it.
    void aPictureNotToKeepIsDecodedEachTime()
    {
        // The provider is called directly, which keeps the engine's own pixmap cache out of the
        // count.
        CPictureProvider provider;
        // The picture's id as the engine hands it to its provider.
        const auto id = [this](bool keep) {
            return CPictureProvider::url(m_file, QSize(200, 150), keep)
                .toString(QUrl::RemoveScheme | QUrl::RemoveAuthority)
                .mid(1);
        };
        const QString kept = id(true);
        const QString once = id(false);
        const int before = CPictureStore::reads();
        for (int i = 0; i < 2; ++i) {
            QSize size;
            QCOMPARE(provider.requestImage(once, &size, QSize()).size(), QSize(200, 150));
            QCOMPARE(size, QSize(200, 150));
            QVERIFY(!provider.requestImage(kept, &size, QSize()).isNull());
        }
        // The first round decodes for both ids; the second decodes again for the unkept one and
        // finds the other in the store: 2 + 1 = 3.
        QCOMPARE(CPictureStore::reads() - before, 3);
    }

private:
    // One flat colour lets a single pixel tell which picture was read. A new QImage has
    // uninitialised pixels, so fill() must come before it is used.
    static QImage photo(const QSize& size, const QColor& colour)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    }

    QTemporaryDir m_folder;
    QString m_file;
};

QTEST_MAIN(TestPictureStore)
#include "tst_picturestore.moc"

#include "CPdfPageProvider.h"

#include <QPainter>
#include <QPdfWriter>
#include <QQuickImageResponse>
#include <QQuickTextureFactory>
#include <QTemporaryDir>
#include <QtTest>

// A PDF page as the scenes draw it: on its white paper, whatever the block's background is, with
// the PDF's own marks on it.
class TestPdfPageProvider : public QObject
{
    Q_OBJECT

private slots:
    void aPageIsDrawnOnWhitePaper()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("page.pdf"));
        {
            // A page with one black square in its middle and nothing painted elsewhere, as most
            // PDF files leave their paper.
            QPdfWriter writer(file);
            writer.setPageSize(QPageSize(QPageSize::A6));
            QPainter painter(&writer);
            const QRect page = painter.viewport();
            painter.fillRect(QRect(page.center() - QPoint(page.width() / 8, page.width() / 8),
                                   QSize(page.width() / 4, page.width() / 4)),
                             Qt::black);
        }
        CPdfPageProvider provider([&file](const QString&) { return file; });
        std::unique_ptr<QQuickImageResponse> response(provider.requestImageResponse(QStringLiteral("0/page.pdf"),
                                                                                    QSize(200, 200)));
        QSignalSpy finished(response.get(), &QQuickImageResponse::finished);
        QVERIFY(finished.wait(20000));
        QVERIFY2(response->errorString().isEmpty(), qPrintable(response->errorString()));
        std::unique_ptr<QQuickTextureFactory> factory(response->textureFactory());
        const QImage image = factory->image();
        QVERIFY(!image.isNull());
        const QColor corner = image.pixelColor(2, 2);
        QCOMPARE(corner.alpha(), 255);
        QCOMPARE(corner.rgb(), QColor(Qt::white).rgb());
        QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2).rgb(), QColor(Qt::black).rgb());
    }
};

QTEST_MAIN(TestPdfPageProvider)
#include "tst_pdfpageprovider.moc"

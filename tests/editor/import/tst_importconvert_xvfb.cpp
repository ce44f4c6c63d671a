#include "CAppPaths.h"
#include "CDataBlockTreeItem.h"
#include "CDataCollection.h"
#include "CDataConverter.h"
#include "CDataProcessor.h"
#include "CMagazine.h"
#include "CProject.h"
#include "ImportTestSupport.h"
#include "ToolTestSupport.h"

#include <QImageReader>
#include <QMainWindow>
#include <QProgressDialog>
#include <QtTest>

#include <functional>

// A person imports a picture and a 64-page PDF: the progress dialog while the pages render
// (build/artefacts/import-converting.png) and a contact sheet of every page frame
// (build/artefacts/import-pdf-pages.png).
class TestImportConvert : public QObject
{
    Q_OBJECT

private slots:
    void convertsALongPdf()
    {
        using namespace ImportTest;
        QTemporaryDir dir;
        CProject project(nullptr, true);
        project.magazine()->setWidth(1024);
        project.magazine()->setHeight(768);
        CDataCollection::instance()->clear();
        ToolFolder tools;
        tools.add("mutool");
        const QString picture = writePicture(dir.path(), "cover.png", 200, 150, "png");
        const QString pdf = dir.path() + "/a long document.pdf";
        QVERIFY(writePdf(pdf, 64));

        QMainWindow window;
        window.resize(800, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QProgressDialog dialog(&window);
        dialog.setWindowModality(Qt::WindowModal);
        CDataProcessor processor;
        processor.setProgressDialog(&dialog);
        QSignalSpy finished(&processor, &CDataProcessor::finished);

        const QString artefacts = qEnvironmentVariable("QUILLORA_ARTEFACTS", QDir::tempPath());
        QDir().mkpath(artefacts);
        QString title;
        QString label;
        int value = -1;
        int maximum = -1;
        // Read as the PDF's conversion starts, once the processor has shown it (its handler of
        // the same signal came first): the pages of a plain PDF render in a fraction of a second
        // on an idle machine, so a reading taken a while later found the run over.
        connect(processor.converter(), &CDataConverter::blockConvertStarted, this, [&] {
            title = dialog.windowTitle();
            label = dialog.labelText();
            value = dialog.value();
            maximum = dialog.maximum();
            QVERIFY(dialog.grab().save(artefacts + "/import-converting.png"));
        });
        processor.start(QStringList{picture, pdf});
        QVERIFY(finished.wait(180000));
        QCOMPARE(title, QString("Process new data (4/4)"));
        QVERIFY2(label.startsWith("Converting "), qPrintable(label));
        QVERIFY(value > 0 && value < maximum);

        CDataBlockTreeItem* root = finished.first().first().value<CDataBlockTreeItem*>();
        QString converted;
        std::function<void(CDataBlockTreeItem*)> collect = [&](CDataBlockTreeItem* item) {
            converted += item->valueConverted();
            for (CDataBlockTreeItem* child : item->children())
                collect(child);
        };
        collect(root);
        const QStringList frames = converted.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(frames.size(), 64);
        QStringList tiles;
        for (int i = 0; i < frames.size(); ++i) {
            QVERIFY(frames.at(i).endsWith(QString(".converted.%1.jpeg").arg(i + 1, 10, 10, QLatin1Char('0'))));
            const QImage frame(CAppPaths::cachePath() + frames.at(i));
            // Uncut and upright: the page's frame line shows on all four sides, the page is tall.
            QVERIFY(frame.height() > frame.width());
            // Walks in from the middle of a side until it meets the blue frame line.
            auto meetsLine = [&frame](QPoint at, const QPoint& step) {
                for (int i = 0; i < 80; ++i, at += step) {
                    const QColor c = frame.pixelColor(at);
                    if (c.blue() > c.red() + 60)
                        return true;
                }
                return false;
            };
            const int w = frame.width();
            const int h = frame.height();
            QVERIFY2(meetsLine({w / 2, 0}, {0, 1}) && meetsLine({w / 2, h - 1}, {0, -1}) && meetsLine({0, h / 2}, {1, 0})
                         && meetsLine({w - 1, h / 2}, {-1, 0}),
                     qPrintable(frames.at(i)));
            tiles << CAppPaths::cachePath() + frames.at(i);
        }
        const QString sheet = artefacts + "/import-pdf-pages.png";
        QProcess montage;
        montage.start("montage", tiles + QStringList{"-tile", "8x", "-geometry", "120x170+4+4", "-background", "#777",
                                                     sheet});
        QVERIFY(montage.waitForFinished(120000));
        QCOMPARE(montage.exitCode(), 0);
        QVERIFY(QImageReader(sheet).size().isValid());
    }
};

QTEST_MAIN(TestImportConvert)
#include "tst_importconvert_xvfb.moc"

/*
 * Exercises the editor's helper functions in one Qt Test program: documents folder, colour and
 * check-state text, user properties, template copies, folder copying, introspection rows and image
 * printing. main makes a temporary home, points the environment at it and only then builds the
 * application, so the paths the helpers return lie inside that home. The tests reach it through
 * testHome and share one disk state: what one test or data row writes is still there for the next.
 * Results are checked by reading files back, and for printing by working out the image's place
 * from the PDF that was written.
 */
#include "CAudioDelegate.h"
#include "CEditorUtils.h"
#include "CInheritingGeneratedClass.h"
#include "CMenuBox.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFontComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPrinter>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Points at a local variable of main and owns nothing. It must be set before the folder functions
// below are called, since they dereference it unchecked.
QTemporaryDir* testHome = nullptr;

QString resourcesFolder() { return testHome->path() + QStringLiteral("/resources"); }
QString templatesFolder() { return resourcesFolder() + QStringLiteral("/templates"); }

// Makes missing parent folders first and replaces the content of an existing file. A failing
// QVERIFY here leaves only this function: the failure is recorded, but the calling test runs on.
void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A file that cannot be opened gives a null array, which QCOMPARE treats as equal to an empty one.
// Use QFileInfo::exists where missing and empty must be told apart.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Hidden entries are listed too, so a test notices unwanted dot files. Sorting by name gives a
// fixed order, which lets two listings be compared directly.
QStringList folderEntries(const QString& path)
{
    return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Where the image of a PDF page lands, in the printer's device pixels. Runs the page's content
// stream through the PDF graphics state (q, Q, cm) up to the image (Do); the first matrix of
// the stream is the writer's own device-pixel-to-point mapping and is taken out again.
QRectF pdfImageRect(const QByteArray& pdf)
{
    int at = 0;
    while ((at = pdf.indexOf("stream\n", at)) >= 0) {
        // Steps over the keyword and its newline, 7 bytes, so that at is the first data byte. It
        // also moves the next search forward, which keeps the loop from finding the same place
        // again.
        at += 7;
        const int end = pdf.indexOf("endstream", at);
        // The dictionary stands before its stream, hence the backward search. Streams it does not
        // mark as zlib data cannot be unpacked here and are passed over.
        const int dictionary = pdf.lastIndexOf("<<", at);
        if (!pdf.mid(dictionary, at - dictionary).contains("/FlateDecode"))
            continue;
        // qUncompress wants a size hint in front of the zlib data; it grows its buffer as needed.
        const QByteArray content = qUncompress(QByteArray("\0\0\x10\0", 4) + pdf.mid(at, end - at));
        // Streams without the drawing operator, such as font or pixel data, hold nothing to
        // measure.
        if (!content.contains(" Do"))
            continue;
        QList<QTransform> stack;
        QTransform current;
        QTransform base;
        bool haveBase = false;
        // PDF writes operands before their operator, so numbers are collected here until a token
        // that is not a number arrives and uses them.
        QList<double> numbers;
        // simplified() turns line breaks and runs of blanks into single spaces, so splitting at a
        // space yields one token at a time.
        for (const QByteArray& token : content.simplified().split(' ')) {
            bool isNumber = false;
            const double number = token.toDouble(&isNumber);
            if (isNumber) {
                numbers << number;
                continue;
            }
            if (token == "q") {
                stack << current;
            } else if (token == "Q" && !stack.isEmpty()) {
                // A Q without a matching q fails the isEmpty() test and changes nothing, as
                // takeLast() must not be called on an empty list.
                current = stack.takeLast();
            } else if (token == "cm" && numbers.size() >= 6) {
                const QList<double> m = numbers.mid(numbers.size() - 6);
                const QTransform matrix(m[0], m[1], m[2], m[3], m[4], m[5]);
                // The new matrix goes on the left: QTransform then applies it first and the
                // earlier ones after it, which is what cm means. Swapping the factors would scale
                // the offsets wrongly.
                current = matrix * current;
                // Only the first matrix is kept as base. At 1200 dpi it maps a pixel to 72 / 1200
                // = 0.06 points, so an image 240 points wide comes back as 240 / 0.06 = 4000
                // pixels once the inverse is applied.
                if (!haveBase) {
                    base = matrix;
                    haveBase = true;
                }
            } else if (token == "Do") {
                // Images are drawn into the unit square of their own space.
                return (current * base.inverted()).mapRect(QRectF(0, 0, 1, 1));
            }
            // Operands belong to one operator only; leftovers must not reach a later cm.
            numbers.clear();
        }
    }
    // No image found. The null rectangle has no width or height, so it cannot match an expected
    // placement.
    return QRectF();
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot with a matching _data
// slot once for each of its rows. Files stay on disk between them, so names used in one test
// should not be reused in another that expects a fresh start.
class TestEditorUtils : public QObject
{
    Q_OBJECT

private slots:
    void documentsFolder()
    {
        const QString expected = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation).first()
                                 + QStringLiteral("/Quillora Projects");
        // Must come before the recursive removal below: if the redirected home had not taken
        // effect, the test stops here instead of deleting the user's real project folder.
        QVERIFY(expected.startsWith(testHome->path()));
        QCOMPARE(CEditorUtils::documentsPath(), expected);
        // The test itself has not made the folder, so asking for the path has to create it.
        QVERIFY(QFileInfo(expected).isDir());
        // Removed meanwhile: the next call makes it again.
        QVERIFY(QDir(expected).removeRecursively());
        QCOMPARE(CEditorUtils::documentsDir().absolutePath(), expected);
        QVERIFY(QFileInfo(expected).isDir());
    }

    void colorToString_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("text");
        // An opaque colour is written without alpha, as 7 characters; any of the translucent rows
        // below gives 9.
        QTest::newRow("opaque red") << QColor(255, 0, 0) << "#ff0000";
        // Alpha 128 is 0x80 and stands in front of the red channel.
        QTest::newRow("red, alpha 128") << QColor(255, 0, 0, 128) << "#80ff0000";
        QTest::newRow("small channels are zero-filled, alpha first") << QColor(1, 2, 3, 4) << "#04010203";
        QTest::newRow("transparent") << QColor(0, 0, 0, 0) << "#00000000";
    }

    void colorToString()
    {
        QFETCH(QColor, color);
        QFETCH(QString, text);
        QCOMPARE(CEditorUtils::colorToString(color), text);
        // Reading the text back must restore the same colour, alpha included, so both directions
        // have to agree on the alpha-first order.
        QCOMPARE(CEditorUtils::stringToColor(text), color);
    }

    void stringToColor_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QColor>("color");
        QTest::newRow("7 characters") << "#00ff00" << true << QColor(0, 255, 0);
        QTest::newRow("9 characters, alpha first") << "#80ff0000" << true << QColor(255, 0, 0, 128);
        QTest::newRow("upper-case digits") << "#FF0000FF" << true << QColor(0, 0, 255);
        // An alpha that is not hexadecimal counts as 0 and leaves the colour valid; the last six
        // digits are still read.
        QTest::newRow("9 characters, alpha not hex") << "#zz112233" << true << QColor(0x11, 0x22, 0x33, 0);
        // The alpha pair is read as a whole: 8g gives 0, not 8.
        QTest::newRow("9 characters, half an alpha") << "#8g112233" << true << QColor(0x11, 0x22, 0x33, 0);
        QTest::newRow("4 characters") << "#f00" << true << QColor(255, 0, 0);
        QTest::newRow("a colour name") << "steelblue" << true << QColor(70, 130, 180);
        QTest::newRow("garbage") << "no colour" << false << QColor();
        // Unlike a bad alpha, bad colour digits make the whole result invalid.
        QTest::newRow("9 characters, colour not hex") << "#80zzzzzz" << false << QColor();
        QTest::newRow("empty") << "" << false << QColor();
    }

    void stringToColor()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QColor, color);
        const QColor read = CEditorUtils::stringToColor(text);
        QCOMPARE(read.isValid(), valid);
        // For an invalid colour only validity is compared. rgb() leaves alpha out, which is why
        // alpha gets its own comparison.
        if (valid) {
            QCOMPARE(read.rgb(), color.rgb());
            QCOMPARE(read.alpha(), color.alpha());
        }
    }

    void checkStates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("state");
        // The text expected when the state is written back. It differs from the input where the
        // input was not recognised: True reads as unchecked and so comes back as false.
        QTest::addColumn<QString>("written");
        const QString inherited = CInheritingGeneratedClass::inheritedValue();
        QTest::newRow("true") << "true" << int(Qt::Checked) << "true";
        QTest::newRow("capital initial") << "True" << int(Qt::Unchecked) << "false";
        QTest::newRow("false") << "false" << int(Qt::Unchecked) << "false";
        QTest::newRow("inherited") << inherited << int(Qt::PartiallyChecked) << inherited;
        // Matching is case-sensitive. This row relies on the inherited text containing an
        // upper-case letter; otherwise it would repeat the row above with a different expectation.
        QTest::newRow("inherited, lower case") << inherited.toLower() << int(Qt::Unchecked) << "false";
    }

    void checkStates()
    {
        QFETCH(QString, text);
        QFETCH(int, state);
        QFETCH(QString, written);
        QCOMPARE(int(CEditorUtils::stringToCheckState(text)), state);
        QCOMPARE(CEditorUtils::checkStateToString(Qt::CheckState(state)), written);
        // A plain bool is accepted as well as a Qt::CheckState; these two checks do not depend on
        // the row.
        QCOMPARE(CEditorUtils::checkStateToString(true), QStringLiteral("true"));
        QCOMPARE(CEditorUtils::checkStateToString(false), QStringLiteral("false"));
    }

    void randomColors()
    {
        // The lows start at the top and the highs at the bottom, so the draws themselves narrow
        // them to the real extremes.
        int low[3] = {255, 255, 255};
        int high[3] = {0, 0, 0};
        for (int i = 0; i < 1000; ++i) {
            const QColor color = CEditorUtils::randomColor();
            QCOMPARE(color.alpha(), 255);
            const int channels[3] = {color.red(), color.green(), color.blue()};
            for (int c = 0; c < 3; ++c) {
                // The allowed channel range is 20 to 219 inclusive, 200 values.
                QVERIFY2(channels[c] >= 20 && channels[c] <= 219, qPrintable(color.name()));
                low[c] = qMin(low[c], channels[c]);
                high[c] = qMax(high[c], channels[c]);
            }
        }
        // 1,000 draws cover the range: each channel reaches both of its ends' neighbourhoods.
        for (int c = 0; c < 3; ++c) {
            // With evenly spread draws, 20 of the 200 values lie below 40, so missing them 1,000
            // times has a chance of 0.9 to the power 1000, far too small to make the test flicker.
            // The upper end has the same margin.
            QVERIFY2(low[c] < 40 && high[c] > 199, qPrintable(QStringLiteral("%1..%2").arg(low[c]).arg(high[c])));
        }
        // The text form has no alpha and uses lower-case digits.
        QVERIFY(QRegularExpression(QStringLiteral("^#[0-9a-f]{6}$")).match(CEditorUtils::randomColorSrt()).hasMatch());
    }

    void userProperty_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("property");
        // QFontComboBox is also a QComboBox, so its own answer has to win over the currentIndex
        // expected for a plain combo box.
        QTest::newRow("font combo box") << "QFontComboBox" << QByteArray("currentText");
        QTest::newRow("menu box") << "CMenuBox" << QByteArray("currentData");
        QTest::newRow("combo box") << "QComboBox" << QByteArray("currentIndex");
        QTest::newRow("action") << "QAction" << QByteArray("checked");
        QTest::newRow("spin box (its user property)") << "QSpinBox" << QByteArray("value");
        QTest::newRow("line edit (its user property)") << "QLineEdit" << QByteArray("text");
        // The null array stands for a null pointer from the helper; the test checks that
        // difference separately.
        QTest::newRow("plain object") << "QObject" << QByteArray();
    }

    void userProperty()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, property);
        // Sole owner of the object: nothing is given a parent, so it is destroyed when the row
        // ends.
        std::unique_ptr<QObject> object;
        if (kind == QLatin1String("QFontComboBox"))
            object = std::make_unique<QFontComboBox>();
        else if (kind == QLatin1String("CMenuBox"))
            object = std::make_unique<CMenuBox>();
        else if (kind == QLatin1String("QComboBox"))
            object = std::make_unique<QComboBox>();
        else if (kind == QLatin1String("QAction"))
            object = std::make_unique<QAction>(nullptr);
        else if (kind == QLatin1String("QSpinBox"))
            object = std::make_unique<QSpinBox>();
        else if (kind == QLatin1String("QLineEdit"))
            object = std::make_unique<QLineEdit>();
        else
            object = std::make_unique<QObject>();
        const char* name = CEditorUtils::getObjectUserProperty(object.get());
        QCOMPARE(QByteArray(name), property);
        // QCOMPARE sees null and empty arrays as equal, so this line is what tells a null pointer
        // from an empty name.
        QCOMPARE(name == nullptr, property.isNull());
        QVERIFY(!CEditorUtils::getObjectUserProperty(nullptr));
    }

    void templateCopiesAreNumbered_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        // The number goes in front of the extension, and the first copy already carries _1
        // although no unnumbered file is in the way.
        QTest::newRow("project file") << "Sample.vxa" << "Sample_1.vxa" << "Sample_2.vxa";
        QTest::newRow("no extension") << "Plain" << "Plain_1" << "Plain_2";
        // Only the last extension is split off; the earlier .vxa stays part of the name.
        QTest::newRow("extension inside the name") << "Two.vxa.vxa" << "Two.vxa_1.vxa" << "Two.vxa_2.vxa";
    }

    void templateCopiesAreNumbered()
    {
        QFETCH(QString, name);
        QFETCH(QString, first);
        QFETCH(QString, second);
        // The name is part of the content, so a copy made from the wrong template would show.
        const QByteArray content = "template " + name.toUtf8();
        writeFile(templatesFolder() + QLatin1Char('/') + name, content);
        QCOMPARE(CEditorUtils::getTemplateFilename(name), templatesFolder() + QLatin1Char('/') + name);

        const QString folder = CEditorUtils::documentsPath() + QLatin1Char('/');
        // Asking twice must produce two files: the second call finds _1 taken and moves on to _2.
        // Each row needs a name of its own, because copies from earlier rows remain in the folder.
        QCOMPARE(CEditorUtils::getTemplateLocalCopy(name), folder + first);
        QCOMPARE(CEditorUtils::getTemplateLocalCopy(name), folder + second);
        QCOMPARE(readFile(folder + first), content);
        QCOMPARE(readFile(folder + second), content);
    }

    void templateCopiesGiveUp()
    {
        // Every number up to 9999 taken: no endless search, a warning and no copy.
        writeFile(templatesFolder() + QStringLiteral("/Full.vxa"), "full");
        const QString folder = CEditorUtils::documentsPath() + QLatin1Char('/');
        // The blockers are empty while the template holds text, so the last check below can tell
        // that an existing file was not overwritten. Each one is closed at the end of its turn,
        // which keeps the number of open files at one.
        for (int n = 1; n <= 9999; ++n) {
            QFile file(folder + QStringLiteral("Full_%1.vxa").arg(n));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // Has to be registered before the call that warns. Qt Test also fails the test if the
        // announced message does not arrive.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Unable to copy.*Full\\.vxa")));
        QVERIFY(CEditorUtils::getTemplateLocalCopy(QStringLiteral("Full.vxa")).isNull());
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("Full_10000.vxa")));
        QCOMPARE(readFile(folder + QStringLiteral("Full_9999.vxa")), QByteArray());
    }

    void templateNamesMustBePlainFileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("slash") << "/";
        QTest::newRow("parent") << "..";
        QTest::newRow("current") << ".";
        QTest::newRow("empty") << "";
        // Resolves to a file that really exists inside the templates folder, so checking only
        // where the path ends up would let it through. The form of the name has to be refused.
        QTest::newRow("up and back into templates") << "../templates/Outside.vxa";
        // A placeholder that the test replaces with the real path of a file outside the templates
        // folder.
        QTest::newRow("absolute path") << "__ABSOLUTE__";
        // The file exists, so the refusal comes from the separator in the name and not from a
        // missing file.
        QTest::newRow("subfolder") << "sub/Inner.vxa";
        QTest::newRow("missing file") << "Missing.vxa";
        // A plain name that exists but is a folder, so existence alone is not enough.
        QTest::newRow("a folder") << "folder";
    }

    void templateNamesMustBePlainFileNames()
    {
        QFETCH(QString, name);
        // Files that a path could reach if it were joined as given.
        writeFile(templatesFolder() + QStringLiteral("/Outside.vxa"), "outside");
        writeFile(templatesFolder() + QStringLiteral("/sub/Inner.vxa"), "inner");
        writeFile(resourcesFolder() + QStringLiteral("/Secret.vxa"), "secret");
        QDir().mkpath(templatesFolder() + QStringLiteral("/folder"));
        if (name == QLatin1String("__ABSOLUTE__"))
            name = resourcesFolder() + QStringLiteral("/Secret.vxa");

        // Listing the folder before and after the calls shows that a refused name leaves no file
        // behind, not even an empty one.
        const QStringList before = folderEntries(CEditorUtils::documentsPath());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("does not exist")));
        QVERIFY(CEditorUtils::getTemplateFilename(name).isNull());
        // One registration covers one message, and both calls warn, so it is repeated for the
        // second.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("does not exist")));
        QVERIFY(CEditorUtils::getTemplateLocalCopy(name).isNull());
        QCOMPARE(folderEntries(CEditorUtils::documentsPath()), before);
    }

    void copyFolderKeepsExistingFiles()
    {
        const QString source = testHome->path() + QStringLiteral("/copy/source");
        const QString target = testHome->path() + QStringLiteral("/copy/target");
        writeFile(source + QStringLiteral("/a.txt"), "new a");
        writeFile(source + QStringLiteral("/b.txt"), "new b");
        writeFile(source + QStringLiteral("/.hidden"), "hidden");
        writeFile(source + QStringLiteral("/sub/deeper/c.txt"), "new c");
        writeFile(source + QStringLiteral("/.hiddenFolder/d.txt"), "d");
        // Already in the target under the same name as a source file, so its old text must survive
        // the copy.
        writeFile(target + QStringLiteral("/b.txt"), "old b");

        CEditorUtils::copyFolder(source, target);
        QCOMPARE(readFile(target + QStringLiteral("/a.txt")), QByteArray("new a"));
        QCOMPARE(readFile(target + QStringLiteral("/b.txt")), QByteArray("old b"));
        QCOMPARE(readFile(target + QStringLiteral("/sub/deeper/c.txt")), QByteArray("new c"));
        // The hidden file and the hidden folder of the source are missing on purpose: the copy
        // skips them, and folderEntries would list them if they had come along.
        QCOMPARE(folderEntries(target), QStringList({QStringLiteral("a.txt"), QStringLiteral("b.txt"),
                                                     QStringLiteral("sub")}));

        // A link back up the tree is not followed, so the copy ends.
        QVERIFY(QFile::link(source, source + QStringLiteral("/sub/loop")));
        // A fresh target, so what is found there comes from this run. Following the link would
        // lead from sub/loop back to source and on to sub/loop again; the ordinary folder beside
        // it must still be copied.
        CEditorUtils::copyFolder(source, testHome->path() + QStringLiteral("/copy/linked"));
        QVERIFY(QFileInfo::exists(testHome->path() + QStringLiteral("/copy/linked/sub/deeper/c.txt")));
        QVERIFY(!QFileInfo::exists(testHome->path() + QStringLiteral("/copy/linked/sub/loop")));

        // A missing source copies nothing and makes nothing.
        const QString nowhere = testHome->path() + QStringLiteral("/copy/nowhere");
        CEditorUtils::copyFolder(testHome->path() + QStringLiteral("/copy/missing"), nowhere);
        QVERIFY(!QFileInfo::exists(nowhere));
    }

    void introspectionRow()
    {
        CAudioDelegate audio;
        const CIntrospectionProperty autoplay = CEditorUtils::getIntrospectionPropertyInfo(&audio, 1);
        QCOMPARE(autoplay.name, QStringLiteral("autoplay"));
        QCOMPARE(autoplay.valueType, QStringLiteral("bool"));
        // A row past the end and a null object both give an entry with an empty name, which is how
        // callers can recognise that there is no property.
        QVERIFY(CEditorUtils::getIntrospectionPropertyInfo(&audio, 99).name.isEmpty());
        QVERIFY(CEditorUtils::getIntrospectionPropertyInfo(nullptr, 1).name.isEmpty());
    }

    void withoutViewNothingIsGrabbedOrPrinted()
    {
        // The precondition of this test: with a view set, the calls below would take another path.
        QVERIFY(!CEditorUtils::view);
        QVERIFY(CEditorUtils::grabView().isNull());
        CEditorUtils::print(); // would block in the print dialog if it went on
    }

    void printImageIsCentredAndFitted_data()
    {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QRectF>("expected");
        // The page is 4000 by 3000 device pixels.
        QTest::newRow("wide image") << QSize(1000, 500) << QRectF(0, 500, 4000, 2000);
        // The scale is the smaller of 4000 / width and 3000 / height, here min(8, 3) = 3. That
        // gives 1500 by 3000, and the spare width is halved: (4000 - 1500) / 2 = 1250 on the left.
        QTest::newRow("tall image") << QSize(500, 1000) << QRectF(1250, 0, 1500, 3000);
        QTest::newRow("page proportions, scaled up") << QSize(400, 300) << QRectF(0, 0, 4000, 3000);
        // min(0.5, 1.5) = 0.5 gives 4000 by 1000, leaving (3000 - 1000) / 2 = 1000 above.
        QTest::newRow("larger than the page, scaled down") << QSize(8000, 2000) << QRectF(0, 1000, 4000, 1000);
    }

    void printImageIsCentredAndFitted()
    {
        QFETCH(QSize, image);
        QFETCH(QRectF, expected);
        const QString file = testHome->path() + QStringLiteral("/print.pdf");
        // The rows share one file name. Without this, a print that wrote nothing would be measured
        // by the PDF of the row before.
        QFile::remove(file);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        // 180 by 240 points at 1200 dpi, turned to landscape as print() does: 4000 by 3000 pixels.
        printer.setPageSize(QPageSize(QSizeF(180, 240), QPageSize::Point, QString(), QPageSize::ExactMatch));
        // Without margins the page rectangle starts at 0,0 and covers the whole sheet, as the
        // expected positions assume.
        printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
        printer.setPageOrientation(QPageLayout::Landscape);
        // The expected rectangles hold only for this page, so a different size is reported here
        // and not as a misplaced image. Landscape makes 240 points the width: 240 / 72 * 1200 =
        // 4000.
        QCOMPARE(printer.pageRect(QPrinter::DevicePixel), QRectF(0, 0, 4000, 3000));

        QImage picture(image, QImage::Format_RGB32);
        // A new QImage has uninitialised pixels, so it is filled before use.
        picture.fill(Qt::red);
        CEditorUtils::printImage(printer, picture);

        // The printer still exists at this point, so printImage must have finished the document
        // itself for the file to be complete.
        const QRectF drawn = pdfImageRect(readFile(file));
        // Half a pixel of tolerance absorbs the rounding of the decimal numbers in the PDF and of
        // the matrix inversion.
        QVERIFY2(qAbs(drawn.left() - expected.left()) < 0.5 && qAbs(drawn.top() - expected.top()) < 0.5
                     && qAbs(drawn.width() - expected.width()) < 0.5 && qAbs(drawn.height() - expected.height()) < 0.5,
                 qPrintable(QStringLiteral("drawn at %1,%2 %3x%4")
                                .arg(drawn.left())
                                .arg(drawn.top())
                                .arg(drawn.width())
                                .arg(drawn.height())));
    }
};

int main(int argc, char* argv[])
{
    // The documents location and the templates are found through these; set before the
    // application object reads them.
    QTemporaryDir home;
    // Without a home of their own the tests would work in the user's folders, so nothing is run.
    if (!home.isValid())
        return 1;
    // Comes before the environment is set because resourcesFolder() already reads testHome. The
    // directory is declared first in main and so destroyed last, after the tests and the
    // application.
    testHome = &home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toUtf8());
    qputenv("QUILLORA_RESOURCES", resourcesFolder().toUtf8());
    QApplication application(argc, argv);
    TestEditorUtils test;
    // The result is 0 only if no test failed, which makes it usable as the exit code. Passing the
    // arguments on allows single tests to be chosen on the command line.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_editorutils.moc"

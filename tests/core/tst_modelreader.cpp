// A large model is read on a thread of its own while the objects are built: whatever the
// reading thread has reached, the verdict, the messages and the project left behind are those
// of the text up to where the builder stopped.

#include "CBlock.h"
#include "CBlockProcessor.h"
#include "CDatabasesModel.h"
#include "CGenericMapModel.h"
#include "CMagazine.h"
#include "CModelReader.h"
#include "CPage.h"
#include "CProject.h"
#include "CStyle.h"
#include "CStyleMagazine.h"
#include "CXmlData.h"

#include <QBuffer>
#include <QMutex>
#include <QSet>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>

namespace {

constexpr int kPages = 600;

// A model of many small objects, made and written as the product makes and writes it: many
// batches of tokens, far more than wait between the threads at once.
QByteArray largeModel()
{
    static const QByteArray xml = [] {
        CProject project(nullptr, false);
        // Values of their own, as an author's are: the file form is then as large as real ones.
        QRandomGenerator random(58);
        for (int p = 0; p < kPages; ++p) {
            auto* page = new CPage(QStringLiteral("Page %1").arg(p));
            project.magazine()->insertChild(page, -1);
            for (int i = 0; i < 5; ++i) {
                auto* block = new CBlock(CBlock::DelegateEnum(i % 27), page);
                block->setGeometry(random.generateDouble(), random.generateDouble(), 0.2, 0.1);
                block->setTitle(QStringLiteral("Item %1").arg(random.generate64(), 0, 36));
                block->style()->setProperty(8, QStringLiteral("#80102030"));
                if (i == 0)
                    block->processor()->mapModel()->addData(0.5, 0.25, QStringLiteral("k"), QString(),
                                                            QStringLiteral("a.png"));
            }
        }
        return project.generateXmlContent();
    }();
    return xml;
}

// Where the start tag of the page at `row` of the project object ends.
int afterPageStart(const QByteArray& xml, int row)
{
    int at = -1;
    for (int i = 0; i <= row; ++i)
        at = xml.indexOf("<object kind=\"page\"", at + 1);
    return xml.indexOf('>', at) + 1;
}

QByteArray nestedGroups(int levels)
{
    return QByteArray("<object kind=\"group\">").repeated(levels) + QByteArray("</object>").repeated(levels);
}

// The line of the first error of a plain pass over `xml`.
qint64 firstErrorLine(const QByteArray& xml)
{
    QXmlStreamReader reader(xml);
    while (!reader.atEnd())
        reader.readNext();
    return reader.hasError() ? reader.lineNumber() : -1;
}

QByteArray edited(const QString& edit)
{
    QByteArray xml = largeModel();
    const int middle = afterPageStart(xml, kPages / 2);
    if (edit == QLatin1String("none"))
        return xml;
    if (edit == QLatin1String("bad end tag")) {
        const int end = xml.indexOf("</object>", middle);
        return xml.replace(end, 9, "</objet>");
    }
    if (edit == QLatin1String("deep groups early"))
        return xml.insert(afterPageStart(xml, 1), nestedGroups(1001));
    if (edit == QLatin1String("deep groups late"))
        return xml.insert(afterPageStart(xml, kPages - 2), nestedGroups(1001));
    if (edit == QLatin1String("deep groups in a refused page"))
        return xml.insert(middle, "<object kind=\"group\"><object kind=\"page\">" + nestedGroups(1001)
                                      + "</object></object>");
    if (edit == QLatin1String("unknown names")) {
        for (int row = kPages - 1; row > 0; row -= 50)
            xml.insert(afterPageStart(xml, row), "<p n=\"noSuchSetting\">1</p><style><p n=\"noSuchLook\">2</p></style>");
        return xml;
    }
    return QByteArray();
}

// The edited text as a file: plain or in the file form, whole or cut in the middle or near its end.
QByteArray fileOf(const QString& edit, bool compressed, const QString& cut)
{
    QByteArray file = edited(edit);
    if (compressed)
        file = CXmlData::generateFileContentFromXmlContent(file, false, true);
    if (cut == QLatin1String("middle"))
        file.truncate(file.size() * 3 / 5);
    else if (cut == QLatin1String("end"))
        file.truncate(file.size() - 10);
    return file;
}

QStringList g_warnings;

void keepWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg)
        g_warnings.append(message);
}

} // namespace

class ModelReaderTest : public QObject
{
    Q_OBJECT

private slots:
    void largeModelReadsAsItWasWritten();
    void longRunsOfTextReadAsTheyWereWritten_data();
    void longRunsOfTextReadAsTheyWereWritten();
    void longRunsInOtherMarkupReadWhole_data();
    void longRunsInOtherMarkupReadWhole();
    void authorsLongTextsOpenAndSaveAsWritten_data();
    void authorsLongTextsOpenAndSaveAsWritten();
    void valuesReadWholeThroughTheMarkupInThem_data();
    void valuesReadWholeThroughTheMarkupInThem();
    void systemColoursNearTheEndOfTheLookAheadAreFound();
    void verdictIsTheTextsUpToWhereTheBuilderStopped_data();
    void verdictIsTheTextsUpToWhereTheBuilderStopped();
    void theTextIsReadBesideTheBuilderOnlyWhenLarge_data();
    void theTextIsReadBesideTheBuilderOnlyWhenLarge();
    void theFileIsInflatedBesideTheTokens();
    void anAbortEndsTheReadAsAborted_data();
    void anAbortEndsTheReadAsAborted();
};

void ModelReaderTest::largeModelReadsAsItWasWritten()
{
    const QByteArray xml = largeModel();
    QVERIFY(xml.size() > 8 * CModelReader::pipelineFrom);
    CProject project(nullptr, false);
    QVERIFY(CModelReader::read(xml, &project));
    QCOMPARE(project.magazine()->pageCountAbs(), kPages);
    QCOMPARE(project.generateXmlContent(), xml);
    // Read again into the same project: the previous model goes while the text is read.
    QVERIFY(CModelReader::read(xml, &project));
    QCOMPARE(project.generateXmlContent(), xml);
}

// The reader is given long runs of text split in pieces (blanks or filler between elements would
// otherwise be held whole): values come back as they were written, and text between elements
// changes nothing.
void ModelReaderTest::longRunsOfTextReadAsTheyWereWritten_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QByteArray>("between"); // put between a page's start and its first block
    const int run = 300000;
    QTest::newRow("blanks in a value")
        << QString(run, QLatin1Char(' ')) + QStringLiteral("end") << QByteArray();
    QTest::newRow("lines in a value") << QStringLiteral("line\r\n").repeated(run / 6) << QByteArray();
    QTest::newRow("references in a value") << QStringLiteral("a<b&c>\"d'").repeated(run / 9) << QByteArray();
    QTest::newRow("letters of two bytes in a value") << QString(run, QChar(0x436)) << QByteArray();
    QTest::newRow("blanks and two-byte letters in a value")
        << QStringLiteral("\u0436 ").repeated(run / 2) << QByteArray();
    QTest::newRow("blanks between elements") << QStringLiteral("t") << QByteArray(run, ' ');
    QTest::newRow("line breaks between elements")
        << QStringLiteral("t") << QByteArray("\r\n").repeated(run / 2);
}

void ModelReaderTest::longRunsOfTextReadAsTheyWereWritten()
{
    QFETCH(QString, title);
    QFETCH(QByteArray, between);
    CProject project(nullptr, false);
    auto* page = new CPage(QStringLiteral("Page"));
    project.magazine()->insertChild(page, -1);
    auto* block = new CBlock(CBlock::DelegateEnum(0), page);
    block->setTitle(title);
    const QByteArray written = project.generateXmlContent();
    QByteArray xml = written;
    xml.insert(afterPageStart(xml, 0), between);

    CProject read(nullptr, false);
    QVERIFY(CModelReader::read(xml, &read));
    QCOMPARE(read.generateXmlContent(), written);
}

// Markup that other tools write around long runs: a run is never split where that would change
// what is read (inside CDATA, a comment, an instruction or a quoted attribute value holding ">",
// or anywhere after a document type declaration).
void ModelReaderTest::longRunsInOtherMarkupReadWhole_data()
{
    QTest::addColumn<QByteArray>("head");   // after the XML declaration
    QTest::addColumn<QByteArray>("inside"); // the page's content before its title
    QTest::addColumn<QByteArray>("value");  // the title as written
    QTest::addColumn<QString>("title");
    const int run = 200000;
    const QByteArray blanks(run, ' ');
    const QByteArray letters(run, 'x');
    QTest::newRow("CDATA") << QByteArray() << QByteArray() << "<![CDATA[" + letters + "<&>]]>"
                           << QString::fromLatin1(letters + "<&>");
    QTest::newRow("a comment") << QByteArray() << "<!--" + blanks + "<p n=\"title\">no</p>-->"
                               << QByteArray("v") << QStringLiteral("v");
    QTest::newRow("an instruction") << QByteArray() << "<?note a>" + blanks + "<p n=\"title\">no</p>?>"
                                    << QByteArray("v") << QStringLiteral("v");
    QTest::newRow("an attribute holding >")
        << QByteArray() << "<style note=\"a>" + blanks + "\"/>" << QByteArray("v") << QStringLiteral("v");
    QTest::newRow("a document type declaration")
        << QByteArray("<!DOCTYPE quillora>") << blanks << letters << QString::fromLatin1(letters);
}

void ModelReaderTest::longRunsInOtherMarkupReadWhole()
{
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, inside);
    QFETCH(QByteArray, value);
    QFETCH(QString, title);
    const QByteArray xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + head +
        "<quillora format=\"17\"><object kind=\"magazine\" id=\"1\"><object kind=\"page\" id=\"2\">" +
        inside + "<p n=\"title\">" + value + "</p></object></object></quillora>\n";
    CProject project(nullptr, false);
    QString error;
    QVERIFY2(CModelReader::read(xml, &project, &error), qPrintable(error));
    CPage* page = project.pageByPath(QStringLiteral("0"));
    QVERIFY(page);
    QCOMPARE(page->property("title").toString(), title);
}

// An author's long texts in every kind of place the model keeps text (a value, a block's content,
// a map point's and a database's attributes), with what is written escaped, in several bytes or
// in Base64 falling where a run reaches the bound the reader splits runs at: opened from the
// file and saved, each comes back as it was and the file as it was written.
void ModelReaderTest::authorsLongTextsOpenAndSaveAsWritten_data()
{
    QTest::addColumn<QString>("text");
    constexpr int bound = 64 << 10;
    const char* const specials[] = {"\xF0\x9F\x98\x80", "\xD0\xB6", "&", "<", "\"", "]]>", "--",
                                    "<!---->",          "\r\n",     "\t"};
    for (const char* special : specials) {
        const QString piece = QString::fromUtf8(special);
        // Written, it takes up to 9 bytes ("&#13;&#10;", a letter of 4): every place of it across the bound.
        for (int shift = 0; shift <= 9; ++shift) {
            QTest::addRow("%s across the bound (%d)", qPrintable(piece.toUtf8().toPercentEncoding()), shift)
                << QString(bound - shift, QLatin1Char('a')) + piece + QString(bound, QLatin1Char('b'));
        }
    }
    const QString mixed[] = {QStringLiteral("a"),      QStringLiteral(" "),
                             QStringLiteral("\u0436"), QString::fromUtf8("\xF0\x9F\x98\x80"),
                             QStringLiteral("&amp;"),  QStringLiteral("<!---->"),
                             QStringLiteral("]]>"),    QStringLiteral("\n")};
    for (quint32 seed = 1; seed <= 4; ++seed) {
        QRandomGenerator random(seed);
        QString text;
        while (text.size() < 4 * bound)
            text += mixed[random.bounded(int(std::size(mixed)))].repeated(1 + random.bounded(bound / 2));
        QTest::addRow("random mix %u", seed) << text;
    }
}

void ModelReaderTest::authorsLongTextsOpenAndSaveAsWritten()
{
    QFETCH(QString, text);
    CProject project(nullptr, false);
    project.magazine()->setTitle(text);
    auto* page = new CPage(QStringLiteral("Page"));
    project.magazine()->insertChild(page, -1);
    auto* block = new CBlock(CBlock::DelegateArticle, page);
    block->setTitle(text);
    QVERIFY(block->delegate()->QObject::setProperty("text", text));
    block->processor()->mapModel()->addData(0.5, 0.25, text, text, QStringLiteral("a.png"));
    CDatabaseInfo database;
    database.name = text;
    database.cachedFile = QStringLiteral("a.sqlite");
    project.magazine()->databasesModel()->setDatabases({database});
    const QByteArray written = project.generateXmlContent();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString error;
    QVERIFY2(CXmlData::writeModelFile(dir.filePath("magazine.mgp"), written, &error), qPrintable(error));

    CProject read(nullptr, false);
    QVERIFY2(read.loadFromFile(dir.filePath("magazine.mgp")), qPrintable(read.lastError()));
    CPage* readPage = read.pageByPath(QStringLiteral("0"));
    QVERIFY(readPage && readPage->childCount() == 1);
    auto* readBlock = qobject_cast<CBlock*>(readPage->childAt(0));
    QVERIFY(readBlock);
    QVERIFY(read.magazine()->title() == text);
    QVERIFY(readBlock->title() == text);
    QVERIFY(readBlock->delegate()->QObject::property("text").toString() == text);
    QCOMPARE(readBlock->processor()->mapModel()->count(), 1);
    QVERIFY(readBlock->processor()->mapModel()->item(0).text == text);
    QCOMPARE(read.magazine()->databasesModel()->databases().size(), 1);
    QVERIFY(read.magazine()->databasesModel()->databases().at(0).name == text);

    QVERIFY2(read.saveToFile(dir.filePath("saved.mgp"), false), qPrintable(read.lastError()));
    QFile saved(dir.filePath("saved.mgp"));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray savedXml = CXmlData::generateXmlContentFromFileContent(saved.readAll());
    QVERIFY(!savedXml.contains("<!---->"));
    QVERIFY(savedXml == written);
}

// Markup that other tools may write inside a value: the value is the text of the element and of
// the elements in it, without comments and instructions, decoded when it says it is Base64.
void ModelReaderTest::valuesReadWholeThroughTheMarkupInThem_data()
{
    QTest::addColumn<QByteArray>("attributes");
    QTest::addColumn<QByteArray>("inside");
    QTest::addColumn<QString>("title");
    QTest::newRow("an element") << QByteArray() << QByteArray("a<b>x</b>c") << QStringLiteral("axc");
    QTest::newRow("nested elements") << QByteArray() << QByteArray("a<b>x<i>y</i>z</b><br/>c")
                                     << QStringLiteral("axyzc");
    QTest::newRow("a comment and an instruction")
        << QByteArray() << QByteArray("a<!-- no -->b<?note no?>c") << QStringLiteral("abc");
    QTest::newRow("CDATA and references")
        << QByteArray() << QByteArray("<![CDATA[<a>]]>&amp;&#65;&lt;") << QStringLiteral("<a>&A<");
    QTest::newRow("Base64") << QByteArray(" enc=\"b64\"") << QByteArray("0LbQ<!---->tg==")
                            << QStringLiteral("\u0436\u0436");
}

void ModelReaderTest::valuesReadWholeThroughTheMarkupInThem()
{
    QFETCH(QByteArray, attributes);
    QFETCH(QByteArray, inside);
    QFETCH(QString, title);
    // A page in the middle of a large model, whose text is read beside the builder.
    QByteArray xml = largeModel();
    const int value = xml.indexOf("<p n=\"title\">", afterPageStart(xml, kPages / 2));
    const int end = xml.indexOf("</p>", value);
    QVERIFY(value > 0 && end > value);
    xml.replace(value, end - value, "<p n=\"title\"" + attributes + ">" + inside);
    CProject project(nullptr, false);
    QString error;
    QVERIFY2(CModelReader::read(xml, &project, &error), qPrintable(error));
    CPage* page = project.pageByPath(QString::number(kPages / 2));
    QVERIFY(page);
    QCOMPARE(page->property("title").toString(), title);
}

// The reader looks ahead for the project's system colours over the first 16 MiB of the text, so
// that the project's own colours naming them are kept. That reach is the text's as written: a
// long run before it, split for the reader, moves nothing out of it.
void ModelReaderTest::systemColoursNearTheEndOfTheLookAheadAreFound()
{
    constexpr int reach = 16 << 20;
    CProject project(nullptr, false);
    project.magazine()->styleMagazine()->setSystemColors(QStringLiteral("brand;#ff0000;#00ff00"));
    QVERIFY(project.magazine()->style()->setProperty(CStyleProperties::PageItemBackgroundColorRow, "brand"));
    // A long title before the project style puts the colours' end a little before the reach.
    auto colorsEnd = [](const QByteArray& xml) {
        return xml.indexOf("</p>", xml.indexOf("<p n=\"systemColors\">")) + 4;
    };
    const int first = reach - (1 << 20);
    project.magazine()->setTitle(QString(first, QLatin1Char('x')));
    const int length = first + reach - 256 - colorsEnd(project.generateXmlContent());
    project.magazine()->setTitle(QString(length, QLatin1Char('x')));
    const QByteArray written = project.generateXmlContent();
    QCOMPARE(colorsEnd(written), reach - 256);

    CProject read(nullptr, false);
    QVERIFY(CModelReader::read(written, &read));
    QCOMPARE(read.magazine()->style()->getProperty(CStyleProperties::PageItemBackgroundColorRow),
             QStringLiteral("brand"));
    QVERIFY(read.generateXmlContent() == written);
}

void ModelReaderTest::verdictIsTheTextsUpToWhereTheBuilderStopped_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<bool>("compressed"); // the file form, whose input fails of its own when cut
    QTest::addColumn<QString>("cut");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("warnings");
    QTest::newRow("an error in the middle of a batch names its line")
        << "bad end tag" << false << "" << false << "damaged" << QStringList();
    QTest::newRow("a text cut short is damaged") << "none" << false << "middle" << false << "damaged" << QStringList();
    QTest::newRow("a file cut short is damaged") << "none" << true << "middle" << false << "damaged" << QStringList();
    QTest::newRow("a nesting limit far into the text names the limit")
        << "deep groups late" << false << "" << false << "1000 levels" << QStringList();
    QTest::newRow("a nesting limit before the text is cut names the limit")
        << "deep groups early" << false << "end" << false << "1000 levels" << QStringList();
    QTest::newRow("a nesting limit before the file is cut names the limit")
        << "deep groups early" << true << "end" << false << "1000 levels" << QStringList();
    QTest::newRow("depth inside an object left out is no error")
        << "deep groups in a refused page" << false << "" << true << ""
        << QStringList{"An object of the project model stands where it cannot; it is left out"};
    QTest::newRow("each unknown name is told once, in the order of the text")
        << "unknown names" << true << "" << true << ""
        << QStringList{"Unknown property in the project model: CPage.noSuchSetting",
                       "Unknown property in the project model: CStyle.noSuchLook"};
}

void ModelReaderTest::verdictIsTheTextsUpToWhereTheBuilderStopped()
{
    QFETCH(QString, edit);
    QFETCH(bool, compressed);
    QFETCH(QString, cut);
    QFETCH(bool, valid);
    QFETCH(QString, error);
    QFETCH(QStringList, warnings);
    const QByteArray file = fileOf(edit, compressed, cut);
    QVERIFY(file.size() >= CModelReader::pipelineFrom); // read beside the builder
    CProject project(nullptr, false);
    QString message;
    g_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepWarnings);
    const bool read = CModelReader::read(file, &project, &message);
    const CModelReader::Summary summary = CModelReader::scan(file);
    qInstallMessageHandler(previous);
    QCOMPARE(read, valid);
    QCOMPARE(summary.valid, valid);
    QVERIFY2(message.contains(error), qPrintable(message));
    QCOMPARE(summary.error, message);
    // A cut may fall inside a value, which is then unreadable as any value cut short.
    if (!cut.isEmpty())
        g_warnings.erase(std::remove_if(g_warnings.begin(), g_warnings.end(),
                                        [](const QString& warning) {
                                            return warning.startsWith(QStringLiteral("Unreadable value for"));
                                        }),
                         g_warnings.end());
    QCOMPARE(g_warnings, warnings + warnings); // the load's, then the scan's
    if (valid) {
        QStringList unknownNames;
        for (const QString& warning : warnings) {
            if (warning.startsWith(QStringLiteral("Unknown property")))
                unknownNames.append(warning.section(QLatin1Char(' '), -1));
        }
        QCOMPARE(summary.unknownNames, unknownNames);
    } else {
        QCOMPARE(project.magazine()->childCount(), 0); // nothing of a refused model stays
    }
    if (edit == QLatin1String("bad end tag"))
        QVERIFY2(message.contains(QStringLiteral("(line %1)").arg(firstErrorLine(file))), qPrintable(message));
}

void ModelReaderTest::theTextIsReadBesideTheBuilderOnlyWhenLarge_data()
{
    QTest::addColumn<int>("pages");
    QTest::addColumn<bool>("beside");
    QTest::newRow("a small model is read where it is built") << 3 << false;
    QTest::newRow("a large model is read beside the builder") << kPages << true;
}

// The input's abort is polled where the input is read.
void ModelReaderTest::theTextIsReadBesideTheBuilderOnlyWhenLarge()
{
    QFETCH(int, pages);
    QFETCH(bool, beside);
    QByteArray xml = largeModel();
    if (pages < kPages) {
        xml.truncate(afterPageStart(xml, pages));
        xml.truncate(xml.lastIndexOf("<object kind=\"page\""));
        xml += "</object></quillora>";
    }
    QCOMPARE(xml.size() >= CModelReader::pipelineFrom, beside);
    QBuffer file(&xml);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QSet<QThread*> threads;
    const CModelReader::Summary summary = CModelReader::scan(&file, [&threads] {
        threads.insert(QThread::currentThread());
        return false;
    });
    QVERIFY2(summary.valid, qPrintable(summary.error));
    QCOMPARE(threads.contains(QThread::currentThread()), true); // the head is read here, always
    QCOMPARE(threads.size() > 1, beside);
}

namespace {

// A file in memory that tells the threads it was read on.
class WatchedFile : public QBuffer
{
public:
    QSet<QThread*> readers() const
    {
        QMutexLocker lock(&m_mutex);
        return m_readers;
    }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        {
            QMutexLocker lock(&m_mutex);
            m_readers.insert(QThread::currentThread());
        }
        return QBuffer::readData(data, maxSize);
    }

private:
    mutable QMutex m_mutex;
    QSet<QThread*> m_readers;
};

} // namespace

// The file form of a large model is inflated on a thread of its own, not on the one that reads
// its tokens (where the input's abort is polled): the tokens' thread had both to do, and held
// the builder waiting for a third of the load.
void ModelReaderTest::theFileIsInflatedBesideTheTokens()
{
    QByteArray bytes = CXmlData::generateFileContentFromXmlContent(largeModel(), false, true);
    QVERIFY(bytes.size() >= CModelReader::pipelineFrom);
    WatchedFile file;
    file.setBuffer(&bytes);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QSet<QThread*> tokens;
    QMutex lock;
    const CModelReader::Summary summary = CModelReader::scan(&file, [&] {
        QMutexLocker locked(&lock);
        tokens.insert(QThread::currentThread());
        return false;
    });
    QVERIFY2(summary.valid, qPrintable(summary.error));
    QSet<QThread*> inflating = file.readers();
    // The head is read here, always.
    QVERIFY(inflating.remove(QThread::currentThread()));
    tokens.remove(QThread::currentThread());
    QCOMPARE(tokens.size(), 1);
    QCOMPARE(inflating.size(), 1);
    QVERIFY(!inflating.intersects(tokens));
}

void ModelReaderTest::anAbortEndsTheReadAsAborted_data()
{
    QTest::addColumn<bool>("compressed");
    QTest::newRow("plain text") << false;
    QTest::newRow("file form") << true;
}

void ModelReaderTest::anAbortEndsTheReadAsAborted()
{
    QFETCH(bool, compressed);
    QByteArray bytes = compressed ? CXmlData::generateFileContentFromXmlContent(largeModel(), false, true)
                                  : largeModel();
    QBuffer file(&bytes);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Polled on the reading thread, while the objects are built on this one.
    QAtomicInt polls;
    g_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepWarnings);
    const CModelReader::Summary summary =
        CModelReader::scan(&file, [&polls] { return polls.fetchAndAddOrdered(1) >= 20; });
    qInstallMessageHandler(previous);
    // At most the value the abort cut short, as any cut text.
    QVERIFY2(g_warnings.size() <= 1, qPrintable(g_warnings.join(QLatin1Char('\n'))));
    for (const QString& warning : qAsConst(g_warnings))
        QVERIFY2(warning.startsWith(QStringLiteral("Unreadable value for")), qPrintable(warning));
    QVERIFY(!summary.valid);
    QVERIFY(summary.damaged);
    QCOMPARE(summary.error, QStringLiteral("Aborted"));
    QCOMPARE(polls.loadAcquire(), 21); // no read after the abort
}

QTEST_GUILESS_MAIN(ModelReaderTest)
#include "tst_modelreader.moc"

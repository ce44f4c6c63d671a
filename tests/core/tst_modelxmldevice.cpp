// The model's text as the readers are given it: long runs split with empty comments read as
// the text read whole, however the text was cut into the pieces the device was asked for, and
// what was read ahead is given again unchanged.

#include "CModelXmlDevice.h"
#include "CXmlData.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

constexpr int kBound = 64 << 10; // the longest run the readers are given whole
const QByteArray kEmptyComment("<!---->");

const QByteArray kHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                         "<quillora format=\"17\"><object kind=\"magazine\" id=\"1\">";
const QByteArray kTail = "</object></quillora>\n";

// A model whose project holds `content` as the text of one value: the run of text starts with it.
QByteArray valueModel(const QByteArray& content)
{
    return kHead + "<p n=\"title\">" + content + "</p>" + kTail;
}

// `special` placed so that it ends `shift` bytes past where a run reaches the bound.
QByteArray across(const QByteArray& special, int shift)
{
    return QByteArray(kBound - special.size() + shift, 'a') + special + QByteArray(kBound, 'b');
}

// Content an author's text, another tool or a hand may leave in a model, in random order.
QByteArray randomContent(quint32 seed)
{
    // Separated by "|", which none holds.
    static const QList<QByteArray> pieces =
        QByteArray("abc| |  |\n|\r\n|\r|\xD0\xB6|\xF0\x9F\x98\x80|&amp;|&lt;|&#x1F600;|&#13;|]]&gt;|--|<b/>|"
                   "<b x='&gt;'>in</b>|<!-- note -->|<![CDATA[ <&> ]] ]]>|<?note data?>|<!---->")
            .split('|');
    QRandomGenerator random(seed);
    QByteArray content;
    while (content.size() < 8 * kBound) {
        const QByteArray& piece = pieces.at(random.bounded(pieces.size()));
        // Long plain runs between them, so that splits fall beside every kind of piece.
        content += QByteArray(random.bounded(2 * kBound), random.bounded(2) ? 'x' : ' ') + piece;
    }
    return content;
}

// What a model reader takes from a text: everything but the empty comments, with the text on
// either side of one joined, and where it fails.
QStringList readAsAReader(QXmlStreamReader& reader)
{
    QStringList read;
    QString text;
    auto flush = [&] {
        if (!text.isEmpty())
            read << QStringLiteral("T ") + text;
        text.clear();
    };
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::Characters:
            text += reader.text();
            break;
        case QXmlStreamReader::EntityReference:
            text += QLatin1Char('&') + reader.name() + QLatin1Char(';');
            break;
        case QXmlStreamReader::Comment:
            if (!reader.text().isEmpty()) {
                flush();
                read << QStringLiteral("C ") + reader.text();
            }
            break;
        case QXmlStreamReader::StartElement: {
            flush();
            QString start = QStringLiteral("S ") + reader.name();
            for (const QXmlStreamAttribute& a : reader.attributes())
                start += QLatin1Char(' ') + a.name() + QLatin1Char('=') + a.value();
            read << start;
            break;
        }
        case QXmlStreamReader::EndElement:
            flush();
            read << QStringLiteral("E ") + reader.name();
            break;
        case QXmlStreamReader::ProcessingInstruction:
            flush();
            read << QStringLiteral("P ") + reader.processingInstructionTarget() + QLatin1Char(' ') +
                        reader.processingInstructionData();
            break;
        case QXmlStreamReader::DTD:
            flush();
            read << QStringLiteral("D ") + reader.text();
            break;
        default:
            break;
        }
    }
    // Text cut short by an error is no value: a plain pass does not give it, a split one may
    // give its pieces before the error.
    if (reader.hasError())
        read << QStringLiteral("X %1 line %2").arg(reader.errorString()).arg(reader.lineNumber());
    else
        flush();
    return read;
}

// The text the device gives, asked for in pieces of `sizes` in turn; a mark at the start is
// rewound after the first `ahead` bytes when `ahead` is not negative; the rest is made on a
// thread of its own when `onThread`.
QByteArray readInPieces(const QByteArray& file, const QVector<int>& sizes, int ahead = -1, bool onThread = false)
{
    QByteArray bytes = file;
    QBuffer source(&bytes);
    source.open(QIODevice::ReadOnly);
    CModelXmlDevice input(&source);
    input.splitLongRuns();
    input.start();
    if (ahead >= 0) {
        input.mark();
        QByteArray skipped(ahead, Qt::Uninitialized);
        for (qint64 read = 0, n = 1; read < ahead && n > 0; read += n)
            n = input.read(skipped.data() + read, ahead - read);
        input.rewind();
    }
    if (onThread)
        input.readOnThread();
    QByteArray text;
    QByteArray piece;
    for (int i = 0;; ++i) {
        piece.resize(sizes.at(i % sizes.size()));
        const qint64 n = input.read(piece.data(), piece.size());
        if (n <= 0)
            break;
        text.append(piece.constData(), int(n));
    }
    return input.failed() ? QByteArray("failed: ") + input.problem().toUtf8() : text;
}

} // namespace

class ModelXmlDeviceTest : public QObject
{
    Q_OBJECT

private slots:
    void splitTextReadsAsTheWholeText_data();
    void splitTextReadsAsTheWholeText();
    void faultsMadeOnAThreadAreReportedAsInPlace_data();
    void faultsMadeOnAThreadAreReportedAsInPlace();
};

void ModelXmlDeviceTest::splitTextReadsAsTheWholeText_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<bool>("split"); // whether a run is long enough, and in a place, to be split

    const struct
    {
        const char* name;
        QByteArray special;
    } boundaries[] = {
        {"a line break CR LF", "\r\n"},        {"a lone CR", "\r"},
        {"a letter of two bytes", "\xD0\xB6"}, {"a letter of four bytes", "\xF0\x9F\x98\x80"},
        {"an escaped ampersand", "&amp;"},     {"a character reference", "&#x1F600;"},
        {"a reference to a CR", "&#13;"},      {"escaped CDATA's end and dashes", "]]&gt;--"},
    };
    for (const auto& row : boundaries) {
        for (int shift = -1; shift <= row.special.size() + 1; ++shift)
            QTest::addRow("%s across the bound (%d)", row.name, shift)
                << valueModel(across(row.special, shift)) << true;
    }
    const QByteArray blanks(3 * kBound, ' ');
    const QByteArray letters(3 * kBound, 'x');
    QTest::newRow("blanks between elements") << kHead + blanks + "<p n=\"a\">v</p>" + blanks + kTail << true;
    QTest::newRow("blanks before the first element")
        << "<?xml version=\"1.0\"?>" + blanks + kHead.mid(kHead.indexOf('\n') + 1) + kTail << true;
    QTest::newRow("blanks after the last element") << kHead + kTail + blanks << true;
    QTest::newRow("an author's empty comment in a long run")
        << valueModel(letters + "<!---->" + letters + "<!---->" + letters) << true;
    QTest::newRow("CDATA") << valueModel("<![CDATA[" + letters + "<!---->]]" + letters + "]]>") << false;
    QTest::newRow("a comment") << valueModel("<!-- " + letters + " -->") << false;
    QTest::newRow("an instruction") << valueModel("<?note " + letters + "?>") << false;
    QTest::newRow("an attribute holding markup")
        << kHead + "<p n=\"" + letters + "<!---->\" m='\"" + letters + "&gt;'>v</p>" + kTail << false;
    QTest::newRow("a document type declaration")
        << "<?xml version=\"1.0\"?><!DOCTYPE quillora [<!ENTITY e \"entity\">]>" +
               kHead.mid(kHead.indexOf('\n') + 1) + "<p n=\"t\">" + letters + "&e;" + letters + "</p>" + kTail
        << false;
    // Encodings in which ASCII bytes may be parts of other characters are never split.
    auto declared = [](const char* encoding, const QByteArray& content) {
        return "<?xml version='1.0' encoding='" + QByteArray(encoding) + "'?>\n" +
               kHead.mid(kHead.indexOf('\n') + 1) + "<p n=\"t\">" + content + "</p>" + kTail;
    };
    QTest::newRow("a text in ISO-2022-JP")
        << declared("ISO-2022-JP", "\x1b$B" + QByteArray("F|K\\").repeated(3 * kBound) + "\x1b(B") << false;
    QTest::newRow("a text in UTF-7") << declared("UTF-7", "+" + QByteArray("ZeVnLIqe").repeated(kBound) + "-")
                                     << false;
    QTest::newRow("a text declaring utf-8 in small letters") << declared("utf-8", letters) << true;
    QTest::newRow("a damaged model") << valueModel(letters + "&bad" + letters + "</x>") << true;
    for (quint32 seed = 1; seed <= 6; ++seed)
        QTest::addRow("random content %u", seed) << valueModel(randomContent(seed)) << true;
}

// A reader given the split text takes from it what a plain pass over the text takes, and the
// device gives the same bytes however the reads cut the text and whatever was read ahead.
void ModelXmlDeviceTest::splitTextReadsAsTheWholeText()
{
    QFETCH(QByteArray, xml);
    QFETCH(bool, split);
    QXmlStreamReader plain(xml);
    const QStringList expected = readAsAReader(plain);

    QVector<int> randomSizes;
    QRandomGenerator random(7);
    for (int i = 0; i < 64; ++i)
        randomSizes << 1 + random.bounded(20000);
    const QByteArray file = CXmlData::generateFileContentFromXmlContent(xml, false, true);
    const QByteArray text = readInPieces(xml, {16384});
    QCOMPARE(text.count(kEmptyComment) > xml.count(kEmptyComment), split);
    QCOMPARE(QByteArray(text).replace(kEmptyComment, ""), QByteArray(xml).replace(kEmptyComment, ""));
    QXmlStreamReader reader(text);
    QCOMPARE(readAsAReader(reader), expected);

    const struct
    {
        const char* name;
        QByteArray bytes;
        QVector<int> sizes;
        int ahead;
        bool onThread;
    } cuts[] = {
        {"bytes one by one", xml, {1}, -1, false},
        {"seven bytes at a time", xml, {7}, -1, false},
        {"8 KiB at a time", xml, {8192}, -1, false},
        {"pieces of random sizes", xml, randomSizes, -1, false},
        {"the file form, in pieces of random sizes", file, randomSizes, -1, false},
        {"the file form, seven bytes at a time", file, {7}, -1, false},
        {"after a look ahead past the first split", xml, randomSizes, kBound + 4096, false},
        {"after a look ahead of 100 bytes", file, {8192}, 100, false},
        {"the file form made on a thread, in pieces of random sizes", file, randomSizes, -1, true},
        {"the text made on a thread, seven bytes at a time", xml, {7}, -1, true},
        {"made on a thread after a look ahead past the first split", file, randomSizes, kBound + 4096, true},
    };
    for (const auto& cut : cuts)
        QVERIFY2(readInPieces(cut.bytes, cut.sizes, cut.ahead, cut.onThread) == text, cut.name);
}

void ModelXmlDeviceTest::faultsMadeOnAThreadAreReportedAsInPlace_data()
{
    QTest::addColumn<QByteArray>("file");
    const QByteArray file = CXmlData::generateFileContentFromXmlContent(valueModel(randomContent(3)), false, true);
    QTest::newRow("the file cut short") << file.left(file.size() / 2);
    QByteArray damaged = file;
    for (int i = damaged.size() / 3; i < damaged.size() / 3 + 64; ++i)
        damaged[i] = char(~damaged.at(i));
    QTest::newRow("bytes of the stream damaged") << damaged;
    QByteArray longer = file;
    longer[CXmlData::magic().size() + 3] = char(longer.at(CXmlData::magic().size() + 3) - 1);
    QTest::newRow("a stream longer than it declares") << longer;
}

// A damaged or truncated file ends the text made on a thread where it ends the text made in
// place, with the same problem, and the reader is told only when it gets there.
void ModelXmlDeviceTest::faultsMadeOnAThreadAreReportedAsInPlace()
{
    QFETCH(QByteArray, file);
    const QByteArray inPlace = readInPieces(file, {8192});
    QVERIFY2(inPlace.startsWith("failed: "), inPlace.left(40).constData());
    QCOMPARE(readInPieces(file, {8192}, -1, true), inPlace);
    QCOMPARE(readInPieces(file, {8192}, 100, true), inPlace);
}

QTEST_GUILESS_MAIN(ModelXmlDeviceTest)
#include "tst_modelxmldevice.moc"

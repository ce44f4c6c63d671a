#include "CModelXmlOutput.h"
#include "CModelXmlText.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtTest>

// The model's XML output must give the bytes an auto-formatting QXmlStreamWriter gives, so
// QXmlStreamWriter is the oracle: for layout, for the escaping of every character class, and
// for which texts can be written at all (those that read back unchanged).
namespace {

// The same calls on both writers.
struct StreamWriter
{
    QByteArray out;
    QXmlStreamWriter xml{&out};
    StreamWriter() { xml.setAutoFormatting(true); }
    void startDocument() { xml.writeStartDocument(); }
    void start(const char* name) { xml.writeStartElement(QLatin1String(name)); }
    void attribute(const char* name, const QString& value) { xml.writeAttribute(QLatin1String(name), value); }
    void text(const QString& value) { xml.writeCharacters(value); }
    void end() { xml.writeEndElement(); }
    void endDocument() { xml.writeEndDocument(); }
    QByteArray result() { return out; }
};

struct ModelOutput
{
    CModelXmlOutput xml;
    void startDocument() { xml.startDocument(); }
    void start(const char* name) { xml.startElement(name); }
    void attribute(const char* name, const QString& value) { xml.attribute(name, value); }
    void text(const QString& value) { xml.characters(value); }
    void end() { xml.endElement(); }
    void endDocument() { xml.endDocument(); }
    QByteArray result() { return xml.take(); }
};

template <typename Writer> QByteArray sample(Writer& w)
{
    w.startDocument();
    w.start("root");
    w.attribute("format", QStringLiteral("17"));
    w.start("empty");
    w.end();
    w.start("withAttributes");
    w.attribute("a", QStringLiteral("1"));
    w.attribute("b", QString());
    w.end();
    w.start("text");
    w.text(QStringLiteral("value"));
    w.end();
    w.start("emptyText");
    w.text(QString());
    w.end();
    w.start("nested");
    w.start("level2");
    w.start("level3");
    w.start("level4");
    w.attribute("n", QStringLiteral("deep"));
    w.text(QStringLiteral("x"));
    w.end();
    w.start("leaf");
    w.end();
    w.end();
    w.start("mixed");
    w.text(QStringLiteral("before"));
    w.start("inner");
    w.end();
    w.end();
    w.end();
    w.end();
    w.start("last");
    w.end();
    w.endDocument();
    return w.result();
}

// What QXmlStreamWriter makes of one text as element text and as attribute value, and whether
// that reads back as the same text.
struct Oracle
{
    QByteArray document;
    bool readsBack = false;
};

Oracle streamWriterForm(const QString& text, bool elementText)
{
    Oracle oracle;
    QXmlStreamWriter xml(&oracle.document);
    xml.setAutoFormatting(true);
    xml.writeStartElement(QStringLiteral("e"));
    if (elementText)
        xml.writeCharacters(text);
    else
        xml.writeAttribute(QStringLiteral("a"), text);
    xml.writeEndElement();
    if (xml.hasError())
        return oracle;
    QXmlStreamReader reader(oracle.document);
    if (!reader.readNextStartElement())
        return oracle;
    const QString back = elementText ? reader.readElementText() : reader.attributes().value(QLatin1String("a")).toString();
    oracle.readsBack = !reader.hasError() && back == text;
    return oracle;
}

} // namespace

class ModelXmlOutputTest : public QObject
{
    Q_OBJECT

private slots:
    void layoutMatchesStreamWriter();
    void escapingMatchesStreamWriter_data();
    void escapingMatchesStreamWriter();
};

void ModelXmlOutputTest::layoutMatchesStreamWriter()
{
    StreamWriter reference;
    ModelOutput output;
    QCOMPARE(sample(output), sample(reference));
    QVERIFY(output.xml.lossless());
}

void ModelXmlOutputTest::escapingMatchesStreamWriter_data()
{
    QTest::addColumn<QString>("text");
    // Texts longer than the slices the output escapes at a time, with characters of every
    // UTF-8 length; the six offsets put every kind of character, a surrogate pair's first
    // half among them, at each slice's end.
    QString longText;
    for (int i = 0; i < 6000; ++i)
        longText += QStringLiteral("aé€<") + QChar(0xD83D) + QChar(0xDE00);
    QTest::newRow("empty") << QString();
    QTest::newRow("plain") << QStringLiteral("Item 42");
    QTest::newRow("markup") << QStringLiteral("a<b>&\"c'd ]]> e");
    QTest::newRow("tab and LF") << QStringLiteral("a\tb\nc");
    QTest::newRow("CR LF") << QStringLiteral("line\r\nline");
    QTest::newRow("lone CR") << QStringLiteral("a\rb");
    QTest::newRow("NUL") << QString(QChar(0));
    QTest::newRow("vertical tab") << QStringLiteral("a\x0B");
    QTest::newRow("form feed") << QStringLiteral("a\x0C");
    QTest::newRow("unit separator") << QStringLiteral("a\x1F");
    QTest::newRow("DEL and C1") << QStringLiteral("a\x7F") + QChar(0x85) + QChar(0x9F);
    QTest::newRow("two-byte") << QStringLiteral("ünïcödé Проект");
    QTest::newRow("three-byte") << QStringLiteral("— € 中文") + QChar(0xD7FF) + QChar(0xE000) + QChar(0xFFFD);
    QTest::newRow("U+FFFE") << QStringLiteral("a") + QChar(0xFFFE);
    QTest::newRow("U+FFFF") << QStringLiteral("a") + QChar(0xFFFF);
    QTest::newRow("surrogate pair") << QStringLiteral("a") + QChar(0xD83D) + QChar(0xDE00) + QStringLiteral("b");
    QTest::newRow("lone high surrogate") << QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b");
    QTest::newRow("lone high surrogate at the end") << QStringLiteral("a") + QChar(0xD800);
    QTest::newRow("lone low surrogate") << QStringLiteral("a") + QChar(0xDC00);
    QTest::newRow("swapped pair") << QString(QChar(0xDE00)) + QChar(0xD83D);
    for (int offset = 0; offset < 6; ++offset)
        QTest::addRow("long, offset %d", offset) << longText.mid(offset);
    QTest::newRow("long, then U+FFFE") << longText + QChar(0xFFFE);
}

void ModelXmlOutputTest::escapingMatchesStreamWriter()
{
    QFETCH(QString, text);
    for (const bool elementText : {true, false}) {
        const Oracle oracle = streamWriterForm(text, elementText);
        CModelXmlOutput output;
        output.startElement("e");
        const bool written = elementText ? output.tryCharacters(text) : output.tryAttribute("a", text);
        QCOMPARE(written, oracle.readsBack);
        QCOMPARE(CModelXmlText::isSafe(text, elementText), written);
        if (!written) {
            // Nothing of a refused text stays behind: the element can go on as if untried.
            output.attribute("a", QStringLiteral("refused"));
            output.endElement();
            QCOMPARE(output.take(), QByteArray("\n<e a=\"refused\"/>"));
            continue;
        }
        output.endElement();
        QVERIFY(output.lossless());
        QCOMPARE(output.take(), oracle.document);
    }
}

QTEST_GUILESS_MAIN(ModelXmlOutputTest)

#include "tst_modelxmloutput.moc"

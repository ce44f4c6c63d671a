/*
 * Checks CJsonCursor against QJsonDocument. Mutually recursive readers turn the cursor's calls
 * into a QJsonValue, and readWhole() accepts a text only when the value was read, nothing is left
 * over and the cursor has not failed. One table holds texts that must give the same value as the
 * document does; the other holds texts the cursor must turn down instead of reading them wrongly.
 */
#include "CJsonCursor.h"
#include "CScriptEntry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

// QJsonDocument is the oracle: whatever the cursor reads must be what the document reads, and
// the cursor must read the texts entries are written as.
namespace {

// Declared ahead because the object and array readers call it for their members while it calls
// them for nested values.
bool readValue(CJsonCursor& json, QJsonValue* value);

bool readObject(CJsonCursor& json, QJsonValue* value)
{
    QJsonObject object;
    QStringView key;
    if (!json.enterObject())
        return false;
    // The loop stops at the closing brace and also on malformed text, so only the failed() check
    // after it tells a finished object from a broken one.
    while (json.nextMember(&key)) {
        QJsonValue member;
        if (!readValue(json, &member))
            return false;
        // The key is only a view, so toString() makes the copy the object keeps. A repeated key
        // replaces the earlier value.
        object.insert(key.toString(), member);
    }
    *value = object;
    return !json.failed();
}

bool readArray(CJsonCursor& json, QJsonValue* value)
{
    QJsonArray array;
    if (!json.enterArray())
        return false;
    while (json.nextItem()) {
        QJsonValue item;
        if (!readValue(json, &item))
            return false;
        array.append(item);
    }
    *value = array;
    return !json.failed();
}

bool readValue(CJsonCursor& json, QJsonValue* value)
{
    // The first character alone picks the reader. It has to come from past any leading space: the
    // "spaces everywhere" row starts with one and would otherwise end up in the number branch.
    const QChar c = json.peek();
    if (c == QLatin1Char('{'))
        return readObject(json, value);
    if (c == QLatin1Char('['))
        return readArray(json, value);
    bool read = false;
    if (c == QLatin1Char('"')) {
        QString text;
        read = json.readString(&text);
        *value = text;
    } else if (c == QLatin1Char('t') || c == QLatin1Char('f')) {
        bool flag = false;
        read = json.readBool(&flag);
        *value = flag;
    } else if (c == QLatin1Char('n')) {
        read = json.readNull();
        *value = QJsonValue(QJsonValue::Null);
    } else {
        // Whatever is left goes to readInteger(), so its refusal is what turns down "[yes]" and
        // the empty text. Fifteen digits stay below 2^53, so the double holds the number exactly.
        qint64 number = 0;
        read = json.readInteger(&number);
        *value = double(number);
    }
    // *value may have been overwritten even when the read failed, so callers look at the result
    // first.
    return read;
}

// The whole text as the cursor reads it; false when it leaves the text to QJsonDocument.
bool readWhole(const QString& text, QJsonValue* value)
{
    CJsonCursor json(text);
    // atEnd() is asked after the value is read: in {"a":1}x the object itself reads well and only
    // the leftover x gives the text away.
    return readValue(json, value) && json.atEnd() && !json.failed();
}

// An entry full of things that are awkward in JSON: quotes, a backslash, a newline, U+0001,
// non-ASCII text, an invalid QVariant as a range bound and the largest 32-bit interval.
QString entryText()
{
    CScriptMethod method;
    method.setName(QStringLiteral("actionFull"));
    method.setTitle(QStringLiteral("Set \"value\"\n|x\t\\ / \u0001"));
    method.setTooltip(QStringLiteral("Tip: ünïcode ✓ \u00a0"));
    method.setArgumentTypes({"int", "QString"});
    method.setArgumentRanges({{QVariant(0), QVariant(100)}, {QVariant(), QVariant(-5)}});
    method.withAnimation = true;
    CScriptEntry entry;
    entry.setEvent(method);
    entry.setAction(method);
    entry.setRepeatInterval(4294967295u);
    entry.setArguments({CScriptArgument::createJsCodeArg(QStringLiteral("a |\n \"b\""))});
    return entry.toString(true);
}

} // namespace

class TestJsonCursor : public QObject
{
    Q_OBJECT

private slots:
    void readsAsTheDocumentReads_data();
    void readsAsTheDocumentReads();
    void leavesTheRestToTheDocument_data();
    void leavesTheRestToTheDocument();
};

void TestJsonCursor::readsAsTheDocumentReads_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty object") << "{}";
    QTest::newRow("empty array") << "[]";
    QTest::newRow("spaces everywhere") << " { \"a\" :\t[ 1 ,\n-2 ,\rtrue , false , null ] } ";
    QTest::newRow("nested empties") << "{\"a\":{\"b\":[]},\"c\":[[],[1],{}]}";
    // Once C++ has taken its own backslashes, this holds all eight two-character escapes of JSON.
    QTest::newRow("escapes") << "[\"q\\\"b\\\\s\\/n\\nt\\tr\\rb\\bf\\f\"]";
    QTest::newRow("unicode escapes") << "[\"\\u00e9\\u0001\\u001F\\u20AC\"]";
    QTest::newRow("unicode as it is") << QString::fromUtf8("[\"ünïcode ✓ ж\"]");
    // The longest numbers the cursor must take; the other table refuses one digit more.
    QTest::newRow("fifteen digits") << "[123456789012345,-123456789012345,0]";
    QTest::newRow("entry as written") << entryText();
}

void TestJsonCursor::readsAsTheDocumentReads()
{
    QFETCH(QString, text);
    QJsonValue read;
    QVERIFY(readWhole(text, &read));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    // The document has no single value for its root, so each row must be an object or an array at
    // the top.
    QCOMPARE(read, document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array()));
}

void TestJsonCursor::leavesTheRestToTheDocument_data()
{
    QTest::addColumn<QString>("text");
    // Valid JSON outside the plain part, and malformed texts.
    QTest::newRow("sixteen digits") << "[1234567890123456]";
    // A qint64 has no negative zero, so reading this as an integer would lose the sign.
    QTest::newRow("minus zero") << "[-0]";
    QTest::newRow("fraction") << "[1.5]";
    QTest::newRow("exponent") << "[1e3]";
    QTest::newRow("capital exponent") << "[1E3]";
    QTest::newRow("leading zero") << "[01]";
    QTest::newRow("surrogate escapes") << "[\"\\ud83d\\ude00\"]";
    QTest::newRow("surrogate pair") << QString::fromUtf8("[\"😀\"]");
    // U+FFFF is put in at run time in place of the x.
    QTest::newRow("non-character") << QString(QStringLiteral("[\"x\"]")).replace(QLatin1Char('x'), QChar(0xFFFF));
    QTest::newRow("zero escape") << "[\"\\u0000\"]";
    QTest::newRow("unknown escape") << "[\"\\x\"]";
    QTest::newRow("short unicode escape") << "[\"\\u12\"]";
    QTest::newRow("raw control character") << "[\"a\tb\"]";
    QTest::newRow("unterminated string") << "[\"abc";
    QTest::newRow("trailing comma") << "{\"a\":1,}";
    QTest::newRow("missing colon") << "{\"a\" 1}";
    QTest::newRow("missing comma") << "[1 2]";
    QTest::newRow("garbage after") << "{\"a\":1}x";
    QTest::newRow("short literal") << "[nul]";
    QTest::newRow("bare word") << "[yes]";
    QTest::newRow("nothing") << "";
    // Unescaped, the key is "type". Escapes are read in string values but refused in keys, which
    // nextMember() hands out as views.
    QTest::newRow("escaped key") << "{\"typ\\u0065\":1}";
    QTest::newRow("unterminated key") << "{\"type";
}

void TestJsonCursor::leavesTheRestToTheDocument()
{
    QFETCH(QString, text);
    QJsonValue read;
    QVERIFY(!readWhole(text, &read));
}

QTEST_MAIN(TestJsonCursor)
#include "tst_jsoncursor.moc"

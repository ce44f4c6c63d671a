// The variable blocks' actions run by the script engine: the string's encryption, the date,
// the array, and the derived rows that follow a value whoever writes it.
#include "CStringCipher.h"
#include "ScriptActionsFixture.h"

#include <QJSEngine>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

using namespace ScriptActionsFixture;

namespace {

// The accented letters matter: the "wrong secret" row uses the same text with plain e's, so it is
// refused only if the accents take part in the key. The ASCII start "k9-Secret" is what the log
// check at the end searches for.
const QString kSecret = QStringLiteral("k9-Secret-\u00e9t\u00e9");
// 20 characters but 21 bytes in UTF-8, because the ø takes two. Size checks must therefore count
// encoded bytes, not characters.
const QString kPlain = QStringLiteral("Meet at n\u00f8on, gate 7");

// Returns the Base64 text with the lowest bit of one decoded byte inverted, so the length stays
// the same and the content is sure to differ. A negative position counts from the end, -1 being
// the last byte. The position must lie inside the decoded data.
QString flipByte(const QString& encrypted, int position)
{
    QByteArray data = QByteArray::fromBase64(encrypted.toLatin1());
    if (position < 0)
        position += data.size();
    data[position] = char(data.at(position) ^ 0x01);
    return QString::fromLatin1(data.toBase64());
}

} // namespace

// Runs block actions through the fixture's engine and checks three results: the content's
// properties, the events a recorder took, and the reasons collected for refused actions. The
// blocks are created once and shared, so a value left by one test or row is still there for the
// next; tests therefore set their own start value where it matters.
class ScriptActionsVariablesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void encryptionRoundTrip();
    void decryptionFailures_data();
    void decryptionFailures();
    void emptySecretIsRefused();
    void dateActions_data();
    void dateActions();
    void arrayActions_data();
    void arrayActions();
    void derivedRowsFollowEveryWriter();
    // Must stay the last slot. QtTest runs the slots in declaration order, and this one reads the
    // log lines the earlier ones produced.
    void noArgumentValueIsLogged();

private:
    Project m_fixture;
    CBlock* m_string = nullptr;
    CBlock* m_date = nullptr;
    CBlock* m_array = nullptr;
    CBlock* m_number = nullptr;
};

// Runs once before all tests. If the fixture does not start, the QVERIFY fails here and QtTest
// skips the tests, so none of them meets a null block pointer.
void ScriptActionsVariablesTest::initTestCase()
{
    QVERIFY(m_fixture.start());
    m_string = m_fixture.addBlock(CBlock::DelegateVarString, QStringLiteral("String"));
    m_date = m_fixture.addBlock(CBlock::DelegateVarDate, QStringLiteral("Date"));
    m_array = m_fixture.addBlock(CBlock::DelegateVarArray, QStringLiteral("Array"));
    m_number = m_fixture.addBlock(CBlock::DelegateVarNumber, QStringLiteral("Number"));
}

// QtTest calls this before each test function and also before each data row, so a count or list of
// reasons covers the current row alone.
void ScriptActionsVariablesTest::init() { m_fixture.reasons.clear(); }

// Encrypts the same text twice, then decrypts both results. Both actions read "string" and write
// "cryptedString", so the encrypted text has to be copied back into "string" before decrypting.
void ScriptActionsVariablesTest::encryptionRoundTrip()
{
    QObject* content = m_string->delegate();
    EventRecorder events(contentAdaptor(m_string));
    content->setProperty("string", kPlain);
    // Drops whatever the write to "string" raised, so that the next take() holds only the events
    // of the encryption.
    events.take();

    QVERIFY(m_fixture.run(m_string, QStringLiteral("actionEncryptString"), {kSecret}));
    const QString first = content->property("cryptedString").toString();
    QCOMPARE(events.take(), QStringList{QStringLiteral("eventStringCrypted")});
    QVERIFY(m_fixture.run(m_string, QStringLiteral("actionEncryptString"), {kSecret}));
    const QString second = content->property("cryptedString").toString();
    QVERIFY(!first.isEmpty());
    QVERIFY2(first != second, "a fresh salt and nonce make every encryption differ");
    QVERIFY(!first.contains(kPlain));
    // salt 16 + nonce 12 + text + tag 16
    QCOMPARE(QByteArray::fromBase64(first.toLatin1()).size(), 16 + 12 + kPlain.toUtf8().size() + 16);

    for (const QString& encrypted : {first, second}) {
        content->setProperty("string", encrypted);
        events.take();
        QVERIFY(m_fixture.run(m_string, QStringLiteral("actionDecryptString"), {kSecret}));
        QCOMPARE(content->property("cryptedString").toString(), kPlain);
        QCOMPARE(events.take(), QStringList{QStringLiteral("eventStringCrypted")});
    }
    QVERIFY(m_fixture.reasons.isEmpty());
}

void ScriptActionsVariablesTest::decryptionFailures_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("secret");
    QTest::addColumn<QString>("reason");

    // Encrypted directly with the cipher class rather than by the action, so these rows do not
    // depend on the encryption test having run.
    const QString good = CStringCipher::encrypt(kPlain, kSecret);
    const QString damaged = QStringLiteral("the text is damaged or the secret is wrong");
    QTest::newRow("wrong secret") << good << QStringLiteral("k9-Secret-ete") << damaged;
    // Byte 30 is the third byte of the encrypted text, which starts at 28 after salt and nonce. A
    // wrong secret and damage at any of the three places share one message, so the reason does not
    // tell them apart.
    QTest::newRow("flipped ciphertext byte") << flipByte(good, 30) << kSecret << damaged;
    QTest::newRow("flipped tag byte") << flipByte(good, -1) << kSecret << damaged;
    QTest::newRow("flipped salt byte") << flipByte(good, 0) << kSecret << damaged;
    // 40 bytes are valid Base64 but fewer than the 16 + 12 + 16 = 44 that salt, nonce and tag need
    // even for an empty text.
    QTest::newRow("too short") << QString::fromLatin1(QByteArray(40, 'a').toBase64()) << kSecret
                               << QStringLiteral("the text is not an encrypted string");
    // Even a decoder that skips foreign characters gets just 9 bytes from the 12 letters here,
    // again below the minimum of 44.
    QTest::newRow("not base64") << QStringLiteral("#not encrypted#") << kSecret
                                << QStringLiteral("the text is not an encrypted string");
}

void ScriptActionsVariablesTest::decryptionFailures()
{
    QFETCH(QString, text);
    QFETCH(QString, secret);
    QFETCH(QString, reason);
    QObject* content = m_string->delegate();
    // A known old value, so that the check for an empty result proves the failed action cleared it
    // rather than left it alone.
    content->setProperty("cryptedString", QStringLiteral("left over"));
    content->setProperty("string", text);
    // Created after the property writes, so their events are not recorded and the empty list below
    // speaks for the action alone.
    EventRecorder events(contentAdaptor(m_string));
    // The run itself succeeds although the decryption fails; the failure shows only in the
    // reasons, prefixed with the action's name.
    QVERIFY(m_fixture.run(m_string, QStringLiteral("actionDecryptString"), {secret}));
    QCOMPARE(content->property("cryptedString").toString(), QString());
    QCOMPARE(events.take(), QStringList());
    QCOMPARE(m_fixture.reasons, QStringList{QStringLiteral("actionDecryptString: ") + reason});
}

void ScriptActionsVariablesTest::emptySecretIsRefused()
{
    QObject* content = m_string->delegate();
    content->setProperty("string", kPlain);
    QVERIFY(m_fixture.run(m_string, QStringLiteral("actionEncryptString"), {QString()}));
    QCOMPARE(content->property("cryptedString").toString(), QString());
    QCOMPARE(m_fixture.reasons, QStringList{QStringLiteral("actionEncryptString: the secret is empty")});
}

void ScriptActionsVariablesTest::dateActions_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QVariantList>("arguments");
    QTest::addColumn<QString>("iso");
    QTest::addColumn<QStringList>("events");

    const QString leap = QStringLiteral("2024-02-29T12:00:00.000Z");
    const QStringList changed{QStringLiteral("eventDateChanged")};
    // An empty start means no date is set beforehand. In a full run this first row works on the
    // block as it was created.
    QTest::newRow("ISO text") << QString() << "actionDate" << QVariantList{"2024-02-29T12:00:00Z"} << leap << changed;
    // A purely numeric text is taken as milliseconds since the epoch, so "0" gives the start of
    // 1970.
    QTest::newRow("milliseconds") << leap << "actionDate" << QVariantList{"0"} << "1970-01-01T00:00:00.000Z" << changed;
    QTest::newRow("RFC 2822") << leap << "actionDate" << QVariantList{"Tue, 01 Jul 2003 10:52:37 +0200"}
                              << "2003-07-01T08:52:37.000Z" << changed;
    QTest::newRow("add a day over the leap day") << leap << "actionAddDays" << QVariantList{1}
                                                 << "2024-03-01T12:00:00.000Z" << changed;
    // 29 February 2025 does not exist, so the date rolls over to 1 March as in a JavaScript Date.
    // QDate::addYears would give 28 February instead.
    QTest::newRow("add a year from the leap day") << leap << "actionAddYears" << QVariantList{1}
                                                  << "2025-03-01T12:00:00.000Z" << changed;
    QTest::newRow("add seconds as text") << leap << "actionAddSecs" << QVariantList{"90"}
                                         << "2024-02-29T12:01:30.000Z" << changed;
    // Month 0 is January; the day and the time are kept.
    QTest::newRow("UTC month zero-based") << leap << "actionSetMonthUTC" << QVariantList{0}
                                          << "2024-01-29T12:00:00.000Z" << changed;
    // Hour 25 is not refused but carries over: 01:00 on the day after 29 February, which is 1
    // March.
    QTest::newRow("UTC hours overflow") << leap << "actionSetHoursUTC" << QVariantList{25}
                                        << "2024-03-01T01:00:00.000Z" << changed;
    // This action counts in seconds: 86400 is exactly one day. Read as milliseconds it would end
    // up 86.4 seconds after the epoch.
    QTest::newRow("timestamp in seconds") << leap << "actionSetTimestamp" << QVariantList{"86400"}
                                          << "1970-01-02T00:00:00.000Z" << changed;
    // 1709208000000 is the start date itself in milliseconds. Setting an equal value raises no
    // event.
    QTest::newRow("same time") << leap << "actionSetTime" << QVariantList{"1709208000000"} << leap << QStringList();
    QTest::newRow("not a date") << leap << "actionDate" << QVariantList{"31/31/31 and a bit"} << leap
                                << QStringList{QStringLiteral("eventDateError")};
    // The argument tries to close a string literal and a call and then run its own statement. It
    // has to be parsed as a plain text that is no date; the check for the global "hit" shows that
    // it did not run.
    QTest::newRow("code stays text") << leap << "actionDate" << QVariantList{"2000'); globalThis.hit = 1; ('"} << leap
                                     << QStringList{QStringLiteral("eventDateError")};
}

void ScriptActionsVariablesTest::dateActions()
{
    QFETCH(QString, start);
    QFETCH(QString, action);
    QFETCH(QVariantList, arguments);
    QFETCH(QString, iso);
    QFETCH(QStringList, events);
    QObject* content = m_date->delegate();
    if (!start.isEmpty())
        QVERIFY(m_fixture.run(m_date, QStringLiteral("actionDate"), {start}));
    m_fixture.reasons.clear();
    // Set up after the start date has been applied, so the event of that preparation is not
    // counted.
    EventRecorder recorder(contentAdaptor(m_date));
    QVERIFY(m_fixture.run(m_date, action, arguments));
    QCOMPARE(content->property("dateIsoString").toString(), iso);
    QCOMPARE(recorder.take(), events);
    // The expected outcome is derived from the expected events. After a failure the old ISO text
    // stays, yet validDate turns false and exactly one reason is given.
    const bool failed = events.contains(QStringLiteral("eventDateError"));
    QCOMPARE(content->property("validDate").toBool(), !failed);
    QCOMPARE(m_fixture.reasons.size(), failed ? 1 : 0);
    if (!failed) {
        // "time" is the number of milliseconds as text, so the expected value is computed from the
        // ISO text of the row.
        QCOMPARE(content->property("time").toString(),
                 QString::number(QDateTime::fromString(iso, Qt::ISODateWithMs).toMSecsSinceEpoch()));
        QCOMPARE(content->property("fullYearUTC").toInt(), iso.left(4).toInt());
        QCOMPARE(content->property("dateJsonString").toString(), iso);
        QVERIFY(!content->property("localeString").toString().isEmpty());
    }
    QVERIFY(!m_fixture.project->scriptEngine()->jsEngine()->globalObject().hasProperty(QStringLiteral("hit")));
}

void ScriptActionsVariablesTest::arrayActions_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QVariantList>("arguments");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<int>("reasons");

    const QString abc = QStringLiteral("[\"a\",\"b\",\"c\"]");
    const QStringList changed{QStringLiteral("eventArrayChanged"), QStringLiteral("eventArrayNotEmpty")};
    // Used wherever the length differs afterwards, which includes the rows that shrink the array.
    const QStringList grown = QStringList(changed) << QStringLiteral("eventArrayLengthChanged");
    QTest::newRow("set JSON") << "[]" << "actionSetArray" << QVariantList{"[1,\"x\",true]"} << "[1,\"x\",true]"
                              << grown << 0;
    QTest::newRow("set not JSON") << abc << "actionSetArray" << QVariantList{"a,b"} << abc << QStringList() << 1;
    QTest::newRow("set with separator") << "[]" << "actionSetArraySep" << QVariantList{"x|y", "|"}
                                        << "[\"x\",\"y\"]" << grown << 0;
    // The value changes as with the other setters, but no event is raised.
    QTest::newRow("set silent") << "[]" << "actionSetArraySilent" << QVariantList{"x;y", ";"} << "[\"x\",\"y\"]"
                                << QStringList() << 0;
    QTest::newRow("append") << abc << "actionAppend" << QVariantList{"d"} << "[\"a\",\"b\",\"c\",\"d\"]"
                            << (QStringList(grown) << QStringLiteral("eventArrayAdded")) << 0;
    QTest::newRow("prepend") << abc << "actionPrepend" << QVariantList{"z"} << "[\"z\",\"a\",\"b\",\"c\"]"
                             << (QStringList(grown) << QStringLiteral("eventArrayAdded")) << 0;
    // An index equal to the length, 3 here, is allowed and appends; the next row's 5 is refused
    // and leaves the array as it was.
    QTest::newRow("insert at end") << abc << "actionInsert" << QVariantList{3, "d"} << "[\"a\",\"b\",\"c\",\"d\"]"
                                   << (QStringList(grown) << QStringLiteral("eventArrayAdded")) << 0;
    QTest::newRow("insert past end") << abc << "actionInsert" << QVariantList{5, "d"} << abc << QStringList() << 1;
    // The target index counts after the item was taken out: without "a" the rest is b, c, and
    // index 2 puts "a" at the end.
    QTest::newRow("move") << abc << "actionMove" << QVariantList{0, 2} << "[\"b\",\"c\",\"a\"]" << changed << 0;
    QTest::newRow("remove") << abc << "actionRemove" << QVariantList{1} << "[\"a\",\"c\"]"
                            << (QStringList(grown) << QStringLiteral("eventArrayRemoved")) << 0;
    QTest::newRow("remove outside") << abc << "actionRemove" << QVariantList{-1} << abc << QStringList() << 1;
    // When the array becomes empty, eventArrayEmpty takes the place of eventArrayNotEmpty, so the
    // shared lists do not fit here.
    QTest::newRow("remove last item") << "[\"a\"]" << "actionRemove" << QVariantList{0} << "[]"
                                      << QStringList{QStringLiteral("eventArrayChanged"), QStringLiteral("eventArrayEmpty"),
                                                     QStringLiteral("eventArrayLengthChanged"), QStringLiteral("eventArrayRemoved")}
                                      << 0;
    // Compared as text, "10" comes before "9" because "1" sorts before "9".
    QTest::newRow("sort") << "[\"b\",\"10\",\"a\",\"9\"]" << "actionSort" << QVariantList{}
                          << "[\"10\",\"9\",\"a\",\"b\"]" << changed << 0;
    QTest::newRow("move onto itself") << abc << "actionMove" << QVariantList{1, 1} << abc << QStringList() << 1;
    // Number and numeric texts are ordered by value, 2.5 < 9 < 10, and the text that is no number
    // comes last. Items keep their type: 2.5 stays a number and "9" a string.
    QTest::newRow("sort numeric") << "[\"b\",\"10\",2.5,\"9\"]" << "actionSortNumeric" << QVariantList{}
                                  << "[2.5,\"9\",\"10\",\"b\"]" << changed << 0;
    // New places are filled with empty strings, not with null.
    QTest::newRow("resize up") << "[\"a\"]" << "actionResize" << QVariantList{3} << "[\"a\",\"\",\"\"]" << grown << 0;
    QTest::newRow("resize down") << abc << "actionResize" << QVariantList{1} << "[\"a\"]" << grown << 0;
}

void ScriptActionsVariablesTest::arrayActions()
{
    QFETCH(QString, start);
    QFETCH(QString, action);
    QFETCH(QVariantList, arguments);
    QFETCH(QString, expected);
    QFETCH(QStringList, events);
    QFETCH(int, reasons);
    QObject* content = m_array->delegate();
    content->setProperty("arrayJson", start);
    EventRecorder recorder(contentAdaptor(m_array));
    QVERIFY(m_fixture.run(m_array, action, arguments));
    QCOMPARE(content->property("arrayJson").toString(), expected);
    // Rows list the events in whatever order reads best; sorting them matches the order in which
    // take() returns them, so the rows do not state the order of raising.
    events.sort();
    QCOMPARE(recorder.take(), events);
    QCOMPARE(m_fixture.reasons.size(), reasons);
    // Length and emptiness are worked out from the expected JSON, so each row also checks these
    // derived properties, including the rows where the action was refused.
    const QJsonArray items = QJsonDocument::fromJson(expected.toUtf8()).array();
    QCOMPARE(content->property("arrayLength").toInt(), items.size());
    QCOMPARE(content->property("arrayEmpty").toBool(), items.isEmpty());
}

void ScriptActionsVariablesTest::derivedRowsFollowEveryWriter()
{
    // Written as the inspector and a load do: straight into the content.
    QObject* string = m_string->delegate();
    string->setProperty("string", QStringLiteral("abcd"));
    QCOMPARE(string->property("stringLength").toInt(), 4);
    QCOMPARE(string->property("stringEmpty").toBool(), false);
    string->setProperty("string", QString());
    QCOMPARE(string->property("stringEmpty").toBool(), true);

    QObject* array = m_array->delegate();
    // Splits at the commas and trims the spaces around the items, so " green " becomes "green".
    // Writing this one property also updates the JSON, the length and the first and last values.
    array->setProperty("arrayString", QStringLiteral("red, green ,blue"));
    QCOMPARE(array->property("arrayJson").toString(), QStringLiteral("[\"red\",\"green\",\"blue\"]"));
    QCOMPARE(array->property("arrayLength").toInt(), 3);
    QCOMPARE(array->property("arrayFisrtValue").toString(), QStringLiteral("red"));
    QCOMPARE(array->property("arrayLastValue").toString(), QStringLiteral("blue"));
    array->setProperty("arrayCurrentIndex", 1);
    QCOMPARE(array->property("arrayCurrentValue").toString(), QStringLiteral("green"));
    EventRecorder recorder(contentAdaptor(m_array));
    QVERIFY(m_fixture.run(m_array, QStringLiteral("actionSetIndex"), {2}));
    QCOMPARE(array->property("arrayCurrentValue").toString(), QStringLiteral("blue"));
    QCOMPARE(recorder.take(), QStringList{QStringLiteral("eventArrayIndex")});
    // Index 3 equals the length of the three items and is refused with one reason, unlike an
    // insert, which accepts that position.
    QVERIFY(m_fixture.run(m_array, QStringLiteral("actionSetIndex"), {3}));
    QCOMPARE(m_fixture.reasons.size(), 1);

    QObject* number = m_number->delegate();
    number->setProperty("doubleNumber", -2.5);
    QCOMPARE(number->property("isNegative").toBool(), true);
    QCOMPARE(number->property("isDouble").toBool(), true);
    // The fraction is cut off towards zero: -2.5 becomes -2, where rounding down would give -3.
    QCOMPARE(number->property("integerNumber").toInt(), -2);
    // What counts is the value, not its type: 4.0 is written as a double and still reported as an
    // integer.
    number->setProperty("doubleNumber", 4.0);
    QCOMPARE(number->property("isInteger").toBool(), true);
    QCOMPARE(number->property("isPositive").toBool(), true);

    // A fresh variable starts with its views filled in.
    CBlock* fresh = m_fixture.addBlock(CBlock::DelegateVarArray, QStringLiteral("Fresh"));
    QCOMPARE(fresh->delegate()->property("arrayEmpty").toBool(), true);
    CBlock* freshString = m_fixture.addBlock(CBlock::DelegateVarString, QStringLiteral("Fresh string"));
    QCOMPARE(freshString->delegate()->property("stringEmpty").toBool(), true);
}

// Searches for ASCII parts of the sample values, so the way accented letters are written to the
// log cannot hide a match. "globalThis" comes from the date row that passes code as an argument.
void ScriptActionsVariablesTest::noArgumentValueIsLogged()
{
    // Every test before this one ran with the recording log; none of its lines may carry a
    // secret, a plain text or an encrypted one.
    for (const QString& line : qAsConst(logLines())) {
        QVERIFY2(!line.contains(QStringLiteral("k9-Secret")), qPrintable(line));
        QVERIFY2(!line.contains(QStringLiteral("gate 7")), qPrintable(line));
        QVERIFY2(!line.contains(QStringLiteral("globalThis")), qPrintable(line));
    }
    // Proves that the log was really recorded, since the loop above would also pass on an empty
    // one. The line comes from the decryption failures, so this test does not pass when run on its
    // own.
    QVERIFY(logLines().join(QLatin1Char('\n')).contains(QStringLiteral("the text is damaged or the secret is wrong")));
}

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included below
// it; without that include its meta-object code would be missing at link time.
QTEST_MAIN(ScriptActionsVariablesTest)
#include "tst_scriptactions_variables.moc"

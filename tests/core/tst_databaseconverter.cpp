/*
 * Drives CDatabaseConverter from a source to a finished SQLite file and reads that file back
 * through a separate connection. The usual path is to open a file or set a string, set the
 * delimiter and the use of the first line, compare csvHeaders, call fillDatabase and compare
 * readTable on outputPath with the expected fields and rows. Each test builds a converter of its
 * own, so what tests share is the temporary folder and the loopback server. Many rows write to the
 * same file name in that folder, replacing what an earlier row left there. Other tests call the
 * parser, the number functions and the table writer directly.
 */
#include "CAppPaths.h"
#include "CCsvCheck.h"
#include "CCsvParser.h"
#include "CDataFetcher.h"
#include "CDataTableWriter.h"
#include "CDatabaseConverter.h"
#include "CDatabaseInfo.h"
#include "CFieldNames.h"
#include "LoopbackHttp.h"
#include "ProcessCost.h"
#include "Sanitized.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

#include <algorithm>

// Lets expected rows be a column of the test tables, which QtTest stores and checks by metatype.
Q_DECLARE_METATYPE(QList<QStringList>)

namespace {

// The fields and types include the key column "_id" at index 0, while the rows leave it out. The
// value at index i of a row therefore belongs to the field at index i + 1.
struct TableContent
{
    QStringList fields;
    QStringList types;
    QList<QStringList> rows;
};

// The rows a query gives on an SQLite file, every value as text.
QList<QStringList> queryRows(const QString& path, const QString& sql)
{
    QList<QStringList> rows;
    // A unique name keeps this connection apart from the others in the process; addDatabase would
    // replace one that has the same name.
    const QString name = QUuid::createUuid().toString();
    {
        // The inner block destroys the query and the database handle before removeDatabase is
        // called. With either still alive, Qt warns that the connection is in use and the query
        // stops working.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        // Opened read-only, a missing file is an error. By default SQLite would create an empty
        // one, and a later check that no file exists would be misled.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery query(db);
            // A failed statement gives no rows, just as an empty table does, so callers must
            // compare with rows they expect in order to notice it.
            query.exec(sql);
            while (query.next()) {
                QStringList row;
                // A NULL turns into an empty string here and looks the same as empty text. A test
                // that must tell them apart asks SQL for IS NULL or typeof.
                for (int i = 0; i < query.record().count(); ++i)
                    row.append(query.value(i).toString());
                rows.append(row);
            }
        }
    }
    QSqlDatabase::removeDatabase(name);
    return rows;
}

// Reads the table "data" of an SQLite file through a connection of its own.
TableContent readTable(const QString& path)
{
    TableContent content;
    for (const QStringList& column : queryRows(path, QStringLiteral("PRAGMA table_info(\"data\")"))) {
        content.fields.append(column.value(1));
        content.types.append(column.value(2));
    }
    // Ordering by the key gives the rows back in the order of their ids, and mid(1) then cuts off
    // the key, which is the first column.
    for (const QStringList& row : queryRows(path, QStringLiteral("SELECT * FROM \"data\" ORDER BY \"_id\"")))
        content.rows.append(row.mid(1));
    return content;
}

// Creates the folders on the way and replaces a file already there. The path is returned even if
// the file cannot be opened, so that the call can stand inside converter.openFile(...), whose own
// check then shows the failure.
QString writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

// Rows equal, "*" in the expected rows matching any value.
bool sameRows(const QList<QStringList>& actual, const QList<QStringList>& expected)
{
    // The sizes are compared first, here and for each row, because at() below requires an index
    // that exists in both lists.
    if (actual.size() != expected.size())
        return false;
    for (int r = 0; r < actual.size(); ++r) {
        if (actual.at(r).size() != expected.at(r).size())
            return false;
        for (int c = 0; c < actual.at(r).size(); ++c) {
            // The asterisk counts on the expected side alone. It stands for values a test cannot
            // know beforehand, such as the modification time in a folder listing.
            if (expected.at(r).at(c) != QLatin1String("*") && expected.at(r).at(c) != actual.at(r).at(c))
                return false;
        }
    }
    return true;
}

} // namespace

class DatabaseConverterTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fillDatabaseKeepsFieldNames_data();
    void fillDatabaseKeepsFieldNames();
    void readers_data();
    void readers();
    void numbers_data();
    void numbers();
    void numericFieldsFollowTheSeparator_data();
    void numericFieldsFollowTheSeparator();
    void eachBuildWritesItsOwnFile();
    void headerWidthFromTheFirstRecord_data();
    void headerWidthFromTheFirstRecord();
    void previewParsesOnlyItsRows();
    void editedNames_data();
    void editedNames();
    void downloads_data();
    void downloads();
    void parserRules_data();
    void parserRules();
    void buildWritesWhatThePreviewReads_data();
    void buildWritesWhatThePreviewReads();
    void numbersStoredAsNumbers_data();
    void numbersStoredAsNumbers();
    void failedWriteKeepsTheFile();
    void wideHeaders_data();
    void wideHeaders();
    void xmlAndJsonAreThatOrNothing_data();
    void xmlAndJsonAreThatOrNothing();
    void numbersKeepTheirText_data();
    void numbersKeepTheirText();
    void missingValuesCellByCell_data();
    void missingValuesCellByCell();
    void xmlRowsKeepTheirElements_data();
    void xmlRowsKeepTheirElements();

private:
    // Stands outside the private slots, so QtTest does not run it as a test of its own. It is
    // called by wideHeaders, once for each width.
    void readWideHeader(const QString& names, int columns, double* spent);

    // One folder for the whole run, removed with its files when the test object is destroyed.
    QTemporaryDir m_dir;
    LoopbackHttp m_server;
};

// Test mode points the writable locations of QStandardPaths away from the user's own folders, so
// it is set before a converter is built. If one of the checks fails, QtTest runs none of the test
// functions.
void DatabaseConverterTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    QVERIFY(m_server.isListening());
}

void DatabaseConverterTest::fillDatabaseKeepsFieldNames_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("firstRow");

    // The delimiter and doubled quotes occur inside names and values, and one value reads like
    // SQL. Each must arrive in the table as plain text: "na""me" becomes na"me, and the DROP TABLE
    // text is just the third cell.
    QTest::newRow("quote and semicolon")
        << QByteArray("\"na\"\"me\";\"x;y\";plain\n\"it's\";\"1;2\";\"'); DROP TABLE data; --\"\n")
        << QStringList{QStringLiteral("na\"me"), QStringLiteral("x;y"), QStringLiteral("plain")}
        << QStringList{QStringLiteral("it's"), QStringLiteral("1;2"), QStringLiteral("'); DROP TABLE data; --")};
    // SQLite compares column names without regard to case, so "name" after "Name" becomes name_1.
    // The empty third name becomes field3, by its position counted from 1, and "_id" becomes _id_1
    // because the key column already has that name.
    QTest::newRow("case, empty and row id")
        << QByteArray("Name;name;;_id\n1;2;3;4\n")
        << QStringList{QStringLiteral("Name"), QStringLiteral("name_1"), QStringLiteral("field3"), QStringLiteral("_id_1")}
        << QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
}

void DatabaseConverterTest::fillDatabaseKeepsFieldNames()
{
    QFETCH(QByteArray, csv);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, firstRow);

    CDatabaseConverter converter;
    QVERIFY(converter.openFile(writeFile(m_dir.filePath(QStringLiteral("names.csv")), csv)));
    QCOMPARE(converter.m_sourceType, int(CDatabaseConverter::SourceCsv));
    converter.setCsvDelimiter(QStringLiteral(";"));
    converter.setCsvTextQualifer(QStringLiteral("\""));
    converter.setFieldNames(true);
    // The headers shown before the build have to be the very names the table gets, so the same
    // list is compared here and again with the columns read back.
    QCOMPARE(converter.csvHeaders(), fields);
    QVERIFY(converter.fillDatabase());

    const TableContent table = readTable(converter.outputPath());
    QCOMPARE(table.fields, QStringList{QStringLiteral("_id")} + fields);
    QCOMPARE(table.rows.size(), 1);
    QCOMPARE(table.rows.first(), firstRow);
}

// The meaning of "option" depends on the kind: the delimiter for csv, the row tag for xml, the
// path to the records for json. The other kinds leave it unused. "sourceType" is compared for
// files and for the folder; the empty table and the sample chart carry a 0 that is not looked at.
void DatabaseConverterTest::readers_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("sourceType");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QList<QStringList>>("rows");

    // The line break inside the quotes belongs to the value, so the text has two data records. The
    // blank line at the end makes no row.
    QTest::newRow("csv, quoted line break")
        << "csv" << QByteArray("a,b\r\n1,\"x, y\"\n2,\"line1\nline2\"\n\n") << "," << 2
        << QStringList{"a", "b"} << QList<QStringList>{{"1", "x, y"}, {"2", "line1\nline2"}};
    // The byte order mark must not end up in the first name, or the field "name" would not be
    // found.
    QTest::newRow("csv, utf-8 with bom")
        << "csv" << QByteArray("\xEF\xBB\xBFname\tcity\nZo\xC3\xAB\tK\xC3\xB6ln\n") << "\t" << 2
        << QStringList{"name", "city"} << QList<QStringList>{{QString::fromUtf8("Zoë"), QString::fromUtf8("Köln")}};
    // The byte E9 followed by a semicolon is not valid UTF-8, so the text has to be decoded as
    // Windows-1252, where it is é.
    QTest::newRow("csv, windows-1252")
        << "csv" << QByteArray("name;price\nCaf\xE9;3\n") << ";" << 2
        << QStringList{"name", "price"} << QList<QStringList>{{QString::fromUtf8("Café"), "3"}};
    // The fields come from both items: the first has no enclosure, the second no link, and each
    // gets an empty cell there. An attribute of a child is named after both, as in enclosure_url.
    // The channel's own title lies outside the items and makes no row.
    QTest::newRow("xml, rss items")
        << "xml"
        << QByteArray("<?xml version=\"1.0\"?><rss><channel><title>T</title>"
                      "<item><title>One</title><link>http://a/1</link></item>"
                      "<item><title>Two &amp; more</title><enclosure url=\"x.jpg\"/></item></channel></rss>")
        << "item" << 1 << QStringList{"title", "link", "enclosure_url"}
        << QList<QStringList>{{"One", "http://a/1", ""}, {"Two & more", "", "x.jpg"}};
    // XML tells "Name" from "name", but SQLite columns do not. The two elements thus become two
    // fields, Name and name_1, and each row fills just one of them.
    QTest::newRow("xml, attributes and case")
        << "xml" << QByteArray("<list><row id=\"1\"><Name>a</Name></row><row id=\"2\"><name>b</name></row></list>")
        << "row" << 1 << QStringList{"id", "Name", "name_1"} << QList<QStringList>{{"1", "a", ""}, {"2", "", "b"}};
    QTest::newRow("json, records")
        << "json" << QByteArray("{\"data\":{\"items\":[{\"name\":\"A\",\"n\":1},{\"name\":\"B\",\"n\":2.5,\"ok\":true}]}}")
        << "data/items" << 6 << QStringList{"n", "name", "ok"} // members in name order, as QJsonObject keeps them
        << QList<QStringList>{{"1", "A", ""}, {"2.5", "B", "true"}};
    // The records are members of an object here, so their keys "-a" and "-b" go into a leading
    // field called "key". A nested array is kept in its cell as JSON text, and a member that a
    // record lacks leaves its cell empty.
    QTest::newRow("json, key-value pairs")
        << "json" << QByteArray("{\"users\":{\"-a\":{\"name\":\"Ann\",\"age\":30},\"-b\":{\"name\":\"Bob\",\"tags\":[1,2]}}}")
        << "users" << 6 << QStringList{"key", "age", "name", "tags"}
        << QList<QStringList>{{"-a", "30", "Ann", ""}, {"-b", "", "Bob", "[1,2]"}};
    // A cell spanning two columns puts its text in the first and leaves the second empty, so that
    // é stays under Note. A br element becomes a line break, entities are decoded and the content
    // of the style element is not taken for data.
    QTest::newRow("spreadsheet html")
        << "html"
        << QByteArray("<html><head><style>td{}</style></head><body><table>"
                      "<tr><th>Name</th><th>Qty</th><th>Note</th></tr>"
                      "<tr><td class=x>Tea &amp; milk</td><td>3</td><td>a<br>b</td></tr>"
                      "<tr><td colspan=2>wide</td><td>&#233;</td></tr></table></body></html>")
        << "" << 2 << QStringList{"Name", "Qty", "Note"}
        << QList<QStringList>{{"Tea & milk", "3", "a\nb"}, {"wide", "", QString::fromUtf8("é")}};
    // The modification time cannot be known here, hence the asterisk. The image field holds the
    // cached name for the two pictures and stays empty for the text file. The test also writes a
    // file ".hidden", which the listing must leave out.
    QTest::newRow("folder listing")
        << "folder" << QByteArray() << "" << 3 << QStringList{"name", "path", "suffix", "size", "modified", "image"}
        << QList<QStringList>{{"a.png", "a.png", "png", "3", "*", "cached-a.png"},
                              {"b.txt", "b.txt", "txt", "2", "*", ""},
                              {"c.jpg", "sub/c.jpg", "jpg", "1", "*", "cached-c.jpg"}};
    // The third name is empty and becomes field3, as an empty name in a delimited header does.
    QTest::newRow("empty table")
        << "empty" << QByteArray() << "" << 0 << QStringList{"a", "b", "field3"}
        << QList<QStringList>{{"", "", ""}, {"", "", ""}};
    QTest::newRow("sample chart")
        << "charts" << QByteArray() << "" << 0 << QStringList{"series", "Q1", "Q2", "Q3", "Q4"}
        << QList<QStringList>{{"*", "4", "7", "5", "9"}, {"*", "3", "5", "8", "6"}, {"*", "6", "2", "4", "7"}};
}

void DatabaseConverterTest::readers()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, source);
    QFETCH(QString, option);
    QFETCH(int, sourceType);
    QFETCH(QStringList, fields);
    QFETCH(QList<QStringList>, rows);

    CDatabaseConverter converter;
    // The file or folder is named after the data row, for example "csv,_windows-1252", so the rows
    // do not overwrite each other's sources.
    const QString base = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')));
    if (kind == QLatin1String("csv") || kind == QLatin1String("xml") || kind == QLatin1String("json")
        || kind == QLatin1String("html")) {
        const QString suffix = kind == QLatin1String("html") ? QStringLiteral(".htm") : QLatin1Char('.') + kind;
        QVERIFY(converter.openFile(writeFile(base + suffix, source)));
        QCOMPARE(converter.m_sourceType, sourceType);
    }
    if (kind == QLatin1String("csv")) {
        converter.setCsvDelimiter(option);
        converter.setCsvTextQualifer(QStringLiteral("\""));
        converter.setFieldNames(true);
        QCOMPARE(converter.getCsvRow(0), fields);
    } else if (kind == QLatin1String("xml")) {
        // The tag that repeats as a row has to come first in the list; "item" is expected ahead of
        // the tags around and inside it.
        QCOMPARE(converter.getXmlTags().value(0), option);
        converter.setXmlTag(option);
        QCOMPARE(converter.xmlHeaders(), fields);
        // A row index equal to the number of rows lies just past the end and has to give an empty
        // result.
        QVERIFY(converter.getDataFromXmlRow(rows.size()).isEmpty());
    } else if (kind == QLatin1String("json")) {
        // Whether the records are key-value pairs is read off the expected fields, which then
        // start with "key".
        const bool keyValue = fields.first() == QLatin1String("key");
        converter.setJsonElement(option);
        QCOMPARE(converter.convertJsonKeyValue(true), keyValue);
        QCOMPARE(converter.m_keyValue, keyValue);
        converter.setFieldNames(true);
        // The path and the use of names are set before updateJson, and convertToCsv comes last.
        // From then on the source counts as SourceCsv, so csvHeaders and fillDatabase work on it
        // as on delimited text.
        converter.updateJson();
        converter.convertToCsv();
        QCOMPARE(converter.m_sourceType, int(CDatabaseConverter::SourceCsv));
        QCOMPARE(converter.csvHeaders(), fields);
    } else if (kind == QLatin1String("html")) {
        converter.setFieldNames(true);
        converter.setCsvDelimiter(QStringLiteral(";")); // a converted table ignores the delimiter
        QCOMPARE(converter.csvHeaders(), fields);
    } else if (kind == QLatin1String("folder")) {
        // The files are written out of order, and one lies in a subfolder that writeFile creates.
        // The expected rows are a.png, b.txt and sub/c.jpg, so a listing that kept the order of
        // writing would fail.
        writeFile(base + QStringLiteral("/b.txt"), "xx");
        writeFile(base + QStringLiteral("/a.png"), "png");
        writeFile(base + QStringLiteral("/sub/c.jpg"), "j");
        writeFile(base + QStringLiteral("/.hidden"), "h");
        CDatabaseInfo info;
        info.sourcePath = base;
        info.recursive = true;
        QVERIFY(converter.openFolder(info));
        QCOMPARE(converter.m_sourceType, sourceType);
        converter.setIsFolder(true);
        // The converter names the pictures it found, the caller maps each path to a cached name,
        // and setImages hands the map back. This has to happen before fillDatabase, which writes
        // the cached names into the image field.
        const QStringList images = converter.getImages();
        QCOMPARE(images.size(), 2);
        QMap<QString, QString> cached;
        for (const QString& image : images)
            cached.insert(image, QStringLiteral("cached-") + QFileInfo(image).fileName());
        converter.setImages(cached);
    } else if (kind == QLatin1String("empty")) {
        converter.emptyDatabase(2, 1, {QStringLiteral("a"), QStringLiteral("b"), QString()});
    } else if (kind == QLatin1String("charts")) {
        CDatabaseConverter other;
        QVERIFY(converter.m_outputFileName.endsWith(QLatin1String(".sqlite")));
        // Two converters alive at the same time need different output names, or one build would
        // overwrite the other's file.
        QVERIFY(converter.m_outputFileName != other.m_outputFileName);
        converter.chartsDatabase();
    }

    QVERIFY(converter.fillDatabase());
    const TableContent table = readTable(converter.outputPath());
    QCOMPARE(table.fields, QStringList{QStringLiteral("_id")} + fields);
    // The rows are first compared with the asterisk in mind. QCOMPARE runs only after a mismatch
    // and is then sure to fail, which makes QtTest report the difference.
    if (!sameRows(table.rows, rows))
        QCOMPARE(table.rows, rows);
    if (kind == QLatin1String("folder")) {
        QCOMPARE(converter.getSavedImages(), (QStringList{QStringLiteral("cached-a.png"), QStringLiteral("cached-c.jpg")}));
    }
}

// The separator is the decimal mark; the other of comma and point may then group the digits, and
// so may spaces. "1.234.567,89" with a comma gives 1234567.89.
void DatabaseConverterTest::numbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("value");

    QTest::newRow("plain") << "42" << "." << true << 42.0;
    QTest::newRow("groups with point") << "1,234,567.89" << "." << true << 1234567.89;
    QTest::newRow("groups with comma") << "1.234.567,89" << "," << true << 1234567.89;
    QTest::newRow("spaces") << "1 234 567,5" << "," << true << 1234567.5;
    QTest::newRow("comma as decimal") << "1,5" << "," << true << 1.5;
    // With a decimal point the comma can only be a grouping mark, and a group has three digits.
    // "1,5" is therefore no number at all and must not be read as 15.
    QTest::newRow("comma is no group of three") << "1,5" << "." << false << 0.0;
    QTest::newRow("exponent") << "-3e2" << "." << true << -300.0;
    QTest::newRow("text") << "12 apples" << "." << false << 0.0;
    QTest::newRow("empty") << "" << "." << false << 0.0;
    QTest::newRow("infinity") << "inf" << "." << false << 0.0;
}

void DatabaseConverterTest::numbers()
{
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(bool, valid);
    QFETCH(double, value);

    double number = 0;
    // The value is compared only when the text is a number. For a refused text the result alone
    // counts, and what is left in the output argument is not checked.
    QCOMPARE(CDatabaseConverter::toNumber(text, separator, &number), valid);
    if (valid)
        QCOMPARE(number, value);
}

void DatabaseConverterTest::numericFieldsFollowTheSeparator_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("values");

    // With a separator numbers are stored as numbers; "Do not convert" keeps the text as written,
    // in a TEXT column whose affinity leaves "007" and "1e3" alone.
    QTest::newRow("comma converts") << "," << "NUMERIC" << QStringList{"1234.5", "", "7", "1000"};
    QTest::newRow("do not convert keeps text") << "" << "TEXT" << QStringList{"1.234,5", "", "007", "1e3"};
}

void DatabaseConverterTest::numericFieldsFollowTheSeparator()
{
    QFETCH(QString, separator);
    QFETCH(QString, type);
    QFETCH(QStringList, values);

    CDatabaseConverter converter;
    // The first value is quoted in the source, though its comma would do no harm with a semicolon
    // as delimiter. The second record has an empty number, and the last two are numbers whose
    // written form differs from their value.
    converter.setDataFromString(QStringLiteral("v;t\n\"1.234,5\";x\n;y\n007;z\n1e3;w\n"));
    converter.setCsvDelimiter(QStringLiteral(";"));
    // Only "v" is a numeric field, so "t" must stay TEXT for both separators. The INTEGER at the
    // front of the expected types is the key column.
    converter.m_numericFields = QStringList{QStringLiteral("v")};
    converter.m_decimalSeparator = separator;
    QVERIFY(converter.fillDatabase());
    const TableContent table = readTable(converter.outputPath());
    QCOMPARE(table.types, (QStringList{"INTEGER", type, "TEXT"}));
    QStringList column;
    for (const QStringList& row : table.rows)
        column.append(row.first());
    QCOMPARE(column, values); // a missing number is NULL
}

// A second build with the same converter must not touch the file of the first, since that file may
// still be in use. The first name is kept aside because m_outputFileName changes.
void DatabaseConverterTest::eachBuildWritesItsOwnFile()
{
    CDatabaseConverter converter;
    converter.setDataFromString(QStringLiteral("a;b\n1;2\n"));
    converter.setCsvDelimiter(QStringLiteral(";"));
    QVERIFY(converter.fillDatabase());
    const QString first = converter.m_outputFileName;
    converter.setDataFromString(QStringLiteral("a;b\n3;4\n5;6\n"));
    QVERIFY(converter.fillDatabase());
    QVERIFY(converter.m_outputFileName.endsWith(QLatin1String(".sqlite")));
    QVERIFY(converter.m_outputFileName != first);
    // m_outputFileName is a bare name, so the folder is put before it here; outputPath() gives the
    // whole path, but only for the latest build.
    QCOMPARE(readTable(CAppPaths::tempPath() + first).rows, (QList<QStringList>{{"1", "2"}}));
    QCOMPARE(readTable(converter.outputPath()).rows.size(), 2);
}

// The first record has three values, so the table has three fields. In "1,2,3,4" the 4 is dropped
// and counted in the warning, while "5,6" gets an empty third value. Without names on the first
// line, that line becomes a data row and the fields are numbered from 1.
void DatabaseConverterTest::headerWidthFromTheFirstRecord_data()
{
    QTest::addColumn<bool>("firstLine");
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<QString>("warning");

    QTest::newRow("names on the first line")
        << true << QStringList{"a", "b", "c"} << QList<QStringList>{{"1", "2", "3"}, {"5", "6", ""}}
        << "CDatabaseConverter: 1 values beyond the 3 fields were dropped";
    QTest::newRow("numbered names")
        << false << QStringList{"field1", "field2", "field3"}
        << QList<QStringList>{{"a", "b", "c"}, {"1", "2", "3"}, {"5", "6", ""}}
        << "CDatabaseConverter: 1 values beyond the 3 fields were dropped";
}

void DatabaseConverterTest::headerWidthFromTheFirstRecord()
{
    QFETCH(bool, firstLine);
    QFETCH(QStringList, headers);
    QFETCH(QList<QStringList>, rows);
    QFETCH(QString, warning);

    CDatabaseConverter converter;
    converter.setDataFromString(QStringLiteral("a,b,c\n1,2,3,4\n5,6\n"));
    converter.setCsvDelimiter(QStringLiteral(","));
    converter.setFieldNames(firstLine);
    QCOMPARE(converter.csvHeaders(), headers);
    // The preview shows the record as it is in the text, all four values of it. The cut to the
    // table's width happens in the build.
    QCOMPARE(converter.getCsvRow(1), (QStringList{"1", "2", "3", "4"}));
    // The expected message is announced before the build that writes it. QtTest fails the test if
    // the warning does not come, so its wording and its count are checked too.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QVERIFY(converter.fillDatabase());
    const TableContent table = readTable(converter.outputPath());
    QCOMPARE(table.fields, QStringList{QStringLiteral("_id")} + headers);
    QCOMPARE(table.rows, rows);
}

void DatabaseConverterTest::previewParsesOnlyItsRows()
{
    // The parser stops after the records asked for; a qualified line break stays inside its record.
    const QString quoted = QStringLiteral("a;\"x\ny\"\r\n1;2\r\n3;4");
    const QString quote = QStringLiteral("\"");
    // A limit of 0 gives no records, and a limit above the three records present gives the same
    // result as no limit.
    QCOMPARE(CCsvParser::parse(quoted, QStringLiteral(";"), quote, 0), QVector<QStringList>());
    QCOMPARE(CCsvParser::parse(quoted, QStringLiteral(";"), quote, 2),
             (QVector<QStringList>{{"a", "x\ny"}, {"1", "2"}}));
    QCOMPARE(CCsvParser::parse(quoted, QStringLiteral(";"), quote, 9),
             CCsvParser::parse(quoted, QStringLiteral(";"), quote));

    // The preview's rows come from the first records (an unclosed quote ends the text); the build
    // after a preview still reads every record, not the ones the preview parsed.
    QString text = QStringLiteral("a;b\n");
    for (int i = 0; i < 5000; ++i)
        text += QStringLiteral("%1;x\n").arg(i);
    // The quote is never closed, so the rest of the text, delimiters included, is one value. The
    // text has 5,002 records: the header, 5,000 numbered ones and this last one.
    text += QStringLiteral("\"open;1;2;3\n");
    CDatabaseConverter converter;
    converter.setDataFromString(text);
    converter.setCsvDelimiter(QStringLiteral(";"));
    QCOMPARE(CCsvParser::parse(text, QStringLiteral(";"), quote, 3).size(), 3);
    QCOMPARE(converter.csvHeaders(), (QStringList{"a", "b"}));
    // Record 0 is the header, so record 20 holds the number 19. The calls then jump far ahead to
    // record 4000 and back to record 1, which must work whatever part of the text has been parsed
    // so far.
    QCOMPARE(converter.getCsvRow(20), (QStringList{"19", "x"}));
    QCOMPARE(converter.getCsvRow(4000), (QStringList{"3999", "x"}));
    QCOMPARE(converter.getCsvRow(1), (QStringList{"0", "x"}));
    QVERIFY(converter.fillDatabase());
    const TableContent table = readTable(converter.outputPath());
    // The parser without a limit gives the number to expect: 5,002 records less the header, so
    // 5,001 rows.
    QCOMPARE(table.rows.size(), CCsvParser::parse(text, QStringLiteral(";"), quote).size() - 1);
    QCOMPARE(table.rows.at(4999), (QStringList{"4999", "x"}));
}

void DatabaseConverterTest::editedNames_data()
{
    QTest::addColumn<QStringList>("edited");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("firstRow");

    // "c" matches no name of the source and takes the values of the column at its own position,
    // the second.
    QTest::newRow("renaming keeps the column's values") << QStringList{"a", "c"} << QStringList{"a", "c"}
                                                        << QStringList{"1", "2"};
    // "b" is found by its name and gives 2. Going by position alone would give 1, the value of the
    // removed column.
    QTest::newRow("removing drops the column") << QStringList{"b"} << QStringList{"b"} << QStringList{"2"};
    QTest::newRow("a name past the source is empty") << QStringList{"a", "b", "extra"}
                                                     << QStringList{"a", "b", "extra"} << QStringList{"1", "2", ""};
}

void DatabaseConverterTest::editedNames()
{
    QFETCH(QStringList, edited);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, firstRow);

    CDatabaseConverter converter;
    converter.setDataFromString(QStringLiteral("a;b\n1;2\n"));
    converter.setCsvDelimiter(QStringLiteral(";"));
    converter.m_fieldNames = edited;
    QVERIFY(converter.fillDatabase());
    const TableContent table = readTable(converter.outputPath());
    QCOMPARE(table.fields, QStringList{QStringLiteral("_id")} + fields);
    QCOMPARE(table.rows, QList<QStringList>{firstRow});
}

// Fills the server's routes as well as the table; QtTest calls this before the rows run. A route
// holds the status, the body and the target of a redirect.
void DatabaseConverterTest::downloads_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("started");
    QTest::addColumn<bool>("downloaded");
    QTest::addColumn<QStringList>("headers");

    m_server.routes.insert("/data.csv", LoopbackRoute{200, "a;b\n1;2\n", {}});
    // 4,096 bytes, four times the limit of 1,024 that the test sets on the fetcher.
    m_server.routes.insert("/large.csv", LoopbackRoute{200, QByteArray(4096, 'x'), {}});
    m_server.routes.insert("/login", LoopbackRoute{200, "<!DOCTYPE html><html><body>Sign in</body></html>", {}});
    m_server.routes.insert("/moved", LoopbackRoute{302, "", "/data.csv"});
    const QString local = writeFile(m_dir.filePath(QStringLiteral("local.csv")), "x;y\n3;4\n");

    QTest::newRow("served") << m_server.url("/data.csv") << true << true << QStringList{"a", "b"};
    QTest::newRow("redirect") << m_server.url("/moved") << true << true << QStringList{"a", "b"};
    // No route has this path, so the failure has to come from the server's answer.
    QTest::newRow("not found") << m_server.url("/missing.csv") << true << false << QStringList();
    QTest::newRow("too large") << m_server.url("/large.csv") << true << false << QStringList();
    QTest::newRow("web page instead of data") << m_server.url("/login") << true << false << QStringList();
    QTest::newRow("file url") << QUrl::fromLocalFile(local).toString() << true << true << QStringList{"x", "y"};
    // A file that does not exist is a valid request all the same: the call returns true and the
    // failure follows by signal, as it does for a server.
    QTest::newRow("missing file") << QUrl::fromLocalFile(local + QStringLiteral(".gone")).toString() << true << false
                                  << QStringList();
    QTest::newRow("refused server") << QStringLiteral("http://127.0.0.1:1/x.csv") << true << false << QStringList();
    // This row and the next two have no address that can be fetched, so downloadFile itself
    // returns false and no signal may follow.
    QTest::newRow("empty") << QString() << false << false << QStringList();
    QTest::newRow("relative") << QStringLiteral("data.csv") << false << false << QStringList();
    QTest::newRow("other scheme") << QStringLiteral("ftp://127.0.0.1/data.csv") << false << false << QStringList();
}

void DatabaseConverterTest::downloads()
{
    QFETCH(QString, url);
    QFETCH(bool, started);
    QFETCH(bool, downloaded);
    QFETCH(QStringList, headers);

    CDatabaseConverter converter;
    // The limits are set before the download starts. The small size makes the large file fail, and
    // the timeout of five seconds lies below the ten seconds the test waits for a signal.
    converter.fetcher()->setMaximumSize(1024);
    converter.fetcher()->setTransferTimeout(5000);
    // The spies are connected before the call, so that a signal sent too early, from within
    // downloadFile, is counted as well.
    QSignalSpy done(&converter, &CDatabaseConverter::fileDownloaded);
    QSignalSpy failed(&converter, &CDatabaseConverter::fileNetworkError);
    QCOMPARE(converter.downloadFile(url), started);
    QCOMPARE(done.count() + failed.count(), 0); // never before the call returned
    if (!started) {
        // A refused start reports through the return value and m_text only. The short wait that
        // follows catches a signal that would come late from the event loop.
        QVERIFY(!converter.m_text.isEmpty());
        QTest::qWait(50);
        QCOMPARE(done.count() + failed.count(), 0);
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(done.count() + failed.count(), 1, 10000);
    // One signal has arrived by now. The extra wait lets a second one show up, because a download
    // has to end with exactly one, either success or failure.
    QTest::qWait(100);
    QCOMPARE(done.count(), downloaded ? 1 : 0);
    QCOMPARE(failed.count(), downloaded ? 0 : 1);
    if (downloaded) {
        // After fileDownloaded the data is already the converter's source, so the headers can be
        // read without opening anything.
        converter.setCsvDelimiter(QStringLiteral(";"));
        QCOMPARE(converter.csvHeaders(), headers);
    } else {
        QVERIFY(!failed.first().first().toString().isEmpty());
    }
}

void DatabaseConverterTest::parserRules_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<QList<QStringList>>("rows");

    // In a quoted value two qualifiers stand for one. Four in a row are thus an opening one, one
    // character of text and a closing one, which gives a single quote.
    QTest::newRow("doubled qualifier inside a value") << "\"a\"\"b\";\"\"\"\"\n" << ";"
                                                      << QList<QStringList>{{"a\"b", "\""}};
    QTest::newRow("text after the closing qualifier joins the value") << "\"ab\"cd;x" << ";"
                                                                      << QList<QStringList>{{"abcd", "x"}};
    QTest::newRow("a qualifier inside plain text is text") << "a\"b;c\"\n" << ";" << QList<QStringList>{{"a\"b", "c\""}};
    // A carriage return, a line feed and the pair of them each end one record. The pair must count
    // once, or a second blank record would appear after "b". A blank line is a record with one
    // empty value; leaving it out is left to the build.
    QTest::newRow("line ends of every kind, blank lines kept") << "a\rb\r\n\nc" << ";"
                                                               << QList<QStringList>{{"a"}, {"b"}, {""}, {"c"}};
    QTest::newRow("an unclosed qualifier runs to the end") << "a;\"b\nc;d" << ";" << QList<QStringList>{{"a", "b\nc;d"}};
    // A single colon is only part of the delimiter and stays text. The delimiter at the end of the
    // line opens one more value, which is empty.
    QTest::newRow("delimiter of two characters") << "a::b:c::\n" << "::" << QList<QStringList>{{"a", "b:c", ""}};
    QTest::newRow("no delimiter: a line is one value") << "a;b\nc" << "" << QList<QStringList>{{"a;b"}, {"c"}};
    QTest::newRow("empty values") << ";\"\";\n" << ";" << QList<QStringList>{{"", "", ""}};
}

void DatabaseConverterTest::parserRules()
{
    QFETCH(QString, text);
    QFETCH(QString, delimiter);
    QFETCH(QList<QStringList>, rows);

    // The result is copied into a QList because the table of test data holds that type.
    const QVector<QStringList> parsed = CCsvParser::parse(text, delimiter, QStringLiteral("\""));
    QCOMPARE(QList<QStringList>(parsed.begin(), parsed.end()), rows);
    for (const QStringList& row : parsed) {
        // QCOMPARE on two strings treats null and empty as equal, so the comparison above cannot
        // see the difference and each value is asked for it here.
        for (const QString& value : row)
            QCOMPARE(value.isNull(), value.isEmpty()); // an empty value is a null string, as it always was
    }
}

void DatabaseConverterTest::buildWritesWhatThePreviewReads_data()
{
    QTest::addColumn<QByteArray>("csv");

    QByteArray quirks = "\"id\",\"text\",\"other\"\r\n";
    // Each seventh record has a line break inside quotes. After each fiftieth come an empty line
    // and a line with nothing but spaces around a delimiter, and neither may become a row.
    for (int i = 0; i < 300; ++i) {
        quirks += QByteArray::number(i) + ",\"say \"\"hi\"\", Zo\xC3\xAB \xF0\x9F\x98\x80\"," // doubled quotes, umlaut, emoji
                  + (i % 7 == 0 ? QByteArray("\"two\nlines\"") : QByteArray("plain")) + "\r\n";
        if (i % 50 == 0)
            quirks += "\r\n  ,  \r\n"; // blank records are left out
    }
    QTest::newRow("quoting, line breaks, non-ASCII and blank records") << quirks;
    // The 5 and the 6 lie beyond the three fields and are dropped, which is where the warning's
    // count of 2 comes from. The record of delimiters alone is blank, so three rows remain.
    QTest::newRow("short records are padded, long ones cut") << QByteArray("a,b,c\n1\n2,3,4,5,6\n,,\n7,,9\n");
}

// Works out the expected table from getCsvRow, the preview's own reading, and then builds. The two
// ways through the text are thus held against each other rather than against a fixed list.
void DatabaseConverterTest::buildWritesWhatThePreviewReads()
{
    QFETCH(QByteArray, csv);

    CDatabaseConverter converter;
    QVERIFY(converter.openFile(writeFile(m_dir.filePath(QStringLiteral("stream.csv")), csv)));
    converter.setCsvDelimiter(QStringLiteral(","));
    converter.setCsvTextQualifer(QStringLiteral("\""));
    converter.setFieldNames(true);
    const QStringList headers = converter.csvHeaders();
    QList<QStringList> expected;
    QList<QStringList> nulls; // "1" where the value must be NULL
    // Starts at 1 because record 0 holds the names, and runs until the preview has no more records
    // to give.
    for (int r = 1;; ++r) {
        const QStringList record = converter.getCsvRow(r);
        // An empty list means the end of the text. A blank line is no such list, since it holds
        // one empty value, so it does not end the loop early.
        if (record.isEmpty())
            break;
        // Repeats the build's rule for blank records: if all the values joined are nothing but
        // spaces, the record makes no row.
        if (record.join(QString()).trimmed().isEmpty())
            continue;
        QStringList row, isNull;
        // Going by the number of headers brings the record to the table's width. value(i) gives an
        // empty string past the end of a short record, and the extra values of a long one are not
        // visited.
        for (int i = 0; i < headers.size(); ++i) {
            row.append(record.value(i));
            isNull.append(record.value(i).isEmpty() ? QStringLiteral("1") : QStringLiteral("0"));
        }
        expected.append(row);
        nulls.append(isNull);
    }
    QVERIFY(!expected.isEmpty());
    // Only the second source begins this way and has values to drop. Announcing the warning for
    // the other would fail that row, because the message would not come.
    if (csv.startsWith("a,b,c"))
        QTest::ignoreMessage(QtWarningMsg, "CDatabaseConverter: 2 values beyond the 3 fields were dropped");
    QVERIFY(converter.fillDatabase());
    const TableContent table = readTable(converter.outputPath());
    QCOMPARE(table.fields, QStringList{QStringLiteral("_id")} + headers);
    QCOMPARE(table.rows, expected);

    // Empty values are NULL, as the converter has always written them.
    QStringList columns;
    for (const QString& field : headers)
        columns.append(QStringLiteral("\"%1\" IS NULL").arg(field));
    // readTable shows NULL and empty text alike, so the columns are asked for IS NULL, which gives
    // 1 or 0. The key is not selected, so the rows line up with the list of nulls as they are.
    const QList<QStringList> written = queryRows(
        converter.outputPath(), QStringLiteral("SELECT %1 FROM data ORDER BY _id").arg(columns.join(QLatin1Char(','))));
    QCOMPARE(written, nulls);
}

void DatabaseConverterTest::numbersStoredAsNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("value");

    // Leading zeros and a plus sign are lost in a numeric field; only the value counts once a
    // separator is set.
    QTest::newRow("digits") << "0042" << "." << "integer" << "42";
    QTest::newRow("signed digits") << "-17" << "," << "integer" << "-17";
    QTest::newRow("plus sign") << "+5" << "." << "integer" << "5";
    // This lies below 2 to the power of 53, up to which a double holds each integer exactly, so it
    // can be stored as an integer without loss.
    QTest::newRow("sixteen digits") << "1234567890123456" << "." << "integer" << "1234567890123456";
    // Twenty digits exceed a 64-bit integer. The value is stored as a real, and SQLite's cast to
    // text shows 15 significant digits of it.
    QTest::newRow("too large to be exact") << "12345678901234567890" << "." << "real" << "1.23456789012346e+19";
    QTest::newRow("decimal comma") << "2,5" << "," << "real" << "2.5";
    QTest::newRow("groups") << "1.000" << "," << "integer" << "1000";
    // Text that is no number is kept as text even in a numeric field, so the author's data is not
    // lost.
    QTest::newRow("a sign alone is text") << "-" << "." << "text" << "-";
    QTest::newRow("spaces only are missing") << "  " << "." << "null" << "";
}

void DatabaseConverterTest::numbersStoredAsNumbers()
{
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(QString, type);
    QFETCH(QString, value);

    CDatabaseConverter converter;
    // The second field keeps the record from being blank. Without its "x", the row with only
    // spaces would be left out and no NULL could be read back.
    converter.setDataFromString(QStringLiteral("v;t\n\"%1\";x\n").arg(text));
    converter.setCsvDelimiter(QStringLiteral(";"));
    converter.m_numericFields = QStringList{QStringLiteral("v")};
    converter.m_decimalSeparator = separator;
    QVERIFY(converter.fillDatabase());
    // The text alone cannot tell the integer 42 from the string "42", so the storage class is
    // asked for with typeof.
    QCOMPARE(queryRows(converter.outputPath(), QStringLiteral("SELECT typeof(v), CAST(v AS TEXT) FROM data")),
             (QList<QStringList>{{type, value}}));
}

void DatabaseConverterTest::failedWriteKeepsTheFile()
{
    const QString path = m_dir.filePath(QStringLiteral("kept.sqlite"));
    QString error;
    // Writes the file that the failed attempt below must leave alone.
    QVERIFY(CDataTableWriter::writeFile(path, {QStringLiteral("a")}, {}, {{QStringLiteral("old")}}, &error));

    // Two fields of one name make the table impossible: the file written before stays as it was.
    QVERIFY(!CDataTableWriter::writeFile(path, {QStringLiteral("b"), QStringLiteral("b")}, {},
                                         {{QStringLiteral("1"), QStringLiteral("2")}}, &error));
    QVERIFY(error.contains(QLatin1String("duplicate")));
    // The new table must not be left behind half-written under the name with ".part" after a
    // failure.
    QVERIFY(!QFile::exists(path + QStringLiteral(".part")));
    QCOMPARE(readTable(path).rows, QList<QStringList>{{QStringLiteral("old")}});

    // A folder that does not exist: a message, and nothing written.
    const QString nowhere = m_dir.filePath(QStringLiteral("missing/folder/x.sqlite"));
    error.clear();
    QVERIFY(!CDataTableWriter::writeFile(nowhere, {QStringLiteral("a")}, {}, {}, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFile::exists(nowhere));
}

// A header of a million columns is read, matched and refused for a table in seconds: every
// look-up by field name is hashed, so the cost grows with the width, not with its square (eight
// times the columns cost about eight times as much, not sixty-four). Names all alike, or alike but
// for their case, take the same paths.
void DatabaseConverterTest::wideHeaders_data()
{
    // "cases" writes the same header as "distinct"; the difference comes later, when the shown
    // names are put in upper case and reversed.
    QTest::addColumn<QString>("names"); // "distinct", "equal" or "cases"
    QTest::newRow("1,000,000 distinct names") << "distinct";
    QTest::newRow("1,000,000 equal names") << "equal";
    QTest::newRow("1,000,000 names shown in other case") << "cases";
}

// Adds up the processor time of two stretches, reading the headers and then matching and refusing
// them. Writing the source and rearranging the names fall outside both. The result goes out
// through a pointer because QVERIFY and QCOMPARE leave the function with a plain return, which
// needs a void one.
void DatabaseConverterTest::readWideHeader(const QString& names, int columns, double* spent)
{
    QByteArray header;
    // The longest name with its delimiter, "n999999;", takes 8 bytes, so 10 for each column spares
    // the header from being reallocated as it grows.
    header.reserve(10 * columns);
    for (int i = 0; i < columns; ++i) {
        if (i > 0)
            header += ';';
        header += names == QLatin1String("equal") ? QByteArray("n") : "n" + QByteArray::number(i);
    }
    const QString path = writeFile(m_dir.filePath(QStringLiteral("wide.csv")), header + "\n1;2;3\n");

    double start = ProcessCost::cpuMs();
    CDatabaseConverter converter;
    QVERIFY(converter.openFile(path));
    converter.setCsvDelimiter(QStringLiteral(";"));
    const QStringList headers = converter.csvHeaders();
    QCOMPARE(headers.size(), columns);
    if (names == QLatin1String("equal")) {
        // Equal names are numbered from the second on: n, n_1, n_2 and so forth. The last of
        // 1,000,000 is n_999999, and finding a free number must not mean trying all the earlier
        // ones again.
        QCOMPARE(headers.at(1), QStringLiteral("n_1"));
        QCOMPARE(headers.last(), QStringLiteral("n_%1").arg(columns - 1));
    }
    *spent = ProcessCost::cpuMs() - start;
    QStringList shown = headers;
    if (names == QLatin1String("cases")) {
        for (QString& name : shown)
            name = name.toUpper();
        // With the order reversed, a name's own position is the wrong answer. The first one shown,
        // N999999, has to be found at the last position, which only a match by name without regard
        // to case can give.
        std::reverse(shown.begin(), shown.end());
    }
    start = ProcessCost::cpuMs();
    const QVector<int> positions = CDatabaseConverter::columnPositions(shown, headers);
    QCOMPARE(positions.size(), columns);
    QCOMPARE(positions.first(), names == QLatin1String("cases") ? columns - 1 : 0);
    QCOMPARE(positions.last(), names == QLatin1String("cases") ? 0 : columns - 1);
    // Every field numeric and named anew: the build still refuses the table by its width alone.
    converter.m_fieldNames = shown;
    // Marking all fields as numeric makes the build look up each of them by name, the step that
    // would grow with the square if it searched a list.
    converter.m_numericFields = shown;
    converter.m_decimalSeparator = QStringLiteral(".");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot write the database: .*%1 fields").arg(columns)));
    QVERIFY(!converter.fillDatabase());
    // With the key column, 1,999 fields make 2,000 columns, which is SQLite's default limit.
    QCOMPARE(converter.m_text,
             QStringLiteral("The table has %1 fields; a database table holds at most 1999.").arg(columns));
    *spent += ProcessCost::cpuMs() - start;
    // The refusal has to come before anything is written.
    QVERIFY(!QFile::exists(converter.outputPath()));
}

void DatabaseConverterTest::wideHeaders()
{
    QFETCH(QString, names);
    // The bound below takes at least 50 ms for the narrow run. If that run took only 10 ms, the
    // wide one could still take 2,400 ms and not just 480, so a coarse clock does not decide the
    // result.
    double eighth = 0;
    double full = 0;
    readWideHeader(names, 125000, &eighth);
    // A failed check inside readWideHeader only returns from that function. Without this question
    // the test would go on and compare times that were never measured.
    if (QTest::currentTestFailed())
        return;
    readWideHeader(names, 1000000, &full);
    if (QTest::currentTestFailed())
        return;
    const QString costs = QStringLiteral("%1 ms for 125,000 columns, %2 ms for 1,000,000").arg(eighth).arg(full);
    // Processor time, which a loaded machine changes far less than the wall time. Eight times the
    // width costs eight times the time and some for the caches; its square would cost 64 times.
    // The bound sits below the square with room for the caches of a machine busy with other
    // tests, where the wide table's run has been seen at 36 times the narrow one's.
    QVERIFY2(full < 48 * qMax(eighth, 50.0), qPrintable(costs));
    // Limits the time itself, whatever the ratio. Once the narrow run takes more than about 417
    // ms, this bound is the stricter of the two.
    QVERIFY2(full < 20000, qPrintable(costs));
    QVERIFY2(ProcessCost::peakMemoryMiB() < 2048, qPrintable(QStringLiteral("%1 MiB").arg(ProcessCost::peakMemoryMiB())));
}

// A source taken as XML or JSON (by the author's choice, its name or an XML declaration) is that
// or nothing: the parser's message with its line, nesting past 1,000 levels and entities of the
// document's own refused; nothing of it, nor of the source before it, is left to build.
void DatabaseConverterTest::xmlAndJsonAreThatOrNothing_data()
{
    QTest::addColumn<QString>("name");
    // The author's choice of type, or SourceNone to let the converter go by the file's name and
    // content.
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("sourceType");  // of a source that is read
    QTest::addColumn<QString>("message"); // the start of the refusal; empty when read

    // Puts all the openings before all the closings: "<a>" with a depth of 2 gives <a><a></a></a>.
    auto nested = [](const char* open, const char* close, int depth) {
        return QByteArray(open).repeated(depth) + QByteArray(close).repeated(depth);
    };
    // Each of the nine further entities refers ten times to the one before, so lol9 would expand
    // to a billion copies of "lol", three billion characters. The refusal is expected at the
    // declarations, before anything is expanded.
    QByteArray laughs = "<?xml version=\"1.0\"?>\n<!DOCTYPE lolz [\n <!ENTITY lol0 \"lol\">\n";
    for (int i = 1; i < 10; ++i) {
        const QByteArray reference = "&lol" + QByteArray::number(i - 1) + ";";
        laughs += " <!ENTITY lol" + QByteArray::number(i) + " \"" + reference.repeated(10) + "\">\n";
    }
    laughs += "]>\n<lolz>&lol9;</lolz>\n";
    const int none = CDatabaseConverter::SourceNone;
    const int xml = CDatabaseConverter::SourceXml;
    const int json = CDatabaseConverter::SourceJson;

    QTest::newRow("malformed xml") << "broken.xml" << none << QByteArray("<list>\n<item>a</list>") << none
                                   << "The XML cannot be read at line 2, column ";
    QTest::newRow("malformed json") << "broken.json" << none << QByteArray("[{\"a\": 1},\n {\"a\": }]") << none
                                    << "The JSON cannot be read at line 2, column ";
    QTest::newRow("xml nested 200,000 deep") << "deep.xml" << none << nested("<a>", "</a>", 200000) << none
                                             << "The XML nests deeper than 1000 levels at line 1, column ";
    // Each bracket takes one column, so column 1001 is the first bracket past the limit. The
    // reader has to stop there and not go through all 200,000.
    QTest::newRow("json nested 200,000 deep") << "deep.json" << none << nested("[", "]", 200000) << none
                                              << "The JSON nests deeper than 1000 levels at line 1, column 1001.";
    // The innermost object has a key without a value, so this text is malformed as well. The
    // message about the depth is expected because that level is reached first.
    QTest::newRow("json nested 1,001 deep in objects") << "deep.json" << none << nested("{\"a\":", "}", 1001) << none
                                                       << "The JSON nests deeper than 1000 levels";
    QTest::newRow("billion laughs") << "laughs.xml" << none << laughs << none
                                    << "The XML declares entities of its own at line ";
    QTest::newRow("an rss file of markup") << "feed.rss" << none << QByteArray("<rss><channel>") << none
                                           << "The XML cannot be read at line 1";
    QTest::newRow("a text file chosen as json") << "table.txt" << json << QByteArray("a;b\n1;2\n") << none
                                                << "The JSON cannot be read at line 1, column ";
    QTest::newRow("a text file chosen as xml") << "table.txt" << xml << QByteArray("a;b\n1;2\n") << none
                                               << "The XML cannot be read at line 1, column ";
    // The name says nothing of XML, but the declaration at the start does. The lines after it are
    // no markup, and the file must not fall back to delimited text.
    QTest::newRow("a declaration makes it xml") << "table.txt" << none << QByteArray("<?xml version=\"1.0\"?>\na;b\n")
                                                << none << "The XML cannot be read at line ";
    // A depth of exactly 1,000 is still read, here and in the JSON row below; 1,001 is the first
    // to be refused.
    QTest::newRow("valid xml, 1,000 deep") << "deep.xml" << none << nested("<a>", "</a>", 1000) << xml << "";
    QTest::newRow("valid json, 1,000 deep") << "deep.json" << none << nested("[", "]", 1000) << json << "";
    QTest::newRow("valid json chosen as json") << "people.txt" << json << QByteArray("[{\"n\": 1}]") << json << "";
    QTest::newRow("valid xml chosen as xml") << "people.txt" << xml << QByteArray("<l><p><n>1</n></p></l>") << xml
                                             << "";
    // An opening bracket alone does not make JSON of a file named .csv when the author has chosen
    // nothing.
    QTest::newRow("a csv file that starts like json stays delimited text")
        << "table.csv" << none << QByteArray("[id];name\n1;a\n") << int(CDatabaseConverter::SourceCsv) << "";
}

void DatabaseConverterTest::xmlAndJsonAreThatOrNothing()
{
    QFETCH(QString, name);
    QFETCH(int, chosen);
    QFETCH(QByteArray, content);
    QFETCH(int, sourceType);
    QFETCH(QString, message);

    CDatabaseConverter converter;
    // A good source is read first, so that the checks below can show a refusal clears it too and
    // does not leave the old table to be built by mistake.
    QVERIFY(converter.openFile(writeFile(m_dir.filePath(QStringLiteral("before.csv")), "a;b\n1;2\n")));
    // Set only after the first file has been opened; otherwise the chosen type would apply to that
    // file as well, and as XML or JSON it would be refused.
    converter.m_expectedType = chosen;
    const QString path = writeFile(m_dir.filePath(name), content);
    QElapsedTimer clock;
    // Started after the file is written, so only the reading is timed.
    clock.start();
    const bool read = converter.openFile(path);
    QVERIFY2(clock.elapsed() < 5000 * TestHelpers::kSlowdown, qPrintable(QStringLiteral("%1 ms").arg(clock.elapsed())));
    if (message.isEmpty()) {
        QVERIFY2(read, qPrintable(converter.m_text));
        QCOMPARE(converter.m_sourceType, sourceType);
        return;
    }
    QVERIFY(!read);
    // Only the start is compared; what follows is a column or the parser's own words.
    QVERIFY2(converter.m_text.startsWith(message), qPrintable(converter.m_text));
    QCOMPARE(converter.m_sourceType, int(CDatabaseConverter::SourceNone));
    QVERIFY(converter.m_rawData.isEmpty());
    // With no source left, the build has to fail and say so in a warning, not write an empty
    // table.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("There is nothing to import")));
    QVERIFY(!converter.fillDatabase());
}

// A value is a number of a number column only when the column gives it back as it was written;
// what it would be given back as is what the preview shows once the author ticks the column.
void DatabaseConverterTest::numbersKeepTheirText_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("number");
    QTest::addColumn<QString>("typed");
    // "number" is whether the value would be offered as a number, "typed" what it becomes if the
    // author ticks the column regardless. Here 4 would come back in place of 004, so the code is
    // kept as text.
    QTest::newRow("a code with a leading zero stays text") << "004" << false << "4";
    QTest::newRow("a version with a trailing .0 stays text") << "2.0" << false << "2";
    QTest::newRow("a plus sign stays text") << "+1" << false << "1";
    QTest::newRow("an exponent stays text") << "1e3" << false << "1000";
    QTest::newRow("a thousands mark stays text") << "1,000" << false << "1000";
    QTest::newRow("a negative zero stays text") << "-0" << false << "0";
    QTest::newRow("a plain integer is a number") << "12" << true << "12";
    QTest::newRow("a plain decimal is a number") << "3.25" << true << "3.25";
    QTest::newRow("a negative integer is a number") << "-4" << true << "-4";
    QTest::newRow("a decimal comma is a number") << "3,25" << true << "3.25";
    // A double does not hold this many digits; it gives back 3.141592653589793, which is not what
    // was written. The next row also has seventeen digits, but its double is written out exactly
    // like that.
    QTest::newRow("more digits than the table keeps stay text") << "3.14159265358979323" << false << "3.141592653589793";
    QTest::newRow("a decimal of seventeen digits is a number") << "0.30000000000000004" << true << "0.30000000000000004";
    // The usual short form of this number has an exponent. It has to be written out in full, or
    // the text would not match and the value would be taken for a string.
    QTest::newRow("a small decimal written out is a number") << "0.00000015" << true << "0.00000015";
    QTest::newRow("a large integer is a number") << "237000000" << true << "237000000";
    QTest::newRow("spaces around stay text") << " 12" << false << "12";
    QTest::newRow("words stay text") << "Aruba" << false << "Aruba";
}

void DatabaseConverterTest::numbersKeepTheirText()
{
    QFETCH(QString, value);
    QFETCH(bool, number);
    QFETCH(QString, typed);
    CDatabaseConverter converter;
    // No separator is passed here, so both "3.25" and "3,25" have to be recognised as decimals.
    QCOMPARE(converter.isNumericType(value), number);
    // Only the row with the decimal comma needs a comma. For "1,000" the point is the decimal
    // mark, which makes its comma a grouping mark and the result 1000.
    const QString separator = value == QLatin1String("3,25") ? QStringLiteral(",") : QStringLiteral(".");
    QCOMPARE(CDatabaseConverter::numberText(value, separator), typed);
    // Without a decimal separator nothing is converted.
    QCOMPARE(CDatabaseConverter::numberText(value, QString()), value);
}

// The count of cells a build leaves empty: absent keys and nulls of JSON records, empty cells
// and short records of delimited text, whichever column they are in.
void DatabaseConverterTest::missingValuesCellByCell_data()
{
    // Names a file among the test data. When it is empty, the bytes in "source" are written to a
    // file and read from there.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("element");
    QTest::addColumn<qint64>("missing");
    // Six countries of the ISO 3166-1 list: Aruba lacks two names, Afghanistan and Angola one.
    QTest::newRow("countries JSON with absent keys") << "data/iso_3166-1_cut.json" << QByteArray() << "3166-1"
                                                     << qint64(4);
    // The records have the keys a, b and c between them, which makes nine cells. Only 1, "x" and 2
    // are values, so six are missing, two nulls and four absent keys.
    QTest::newRow("JSON records with nulls and absent keys")
        << "" << QByteArray("[{\"a\":1,\"b\":null},{\"a\":null,\"c\":\"x\"},{\"b\":2}]") << "" << qint64(6);
    // Debian releases: short records (dates not yet known) and the empty versions of the
    // rolling releases.
    QTest::newRow("release table CSV with empty cells") << "data/debian_cut.csv" << QByteArray() << "" << qint64(28);
    // One cell is empty in the first, the second and the third column in turn; the last record is
    // full.
    QTest::newRow("CSV with an empty cell in every column")
        << "" << QByteArray("a,b,c\n,2,3\n1,,3\n1,2,\n1,2,3\n") << "" << qint64(3);
}

void DatabaseConverterTest::missingValuesCellByCell()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, source);
    QFETCH(QString, element);
    QFETCH(qint64, missing);
    QString path = file.isEmpty() ? QString() : QFINDTESTDATA(file);
    if (path.isEmpty()) {
        // The suffix tells the converter what the bytes are, and a leading bracket marks the JSON
        // rows of the table.
        const QString suffix = source.startsWith('[') ? QStringLiteral(".json") : QStringLiteral(".csv");
        const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
        path = writeFile(m_dir.filePath(name + suffix), source);
    }
    CDatabaseConverter converter;
    QVERIFY(converter.openFile(path));
    converter.setFieldNames(true);
    // JSON is turned into delimited text before it is counted, so both kinds of source go through
    // the same csvReport.
    if (converter.m_sourceType == CDatabaseConverter::SourceJson) {
        converter.setJsonElement(element);
        converter.updateJson();
        converter.convertToCsv();
    } else {
        converter.setCsvDelimiter(QStringLiteral(","));
        converter.setCsvTextQualifer(QStringLiteral("\""));
    }
    // The report needs the width of the table to know what is missing, and the headers give it.
    // They are right only after the delimiter or the JSON element has been set.
    const CCsvCheck::Report report = converter.csvReport(converter.csvHeaders().size());
    QCOMPARE(report.missing, missing);
    QCOMPARE(report.dropped, qint64(0));
}

// A row never pairs the values of two elements: a repeated child with attributes (the
// translated comments of a MIME type) gives its first element's fields, and makes rows of its
// own under its tag.
void DatabaseConverterTest::xmlRowsKeepTheirElements_data()
{
    // "tag" chooses which elements make rows, "row" counts them from 0, and "field" is the column
    // looked at.
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::newRow("the type's comment is its first one") << "mime-type" << 0 << "comment" << "Atom syndication feed";
    // The comments that follow have a language, but the first has none. Its row must not borrow
    // one, or an English text would be labelled as a translation.
    QTest::newRow("no language of another comment joins it") << "mime-type" << 0 << "comment_xml:lang" << "";
    QTest::newRow("the first of two globs with their pattern") << "mime-type" << 1 << "glob_pattern" << "*.sgml";
    QTest::newRow("a single child keeps its attribute") << "mime-type" << 0 << "generic-icon_name" << "text-html";
    QTest::newRow("a comment row has its own language") << "comment" << 1 << "xml:lang" << "zh_TW";
    QTest::newRow("and its own text") << "comment" << 1 << "comment" << QString::fromUtf8("Atom 聯合供稿饋流");
    QTest::newRow("the English comment has no language") << "comment" << 0 << "xml:lang" << "";
    // Rows of a child tag are counted through the whole document and do not start anew in each
    // type, so the third glob can belong to the second type.
    QTest::newRow("a glob row of the second type") << "glob" << 2 << "pattern" << "*.sgm";
}

void DatabaseConverterTest::xmlRowsKeepTheirElements()
{
    QFETCH(QString, tag);
    QFETCH(int, row);
    QFETCH(QString, field);
    QFETCH(QString, value);
    CDatabaseConverter converter;
    QVERIFY(converter.openFile(QFINDTESTDATA("data/freedesktop_mime_cut.xml")));
    QCOMPARE(converter.m_sourceType, int(CDatabaseConverter::SourceXml));
    // Tags nested inside others have to be offered as rows too, so each tag in the table is looked
    // up in the list, wherever it stands.
    QVERIFY(converter.getXmlTags().contains(tag));
    converter.setXmlTag(tag);
    // value() gives an empty string for a field the row does not have, so the rows expecting ""
    // accept an absent field and an empty one alike.
    QCOMPARE(converter.getDataFromXmlRow(row).value(field), value);
}

// Runs without a window system but with an event loop, which the download test needs for its
// signals to arrive.
QTEST_GUILESS_MAIN(DatabaseConverterTest)
#include "tst_databaseconverter.moc"

/*
 * Feeds small delimited texts to CCsvCheck::check and compares the counts it reports. Each row of
 * report_data names the text, the number of fields the table has and the three results expected;
 * report runs once for each row. The report from check also goes to looksLikeText together with
 * the text's length, so counting and the verdict are tested on one pass over the text.
 */
#include "CCsvCheck.h"

#include <QtTest>

// What the import wizard tells an author about delimited text before it is built.
class TestCsvCheck : public QObject
{
    Q_OBJECT

private slots:
    void report_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("isText");
        QTest::addColumn<qint64>("dropped");
        QTest::addColumn<qint64>("missing");
        QTest::newRow("a table that fits") << "a,b\n1,2\n3,4\n" << 2 << true << qint64(0) << qint64(0);
        QTest::newRow("a long record drops its extra values") << "a,b\n1,2,3,4\n" << 2 << true << qint64(2) << qint64(0);
        QTest::newRow("a short record leaves values empty") << "a,b,c\n1\n" << 3 << true << qint64(0) << qint64(2);
        // Three records lack one value each: the middle cell of "1,,3", the quoted empty first
        // cell and the absent third value of "1,2".
        QTest::newRow("empty cells of any column are left empty")
            << "a,b,c\n1,,3\n\"\",2,3\n1,2\n" << 3 << true << qint64(0) << qint64(3);
        QTest::newRow("blank records are left out") << "a,b\n\n  \n1,2\n" << 2 << true << qint64(0) << qint64(0);
        QTest::newRow("a quoted delimiter is a value") << "a,b\n\"1,5\",2\n" << 2 << true << qint64(0) << qint64(0);
        QTest::newRow("tabs and line breaks are text") << "a\tb\r\n1\t2\r\n" << 1 << true << qint64(0) << qint64(0);
        QTest::newRow("one NUL makes it no text") << QString("a,b\n1,2") + QChar(0) + "\n" << 2 << false << qint64(0)
                                                  << qint64(0);
        QString noise = "a,b\n";
        // Puts 67 control characters among 204. The noise has no comma, so it is one record with
        // one of two values, hence one missing.
        for (int i = 0; i < 200; ++i)
            noise += QChar(i % 3 == 0 ? 0x01 : 'x');
        QTest::newRow("control characters make it no text") << noise << 2 << false << qint64(0) << qint64(1);
    }
    void report()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(bool, isText);
        QFETCH(qint64, dropped);
        QFETCH(qint64, missing);
        const CCsvCheck::Report report = CCsvCheck::check(text, ",", "\"", width, true);
        QCOMPARE(CCsvCheck::looksLikeText(report, text.size()), isText);
        QCOMPARE(report.dropped, dropped);
        QCOMPARE(report.missing, missing);
    }
};

QTEST_GUILESS_MAIN(TestCsvCheck)
#include "tst_csvcheck.moc"

/*
 * Checks the pure arithmetic that divides a table's width among its columns. A column is given as
 * a pair, its readable width and then its roomy one, and each data row pairs such columns with the
 * room available and the widths expected. Between the sum of the readable widths and the sum of
 * the roomy ones, all columns grow by the same fraction.
 */
#include "CColumnFit.h"

#include <QtTest>

// How the Actions table's columns share its width: readable and roomy widths in, the columns'
// widths out.
class tst_ColumnFit : public QObject
{
    Q_OBJECT

private slots:
    void widths_data();
    void widths();
    void readableWidthIsTheSumOfTheReadableWidths();
};

// Lets the test data table store and fetch this type through QVariant.
Q_DECLARE_METATYPE(QVector<CColumnFit::Column>)

void tst_ColumnFit::widths_data()
{
    using Columns = QVector<CColumnFit::Column>;
    QTest::addColumn<Columns>("columns");
    QTest::addColumn<int>("room");
    QTest::addColumn<QVector<int>>("expected");

    // The readable widths add up to 100 and the roomy ones to 300; the rows below place the room
    // around these two limits.
    const Columns two = {{40, 100}, {60, 200}};
    QTest::newRow("with room for every roomy width each column has it") << two << 300 << QVector<int>{100, 200};
    QTest::newRow("more room than that gives no column more") << two << 1000 << QVector<int>{100, 200};
    // (200 - 100) / (300 - 100) = 0.5, so the columns get 40 + 30 = 70 and 60 + 70 = 130.
    QTest::newRow("halfway between the sums each column goes halfway to its readable width")
        << two << 200 << QVector<int>{70, 130};
    QTest::newRow("with only the readable widths' room each column is readable") << two << 100 << QVector<int>{40, 60};
    QTest::newRow("with less room the columns stay readable and the table scrolls")
        << two << 30 << QVector<int>{40, 60};
    QTest::newRow("with no room at all the columns stay readable") << two << 0 << QVector<int>{40, 60};
    QTest::newRow("a text wider than the roomy width widens its column")
        << Columns{{150, 100}, {60, 200}} << 350 << QVector<int>{150, 200};
    // The first column counts as 150 in both sums, 210 and 350. Room 280 is halfway, so only the
    // second column moves, to 60 + 70 = 130.
    QTest::newRow("a column whose text is wider than its roomy width does not shrink with the room")
        << Columns{{150, 100}, {60, 200}} << 280 << QVector<int>{150, 130};
    // Both sums are 170 here, so there is no span to divide by.
    QTest::newRow("columns that are all at their readable width keep it")
        << Columns{{80, 80}, {90, 50}} << 10 << QVector<int>{80, 90};
    // A third of the way from 30 to 60 gives 13.33 each; the widths add up to 39 and one pixel is
    // left over.
    QTest::newRow("a share that falls between pixels rounds each column down")
        << Columns{{10, 20}, {10, 20}, {10, 20}} << 40 << QVector<int>{13, 13, 13};
    QTest::newRow("a table of no columns has none") << Columns{} << 500 << QVector<int>{};
}

void tst_ColumnFit::widths()
{
    QFETCH(QVector<CColumnFit::Column>, columns);
    QFETCH(int, room);
    QFETCH(QVector<int>, expected);
    QCOMPARE(CColumnFit::widths(columns, room), expected);
}

void tst_ColumnFit::readableWidthIsTheSumOfTheReadableWidths()
{
    QCOMPARE(CColumnFit::readableWidth({{40, 100}, {60, 200}, {150, 100}}), 250);
    QCOMPARE(CColumnFit::readableWidth({}), 0);
}

// No application object is needed, since only numbers are computed.
QTEST_APPLESS_MAIN(tst_ColumnFit)
#include "tst_columnfit.moc"

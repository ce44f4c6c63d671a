/*
 * Checks the side-by-side-or-stacked decision and the pane's width as plain arithmetic on
 * integers, with no widgets built. Each data row supplies the widths and the expected answers, and
 * the test function copies them into one Widths value that it hands to both static functions.
 */
#include "CScriptsPaneArrangement.h"

#include <QtTest>

// Where the Actions panel puts the entry's detail pane, and how wide: the panel's, the table's
// and the pane's widths in, the arrangement out.
class tst_ScriptsPaneArrangement : public QObject
{
    Q_OBJECT

private slots:
    void arrangement_data();
    void arrangement();
};

void tst_ScriptsPaneArrangement::arrangement_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("pane");
    QTest::addColumn<int>("roomy");
    QTest::addColumn<bool>("besides");
    QTest::addColumn<int>("paneWidth"); // beside the table

    // The spacing between them is 6 in every row.
    QTest::newRow("a wide panel puts the pane beside the table at its share")
        << 1806 << 900 << 300 << 500 << true << 630;
    // 1100 - 6 - 900 leaves 194, less than the pane's least 300.
    QTest::newRow("a laptop's panel puts the pane under the table") << 1100 << 900 << 300 << 500 << false << 300;
    // 900 + 6 + 300 = 1206, so the limit itself still counts as room.
    QTest::newRow("room for exactly the readable table and the least pane keeps them side by side")
        << 1206 << 900 << 300 << 500 << true << 300;
    QTest::newRow("a pixel less puts the pane under the table") << 1205 << 900 << 300 << 500 << false << 300;
    // The share would be 630, 35 % of the 1800 left after the spacing; 800 still fits in the 900
    // beside the table.
    QTest::newRow("editors at their ease take more than the share") << 1806 << 900 << 300 << 800 << true << 800;
    // 1800 - 1400 leaves 400, which caps the share of 630.
    QTest::newRow("the readable table keeps its width before the pane takes its share")
        << 1806 << 1400 << 300 << 500 << true << 400;
    QTest::newRow("with no entry the pane needs its tabs only") << 1306 << 900 << 250 << 0 << true << 400;
    // 35 % of 3000 is 1050, below the least 1200.
    QTest::newRow("a pane whose least is more than its share keeps its least")
        << 3006 << 900 << 1200 << 0 << true << 1200;
}

void tst_ScriptsPaneArrangement::arrangement()
{
    QFETCH(int, panel);
    QFETCH(int, table);
    QFETCH(int, pane);
    QFETCH(int, roomy);
    QFETCH(bool, besides);
    QFETCH(int, paneWidth);
    CScriptsPaneArrangement::Widths widths;
    widths.panel = panel;
    widths.spacing = 6;
    widths.table = table;
    widths.pane = pane;
    widths.roomy = roomy;
    QCOMPARE(CScriptsPaneArrangement::besides(widths), besides);
    // Rows that expect the pane under the table never have their paneWidth compared.
    if (besides)
        QCOMPARE(CScriptsPaneArrangement::paneWidth(widths), paneWidth);
}

QTEST_APPLESS_MAIN(tst_ScriptsPaneArrangement)
#include "tst_scriptspanearrangement.moc"

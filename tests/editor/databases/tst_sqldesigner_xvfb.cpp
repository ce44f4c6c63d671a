/*
 * Walks a CFormSqlSettings window through one scenario: combo boxes shape the query text, the rows
 * arrive, a selection numbers the headers and sets the block's field name, and a tab switch shows
 * the table. Each step works on the state the one before left, so their order matters. The screen
 * grabs are checked only for being saved.
 */
#include "CSqlModel.h"
#include "TestHelpers.h"
#include "SqlDesignerFixture.h"

#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QtTest>

namespace {

using TestHelpers::artefacts;

} // namespace

// The designer as the author sees it: a table block bound to a 50-row database, a built query
// and two selected fields in the result pane, then the Data tab.
class SqlDesignerScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void queryAndDataTabs()
    {
        // Declared before the form, so it is destroyed after it and outlives the form's use of
        // fixture.block.
        SqlDesignerFixture fixture(50);
        fixture.bind();
        CFormSqlSettings form;
        form.setBlock(fixture.block);
        form.move(100, 100);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        auto* order = form.findChild<QComboBox*>(QStringLiteral("orderFieldName"));
        order->setCurrentIndex(order->findText(QStringLiteral("n")));
        auto* orderType = form.findChild<QComboBox*>(QStringLiteral("orderType"));
        orderType->setCurrentIndex(orderType->findData(QStringLiteral("DESC")));
        QCOMPARE(form.findChild<QTextEdit*>(QStringLiteral("sqlQuery"))->toPlainText(),
                 QStringLiteral("SELECT * FROM data ORDER BY \"n\" DESC LIMIT 0, -1"));

        auto* result = form.findChild<QTableView*>(QStringLiteral("result"));
        QTRY_COMPARE(result->model()->rowCount(), 50);
        // Column 2 goes in before column 1, so the numbers in the headers and dbFieldName must
        // follow the order of selection, not of columns.
        QItemSelection selection;
        selection.select(result->model()->index(0, 2), result->model()->index(0, 2));
        selection.select(result->model()->index(0, 1), result->model()->index(0, 1));
        result->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
        QCOMPARE(result->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("n [1]"));
        QCOMPARE(result->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("name [2]"));
        QCOMPARE(fixture.block->dbFieldName(), QStringLiteral("n,name"));
        // Runs the event loop so that pending painting can reach the screen before the grab.
        QTest::qWait(200);
        QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).toImage().save(artefacts() + QStringLiteral("/sqldesigner-query.png")));

        form.setCurrentTab(1);
        auto* data = form.findChild<QTableView*>(QStringLiteral("databaseEditor"));
        QVERIFY(data->isVisible());
        // Compared at once, without a retry: the rows must be there when setCurrentTab returns.
        QCOMPARE(data->model()->rowCount(), 50);
        QTest::qWait(200);
        QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).toImage().save(artefacts() + QStringLiteral("/sqldesigner-data.png")));
    }
};

QTEST_MAIN(SqlDesignerScreenTest)
#include "tst_sqldesigner_xvfb.moc"

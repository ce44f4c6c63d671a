#include "../selection/SelectionFixture.h"
#include "CDatabasesModel.h"
#include "CEditorDataProcessor.h"
#include "CFormSqlSettings.h"
#include "CInspector.h"
#include "ImportWizardFixture.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace ImportWizard;

// A chart made from the widget bar (bound to its own sample database) and a table imported
// through the import wizard, listed beside the sample: the chart is connected to the table from
// the inspector's databases page as an author does it, and the inspector's widgets tell what it
// draws.
class ChartConnectTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_settingsDir;
    QTemporaryDir m_dir;
    std::unique_ptr<CEditor> m_editor;
    CInspector* m_inspector = nullptr;
    QString m_chartPath;
    QString m_sample;
    QString m_weather;

    CBlock* chart() const { return qobject_cast<CBlock*>(m_editor->project()->baseByPath(m_chartPath)); }
    template <typename T>
    T* field(const char* name) const
    {
        return m_inspector->findChild<T*>(QLatin1String(name));
    }
    CFormSqlSettings* builder() const { return m_inspector->findChild<CFormSqlSettings*>(); }
    // The weather table's row of the databases page, chosen as the author clicks it.
    void chooseWeather()
    {
        field<QToolButton>("tbDatabases")->click();
        auto* list = field<QTableView>("databasesTableView");
        QVERIFY(list && list->isVisible());
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            if (list->model()->index(row, 0).data(CDatabasesModel::CachedFileRole).toString() == m_weather) {
                list->selectRow(row);
                return;
            }
        }
        QFAIL("the imported table is not listed");
    }
    // The series names the inspector's chart table shows, as drawn.
    QStringList shownSeries() const
    {
        QStringList names;
        auto* table = field<QTableWidget>("delegateChartsLineName");
        for (int row = 0; table && row < table->rowCount(); ++row)
            names << (table->item(row, 0) ? table->item(row, 0)->text() : QString());
        return names;
    }
    static QStringList days()
    {
        QStringList names;
        for (int day = 1; day <= 5; ++day)
            names << QStringLiteral("2015-01-%1").arg(day, 2, 10, QLatin1Char('0'));
        return names;
    }

private slots:
    void initTestCase();
    void cleanupTestCase() { SelectionFixture::stopEditor(m_editor); }
    void connectOpensTheChosenDatabase();
    void sourceIsNamedByTheDatabasesName();
    void aRefusedQueryKeepsTheLastRows();
};

void ChartConnectTest::initTestCase()
{
    QVERIFY(m_settingsDir.isValid() && m_dir.isValid());
    m_editor = SelectionFixture::startEditor(m_settingsDir);
    QVERIFY(SelectionFixture::buildShowingPage1(m_editor.get()));
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
    m_inspector = m_editor->findChild<CInspector*>();
    QVERIFY(m_inspector);
    SelectionFixture::display(3);
    QTRY_COMPARE(m_editor->selectedPaths(), QStringList{"3"});
    auto* button = m_editor->findChild<QAbstractButton*>(QStringLiteral("pushButtonBlockChart"));
    QVERIFY(button);
    button->click();
    QVERIFY(QTest::qWaitFor([this] { return !m_editor->dataProcessor()->isBusy(); }, 60000));
    m_chartPath = m_editor->currentPath();
    QVERIFY(chart());
    QTRY_VERIFY(!chart()->database().isEmpty());
    m_sample = chart()->database();

    // The table is listed, not connected: the wizard is given no block.
    QByteArray csv("day;rain\n");
    for (int day = 0; day < days().size(); ++day)
        csv += QStringLiteral("%1;%2\n").arg(days().at(day)).arg(day * 3 + 1).toUtf8();
    const int listed = m_editor->magazine()->databasesModel()->rowCount();
    CFormImportDatabase dialog(m_editor.get());
    dialog.setBlock(nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    openLocal(dialog, Csv, writeFile(m_dir.filePath(QStringLiteral("weather.csv")), csv));
    QTRY_COMPARE(child<QStackedWidget>(dialog, "stackedWidget")->currentWidget()->objectName(),
                 QStringLiteral("pageCsvSettings"));
    child<QPushButton>(dialog, "buttonNext")->click();
    QTRY_COMPARE_WITH_TIMEOUT(accepted.count(), 1, 60000);
    QVERIFY(QTest::qWaitFor([this] { return !m_editor->dataProcessor()->isBusy(); }, 60000));
    CDatabasesModel* databases = m_editor->magazine()->databasesModel();
    QTRY_COMPARE(databases->rowCount(), listed + 1);
    m_weather = databases->index(listed, 0).data(CDatabasesModel::CachedFileRole).toString();
    QVERIFY(!m_weather.isEmpty() && m_weather != m_sample);
    QCOMPARE(chart()->database(), m_sample);
    m_editor->setSelectedPath(m_chartPath);
    QTRY_COMPARE(m_editor->selectedPaths(), QStringList{m_chartPath});
}

// The table chosen in the list is the builder's database and the chart's, as one step.
void ChartConnectTest::connectOpensTheChosenDatabase()
{
    chooseWeather();
    auto* connect = field<QPushButton>("interactionOpenDatabase");
    QVERIFY(connect && connect->isEnabled());
    connect->click();
    QTRY_VERIFY(builder() && builder()->isVisible());
    QCOMPARE(builder()->findChild<QComboBox*>(QStringLiteral("selectDatabase"))->currentData().toString(), m_weather);
    QCOMPARE(chart()->database(), m_weather);
    builder()->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
    QTRY_VERIFY(!builder()->isVisible());
    QCOMPARE(chart()->database(), m_weather);
    QTRY_COMPARE(shownSeries(), days());
}

// The note over the chart's table names the database as the list does, not by its file.
void ChartConnectTest::sourceIsNamedByTheDatabasesName()
{
    QCOMPARE(chart()->database(), m_weather);
    const QString name = m_editor->magazine()->databasesModel()->index(
        m_editor->magazine()->databasesModel()->rowCount() - 1, 0).data().toString();
    QVERIFY(!name.isEmpty());
    auto* note = field<QLabel>("delegateChartsDataSourceText");
    QVERIFY(note);
    QTRY_VERIFY2(note->text().contains(QLatin1Char('"') + name + QLatin1Char('"')), qPrintable(note->text()));
    QVERIFY2(!note->text().contains(m_weather), qPrintable(note->text()));
}

// A query typed wrong in the builder leaves the chart on the rows of the last one that ran.
void ChartConnectTest::aRefusedQueryKeepsTheLastRows()
{
    QTRY_COMPARE(shownSeries(), days());
    chooseWeather();
    field<QPushButton>("interactionOpenDatabase")->click();
    QTRY_VERIFY(builder() && builder()->isVisible());
    auto* query = builder()->findChild<QTextEdit*>(QStringLiteral("sqlQuery"));
    auto* error = builder()->findChild<QLabel*>(QStringLiteral("queryError"));
    QVERIFY(query && error);
    query->setFocus();
    query->selectAll();
    QTest::keyClicks(query, QStringLiteral("SELECT * FROM nowhere"));
    QTest::keyClick(query, Qt::Key_Return);
    QTRY_VERIFY(!error->text().isEmpty());
    QCOMPARE(chart()->sqlQuery(), QStringLiteral("SELECT * FROM nowhere"));
    QCOMPARE(shownSeries(), days());
    // A query that runs again is drawn.
    query->selectAll();
    QTest::keyClicks(query, QStringLiteral("SELECT * FROM data LIMIT 0, 2"));
    QTest::keyClick(query, Qt::Key_Return);
    QTRY_COMPARE(shownSeries(), days().mid(0, 2));
    builder()->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Cancel)->click();
    QTRY_COMPARE(shownSeries(), days());
}

QTEST_MAIN(ChartConnectTest)
#include "tst_chartconnect.moc"

#include "../selection/SelectionFixture.h"
#include "TestHelpers.h"

#include "CBlockProcessor.h"
#include "CChartModel.h"
#include "CInspectorWidget.h"
#include "WidgetInspectorForm.h"

#include <QProcess>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickView>
#include <QScreen>
#include <QStandardPaths>
#include <QTableWidget>
#include <QUndoStack>
#include <QtTest>

#include <memory>

// The widget inspector beside the real editor on a display: selecting a table block and then a
// chart block shows their pages with their values, the chart's series in their colours.
class TestWidgetInspectorXvfb : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_settingsDir;
    QProcess m_windowManager;
    std::unique_ptr<CEditor> m_editor;
    std::unique_ptr<CInspectorWidget> m_panel;
    QQuickView* m_view = nullptr;

    static void screenshot(const QString& name)
    {
        QGuiApplication::primaryScreen()->grabWindow(0).save(TestHelpers::artefacts() + QLatin1Char('/') + name);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_settingsDir.isValid());
        if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty())
            QFAIL("openbox is missing: run scripts/setup-deps.sh");
        m_windowManager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        QVERIFY(m_windowManager.waitForStarted());
        QTest::qWait(1000);
        m_editor = SelectionFixture::startEditor(m_settingsDir);
        QString error;
        m_view = SelectionFixture::showWithLiveView(m_editor.get(), &error);
        QVERIFY2(m_view, qPrintable(error));
        QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
        QVERIFY(SelectionFixture::buildShowingPage1(m_editor.get()));
        m_editor->undoStack()->clear();

        // The docked panel hosts it later; here it stands beside the window as its own.
        m_panel = std::make_unique<CInspectorWidget>(m_editor.get(), IInspector::Widget, nullptr);
        connect(m_editor.get(), &CEditor::currentBaseChanged, m_panel.get(), &CInspectorWidget::whenCurrentBaseChanged);
        m_editor->move(0, 0);
        m_panel->setGeometry(1610, 40, 300, 1000);
        m_panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
    }

    void cleanupTestCase()
    {
        m_panel.reset();
        CContentController::setView(nullptr);
        CContentController::m_instance->qmlEngine()->rootContext()->setContextProperty(QStringLiteral("editor"),
                                                                                      QVariant());
        SelectionFixture::stopEditor(m_editor);
        m_windowManager.terminate();
        if (!m_windowManager.waitForFinished(3000))
            m_windowManager.kill();
    }

    void tableThenChartShowTheirPages()
    {
        CBase* page = m_editor->magazine()->childAt(1);
        CBlock* table = SelectionFixture::addBlock(page, CBlock::DelegateTable, "Table");
        table->delegate()->setProperty(8, QStringLiteral("3"));
        table->setDbFieldName(QStringLiteral("message,date"));
        CBlock* chart = SelectionFixture::addBlock(page, CBlock::DelegateCharts, "Chart");
        chart->processor()->chartModel()->setColors(
            {QStringLiteral("#3366cc"), QStringLiteral("#dc3912"), QStringLiteral("#80ff9900")});
        m_editor->project()->updatePagesCount();
        m_editor->contentModel()->updateIds();
        m_editor->contentModel()->reset();
        QTest::qWait(200);

        Ui::CInspectorWidget* ui = m_panel->form();
        QVERIFY(m_editor->setCurrentPath(table->path()));
        QTRY_COMPARE(ui->delegatesStackWidget->currentWidget(), ui->tableDelegate);
        QCOMPARE(ui->delegateTableLayoutType->currentText(), QStringLiteral("Chat"));
        QCOMPARE(ui->tableItemFields->item(0, 2)->text(), QStringLiteral("message"));
        QVERIFY(ui->frameTableChat->isVisible());
        QTest::qWait(300);
        screenshot(QStringLiteral("widgetinspector-table.png"));

        QVERIFY(m_editor->setCurrentPath(chart->path()));
        QTRY_COMPARE(ui->delegatesStackWidget->currentWidget(), ui->chartsDelegate);
        QVERIFY(m_panel->isEnabled());
        QTableWidget* series = ui->delegateChartsLineName;
        QCOMPARE(series->rowCount(), chart->processor()->chartModel()->rowCount());
        QCOMPARE(series->item(0, 0)->background().color(), QColor(QStringLiteral("#3366cc")));
        QCOMPARE(series->item(1, 0)->background().color(), QColor(QStringLiteral("#dc3912")));
        QTest::qWait(300);
        screenshot(QStringLiteral("widgetinspector-chart.png"));
        QCOMPARE(m_editor->undoStack()->count(), 0);
    }
};

QTEST_MAIN(TestWidgetInspectorXvfb)
#include "tst_widgetinspector_xvfb.moc"

#include "../publishing/ModalAnswerer.h"
#include "../../core/LoopbackHttp.h"
#include "../selection/SelectionFixture.h"
#include "TestHelpers.h"

#include "CBlockProcessor.h"
#include "CChartModel.h"
#include "CInspectorWidget.h"
#include "WidgetInspectorForm.h"

#include "CAppPaths.h"
#include "CStyleMagazine.h"

#include <QElapsedTimer>
#include <QMenuBar>
#include <QProcess>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTimer>
#include <QUndoStack>
#include <QtTest>
#include <QtWebEngine>

#include <memory>

namespace {

// The live view of a web block is a web engine view: the engine starts before the application.
const bool g_webEngine = [] {
    QtWebEngine::initialize();
    return true;
}();

const QColor kPageColour(0x33, 0x66, 0xcc);

bool near(QRgb pixel, const QColor& colour)
{
    return qAbs(qRed(pixel) - colour.red()) <= 8 && qAbs(qGreen(pixel) - colour.green()) <= 8
           && qAbs(qBlue(pixel) - colour.blue()) <= 8;
}

// Page items hang in the scene's item tree, not always under their QObject parents.
const QQuickItem* findItem(const QQuickItem* item, const QString& name)
{
    if (!item || item->objectName() == name)
        return item;
    for (const QQuickItem* child : item->childItems()) {
        if (const QQuickItem* found = findItem(child, name))
            return found;
    }
    return nullptr;
}

} // namespace

// The widget inspector beside the real editor on a display: selecting a table block and then a
// chart block shows their pages with their values, the chart's series in their colours; a web
// block on a page served here gets a snapshot of what the live view shows.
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

    // Blocks added straight to the document reach the content tree and the live view as a load
    // brings them.
    void showAddedBlocks()
    {
        m_editor->project()->updatePagesCount();
        m_editor->contentModel()->updateIds();
        m_editor->contentModel()->reset();
        QTest::qWait(200);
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
        SelectionFixture::dropLiveView();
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
        showAddedBlocks();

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

    void webSnapshotOfLoopbackPage()
    {
        LoopbackHttp server;
        QVERIFY(server.isListening());
        server.routes.insert("/", {200, "<html><body style=\"margin:0;background:#3366cc\"></body></html>", {}});
        server.contentTypes.insert("/", "text/html");

        CBase* page = m_editor->magazine()->childAt(1);
        CBlock* web = SelectionFixture::addBlock(page, CBlock::DelegateWeb, "Web");
        web->setGeometry(0.1, 0.1, 0.5, 0.5);
        web->delegate()->setProperty(0, server.url(QStringLiteral("/")));
        showAddedBlocks();
        Ui::CInspectorWidget* ui = m_panel->form();
        QVERIFY(m_editor->setCurrentPath(web->path()));
        QTRY_COMPARE(ui->delegatesStackWidget->currentWidget(), ui->webDelegate);
        QVERIFY(!ui->delegateWebClearSnapshot->isVisible());
        // The page is on screen before the picture is taken.
        QTRY_VERIFY_WITH_TIMEOUT(!server.requests.isEmpty(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(
            [this] {
                const QQuickItem* view = findItem(m_view->rootObject(), QStringLiteral("webView"));
                return view && view->property("loadProgress").toInt() == 100;
            }(),
            20000);
        QTest::qWait(500);

        CStyleMagazine* style = m_editor->magazine()->styleMagazine();
        const int duration = style->blockResizeDuration();
        const int steps = m_editor->undoStack()->count();
        QSignalSpy busy(m_editor.get(), &CEditor::busyChanged);
        bool busyHalfway = false;
        QTimer::singleShot(500, this, [this, &busyHalfway] { busyHalfway = !m_editor->menuBar()->isEnabled(); });
        // A box the snapshot opens is answered and named below, not left to hold the test.
        ModalAnswerer answerer;
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(ui->delegateWebCreateSnapshot, Qt::LeftButton);
        // The wait runs on the event loop, not inside the click: the page's server here answers
        // meanwhile. A second click while it runs takes no second picture.
        QCOMPARE(busy.count(), 1);
        QTest::mouseClick(ui->delegateWebCreateSnapshot, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(busy.count() >= 2 && !busy.last().at(0).toBool(), 30000);
        QVERIFY2(answerer.seen.isEmpty(), qPrintable(answerer.seen.value(0).text));
        QVERIFY(clock.elapsed() >= 1000);
        QVERIFY(busyHalfway);
        QVERIFY(busy.count() >= 2);
        QCOMPARE(busy.first().at(0).toBool(), true);
        QCOMPARE(style->blockResizeDuration(), duration);
        QVERIFY(!web->snapshotMode());

        QTRY_VERIFY_WITH_TIMEOUT(!web->delegate()->getProperty(3).isEmpty(), 20000);
        QTRY_VERIFY(ui->delegateWebClearSnapshot->isVisible());
        QCOMPARE(ui->delegateWebSnapshot->property("imageFileName").toString(), web->delegate()->getProperty(3));
        QCOMPARE(m_editor->undoStack()->count(), steps + 1);
        QCOMPARE(style->blockResizeDuration(), duration);

        // The cached picture is the block's rectangle of the live view, in device pixels.
        const QImage picture(CAppPaths::cachePath() + web->delegate()->getProperty(3));
        QVERIFY2(!picture.isNull(), qPrintable(web->delegate()->getProperty(3)));
        const QWidget* container = m_editor->viewContainer();
        const QSize pageSize(m_editor->magazine()->width(), m_editor->magazine()->height());
        const QRect crop = CInspectorWidget::snapshotCrop(container->size(), m_editor->scale(), pageSize,
                                                          QSizeF(web->width(), web->height()),
                                                          m_view->devicePixelRatio());
        picture.save(TestHelpers::artefacts() + QStringLiteral("/widgetinspector-websnapshot.jpg"));
        QCOMPARE(picture.size(), crop.size());
        const QRgb centre = picture.pixel(picture.width() / 2, picture.height() / 2);
        QVERIFY2(near(centre, kPageColour), qPrintable(QColor(centre).name()));
        QTest::qWait(300);
        screenshot(QStringLiteral("widgetinspector-websnapshot.png"));
    }
};

QTEST_MAIN(TestWidgetInspectorXvfb)
#include "tst_widgetinspector_xvfb.moc"

#include "CAppPaths.h"
#include "CBlock.h"
#include "CContentController.h"
#include "CDataTableWriter.h"
#include "CDatabaseInfo.h"
#include "CGeneratedClass.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CProject.h"
#include "CSqlActionsProcessor.h"
#include "TestHelpers.h"
#include "WindowCloser.h"

#include <QDir>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickView>
#include <QtTest>

#include <memory>

namespace {

// The live view's page, switched between editing and play as the editor's Play and Stop do.
const char kScene[] = "import QtQuick 2.15\n"
                      "import \"views\"\n"
                      "Item {\n"
                      "    property bool editing: true\n"
                      "    width: 1200; height: 900\n"
                      "    PageView { anchors.fill: parent; page: scene.currentPage; editing: parent.editing }\n"
                      "}\n";

const QStringList kZipFields{"zip_code", "latitude", "longitude", "city", "state", "county"};
const QStringList kFlightFields{"date", "delay", "distance", "origin", "destination"};
constexpr int kZipRows = 42049;
constexpr int kFlightRows = 20000;

QVariantList zipRow(int i)
{
    return {QStringLiteral("%1").arg(501 + i, 5, 10, QLatin1Char('0')), (40810 + i % 1000) / 1000.0,
            -(73040 + i % 700) / 1000.0, QStringLiteral("Holtsville %1").arg(i), QStringLiteral("NY"),
            QStringLiteral("Suffolk")};
}

QVariantList flightRow(int i)
{
    return {QStringLiteral("01/%1 06:%2").arg(1 + i % 28, 2, 10, QLatin1Char('0')).arg(i % 60, 2, 10, QLatin1Char('0')),
            (i % 90) - 10, 400 + i % 2000, QStringLiteral("SAN"), QStringLiteral("SMF")};
}

bool writeTable(const QString& file, const QStringList& fields, const QStringList& numeric, int rows,
                QVariantList (*row)(int))
{
    QList<QVariantList> all;
    all.reserve(rows);
    for (int i = 0; i < rows; ++i)
        all.append(row(i));
    QString error;
    if (!CDataTableWriter::writeFile(CAppPaths::databasesPath() + file, fields, numeric, all, &error)) {
        qWarning() << "cannot write" << file << error;
        return false;
    }
    CDatabaseInfo info;
    info.name = file;
    info.cachedFile = file;
    CSqlActionsProcessor::instance()->registerDatabase(info, nullptr);
    return true;
}

// The dark pixels of the shot inside `item`: its drawn text.
int inkIn(const QImage& shot, QQuickItem* item)
{
    const QRect area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect() & shot.rect();
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ink += qGray(shot.pixel(x, y)) < 100 ? 1 : 0;
    }
    return ink;
}

// The visible texts below `item`, in the order of the items.
QStringList texts(QQuickItem* item)
{
    QStringList found;
    if (!item)
        return found;
    for (QQuickItem* child : item->childItems()) {
        if (!child->isVisible())
            continue;
        if (child->inherits("QQuickText"))
            found << child->property("text").toString();
        found << texts(child);
    }
    return found;
}

} // namespace

// A table block over a table of real size (42,049 zip codes), in the Table layout, as the live
// view draws it in editing and in play under Xvfb: switched to another database with other
// columns it shows that database's rows at once; its rows are as high as their text, its
// columns named over them, and in play a reader reaches the last row by the scroll bar and by
// End. Screenshots in the artefacts.
class TableViewXvfbTest : public QObject
{
    Q_OBJECT

private:
    CContentController* m_controller = nullptr;
    CBlock* m_table = nullptr;

    QQuickItem* find(QQuickView* view, const QString& name) const
    {
        QQuickItem* block = TestHelpers::findItem(view->rootObject(), QStringLiteral("pageItem_%1").arg(m_table->id()));
        return block ? TestHelpers::findItem(block, name) : nullptr;
    }
    void shoot(QQuickView* view, const QString& name)
    {
        QVERIFY(view->grabWindow().save(TestHelpers::artefacts() + QStringLiteral("/tableview-%1.png").arg(name)));
    }
    // The scene, editing or playing, shown with the block's rows made.
    std::unique_ptr<QQuickView> show(bool editing, QQmlComponent* component)
    {
        auto view = std::make_unique<QQuickView>(m_controller->qmlEngine(), nullptr);
        component->setData(kScene, QUrl(QStringLiteral("qrc:/qml/tableview_xvfb.qml")));
        auto* root = qobject_cast<QQuickItem*>(component->createWithInitialProperties({{"editing", editing}}));
        if (!root) {
            qWarning() << component->errorString();
            return nullptr;
        }
        view->setContent(QUrl(), component, root);
        view->resize(1200, 900);
        view->show();
        if (!QTest::qWaitForWindowExposed(view.get()))
            return nullptr;
        return view;
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(CContentController::init(CContentController::Editor, qApp, nullptr), 0);
        m_controller = CContentController::m_instance;
        QVERIFY(QDir().mkpath(CAppPaths::databasesPath()));
        QVERIFY(writeTable(QStringLiteral("zipcodes.sqlite"), kZipFields, {"latitude", "longitude"}, kZipRows, zipRow));
        QVERIFY(writeTable(QStringLiteral("flights.sqlite"), kFlightFields, {"delay", "distance"}, kFlightRows, flightRow));
        CProject* project = m_controller->project();
        auto* page = new CPage(QStringLiteral("Tables"));
        QVERIFY(project->magazine()->insertChild(new CPage(QStringLiteral("Master")), -1));
        QVERIFY(project->magazine()->insertChild(page, -1));
        m_table = new CBlock(CBlock::DelegateTable);
        m_table->setTitle(QStringLiteral("Zip codes"));
        // 720 px high in a 900 px view.
        m_table->setGeometry(QRectF(0.05, 0.05, 0.6, 0.8));
        QVERIFY(page->insertChild(m_table, -1));
        QVERIFY(m_table->delegate()->QObject::setProperty("tableLayoutType", 2));
        m_table->setDataSourceType(CBlock::DataSourceSql);
        m_table->setDatabase(QStringLiteral("zipcodes.sqlite"));
        m_controller->setCurrentPageNumber(1, false);
    }

    // The Table layout names its columns over rows as high as their text, in editing and in play.
    void rowsFitTheirText_data()
    {
        QTest::addColumn<bool>("editing");
        QTest::newRow("editing") << true;
        QTest::newRow("play") << false;
    }

    void rowsFitTheirText()
    {
        QFETCH(bool, editing);
        m_table->setDatabase(QStringLiteral("zipcodes.sqlite"));
        QQmlComponent component(m_controller->qmlEngine());
        const auto view = show(editing, &component);
        QVERIFY(view);
        const WindowCloser closer(view.get());
        QQuickItem* grid = nullptr;
        QTRY_VERIFY((grid = find(view.get(), QStringLiteral("tableGrid"))) != nullptr);
        QTRY_COMPARE(grid->property("count").toInt(), kZipRows);
        QQuickItem* header = nullptr;
        QTRY_VERIFY((header = find(view.get(), QStringLiteral("tableHeader"))) != nullptr);
        QTRY_COMPARE(texts(header), kZipFields);
        QQuickItem* first = nullptr;
        QTRY_VERIFY((first = find(view.get(), QStringLiteral("tableRow_0"))) != nullptr);
        QTRY_COMPARE(texts(first).value(3), QStringLiteral("Holtsville 0"));
        // A line of text with its padding: many rows on the 720 px block, not four.
        QVERIFY2(first->height() < 60, qPrintable(QString::number(first->height())));
        QVERIFY2(grid->height() / first->height() > 12, qPrintable(QString::number(grid->height() / first->height())));
        for (QQuickItem* cell : first->childItems().value(0)->childItems()) {
            if (cell->inherits("QQuickText"))
                QVERIFY2(!cell->property("truncated").toBool(), qPrintable(cell->property("text").toString()));
        }
        QQuickItem* bar = find(view.get(), QStringLiteral("tableScrollBar"));
        QVERIFY(bar);
        QCOMPARE(bar->isVisible(), !editing);
        shoot(view.get(), editing ? QStringLiteral("zipcodes-editing") : QStringLiteral("zipcodes-play"));
    }

    // In play the reader reaches the last of 42,049 rows: with End after tapping a row, and by
    // dragging the scroll bar to its end after Home.
    void playReachesTheLastRow()
    {
        m_table->setDatabase(QStringLiteral("zipcodes.sqlite"));
        QQmlComponent component(m_controller->qmlEngine());
        const auto view = show(false, &component);
        QVERIFY(view);
        const WindowCloser closer(view.get());
        QQuickItem* grid = nullptr;
        QTRY_VERIFY((grid = find(view.get(), QStringLiteral("tableGrid"))) != nullptr);
        QTRY_COMPARE(grid->property("count").toInt(), kZipRows);
        QQuickItem* first = nullptr;
        QTRY_VERIFY((first = find(view.get(), QStringLiteral("tableRow_1"))) != nullptr);
        const QString last = QStringLiteral("tableRow_%1").arg(kZipRows - 1);
        const auto lastShown = [&] {
            QQuickItem* row = find(view.get(), last);
            if (!row || !row->isVisible())
                return false;
            const QRectF inGrid = row->mapRectToItem(grid, QRectF(0, 0, row->width(), row->height()));
            return inGrid.top() >= -0.5 && inGrid.bottom() <= grid->height() + 0.5;
        };
        QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier,
                          first->mapToScene(QPointF(first->width() / 2, first->height() / 2)).toPoint());
        QTRY_COMPARE(m_table->delegate()->QObject::property("currentIndex").toInt(), 1);
        QTest::keyClick(view.get(), Qt::Key_End);
        QTRY_VERIFY(lastShown());
        QTRY_COMPARE(texts(find(view.get(), last)).value(3), QStringLiteral("Holtsville %1").arg(kZipRows - 1));
        shoot(view.get(), QStringLiteral("zipcodes-end"));

        QTest::keyClick(view.get(), Qt::Key_Home);
        QTRY_VERIFY(find(view.get(), QStringLiteral("tableRow_0")) && !lastShown());
        QQuickItem* bar = find(view.get(), QStringLiteral("tableScrollBar"));
        QVERIFY(bar && bar->isVisible());
        const QPointF top = bar->mapToScene(QPointF(bar->width() / 2, 3));
        const QPointF bottom = bar->mapToScene(QPointF(bar->width() / 2, bar->height() + 40));
        QTest::mousePress(view.get(), Qt::LeftButton, Qt::NoModifier, top.toPoint());
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(view.get(), (top + (bottom - top) * step / 10.0).toPoint());
        QTest::mouseRelease(view.get(), Qt::LeftButton, Qt::NoModifier, bottom.toPoint());
        QTRY_VERIFY(lastShown());
        shoot(view.get(), QStringLiteral("zipcodes-scrollbar"));
    }

    // The block switched from the zip codes to the flights shows the flights' rows and column
    // names at once, in editing and in play, as a block connected to them at first does.
    void anotherDatabaseShowsAtOnce_data()
    {
        QTest::addColumn<bool>("editing");
        QTest::newRow("editing") << true;
        QTest::newRow("play") << false;
    }

    void anotherDatabaseShowsAtOnce()
    {
        QFETCH(bool, editing);
        m_table->setDatabase(QStringLiteral("zipcodes.sqlite"));
        QQmlComponent component(m_controller->qmlEngine());
        const auto view = show(editing, &component);
        QVERIFY(view);
        const WindowCloser closer(view.get());
        QTRY_VERIFY(find(view.get(), QStringLiteral("tableRow_0")));
        QTRY_COMPARE(texts(find(view.get(), QStringLiteral("tableRow_0"))).value(3), QStringLiteral("Holtsville 0"));

        m_table->setDatabase(QStringLiteral("flights.sqlite"));
        QTRY_COMPARE(find(view.get(), QStringLiteral("tableGrid"))->property("count").toInt(), kFlightRows);
        QTRY_COMPARE(texts(find(view.get(), QStringLiteral("tableRow_0"))),
                     (QStringList{"01/01 06:00", "-10", "400", "SAN", "SMF"}));
        QTRY_COMPARE(texts(find(view.get(), QStringLiteral("tableHeader"))), kFlightFields);
        QCOMPARE(texts(find(view.get(), QStringLiteral("tableRow_2"))).value(1), QStringLiteral("-8"));
        shoot(view.get(), editing ? QStringLiteral("switched-editing") : QStringLiteral("switched-play"));
        // Drawn, not only made: the row's text is ink on the screen.
        QTRY_VERIFY(inkIn(view->grabWindow(), find(view.get(), QStringLiteral("tableRow_2"))) > 100);

        // A query over the new database keeps its rows.
        m_table->setSqlQuery(QStringLiteral("SELECT * FROM data WHERE delay > 70"));
        QTRY_COMPARE(texts(find(view.get(), QStringLiteral("tableRow_0"))).value(1), QStringLiteral("71"));
        m_table->setSqlQuery(QString());
        m_table->setDatabase(QStringLiteral("zipcodes.sqlite"));
        QTRY_COMPARE(texts(find(view.get(), QStringLiteral("tableRow_0"))).value(3), QStringLiteral("Holtsville 0"));
    }
};

QTEST_MAIN(TableViewXvfbTest)
#include "tst_tableview_xvfb.moc"

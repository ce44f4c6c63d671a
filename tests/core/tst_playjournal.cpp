/*
 * Records changes to a small project with a CPlayJournal and checks that a rollback undoes them
 * while a discard leaves them in place. The data-driven test gets each change as a function,
 * applies it to a fresh Project and compares the generated XML from before the recording with that
 * after the rollback. The other tests look at a content's runtime list, at writes from another
 * thread or to a deleted block, and at a database file changed through SQL. The starting state is
 * built before start(), so that it is not part of what gets undone.
 */
#include "CAppPaths.h"
#include "CBlock.h"
#include "CBlockProcessor.h"
#include "CChartModel.h"
#include "CDataTableWriter.h"
#include "CDatabasesModel.h"
#include "CGenericMapModel.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CPlayJournal.h"
#include "CProject.h"
#include "CRuntimeList.h"
#include "CSqlActionsProcessor.h"
#include "CStyle.h"

#include <QDir>
#include <QSqlQuery>
#include <QtConcurrent>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// A project with one page holding a text block and a chart block.
struct Project
{
    // The project is the one member held by a smart pointer. The page and the blocks are plain
    // pointers that this struct never deletes; the constructor puts them into the project's tree.
    std::unique_ptr<CProject> project = std::make_unique<CProject>(nullptr, true);
    CPage* page = new CPage(QStringLiteral("Page"));
    CBlock* text = new CBlock(CBlock::DelegateArticle);
    CBlock* chart = new CBlock(CBlock::DelegateCharts);

    Project()
    {
        project->magazine()->insertChild(page, -1);
        page->insertChild(text, -1);
        page->insertChild(chart, -1);
        text->setTitle(QStringLiteral("Headline"));
        // Values for the rows to overwrite: this text becomes "played" in one of them, and the
        // single map point added below is at index 0, which another row moves.
        text->delegate()->setProperty("text", QStringLiteral("the author's"));
        text->processor()->mapModel()->addData(1, 2, QStringLiteral("k"), QStringLiteral("t"), QString());
    }
    QByteArray model() const { return project->generateXmlContent(); }
};

// Counts the records through the read-only connection. A failed query gives -1, which no count can
// equal, so a missing table is not mistaken for an empty one.
int rows(const QString& name)
{
    QSqlQuery query(CSqlActionsProcessor::instance()->getReadOnlyDatabase(name));
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM data")) || !query.next())
        return -1;
    return query.value(0).toInt();
}

} // namespace

using Change = std::function<void(Project&)>;
// QtTest passes column values through the meta-type system, so addColumn and QFETCH need the
// function type declared. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Change)

// The journal that play keeps: every part of the author's work that changes while it records
// comes back as it was, whoever changed it.
class TestPlayJournal : public QObject
{
    Q_OBJECT

private slots:
    void everyPartComesBack_data()
    {
        QTest::addColumn<Change>("change");
        QTest::newRow("a block's visibility") << Change([](Project& p) { p.text->setProperty("visible", false); });
        QTest::newRow("a block's place") << Change([](Project& p) { p.text->setProperty("x", 123.5); });
        QTest::newRow("a content value") << Change(
            [](Project& p) { p.text->delegate()->setProperty("text", QStringLiteral("played")); });
        QTest::newRow("an inherited style value made own") << Change(
            [](Project& p) { p.text->style()->setProperty("pageItemOpacity", 0.25); });
        QTest::newRow("an own style value made inherited") << Change([](Project& p) {
            CStyle* style = p.page->style();
            style->setProperty("pageItemOpacity", 0.5);
            // The page starts this row with an own value of 0.75, so the rollback has to get back
            // past both the inherited state and the 0.5 in between.
            style->setProperty(style->propertyIndex(QStringLiteral("pageItemOpacity")),
                               CInheritingGeneratedClass::inheritedValue());
        });
        QTest::newRow("the project's own value") << Change(
            [](Project& p) { p.project->magazine()->setSavedTime(QStringLiteral("1")); });
        QTest::newRow("map points added and moved") << Change([](Project& p) {
            CGenericMapModel* points = p.text->processor()->mapModel();
            points->addData(5, 6, QStringLiteral("new"), QString(), QString());
            points->moveItem(0, 9, 9);
            points->removeItem(1);
        });
        QTest::newRow("chart data") << Change([](Project& p) {
            CChartModel* chart = p.chart->processor()->chartModel();
            chart->setData(0, 1, QStringLiteral("99"));
            chart->setColors({QStringLiteral("#000000")});
        });
        QTest::newRow("database records") << Change([](Project& p) {
            CDatabaseInfo info;
            info.cachedFile = QStringLiteral("played.sqlite");
            p.project->magazine()->databasesModel()->registerDatabase(info, nullptr);
        });
        QTest::newRow("the same value changed twice") << Change([](Project& p) {
            // The value from before the recording has to return, not the 1.0 that the second
            // change replaced.
            p.text->setProperty("x", 1.0);
            p.text->setProperty("x", 2.0);
        });
    }

    void everyPartComesBack()
    {
        QFETCH(Change, change);
        Project project;
        // The row that ends on an inherited value needs an own one to start from, set before the
        // snapshot. The step hangs on the row's name: renaming the row away from this prefix drops
        // it silently.
        if (QByteArray(QTest::currentDataTag()).startsWith("an own style"))
            project.page->style()->setProperty("pageItemOpacity", 0.75);
        const QByteArray before = project.model();
        CPlayJournal journal;
        journal.start();
        change(project);
        // A change that leaves the XML as it was would let the comparison below pass without
        // anything having been undone.
        QVERIFY(project.model() != before);
        QVERIFY(journal.rollback() > 0);
        QCOMPARE(QString::fromUtf8(project.model()), QString::fromUtf8(before));
        QVERIFY(!journal.isRecording());
    }

    // What scripts make of a content's list is play's own: the views show the author's points
    // again when it ends.
    void runtimeListsEnd()
    {
        Project project;
        CRuntimeList* list = CRuntimeList::of(project.text->delegate(), project.text->processor()->mapModel());
        CPlayJournal journal;
        journal.start();
        list->addFile(QStringLiteral("played.png"));
        QVERIFY(list->isActive());
        journal.rollback();
        QVERIFY(!list->isActive());
        // The one item is the point from Project's constructor; played.png no longer counts.
        QCOMPARE(list->items().size(), 1);
    }

    // Discarding keeps the changes; nothing is noted once recording ended, nor from another
    // thread, nor for an object that went away meanwhile.
    void onlyWhatRecordingSaw()
    {
        Project project;
        CPlayJournal journal;
        journal.start();
        project.text->setProperty("x", 5.0);
        journal.discard();
        QVERIFY(CPlayJournal::recording() == nullptr);
        QCOMPARE(project.text->property("x").toDouble(), 5.0);

        auto* gone = new CBlock(CBlock::DelegateArticle);
        project.page->insertChild(gone, -1);
        journal.start();
        CGeneratedClass* content = project.text->delegate();
        // Waiting here keeps the order fixed: the write is over before the journal is asked for
        // its size, although it ran while recording was on.
        QtConcurrent::run([content] { content->setProperty("text", QStringLiteral("elsewhere")); }).waitForFinished();
        gone->setProperty("x", 7.0);
        // The block was appended, so it is the last child. It is deleted while its entry is still
        // in the journal, which is why the size is 1 but the rollback gives 0.
        delete project.page->takeChild(project.page->childCount() - 1);
        QCOMPARE(journal.size(), 1);
        QCOMPARE(journal.rollback(), 0);
        project.text->setProperty("x", 6.0);
        QCOMPARE(journal.size(), 0);
        QCOMPARE(project.text->property("x").toDouble(), 6.0);
        QCOMPARE(content->property("text").toString(), QStringLiteral("elsewhere"));
    }

    // Rows that SQL wrote while recording, and a table it made, are gone after the rollback;
    // the connections work on the author's file again.
    void databaseFilesComeBack()
    {
        const QString name = QStringLiteral("journal.sqlite");
        QString error;
        QVERIFY2(CDataTableWriter::writeFile(CAppPaths::databasesPath() + name, {QStringLiteral("name")}, {},
                                             {{QStringLiteral("a")}, {QStringLiteral("b")}}, &error),
                 qPrintable(error));
        Project project;
        CDatabaseInfo info;
        info.cachedFile = name;
        CSqlActionsProcessor::instance()->registerDatabase(info, nullptr);
        QCOMPARE(rows(name), 2);

        CPlayJournal journal;
        journal.start();
        {
            // The inner scope destroys this query before the rollback, so that it holds no
            // statement open on the file while that is put back.
            QSqlQuery query(CSqlActionsProcessor::instance()->getDatabase(name));
            QVERIFY(query.exec(QStringLiteral("INSERT INTO data (name) VALUES ('c')")));
            QVERIFY(query.exec(QStringLiteral("DELETE FROM data WHERE name = 'a'")));
            QVERIFY(query.exec(QStringLiteral("CREATE TABLE extra (x)")));
        }
        // Two rows, one added and one deleted, still make two. The count cannot tell the states
        // apart, so the names are compared below: b and c without the rollback, a and b with it.
        QCOMPARE(rows(name), 2);
        journal.rollback();
        QCOMPARE(rows(name), 2);
        QSqlQuery check(CSqlActionsProcessor::instance()->getReadOnlyDatabase(name));
        QVERIFY(check.exec(QStringLiteral("SELECT name FROM data ORDER BY name")));
        QStringList names;
        while (check.next())
            names << check.value(0).toString();
        QCOMPARE(names, QStringList({"a", "b"}));
        QVERIFY(!CSqlActionsProcessor::instance()->getReadOnlyDatabase(name).tables().contains(QStringLiteral("extra")));
        QVERIFY(QDir(CAppPaths::databasesPath()).entryList({QStringLiteral("*.restore")}).isEmpty());
        CSqlActionsProcessor::instance()->removeConnections();
    }
};

QTEST_MAIN(TestPlayJournal)
#include "tst_playjournal.moc"

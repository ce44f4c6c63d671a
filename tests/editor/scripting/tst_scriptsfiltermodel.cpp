#include "CScriptsFilterModel.h"
#include "ScriptsFixture.h"

#include <QtTest>

// The filter between the script table and its view: which entries show for the current
// object, and the order and blanks of one source's event group.
class ScriptsFilterModelTest : public QObject
{
    Q_OBJECT

private:
    struct Filtered
    {
        ScriptsFixture f;
        CScriptsFilterModel filter;
        std::unique_ptr<QAbstractItemModelTester> tester;

        void bind(CBase* current)
        {
            f.makeModel(nullptr);
            filter.setSourceModel(f.model.get());
            filter.setSortCaseSensitivity(Qt::CaseInsensitive);
            tester = std::make_unique<QAbstractItemModelTester>(&filter,
                                                                QAbstractItemModelTester::FailureReportingMode::QtTest);
            f.model->setBase(current);
        }

        QList<uint> delays() const
        {
            QList<uint> result;
            for (int row = 0; row < filter.rowCount(); ++row)
                result.append(f.model->entryAt(filter.mapToSource(filter.index(row, 0)).row())->delay());
            return result;
        }
    };

private slots:
    void initTestCase() { CIntrospection::registerMetaTypes(); }

    void filtering()
    {
        Filtered t;
        t.f.store(t.f.entry("start", "start"));
        t.f.store(t.f.entry("box", "box"));
        t.f.store(t.f.entry("far", "far", "actionSetOpacity",
                            {CScriptArgument::createPropertyArg(t.f.n->id(), CEnums::SubObjectDelegate, "value")}));
        t.bind(nullptr);
        QCOMPARE(t.filter.rowCount(), 0);
        t.f.model->setBase(t.f.home);
        QCOMPARE(t.filter.rowCount(), 3);
        t.f.model->setBase(t.f.group);
        // Shown through the property argument that reads N inside the group; the model lists
        // it because it reaches the page.
        QCOMPARE(t.filter.rowCount(), 1);
        QCOMPARE(t.filter.property("capabilities"), t.f.model->property("capabilities"));
        t.filter.enableFilter(false);
        QCOMPARE(t.filter.rowCount(), t.f.model->rowCount());
    }

    // One source and event: 500, 0, 100 show as 0, 100, 500 whatever the order; the group's
    // Source and Event cells are blank below its first row.
    void delayOrder_data()
    {
        QTest::addColumn<int>("order");
        QTest::newRow("ascending") << int(Qt::AscendingOrder);
        QTest::newRow("descending") << int(Qt::DescendingOrder);
    }

    void delayOrder()
    {
        QFETCH(int, order);
        Filtered t;
        for (uint delay : {500u, 0u, 100u})
            t.f.store(t.f.entry("box", "box", "actionSetOpacity", {}, delay));
        t.bind(t.f.box);
        t.filter.sort(2, Qt::SortOrder(order));
        QCOMPARE(t.delays(), (QList<uint>{0, 100, 500}));
        QVERIFY(t.filter.index(0, 1).data().isValid());
        for (int row = 1; row < 3; ++row) {
            QVERIFY(!t.filter.index(row, 1).data().isValid());
            QVERIFY(!t.filter.index(row, 2).data().isValid());
            QVERIFY(!t.filter.index(row, 1).data(Qt::DecorationRole).isValid());
        }
    }

    // By Action: A ("Set opacity", delay 0) and B ("Maximize", delay 100) share source and event,
    // C ("Minimize") is another group: by delay A < B, by text B < C < A, a cycle when delay
    // comes first. The order follows the texts whatever the stored order.
    void sortIsTransitive_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::newRow("A B C") << QStringList{"A", "B", "C"};
        QTest::newRow("C B A") << QStringList{"C", "B", "A"};
        QTest::newRow("B A C") << QStringList{"B", "A", "C"};
    }

    void sortIsTransitive()
    {
        QFETCH(QStringList, stored);
        Filtered t;
        const QHash<QString, CScriptEntry> entries = {
            {"A", t.f.entry("box", "box", "actionSetOpacity", {}, 0)},
            {"B", t.f.entry("box", "box", "actionExpand", {}, 100)},
            {"C", t.f.entry("start", "start", "actionShrink", {}, 0)}};
        for (const QString& name : stored)
            t.f.store(entries.value(name));
        t.bind(t.f.home);
        t.filter.sort(4, Qt::AscendingOrder);
        QStringList texts;
        for (int row = 0; row < t.filter.rowCount(); ++row)
            texts.append(t.filter.index(row, 4).data().toString());
        QStringList sorted = texts;
        std::sort(sorted.begin(), sorted.end(),
                  [](const QString& a, const QString& b) { return a.toLower() < b.toLower(); });
        QCOMPARE(texts, sorted);
    }
};

QTEST_MAIN(ScriptsFilterModelTest)
#include "tst_scriptsfiltermodel.moc"

// The costly starts of a scene's views come one per turn of the event loop, in the order they
// were wanted, and never in the turn that wanted them.
#include "CSceneStartTurn.h"

#include <QtTest>

#include <memory>

class SceneStartTurnTest : public QObject
{
    Q_OBJECT

private slots:
    void startsComeOnePerTurn_data();
    void startsComeOnePerTurn();
    void wantedAgainWaitsAnew();
    void aLostCallAsksAgain();
};

void SceneStartTurnTest::startsComeOnePerTurn_data()
{
    QTest::addColumn<QString>("toFirst");
    // The starts that have come (of a, b, c, wanted in that order) as the first is dealt with,
    // then after each turn.
    QTest::addColumn<QStringList>("came");

    QTest::newRow("nothing: one per turn, in order") << "nothing" << QStringList{"", "a", "ab", "abc", "abc"};
    QTest::newRow("destroyed: the next takes its turn") << "destroyed" << QStringList{"", "b", "bc", "bc"};
    QTest::newRow("no longer wanted: the next takes its turn") << "unwanted" << QStringList{"", "b", "bc", "bc"};
    QTest::newRow("needed now: it comes at once, the others in turn") << "now" << QStringList{"a", "ab", "abc", "abc"};
}

void SceneStartTurnTest::startsComeOnePerTurn()
{
    QFETCH(QString, toFirst);
    QFETCH(QStringList, came);
    const QString names = QStringLiteral("abc");
    std::vector<std::unique_ptr<CSceneStartTurn>> starts;
    for (int i = 0; i < names.size(); ++i) {
        starts.push_back(std::make_unique<CSceneStartTurn>());
        starts.back()->setWanted(true);
    }
    if (toFirst == QLatin1String("destroyed"))
        starts.front().reset();
    else if (toFirst == QLatin1String("unwanted"))
        starts.front()->setWanted(false);
    else if (toFirst == QLatin1String("now"))
        starts.front()->comeNow();
    const auto cameNow = [&] {
        QString result;
        for (int i = 0; i < names.size(); ++i) {
            if (starts[i] && starts[i]->came())
                result += names.at(i);
        }
        return result;
    };
    QCOMPARE(cameNow(), came.first());
    for (int turn = 1; turn < came.size(); ++turn) {
        // One pass over the posted events is one turn of the event loop.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(cameNow(), came.at(turn));
    }
}

void SceneStartTurnTest::wantedAgainWaitsAnew()
{
    CSceneStartTurn start;
    start.setWanted(true);
    QTRY_VERIFY(start.came());
    start.setWanted(false);
    QVERIFY(!start.came());
    start.setWanted(true);
    QVERIFY(!start.came());
    QCoreApplication::sendPostedEvents();
    QVERIFY(start.came());

    // Needed now, a start not yet wanted comes at once.
    CSceneStartTurn needed;
    needed.comeNow();
    QVERIFY(needed.wanted());
    QVERIFY(needed.came());
}

// The call that gives the turns is posted to the application; one that never runs (its event
// removed, as the application object's end removes it) leaves the next start wanted asking anew,
// and the line moves on from its first.
void SceneStartTurnTest::aLostCallAsksAgain()
{
    CSceneStartTurn first;
    first.setWanted(true);
    QCoreApplication::removePostedEvents(QCoreApplication::instance(), QEvent::MetaCall);
    QCoreApplication::sendPostedEvents();
    QVERIFY(!first.came());
    CSceneStartTurn second;
    second.setWanted(true);
    QCoreApplication::sendPostedEvents();
    QVERIFY(first.came());
    QVERIFY(!second.came());
    QCoreApplication::sendPostedEvents();
    QVERIFY(second.came());
}

QTEST_GUILESS_MAIN(SceneStartTurnTest)
#include "tst_scenestartturn.moc"

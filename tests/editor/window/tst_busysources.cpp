/*
 * Replays on and off steps against CBusySources and compares the state after each one, covering
 * overlapping, doubled, unmatched and unknown sources.
 */
#include "CBusySources.h"

#include <QtTest>

// Steps "source+" and "source-" separated by blanks; the busy state after each, as "1" or "0",
// and whether the step changed it, as "!" after the digit.
class TestBusySources : public QObject
{
    Q_OBJECT

private slots:
    void steps_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("states");
        QTest::newRow("one source on and off") << "0+ 0-" << "1! 0!";
        QTest::newRow("one source ending keeps the other's busy state") << "0+ 1+ 0- 1-" << "1! 1 1 0!";
        // Tells a flag per source from a counter: a counter would stand at 1 after these steps and
        // still be busy.
        QTest::newRow("a source on twice ends with one off") << "2+ 2+ 2-" << "1! 1 0!";
        QTest::newRow("a source off that was never on changes nothing") << "1-" << "0";
        QTest::newRow("an unknown source is ignored") << "3+ -1+" << "0 0";
    }

    void steps()
    {
        QFETCH(QString, steps);
        QFETCH(QString, states);
        CBusySources busy;
        QStringList seen;
        const QStringList list = steps.split(QLatin1Char(' '));
        for (const QString& step : list) {
            // The last character is the switch and the rest the number, so "-1+" turns source -1
            // on; the minus in front is a sign.
            const bool changed = busy.set(step.chopped(1).toInt(), step.endsWith(QLatin1Char('+')));
            seen << QString::number(int(busy.busy())) + (changed ? QStringLiteral("!") : QString());
        }
        QCOMPARE(seen.join(QLatin1Char(' ')), states);
    }
};

QTEST_GUILESS_MAIN(TestBusySources)
#include "tst_busysources.moc"

/*
 * Sends CAlignRepeat two presses under a clock set by hand, which checks the 250 ms limit to the
 * millisecond without waiting.
 */
#include "CAlignRepeat.h"

#include <QtTest>

class TestAlignRepeat : public QObject
{
    Q_OBJECT

private slots:
    void press_data()
    {
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("secondKey");
        QTest::addColumn<int>("pause");
        QTest::addColumn<bool>("repeat");
        QTest::newRow("the same command within 250 ms repeats") << "actionLeft" << 0 << 249 << true;
        QTest::newRow("the same command at 250 ms does not") << "actionLeft" << 0 << 250 << false;
        QTest::newRow("another command does not") << "actionRight" << 0 << 10 << false;
        QTest::newRow("the same sender with another key does not")
            << "actionLeft" << int(Qt::Key_L) << 10 << false;
    }

    void press()
    {
        QFETCH(QString, second);
        QFETCH(int, secondKey);
        QFETCH(int, pause);
        QFETCH(bool, repeat);
        qint64 now = 1000;
        CAlignRepeat align;
        align.setClock([&now] { return now; });
        QVERIFY(!align.press(QStringLiteral("actionLeft"), 0));
        // The clock reads `now` by reference, so this moves its time: 1000 to 1249 still repeats,
        // 1000 to 1250 does not.
        now += pause;
        QCOMPARE(align.press(second, secondKey), repeat);
    }

    void firstCommandNeverRepeats()
    {
        CAlignRepeat align;
        align.setClock([] { return qint64(0); });
        // Empty command, key 0 and time 0 could pass for a zeroed starting state; the first press
        // must still not count as a repeat, while the identical second one does.
        QVERIFY(!align.press(QString(), 0));
        QVERIFY(align.press(QString(), 0));
    }
};

QTEST_GUILESS_MAIN(TestAlignRepeat)
#include "tst_alignrepeat.moc"

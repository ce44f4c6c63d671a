/*
 * Runs CCacheProgress on a real QProgressDialog and reads back its range, value and label once
 * step, total and progress are set.
 */
#include "CCacheProgress.h"

#include <QProgressDialog>
#include <QtTest>

// Lets QTest carry the enum in a QVariant for the data column and QFETCH.
Q_DECLARE_METATYPE(CCacheProgress::Step)

class TestCacheProgress : public QObject
{
    Q_OBJECT

private slots:
    void progress_data()
    {
        using Step = CCacheProgress::Step;
        QTest::addColumn<Step>("step");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("progress");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("half of the total") << Step::Saving << 200000 << 100000 << 100 << 50 << "Saving";
        QTest::newRow("the whole total") << Step::Saving << 200000 << 200000 << 100 << 100 << "Saving";
        // 250000 of 200000 would be 125 percent, but the value stops at 100. Reaching the end also
        // changes the label, which the next rows show to be special to Loading.
        QTest::newRow("a load at its end is starting")
            << Step::Loading << 200000 << 250000 << 100 << 100 << "Starting";
        QTest::newRow("a load under way is loading") << Step::Loading << 200000 << 100000 << 100 << 50 << "Loading";
        QTest::newRow("the close before a load at its end stays closing")
            << Step::ClosingProject << 200000 << 250000 << 100 << 100 << "Closing the open project";
        // A maximum of 0 makes the bar show movement without a percentage.
        QTest::newRow("no total shows activity only") << Step::Loading << 0 << 5000 << 0 << 0 << "Loading";
        QTest::newRow("a total under a thousand counts as none")
            << Step::Saving << 999 << 500 << 0 << 0 << "Saving";
    }

    void progress()
    {
        QFETCH(CCacheProgress::Step, step);
        QFETCH(int, total);
        QFETCH(int, progress);
        QFETCH(int, maximum);
        QFETCH(int, value);
        QFETCH(QString, shown);
        QProgressDialog dialog;
        // Left on, these would reset and hide the dialog at 100, before its value and label are
        // read.
        dialog.setAutoClose(false);
        dialog.setAutoReset(false);
        CCacheProgress cache;
        cache.setDialog(&dialog);
        cache.show(step);
        QVERIFY(dialog.isVisible());
        cache.setTotal(total);
        cache.setProgress(progress);
        QCOMPARE(dialog.maximum(), maximum);
        // Without a usable total there is no percentage to compare, so the value column is
        // skipped.
        if (maximum > 0)
            QCOMPARE(dialog.value(), value);
        QCOMPARE(dialog.labelText(), shown);
        cache.close();
        QVERIFY(!dialog.isVisible());
    }
};

QTEST_MAIN(TestCacheProgress)
#include "tst_cacheprogress.moc"

#include "CCacheProgress.h"

#include <QProgressDialog>
#include <QtTest>

class TestCacheProgress : public QObject
{
    Q_OBJECT

private slots:
    void progress_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("progress");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("half of the total") << "Saving" << 200000 << 100000 << 100 << 50 << "Saving";
        QTest::newRow("the whole total") << "Saving" << 200000 << 200000 << 100 << 100 << "Saving";
        QTest::newRow("a load at its end is starting")
            << "Loading" << 200000 << 250000 << 100 << 100 << "Starting";
        QTest::newRow("no total shows activity only") << "Loading" << 0 << 5000 << 0 << 0 << "Loading";
        QTest::newRow("a total under a thousand counts as none")
            << "Saving" << 999 << 500 << 0 << 0 << "Saving";
    }

    void progress()
    {
        QFETCH(QString, label);
        QFETCH(int, total);
        QFETCH(int, progress);
        QFETCH(int, maximum);
        QFETCH(int, value);
        QFETCH(QString, shown);
        QProgressDialog dialog;
        dialog.setAutoClose(false);
        dialog.setAutoReset(false);
        CCacheProgress cache;
        cache.setDialog(&dialog);
        cache.show(label);
        QVERIFY(dialog.isVisible());
        cache.setTotal(total);
        cache.setProgress(progress);
        QCOMPARE(dialog.maximum(), maximum);
        if (maximum > 0)
            QCOMPARE(dialog.value(), value);
        QCOMPARE(dialog.labelText(), shown);
        cache.close();
        QVERIFY(!dialog.isVisible());
    }
};

QTEST_MAIN(TestCacheProgress)
#include "tst_cacheprogress.moc"

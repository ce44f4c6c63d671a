#include "CFileStamp.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtTest>

// A file stamped, then changed as other programs change files: whether a save would write over
// something new.
class TestFileStamp : public QObject
{
    Q_OBJECT

    static bool write(const QString& path, const QByteArray& bytes)
    {
        // Written as the editor writes a project: a new file renamed over the old one.
        QSaveFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    }

    // Moves the file's modification time, as a later write (or `touch`) does, or back to `time`.
    static bool setTime(const QString& path, const QDateTime& time)
    {
        QFile file(path);
        return file.open(QIODevice::ReadWrite) && file.setFileTime(time, QFileDevice::FileModificationTime);
    }

private slots:
    void changedOnDisk_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("changed");
        QTest::newRow("an untouched file has not changed") << "none" << false;
        QTest::newRow("a touched file with the same bytes has not changed") << "touch" << false;
        QTest::newRow("the same bytes written anew have not changed") << "same bytes" << false;
        QTest::newRow("other bytes of the same size have changed") << "other bytes" << true;
        QTest::newRow("a longer file has changed, whatever its time says") << "longer" << true;
        QTest::newRow("a file that is gone leaves nothing to write over") << "removed" << false;
        QTest::newRow("a folder in the file's place has changed") << "folder" << true;
    }

    void changedOnDisk()
    {
        QFETCH(QString, change);
        QFETCH(bool, changed);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Shop.vxa"));
        const QByteArray mine = "PK the author's project, as opened";
        QVERIFY(write(path, mine));
        const QDateTime stampedAt = QFileInfo(path).lastModified();
        const CFileStamp stamp = CFileStamp::take(path);
        QVERIFY(!stamp.isNull());
        QCOMPARE(stamp.path(), path);

        const QDateTime later = stampedAt.addSecs(3600);
        if (change == QLatin1String("touch")) {
            QVERIFY(setTime(path, later));
        } else if (change == QLatin1String("same bytes")) {
            QVERIFY(write(path, mine));
            QVERIFY(setTime(path, later));
        } else if (change == QLatin1String("other bytes")) {
            QByteArray theirs = mine;
            theirs.replace("author's", "other's ");
            QCOMPARE(theirs.size(), mine.size());
            QVERIFY(write(path, theirs));
            QVERIFY(setTime(path, later));
        } else if (change == QLatin1String("longer")) {
            QVERIFY(write(path, mine + " and a text block of another editor"));
            QVERIFY(setTime(path, stampedAt));
        } else if (change == QLatin1String("removed")) {
            QVERIFY(QFile::remove(path));
        } else if (change == QLatin1String("folder")) {
            QVERIFY(QFile::remove(path));
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Shop.vxa")));
        }
        QCOMPARE(stamp.changedOnDisk(), changed);
    }

    void missingFileGivesNullStamp()
    {
        QTemporaryDir dir;
        const CFileStamp stamp = CFileStamp::take(dir.filePath(QStringLiteral("Never.vxa")));
        QVERIFY(stamp.isNull());
        QVERIFY(!stamp.changedOnDisk());
        QVERIFY(CFileStamp::take(dir.path()).isNull());
        QVERIFY(CFileStamp::take(QString()).isNull());
    }
};

QTEST_GUILESS_MAIN(TestFileStamp)
#include "tst_filestamp.moc"

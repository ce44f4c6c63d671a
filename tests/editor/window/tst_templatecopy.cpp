#include "CTemplateCopy.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestTemplateCopy : public QObject
{
    Q_OBJECT

private slots:
    void sameContent_data()
    {
        QTest::addColumn<QByteArray>("copy");
        QTest::addColumn<bool>("same");
        QTest::newRow("the same bytes") << QByteArray("PK template") << true;
        QTest::newRow("the same size, other bytes") << QByteArray("PK tEmplate") << false;
        QTest::newRow("another size") << QByteArray("PK template!") << false;
    }

    void sameContent()
    {
        QFETCH(QByteArray, copy);
        QFETCH(bool, same);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString original = dir.filePath(QStringLiteral("Shop.vxa"));
        const QString copied = dir.filePath(QStringLiteral("Shop_2.vxa"));
        QVERIFY(write(original, "PK template"));
        QVERIFY(write(copied, copy));
        QCOMPARE(CTemplateCopy::sameContent(copied, original), same);
    }

    void noCopyIsNotTheSame()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString original = dir.filePath(QStringLiteral("Shop.vxa"));
        QVERIFY(write(original, QByteArray()));
        QVERIFY(!CTemplateCopy::sameContent(dir.filePath(QStringLiteral("Shop_2.vxa")), original));
        // A folder of the copy's name is not a copy, even of an empty template.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Shop_3.vxa")));
        QVERIFY(!CTemplateCopy::sameContent(dir.filePath(QStringLiteral("Shop_3.vxa")), original));
    }

private:
    static bool write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }
};

QTEST_GUILESS_MAIN(TestTemplateCopy)
#include "tst_templatecopy.moc"

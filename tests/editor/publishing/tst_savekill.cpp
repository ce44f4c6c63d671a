#include "FileHash.h"
#include "CPackageCheck.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

// A real editor killed while it saves: the project file stays whole, and the next start offers
// the autosaved work back.
class TestSaveKill : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_base;

    // Runs the child to its end; its output lines.
    static QStringList run(const QStringList& arguments, int* exitCode)
    {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QStringLiteral(PROJECTFILES_CHILD), arguments);
        child.waitForFinished(180000);
        *exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
        return QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private slots:
    void initTestCase()
    {
        m_base = m_dir.filePath(QStringLiteral("base/Shop.vxa"));
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("base")));
        int code = -1;
        run({QStringLiteral("make"), m_base}, &code);
        QCOMPARE(code, 0);
        QVERIFY(QFileInfo(m_base).size() > 100 * 1000 * 1000);
    }

    void killDuringSave_data()
    {
        QTest::addColumn<QString>("moment");
        QTest::newRow("first progress report") << "first";
        QTest::newRow("half way") << "half";
        QTest::newRow("last report before finished") << "last";
    }
    void killDuringSave()
    {
        QFETCH(QString, moment);
        const QString folder = m_dir.filePath(moment);
        QVERIFY(QDir(m_dir.path()).mkpath(moment));
        const QString file = folder + QStringLiteral("/Shop.vxa");
        QVERIFY(QFile::copy(m_base, file));
        const QByteArray before = fileSha256(file);

        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QStringLiteral(PROJECTFILES_CHILD), {QStringLiteral("edit-save"), file});
        QVERIFY(child.waitForStarted());
        bool killed = false;
        QString lastLine;
        while (!killed && child.state() != QProcess::NotRunning) {
            if (!child.canReadLine() && !child.waitForReadyRead(60000))
                break;
            while (child.canReadLine() && !killed) {
                lastLine = QString::fromUtf8(child.readLine()).trimmed();
                const QStringList parts = lastLine.split(QLatin1Char(' '));
                if (parts.value(0) != QLatin1String("progress"))
                    continue;
                const qint64 pos = parts.value(1).toLongLong();
                const qint64 total = parts.value(2).toLongLong();
                const bool now = moment == QLatin1String("first") || (moment == QLatin1String("half") && pos * 2 >= total)
                                 || (moment == QLatin1String("last") && total > 0 && pos >= total);
                if (now) {
                    ::kill(pid_t(child.processId()), SIGKILL);
                    killed = true;
                }
            }
        }
        QVERIFY2(killed, qPrintable(lastLine));
        child.waitForFinished();

        // The file is never half-written: the author's bytes, or, when the packing thread got to
        // the end before the kill reached it (the progress a window shows trails the work), the
        // whole new package.
        if (moment != QLatin1String("last") && fileSha256(file) != before)
            QCOMPARE(CPackageCheck::check(file).verdict, CPackageCheck::Openable);
        // The killed session is offered back: its three edits, still belonging to its file.
        int code = -1;
        const QStringList restored = run({QStringLiteral("restore")}, &code);
        QCOMPARE(code, 0);
        QVERIFY(restored.contains(
            QStringLiteral("asked Your last session closed unexpectedly. Restore previous session?")));
        QVERIFY(restored.contains(QStringLiteral("pages 4")));
        QVERIFY(restored.contains(QStringLiteral("renamed Renamed")));
        QVERIFY2(restored.contains(QStringLiteral("title ") + file + QStringLiteral("[*] ") + QChar(0x2013)
                                   + QStringLiteral(" Quillora")),
                 qPrintable(restored.join(QLatin1Char('\n'))));
        QVERIFY(restored.contains(QStringLiteral("file ") + file));
        QVERIFY(restored.contains(QStringLiteral("modified 1")));

        // The file is whole, old or new: it opens with its tree and distinct ids.
        const QStringList checked = run({QStringLiteral("check"), file}, &code);
        QCOMPARE(code, 0);
        QVERIFY(checked.contains(QStringLiteral("unique-ids 1")));
        const QStringList pages = checked.filter(QStringLiteral("pages ")).value(0).mid(6).split(QLatin1Char(','));
        QCOMPARE(pages.size(), 4);
        QCOMPARE(QDir(folder).entryList({QStringLiteral("*.vxa")}, QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("Shop.vxa")});
    }
};

QTEST_GUILESS_MAIN(TestSaveKill)
#include "tst_savekill.moc"

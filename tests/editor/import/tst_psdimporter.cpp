/*
 * Drives the PSD importer dialog end to end with a shell script named convert standing in for the
 * image tool. Each dialog test sets up a tool folder, usually writes a script into it, and calls
 * runImporter, which operates the modal dialog from a timer and hands back what was listed,
 * selected and reported. The tests share one PSD, built once before them, and the application's
 * temp folder, whose numbered work folders are cleared before each test so that numbering starts
 * at 0 again.
 */
#include "CAppPaths.h"
#include "CPsdImporter.h"
#include "ToolTestSupport.h"

#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

using namespace ImportTest;

namespace {

// A convert wrapper in the test's tool folder: `action` follows the shebang.
void writeTool(const ToolFolder& tools, const QByteArray& action)
{
    QFile script(tools.path() + QStringLiteral("/convert"));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\n" + action + "\n");
    script.close();
    // A newly written file has no execute permission, so without this the script could not be
    // started as a program.
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// exec replaces the shell, so the tool's own exit code reaches the importer, and the quoted "$@"
// keeps arguments with spaces whole, such as the path of "two layers.psd".
const QByteArray kImageMagick = "exec /usr/bin/convert-im6.q16 \"$@\"";

// Runs the importer on `file`; once its list shows, selects the rows `pick` and presses
// "Open". A failure box is answered and its texts kept in `box`.
struct Run
{
    QStringList listed;
    QStringList selected;
    // Two entries per box: its text, then its informative text.
    QStringList box;
    QString folder;
};

Run runImporter(const QString& file, const QList<int>& pick)
{
    Run run;
    CPsdImporter importer(file, nullptr);
    QTimer watch;
    // exec() below blocks until the dialog closes, so the dialog is worked from this timer, which
    // its event loop keeps firing.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // A message box is modal over the dialog and has to be answered first. The timer keeps
        // running afterwards, so a later tick can answer another box or find the list.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            run.box << box->text() << box->informativeText();
            box->button(QMessageBox::Ok)->click();
            return;
        }
        if (importer.findChild<QStackedWidget*>()->currentIndex() != 1 || !importer.isVisible())
            return;
        // Stopped before the click so that no further tick fills `listed` twice.
        watch.stop();
        auto* list = importer.findChild<QListWidget*>(QStringLiteral("folderView"));
        for (int row = 0; row < list->count(); ++row)
            run.listed << list->item(row)->text();
        // Every row in `pick` must exist, because item() returns null for a row outside the list.
        for (int row : pick)
            list->item(row)->setSelected(true);
        importer.findChild<QPushButton*>(QStringLiteral("openButton"))->click();
    });
    watch.start(20);
    // Rejects the dialog after 60 seconds, so a run that never reaches its list ends instead of
    // hanging the test.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &importer, &QDialog::reject);
    guard.start(60000);
    importer.exec();
    run.selected = importer.selectedFiles;
    return run;
}

// Takes the name of the folder that directly holds the file: "/tmp/x/3/a.png" gives "3".
QString layerFolderOf(const QString& layer) { return QFileInfo(QFileInfo(layer).absolutePath()).fileName(); }

} // namespace

class TestPsdImporter : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_psd;

    QString path(const QString& name) const { return m_dir.path() + QLatin1Char('/') + name; }
    static QDir temp() { return CAppPaths::tempDir(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Gradients: flat colours give an indexed file that ImageMagick 6 cannot read back.
        m_psd = path("two layers.psd");
        QProcess make;
        // Three 40x30 images go into one PSD, which is why the tests can pick row 2. No shell is
        // involved, so the parentheses are passed as plain arguments.
        make.start(QStringLiteral("/usr/bin/convert-im6.q16"),
                   {"-size", "40x30", "gradient:red-blue", "(", "-size", "40x30", "gradient:green-yellow", ")", "(",
                    "-size", "40x30", "gradient:white-black", ")", m_psd});
        QVERIFY(make.waitForFinished(60000));
        QVERIFY2(QFileInfo(m_psd).size() > 0, make.readAllStandardError().constData());
    }

    // Qt Test calls this before each test function and each data row; the folder numbers expected
    // below rely on it.
    void init() { CPsdImporter::removeWorkFolders(); }

    // The layers are listed by name; the picked ones come back as absolute paths.
    void picksComeBack()
    {
        ToolFolder tools;
        writeTool(tools, kImageMagick);
        const Run run = runImporter(m_psd, {0, 2});
        QVERIFY2(run.listed.size() >= 3, qPrintable(run.listed.join(',')));
        QStringList sorted = run.listed;
        sorted.sort();
        QCOMPARE(run.listed, sorted);
        QCOMPARE(run.selected.size(), 2);
        for (int i = 0; i < 2; ++i) {
            QVERIFY(QFileInfo(run.selected.at(i)).isAbsolute());
            QVERIFY(QFileInfo::exists(run.selected.at(i)));
            // Picks 0 and 2 come back in row order, so result 0 belongs to row 0 and result 1 to
            // row 2.
            QCOMPARE(QFileInfo(run.selected.at(i)).fileName(), run.listed.at(i == 0 ? 0 : 2));
            QCOMPARE(layerFolderOf(run.selected.at(i)), QStringLiteral("0"));
        }
        QVERIFY(runImporter(m_psd, {}).selected.isEmpty());
    }

    // Each file gets a fresh folder above every numbered one; only numbered folders are cleared.
    void workFolders()
    {
        ToolFolder tools;
        writeTool(tools, kImageMagick);
        QCOMPARE(layerFolderOf(runImporter(m_psd, {0}).selected.value(0)), QStringLiteral("0"));
        // Nothing is cleared between the two runs, so folder 0 still exists and the second run
        // gets 1.
        QCOMPARE(layerFolderOf(runImporter(m_psd, {0}).selected.value(0)), QStringLiteral("1"));
        // With 0, 1 and 7 present the next run must use 8, not the free number 2. The subfolder
        // makes 7 non-empty, so clearing has to remove contents too.
        QVERIFY(temp().mkpath(QStringLiteral("7/old")));
        QVERIFY(temp().mkpath(QStringLiteral("keep")));
        QFile kept(temp().absoluteFilePath(QStringLiteral("kept.txt")));
        QVERIFY(kept.open(QIODevice::WriteOnly));
        kept.close();
        const Run run = runImporter(m_psd, {0});
        QCOMPARE(layerFolderOf(run.selected.value(0)), QStringLiteral("8"));
        // One file per listed row shows that the new folder holds this run's layers and nothing
        // else.
        QCOMPARE(QDir(temp().absoluteFilePath("8")).entryList(QDir::Files).size(), run.listed.size());
        CPsdImporter::removeWorkFolders();
        QVERIFY(!temp().exists(QStringLiteral("0")) && !temp().exists(QStringLiteral("7")));
        QVERIFY(temp().exists(QStringLiteral("keep")));
        QVERIFY(kept.exists());
        // Clearing leaves these two in place by design, so the test removes them itself.
        temp().rmdir(QStringLiteral("keep"));
        kept.remove();
    }

    // A Photoshop file is known by its ending alone, in any letter case.
    void photoshopFileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("split");
        QTest::newRow("plain") << "a.psd" << true;
        QTest::newRow("capitals") << "X.PSD" << true;
        QTest::newRow("another ending after it") << "x.psd.svg" << false;
        QTest::newRow("inside a folder name") << "/tmp/a.psd/b.png" << false;
    }

    void photoshopFileNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, split);
        QCOMPARE(CPsdImporter::isPsdFile(name), split);
    }

    // A tool that cannot start says so and imports nothing; one that ends without layers lists nothing.
    void toolFailures_data()
    {
        QTest::addColumn<QByteArray>("action");
        QTest::addColumn<bool>("install");
        QTest::addColumn<QStringList>("box");
        const QStringList missing{"Converting failed", "The image tool \"convert\" (ImageMagick) could not be started."};
        QTest::newRow("no tool at all") << QByteArray() << false << missing;
        // 127 is the status a shell gives for a command it cannot find, so it must be reported
        // just like a missing tool.
        QTest::newRow("the wrapper finds no tool") << QByteArray("exit 127") << true << missing;
        QTest::newRow("the tool gives up") << QByteArray("exit 1") << true << QStringList();
    }

    void toolFailures()
    {
        QFETCH(QByteArray, action);
        QFETCH(bool, install);
        QFETCH(QStringList, box);
        ToolFolder tools;
        if (install)
            writeTool(tools, action);
        // No rows are picked because none of these cases lists any.
        const Run run = runImporter(m_psd, {});
        QCOMPARE(run.box, box);
        QVERIFY(run.listed.isEmpty());
        QVERIFY(run.selected.isEmpty());
    }
};

QTEST_MAIN(TestPsdImporter)
#include "tst_psdimporter.moc"

/*
 * Runs CFormExport from start to end in a temporary folder and examines what it leaves on disk.
 * For each test init lays out a work folder, an output folder and a package, runExport shows the
 * form and runs the export, and cleanup wipes the folder again. The outcome is kept in m_error and
 * m_written, because the form is gone once runExport returns. Tools are replaced or hidden by
 * changing PATH, which init and cleanup restore from the value saved in initTestCase.
 */
#include "CAppPaths.h"
#include "CFormExport.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// Desktop packaging with the bundle's stand-in runtimes, the real openssl and the real zip.
class FormExportTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void form();
    void windowsArchive_data();
    void windowsArchive();
    void passPhraseGoesThroughStandardInput();
    void failureKeepsTheOlderArchive_data();
    void failureKeepsTheOlderArchive();
    void macApplication();

private:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    void write(const QString& file, const QByteArray& bytes);
    QByteArray read(const QString& file) const;
    // A folder first in PATH holding `name`, a script that runs `body`.
    void shim(const QString& name, const QString& body);
    bool runExport(const QString& target, const QString& output, const QString& renderer = QString());
    QStringList archiveEntries(const QString& archive) const;

    // Kept apart from m_dir, which cleanup empties after every test while the settings path stays
    // in use for the whole run.
    QTemporaryDir m_settingsDir;
    QTemporaryDir m_dir;
    // Ends with a slash, as file names are appended to it directly.
    QString m_temp;
    QString m_package;
    QByteArray m_packageBytes;
    // The PATH found at the start. Every change to the variable is made from this value or undone
    // with it.
    QByteArray m_path;
    QString m_error;
    QString m_written;
};

void FormExportTest::initTestCase()
{
    // Both formats are redirected before the first QSettings object is made, so clearing the
    // settings in init does not touch those of the person running the test.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsDir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
    m_path = qgetenv("PATH");
    for (const char* tool : {"openssl", "zip", "unzip"}) {
        // A skip raised in initTestCase skips the whole test class, so a machine without one of
        // these tools reports no failures.
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            QSKIP(qPrintable(QStringLiteral("%1 is not installed").arg(QLatin1String(tool))));
    }
    QVERIFY(QFile::exists(CAppPaths::resourcesPath() + QStringLiteral("appzi")));
    QVERIFY(QFile::exists(CAppPaths::resourcesPath() + QStringLiteral("runtime.key")));
}

void FormExportTest::init()
{
    QVERIFY(m_dir.isValid());
    // Drops the wrong pass phrase that a row of failureKeepsTheOlderArchive stores; otherwise
    // later exports would fail to unpack the runtime.
    QSettings().clear();
    qputenv("PATH", m_path);
    m_temp = path(QStringLiteral("t/"));
    QDir().mkpath(m_temp);
    QDir().mkpath(path(QStringLiteral("o")));
    QDir().mkpath(path(QStringLiteral("shims")));
    m_package = path(QStringLiteral("package.vxa"));
    // A SHA-512 hash has 64 bytes, so the package is 64 * 300 = 19200 bytes long. Hashing the
    // clock gives other bytes in each run, so a match cannot come from an older file.
    m_packageBytes = QCryptographicHash::hash(QByteArray::number(QDateTime::currentMSecsSinceEpoch()),
                                              QCryptographicHash::Sha512).repeated(300);
    write(m_package, m_packageBytes);
    write(m_temp + QStringLiteral("project.info"), "a:b:c:d:e:f:g");
    write(m_temp + QStringLiteral("viewer.icns"), "icns");
}

void FormExportTest::cleanup()
{
    qputenv("PATH", m_path);
    // This removes the folder itself along with its contents, so it is made again for the next
    // init, which goes on using the same m_dir.
    QDir(m_dir.path()).removeRecursively();
    QDir().mkpath(m_dir.path());
}

// The parent folder must exist already. The bytes are flushed when the QFile goes out of scope, so
// the file can be read or run once this returns.
void FormExportTest::write(const QString& file, const QByteArray& bytes)
{
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(bytes);
}

// A file that cannot be opened reads as empty, so compare the result with content that is not
// empty.
QByteArray FormExportTest::read(const QString& file) const
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

void FormExportTest::shim(const QString& name, const QString& body)
{
    const QString file = path(QStringLiteral("shims/") + name);
    write(file, QStringLiteral("#!/bin/sh\n%1\n").arg(body).toUtf8());
    // A newly written file is not executable, and the search through PATH would pass it over
    // without this permission.
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Built from m_path, not from the current value, so a second shim does not add the folder
    // twice. The real tools stay reachable behind it.
    qputenv("PATH", path(QStringLiteral("shims")).toUtf8() + ':' + m_path);
}

// Counts as success when startExport returns true and the form has also closed itself as accepted.
// A null renderer leaves the setter uncalled, whereas an empty one is passed on.
bool FormExportTest::runExport(const QString& target, const QString& output, const QString& renderer)
{
    CFormExport form(nullptr, m_temp, QCoreApplication::applicationDirPath(), m_package, output, QString(),
                     m_temp + QStringLiteral("project.info"));
    if (!renderer.isNull())
        form.setVideoRenderer(renderer);
    form.setModal(true);
    // Shown without exec, which would block here in an event loop of its own before startExport
    // could be called.
    form.show();
    const bool done = form.startExport(target);
    m_error = form.errorText();
    m_written = form.writtenPath();
    if (form.isVisible() || form.result() != QDialog::Accepted)
        return false;
    return done;
}

QStringList FormExportTest::archiveEntries(const QString& archive) const
{
    QProcess unzip;
    // This mode of unzip prints bare entry names, one to a line. They are sorted because their
    // order in the archive does not matter to the tests.
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-Z1"), archive});
    unzip.waitForFinished(60000);
    QStringList entries = QString::fromUtf8(unzip.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    entries.sort();
    return entries;
}

void FormExportTest::form()
{
    CFormExport form(nullptr, m_temp, QString(), QString(), QString(), QString(), QString());
    QCOMPARE(form.objectName(), QStringLiteral("CFormExport"));
    QCOMPARE(form.size(), QSize(256, 107));
    QCOMPARE(form.windowTitle(), QStringLiteral("Exporting project"));
    auto* label = form.findChild<QLabel*>(QStringLiteral("label"));
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("Exporting project... This may take a few minutes."));
    auto* buttons = form.findChild<QWidget*>(QStringLiteral("buttonBox"));
    // The form is never shown here, so isVisible would be false for every child; isHidden asks
    // about the box itself.
    QVERIFY(buttons && buttons->isHidden());
}

void FormExportTest::windowsArchive_data()
{
    QTest::addColumn<QString>("renderer");
    QTest::addColumn<QString>("marker");
    QTest::newRow("DirectShow selects its media service") << "DirectShow" << "Resources/media_directshow";
    QTest::newRow("another letter case does not") << "directshow" << "Resources/media_wmf";
    // An empty string is not a null one: this row calls setVideoRenderer with "", while the next
    // leaves the form at its own default.
    QTest::newRow("an empty renderer gives WMF") << "" << "Resources/media_wmf";
    QTest::newRow("no renderer given gives WMF") << QString() << "Resources/media_wmf";
}

void FormExportTest::windowsArchive()
{
    QFETCH(QString, renderer);
    QFETCH(QString, marker);
    const QString output = path(QStringLiteral("o/Show.exe"));
    // The archive's name is the chosen path plus ".zip", so a file already at Show.exe must
    // survive, while the older Show.exe.zip is replaced.
    write(output, "the user's own file");
    write(output + QStringLiteral(".zip"), "an older archive");
    QVERIFY2(runExport(QStringLiteral("win"), output, renderer), qPrintable(m_error));

    QCOMPARE(read(output), QByteArray("the user's own file"));
    const QString archive = output + QStringLiteral(".zip");
    QCOMPARE(m_written, archive);
    // The comparison is exact, so a stray file or a second media marker in the archive fails the
    // test as surely as a lacking one.
    QStringList expected{QStringLiteral("App.cmd"), QStringLiteral("README.txt"), QStringLiteral("Resources/"),
                         QStringLiteral("Resources/data"), QStringLiteral("Resources/project.info"), marker};
    expected.sort();
    QCOMPARE(archiveEntries(archive), expected);
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), archive, QStringLiteral("Resources/data")});
    QVERIFY(unzip.waitForFinished(60000));
    QCOMPARE(unzip.readAllStandardOutput(), m_packageBytes);
    // A finished export uses up its input: the package, the unpacked App folder and project.info
    // are gone. The icon, which this target does not pack, stays.
    QVERIFY(!QFile::exists(m_package));
    QVERIFY(!QFile::exists(m_temp + QStringLiteral("App")));
    QVERIFY(!QFile::exists(m_temp + QStringLiteral("project.info")));
    QVERIFY(QFile::exists(m_temp + QStringLiteral("viewer.icns")));
}

void FormExportTest::passPhraseGoesThroughStandardInput()
{
    // Looked up before the shim is in PATH; afterwards the search would find the shim, which would
    // then run itself without end.
    const QString real = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    const QString log = path(QStringLiteral("openssl.args"));
    // The script writes its arguments one to a line and then becomes the real openssl through
    // exec, which leaves standard input untouched for the pass phrase.
    shim(QStringLiteral("openssl"), QStringLiteral("printf '%s\\n' \"$@\" > '%1'\nexec '%2' \"$@\"").arg(log, real));
    QVERIFY2(runExport(QStringLiteral("win"), path(QStringLiteral("o/Show.exe"))), qPrintable(m_error));
    const QStringList arguments = QString::fromUtf8(read(log)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY(arguments.join(QLatin1Char(' ')).contains(QLatin1String("-pass stdin")));
    const QString phrase = CFormExport::runtimePassphrase();
    // Every string contains the empty one, so the loop below says something about the phrase only
    // if there is one.
    QVERIFY(!phrase.isEmpty());
    for (const QString& argument : arguments)
        QVERIFY(!argument.contains(phrase));
}

void FormExportTest::failureKeepsTheOlderArchive_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("step");
    QTest::newRow("openssl missing") << "openssl" << "Unpacking the player runtime failed.";
    QTest::newRow("a wrong pass phrase") << "passphrase" << "Unpacking the player runtime failed.";
    QTest::newRow("zip failing") << "zip" << "Adding the project to the archive failed.";
}

void FormExportTest::failureKeepsTheOlderArchive()
{
    QFETCH(QString, failure);
    QFETCH(QString, step);
    if (failure == QLatin1String("passphrase")) {
        QSettings().setValue(QStringLiteral("export/runtimePassphrase"), QStringLiteral("not the pass phrase"));
    } else if (failure == QLatin1String("zip")) {
        // The text on standard error has to turn up in the form's message, which is checked below
        // for "disk full".
        shim(QStringLiteral("zip"), QStringLiteral("echo 'zip I/O error: disk full' >&2\nexit 15"));
    } else {
        // A search path holding everything but openssl.
        const QString bin = path(QStringLiteral("bin"));
        QDir().mkpath(bin);
        // The tools are linked while the old PATH still holds, since findExecutable searches it.
        // Afterwards the variable names this folder alone, which leaves openssl out.
        for (const char* tool : {"zip", "sh"})
            QFile::link(QStandardPaths::findExecutable(QLatin1String(tool)), bin + QLatin1Char('/') + QLatin1String(tool));
        qputenv("PATH", bin.toUtf8());
    }
    const QString output = path(QStringLiteral("o/Show.exe"));
    write(output + QStringLiteral(".zip"), "an older archive");
    QVERIFY(!runExport(QStringLiteral("win"), output));
    // The message starts with the step that failed; details from the tool may follow it.
    QVERIFY2(m_error.startsWith(step), qPrintable(m_error));
    QCOMPARE(m_written, QString()); // nothing to point the author to
    if (failure == QLatin1String("zip"))
        QVERIFY(m_error.contains(QLatin1String("disk full")));
    QCOMPARE(read(output + QStringLiteral(".zip")), QByteArray("an older archive"));
    // Hidden files are listed as well, so a partly written archive left beside the old one would
    // show up.
    QCOMPARE(QDir(path(QStringLiteral("o"))).entryList(QDir::Files | QDir::Hidden), QStringList{"Show.exe.zip"});
}

void FormExportTest::macApplication()
{
    // A copy of the bundle's resources whose script records its arguments before it runs.
    const QString resources = path(QStringLiteral("Resources"));
    QDir().mkpath(resources);
    // Copied before the environment variable below is set, while resourcesPath still leads to the
    // bundle.
    for (const char* name : {"macta", "runtime.key", "projector.sh"})
        QVERIFY(QFile::copy(CAppPaths::resourcesPath() + QLatin1String(name), resources + QLatin1Char('/') + QLatin1String(name)));
    QFile::rename(resources + QStringLiteral("/projector.sh"), resources + QStringLiteral("/real.sh"));
    const QString log = path(QStringLiteral("projector.args"));
    // The wrapper takes the script's name and hands the same arguments to real.sh. Starting that
    // through sh means it needs no execute permission of its own.
    write(resources + QStringLiteral("/projector.sh"),
          QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\nexec sh '%2/real.sh' \"$@\"\n").arg(log, resources).toUtf8());
    QFile::setPermissions(resources + QStringLiteral("/projector.sh"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray resourcesBefore = qgetenv("QUILLORA_RESOURCES");
    qputenv("QUILLORA_RESOURCES", resources.toUtf8());
    const bool done = runExport(QStringLiteral("mac"), path(QStringLiteral("o/My.App")));
    // Restored before the result is checked, because a failing QVERIFY2 returns at once and would
    // leave the later code with the copied resources.
    qputenv("QUILLORA_RESOURCES", resourcesBefore);
    QVERIFY2(done, qPrintable(m_error));

    // The script gets the resources folder, the output path without its suffix, the bare name and
    // the work folder. From "My.App" the suffix is cut despite its capital letter, giving "My".
    QCOMPARE(QString::fromUtf8(read(log)).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
             (QStringList{resources, path(QStringLiteral("o/My")), QStringLiteral("My"), m_temp}));
    // The bundle is written with a lower-case suffix, whatever the case of the path asked for.
    QCOMPARE(m_written, path(QStringLiteral("o/My.app")));
    const QString contents = path(QStringLiteral("o/My.app/Contents/"));
    QCOMPARE(read(contents + QStringLiteral("Resources/data")), m_packageBytes);
    QCOMPARE(read(contents + QStringLiteral("Resources/project.info")), QByteArray("a:b:c:d:e:f:g"));
    QCOMPARE(read(contents + QStringLiteral("Resources/viewer.icns")), QByteArray("icns"));
    QVERIFY(QFile::exists(contents + QStringLiteral("Info.plist")));
    // Folders and hidden entries are included, so the finished bundle must be the sole thing left
    // in the output folder.
    QCOMPARE(QDir(path(QStringLiteral("o"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"My.app"});
}

QTEST_MAIN(FormExportTest)
#include "tst_formexport.moc"

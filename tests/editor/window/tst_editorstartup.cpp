/*
 * Tests the editor's start-up rules with QtTest, and the same executable doubles as a helper
 * program. Started normally, main runs the test slots, which check the project argument, the
 * file-open event and the locale choice in-process against table rows. The language test also
 * starts this executable again under another LANG; that child builds the form, prints key=value
 * lines and exits, and the parent parses them into a map to compare. The last test runs the real
 * program and reads its log until the final checkpoint shows up. Both kinds of child process
 * depend on the folder given in QUILLORA_BIN.
 */
#include "FormSetup.h"
#include "CApplicationEventFilter.h"
#include "EditorStartup.h"
#include "ui_CEditor.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QLibraryInfo>
#include <QMainWindow>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QTextStream>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <cstring>

// The editor's start-up: the project named on the command line, the user-interface
// language (also in child processes with a system language of their own) and, in the real
// program, the order of the start-up checkpoints.

namespace {

// Shared by both sides: probe passes it to the child, and main looks for it before anything else
// is set up.
const char* const kLocaleProbe = "--locale-probe";

// Empty when the variable is unset; paths built from it then start at the root, and the existence
// checks in the tests stop the run with a message.
QString binFolder() { return qEnvironmentVariable("QUILLORA_BIN"); }

// Child process mode: applies the start-up language rule the way the editor does and prints
// what it chose and what the form then shows.
int runLocaleProbe(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QLocale locale = EditorStartup::chooseLocale(QLocale::system());
    QTranslator editorTranslator;
    const QString file = EditorStartup::editorTranslationFile(binFolder(), locale);
    // A file that loads but holds no messages counts as not loaded, so the report shows 0 and a
    // row expecting "magazine_en.qm 1" fails.
    const bool editorLoaded = editorTranslator.load(file) && !editorTranslator.isEmpty();
    if (editorLoaded)
        QCoreApplication::installTranslator(&editorTranslator);
    QTranslator qtTranslator;
    const bool qtLoaded =
        qtTranslator.load(EditorStartup::qtTranslationName(locale), QLibraryInfo::location(QLibraryInfo::TranslationsPath));
    // Qt asks the translator installed last first, so this one is consulted before the editor's.
    // Both are declared before the window and so outlive it.
    QCoreApplication::installTranslator(&qtTranslator);
    // Changes what QLocale() returns but not QLocale::system(), which is why the report can print
    // the two separately.
    QLocale::setDefault(locale);

    QMainWindow window;
    Ui::CEditor form;
    // Set up only after both translators are installed, so that text lookups made here can find
    // them.
    FormSetup::setUp(form, &window);
    QTextStream out(stdout);
    // probe decodes the output as UTF-8; with the codec of the child's locale the Cyrillic texts
    // could arrive damaged.
    out.setCodec("UTF-8");
    // One key=value pair per line. Keys must stay free of '=', because probe cuts at the first
    // one; values may contain it.
    out << "system=" << QLocale::system().name() << '\n'
        << "default=" << QLocale().name() << '\n'
        << "editor=" << QFileInfo(file).fileName() << ' ' << int(editorLoaded) << '\n'
        << "qt=" << EditorStartup::qtTranslationName(locale) << ' ' << int(qtLoaded) << '\n'
        << "File=" << form.menu_File->title() << '\n'
        << "Open=" << form.actionOpen->text() << '\n'
        << "OpenIconText=" << form.actionOpen->iconText() << '\n'
        << "Widgets=" << form.buttonOpenWidgets->text() << '\n'
        << "Inspector=" << form.actionInspector->shortcut().toString(QKeySequence::PortableText) << '\n'
        << "Box=" << QApplication::translate("QApplication", "Quillora: Unable to init", "Designer") << '\n';
    return 0;
}

// Runs this executable as a child whose system language is lang and returns its report by key. An
// empty map means that the child failed to start, ran longer than a minute or ended with a
// non-zero code, so callers check for that first.
QMap<QString, QString> probe(const QString& lang)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QLocale::system() reads these before LANG.
    environment.remove(QStringLiteral("LC_ALL"));
    environment.remove(QStringLiteral("LC_NUMERIC"));
    environment.remove(QStringLiteral("LC_MESSAGES"));
    environment.remove(QStringLiteral("LANGUAGE"));
    environment.insert(QStringLiteral("LANG"), lang);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kLocaleProbe)});
    QMap<QString, QString> values;
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return values;
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const int equals = line.indexOf(QLatin1Char('='));
        // "editor=magazine_en.qm 1" has its '=' at index 6, giving key "editor" and value
        // "magazine_en.qm 1". The empty piece after the last newline gives -1 and is dropped, as
        // is a line with an empty key.
        if (equals > 0)
            values.insert(line.left(equals), line.mid(equals + 1));
    }
    return values;
}

// Counts the file-open events that reach the application.
class FileOpenCounter : public QObject
{
public:
    QStringList files;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A filter on the application object sees the events of every object in the program, so
        // the receiver is checked too.
        if (event->type() == QEvent::FileOpen && watched == qApp)
            files << static_cast<QFileOpenEvent*>(event)->file();
        // Never consumes the event, so the filter installed earlier still gets it.
        return false;
    }
};

} // namespace

// QtTest runs the private slots in declaration order and calls each slot once per row of the slot
// with the same name plus "_data". A row's values must be streamed in the order of its addColumn
// calls.
class TestEditorStartup : public QObject
{
    Q_OBJECT

private slots:
    void projectArgument_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("project");
        QTest::newRow("first match, any case") << QStringList({"Quillora", "notes.txt", "A.VXA", "b.vxa"}) << "A.VXA";
        QTest::newRow("program path alone") << QStringList({"Quillora"}) << QString();
        // The first argument is the program itself and must not be taken for a project, even when
        // it ends in the extension.
        QTest::newRow("program path with the extension") << QStringList({"/Apps/Quillora.vxa"}) << QString();
        // Near misses: another extension, the letters without a dot, and the extension not at the
        // end.
        QTest::newRow("no project among the arguments") << QStringList({"Quillora", "a.vxc", "vxa", "b.vxa.txt"})
                                                        << QString();
        QTest::newRow("path kept unchanged") << QStringList({"Quillora", "C:\\My Projects\\Tour.Vxa"})
                                             << "C:\\My Projects\\Tour.Vxa";
        // There is not even a program path to skip here, and the result must still be an empty
        // string.
        QTest::newRow("no arguments at all") << QStringList() << QString();
    }

    void projectArgument()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, project);
        QCOMPARE(EditorStartup::projectArgument(arguments), project);
    }

    // The command-line project reaches the application as one file-open event, which the
    // core's application filter turns into fileEvent once the event loop runs.
    void fileOpenEvent_data()
    {
        // The expected list serves three checks: whether an event was posted, which files the
        // counter saw and which paths the filter emitted.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("opened");
        QTest::newRow("one of three") << QStringList({"Quillora", "notes.txt", "A.VXA", "b.vxa"})
                                      << QStringList({"A.VXA"});
        QTest::newRow("program path alone") << QStringList({"Quillora"}) << QStringList();
    }

    void fileOpenEvent()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, opened);
        FileOpenCounter counter;
        CApplicationEventFilter filter;
        // The counter, installed last, sees the event first: the application filter takes it.
        qApp->installEventFilter(&filter);
        qApp->installEventFilter(&counter);
        QSignalSpy fileEvents(&filter, &CApplicationEventFilter::fileEvent);
        QCOMPARE(EditorStartup::postProjectArgument(qApp, arguments), !opened.isEmpty());
        QVERIFY(counter.files.isEmpty()); // posted, not sent
        // Delivers the posted event right away; the processEvents call after it handles whatever
        // that delivery queued in turn.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        qApp->removeEventFilter(&filter);
        qApp->removeEventFilter(&counter);
        QCOMPARE(counter.files, opened);
        // Each spy entry holds the arguments of one emission, the path being the first. Comparing
        // whole lists also catches an event that is emitted twice.
        QStringList emitted;
        for (const QList<QVariant>& call : qAsConst(fileEvents))
            emitted << call.first().toString();
        QCOMPARE(emitted, opened);
    }

    void locale_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("editorFile");
        QTest::addColumn<QString>("qtFile");
        // The editor's file name carries the language alone ("en"), Qt's the full locale name
        // ("en_US").
        QTest::newRow("English (United States)") << "en_US" << "en_US" << "/app/magazine_en.qm" << "qt_en_US";
        QTest::newRow("Russian (Russia)") << "ru_RU" << "ru_RU" << "/app/magazine_ru.qm" << "qt_ru_RU";
        QTest::newRow("German (Germany)") << "de_DE" << "en_US" << "/app/magazine_en.qm" << "qt_en_US";
        QTest::newRow("English (United Kingdom)") << "en_GB" << "en_US" << "/app/magazine_en.qm" << "qt_en_US";
        // Sharing a language is not enough: ru_UA falls back to en_US just as de_DE does; among
        // these rows only en_US and ru_RU are kept.
        QTest::newRow("Russian (Ukraine)") << "ru_UA" << "en_US" << "/app/magazine_en.qm" << "qt_en_US";
        QTest::newRow("C") << "C" << "en_US" << "/app/magazine_en.qm" << "qt_en_US";
    }

    void locale()
    {
        QFETCH(QString, system);
        QFETCH(QString, chosen);
        QFETCH(QString, editorFile);
        QFETCH(QString, qtFile);
        // Built from the row's name, so the language of the machine running the test plays no
        // part.
        const QLocale locale = EditorStartup::chooseLocale(QLocale(system));
        QCOMPARE(locale.name(), chosen);
        QCOMPARE(EditorStartup::editorTranslationFile(QStringLiteral("/app"), locale), editorFile);
        QCOMPARE(EditorStartup::qtTranslationName(locale), qtFile);
    }

    // A child process per system language: the default locale, the translation loaded and the
    // texts the form shows (translated ones follow, the form's literals stay).
    void localeInChildProcess_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("defaultLocale");
        QTest::addColumn<QString>("editorFile");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("box");
        // LANG=de_DE.UTF-8 makes the child's system locale German; the rule turns it into en_US,
        // so the English file is loaded and the texts are English.
        QTest::newRow("German") << "de_DE.UTF-8" << "en_US" << "magazine_en.qm 1" << "File" << "Open..."
                                << "Quillora: Unable to init";
        QTest::newRow("English (United Kingdom)") << "en_GB.UTF-8" << "en_US" << "magazine_en.qm 1" << "File"
                                                  << "Open..." << "Quillora: Unable to init";
        QTest::newRow("Russian") << "ru_RU.UTF-8" << "ru_RU" << "magazine_ru.qm 1" << QString::fromUtf8("Файл")
                                 << QString::fromUtf8("Открыть...") << QString::fromUtf8("Quillora: не удалось запустить");
    }

    void localeInChildProcess()
    {
        QFETCH(QString, lang);
        QFETCH(QString, defaultLocale);
        QFETCH(QString, editorFile);
        QFETCH(QString, file);
        QFETCH(QString, open);
        QFETCH(QString, box);
        // Checked before a child is started, so that unbuilt translations are reported as such and
        // not as a wrong text.
        QVERIFY2(QFile::exists(binFolder() + QStringLiteral("/magazine_en.qm")), "the translations are not built");
        const QMap<QString, QString> values = probe(lang);
        QVERIFY2(!values.isEmpty(), "the probe did not run");
        QCOMPARE(values.value("default"), defaultLocale);
        // Covers both the file name and the flag after it: 1 means that the file was loaded and
        // had messages.
        QCOMPARE(values.value("editor"), editorFile);
        QCOMPARE(values.value("File"), file);
        QCOMPARE(values.value("Open"), open);
        QCOMPARE(values.value("Box"), box);
        // Literals of the form are not translated.
        QCOMPARE(values.value("OpenIconText"), QStringLiteral("Open"));
        QCOMPARE(values.value("Widgets"), QStringLiteral("Widgets"));
        QCOMPARE(values.value("Inspector"), QStringLiteral("Ctrl+I"));
        // For Russian, Qt's own translation must have loaded as well. For English only the name is
        // compared, and the flag after the space may be 0 or 1.
        if (defaultLocale == QLatin1String("ru_RU"))
            QCOMPARE(values.value("qt"), QStringLiteral("qt_ru_RU 1"));
        else
            QVERIFY(values.value("qt").startsWith(QLatin1String("qt_en_US ")));
    }

    // The real program marks its start-up steps in this order.
    void checkpoints()
    {
        const QString program = binFolder() + QStringLiteral("/Quillora");
        QVERIFY2(QFileInfo(program).isExecutable(), qPrintable(program));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Lets the program run on a machine without a display, with Qt Quick drawing in software.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
        environment.remove(QStringLiteral("QUILLORA_CORE_FAIL_INIT"));
        // Turns on the debug messages of the category that carries the checkpoints. The message
        // pattern set next fixes the line layout that the regular expression below relies on.
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("quillora.core.startup.debug=true"));
        environment.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QStringLiteral("%{category}: %{message}"));
        QProcess process;
        process.setProcessEnvironment(environment);
        // Qt may log to standard error; merging the channels lets readAll return those lines too.
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, {QStringLiteral("notes.txt"), QStringLiteral("A.VXA")});
        QVERIFY(process.waitForStarted());
        QByteArray output;
        QElapsedTimer timer;
        timer.start();
        // Searches all the output gathered so far, so text split between two reads is still found.
        // The loop also ends after a minute or when the program exits, and the final comparison
        // then fails on the missing checkpoints.
        while (!output.contains("Startup finalized") && timer.elapsed() < 60000
               && process.state() == QProcess::Running) {
            // Waits at most half a second at a time, so the other end conditions are checked again
            // even when nothing is printed.
            process.waitForReadyRead(500);
            output += process.readAll();
        }
        // The program would go on running after its start-up, so it is ended here; its exit code
        // is not checked. Waiting for the end lets the last read collect the remaining output.
        process.kill();
        process.waitForFinished();
        output += process.readAll();

        // The window is shown as soon as it is built; the live view's scene and the docked
        // inspector (made while the view is handed over) follow before the start counts as done.
        const QStringList expected = {"App constructed",         "App translated",
                                      "Content Controller initialized", "Editor form constructed",
                                      "Editor constructed",      "Editor showed",
                                      "QuickView constructed",   "Inspector constructor called",
                                      "Inspector form constructed", "Inspector constructor finished",
                                      "Startup finalized"};
        QStringList seen;
        // "quillora.core.startup: Startup 120 ms: Editor showed" yields "Editor showed". The time
        // varies from run to run and is matched but not kept; other log lines are ignored.
        const QRegularExpression checkpoint(QStringLiteral("^quillora.core.startup: Startup \\d+ ms: (.*)$"));
        for (const QString& line : QString::fromUtf8(output).split(QLatin1Char('\n'))) {
            const QRegularExpressionMatch match = checkpoint.match(line.trimmed());
            if (match.hasMatch())
                seen << match.captured(1);
        }
        // Compares the complete lists, so a missing, extra, repeated or misplaced checkpoint fails
        // the test.
        QCOMPARE(seen, expected);
    }
};

int main(int argc, char* argv[])
{
    // Looks for the probe switch before creating a QApplication, because runLocaleProbe creates
    // its own and a process may hold only one. It also keeps the switch away from QtTest, which
    // does not know it.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], kLocaleProbe) == 0)
            return runLocaleProbe(argc, argv);
    }
    QApplication application(argc, argv);
    TestEditorStartup test;
    // Returns 0 when all tests pass and a non-zero value otherwise, which becomes the exit code.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_editorstartup.moc"

/*
 * Starts a small child program through QProcess with a CPreviewConsole attached, and compares what
 * the console logs with what the child was told to print. A message handler installed for the
 * whole run turns messages of the category "quillora.editor.preview" into "level|text" strings in
 * a static list and hands others to the handler it replaced. The run helper empties that list,
 * prepares the console, starts the child and waits for its end, so the checks see one finished
 * run. The child's arguments say what to print, in the form "kind:rest".
 */
#include "CPreviewConsole.h"

#include <QProcess>
#include <QtTest>

// The preview player's console reaches the editor's: a small Qt program in the player's place
// prints through Qt's logging and past it, and the test reads what the editor printed under
// "quillora.editor.preview".
class TestPreviewConsole : public QObject
{
    Q_OBJECT

private:
    // A Qt message handler is a plain function without an object, so the lines it gathers live in
    // a function-local static.
    static QStringList& printed()
    {
        static QStringList lines;
        return lines;
    }
    static QtMessageHandler& previous()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static void record(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (context.category && QByteArray(context.category) == "quillora.editor.preview") {
            // Indexed by QtMsgType, so the order must follow the enum's values, in which QtInfoMsg
            // is 4 and comes after QtFatalMsg, 3.
            static const char* const levels[] = {"debug", "warning", "critical", "fatal", "info"};
            printed() << QStringLiteral("%1|%2").arg(QLatin1String(levels[type]), text);
            return;
        }
        previous()(type, context, text);
    }

    // Runs the stand-in player as the editor runs its preview and waits for it to end.
    static bool run(QProcess& process, CPreviewConsole& console, const QStringList& arguments)
    {
        printed().clear();
        process.setProgram(QStringLiteral(PREVIEWCONSOLE_CHILD));
        process.setArguments(arguments);
        // Needed before every start: aNewStartBeginsAfresh runs one console twice and expects no
        // state of the first run in the second.
        console.prepareStart();
        process.start(QIODevice::ReadWrite);
        // qWaitFor keeps the event loop turning, which delivers the process's signals while the
        // child runs. A child that outlasts 20 seconds, crashes or returns anything but 0 makes
        // the run false.
        return QTest::qWaitFor([&process] { return process.state() == QProcess::NotRunning; }, 20000)
               && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(QFileInfo(QStringLiteral(PREVIEWCONSOLE_CHILD)).isExecutable());
        previous() = qInstallMessageHandler(record);
    }
    void cleanupTestCase() { qInstallMessageHandler(previous()); }

    void linesKeepTheirLevel_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("a warning stays a warning and names its category")
            << QStringList{"warning:quillora.core.script:no event \"eventTimerTrigger\""}
            << QStringList{"warning|quillora.core.script: no event \"eventTimerTrigger\""};
        // The category "default" gets no prefix, and only the first two colons of the argument
        // separate its fields: those in the text stay.
        QTest::newRow("a QML error stays a warning")
            << QStringList{"warning:default:qrc:/qml/views/MapTiles.qml:25: TypeError: Cannot read property"}
            << QStringList{"warning|qrc:/qml/views/MapTiles.qml:25: TypeError: Cannot read property"};
        QTest::newRow("a critical message stays critical") << QStringList{"critical:quillora.player:gone"}
                                                           << QStringList{"critical|quillora.player: gone"};
        QTest::newRow("information stays information") << QStringList{"info:quillora.player:started"}
                                                       << QStringList{"info|quillora.player: started"};
        QTest::newRow("a debug line stays a debug line") << QStringList{"debug:default:a step"}
                                                         << QStringList{"debug|a step"};
        // The argument holds a backslash and an n, which the child prints as a line break. The
        // category heads the first line only, yet "second" is still critical; the next message
        // sets its own level.
        QTest::newRow("every line of a message keeps its level")
            << QStringList{"critical:qml:first\\nsecond", "info:default:next"}
            << QStringList{"critical|qml: first", "critical|second", "info|next"};
        QTest::newRow("text a library printed on the error channel is a warning")
            << QStringList{"raw:ALSA lib pcm.c: unknown PCM default"}
            << QStringList{"warning|ALSA lib pcm.c: unknown PCM default"};
        QTest::newRow("text on the output channel is information") << QStringList{"out:ready"}
                                                                   << QStringList{"info|ready"};
        QTest::newRow("an unfinished last line comes out when the player ends") << QStringList{"open:the end"}
                                                                                << QStringList{"warning|the end"};
        QTest::newRow("blank lines are left out") << QStringList{"raw:", "raw:  ", "warning:default:text"}
                                                  << QStringList{"warning|text"};
        QTest::newRow("the player has the editor's environment")
            << QStringList{"env:QUILLORA_PREVIEW_CONSOLE_TEST"} << QStringList{"info|kept"};
    }

    void linesKeepTheirLevel()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, expected);
        qputenv("QUILLORA_PREVIEW_CONSOLE_TEST", "kept");
        QProcess process;
        CPreviewConsole console(&process);
        QVERIFY(run(process, console, arguments));
        qunsetenv("QUILLORA_PREVIEW_CONSOLE_TEST");
        QCOMPARE(printed(), expected);
    }

    // A line with no end in sight is passed on in pieces rather than gathered without bound.
    void aLongLineComesInPieces()
    {
        QProcess process;
        CPreviewConsole console(&process);
        QVERIFY(run(process, console, {QStringLiteral("long:40000")}));
        int total = 0;
        for (const QString& line : qAsConst(printed())) {
            QVERIFY(line.startsWith(QLatin1String("warning|x")));
            // The prefix "warning|" is 8 characters, so a recorded line of 108 holds a piece of
            // 100. An x takes one byte, so characters can be held against a limit in bytes.
            const int length = line.size() - int(qstrlen("warning|"));
            QVERIFY(length <= CPreviewConsole::maxLineBytes);
            total += length;
        }
        QCOMPARE(printed().size(), 3);
        QCOMPARE(total, 40000);
    }

    // Everything the player writes is read as it comes: every line is passed on in order and
    // nothing is left in the process's buffers.
    void nothingWaitsUnread()
    {
        QProcess process;
        CPreviewConsole console(&process);
        QVERIFY(run(process, console, {QStringLiteral("many:20000"), QStringLiteral("raw:last")}));
        QCOMPARE(printed().size(), 20001);
        QCOMPARE(printed().at(0), QStringLiteral("info|line 0"));
        QCOMPARE(printed().at(19999), QStringLiteral("info|line 19999"));
        QCOMPARE(printed().at(20000), QStringLiteral("warning|last"));
        // bytesAvailable counts only the current read channel, standard output by default, so
        // standard error is read separately.
        QCOMPARE(process.bytesAvailable(), qint64(0));
        QVERIFY(process.readAllStandardError().isEmpty());
    }

    // A second start forgets the level of the first player's last message.
    void aNewStartBeginsAfresh()
    {
        QProcess process;
        CPreviewConsole console(&process);
        QVERIFY(run(process, console, {QStringLiteral("critical:default:first")}));
        // run clears the list, so only the second child's line is expected; a level left over from
        // the first would make it critical.
        QVERIFY(run(process, console, {QStringLiteral("raw:plain")}));
        QCOMPARE(printed(), QStringList{QStringLiteral("warning|plain")});
    }
};

QTEST_GUILESS_MAIN(TestPreviewConsole)
#include "tst_previewconsole.moc"

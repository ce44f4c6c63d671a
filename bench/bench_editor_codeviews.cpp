// The user script editor's log pane and the QML highlighter on their busiest roads.
//
// Log: 100,000 CLogger::messageAdded emissions from a worker thread, half of them about a QML
// file of the cache folder, into a shown CQmlEditor; the iteration ends when the pane holds the
// 50,000 shown lines. Floor: appendPlainText of those 50,000 lines (cache address already
// removed) on a bare shown QPlainTextEdit.
// Highlighter: rehighlight() of a 10,000-line QML document. Floor: the same 41 patterns run
// with QRegExp::indexIn over the same lines, with no document.
// Run: bench/bench_editor_codeviews (QT_QUICK_BACKEND=software is set when unset).

#include "CAppPaths.h"
#include "CLogger.h"
#include "CQmSyntaxHighlighter.h"
#include "CQmlEditor.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QRegExp>
#include <QTextDocument>
#include <QThread>
#include <QtWebEngine/qtwebengineglobal.h>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Even-numbered messages are the ones about a cache file, which gives the 50,000 lines the pane
// has to show.
constexpr int kMessages = 100000;
constexpr int kLines = 10000;

struct LogMessage
{
    QString text;
    QString file;
};

// Message 108 is even, so it names user3.qml-new.qml in the cache (108 % 7 = 3) and reads ":8:
// qml: counter 108" after the address (108 % 50 = 8). The numbers are filled in before the file is
// put in front, so a percent sign in the cache path cannot be taken for a placeholder.
QVector<LogMessage> logMessages()
{
    QVector<LogMessage> messages;
    const QString cache = CAppPaths::cacheUrl();
    for (int i = 0; i < kMessages; ++i) {
        const QString file = i % 2 ? QStringLiteral("file:///elsewhere/other.qml")
                                   : cache + QStringLiteral("user%1.qml-new.qml").arg(i % 7);
        messages.append({file + QStringLiteral(":%1: qml: counter %2").arg(i % 50).arg(i), file});
    }
    return messages;
}

// The lines the pane should end up with: the file decides whether a message counts, and the cache
// address is then cut from its text. The floor appends these lines, while the editor benchmark
// needs only their number.
QStringList shownLines(const QVector<LogMessage>& messages)
{
    QStringList lines;
    const QString cache = CAppPaths::cacheUrl();
    for (const LogMessage& message : messages) {
        if (message.file.contains(cache))
            lines << QString(message.text).remove(cache);
    }
    return lines;
}

void BM_LogFloor(benchmark::State& state)
{
    const QStringList lines = shownLines(logMessages());
    QPlainTextEdit pane;
    pane.setReadOnly(true);
    pane.show();
    for (auto _ : state) {
        pane.clear();
        for (const QString& line : lines)
            pane.appendPlainText(line);
        // Lets the pane handle its pending layout and paint events within the measured time, as
        // the editor benchmark does.
        QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * lines.size());
}
BENCHMARK(BM_LogFloor)->Unit(benchmark::kMillisecond);

void BM_QmlEditorLog(benchmark::State& state)
{
    const QVector<LogMessage> messages = logMessages();
    const int expected = shownLines(messages).size();
    CQmlEditor editor(nullptr);
    editor.resize(1200, 400);
    editor.show();
    for (auto _ : state) {
        editor.clearLog();
        // The worker reads the messages by reference, so they have to outlive it; the wait() below
        // ends the thread before the iteration does.
        std::unique_ptr<QThread> worker(QThread::create([&messages] {
            for (const LogMessage& message : messages)
                emit CLogger::instance()->messageAdded(message.text, message.file);
        }));
        worker->start();
        // Both conditions are needed. The last message, 99,999, is odd and adds no line, so the
        // pane can be full while the worker is still emitting. Each pass handles events for about
        // 5 ms at most before looking again.
        while (editor.logPane()->blockCount() < expected || !worker->isFinished())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        worker->wait();
        QCoreApplication::processEvents();
    }
    if (editor.logPane()->blockCount() != expected)
        state.SkipWithError("the log pane missed lines");
    state.SetItemsProcessed(state.iterations() * expected);
}
BENCHMARK(BM_QmlEditorLog)->Unit(benchmark::kMillisecond);

QString qmlDocument()
{
    QStringList lines;
    for (int i = 0; i < kLines; ++i) {
        switch (i % 8) {
        case 0: lines << QStringLiteral("Rectangle { // block %1").arg(i); break;
        case 1: lines << QStringLiteral("    property string title: \"Item %1\" + \"!\"").arg(i); break;
        case 2: lines << QStringLiteral("    signal clicked(var target)"); break;
        case 3: lines << QStringLiteral("    function f(x) { if (x > 1) return x * 2; else return new Date(); }"); break;
        // The comment opens here and closes on the next line, so neither line can be recognised as
        // a whole comment by itself.
        case 4: lines << QStringLiteral("    /* a comment that goes on"); break;
        case 5: lines << QStringLiteral("       over two lines */ color: Qt.rgba(0.1, 0.2, 0.3, 1)"); break;
        // The address puts two slashes inside a string, so the comment pattern and the string
        // pattern both match on this line.
        case 6: lines << QStringLiteral("    Text { text: \"http://example.org\"; font.bold: true }"); break;
        default: lines << QStringLiteral("}"); break;
        }
    }
    return lines.join(QLatin1Char('\n'));
}

void BM_HighlightFloor(benchmark::State& state)
{
    const QStringList lines = qmlDocument().split(QLatin1Char('\n'));
    // These 38 entries, with var listed twice, and the three patterns added below make up the 41.
    QStringList words = {"if", "else", "for", "in", "while", "do", "continue", "break", "with", "try", "catch",
                         "finally", "switch", "case", "new", "var", "function", "return", "delete", "true",
                         "false", "void", "throw", "typeof", "const", "default", "signal", "property", "string",
                         "int", "bool", "date", "color", "url", "real", "double", "var", "variant"};
    QVector<QRegExp> patterns;
    // The word boundaries keep short words from matching inside longer ones, such as "in" inside
    // "int".
    for (const QString& word : words)
        patterns << QRegExp(QStringLiteral("\\b") + word + QStringLiteral("\\b"));
    // The string pattern is greedy: on a title line it takes everything from the first quote to
    // the last, so "Item 1" + "!" is one match.
    patterns << QRegExp(QStringLiteral("\\b[A-Z][A-Za-z]+\\b")) << QRegExp(QStringLiteral("//.*"))
             << QRegExp(QStringLiteral("\".*\""));
    qint64 matched = 0;
    for (auto _ : state) {
        for (const QString& line : lines) {
            for (QRegExp& pattern : patterns) {
                int index = pattern.indexIn(line);
                // The next search starts just past the last match. No pattern can match an empty
                // text, so the index moves forward each time and the loop ends.
                while (index >= 0) {
                    matched += pattern.matchedLength();
                    index = pattern.indexIn(line, index + pattern.matchedLength());
                }
            }
        }
    }
    // Using the sum keeps the compiler from dropping the matching as work without a result.
    benchmark::DoNotOptimize(matched);
    state.SetItemsProcessed(state.iterations() * lines.size());
}
BENCHMARK(BM_HighlightFloor)->Unit(benchmark::kMillisecond);

void BM_Rehighlight(benchmark::State& state)
{
    QTextDocument document;
    document.setPlainText(qmlDocument());
    // Attached once, before timing; each iteration then goes over the whole document again with
    // the same highlighter.
    CQmSyntaxHighlighter highlighter(&document);
    for (auto _ : state)
        highlighter.rehighlight();
    state.SetItemsProcessed(state.iterations() * document.blockCount());
}
BENCHMARK(BM_Rehighlight)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The platform is chosen when QApplication is constructed, so the variable has to be set
    // before that. A value given by the caller is kept, while an empty one counts as unset.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    // Qt WebEngine has to be initialised before the application object exists, because it sets up
    // the sharing of OpenGL contexts.
    QtWebEngine::initialize();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

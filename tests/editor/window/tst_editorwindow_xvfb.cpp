#include "Sanitized.h"
#include "TestHelpers.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

// The real program under Xvfb with a window manager: the maximised main window, its
// screenshots as test artefacts, and the box of a failed start-up.

namespace {

QString binFolder() { return qEnvironmentVariable("QUILLORA_BIN"); }

// How long the program may take to start, to its main window or to the box of a failed start.
// Beside a busy suite the sanitized program takes half a minute before its first window; the
// bound only stops a program that hangs, within the test's own time limit.
constexpr int kStartMs = TestHelpers::sanitized ? 120000 : 60000;

QString artefacts()
{
    const QString folder = qEnvironmentVariable("QUILLORA_ARTEFACTS", QDir::tempPath() + QStringLiteral("/artefacts"));
    QDir().mkpath(folder);
    return folder;
}

// Runs a tool to its end (at most `timeout` ms) and returns its standard output.
QString run(const QString& tool, const QStringList& arguments, int timeout = 15000, int* exitCode = nullptr)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(timeout)) {
        process.kill();
        process.waitForFinished();
    }
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QStringList visibleWindows(qint64 pid)
{
    return run(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--pid", QString::number(pid)})
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QSize windowSize(const QString& window)
{
    const QString shell = run(QStringLiteral("xdotool"), {"getwindowgeometry", "--shell", window});
    QSize size;
    for (const QString& line : shell.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("WIDTH=")))
            size.setWidth(line.mid(6).toInt());
        else if (line.startsWith(QLatin1String("HEIGHT=")))
            size.setHeight(line.mid(7).toInt());
    }
    return size;
}

bool waitForOutput(QProcess& process, QByteArray& output, const QByteArray& text, int timeout = kStartMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!output.contains(text) && timer.elapsed() < timeout) {
        if (process.state() != QProcess::Running)
            break;
        process.waitForReadyRead(200);
        output += process.readAll();
    }
    return output.contains(text);
}

QProcessEnvironment programEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("QUILLORA_CORE_FAIL_INIT"));
    environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    // The start-up checkpoints are debug lines, off by default.
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("quillora.core.startup.debug=true"));
    return environment;
}

// A screenshot shows a window rather than an empty screen: many colours.
QImage checkScreenshot(const QString& path)
{
    QImage image(path);
    if (image.isNull() || image.size() != QSize(1920, 1080))
        return QImage();
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 4) {
        for (int x = 0; x < image.width(); x += 4)
            colours << image.pixel(x, y);
    }
    return colours.size() > 20 ? image : QImage();
}

// The share of pixels in the rectangle that are darker (or lighter) than the limit.
double share(const QImage& image, const QRect& rect, bool dark, int limit)
{
    int count = 0;
    int total = 0;
    for (int y = rect.top(); y <= rect.bottom(); y += 2) {
        for (int x = rect.left(); x <= rect.right(); x += 2) {
            const int grey = qGray(image.pixel(x, y));
            count += dark ? grey < limit : grey > limit;
            ++total;
        }
    }
    return total ? double(count) / total : 0;
}

} // namespace

class TestEditorWindow : public QObject
{
    Q_OBJECT

private:
    TestHelpers::WindowManager m_windowManager;

private slots:
    void initTestCase()
    {
        for (const char* tool : {"openbox", "xdotool", "import"}) {
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                QFAIL(qPrintable(QStringLiteral("%1 is missing: run scripts/setup-deps.sh").arg(tool)));
        }
        QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "this test runs under Xvfb");
        const QString noWindowManager = m_windowManager.start();
        QVERIFY2(noWindowManager.isEmpty(), qPrintable(noWindowManager));
    }

    void maximisedWindow()
    {
        QProcess editor;
        editor.setProcessEnvironment(programEnvironment());
        editor.setProcessChannelMode(QProcess::MergedChannels);
        editor.start(binFolder() + QStringLiteral("/Quillora"), QStringList());
        QVERIFY(editor.waitForStarted());
        QByteArray output;
        QVERIFY2(waitForOutput(editor, output, "Startup finalized"), output.constData());

        // The top-level window is the first visible window of the program in the window tree.
        QString window;
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 20000) {
            const QStringList windows = visibleWindows(editor.processId());
            if (!windows.isEmpty() && windowSize(windows.first()).width() == 1920) {
                window = windows.first();
                break;
            }
            QTest::qWait(200);
        }
        QVERIFY2(!window.isEmpty(), "no maximised window");
        QVERIFY(windowSize(window).height() >= 1000);
        // Shot again until the top bar's icons are painted (slow builds and a loaded machine take longer).
        const QString shot = artefacts() + QStringLiteral("/editor-window.png");
        QImage image;
        QElapsedTimer painting;
        painting.start();
        do {
            QTest::qWait(1500);
            run(QStringLiteral("import"), {"-window", "root", shot});
            image = checkScreenshot(shot);
        } while ((image.isNull() || share(image, QRect(250, 40, 1000, 60), false, 180) <= 0.01)
                 && painting.elapsed() < 30000);
        QVERIFY2(!image.isNull(), qPrintable(shot));
        // The dark navigation column on the left, light icons in the dark top bar.
        QVERIFY(share(image, QRect(0, 200, 250, 700), true, 100) > 0.9);
        QVERIFY(share(image, QRect(0, 40, 1920, 60), true, 100) > 0.7);
        QVERIFY(share(image, QRect(250, 40, 1000, 60), false, 180) > 0.01);

        // View > Preview Device > iOS: a click opens File, the keys walk on from there.
        run(QStringLiteral("xdotool"), {"mousemove", "--window", window, "15", "10", "click", "1"});
        QTest::qWait(500);
        const QStringList keys = {"Right", "Right", "Right", "Right", "Right", "Right", // to View
                                  "Down", "Down", "Down", "Down", "Down", "Down", "Down", // to Preview Device
                                  "Right", "Down", "Right"};                              // into iOS
        for (const QString& key : keys) {
            run(QStringLiteral("xdotool"), {"key", key});
            QTest::qWait(150);
        }
        QTest::qWait(500);
        const QString menus = artefacts() + QStringLiteral("/editor-device-menu.png");
        run(QStringLiteral("import"), {"-window", "root", menus});
        QVERIFY2(!checkScreenshot(menus).isNull(), qPrintable(menus));

        editor.kill();
        editor.waitForFinished();
    }

    // A start-up whose core library refuses to start shows the box, no main window, and ends
    // with -1 once the box is closed.
    void initFailure()
    {
        QProcessEnvironment environment = programEnvironment();
        environment.insert(QStringLiteral("QUILLORA_CORE_FAIL_INIT"), QStringLiteral("5"));
        QProcess editor;
        editor.setProcessEnvironment(environment);
        editor.setProcessChannelMode(QProcess::MergedChannels);
        editor.start(binFolder() + QStringLiteral("/Quillora"), QStringList());
        QVERIFY(editor.waitForStarted());

        // Asked again until it shows: a search can end early on a window that went away meanwhile.
        QString box;
        QElapsedTimer waited;
        waited.start();
        while (box.isEmpty() && editor.state() == QProcess::Running && waited.elapsed() < kStartMs) {
            box = run(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name", "^Quillora: Unable to init$"})
                      .section(QLatin1Char('\n'), 0, 0);
            if (box.isEmpty())
                QTest::qWait(200);
        }
        if (box.isEmpty()) {
            QFAIL(qPrintable(QStringLiteral("no message box after %1 ms; the program printed:\n%2")
                                 .arg(waited.elapsed())
                                 .arg(QString::fromUtf8(editor.readAll()))));
        }
        QTest::qWait(500);
        QCOMPARE(visibleWindows(editor.processId()), QStringList({box}));
        run(QStringLiteral("import"), {"-window", "root", artefacts() + QStringLiteral("/editor-init-failure.png")});

        run(QStringLiteral("xdotool"), {"windowactivate", "--sync", box});
        run(QStringLiteral("xdotool"), {"key", "--window", box, "Return"});
        QVERIFY(editor.waitForFinished(20000));
        QCOMPARE(editor.exitStatus(), QProcess::NormalExit);
        QCOMPARE(editor.exitCode(), 255); // -1
        const QByteArray output = editor.readAll();
        QVERIFY(output.contains("Content Controller initialized"));
        QVERIFY(!output.contains("Editor form constructed"));
    }
};

QTEST_MAIN(TestEditorWindow)
#include "tst_editorwindow_xvfb.moc"

#include "EveryKindProject.h"
#include "JourneyEditor.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QProcessEnvironment>
#include <QtTest>

#include <algorithm>

// An author who configured no service opens a project with a block of every widget kind, looks
// at it in the editor, previews it in the player and quits: nothing the editor, the player or
// their web engine did reached past this machine, and no host name was looked up.
//
// Every process of the run carries a preload library (connection_recorder.cpp) that writes down
// each address it connects or sends to and each name it resolves; the journey reads that list
// afterwards.

namespace {

// The address of a recorded "inet" or "inet6" destination ("host:port").
QHostAddress hostOf(const QString& destination)
{
    QHostAddress address(destination.left(destination.lastIndexOf(QLatin1Char(':'))));
    bool mapped = false;
    const quint32 v4 = address.toIPv4Address(&mapped);
    return mapped ? QHostAddress(v4) : address;
}

// Whether a recorded line ("<program> <pid> <what> <family or name> [<destination>]") stays on
// this machine: local sockets, the loopback addresses, and looking up only localhost.
bool staysHere(const QString& line)
{
    const QStringList fields = line.split(QLatin1Char(' '));
    const QString what = fields.value(2);
    const QString family = fields.value(3);
    if (what == QLatin1String("resolve")) {
        const QString name = fields.mid(3).join(QLatin1Char(' '));
        return name == QLatin1String("localhost") || QHostAddress(name).isLoopback();
    }
    if (family == QLatin1String("inet") || family == QLatin1String("inet6"))
        return hostOf(fields.value(4)).isLoopback();
    // A connect that drops a datagram socket's peer names none.
    return family == QLatin1String("unix") || family == QLatin1String("netlink") || family == QLatin1String("unspec");
}

} // namespace

class JourneyOffline : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void nothingLeavesTheMachine();

private:
    QString m_file;
};

void JourneyOffline::initTestCase()
{
    Hand::startWindowManager();
    const QString folder = QDir::home().absoluteFilePath(QStringLiteral("everykind"));
    m_file = folder + QStringLiteral("/EveryKind.vxa");
    QString error;
    QVERIFY2(EveryKindProject::write(folder + QStringLiteral("/package"), m_file, &error), qPrintable(error));
}

void JourneyOffline::nothingLeavesTheMachine()
{
    const QString log = Hand::artefacts() + QStringLiteral("/connections.log");
    QFile::remove(log);
    JourneyEditor editor(QStringLiteral("editor"));
    editor.setEnvironment(QStringLiteral("LD_PRELOAD"), QStringLiteral(JOURNEY_CONNECTION_RECORDER));
    editor.setEnvironment(QStringLiteral("QUILLORA_CONNECTION_LOG"), log);
    // No service address: the test's own home has no settings, and none comes from outside.
    const QStringList variables = QProcessEnvironment::systemEnvironment().keys();
    for (const QString& name : variables) {
        if (name.startsWith(QLatin1String("QUILLORA_SERVICE_")))
            editor.setEnvironment(name, QString());
    }
    editor.start();
    QVERIFY2(editor.closeWizard(), "the wizard closes");
    QVERIFY2(editor.openProject(m_file), "the project opens");

    QVERIFY(
        editor.chooseMenu(QStringLiteral("menu_File"), {QStringLiteral("menuPreview"), QStringLiteral("actionRun")}));
    const QStringList views = {QStringLiteral("webContent"), QStringLiteral("youtubeContent"),
                               QStringLiteral("mapContent"), QStringLiteral("pdfViewerContent")};
    const ScreenEntry page = editor.waitFor(
        [&](const ScreenMap& map) {
            for (const QString& view : views) {
                if (!map.contains(QStringLiteral("item"), view))
                    return ScreenEntry{};
            }
            return map.named(QStringLiteral("item"), QStringLiteral("pageView"));
        },
        kHangMs, QStringLiteral("QuilloraPlayer"));
    QVERIFY2(!page.isNull(), "the player shows the page of every kind");
    // The heavy views stand (a video player that nobody answers gives up after ten seconds);
    // what they would ask for, they have asked for by then.
    const ScreenEntry still = editor.waitFor(
        [](const ScreenMap& map) {
            return map.contains(QStringLiteral("item"), QStringLiteral("busyFrame"))
                       ? ScreenEntry{}
                       : map.named(QStringLiteral("item"), QStringLiteral("pageView"));
        },
        kHangMs, QStringLiteral("QuilloraPlayer"));
    QVERIFY2(!still.isNull(), "every view of the page stands");
    QTest::qWait(2000);
    Hand::shot(QStringLiteral("player"));

    QVERIFY(editor.chooseMenu(QStringLiteral("menu_File"), {QStringLiteral("actionQuit")}));
    QVERIFY2(editor.waitForExit(), "the editor quits");
    QVERIFY(!editor.crashed());
    QCOMPARE(editor.exitCode(), 0);
    QFile file(log);
    QVERIFY2(file.open(QIODevice::ReadOnly), "the connections were recorded");
    const QStringList lines = QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The recorder saw both programs reach their display.
    for (const char* program : {"Quillora ", "magazine "}) {
        const bool seen = std::any_of(lines.cbegin(), lines.cend(), [&](const QString& line) {
            return line.startsWith(QLatin1String(program)) && line.contains(QLatin1String(" connect unix "));
        });
        QVERIFY2(seen, program);
    }
    QStringList outside;
    for (const QString& line : lines) {
        if (!staysHere(line) && !outside.contains(line))
            outside << line;
    }
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QLatin1Char('\n'))));

    // The 3D view warns while its textures load, for the frames before they are there.
    const QList<QRegularExpression> known = editorKnownLines()
        << QRegularExpression(QStringLiteral("^warning default: \\[Qt3DRender::GLTexture\\] No QTextureData generated"));
    const QStringList unexpected = editor.unexpectedLines(known);
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QLatin1Char('\n'))));
}

QTEST_MAIN(JourneyOffline)
#include "tst_journey_offline_xvfb.moc"

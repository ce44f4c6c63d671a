#include "CLogger.h"

#include <QtTest>

namespace {

QStringList& printed()
{
    static QStringList lines;
    return lines;
}

void collect(QtMsgType, const QMessageLogContext&, const QString& message) { printed() << message; }

} // namespace

// The console when the sound server is away: the sound page visited ten times prints each of the
// sound system's problems once, saying what it is about; the program's other lines pass as they are.
class TestSoundSystemMessages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Below the program's own relay, as the console is.
        qInstallMessageHandler(collect);
        CLogger::instance();
    }

    void aProblemIsSaidOnceARun()
    {
        printed().clear();
        for (int visit = 0; visit < 10; ++visit) {
            qWarning("PulseAudioService: pa_context_connect() failed");
            qWarning() << "Warning:" << QStringLiteral("Failed to connect: Connection refused");
            qWarning() << "GStreamer; Unable to play -" << QStringLiteral("file:///cache/%1.mp3").arg(visit);
            qWarning("A line of the program's own");
        }
        QCOMPARE(printed().size(), 3 + 10);
        QCOMPARE(printed().count(QStringLiteral("A line of the program's own")), 10);
        const QStringList sound = printed().filter(QStringLiteral("Sound: "));
        QCOMPARE(sound.size(), 3);
        QVERIFY2(sound.at(0).contains(QLatin1String("the sound server cannot be reached")), qPrintable(sound.at(0)));
        QVERIFY2(sound.at(1).contains(QLatin1String("Failed to connect: Connection refused"))
                     && sound.at(1).contains(QLatin1String("cannot reach the sound server")),
                 qPrintable(sound.at(1)));
        QVERIFY2(sound.at(2).contains(QLatin1String("cannot be played")), qPrintable(sound.at(2)));
    }
};

QTEST_GUILESS_MAIN(TestSoundSystemMessages)
#include "tst_soundsystemmessages.moc"

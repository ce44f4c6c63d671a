// The player answers what scripts ask of the program: a picked file, the page to print, quit.

#include "CAppPaths.h"
#include "CContentController.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CProject.h"
#include "CScriptAdaptor.h"
#include "CScriptEngine.h"
#include "PlayerRequests.h"

#include <QApplication>
#include <QImage>
#include <QPrinterInfo>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class PlayerRequestsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pickIsAnsweredWithACopy();
    void printWithoutPrinterSaysSo();
    void quitIsAnswered();

private:
    CProject* m_project = nullptr;
    CScriptEngine* m_engine = nullptr;
    PlayerRequests* m_requests = nullptr;
};

void PlayerRequestsTest::initTestCase()
{
    // Test mode moves the standard paths to test locations, so it is switched on before the
    // controller starts and may look them up.
    QStandardPaths::setTestModeEnabled(true);
    QCOMPARE(CContentController::init(CContentController::Player, qApp, nullptr), 0);
    m_project = CContentController::m_instance->project();
    QVERIFY(m_project->magazine()->insertChild(new CPage(QStringLiteral("Page")), -1));
    m_engine = m_project->scriptEngine();
    m_requests = new PlayerRequests(m_engine, this);
}

void PlayerRequestsTest::pickIsAnsweredWithACopy()
{
    QTemporaryDir folder;
    const QString chosen = folder.filePath(QStringLiteral("clip.png"));
    QVERIFY(QImage(2, 2, QImage::Format_RGB32).save(chosen));
    // The answer is set before the request, so nobody has to serve a file dialog.
    m_requests->setPickAnswer(chosen);
    QSignalSpy closed(m_project->magazine()->scriptAdaptor(), SIGNAL(eventPickerClosed()));
    QVERIFY(m_engine->requestFilePick(CScriptEngine::PickPhoto));
    // Counted without running the event loop: the answer has to arrive inside requestFilePick.
    QCOMPARE(closed.count(), 1);
    const QString copy = m_project->magazine()->property("incomingContent").toString();
    // The script is given the path of a copy under the downloads folder, not the chosen file.
    QVERIFY(copy.startsWith(CAppPaths::downloadsPath()));
    QVERIFY(QFile::exists(copy));
    // The copy lies outside the temporary folder, whose removal would not take it away.
    QFile::remove(copy);
}

void PlayerRequestsTest::printWithoutPrinterSaysSo()
{
    // With a default printer this refusal is not to be expected, and the blank page could really
    // be printed.
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("this machine has a default printer");
    QSignalSpy refused(m_engine, &CScriptEngine::actionRefused);
    QImage page(8, 8, QImage::Format_RGB32);
    page.fill(Qt::white);
    QVERIFY(m_engine->requestPrint(page));
    QCOMPARE(refused.count(), 1);
    // The third argument of the signal carries the reason.
    QCOMPARE(refused.at(0).at(2).toString(), QStringLiteral("no default printer"));
}

void PlayerRequestsTest::quitIsAnswered()
{
    // Answered by the player (queued to the application's quit), so not refused.
    QSignalSpy refused(m_engine, &CScriptEngine::actionRefused);
    QVERIFY(m_engine->requestQuit());
    // A refusal sent during the call would already be counted here; the queued quit waits for the
    // event loop, so the test still reaches this check.
    QCOMPARE(refused.count(), 0);
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    PlayerRequestsTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_playerrequests.moc"

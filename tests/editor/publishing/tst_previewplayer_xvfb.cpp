/*
 * Drives the editor's main window on an X display and checks the player it starts from outside:
 * its arguments and its life through /proc, its window through xdotool, its look through
 * screenshots. The tests share one fixture and one player process, so their order matters.
 * previewOfADevice saves a project and leaves a player running; later tests replace that player,
 * check that it stays or, in the last one, end it with the editor. Starting is asynchronous, so
 * runningCommandLine polls for the running state before it reads /proc.
 */
#include "ProjectFilesFixture.h"
#include "TestHelpers.h"

#include "CFormAbout.h"
#include "CVariables.h"

#include <QAction>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QProcess>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickView>
#include <QSGRendererInterface>
#include <QToolButton>
#include <QScreen>
#include <QStandardPaths>
#include <QtTest>

// Preview in the player: the real window starts the real `magazine` beside this program.
class TestPreviewPlayer : public QObject
{
    Q_OBJECT

private:
    ProjectFilesFixture f;

    QAction* action(const char* name) const { return f.editor->findChild<QAction*>(QLatin1String(name)); }
    QAction* deviceAction(const QString& name) const
    {
        for (QMenu* menu : f.editor->deviceMenus()) {
            for (QAction* entry : menu->actions()) {
                // Entries read as the name followed by a bracket. Matching " (" too keeps "Pixel
                // 8" from finding an entry such as "Pixel 8 Pro (...)".
                if (entry->text().startsWith(name + QStringLiteral(" (")))
                    return entry;
            }
        }
        return nullptr;
    }
    // 0 when no player runs, so a value above 0 also shows that one is there.
    qint64 playerPid() const { return f.editor->previewProcess().processId(); }
    static QStringList commandLine(qint64 pid)
    {
        QFile file(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QByteArray text = file.readAll();
        // The kernel ends every argument with a NUL, the last one too. Split as it stands,
        // "a\0b\0" would give a third, empty entry; just one NUL goes, so an argument that is
        // really empty still counts.
        if (text.endsWith('\0'))
            text.chop(1);
        QStringList entries;
        for (const QByteArray& entry : text.split('\0'))
            entries << QString::fromLocal8Bit(entry);
        return entries;
    }
    static bool windowShown(const QString& title)
    {
        QProcess search;
        // xdotool reads the name as a regular expression, hence the escaping. A window that exists
        // but is not yet mapped does not count.
        search.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                 QStringLiteral("--name"), QRegularExpression::escape(title)});
        return search.waitForFinished(10000) && search.exitCode() == 0 && !search.readAllStandardOutput().isEmpty();
    }
    static bool saveScreen(QWidget* window, const QString& name)
    {
        const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(window ? window->winId() : 0);
        return !shot.isNull() && shot.save(TestHelpers::artefacts() + QLatin1Char('/') + name);
    }
    // Waits for the player to be running, then for its command line to be readable.
    QStringList runningCommandLine()
    {
        if (!QTest::qWaitFor([this] { return f.editor->previewProcess().state() == QProcess::Running; }, 20000))
            return {};
        // On Unix QProcess reports Running only after the exec has succeeded, so /proc shows the
        // player's arguments, not those of the forked editor.
        return commandLine(playerPid());
    }

private slots:
    void initTestCase()
    {
        // Told here at once: windowShown would otherwise fail only after its caller's 30 seconds
        // of polling.
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QFAIL("xdotool is missing: run scripts/setup-deps.sh");
        QVERIFY2(QFileInfo::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/magazine")),
                 "the test build links the player beside the test programs");
        // Must come before the first QQuickWindow is made; the software backend draws without
        // OpenGL.
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        f.start();
        QQuickView* view = TestHelpers::editorView(CContentController::m_instance->qmlEngine(), f.editor.get());
        QCOMPARE(view->status(), QQuickView::Ready);
        f.editor->resize(1400, 900);
        f.editor->setViewer(view);
        QVERIFY(QTest::qWaitForWindowExposed(f.editor.get()));
    }
    void cleanupTestCase() { f.stop(); }

    // The live view as on a phone: its system, its shape and its mockup.
    void phoneInPortraitWithMockup()
    {
        f.build(2);
        deviceAction(QStringLiteral("iPhone 15"))->trigger();
        action("actionPortraitOrientation")->trigger();
        auto* mockup = f.editor->findChild<QAbstractButton*>(QStringLiteral("checkBoxDeviceMokcup"));
        // click toggles, so a box already checked is left alone.
        if (!mockup->isChecked())
            mockup->click();
        QVERIFY(f.editor->properties()->deviceImage());
        QCOMPARE(f.editor->findChild<QToolButton*>(QStringLiteral("buttonDeviceOs"))->toolTip(),
                 QStringLiteral("Previewed OS: iOS"));
        QVERIFY(f.editor->previewWidth() < f.editor->previewHeight());
        QTest::qWait(800);
        QVERIFY(saveScreen(f.editor.get(), QStringLiteral("device_iphone15_portrait.png")));
    }

    void aboutBoxScreenshot()
    {
        action("actionAbout")->trigger();
        // trigger has returned with the box still open; the last child of the type is taken as the
        // one just made.
        CFormAbout* about = f.editor->findChildren<CFormAbout*>().constLast();
        QVERIFY(QTest::qWaitForWindowExposed(about));
        QTest::qWait(300);
        QVERIFY(saveScreen(about, QStringLiteral("about_box.png")));
        about->close();
    }

    void previewOfADevice()
    {
        f.build(2);
        QVERIFY(f.saveAs(f.path(QStringLiteral("Preview.vxa"))));
        CMagazine* magazine = f.editor->magazine();
        // These seven values are joined with semicolons into the last argument: true gives "1",
        // and the empty user name stays as an empty field, "1;id;;mail;phone;prov;tok".
        magazine->setFirebaseAuthSigned(true);
        magazine->setFirebaseUserId(QStringLiteral("id"));
        magazine->setFirebaseUserName(QString());
        magazine->setFirebaseUserEmail(QStringLiteral("mail"));
        magazine->setFirebaseUserPhone(QStringLiteral("phone"));
        magazine->setFirebaseUserProvider(QStringLiteral("prov"));
        magazine->setFirebaseDeviceToken(QStringLiteral("tok"));
        magazine->setWindow(0);
        deviceAction(QStringLiteral("Pixel 8"))->trigger();
        // Neither the values set above nor the chosen device count as unsaved work.
        QVERIFY(f.editor->undoStack()->isClean());

        action("actionRun")->trigger();
        const QStringList entries = runningCommandLine();
        const QStringList expected = {QCoreApplication::applicationDirPath() + QStringLiteral("/magazine"),
                                      CAppPaths::cachePath() + CVariables::magazineFilename(),
                                      QString::number(f.editor->previewWidth()),
                                      QString::number(f.editor->previewHeight()),
                                      QStringLiteral("Pixel 8"),
                                      QStringLiteral("2"),
                                      QStringLiteral("0"),
                                      QStringLiteral("2"),
                                      QStringLiteral("1;id;;mail;phone;prov;tok")};
        QCOMPARE(entries.size(), 9);
        QCOMPARE(entries.mid(1), expected.mid(1));
        QVERIFY(QTest::qWaitFor([] { return windowShown(QStringLiteral("Pixel 8 - Quillora Preview")); }, 30000));
        // A mapped window may not have drawn yet, so the picture waits.
        QTest::qWait(1500);
        const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
        QVERIFY(shot.save(TestHelpers::artefacts() + QStringLiteral("/preview_player_pixel8.png")));
        QVERIFY(f.waitIdle());
    }

    void secondPreviewEndsTheFirst()
    {
        // The player left running by previewOfADevice: alone, this test has no first player.
        const qint64 first = playerPid();
        QVERIFY(first > 0);
        f.editor->magazine()->setWindow(0);
        action("actionDefault_ratio")->trigger();
        QVERIFY(action("actionDefault_ratio")->isChecked());
        // An ended process keeps its /proc entry until its parent has reaped it, so the entry's
        // absence right after trigger shows both the end and the wait.
        action("actionRun")->trigger();
        // The first player was ended, and waited for, before the next one started.
        QVERIFY(!QFileInfo::exists(QStringLiteral("/proc/%1").arg(first)));
        const QStringList entries = runningCommandLine();
        QVERIFY(playerPid() != first);
        QCOMPARE(entries.size(), 9);
        QCOMPARE(entries.at(4), QStringLiteral("Default ratio"));
        QCOMPARE(entries.at(5), QStringLiteral("0"));
        QVERIFY(f.waitIdle());
    }

    // What the player prints reaches the editor's console at the player's level: here the
    // information line its view writes as it starts, which the logging rules it inherits let out.
    void thePlayersConsoleReachesTheEditors()
    {
        // Static because a lambda used as a message handler cannot capture.
        static QStringList forwarded;
        forwarded.clear();
        static QtMessageHandler previous = nullptr;
        previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (context.category && QByteArray(context.category) == "quillora.editor.preview" && type == QtInfoMsg)
                forwarded << text;
            else
                previous(type, context, text);
        });
        // A child gets its environment when it starts, so the variable is needed only across
        // trigger and is gone for later players.
        qputenv("QT_LOGGING_RULES", "quillora.player.info=true");
        action("actionRun")->trigger();
        qunsetenv("QT_LOGGING_RULES");
        const bool seen = QTest::qWaitFor([] { return forwarded.contains(QStringLiteral("quillora.player: CNetWorkImporter started")); },
                                          30000);
        // Put back before the check, since a failing QVERIFY2 returns at once and would leave the
        // handler in place.
        qInstallMessageHandler(previous);
        QVERIFY2(seen, qPrintable(forwarded.join(QLatin1Char('\n'))));
        QVERIFY(f.waitIdle());
    }

    void untitledProjectCancelledStartsNothing()
    {
        const qint64 running = playerPid();
        f.build(0);
        f.editor->newMagazinePart2();
        f.editor->undoStack()->clear();
        QVERIFY(f.editor->projectFileName().isEmpty());
        // The empty answer cancels the file dialog that Run opens for a project without a name.
        ModalAnswerer answerer({QString()});
        action("actionRun")->trigger();
        QCOMPARE(answerer.seen.size(), 1);
        QVERIFY(answerer.seen.constFirst().fileDialog);
        // No new player: the one running before stays.
        QCOMPARE(playerPid(), running);
    }

    // Last: the editor goes, and so does its player, asked to close rather than dropped.
    void closingTheEditorEndsItsPlayer()
    {
        const qint64 player = playerPid();
        QVERIFY(player > 0);
        // Asked to close, it ends through its own event loop, not by the signal's default action.
        qRegisterMetaType<QProcess::ExitStatus>();
        // qOverload picks the signal with both arguments. The spy is made before the stop and
        // keeps its records even when the sender goes.
        QSignalSpy ended(&f.editor->previewProcess(), qOverload<int, QProcess::ExitStatus>(&QProcess::finished));
        static QStringList warnings;
        warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type != QtDebugMsg && type != QtInfoMsg)
                warnings << text;
        });
        // cleanupTestCase calls stop again, so it must bear a second call.
        f.stop();
        qInstallMessageHandler(previous);
        QVERIFY(!QFileInfo::exists(QStringLiteral("/proc/%1").arg(player)));
        QCOMPARE(ended.count(), 1);
        QCOMPARE(ended.first().at(1).value<QProcess::ExitStatus>(), QProcess::NormalExit);
        QCOMPARE(ended.first().at(0).toInt(), 0);
        // QProcess warns when it is destroyed with its process still running; no such line means
        // the player ended first.
        QVERIFY2(warnings.filter(QStringLiteral("QProcess")).isEmpty(), qPrintable(warnings.join('\n')));
    }
};

QTEST_MAIN(TestPreviewPlayer)
#include "tst_previewplayer_xvfb.moc"

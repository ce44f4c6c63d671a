#include "CProjectSession.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestProjectSession : public QObject
{
    Q_OBJECT

private slots:
    void savedUndoIndex_data()
    {
        QTest::addColumn<int>("startIndex");
        QTest::addColumn<bool>("forExport");
        QTest::addColumn<int>("endIndex");
        QTest::addColumn<bool>("moved");
        QTest::addColumn<bool>("saved");
        QTest::newRow("a save with nothing pushed meanwhile saved the stack") << 4 << false << 4 << false << true;
        QTest::newRow("an edit pushed during the save stays unsaved") << 4 << false << 5 << true << false;
        QTest::newRow("an undo during the save stays unsaved") << 4 << false << 3 << true << false;
        QTest::newRow("an edit merged into the last step during the save stays unsaved")
            << 4 << false << 4 << true << false;
        QTest::newRow("an export's package is not the project file") << 4 << true << 4 << false << false;
    }

    void savedUndoIndex()
    {
        QFETCH(int, startIndex);
        QFETCH(bool, forExport);
        QFETCH(int, endIndex);
        QFETCH(bool, moved);
        QFETCH(bool, saved);
        CProjectSession session;
        // Moves of the stack before the save are no part of it.
        session.noteEdit();
        session.saveStarted(startIndex, forExport, QStringLiteral("/work/Shop.vxa"));
        QVERIFY(session.saveRunning());
        if (moved)
            session.noteEdit();
        session.saveEnded();
        // Nor are those after it.
        session.noteEdit();
        QVERIFY(!session.saveRunning());
        QCOMPARE(session.savedUndoIndex(endIndex), saved);
    }

    void failedSaveDropsWhatWaited()
    {
        CProjectSession session;
        session.setActionOnSaved(1);
        session.setPendingDispatch({CProjectSession::DispatchKind::Recent, QStringLiteral("/p/a.vxa")});
        session.dropWaiting();
        QCOMPARE(session.takeActionOnSaved(), 0);
        QVERIFY(!session.hasPendingDispatch());
    }

    // Only a save over the open file is held against its stamp, and only while the file is
    // still the open one; a stamp of another file is not kept.
    void stampConcernsTheOpenFile_data()
    {
        QTest::addColumn<bool>("filesExist");
        QTest::newRow("files on the disk") << true;
        QTest::newRow("files not written yet") << false;
    }

    void stampConcernsTheOpenFile()
    {
        QTemporaryDir dir;
        const QString shop = dir.filePath(QStringLiteral("Shop.vxa"));
        const QString other = dir.filePath(QStringLiteral("Other.vxa"));
        const CFileStamp stamp = CFileStamp::written(shop, 12, QByteArray("hash of shop"));
        QFETCH(bool, filesExist);
        for (const QString& path : {shop, other}) {
            QFile file(path);
            QVERIFY(!filesExist || file.open(QIODevice::WriteOnly));
        }
        CProjectSession session;
        session.setFileName(shop);
        session.setFileStamp(CFileStamp::written(other, 12, QByteArray("hash of other")));
        QVERIFY(session.stampFor(other).isNull());
        session.setFileStamp(stamp);
        QCOMPARE(session.stampFor(shop).hash(), stamp.hash());
        QCOMPARE(session.stampFor(dir.path() + QStringLiteral("/./Shop.vxa")).hash(), stamp.hash());
        QVERIFY(session.stampFor(other).isNull());
        // Another file open (a Save As written, an open, a new project) leaves the old stamp behind.
        session.setFileName(other);
        QVERIFY(session.stampFor(shop).isNull());
        QVERIFY(session.stampFor(other).isNull());
        session.setFileName(shop);
        QVERIFY(session.stampFor(shop).isNull());
    }

    void waitingWorkRunsOnce()
    {
        CProjectSession session;
        session.setActionOnSaved(4);
        session.setPendingDispatch({CProjectSession::DispatchKind::Recent, QStringLiteral("/p/a.vxa")});
        session.setAfterCleanup(CProjectSession::AfterCleanup::Unpack);
        session.setVersionCheckPending(true);
        QCOMPARE(session.takeActionOnSaved(), 4);
        QCOMPARE(session.takeActionOnSaved(), 0);
        QCOMPARE(session.takePendingDispatch().path, QStringLiteral("/p/a.vxa"));
        QVERIFY(session.takePendingDispatch().kind == CProjectSession::DispatchKind::None);
        QVERIFY(session.takeAfterCleanup() == CProjectSession::AfterCleanup::Unpack);
        QVERIFY(session.takeAfterCleanup() == CProjectSession::AfterCleanup::Nothing);
        QVERIFY(session.takeVersionCheck());
        QVERIFY(!session.takeVersionCheck());
    }

    void title_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("title");
        const QString dash(QChar(0x2013));
        QTest::newRow("untitled") << QString() << QString() << QStringLiteral("New[*] %1 App").arg(dash);
        QTest::newRow("the file") << "/p/a.vxa" << QString()
                                  << QStringLiteral("/p/a.vxa[*] %1 App").arg(dash);
        QTest::newRow("a caption replaces the file and its mark")
            << "/p/a.vxa" << "Preview" << QStringLiteral("Preview %1 App").arg(dash);
    }

    void title()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, caption);
        QFETCH(QString, title);
        CProjectSession session;
        session.setFileName(fileName);
        session.setCustomCaption(caption);
        QCOMPARE(session.title(QStringLiteral("New"), QStringLiteral("App")), title);
    }

    void needsSaveQuestion_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("clean");
        QTest::addColumn<int>("pages");
        QTest::addColumn<bool>("asks");
        QTest::newRow("unsaved edits") << "/p/a.vxa" << false << 2 << true;
        QTest::newRow("a saved file") << "/p/a.vxa" << true << 2 << false;
        QTest::newRow("an untitled project with pages") << QString() << true << 2 << true;
        QTest::newRow("an untitled empty project") << QString() << true << 0 << false;
    }

    void needsSaveQuestion()
    {
        QFETCH(QString, fileName);
        QFETCH(bool, clean);
        QFETCH(int, pages);
        QFETCH(bool, asks);
        CProjectSession session;
        session.setFileName(fileName);
        QCOMPARE(session.needsSaveQuestion(clean, pages), asks);
    }
};

QTEST_GUILESS_MAIN(TestProjectSession)
#include "tst_projectsession.moc"

/*
 * Stores a collection of one audio entry on disk, empties the collection in memory and constructs
 * an editor. The count is read twice, right after construction and again once the event loop has
 * run, which shows that the load is deferred and not part of the constructor.
 */
#include "CContentController.h"
#include "CDataCollection.h"
#include "CEditor.h"
#include "ImportTestSupport.h"

#include <QSettings>
#include <QTimer>
#include <QtTest>

// The editor's part in the import collection: it loads the stored collection shortly after
// start-up, once the window exists.
class TestImportEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        CContentController::prepare(qApp, CContentController::Editor);
        QCOMPARE(CContentController::init(CContentController::Editor, qApp, nullptr), 0);
        QSettings().setValue(QStringLiteral("firstRun"), true);
    }

    void cleanupTestCase() { CContentController::shutdown(); }

    void loadsTheCollectionAfterConstruction()
    {
        const QByteArray hash = ImportTest::md5Of("fixture");
        const QString xml = QStringLiteral("<collection>\n    <item>\n        <blockType>audio</blockType>\n"
                                           "        <pathHash>%1</pathHash>\n        <pathCached></pathCached>\n"
                                           "        <valueHash>%1</valueHash>\n        <valueCached>%1.mp3</valueCached>\n"
                                           "        <valueConverted></valueConverted>\n"
                                           "        <knownTitles>song</knownTitles>\n    </item>\n</collection>\n")
                                .arg(QString::fromLatin1(hash));
        // The file must be complete before the editor exists, since the editor's deferred load
        // reads it.
        QFile file(CDataCollection::defaultFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(xml.toUtf8());
        file.close();

        CDataCollection::instance()->clear();
        CEditor editor(nullptr);
        // No events have been processed since construction, so a deferred load cannot have run
        // yet.
        QCOMPARE(CDataCollection::instance()->count(), 0);

        QTimer later;
        later.setSingleShot(true);
        QSignalSpy elapsed(&later, &QTimer::timeout);
        later.start(50);
        // Waiting runs the event loop, which lets the load happen; it has to be done by the time
        // the 50 ms timer fires.
        QVERIFY(elapsed.wait());
        QCOMPARE(CDataCollection::instance()->count(), 1);
        // Held to the end of the test, so it covers the lookup and the reading through the
        // returned pointer.
        const auto locker = CDataCollection::instance()->locker();
        const CDataCollectionValue* value
            = CDataCollection::instance()->getValueByKey(CDataCollectionKey(CBlock::DelegateAudio, hash, hash));
        QVERIFY(value);
        QCOMPARE(value->knownTitles, QStringList{"song"});
    }
};

QTEST_MAIN(TestImportEditor)
#include "tst_importeditor.moc"

/*
 * Checks address rewriting as plain function calls, and drives the import dialog through its
 * download page against servers on the local machine. Every data row gets a new dialog from init,
 * which also resets the two host variables, because some tests overwrite them for the whole
 * process. Warnings arrive in the fake editor installed as the global instance, so a failed
 * download shows up as an entry in its list instead of a box to click away. Downloads finish later
 * than the click that starts them, so tests poll for the page or the warning before checking
 * anything else.
 */
#include "../../core/LoopbackHttp.h"
#include "CDataFetcher.h"
#include "CDataServiceUrls.h"
#include "CDatabaseConverter.h"
#include "FakeEditor.h"
#include "ImportWizardFixture.h"

#include <QLineEdit>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace ImportWizard;

// Remote sources: the address rules of the configured Sheets and realtime-database hosts, and
// downloads through the converter's fetcher with their failures (a loopback server stands in).
class ImportWizardDownloadsTest : public QObject
{
    Q_OBJECT

private:
    FakeEditor m_editor;
    QTemporaryDir m_dir;
    LoopbackHttp m_server;
    // Connections are left in its queue: a client connects, sends its request and then waits until
    // its own timeout ends the transfer.
    QTcpServer m_stalled; // accepts and never answers
    // Rebuilt for each data row, so neither the page reached nor the data loaded by one row
    // carries over to the next.
    std::unique_ptr<CFormImportDatabase> m_dialog;

    CFormImportDatabase& dialog() { return *m_dialog; }
    QString pageName() { return child<QStackedWidget>(dialog(), "stackedWidget")->currentWidget()->objectName(); }
    // Goes through the same widgets a user would and may return before the transfer ends; callers
    // must wait for the settings page or a warning.
    void download(int row, const QString& url)
    {
        choose(dialog(), row);
        child<QLineEdit>(dialog(), "downloadUrl")->setText(url);
        child<QPushButton>(dialog(), "downloadFile")->click();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid() && m_server.isListening());
        // Port 0 lets the system pick a free port, which the failure rows read back through
        // serverPort().
        QVERIFY(m_stalled.listen(QHostAddress::LocalHost, 0));
        // The global instance points at a member of this object, so cleanupTestCase has to clear
        // it before the object goes.
        IEditor::instance = &m_editor;
        m_server.routes.insert("/data.csv", LoopbackRoute{200, "a;b\n1;2\n", {}});
        m_server.routes.insert("/login", LoopbackRoute{200, "<!DOCTYPE html><html><body>Sign in</body></html>", {}});
        // The key includes the query, so this route answers only if the edit address was rewritten
        // to the full export address.
        m_server.routes.insert("/spreadsheets/d/KEY/export?format=csv", LoopbackRoute{200, "x,y\n1,2\n", {}});
    }

    void cleanupTestCase() { IEditor::instance = nullptr; }

    void init()
    {
        qputenv("QUILLORA_SERVICE_SHEETS", "127.0.0.1");
        qputenv("QUILLORA_SERVICE_FIREBASE", "127.0.0.1");
        // The list outlives the dialog, and failures() expects exactly one entry in it.
        m_editor.warnings.clear();
        m_dialog = std::make_unique<CFormImportDatabase>(nullptr);
        // One second, far below the 15 seconds failures() waits, so the stalled server ends in a
        // warning within the test's limit.
        dialog().converter()->fetcher()->setTransferTimeout(1000);
        dialog().show();
    }

    void cleanup() { m_dialog.reset(); }

    // What each address becomes, and whether it may be written back to, by the configured hosts.
    void serviceAddresses_data()
    {
        QTest::addColumn<QByteArray>("sheets");
        QTest::addColumn<QByteArray>("firebase");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("rewritten");
        QTest::addColumn<bool>("writeBack");

        const QByteArray sheets = "docs.google.com";
        const QByteArray firebase = "firebaseio.com";
        QTest::newRow("sheets document key: export added")
            << sheets << firebase << "https://docs.google.com/spreadsheets/d/KEY"
            << "https://docs.google.com/spreadsheets/d/KEY/export?format=csv" << false;
        // Both the path after the key and the fragment go: "/edit#gid=0" is replaced by
        // "/export?format=csv".
        QTest::newRow("sheets edit address: cut after the key")
            << sheets << firebase << "https://docs.google.com/spreadsheets/d/KEY/edit#gid=0"
            << "https://docs.google.com/spreadsheets/d/KEY/export?format=csv" << false;
        QTest::newRow("sheets already exported")
            << sheets << firebase << "https://docs.google.com/spreadsheets/d/KEY/export?format=csv"
            << "https://docs.google.com/spreadsheets/d/KEY/export?format=csv" << false;
        QTest::newRow("sheets host without a spreadsheet path")
            << sheets << firebase << "https://docs.google.com/document/d/KEY" << "https://docs.google.com/document/d/KEY"
            << false;
        QTest::newRow("firebase without json") << sheets << firebase << "https://proj.firebaseio.com/users"
                                               << "https://proj.firebaseio.com/users.json" << true;
        QTest::newRow("firebase with json") << sheets << firebase << "https://proj.firebaseio.com/users.json"
                                            << "https://proj.firebaseio.com/users.json" << true;
        // The ending is compared with case: ".JSON" does not count as ".json", so a second ending
        // is added.
        QTest::newRow("firebase with JSON in capitals") << sheets << firebase << "https://proj.firebaseio.com/users.JSON"
                                                        << "https://proj.firebaseio.com/users.JSON.json" << true;
        // The ending belongs to the path, so it goes before the "?" and the query stays as it was.
        QTest::newRow("firebase with a query") << sheets << firebase << "https://proj.firebaseio.com/users?shallow=true"
                                               << "https://proj.firebaseio.com/users.json?shallow=true" << true;
        QTest::newRow("firebase over plain http: no write-back")
            << sheets << firebase << "http://proj.firebaseio.com/users.json" << "http://proj.firebaseio.com/users.json"
            << false;
        // The configured name must end the host; here the host ends in "evil.test", so the address
        // stays unchanged.
        QTest::newRow("host merely containing the name")
            << sheets << firebase << "https://firebaseio.com.evil.test/users" << "https://firebaseio.com.evil.test/users"
            << false;
        QTest::newRow("name in the path") << sheets << firebase << "https://evil.test/firebaseio.com/spreadsheets/d/K"
                                          << "https://evil.test/firebaseio.com/spreadsheets/d/K" << false;
        // A plain ends-with test would accept this host; the match has to begin at a dot or cover
        // the whole host.
        QTest::newRow("name ending a longer host") << sheets << firebase << "https://evilfirebaseio.com/users"
                                                   << "https://evilfirebaseio.com/users" << false;
        // The address has no port, which for https means 443, and that is not the configured 8443.
        QTest::newRow("configured port differs") << sheets << QByteArray("firebaseio.com:8443")
                                                 << "https://a.firebaseio.com/x" << "https://a.firebaseio.com/x" << false;
        // The configured value may carry a scheme as well as a port; the subdomain "a." still
        // matches.
        QTest::newRow("configured port matches") << sheets << QByteArray("https://firebaseio.com:8443")
                                                 << "https://a.firebaseio.com:8443/x"
                                                 << "https://a.firebaseio.com:8443/x.json" << true;
        QTest::newRow("nothing configured") << QByteArray() << QByteArray() << "https://proj.firebaseio.com/users"
                                            << "https://proj.firebaseio.com/users" << false;
    }

    void serviceAddresses()
    {
        QFETCH(QByteArray, sheets);
        QFETCH(QByteArray, firebase);
        QFETCH(QString, url);
        QFETCH(QString, rewritten);
        QFETCH(bool, writeBack);

        qputenv("QUILLORA_SERVICE_SHEETS", sheets);
        qputenv("QUILLORA_SERVICE_FIREBASE", firebase);
        // The two rewrites are chained, so each must pass through addresses that belong to the
        // other service; that is why one expected column serves both.
        QCOMPARE(CDataServiceUrls::sheetsExport(CDataServiceUrls::firebaseJson(url)), rewritten);
        // Asked about the expected address, so this result does not depend on the rewriting above.
        QCOMPARE(CDataServiceUrls::offersWriteBack(rewritten), writeBack);
    }

    // Downloads from the configured loopback hosts reach the settings page, rewritten where the rules say.
    void downloads_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("fetched");
        QTest::addColumn<QStringList>("headers");

        // The Sheets host is the loopback address here too, but the path is no spreadsheet path,
        // so the request goes out unchanged.
        QTest::newRow("csv") << int(Csv) << m_server.url("/data.csv") << "/data.csv" << QStringList{"a", "b"};
        QTest::newRow("sheets") << int(Sheets) << m_server.url("/spreadsheets/d/KEY/edit")
                                << "/spreadsheets/d/KEY/export?format=csv" << QStringList{"x", "y"};
    }

    void downloads()
    {
        QFETCH(int, row);
        QFETCH(QString, url);
        QFETCH(QString, fetched);
        QFETCH(QStringList, headers);

        // Only the Sheets rules here: the realtime-database host would claim every loopback address.
        qputenv("QUILLORA_SERVICE_FIREBASE", "");
        download(row, url);
        QTRY_COMPARE_WITH_TIMEOUT(pageName(), QStringLiteral("pageCsvSettings"), 10000);
        QVERIFY(dialog().isEnabled());
        // Reaching the settings page means a request was served, so last() has an entry to return.
        QCOMPARE(m_server.requests.last().path, fetched.toLatin1());
        // One source separates with a semicolon and the other with a comma; two headers from each
        // show that the right separator was used.
        QCOMPARE(dialog().converter()->csvHeaders(), headers);
        // Null, not merely empty: a download records no local source path.
        QVERIFY(dialog().databaseInfo().sourcePath.isNull());
    }

    // A file URL goes through the same road and leaves the dialog enabled.
    void fileUrl()
    {
        const QString local = writeFile(m_dir.filePath("local.csv"), "p;q\n1;2\n");
        download(Csv, QUrl::fromLocalFile(local).toString());
        QTRY_COMPARE_WITH_TIMEOUT(pageName(), QStringLiteral("pageCsvSettings"), 10000);
        QVERIFY(dialog().isEnabled());
        QVERIFY(m_editor.warnings.isEmpty());
    }

    // Failures give their reason as the warning's text and leave the dialog usable on the file page.
    void failures_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("further"); // empty: any reason

        QTest::newRow("empty address") << "" << "Please enter the url.";
        QTest::newRow("unusable address") << "ftp://127.0.0.1/x.csv" << "This url is wrong.";
        QTest::newRow("not found") << m_server.url("/missing.csv") << "";
        // The port is known by now because initTestCase runs before the data functions.
        QTest::newRow("stalled server") << QStringLiteral("http://127.0.0.1:%1/x.csv").arg(m_stalled.serverPort()) << "";
        QTest::newRow("web page without a table") << m_server.url("/login") << "";
    }

    void failures()
    {
        QFETCH(QString, url);
        QFETCH(QString, further);

        download(Csv, url);
        QTRY_COMPARE_WITH_TIMEOUT(m_editor.warnings.size(), 1, 15000);
        if (further.isEmpty())
            QVERIFY(!m_editor.warnings.first().value(0).isEmpty());
        else
            QCOMPARE(m_editor.warnings.first().value(0), further);
        // The second text stays empty, so the whole reason stands in the first one.
        QCOMPARE(m_editor.warnings.first().value(1), QString());
        QVERIFY(dialog().isEnabled());
        QCOMPARE(pageName(), QStringLiteral("pageSelectFile"));
        // Gives a late second warning about the same failure time to arrive before the count is
        // checked again.
        QTest::qWait(100);
        QCOMPARE(m_editor.warnings.size(), 1);
    }
};

// The class is declared in a source file, so its moc output has to be included below for the
// Q_OBJECT code to be built.
QTEST_MAIN(ImportWizardDownloadsTest)
#include "tst_importwizarddownloads.moc"

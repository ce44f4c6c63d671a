/*
 * Runs a table of typed addresses through CWebAddress::read and checks both of its results: the
 * returned URL and the reason text. Qt Test calls the _data slot first, then runs the slot of the
 * same name once per row, so each address passes or fails under its own name. A row either opens
 * an address or is refused with a reason. Nothing is loaded from the network; the rows only
 * compare text.
 */
#include "CWebAddress.h"

#include <QtTest>

// Addresses as an author types them into a web page block, and what the block opens for each:
// the address a browser's address bar would make of it, or why it opens nothing.
class TestWebAddress : public QObject
{
    Q_OBJECT

private slots:
    void typedAddresses_data();
    void typedAddresses();
};

void TestWebAddress::typedAddresses_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("opened"); // empty: refused
    QTest::addColumn<QString>("refusal");

    const char* const notAnAddress = "is not a web address";
    const char* const onlyWeb = "Only http and https addresses open in a web page block.";
    const char* const nothing = "No web address is given.";
    // In each row exactly one of opened and refusal is filled, and the test picks its branch by
    // opened. The rows with a colon are the subtle ones: "localhost:8765/page" must be read as
    // host and port although "localhost" could pass for a scheme, while "about:blank" must be
    // refused as a scheme.
    const struct
    {
        const char* name;
        const char* typed;
        const char* opened;
        const char* refusal;
    } rows[] = {
        {"a name and a path, as in a browser, is https", "www.example.com/guide", "https://www.example.com/guide", ""},
        {"a bare name is https", "example.test", "https://example.test", ""},
        {"a name with a port is https on that port", "www.example.com:8443/a?b=1#c",
         "https://www.example.com:8443/a?b=1#c", ""},
        {"a loopback address with a port is http", "127.0.0.1:8765/page.html", "http://127.0.0.1:8765/page.html", ""},
        {"localhost with a port is http", "localhost:8765/page", "http://localhost:8765/page", ""},
        {"localhost in capitals is http", "LOCALHOST/page", "http://localhost/page", ""},
        {"the IPv6 loopback is http", "[::1]:8080/x", "http://[::1]:8080/x", ""},
        {"a LAN address is https", "192.168.1.10/x", "https://192.168.1.10/x", ""},
        {"a name that only starts like localhost is https", "localhost.example.test/x",
         "https://localhost.example.test/x", ""},
        {"blanks around an address go", "  www.example.com/guide \n", "https://www.example.com/guide", ""},
        {"https as written", "https://example.test/a", "https://example.test/a", ""},
        {"http to this computer as written", "http://127.0.0.1:8765/page.html", "http://127.0.0.1:8765/page.html", ""},
        {"http elsewhere, written by the author, as written", "http://example.test/a", "http://example.test/a", ""},
        {"a scheme in capitals", "HTTPS://Example.test/a", "https://example.test/a", ""},
        {"nothing", "", "", nothing},
        {"blanks only", "   ", "", nothing},
        {"a file address", "file:///etc/passwd", "", onlyWeb},
        {"script", "javascript:alert(1)", "", onlyWeb},
        {"mail", "mailto:someone@example.test", "", onlyWeb},
        {"ftp", "ftp://example.test/file", "", onlyWeb},
        {"about", "about:blank", "", onlyWeb},
        {"http without its slashes has no host", "http:example.test", "", notAnAddress},
        {"a path alone has no host", "/guide/index.html", "", notAnAddress},
        {"words with blanks", "the museum guide", "", notAnAddress},
    };
    // The values are streamed in the order the columns were added above. fromLatin1 reads one
    // character per byte, so a row with text beyond Latin-1 would need another conversion.
    for (const auto& row : rows)
        QTest::newRow(row.name) << QString::fromLatin1(row.typed) << QString::fromLatin1(row.opened)
                                << QString::fromLatin1(row.refusal);
}

void TestWebAddress::typedAddresses()
{
    QFETCH(QString, typed);
    QFETCH(QString, opened);
    QFETCH(QString, refusal);
    // Starts non-empty so that a successful read has to clear it; otherwise a stale reason would
    // go unnoticed.
    QString why = QStringLiteral("left over");
    const QUrl url = CWebAddress::read(typed, &why);
    if (opened.isEmpty()) {
        QVERIFY2(!url.isValid(), qPrintable(url.toString()));
        QVERIFY2(why.contains(refusal), qPrintable(why));
        // Every string contains the empty one, so a refused row without a reason would pass the
        // check above.
        QVERIFY(!refusal.isEmpty());
    } else {
        QCOMPARE(url.toString(), opened);
        QCOMPARE(why, QString());
    }
    // The reason pointer may be left out, and the result must not depend on it.
    QCOMPARE(CWebAddress::read(typed).toString(), url.toString());
}

// The class is declared in a .cpp file, so its moc output has to be included here.
QTEST_MAIN(TestWebAddress)
#include "tst_webaddress.moc"

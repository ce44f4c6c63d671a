#include "CNetworkRules.h"

#include <QtTest>

class TestNetworkRules : public QObject
{
    Q_OBJECT

private slots:
    void loopbackHosts_data();
    void loopbackHosts();
    void scriptAddresses_data();
    void scriptAddresses();
    void scriptWritesOfAddresses_data();
    void scriptWritesOfAddresses();
};

void TestNetworkRules::loopbackHosts_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("loopback");
    QTest::newRow("localhost") << "localhost" << true;
    QTest::newRow("localhost in capitals") << "LOCALHOST" << true;
    QTest::newRow("127.0.0.1") << "127.0.0.1" << true;
    QTest::newRow("anywhere in 127/8") << "127.4.5.6" << true;
    QTest::newRow("IPv6 loopback") << "::1" << true;
    QTest::newRow("a LAN address") << "192.168.1.1" << false;
    // The whole host has to match: a test for the prefix "localhost" or "127." would accept this
    // name and the next, which DNS may point anywhere.
    QTest::newRow("a name that only starts like localhost") << "localhost.example.test" << false;
    QTest::newRow("a name that looks like an address") << "127.0.0.1.example.test" << false;
    QTest::newRow("empty") << "" << false;
}

void TestNetworkRules::loopbackHosts()
{
    QFETCH(QString, host);
    QFETCH(bool, loopback);
    QCOMPARE(CNetworkRules::isLoopbackHost(host), loopback);
}

void TestNetworkRules::scriptAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("https anywhere") << "https://example.test/a" << true;
    QTest::newRow("http to loopback") << "http://127.0.0.1:8080/x" << true;
    QTest::newRow("http to localhost") << "http://localhost/x" << true;
    QTest::newRow("http to an author's origin") << "http://author.test:8080/other/path" << true;
    QTest::newRow("http to an author's origin, default port spelled out") << "http://plain.test:80/q" << true;
    QTest::newRow("http to an author's host in capitals") << "http://PLAIN.test/q" << true;
    QTest::newRow("http to a host nobody wrote") << "http://example.test/" << false;
    QTest::newRow("http to an author's host on another port") << "http://author.test:8081/" << false;
    QTest::newRow("http to an author's host, default port") << "http://author.test/" << false;
    QTest::newRow("ftp") << "ftp://example.test/file" << false;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("no host") << "http:///x" << false;
    QTest::newRow("relative") << "/x" << false;
    QTest::newRow("empty") << "" << false;
}

void TestNetworkRules::scriptAddresses()
{
    QFETCH(QString, address);
    QFETCH(bool, allowed);
    // Five entries leave two origins: paths and outer spaces fall away, a missing port becomes 80,
    // and the https, loopback and malformed entries add nothing.
    const QSet<QString> authors = CNetworkRules::plainOrigins(
        {"http://author.test:8080/api", " http://plain.test/ ", "https://secure.test/", "http://127.0.0.1/", "not an url"});
    QCOMPARE(authors, QSet<QString>({"http://author.test:8080", "http://plain.test:80"}));
    const QString reason = CNetworkRules::refusal(QUrl(address), authors);
    QCOMPARE(reason.isEmpty(), allowed);
    // A string contains the empty string, so without the second half an empty address would fail
    // here whatever the reason says.
    QVERIFY2(!reason.contains(address) || address.isEmpty(), "a reason never repeats the address");
}

void TestNetworkRules::scriptWritesOfAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("adds");
    QTest::newRow("https") << "https://other.test/" << false;
    QTest::newRow("loopback http") << "http://127.0.0.1:1234/" << false;
    QTest::newRow("the author's origin, another path") << "http://author.test:8080/b" << false;
    QTest::newRow("a new plain origin") << "http://other.test/" << true;
    // The host is known but port 9 is not 8080, so the origin is new.
    QTest::newRow("the author's host on a new port") << "http://author.test:9/" << true;
    QTest::newRow("empty") << "" << false;
}

void TestNetworkRules::scriptWritesOfAddresses()
{
    QFETCH(QString, address);
    QFETCH(bool, adds);
    QCOMPARE(CNetworkRules::addsPlainOrigin(address, {"http://author.test:8080"}), adds);
}

QTEST_GUILESS_MAIN(TestNetworkRules)
#include "tst_networkrules.moc"

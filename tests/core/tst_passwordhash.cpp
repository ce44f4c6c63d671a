/*
 * Checks that a stored password matches the exact text it was made from and nothing close to it,
 * that hashing one text twice gives two strings, and that a damaged string is refused. The rows
 * that damage a field start from a real hash, so what remains around the damage is well formed.
 */
#include "CPasswordHash.h"

#include <QtTest>

// The stored form of the exit password: what goes in comes back only as a salted key.
class TestPasswordHash : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void saltDiffers();
    void malformed_data();
    void malformed();
};

void TestPasswordHash::roundTrip_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("attempt");
    QTest::addColumn<bool>("matches");
    QTest::newRow("the same password matches") << "open sesame" << "open sesame" << true;
    QTest::newRow("one character more does not") << "open sesame" << "open sesame!" << false;
    QTest::newRow("case counts") << "Secret" << "secret" << false;
    QTest::newRow("an empty attempt does not") << "secret" << "" << false;
    // Fails if hashing and matching turn the text into bytes in different ways.
    QTest::newRow("non-Latin text matches") << QStringLiteral("пароль ü") << QStringLiteral("пароль ü") << true;
}

void TestPasswordHash::roundTrip()
{
    QFETCH(QString, password);
    QFETCH(QString, attempt);
    QFETCH(bool, matches);
    const QString stored = CPasswordHash::hash(password);
    QVERIFY2(CPasswordHash::isHash(stored), qPrintable(stored));
    QVERIFY(stored.startsWith(QLatin1String("pbkdf2-sha256$")));
    // Needs a non-empty password in the rows, as any string contains the empty one.
    QVERIFY(!stored.contains(password));
    QCOMPARE(CPasswordHash::matches(attempt, stored), matches);
}

void TestPasswordHash::saltDiffers()
{
    const QString first = CPasswordHash::hash(QStringLiteral("secret"));
    const QString second = CPasswordHash::hash(QStringLiteral("secret"));
    QVERIFY(first != second);
    // The difference alone would also come from random output; the match shows that the salt
    // travels inside the string.
    QVERIFY(CPasswordHash::matches(QStringLiteral("secret"), second));
}

void TestPasswordHash::malformed_data()
{
    const QString good = CPasswordHash::hash(QStringLiteral("secret"));
    // Four fields by index: 0 the scheme, 1 the iterations, 2 the salt, 3 the key.
    const QStringList parts = good.split(QLatin1Char('$'));
    QTest::addColumn<QString>("stored");
    QTest::newRow("a plain password") << "secret";
    QTest::newRow("empty") << "";
    QTest::newRow("another scheme") << QString(good).replace(QLatin1String("pbkdf2-sha256"), QLatin1String("md5"));
    QTest::newRow("a field missing") << QStringList({parts.at(0), parts.at(1), parts.at(3)}).join(QLatin1Char('$'));
    QTest::newRow("iterations not a number") << QStringList({parts.at(0), "many", parts.at(2), parts.at(3)}).join('$');
    QTest::newRow("no iterations") << QStringList({parts.at(0), "0", parts.at(2), parts.at(3)}).join('$');
    // This number fits a 32-bit int, so it must be refused for its size and not by a failed
    // conversion.
    QTest::newRow("endless iterations") << QStringList({parts.at(0), "2000000000", parts.at(2), parts.at(3)}).join('$');
    QTest::newRow("salt not base64") << QStringList({parts.at(0), parts.at(1), "%%%", parts.at(3)}).join('$');
    // Four base64 characters are valid and give three bytes, which leaves the length as the reason
    // to refuse.
    QTest::newRow("key too short") << QStringList({parts.at(0), parts.at(1), parts.at(2), "AAAA"}).join('$');
}

void TestPasswordHash::malformed()
{
    QFETCH(QString, stored);
    QVERIFY(!CPasswordHash::isHash(stored));
    // In the plain password row the attempt equals the stored text, and it must still not match.
    QVERIFY(!CPasswordHash::matches(QStringLiteral("secret"), stored));
}

QTEST_GUILESS_MAIN(TestPasswordHash)
#include "tst_passwordhash.moc"

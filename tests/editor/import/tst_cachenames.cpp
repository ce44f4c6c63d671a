/*
 * Checks the paths CCacheNames builds from a hash, and which paths it accepts as lying in its
 * folder. Each names_data row carries a lambda, so the one body of names() can call methods with
 * different parameters. Both tests root the object in a fresh temporary folder, and refused input
 * shows as an empty string.
 */
#include "CCacheNames.h"

#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using NameOf = std::function<QString(const CCacheNames&, const QByteArray&)>;
// Makes the type known to Qt's meta-type system, through which addColumn and QFETCH store and read
// the lambdas.
Q_DECLARE_METATYPE(NameOf)

class TestCacheNames : public QObject
{
    Q_OBJECT

private slots:
    void names_data()
    {
        QTest::addColumn<NameOf>("name");
        QTest::addColumn<QByteArray>("hash");
        QTest::addColumn<QString>("expected");

        // 32 lower-case hex digits, the length of an MD5 digest in hex; the refused hashes below
        // each break this form.
        const QByteArray h("0123456789abcdef0123456789abcdef");
        const QString t = QString::fromLatin1(h);
        QTest::newRow("a cached copy") << NameOf([](const CCacheNames& n, const QByteArray& x) {
            return n.cachedCopy(x, "png");
        }) << h << "C/" + t + ".png";
        QTest::newRow("its preview") << NameOf([](const CCacheNames& n, const QByteArray& x) {
            return CCacheNames::preview(n.cachedCopy(x, "png"));
        }) << h << "C/" + t + ".png.jpg";
        // 42 is padded to 0000000042, so names sorted as text keep the order of the frames.
        QTest::newRow("a frame has ten digits") << NameOf([](const CCacheNames& n, const QByteArray& x) {
            return n.frame(x, 42);
        }) << h << "C/" + t + ".converted.0000000042.jpeg";
        QTest::newRow("the PDF marker") << NameOf([](const CCacheNames& n, const QByteArray& x) {
            return n.pdfMarker(x);
        }) << h << "C/success.pdf_to_jpeg." + t;
        QTest::newRow("the video marker") << NameOf([](const CCacheNames& n, const QByteArray& x) {
            return n.videoMarker(x);
        }) << h << "C/success.video_to_jpeg." + t;
        QTest::newRow("a snapshot lower-cases the suffix like the copy")
            << NameOf([](const CCacheNames& n, const QByteArray& x) { return n.snapshot(x, "MOV"); }) << h
            << "C/" + t + ".mov.jpeg";
        QTest::newRow("a PDF copy") << NameOf([](const CCacheNames& n, const QByteArray& x) {
            return n.pdfCopy(x);
        }) << h << "C/" + t + ".pdf";
        QTest::newRow("a re-encoded video's temporary") << NameOf([](const CCacheNames& n, const QByteArray& x) {
            return n.reencodedVideoTemp(x);
        }) << h << "C/" + t + ".mp4.temp";
        // The four results are joined, so a single one that is not empty fails the row.
        QTest::newRow("an empty hash names nothing") << NameOf([](const CCacheNames& n, const QByteArray& x) {
            return n.cachedCopy(x, "png") + n.frame(x, 1) + n.pdfMarker(x) + n.snapshot(x, "mp4");
        }) << QByteArray() << QString();
        QTest::newRow("an upper-case hash names nothing") << NameOf([](const CCacheNames& n, const QByteArray& x) {
            return n.cachedCopy(x, "png");
        }) << h.toUpper() << QString();
        // 29 hex digits and "/.." make 32 characters again, so a check of the length alone would
        // let this through.
        QTest::newRow("a hash with a separator names nothing")
            << NameOf([](const CCacheNames& n, const QByteArray& x) { return n.cachedCopy(x, "png"); })
            << QByteArray("0123456789abcdef0123456789abc/..") << QString();
        // The hash is valid here, so only the suffix can cause the refusal.
        QTest::newRow("a suffix with a separator names nothing")
            << NameOf([](const CCacheNames& n, const QByteArray& x) { return n.cachedCopy(x, "a/../../b"); }) << h
            << QString();
    }

    void names()
    {
        QFETCH(NameOf, name);
        QFETCH(QByteArray, hash);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const CCacheNames names(dir.path());
        // The temporary folder differs on each run; putting C in its place lets the expected text
        // be fixed.
        QCOMPARE(name(names, hash).replace(dir.path(), "C"), expected);
    }

    void namesReadBack_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("inside");
        QTest::newRow("a plain name") << "abc.png" << true;
        QTest::newRow("climbing out") << "../x" << false;
        QTest::newRow("an absolute path") << "/etc/passwd" << false;
        QTest::newRow("empty") << "" << false;
    }

    void namesReadBack()
    {
        QFETCH(QString, name);
        QFETCH(bool, inside);
        QTemporaryDir dir;
        const CCacheNames names(dir.path());
        QCOMPARE(!names.resolveReadBack(name).isEmpty(), inside);
        // No a.png is ever created, so isInside has to accept a path whose file does not exist.
        QVERIFY(names.isInside(dir.path() + "/a.png"));
        // As text this path still starts with the folder, so comparing prefixes without resolving
        // ".." would wrongly accept it.
        QVERIFY(!names.isInside(dir.path() + "/../a.png"));
        // A default-constructed object was given no folder, so nothing counts as inside it.
        QVERIFY(!CCacheNames().isInside(dir.path() + "/a.png"));
    }
};

QTEST_GUILESS_MAIN(TestCacheNames)
#include "tst_cachenames.moc"

/*
 * Pins the literal values that CVariables, CDataType and CDelegatesInfo hand out, so that changing
 * a file extension, a type number or a delegate name fails a test. The expected numbers are
 * written out instead of taken from the library's enumerators, since a renumbered enumerator would
 * otherwise change both sides of a comparison at once. The type and filter tests run once per row
 * of a table, while the others check fixed lists. No test leaves state for another, so they can
 * run in any order.
 */
#include "CDataType.h"
#include "CDelegatesInfo.h"
#include "CVariables.h"

#include <QTemporaryDir>
#include <QtTest>

class FixedValuesTest : public QObject
{
    Q_OBJECT

private slots:
    void variables();
    // Qt Test pairs a slot with its table by the _data suffix. Rename both together, or QFETCH
    // finds no columns.
    void dataTypeBySuffix_data();
    void dataTypeBySuffix();
    void dataTypeOfFolder();
    void dataTypeFilters_data();
    void dataTypeFilters();
    void delegateNamesRoundTrip();
};

void FixedValuesTest::variables()
{
    QCOMPARE(CVariables::cacheFileExtension(), QStringLiteral(".vxa"));
    QCOMPARE(CVariables::magazineFilename(), QStringLiteral("magazine.mgp"));
    QCOMPARE(CVariables::magazineFileExtension(), QStringLiteral(".mgp"));
    QCOMPARE(CVariables::componentFileExtension(), QStringLiteral(".vxc"));
    QCOMPARE(CVariables::autosaveFilename(), QStringLiteral("autosave.mgp"));
    QCOMPARE(CVariables::exportFileExtension("win"), QStringLiteral(".exe"));
    QCOMPARE(CVariables::exportFileExtension("mac"), QStringLiteral(".app"));
    // Accepts a null string as well as an empty one.
    QVERIFY(CVariables::exportFileExtension("linux").isEmpty());
    QVERIFY(CVariables::cachePackageFileFilter().contains(QStringLiteral("(*.vxa)")));
    for (const char* pattern : {"*.vxa", "*.vxc", "*.quillorax"})
        QVERIFY(CVariables::vxcAndVxaFileExtension().contains(QLatin1String(pattern)));
}

void FixedValuesTest::dataTypeBySuffix_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    // Each type is a single bit, so types can be joined into one mask for dataTypeFilter.
    const QList<QPair<int, QStringList>> kinds = {
        {2, {"png", "jpg", "jpeg", "gif", "bmp", "webp", "svg", "tif", "tiff"}},
        {4, {"mp4", "mov", "m4v", "avi", "mkv", "webm"}},
        {8, {"mp3", "wav", "m4a", "aac", "ogg", "flac"}},
        {16, {"pdf", "xps"}},
        {32, {"txt", "html", "htm", "md", "rtf"}},
        {64, {"qml"}},
        {128, {"obj", "dae", "fbx", "3ds", "stl", "gltf", "glb"}},
        {256, {"csv", "json"}},
        {512, {"sqlite"}},
        {1024, {"icns"}},
    };
    for (const auto& kind : kinds) {
        for (const QString& suffix : kind.second) {
            QTest::newRow(qPrintable(suffix)) << QStringLiteral("/nowhere/file.") + suffix << kind.first;
            // The upper-case row expects the same type, so matching must ignore case: FILE.PNG
            // gives 2 just as file.png does.
            QTest::newRow(qPrintable(suffix.toUpper())) << QStringLiteral("/nowhere/FILE.") + suffix.toUpper()
                                                        << kind.first;
        }
    }
    QTest::newRow("no suffix") << "/nowhere/README" << 0;
    QTest::newRow("unknown suffix") << "/nowhere/x.xyz" << 0;
    // Only the last suffix counts: png decides, and tar before it is ignored.
    QTest::newRow("double suffix") << "/nowhere/archive.tar.png" << 2;
}

void FixedValuesTest::dataTypeBySuffix()
{
    QFETCH(QString, name);
    QFETCH(int, type);
    const int found = int(CDataType::type(name));
    QCOMPARE(found, type);
    QVERIFY(found != 2304); // PDF files stay PDF pages; the viewer is chosen by request
}

void FixedValuesTest::dataTypeOfFolder()
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("photos.png");
    QCOMPARE(int(CDataType::type(dir.path())), 1);
    // Being a folder outranks the suffix: the name alone would give 2, as for an image.
    QCOMPARE(int(CDataType::type(dir.path() + "/photos.png")), 1);
}

void FixedValuesTest::dataTypeFilters_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<QStringList>("patterns");
    QTest::newRow("all") << 0 << QStringList{"*"};
    QTest::newRow("images") << 2 << QStringList{"*.png", "*.svg", "*.tiff"};
    QTest::newRow("video") << 4 << QStringList{"*.mp4", "*.webm"};
    QTest::newRow("audio") << 8 << QStringList{"*.mp3", "*.flac"};
    QTest::newRow("pdf") << 16 << QStringList{"*.pdf", "*.xps"};
    // 18 is 2 | 16, so the filters of both types must be offered.
    QTest::newRow("images and pdf") << 18 << QStringList{"*.png", "*.pdf"};
    QTest::newRow("qml") << 64 << QStringList{"*.qml"};
    QTest::newRow("3d") << 128 << QStringList{"*.obj", "*.glb"};
    QTest::newRow("database") << 512 << QStringList{"*.sqlite"};
    QTest::newRow("icon") << 1024 << QStringList{"*.icns"};
    // This bit brings image and video patterns by itself, without bits 2 and 4 being set.
    QTest::newRow("style media") << 2048 << QStringList{"*.gif", "*.png", "*.mp4"};
}

void FixedValuesTest::dataTypeFilters()
{
    QFETCH(int, mask);
    QFETCH(QStringList, patterns);
    const QStringList filters = CDataType::dataTypeFilter(mask);
    QVERIFY(!filters.isEmpty());
    // Joined because a pattern may stand in any of the filters.
    const QString joined = filters.join(QLatin1Char('\n'));
    for (const QString& pattern : patterns)
        QVERIFY2(joined.contains(pattern), qPrintable(pattern + " missing in " + joined));
    // Every line is a valid name filter: "Title (patterns)".
    for (const QString& filter : filters)
        QVERIFY(QRegularExpression(R"(^.+ \([^()]+\)$)").match(filter).hasMatch());
    // Video patterns may appear only when bit 4 is set: mask 18 has 18 & 4 == 0, so *.mp4 must be
    // absent. Mask 2048 is exempt because it lists *.mp4 without that bit.
    if (mask != 0 && mask != 2048)
        QVERIFY(!joined.contains("*.mp4") || (mask & 4));
}

void FixedValuesTest::delegateNamesRoundTrip()
{
    QList<int> kinds;
    for (int k = 0; k <= 26; ++k)
        kinds << k;
    // 27 is skipped because it has no name, as checked below.
    kinds << 28 << 29;
    QSet<QString> names;
    for (int k : kinds) {
        const QString name = CDelegatesInfo::typeToString(k);
        QVERIFY(!name.isEmpty());
        names.insert(name);
        QCOMPARE(CDelegatesInfo::stringToType(name), k);
    }
    // The set drops duplicates, so the sizes match only if all 29 names differ.
    QCOMPARE(names.size(), kinds.size());
    QCOMPARE(CDelegatesInfo::typeToString(0), QStringLiteral("article"));
    QCOMPARE(CDelegatesInfo::typeToString(18), QStringLiteral("pdfviewer"));
    QVERIFY(CDelegatesInfo::typeToString(27).isEmpty());
    // An unknown name gives -1 because 0 is already a real kind, the article.
    QCOMPARE(CDelegatesInfo::stringToType("unknown"), -1);
}

QTEST_GUILESS_MAIN(FixedValuesTest)
#include "tst_fixedvalues.moc"

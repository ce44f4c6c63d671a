/*
 * Saves a richly filled project and loads it back, comparing bytes, object trees and settings,
 * then gives the reader damaged, old, newer and foreign input. Fixture fills a project,
 * compareTrees walks the original and the loaded tree in step, and modelFile packs XML so that it
 * can be loaded without a file on disk. The last tests look at which styles, fonts and block
 * contents exist at all. They use the getters ending in IfMade, which have to be asked before the
 * plain ones, because a plain getter makes what is missing.
 */
#include "CBlock.h"
#include "CBlockGroup.h"
#include "CBlockProcessor.h"
#include "CChartModel.h"
#include "CDatabasesModel.h"
#include "CParseQueriesModel.h"
#include "CGenericMapModel.h"
#include "CMagazine.h"
#include "CPasswordHash.h"
#include "CModelReader.h"
#include "CPage.h"
#include "CParseSettings.h"
#include "CProject.h"
#include "CScriptAdaptor.h"
#include "CStyle.h"
#include "CStyleFont.h"
#include "CStyleMagazine.h"
#include "CXmlData.h"

#include <QJsonObject>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

// Texts XML cannot carry as they are, beside ordinary ones.
const QString kAwkward = QStringLiteral("Zeilen\r\nmit \x0B und ") + QChar(0xFFFE) + QChar(0xD800)
                         + QStringLiteral(" — ünïcödé");

// Fills the given project in its constructor. The pointers are shortcuts into the project's tree,
// so they are of use only while the project still holds that content. Several tests depend on what
// is left untouched here: asking for the style of the gallery or of page 3, for example, would
// break stylesNeverAskedForSaveAndLoadAsFreshOnes.
struct Fixture
{
    explicit Fixture(CProject* project) : magazine(project->magazine())
    {
        // Defines the name "accent", which the style of page 1 refers to below.
        magazine->styleMagazine()->setSystemColors(QStringLiteral("accent;#ff0000;#00ff00"));
        magazine->setTitle(QStringLiteral("Проект"));
        magazine->setProperty(67, QStringLiteral("800"));
        // Plain text goes in here; the round trip test checks that the value read back verifies
        // "secret" through CPasswordHash.
        magazine->setApplicationPasswordHash(QStringLiteral("secret"));
        // The two keys are a pair for the export test: the first must be dropped there and the
        // second kept.
        magazine->parseSettings()->setProperty(2, QStringLiteral("master-key"));
        magazine->parseSettings()->setProperty(3, QStringLiteral("client-key"));
        magazine->setFirebaseUserEmail(QStringLiteral("tester@example.org"));
        for (int i = 0; i < 4; ++i) {
            pages.append(new CPage(QStringLiteral("Page %1").arg(i)));
            // The index -1 appends, so the page titled "Page 1" is childAt(1) after a load.
            magazine->insertChild(pages.last(), -1);
        }
        pages[2]->insertChild(new CPage(QStringLiteral("Nested")), -1);
        pages[1]->style()->setProperty(64, QStringLiteral("accent")); // a system colour, kept by name
        // Two groups inside each other put the gallery three levels below the project and the
        // chart four, so that nesting is part of the comparison.
        auto* outer = new CBlockGroup(pages[1]);
        auto* inner = new CBlockGroup(outer);
        inner->setProperty(87, QStringLiteral("false"));
        text = new CBlock(CBlock::DelegateArticle, pages[1]);
        // The sum is 0.30000000000000004 as a double, a value that needs 17 significant digits to
        // come back unchanged.
        text->setX(0.1 + 0.2);
        // An XML parser turns CR LF into LF, and XML 1.0 has no form for U+000B, U+FFFE or a lone
        // surrogate. The title can come back equal only if the writer encodes such characters in a
        // way of its own.
        text->setTitle(kAwkward);
        text->delegate()->setProperty(0, kAwkward);
        text->style()->setProperty(8, QStringLiteral("#80102030"));
        text->style()->font(0)->setProperty(1, QStringLiteral("23"));
        gallery = new CBlock(CBlock::DelegateGallery, outer);
        gallery->processor()->mapModel()->addData(0.25, 0.75, QStringLiteral("k"), kAwkward, QStringLiteral("a.png"));
        // A point with empty texts beside a full one: it must still be written, as the tests count
        // two points after loading.
        gallery->processor()->mapModel()->addData(0.5, 0.5, QString(), QString(), QStringLiteral("b.png"));
        chart = new CBlock(CBlock::DelegateCharts, inner);
        chart->processor()->chartModel()->setData(0, 1, QStringLiteral("42"));
        new CBlock(CBlock::DelegateControls, pages[2]);
        new CBlock(CBlock::DelegateTable, pages[3]);

        CScriptEntry entry;
        // Script entries name their blocks by id, so they compare equal after a load only if the
        // ids survive it.
        entry.setSource(CScriptObject(CScriptObjectSpec(CEnums::ObjectTypeBlock, CEnums::SubObjectSelf), text->id()));
        entry.setTarget(CScriptObject(CScriptObjectSpec(CEnums::ObjectTypeBlock, CEnums::SubObjectSelf), gallery->id()));
        entry.setArguments({CScriptArgument::createConstArg(kAwkward)});
        text->scriptAdaptor()->addEntry(entry);
        // Quotes, escapes, control characters, unicode and extreme numbers that XML can hold
        // as they are.
        CScriptMethod odd;
        odd.setName(QStringLiteral("actionOdd"));
        odd.setTitle(QStringLiteral("Set \"value\"\n|x\t\\ / <&> \u0001 ünïcode ✓ ж"));
        odd.setArgumentTypes({QStringLiteral("int"), QStringLiteral("QString")});
        // The lowest int is written as a subtraction because 2147483648 does not fit an int. The
        // upper bound 3000000000 is beyond the int range and is therefore a double, and the second
        // range has no lower bound.
        odd.setArgumentRanges({{QVariant(-2147483647 - 1), QVariant(3000000000.0)}, {QVariant(), QVariant(QStringLiteral("z"))}});
        odd.withAnimation = true;
        CScriptEntry oddEntry(CScriptEntry::SetProperty);
        oddEntry.setSource(entry.target());
        oddEntry.setTarget(entry.source());
        oddEntry.setAction(odd);
        oddEntry.setArguments({CScriptArgument::createConstArg(QStringLiteral("color")),
                               CScriptArgument::createJsCodeArg(QStringLiteral("a |\n \"b\" \\"))});
        // The largest 32-bit unsigned value; reading it back through a signed int would lose it.
        oddEntry.setRepeatInterval(4294967295u);
        oddEntry.setAnimationType(-2147483647 - 1);
        text->scriptAdaptor()->addEntry(oddEntry);
        // Apart from the name and the cached file, the two databases set different fields, so a
        // field left at its default in one has a value in the other.
        CDatabaseInfo first;
        first.name = QStringLiteral("data.csv-1");
        first.cachedFile = QStringLiteral("0123456789abcdef0123456789abcdef.sqlite");
        first.sourcePath = QStringLiteral("/tmp/data.csv");
        first.csvDelimiter = QStringLiteral(";");
        first.numericFields = QStringLiteral("price,count");
        first.fieldNamesOnFirstLine = true;
        first.local = true;
        first.savedImages = QStringLiteral("a.png\nb.png");
        first.tables = QStringList{QStringLiteral("data")};
        CDatabaseInfo second;
        second.name = kAwkward;
        second.cachedFile = QStringLiteral("fedcba9876543210fedcba9876543210.sqlite");
        second.sourceUrl = QStringLiteral("https://example.org/feed.json");
        second.jsonRootElement = QStringLiteral("items");
        second.keyValuePair = true;
        second.downloadOnStartup = true;
        second.translation = true;
        second.hash = QStringLiteral("d41d8cd98f00b204e9800998ecf8427e");
        magazine->databasesModel()->setDatabases({first, second});
        CParseQuery query;
        query.name = QStringLiteral("Latest");
        query.className = QStringLiteral("Article");
        query.id = QStringLiteral("q1");
        query.useCache = true;
        query.query = QJsonObject{{"order", "-createdAt"}, {"limit", 10}, {"where", QJsonObject{{"title", kAwkward}}}};
        magazine->parseQueriesModel()->setQueries({query});
        editorProperties.setObjectName(QStringLiteral("editorProperties"));
        // Plugged in so that the round trip test can check that such an object is neither written
        // nor present after a load.
        magazine->plugObject(&editorProperties, QStringLiteral("editorProperties"));
    }

    CMagazine* magazine;
    QList<CPage*> pages;
    CBlock* text = nullptr;
    CBlock* gallery = nullptr;
    CBlock* chart = nullptr;
    QObject editorProperties;
};

// Compares two objects value by value as text, with `where` naming the place in a failure. A null
// on either side is a failure too. A failed check leaves this function only: the caller goes on
// comparing, and the test still counts as failed.
void compareValues(const CAbstractGeneratedClass* a, const CAbstractGeneratedClass* b, const QString& where)
{
    QVERIFY2(a && b, qPrintable(where));
    QCOMPARE(b->propertiesCount(), a->propertiesCount());
    for (int i = 0; i < a->propertiesCount(); ++i) {
        // Values that the class filters from the XML may differ after a load, so they are left
        // out.
        if (a->xmlFilterProperty(i))
            continue;
        QVERIFY2(a->getProperty(i) == b->getProperty(i),
                 qPrintable(QStringLiteral("%1 %2: %3 / %4").arg(where, a->propertyName(i), a->getProperty(i),
                                                                  b->getProperty(i))));
    }
}

// Compares an object and, by recursion, everything below it. It asks for styles, fonts, adaptors
// and block contents through the plain getters, so a test that wants to know what a load has made
// must look before calling this.
void compareTrees(const CBase* a, const CBase* b)
{
    const QString where = a->path() + QLatin1Char(' ') + QString::fromLatin1(a->metaObject()->className());
    compareValues(a, b, where);
    compareValues(a->style(), b->style(), where + " style");
    compareValues(a->style()->font(0), b->style()->font(0), where + " font");
    QCOMPARE(b->scriptAdaptor()->entries(), a->scriptAdaptor()->entries());
    if (const auto* blockA = qobject_cast<const CBlock*>(a)) {
        const auto* blockB = qobject_cast<const CBlock*>(b);
        // The cast gives null if the loaded object is of another class, and the check stops here
        // before it is used.
        QVERIFY(blockB);
        compareValues(blockA->delegate(), blockB->delegate(), where + " delegate");
        const CGenericMapModel* pointsA = blockA->processor()->mapModel();
        const CGenericMapModel* pointsB = blockB->processor()->mapModel();
        QCOMPARE(pointsB->count(), pointsA->count());
        for (int i = 0; i < pointsA->count(); ++i)
            QVERIFY(pointsA->item(i) == pointsB->item(i));
        // Blocks other than charts have no chart model, so there is nothing to compare for them.
        if (blockA->processor()->chartModel())
            QCOMPARE(blockB->processor()->chartModel()->toText(), blockA->processor()->chartModel()->toText());
    }
    // A different number of children ends the function here, which keeps the loop below within the
    // children of b.
    QCOMPARE(b->childCount(), a->childCount());
    for (int i = 0; i < a->childCount(); ++i)
        compareTrees(a->childAt(i), b->childAt(i));
}

QByteArray modelFile(const QByteArray& xml) { return CXmlData::generateFileContentFromXmlContent(xml, false, true); }

} // namespace

// The tests build their own projects, but they share static state: the import flags of CXmlData
// and the counter behind CBase::getNewId.
class PersistenceTest : public QObject
{
    Q_OBJECT

private slots:
    void roundTripKeepsEverything_data();
    void roundTripKeepsEverything();
    void exportLeavesEditorOnlyValuesOut();
    void fileForms_data();
    void fileForms();
    void oldAndNewFormats();
    void unknownNamesAreReported();
    void modelErrorsSpeakTheUsersLanguage_data();
    void modelErrorsSpeakTheUsersLanguage();
    void duplicateIdsAreRepaired();
    void failedLoadLeavesAnEmptyProject();
    void stylesNeverAskedForSaveAndLoadAsFreshOnes();
    void blockContentNeverAskedForSavesAsFresh_data();
    void blockContentNeverAskedForSavesAsFresh();
    void loadMakesOnlyTheContentTheFileGives();
};

void PersistenceTest::roundTripKeepsEverything_data()
{
    QTest::addColumn<int>("titleLength");
    QTest::newRow("a small project") << 0;
    // The system colours are read ahead of the values that name them; here they come after
    // several pieces of the inflating text.
    QTest::newRow("a project whose style comes after a 1 MiB title") << (1 << 20);
}

// Equal XML on both sides would not reveal a value that the writer forgets, since it would be
// missing from both texts. That is why the live objects are compared as well, after the bytes.
void PersistenceTest::roundTripKeepsEverything()
{
    QFETCH(int, titleLength);
    QTemporaryDir dir;
    CProject original(nullptr, false);
    Fixture fixture(&original);
    if (titleLength > 0)
        original.magazine()->setTitle(QString(titleLength, QLatin1Char('t')));
    original.magazine()->style()->setProperty(64, QStringLiteral("accent")); // before the project style
    const QByteArray first = original.generateXmlContent();
    QVERIFY(!first.contains("editorProperties"));
    const QString path = dir.filePath("magazine.mgp");
    // With false the editor's own values are saved too; exportLeavesEditorOnlyValuesOut passes
    // true.
    QVERIFY(original.saveToFile(path, false));

    CProject loaded(nullptr, false);
    QVERIFY2(loaded.loadFromFile(path), qPrintable(loaded.lastError()));
    QCOMPARE(loaded.formatNumber(), quint32(CModelReader::currentFormat));
    QCOMPARE(loaded.mediaPath(), dir.path() + QLatin1Char('/'));
    QCOMPARE(loaded.generateXmlContent(), first);

    compareTrees(original.magazine(), loaded.magazine());
    compareValues(original.magazine()->styleMagazine(), loaded.magazine()->styleMagazine(), "project style");
    compareValues(original.magazine()->parseSettings(), loaded.magazine()->parseSettings(), "parse settings");
    QList<CDatabaseInfo> databases = original.magazine()->databasesModel()->databases();
    const QList<CDatabaseInfo> loadedDatabases = loaded.magazine()->databasesModel()->databases();
    QCOMPARE(loadedDatabases.size(), 2);
    for (int i = 0; i < databases.size(); ++i) {
        // The list of tables is taken over from the loaded side, which keeps it out of the
        // comparison; the other fields still have to be equal.
        databases[i].tables = loadedDatabases.at(i).tables;
        QVERIFY(databases.at(i) == loadedDatabases.at(i));
    }
    QCOMPARE(loadedDatabases.at(1).name, kAwkward);
    QVERIFY(loaded.magazine()->parseQueriesModel()->queries() == original.magazine()->parseQueriesModel()->queries());
    // Finding the block by its old id shows that ids are kept.
    auto* text = qobject_cast<CBlock*>(loaded.baseById(fixture.text->id()));
    QVERIFY(text);
    QCOMPARE(text->x(), 0.1 + 0.2);
    QCOMPARE(text->title(), kAwkward);
    // The name has to come back, not the colour it stands for; otherwise a later change of the
    // system colours would no longer reach this style.
    QCOMPARE(loaded.magazine()->childAt(1)->style()->getProperty(64), QStringLiteral("accent"));
    QCOMPARE(loaded.magazine()->style()->getProperty(64), QStringLiteral("accent"));
    // The salt makes a fresh hash of "secret" different from the stored one, so the check goes
    // through matches() instead of comparing strings.
    QVERIFY(CPasswordHash::matches(QStringLiteral("secret"), loaded.magazine()->applicationPasswordHash()));
    QVERIFY(!loaded.magazine()->getPluggedObject(QStringLiteral("editorProperties")));
}

void PersistenceTest::exportLeavesEditorOnlyValuesOut()
{
    QTemporaryDir dir;
    CProject original(nullptr, false);
    Fixture fixture(&original);
    const QString path = dir.filePath("export.mgp");
    QVERIFY(original.saveToFile(path, true));
    CProject loaded(nullptr, false);
    QVERIFY(loaded.loadFromFile(path));
    CParseSettings* parse = loaded.magazine()->parseSettings();
    QCOMPARE(parse->getProperty(2), QString()); // masterKey stays with the editor
    QCOMPARE(parse->getProperty(3), QStringLiteral("client-key"));
    QCOMPARE(loaded.magazine()->firebaseUserEmail(), QString());
    // The password hash is not an editor-only value: the exported file must still carry it.
    QVERIFY(!loaded.magazine()->applicationPasswordHash().isEmpty());
}

// The damaged rows are made from a real model, so a row is refused for its one defect and not for
// poor content.
void PersistenceTest::fileForms_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("accepted");
    CProject project(nullptr, false);
    Fixture fixture(&project);
    const QByteArray xml = project.generateXmlContent();
    const QByteArray packed = modelFile(xml);
    QTest::newRow("file form") << packed << true;
    QTest::newRow("plain xml") << xml << true;
    QTest::newRow("xml with bom and blanks") << QByteArray("\xEF\xBB\xBF \n") + xml << true;
    // Nearly all of the data is there, so the reader has to notice the missing end and not accept
    // what it could unpack.
    QTest::newRow("truncated by one byte") << packed.left(packed.size() - 1) << false;
    QTest::newRow("truncated xml") << xml.left(xml.size() / 2) << false;
    QByteArray forged = packed;
    forged[5] = char(0x7f); // a length header far beyond the limit
    QTest::newRow("forged length") << forged << false;
    QTest::newRow("garbage") << QByteArray("not a model at all") << false;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("other xml") << QByteArray("<html><body/></html>") << false;
}

// The quick test of a file and the real load must give the same verdict on a row. After a refusal
// the project is empty and has an error text to show.
void PersistenceTest::fileForms()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, accepted);
    QTemporaryDir dir;
    const QString path = dir.filePath("model.mgp");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // Closing writes out the buffered bytes before the file is opened again by its path.
    file.close();
    QCOMPARE(CProject::testModelFile(path), accepted);
    CProject project(nullptr, false);
    QCOMPARE(project.loadFromFile(path), accepted);
    if (!accepted) {
        QCOMPARE(project.magazine()->childCount(), 0);
        QVERIFY(!project.lastError().isEmpty());
    }
}

void PersistenceTest::oldAndNewFormats()
{
    QTemporaryDir dir;
    // The QFile goes out of scope on return, which flushes and closes it before the path is used.
    auto write = [&](const char* name, const QByteArray& xml) {
        QFile file(dir.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(modelFile(xml));
        return file.fileName();
    };
    const QString old = write("old.mgp", "<quillora format=\"16\" topBar=\"1\" bottomBar=\"0\">"
                                         "<object kind=\"magazine\" id=\"1\"><object kind=\"page\" id=\"2\"/>"
                                         "</object></quillora>");
    // Format 18 stands for a file from the future. Once currentFormat reaches 18 this file would
    // be accepted, and the number here has to grow with it.
    const QString newer = write("newer.mgp", "<quillora format=\"18\"><object kind=\"magazine\" id=\"1\"/></quillora>");
    // Both flags start as the opposite of what the old file says (topBar 1, bottomBar 0), so the
    // checks after the load prove that the load has set them.
    CXmlData::needImportTopBar = false;
    CXmlData::needImportBottomBar = true;
    CProject project(nullptr, false);
    QVERIFY(CProject::testModelFile(old));
    QVERIFY(project.loadFromFile(old));
    QCOMPARE(project.formatNumber(), 16u);
    QVERIFY(CXmlData::needImportTopBar);
    QVERIFY(!CXmlData::needImportBottomBar);
    QCOMPARE(project.magazine()->childCount(), 1);

    QVERIFY(!CProject::testModelFile(newer));
    // The same project has just loaded the old file, so the refusal is also tested on a project
    // that is not new.
    QVERIFY(!project.loadFromFile(newer));
    QVERIFY(project.lastError().contains(QStringLiteral("newer version")));
    QVERIFY(CXmlData::generateFileContentFromXmlContent("<x/>", true, true).isEmpty());
}

// A name that the reader does not know is logged and listed but does not make the model invalid.
void PersistenceTest::unknownNamesAreReported()
{
    const QByteArray xml = "<quillora format=\"17\"><object kind=\"magazine\" id=\"1\">"
                           "<p n=\"noSuchSetting\">1</p>"
                           "<object kind=\"page\" id=\"2\"><object kind=\"block\" id=\"3\" delegate=\"0\">"
                           "<p n=\"x\">0.5</p><delegate><p n=\"notAColumn\">2</p></delegate></object></object>"
                           "</object></quillora>";
    // An expected message has to be announced before the call that logs it, and one announcement
    // covers one message. The pair is therefore repeated before read(), which logs the same
    // warnings as scan().
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Unknown property.*noSuchSetting"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Unknown property.*notAColumn"));
    const CModelReader::Summary summary = CModelReader::scan(xml);
    QVERIFY(summary.valid);
    // The names are prefixed with the class that was asked for them and come in the order of the
    // file. The delegate number 0 of the block leads to CArticleDelegate.
    QCOMPARE(summary.unknownNames, (QStringList{"CMagazine.noSuchSetting", "CArticleDelegate.notAColumn"}));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Unknown property.*noSuchSetting"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Unknown property.*notAColumn"));
    CProject project(nullptr, false);
    QVERIFY(CModelReader::read(xml, &project));
    // The path "0 0" is the first child of the first page. Its x stands between the two unknown
    // names in the file.
    QCOMPARE(project.blockByPath("0 0")->x(), 0.5); // known values around them still load
}

// The expected texts are the translated ones, so rewording a message of the reader or its
// translation needs the same change here. The rows fail one step after another: a wrong root
// element, a root without a format, and a valid root whose object is not a project.
void PersistenceTest::modelErrorsSpeakTheUsersLanguage_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("error");
    QTest::newRow("no model") << QByteArray("<html/>") << QStringLiteral("Файл не содержит модели проекта.");
    QTest::newRow("no format number")
        << QByteArray("<quillora/>") << QStringLiteral("У модели проекта нет номера формата.");
    QTest::newRow("no project object")
        << QByteArray("<quillora format=\"17\"><object kind=\"page\"/></quillora>")
        << QStringLiteral("В модели проекта нет объекта проекта.");
}

// The reader's messages are found in the Russian translation under the reader's own name.
void PersistenceTest::modelErrorsSpeakTheUsersLanguage()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, error);
    QTranslator russian;
    // The folder comes from the environment; without QUILLORA_BIN the translation is not found and
    // the test fails here.
    QVERIFY(russian.load(qEnvironmentVariable("QUILLORA_BIN") + QStringLiteral("/magazine_ru.qm")));
    QCoreApplication::installTranslator(&russian);
    const CModelReader::Summary summary = CModelReader::scan(xml);
    // The message was already translated while scan() ran, so the translator can go before the
    // checks, which return from the function when they fail.
    QCoreApplication::removeTranslator(&russian);
    QVERIFY(!summary.valid);
    QCOMPARE(summary.error, error);
}

// The first object in the file keeps the disputed id and the later one gets another, so both pages
// survive the load.
void PersistenceTest::duplicateIdsAreRepaired()
{
    const QByteArray xml = "<quillora format=\"17\"><object kind=\"magazine\" id=\"1\">"
                           "<object kind=\"page\" id=\"5000\"/><object kind=\"page\" id=\"5000\"/>"
                           "</object></quillora>";
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Duplicate object id 5000"));
    CProject project(nullptr, false);
    QVERIFY(CModelReader::read(xml, &project));
    const quint32 first = project.baseByPath("0")->id();
    const quint32 second = project.baseByPath("1")->id();
    QCOMPARE(first, 5000u);
    QVERIFY(second != first);
    QVERIFY(CBase::getNewId() > 5000u); // the counter is above every loaded id
}

// The project is filled first, so that its being empty afterwards is the work of the load. The XML
// breaks off inside an attribute value.
void PersistenceTest::failedLoadLeavesAnEmptyProject()
{
    CProject project(nullptr, false);
    Fixture fixture(&project);
    QSignalSpy reset(&project, &CProject::resetInProgressChanged);
    QVERIFY(!project.loadFromData(QByteArray("<quillora format=\"17\"><object kind=\"magazine\"><p n=\""), true));
    QCOMPARE(project.magazine()->childCount(), 0);
    // One signal for the start of the reset and one for its end: a failed load must also send the
    // second, or listeners would stay in the reset state.
    QCOMPARE(reset.count(), 2);
    QCOMPARE(reset.at(0).at(0).toBool(), true);
    QCOMPARE(reset.at(1).at(0).toBool(), false);
    QVERIFY(!project.isResetInProgress());
}

// Styles, fonts and adaptors are made when first asked for. The test shows that this cannot be
// seen in the saved bytes, and that a load makes them just where the file gives a reason to.
void PersistenceTest::stylesNeverAskedForSaveAndLoadAsFreshOnes()
{
    CProject original(nullptr, false);
    Fixture fixture(&original);
    // A block whose only value of its own is in its font.
    fixture.chart->style()->font(0)->setProperty(1, QStringLiteral("31"));
    // A page whose style has values and whose font and items have none.
    fixture.pages[2]->style()->setProperty(8, QStringLiteral("#80405060"));
    // Guards the premise: if the fixture ever touches these two styles, the rest of the test would
    // prove nothing.
    QVERIFY(!fixture.gallery->styleIfMade());
    QVERIFY(!fixture.pages[3]->styleIfMade());
    const QByteArray saved = original.generateXmlContent();
    // Making every style, body font and adaptor changes nothing that is written.
    CBase::Container<CBase*>::iterator it(original.magazine(), 0);
    // A null object with the index -1 marks the end of the walk.
    const CBase::Container<CBase*>::iterator end(nullptr, -1);
    for (; it != end; ++it) {
        QVERIFY((*it)->style()->font(0));
        QVERIFY((*it)->scriptAdaptor());
    }
    QCOMPARE(original.generateXmlContent(), saved);

    // A load makes the styles that the file gives values to, and no others.
    CProject loaded(nullptr, false);
    QVERIFY2(loaded.loadFromData(modelFile(saved), false), qPrintable(loaded.lastError()));
    // Finds the loaded counterpart by its id and returns its style, or null if none was made;
    // asking this way does not make one.
    const auto made = [&loaded](const CBase* base) { return loaded.baseById(base->id())->styleIfMade(); };
    QVERIFY(made(fixture.text));
    QCOMPARE(made(fixture.text)->getProperty(8), QStringLiteral("#80102030"));
    QVERIFY(made(fixture.chart));
    QCOMPARE(made(fixture.chart)->fontIfMade(0)->getProperty(1), QStringLiteral("31"));
    QVERIFY(made(fixture.pages[1]));
    // Likewise the body fonts: those with values and those above them.
    QVERIFY(made(fixture.pages[2]));
    // This page has a value in its style but none in its font, so the style exists without a font.
    QVERIFY(!made(fixture.pages[2])->fontIfMade(0));
    QVERIFY(made(fixture.text)->fontIfMade(0));
    // Page 1 has no font value of its own. Its font is made because the text and chart blocks
    // below it have one: 23 for the text and 31 for the chart.
    QVERIFY(made(fixture.pages[1])->fontIfMade(0));
    QVERIFY(!made(fixture.gallery));
    QVERIFY(!made(fixture.pages[3]));
    QVERIFY(!loaded.baseById(fixture.gallery->id())->scriptAdaptorIfMade());
    QCOMPARE(loaded.generateXmlContent(), saved);
}

// Runs through the block kinds from 0 up to and including DelegateNone, so a kind added before
// DelegateNone gets its row without a change here. A kind without a type name is listed under its
// number.
void PersistenceTest::blockContentNeverAskedForSavesAsFresh_data()
{
    QTest::addColumn<int>("kind");
    for (int kind = 0; kind <= int(CBlock::DelegateNone); ++kind)
        QTest::addRow("%s", qPrintable(CBlock::typeStr(kind).isEmpty() ? QString::number(kind) : CBlock::typeStr(kind)))
            << kind;
}

// The bytes are taken before the content is made, then compared once after making it and once
// after a load.
void PersistenceTest::blockContentNeverAskedForSavesAsFresh()
{
    QFETCH(int, kind);
    CProject project(nullptr, false);
    auto* page = new CPage(QStringLiteral("Page"));
    project.magazine()->insertChild(page, -1);
    // The page passed as parent also takes the block into the tree, so no insertChild() is needed.
    auto* block = new CBlock(CBlock::DelegateEnum(kind), page);
    QVERIFY(!block->processorIfMade());
    const QByteArray unmade = project.generateXmlContent();
    QVERIFY(block->filesRecursive().isEmpty());

    // Making the content, every part of it, changes nothing that is written or listed.
    QVERIFY(block->delegate());
    QVERIFY(block->processor()->mapModel());
    // A map model can be had from a block of any kind, a chart model from chart blocks alone.
    QCOMPARE(bool(block->processor()->chartModel()), kind == int(CBlock::DelegateCharts));
    QCOMPARE(project.generateXmlContent(), unmade);
    QVERIFY(block->filesRecursive().isEmpty());

    // Loaded again, the content stays unmade and saves the same bytes.
    CProject loaded(nullptr, false);
    QVERIFY2(loaded.loadFromData(modelFile(unmade), false), qPrintable(loaded.lastError()));
    auto* again = qobject_cast<CBlock*>(loaded.baseById(block->id()));
    QVERIFY(again);
    QCOMPARE(int(again->delegateType()), kind);
    // Chart blocks are left out of this check, so their content may exist after a load; the saved
    // bytes must be equal for them too.
    if (kind != int(CBlock::DelegateCharts))
        QVERIFY(!again->processorIfMade());
    QCOMPARE(loaded.generateXmlContent(), unmade);
}

// Three blocks of the fixture each have one sort of content: the text has delegate values, the
// gallery points and the chart its data. After a load each should have that part and not the
// others, and the table block nothing.
void PersistenceTest::loadMakesOnlyTheContentTheFileGives()
{
    CProject original(nullptr, false);
    Fixture fixture(&original);
    const QByteArray saved = original.generateXmlContent();
    CProject loaded(nullptr, false);
    QVERIFY2(loaded.loadFromData(modelFile(saved), false), qPrintable(loaded.lastError()));
    // Gives the content of the loaded counterpart, or null if the load made none.
    const auto processor = [&loaded](const CBase* base) {
        return qobject_cast<CBlock*>(loaded.baseById(base->id()))->processorIfMade();
    };
    // Delegate values without points.
    QVERIFY(processor(fixture.text) && processor(fixture.text)->delegateIfMade());
    // Asked before any plain getter is used on this block, as mapModel() would make the model and
    // spoil the answer.
    QVERIFY(!processor(fixture.text)->mapModelIfMade());
    QCOMPARE(processor(fixture.text)->delegate()->getProperty(0), kAwkward);
    // Points without delegate values.
    QVERIFY(processor(fixture.gallery) && processor(fixture.gallery)->mapModelIfMade());
    QVERIFY(!processor(fixture.gallery)->delegateIfMade());
    // Both points are there, including the one without texts.
    QCOMPARE(processor(fixture.gallery)->mapModel()->count(), 2);
    // Chart data without either.
    QVERIFY(processor(fixture.chart) && processor(fixture.chart)->chartModelIfMade());
    QVERIFY(!processor(fixture.chart)->delegateIfMade() && !processor(fixture.chart)->mapModelIfMade());
    QCOMPARE(processor(fixture.chart)->chartModel()->toText(), fixture.chart->processor()->chartModel()->toText());
    // Nothing at all.
    const CBase* table = fixture.pages[3]->childAt(0);
    QVERIFY(!processor(table));
    // Writing the loaded project again, with many parts still unmade, gives the same bytes as the
    // original.
    QCOMPARE(loaded.generateXmlContent(), saved);
}

// Runs on a QCoreApplication, so the model must load and save without a display.
QTEST_GUILESS_MAIN(PersistenceTest)
#include "tst_persistence.moc"

/*
 * Compares what the CIntrospection lookups return with fixed expected values. In the table-driven
 * tests a _data slot fills rows of plain strings and numbers, and the slot of the same base name
 * reads them with QFETCH and turns them into enums, specs and objects. Specs are built from three
 * numbers by spec(), and live objects come from a Fixture created inside the test that needs it.
 * Two tests also send their results through CScriptArgument or QVariant, to show that what the
 * lookups encode can be read back.
 */
#include "CBlock.h"
#include "CBlockGroup.h"
#include "CIntrospection.h"
#include "CIntrospectionMethod.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CProject.h"
#include "CScriptArgument.h"

#include <QEasingCurve>
#include <QMetaEnum>
#include <QtTest>

// Object specs and names, part lookups, value texts and lists, set-property codes and
// script paths of the catalogue.
namespace {

using Spec = CScriptObjectSpec;

// Goes through the text form, so spec(5, -1, 3) parses "5:-1:3" and each use also exercises
// Spec::fromString(). In debug builds a text that does not parse stops the run here, before a
// wrong spec can blur a later comparison.
Spec spec(int type, int subType, int subObject)
{
    bool ok = false;
    const Spec result = Spec::fromString(QStringLiteral("%1:%2:%3").arg(type).arg(subType).arg(subObject), &ok);
    Q_ASSERT(ok);
    return result;
}

// A project with one page ("Cover") holding a gallery ("Photo"), a text block ("Intro") and a
// group ("Menu").
struct Fixture
{
    // Creation order matters to the expected texts: the gallery is made before the text block, and
    // baseToText() expects them numbered "1. Photo" and "2. Intro". A block added ahead of them
    // would shift those numbers.
    Fixture() : project(nullptr, false)
    {
        page = new CPage(QStringLiteral("Cover"));
        project.magazine()->insertChild(page, -1);
        gallery = new CBlock(CBlock::DelegateGallery, page);
        gallery->setTitle(QStringLiteral("Photo"));
        text = new CBlock(CBlock::DelegateArticle, page);
        text->setTitle(QStringLiteral("Intro"));
        group = new CBlockGroup(page);
        group->setTitle(QStringLiteral("Menu"));
    }

    // Lets a table row name its object by a string, since the rows are filled before the test has
    // built its Fixture. A name not listed here gives null, which is how the row with "none" tests
    // a missing object.
    const CBase* object(const QString& name) const
    {
        if (name == QLatin1String("project"))
            return project.magazine();
        if (name == QLatin1String("page"))
            return page;
        if (name == QLatin1String("gallery"))
            return gallery;
        if (name == QLatin1String("text"))
            return text;
        if (name == QLatin1String("group"))
            return group;
        return nullptr;
    }

    CProject project;
    // These pointers do not own their objects: the fixture has no destructor that deletes them.
    // Keep them no longer than the fixture itself.
    CPage* page = nullptr;
    CBlock* gallery = nullptr;
    CBlock* text = nullptr;
    CBlockGroup* group = nullptr;
};

} // namespace

// The class has no members and no init(), so a slot depends on nothing an earlier slot did and can
// be run alone by name.
class tst_CatalogueValues : public QObject
{
    Q_OBJECT

private slots:
    void specForBase();
    void baseToText_data();
    void baseToText();
    void propertyForPart_data();
    void propertyForPart();
    void basePropertiesFollowTheSpec();
    void formatPropertyValue_data();
    void formatPropertyValue();
    void choiceLists();
    void setPropertyCodes();
    void scriptPaths_data();
    void scriptPaths();
    void metatypeAndEquality();
    void methodEntry();
    void argumentTypeTexts();
};

void tst_CatalogueValues::specForBase()
{
    // The gallery is the one object here whose spec has a sub type of its own, 3:1:0; project,
    // page and group keep -1. A null object must give the default spec without a crash.
    Fixture f;
    QCOMPARE(CIntrospection::getSpecForBase(f.object("project")), spec(0, -1, 0));
    QCOMPARE(CIntrospection::getSpecForBase(f.object("page")), spec(1, -1, 0));
    QCOMPARE(CIntrospection::getSpecForBase(f.object("group")), spec(2, -1, 0));
    QCOMPARE(CIntrospection::getSpecForBase(f.object("gallery")), spec(3, 1, 0));
    QCOMPARE(CIntrospection::getSpecForBase(nullptr), Spec());
}

// The format column holds the number that baseToText() casts to BaseNameFormat. For the project
// and the page, format 3 gives the same text as format 2.
void tst_CatalogueValues::baseToText_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("text");

    QTest::newRow("project with kind") << "project" << 0 << "Project";
    QTest::newRow("project in sentence") << "project" << 1 << "the project";
    QTest::newRow("project title only") << "project" << 2 << "Project";
    QTest::newRow("project format 3") << "project" << 3 << "Project";
    QTest::newRow("page with kind") << "page" << 0 << "Page (Cover)";
    QTest::newRow("page in sentence") << "page" << 1 << "page (Cover)";
    QTest::newRow("page title only") << "page" << 2 << "Cover";
    QTest::newRow("page format 3") << "page" << 3 << "Cover";
    QTest::newRow("group with kind") << "group" << 0 << "Group (Menu)";
    QTest::newRow("group in sentence") << "group" << 1 << "group (Menu)";
    QTest::newRow("group title only") << "group" << 2 << "Menu";
    QTest::newRow("block with kind") << "gallery" << 0 << "1. Photo (Gallery)";
    QTest::newRow("block in sentence") << "gallery" << 1 << "item #1 (Photo)";
    QTest::newRow("block title only") << "gallery" << 2 << "Photo";
    QTest::newRow("second block with kind") << "text" << 0 << "2. Intro (Article)";
    // A block has no text for format 3, unlike the page. The %1 marks the place of the block's id,
    // known once the test has built the block.
    QTest::newRow("block format 3") << "gallery" << 3 << "Unknown%1";
    // The expected value is a null string, not merely an empty one; the last check of baseToText()
    // tells them apart.
    QTest::newRow("no object") << "none" << 0 << QString();
}

void tst_CatalogueValues::baseToText()
{
    QFETCH(QString, object);
    QFETCH(int, format);
    QFETCH(QString, text);
    Fixture f;
    const CBase* base = f.object(object);
    // The id is filled in just for a text that has the marker: arg() on a text without one logs a
    // warning, and base is null in the "no object" row, which has no marker and so never reaches
    // base->id().
    const QString expected = text.contains(QLatin1String("%1")) ? text.arg(base->id()) : text;
    const QString actual = CIntrospection::baseToText(base, CIntrospection::BaseNameFormat(format));
    QCOMPARE(actual, expected);
    // QCOMPARE takes a null and an empty QString as equal, so nullness needs a check of its own.
    QCOMPARE(actual.isNull(), expected.isNull());
}

// The rows show how the part picks the spec. Part 4 of a video block is looked up under its widget
// kind, "3:6:4", whereas part 3 of a calendar or gallery gives the shared "5:-1:3". The same name
// may also differ in type between parts: "position" is a QString in part 1 of the video and an int
// in part 4.
void tst_CatalogueValues::propertyForPart_data()
{
    QTest::addColumn<int>("kind"); // widget kind of a block, -1 the project, -2 a group
    QTest::addColumn<int>("part");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("spec"); // empty: the default row
    QTest::addColumn<QString>("valueType");

    QTest::newRow("video item position") << int(CBlock::DelegateVideo) << 1 << "position" << "3:-1:1" << "QString";
    QTest::newRow("video widget position") << int(CBlock::DelegateVideo) << 4 << "position" << "3:6:4" << "int";
    QTest::newRow("calendar font colour") << int(CBlock::DelegateCalendar) << 3 << "color" << "5:-1:3" << "color";
    QTest::newRow("calendar widget colour") << int(CBlock::DelegateCalendar) << 4 << "color" << "3:15:4"
                                            << "color";
    QTest::newRow("gallery font alignment") << int(CBlock::DelegateGallery) << 3 << "verticalAlignment" << "5:-1:3"
                                            << "Qt::Alignment";
    QTest::newRow("project parse url") << -1 << 6 << "appUrl" << "0:-1:6" << "QString";
    // From here on the owner lacks the part or the part lacks the property, and an empty spec
    // column asks for the default row.
    QTest::newRow("project has no delegate") << -1 << 4 << "position" << "" << "";
    QTest::newRow("group has no project style") << -2 << 5 << "splashScreen" << "" << "";
    QTest::newRow("block style has no width") << int(CBlock::DelegateArticle) << 2 << "width" << "" << "";
}

void tst_CatalogueValues::propertyForPart()
{
    QFETCH(int, kind);
    QFETCH(int, part);
    QFETCH(QString, name);
    QFETCH(QString, spec);
    QFETCH(QString, valueType);
    Fixture f;
    // For a kind of 0 or more the owner stays null at this point and becomes the new block below.
    const CBase* owner = kind == -1 ? f.object("project") : kind == -2 ? f.object("group") : nullptr;
    CBlock* block = nullptr;
    if (kind >= 0) {
        block = new CBlock(CBlock::DelegateEnum(kind), f.page);
        owner = block;
    }
    const CIntrospectionProperty row =
        CIntrospection::getPropertyInfoForPart(owner, CEnums::SubObject(part), name);
    // A failed lookup is recognised by a row with empty name, default spec and empty value type,
    // so callers need no separate success flag.
    QCOMPARE(row.name, spec.isEmpty() ? QString() : name);
    QCOMPARE(row.spec, spec.isEmpty() ? Spec() : Spec::fromString(spec));
    QCOMPARE(row.valueType, valueType);
}

void tst_CatalogueValues::basePropertiesFollowTheSpec()
{
    Fixture f;
    const QVector<CIntrospectionProperty> rows = CIntrospection::getBasePropertiesInfo(f.object("gallery"));
    // The lookup by object must agree with the lookup by the spec of that object, here 3:1:0 as
    // specForBase() found it. Just the row count and the first row are compared.
    QCOMPARE(rows.size(), CIntrospection::getPropertiesInfo(spec(3, 1, 0)).size());
    QCOMPARE(rows.first().name, QStringLiteral("currentImage"));
    // For a null object the test asks for fewer rows than 5:-1:0 has; it does not fix the exact
    // number.
    QVERIFY(CIntrospection::getBasePropertiesInfo(nullptr).size() <
            CIntrospection::getPropertiesInfo(spec(5, -1, 0)).size());
}

void tst_CatalogueValues::formatPropertyValue_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("true") << "true" << "on";
    QTest::newRow("false") << "false" << "off";
    // The match is case-sensitive: other spellings of the two words pass through as ordinary text.
    QTest::newRow("True stays") << "True" << "True";
    QTest::newRow("FALSE stays") << "FALSE" << "FALSE";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("64 characters") << QString(64, QLatin1Char('a')) << QString(64, QLatin1Char('a'));
    // The limit is 64 characters. A text of 65 keeps its first 61, here 60 times "a" and the "b",
    // and gets three dots, which makes 64 again. The row of 200 is cut in the same way.
    QTest::newRow("65 characters") << QString(60, QLatin1Char('a')) + "bcdef"
                                   << QString(60, QLatin1Char('a')) + "b...";
    QTest::newRow("long") << QString(200, QLatin1Char('x')) << QString(61, QLatin1Char('x')) + "...";
}

void tst_CatalogueValues::formatPropertyValue()
{
    QFETCH(QString, value);
    QFETCH(QString, text);
    QCOMPARE(CIntrospection::formatPropertyValue(value), text);
}

void tst_CatalogueValues::choiceLists()
{
    // Texts and values are parallel lists, paired by index: 32, 64, 1 and 2 are Qt::AlignTop,
    // AlignBottom, AlignLeft and AlignRight. Reordering one list without the other would give a
    // choice the wrong value.
    QCOMPARE(CIntrospection::alignmentTextList(), QStringList({"Top", "Bottom", "Left", "Right"}));
    QCOMPARE(CIntrospection::alignmentDataList(), QList<QVariant>({32, 64, 1, 2}));
    QCOMPARE(CIntrospection::getEnumValueTextList(QStringLiteral("Qt::Alignment")), CIntrospection::alignmentTextList());
    QCOMPARE(CIntrospection::getEnumValueDataList(QStringLiteral("Qt::Alignment")), CIntrospection::alignmentDataList());
    // The type name must match exactly. A different case, a trailing space or an empty name gives
    // empty lists, not a fallback.
    for (const char* other : {"qt::Alignment", "Qt::Alignment ", "Qt::Orientation", "int", ""}) {
        QVERIFY(CIntrospection::getEnumValueTextList(QLatin1String(other)).isEmpty());
        QVERIFY(CIntrospection::getEnumValueDataList(QLatin1String(other)).isEmpty());
    }
    // A row finds its choices through its value type, which is "Qt::Alignment" for this property,
    // so it must return the same two lists.
    const CIntrospectionProperty aligned = CIntrospection::getPropertyInfo(spec(5, -1, 3), "verticalAlignment");
    QCOMPARE(aligned.getTextList(), CIntrospection::alignmentTextList());
    QCOMPARE(aligned.getDataList(), CIntrospection::alignmentDataList());

    // The order is not numeric: InBounce is second in the list but has the value 37. A position in
    // the list therefore cannot be used as the curve type; it has to be looked up in the value
    // list.
    const QStringList easingTexts = {"Linear",       "InBounce",  "OutBounce", "InOutBounce", "OutInBounce",
                                     "InElastic",    "OutElastic", "InOutElastic", "OutInElastic", "InBack",
                                     "OutBack",      "InOutBack", "OutInBack", "InCirc",      "OutCirc",
                                     "InOutCirc",    "OutInCirc"};
    const QList<QVariant> easingValues = {0, 37, 38, 39, 40, 29, 30, 31, 32, 33, 34, 35, 36, 25, 26, 27, 28};
    QCOMPARE(CIntrospection::easingTypeTextList(), easingTexts);
    QCOMPARE(CIntrospection::easingTypeDataList(), easingValues);
    // Each value is the curve type of the same name.
    const QMetaEnum types = QMetaEnum::fromType<QEasingCurve::Type>();
    // keyToValue() returns -1 for an unknown key, so a misspelt text fails here too.
    for (int i = 0; i < easingTexts.size(); ++i)
        QCOMPARE(types.keyToValue(easingTexts.at(i).toLatin1().constData()), easingValues.at(i).toInt());
}

void tst_CatalogueValues::setPropertyCodes()
{
    QCOMPARE(CIntrospection::getSetPropertyAsActionPrefix(), QStringLiteral("setProperty"));
    QCOMPARE(CIntrospection::getSetPropertyAsActionPrefix(), CScriptArgument::setPropertyActionPrefix());
    // The sub-object ends the code as a digit after three zeros, so 2 gives "setProperty0002".
    // CIntrospection and CScriptArgument each build this code, and the two must agree or an
    // encoded action could not be parsed.
    for (int subObject = 0; subObject <= 7; ++subObject) {
        const QString code = CIntrospection::encodeSetPropertyAsAction(CEnums::SubObject(subObject));
        QCOMPARE(code, QStringLiteral("setProperty000%1").arg(subObject));
        QCOMPARE(code, CScriptArgument::setPropertyActionCode(CEnums::SubObject(subObject)));
    }
    // A row encodes itself as its sub-object's code and a constant holding its name; the core
    // reads it back.
    const CIntrospectionProperty row = CIntrospection::getPropertyInfo(spec(5, -1, 2), "pageItemOpacity");
    const QString action = row.encodeAsAction();
    QVERIFY(action.startsWith(QLatin1String("setProperty0002")));
    // Starts at a value other than the expected SubObjectStyle, so the comparison below proves
    // that parsing wrote it.
    CEnums::SubObject subObject = CEnums::SubObjectAny;
    CScriptArgument name;
    QVERIFY(CScriptArgument::parseSetPropertyActionCode(action, &subObject, &name));
    QCOMPARE(subObject, CEnums::SubObjectStyle);
    QCOMPARE(name.getConstValue().toString(), QStringLiteral("pageItemOpacity"));
}

void tst_CatalogueValues::scriptPaths_data()
{
    QTest::addColumn<int>("subObject");
    QTest::addColumn<QString>("path");

    // Sub-objects 0 and 7 give no path at all, even though the row has a name. Sub-object 6 gives
    // the bare name with no leading dot, unlike 1 to 5, whose paths are meant to follow an object.
    QTest::newRow("any") << 0 << "";
    QTest::newRow("object") << 1 << ".opacity";
    QTest::newRow("style") << 2 << ".style.opacity";
    QTest::newRow("body font") << 3 << ".style.bodyFont.opacity";
    QTest::newRow("delegate") << 4 << ".delegate.opacity";
    QTest::newRow("project style") << 5 << ".magazineStyle.opacity";
    QTest::newRow("parse settings") << 6 << "opacity";
    QTest::newRow("none") << 7 << "";
}

void tst_CatalogueValues::scriptPaths()
{
    QFETCH(int, subObject);
    QFETCH(QString, path);
    // Filled by hand rather than looked up: name and spec are enough for the path, and the
    // property need not exist in the catalogue for that sub-object.
    CIntrospectionProperty row;
    row.name = QStringLiteral("opacity");
    row.spec = spec(5, -1, subObject);
    QCOMPARE(CIntrospection::getPropertyScriptPath(row), path);
    QCOMPARE(row.getScriptPath(), path);
}

void tst_CatalogueValues::metatypeAndEquality()
{
    CIntrospection::registerMetaTypes();
    CIntrospection::registerMetaTypes(); // a second call changes nothing
    // The lookup by name finds a type once it is registered, so this depends on the calls above.
    QVERIFY(QMetaType::type("CIntrospectionProperty") != QMetaType::UnknownType);
    const CIntrospectionProperty x = CIntrospection::getPropertyInfo(spec(2, -1, 0), "x");
    CIntrospectionProperty retitled = x;
    retitled.title = QStringLiteral("another title");
    const CIntrospectionProperty y = CIntrospection::getPropertyInfo(spec(2, -1, 0), "y");
    // Rows are equal when their action texts are: sub-object and name.
    QVERIFY(QVariant::fromValue(x) == QVariant::fromValue(retitled));
    // In Qt 5, QVariant compares the contents of a custom type just when a comparator is
    // registered for it. Without one, x and retitled would differ as two separate copies.
    QVERIFY(QVariant::fromValue(x) != QVariant::fromValue(y));
    // The title plays no part in equality, so it is checked separately that a trip through
    // QVariant keeps it.
    QCOMPARE(QVariant::fromValue(x).value<CIntrospectionProperty>().title, x.title);
}

void tst_CatalogueValues::methodEntry()
{
    const CScriptMethod action = CIntrospection::getActionInfo(spec(3, 3, 4), "actionRunJavaScript");
    // The entry is built from a pointer to the method and takes over its name and title. The local
    // action outlives the entry.
    const CIntrospectionMethod entry(&action);
    QCOMPARE(entry.name, action.name());
    QCOMPARE(entry.title, action.title());
    QVERIFY(entry.textArea);
    QVERIFY(entry.group.isEmpty() && entry.icon.isEmpty() && entry.tooltip.isEmpty());
    // Unlike a property row, which encodes to a set-property code, a method entry encodes to the
    // text of the method itself and has no script path.
    QCOMPARE(entry.encodeAsAction(), action.toString());
    QVERIFY(entry.getScriptPath().isEmpty());
    // A null method is accepted and leaves the entry with a default one.
    QCOMPARE(CIntrospectionMethod(nullptr).method, CScriptMethod());
}

void tst_CatalogueValues::argumentTypeTexts()
{
    // QCOMPARE on lists goes element by element, so the order of the texts is fixed here as well.
    QCOMPARE(CIntrospection::scriptArgumentTypeTextList(),
             QStringList({"Invalid", "Event", "Const", "Property", "Script code", "Animation"}));
}

// The moc output is included after this line because the Q_OBJECT class is defined in a .cpp file,
// not in a header.
QTEST_MAIN(tst_CatalogueValues)
#include "tst_cataloguevalues.moc"

/*
 * Checks the indexed property tables of a project's objects against the expectations held here and
 * in PropertyExpectations.h: names, counts, storage types, change signals and which rows stay out
 * of the model file. A Fixture builds a small project and hands out its objects by text key;
 * kClasses pairs these keys with row counts and drives the per-index tests. Tests that write build
 * their own Fixture, while the read-only expectedNames and runtimeFlag share m_all, which
 * initTestCase must fill first. Values travel as text: a test writes by index, reads back by index
 * and through the Qt property, and counts the NOTIFY signals.
 */
#include "CBlock.h"
#include "CBlockGroup.h"
#include "CBlockProcessor.h"
#include "CComponentDelegate.h"
#include "CDelegateFactory.h"
#include "CGenericMapModel.h"
#include "CMagazine.h"
#include "CPasswordHash.h"
#include "CPage.h"
#include "CParseSettings.h"
#include "CProject.h"
#include "CStyle.h"
#include "CStyleFont.h"
#include "CStyleMagazine.h"
#include "PropertyExpectations.h"

#include <QLocale>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QtTest>

#include <iterator>
#include <memory>
#include <type_traits>

namespace {

// Kind 27 is absent, so the list has 29 entries. Fixture loops over it to place the extra blocks,
// and the map model test takes one row from each entry. A kind missing here would have no block in
// m_all, and its object() lookup would return null.
const int kKinds[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                      15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 28, 29};

// Every indexed class with its property count. "kindN" is the content (delegate) of a block
// of widget kind N.
struct ClassCount
{
    // Key understood by Fixture::object() and also the start of the test row names. Text that
    // object() does not know falls through to the kind lookup there, so a key for a new class
    // needs its own branch in that method.
    const char* key;
    int count;
};
// The counts add up to 1003, the number of rows that writeEveryProperty and runtimeFlag each run.
// Indices run from 0 without gaps, since everyIndexData simply counts up. A row added to a class's
// table means a higher count here, and one inserted in the middle also shifts the ranges in
// kRuntimeRows.
const ClassCount kClasses[] = {
    {"magazine", 156},   {"page", 10},        {"group", 96},       {"block", 93},
    {"style", 75},       {"font", 26},        {"projectStyle", 42}, {"parseSettings", 6},
    {"kind0", 10},  // text
    {"kind1", 24},  // gallery
    {"kind2", 12},  // audio
    {"kind3", 10},  // web
    {"kind4", 5},   // YouTube
    {"kind5", 42},  // map
    {"kind6", 10},  // video
    {"kind7", 9},   // animation
    {"kind8", 5},   // camera
    {"kind9", 4},   // PDF pages
    {"kind10", 15}, // diorama
    {"kind11", 28}, // 3D model
    {"kind12", 13}, // charts
    {"kind13", 120}, // table
    {"kind14", 32}, // form
    {"kind15", 33}, // calendar
    {"kind16", 9},  // audio recorder
    {"kind17", 7},  // component
    {"kind18", 8},  // PDF viewer
    {"kind19", 24}, // HTTP request
    {"kind20", 11}, // string
    {"kind21", 9},  // number
    {"kind22", 2},  // boolean
    {"kind23", 35}, // date
    {"kind24", 9},  // array
    {"kind25", 3},  // timer
    {"kind26", 10}, // in-app purchase
    {"kind28", 0},  // QML add-on
    {"kind29", 0},  // none
};

// The rows the runtime writes and the model file never holds. "pageItem" rows apply to groups
// and blocks. Every range not listed here is persisted.
struct RuntimeRange
{
    const char* key;
    // Both ends are inclusive, so a single row has the same number twice, as in 109 to 109.
    int from;
    int to;
};
// The order of the entries does not matter and ranges may overlap, because one match is enough:
// index 30 of kind5 lies both in 28 to 30 and in 17 to 41.
const RuntimeRange kRuntimeRows[] = {
    // magazine: current page, clock, input, OS, incoming data, editor scale and size, dark mode
    {"magazine", 4, 56},
    // download state
    {"magazine", 59, 65},
    // Firebase state
    {"magazine", 103, 104},
    {"magazine", 109, 109},
    {"magazine", 112, 113},
    // sensor readings (the ...Enabled switches in between are persisted)
    {"magazine", 114, 116},
    {"magazine", 118, 119},
    {"magazine", 122, 122},
    {"magazine", 124, 126},
    {"magazine", 128, 128},
    {"magazine", 130, 132},
    {"magazine", 134, 134},
    {"magazine", 136, 137},
    {"magazine", 139, 139},
    {"magazine", 141, 143},
    {"magazine", 145, 146},
    {"magazine", 149, 155},
    // page: loaded, haveExpandedItem, current
    {"page", 4, 4},
    {"page", 7, 8},
    // page items: mouseX ... size, increased ... runtime, pressed ... dragged
    {"pageItem", 26, 31},
    {"pageItem", 62, 65},
    {"pageItem", 68, 70},
    // groups: childIsSelected, childIndex, currentGroupIndex ... tableInstance, moving
    {"group", 71, 72},
    {"group", 82, 85},
    {"group", 91, 92}, // contentX, contentY
    {"group", 95, 95},
    // blocks: content file facts, loaded, connected-table values, dbFieldNum, dbRowNum,
    // dbRowCount, dbRowLast
    {"block", 73, 80},
    {"block", 82, 82},
    {"block", 84, 85},
    {"block", 87, 87},
    // Parse settings: loggedIn, lastError
    {"parseSettings", 4, 5},
    // delegate outputs that the runtime and the views set
    {"kind0", 5, 7},   // link, scrollX, scrollY
    {"kind1", 0, 1},   // currentImage, currentLabel
    {"kind1", 3, 4},   // base64Image, base64ImageDataUrl
    {"kind2", 3, 6},   // duration ... positionTime
    {"kind3", 2, 2},   // javaScripResult
    {"kind3", 4, 8},   // currentUrl ... error
    {"kind5", 15, 16}, // currentLat, currentLng
    {"kind5", 17, 21}, // mapLocationAddress ... mapLocationCityAddress
    {"kind5", 28, 30}, // foundPlacesList, foundPlaceIndex, selectedPlace
    {"kind5", 31, 32}, // userLatitude, userLongitude
    {"kind5", 41, 41}, // isUserLocationFine
    {"kind5", 17, 41}, // mapLocationAddress ... isUserLocationFine
    {"kind6", 0, 0},   // currentVideo
    {"kind8", 2, 2},   // capturedUrl
    {"kind6", 6, 9},   // duration ... positionTime
    {"kind10", 11, 11}, // currentLabel
    {"kind13", 0, 0},  // currentRowId
    {"kind13", 2, 6},  // currentIndex ... columnString
    {"kind13", 42, 42}, // currentTablePhoto
    {"kind13", 45, 45}, // currentTableText
    {"kind13", 66, 70}, // currentTableMessageText ... currentTableMessageUserPhoto
    {"kind14", 21, 22}, // textEmpty, textLength
    {"kind14", 26, 29}, // acceptableInput ... listValue
    {"kind15", 0, 4},
    {"kind15", 19, 24},
    {"kind16", 0, 0},  // recordUrl
    {"kind16", 5, 7},
    {"kind17", 3, 6},  // status ... errorMsg
    {"kind18", 6, 7},  // pdfCurrentPage, pdfPageCount
    {"kind26", 2, 9},  // purchaseDescription ... purchaseErrorString
    // the variables' derived rows
    {"kind20", 1, 2},  // stringLength, stringEmpty
    {"kind20", 5, 9},  // hashMd5 ... cryptedString
    {"kind21", 4, 8},  // integerNumber ... isNegative
    {"kind23", 2, 30}, // date ... errorText
    {"kind23", 33, 34}, // emptyDate, validDate
    {"kind24", 1, 3},  // arrayModel ... arrayCurrentValue
    {"kind24", 5, 8},  // arrayFisrtValue ... arrayLength
    {"kind19", 13, 23}, // httpProgress ... httpFromCache
};

// Stops at the first range that covers the index. On "block", index 63 is found through the
// "pageItem" range 62 to 65 and gives true; index 66 falls between that range and 68 to 70 and
// gives false, so it is expected in the model file.
bool isRuntimeRow(const QString& key, int index)
{
    const bool pageItem = key == QLatin1String("group") || key == QLatin1String("block");
    for (const RuntimeRange& range : kRuntimeRows) {
        const bool applies = key == QLatin1String(range.key) || (pageItem && qstrcmp(range.key, "pageItem") == 0);
        if (applies && index >= range.from && index <= range.to)
            return true;
    }
    return false;
}

// Doubles need their own path: the shortest text that reads back as the same number is also the
// format differentValue uses, so the two can be compared as strings. The other types go through
// QVariant, which turns a bool into "true" or "false".
QString asText(const QVariant& value)
{
    if (value.userType() == QMetaType::Double)
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    return value.toString();
}

// A project with a page, a group on it and a block of one kind in the group; with
// `allKinds` the page also holds a block of every other kind.
class Fixture
{
public:
    // Builds from the top down, so each object is inserted into a parent that already belongs to
    // the project. The main block is recorded in the map before the extra kinds are looked at, so
    // that the loop below can skip it. The fixture deletes none of these objects itself; the
    // pointers are for use while the fixture lives.
    explicit Fixture(int kind = 0, bool allKinds = false) : project(nullptr, false)
    {
        magazine = project.magazine();
        page = new CPage();
        magazine->insertChild(page, -1);
        group = new CBlockGroup();
        page->insertChild(group, -1);
        block = new CBlock(CBlock::DelegateEnum(kind));
        group->insertChild(block, -1);
        blocks.insert(kind, block);
        if (!allKinds)
            return;
        for (int other : kKinds) {
            // Keeps one block for each kind: with kind 0 in the group, the other 28 go directly
            // onto the page.
            if (blocks.contains(other))
                continue;
            CBlock* extra = new CBlock(CBlock::DelegateEnum(other));
            page->insertChild(extra, -1);
            blocks.insert(other, extra);
        }
    }

    // The block whose content a "kindN" key names.
    static int kindOf(const QString& key)
    {
        // "kind13" gives 13. Keys without the prefix give 0, so a fixture made for "magazine" or
        // "style" gets a text block. As "kind0" also gives 0, a caller that must tell the two
        // cases apart has to test the prefix itself.
        return key.startsWith(QLatin1String("kind")) ? key.mid(4).toInt() : 0;
    }

    // Returns objects that are part of the fixture's project, not new ones: the style and its
    // first font are reached through the main block, the project style and the Parse settings
    // through the magazine.
    CGeneratedClass* object(const QString& key) const
    {
        if (key == QLatin1String("magazine"))
            return magazine;
        if (key == QLatin1String("page"))
            return page;
        if (key == QLatin1String("group"))
            return group;
        if (key == QLatin1String("block"))
            return block;
        if (key == QLatin1String("style"))
            return block->style();
        if (key == QLatin1String("font"))
            return block->style()->font(0);
        if (key == QLatin1String("projectStyle"))
            return magazine->styleMagazine();
        if (key == QLatin1String("parseSettings"))
            return magazine->parseSettings();
        // What is left is taken as a kind. A kind that was not placed gives null, so Fixture(5)
        // has no object for "kind2". A misspelt key without the prefix ends up as kind 0 and
        // returns the text delegate.
        CBlock* owner = blocks.value(kindOf(key));
        return owner ? owner->delegate() : nullptr;
    }

    QList<CGeneratedClass*> allObjects() const
    {
        QList<CGeneratedClass*> objects;
        for (const ClassCount& entry : kClasses) {
            // Kinds that were not placed are left out. Each key adds one object, so the extra
            // blocks appear only through their delegates and the list holds a single CBlock.
            // expectedNames relies on this when it counts the objects of a base class.
            if (CGeneratedClass* object = this->object(QLatin1String(entry.key)))
                objects << object;
        }
        return objects;
    }

    CProject project;
    CMagazine* magazine = nullptr;
    CPage* page = nullptr;
    CBlockGroup* group = nullptr;
    CBlock* block = nullptr;
    QMap<int, CBlock*> blocks;
};

QMetaProperty metaProperty(const QObject* object, const QString& name)
{
    const QMetaObject* meta = object->metaObject();
    // An unknown name gives index -1 and from it an invalid QMetaProperty, which callers detect
    // with isValid(). The Latin-1 bytes are a temporary that lives until the end of this
    // statement, long enough for the lookup.
    return meta->property(meta->indexOfProperty(name.toLatin1().constData()));
}

std::unique_ptr<QSignalSpy> notifySpy(QObject* object, const QString& name)
{
    const QMetaProperty property = metaProperty(object, name);
    // Null stands for both a missing property and one without a NOTIFY signal, so a test has to
    // check the result before it counts anything.
    if (!property.isValid() || !property.hasNotifySignal())
        return nullptr;
    // QSignalSpy's string form expects what the SIGNAL() macro produces, the signature with "2" in
    // front. The signature is known only at run time here, so the prefix is added by hand.
    return std::make_unique<QSignalSpy>(object, ("2" + property.notifySignal().methodSignature()).constData());
}

// A text for row `index` that differs from `current`, derived from the row's type.
QString differentValue(const CGeneratedClass* object, int index, const QString& current)
{
    // Has to come before the switch, where the id's Int type would just add 1 and could meet the
    // id of another object. Styles, fonts and delegates do not derive from CBase, so their row 0
    // takes the ordinary path.
    if (index == 0 && qobject_cast<const CBase*>(object))
        return QString::number(CBase::getNewId()); // a free id, so the project keeps unique ids
    switch (object->propertyType(index)) {
    case QMetaType::Bool:
        return current == QLatin1String("true") ? QStringLiteral("false") : QStringLiteral("true");
    case QMetaType::Int:
        // Counting in 64 bits keeps the addition from overflowing an int. Text that is no number
        // converts to 0, so an empty current value gives "1".
        return QString::number(current.toLongLong() + 1);
    case QMetaType::Double:
        // The same format as in asText, so a current value of 1 gives "1.5" and the check after
        // the write compares text with text.
        return QString::number(current.toDouble() + 0.5, 'g', QLocale::FloatingPointShortest);
    default:
        break;
    }
    // Colours are stored as text, so the switch above does not catch them and the flag has to
    // decide. Free text like that below would be refused by such a row. The two colours contain
    // digits only, so conversion to lower case leaves them as written.
    if (object->propertyHasFlag(index, PropertyRow::Color))
        return current == QLatin1String("#123456") ? QStringLiteral("#654321") : QStringLiteral("#123456");
    const QString text = QStringLiteral("text %1").arg(index);
    return current == text ? text + QLatin1Char('!') : text;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, initTestCase before the tests,
// and takes the rows for a test from the slot of the same name ending in _data. everyIndexData
// stays outside the slots, otherwise it would be run as a test of its own.
class tst_PropertyTables : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void writeEveryProperty_data();
    void writeEveryProperty();
    void expectedNames_data();
    void expectedNames();
    void propertiesCount_data();
    void propertiesCount();
    void clipAliasesOnGroups();
    void generatedMembers();

    void storageTypes_data();
    void storageTypes();
    void colorValues_data();
    void colorValues();
    void passwordHash();

    void runtimeFlag_data();
    void runtimeFlag();
    void mapModelSurvivesTransform_data();
    void mapModelSurvivesTransform();

private:
    void everyIndexData();

    // Read-only checks share one project with a block of every kind.
    std::unique_ptr<Fixture> m_all;
};

void tst_PropertyTables::initTestCase()
{
    // The typed change signals carry these; the spies record their arguments.
    qRegisterMetaType<CMagazine::ProjectOrientation>();
    qRegisterMetaType<CBlock::DelegateEnum>();
    qRegisterMetaType<CEnums::ControlType>();
    // Built once, so that the 1003 runtimeFlag rows do not each set up a project with 29 blocks. A
    // test that uses it must not write to it, or the results would depend on the order of the
    // tests.
    m_all = std::make_unique<Fixture>(0, true);
}

// One row per index of every class, by the expected counts.
void tst_PropertyTables::everyIndexData()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("index");
    for (const ClassCount& entry : kClasses) {
        // Kinds 28 and 29 have a count of 0 and get no row here; propertiesCount still covers
        // them. Names such as "kind22/1" let a single row be picked on the command line.
        for (int i = 0; i < entry.count; ++i)
            QTest::addRow("%s/%d", entry.key, i) << QString::fromLatin1(entry.key) << i;
    }
}

void tst_PropertyTables::writeEveryProperty_data() { everyIndexData(); }

void tst_PropertyTables::writeEveryProperty()
{
    QFETCH(QString, key);
    QFETCH(int, index);
    // A new project for each row keeps one write from changing the start value of the next.
    Fixture fixture(Fixture::kindOf(key));
    CGeneratedClass* object = fixture.object(key);
    QVERIFY(object);
    // A table shorter than kClasses says stops the row here with a clear message, before the name
    // lookup.
    QVERIFY2(index < object->propertiesCount(), "index beyond the table");

    const QString name = object->propertyName(index);
    const QMetaProperty property = metaProperty(object, name);
    QVERIFY2(property.isValid(), qPrintable("no Qt property " + name));
    auto spy = notifySpy(object, name);
    QVERIFY2(spy && spy->isValid(), qPrintable("no NOTIFY signal on " + name));

    // Styles and fonts: the Qt property shows the effective value, which the new one must change.
    const QString current = asText(object->QObject::property(name.toLatin1().constData()));
    // The new value has to differ from the one the Qt property shows, because writing an equal
    // value gives no signal and the count at the end would be 0.
    const QString value = differentValue(object, index, current);
    QVERIFY(object->setProperty(index, value));

    const QString readBack = asText(object->QObject::property(name.toLatin1().constData()));
    // Row 66 takes a plain password and gives back a hash, so the text read cannot equal the text
    // written. Instead it must have the form of a hash, match the password that went in and be the
    // same through both ways of reading.
    if (key == QLatin1String("magazine") && index == 66) {
        QVERIFY2(CPasswordHash::isHash(readBack), qPrintable(readBack));
        QVERIFY(CPasswordHash::matches(value, readBack));
        QCOMPARE(object->getProperty(index), readBack);
    } else {
        QCOMPARE(readBack, value);
        QCOMPARE(object->getProperty(index), value);
    }
    // Exactly one signal for one write: with none, QML bindings would keep the old value, and with
    // two they would be evaluated twice.
    QCOMPARE(spy->count(), 1);
}

void tst_PropertyTables::expectedNames_data()
{
    QTest::addColumn<int>("row");
    // Catches a line lost from or added to the expectations, so the number has to change together
    // with that table. On a mismatch QCOMPARE leaves this function before a row has been added.
    QCOMPARE(int(std::size(kPropertyExpectations)), 639);
    for (int i = 0; i < int(std::size(kPropertyExpectations)); ++i) {
        const PropertyExpectation& row = kPropertyExpectations[i];
        // Only the position in the table is passed on, so PropertyExpectation needs no metatype;
        // the test looks the entry up again.
        QTest::addRow("%s/%d/%s", row.owner, row.index, row.name) << i;
    }
}

void tst_PropertyTables::expectedNames()
{
    QFETCH(int, row);
    const PropertyExpectation& expected = kPropertyExpectations[row];
    int checked = 0;
    // "CBase" rows hold on every document object, "CPageItem" rows on groups and blocks.
    const QList<CGeneratedClass*> objects = m_all->allObjects();
    for (CGeneratedClass* object : objects) {
        // inherits() goes by class name up the inheritance chain, so a row for a base class is
        // checked on each listed object that derives from it.
        if (!object->inherits(expected.owner))
            continue;
        QVERIFY2(object->propertyName(expected.index) == QLatin1String(expected.name),
                 qPrintable(QStringLiteral("%1 %2: \"%3\"")
                                .arg(QLatin1String(object->metaObject()->className()))
                                .arg(expected.index)
                                .arg(object->propertyName(expected.index))));
        ++checked;
    }
    // Without this, a misspelt owner would match no object and the row would pass with nothing
    // checked.
    QVERIFY2(checked > 0, "no object of the owner class");
    // An object that no longer derived from the base class would be skipped above in silence; the
    // exact count reveals it. The extra blocks in m_all do not raise the number, as allObjects()
    // lists only the main one.
    if (qstrcmp(expected.owner, "CBase") == 0)
        QCOMPARE(checked, 4); // magazine, page, group, block
    if (qstrcmp(expected.owner, "CPageItem") == 0)
        QCOMPARE(checked, 2); // group, block
}

void tst_PropertyTables::propertiesCount_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("count");
    for (const ClassCount& entry : kClasses)
        QTest::newRow(entry.key) << QString::fromLatin1(entry.key) << entry.count;
}

void tst_PropertyTables::propertiesCount()
{
    QFETCH(QString, key);
    QFETCH(int, count);
    const int kind = Fixture::kindOf(key);
    const Fixture fixture(kind);
    QCOMPARE(fixture.object(key)->propertiesCount(), count);
    // kindOf() has turned the other keys into 0, so without this return the magazine's 156 rows
    // would be compared with the 10 of the text delegate.
    if (!key.startsWith(QLatin1String("kind")))
        return;
    // A free delegate has the same table.
    const std::unique_ptr<CGeneratedClass> free(CDelegateFactory::create(kind));
    QVERIFY(free);
    QCOMPARE(free->propertiesCount(), count);
    // The factory can give the number without an object. It has to agree with the delegate inside
    // a block and with the one created on its own.
    QCOMPARE(CDelegateFactory::propertyCount(kind), count);
}

void tst_PropertyTables::clipAliasesOnGroups()
{
    const Fixture fixture;
    CBlockGroup* group = fixture.group;
    // Two rows share one name and one value, so a write to either must show in the other and emit
    // the common signal once, not once for each row.
    QCOMPARE(group->propertyName(54), QStringLiteral("clip"));
    QCOMPARE(group->propertyName(87), QStringLiteral("clip"));
    QSignalSpy clipChanged(group, &CPageItemProperties::clipChanged);
    // The start value is read and not assumed, so both writes that follow are real changes. If
    // clip starts as false, row 54 sets it to "true" and row 87 sets it back to "false".
    const bool before = group->getProperty(54) == QLatin1String("true");
    const QString flipped = before ? QStringLiteral("false") : QStringLiteral("true");
    const QString back = before ? QStringLiteral("true") : QStringLiteral("false");

    QVERIFY(group->setProperty(54, flipped));
    QCOMPARE(group->getProperty(87), flipped);
    QCOMPARE(group->QObject::property("clip").toBool(), !before);
    QCOMPARE(clipChanged.count(), 1);

    QVERIFY(group->setProperty(87, back));
    QCOMPARE(group->getProperty(54), back);
    QCOMPARE(clipChanged.count(), 2);

    QVERIFY(group->setProperty(87, back)); // no change, no signal
    QCOMPARE(clipChanged.count(), 2);
}

// Holds the typed getters and setters against the indexed rows and the Qt properties, which all
// have to show the same value. The bools are flipped from their present state, so the test does
// not depend on the defaults.
void tst_PropertyTables::generatedMembers()
{
    const Fixture fixture(CBlock::DelegateCustom);
    CBlock* block = fixture.block;
    CPage* page = fixture.page;
    CMagazine* magazine = fixture.magazine;

    // Bool getters: "static" becomes isStatic() on page items; the page's own isStatic keeps its name.
    block->setStatic(!block->isStatic());
    QCOMPARE(block->QObject::property("static").toBool(), block->isStatic());
    page->setIsStatic(!page->isStatic());
    QCOMPARE(page->getProperty(5), page->isStatic() ? QStringLiteral("true") : QStringLiteral("false"));
    QCOMPARE(magazine->isForceProjectSize(), magazine->QObject::property("forceProjectSize").toBool());

    QSignalSpy styled(block, &CPageItemProperties::isStyledChanged);
    block->setIsStyled(!block->isStyled());
    QCOMPARE(styled.count(), 1);
    QCOMPARE(block->getProperty(66), block->isStyled() ? QStringLiteral("true") : QStringLiteral("false"));

    // The cast gives null if the block's content is another class, so the check below has to come
    // before the first use.
    auto* component = qobject_cast<CComponentDelegate*>(block->delegate());
    QVERIFY(component);
    // The getter is asked before the write to choose the opposite value and again after it, so row
    // 2 and isComponentEditable() have to change together.
    QVERIFY(component->setProperty(2, component->isComponentEditable() ? QStringLiteral("false")
                                                                        : QStringLiteral("true")));
    QCOMPARE(component->getProperty(2), component->isComponentEditable() ? QStringLiteral("true")
                                                                          : QStringLiteral("false"));

    // Checked by the compiler: if the getter returned a plain int, the build would stop here.
    static_assert(std::is_same<decltype(block->delegateType()), CBlock::DelegateEnum>::value,
                  "delegateType() is typed");
    QCOMPARE(block->delegateType(), CBlock::DelegateCustom);
    // Read through its row, the type is the number of the enum value as text, not its name.
    QCOMPARE(block->getProperty(71), QStringLiteral("17"));

    // A connection by function pointer delivers the argument in its enum type. The "1" written to
    // row 70 has to arrive as ProjectOrientationCurrent, and comparing the whole list checks the
    // value and the number of signals at once.
    QList<CMagazine::ProjectOrientation> received;
    connect(magazine, &CMagazine::allowOrientationChanged, this,
            [&received](CMagazine::ProjectOrientation orientation) { received << orientation; });
    QVERIFY(magazine->setProperty(70, QStringLiteral("1")));
    QCOMPARE(received, QList<CMagazine::ProjectOrientation>{CMagazine::ProjectOrientationCurrent});
    QCOMPARE(magazine->allowOrientation(), CMagazine::ProjectOrientationCurrent);
}

void tst_PropertyTables::storageTypes_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("isEnum");

    // This is 1073741824, below the int limit of 2147483647, so a large id passes through the Int
    // type as a positive number.
    const int quint32Value = int(0x40000000);
    QTest::newRow("bool visible") << "block" << 61 << int(QMetaType::Bool) << "false" << "false" << false;
    QTest::newRow("int zOrder") << "block" << 23 << int(QMetaType::Int) << "7" << "7" << false;
    QTest::newRow("enum groupLayout") << "group" << 73 << int(QMetaType::Int) << "2" << "2" << true;
    QTest::newRow("quint32 id") << "block" << 0 << int(QMetaType::Int) << QString::number(quint32Value)
                                << QString::number(quint32Value) << false;
    QTest::newRow("double x") << "block" << 4 << int(QMetaType::Double) << "0.25" << "0.25" << false;
    // The one row whose written and stored texts differ: the colour comes back in lower case.
    QTest::newRow("colour styleColor") << "kind2" << 8 << int(QMetaType::QString) << "#80FF0000"
                                       << "#80ff0000" << false;
    QTest::newRow("text title") << "block" << 1 << int(QMetaType::QString) << "Cover" << "Cover" << false;
}

void tst_PropertyTables::storageTypes()
{
    QFETCH(QString, key);
    QFETCH(int, index);
    QFETCH(int, type);
    QFETCH(QString, value);
    QFETCH(QString, stored);
    QFETCH(bool, isEnum);
    Fixture fixture(Fixture::kindOf(key));
    CGeneratedClass* object = fixture.object(key);
    QCOMPARE(object->propertyType(index), type);
    QCOMPARE(object->propertyEnumType(index), isEnum);
    // The row must not already hold the expected value, or the first write would change nothing
    // and the count of 1 could not be reached.
    QVERIFY(object->getProperty(index) != stored);

    auto spy = notifySpy(object, object->propertyName(index));
    QVERIFY(spy);
    QVERIFY(object->setProperty(index, value));
    QCOMPARE(object->getProperty(index), stored);
    QCOMPARE(spy->count(), 1);

    // The same value again, and the stored text written back: nothing changes.
    QVERIFY(object->setProperty(index, value));
    // Written and stored text can differ, as "#80FF0000" and "#80ff0000" do, so both are tried. A
    // setter that compared the raw text with the stored one would emit again for the first of
    // them.
    QVERIFY(object->setProperty(index, object->getProperty(index)));
    QCOMPARE(object->getProperty(index), stored);
    QCOMPARE(spy->count(), 1);

    // Int rows read as plain decimal numbers, enums included, and empty text counts as 0. For
    // zOrder the value goes from "7" to "0", a real change and therefore the second signal. Row 0,
    // the id, is left out.
    if (type == QMetaType::Int && index != 0) {
        bool decimal = false;
        object->getProperty(index).toInt(&decimal);
        QVERIFY(decimal);
        QVERIFY(object->setProperty(index, QString()));
        QCOMPARE(object->getProperty(index), QStringLiteral("0"));
        QCOMPARE(spy->count(), 2);
    }
}

void tst_PropertyTables::colorValues_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("stored"); // null: refused

    struct Target
    {
        const char* key;
        int index;
    };
    // particlesColor, pageItemBorderColor, the font's color, splashColor and a widget's styleColor.
    const Target targets[] = {{"magazine", 85}, {"style", 1}, {"font", 2}, {"projectStyle", 3}, {"kind2", 8}};
    // Five targets with five spellings make 25 rows. "#80FF0000" keeps its alpha part, which comes
    // first; "#F00" has each digit doubled; "red" turns into its number form. A system colour is
    // kept by name and not replaced by one of its colours.
    for (const Target& target : targets) {
        const QString key = QString::fromLatin1(target.key);
        QTest::addRow("%s/argb", target.key) << key << target.index << "#80FF0000" << "#80ff0000";
        QTest::addRow("%s/short", target.key) << key << target.index << "#F00" << "#ff0000";
        QTest::addRow("%s/name", target.key) << key << target.index << "red" << "#ff0000";
        QTest::addRow("%s/system", target.key) << key << target.index << "accent" << "accent";
        QTest::addRow("%s/nonsense", target.key) << key << target.index << "nonsense" << QString();
    }
}

void tst_PropertyTables::colorValues()
{
    QFETCH(QString, key);
    QFETCH(int, index);
    QFETCH(QString, value);
    QFETCH(QString, stored);
    Fixture fixture(Fixture::kindOf(key));
    // Makes "accent" a known name before a row writes it. The entry is a name followed by two
    // colours, and the next check shows that the name was read from it.
    fixture.magazine->styleMagazine()->setSystemColors(QStringLiteral("accent;#ff0000;#00ff00"));
    QCOMPARE(fixture.magazine->styleMagazine()->getSystemColorsNames(), QStringList{QStringLiteral("accent")});
    CGeneratedClass* object = fixture.object(key);
    QVERIFY(object->propertyHasFlag(index, PropertyRow::Color));
    // A start value that differs from each expected result, so an accepted write is a change with
    // one signal and a refused one can be seen to leave the value alone. The spy is created after
    // this write and does not count it.
    QVERIFY(object->setProperty(index, QStringLiteral("#123456")));
    QCOMPARE(object->getProperty(index), QStringLiteral("#123456"));

    auto spy = notifySpy(object, object->propertyName(index));
    QVERIFY(spy);
    const QByteArray name = object->propertyName(index).toLatin1();
    // A refused write has to return false and leave no trace: the old value through both ways of
    // reading, and no signal.
    if (stored.isNull()) {
        QVERIFY(!object->setProperty(index, value));
        QCOMPARE(object->getProperty(index), QStringLiteral("#123456"));
        QCOMPARE(object->QObject::property(name.constData()).toString(), QStringLiteral("#123456"));
        QCOMPARE(spy->count(), 0);
        return;
    }
    QVERIFY(object->setProperty(index, value));
    QCOMPARE(object->getProperty(index), stored);
    QCOMPARE(object->QObject::property(name.constData()).toString(), stored);
    QCOMPARE(spy->count(), 1);
}

void tst_PropertyTables::passwordHash()
{
    const Fixture fixture;
    CMagazine* magazine = fixture.magazine;
    QSignalSpy changed(magazine, &CMagazine::applicationPasswordHashChanged);

    // No password: empty stays empty.
    QVERIFY(magazine->setProperty(66, QString()));
    // Empty text is not hashed, so a project without a password stays distinguishable from one
    // with a password. The missing signal also shows that a new project starts without one.
    QCOMPARE(magazine->getProperty(66), QString());
    QCOMPARE(changed.count(), 0);

    QVERIFY(magazine->setProperty(66, QStringLiteral("open sesame")));
    const QString stored = magazine->getProperty(66);
    // The stored text has four parts separated by "$", the first of which names the hashing
    // scheme.
    const QStringList fields = stored.split(QLatin1Char('$'));
    QCOMPARE(fields.size(), 4);
    QCOMPARE(fields.at(0), QStringLiteral("pbkdf2-sha256"));
    QVERIFY(!stored.contains(QLatin1String("open sesame")));
    QCOMPARE(magazine->QObject::property("applicationPasswordHash").toString(), stored);
    QVERIFY(CPasswordHash::matches(QStringLiteral("open sesame"), stored));
    QVERIFY(!CPasswordHash::matches(QStringLiteral("open sesame!"), stored));
    QCOMPARE(changed.count(), 1);

    // Undo, copies and reloads write the stored form back: it is kept as it is.
    QVERIFY(magazine->setProperty(66, stored));
    // Hashing the stored form again would give the hash of a hash, which the password would no
    // longer match. Nothing changes here, so the signal count stays at 1.
    QCOMPARE(magazine->getProperty(66), stored);
    QCOMPARE(changed.count(), 1);

    // Removing the password.
    QVERIFY(magazine->setProperty(66, QString()));
    QCOMPARE(magazine->getProperty(66), QString());
    QCOMPARE(changed.count(), 2);
}

void tst_PropertyTables::runtimeFlag_data() { everyIndexData(); }

void tst_PropertyTables::runtimeFlag()
{
    QFETCH(QString, key);
    QFETCH(int, index);
    const CGeneratedClass* object = m_all->object(key);
    // Works in both directions: a runtime row that would reach the model file fails, and so does a
    // persisted row that would be kept out of it.
    QCOMPARE(object->xmlFilterProperty(index), isRuntimeRow(key, index));
}

void tst_PropertyTables::mapModelSurvivesTransform_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("other");
    // Each kind turns into the map kind, and the map kind into text, so no row changes a block
    // into the kind it already has.
    for (int kind : kKinds)
        QTest::addRow("%d", kind) << kind << (kind == CBlock::DelegateGoogleMap ? 0 : int(CBlock::DelegateGoogleMap));
}

void tst_PropertyTables::mapModelSurvivesTransform()
{
    QFETCH(int, kind);
    QFETCH(int, other);
    const Fixture fixture(kind);
    CBlockProcessor* processor = fixture.block->processor();
    QVERIFY(processor);
    CGenericMapModel* model = processor->mapModel();
    QVERIFY(model);
    // The 0 returned is the index of the first point, the one that item(0) reads after the change.
    QCOMPARE(model->addData(0.25, 0.75, QStringLiteral("k1"), QStringLiteral("Harbour"), QStringLiteral("pin.png")), 0);

    processor->setTransform(other);
    QCOMPARE(processor->kind(), other);
    // The same object is required, not an equal copy, so that a pointer taken before the change
    // still refers to the block's model. The point added earlier has to be in it with its fields
    // unchanged.
    QCOMPARE(processor->mapModel(), model);
    QCOMPARE(model->count(), 1);
    const MapModelItem point = model->item(0);
    QCOMPARE(point.x, 0.25);
    QCOMPARE(point.y, 0.75);
    QCOMPARE(point.key, QStringLiteral("k1"));
    QCOMPARE(point.text, QStringLiteral("Harbour"));
    QCOMPARE(point.file, QStringLiteral("pin.png"));
}

// Defines main(), so this source becomes a program of its own. The .moc include after it is needed
// because the Q_OBJECT class is defined in a .cpp file; without it the class's meta-object code
// would be missing.
QTEST_MAIN(tst_PropertyTables)
#include "tst_propertytables.moc"

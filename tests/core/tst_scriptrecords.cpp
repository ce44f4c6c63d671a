/*
 * Checks that script specs, objects, arguments, methods and entries can be written to text and
 * read back unchanged, and that malformed text is refused. Small builders turn plain numbers and
 * names into these records, and two helpers compare records field by field, so that a failure
 * points to the field that differs. A data function fills a table of inputs and expected results,
 * and the test of the same name runs once for each row. Other tests cover the rules the setters
 * keep, such as argument counts and target alignment, and the passing of entries through QVariant
 * and a queued signal.
 */
#include "CScriptArgument.h"
#include "CScriptEntry.h"
#include "CScriptMethod.h"
#include "CScriptObject.h"
#include "CScriptObjectSpec.h"

#include <QDate>
#include <QJsonDocument>
#include <QMetaEnum>
#include <QtTest>

using Spec = CScriptObjectSpec;
using Arg = CScriptArgument;
using Ranges = QList<CScriptMethod::Range>;
using Args = QVector<CScriptArgument>;

namespace {

// Builds the spec from its text form, because fromString takes plain numbers while the
// constructors take enumerators. For example, spec(3, 12, 4) reads "3:12:4". Callers must pass a
// triple that fromString accepts; Q_ASSERT stops on others, but only in builds with assertions
// enabled.
Spec spec(int type, int subType, int subObject)
{
    bool ok = false;
    const Spec result =
        Spec::fromString(QStringLiteral("%1:%2:%3").arg(type).arg(subType).arg(subObject), &ok);
    Q_ASSERT(ok);
    return result;
}

CScriptObject object(int type, int subType, int subObject, quint32 id)
{
    return CScriptObject(spec(type, subType, subObject), id);
}

CScriptMethod method(const Spec& methodSpec, const QString& name)
{
    CScriptMethod m;
    m.setSpec(methodSpec);
    m.setName(name);
    return m;
}

// Fills the method with values that are hard to carry through text, so that a round trip of it
// covers more than a plain method would. The spec is 3:12:4; a caller that needs another one
// replaces it through mutableSpec().
CScriptMethod fullMethod(const QString& name)
{
    CScriptMethod m = method(spec(3, 12, 4), name);
    m.withAnimation = true;
    m.textArea = true;
    // The quotes and the line feed must be escaped in JSON, and the bar is the separator used in
    // argument texts, so none of them may end the title early.
    m.setTitle(QStringLiteral("Set \"value\"\n|x"));
    m.setTooltip(QStringLiteral("Tip: ünïcode"));
    m.setArgumentTypes({"int", "double", "QString", "QString", "QString"});
    m.setArgumentTitles({"Amount", "Ratio", "_cond1", "_ifop", "_cond2"});
    // Only two ranges are given for five arguments, so the list may be shorter than the types. An
    // invalid QVariant stands for an open bound: the first range is 0 to 100, the second has no
    // lower bound and ends at -5.
    m.setArgumentRanges({{QVariant(0), QVariant(100)}, {QVariant(), QVariant(-5)}});
    return m;
}

// Compares through the getters as well as by operator== in the callers, so the output names the
// field that differs. A failing QCOMPARE returns from this helper only; the test is marked as
// failed, but the caller goes on with its next line.
void compareMethods(const CScriptMethod& actual, const CScriptMethod& expected)
{
    QCOMPARE(actual.spec(), expected.spec());
    QCOMPARE(actual.withAnimation, expected.withAnimation);
    QCOMPARE(actual.textArea, expected.textArea);
    QCOMPARE(actual.name(), expected.name());
    QCOMPARE(actual.title(), expected.title());
    QCOMPARE(actual.tooltip(), expected.tooltip());
    QCOMPARE(actual.argumentTypes(), expected.argumentTypes());
    QCOMPARE(actual.argumentTitles(), expected.argumentTitles());
    const Ranges a = actual.argumentRanges();
    const Ranges e = expected.argumentRanges();
    // Must stay ahead of the loop: on different sizes it returns, and the loop never reads past
    // the end of the shorter list.
    QCOMPARE(a.size(), e.size());
    for (int i = 0; i < a.size(); ++i) {
        // The type is compared apart from the value because QVariant treats equal numbers of
        // different types as equal. Without this line a bound written as int 0 and read back as
        // double 0.0 would pass.
        QCOMPARE(a.at(i).first.userType(), e.at(i).first.userType());
        QCOMPARE(a.at(i).first, e.at(i).first);
        QCOMPARE(a.at(i).second.userType(), e.at(i).second.userType());
        QCOMPARE(a.at(i).second, e.at(i).second);
    }
    QCOMPARE(actual.signature(), expected.signature());
}

// Calls the getters of all argument kinds whatever the type is, so a constant that also came back
// with, say, a property name or a duration would be noticed.
void compareArguments(const Arg& actual, const Arg& expected)
{
    QCOMPARE(actual.type(), expected.type());
    // Separates constants such as 5 and 5u, which compare equal as QVariant values.
    QCOMPARE(actual.getConstValue().userType(), expected.getConstValue().userType());
    QCOMPARE(actual.getConstValue(), expected.getConstValue());
    QCOMPARE(actual.value(), expected.value());
    QCOMPARE(actual.propertyObjId(), expected.propertyObjId());
    QCOMPARE(actual.propertySubObject(), expected.propertySubObject());
    QCOMPARE(actual.propertyName(), expected.propertyName());
    QCOMPARE(actual.jsCode(), expected.jsCode());
    QCOMPARE(actual.animationType(), expected.animationType());
    QCOMPARE(actual.animationDuration(), expected.animationDuration());
    QCOMPARE(actual.toString(), expected.toString());
}

} // namespace

// Sends entries through a queued connection, which needs the metatype registered by name.
class EntrySender : public QObject
{
    Q_OBJECT
signals:
    void sent(const CScriptEntry& entry);
};

// Qt Test runs the private slots in the order of their declaration. It finds a data function by
// name alone, as the test's name plus _data, so renaming one of a pair without the other leaves
// the test without its rows.
class TestScriptRecords : public QObject
{
    Q_OBJECT

private slots:
    void specBasics();
    void isCompatible_data();
    void isCompatible();
    void setSubObject_data();
    void setSubObject();

    void argumentRoundTrip_data();
    void argumentRoundTrip();
    void emptyConstant();
    void argumentMalformed_data();
    void argumentMalformed();
    void setPropertyActionCode_data();
    void setPropertyActionCode();
    void setPropertyActionCodeMalformed_data();
    void setPropertyActionCodeMalformed();

    void objectText_data();
    void objectText();
    void objectMalformed_data();
    void objectMalformed();

    void methodText();
    void methodMalformed_data();
    void methodMalformed();

    void entryDefaults();
    void entryRoundTrip_data();
    void entryRoundTrip();
    void entryMalformed_data();
    void entryMalformed();
    void entryOtherForms_data();
    void entryOtherForms();
    void setActionAlignsTarget_data();
    void setActionAlignsTarget();
    void argumentList();
    void setPropertyName_data();
    void setPropertyName();
    void isValid_data();
    void isValid();
    void metaTypes();
};

// Pins the text form type:subType:subObject and its defaults. A spec without arguments is 7:-1:0,
// and the constructor without a sub-type leaves it at -1, as in 1:-1:2 for a page's style.
void TestScriptRecords::specBasics()
{
    const Spec none;
    QCOMPARE(none.toString(), QStringLiteral("7:-1:0"));
    QCOMPARE(Spec(CEnums::ObjectTypePage, CEnums::SubObjectStyle).toString(), QStringLiteral("1:-1:2"));
    // The unsigned sub-type constructor keeps -1 (any) as it is.
    const Spec any(CEnums::ObjectTypeBlock, static_cast<unsigned int>(-1), CEnums::SubObjectSelf);
    QCOMPARE(any.subType(), -1);
    QCOMPARE(Spec(CEnums::ObjectTypeBlock, 12u, CEnums::SubObjectDelegate).toString(),
             QStringLiteral("3:12:4"));
    QVERIFY(any != none);
    QCOMPARE(Spec::fromString(any.toString()), any);
}

// Crosses six key types with six query types, three sub-types and three sub-objects, which gives
// 324 rows, and adds six single cases by hand. Types 4 and 7 are left out of the cross; 7, the
// type of a default spec, is covered by the rows at the end.
void TestScriptRecords::isCompatible_data()
{
    QTest::addColumn<Spec>("key");
    QTest::addColumn<Spec>("query");
    QTest::addColumn<bool>("expected");

    // The key has sub-type 4 and sub-object 2; the query's are any, equal or different.
    const int types[] = {0, 1, 2, 3, 5, 6};
    const int subTypes[] = {-1, 4, 9};
    const int subObjects[] = {0, 2, 3};
    for (int keyType : types) {
        for (int queryType : types) {
            // Type 5 matches every type used here, from either side; other types match only
            // themselves. Key type 2 and query type 3 therefore do not match, while 2 and 5 do.
            const bool typesMatch = keyType == queryType || keyType == 5 || queryType == 5;
            for (int subType : subTypes) {
                for (int subObject : subObjects) {
                    // The key is fixed at sub-type 4 and sub-object 2, so only 9 and 3 can clash
                    // with it. In the query -1 and 0 act as wildcards: (2,4,2) matches (5,-1,0)
                    // but not (2,9,2).
                    const bool expected = typesMatch && subType != 9 && subObject != 3;
                    QTest::addRow("(%d,4,2)~(%d,%d,%d)", keyType, queryType, subType, subObject)
                        << spec(keyType, 4, 2) << spec(queryType, subType, subObject) << expected;
                }
            }
        }
    }
    // Type 6 gets no special treatment: it matches 5 and itself, but neither 3 nor 2, although its
    // row name speaks of both.
    QTest::newRow("group-or-block ~ any query") << spec(6, -1, 1) << spec(5, -1, 0) << true;
    QTest::newRow("group-or-block !~ block query") << spec(6, -1, 1) << spec(3, 7, 0) << false;
    QTest::newRow("group-or-block !~ group query") << spec(6, -1, 1) << spec(2, -1, 0) << false;
    // A default spec has type 7, which follows the same rule: a key of type 5 matches it, keys of
    // type 6 or 0 do not.
    QTest::newRow("none query ~ any-object key") << spec(5, -1, 1) << Spec() << true;
    QTest::newRow("none query !~ group-or-block key") << spec(6, -1, 1) << Spec() << false;
    QTest::newRow("none query !~ project key") << spec(0, -1, 1) << Spec() << false;
}

void TestScriptRecords::isCompatible()
{
    QFETCH(Spec, key);
    QFETCH(Spec, query);
    QFETCH(bool, expected);
    // The copies show that isCompatible changes neither side. Calling it both ways checks that the
    // result does not depend on which spec is the key.
    const Spec keyBefore = key;
    const Spec queryBefore = query;
    QCOMPARE(key.isCompatible(query), expected);
    QCOMPARE(query.isCompatible(key), expected);
    QCOMPARE(key, keyBefore);
    QCOMPARE(query, queryBefore);
}

// Lists the sub-object numbers each type accepts. Number 4 goes only with types 3, 5 and 6,
// numbers 5 and 6 only with types 0 and 5, and type 7 takes nothing but 0.
void TestScriptRecords::setSubObject_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QList<int>>("accepted");

    QTest::newRow("project") << 0 << QList<int>{0, 1, 2, 3, 5, 6};
    QTest::newRow("page") << 1 << QList<int>{0, 1, 2, 3};
    QTest::newRow("group") << 2 << QList<int>{0, 1, 2, 3};
    QTest::newRow("block") << 3 << QList<int>{0, 1, 2, 3, 4};
    QTest::newRow("any") << 5 << QList<int>{0, 1, 2, 3, 4, 5, 6};
    QTest::newRow("group-or-block") << 6 << QList<int>{0, 1, 2, 3, 4};
    QTest::newRow("none") << 7 << QList<int>{0};
}

// Tries the numbers 0 to 8 on a new spec each time. No row lists 7 or 8, so these must be refused
// for every type.
void TestScriptRecords::setSubObject()
{
    QFETCH(int, type);
    QFETCH(QList<int>, accepted);
    for (int subObject = 0; subObject <= 8; ++subObject) {
        Spec s;
        // The type has to be set before the sub-object, because it decides which sub-objects are
        // accepted.
        s.setType(static_cast<CEnums::ObjectType>(type));
        // An arbitrary marker: neither an accepted nor a refused sub-object may change the
        // sub-type, which is checked at the end of each pass.
        s.setSubType(5);
        // Start from an accepted non-zero sub-object, so a refusal shows as "unchanged".
        const int start = accepted.size() > 1 ? accepted.at(1) : 0;
        QVERIFY(s.setSubObject(static_cast<CEnums::SubObject>(start)));
        const bool ok = s.setSubObject(static_cast<CEnums::SubObject>(subObject));
        QCOMPARE(ok, accepted.contains(subObject));
        // For type 3 the start is 1. Trying 4 returns true and leaves 4, while trying 5 returns
        // false and leaves 1.
        QCOMPARE(static_cast<int>(s.subObject()), ok ? subObject : start);
        QCOMPARE(s.subType(), 5);
    }
}

// Pairs arguments with the exact text they are written as: the kind, a bar, then the kind's own
// fields separated by colons. A change to one of these texts means that data already stored in
// this form is no longer read the same way.
void TestScriptRecords::argumentRoundTrip_data()
{
    QTest::addColumn<Arg>("argument");
    QTest::addColumn<QString>("text");

    QTest::newRow("int 5") << Arg::createConstArg(5) << "Const|int:5";
    QTest::newRow("uint 7") << Arg::createConstArg(7u) << "Const|uint:7";
    QTest::newRow("double 0.5") << Arg::createConstArg(0.5) << "Const|double:0.5";
    // A double is written with the fewest digits that read back as the same number, so 0.1 does
    // not turn into 0.1000000000000000055 and 1/3 takes sixteen digits.
    QTest::newRow("double 0.1 shortest") << Arg::createConstArg(0.1) << "Const|double:0.1";
    QTest::newRow("double 1/3 shortest") << Arg::createConstArg(1.0 / 3) << "Const|double:0.3333333333333333";
    QTest::newRow("double large") << Arg::createConstArg(1e21) << "Const|double:1e+21";
    QTest::newRow("bool true") << Arg::createConstArg(true) << "Const|bool:true";
    QTest::newRow("bool false") << Arg::createConstArg(false) << "Const|bool:false";
    QTest::newRow("QString 5") << Arg::createConstArg(QStringLiteral("5")) << "Const|QString:5";
    // Only the first bar and the first colon after it separate fields. In "Const|QString::a|b:c"
    // the kind is Const, the type is QString, and the rest, from the second colon on, belongs to
    // the value.
    QTest::newRow("QString separators")
        << Arg::createConstArg(QStringLiteral(":a|b:c\nd")) << "Const|QString::a|b:c\nd";
    // 9007199254740993 is 2 to the power of 53 plus 1, which a double cannot hold. The row fails
    // if the value passes through a double on its way, since it would come back as ...992.
    QTest::newRow("qlonglong beyond double")
        << Arg::createConstArg(Q_INT64_C(9007199254740993)) << "Const|qlonglong:9007199254740993";
    QTest::newRow("QDate by conversion")
        << Arg::createConstArg(QDate(2024, 2, 29)) << "Const|QDate:2024-02-29";
    QTest::newRow("Property sub-object 2")
        << Arg::createPropertyArg(12, CEnums::SubObjectStyle, QStringLiteral("color"))
        << "Property|12:2:color";
    // The id is the largest 32-bit unsigned number, so reading it as a signed int would fail. The
    // name is the last field and keeps its own colon: after 4294967295 and 4, the rest is "a:b".
    QTest::newRow("Property delegate, name with colon")
        << Arg::createDelegatePropertyArg(4294967295u, QStringLiteral("a:b")) << "Property|4294967295:4:a:b";
    QTest::newRow("Event 1") << Arg::createEventArg(1) << "Event|1";
    QTest::newRow("Script code") << Arg::createJsCodeArg(
                                        QStringLiteral("function () {\n    return a || b|c\n}\n"))
                                 << "Script code|function () {\n    return a || b|c\n}\n";
    QTest::newRow("Animation") << Arg::createAnimationArg(-1, 250) << "Animation|-1:250";
    QTest::newRow("Invalid") << Arg() << "Invalid|";
}

// Checks writing and reading against the fixed text separately, so two errors that cancel each
// other out cannot pass, as they could if the written text were simply read back.
void TestScriptRecords::argumentRoundTrip()
{
    QFETCH(Arg, argument);
    QFETCH(QString, text);
    QCOMPARE(argument.toString(), text);
    bool ok = false;
    const Arg read = Arg::fromString(text, &ok);
    QVERIFY(ok);
    compareArguments(read, argument);
    QCOMPARE(read, argument);
    // The constructor from type and value reads the same value back.
    compareArguments(Arg(argument.type(), argument.value()), argument);
}

// An invalid QVariant, an empty string and the text "Const|" all end as the same constant: an
// empty QString written without a type name. The distinction between invalid and empty is lost on
// purpose of the form, so callers cannot rely on it.
void TestScriptRecords::emptyConstant()
{
    const Arg fromInvalid = Arg::createConstArg(QVariant());
    const Arg fromEmpty = Arg::createConstArg(QStringLiteral(""));
    const Arg fromText = Arg::fromString(QStringLiteral("Const|"));
    for (const Arg& a : {fromInvalid, fromEmpty, fromText}) {
        QCOMPARE(a.toString(), QStringLiteral("Const|"));
        QCOMPARE(a.getConstValue().userType(), int(QMetaType::QString));
        QVERIFY(a.getConstValue().toString().isEmpty());
    }
    // Invalid becomes Const in the argument editor; its value is then the empty constant.
    Arg edited;
    edited.setType(Arg::Const);
    QCOMPARE(edited.toString(), QStringLiteral("Const|"));
    // Condition operators are stored as a constant's text.
    edited.setJsCode(QStringLiteral("equal to (==)"));
    // On an argument of type Const, setJsCode stores its text as a QString constant and keeps the
    // type. jsCode() gives that text back, also after a round trip.
    QCOMPARE(edited.getConstValue(), QVariant(QStringLiteral("equal to (==)")));
    QCOMPARE(Arg::fromString(edited.toString()).jsCode(), QStringLiteral("equal to (==)"));

    // The enumerator's key is "ScriptCode", while the text form begins with "Script code". The key
    // therefore cannot be used to write or read the text.
    QCOMPARE(QString::fromLatin1(QMetaEnum::fromType<Arg::Type>().valueToKey(Arg::ScriptCode)),
             QStringLiteral("ScriptCode"));
    QCOMPARE(Arg::createPropertyArg(1, QStringLiteral("x")).typeStr(), QStringLiteral("Property"));
    // The overload without a sub-object falls back to SubObjectSelf.
    QCOMPARE(Arg::createPropertyArg(1, QStringLiteral("x")).propertySubObject(), CEnums::SubObjectSelf);
}

// Covers texts that come close to valid ones. Kinds are case-sensitive, numbers must fit their
// type, and the field count must be right. "Const|" alone is the valid empty constant, yet
// "Const|:5" is refused, because a colon calls for a type name before it.
void TestScriptRecords::argumentMalformed_data()
{
    QTest::addColumn<QString>("text");
    const char* const texts[] = {"",
                                 "garbage",
                                 "Const",
                                 "const|int:5",
                                 "Const|int",
                                 "Const|int:abc",
                                 "Const|int:5.5",
                                 "Const|uint:-1",
                                 "Const|bool:yes",
                                 "Const|NoSuchType:5",
                                 "Const|:5",
                                 "Event|",
                                 "Event|x",
                                 "Property|12:2",
                                 "Property|x:1:a",
                                 "Property|-1:1:a",
                                 "Property|1:9:a",
                                 "Animation|1",
                                 "Animation|1:2:3",
                                 "Animation|a:2",
                                 "Invalid|x",
                                 "Scriptcode|x"};
    // The text serves as the row's name too, so a failure shows the input that caused it.
    for (const char* text : texts)
        QTest::newRow(text) << QString::fromUtf8(text);
}

void TestScriptRecords::argumentMalformed()
{
    QFETCH(QString, text);
    // Starts as true so that a fromString that forgets to write the flag on failure is caught. The
    // other tests for malformed text do the same.
    bool ok = true;
    const Arg read = Arg::fromString(text, &ok);
    QVERIFY(!ok);
    QCOMPARE(read.type(), Arg::Invalid);
    QCOMPARE(read.toString(), QStringLiteral("Invalid|"));
}

// The code is "setProperty", the sub-object as four digits, then the text of the name argument. As
// the digits have a fixed width, no separator is needed: "setProperty0002Const|QString:color"
// splits after 0002.
void TestScriptRecords::setPropertyActionCode_data()
{
    QTest::addColumn<int>("subObject");
    QTest::addColumn<Arg>("name");
    QTest::addColumn<QString>("code");

    QTest::newRow("style") << 2 << Arg::createConstArg(QStringLiteral("color"))
                           << "setProperty0002Const|QString:color";
    QTest::newRow("delegate") << 4 << Arg::createConstArg(QStringLiteral("text|x"))
                              << "setProperty0004Const|QString:text|x";
    // An invalid argument in the table means a code without a name. The test then uses the
    // overload that takes the sub-object alone.
    QTest::newRow("code alone") << 1 << Arg() << "setProperty0001";
}

void TestScriptRecords::setPropertyActionCode()
{
    QFETCH(int, subObject);
    QFETCH(Arg, name);
    QFETCH(QString, code);
    const auto sub = static_cast<CEnums::SubObject>(subObject);
    QCOMPARE(name.type() == Arg::Invalid ? Arg::setPropertyActionCode(sub)
                                         : Arg::setPropertyActionCode(sub, name),
             code);
    CEnums::SubObject readSubObject = CEnums::SubObjectNone;
    // No row has Event|3 as its name, so a parser that leaves the output untouched fails. For the
    // code without a name it has to write an invalid argument here.
    Arg readName = Arg::createEventArg(3);
    QVERIFY(Arg::parseSetPropertyActionCode(code, &readSubObject, &readName));
    QCOMPARE(readSubObject, sub);
    compareArguments(readName, name);
}

// Exactly four decimal digits must follow the prefix. The row with "+002" is there because an
// ordinary number conversion would take the sign and read 2.
void TestScriptRecords::setPropertyActionCodeMalformed_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("method text") << "{\"name\":\"actionShow\"}";
    QTest::newRow("prefix only") << "setProperty";
    QTest::newRow("short digits") << "setProperty02";
    QTest::newRow("non-digit") << "setProperty00x2Const|QString:a";
    QTest::newRow("signed") << "setProperty+002Const|QString:a";
    QTest::newRow("lower case") << "setproperty0002Const|QString:a";
    QTest::newRow("sub-object out of range") << "setProperty0009Const|QString:a";
    QTest::newRow("bad name text") << "setProperty0002garbage";
}

// On failure both outputs must keep what the caller put in them, hence the start values that are
// checked afterwards. Null outputs must be accepted as well.
void TestScriptRecords::setPropertyActionCodeMalformed()
{
    QFETCH(QString, code);
    CEnums::SubObject subObject = CEnums::SubObjectParse;
    Arg name = Arg::createEventArg(3);
    QVERIFY(!Arg::parseSetPropertyActionCode(code, &subObject, &name));
    QCOMPARE(subObject, CEnums::SubObjectParse);
    QCOMPARE(name.toString(), QStringLiteral("Event|3"));
    QVERIFY(!Arg::parseSetPropertyActionCode(code, nullptr, nullptr));
}

// The form is obj:type:subType:subObject:id, with the id as an unsigned 32-bit number. The letters
// in front keep the text from being read as a plain id, which the test checks for QString and for
// QVariant conversion.
void TestScriptRecords::objectText_data()
{
    QTest::addColumn<CScriptObject>("obj");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << CScriptObject() << "obj:7:-1:0:0";
    QTest::newRow("block delegate") << object(3, 12, 4, 4294967295u) << "obj:3:12:4:4294967295";
    QTest::newRow("project parse") << object(0, -1, 6, 1) << "obj:0:-1:6:1";
    QTest::newRow("page") << object(1, -1, 1, 42) << "obj:1:-1:1:42";
}

void TestScriptRecords::objectText()
{
    QFETCH(CScriptObject, obj);
    QFETCH(QString, text);
    QCOMPARE(obj.toString(), text);
    bool ok = false;
    const CScriptObject read = CScriptObject::fromString(text, &ok);
    QVERIFY(ok);
    QCOMPARE(read, obj);
    // Sub-type and id are compared on their own too, so the check does not rest on what operator==
    // takes into account.
    QCOMPARE(read.spec().subType(), obj.spec().subType());
    QCOMPARE(read.id(), obj.id());
    // The script table first tries a value "as unsigned" (an object id); the text must fail that.
    text.toUInt(&ok);
    QVERIFY(!ok);
    QVariant(text).toUInt(&ok);
    QVERIFY(!ok);
}

// A plain id such as "5" is no object text. The other rows each spoil the valid form in one place:
// a missing or extra field, a negative id, type 4, or sub-object 9.
void TestScriptRecords::objectMalformed_data()
{
    QTest::addColumn<QString>("text");
    const char* const texts[] = {"",
                                 "5",
                                 "obj:",
                                 "obj:3:-1:1",
                                 "obj:3:-1:1:x",
                                 "obj:3:-1:1:-5",
                                 "obj:4:-1:1:5",
                                 "obj:3:-1:9:5",
                                 "xobj:3:-1:1:5",
                                 "obj:3:-1:1:5:6",
                                 "obj:3:x:1:5"};
    for (const char* text : texts)
        QTest::newRow(text) << QString::fromUtf8(text);
}

// A refused text must give a default object, with nothing kept from the fields that could be read.
void TestScriptRecords::objectMalformed()
{
    QFETCH(QString, text);
    bool ok = true;
    const CScriptObject read = CScriptObject::fromString(text, &ok);
    QVERIFY(!ok);
    QCOMPARE(read, CScriptObject());
    QVERIFY(read.isNone());
}

// Pins the JSON text of a method in full: compact, with the keys in alphabetical order and an open
// bound written as null. The range from 0 upward becomes [0,null].
void TestScriptRecords::methodText()
{
    CScriptMethod small = method(spec(3, -1, 1), QStringLiteral("actionSetOpacity"));
    small.withAnimation = true;
    small.setTitle(QStringLiteral("Set opacity"));
    small.setTooltip(QStringLiteral("tip"));
    small.setArgumentTypes({"double", "QString"});
    small.setArgumentTitles({"Opacity", "_cond1"});
    small.setArgumentRanges({{QVariant(0), QVariant()}});
    QCOMPARE(small.toString(),
             QStringLiteral(
                 "{\"anim\":true,\"name\":\"actionSetOpacity\",\"ranges\":[[0,null]],\"spec\":\"3:-1:1\","
                 "\"text\":false,\"title\":\"Set opacity\",\"titles\":[\"Opacity\",\"_cond1\"],"
                 "\"tooltip\":\"tip\",\"types\":[\"double\",\"QString\"]}"));
    // The signature is made of the name and the argument types alone; titles, ranges and flags
    // have no part in it.
    QCOMPARE(small.signature(), QStringLiteral("actionSetOpacity(double,QString)"));

    // The default method is included because it too has to be written as text that reads back with
    // ok set, rather than count as a failure.
    for (const CScriptMethod& m : {small, fullMethod(QStringLiteral("actionFull")), CScriptMethod()}) {
        bool ok = false;
        const CScriptMethod read = CScriptMethod::fromString(m.toString(), &ok);
        QVERIFY(ok);
        compareMethods(read, m);
        QCOMPARE(read, m);
        compareMethods(CScriptMethod(&m), m);
    }
    // The pointer constructor accepts null and then gives a default method.
    compareMethods(CScriptMethod(nullptr), CScriptMethod());
    QCOMPARE(CScriptMethod().spec(), Spec());
}

// Wrong JSON types are refused instead of converted, so "yes" is no flag and 5 is no name. One bad
// element inside a list is enough to refuse the whole method.
void TestScriptRecords::methodMalformed_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("not json") << "actionShow";
    QTest::newRow("array") << "[]";
    // Cutting off the last character removes the closing brace, so the text is complete but for
    // the end of the object.
    QTest::newRow("truncated") << fullMethod(QStringLiteral("a")).toString().chopped(1);
    QTest::newRow("name not text") << "{\"name\":5}";
    QTest::newRow("flag not bool") << "{\"name\":\"a\",\"anim\":\"yes\"}";
    QTest::newRow("bad spec") << "{\"name\":\"a\",\"spec\":\"3:x:1\"}";
    QTest::newRow("spec not text") << "{\"name\":\"a\",\"spec\":3}";
    QTest::newRow("type not text") << "{\"name\":\"a\",\"types\":[1]}";
    QTest::newRow("range not a pair") << "{\"name\":\"a\",\"ranges\":[[1]]}";
    QTest::newRow("range bound object") << "{\"name\":\"a\",\"ranges\":[[{},1]]}";
}

void TestScriptRecords::methodMalformed()
{
    QFETCH(QString, text);
    bool ok = true;
    const CScriptMethod read = CScriptMethod::fromString(text, &ok);
    QVERIFY(!ok);
    compareMethods(read, CScriptMethod());
}

// Fixes the values of a new entry, which are the same for both types: one repeat, an interval of
// 1000, animation type -2 and no arguments. A new entry is never valid, as it has neither source
// nor target.
void TestScriptRecords::entryDefaults()
{
    for (const CScriptEntry& e : {CScriptEntry(), CScriptEntry(CScriptEntry::SetProperty)}) {
        QCOMPARE(e.source(), CScriptObject());
        QCOMPARE(e.target().toString(), QStringLiteral("obj:7:-1:0:0"));
        QVERIFY(e.event().name().isEmpty());
        QVERIFY(e.action().name().isEmpty());
        QCOMPARE(e.argumentsCount(), 0);
        QCOMPARE(e.delay(), 0u);
        QCOMPARE(e.repeats(), 1u);
        QCOMPARE(e.repeatInterval(), 1000u);
        QCOMPARE(e.animationType(), -2);
        QVERIFY(!e.isValid());
    }
    QCOMPARE(CScriptEntry().type(), CScriptEntry::Connection);

    // The animation is no argument: setting it leaves the argument list alone.
    CScriptEntry e;
    QVERIFY(e.setArguments({Arg::createConstArg(1), Arg::createConstArg(2), Arg::createConstArg(3)}));
    e.setAnimationType(3);
    e.setAnimationDuration(250);
    QCOMPARE(e.argumentsCount(), 3);
    QCOMPARE(e.arguments().size(), 3);
    for (const Arg& a : e.arguments())
        QVERIFY(a.type() != Arg::Animation);
    QCOMPARE(e.animationType(), 3);
    QCOMPARE(e.animationDuration(), 250);
}

void TestScriptRecords::entryRoundTrip_data()
{
    QTest::addColumn<CScriptEntry>("entry");

    // Six is the largest number of arguments an entry takes. The list mixes constants, a property,
    // an event, code and the empty constant, so their order and kinds are checked along with their
    // values.
    Args six{Arg::createConstArg(5),
             Arg::createConstArg(0.5),
             Arg::createPropertyArg(77, CEnums::SubObjectStyle, QStringLiteral("color")),
             Arg::createEventArg(1),
             Arg::createJsCodeArg(QStringLiteral("a |\n b")),
             Arg::createConstArg(QVariant())};
    // The 9 is cast in by number: reading must keep a type it is given, even one this test has no
    // name for, rather than replace it by a default.
    for (int type : {int(CScriptEntry::SetProperty), 9}) {
        CScriptEntry e(static_cast<CScriptEntry::Type>(type));
        e.setSource(object(1, -1, 1, 10));
        e.setTarget(object(3, 12, 1, 4000000000u));
        CScriptMethod event = fullMethod(QStringLiteral("eventItemPressed"));
        // Replaces the spec 3:12:4 from fullMethod in place, so that event and action carry
        // different specs and a mix-up between them would show.
        event.mutableSpec() = spec(1, -1, 1);
        e.setEvent(event);
        QVERIFY(e.setAction(fullMethod(QStringLiteral("actionFull"))));
        QVERIFY(e.setArguments(six));
        e.setDelay(300);
        e.setRepeats(0);
        // The largest 32-bit unsigned value, and the target's id of 4000000000 above, do not fit
        // into an int, so reading them as signed numbers would fail.
        e.setRepeatInterval(4294967295u);
        e.setAnimationType(41);
        e.setAnimationDuration(750);
        QTest::addRow("type %d", type) << e;
    }
}

// Compares the parts first and the whole afterwards, because the parts tell where a difference
// lies.
void TestScriptRecords::entryRoundTrip()
{
    QFETCH(CScriptEntry, entry);
    bool ok = false;
    const CScriptEntry read = CScriptEntry::fromStr(entry.toString(true), &ok);
    QVERIFY(ok);
    QCOMPARE(int(read.type()), int(entry.type()));
    QCOMPARE(read.source(), entry.source());
    QCOMPARE(read.target(), entry.target());
    compareMethods(read.event(), entry.event());
    compareMethods(read.action(), entry.action());
    QCOMPARE(read.argumentsCount(), 6);
    for (int i = 0; i < 6; ++i)
        compareArguments(read.argument(i), entry.argument(i));
    QCOMPARE(read.delay(), entry.delay());
    QCOMPARE(read.repeats(), entry.repeats());
    QCOMPARE(read.repeatInterval(), entry.repeatInterval());
    QCOMPARE(read.animationType(), entry.animationType());
    QCOMPARE(read.animationDuration(), entry.animationDuration());
    QCOMPARE(read.toString(true), entry.toString(true));
    // On an entry that has just been read, toString(false) must give the same text as
    // toString(true).
    QCOMPARE(read.toString(false), entry.toString(true));
    QCOMPARE(read, entry);

    CScriptEntry changed = read;
    // Moves a single field from 750 to 751, to show that operator!= takes the animation into
    // account and does not pass merely because it finds everything equal.
    changed.setAnimationDuration(751);
    QVERIFY(changed != entry);
}

// An error at any depth, down to one range bound of a method, must refuse the whole entry. Most
// rows hold only the key under test, which is enough because keys that are left out are no error.
void TestScriptRecords::entryMalformed_data()
{
    QTest::addColumn<QString>("text");
    CScriptEntry e;
    e.setSource(object(1, -1, 1, 10));
    const QString good = e.toString(true);
    QTest::newRow("empty") << "";
    QTest::newRow("not json") << "entry";
    QTest::newRow("array") << "[1]";
    QTest::newRow("truncated") << good.chopped(1);
    QTest::newRow("type not a number") << "{\"type\":\"1\"}";
    // 1.5 has no whole value and is refused, whereas 2.0 is accepted as 2 in the table of other
    // forms.
    QTest::newRow("type fractional") << "{\"type\":1.5}";
    QTest::newRow("source is an id") << "{\"source\":\"5\"}";
    QTest::newRow("target malformed") << "{\"target\":\"obj:3\"}";
    QTest::newRow("event not an object") << "{\"event\":\"x\"}";
    QTest::newRow("action malformed") << "{\"action\":{\"types\":[1]}}";
    QTest::newRow("bad argument") << "{\"args\":[\"Const|int:x\"]}";
    QTest::newRow("argument not text") << "{\"args\":[5]}";
    QTest::newRow("seven arguments")
        << "{\"args\":[\"Event|1\",\"Event|1\",\"Event|1\",\"Event|1\",\"Event|1\",\"Event|1\",\"Event|1\"]}";
    QTest::newRow("negative delay") << "{\"delay\":-1}";
    // 4294967296 is one more than the largest 32-bit unsigned number, so a reader that cuts it
    // down would get 0 repeats. In the same way 3000000000 below is beyond the int that holds the
    // animation type.
    QTest::newRow("repeats too large") << "{\"repeats\":4294967296}";
    QTest::newRow("interval not a number") << "{\"interval\":\"5\"}";
    QTest::newRow("animation type too large") << "{\"animType\":3000000000}";
    QTest::newRow("text after the entry") << good + QStringLiteral("x");
    // JSON allows neither a trailing comma nor a leading zero, so the reader may not be more
    // lenient than the format.
    QTest::newRow("trailing comma") << "{\"type\":1,}";
    QTest::newRow("leading zero") << "{\"delay\":01}";
    QTest::newRow("method spec malformed") << "{\"event\":{\"spec\":\"x\"}}";
    QTest::newRow("method flag not a flag") << "{\"event\":{\"anim\":1}}";
    QTest::newRow("range not a pair") << "{\"action\":{\"ranges\":[[1]]}}";
    QTest::newRow("range bound a flag") << "{\"action\":{\"ranges\":[[true,1]]}}";
    // Null is allowed as a range bound, where it means open, but not as a title.
    QTest::newRow("title not text") << "{\"action\":{\"title\":null}}";
}

// Each row pairs a text with what the entry writes after reading it, so different spellings must
// lead to one form. Target, event and arguments are left out of the handwritten texts and have to
// take their defaults for the result to match.
void TestScriptRecords::entryOtherForms_data()
{
    // Texts the entry does not write but reads: a changed file, an older writer.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");
    CScriptEntry e(CScriptEntry::SetProperty);
    e.setSource(object(1, -1, 1, 10));
    e.setAction(fullMethod(QStringLiteral("actionFull")));
    e.setDelay(100);
    const QString written = e.toString(true);
    QTest::newRow("as written") << written << written;
    QTest::newRow("indented") << QString::fromUtf8(QJsonDocument::fromJson(written.toUtf8()).toJson()) << written;
    QTest::newRow("keys in another order")
        << "{\"delay\":100,\"source\":\"obj:1:-1:1:10\",\"type\":2,\"action\":" + e.action().toString() + "}"
        << written;
    // Numbers count by value, not by spelling: 2.0 is type 2 and 1e2 is a delay of 100.
    QTest::newRow("numbers as fractions")
        << "{\"type\":2.0,\"source\":\"obj:1:-1:1:10\",\"delay\":1e2,\"action\":" + e.action().toString() + "}"
        << written;
    QTest::newRow("escaped key") << "{\"typ\\u0065\":2,\"source\":\"obj:1:-1:1:10\",\"delay\":100,\"action\":"
                                        + e.action().toString() + "}"
                                 << written;
    // An unknown key must be skipped together with its nested value; stopping inside the list
    // would lose the keys after it.
    QTest::newRow("unknown key") << "{\"later\":[1.5,{}],\"type\":2,\"source\":\"obj:1:-1:1:10\",\"delay\":100,"
                                        "\"action\":" + e.action().toString() + "}"
                                 << written;

    CScriptMethod odd = fullMethod(QStringLiteral("odd"));
    // Collects characters that need care in JSON text: one outside the 16-bit range, control
    // characters, a backslash, quotes, a slash, a Cyrillic letter and the code unit 0xFFFF.
    odd.setTitle(QString::fromUtf8("😀 \u0001\t\\ \"/\" ж") + QChar(0xFFFF));
    // 3000000000 is too large for an int and has to stay a double, and a bound may also be text.
    // The smallest int is written as -2147483647 - 1 because the literal 2147483648 does not fit
    // into an int.
    odd.setArgumentRanges({{QVariant(3000000000.0), QVariant(QStringLiteral("max"))}, {QVariant(-2147483647 - 1), QVariant()}});
    CScriptEntry withOdd;
    withOdd.setEvent(odd);
    withOdd.setAnimationType(-2147483647 - 1);
    QTest::newRow("odd values") << withOdd.toString(true) << withOdd.toString(true);
}

void TestScriptRecords::entryOtherForms()
{
    QFETCH(QString, text);
    QFETCH(QString, written);
    bool ok = false;
    const CScriptEntry read = CScriptEntry::fromStr(text, &ok);
    QVERIFY(ok);
    QCOMPARE(read.toString(true), written);
    // Bounds beyond int are doubles, as they were before writing.
    for (const CScriptMethod::Range& range : read.event().argumentRanges() + read.action().argumentRanges()) {
        for (const QVariant& bound : {range.first, range.second}) {
            // Text and open bounds are passed over. Of the numbers, 100 must be an int and
            // 3000000000 a double; -2147483648 has a magnitude equal to the limit, not above it,
            // and so must be an int.
            if (bound.userType() == QMetaType::Int || bound.userType() == QMetaType::Double)
                QCOMPARE(bound.userType(), qAbs(bound.toDouble()) > 2147483648.0 ? int(QMetaType::Double)
                                                                                 : int(QMetaType::Int));
        }
    }
}

void TestScriptRecords::entryMalformed()
{
    QFETCH(QString, text);
    bool ok = true;
    const CScriptEntry read = CScriptEntry::fromStr(text, &ok);
    QVERIFY(!ok);
    // After a failure the entry must be written exactly like a new one, so no key read before the
    // error may remain in it.
    QCOMPARE(read.toString(true), CScriptEntry().toString(true));
}

// In a connection, an accepted action moves the target to the sub-object of the action's spec, and
// the id stays. For a delegate the sub-type is taken over too, so 3:-1:1 becomes 3:12:4; on the
// way back to the object it returns to -1. A set-property entry keeps its target.
void TestScriptRecords::setActionAlignsTarget_data()
{
    QTest::addColumn<int>("entryType");
    QTest::addColumn<CScriptObject>("target");
    QTest::addColumn<Spec>("actionSpec");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<CScriptObject>("expectedTarget");

    const int connection = CScriptEntry::Connection;
    QTest::newRow("object -> delegate action")
        << connection << object(3, -1, 1, 8) << spec(3, 12, 4) << "a" << true << object(3, 12, 4, 8);
    QTest::newRow("delegate -> object action")
        << connection << object(3, 12, 4, 8) << spec(3, 12, 1) << "a" << true << object(3, -1, 1, 8);
    QTest::newRow("style -> object action")
        << connection << object(2, -1, 2, 8) << spec(2, -1, 1) << "a" << true << object(2, -1, 1, 8);
    QTest::newRow("project -> parse action")
        << connection << object(0, -1, 1, 1) << spec(0, -1, 6) << "a" << true << object(0, -1, 6, 1);
    // An action without a name is refused before anything changes: both the target and the earlier
    // action stay as they were.
    QTest::newRow("empty name refused")
        << connection << object(3, -1, 1, 8) << spec(3, 12, 4) << "" << false << object(3, -1, 1, 8);
    QTest::newRow("set-property keeps target") << int(CScriptEntry::SetProperty) << object(3, -1, 2, 8)
                                               << spec(3, 12, 4) << "a" << true << object(3, -1, 2, 8);
}

void TestScriptRecords::setActionAlignsTarget()
{
    QFETCH(int, entryType);
    QFETCH(CScriptObject, target);
    QFETCH(Spec, actionSpec);
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    QFETCH(CScriptObject, expectedTarget);

    CScriptEntry e(static_cast<CScriptEntry::Type>(entryType));
    e.setTarget(target);
    QVERIFY(e.setAction(method(spec(3, -1, 1), QStringLiteral("previous"))));
    // Set again because the first setAction may itself have moved the target; with spec 3:-1:1 it
    // would turn a delegate target into the object. The row's own start must be back in place
    // before the call under test.
    e.setTarget(target);
    QCOMPARE(e.setAction(method(actionSpec, name)), accepted);
    QCOMPARE(e.target().toString(), expectedTarget.toString());
    QCOMPARE(e.action().name(), accepted ? name : QStringLiteral("previous"));
}

// An entry holds at most six arguments. A list of seven is refused and the old one stays, reading
// outside 0 to 5 gives an invalid argument, and writing there returns false without growing the
// list.
void TestScriptRecords::argumentList()
{
    CScriptEntry e;
    Args six(6, Arg::createConstArg(1));
    QVERIFY(e.setArguments(six));
    QVERIFY(!e.setArguments(Args(7, Arg::createConstArg(2))));
    QCOMPARE(e.arguments(), six);
    QCOMPARE(e.argument(6).type(), Arg::Invalid);
    QCOMPARE(e.argument(-1).type(), Arg::Invalid);
    QVERIFY(e.setArgument(5, Arg::createEventArg(0)));
    QCOMPARE(e.argument(5).toString(), QStringLiteral("Event|0"));
    QVERIFY(!e.setArgument(6, Arg::createEventArg(0)));
    QVERIFY(!e.setArgument(-1, Arg::createEventArg(0)));
    QCOMPARE(e.argumentsCount(), 6);

    // Becoming a set-property entry keeps exactly name and value.
    e.setArgument(1, Arg::createConstArg(QStringLiteral("value")));
    e.setType(CScriptEntry::SetProperty);
    QCOMPARE(e.argumentsCount(), 2);
    QCOMPARE(e.argument(1).toString(), QStringLiteral("Const|QString:value"));
    // Starting without arguments, the change of type fills the list up to two empty constants, so
    // both positions exist from then on.
    CScriptEntry fresh;
    fresh.setType(CScriptEntry::SetProperty);
    QCOMPARE(fresh.arguments(), Args(2, Arg::createConstArg(QVariant())));
}

// The name must be a non-empty QString constant; other kinds are refused even when they carry the
// same text. The accepted rows start from 0, 1, 2 and 5 arguments, so the list has to grow in some
// and shrink in others.
void TestScriptRecords::setPropertyName_data()
{
    QTest::addColumn<int>("countBefore");
    QTest::addColumn<Arg>("name");
    QTest::addColumn<bool>("accepted");

    const Arg good = Arg::createConstArg(QStringLiteral("opacity"));
    for (int count : {0, 1, 2, 5})
        QTest::addRow("%d arguments", count) << count << good << true;
    QTest::newRow("empty text") << 2 << Arg::createConstArg(QStringLiteral("")) << false;
    QTest::newRow("int constant") << 2 << Arg::createConstArg(5) << false;
    QTest::newRow("property argument") << 2 << Arg::createPropertyArg(1, QStringLiteral("opacity")) << false;
    QTest::newRow("script code") << 2 << Arg::createJsCodeArg(QStringLiteral("opacity")) << false;
    QTest::newRow("invalid") << 2 << Arg() << false;
}

void TestScriptRecords::setPropertyName()
{
    QFETCH(int, countBefore);
    QFETCH(Arg, name);
    QFETCH(bool, accepted);

    CScriptEntry e(CScriptEntry::SetProperty);
    Args before;
    for (int i = 0; i < countBefore; ++i)
        before.append(Arg::createEventArg(i));
    QVERIFY(e.setArguments(before));
    QCOMPARE(e.setPropertyName(name), accepted);
    if (!accepted) {
        QCOMPARE(e.arguments(), before);
        return;
    }
    QCOMPARE(e.argumentsCount(), 2);
    QCOMPARE(e.propertyName(), name);
    // The value is kept if there was one. From five arguments, Event|1 stays and the last three
    // are dropped; from none or one, an empty constant is added.
    QCOMPARE(e.argument(1), countBefore > 1 ? Arg::createEventArg(1) : Arg::createConstArg(QVariant()));
}

// Starts from one valid entry of each type and spoils one thing at a time in a copy, so a row that
// fails points to a single rule. A connection needs source, target, event, action and three
// arguments; a set-property entry needs source, target, a name and two arguments.
void TestScriptRecords::isValid_data()
{
    QTest::addColumn<CScriptEntry>("entry");
    QTest::addColumn<bool>("valid");

    CScriptEntry connection;
    connection.setSource(object(1, -1, 1, 2));
    connection.setTarget(object(3, -1, 1, 3));
    connection.setEvent(method(spec(1, -1, 1), QStringLiteral("eventPageShown")));
    connection.setAction(method(spec(3, -1, 1), QStringLiteral("actionShow")));
    connection.setArguments(Args(3, Arg::createConstArg(QVariant())));
    QTest::newRow("connection") << connection << true;
    CScriptEntry e = connection;
    e.setArguments(Args(2, Arg::createConstArg(QVariant())));
    QTest::newRow("connection, 2 arguments") << e << false;
    e = connection;
    e.setEvent(CScriptMethod());
    QTest::newRow("connection, no event") << e << false;
    // Built anew rather than copied, since setAction refuses a method without a name and so cannot
    // clear an action that has been set.
    e = CScriptEntry();
    e.setSource(connection.source());
    e.setTarget(connection.target());
    e.setEvent(connection.event());
    e.setArguments(connection.arguments());
    QTest::newRow("connection, no action") << e << false;
    e = connection;
    e.setSource(CScriptObject());
    QTest::newRow("connection, no source") << e << false;
    e = connection;
    // The id 3 alone does not make a target: with the default spec, of type 7, the entry is not
    // valid.
    e.setTarget(CScriptObject(Spec(), 3));
    QTest::newRow("connection, target of kind none") << e << false;

    CScriptEntry setter(CScriptEntry::SetProperty);
    setter.setSource(connection.source());
    setter.setTarget(connection.target());
    QTest::newRow("set-property without name") << setter << false;
    setter.setPropertyName(Arg::createConstArg(QStringLiteral("opacity")));
    QTest::newRow("set-property") << setter << true;
    e = setter;
    e.setArguments(Args(3, Arg::createConstArg(QStringLiteral("opacity"))));
    QTest::newRow("set-property, 3 arguments") << e << false;
    e = setter;
    // setArgument does not check the name as setPropertyName does, so isValid has to find out by
    // itself that the first argument is no constant.
    e.setArgument(0, Arg::createPropertyArg(3, QStringLiteral("opacity")));
    QTest::newRow("set-property, name no constant") << e << false;
    e = connection;
    e.setType(static_cast<CScriptEntry::Type>(3));
    QTest::newRow("unknown type") << e << false;
}

void TestScriptRecords::isValid()
{
    QFETCH(CScriptEntry, entry);
    QFETCH(bool, valid);
    QCOMPARE(entry.isValid(), valid);
}

// Checks that the types are known to Qt by name, that variants holding them compare by content,
// and that an entry arrives through a queued connection.
void TestScriptRecords::metaTypes()
{
    // Registered when the library loads: this test never registers anything itself.
    for (const char* name :
         {"CScriptObjectSpec", "CScriptObject", "CScriptArgument", "CScriptMethod", "CScriptEntry"})
        QVERIFY2(QMetaType::type(name) != QMetaType::UnknownType, name);

    CScriptEntry entry(CScriptEntry::SetProperty);
    entry.setTarget(object(3, -1, 1, 5));
    entry.setPropertyName(Arg::createConstArg(QStringLiteral("opacity")));
    const QVariant v = QVariant::fromValue(entry);
    // The second variant holds an entry built from text, a separate object, so the comparison has
    // to look at the content.
    QVERIFY(v == QVariant::fromValue(CScriptEntry::fromStr(entry.toString(true))));
    QVERIFY(v != QVariant::fromValue(CScriptEntry()));
    QCOMPARE(v.value<CScriptEntry>(), entry);
    // Arguments with equal numbers but different constant types must differ, also inside a
    // QVariant.
    QVERIFY(QVariant::fromValue(Arg::createConstArg(5)) != QVariant::fromValue(Arg::createConstArg(5u)));

    EntrySender sender;
    CScriptEntry received;
    connect(
        &sender, &EntrySender::sent, this, [&received](const CScriptEntry& e) { received = e; },
        Qt::QueuedConnection);
    emit sender.sent(entry);
    // A queued slot runs only once control is back in the event loop, so the entry must still be
    // the default one here. A direct connection would fail at this line.
    QCOMPARE(received, CScriptEntry());
    // Runs the event loop until the entry has arrived or the time limit is reached; a plain
    // QCOMPARE would fail, as nothing would deliver the signal.
    QTRY_COMPARE(received, entry);
}

// Supplies main() with the application object that the event loop in metaTypes needs. The moc
// output is included after it because the classes with Q_OBJECT are defined in a source file, not
// in a header.
QTEST_MAIN(TestScriptRecords)
#include "tst_scriptrecords.moc"

/*
 * Checks how CGeneratedClass reads, writes and resets properties by row index and as text, using a
 * hand-written subclass with seven rows. Sample gives its table and one enum to the base class and
 * then resets, so each object starts from the table's defaults. A test that needs an object builds
 * its own Sample, so no property value carries over between tests. Data functions feed the test of
 * the same name, row by row.
 */
#include "CAppPaths.h"
#include "CContentController.h"
#include "CEnums.h"
#include "CGeneratedClass.h"

#include <QColor>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A small generated class written by hand: one property of every storage kind.
class Sample : public CGeneratedClass
{
    Q_OBJECT
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible NOTIFY visibleChanged)
    Q_PROPERTY(int layout READ layout WRITE setLayout NOTIFY layoutChanged)
    Q_PROPERTY(double opacity READ opacity WRITE setOpacity NOTIFY opacityChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QString media READ media WRITE setMedia NOTIFY mediaChanged)
    Q_PROPERTY(quint32 id READ id WRITE setId NOTIFY idChanged)

public:
    // The order matters: reset() takes the defaults from the table, so the table must be set
    // first. The calls stand here because a base class constructor could not yet reach the
    // overrides of Sample.
    explicit Sample(QObject* parent = nullptr) : CGeneratedClass(parent)
    {
        // A row's position is the index that the tests use: 0 is visible, 6 is id. The third
        // column is the default as text; layout has none there and reads "0" after a reset. Being
        // static, the table is built once and outlives a Sample made in a test.
        static const QVector<PropertyRow> table = {
            {"visible", QMetaType::Bool, "true", 0, nullptr, nullptr},
            {"layout", QMetaType::Int, nullptr, 0, nullptr, nullptr},
            {"opacity", QMetaType::Double, "1", 0, nullptr, nullptr},
            {"title", QMetaType::QString, "Untitled", 0, nullptr, nullptr},
            {"color", QMetaType::QString, "#ffffff", PropertyRow::Color, nullptr, nullptr},
            {"media", QMetaType::QString, nullptr, PropertyRow::File, nullptr, nullptr},
            {"id", QMetaType::Int, nullptr, PropertyRow::Runtime, &CEnums::staticMetaObject, "ObjectType"},
        };
        setPropertyTable(table);
        // Gives row 1 its enum on the object, while row 6 names its own in the table;
        // describesItsRows checks both ways.
        addEnumInformation(1, &CEnums::staticMetaObject, "PageLayout");
        reset();
    }

    bool isVisible() const { return m_visible; }
    void setVisible(bool v) { change(m_visible, v, &Sample::visibleChanged); }
    int layout() const { return m_layout; }
    void setLayout(int v) { change(m_layout, v, &Sample::layoutChanged); }
    double opacity() const { return m_opacity; }
    void setOpacity(double v) { change(m_opacity, v, &Sample::opacityChanged); }
    QString title() const { return m_title; }
    void setTitle(const QString& v) { change(m_title, v, &Sample::titleChanged); }
    QString color() const { return m_color; }
    void setColor(const QString& v) { change(m_color, v, &Sample::colorChanged); }
    QString media() const { return m_media; }
    void setMedia(const QString& v) { change(m_media, v, &Sample::mediaChanged); }
    quint32 id() const { return m_id; }
    void setId(quint32 v) { change(m_id, v, &Sample::idChanged); }

    // Names a colour row takes as they stand. It starts empty, so a test must fill it before
    // writing such a name.
    QStringList systemColors;

signals:
    void visibleChanged(bool);
    void layoutChanged(int);
    void opacityChanged(double);
    void titleChanged(const QString&);
    void colorChanged(const QString&);
    void mediaChanged(const QString&);
    void idChanged(quint32);

protected:
    // Counts its calls, which lets a test see whether a write asked for the names at all.
    QStringList systemColorNames() const override
    {
        ++systemColorsAsked;
        return systemColors;
    }

public:
    // Mutable because the const override above raises it.
    mutable int systemColorsAsked = 0;

private:
    // Shared body of the setters. Both parameters deduce T, so member and value must have the same
    // type. The signal comes as a pointer to member and is called on this object.
    template <typename T, typename S> void change(T& member, const T& value, S signal)
    {
        // Exact comparison, for double too. Opacity at 1 given 1 returns here without a signal;
        // given 0.5 it goes on.
        if (member == value)
            return;
        // Stored before the signal goes out, so a slot that calls the getter sees the new value.
        member = value;
        emit(this->*signal)(value);
    }

    // These are not the defaults that users of the class see: reset() in the constructor turns
    // visible from false to true and opacity from 0 to 1.
    bool m_visible = false;
    int m_layout = 0;
    double m_opacity = 0;
    QString m_title;
    QString m_color;
    QString m_media;
    quint32 m_id = 0;
};

} // namespace

// Qt Test calls the private slots in the order declared, with initTestCase before the tests. A
// slot ending in _data is not a test itself but fills the rows of its namesake.
class GeneratedClassTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void describesItsRows();
    void setAndGet_data();
    void setAndGet();
    void signalsOnlyOnChange();
    void resetRestoresDefaults();
    void systemColorNamesAreKept();
    void coloursAreNormalised_data();
    void coloursAreNormalised();
    void pluggedObjects();
    void filesRecursive();
};

void GeneratedClassTest::initTestCase() { CContentController::prepare(QCoreApplication::instance(), CContentController::Editor); }

void GeneratedClassTest::describesItsRows()
{
    Sample s;
    QCOMPARE(s.propertiesCount(), 7);
    QCOMPARE(s.propertyName(3), QStringLiteral("title"));
    // The numbers are QMetaType ids: 1 is Bool, 2 Int, 6 Double and 10 QString. The Color flag
    // leaves the type alone, so row 4 still reports 10.
    QCOMPARE(s.propertyType(0), 1);
    QCOMPARE(s.propertyType(1), 2);
    QCOMPARE(s.propertyType(2), 6);
    QCOMPARE(s.propertyType(4), 10);
    QVERIFY(s.propertyEnumType(1)); // registered on the object
    QVERIFY(s.propertyEnumType(6)); // declared by the table
    QVERIFY(!s.propertyEnumType(2));
    QCOMPARE(QString::fromLatin1(s.enumInformation(6).name()), QStringLiteral("ObjectType"));
    QCOMPARE(QString::fromLatin1(s.enumInformation(1).name()), QStringLiteral("PageLayout"));
    // Row 6 carries the Runtime flag and row 0 carries no flag.
    QVERIFY(s.xmlFilterProperty(6));
    QVERIFY(!s.xmlFilterProperty(0));
    // The nearest indexes outside 0 to 6. Reads must give null or -1 and writes must be refused.
    for (int outside : {-1, 7}) {
        QVERIFY(s.propertyName(outside).isNull());
        QCOMPARE(s.propertyType(outside), -1);
        QVERIFY(s.getProperty(outside).isNull());
        QVERIFY(!s.setProperty(outside, "1"));
    }
    // QObject's own setter is still reachable by name.
    QVERIFY(s.setProperty("title", QVariant("direct")));
    // QObject::setProperty answers false when it makes a dynamic property, so the true above and
    // this title show that the declared one was written.
    QCOMPARE(s.title(), QStringLiteral("direct"));
}

// For a refused input, "stored" is the row's default, because setAndGet starts each row with a new
// Sample.
void GeneratedClassTest::setAndGet_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("stored");
    QTest::newRow("bool true") << 0 << "false" << true << "false";
    QTest::newRow("bool 1") << 0 << "1" << true << "true";
    QTest::newRow("bool junk") << 0 << "yes" << false << "true";
    QTest::newRow("int") << 1 << "3" << true << "3";
    QTest::newRow("int empty is 0") << 1 << "" << true << "0";
    // The whole text must be a number: "3x" is refused, not read as 3.
    QTest::newRow("int junk") << 1 << "3x" << false << "0";
    QTest::newRow("double") << 2 << "0.25" << true << "0.25";
    QTest::newRow("double shortest") << 2 << "0.1" << true << "0.1";
    QTest::newRow("double large") << 2 << "1e21" << true << "1e+21";
    QTest::newRow("double junk") << 2 << "half" << false << "1";
    QTest::newRow("double nan") << 2 << "nan" << false << "1";
    // Opacity 7.5 is kept as given; the text layer knows no ranges.
    QTest::newRow("no clamping") << 2 << "7.5" << true << "7.5";
    QTest::newRow("text") << 3 << "Hello" << true << "Hello";
    QTest::newRow("text empty") << 3 << "" << true << "";
    QTest::newRow("colour upper") << 4 << "#FF0000" << true << "#ff0000";
    QTest::newRow("colour name") << 4 << "red" << true << "#ff0000";
    QTest::newRow("colour alpha") << 4 << "#80FF0000" << true << "#80ff0000";
    QTest::newRow("colour transparent") << 4 << "transparent" << true << "#00000000";
    QTest::newRow("colour junk") << 4 << "not a colour" << false << "#ffffff";
    // Above 2147483647, the largest int, although the table row says Int. Cut to 32 signed bits it
    // would read back as -294967296.
    QTest::newRow("quint32 id") << 6 << "4000000000" << true << "4000000000";
}

void GeneratedClassTest::setAndGet()
{
    QFETCH(int, index);
    QFETCH(QString, input);
    QFETCH(bool, taken);
    QFETCH(QString, stored);
    Sample s;
    QCOMPARE(s.setProperty(index, input), taken);
    QCOMPARE(s.getProperty(index), stored);
    // The text form always reads back to itself.
    QVERIFY(s.setProperty(index, s.getProperty(index)));
    // Writing the stored form must change nothing: "#80FF0000" becomes "#80ff0000" once and then
    // stays so.
    QCOMPARE(s.getProperty(index), stored);
}

void GeneratedClassTest::signalsOnlyOnChange()
{
    Sample s;
    QSignalSpy opacity(&s, &Sample::opacityChanged);
    QVERIFY(s.setProperty(2, "1"));
    QCOMPARE(opacity.count(), 0);
    QVERIFY(s.setProperty(2, "0.5"));
    QCOMPARE(opacity.count(), 1);
    QVERIFY(!s.setProperty(2, "bad"));
    QCOMPARE(opacity.count(), 1);
    QSignalSpy color(&s, &Sample::colorChanged);
    // The text is brought to "#ffffff" before the setter sees it. That equals the default, so
    // change() stays silent.
    QVERIFY(s.setProperty(4, "#FFFFFF")); // the same colour written differently
    QCOMPARE(color.count(), 0);
}

void GeneratedClassTest::resetRestoresDefaults()
{
    Sample s;
    s.setProperty(0, "false");
    s.setProperty(3, "Changed");
    // The spies start after the two writes above, so they count only the signals of reset().
    QSignalSpy visible(&s, &Sample::visibleChanged);
    QSignalSpy title(&s, &Sample::titleChanged);
    QSignalSpy layout(&s, &Sample::layoutChanged);
    s.reset();
    QCOMPARE(s.getProperty(0), QStringLiteral("true"));
    QCOMPARE(s.getProperty(3), QStringLiteral("Untitled"));
    QCOMPARE(visible.count(), 1);
    QCOMPARE(title.count(), 1);
    QCOMPARE(layout.count(), 0); // unchanged values stay silent
}

void GeneratedClassTest::systemColorNamesAreKept()
{
    Sample s;
    s.systemColors = QStringList{QStringLiteral("Accent"), QStringLiteral("Background")};
    QVERIFY(s.setProperty(4, "Accent"));
    QCOMPARE(s.getProperty(4), QStringLiteral("Accent"));
    // Neither in the list nor a colour, so it is refused and the earlier name stays.
    QVERIFY(!s.setProperty(4, "Foreground"));
    QCOMPARE(s.getProperty(4), QStringLiteral("Accent"));
    // Only colour rows need the names.
    s.systemColorsAsked = 0;
    QVERIFY(s.setProperty(3, "Accent"));
    QCOMPARE(s.systemColorsAsked, 0);
    QVERIFY(s.setProperty(4, "#102030"));
    QCOMPARE(s.systemColorsAsked, 1);
}

void GeneratedClassTest::coloursAreNormalised_data()
{
    QTest::addColumn<QString>("text");
    // Covers full and partial alpha, wrong lengths, a bad digit, outer blanks, names and empty
    // text. "#ff102030" and "#fe102030" lie on either side of the opaque limit.
    const char* const texts[] = {"#80102030", "#102030", "#ff102030", "#fe102030", "#f0102030", "#0f102030",
                                 "#ABCDEF", "#80ABCDEF", " #102030 ", "#123", "#12345", "#1020304", "#fg0000",
                                 "red", "transparent", "#", "", "#0000000000"};
    for (const char* text : texts)
        QTest::addRow("\"%s\"", text) << QString::fromLatin1(text);
}

void GeneratedClassTest::coloursAreNormalised()
{
    // QColor is the oracle: valid colours are named "#rrggbb" when opaque, else "#aarrggbb".
    QFETCH(QString, text);
    // Only the oracle gets trimmed text; normalizedColor gets the blanks and must drop them
    // itself.
    const QColor color(text.trimmed());
    const QString expected = !color.isValid() ? QString()
                             : color.alpha() == 255 ? color.name(QColor::HexRgb)
                                                    : color.name(QColor::HexArgb);
    // "#ff102030" must give "#102030", "#123" gives "#112233", and "#12345" gives an empty string.
    QCOMPARE(CGeneratedClass::normalizedColor(text), expected);
}

void GeneratedClassTest::pluggedObjects()
{
    Sample s;
    auto* first = new QObject;
    QObject second;
    s.plugObject(first, "editorProperties");
    s.plugObject(&second, "databasesModel");
    QCOMPARE(s.getPluggedObject("editorProperties"), first);
    // The expected names are in alphabetical order, not in the order of plugging.
    QCOMPARE(s.pluggedObjectNames(), (QStringList{"databasesModel", "editorProperties"}));
    s.plugObject(&second, "editorProperties"); // plugging again replaces
    QCOMPARE(s.getPluggedObject("editorProperties"), &second);
    s.plugObject(first, "other");
    delete first; // no ownership; a deleted object reads as null
    QVERIFY(!s.getPluggedObject("other"));
    QCOMPARE(s.pluggedObjectNames(), (QStringList{"databasesModel", "editorProperties"}));
    QVERIFY(!s.getPluggedObject("missing"));
}

void GeneratedClassTest::filesRecursive()
{
    const QDir cache(CAppPaths::cachePath());
    cache.mkpath("folder/inner");
    for (const char* name : {"a.png", "folder/one.jpg", "folder/inner/two.jpg"}) {
        QFile f(cache.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    Sample s;
    // The value is a list with one path per line. It holds an empty line and a.png twice.
    QVERIFY(s.setProperty(5, "a.png\nfolder\n\na.png"));
    QStringList files = s.filesRecursive();
    files.sort();
    // The empty line vanishes, a.png counts once, and the folder appears beside the files found
    // below it. The subfolder "folder/inner" gets no entry of its own.
    QCOMPARE(files, (QStringList{"a.png", "folder", "folder/inner/two.jpg", "folder/one.jpg"}));
}

QTEST_GUILESS_MAIN(GeneratedClassTest)
#include "tst_generatedclass.moc"

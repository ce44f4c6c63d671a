/*
 * Pins down the table of eleven editor properties: their names, types, defaults, text forms,
 * change signals and setter slots, both from C++ and from QML. The tests address a property by its
 * index and reach the matching Qt property, signal and slot by adding that index to an offset in
 * the meta-object, so declaration order is part of the contract. Signal spies, one per property,
 * show that a setter, a text assignment or a reset emits when the value differs and stays quiet
 * otherwise. Test functions build their own instance, so no state passes between them.
 */
#include "CEditor.h"
#include "CEditorProperties.h"

#include <QApplication>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

// One spy per change signal, in index order.
class ChangeSpies
{
public:
    // The property index is added to propertyOffset(), which skips what QObject itself declares,
    // such as objectName. The spies therefore sit at the same index as their property, which holds
    // as long as the properties are declared in table order; metaObjectOrder() checks that signals
    // and setters follow it too.
    explicit ChangeSpies(CEditorProperties* properties)
    {
        const QMetaObject* meta = properties->metaObject();
        for (int i = 0; i < CEditorProperties::PropertyCount; ++i) {
            const QMetaProperty property = meta->property(meta->propertyOffset() + i);
            m_spies.push_back(std::make_unique<QSignalSpy>(properties, property.notifySignal()));
        }
    }

    // A negative index turns into a huge size_t, so vector::at() throws instead of reading outside
    // the vector.
    QSignalSpy& at(int index) { return *m_spies.at(size_t(index)); }

    // Signals received since the last call, as "index:first argument" texts.
    QStringList take()
    {
        // The texts come out in property order, not in the order of emission. For example,
        // setDeviceOs(2) on a fresh instance gives the single text "6:2".
        QStringList seen;
        for (size_t i = 0; i < m_spies.size(); ++i) {
            for (const QList<QVariant>& arguments : *m_spies[i]) {
                // Enumerations are shown as their number, like every other int.
                const QVariant value = arguments.value(0);
                const bool isEnum = QMetaType::typeFlags(value.userType()) & QMetaType::IsEnumeration;
                seen << QStringLiteral("%1:%2").arg(i).arg(isEnum ? QString::number(value.toInt()) : value.toString());
            }
            // Clearing here is what makes the next call report new signals only; a test that wants
            // at(i).count() has to read it before calling take().
            m_spies[i]->clear();
        }
        return seen;
    }

private:
    // QSignalSpy is a QObject and can be neither copied nor moved, so the vector holds pointers.
    std::vector<std::unique_ptr<QSignalSpy>> m_spies;
};

} // namespace

class TestEditorProperties : public QObject
{
    Q_OBJECT

private slots:
    void table_data()
    {
        // The type column holds QMetaType ids: 1 is Bool, 2 is Int, 6 is Double and 10 is QString.
        // Enumerations are reported as Int with isEnum set, which is why rows 0 and 2 say 2 and
        // true.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("isEnum");
        QTest::addColumn<QString>("defaultText");
        QTest::addColumn<QVariant>("defaultValue");
        QTest::newRow("0") << 0 << "pageLayout" << 2 << true << "1" << QVariant(int(CEnums::PageLayoutRandom));
        QTest::newRow("1") << 1 << "mobileOSCompatibilityMode" << 1 << false << "true" << QVariant(true);
        QTest::newRow("2") << 2 << "scale" << 2 << true << "0" << QVariant(int(CEditorProperties::ScaleToFit));
        QTest::newRow("3") << 3 << "deviceWidth" << 2 << false << "1920" << QVariant(1920);
        QTest::newRow("4") << 4 << "deviceHeight" << 2 << false << "1080" << QVariant(1080);
        QTest::newRow("5") << 5 << "deviceDensity" << 6 << false << "1" << QVariant(1.0);
        QTest::newRow("6") << 6 << "deviceOs" << 2 << false << "0" << QVariant(0);
        QTest::newRow("7") << 7 << "devicePhone" << 1 << false << "true" << QVariant(true);
        QTest::newRow("8") << 8 << "deviceStatusBar" << 2 << false << "20" << QVariant(20);
        QTest::newRow("9") << 9 << "deviceMockup" << 10 << false << "" << QVariant(QString());
        QTest::newRow("10") << 10 << "deviceImage" << 1 << false << "true" << QVariant(true);
        // Eleven is one past the last index and -1 is just before the first. Both must answer with
        // null strings and type -1, and their invalid default value tells table() to stop before
        // it looks for a Qt property.
        QTest::newRow("11") << 11 << QString() << -1 << false << QString() << QVariant();
        QTest::newRow("-1") << -1 << QString() << -1 << false << QString() << QVariant();
    }

    void table()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(int, type);
        QFETCH(bool, isEnum);
        QFETCH(QString, defaultText);
        QFETCH(QVariant, defaultValue);
        CEditorProperties properties;
        QCOMPARE(properties.propertiesCount(), 11);
        QCOMPARE(CEditorProperties::staticPropertyName(index), name);
        // QCOMPARE takes a null and an empty QString as equal, so the null state needs a check of
        // its own.
        QCOMPARE(CEditorProperties::staticPropertyName(index).isNull(), name.isNull());
        QCOMPARE(properties.propertyName(index), name);
        QCOMPARE(properties.propertyType(index), type);
        QCOMPARE(properties.propertyEnumType(index), isEnum);
        QCOMPARE(properties.xmlFilterProperty(index), false);
        QCOMPARE(properties.getProperty(index), defaultText);
        QCOMPARE(properties.getProperty(index).isNull(), defaultText.isNull());
        if (!defaultValue.isValid())
            return;
        // The Qt property of the same index reads the same value.
        const QMetaObject* meta = properties.metaObject();
        const QMetaProperty property = meta->property(meta->propertyOffset() + index);
        QCOMPARE(QString::fromLatin1(property.name()), name);
        // The Qt properties are read-only; a change has to go through a setter slot, setProperty()
        // or reset().
        QVERIFY(!property.isWritable());
        QVERIFY(property.hasNotifySignal());
        QVariant value = property.read(&properties);
        if (isEnum)
            value = value.toInt();
        // An enumeration was turned into an int just before, because the expected column stores
        // plain ints and a variant of an enum type would not compare equal to them.
        QCOMPARE(value, defaultValue);
        if (isEnum) {
            const QMetaEnum info = properties.enumInformation(index);
            QCOMPARE(QString::fromLatin1(info.name()), index == 0 ? QStringLiteral("PageLayout") : QStringLiteral("ScaleMode"));
        }
    }

    void metaObjectOrder()
    {
        const QMetaObject& meta = CEditorProperties::staticMetaObject;
        QCOMPARE(meta.propertyCount() - meta.propertyOffset(), 11);
        // Twenty-two methods are eleven signals followed by eleven setters. With i = 3 the signal
        // is at offset + 3 and the setter at offset + 14; settersEmitOnlyChanges() relies on this
        // layout, so a new signal or slot declared among them shifts its lookups.
        QCOMPARE(meta.methodCount() - meta.methodOffset(), 22);
        for (int i = 0; i < 11; ++i) {
            const QMetaProperty property = meta.property(meta.propertyOffset() + i);
            const QMetaMethod signal = meta.method(meta.methodOffset() + i);
            const QMetaMethod setter = meta.method(meta.methodOffset() + 11 + i);
            QCOMPARE(signal.methodType(), QMetaMethod::Signal);
            QCOMPARE(signal.methodIndex(), property.notifySignalIndex());
            QCOMPARE(setter.methodType(), QMetaMethod::Slot);
            QCOMPARE(setter.access(), QMetaMethod::Public);
            QCOMPARE(setter.parameterCount(), 1);
            QByteArray setterName = property.name();
            // The first letter is raised to build the slot name, so "pageLayout" has to pair with
            // "setPageLayout" and "pageLayoutChanged".
            setterName[0] = char(QChar::toUpper(uint(setterName[0])));
            QCOMPARE(setter.name(), "set" + setterName);
            QCOMPARE(signal.name(), property.name() + QByteArray("Changed"));
        }
        const QMetaEnum scaleMode = meta.enumerator(meta.indexOfEnumerator("ScaleMode"));
        QCOMPARE(scaleMode.keyCount(), 5);
        QCOMPARE(scaleMode.value(4), int(CEditorProperties::Scale25));
        QCOMPARE(int(CEditorProperties::Scale25), 4);
    }

    void settersEmitOnlyChanges_data()
    {
        // Every text differs from the default of its property, since an equal one would emit
        // nothing, and is written exactly as getProperty() gives it back. The scale of 150 is none
        // of the five ScaleMode values and must still be stored as it is.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::newRow("pageLayout") << 0 << "3";
        QTest::newRow("mobileOSCompatibilityMode") << 1 << "false";
        QTest::newRow("scale, a percentage") << 2 << "150";
        QTest::newRow("deviceWidth") << 3 << "375";
        QTest::newRow("deviceHeight") << 4 << "812";
        QTest::newRow("deviceDensity") << 5 << "2.5";
        QTest::newRow("deviceOs") << 6 << "2";
        QTest::newRow("devicePhone") << 7 << "false";
        QTest::newRow("deviceStatusBar") << 8 << "44";
        QTest::newRow("deviceMockup") << 9 << "iphone.png";
        QTest::newRow("deviceImage") << 10 << "false";
    }

    void settersEmitOnlyChanges()
    {
        QFETCH(int, index);
        QFETCH(QString, text);
        CEditorProperties properties;
        ChangeSpies spies(&properties);
        // Through the setter slot, by name, as the scene and the main window call it.
        const QMetaObject* meta = properties.metaObject();
        const QMetaMethod setter = meta->method(meta->methodOffset() + 11 + index);
        QVariant value(text);
        // The text becomes a value of the property's type here; for an enumeration that type is
        // Int, so "3" becomes 3.
        QVERIFY(value.convert(properties.propertyType(index)));
        // Two rounds set the same value, and the single signal expected below proves that the
        // second one is silent.
        for (int round = 0; round < 2; ++round) {
            switch (properties.propertyType(index)) {
            case QMetaType::Bool:
                QVERIFY(setter.invoke(&properties, Q_ARG(bool, value.toBool())));
                break;
            case QMetaType::Double:
                QVERIFY(setter.invoke(&properties, Q_ARG(double, value.toDouble())));
                break;
            case QMetaType::QString:
                QVERIFY(setter.invoke(&properties, Q_ARG(QString, value.toString())));
                break;
            default: {
                // Enumerations are passed as their int.
                const int number = value.toInt();
                // The argument is built by hand because invoke() matches the parameter's type
                // name, and the setter of an enumeration names its enum, not int. The argument
                // only points at number, which stays alive because the call is direct within one
                // thread.
                QVERIFY(setter.invoke(&properties, QGenericArgument(setter.parameterTypes().at(0).constData(), &number)));
                break;
            }
            }
        }
        QCOMPARE(spies.take(), QStringList{QStringLiteral("%1:%2").arg(index).arg(value.toString())});
        QCOMPARE(properties.getProperty(index), text);

        // reset() goes back through the same test: one signal, for this property only.
        properties.reset();
        // The count is read before take() empties the spies; the size of one after it shows that
        // no other property emitted.
        QCOMPARE(spies.at(index).count(), 1);
        QCOMPARE(spies.take().size(), 1);
        properties.reset();
        QVERIFY(spies.take().isEmpty());
    }

    void setPropertyReadsText_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("emitted");
        // These properties start as true, so a text that reads as false is a change and emits
        // once. The accepted column tells whether the index exists, not whether the text made
        // sense: "abc" for a width is accepted and stored as 0.
        QTest::newRow("bool, capital initial is false") << 7 << "True" << true << "false" << 1;
        QTest::newRow("bool, 1 is false") << 10 << "1" << true << "false" << 1;
        QTest::newRow("bool, same value") << 1 << "true" << true << "true" << 0;
        QTest::newRow("int, not a number") << 3 << "abc" << true << "0" << 1;
        QTest::newRow("int, negative") << 8 << "-5" << true << "-5" << 1;
        QTest::newRow("enum, any int") << 2 << "150" << true << "150" << 1;
        QTest::newRow("enum, same value") << 0 << "1" << true << "1" << 0;
        QTest::newRow("double, whole") << 5 << "3.0" << true << "3" << 1;
        // The text form keeps six significant digits, so 1.333333 is read back as 1.33333.
        QTest::newRow("double, six significant digits") << 5 << "1.333333" << true << "1.33333" << 1;
        QTest::newRow("double, not a number") << 5 << "x" << true << "0" << 1;
        QTest::newRow("double, same value") << 5 << "1" << true << "1" << 0;
        QTest::newRow("text") << 9 << "frame.png" << true << "frame.png" << 1;
        QTest::newRow("index 11") << 11 << "1" << false << QString() << 0;
        QTest::newRow("index -1") << -1 << "1" << false << QString() << 0;
    }

    void setPropertyReadsText()
    {
        QFETCH(int, index);
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(QString, stored);
        QFETCH(int, emitted);
        CEditorProperties properties;
        // All eleven texts are taken before the assignment. For the indexes 11 and -1 the last
        // loop skips none of them, which shows that a refused call changes nothing.
        QStringList before;
        for (int i = 0; i < 11; ++i)
            before << properties.getProperty(i);
        ChangeSpies spies(&properties);
        QCOMPARE(properties.setProperty(index, text), accepted);
        QCOMPARE(properties.getProperty(index), stored);
        // take() covers all the spies, so a signal from a property other than the one set would
        // raise this number too.
        QCOMPARE(spies.take().size(), emitted);
        // Nothing else moved.
        for (int i = 0; i < 11; ++i) {
            if (i != index)
                QCOMPARE(properties.getProperty(i), before.at(i));
        }
    }

    void changeTestCases()
    {
        CEditorProperties properties;
        ChangeSpies spies(&properties);

        properties.setDeviceOs(2);
        properties.setDeviceOs(2);
        QCOMPARE(spies.take(), QStringList{QStringLiteral("6:2")});

        // ScaleToFit is already the default, so this call must be silent.
        properties.setScale(CEditorProperties::ScaleToFit);
        QVERIFY(spies.take().isEmpty());

        // A NaN differs from everything, itself included.
        const double nan = std::numeric_limits<double>::quiet_NaN();
        properties.setDeviceDensity(nan);
        properties.setDeviceDensity(nan);
        // Both calls emit, because the comparison of NaN with the stored NaN also finds a
        // difference. This spy is then emptied by take(), so that the return to 1.0 is reported
        // alone.
        QCOMPARE(spies.at(5).count(), 2);
        QVERIFY(std::isnan(properties.deviceDensity()));
        spies.take();

        properties.setDeviceDensity(1.0);
        QCOMPARE(spies.take(), QStringList{QStringLiteral("5:1")});

        CEditorProperties fresh;
        ChangeSpies freshSpies(&fresh);
        fresh.setDeviceWidth(375);
        freshSpies.take();
        fresh.reset();
        // Only the width had moved away from its default, so reset() reports 3:1920 and nothing
        // for the other ten.
        QCOMPARE(freshSpies.take(), QStringList{QStringLiteral("3:1920")});
        QCOMPARE(fresh.deviceWidth(), 1920);
    }

    void freshInstanceIsQuiet()
    {
        CEditorProperties properties;
        ChangeSpies spies(&properties);
        // Silence here means that the values a new instance starts with are the same ones that
        // reset() assigns.
        properties.reset();
        QVERIFY(spies.take().isEmpty());
        QCOMPARE(properties.pageLayout(), CEnums::PageLayoutRandom);
        QCOMPARE(properties.scale(), CEditorProperties::ScaleToFit);
        QCOMPARE(properties.deviceDensity(), 1.0);
        QVERIFY(properties.deviceMockup().isEmpty());
    }

    void qmlCreatesInstances()
    {
        // The main window's registration.
        CEditor::initTypes();
        // The engine is declared before the object so that it is destroyed after it; the object's
        // bindings need a living engine.
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQml 2.0\n"
                          "import CEditorProperties 1.0\n"
                          "CEditorProperties {\n"
                          "  property int width: deviceWidth\n"
                          "  property int layout: pageLayout\n"
                          "  property int zoom: scale\n"
                          "  Component.onCompleted: { setScale(CEditorProperties.Scale50); setDeviceMockup(\"frame.png\") }\n"
                          "}\n",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        // create() returns null when the source does not compile or a type is unknown, and the
        // error string then says why.
        QVERIFY2(object, qPrintable(component.errorString()));
        auto* properties = qobject_cast<CEditorProperties*>(object.get());
        QVERIFY(properties);
        QCOMPARE(object->property("width").toInt(), 1920);
        QCOMPARE(object->property("layout").toInt(), 1);
        QCOMPARE(properties->scale(), CEditorProperties::Scale50);
        // The binding first saw ScaleToFit, which is 0. Component.onCompleted then set Scale50,
        // and the change signal made the binding read 3.
        QCOMPARE(object->property("zoom").toInt(), 3);
        QCOMPARE(properties->deviceMockup(), QStringLiteral("frame.png"));
        // Bindings follow the change signals.
        properties->setDeviceWidth(375);
        QCOMPARE(object->property("width").toInt(), 375);
    }
};

// A main of its own is needed because the home and configuration directories must point to a
// temporary place before QApplication and the settings code look at the environment. The directory
// is declared first, so it is removed after the application and the test object are gone.
int main(int argc, char* argv[])
{
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toUtf8());
    QApplication application(argc, argv);
    TestEditorProperties test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_editorproperties.moc"

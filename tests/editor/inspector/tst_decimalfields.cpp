#include "CBlock.h"
#include "CStyle.h"
#include "PanelFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QtTest>

#include <memory>

namespace {

int indexOf(const CAbstractGeneratedClass* object, const QString& name)
{
    for (int i = 0; i < object->propertiesCount(); ++i) {
        if (object->propertyName(i) == name)
            return i;
    }
    return -1;
}

} // namespace

// Decimal fields of both inspectors under a locale whose decimal sign is a comma: a number
// typed or pasted with a point is the number the author meant, never 0, and what is no number
// is refused while the field keeps the stored value.
class tst_DecimalFields : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Widgets take the default locale when they are made.
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    }
    void cleanupTestCase() { QLocale::setDefault(QLocale::c()); }

    void typedNumberIsStored_data();
    void typedNumberIsStored();
};

void tst_DecimalFields::typedNumberIsStored_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("stored");
    QTest::newRow("opacity typed with a point") << "stylePageItemOpacity" << "pageItemOpacity" << "0.6" << false
                                                << "0.6";
    QTest::newRow("opacity typed with a comma") << "stylePageItemOpacity" << "pageItemOpacity" << "0,6" << false
                                                << "0.6";
    QTest::newRow("opacity pasted with a point") << "stylePageItemOpacity" << "pageItemOpacity" << "0.35" << true
                                                 << "0.35";
    QTest::newRow("opacity starting at the point") << "stylePageItemOpacity" << "pageItemOpacity" << ".5" << false
                                                   << "0.5";
    QTest::newRow("a word is refused and the opacity stays")
        << "stylePageItemOpacity" << "pageItemOpacity" << "abc" << false << "0.8";
    QTest::newRow("text margin of the widget inspector typed with a point")
        << "delegateArticleMargins" << "margins" << "0.25" << false << "0.25";
}

void tst_DecimalFields::typedNumberIsStored()
{
    QFETCH(QString, field);
    QFETCH(QString, property);
    QFETCH(QString, typed);
    QFETCH(bool, pasted);
    QFETCH(QString, stored);
    PanelFixture f;
    CAbstractGeneratedClass* object = f.text->style();
    if (field.startsWith(QLatin1String("delegate")))
        object = f.text->delegate();
    const int index = indexOf(object, property);
    QVERIFY(index >= 0);
    object->setProperty(index, QStringLiteral("0.8"));
    f.select(f.text);
    // The widget inspector edits the selected blocks of its kind.
    f.editor.selectedDelegates.insert(int(f.text->delegateType()), {f.text->path()});
    auto* box = f.field<QDoubleSpinBox>(qPrintable(field));
    QVERIFY(box);
    QCOMPARE(box->locale().decimalPoint(), QLatin1Char(','));
    box->selectAll();
    if (pasted) {
        QApplication::clipboard()->setText(typed);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    } else {
        QTest::keyClicks(box, typed);
    }
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(object->getProperty(index).toDouble(), stored.toDouble());
}

QTEST_MAIN(tst_DecimalFields)
#include "tst_decimalfields.moc"

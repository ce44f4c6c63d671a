/*
 * Runs the binding processor on controls of two real forms and compares the tooltip, limits and
 * text they end up with. init() builds a new document fixture and both forms ahead of each data
 * row, so a control prepared for one row can't carry its texts into the next. The table test picks
 * an object by keyword, turns a property name into an index on it and passes both to
 * setupUiComponent(). The other test stores a value first and binds a control to it afterwards.
 */
#include "FormSetup.h"
#include "BindingFixture.h"
#include "CEditorProperties.h"
#include "CStyle.h"
#include "CStyleFont.h"
#include "ui_CEditor.h"
#include "CInspectorForm.h"

#include <QAbstractSpinBox>
#include <QDoubleSpinBox>
#include <QMainWindow>
#include <QtTest>

#include <memory>

// The catalogue row that prepares a field comes from the bound object's own kind: a field never
// takes the texts and limits of another kind's property of the same name. Checked on the real
// inspector and main window forms.
class tst_InspectorLookup : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_fixture = std::make_unique<BindingFixture>();
        m_inspector = std::make_unique<QWidget>();
        // The form members point at widgets owned by m_inspector, so they are valid only from here
        // until cleanup() resets that window.
        m_inspectorForm.setupUi(m_inspector.get());
        m_window = std::make_unique<QMainWindow>();
        FormSetup::setUp(m_windowForm, m_window.get());
    }
    void cleanup()
    {
        m_fixture.reset();
        m_inspector.reset();
        m_window.reset();
    }

    void rowOfTheObjectsOwnKind_data();
    void rowOfTheObjectsOwnKind();
    void firstBindingShowsTheStoredValue();

private:
    // Searches by object name, the inspector before the main window: a name found in both forms
    // gives the inspector's widget, and one found in neither gives null.
    QWidget* field(const QString& name) const
    {
        if (auto* found = m_inspector->findChild<QWidget*>(name))
            return found;
        return m_window->findChild<QWidget*>(name);
    }

    std::unique_ptr<BindingFixture> m_fixture;
    std::unique_ptr<QWidget> m_inspector;
    CInspectorForm m_inspectorForm;
    std::unique_ptr<QMainWindow> m_window;
    Ui::CEditor m_windowForm;
};

void tst_InspectorLookup::rowOfTheObjectsOwnKind_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    // A NaN limit: the field is no spin box.
    const double none = qQNaN();
    QTest::newRow("block width is relative, not the screen width")
        << "blockWidth" << "block" << "width" << "Sets width relative to the page" << 0.0 << 99.0;
    QTest::newRow("block scale has the block's range") << "blockScale" << "block" << "scale"
                                                       << "Sets scale factor" << 0.0 << 500.0;
    QTest::newRow("font size is the font's row, not the geometry's size")
        << "styleFontBodySize" << "font" << "size" << "Font size" << 0.0 << 999.0;
    QTest::newRow("font colour is the font's, not the calendar's")
        << "styleFontBodyColor" << "font" << "color" << "Font color" << none << none;
    QTest::newRow("project width keeps the form's minimum")
        << "magazineWidth" << "magazine" << "width" << "Screen width" << 320.0 << 20000.0;
    QTest::newRow("editor settings keep the form's texts and limits")
        << "spinBoxScale" << "settings" << "scale" << "Scale preview" << 5.0 << 1000.0;
}

void tst_InspectorLookup::rowOfTheObjectsOwnKind()
{
    QFETCH(QString, field);
    QFETCH(QString, object);
    QFETCH(QString, property);
    QFETCH(QString, tooltip);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    BindingFixture& f = *m_fixture;
    CEditorProperties settings;
    // "block" has no branch below: it is the default, so a misspelt keyword in the table would
    // test the block as well.
    CAbstractGeneratedClass* bound = f.blockA;
    if (object == QLatin1String("font"))
        bound = f.blockA->style()->font(0);
    else if (object == QLatin1String("magazine"))
        bound = f.project->magazine();
    else if (object == QLatin1String("settings"))
        bound = &settings;
    QVERIFY(bound);
    // The index is looked up on the bound object, so "width" is resolved separately for the block
    // and the magazine.
    const int index = BindingFixture::index(bound, qPrintable(property));
    QVERIFY(index >= 0);
    // The fetched string named field hides the method, hence the explicit this.
    QWidget* control = this->field(field);
    QVERIFY(control);

    f.processor->setupUiComponent(control, bound, index, nullptr);
    QCOMPARE(control->toolTip(), tooltip);
    // NaN equals nothing, itself included, so it needs this test. The limits are read as
    // properties, which serves integer and double spin boxes alike.
    if (!qIsNaN(minimum)) {
        QCOMPARE(control->property("minimum").toDouble(), minimum);
        QCOMPARE(control->property("maximum").toDouble(), maximum);
    }
}

void tst_InspectorLookup::firstBindingShowsTheStoredValue()
{
    BindingFixture& f = *m_fixture;
    const int x = BindingFixture::index(f.blockA, "x");
    // Stored before any binding exists, so the text can only come from the binding call itself;
    // "2.5" shows as "2.5000", with four decimals.
    f.blockA->setProperty(x, QStringLiteral("2.5"));
    auto* blockX = qobject_cast<QDoubleSpinBox*>(field(QStringLiteral("blockX")));
    QVERIFY(blockX);
    f.processor->bindGeneratedClassToUiComponent(f.blockA, x, blockX, CBindingProcessor::CurrentBaseBinding, nullptr);
    QCOMPARE(blockX->cleanText(), QStringLiteral("2.5000"));
}

QTEST_MAIN(tst_InspectorLookup)
#include "tst_inspectorlookup.moc"

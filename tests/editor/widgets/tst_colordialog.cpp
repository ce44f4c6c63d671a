/*
 * Operates a colour dialog through its child controls, found by object name, and checks what it
 * announces. The colour is changed by setColor, sliders, spin boxes, table cells or dropped data,
 * and read back from color() and from the signals colorChanged, colorSelected and
 * colorSelectedStr. Tests build a fresh dialog, so no colour or table selection carries over, and
 * attach their spies after the preparing calls that should not count. Picking adds a mouse grab
 * and a pair of pickColor signals, which the key and deactivation tests follow until the dialog
 * closes.
 */
#include "CIconProvider.h"
#include "CColorDialog.h"
#include "EditorStartup.h"
#include "TestHelpers.h"

#include <QtColorWidgets/ColorDialog>
#include <QtColorWidgets/color_2d_slider.hpp>
#include <QtColorWidgets/gradient_slider.hpp>
#include <QtColorWidgets/hue_slider.hpp>

#include <QApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QSpinBox>
#include <QStyleFactory>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

// The colour dialog on a real form: each step announces once, greys keep their hue, the project
// colours fill their columns, drops and keys, and the library's own dialog still works beside it.

namespace {

struct Form
{
    // findChild() gives null when the name or the type does not match, so renaming a control in
    // the form breaks the tests at its first use. The pointers belong to the dialog and are good
    // only while it lives.
    explicit Form(CColorDialog& dialog)
        : slider2d(dialog.findChild<color_widgets::Color2DSlider*>(QStringLiteral("slider2d")))
        , hue(dialog.findChild<color_widgets::HueSlider*>(QStringLiteral("slide_hue")))
        , alpha(dialog.findChild<color_widgets::GradientSlider*>(QStringLiteral("slide_alpha")))
        , table(dialog.findChild<QTableWidget*>(QStringLiteral("tableColors")))
        , eyeDropper(dialog.findChild<QToolButton*>(QStringLiteral("eyeDropper")))
    {
    }
    QSpinBox* spin(CColorDialog& dialog, const char* name) const
    {
        return dialog.findChild<QSpinBox*>(QString::fromLatin1(name));
    }
    color_widgets::Color2DSlider* slider2d;
    color_widgets::HueSlider* hue;
    color_widgets::GradientSlider* alpha;
    QTableWidget* table;
    QToolButton* eyeDropper;
};

QStringList methodsOfKind(const QMetaObject* meta, QMetaMethod::MethodType kind)
{
    QStringList result;
    // Starting at methodOffset() leaves out what the base classes declare; the rest comes in the
    // order of declaration.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        if (meta->method(i).methodType() == kind)
            result << QString::fromLatin1(meta->method(i).methodSignature());
    }
    return result;
}

QStringList colours(int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QColor::fromHsv(i * 10, 200, 200).name();
    return list;
}

QStringList names(int count)
{
    QStringList list;
    // The number is the index in the list, so "colour33" is the last of 34 and tells which entry a
    // cell holds.
    for (int i = 0; i < count; ++i)
        list << QStringLiteral("colour%1").arg(i);
    return list;
}

} // namespace

class TestColorDialog : public QObject
{
    Q_OBJECT

private slots:
    // Registers the icon resources once, before the first dialog is built.
    void initTestCase() { CIconProvider::ensureResources(); }

    void formTable()
    {
        CColorDialog dialog;
        Form form(dialog);
        QCOMPARE(dialog.objectName(), QStringLiteral("ColorDialog"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Select Color"));
        QCOMPARE(form.hue->minimum(), 0);
        // The hue circle closes at 360, which would be the same colour as 0.
        QCOMPARE(form.hue->maximum(), 359);
        QVERIFY(form.hue->invertedAppearance());
        QCOMPARE(form.hue->orientation(), Qt::Vertical);
        QCOMPARE(form.alpha->maximum(), 255);
        QVERIFY(!form.alpha->invertedAppearance());
        QCOMPARE(form.table->columnCount(), 5);
        QCOMPARE(form.table->maximumWidth(), 82);
        // Only four of the five columns are compared by heading; the fifth also gets no colours in
        // projectColoursFillTheirColumns().
        const QStringList headers{"T", "F", "C", "G"};
        for (int column = 0; column < headers.size(); ++column)
            QCOMPARE(form.table->horizontalHeaderItem(column)->text(), headers.at(column));
        for (QSpinBox* spin : dialog.findChildren<QSpinBox*>()) {
            QCOMPARE(spin->buttonSymbols(), QAbstractSpinBox::NoButtons);
            QCOMPARE(spin->styleSheet(), QStringLiteral("background: #222;"));
        }
        QVERIFY(dialog.findChild<QWidget*>(QStringLiteral("edit_hex"))->property("showAlpha").toBool());
        QVERIFY(!form.eyeDropper->icon().isNull());
        // isHidden() is true for a widget hidden on purpose, even though the dialog itself has not
        // been shown.
        QVERIFY(dialog.findChild<QWidget*>(QStringLiteral("buttonBox"))->isHidden());
        QCOMPARE(dialog.sizeHint(), QSize(400, 0));
    }

    void numberFieldsShowTheirLargestValue_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("opened from a colour field, 400 wide") << 400;
        QTest::newRow("opened from a colour button, 450 wide") << 450;
    }

    // In the editor's look and at the sizes the editor opens the dialog at, every number field
    // is as wide as it asks to be and shows its largest value ("255", "359") whole.
    void numberFieldsShowTheirLargestValue()
    {
        QFETCH(int, width);
        // Applies to the whole application, so the tests after this one run in Fusion as well; the
        // application takes ownership of the style.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        CColorDialog dialog;
        dialog.setStyleSheet(EditorStartup::applicationStyleSheet() + QStringLiteral("QDialog {border: 1px solid #333;}"));
        dialog.setFixedSize(width, 300);
        dialog.show();
        // The widths below are real only once the layout has run for a shown window.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QList<QSpinBox*> spins = dialog.findChildren<QSpinBox*>();
        // Without this count an empty list would skip the loop and pass.
        QCOMPARE(spins.size(), 7);
        for (QSpinBox* spin : spins) {
            const QString name = spin->objectName();
            QVERIFY2(spin->width() >= spin->sizeHint().width(), qPrintable(name));
            const QLineEdit* edit = spin->findChild<QLineEdit*>();
            QVERIFY(edit);
            // A line edit keeps two pixels of its own either side of the text.
            const QMargins margins = edit->textMargins();
            // The 4 is those two pixels on both sides: contents 30 wide without margins leave 26
            // for the digits.
            const int room = edit->contentsRect().width() - margins.left() - margins.right() - 4;
            const int needed = QFontMetrics(edit->font()).horizontalAdvance(QString::number(spin->maximum()));
            QVERIFY2(room >= needed, qPrintable(QStringLiteral("%1: %2 px for %3 px").arg(name).arg(room).arg(needed)));
        }
        // Leaves one picture per width for a look by eye; saving it is part of the test.
        QVERIFY(dialog.grab().save(TestHelpers::artefacts() + QStringLiteral("/colordialog-%1.png").arg(width)));
    }

    void signalsAndSlotsInOrder()
    {
        const QMetaObject* meta = &CColorDialog::staticMetaObject;
        // Compares the whole list with its order, so adding, renaming or moving a signal has to be
        // matched here.
        QCOMPARE(methodsOfKind(meta, QMetaMethod::Signal),
                 QStringList({"colorChanged(QColor)", "colorSelected(QColor)", "colorSelectedStr(QString)",
                              "wheelFlagsChanged(CColorDialog::WheelFlags)", "alphaEnabledChanged(bool)",
                              "pickColor(bool)"}));
        // Names such as on_edit_hex_colorChanged follow the pattern object name, then signal, by
        // which QMetaObject::connectSlotsByName() binds; a rename there can undo a connection
        // without a compile error.
        QCOMPARE(methodsOfKind(meta, QMetaMethod::Slot),
                 QStringList({"setColor(QColor)", "showColor(QColor)", "setAlphaEnabled(bool)",
                              "setSystemColors(QStringList,QStringList)", "update_widgets(QColor)", "set_hsv()",
                              "set_rgb(int)", "set_original()", "set_color_frombutton()",
                              "set_color_fromtable(int,int)", "pick()", "on_edit_hex_colorChanged(QColor)",
                              "on_edit_hex_colorEditingFinished(QColor)", "on_buttonBox_clicked(QAbstractButton*)"}));
    }

    void libraryDialogStillWorks()
    {
        // Kept alive beside the library's dialog, so the two have to get along in one process.
        CColorDialog ours;
        color_widgets::ColorDialog library;
        QCOMPARE(library.metaObject()->className(), "color_widgets::ColorDialog");
        QSignalSpy changed(&library, &color_widgets::ColorDialog::colorChanged);
        library.setColor(QColor(10, 20, 30));
        QVERIFY(changed.count() >= 1);
        QCOMPARE(library.color(), QColor(10, 20, 30));
    }

    void oneAnnouncementPerStep_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("a hue step") << "slide_hue";
        QTest::newRow("a blue spin step") << "spin_blue";
        QTest::newRow("a red spin step") << "spin_red";
        QTest::newRow("an alpha spin step") << "spin_alpha";
    }

    void oneAnnouncementPerStep()
    {
        QFETCH(QString, control);
        CColorDialog dialog;
        Form form(dialog);
        // Set before the spies are attached, so its own announcements are not counted. The alpha
        // of 120 is there to show that it survives a step in another control.
        dialog.setColor(QColor(200, 60, 40, 120));
        QSpinBox* spinAlpha = form.spin(dialog, "spin_alpha");
        QCOMPARE(spinAlpha->value(), 120);
        QSignalSpy changed(&dialog, &CColorDialog::colorChanged);
        QSignalSpy selected(&dialog, &CColorDialog::colorSelected);
        QSignalSpy selectedStr(&dialog, &CColorDialog::colorSelectedStr);
        // Null for the names of spin boxes, as these are no sliders; that picks the branch below.
        auto* slider = dialog.findChild<QAbstractSlider*>(control);
        if (slider)
            slider->setValue(slider->value() + 10);
        else
            dialog.findChild<QSpinBox*>(control)->stepBy(-1);
        // One step also updates the other controls that show the colour. Exactly one announcement
        // means that those updates do not announce again.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selectedStr.count(), 1);
        const QColor announced = changed.at(0).at(0).value<QColor>();
        // The announced colour carries the alpha of its spin box, also in the row where alpha
        // itself was stepped.
        QCOMPARE(announced.alpha(), spinAlpha->value());
        QCOMPARE(selected.at(0).at(0).value<QColor>(), announced);
        // With no project colour chosen, the text is the hex value with alpha first.
        QCOMPARE(selectedStr.at(0).at(0).toString(), dialog.color().name(QColor::HexArgb));
    }

    void greyKeepsTheHueSlider()
    {
        CColorDialog dialog;
        Form form(dialog);
        dialog.setColor(QColor(128, 128, 200));
        const int hue = form.hue->value();
        // Red and green are equal and blue is the largest, which puts the hue at 240.
        QCOMPARE(hue, 240);
        // With all three at 128 the colour is grey, for which QColor reports hue -1. The slider
        // has to stay at 240, or a later rise in saturation would start from another hue.
        form.spin(dialog, "spin_blue")->setValue(128);
        QCOMPARE(form.hue->value(), hue);
        QCOMPARE(form.spin(dialog, "spin_red")->value(), 128);
        QCOMPARE(form.spin(dialog, "spin_saturation")->value(), 0);
    }

    void projectColoursFillTheirColumns()
    {
        CColorDialog dialog;
        Form form(dialog);
        dialog.setSystemColors(colours(34), names(34));
        QCOMPARE(form.table->rowCount(), 12);
        // 8 + 12 + 9 + 5 = 34: the list fills one column from top to bottom and then goes on in
        // the next. The longest column gives the 12 rows.
        const int expected[] = {8, 12, 9, 5, 0};
        for (int column = 0; column < 5; ++column) {
            int filled = 0;
            for (int row = 0; row < 12; ++row)
                filled += form.table->item(row, column) ? 1 : 0;
            QCOMPARE(filled, expected[column]);
        }
        // Columns 0 to 2 take 29 entries, so row 4 of column 3 is entry 29 + 4 = 33.
        QCOMPARE(form.table->item(4, 3)->toolTip(), QStringLiteral("colour33"));
        // Entry 8 + 12 + 3 = 23.
        QCOMPARE(form.table->item(3, 2)->background().color(), QColor(colours(34).at(23)));

        QSignalSpy selectedStr(&dialog, &CColorDialog::colorSelectedStr);
        // Row 5 is the first one below the five colours of this column; a click on an empty cell
        // must announce nothing.
        emit form.table->cellClicked(5, 3);
        QCOMPARE(selectedStr.count(), 0);
        emit form.table->cellClicked(4, 3);
        QVERIFY(selectedStr.count() >= 1);
        // For a project colour the text is its name, not its hex value.
        QCOMPARE(selectedStr.last().at(0).toString(), QStringLiteral("colour33"));
        QCOMPARE(dialog.color(), QColor(colours(34).at(33)));
        QVERIFY(form.table->styleSheet().contains(QColor(colours(34).at(33)).name(QColor::HexArgb)));

        // Emptied, so that the name found below can only come from the slider.
        selectedStr.clear();
        form.slider2d->setColor(QColor(10, 200, 30));
        QVERIFY(selectedStr.count() >= 1);
        // The chosen name stays: a different colour set on the 2D slider is still announced as
        // "colour33".
        QCOMPARE(selectedStr.last().at(0).toString(), QStringLiteral("colour33"));
    }

    void fewProjectColoursLeaveTheTableEmpty()
    {
        CColorDialog dialog;
        Form form(dialog);
        // One colour fewer than the 34 places of the four columns. The table is then left unfilled
        // instead of partly filled, but keeps its 12 rows.
        dialog.setSystemColors(colours(33), names(33));
        QCOMPARE(form.table->rowCount(), 12);
        QVERIFY(!form.table->item(0, 0));
        QSignalSpy selectedStr(&dialog, &CColorDialog::colorSelectedStr);
        emit form.table->cellClicked(0, 0);
        QCOMPARE(selectedStr.count(), 0);
    }

    void drops_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QColor>("colour");
        // The alpha comes first in the text: hex 80 is 128.
        QTest::newRow("half-transparent red") << "#80ff0000" << true << QColor(255, 0, 0, 128);
        QTest::newRow("a colour name") << "blue" << true << QColor(0, 0, 255);
        // A refused text leaves the colour that was set beforehand.
        QTest::newRow("no colour") << "nocolour" << false << QColor(1, 2, 3);
    }

    void drops()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(QColor, colour);
        CColorDialog dialog;
        dialog.setColor(QColor(1, 2, 3));
        QMimeData mime;
        mime.setText(text);
        // Events made by hand and sent directly are handled before sendEvent() returns, so no drag
        // has to run.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&dialog, &enter);
        QCOMPARE(enter.isAccepted(), accepted);
        // Sent even when the enter event was refused, so the drop handler has to reject a text
        // that is no colour by itself.
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&dialog, &drop);
        QCOMPARE(dialog.color(), colour);
    }

    void colourDataDrop()
    {
        CColorDialog dialog;
        QMimeData mime;
        // Colour data in place of text, as another colour widget may offer it; the alpha of 200
        // has to come through.
        mime.setColorData(QColor(0, 128, 0, 200));
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&dialog, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&dialog, &drop);
        QCOMPARE(dialog.color(), QColor(0, 128, 0, 200));
    }

    void alphaSwitchAnnouncesChangesOnly()
    {
        CColorDialog dialog;
        Form form(dialog);
        QSignalSpy spy(&dialog, &CColorDialog::alphaEnabledChanged);
        dialog.setAlphaEnabled(false);
        // The second call changes nothing and must stay silent, so the count remains 1.
        dialog.setAlphaEnabled(false);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toBool(), false);
        // isHidden() and not isVisible(): in a dialog that was never shown, isVisible() is false
        // for every control and would prove nothing.
        QVERIFY(form.alpha->isHidden());
        QVERIFY(form.spin(dialog, "spin_alpha")->isHidden());
        dialog.setAlphaEnabled(true);
        QCOMPARE(spy.count(), 2);
    }

    void keysClose_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("picking");
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
        QTest::newRow("Return") << int(Qt::Key_Return) << false;
        QTest::newRow("Escape while picking") << int(Qt::Key_Escape) << true;
        QTest::newRow("Return while picking") << int(Qt::Key_Return) << true;
    }

    void keysClose()
    {
        QFETCH(int, key);
        QFETCH(bool, picking);
        CColorDialog dialog;
        Form form(dialog);
        QSignalSpy pick(&dialog, &CColorDialog::pickColor);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        if (picking) {
            form.eyeDropper->click();
            QVERIFY(dialog.isPicking());
            // While picking, the dialog takes all mouse events of the application, also those
            // outside its own area.
            QCOMPARE(QWidget::mouseGrabber(), &dialog);
        }
        QTest::keyClick(&dialog, Qt::Key(key));
        QVERIFY(!dialog.isVisible());
        QVERIFY(!dialog.isPicking());
        // A grab left behind would keep the mouse from all other widgets after the dialog has
        // gone.
        QCOMPARE(QWidget::mouseGrabber(), nullptr);
        // Picking announces true at its start and false at its end, whichever key ends it; without
        // picking there is no announcement.
        QCOMPARE(pick.count(), picking ? 2 : 0);
        if (picking) {
            QCOMPARE(pick.at(0).at(0).toBool(), true);
            QCOMPARE(pick.at(1).at(0).toBool(), false);
        }
    }

    void otherKeysDoNothing()
    {
        CColorDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::keyClick(&dialog, Qt::Key_Space);
        // Key_Enter is the one on the number pad and, unlike Key_Return, does not close the
        // dialog.
        QTest::keyClick(&dialog, Qt::Key_Enter);
        QVERIFY(dialog.isVisible());
    }

    void deactivationClosesKeepingTheColour()
    {
        CColorDialog dialog;
        dialog.setColor(QColor(12, 34, 56, 78));
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        // The dialog must really be active first, or showing the other window would take nothing
        // away from it.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        QVERIFY(QTest::qWaitFor([&dialog] { return !dialog.isVisible(); }));
        // Closing this way neither resets the colour nor drops its alpha.
        QCOMPARE(dialog.color(), QColor(12, 34, 56, 78));
    }

    void deactivationWhilePickingKeepsTheDialog()
    {
        CColorDialog dialog;
        Form form(dialog);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // Picking has to begin before the other window appears; it is what keeps the dialog open
        // when it loses activation.
        form.eyeDropper->click();
        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        // There is no event to wait for when nothing should happen, so this gives a wrong close
        // the time to show.
        QTest::qWait(50);
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.isPicking());
        // Closing ends the picking too, before the dialog is destroyed at the end of the test.
        dialog.close();
        QVERIFY(!dialog.isPicking());
    }

    void colourTextFollowsTheColour()
    {
        CColorDialog dialog;
        dialog.setColor(QColor(255, 0, 0, 128));
        // An alpha of 128 is written as 80, in front of the red.
        QCOMPARE(dialog.colorStr(), QStringLiteral("#80ff0000"));
    }
};

QTEST_MAIN(TestColorDialog)
#include "tst_colordialog.moc"

/*
 * Drives the docked inspector through real widgets built by a PanelFixture and checks what the
 * panel shows, what it writes to the selected objects and how many undo steps that costs. A test
 * usually prepares the objects first, selects them, then edits a field or clicks a button as an
 * author would, and finally reads back the object, the field and the undo stack. Every test builds
 * its own fixture, so stack counts start from zero and no selection leaks from one test to the
 * next. The message list is the one state held outside the tests, and a single test fills it.
 */
#include "CInspectorBindingTable.h"
#include "CChoiceBox.h"
#include "CColorWidget.h"
#include "CStyleFont.h"
#include "CFormImportDatabase.h"
#include "CInspectorWidget.h"
#include "CPageTurner.h"
#include "CWidgetPageTable.h"
#include "CStyle.h"
#include "CPasswordHash.h"
#include "PanelFixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QtTest>

#include <memory>

// The docked inspector on real widgets: which sections follow which selection, the help links,
// the property bindings, the pixel fields and the resets.

namespace {

// A Qt message handler is a plain function pointer and can't capture anything, so the messages it
// collects need a place outside the test.
QStringList g_messages;

// Takes messages of every severity and passes none on, so while it is installed the text goes to
// the list instead of the previous handler.
void recordMessage(QtMsgType, const QMessageLogContext&, const QString& text) { g_messages.append(text); }

// The selection of an enablement row.
CBase* objectNamed(PanelFixture& f, const QString& name)
{
    // Names are compared from top to bottom, and the prefix tests let several row names share one
    // object.
    if (name == QLatin1String("project"))
        return f.magazine;
    if (name == QLatin1String("page"))
        return f.page;
    if (name == QLatin1String("master"))
        return f.master;
    // A prefix match: "group", "groupFree" and "groupFixed" all give the same group. The caller
    // sets whether it is fixed, before selecting it.
    if (name.startsWith(QLatin1String("group")))
        return f.group;
    if (name == QLatin1String("controls"))
        return f.controls;
    if (name == QLatin1String("video"))
        return f.video;
    // "webOn" and "webOff" give the same web block; the rows differ in the compatibility setting,
    // not in the object.
    if (name.startsWith(QLatin1String("web")))
        return f.web;
    // "none" ends here and stands for an empty selection. A name that matches nothing above does
    // the same, so a new row with a new object needs its own branch, or it tests the empty
    // selection.
    return nullptr;
}

// Walks up the parent chain, starting with the object itself, so the inspector counts as inside
// itself. A null object gives false.
bool insideWidgetInspector(const QObject* object)
{
    for (const QObject* up = object; up; up = up->parent()) {
        if (qobject_cast<const CInspectorWidget*>(up))
            return true;
    }
    return false;
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills the rows for the
// slot of the same name, which then runs once per row and reads its columns with QFETCH; the
// column names and types must agree between the two.
class tst_InspectorPanel : public QObject
{
    Q_OBJECT

private slots:
    void everyRowBindsToItsField()
    {
        // Cleared so that the filters at the end see just the messages of this run.
        g_messages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
        {
            // The inner block destroys the fixture before the old handler comes back, so messages
            // from taking the panel down are recorded too.
            PanelFixture f;
            // Selects objects of different kinds in turn, so that bindings made for a selection
            // also get their chance to report a problem.
            for (CBase* base : QList<CBase*>{f.group, f.text, f.page, f.magazine, f.inner})
                f.select(base);
            for (const CInspectorBindingTable::Table& table : CInspectorBindingTable::all()) {
                for (int i = 0; i < table.count; ++i) {
                    const CInspectorBindingRow& row = table.rows[i];
                    QWidget* widget = f.field<QWidget>(row.field);
                    // Compares by class name, as the table stores it, and accepts subclasses. The
                    // null check comes first, so a missing field fails with its name instead of
                    // crashing.
                    QVERIFY2(widget && widget->inherits(row.className), row.field);
                }
            }
            QCOMPARE(f.panel->objectName(), QStringLiteral("CInspector"));
        }
        qInstallMessageHandler(previous);
        // Comparing with an empty list, rather than testing a flag, makes a failure print the
        // messages.
        QCOMPARE(g_messages.filter(QStringLiteral("Can not bind")), QStringList());
        QCOMPARE(g_messages.filter(QStringLiteral("no field")), QStringList());
    }

    void sectionsFollowTheSelection_data()
    {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<bool>("compatibility");
        // Enabled: settings, geometry, style, interaction, font.
        QTest::addColumn<QString>("enabled");
        // Neither list needs to be complete: a widget named in neither "shown" nor "hidden" is not
        // checked for that row.
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("hidden");
        // The expected index of the current page in mainTabWidget.
        QTest::addColumn<int>("page");

        QTest::newRow("nothing disables the object sections") << "none" << true << "00000" << QStringList()
                                                              << QStringList() << 0;
        QTest::newRow("the project shows the project page") << "project" << true << "00000" << QStringList()
                                                            << QStringList{"pageStatic"} << 4;
        // "00110" read from the left: settings and geometry off, style and interaction on, font
        // off.
        QTest::newRow("a page shows its style") << "page" << true << "00110"
                                                << QStringList{"pageStatic", "pageSoftStatic", "frameStylePageIcon"}
                                                << QStringList{"frameStyleBlock", "frameBlockGeometry"} << 2;
        QTest::newRow("the master page shows the databases") << "master" << true << "00010" << QStringList()
                                                              << QStringList() << 6;
        QTest::newRow("a free group shows its layout")
            << "groupFree" << true << "11110" << QStringList{"frameGroupLayout", "frameBlockGroupGeometry"}
            << QStringList{"frameDatabaseConnection", "frameControlsStyle", "framePlaybackStyle"} << 0;
        // Expects the same sections as the free group; what differs is whether
        // frameBlockFixedSettings is enabled, which the test checks by the row's selection name.
        QTest::newRow("a fixed group as well") << "groupFixed" << true << "11110"
                                               << QStringList{"frameGroupLayout"} << QStringList{"tabWidgetFrame"} << 0;
        QTest::newRow("a form control shows the controls style")
            << "controls" << true << "11111" << QStringList{"frameControlsStyle", "tabWidgetFrame"}
            << QStringList{"framePlaybackStyle", "frameGroupLayout"} << 0;
        QTest::newRow("a video shows the playback style") << "video" << true << "11111"
                                                          << QStringList{"framePlaybackStyle"}
                                                          << QStringList{"frameControlsStyle"} << 0;
        QTest::newRow("a web page warns in compatibility mode") << "webOn" << true << "11111"
                                                                << QStringList{"frameWebViewMessage"} << QStringList()
                                                                << 0;
        QTest::newRow("a web page without it does not") << "webOff" << false << "11111" << QStringList()
                                                        << QStringList{"frameWebViewMessage"} << 0;
    }

    void sectionsFollowTheSelection()
    {
        QFETCH(QString, selection);
        QFETCH(bool, compatibility);
        QFETCH(QString, enabled);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, hidden);
        QFETCH(int, page);
        PanelFixture f;
        // The setting and the group's fixed state are put in place before the selection, so the
        // panel finds them when it shows the object.
        f.settings->setProperty(1, compatibility ? QStringLiteral("true") : QStringLiteral("false"));
        f.group->setFixed(selection == QLatin1String("groupFixed"));
        f.select(objectNamed(f, selection));

        const char* buttons[] = {"tbSettings", "tbGeometry", "tbStyle", "tbInteraction", "tbFont"};
        // One character per button, in the order of the array, so "enabled" must be at least five
        // characters long and both orders must change together.
        for (int i = 0; i < 5; ++i)
            QVERIFY2(f.field<QAbstractButton>(buttons[i])->isEnabled() == (enabled.at(i) == QLatin1Char('1')), buttons[i]);
        // The project and database buttons stay enabled for every selection, including none, which
        // is why they have no place in the "enabled" column.
        QVERIFY(f.field<QAbstractButton>("tbProject")->isEnabled());
        QVERIFY(f.field<QAbstractButton>("tbDatabases")->isEnabled());
        // isHidden() asks whether the widget itself was hidden. isVisible() would also be false
        // for a widget on a tab that is not current, and the check would then depend on the page.
        for (const QString& name : shown)
            QVERIFY2(!f.field<QWidget>(qPrintable(name))->isHidden(), qPrintable(name));
        for (const QString& name : hidden)
            QVERIFY2(f.field<QWidget>(qPrintable(name))->isHidden(), qPrintable(name));
        QCOMPARE(f.field<QTabWidget>("mainTabWidget")->currentIndex(), page);
        // A fixed group keeps the block visible but disabled, while a free group can edit it.
        if (selection.startsWith(QLatin1String("group")))
            QCOMPARE(f.field<QWidget>("frameBlockFixedSettings")->isEnabled(), selection == QLatin1String("groupFree"));
        // The rows use 2, 4 and 6 here, and everything but 2 and 4 falls through to tbDatabases. A
        // new row with another page, such as 5, needs its own case. Page 0 is left out because no
        // button is checked for it.
        if (page > 0 && page < 7)
            QVERIFY(f.field<QAbstractButton>(page == 2 ? "tbStyle" : page == 4 ? "tbProject" : "tbDatabases")->isChecked());
    }

    // The panel remembers the font page across a selection that can't show it: 0 for the text, 5
    // after the click, 2 for the page, and 5 again for the video.
    void theFontPageComesBackForTheNextBlock()
    {
        PanelFixture f;
        f.select(f.text);
        QCOMPARE(f.field<QTabWidget>("mainTabWidget")->currentIndex(), 0);
        f.field<QAbstractButton>("tbFont")->click();
        QCOMPARE(f.field<QTabWidget>("mainTabWidget")->currentIndex(), 5);
        // A page has its font section disabled, so the panel must leave index 5 and goes to the
        // style page instead.
        f.select(f.page);
        QCOMPARE(f.field<QTabWidget>("mainTabWidget")->currentIndex(), 2);
        f.select(f.video);
        QCOMPARE(f.field<QTabWidget>("mainTabWidget")->currentIndex(), 5);
        QVERIFY(f.field<QAbstractButton>("tbFont")->isChecked());
    }

    // The widget inspector lives in the panel's widget section and follows its selection; its
    // buttons lead to the panel's font section, and the add button opens the import wizard.
    void holdsTheWidgetInspectorAndTheImportWizard()
    {
        PanelFixture f;
        auto* widgets = f.panel->widgetInspector();
        QVERIFY(widgets);
        QVERIFY(f.field<QWidget>("tabWidgetFrame")->isAncestorOf(widgets));
        auto* pages = widgets->findChild<QStackedWidget*>(QStringLiteral("delegatesStackWidget"));
        QVERIFY(pages);
        f.select(f.video);
        // The name is copied now, because the next selection changes the stack's current page.
        const QString videoPage = pages->currentWidget()->objectName();
        f.select(f.controls);
        // Makes sure the page really moved; the table comparison alone would also pass if the
        // stack had stood on the controls page from the start.
        QVERIFY(pages->currentWidget()->objectName() != videoPage);
        QCOMPARE(pages->currentWidget()->objectName(),
                 QString::fromLatin1(CWidgetPageTable::row(CBlock::DelegateControls).page));

        f.select(f.text);
        // The button belongs to the widget inspector, but the tab that must change belongs to the
        // panel around it.
        widgets->findChild<QAbstractButton*>(QStringLiteral("toolButtonGotoFont"))->click();
        QCOMPARE(f.field<QTabWidget>("mainTabWidget")->currentIndex(), 5);

        QVERIFY(!f.panel->findChild<CFormImportDatabase*>());
        // Called by name through the meta-object, so renaming the slot still compiles and shows up
        // here as a missing wizard.
        QMetaObject::invokeMethod(f.panel.get(), "showTableImportForm");
        auto* wizard = f.panel->findChild<CFormImportDatabase*>();
        QVERIFY(wizard);
        QVERIFY(wizard->isVisible());
        QVERIFY(wizard->isModal());
        wizard->close();
        QMetaObject::invokeMethod(f.panel.get(), "showTableImportForm");
        // Opening it a second time after closing must not pile up wizards under the panel.
        QCOMPARE(f.panel->findChildren<CFormImportDatabase*>().size(), 1);
        wizard->close();
    }

    // The widget inspector is built for the first block shown, not with the panel: an empty
    // project shows no widget, and its controls are the larger part of the panel.
    void theWidgetInspectorIsBuiltForTheFirstBlock_data()
    {
        QTest::addColumn<QStringList>("selections");
        QTest::addColumn<bool>("built");
        QTest::newRow("nothing selected builds nothing") << QStringList() << false;
        QTest::newRow("the project builds nothing") << QStringList{"project"} << false;
        QTest::newRow("a page builds nothing") << QStringList{"page"} << false;
        QTest::newRow("a group builds nothing") << QStringList{"group"} << false;
        QTest::newRow("a block builds it") << QStringList{"video"} << true;
        QTest::newRow("a page after a block keeps it") << QStringList{"video", "page"} << true;
        // Two different blocks in a row, to catch an inspector created once per block instead of
        // once per panel.
        QTest::newRow("two blocks build it once") << QStringList{"video", "controls"} << true;
    }

    void theWidgetInspectorIsBuiltForTheFirstBlock()
    {
        QFETCH(QStringList, selections);
        QFETCH(bool, built);
        PanelFixture f;
        // Stays -1 when no block was selected; those rows return before it is used as a table row.
        int lastKind = -1;
        for (const QString& name : selections) {
            CBase* object = objectNamed(f, name);
            f.select(object);
            // Other objects leave the value alone, so in the row "video", "page" it still holds
            // the video's delegate type when the stack is checked.
            if (auto* block = qobject_cast<CBlock*>(object))
                lastKind = int(block->delegateType());
        }
        // Counted among the children before widgetInspector() is called, since that call can
        // itself build the inspector, as the next test relies on, and would hide a missing one.
        const QList<CInspectorWidget*> made = f.panel->findChildren<CInspectorWidget*>();
        QCOMPARE(made.size(), built ? 1 : 0);
        if (!built)
            return;
        QCOMPARE(f.panel->widgetInspector(), made.constFirst());
        // Asks about visibility relative to the frame, so the result doesn't depend on the frame
        // itself being shown, as when a page was selected last.
        QVERIFY(made.constFirst()->isVisibleTo(f.field<QWidget>("tabWidgetFrame")));
        auto* pages = made.constFirst()->findChild<QStackedWidget*>(QStringLiteral("delegatesStackWidget"));
        // The page of the last block shown, as if the form had been there from the start.
        QCOMPARE(pages->currentWidget()->objectName(), QString::fromLatin1(CWidgetPageTable::row(lastKind).page));
    }

    // A number field selects its text when it gets the focus, in the panel's own form and in
    // the widget inspector built after it; a choice list keeps the panel's narrow width.
    void fieldsOfBothFormsArePreparedAlike_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("choices");
        QTest::newRow("the panel's form") << "blockWidth" << "groupLayout";
        QTest::newRow("the widget inspector built later") << "delegateArticleMargins" << "delegateGalleryFillMode";
    }

    void fieldsOfBothFormsArePreparedAlike()
    {
        QFETCH(QString, field);
        QFETCH(QString, choices);
        PanelFixture f;
        // Called for its effect: with nothing selected it builds the widget inspector, without
        // which the second row would find no field.
        f.panel->widgetInspector();
        auto* box = f.panel->findChild<QAbstractSpinBox*>(field);
        QVERIFY(box);
        // Cleared first, so that a selection found later can only come from the focus event.
        box->findChild<QLineEdit*>()->deselect();
        // The event is sent straight to the box, so the test doesn't depend on the window system
        // giving the window focus.
        QFocusEvent focusIn(QEvent::FocusIn, Qt::MouseFocusReason);
        QCoreApplication::sendEvent(box, &focusIn);
        // Retried for a while, because the text may be selected in a later turn of the event loop
        // than the focus event itself.
        QTRY_VERIFY(box->findChild<QLineEdit*>()->hasSelectedText());
        auto* list = f.panel->findChild<QComboBox*>(choices);
        QVERIFY(list);
        // The panel's own lists size themselves (their widths: tst_choicepopups_xvfb).
        if (const auto* fitted = qobject_cast<CChoiceBox*>(list))
            QCOMPARE(fitted->fitLength(), CChoiceBox::defaultFitLength);
        else
            QCOMPARE(list->sizeAdjustPolicy(), QComboBox::AdjustToMinimumContentsLengthWithIcon);
    }

    void infoButtonsOpenTheirHelpPage()
    {
        // Set before the panel exists, so the domain is in place whenever it is first read. It
        // stays set for the rest of the process.
        qputenv("QUILLORA_DOCS_DOMAIN", "https://docs.example.org");
        PanelFixture f;
        f.select(f.text);
        const QList<QPushButton*> buttons = f.panel->findChildren<QPushButton*>(QRegularExpression("^pushButtonInfo"));
        int opened = 0;
        for (QPushButton* button : buttons) {
            if (insideWidgetInspector(button))
                continue; // the widget inspector's own help buttons have their own test
            const int before = f.editor.helpUrls.size();
            button->click();
            // A button that opens nothing for this selection is passed over here; the total below
            // is what notices a button that lost its link.
            if (f.editor.helpUrls.size() == before)
                continue;
            ++opened;
            QVERIFY2(f.editor.helpUrls.constLast().startsWith(QStringLiteral("https://docs.example.org/api/")),
                     qPrintable(f.editor.helpUrls.constLast()));
            QVERIFY2(f.editor.helpUrls.constLast().contains(QLatin1Char('#')), qPrintable(button->objectName()));
        }
        // An exact count, so adding or removing a help button that opens a page for a text block
        // means changing this number.
        QCOMPARE(opened, 31);
        f.field<QPushButton>("pushButtonInfoPageIcon")->click();
        QCOMPARE(f.editor.helpUrls.constLast(), QStringLiteral("https://docs.example.org/api/page.html#scrollbar"));
        f.field<QPushButton>("pushButtonInfoWidgetInteraction")->click();
        QCOMPARE(f.editor.helpUrls.constLast(), QStringLiteral("https://docs.example.org/api/widget.html#interaction"));
        // The same button follows the selection: widget.html for a block, page.html for a page,
        // with the same anchor.
        f.select(f.page);
        f.field<QPushButton>("pushButtonInfoWidgetInteraction")->click();
        QCOMPARE(f.editor.helpUrls.constLast(), QStringLiteral("https://docs.example.org/api/page.html#interaction"));
    }

    void groupFieldsKeepTheGroupsValues()
    {
        PanelFixture f;
        f.group->setProperty(73, QStringLiteral("2"));
        f.group->setProperty(75, QStringLiteral("0.25"));
        f.select(f.group);
        QCOMPARE(f.field<QComboBox>("groupLayout")->currentIndex(), 2);
        QCOMPARE(f.field<QDoubleSpinBox>("layoutSpacing")->value(), 0.25);
        // Moving on to a text block must leave both fields as the group set them, not reset them
        // to a default.
        f.select(f.text);
        QCOMPARE(f.field<QComboBox>("groupLayout")->currentIndex(), 2);
        QCOMPARE(f.field<QDoubleSpinBox>("layoutSpacing")->value(), 0.25);
    }

    void oneEditOfAMixedSelectionIsOneStep()
    {
        PanelFixture f;
        // The first argument is the object in focus and the list is the whole selection: a group
        // and two blocks of different kinds.
        f.select(f.group, {f.group, f.text, f.video});
        f.field<QDoubleSpinBox>("blockX")->setValue(0.3);
        // Three objects change, but the author made one edit, so one undo must take it all back.
        QCOMPARE(f.editor.stack.count(), 1);
        QCOMPARE(f.group->x(), 0.3);
        QCOMPARE(f.text->x(), 0.3);
        QCOMPARE(f.video->x(), 0.3);
        f.editor.stack.undo();
        QVERIFY(f.text->x() != 0.3);
    }

    // The controls style's Normal font colour is the block's font colour: shown from it and
    // written to it, one step, the Font section showing the same.
    void theNormalFontColourIsTheFontColour()
    {
        PanelFixture f;
        // Written to the style directly, before the selection, so it adds nothing to the undo
        // stack. Colours are compared as QColor, so their spelling as text doesn't matter.
        f.controls->style()->font(0)->setColor(QStringLiteral("#ff112233"));
        f.select(f.controls);
        auto* normal = f.field<CColorWidget>("styleControlFontColor");
        QCOMPARE(QColor(normal->color()), QColor(QStringLiteral("#ff112233")));
        normal->setColor(QStringLiteral("#ff445566"));
        QCOMPARE(f.editor.stack.count(), 1);
        QCOMPARE(QColor(f.controls->style()->font(0)->color()), QColor(QStringLiteral("#ff445566")));
        QCOMPARE(QColor(f.field<CColorWidget>("styleFontBodyColor")->color()), QColor(QStringLiteral("#ff445566")));
    }

    // Shown in seconds; 0 is the stored "not set", which the field shows and can return to.
    void theScreensaverFieldShowsSeconds()
    {
        PanelFixture f;
        auto* field = f.field<QSpinBox>("magazineScreensaverActivationTime");
        QCOMPARE(field->minimum(), 0);
        QCOMPARE(field->value(), 0);
        // Stored in tenths of a second: 300 shows as 30. Nothing is selected again, so the field
        // has to follow the property by itself.
        f.magazine->setProperty(76, QStringLiteral("300"));
        QCOMPARE(field->value(), 30);
        field->setValue(45);
        // The way back multiplies by ten: 45 seconds are stored as 450.
        QCOMPARE(f.magazine->getProperty(76), QStringLiteral("450"));
        field->setValue(0);
        QCOMPARE(f.magazine->getProperty(76), QStringLiteral("0"));
    }

    // The seconds the author types are the seconds the reader waits before the page turns by
    // itself, whatever unit the project stores them in.
    void theScreensaverWaitsTheTypedSeconds_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("seconds");
        QTest::newRow("one second") << "1" << 1;
        QTest::newRow("half a minute") << "30" << 30;
        QTest::newRow("the longest wait") << "99" << 99;
        QTest::newRow("none") << "0" << 0;
    }

    void theScreensaverWaitsTheTypedSeconds()
    {
        QFETCH(QString, typed);
        QFETCH(int, seconds);
        PanelFixture f;
        auto* field = f.field<QSpinBox>("magazineScreensaverActivationTime");
        QCOMPARE(field->suffix(), QStringLiteral(" s"));
        // Starts from a value that no row types, so each row is a real change, the one typing 0
        // included.
        field->setValue(5);
        // With the whole text selected the typed digits replace the 5; otherwise they would be
        // added to it.
        field->findChild<QLineEdit*>()->selectAll();
        QTest::keyClicks(field, typed);
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(field->value(), typed.toInt());
        // Asks the reader's side rather than the stored text, so the panel and the page turner
        // must agree on the unit.
        QCOMPARE(CPageTurner::screensaverSeconds(f.magazine), seconds);
    }

    void pageStyleRowsFollowTheItemOnTheSamePage()
    {
        PanelFixture f;
        f.select(f.text);
        // The text comes first so that the style rows have to let go of one block's style and take
        // up another's on the same page.
        f.select(f.video);
        f.video->style()->setProperty(66, QStringLiteral("3"));
        QCOMPARE(f.field<QComboBox>("stylePageBackgroundFillMode")->currentIndex(), 3);
        f.video->style()->setProperty(68, QStringLiteral("2"));
        QCOMPARE(f.field<QComboBox>("stylePageOverlayFillMode")->currentIndex(), 2);
    }

    void retinaFollowsTheSelection()
    {
        PanelFixture f;
        // The two blocks hold opposite values, so a check box left over from the previous
        // selection fails one of the checks.
        f.text->setRetina(true);
        f.video->setRetina(false);
        f.select(f.text);
        QVERIFY(f.field<QCheckBox>("blockRetina")->isChecked());
        f.select(f.video);
        QVERIFY(!f.field<QCheckBox>("blockRetina")->isChecked());
    }

    void pixelFieldsConvertFractions()
    {
        PanelFixture f;
        f.magazine->setWidth(1000);
        f.magazine->setHeight(800);
        f.text->setX(0.0125);
        f.select(f.text);
        auto* pixels = f.field<QSpinBox>("blockXPx");
        // 0.0125 of 1000 pixels is 12.5, and the field shows the whole part, 12.
        QCOMPARE(pixels->value(), 12);
        pixels->setValue(40);
        // setValue() doesn't emit editingFinished, so the test emits it to commit the number, as
        // leaving the field would.
        emit pixels->editingFinished();
        // Half a pixel is added on the way back: 40.5 / 1000 = 0.0405. The fraction then lies
        // mid-pixel, and a small floating point error can't make the field show 39.
        QCOMPARE(f.text->x(), 0.0405);
        pixels->setValue(12);
        emit pixels->editingFinished();
        QCOMPARE(f.text->x(), 0.0125);
        QCOMPARE(pixels->value(), 12);

        // With the half pixel, -1 becomes -0.5, which cutting off towards zero would show as 0.
        // The field must still say -1.
        pixels->setValue(-1);
        emit pixels->editingFinished();
        QCOMPARE(pixels->value(), -1);

        // A block in a group is measured against the group: 0.5 of 1000 is 500 pixels, and 0.2 of
        // that is 100.
        f.group->setWidth(0.5);
        f.inner->setWidth(0.2);
        f.select(f.inner);
        QCOMPARE(f.field<QSpinBox>("blockWidthPx")->value(), 100);
    }

    void leavingAnUneditedPixelFieldWritesNothing()
    {
        PanelFixture f;
        f.magazine->setWidth(1000);
        // 0.12345 shows as 123 pixels, and writing that back would give 0.1235. Merely leaving the
        // field must not cost the author this precision.
        f.text->setX(0.12345);
        f.select(f.text);
        const int steps = f.editor.stack.count();
        emit f.field<QSpinBox>("blockXPx")->editingFinished();
        QCOMPARE(f.editor.stack.count(), steps);
        QCOMPARE(f.text->x(), 0.12345);
    }

    // The exit password field stores only a hash, one undo step, and shows it never.
    void theExitPasswordIsStoredAsAHash_data()
    {
        QTest::addColumn<bool>("setBefore");
        QTest::addColumn<bool>("edited");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("opens"); // the password that matches afterwards; "" for none
        QTest::newRow("a typed password is stored as its hash") << false << true << "secret" << 1 << "secret";
        QTest::newRow("a new password replaces the old one") << true << true << "other" << 1 << "other";
        QTest::newRow("an emptied field removes the password") << true << true << "" << 1 << "";
        // The field is empty here as well, but unmodified, and that alone separates leaving it
        // from emptying it.
        QTest::newRow("a field left unedited changes nothing") << true << false << "" << 0 << "before";
        QTest::newRow("an empty field with no password writes nothing") << false << true << "" << 0 << "";
    }

    void theExitPasswordIsStoredAsAHash()
    {
        QFETCH(bool, setBefore);
        QFETCH(bool, edited);
        QFETCH(QString, typed);
        QFETCH(int, steps);
        QFETCH(QString, opens);
        PanelFixture f;
        const QString before = setBefore ? CPasswordHash::hash(QStringLiteral("before")) : QString();
        f.magazine->setApplicationPasswordHash(before);
        f.select(f.magazine);
        auto* field = f.field<QLineEdit>("lineEditPasswordClose");
        QVERIFY(field);
        QCOMPARE(field->text(), QString());
        // The text stays empty either way, so the placeholder is the one sign in the field that a
        // password is set.
        QCOMPARE(field->placeholderText().isEmpty(), !setBefore);
        field->setText(typed);
        // Must follow setText(), which clears the modified flag; the flag is what marks the text
        // as typed by the author.
        field->setModified(edited);
        emit field->editingFinished();
        QCOMPARE(f.editor.stack.count(), steps);
        const QString stored = f.magazine->applicationPasswordHash();
        if (opens.isEmpty()) {
            QCOMPARE(stored, QString());
        } else {
            QVERIFY2(CPasswordHash::isHash(stored), qPrintable(stored));
            // Checked through matches() instead of hashing again, so the test doesn't need two
            // hashes of one password to be equal.
            QVERIFY(CPasswordHash::matches(opens, stored));
        }
        QCOMPARE(field->text(), QString());
        QCOMPARE(field->placeholderText().isEmpty(), stored.isEmpty());
        if (steps > 0) {
            // Undo must bring back the exact previous hash, or none if there was none.
            f.editor.stack.undo();
            QCOMPARE(f.magazine->applicationPasswordHash(), before);
        }
    }

    void aFixedWidthIsOneUndoStep()
    {
        PanelFixture f;
        f.text->setFixedWidth(true);
        f.text->setFixedWidthActual(250.9);
        f.select(f.text);
        auto* pixels = f.field<QSpinBox>("blockWidthPx");
        // A fixed width is already in pixels, so the magazine's size plays no part: 250.9 shows as
        // 250, and 300 is stored with the half pixel as 300.5.
        QCOMPARE(pixels->value(), 250);
        pixels->setValue(300);
        emit pixels->editingFinished();
        QCOMPARE(f.editor.stack.count(), 1);
        QCOMPARE(f.text->fixedWidthActual(), 300.5);
        f.editor.stack.undo();
        QCOMPARE(f.text->fixedWidthActual(), 250.9);
    }

    void theViewMovesOnlyGroups()
    {
        PanelFixture f;
        f.group->setY(0.4);
        f.select(f.group);
        // The view reports percent: 25 becomes an x of 0.25, while y must keep its 0.4.
        f.panel->whenGroupXChanged(25);
        QCOMPARE(f.editor.stack.count(), 1);
        QCOMPARE(f.group->x(), 0.25);
        QCOMPARE(f.group->y(), 0.4);
        f.select(f.text);
        // With a block selected the same call is ignored, so the count stays at the one step made
        // for the group.
        f.panel->whenGroupXChanged(30);
        QCOMPARE(f.editor.stack.count(), 1);
    }

    void geometryResetClampsInOrder_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("newX");
        QTest::addColumn<double>("newWidth");
        // The right edge would be at 1.3, so x moves back to 1 - 0.5 = 0.5 and the width is kept.
        QTest::newRow("an item reaching out moves in") << 0.8 << 0.5 << 0.5 << 0.5;
        // The width must be cut to 1.0 first, which leaves x = 0. Placing the item by its old
        // width would give 1 - 1.2 = -0.2.
        QTest::newRow("a too wide item shrinks, then moves") << 0.3 << 1.2 << 0.0 << 1.0;
        // A width of zero is raised to 0.01, and x stays because the item still fits.
        QTest::newRow("an empty item gets a size") << 0.2 << 0.0 << 0.2 << 0.01;
        QTest::newRow("an item inside stays") << 0.2 << 0.3 << 0.2 << 0.3;
    }

    void geometryResetClampsInOrder()
    {
        QFETCH(double, x);
        QFETCH(double, width);
        QFETCH(double, newX);
        QFETCH(double, newWidth);
        PanelFixture f;
        f.text->setGeometry(x, 0.1, width, 0.2);
        f.text->setRotationZ(30);
        f.select(f.text);
        f.field<QPushButton>("pushButtonResetWidgetGeometry")->click();
        QCOMPARE(f.prompts.size(), 1);
        QVERIFY(f.prompts.constFirst().text.contains(QStringLiteral("Geometry settings.")));
        QCOMPARE(f.text->x(), newX);
        QCOMPARE(f.text->width(), newWidth);
        // The rotation isn't clamped but taken from the first prototype block.
        QCOMPARE(f.text->rotationZ(), f.prototypeBlocks.constFirst()->rotationZ());
        QCOMPARE(f.editor.stack.count(), 1);
        QVERIFY(!f.editor.stack.isClean());
        // A single undo restores position, width and rotation together, so the reset has to group
        // them in one step.
        f.editor.stack.undo();
        QCOMPARE(f.text->x(), x);
        QCOMPARE(f.text->width(), width);
        QCOMPARE(f.text->rotationZ(), 30.0);
    }

    void styleResetKeepsControlsAndPlayback()
    {
        PanelFixture f;
        CStyle* style = f.text->style();
        style->setProperty(0, QStringLiteral("0.5"));
        style->setProperty(37, QStringLiteral("0.33"));
        style->setProperty(45, QStringLiteral("7"));
        // Read back after writing, so the comparisons below use the style's own text for the value
        // and not the literal written above.
        const QString playback = style->getProperty(37);
        const QString control = style->getProperty(45);
        f.select(f.text);
        f.field<QPushButton>("pushButtonResetWidgetStyle")->click();
        // Property 0 goes back to the magazine's style, while 37 and 45, the playback and control
        // values, must survive.
        QCOMPARE(style->getProperty(0), f.magazine->style()->getProperty(0));
        QCOMPARE(style->getProperty(37), playback);
        QCOMPARE(style->getProperty(45), control);
        QCOMPARE(f.editor.stack.count(), 1);
        f.editor.stack.undo();
        QCOMPARE(style->getProperty(0), QStringLiteral("0.5"));
    }

    void aCancelledResetChangesNothing()
    {
        PanelFixture f;
        f.text->setGeometry(0.8, 0.1, 0.5, 0.2);
        f.select(f.text);
        // Has to be set before the click, because the question is asked while the click is
        // handled.
        f.answer = QMessageBox::No;
        f.field<QPushButton>("pushButtonResetWidgetGeometry")->click();
        QCOMPARE(f.text->x(), 0.8);
        QCOMPARE(f.editor.stack.count(), 0);
    }

    void contentResetTakesThePlaybackMenuOfEachBlock()
    {
        PanelFixture f;
        // The opposite of the magazine's value, so the reset has something to change in both
        // blocks and can't pass by doing nothing.
        f.video->style()->setProperty(39, f.magazine->style()->getProperty(39) == QLatin1String("true")
                                              ? QStringLiteral("false")
                                              : QStringLiteral("true"));
        f.text->style()->setProperty(39, f.video->style()->getProperty(39));
        f.select(f.text, {f.text, f.video});
        // The slot is reached through a button carrying this object name instead of a direct call,
        // so that it has a sender; the prompt's wording then shows that the content reset ran.
        auto* reset = new QPushButton(f.panel.get());
        reset->setObjectName(QStringLiteral("CInspectorWidget"));
        QObject::connect(reset, &QPushButton::clicked, f.panel.get(), &CInspector::resetSettings);
        reset->click();
        QVERIFY(f.prompts.constFirst().text.contains(QStringLiteral("content settings.")));
        // Both blocks are checked, since a reset that reached just the first one would leave the
        // other with the opposite value.
        QCOMPARE(f.video->style()->getProperty(39), f.magazine->style()->getProperty(39));
        QCOMPARE(f.text->style()->getProperty(39), f.magazine->style()->getProperty(39));
    }
};

// Creates the QApplication that the widgets need and runs the slots. The include below is required
// because the Q_OBJECT class is defined in a source file, and its name must follow that file's
// name.
QTEST_MAIN(tst_InspectorPanel)
#include "tst_inspectorpanel.moc"

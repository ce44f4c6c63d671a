/*
 * Checks the functions that fill combo boxes with fixed choices and remember, for each position,
 * the value to store. The fills table puts the functions of CEditorUtils and CInspectorChoiceLists
 * behind one call signature; lists() picks an entry by index and mapping() by name. A fill leaves
 * the texts in the box and the values in a dynamic property on it, named by
 * CEditorUtils::uiValuesListProperty(), and the mapping helpers are given that same box. A
 * translator that only takes notes shows which keys a fill asks for.
 */
#include "CEditorUtils.h"
#include "CInspectorChoiceLists.h"

#include <QComboBox>
#include <QTranslator>
#include <QtTest>

#include <functional>

namespace {

// One row of the table below: a label to find it by and a call that fills the given box. The box
// stays owned by the caller.
struct Fill
{
    // Points at a string literal, so it needs no copy and stays valid for the whole run. mapping()
    // compares it with the name in its data row, so both spellings must agree.
    const char* name;
    // The lambdas capture nothing; they only hide whether a list has its own function or is chosen
    // by an enum value passed to CInspectorChoiceLists::fill().
    std::function<void(QComboBox*)> fill;
};

// Every choice list, in the order of the rows below.
const Fill fills[] = {
    {"setupAlignComboBox", [](QComboBox* box) { CEditorUtils::setupAlignComboBox(box); }},
    {"setupControlButtonImageAlign", [](QComboBox* box) { CEditorUtils::setupControlButtonImageAlign(box); }},
    {"setupAlignTextHorizontalComboBox", [](QComboBox* box) { CEditorUtils::setupAlignTextHorizontalComboBox(box); }},
    {"setupAlignTextVerticalComboBox", [](QComboBox* box) { CEditorUtils::setupAlignTextVerticalComboBox(box); }},
    {"setupPlacementsBox", [](QComboBox* box) { CEditorUtils::setupPlacementsBox(box); }},
    {"setupBlendComboBox", [](QComboBox* box) { CEditorUtils::setupBlendComboBox(box); }},
    {"setupEasingTypesComboBox", [](QComboBox* box) { CEditorUtils::setupEasingTypesComboBox(box); }},
    {"setupVideoMaskComboBox", [](QComboBox* box) { CEditorUtils::setupVideoMaskComboBox(box); }},
    {"setupWrapModeComboBox", [](QComboBox* box) { CEditorUtils::setupWrapModeComboBox(box); }},
    {"setupFontWeightComboBox", [](QComboBox* box) { CEditorUtils::setupFontWeightComboBox(box); }},
    {"setupSystemFontComboBox", [](QComboBox* box) { CEditorUtils::setupSystemFontComboBox(box); }},
    {"setupFontCapitalizationComboBox", [](QComboBox* box) { CEditorUtils::setupFontCapitalizationComboBox(box); }},
    {"setupControls3DComboBox", [](QComboBox* box) { CEditorUtils::setupControls3DComboBox(box); }},
    {"setupTableLayout", [](QComboBox* box) { CEditorUtils::setupTableLayout(box); }},
    {"setupControlsType", [](QComboBox* box) { CEditorUtils::setupControlsType(box); }},
    {"setupAudioRecordFormat", [](QComboBox* box) { CEditorUtils::setupAudioRecordFormat(box); }},
    {"setupWebPopupBehaviorComboBox", [](QComboBox* box) { CEditorUtils::setupWebPopupBehaviorComboBox(box); }},
    {"setupChartsTypeComboBox", [](QComboBox* box) { CEditorUtils::setupChartsTypeComboBox(box); }},
    {"setupControlsInputMask", [](QComboBox* box) { CEditorUtils::setupControlsInputMask(box); }},
    {"setupVarDateType", [](QComboBox* box) { CEditorUtils::setupVarDateType(box); }},
    {"setupHttpContentType", [](QComboBox* box) { CEditorUtils::setupHttpContentType(box); }},
    {"setupHttpCacheLoad", [](QComboBox* box) { CEditorUtils::setupHttpCacheLoad(box); }},
    {"setupGradientTypeComboBox", [](QComboBox* box) { CEditorUtils::setupGradientTypeComboBox(box); }},
    {"setupMessageDateAlignComboBox", [](QComboBox* box) { CEditorUtils::setupMessageDateAlignComboBox(box); }},
    {"setupMessageNameAlignComboBox", [](QComboBox* box) { CEditorUtils::setupMessageNameAlignComboBox(box); }},
    {"setupMessageBubbleComboBox", [](QComboBox* box) { CEditorUtils::setupMessageBubbleComboBox(box); }},
    {"setupTableItemPressedComboBox", [](QComboBox* box) { CEditorUtils::setupTableItemPressedComboBox(box); }},
    {"setupPurchaseProductTypeComboBox", [](QComboBox* box) { CEditorUtils::setupPurchaseProductTypeComboBox(box); }},
    {"setupElideModeComboBox", [](QComboBox* box) { CEditorUtils::setupElideModeComboBox(box); }},
    {"setupFontSizeModeComboBox", [](QComboBox* box) { CEditorUtils::setupFontSizeModeComboBox(box); }},
    {"setupFillModeComboBox", [](QComboBox* box) { CEditorUtils::setupFillModeComboBox(box); }},
    {"setupVideoFillModeComboBox", [](QComboBox* box) { CEditorUtils::setupVideoFillModeComboBox(box); }},
    {"setupGroupLayoutBox", [](QComboBox* box) { CInspectorChoiceLists::fill(box, CInspectorChoiceLists::GroupLayoutBox); }},
    {"setupOrientationBox", [](QComboBox* box) { CInspectorChoiceLists::fill(box, CInspectorChoiceLists::OrientationBox); }},
    {"setupWindow", [](QComboBox* box) { CInspectorChoiceLists::fill(box, CInspectorChoiceLists::Window); }},
    {"setupFloatingBox", [](QComboBox* box) { CInspectorChoiceLists::fill(box, CInspectorChoiceLists::FloatingBox); }},
    {"setupSwipeDirectionsBox", [](QComboBox* box) { CInspectorChoiceLists::fill(box, CInspectorChoiceLists::SwipeDirectionsBox); }},
    {"setupDarkModeBox", [](QComboBox* box) { CInspectorChoiceLists::fill(box, CInspectorChoiceLists::DarkModeBox); }},
    {"setupProjectOrientation", [](QComboBox* box) { CInspectorChoiceLists::fill(box, CInspectorChoiceLists::ProjectOrientation); }},
    {"setupRatioFillMode", [](QComboBox* box) { CInspectorChoiceLists::fill(box, CInspectorChoiceLists::RatioFillMode); }},
    {"setupRatioHorizontalAlignment", [](QComboBox* box) { CInspectorChoiceLists::fill(box, CInspectorChoiceLists::RatioHorizontalAlignment); }},
    {"setupRatioVerticalAlignment", [](QComboBox* box) { CInspectorChoiceLists::fill(box, CInspectorChoiceLists::RatioVerticalAlignment); }},
    {"setupRenderer", [](QComboBox* box) { CInspectorChoiceLists::fill(box, CInspectorChoiceLists::Renderer); }},
};

// Notes every key it is asked for and translates nothing.
class RecordingTranslator : public QTranslator
{
public:
    // Called by Qt for each lookup while the translator is installed. The three parts are joined
    // with a bar, giving for example "CEditorUtils|Stretch|Fill mode"; a null disambiguation
    // leaves the last part empty.
    QString translate(const char* context, const char* source, const char* disambiguation = nullptr,
                      int n = -1) const override
    {
        // The plural count is not part of the recorded key.
        Q_UNUSED(n)
        keys << QStringList{QString::fromLatin1(context), QString::fromLatin1(source),
                            QString::fromLatin1(disambiguation)}.join(QLatin1Char('|'));
        // A null string tells Qt that there is no translation here, so the lookup goes on and the
        // source text is used in the end.
        return QString();
    }
    // No translation file is loaded, so the base class would report this translator as empty
    // although it does answer lookups.
    bool isEmpty() const override { return false; }

    // Mutable because translate() is const in QTranslator and still has to add to the list. Keys
    // stay in the order of the lookups and repeats are kept.
    mutable QStringList keys;
};

} // namespace

// The choice lists: their items and stored values, the fill on a box that holds items, the two
// mapping helpers, and the translation keys that reach a translator.
class tst_ChoiceLists : public QObject
{
    Q_OBJECT

private slots:
    // QtTest pairs a test with the function of the same name plus _data, runs that one first and
    // then calls the test once per row.
    void lists_data();
    void lists();
    void refillLeavesOnlyTheList();
    void mapping_data();
    void mapping();
    void translationKeys();
};

// One row per entry of fills, giving the size and both ends of the list. The items between the
// ends are not compared, so a change in the middle that keeps the count goes unnoticed here.
void tst_ChoiceLists::lists_data()
{
    // A position in fills, from 0 to 42. Inserting an entry into the table shifts all later ones,
    // so the numbers below must move with it.
    QTest::addColumn<int>("list");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("firstText");
    // A QVariant, so that a row can expect a number or a text; its type also decides which kind of
    // stored list lists() demands.
    QTest::addColumn<QVariant>("firstValue");
    QTest::addColumn<QString>("lastText");
    QTest::addColumn<QVariant>("lastValue");
    // The numbers are Qt alignment flags added together: 33 is top 32 plus left 1, and 130 is
    // vertical center 128 plus right 2. They say nothing about the position in the box.
    QTest::newRow("setupAlignComboBox") << 0 << 9 << QStringLiteral("Top Left") << QVariant(33) << QStringLiteral("Center Right") << QVariant(130);
    QTest::newRow("setupControlButtonImageAlign") << 1 << 6 << QStringLiteral("Left") << QVariant(1) << QStringLiteral("Vertical center") << QVariant(128);
    QTest::newRow("setupAlignTextHorizontalComboBox") << 2 << 5 << QStringLiteral("Auto") << QVariant(0) << QStringLiteral("Justify") << QVariant(8);
    QTest::newRow("setupAlignTextVerticalComboBox") << 3 << 3 << QStringLiteral("Top") << QVariant(32) << QStringLiteral("Center") << QVariant(128);
    QTest::newRow("setupPlacementsBox") << 4 << 4 << QStringLiteral("Top") << QVariant(32) << QStringLiteral("Right") << QVariant(2);
    // This list stores texts, so the expected values are strings and the stored list must be a
    // QStringList.
    QTest::newRow("setupBlendComboBox") << 5 << 11 << QStringLiteral("Normal") << QVariant(QStringLiteral("normal")) << QStringLiteral("Substract") << QVariant(QStringLiteral("substract"));
    // The values have gaps: 17 items end at position 16, but the value stored there is 28.
    QTest::newRow("setupEasingTypesComboBox") << 6 << 17 << QStringLiteral("Linear") << QVariant(0) << QStringLiteral("OutInCirc") << QVariant(28);
    QTest::newRow("setupVideoMaskComboBox") << 7 << 9 << QStringLiteral("Arrows") << QVariant(0) << QStringLiteral("Stripes") << QVariant(8);
    QTest::newRow("setupWrapModeComboBox") << 8 << 3 << QStringLiteral("No wrap") << QVariant(0) << QStringLiteral("Wrap anywhere") << QVariant(3);
    QTest::newRow("setupFontWeightComboBox") << 9 << 9 << QStringLiteral("Thin") << QVariant(0) << QStringLiteral("Black") << QVariant(87);
    QTest::newRow("setupSystemFontComboBox") << 10 << 9 << QStringLiteral("Custom") << QVariant(0) << QStringLiteral("Action Bar") << QVariant(8);
    QTest::newRow("setupFontCapitalizationComboBox") << 11 << 5 << QStringLiteral("MixedCase") << QVariant(0) << QStringLiteral("Capitalize") << QVariant(4);
    QTest::newRow("setupControls3DComboBox") << 12 << 3 << QStringLiteral("Maximize") << QVariant(0) << QStringLiteral("Never") << QVariant(2);
    QTest::newRow("setupTableLayout") << 13 << 10 << QStringLiteral("Path") << QVariant(0) << QStringLiteral("Flow") << QVariant(9);
    // Another list with gaps, where the tenth item, at position 9, stores 13.
    QTest::newRow("setupControlsType") << 14 << 10 << QStringLiteral("Button") << QVariant(0) << QStringLiteral("Message box") << QVariant(13);
    QTest::newRow("setupAudioRecordFormat") << 15 << 4 << QStringLiteral("Default") << QVariant(0) << QStringLiteral("Mp3") << QVariant(3);
    QTest::newRow("setupWebPopupBehaviorComboBox") << 16 << 2 << QStringLiteral("Ignore") << QVariant(0) << QStringLiteral("Open in the same window") << QVariant(1);
    QTest::newRow("setupChartsTypeComboBox") << 17 << 10 << QStringLiteral("Line chart") << QVariant(0) << QStringLiteral("Vertical stacked bar") << QVariant(9);
    QTest::newRow("setupControlsInputMask") << 18 << 8 << QStringLiteral("Text") << QVariant(0) << QStringLiteral("Time") << QVariant(7);
    QTest::newRow("setupVarDateType") << 19 << 3 << QStringLiteral("CurrentDate") << QVariant(0) << QStringLiteral("FixedDate") << QVariant(2);
    // The stored values start at -1, so position 0 holds -1 and position 5 holds 4. A real value
    // of -1 must not be taken for a failed search.
    QTest::newRow("setupHttpContentType") << 20 << 6 << QStringLiteral("Auto") << QVariant(-1) << QStringLiteral("form-data") << QVariant(4);
    QTest::newRow("setupHttpCacheLoad") << 21 << 4 << QStringLiteral("AlwaysNetwork") << QVariant(0) << QStringLiteral("AlwaysCache") << QVariant(3);
    QTest::newRow("setupGradientTypeComboBox") << 22 << 3 << QStringLiteral("Solid") << QVariant(0) << QStringLiteral("Radial") << QVariant(2);
    QTest::newRow("setupMessageDateAlignComboBox") << 23 << 3 << QStringLiteral("None") << QVariant(0) << QStringLiteral("Bottom") << QVariant(2);
    QTest::newRow("setupMessageNameAlignComboBox") << 24 << 3 << QStringLiteral("None") << QVariant(0) << QStringLiteral("Bottom") << QVariant(2);
    QTest::newRow("setupMessageBubbleComboBox") << 25 << 7 << QStringLiteral("None") << QVariant(0) << QStringLiteral("Square bottom") << QVariant(6);
    QTest::newRow("setupTableItemPressedComboBox") << 26 << 3 << QStringLiteral("None") << QVariant(0) << QStringLiteral("Shrink") << QVariant(2);
    QTest::newRow("setupPurchaseProductTypeComboBox") << 27 << 2 << QStringLiteral("Consumable") << QVariant(0) << QStringLiteral("Unlockable") << QVariant(1);
    // The first item stores 3 and the last one 2, so the order on screen differs from the order of
    // the numbers. The mapping rows use this list for that reason.
    QTest::newRow("setupElideModeComboBox") << 28 << 4 << QStringLiteral("None") << QVariant(3) << QStringLiteral("Middle") << QVariant(2);
    QTest::newRow("setupFontSizeModeComboBox") << 29 << 4 << QStringLiteral("FixedSize") << QVariant(0) << QStringLiteral("Fit") << QVariant(3);
    QTest::newRow("setupFillModeComboBox") << 30 << 7 << QStringLiteral("Stretch") << QVariant(0) << QStringLiteral("Pad") << QVariant(6);
    QTest::newRow("setupVideoFillModeComboBox") << 31 << 3 << QStringLiteral("Stretch") << QVariant(0) << QStringLiteral("Crop") << QVariant(2);
    QTest::newRow("setupGroupLayoutBox") << 32 << 5 << QStringLiteral("Absolute") << QVariant(0) << QStringLiteral("Card Infinite") << QVariant(4);
    // Starts at 1, so each stored value is one more than its position.
    QTest::newRow("setupOrientationBox") << 33 << 2 << QStringLiteral("Horizontal") << QVariant(1) << QStringLiteral("Vertical") << QVariant(2);
    QTest::newRow("setupWindow") << 34 << 3 << QStringLiteral("fullscreen") << QVariant(0) << QStringLiteral("fixedsize") << QVariant(2);
    QTest::newRow("setupFloatingBox") << 35 << 2 << QStringLiteral("Margins only") << QVariant(1) << QStringLiteral("Whole widget") << QVariant(2);
    // Two items that store 0 and 2; the value 1 has no item.
    QTest::newRow("setupSwipeDirectionsBox") << 36 << 2 << QStringLiteral("Horizontal") << QVariant(0) << QStringLiteral("Vertical") << QVariant(2);
    QTest::newRow("setupDarkModeBox") << 37 << 3 << QStringLiteral("Auto") << QVariant(0) << QStringLiteral("On") << QVariant(2);
    QTest::newRow("setupProjectOrientation") << 38 << 2 << QStringLiteral("Both") << QVariant(0) << QStringLiteral("Current") << QVariant(1);
    QTest::newRow("setupRatioFillMode") << 39 << 3 << QStringLiteral("Stretch") << QVariant(0) << QStringLiteral("Pad") << QVariant(2);
    // The centered choice comes first although its flag, 4, is larger than the 2 of the last item.
    QTest::newRow("setupRatioHorizontalAlignment") << 40 << 3 << QStringLiteral("Center") << QVariant(4) << QStringLiteral("Right") << QVariant(2);
    QTest::newRow("setupRatioVerticalAlignment") << 41 << 3 << QStringLiteral("Center") << QVariant(128) << QStringLiteral("Bottom") << QVariant(64);
    // Text and stored value differ here: the box shows a long description while a short key such
    // as "D3D11" is stored.
    QTest::newRow("setupRenderer") << 42 << 4 << QStringLiteral("Microsoft media foundation") << QVariant(QStringLiteral("Wmf")) << QStringLiteral("Hardware D3D11 (beta)") << QVariant(QStringLiteral("D3D11"));
}

// Fills an empty box and compares the visible items with the stored values. The two are parallel,
// so the value at index i belongs to the item at index i.
void tst_ChoiceLists::lists()
{
    QFETCH(int, list);
    QFETCH(int, count);
    QFETCH(QString, firstText);
    QFETCH(QVariant, firstValue);
    QFETCH(QString, lastText);
    QFETCH(QVariant, lastValue);
    QComboBox box;
    // The index is used without a range check, so a row must never name a position beyond the
    // table.
    fills[list].fill(&box);
    // toList() also converts a QStringList, so number lists and text lists can be read the same
    // way.
    const QVariantList values = box.property(CEditorUtils::uiValuesListProperty()).toList();
    // QCOMPARE leaves the function on a mismatch, so a wrong count ends the row before first() and
    // last() are called on the values.
    QCOMPARE(box.count(), count);
    QCOMPARE(values.size(), count);
    QCOMPARE(box.itemText(0), firstText);
    // Compared as text so that one line serves both kinds of list: the number 33 and the string
    // "33" would pass alike. The type check at the end makes up for that.
    QCOMPARE(values.first().toString(), firstValue.toString());
    QCOMPARE(box.itemText(count - 1), lastText);
    QCOMPARE(values.last().toString(), lastValue.toString());
    // Numbers are stored as numbers and texts as a list of texts, as the binder compares them.
    const int storedType = box.property(CEditorUtils::uiValuesListProperty()).userType();
    // A row whose expected value is a string demands a QStringList, and a row with a number
    // demands a QVariantList.
    QCOMPARE(storedType, firstValue.userType() == QMetaType::QString ? int(QMetaType::QStringList)
                                                                      : int(QMetaType::QVariantList));
}

// Uses boxes that already hold items, since a fill has to replace the items and the stored values
// together; otherwise positions and values would drift apart.
void tst_ChoiceLists::refillLeavesOnlyTheList()
{
    QComboBox box;
    // The first two texts equal the list's own and the third is foreign, so a fill that appended
    // would leave five items and one that skipped known texts would leave "Diagonal".
    box.addItems({QStringLiteral("Horizontal"), QStringLiteral("Vertical"), QStringLiteral("Diagonal")});
    CInspectorChoiceLists::fill(&box, CInspectorChoiceLists::SwipeDirectionsBox);
    QCOMPARE(box.count(), 2);
    QCOMPARE(box.itemText(0), QStringLiteral("Horizontal"));
    QCOMPARE(box.itemText(1), QStringLiteral("Vertical"));
    // The full list is compared here, and it is 0 and 2, not the positions 0 and 1.
    QCOMPARE(box.property(CEditorUtils::uiValuesListProperty()).toList(), (QVariantList{0, 2}));
    // The first call replaces another list and the second repeats the same one. Appending would
    // give 14 after the second call instead of 7.
    CEditorUtils::setupFillModeComboBox(&box);
    CEditorUtils::setupFillModeComboBox(&box);
    QCOMPARE(box.count(), 7);
    QCOMPARE(box.property(CEditorUtils::uiValuesListProperty()).toList().size(), 7);
}

// Covers both directions of the mapping and what happens without a match: the input comes back
// unchanged.
void tst_ChoiceLists::mapping_data()
{
    QTest::addColumn<QString>("fill");
    // True turns a stored value into a position in the box, false turns a position into the stored
    // value.
    QTest::addColumn<bool>("toPosition");
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("expected");
    QTest::newRow("align 33 is position 0") << "setupAlignComboBox" << true << 33 << 0;
    // 132 is vertical center 128 plus horizontal center 4, the last but one of the nine items.
    QTest::newRow("align 132 is position 7") << "setupAlignComboBox" << true << 132 << 7;
    // No item stores 5, so 5 itself comes back. The caller cannot tell this from a position that
    // was found.
    QTest::newRow("align 5 has no entry") << "setupAlignComboBox" << true << 5 << 5;
    QTest::newRow("elide 3 is position 0") << "setupElideModeComboBox" << true << 3 << 0;
    QTest::newRow("elide 0 is position 1") << "setupElideModeComboBox" << true << 0 << 1;
    // The reverse of the row for elide 3: position 0 leads back to 3.
    QTest::newRow("elide position 0 stores 3") << "setupElideModeComboBox" << false << 0 << 3;
    // Four items occupy positions 0 to 3, so 4 is the first one past the end and is returned as it
    // is.
    QTest::newRow("elide position 4 is outside") << "setupElideModeComboBox" << false << 4 << 4;
    QTest::newRow("elide position -1 is outside") << "setupElideModeComboBox" << false << -1 << -1;
    QTest::newRow("HTTP Auto -1 is position 0") << "setupHttpContentType" << true << -1 << 0;
    QTest::newRow("fill mode 2 after alignment") << "setupFillModeComboBox" << true << 2 << 2;
    // Text entries count as 0 when read as numbers, so a search for 0 stops at the first item.
    QTest::newRow("blend texts read as 0") << "setupBlendComboBox" << true << 0 << 0;
    // No entry reads as 3, so this falls under the rule for values without a match.
    QTest::newRow("blend other numbers pass") << "setupBlendComboBox" << true << 3 << 3;
    // Position 3 exists, and its text read as a number gives 0.
    QTest::newRow("blend positions give 0") << "setupBlendComboBox" << false << 3 << 0;
    QTest::newRow("no list: unchanged") << "" << true << 42 << 42;
    QTest::newRow("font weight position 3 stores 50") << "setupFontWeightComboBox" << false << 3 << 50;
}

void tst_ChoiceLists::mapping()
{
    QFETCH(QString, fill);
    QFETCH(bool, toPosition);
    QFETCH(int, input);
    QFETCH(int, expected);
    QComboBox box;
    // Entry names are unique, so at most one fill runs. If none matches, the box carries no stored
    // list and the helpers return their input.
    for (const Fill& entry : fills) {
        if (fill == QLatin1String(entry.name))
            entry.fill(&box);
    }
    // Both helpers read the stored list from the box they are given, so the fill has to come
    // first.
    const int result =
        toPosition ? CEditorUtils::valueToUiValue(&box, input) : CEditorUtils::uiValueToValue(&box, input);
    QCOMPARE(result, expected);
}

// Guards the context and the disambiguation of the texts, because a translation is looked up by
// them together with the source text. If one changes, existing translations no longer apply.
void tst_ChoiceLists::translationKeys()
{
    RecordingTranslator translator;
    // Must come before the fills, since only lookups made while it is installed are noted. The
    // lists were filled by earlier tests too, so the texts have to be looked up anew on every
    // fill.
    QCoreApplication::installTranslator(&translator);
    QComboBox box;
    CEditorUtils::setupFillModeComboBox(&box);
    CInspectorChoiceLists::fill(&box, CInspectorChoiceLists::SwipeDirectionsBox);
    CEditorUtils::setupEasingTypesComboBox(&box);
    // Removed before the checks because a failing QVERIFY returns at once and would skip a later
    // removal.
    QCoreApplication::removeTranslator(&translator);
    // The three lists use three different contexts: CEditorUtils, CInspector and CIntrospection.
    // Only the presence of a key is checked, so other lookups and repeated ones do no harm.
    QVERIFY(translator.keys.contains(QStringLiteral("CEditorUtils|Stretch|Fill mode")));
    QVERIFY(translator.keys.contains(QStringLiteral("CInspector|Vertical|SwipeDirections")));
    QVERIFY(translator.keys.contains(QStringLiteral("CIntrospection|Linear|Easing types")));
}

QTEST_MAIN(tst_ChoiceLists)
#include "tst_choicelists.moc"

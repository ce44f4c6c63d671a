/*
 * Holds the inspectors' choice lists as constant tables and loads them into combo boxes. Each
 * setup method hands its table to fillChoiceBox, which translates the texts, replaces the box's
 * items and stores the values, in the same order, as a dynamic property on the box. valueToUiValue
 * and uiValueToValue later use that property to convert between a stored value and an item
 * position. The order of rows is therefore free for numeric lists, as long as the text and the
 * value of an item stay in one row. The easing list is the exception: both its texts and its data
 * come from the introspection catalogue.
 */
#include "CEditorUtils.h"

#include "CIntrospection.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QStringList>
#include <QVariant>

// The choice lists of both inspectors: the text of each item (marked for translation under this
// class's context, with the list's name as disambiguation) and the value it stores.

namespace {

// Each value is the sum of one vertical and one horizontal Qt alignment flag: Top 32, Bottom 64 or
// Center 128, plus Left 1, Right 2 or Center 4. Top Left is 32 + 1 = 33 and Center Center is 128 +
// 4 = 132. The rows run left, center, right, so the values do not ascend and position 1 stores 36.
const CEditorUtils::ChoiceItem alignComboBoxItems[] = {
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Top Left", "Alignment"), 33, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Top Center", "Alignment"), 36, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Top Right", "Alignment"), 34, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Bottom Left", "Alignment"), 65, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Bottom Center", "Alignment"), 68, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Bottom Right", "Alignment"), 66, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Center Left", "Alignment"), 129, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Center Center", "Alignment"), 132, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Center Right", "Alignment"), 130, nullptr},
};

// Single Qt alignment flags, horizontal ones first. The values are powers of two and not
// positions: Vertical center is item 5 but stores 128.
const CEditorUtils::ChoiceItem controlButtonImageAlignItems[] = {
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Left", "Alignment"), 1, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Right", "Alignment"), 2, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Horizontal center", "Alignment"), 4, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Top", "Alignment"), 32, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Bottom", "Alignment"), 64, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Vertical center", "Alignment"), 128, nullptr},
};

// Horizontal flags only, with 0 for no flag set as Auto. Up to Right the position equals the
// value; after that they part, with Center at position 3 storing 4 and Justify at position 4
// storing 8.
const CEditorUtils::ChoiceItem alignTextHorizontalComboBoxItems[] = {
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Auto", "Alignment"), 0, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Left", "Alignment"), 1, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Right", "Alignment"), 2, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Center", "Alignment"), 4, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Justify", "Alignment"), 8, nullptr},
};

// The vertical counterpart has no Auto row, so its first item already stores a flag: positions 0,
// 1 and 2 give 32, 64 and 128.
const CEditorUtils::ChoiceItem alignTextVerticalComboBoxItems[] = {
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Top", "Alignment"), 32, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Bottom", "Alignment"), 64, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Center", "Alignment"), 128, nullptr},
};

// The four sides as alignment flags, without any centre. Top and Bottom lead, so value 1 (Left) is
// found at position 2.
const CEditorUtils::ChoiceItem placementsBoxItems[] = {
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Top", "Alignment"), 32, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Bottom", "Alignment"), 64, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Left", "Alignment"), 1, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Right", "Alignment"), 2, nullptr},
};

// The list that stores texts. The numeric column is ignored for a row with a stored text, hence
// the zeros. The stored word is independent of the shown one, so translating an item leaves the
// value alone. The position helpers read numbers, and these words convert to 0, so whoever reads
// this box has to take the text from the value list itself.
const CEditorUtils::ChoiceItem blendComboBoxItems[] = {
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Normal", "Blend mode"), 0, "normal"},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Addition", "Blend mode"), 0, "addition"},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Average", "Blend mode"), 0, "average"},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Color", "Blend mode"), 0, "color"},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Darken", "Blend mode"), 0, "darken"},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Difference", "Blend mode"), 0, "difference"},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Lighten", "Blend mode"), 0, "lighten"},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Multiply", "Blend mode"), 0, "multiply"},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Saturation", "Blend mode"), 0, "saturation"},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Screen", "Blend mode"), 0, "screen"},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Substract", "Blend mode"), 0, "substract"},
};

// Values run from 0 in row order, so position and value are the same here. A row inserted in the
// middle needs a value of its own; renumbering the rest would change the meaning of values already
// stored.
const CEditorUtils::ChoiceItem videoMaskComboBoxItems[] = {
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Arrows", "VideoMaskType"), 0, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Burn", "VideoMaskType"), 1, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Cards", "VideoMaskType"), 2, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Circles", "VideoMaskType"), 3, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Drip", "VideoMaskType"), 4, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Dynamic", "VideoMaskType"), 5, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Shatter", "VideoMaskType"), 6, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Spiral", "VideoMaskType"), 7, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Stripes", "VideoMaskType"), 8, nullptr},
};

// The value 2 has no item, so position and value part at the last row: Wrap anywhere is item 2 and
// stores 3, as in the wrap modes of a QML Text.
const CEditorUtils::ChoiceItem wrapModeComboBoxItems[] = {
    {QT_TRANSLATE_NOOP3("CEditorUtils", "No wrap", "WrapMode"), 0, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Word wrap", "WrapMode"), 1, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Wrap anywhere", "WrapMode"), 3, nullptr},
};

// The weights of QFont in Qt 5, which run on a scale below 100 with Normal at 50 and Bold at 75.
// The steps are uneven, so the value list is needed for each conversion: Bold is item 6, and 75
// leads back to 6.
const CEditorUtils::ChoiceItem fontWeightComboBoxItems[] = {
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Thin", "FontWeight"), 0, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "ExtraLight", "FontWeight"), 12, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Light", "FontWeight"), 25, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Normal", "FontWeight"), 50, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Medium", "FontWeight"), 57, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "DemiBold", "FontWeight"), 63, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Bold", "FontWeight"), 75, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "ExtraBold", "FontWeight"), 81, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Black", "FontWeight"), 87, nullptr},
};

// Custom takes 0, and the named styles follow as 1 to 8 in row order, so positions and values
// agree.
const CEditorUtils::ChoiceItem systemFontComboBoxItems[] = {
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Custom", "SystemFont"), 0, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Large Title", "SystemFont"), 1, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Title", "SystemFont"), 2, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Paragraph", "SystemFont"), 3, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Paragraph Serif", "SystemFont"), 4, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Link", "SystemFont"), 5, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Secondary", "SystemFont"), 6, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Caption", "SystemFont"), 7, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Action Bar", "SystemFont"), 8, nullptr},
};

// Same numbers as QFont::Capitalization, from MixedCase at 0 to Capitalize at 4.
const CEditorUtils::ChoiceItem fontCapitalizationComboBoxItems[] = {
    {QT_TRANSLATE_NOOP3("CEditorUtils", "MixedCase", "Capitalization"), 0, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "AllUppercase", "Capitalization"), 1, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "AllLowercase", "Capitalization"), 2, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "SmallCaps", "Capitalization"), 3, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Capitalize", "Capitalization"), 4, nullptr},
};

// Values equal positions, 0 to 2.
const CEditorUtils::ChoiceItem controls3DComboBoxItems[] = {
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Maximize", "Controls3d"), 0, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Always", "Controls3d"), 1, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Never", "Controls3d"), 2, nullptr},
};

// Ten layouts numbered 0 to 9 in row order. The disambiguation "Table layout" lets short words
// such as "Path", "List" or "Row" be translated apart from the same words elsewhere.
const CEditorUtils::ChoiceItem tableLayoutItems[] = {
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Path", "Table layout"), 0, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "List", "Table layout"), 1, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Table", "Table layout"), 2, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Chat", "Table layout"), 3, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Photo Grid", "Table layout"), 4, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Text Grid", "Table layout"), 5, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Photo with Text Grid", "Table layout"), 6, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Column", "Table layout"), 7, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Row", "Table layout"), 8, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Flow", "Table layout"), 9, nullptr},
};

// Values have gaps and are out of order: Slider at position 1 stores 5, and Dial stores 3 although
// it stands at position 7, after Switch with 11. The numbers 1, 2, 4 and 6 have no item. Sorting
// or regrouping the rows is harmless as long as each keeps its number.
const CEditorUtils::ChoiceItem controlsTypeItems[] = {
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Button", "Controls"), 0, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Slider", "Controls"), 5, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Text area", "Controls"), 7, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Text field", "Controls"), 8, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Tumbler", "Controls"), 9, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Image button", "Controls"), 10, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Switch", "Controls"), 11, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Dial", "Controls"), 3, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Listview", "Controls"), 12, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Message box", "Controls"), 13, nullptr},
};

// Numbered 0 to 3 in row order, with Default as the zero value.
const CEditorUtils::ChoiceItem audioRecordFormatItems[] = {
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Default", "AudioRecord"), 0, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Flac", "AudioRecord"), 1, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Wav", "AudioRecord"), 2, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Mp3", "AudioRecord"), 3, nullptr},
};

// Two behaviours, 0 and 1, so the position is the value.
const CEditorUtils::ChoiceItem webPopupBehaviorComboBoxItems[] = {
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Ignore", "WebPopupBehavior"), 0, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Open in the same window", "WebPopupBehavior"), 1, nullptr},
};

// Spline is shown before Scatter although its value is higher: position 1 stores 2 and position 2
// stores 1. From Pie chart on, position and value agree again. Using the position directly would
// swap exactly these two types.
const CEditorUtils::ChoiceItem chartsTypeComboBoxItems[] = {
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Line chart", "Charts"), 0, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Spline chart", "Charts"), 2, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Scatter chart", "Charts"), 1, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Pie chart", "Charts"), 3, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Horizontal bar", "Charts"), 4, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Vertical bar", "Charts"), 5, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Percent bar", "Charts"), 6, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Vertical percent bar", "Charts"), 7, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Stacked bar", "Charts"), 8, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Vertical stacked bar", "Charts"), 9, nullptr},
};

// Shares the disambiguation "Controls" with the control types above, so a text used in both lists
// would share one translation. Values equal positions, 0 to 7.
const CEditorUtils::ChoiceItem controlsInputMaskItems[] = {
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Text", "Controls"), 0, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Numbers", "Controls"), 1, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Email", "Controls"), 2, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Password", "Controls"), 3, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "URL", "Controls"), 4, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Phone", "Controls"), 5, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Date", "Controls"), 6, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Time", "Controls"), 7, nullptr},
};

// Values equal positions, 0 to 2.
const CEditorUtils::ChoiceItem varDateTypeItems[] = {
    {QT_TRANSLATE_NOOP3("CEditorUtils", "CurrentDate", "VarDate"), 0, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "EmptyDate", "VarDate"), 1, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "FixedDate", "VarDate"), 2, nullptr},
};

// Auto is stored as -1, which shifts the others by one: html is item 1 and stores 0, form-data is
// item 5 and stores 4. A box without a current item also reports -1, and uiValueToValue passes
// that through, so it reads the same as Auto.
const CEditorUtils::ChoiceItem httpContentTypeItems[] = {
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Auto", "HttpRequest"), -1, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "html", "HttpRequest"), 0, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "json", "HttpRequest"), 1, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "xml", "HttpRequest"), 2, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "form", "HttpRequest"), 3, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "form-data", "HttpRequest"), 4, nullptr},
};

// Runs from network only to cache only, with the two preferences between them, numbered 0 to 3 in
// that order.
const CEditorUtils::ChoiceItem httpCacheLoadItems[] = {
    {QT_TRANSLATE_NOOP3("CEditorUtils", "AlwaysNetwork", "HttpRequest"), 0, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "PreferNetwork", "HttpRequest"), 1, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "PreferCache", "HttpRequest"), 2, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "AlwaysCache", "HttpRequest"), 3, nullptr},
};

// Solid is 0, so the zero value stands for no gradient; Linear and Radial follow in row order.
const CEditorUtils::ChoiceItem gradientTypeComboBoxItems[] = {
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Solid", "GradientType"), 0, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Linear", "GradientType"), 1, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Radial", "GradientType"), 2, nullptr},
};

// Differs from the name list below in the middle row: here 1 is Inner, there it is Top. The two
// tables can't stand in for each other although their lengths and numbers match.
const CEditorUtils::ChoiceItem messageDateAlignComboBoxItems[] = {
    {QT_TRANSLATE_NOOP3("CEditorUtils", "None", "MessageDateAlign"), 0, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Inner", "MessageDateAlign"), 1, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Bottom", "MessageDateAlign"), 2, nullptr},
};

// "None" and "Bottom" also appear in the date list, but under another disambiguation, so each pair
// can get its own translation.
const CEditorUtils::ChoiceItem messageNameAlignComboBoxItems[] = {
    {QT_TRANSLATE_NOOP3("CEditorUtils", "None", "MessageName"), 0, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Top", "MessageName"), 1, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Bottom", "MessageName"), 2, nullptr},
};

// After None the shapes come in pairs, top before bottom: odd values are top and even ones bottom.
// Straight top is 3 and Straight bottom is 4.
const CEditorUtils::ChoiceItem messageBubbleComboBoxItems[] = {
    {QT_TRANSLATE_NOOP3("CEditorUtils", "None", "MessageBubble"), 0, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Curved top", "MessageBubble"), 1, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Curved bottom", "MessageBubble"), 2, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Straight top", "MessageBubble"), 3, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Straight bottom", "MessageBubble"), 4, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Square top", "MessageBubble"), 5, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Square bottom", "MessageBubble"), 6, nullptr},
};

// Numbered 0 to 2 in row order, None being the zero value.
const CEditorUtils::ChoiceItem tableItemPressedComboBoxItems[] = {
    {QT_TRANSLATE_NOOP3("CEditorUtils", "None", "TableItemPressed"), 0, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Grow", "TableItemPressed"), 1, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Shrink", "TableItemPressed"), 2, nullptr},
};

// Two product types, 0 and 1, equal to their positions.
const CEditorUtils::ChoiceItem purchaseProductTypeComboBoxItems[] = {
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Consumable", "PurchaseType"), 0, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Unlockable", "PurchaseType"), 1, nullptr},
};

// None is shown first but stores 3, as in Qt::TextElideMode, where the three real modes take 0 to
// 2. Position 0 therefore gives 3, and the value 0 leads to position 1, Left.
const CEditorUtils::ChoiceItem elideModeComboBoxItems[] = {
    {QT_TRANSLATE_NOOP3("CEditorUtils", "None", "ElideMode"), 3, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Left", "ElideMode"), 0, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Right", "ElideMode"), 1, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Middle", "ElideMode"), 2, nullptr},
};

// The numbers of the fontSizeMode property of a QML Text. They can be read as bits: HorizontalFit
// 1 and VerticalFit 2 add up to Fit with 3.
const CEditorUtils::ChoiceItem fontSizeModeComboBoxItems[] = {
    {QT_TRANSLATE_NOOP3("CEditorUtils", "FixedSize", "FontSizeMode"), 0, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "HorizontalFit", "FontSizeMode"), 1, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "VerticalFit", "FontSizeMode"), 2, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Fit", "FontSizeMode"), 3, nullptr},
};

// The order of fillMode in a QML Image, where vertical tiling (4) comes before horizontal tiling
// (5). Values equal positions, 0 to 6.
const CEditorUtils::ChoiceItem fillModeComboBoxItems[] = {
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Stretch", "Fill mode"), 0, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Fit", "Fill mode"), 1, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Crop", "Fill mode"), 2, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Tile", "Fill mode"), 3, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "TileV", "Fill mode"), 4, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "TileH", "Fill mode"), 5, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Pad", "Fill mode"), 6, nullptr},
};

// The first three image modes with the same numbers and the same disambiguation, so both lists
// share their translations. The tiling modes and Pad are left out.
const CEditorUtils::ChoiceItem videoFillModeComboBoxItems[] = {
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Stretch", "Fill mode"), 0, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Fit", "Fill mode"), 1, nullptr},
    {QT_TRANSLATE_NOOP3("CEditorUtils", "Crop", "Fill mode"), 2, nullptr},
};

} // namespace

// Does the work for every table in this file: one pass collects texts and values in row order,
// then the box is emptied and filled. Item i of the box and entry i of the value list describe the
// same row, and the position helpers depend on that. Filling a box again replaces both parts.
void CEditorUtils::fillChoiceBox(QComboBox* box, const char* context, const ChoiceItem* items, int count)
{
    if (!box)
        return;
    QStringList texts;
    QVariantList values;
    QStringList storedTexts;
    for (int i = 0; i < count; ++i) {
        const ChoiceItem& item = items[i];
        // A missing and an empty comment are treated alike: both are passed as null, meaning no
        // disambiguation.
        const char* comment = item.text.comment && *item.text.comment ? item.text.comment : nullptr;
        // Translated at the moment of filling, with the translators installed then. After a change
        // of language the box keeps its old texts until it is filled again.
        texts << QCoreApplication::translate(context, item.text.source, comment);
        // Each row adds to one of two lists, and only one of them is kept below. A table must
        // therefore set the stored text in all of its rows or in none; in a mixed table the value
        // positions would no longer match the items.
        if (item.stored)
            storedTexts << QString::fromLatin1(item.stored);
        else
            values << item.value;
    }
    // Everything the form or an earlier fill put there goes: the list alone gives the values.
    box->clear();
    // The first item added to an empty box becomes current and emits the index signals. The value
    // list is written only after this, so a handler that runs now does not see the new values yet.
    box->addItems(texts);
    // A single stored text is enough to choose the text list; otherwise the numbers are kept. Both
    // are put in a QVariant, and the readers turn either kind into a list with toList().
    box->setProperty(uiValuesListProperty(), storedTexts.isEmpty() ? QVariant(values) : QVariant(storedTexts));
}

// The table is passed as an array, so the template overload takes the row count from its type, and
// adding a row needs no other change. The context must equal the one in the QT_TRANSLATE_NOOP3
// marks, or the lookup finds no translation and shows the source text. The same holds for the
// setup methods below.
void CEditorUtils::setupAlignComboBox(QComboBox* box) { fillChoiceBox(box, "CEditorUtils", alignComboBoxItems); }

void CEditorUtils::setupControlButtonImageAlign(QComboBox* box) { fillChoiceBox(box, "CEditorUtils", controlButtonImageAlignItems); }

void CEditorUtils::setupAlignTextHorizontalComboBox(QComboBox* box) { fillChoiceBox(box, "CEditorUtils", alignTextHorizontalComboBoxItems); }

void CEditorUtils::setupAlignTextVerticalComboBox(QComboBox* box) { fillChoiceBox(box, "CEditorUtils", alignTextVerticalComboBoxItems); }

void CEditorUtils::setupPlacementsBox(QComboBox* box) { fillChoiceBox(box, "CEditorUtils", placementsBoxItems); }

// Unlike the other setup methods here that use a table, this one leaves texts and not numbers in
// the box's value list.
void CEditorUtils::setupBlendComboBox(QComboBox* box) { fillChoiceBox(box, "CEditorUtils", blendComboBoxItems); }

void CEditorUtils::setupVideoMaskComboBox(QComboBox* box) { fillChoiceBox(box, "CEditorUtils", videoMaskComboBoxItems); }

void CEditorUtils::setupWrapModeComboBox(QComboBox* box) { fillChoiceBox(box, "CEditorUtils", wrapModeComboBoxItems); }

void CEditorUtils::setupFontWeightComboBox(QComboBox* box) { fillChoiceBox(box, "CEditorUtils", fontWeightComboBoxItems); }

void CEditorUtils::setupSystemFontComboBox(QComboBox* box) { fillChoiceBox(box, "CEditorUtils", systemFontComboBoxItems); }

void CEditorUtils::setupFontCapitalizationComboBox(QComboBox* box) { fillChoiceBox(box, "CEditorUtils", fontCapitalizationComboBoxItems); }

void CEditorUtils::setupControls3DComboBox(QComboBox* box) { fillChoiceBox(box, "CEditorUtils", controls3DComboBoxItems); }

void CEditorUtils::setupTableLayout(QComboBox* box) { fillChoiceBox(box, "CEditorUtils", tableLayoutItems); }

void CEditorUtils::setupControlsType(QComboBox* box) { fillChoiceBox(box, "CEditorUtils", controlsTypeItems); }

void CEditorUtils::setupAudioRecordFormat(QComboBox* box) { fillChoiceBox(box, "CEditorUtils", audioRecordFormatItems); }

void CEditorUtils::setupWebPopupBehaviorComboBox(QComboBox* box) { fillChoiceBox(box, "CEditorUtils", webPopupBehaviorComboBoxItems); }

void CEditorUtils::setupChartsTypeComboBox(QComboBox* box) { fillChoiceBox(box, "CEditorUtils", chartsTypeComboBoxItems); }

void CEditorUtils::setupControlsInputMask(QComboBox* box) { fillChoiceBox(box, "CEditorUtils", controlsInputMaskItems); }

void CEditorUtils::setupVarDateType(QComboBox* box) { fillChoiceBox(box, "CEditorUtils", varDateTypeItems); }

// After this call the box shows Auto, its first item, which stands for -1 and not for 0.
void CEditorUtils::setupHttpContentType(QComboBox* box) { fillChoiceBox(box, "CEditorUtils", httpContentTypeItems); }

void CEditorUtils::setupHttpCacheLoad(QComboBox* box) { fillChoiceBox(box, "CEditorUtils", httpCacheLoadItems); }

void CEditorUtils::setupGradientTypeComboBox(QComboBox* box) { fillChoiceBox(box, "CEditorUtils", gradientTypeComboBoxItems); }

void CEditorUtils::setupMessageDateAlignComboBox(QComboBox* box) { fillChoiceBox(box, "CEditorUtils", messageDateAlignComboBoxItems); }

void CEditorUtils::setupMessageNameAlignComboBox(QComboBox* box) { fillChoiceBox(box, "CEditorUtils", messageNameAlignComboBoxItems); }

void CEditorUtils::setupMessageBubbleComboBox(QComboBox* box) { fillChoiceBox(box, "CEditorUtils", messageBubbleComboBoxItems); }

void CEditorUtils::setupTableItemPressedComboBox(QComboBox* box) { fillChoiceBox(box, "CEditorUtils", tableItemPressedComboBoxItems); }

void CEditorUtils::setupPurchaseProductTypeComboBox(QComboBox* box) { fillChoiceBox(box, "CEditorUtils", purchaseProductTypeComboBoxItems); }

// The first item becomes current, so a freshly filled box stands on None, stored as 3.
void CEditorUtils::setupElideModeComboBox(QComboBox* box) { fillChoiceBox(box, "CEditorUtils", elideModeComboBoxItems); }

void CEditorUtils::setupFontSizeModeComboBox(QComboBox* box) { fillChoiceBox(box, "CEditorUtils", fontSizeModeComboBoxItems); }

void CEditorUtils::setupFillModeComboBox(QComboBox* box) { fillChoiceBox(box, "CEditorUtils", fillModeComboBoxItems); }

void CEditorUtils::setupVideoFillModeComboBox(QComboBox* box) { fillChoiceBox(box, "CEditorUtils", videoFillModeComboBoxItems); }

// Does by hand what fillChoiceBox does for the tables, because the texts arrive already translated
// and the data as a finished list. It keeps the same contract: old items are removed, and the
// values end up under the same property name, so the position helpers can be used on this box too.
void CEditorUtils::setupEasingTypesComboBox(QComboBox* box)
{
    if (!box)
        return;
    // The catalogue owns this list and translates it under its own context.
    box->clear();
    // Texts and data come from two separate calls and are matched by position alone, so both
    // catalogue lists must have the same length and order.
    box->addItems(CIntrospection::easingTypeTextList());
    // Written after the items, as in fillChoiceBox, so the index signals of the first item come
    // before the new data is in place.
    box->setProperty(uiValuesListProperty(), CIntrospection::easingTypeDataList());
}

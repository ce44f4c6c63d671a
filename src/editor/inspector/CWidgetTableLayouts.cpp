/*
 * Supplies the constant data behind the table page: visibility masks per control, field names per
 * layout and the values of the one-click templates. Layouts are numbered from 0 and serve as bit
 * positions in the masks, while templates are numbered from 1. templateValues() joins a shared
 * reset with the chosen template in one list, where a control can occur twice and the later entry
 * is the one meant to stand. Its result therefore has to be applied from front to back.
 */
#include "CWidgetTableLayouts.h"

#include <QCoreApplication>

#include <iterator>

namespace {

// Layout 3 gives 1 << 3 = 8. The argument must stay below the width of unsigned, since a larger
// shift is undefined.
constexpr unsigned bit(int layout) { return 1u << layout; }
// The ten low bits, layouts 0 to 9. A further layout needs this mask widened, or the rows built by
// exclusion from it will leave that layout out.
constexpr unsigned kAllLayouts = 0x3ffu;

// A control is shown when the current layout's bit is set in its mask. Masks made by exclusion are
// easy to misread: frameTablePhotoText works out to 0x3f4, which is layout 2 and layouts 4 to 9,
// and frameTableFields to 0x3fe, every layout but 0.
const CWidgetTableLayouts::Visibility visibilityRows[] = {
    {"frameUserPath", bit(0)},
    {"framePathGrid", bit(0)},
    {"pushButtonTemplate_5", bit(0)},
    {"pushButtonTemplate_6", bit(0)},
    {"pushButtonTemplate_7", bit(0)},
    {"pushButtonTemplate_8", bit(0)},
    {"pushButtonTemplate_1", bit(1)},
    {"pushButtonTemplate_2", bit(1)},
    {"pushButtonTemplate_3", bit(1)},
    {"pushButtonTemplate_4", bit(1)},
    {"frameTableList", bit(1) | bit(4) | bit(5) | bit(6)},
    {"frameTableItem", bit(1) | bit(4) | bit(5) | bit(6)},
    {"frameTableItemHeader_2", bit(1) | bit(4) | bit(5) | bit(6)},
    {"lineItem", bit(1) | bit(4) | bit(5) | bit(6)},
    {"frameTablePhotoText", bit(2) | (kAllLayouts & ~(bit(0) | bit(1) | bit(2) | bit(3)))},
    {"frameTableFields", kAllLayouts & ~bit(0)},
    {"frameTableChat", bit(3)},
    {"tableFillMode", bit(4) | bit(6)},
    {"tableFillModeLabel", bit(4) | bit(6)},
    {"tableTextAlignment", bit(6)},
    {"tableTextAlignmentLabel", bit(6)},
    {"tableTextRatio", bit(6)},
    {"tableTextRatioLabel", bit(6)},
    {"frameAutoRepaintIndex", bit(0) | bit(1)},
    {"delegateTableSelectedGroup", bit(0) | bit(1)},
    {"delegateTableSelectedGroupLabel", bit(0) | bit(1)},
    {"delegateTableSelectedGroupActive", bit(0) | bit(1)},
    {"delegateTableSelectedGroupActiveLabel", bit(0) | bit(1)},
    {"tableDelegateTemplates", bit(0) | bit(1)},
    {"delegateTableDelegateOrientation", bit(0) | bit(1) | bit(4) | bit(5) | bit(6) | bit(9)},
    {"delegateTableDelegateOrientationLabel", bit(0) | bit(1) | bit(4) | bit(5) | bit(6) | bit(9)},
};

// Field names are the layout's own vocabulary, shown as they are.
const char* const chatFields[] = {"Message", "Date", "User name", "User id", "User photo", "Media url",
                                  "Media thumb url"};

using Value = CWidgetTableLayouts::Value;

// Written before any template's own values, so what a previous template changed among these
// controls does not linger. The order values peak at the middle of the five points: 0, 1, 2, 1, 0.
const Value commonReset[] = {
    {"delegateTableDelegateOrientation", 0},
    {"delegateTableDelegateSizeRelation", 0},
    {"delegateTableDelegateSize", 0},
    {"delegateTableSelectedScale", 1.0},
    {"delegateTablePathCount", 5},
    {"delegateTablePathWidth", 0.5},
    {"delegateTablePathHeight", 0.5},
    {"tablePathPercent1", 0.25},
    {"tablePathPercent2", 0.5},
    {"tablePathPercent3", 0.75},
    {"tableP1Opacity", 1.0}, {"tableP2Opacity", 1.0}, {"tableP3Opacity", 1.0}, {"tableP4Opacity", 1.0},
    {"tableP5Opacity", 1.0},
    {"tableP1ZRot", 0}, {"tableP2ZRot", 0}, {"tableP3ZRot", 0}, {"tableP4ZRot", 0}, {"tableP5ZRot", 0},
    {"tableP1XRot", 0}, {"tableP2XRot", 0}, {"tableP3XRot", 0}, {"tableP4XRot", 0}, {"tableP5XRot", 0},
    {"tableP1YRot", 0}, {"tableP2YRot", 0}, {"tableP3YRot", 0}, {"tableP4YRot", 0}, {"tableP5YRot", 0},
    {"tableP1Order", 0}, {"tableP5Order", 0}, {"tableP2Order", 1}, {"tableP4Order", 1}, {"tableP3Order", 2},
};

// The four grid templates set only layout type 1, orientation, rows and columns; everything else
// they rely on comes from the common reset.
const Value template1[] = {{"delegateTableLayoutType", 1}, {"delegateTableDelegateOrientation", 0},
                           {"delegateTableDelegateRows", 1}, {"delegateTableDelegateCols", 3}};
const Value template2[] = {{"delegateTableLayoutType", 1}, {"delegateTableDelegateOrientation", 1},
                           {"delegateTableDelegateRows", 3}, {"delegateTableDelegateCols", 1}};
const Value template3[] = {{"delegateTableLayoutType", 1}, {"delegateTableDelegateOrientation", 0},
                           {"delegateTableDelegateRows", 3}, {"delegateTableDelegateCols", 3}};
const Value template4[] = {{"delegateTableLayoutType", 1}, {"delegateTableDelegateOrientation", 1},
                           {"delegateTableDelegateRows", 3}, {"delegateTableDelegateCols", 3}};
// Five evenly spaced points at x = 0, 0.25, 0.5, 0.75 and 1, all at half height, so the path is a
// straight horizontal line.
const Value template5[] = {
    {"delegateTableLayoutType", 0}, {"delegateTableDelegateOrientation", 0},
    {"tableP1X", 0},   {"tableP2X", 0.25}, {"tableP3X", 0.5}, {"tableP4X", 0.75}, {"tableP5X", 1.0},
    {"tableP1Y", 0.5}, {"tableP2Y", 0.5},  {"tableP3Y", 0.5}, {"tableP4Y", 0.5},  {"tableP5Y", 0.5},
};
// The same line turned upright: the x and y values of the previous template change places and the
// orientation is 1.
const Value template6[] = {
    {"delegateTableLayoutType", 0}, {"delegateTableDelegateOrientation", 1},
    {"tableP1Y", 0},   {"tableP2Y", 0.25}, {"tableP3Y", 0.5}, {"tableP4Y", 0.75}, {"tableP5Y", 1.0},
    {"tableP1X", 0.5}, {"tableP2X", 0.5},  {"tableP3X", 0.5}, {"tableP4X", 0.5},  {"tableP5X", 0.5},
};
// Opacity, scale and order common to both carousels. The second point is full size, opaque and
// highest in order; the third and fourth fade and shrink, and both end points have opacity and
// scale 0. The macro has no trailing comma, so the user of it must add one.
#define CAROUSEL_SHARED                                                                                           \
    {"tableP1Opacity", 0}, {"tableP2Opacity", 1.0}, {"tableP3Opacity", 0.75}, {"tableP4Opacity", 0.5},           \
        {"tableP5Opacity", 0}, {"tableP1Scale", 0}, {"tableP2Scale", 1.0}, {"tableP3Scale", 0.7},                 \
        {"tableP4Scale", 0.5}, {"tableP5Scale", 0}, {"tableP1Order", 2}, {"tableP2Order", 3}, {"tableP3Order", 2}, \
        {"tableP4Order", 1}, {"tableP5Order", 0}
// The end points lie at -0.3 and 1.6, outside the 0 to 1 span, and the shared values make them
// invisible there.
const Value template7[] = {
    {"delegateTableLayoutType", 0}, {"delegateTableDelegateOrientation", 1},
    {"delegateTablePathWidth", 0.75}, {"delegateTablePathHeight", 0.8},
    {"tableP1X", -0.3}, {"tableP2X", 0.45}, {"tableP3X", 0.65}, {"tableP4X", 0.8}, {"tableP5X", 1.6},
    CAROUSEL_SHARED,
    {"tableP1Y", 0.5}, {"tableP2Y", 0.5}, {"tableP3Y", 0.5}, {"tableP4Y", 0.5}, {"tableP5Y", 0.5},
};
// The previous carousel with its axes exchanged: the x positions become y positions, and the
// path's width and height swap to 0.8 and 0.75.
const Value template8[] = {
    {"delegateTableLayoutType", 0}, {"delegateTableDelegateOrientation", 0},
    {"delegateTablePathWidth", 0.8}, {"delegateTablePathHeight", 0.75},
    {"tableP1Y", -0.3}, {"tableP2Y", 0.45}, {"tableP3Y", 0.65}, {"tableP4Y", 0.8}, {"tableP5Y", 1.6},
    CAROUSEL_SHARED,
    {"tableP1X", 0.5}, {"tableP2X", 0.5}, {"tableP3X", 0.5}, {"tableP4X", 0.5}, {"tableP5X", 0.5},
};
#undef CAROUSEL_SHARED

// Pairs a list with its own length, so adding a value to a template needs no count changed by
// hand.
#define TEMPLATE(list) {list, static_cast<int>(std::size(list))}
// Position decides the number: the entry at index 0 is template 1, so inserting one in the middle
// renumbers those after it.
const CWidgetTableLayouts::Template templates[] = {
    TEMPLATE(template1), TEMPLATE(template2), TEMPLATE(template3), TEMPLATE(template4),
    TEMPLATE(template5), TEMPLATE(template6), TEMPLATE(template7), TEMPLATE(template8),
};
#undef TEMPLATE

} // namespace

const CWidgetTableLayouts::Visibility* CWidgetTableLayouts::visibilityBegin() { return std::begin(visibilityRows); }

const CWidgetTableLayouts::Visibility* CWidgetTableLayouts::visibilityEnd() { return std::end(visibilityRows); }

// `known` is written unconditionally, so it must point to a bool.
QStringList CWidgetTableLayouts::fieldNames(int layout, bool* known)
{
    *known = true;
    QStringList names;
    // Layout 3 gives seven names, layout 6 gives two, and layouts 4, 5, 7 and 8 give one each.
    switch (layout) {
    case 3:
        for (const char* name : chatFields)
            names << QString::fromLatin1(name);
        break;
    case 4:
        names << QStringLiteral("Photo url");
        break;
    case 5:
    case 7:
    case 8:
        names << QStringLiteral("Text");
        break;
    case 6:
        names << QStringLiteral("Photo url") << QStringLiteral("Text");
        break;
    // Reached by layouts 0, 1, 2 and 9 and by any number out of range. The empty list alone does
    // not tell a caller to clear its rows; `known` being false does.
    default:
        // "Table" names its rows after the block's own fields; the others keep theirs.
        *known = false;
        break;
    }
    return names;
}

QList<CWidgetTableLayouts::Value> CWidgetTableLayouts::templateValues(int number)
{
    // The reset goes in first so that the template overrides it. For template 2 the list holds
    // orientation 0 from the reset and, further on, orientation 1.
    QList<Value> values(std::begin(commonReset), std::end(commonReset));
    // Checked before the index is formed: 0 or 9 gives the reset alone instead of a read outside
    // the array.
    if (number < 1 || number > static_cast<int>(std::size(templates)))
        return values;
    const Template& chosen = templates[number - 1];
    for (int i = 0; i < chosen.count; ++i)
        values << chosen.values[i];
    return values;
}

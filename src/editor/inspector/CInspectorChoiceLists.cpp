/*
 * Fills a combo box with one of several fixed choice tables, picked by an enum value. Each table
 * row holds a source text with its translation note, a number and an optional string; fill()
 * passes the whole table to CEditorUtils::fillChoiceBox together with the "CInspector" context.
 * QT_TRANSLATE_NOOP3 only marks the texts for extraction, so the tables stay untranslated
 * constants and the translated text has to be looked up when a box is filled. The context, the
 * text and the note together form the lookup key, so changing any of them loses the existing
 * translations.
 */
#include "CInspectorChoiceLists.h"

#include "CEditorUtils.h"

#include <QCoreApplication>

namespace {

const CEditorUtils::ChoiceItem groupLayoutBoxItems[] = {
    {QT_TRANSLATE_NOOP3("CInspector", "Absolute", "Group layout"), 0, nullptr},
    {QT_TRANSLATE_NOOP3("CInspector", "List", "Group layout"), 1, nullptr},
    {QT_TRANSLATE_NOOP3("CInspector", "Grid", "Group layout"), 2, nullptr},
    {QT_TRANSLATE_NOOP3("CInspector", "Card", "Group layout"), 3, nullptr},
    {QT_TRANSLATE_NOOP3("CInspector", "Card Infinite", "Group layout"), 4, nullptr},
};

// The values start at 1, as Qt::Horizontal and Qt::Vertical do, so a row's position is not its
// value: "Horizontal" is row 0 but carries 1.
const CEditorUtils::ChoiceItem orientationBoxItems[] = {
    {QT_TRANSLATE_NOOP3("CInspector", "Horizontal", "ListView orientations"), 1, nullptr},
    {QT_TRANSLATE_NOOP3("CInspector", "Vertical", "ListView orientations"), 2, nullptr},
};

const CEditorUtils::ChoiceItem windowItems[] = {
    {QT_TRANSLATE_NOOP3("CInspector", "fullscreen", ""), 0, nullptr},
    {QT_TRANSLATE_NOOP3("CInspector", "maximized", ""), 1, nullptr},
    {QT_TRANSLATE_NOOP3("CInspector", "fixedsize", ""), 2, nullptr},
};

const CEditorUtils::ChoiceItem floatingBoxItems[] = {
    {QT_TRANSLATE_NOOP3("CInspector", "Margins only", "FloatingBlocksOptions"), 1, nullptr},
    {QT_TRANSLATE_NOOP3("CInspector", "Whole widget", "FloatingBlocksOptions"), 2, nullptr},
};

// The values skip 1, so "Vertical" is row 1 but carries 2; renumbering by position would change
// what the choice means.
const CEditorUtils::ChoiceItem swipeDirectionsBoxItems[] = {
    {QT_TRANSLATE_NOOP3("CInspector", "Horizontal", "SwipeDirections"), 0, nullptr},
    {QT_TRANSLATE_NOOP3("CInspector", "Vertical", "SwipeDirections"), 2, nullptr},
};

// "Off" carries 1, not 0, so the value cannot be tested as a boolean.
const CEditorUtils::ChoiceItem darkModeBoxItems[] = {
    {QT_TRANSLATE_NOOP3("CInspector", "Auto", "DarkMode"), 0, nullptr},
    {QT_TRANSLATE_NOOP3("CInspector", "Off", "DarkMode"), 1, nullptr},
    {QT_TRANSLATE_NOOP3("CInspector", "On", "DarkMode"), 2, nullptr},
};

const CEditorUtils::ChoiceItem projectOrientationItems[] = {
    {QT_TRANSLATE_NOOP3("CInspector", "Both", "ProjectOrientation"), 0, nullptr},
    {QT_TRANSLATE_NOOP3("CInspector", "Current", "ProjectOrientation"), 1, nullptr},
};

const CEditorUtils::ChoiceItem ratioFillModeItems[] = {
    {QT_TRANSLATE_NOOP3("CInspector", "Stretch", "ProjectOrientation"), 0, nullptr},
    {QT_TRANSLATE_NOOP3("CInspector", "Fit", "ProjectOrientation"), 1, nullptr},
    {QT_TRANSLATE_NOOP3("CInspector", "Pad", "ProjectOrientation"), 2, nullptr},
};

// The numbers equal Qt::AlignHCenter (4), Qt::AlignLeft (1) and Qt::AlignRight (2); the rows are
// in display order, not in order of value.
const CEditorUtils::ChoiceItem ratioHorizontalAlignmentItems[] = {
    {QT_TRANSLATE_NOOP3("CInspector", "Center", "ProjectOrientation"), 4, nullptr},
    {QT_TRANSLATE_NOOP3("CInspector", "Left", "ProjectOrientation"), 1, nullptr},
    {QT_TRANSLATE_NOOP3("CInspector", "Right", "ProjectOrientation"), 2, nullptr},
};

// As above for the other axis: Qt::AlignVCenter is 128, Qt::AlignTop 32 and Qt::AlignBottom 64.
const CEditorUtils::ChoiceItem ratioVerticalAlignmentItems[] = {
    {QT_TRANSLATE_NOOP3("CInspector", "Center", "ProjectOrientation"), 128, nullptr},
    {QT_TRANSLATE_NOOP3("CInspector", "Top", "ProjectOrientation"), 32, nullptr},
    {QT_TRANSLATE_NOOP3("CInspector", "Bottom", "ProjectOrientation"), 64, nullptr},
};

// The number is 0 in each row here, so only the string tells the backends apart; a reader of this
// list has to use the string.
const CEditorUtils::ChoiceItem rendererItems[] = {
    {QT_TRANSLATE_NOOP3("CInspector", "Microsoft media foundation", "Video backend"), 0, "Wmf"},
    {QT_TRANSLATE_NOOP3("CInspector", "Direct Show", "Video backend"), 0, "DirectShow"},
    {QT_TRANSLATE_NOOP3("CInspector", "Hardware DXVA (beta)", "Video backend"), 0, "DXVA"},
    {QT_TRANSLATE_NOOP3("CInspector", "Hardware D3D11 (beta)", "Video backend"), 0, "D3D11"},
};

} // namespace

// There is no default branch, so a value outside the enum leaves the box as it was, and a compiler
// can warn when a new enumerator has no case.
void CInspectorChoiceLists::fill(QComboBox* box, List list)
{
    switch (list) {
    case GroupLayoutBox:
        CEditorUtils::fillChoiceBox(box, "CInspector", groupLayoutBoxItems);
        break;
    case OrientationBox:
        CEditorUtils::fillChoiceBox(box, "CInspector", orientationBoxItems);
        break;
    case Window:
        CEditorUtils::fillChoiceBox(box, "CInspector", windowItems);
        break;
    case FloatingBox:
        CEditorUtils::fillChoiceBox(box, "CInspector", floatingBoxItems);
        break;
    case SwipeDirectionsBox:
        CEditorUtils::fillChoiceBox(box, "CInspector", swipeDirectionsBoxItems);
        break;
    case DarkModeBox:
        CEditorUtils::fillChoiceBox(box, "CInspector", darkModeBoxItems);
        break;
    case ProjectOrientation:
        CEditorUtils::fillChoiceBox(box, "CInspector", projectOrientationItems);
        break;
    case RatioFillMode:
        CEditorUtils::fillChoiceBox(box, "CInspector", ratioFillModeItems);
        break;
    case RatioHorizontalAlignment:
        CEditorUtils::fillChoiceBox(box, "CInspector", ratioHorizontalAlignmentItems);
        break;
    case RatioVerticalAlignment:
        CEditorUtils::fillChoiceBox(box, "CInspector", ratioVerticalAlignmentItems);
        break;
    case Renderer:
        CEditorUtils::fillChoiceBox(box, "CInspector", rendererItems);
        break;
    }
}

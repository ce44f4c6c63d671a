#pragma once

#include <array>

// What each typed file request is: the dialog's data-type mask and whether it takes several
// files, how the pipeline analyses its files, and which command its result becomes (the
// property index and widget kind that command sets). Indexed by the request type.
namespace RequestTypeTable {

enum Rules { Default, NoPdfConversion, GalleryRun, AnimationRun, PdfViewer, TempCopy };
enum Result { NoResult, Style, MagazineStyle, Base, Delegate, MapModel, MapModelCustom, DioramaBackground, Database };

struct Row
{
    int mask;
    bool several;
    Rules rules;
    Result result;
    int property;
    int widgetKind;
};

constexpr std::array<Row, 33> kRows = {{
    {0, false, Default, NoResult, -1, -1},
    {2048, false, Default, Style, 9, -1},
    {2048, false, Default, Style, 19, -1},
    {2048, false, Default, Style, 22, -1},
    {2048, false, Default, Style, 26, -1},
    {2048, false, Default, Style, 65, -1},
    {2, false, Default, Style, 67, -1},
    {2, false, Default, MagazineStyle, 0, -1},
    {1024, false, Default, MagazineStyle, 1, -1},
    {2, false, Default, Base, 9, -1},
    {16, false, NoPdfConversion, NoResult, -1, -1},
    {2, false, Default, NoResult, -1, -1},
    {0, false, Default, NoResult, -1, -1},
    {18, true, GalleryRun, MapModel, -1, -1},
    {0, false, Default, MapModelCustom, -1, -1},
    {64, false, Default, Base, 2, -1},
    {128, false, Default, Delegate, 0, 11},
    {0, false, Default, NoResult, -1, -1},
    {4, true, Default, MapModel, -1, -1},
    {2048, true, AnimationRun, Delegate, 5, 7},
    {8, false, Default, Delegate, 0, 2},
    {16, false, GalleryRun, MapModel, -1, -1},
    {16, false, PdfViewer, Delegate, 0, 18},
    {2, false, TempCopy, DioramaBackground, 0, 10},
    {2, false, TempCopy, Delegate, 6, 10},
    {0, false, Default, Delegate, 3, 3},
    {512, false, Default, Database, -1, -1},
    {2, false, Default, NoResult, -1, -1},
    {2, false, Default, Delegate, 1, 11},
    {2, false, Default, Delegate, 2, 11},
    {2, false, Default, Delegate, 3, 11},
    {2, false, Default, Delegate, 11, 14},
    {2, false, Default, Delegate, 12, 14},
}};

constexpr const Row& row(int type) { return kRows[type >= 0 && type < int(kRows.size()) ? type : 0]; }

} // namespace RequestTypeTable

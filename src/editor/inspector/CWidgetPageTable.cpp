/*
 * Answers, for a widget kind number, which inspector page to show, how far the panel may grow and
 * which controls to lock. The data is constant: each row points at a lock list defined above it,
 * and row() hands out references into this storage, so a caller may keep them without owning
 * anything. A kind that matches no row gets a fallback that stands apart from the table, so
 * walking from begin() to end() meets only real kinds.
 */
#include "CWidgetPageTable.h"

#include <iterator>

namespace {

using Lock = CWidgetPageTable::Lock;
using LockRow = CWidgetPageTable::LockRow;

const LockRow articleLocks[] = {{"delegateArticleText", Lock::ReadOnlyDark}};
const LockRow galleryLocks[] = {{"frameGalleryTable", Lock::Disabled}};
const LockRow audioLocks[] = {{"delegateAudioSelectFileButton", Lock::Disabled}};
const LockRow webLocks[] = {{"delegateWebBlockValue", Lock::ReadOnly}};
const LockRow youTubeLocks[] = {{"delegateYoutubeBlockValue", Lock::ReadOnly}};
const LockRow mapLocks[] = {{"frameGoogleMaps", Lock::Disabled}};
const LockRow videoLocks[] = {{"frameVideoTable", Lock::Disabled}};
// Seven entries, the longest list here: text inputs are made read-only, while the two image frames
// are disabled as a whole.
const LockRow controlsLocks[] = {
    {"delegateControlsLabel", Lock::ReadOnly},      {"delegateControlsModel", Lock::ReadOnly},
    {"delegateControlsModelData", Lock::ReadOnly},  {"delegateControlsValue", Lock::ReadOnly},
    {"controlImageFrame", Lock::Disabled},          {"controlSelectedImageFrame", Lock::Disabled},
    {"delegateControlsCurrentIndex", Lock::ReadOnly},
};
const LockRow calendarLocks[] = {{"delegateCalendarActiveDateList", Lock::ReadOnly}};
const LockRow stringLocks[] = {{"delegateStringString", Lock::ReadOnly}};
const LockRow numberLocks[] = {{"delegateNumberDouble", Lock::ReadOnly}};
const LockRow booleanLocks[] = {{"delegateBooleanValue", Lock::Disabled}};
const LockRow dateLocks[] = {{"delegateInitDateType", Lock::Disabled}, {"delegateInitialDate", Lock::Disabled}};
const LockRow arrayLocks[] = {{"delegateArrayString", Lock::ReadOnly}};

// Expands to two initialisers, the list's address and its length, which fill locks and lockCount
// together. std::size needs the array itself, so a pointer does not compile here.
#define LOCKS(list) list, static_cast<int>(std::size(list))

// A kind without locks carries nullptr and 0, so a loop bounded by lockCount never reads the
// pointer.
const CWidgetPageTable::Row kPageRows[] = {
    {0, "articleDelegate", 800, LOCKS(articleLocks)},
    {1, "galleryDelegate", 700, LOCKS(galleryLocks)},
    {2, "audioDelegate", 400, LOCKS(audioLocks)},
    {3, "webDelegate", 400, LOCKS(webLocks)},
    {4, "youTubeDelegate", 400, LOCKS(youTubeLocks)},
    {5, "googleMapDelegate", 600, LOCKS(mapLocks)},
    {6, "videoDelegate", 400, LOCKS(videoLocks)},
    {7, "animationDelegate", 400, nullptr, 0},
    {8, "cameraDelegate", 0, nullptr, 0},
    {9, "pdfDelegate", 0, nullptr, 0},
    {10, "dioramaDelegate", 800, nullptr, 0},
    {11, "model3dDelegate", 560, nullptr, 0},
    {12, "chartsDelegate", 0, nullptr, 0},
    {13, "tableDelegate", 0, nullptr, 0},
    {14, "controlsDelegate", 400, LOCKS(controlsLocks)},
    {15, "calendarDelegate", 0, LOCKS(calendarLocks)},
    {16, "recordDelegate", 400, nullptr, 0},
    {17, "customDelegate", 0, nullptr, 0},
    {18, "pdfViewerDelegate", 400, nullptr, 0},
    {19, "httpRequestDelegate", 0, nullptr, 0},
    {20, "varStringDelegate", 0, LOCKS(stringLocks)},
    {21, "varNumberDelegate", 0, LOCKS(numberLocks)},
    {22, "varBooleanDelegate", 0, LOCKS(booleanLocks)},
    {23, "varDateDelegate", 0, LOCKS(dateLocks)},
    {24, "varArrayDelegate", 0, LOCKS(arrayLocks)},
    {25, "varTimerDelegate", 0, nullptr, 0},
    {26, "purchaseDelegate", 0, nullptr, 0},
};

#undef LOCKS

// Its kind of -1 equals no table row, and it has neither a height cap nor locks.
const CWidgetPageTable::Row unknownRow = {-1, "unknownDelegate", 0, nullptr, 0};

} // namespace

const CWidgetPageTable::Row& CWidgetPageTable::row(int kind)
{
    // The match is on the kind field, not on the position, so rows may be reordered; with a
    // duplicate kind the first row would win. Kind 14 yields controlsDelegate, cap 400 and seven
    // locks.
    for (const Row& entry : kPageRows) {
        if (entry.kind == kind)
            return entry;
    }
    return unknownRow;
}

const CWidgetPageTable::Row* CWidgetPageTable::begin()
{
    return std::begin(kPageRows);
}

const CWidgetPageTable::Row* CWidgetPageTable::end()
{
    return std::end(kPageRows);
}

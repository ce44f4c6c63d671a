/*
 * Names the integer values of object, layout, text, network and media settings, with no behaviour
 * of its own. Each enumerator has an explicit number, and because those numbers are what gets
 * stored, a changed or reused one gives existing data another meaning. New entries should
 * therefore take unused numbers. The enums are unscoped, so their names share the class scope, and
 * the long prefixes keep entries such as the many None values apart.
 */
#pragma once

#include "CoreExport.h"

#include <QObject>

// Enumerations shared by the document model, the runtime and the editor. Every enum is
// registered with the meta-object system so that QML and property tables can see it.
// Stored property values are plain ints; these enums give them names.
class QUILLORA_CORE_EXPORT CEnums
{
    // Gives the class a meta-object without making it a QObject; Q_ENUM needs this.
    Q_GADGET

public:
    enum ObjectType {
        // Zero is a real type here, so a value left at 0 reads as a project, not as "no type";
        // that is 7.
        ObjectTypeProject = 0,
        ObjectTypePage = 1,
        ObjectTypeGroup = 2,
        ObjectTypeBlock = 3,
        ObjectTypeAny = 5,
        // A number of its own, not a bit combination: Group 2 | Block 3 gives 3, which is just
        // Block. Code that accepts either must test for both.
        ObjectTypeGroupOrBlock = 6,
        ObjectTypeNone = 7
    };
    // Lets QMetaEnum turn "ObjectTypePage" into 1 and back, so renaming an entry also changes its
    // text form.
    Q_ENUM(ObjectType)

    enum SubObject {
        SubObjectAny = 0,
        SubObjectSelf = 1,
        SubObjectStyle = 2,
        SubObjectFont = 3,
        SubObjectDelegate = 4,
        SubObjectProjectStyle = 5,
        SubObjectParse = 6,
        SubObjectNone = 7
    };
    Q_ENUM(SubObject)

    enum PageLayout {
        PageLayoutNone = 0,
        PageLayoutRandom = 1,
        PageLayoutSymmetric = 2,
        PageLayoutTableCountToX = 3,
        PageLayoutTableXToCount = 4
    };
    Q_ENUM(PageLayout)

    enum ControlType {
        // The numbers have gaps (1, 2, 4 and 6), so they cannot index a packed table or be walked
        // by counting up.
        ControlTypeButton = 0,
        ControlTypeDial = 3,
        ControlTypeSlider = 5,
        ControlTypeTextArea = 7,
        ControlTypeTextField = 8,
        ControlTypeTumbler = 9,
        ControlTypeImageButton = 10,
        ControlTypeSwitch = 11,
        ControlTypeListview = 12,
        ControlTypeMessageBox = 13
    };
    Q_ENUM(ControlType)

    enum FillMode {
        // Same numbers as the fillMode values of the QML Image, where Fit and Crop keep the aspect
        // ratio.
        FillModeStretch = 0,
        FillModeFit = 1,
        FillModeCrop = 2,
        FillModeTile = 3,
        FillModeTileV = 4,
        FillModeTileH = 5,
        FillModePad = 6
    };
    Q_ENUM(FillMode)

    enum WrapMode { WrapModeNoWrap = 0, WrapModeWordWrap = 1, WrapModeWrapAnywhere = 3, WrapModeWrap = 4 };
    Q_ENUM(WrapMode)

    enum FontWeight {
        // Weights on Qt's 0 to 99 scale, where normal is 50 and bold 75. The 100 to 900 scale of
        // CSS needs a conversion: its 400 is 50 here.
        FontWeightThin = 0,
        FontWeightExtraLight = 12,
        FontWeightLight = 25,
        FontWeightNormal = 50,
        FontWeightMedium = 57,
        FontWeightDemiBold = 63,
        FontWeightBold = 75,
        FontWeightExtraBold = 81,
        FontWeightBlack = 87
    };
    Q_ENUM(FontWeight)

    enum FontCapitalization {
        // Same numbers as QFont::Capitalization.
        FontCapitalizationMixedCase = 0,
        FontCapitalizationAllUppercase = 1,
        FontCapitalizationAllLowercase = 2,
        FontCapitalizationSmallCaps = 3,
        FontCapitalizationCapitalize = 4
    };
    Q_ENUM(FontCapitalization)

    enum FontSizeModeEnum {
        FontSizeModeEnumFixedSize = 0,
        FontSizeModeEnumHorizontalFit = 1,
        FontSizeModeEnumVerticalFit = 2,
        // Both directions together: 1 | 2 gives 3, as in the QML Text item.
        FontSizeModeEnumFit = 3
    };
    Q_ENUM(FontSizeModeEnum)

    enum TextElideEnum {
        // Same order as Qt::TextElideMode, so zero cuts text on the left and no eliding is 3.
        TextElideEnumLeft = 0,
        TextElideEnumRight = 1,
        TextElideEnumMiddle = 2,
        TextElideEnumNone = 3
    };
    Q_ENUM(TextElideEnum)

    enum Controls3d { Controls3dMaximize = 0, Controls3dAlways = 1, Controls3dNever = 2 };
    Q_ENUM(Controls3d)

    enum GradientType { GradientTypeSolid = 0, GradientTypeLinear = 1, GradientTypeRadial = 2 };
    Q_ENUM(GradientType)

    enum GroupLayout {
        GroupLayoutAbsolute = 0,
        GroupLayoutList = 1,
        GroupLayoutGrid = 2,
        GroupLayoutCard = 3,
        GroupLayoutCardInfinite = 4
    };
    Q_ENUM(GroupLayout)

    enum LayoutStyle {
        LayoutStylePath = 0,
        LayoutStyleList = 1,
        LayoutStyleTable = 2,
        LayoutStyleChat = 3,
        LayoutStylePhotoGrid = 4,
        LayoutStyleTextGrid = 5,
        LayoutStylePhotoWithTextGrid = 6,
        LayoutStyleColumn = 7,
        LayoutStyleRow = 8,
        LayoutStyleFlow = 9
    };
    Q_ENUM(LayoutStyle)

    enum AudioFormat { AudioFormatDefault = 0, AudioFormatFlac = 1, AudioFormatWav = 2, AudioFormatMp3 = 3 };
    Q_ENUM(AudioFormat)

    enum WebPopupBehavior { WebPopupBehaviorIgnore = 0, WebPopupBehaviorOpenInSameWindow = 1 };
    Q_ENUM(WebPopupBehavior)

    enum TextHint {
        TextHintText = 0,
        TextHintNumbers = 1,
        TextHintEmail = 2,
        TextHintPassword = 3,
        TextHintUrl = 4,
        TextHintPhone = 5,
        TextHintDate = 6,
        TextHintTime = 7
    };
    Q_ENUM(TextHint)

    enum InitDate { InitDateCurrent = 0, InitDateEmpty = 1, InitDateFixed = 2 };
    Q_ENUM(InitDate)

    enum HttpContentType {
        // Automatic choice is -1, outside the range of the real types; a value left at 0 means
        // HTML.
        HttpContentTypeAuto = -1,
        HttpContentTypeHtml = 0,
        HttpContentTypeJson = 1,
        HttpContentTypeXml = 2,
        HttpContentTypeForm = 3,
        HttpContentTypeFormData = 4
    };
    Q_ENUM(HttpContentType)

    enum HttpCacheType {
        // Same numbers as QNetworkRequest::CacheLoadControl, running from network only to cache
        // only.
        HttpCacheTypeAlwaysNetwork = 0,
        HttpCacheTypePreferNetwork = 1,
        HttpCacheTypePreferCache = 2,
        HttpCacheTypeAlwaysCache = 3
    };
    Q_ENUM(HttpCacheType)

    enum MessageDate { MessageDateNone = 0, MessageDateInner = 1, MessageDateBottom = 2 };
    Q_ENUM(MessageDate)

    enum MessageName { MessageNameNone = 0, MessageNameTop = 1, MessageNameBottom = 2 };
    Q_ENUM(MessageName)

    enum MessageBubble {
        MessageBubbleNone = 0,
        MessageBubbleCurvedTop = 1,
        MessageBubbleCurvedBottom = 2,
        MessageBubbleStraightTop = 3,
        MessageBubbleStraightBottom = 4,
        MessageBubbleSquareTop = 5,
        MessageBubbleSquareBottom = 6
    };
    Q_ENUM(MessageBubble)

    enum CellPressed { CellPressedNone = 0, CellPressedGrow = 1, CellPressedShrink = 2 };
    Q_ENUM(CellPressed)

    enum PurchaseType { PurchaseTypeConsumable = 0, PurchaseTypeUnlockable = 1 };
    Q_ENUM(PurchaseType)

    enum CalendarEventStyle {
        CalendarEventStyleSolid = 0,
        CalendarEventStyleBorder = 1,
        CalendarEventStyleDot = 2
    };
    Q_ENUM(CalendarEventStyle)

    enum RecorderState { RecorderStateStopped = 0, RecorderStateRecording = 1, RecorderStatePaused = 2 };
    Q_ENUM(RecorderState)
};

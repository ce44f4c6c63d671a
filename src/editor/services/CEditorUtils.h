#pragma once

#include "CIntrospectionProperty.h"

#include <QColor>
#include <QDir>
#include <QObject>
#include <QPixmap>
#include <QString>

class CAbstractGeneratedClass;
class CColoredButton;
class QComboBox;
class QImage;
class QPrinter;
class QQuickView;
class QWidget;

// Static helpers shared by the editor: the user's project folder and the built-in templates,
// text forms of colours and check states, grabbing and printing the live view, the catalogue
// row of a document property and the name of the property that holds a control's value.
// Never instantiated; its meta-object is the translation context "CEditorUtils".
class CEditorUtils : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString documentsPath READ documentsPath CONSTANT)

public:
    class ChangeHelper;

    CEditorUtils() = delete;

    // The main window, set and cleared by it; null outside its life.
    static QWidget* mainWindow;
    // The live QML view, set when the view is handed to the main window and cleared with it.
    static QQuickView* view;

    // The user's project folder (first documents location + "/Quillora Projects"), created
    // whenever it is missing.
    static QString documentsPath();
    static QDir documentsDir();

    // The path of a built-in template in the resources' "templates" folder; a null string and a
    // warning when `name` is not a plain file name or no such file exists.
    static QString getTemplateFilename(const QString& name);
    // Copies a built-in template into the project folder as "<base>_N<.suffix>" with the first
    // free N (1 to 9999) and returns the copy's path; a null string and a warning on failure.
    static QString getTemplateLocalCopy(const QString& name);
    // Orders two version texts by their numbers ("2.10.0" is newer than "2.9.99", "2.2" equals
    // "2.2.0"); an empty or unreadable text is older than any version. -1, 0 or 1.
    static int compareVersions(const QString& first, const QString& second);
    // Copies a folder tree; existing files are kept, failures ignored, hidden entries skipped.
    static void copyFolder(const QString& source, const QString& target);

    // "#rrggbb" for an opaque colour, else "#aarrggbb" (alpha first), lower-case.
    static QString colorToString(const QColor& color);
    // Reads colorToString's forms and every colour name Qt knows; invalid for anything else.
    static QColor stringToColor(const QString& text);

    // The inherited-value marker gives PartiallyChecked, "true" Checked, anything else Unchecked.
    static Qt::CheckState stringToCheckState(const QString& text);
    static QString checkStateToString(Qt::CheckState state);
    static QString checkStateToString(bool value);

    // An opaque colour with every channel in 20..219.
    static QColor randomColor();
    static QString randomColorSrt();

    // The live view's current picture; a null pixmap without a view.
    static QPixmap grabView();
    // Prints the live view on one landscape page after the print dialog; does nothing without
    // a view or when the dialog is cancelled.
    static void print();
    // Paints `image` on the printer's page, centred and scaled to fit with its proportions.
    static void printImage(QPrinter& printer, const QImage& image);

    // The catalogue row (any object kind) of the object's property `index`.
    static CIntrospectionProperty getIntrospectionPropertyInfo(const CAbstractGeneratedClass* object, int index);
    // The name of the property that holds a control's value; null when there is none.
    static const char* getObjectUserProperty(const QObject* object);
    // Opens the colour dialog beside a colour button over a still picture of the screen, waits
    // until it closes and writes its colour into the button. Only the title "Sql" makes the
    // dialog application-modal.
    static void selectColorHelper(CColoredButton* button, const QString& title);

    // Names of the dynamic properties that carry binding data on a control: the stored value
    // behind each item of a choice box, the factor and the offset between a stored and a shown
    // number, and the mark of the choice data a value box was last filled with.
    static const char* uiValuesListProperty();
    static const char* uiValueFactorProperty();
    static const char* uiValueAddendumProperty();
    static const char* uiDataKey();
    // The item position whose stored value is `value`; `value` itself when the object has no
    // value list or no entry equals it. Entries that are no number read as 0.
    static int valueToUiValue(QObject* object, int value);
    // The stored value at position `index`; `index` itself without a list or outside it.
    static int uiValueToValue(QObject* object, int index);

    // One item of a choice list: its source text with the list's name as disambiguation, and
    // the value it stores (a number, or a text when `stored` is set).
    struct ChoiceItem
    {
        struct
        {
            const char* source;
            const char* comment;
        } text;
        int value;
        const char* stored;
    };
    // Replaces the box's items with the list's, translated under `context`, and stores their
    // values in "uiValuesList". Signals are not blocked: the first item becomes current.
    static void fillChoiceBox(QComboBox* box, const char* context, const ChoiceItem* items, int count);
    template <int N>
    static void fillChoiceBox(QComboBox* box, const char* context, const ChoiceItem (&items)[N])
    {
        fillChoiceBox(box, context, items, N);
    }

    // The choice lists shared by both inspectors.
    static void setupAlignComboBox(QComboBox* box);
    static void setupControlButtonImageAlign(QComboBox* box);
    static void setupAlignTextHorizontalComboBox(QComboBox* box);
    static void setupAlignTextVerticalComboBox(QComboBox* box);
    static void setupPlacementsBox(QComboBox* box);
    static void setupBlendComboBox(QComboBox* box);
    static void setupEasingTypesComboBox(QComboBox* box);
    static void setupVideoMaskComboBox(QComboBox* box);
    static void setupWrapModeComboBox(QComboBox* box);
    static void setupFontWeightComboBox(QComboBox* box);
    static void setupSystemFontComboBox(QComboBox* box);
    static void setupFontCapitalizationComboBox(QComboBox* box);
    static void setupControls3DComboBox(QComboBox* box);
    static void setupTableLayout(QComboBox* box);
    static void setupControlsType(QComboBox* box);
    static void setupAudioRecordFormat(QComboBox* box);
    static void setupWebPopupBehaviorComboBox(QComboBox* box);
    static void setupChartsTypeComboBox(QComboBox* box);
    static void setupControlsInputMask(QComboBox* box);
    static void setupVarDateType(QComboBox* box);
    static void setupHttpContentType(QComboBox* box);
    static void setupHttpCacheLoad(QComboBox* box);
    static void setupGradientTypeComboBox(QComboBox* box);
    static void setupMessageDateAlignComboBox(QComboBox* box);
    static void setupMessageNameAlignComboBox(QComboBox* box);
    static void setupMessageBubbleComboBox(QComboBox* box);
    static void setupTableItemPressedComboBox(QComboBox* box);
    static void setupPurchaseProductTypeComboBox(QComboBox* box);
    static void setupElideModeComboBox(QComboBox* box);
    static void setupFontSizeModeComboBox(QComboBox* box);
    static void setupFillModeComboBox(QComboBox* box);
    static void setupVideoFillModeComboBox(QComboBox* box);
};

// The change guard is a nested class with its own files; it comes with this header.
#include "CEditorUtilsChangeHelper.h"

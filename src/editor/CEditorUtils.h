#pragma once

#include "CIntrospectionProperty.h"

#include <QColor>
#include <QDir>
#include <QObject>
#include <QPixmap>
#include <QString>

class CAbstractGeneratedClass;
class CColoredButton;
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
};

// The change guard is a nested class with its own files; it comes with this header.
#include "CEditorUtilsChangeHelper.h"

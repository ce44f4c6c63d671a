/*
 * Builds the inspector form on a host widget and checks the live objects against a tab-separated
 * design table: class, parent, layout place, property values, texts, icons and focus chain. The
 * table is parsed on the first call of fixture(), and initTestCase stops the run on a parse error
 * before the form is built. Most tests read that one shared form through m_host or m_ui, and
 * actualValue turns a live setting into the table's own spelling so that plain string comparison
 * is enough. Tests that need an untouched form, a named host or a translator build a host of their
 * own. The constant tables kBound, kHandlerMembers and kPages add what the design table does not
 * say: which page a control lies on, which members handlers use and the order of the pages.
 */
#include "FormSetup.h"
#include "CIconProvider.h"
#include "IconMatch.h"
#include "TsMessages.h"
#include "WidgetInspectorHost.h"
#include "ui_CInspectorWidget.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTextStream>
#include <QTranslator>
#include <QTreeView>
#include <QtTest>

// The widget inspector form built on a stand-in panel: its object tree against the design
// fixture, the controls the widget inspector binds, connect-by-name, focus order, texts,
// translations and icons.

namespace {

// The translation context under which the form's texts are looked up. translatableTexts filters
// the recorded requests by it and russianFileFinished reads this context from the translation
// file, so the form, the file and this constant must agree on the spelling.
const char kContext[] = "CInspectorWidget";
// Comes from the build as a string literal, which QStringLiteral needs. It is set up before main,
// while the table is first read inside fixture() during a test, so the path is ready when the
// Fixture constructor uses it.
const QString kDataDir = QStringLiteral(QUILLORA_INSPECTOR_TEST_DATA);

// Icons whose pictures come with other work on the inspector: checked once they are in the
// designer resources.
bool iconAvailable(const QString& path)
{
    // Resource paths are found only once their resources are registered, so the answer depends on
    // CIconProvider::ensureResources having run in initTestCase. A false here makes actualValue
    // accept the design's icon as it stands and makes icons() print a warning and go on.
    return QFile::exists(path);
}

// The design fixture: one row per object (O), setting (S), text (X) and spacer (P).
struct ObjectRow
{
    // container is empty for an object that no layout holds, and place is then not compared. place
    // uses the spelling of placeOf, so a change to that function's format means rewriting these
    // table fields as well.
    QString name, className, parent, container, place;
};
struct SettingRow
{
    // property is not always a Qt property. actualValue also understands names such as
    // "leftMargin", "stretch", "horizontalHeaderVisible" and "item:3", which have no property of
    // that name to read and are fetched through the object's own calls.
    QString object, property, value;
};
struct TextRow
{
    // An object may have several text rows, one for each property: its text, its toolTip, its
    // styleSheet or the "item:N" entries of a combo box.
    QString object, property;
    // True when the table has "1" in this field; another value counts as a fixed text, which
    // translatableTexts expects never to be sent to the translator.
    bool translatable;
    QString text;
};
struct SpacerRow
{
    // A spacer has no object name, so its layout and its place there identify it. size is
    // "width,height" of the size hint, and policies is "horizontal,vertical" in the key names that
    // policyName returns.
    QString container, place, orientation, size, policies;
};

// Reads the whole table in its constructor and is not changed afterwards. The constructor cannot
// report a failure by return value, so it leaves a message in error, and a caller must look at
// that before trusting the lists.
struct Fixture
{
    QVector<ObjectRow> objects;
    QVector<SettingRow> settings;
    QVector<TextRow> texts;
    QVector<SpacerRow> spacers;
    // Empty after a good read. With several bad lines the last one wins, since each overwrites the
    // message; the good lines around it are still stored.
    QString error;

    // Turns the escapes of the table back into characters, because a real tab or line break would
    // split the row. It goes through the text once, left to right, so a doubled backslash followed
    // by n yields one backslash and the letter n. Replacing the escapes one kind after another
    // would turn that into a line break.
    static QString unescape(QString text)
    {
        QString out;
        for (int i = 0; i < text.size(); ++i) {
            // The bound check keeps a lone backslash at the very end as it is instead of reading
            // past the text.
            if (text[i] == QLatin1Char('\\') && i + 1 < text.size()) {
                const QChar next = text[++i];
                // n gives a line break and t a tab. Another character after the backslash stands
                // for itself, which is how a doubled backslash becomes a single one.
                out += next == QLatin1Char('n') ? QLatin1Char('\n') : next == QLatin1Char('t') ? QLatin1Char('\t') : next;
            } else {
                out += text[i];
            }
        }
        return out;
    }

    // Sorts each line into a list by its first field, and demands the exact number of fields for
    // that kind. A row with a missing or an extra tab therefore ends in the error branch instead
    // of shifting its values by one column.
    Fixture()
    {
        QFile file(kDataDir + QStringLiteral("/widgetinspectorform.tsv"));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            // The lists stay empty here. Loops over an empty list would pass without comparing
            // anything, which is why initTestCase checks error first.
            error = file.errorString();
            return;
        }
        QTextStream in(&file);
        // In Qt 5 a text stream decodes with the system's locale codec unless told otherwise, so
        // texts outside ASCII would depend on the machine without this call.
        in.setCodec("UTF-8");
        while (!in.atEnd()) {
            const QString line = in.readLine();
            // Blank lines and lines beginning with # are layout and remarks of the table. Skipping
            // blank ones also means that the first field below is never taken from an empty line.
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            // Empty fields are kept, so an object outside a layout still needs its tabs: "O",
            // name, class, parent and two empty fields make the six that the next check asks for.
            const QStringList f = line.split(QLatin1Char('\t'));
            if (f[0] == QLatin1String("O") && f.size() == 6)
                objects.append({f[1], f[2], f[3], f[4], f[5]});
            else if (f[0] == QLatin1String("S") && f.size() == 4)
                settings.append({f[1], f[2], unescape(f[3])});
            else if (f[0] == QLatin1String("X") && f.size() == 5)
                texts.append({f[1], f[2], f[3] == QLatin1String("1"), unescape(f[4])});
            else if (f[0] == QLatin1String("P") && f.size() == 6)
                spacers.append({f[1], f[2], f[3], f[4], f[5]});
            else
                error = QStringLiteral("bad fixture line: ") + line;
        }
    }
};

// Builds the table on the first call and hands out the same object afterwards, so the tests can
// call it inside loops without reading the file again. The reference stays valid until the program
// ends.
const Fixture& fixture()
{
    static const Fixture data;
    return data;
}

// A translator that translates nothing and remembers what it was asked.
class RecordingTranslator : public QTranslator
{
public:
    // Pairs of context and source text. The set drops repeats, so a text used by several objects
    // counts once. It is mutable because QTranslator declares translate() const, and the recording
    // happens inside it.
    mutable QSet<QPair<QString, QString>> asked;

    // QCoreApplication::translate calls this for each text looked up while the translator is
    // installed, including lookups by Qt itself under other contexts; those are separated later by
    // the context in the pair.
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        asked.insert(qMakePair(QString::fromUtf8(context), QString::fromUtf8(source)));
        // A null string means "not found", so Qt goes on to the next translator and in the end to
        // the source text. An empty string that is not null would count as a translation and blank
        // the texts.
        return QString();
    }
    // installTranslator returns false for a translator that calls itself empty, and a QTranslator
    // without a loaded file does so. The false here keeps the QVERIFY around the installation in
    // translatableTexts from failing.
    bool isEmpty() const override { return false; }
};

// The bound controls of the widget inspector: object, class, page, and what the object named
// after the control with "Label" is ("" for none).
struct BoundRow
{
    // Also names the data row in boundControls, so a failing control is seen by name and can be
    // run alone from the command line.
    const char* name;
    // Compared with the exact class name of the live object, so a derived class does not pass for
    // its base: a CIconedButton must be listed as that.
    const char* className;
    // The control is searched for below this page only, so one that has moved to another page
    // counts as missing.
    const char* page;
    // Mostly QLabel or empty, but the check takes what the form really has: the object
    // delegateGoogleMapsLatLabel is a QFrame. An empty entry is a check too: an object of that
    // name turning up on the page fails the test.
    const char* labelClass;
};

// The label name is made by adding "Label" to the control's name without further thought. For
// httpUrl it is httpUrlLabel. delegateControlsLabel is itself a control here, a plain text edit,
// and its label is delegateControlsLabelLabel.
const BoundRow kBound[] = {
    {"delegateArticleText", "QPlainTextEdit", "articleDelegate", ""},
    {"delegateArticleMargins", "QDoubleSpinBox", "articleDelegate", "QLabel"},
    {"delegateArticleMarginsVertical", "QDoubleSpinBox", "articleDelegate", "QLabel"},
    {"delegateArticleColumns", "QSpinBox", "articleDelegate", "QLabel"},
    {"delegateArticleColumnMargins", "QDoubleSpinBox", "articleDelegate", ""},
    {"articleAutoHeight", "QCheckBox", "articleDelegate", ""},
    {"articleMaxLines", "QSpinBox", "articleDelegate", "QLabel"},
    {"delegateGalleryOrientation", "QComboBox", "galleryDelegate", ""},
    {"delegateGalleryCarousel", "QSlider", "galleryDelegate", ""},
    {"delegateGalleryFillMode", "QComboBox", "galleryDelegate", "QLabel"},
    {"delegateGalleryShowControls", "QCheckBox", "galleryDelegate", ""},
    {"delegateGalleryStyle", "QComboBox", "galleryDelegate", "QLabel"},
    {"delegateGalleryTwoImages", "QCheckBox", "galleryDelegate", ""},
    {"delegateGalleryShadow", "QCheckBox", "galleryDelegate", ""},
    {"delegateGalleryIconsMode", "QComboBox", "galleryDelegate", "QLabel"},
    {"delegateGallerySnapOneItem", "QCheckBox", "galleryDelegate", ""},
    {"delegateGalleryShowBg", "QCheckBox", "galleryDelegate", ""},
    {"delegateGallerySpacing", "QDoubleSpinBox", "galleryDelegate", "QLabel"},
    {"delegateGalleryVerticalAlignment", "QComboBox", "galleryDelegate", "QLabel"},
    {"delegateGalleryBackgroundColor", "CColorWidget", "galleryDelegate", "QLabel"},
    {"delegateGalleryEnableGridView", "QCheckBox", "galleryDelegate", ""},
    {"delegateGalleryAlbumOnStart", "QCheckBox", "galleryDelegate", ""},
    {"delegateGalleryEnableZoom", "QCheckBox", "galleryDelegate", ""},
    {"delegateGalleryBookColor", "CColorWidget", "galleryDelegate", ""},
    {"delegateGalleryShowLabels", "QCheckBox", "galleryDelegate", ""},
    {"delegateGalleryRadius", "QDoubleSpinBox", "galleryDelegate", "QLabel"},
    {"audioAutoplay", "QCheckBox", "audioDelegate", ""},
    {"audioLoop", "QCheckBox", "audioDelegate", ""},
    {"audioShowEqualizer", "QCheckBox", "audioDelegate", ""},
    {"delegateAudioStyleColor", "CColorWidget", "audioDelegate", "QLabel"},
    {"delegateAudioStyleSymmetric", "QCheckBox", "audioDelegate", ""},
    {"delegateAudioStyleDots", "QCheckBox", "audioDelegate", ""},
    {"delegateAudioStyleRows", "QSpinBox", "audioDelegate", "QLabel"},
    {"delegateWebBlockValue", "QPlainTextEdit", "webDelegate", "QLabel"},
    {"delegateWebSnapshot", "CIconedButton", "webDelegate", "QLabel"},
    {"delegateWebPopupBehavior", "QComboBox", "webDelegate", "QLabel"},
    {"delegateYoutubeBlockValue", "QLineEdit", "youTubeDelegate", "QLabel"},
    {"delegateYoutubeLoop", "QCheckBox", "youTubeDelegate", ""},
    {"delegateYoutubeAutoplay", "QCheckBox", "youTubeDelegate", ""},
    {"delegateYoutubeHD", "QCheckBox", "youTubeDelegate", ""},
    {"delegateYoutubePlayerVars", "QPlainTextEdit", "youTubeDelegate", ""},
    {"delegateGooglemapsBlockValue", "QPlainTextEdit", "googleMapDelegate", ""},
    {"delegateGooglemapsSmartScale", "QCheckBox", "googleMapDelegate", ""},
    {"delegateGooglemapsApiKey", "QLineEdit", "googleMapDelegate", "QLabel"},
    {"delegateGoogleMapsMapType", "QComboBox", "googleMapDelegate", "QLabel"},
    {"delegateGoogleMapsDissableUi", "QCheckBox", "googleMapDelegate", ""},
    {"delegateGoogleMapsSearchBox", "QCheckBox", "googleMapDelegate", ""},
    {"delegateGoogleMapsSearchBoxText", "QLineEdit", "googleMapDelegate", "QLabel"},
    {"delegateGoogleMapsMarkedLocationText", "QLineEdit", "googleMapDelegate", "QLabel"},
    {"delegateGoogleMapsShowUserLocation", "QCheckBox", "googleMapDelegate", ""},
    {"delegateGoogleMapsOpenUserLocation", "QCheckBox", "googleMapDelegate", ""},
    {"delegateGoogleMapsHtmlCode", "QPlainTextEdit", "googleMapDelegate", ""},
    {"delegateGoogleMapsUseHtml", "QCheckBox", "googleMapDelegate", ""},
    {"delegateGoogleMapsZoom", "QSpinBox", "googleMapDelegate", "QLabel"},
    {"delegateGoogleMapsLat", "QDoubleSpinBox", "googleMapDelegate", "QFrame"},
    {"delegateGoogleMapsLng", "QDoubleSpinBox", "googleMapDelegate", "QLabel"},
    {"delegateVideoAutoplay", "QCheckBox", "videoDelegate", ""},
    {"delegateVideoLoop", "QCheckBox", "videoDelegate", ""},
    {"delegateVideoMuted", "QCheckBox", "videoDelegate", ""},
    {"delegateVideoFillMode", "QComboBox", "videoDelegate", "QLabel"},
    {"delegateAnimationInverted", "QCheckBox", "animationDelegate", ""},
    {"delegateAnimationAutoplay", "QCheckBox", "animationDelegate", ""},
    {"delegateAnimationLoop", "QSpinBox", "animationDelegate", "QLabel"},
    {"delegateAnimationFillMode", "QComboBox", "animationDelegate", "QLabel"},
    {"delegateAnimationFrameRate", "QComboBox", "animationDelegate", "QLabel"},
    {"delegateCameraFillMode", "QComboBox", "cameraDelegate", "QLabel"},
    {"mapBorderSize", "QSpinBox", "dioramaDelegate", "QLabel"},
    {"mapHeight", "QDoubleSpinBox", "dioramaDelegate", "QLabel"},
    {"mapRadius", "QSpinBox", "dioramaDelegate", "QLabel"},
    {"mapWidth", "QDoubleSpinBox", "dioramaDelegate", "QLabel"},
    {"delegateDioramaShowLabels", "QCheckBox", "dioramaDelegate", ""},
    {"delegateDioramaMovable", "QCheckBox", "dioramaDelegate", ""},
    {"delegateDioramaIconHeight", "QDoubleSpinBox", "dioramaDelegate", "QLabel"},
    {"delegateDioramaZoomableIcons", "QCheckBox", "dioramaDelegate", ""},
    {"delegateDioramaInvisiblePins", "QCheckBox", "dioramaDelegate", ""},
    {"delegateModel3DLight", "QDoubleSpinBox", "model3dDelegate", "QLabel"},
    {"delegateModel3DCulling", "QCheckBox", "model3dDelegate", ""},
    {"delegateModel3DBlending", "QCheckBox", "model3dDelegate", ""},
    {"delegateModel3DXAngle", "QDoubleSpinBox", "model3dDelegate", ""},
    {"delegateModel3DYAngle", "QDoubleSpinBox", "model3dDelegate", ""},
    {"delegateModel3DZAngle", "QDoubleSpinBox", "model3dDelegate", ""},
    {"delegateModel3DRotationSpeed", "QSpinBox", "model3dDelegate", "QLabel"},
    {"delegateModel3DRotationX", "QCheckBox", "model3dDelegate", ""},
    {"delegateModel3DRotationY", "QCheckBox", "model3dDelegate", ""},
    {"delegateModel3DRotationZ", "QCheckBox", "model3dDelegate", ""},
    {"delegateModel3DLockXAngle", "QToolButton", "model3dDelegate", ""},
    {"delegateModel3DLockYAngle", "QToolButton", "model3dDelegate", ""},
    {"delegateModel3DLockZAngle", "QToolButton", "model3dDelegate", ""},
    {"delegateModel3DXPos", "QDoubleSpinBox", "model3dDelegate", ""},
    {"delegateModel3DYPos", "QDoubleSpinBox", "model3dDelegate", ""},
    {"delegateModel3DZPos", "QDoubleSpinBox", "model3dDelegate", ""},
    {"delegateModel3DCenterX", "QDoubleSpinBox", "model3dDelegate", ""},
    {"delegateModel3DCenterY", "QDoubleSpinBox", "model3dDelegate", ""},
    {"delegateModel3DCenterZ", "QDoubleSpinBox", "model3dDelegate", ""},
    {"delegateModel3DFov", "QSpinBox", "model3dDelegate", "QLabel"},
    {"delegateModel3DLockXPos", "QToolButton", "model3dDelegate", ""},
    {"delegateModel3DLockYPos", "QToolButton", "model3dDelegate", ""},
    {"delegateModel3DLockZPos", "QToolButton", "model3dDelegate", ""},
    {"delegateModel3DSetAmbientColor", "CColorWidget", "model3dDelegate", "QLabel"},
    {"delegateModel3DSelectTextureDiffuse", "CIconedButton", "model3dDelegate", "QLabel"},
    {"delegateModel3DSelectTextureNormal", "CIconedButton", "model3dDelegate", "QLabel"},
    {"delegateModel3DSelectTextureSpecular", "CIconedButton", "model3dDelegate", "QLabel"},
    {"delegateChartsShowLegend", "QCheckBox", "chartsDelegate", ""},
    {"delegateChartsLabelsSize", "QSpinBox", "chartsDelegate", "QLabel"},
    {"delegateChartsType", "QComboBox", "chartsDelegate", "QLabel"},
    {"delegateChartsLegendAlignment", "QComboBox", "chartsDelegate", "QLabel"},
    {"delegateChartsLineWidth", "QSpinBox", "chartsDelegate", "QLabel"},
    {"delegateChartsYAxis", "QCheckBox", "chartsDelegate", ""},
    {"delegateChartsYLabels", "QCheckBox", "chartsDelegate", ""},
    {"delegateChartsYGrid", "QCheckBox", "chartsDelegate", ""},
    {"delegateChartsXAxis", "QCheckBox", "chartsDelegate", ""},
    {"delegateChartsXLabels", "QCheckBox", "chartsDelegate", ""},
    {"delegateChartsXGrid", "QCheckBox", "chartsDelegate", ""},
    {"delegateChartsHoleSize", "QDoubleSpinBox", "chartsDelegate", ""},
    {"delegateChartsAngle", "QSpinBox", "chartsDelegate", ""},
    {"delegateTableLayoutType", "QComboBox", "tableDelegate", "QLabel"},
    {"delegateTableLayoutSnap", "QCheckBox", "tableDelegate", ""},
    {"delegateTableDelegateWidth", "QDoubleSpinBox", "tableDelegate", "QLabel"},
    {"delegateTableDelegateHeight", "QDoubleSpinBox", "tableDelegate", "QLabel"},
    {"delegateTableDelegateSize", "QCheckBox", "tableDelegate", ""},
    {"delegateTableDelegateSizeRelation", "QCheckBox", "tableDelegate", ""},
    {"delegateTableDelegateRows", "QSpinBox", "tableDelegate", "QLabel"},
    {"delegateTableDelegateCols", "QSpinBox", "tableDelegate", "QLabel"},
    {"delegateTableDelegateOrientation", "QComboBox", "tableDelegate", "QLabel"},
    {"delegateTableSelectedGroup", "QComboBox", "tableDelegate", "QLabel"},
    {"delegateTableSelectedGroupActive", "QComboBox", "tableDelegate", "QLabel"},
    {"delegateTableImageCache", "QCheckBox", "tableDelegate", ""},
    {"delegateTableAutoRepaint", "QCheckBox", "tableDelegate", ""},
    {"delegateTableAutoIndex", "QCheckBox", "tableDelegate", ""},
    {"delegateTableSelectedScale", "QDoubleSpinBox", "tableDelegate", "QLabel"},
    {"delegateTablePathCount", "QSpinBox", "tableDelegate", "QLabel"},
    {"delegateTablePathWidth", "QDoubleSpinBox", "tableDelegate", "QLabel"},
    {"delegateTablePathHeight", "QDoubleSpinBox", "tableDelegate", "QLabel"},
    {"delegateTablePathDelegate", "QPlainTextEdit", "tableDelegate", ""},
    {"delegateTablePathDelegateEnable", "QCheckBox", "tableDelegate", ""},
    {"delegateTableInstanceCount", "QSpinBox", "tableDelegate", "QLabel"},
    {"tableDeselectDeleted", "QCheckBox", "tableDelegate", ""},
    {"tableScrollOnClear", "QCheckBox", "tableDelegate", ""},
    {"tableP1X", "QDoubleSpinBox", "tableDelegate", ""},
    {"tableP2X", "QDoubleSpinBox", "tableDelegate", ""},
    {"tableP3X", "QDoubleSpinBox", "tableDelegate", ""},
    {"tableP4X", "QDoubleSpinBox", "tableDelegate", ""},
    {"tableP5X", "QDoubleSpinBox", "tableDelegate", ""},
    {"tableP1Y", "QDoubleSpinBox", "tableDelegate", ""},
    {"tableP2Y", "QDoubleSpinBox", "tableDelegate", ""},
    {"tableP3Y", "QDoubleSpinBox", "tableDelegate", ""},
    {"tableP4Y", "QDoubleSpinBox", "tableDelegate", ""},
    {"tableP5Y", "QDoubleSpinBox", "tableDelegate", ""},
    {"tableP1Opacity", "QDoubleSpinBox", "tableDelegate", ""},
    {"tableP2Opacity", "QDoubleSpinBox", "tableDelegate", ""},
    {"tableP3Opacity", "QDoubleSpinBox", "tableDelegate", ""},
    {"tableP4Opacity", "QDoubleSpinBox", "tableDelegate", ""},
    {"tableP5Opacity", "QDoubleSpinBox", "tableDelegate", ""},
    {"tableP1Scale", "QDoubleSpinBox", "tableDelegate", ""},
    {"tableP2Scale", "QDoubleSpinBox", "tableDelegate", ""},
    {"tableP3Scale", "QDoubleSpinBox", "tableDelegate", ""},
    {"tableP4Scale", "QDoubleSpinBox", "tableDelegate", ""},
    {"tableP5Scale", "QDoubleSpinBox", "tableDelegate", ""},
    {"tableP1Order", "QSpinBox", "tableDelegate", ""},
    {"tableP2Order", "QSpinBox", "tableDelegate", ""},
    {"tableP3Order", "QSpinBox", "tableDelegate", ""},
    {"tableP4Order", "QSpinBox", "tableDelegate", ""},
    {"tableP5Order", "QSpinBox", "tableDelegate", ""},
    {"tableP1ZRot", "QDoubleSpinBox", "tableDelegate", ""},
    {"tableP2ZRot", "QDoubleSpinBox", "tableDelegate", ""},
    {"tableP3ZRot", "QDoubleSpinBox", "tableDelegate", ""},
    {"tableP4ZRot", "QDoubleSpinBox", "tableDelegate", ""},
    {"tableP5ZRot", "QDoubleSpinBox", "tableDelegate", ""},
    {"tableP1YRot", "QDoubleSpinBox", "tableDelegate", ""},
    {"tableP2YRot", "QDoubleSpinBox", "tableDelegate", ""},
    {"tableP3YRot", "QDoubleSpinBox", "tableDelegate", ""},
    {"tableP4YRot", "QDoubleSpinBox", "tableDelegate", ""},
    {"tableP5YRot", "QDoubleSpinBox", "tableDelegate", ""},
    {"tableP1XRot", "QDoubleSpinBox", "tableDelegate", ""},
    {"tableP2XRot", "QDoubleSpinBox", "tableDelegate", ""},
    {"tableP3XRot", "QDoubleSpinBox", "tableDelegate", ""},
    {"tableP4XRot", "QDoubleSpinBox", "tableDelegate", ""},
    {"tableP5XRot", "QDoubleSpinBox", "tableDelegate", ""},
    {"tablePathPercent1", "QDoubleSpinBox", "tableDelegate", ""},
    {"tablePathPercent2", "QDoubleSpinBox", "tableDelegate", ""},
    {"tablePathPercent3", "QDoubleSpinBox", "tableDelegate", ""},
    {"tableFillMode", "QComboBox", "tableDelegate", "QLabel"},
    {"tableItemPadding", "QDoubleSpinBox", "tableDelegate", "QLabel"},
    {"tableItemSpacing", "QDoubleSpinBox", "tableDelegate", "QLabel"},
    {"tableItemRadius", "QDoubleSpinBox", "tableDelegate", "QLabel"},
    {"tableItemColor", "CColorWidget", "tableDelegate", "QLabel"},
    {"tableItemSelectedColor", "CColorWidget", "tableDelegate", "QLabel"},
    {"tableItemSelectedFontColor", "CColorWidget", "tableDelegate", ""},
    {"tableItemInactiveColor", "CColorWidget", "tableDelegate", "QLabel"},
    {"tableItemInactiveFontColor", "CColorWidget", "tableDelegate", ""},
    {"tableItemPressed", "QComboBox", "tableDelegate", "QLabel"},
    {"tableAnimationDelay", "QSpinBox", "tableDelegate", "QLabel"},
    {"tableTextAlignment", "QComboBox", "tableDelegate", "QLabel"},
    {"tableTextRatio", "QDoubleSpinBox", "tableDelegate", "QLabel"},
    {"tableItemPaddingLeft", "QDoubleSpinBox", "tableDelegate", "QLabel"},
    {"tableItemBorder", "QCheckBox", "tableDelegate", ""},
    {"tableItemIcon", "QLineEdit", "tableDelegate", "QLabel"},
    {"tableTemplateString", "QPlainTextEdit", "tableDelegate", "QLabel"},
    {"tableMessageUserId", "QLineEdit", "tableDelegate", "QLabel"},
    {"tableMessageDateAlign", "QComboBox", "tableDelegate", "QLabel"},
    {"tableMessageNameAlign", "QComboBox", "tableDelegate", "QLabel"},
    {"tableMessageBubble", "QComboBox", "tableDelegate", "QLabel"},
    {"tableMessageSpacing", "QDoubleSpinBox", "tableDelegate", "QLabel"},
    {"tableMessageRadius", "QDoubleSpinBox", "tableDelegate", "QLabel"},
    {"tableMessagePadding", "QDoubleSpinBox", "tableDelegate", "QLabel"},
    {"tableMessageShadow", "QDoubleSpinBox", "tableDelegate", "QLabel"},
    {"tableMessagePhotoRadius", "QDoubleSpinBox", "tableDelegate", "QLabel"},
    {"tableMessagePhotoScale", "QDoubleSpinBox", "tableDelegate", "QLabel"},
    {"tableMessageColor", "CColorWidget", "tableDelegate", ""},
    {"tableMessageColorMe", "CColorWidget", "tableDelegate", ""},
    {"tableMessageFontColor", "CColorWidget", "tableDelegate", ""},
    {"tableMessageFontColorMe", "CColorWidget", "tableDelegate", ""},
    {"tableMessageNameFontColor", "CColorWidget", "tableDelegate", "QLabel"},
    {"tableMessageDateFontColor", "CColorWidget", "tableDelegate", "QLabel"},
    {"tableMessageNameFontScale", "QDoubleSpinBox", "tableDelegate", ""},
    {"tableMessageDateFontScale", "QDoubleSpinBox", "tableDelegate", ""},
    {"tableMessageDateFormat", "QLineEdit", "tableDelegate", "QLabel"},
    {"delegateControlsValue", "QPlainTextEdit", "controlsDelegate", "QLabel"},
    {"delegateControlsMinimumValue", "QDoubleSpinBox", "controlsDelegate", "QLabel"},
    {"delegateControlsMaximumValue", "QDoubleSpinBox", "controlsDelegate", "QLabel"},
    {"delegateControlsControlsType", "QComboBox", "controlsDelegate", "QLabel"},
    {"delegateControlsStepSize", "QDoubleSpinBox", "controlsDelegate", "QLabel"},
    {"delegateControlsModel", "QPlainTextEdit", "controlsDelegate", "QLabel"},
    {"delegateControlsModelData", "QPlainTextEdit", "controlsDelegate", "QLabel"},
    {"delegateControlsButtonImage", "CIconedButton", "controlsDelegate", "QLabel"},
    {"delegateControlsButtonSelectedImage", "CIconedButton", "controlsDelegate", "QLabel"},
    {"delegateControlsCheckable", "QCheckBox", "controlsDelegate", ""},
    {"delegateControlsLabel", "QPlainTextEdit", "controlsDelegate", "QLabel"},
    {"delegateControlsOrientation", "QComboBox", "controlsDelegate", "QLabel"},
    {"delegateControlsCurrentIndex", "QDoubleSpinBox", "controlsDelegate", ""},
    {"delegateControlsChecked", "QCheckBox", "controlsDelegate", ""},
    {"delegateControlsExclusive", "QCheckBox", "controlsDelegate", ""},
    {"delegateControlsReadOnly", "QCheckBox", "controlsDelegate", ""},
    {"delegateControlsSelectByMouse", "QCheckBox", "controlsDelegate", ""},
    {"delegateControlsOkButton", "QCheckBox", "controlsDelegate", ""},
    {"delegateControlsCancelButton", "QCheckBox", "controlsDelegate", ""},
    {"delegateControlsPlaceholderText", "QLineEdit", "controlsDelegate", "QLabel"},
    {"delegateControlsInputMask", "QComboBox", "controlsDelegate", "QLabel"},
    {"delegateControlsMaxTextLength", "QSpinBox", "controlsDelegate", "QLabel"},
    {"delegateControlsInputValidator", "QLineEdit", "controlsDelegate", "QLabel"},
    {"delegateControlsAnimateHighlight", "QCheckBox", "controlsDelegate", ""},
    {"delegateControlsListAlignment", "QComboBox", "controlsDelegate", "QLabel"},
    {"delegateCalendarShowSelectMonth", "QCheckBox", "calendarDelegate", ""},
    {"delegateCalendarDayColor", "CColorWidget", "calendarDelegate", "QLabel"},
    {"delegateCalendarSelectedDayColor", "CColorWidget", "calendarDelegate", "QLabel"},
    {"delegateCalendarSelectedDayFont", "CColorWidget", "calendarDelegate", ""},
    {"delegateCalendarEventDayColor", "CColorWidget", "calendarDelegate", "QLabel"},
    {"delegateCalendarEventFontColor", "CColorWidget", "calendarDelegate", ""},
    {"delegateCalendarInactiveDayColor", "CColorWidget", "calendarDelegate", "QLabel"},
    {"delegateCalendarWeek", "QCheckBox", "calendarDelegate", ""},
    {"delegateCalendarDayOfWeek", "QCheckBox", "calendarDelegate", ""},
    {"delegateCalendarGrid", "QCheckBox", "calendarDelegate", ""},
    {"delegateCalendarGridColor", "CColorWidget", "calendarDelegate", "QLabel"},
    {"delegateCalendarRoundRect", "QCheckBox", "calendarDelegate", ""},
    {"delegateCalendarFormatDate", "QLineEdit", "calendarDelegate", "QLabel"},
    {"delegateCalendarStartedDate", "QDateEdit", "calendarDelegate", ""},
    {"delegateCalendarEndedDate", "QDateEdit", "calendarDelegate", ""},
    {"delegateCalendarOrientation", "QComboBox", "calendarDelegate", "QLabel"},
    {"delegateCalendarAllowInterval", "QCheckBox", "calendarDelegate", ""},
    {"delegateCalendarActiveDateList", "QPlainTextEdit", "calendarDelegate", "QLabel"},
    {"delegateCalendarEventFill", "QComboBox", "calendarDelegate", "QLabel"},
    {"monthBefore", "QSpinBox", "calendarDelegate", ""},
    {"monthAfter", "QSpinBox", "calendarDelegate", ""},
    {"calendarFixedInterval", "QCheckBox", "calendarDelegate", ""},
    {"delegateRecordAudioFormat", "QComboBox", "recordDelegate", ""},
    {"delegateRecordRemovePrevious", "QCheckBox", "recordDelegate", ""},
    {"delegateComponentName", "QLineEdit", "customDelegate", ""},
    {"delegateComponentTitle", "QPlainTextEdit", "customDelegate", ""},
    {"delegateComponentEditable", "QCheckBox", "customDelegate", ""},
    {"pdfFillMode", "QComboBox", "pdfViewerDelegate", "QLabel"},
    {"pdfPadding", "QDoubleSpinBox", "pdfViewerDelegate", "QLabel"},
    {"pdfBorderColor", "CColorWidget", "pdfViewerDelegate", "QLabel"},
    {"pdfBorderWidth", "QSpinBox", "pdfViewerDelegate", "QLabel"},
    {"pdfBorderShadow", "QCheckBox", "pdfViewerDelegate", ""},
    {"httpUrl", "QPlainTextEdit", "httpRequestDelegate", "QLabel"},
    {"httpTimeout", "QSpinBox", "httpRequestDelegate", "QLabel"},
    {"httpCacheSave", "QCheckBox", "httpRequestDelegate", ""},
    {"httpCacheLoad", "QComboBox", "httpRequestDelegate", "QLabel"},
    {"httpAttachment", "QPlainTextEdit", "httpRequestDelegate", "QLabel"},
    {"httpContentType", "QComboBox", "httpRequestDelegate", "QLabel"},
    {"httpRequestData", "QPlainTextEdit", "httpRequestDelegate", "QLabel"},
    {"httpRequestHeader", "QPlainTextEdit", "httpRequestDelegate", "QLabel"},
    {"httpRequestUserName", "QLineEdit", "httpRequestDelegate", "QLabel"},
    {"httpRequestUserPassword", "QLineEdit", "httpRequestDelegate", "QLabel"},
    {"httpSslFingerprint", "QPlainTextEdit", "httpRequestDelegate", "QLabel"},
    {"httpCookies", "QPlainTextEdit", "httpRequestDelegate", "QLabel"},
    {"delegateStringString", "QPlainTextEdit", "varStringDelegate", "QLabel"},
    {"delegateStringSimplify", "QCheckBox", "varStringDelegate", ""},
    {"delegateStringTruncate", "QSpinBox", "varStringDelegate", "QLabel"},
    {"delegateNumberDouble", "QDoubleSpinBox", "varNumberDelegate", "QLabel"},
    {"delegateNumberIntegerOnly", "QCheckBox", "varNumberDelegate", ""},
    {"delegateNumberDecimals", "QSpinBox", "varNumberDelegate", "QLabel"},
    {"delegateBooleanValue", "QCheckBox", "varBooleanDelegate", ""},
    {"delegateInitDateType", "QComboBox", "varDateDelegate", "QLabel"},
    {"delegateInitialDate", "QDateTimeEdit", "varDateDelegate", "QLabel"},
    {"delegateFormattingOptions", "QLineEdit", "varDateDelegate", "QLabel"},
    {"delegateLocale", "QLineEdit", "varDateDelegate", "QLabel"},
    {"delegateArrayString", "QPlainTextEdit", "varArrayDelegate", "QLabel"},
    {"delegateArrayCurrentIndex", "QSpinBox", "varArrayDelegate", "QLabel"},
    {"delegateTimerInterval", "QSpinBox", "varTimerDelegate", "QLabel"},
    {"delegateTimerRepeats", "QSpinBox", "varTimerDelegate", "QLabel"},
    {"delegateTimerTriggerOnStart", "QCheckBox", "varTimerDelegate", ""},
    {"purchaseProductType", "QComboBox", "purchaseDelegate", "QLabel"},
    {"purchaseIdentifier", "QLineEdit", "purchaseDelegate", "QLabel"},
};

// Members the widget inspector's handlers reach by name, with their classes.
const char* const kHandlerMembers[][2] = {
    {"delegateAnimationSelectButton", "QPushButton"}, {"delegatePdfSelectPdfButton", "QPushButton"},
    {"delegateModel3DSelectFile", "QPushButton"}, {"delegateAudioSelectFileButton", "QPushButton"},
    {"delegateDioramaSelectBackgroundButton", "QPushButton"}, {"delegateDioramaSelectMaskButton", "QPushButton"},
    {"pdfViewerDelegateSelectFile", "QPushButton"}, {"delegateModel3DSelectTextureDiffuse", "CIconedButton"},
    {"delegateModel3DSelectTextureNormal", "CIconedButton"}, {"delegateModel3DSelectTextureSpecular", "CIconedButton"},
    {"delegateControlsButtonImage", "CIconedButton"}, {"delegateControlsButtonSelectedImage", "CIconedButton"},
    {"delegateModel3DRemoveTextureDiffuse", "QPushButton"}, {"delegateModel3DRemoveTextureNormal", "QPushButton"},
    {"delegateModel3DRemoveTextureSpecular", "QPushButton"}, {"delegateControlsRemoveButtonImage", "QPushButton"},
    {"delegateControlsRemoveSelectedImage", "QPushButton"}, {"mapMaskRemove", "QPushButton"},
    {"delegateWebClearSnapshot", "QPushButton"}, {"delegateGalleryRemoveAll", "QPushButton"},
    {"delegateVideoRemoveAll", "QPushButton"}, {"delegateCustomRemoveAll", "QPushButton"},
    {"delegateGalleryAddItem", "QPushButton"}, {"delegateVideoAddItem", "QPushButton"},
    {"delegateDioramaAddItem", "QPushButton"}, {"delegateCustomAddItem", "QPushButton"},
    {"delegateGalleryRemoveItem", "QPushButton"}, {"delegateVideoRemoveItem", "QPushButton"},
    {"delegateDioramaRemoveItem", "QPushButton"}, {"delegateCustomRemoveItem", "QPushButton"},
    {"delegateGalleryAddUrl", "QPushButton"}, {"delegateVideoAddUrl", "QPushButton"},
    {"delegateGalleryMapView", "CTableView"}, {"delegateVideoMapView", "CTableView"},
    {"delegateCustomMapView", "CTableView"}, {"delegateDioramaMapView", "CTableView"},
    {"delegateTableLayoutType", "QComboBox"}, {"delegateTableDelegateOrientation", "QComboBox"},
    {"delegateTableSelectedGroup", "QComboBox"}, {"delegateTableSelectedGroupActive", "QComboBox"},
    {"tableItemFields", "QTableWidget"}, {"delegateTablePathActivate", "QPushButton"},
    {"pushButtonTableFields", "QPushButton"}, {"delegateWebCreateSnapshot", "QPushButton"},
    {"delegateWebArchive", "QPushButton"}, {"delegateWebSnapshot", "CIconedButton"},
    {"delegateWebBlockTree", "QTreeView"}, {"labelCurrenAnimationSource", "QLabel"},
    {"delegateChartsLineName", "QTableWidget"}, {"delegateChartsLineColor", "CColorWidget"},
    {"delegateCameraDevice", "QComboBox"}, {"delegateRecordFileContainer", "QComboBox"},
    {"delegateRecordSampleRate", "QComboBox"}, {"delegateRecordChannels", "QComboBox"},
    {"delegateControlsControlsType", "QComboBox"}, {"delegateChartsType", "QComboBox"},
    {"delegateInitDateType", "QComboBox"}, {"delegateGalleryStyle", "QComboBox"},
    {"delegateControlsCurrentIndex", "QDoubleSpinBox"}, {"delegateComponentEditable", "QCheckBox"},
    {"calendarFixedInterval", "QCheckBox"}, {"pushButtonInfo", "QPushButton"},
    {"pushButtonInfoImageStyle", "QPushButton"}, {"pushButtonInfoImageSettings", "QPushButton"},
    {"pushButtonInfoImageLabels", "QPushButton"}, {"pushButtonInfoMapCustomAPI", "QPushButton"},
    {"pushButtonInfoMapIframe", "QPushButton"}, {"pushButtonInfoAudioEq", "QPushButton"},
    {"pushButtonInfoDioramaMask", "QPushButton"}, {"pushButtonInfoTableItem", "QPushButton"},
    {"pushButtonInfoTableTemplates", "QPushButton"}, {"pushButtonInfoCalendarColors", "QPushButton"},
    {"pushButtonResetWidgetWidget", "QPushButton"}, {"toolButtonGotoFont", "QToolButton"},
};

// The order is the index of each page in the stacked widget, counted from 0: webDelegate is 2,
// tableDelegate 15 and page the last with 28. handlerMembers compares count and order, and
// frameAfterSetup repeats the count of 29 and two of the indexes, so a new page means changing
// both.
const char* const kPages[] = {
    "articleDelegate", "galleryDelegate", "webDelegate", "googleMapDelegate", "youTubeDelegate", "videoDelegate",
    "animationDelegate", "unknownDelegate", "model3dDelegate", "chartsDelegate", "controlsDelegate", "pdfDelegate",
    "cameraDelegate", "audioDelegate", "dioramaDelegate", "tableDelegate", "calendarDelegate", "recordDelegate",
    "customDelegate", "varDateDelegate", "varStringDelegate", "varNumberDelegate", "varArrayDelegate",
    "varBooleanDelegate", "varTimerDelegate", "httpRequestDelegate", "purchaseDelegate", "pdfViewerDelegate", "page",
};

// Where a layout holds an item: "row,Role" in a form, "row,column[,rowspan,colspan]" in a
// grid, the index in a box.
QString placeOf(QLayout* layout, int index)
{
    // The layout kind decides the spelling. Form and grid layouts are tried first, and what
    // remains is described by its index alone, as for a box layout.
    if (auto* form = qobject_cast<QFormLayout*>(layout)) {
        int row = -1;
        QFormLayout::ItemRole role = QFormLayout::LabelRole;
        form->getItemPosition(index, &row, &role);
        // Indexed by the enum value itself: LabelRole is 0, FieldRole 1 and SpanningRole 2, so the
        // order of these names must not change. The field in the third row of a form gives
        // "2,FieldRole".
        const char* roles[] = {"LabelRole", "FieldRole", "SpanningRole"};
        return QStringLiteral("%1,%2").arg(row).arg(QLatin1String(roles[role]));
    }
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        QString place = QStringLiteral("%1,%2").arg(row).arg(column);
        // A span is written only when the item covers more than one cell. An item in row 2, column
        // 0 gives "2,0", and the same item stretched over three columns gives "2,0,1,3".
        if (rowSpan != 1 || columnSpan != 1)
            place += QStringLiteral(",%1,%2").arg(rowSpan).arg(columnSpan);
        return place;
    }
    // Spacers count as items as well, so taking one out of a box shifts the place of each item
    // after it.
    return QString::number(index);
}

// Uses the enum's key from Qt's meta-object, so the result is a bare name such as
// "MinimumExpanding", without the class in front. The table must spell policies in the same way.
QString policyName(QSizePolicy::Policy policy)
{
    return QString::fromLatin1(QMetaEnum::fromType<QSizePolicy::Policy>().valueToKey(policy));
}

// Three values 0, 1 and 0 become "0,1,0", and an empty list becomes an empty string. The stretch
// settings are compared in this form.
QString joinInts(const QVector<int>& values)
{
    QStringList parts;
    for (int value : values)
        parts << QString::number(value);
    return parts.join(QLatin1Char(','));
}

// A table has two headers and a tree has one, so for a tree the flag has no effect. Null means
// that the object is neither, and the callers turn that into "<no header>".
QHeaderView* headerOf(QObject* object, bool horizontal)
{
    if (auto* table = qobject_cast<QTableView*>(object))
        return horizontal ? table->horizontalHeader() : table->verticalHeader();
    if (auto* tree = qobject_cast<QTreeView*>(object))
        return tree->header();
    return nullptr;
}

// One setting of an object as the fixture writes it, or a note why it cannot be read.
QString actualValue(QObject* object, const QString& property, const QString& expected)
{
    // Needed only by the meta-object lookup near the end; the special cases before it compare the
    // QString.
    const QByteArray name = property.toLatin1();
    // Layout settings come first because single margins and stretch lists are not properties that
    // the lookup below could read. A layout setting not handled here falls through to that lookup.
    if (auto* layout = qobject_cast<QLayout*>(object)) {
        int left = 0, top = 0, right = 0, bottom = 0;
        layout->getContentsMargins(&left, &top, &right, &bottom);
        if (property == QLatin1String("leftMargin"))
            return QString::number(left);
        if (property == QLatin1String("topMargin"))
            return QString::number(top);
        if (property == QLatin1String("rightMargin"))
            return QString::number(right);
        if (property == QLatin1String("bottomMargin"))
            return QString::number(bottom);
        if (property == QLatin1String("horizontalSpacing") || property == QLatin1String("verticalSpacing")) {
            // The two names differ in their first letter, so "h" is enough to choose. On a layout
            // that is neither grid nor form no branch returns, and the name goes on to the
            // property lookup.
            const bool horizontal = property.startsWith(QLatin1Char('h'));
            if (auto* grid = qobject_cast<QGridLayout*>(layout))
                return QString::number(horizontal ? grid->horizontalSpacing() : grid->verticalSpacing());
            if (auto* form = qobject_cast<QFormLayout*>(layout))
                return QString::number(horizontal ? form->horizontalSpacing() : form->verticalSpacing());
        }
        if (property == QLatin1String("stretch")) {
            // If the layout is not a box, the pointer is null, the loop condition is false at once
            // and the result is an empty string, which differs from a non-empty design value. The
            // grid case below works in the same way.
            auto* box = qobject_cast<QBoxLayout*>(layout);
            QVector<int> values;
            // One number for each item, spacers and nested layouts included, so the list in the
            // table is as long as the box has items.
            for (int i = 0; box && i < box->count(); ++i)
                values << box->stretch(i);
            return joinInts(values);
        }
        if (property == QLatin1String("columnStretch")) {
            auto* grid = qobject_cast<QGridLayout*>(layout);
            QVector<int> values;
            // Goes by the number of columns of the grid, not of its items, so columns without a
            // stretch appear as 0.
            for (int i = 0; grid && i < grid->columnCount(); ++i)
                values << grid->columnStretch(i);
            return joinInts(values);
        }
    }
    // The comparison is case-sensitive. "horizontalHeaderVisible" ends in the first spelling,
    // while the tree's "headerVisible" begins with a small h and needs the second test.
    if (property.endsWith(QLatin1String("HeaderVisible")) || property.startsWith(QLatin1String("headerVisible"))) {
        // Everything not beginning with "vertical" asks for the horizontal header. That also
        // covers "headerVisible", where headerOf takes the tree's single header.
        QHeaderView* header = headerOf(object, !property.startsWith(QLatin1String("vertical")));
        // isHidden tells whether the header itself was hidden. isVisible would also be false
        // merely because the window around it has not been shown.
        return header ? QLatin1String(header->isHidden() ? "false" : "true") : QStringLiteral("<no header>");
    }
    // This must come after the visibility test, since "horizontalHeaderVisible" contains "Header"
    // too and none of the endings below would match it.
    if (property.contains(QLatin1String("Header"))) {
        QHeaderView* header = headerOf(object, property.startsWith(QLatin1String("horizontal")));
        if (!header)
            return QStringLiteral("<no header>");
        if (property.endsWith(QLatin1String("MinimumSectionSize")))
            return QString::number(header->minimumSectionSize());
        if (property.endsWith(QLatin1String("DefaultSectionSize"))) {
            // The header raises a default below its minimum section size to that minimum.
            const int wanted = qMax(expected.toInt(), header->minimumSectionSize());
            // Suppose the design says 10 and the minimum is 24: the header then holds 24, wanted
            // is 24 as well, and "10" is returned so that the caller's comparison holds. If the
            // header held 30, "30" would be returned and shown in the failure.
            return header->defaultSectionSize() == wanted ? expected : QString::number(header->defaultSectionSize());
        }
        if (property.endsWith(QLatin1String("HighlightSections")))
            return QLatin1String(header->highlightSections() ? "true" : "false");
    }
    // The number after the colon is the entry's index: "item:3" has its digits from position 5 on
    // and reads the fourth entry. An index past the end gives an empty text, so an entry missing
    // from the list is noticed.
    if (property.startsWith(QLatin1String("item:"))) {
        auto* combo = qobject_cast<QComboBox*>(object);
        return combo ? combo->itemText(property.mid(5).toInt()) : QStringLiteral("<not a combo box>");
    }
    if (property == QLatin1String("icon")) {
        auto* button = qobject_cast<QAbstractButton*>(object);
        if (!button)
            return QStringLiteral("<not a button>");
        // Returning the expected path makes the comparison succeed for a picture that is not in
        // the resources. The test icons() reports such icons as a warning.
        if (!iconAvailable(expected))
            return expected;
        // A QIcon set on a button does not tell its path, so the picture is compared with the one
        // drawn from the expected path, here at 18 x 18. The result is either the path itself or a
        // note that cannot equal it.
        return IconMatch::sameIcon(button->icon(), expected, QSize(18, 18)) ? expected : QStringLiteral("<other icon>");
    }
    const QMetaObject* meta = object->metaObject();
    const int index = meta->indexOfProperty(name.constData());
    // indexOfProperty knows only properties declared in a class. The note in angle brackets makes
    // a misspelt name in the table fail with a readable reason rather than compare as an empty
    // value.
    if (index < 0)
        return QStringLiteral("<no property>");
    const QMetaProperty metaProperty = meta->property(index);
    const QVariant value = metaProperty.read(object);
    // Must precede the switch, which would print an enum as a number or a text of its own. Sets of
    // flags arrive here as well.
    if (metaProperty.isEnumType()) {
        const QMetaEnum enumerator = metaProperty.enumerator();
        bool ok = false;
        // keysToValue takes one key or several joined by "|", so the design may name flags in its
        // own order. "AlignRight|AlignVCenter" is 2 + 128 = 130; if the property holds 130 the
        // expected text is returned, otherwise the number found. An unknown key clears ok and also
        // gives the number.
        const int wanted = enumerator.keysToValue(expected.toLatin1().constData(), &ok);
        return ok && wanted == value.toInt() ? expected : QString::number(value.toInt());
    }
    switch (static_cast<int>(value.type())) {
    case QVariant::Bool:
        return QLatin1String(value.toBool() ? "true" : "false");
    case QVariant::Double:
        // Six significant digits without trailing zeros: a value of 0.1 in a box with four
        // decimals reads "0.1", and a million millions reads "1e+12". The table has to use this
        // spelling.
        return QString::number(value.toDouble(), 'g', 6);
    case QVariant::Size: {
        const QSize size = value.toSize();
        return QStringLiteral("%1,%2").arg(size.width()).arg(size.height());
    }
    case QVariant::Rect: {
        const QRect rect = value.toRect();
        return QStringLiteral("%1,%2,%3,%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
    }
    case QVariant::SizePolicy: {
        const QSizePolicy policy = value.value<QSizePolicy>();
        // The two names go in by one call and the stretch factors follow in %3 and %4, so the
        // result reads horizontal policy, vertical policy, horizontal stretch, vertical stretch,
        // for example "Expanding,Fixed,1,0".
        return QStringLiteral("%1,%2,%3,%4")
            .arg(policyName(policy.horizontalPolicy()), policyName(policy.verticalPolicy()))
            .arg(policy.horizontalStretch())
            .arg(policy.verticalStretch());
    }
    // Year first, as in "1980-01-01", independent of the display format of the control and of the
    // locale.
    case QVariant::Date:
        return value.toDate().toString(Qt::ISODate);
    case QVariant::Font: {
        // Only the attributes the form sets.
        const QFont font = value.value<QFont>();
        QStringList parts;
        // Walks the design's own "key=value" parts and rebuilds each with the live value, so order
        // and choice of keys follow the table and attributes it leaves out are not compared. For
        // "bold=true;pointsize=9" on a font of size 8 the result is "bold=true;pointsize=8".
        for (const QString& part : expected.split(QLatin1Char(';'))) {
            const QString key = part.section(QLatin1Char('='), 0, 0);
            QString actual;
            if (key == QLatin1String("family"))
                actual = font.family();
            else if (key == QLatin1String("weight"))
                actual = QString::number(font.weight());
            else if (key == QLatin1String("bold"))
                actual = QLatin1String(font.bold() ? "true" : "false");
            else if (key == QLatin1String("pointsize"))
                actual = QString::number(font.pointSize());
            // A key that no branch above knows leaves actual empty, so the part reads "key=" and
            // differs from a design value that is not empty.
            parts << key + QLatin1Char('=') + actual;
        }
        return parts.join(QLatin1Char(';'));
    }
    // Texts and plain whole numbers end here, since QVariant writes both as the table does.
    default:
        return value.toString();
    }
}

} // namespace

// Qt Test runs the private slots in the order of their declaration. The tests that read the state
// right after setup are declared before slotsByName, which clicks buttons of the shared form; a
// new test of initial values belongs before it or needs its own host.
class tst_WidgetInspectorForm : public QObject
{
    Q_OBJECT

private:
    // Created in initTestCase without a parent and deleted in cleanupTestCase. It owns the widgets
    // and layouts of the form.
    WidgetInspectorHost* m_host = nullptr;
    // Holds plain pointers to the widgets below m_host and owns none of them, so it must not be
    // used once the host is deleted.
    Ui::CInspectorWidget m_ui;

    // The object of the fixture's name: the host itself or its one descendant of that name.
    QObject* find(const QString& name) const
    {
        // findChildren looks below the host and never returns the host itself, so its own name
        // needs this case.
        if (name == m_host->objectName())
            return m_host;
        const QList<QObject*> found = m_host->findChildren<QObject*>(name);
        // Two objects of one name give null as well as none does. Callers thus get a failure for a
        // doubled name instead of silently checking whichever comes first.
        return found.size() == 1 ? found.first() : nullptr;
    }

    // The layout that holds the object, with the item's index there.
    QLayout* containerOf(QObject* object, int* index) const
    {
        // Qt offers no way from a widget to the layout item that holds it, so every layout below
        // the host is searched. Nested layouts are child objects too and are found by the same
        // call.
        const QList<QLayout*> layouts = m_host->findChildren<QLayout*>();
        for (QLayout* layout : layouts) {
            for (int i = 0; i < layout->count(); ++i) {
                QLayoutItem* item = layout->itemAt(i);
                // An item holds a widget, a layout or a spacer. Comparing both pointers finds
                // nested layouts as well as widgets; for a spacer both are null and match nothing.
                if (item->widget() == object || item->layout() == object) {
                    *index = i;
                    // index is written only on success. A null result means that no layout holds
                    // the object, as for the top layout of a page or a widget placed by geometry.
                    return layout;
                }
            }
        }
        return nullptr;
    }

    // The form's own objects: every named widget and layout, without Qt's inner parts.
    QList<QObject*> namedObjects() const
    {
        QList<QObject*> objects;
        const QList<QObject*> all = m_host->findChildren<QObject*>();
        for (QObject* object : all) {
            // Qt gives inner parts names that begin with "qt_", such as the line edit inside a
            // spin box. They are not part of the design and would otherwise be reported as
            // strangers by objectTree.
            if (object->objectName().isEmpty() || object->objectName().startsWith(QLatin1String("qt_")))
                continue;
            // Other named objects, such as models or actions, are left out, because the design
            // table lists widgets and layouts.
            if (object->isWidgetType() || qobject_cast<QLayout*>(object))
                objects << object;
        }
        return objects;
    }

    QWidget* page(const char* name) const { return m_host->findChild<QWidget*>(QLatin1String(name)); }

private slots:
    void initTestCase();
    void cleanupTestCase();

    void objectTree();
    void settingsAndTexts();
    void ownTipsSheetsAndFonts();
    void creationOrderIsFocusOrder();
    // Qt Test calls the slot with the ending _data first and then runs the test of the same name
    // once for each row it added. The names must match exactly, or the rows are not used.
    void boundControls_data();
    void boundControls();
    void handlerMembers();
    void edgeCases_data();
    void edgeCases();
    void frameAfterSetup();
    void hostNames();
    void slotsByName_data();
    void slotsByName();
    void templateButtonsExclusive();
    void statedFocusOrder_data();
    void statedFocusOrder();
    void translatableTexts();
    void russian_data();
    void russian();
    void russianFileFinished();
    void icons();
};

// Kept outside the class because a Qt message handler is a plain function and gets no object to
// write to.
QStringList g_warnings;

// While installed it replaces the normal output: warnings are collected and other messages are
// dropped. It should therefore be in place only around the call being watched.
void recordWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg)
        g_warnings << message;
}

void tst_WidgetInspectorForm::initTestCase()
{
    // Runs before anything else because a table that could not be read has empty lists. A failure
    // in initTestCase makes Qt Test skip the test functions.
    QVERIFY2(fixture().error.isEmpty(), qPrintable(fixture().error));
    // Registers the icon resources before the form is set up and before iconAvailable is asked;
    // otherwise the icons would count as missing and their checks would be passed over.
    CIconProvider::ensureResources();
    m_host = new WidgetInspectorHost;
    g_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordWarnings);
    FormSetup::setUp(m_ui, m_host);
    // The old handler comes back before the checks, since a failing QVERIFY2 leaves the function
    // at once and would otherwise leave the recording one installed for the rest of the run.
    qInstallMessageHandler(previous);
    // Qt's connect-by-name prints this warning for an on_object_signal slot when it finds no such
    // object or signal. Nothing else reports it, so a renamed control would simply stop reacting.
    for (const QString& warning : qAsConst(g_warnings))
        QVERIFY2(!warning.contains(QLatin1String("No matching signal")), qPrintable(warning));
}

void tst_WidgetInspectorForm::cleanupTestCase()
{
    // Takes the whole form with it. If initTestCase ended before creating the host the pointer is
    // still null, and deleting null does nothing.
    delete m_host;
}

// Every object of the fixture exists once with its class, parent and place, every named
// object of the form is in the fixture, and so is every spacer.
void tst_WidgetInspectorForm::objectTree()
{
    // Collects the design's names in the first loop; the later steps use them to find objects and
    // layouts that the design does not know. The comparison thus runs in both directions.
    QSet<QString> names;
    for (const ObjectRow& row : fixture().objects) {
        names.insert(row.name);
        QObject* object = find(row.name);
        QVERIFY2(object, qPrintable(row.name + QStringLiteral(": missing or not unique")));
        // The host stands in for the real panel, so it is enough that it inherits the design's
        // class. It has no parent or layout inside the form, hence no further checks.
        if (object == m_host) {
            QVERIFY(m_host->inherits(qPrintable(row.className)));
            continue;
        }
        QCOMPARE(QString::fromLatin1(object->metaObject()->className()), row.className);
        // For a widget the parent is its parent widget. For a layout it is the widget it fills or
        // the layout it is nested in, and a nested layout's parentWidget would skip that outer
        // layout. Each object here lies below the host, so it has a parent.
        const QString parent = object->isWidgetType() ? static_cast<QWidget*>(object)->parentWidget()->objectName()
                                                      : object->parent()->objectName();
        QVERIFY2(parent == row.parent, qPrintable(row.name + QStringLiteral(" parent ") + parent));
        int index = -1;
        QLayout* container = containerOf(object, &index);
        const QString containerName = container ? container->objectName() : QString();
        // An object outside layouts gives an empty name, which equals the empty field in the
        // table. A widget that has slipped into a layout, or out of one, is caught here.
        QVERIFY2(containerName == row.container, qPrintable(row.name + QStringLiteral(" in ") + containerName));
        if (container)
            QVERIFY2(placeOf(container, index) == row.place, qPrintable(row.name + QStringLiteral(" at ") + placeOf(container, index)));
    }
    // The other direction: a widget or layout added to the form without a row in the table fails
    // here.
    for (QObject* object : namedObjects())
        QVERIFY2(names.contains(object->objectName()), qPrintable(object->objectName() + QStringLiteral(": not in the design")));

    int spacers = 0;
    for (QLayout* layout : m_host->findChildren<QLayout*>()) {
        // Skips layouts that the design does not name, so spacers inside Qt's own or composite
        // widgets are not counted.
        if (!names.contains(layout->objectName()))
            continue;
        for (int i = 0; i < layout->count(); ++i)
            spacers += layout->itemAt(i)->spacerItem() ? 1 : 0;
    }
    // The loop after this finds the spacers of the table but cannot notice an extra one. The equal
    // count does that.
    QCOMPARE(spacers, fixture().spacers.size());
    for (const SpacerRow& row : fixture().spacers) {
        const QString at = row.container + QLatin1Char(' ') + row.place;
        // find gives null for a missing or doubled name, and qobject_cast passes null on, so one
        // check covers a missing layout and an object that is no layout.
        auto* layout = qobject_cast<QLayout*>(find(row.container));
        QVERIFY2(layout, qPrintable(at));
        QSpacerItem* spacer = nullptr;
        for (int i = 0; i < layout->count() && !spacer; ++i) {
            // If the item at this place is a widget, spacerItem returns null and the check below
            // reports the place.
            if (placeOf(layout, i) == row.place)
                spacer = layout->itemAt(i)->spacerItem();
        }
        QVERIFY2(spacer, qPrintable(at));
        const QSize hint = spacer->sizeHint();
        // Size hint and policies are compared together because a spacer's behaviour rests on both:
        // an expanding one takes up free room, a fixed one keeps just its hint.
        QCOMPARE(QStringLiteral("%1,%2").arg(hint.width()).arg(hint.height()), row.size);
        const QSizePolicy policy = spacer->sizePolicy();
        QCOMPARE(policyName(policy.horizontalPolicy()) + QLatin1Char(',') + policyName(policy.verticalPolicy()), row.policies);
    }
}

// Every setting and text of the fixture, read back from the built form.
void tst_WidgetInspectorForm::settingsAndTexts()
{
    for (const SettingRow& row : fixture().settings) {
        QObject* object = find(row.object);
        QVERIFY2(object, qPrintable(row.object));
        // The host is a top-level widget, so its position is not part of the design. Only its size
        // is checked, against numbers written here; the value in the table row is not used, so a
        // new form size must be entered here too. Other widgets have their whole rectangle
        // compared.
        if (row.property == QLatin1String("geometry") && object == m_host) {
            QCOMPARE(m_host->size(), QSize(292, 2303));
            continue;
        }
        const QString actual = actualValue(object, row.property, row.value);
        QVERIFY2(actual == row.value, qPrintable(row.object + QLatin1Char('.') + row.property + QStringLiteral(": ") + actual
                                                  + QStringLiteral(" instead of ") + row.value));
    }
    for (const TextRow& row : fixture().texts) {
        QObject* object = find(row.object);
        QVERIFY2(object, qPrintable(row.object));
        // Texts take the same way as settings because some are no plain property: an "item:N" row
        // reads a combo box entry.
        const QString actual = actualValue(object, row.property, row.text);
        QVERIFY2(actual == row.text, qPrintable(row.object + QLatin1Char('.') + row.property + QStringLiteral(": ") + actual));
    }
}

// Tool tips, status tips, what's-this, style sheets and own fonts only where the design sets them.
void tst_WidgetInspectorForm::ownTipsSheetsAndFonts()
{
    // Each set holds the names of the objects to which the design gives a tip, a style sheet or a
    // font. An empty text in the table counts as none.
    QSet<QString> tips, sheets, fonts;
    for (const TextRow& row : fixture().texts) {
        if (row.property == QLatin1String("toolTip") && !row.text.isEmpty())
            tips.insert(row.object);
        if (row.property == QLatin1String("styleSheet") && !row.text.isEmpty())
            sheets.insert(row.object);
    }
    for (const SettingRow& row : fixture().settings) {
        if (row.property == QLatin1String("font"))
            fonts.insert(row.object);
    }
    // Makes sure that the set was really filled. If the table lost its tool tip rows, the loop
    // below would otherwise only prove that no widget has a tip.
    QVERIFY(tips.contains(QStringLiteral("pushButtonResetWidgetWidget")));
    for (QObject* object : namedObjects()) {
        auto* widget = qobject_cast<QWidget*>(object);
        if (!widget || widget == m_host)
            continue;
        const QString name = widget->objectName();
        // The two sides must differ: an empty tip goes with a name not in the set, and a tip with
        // a name in it. A tip that is missing and one that is too many both fail. The style sheets
        // are compared in the same way.
        QVERIFY2(widget->toolTip().isEmpty() != tips.contains(name), qPrintable(name));
        QVERIFY2(widget->statusTip().isEmpty(), qPrintable(name));
        QVERIFY2(widget->whatsThis().isEmpty(), qPrintable(name));
        QVERIFY2(widget->styleSheet().isEmpty() != sheets.contains(name), qPrintable(name));
        // The image button sets its icon font itself.
        const bool ownFont = fonts.contains(name) || widget->inherits("CIconedButton");
        // WA_SetFont is set when a font was given to the widget itself, not when it takes one over
        // from its parent, so comparing the fonts themselves could not tell these two cases apart.
        QVERIFY2(widget->testAttribute(Qt::WA_SetFont) == ownFont, qPrintable(name));
    }
    auto* password = m_host->findChild<QLineEdit*>(QStringLiteral("httpRequestUserPassword"));
    QVERIFY(password);
    // Typed characters must be shown as dots. The check is made on its own so that it holds
    // whatever the table says.
    QCOMPARE(password->echoMode(), QLineEdit::Password);
}

// setupUi creates the widgets in the design's order, which is the keyboard focus order.
void tst_WidgetInspectorForm::creationOrderIsFocusOrder()
{
    // The order of the object rows in the table is the expected order of creation, so moving a row
    // there changes what this test demands.
    QStringList expected;
    QSet<QString> widgets;
    for (const ObjectRow& row : fixture().objects) {
        // Layouts take no part in the focus chain and are recognised by their class names, which
        // end in "Layout".
        if (row.name != m_host->objectName() && !row.className.endsWith(QLatin1String("Layout"))) {
            expected << row.name;
            widgets.insert(row.name);
        }
    }
    QStringList chain;
    // The focus chain is a ring into which Qt adds each new widget at the end, so walking it from
    // the host gives the order of creation. Labels are in it as well, although the Tab key passes
    // over them. The walk ends on coming back to the host.
    for (QWidget* widget = m_host->nextInFocusChain(); widget && widget != m_host; widget = widget->nextInFocusChain()) {
        // Inner parts such as the viewport of a text edit stand in the same ring and are passed
        // over.
        if (widgets.contains(widget->objectName()))
            chain << widget->objectName();
    }
    QCOMPARE(chain, expected);
}

void tst_WidgetInspectorForm::boundControls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("labelClass");
    // Adding a control to kBound is enough to have it tested; no other list needs a change.
    for (const BoundRow& row : kBound)
        QTest::newRow(row.name) << row.name << row.className << row.page << row.labelClass;
}

// Each control the widget inspector binds lies on its page with its class, and its row label
// is found by the "Label" name exactly where the page has one.
void tst_WidgetInspectorForm::boundControls()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, page);
    QFETCH(QString, labelClass);
    QWidget* pageWidget = m_host->findChild<QWidget*>(page);
    QVERIFY(pageWidget);
    // indexOf gives -1 for a widget that is not itself a page of the stack, for example one nested
    // inside another page.
    QCOMPARE(m_ui.delegatesStackWidget->indexOf(pageWidget) >= 0, true);
    QWidget* control = pageWidget->findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(QString::fromLatin1(control->metaObject()->className()), className);
    // Searched on the page and not on the whole form, so a label of that name on another page does
    // not count. Without a label the text is a null string, which compares equal to the empty
    // entry of the table.
    QObject* label = pageWidget->findChild<QObject*>(name + QStringLiteral("Label"));
    QCOMPARE(label ? QString::fromLatin1(label->metaObject()->className()) : QString(), labelClass);
}

void tst_WidgetInspectorForm::handlerMembers()
{
    for (const auto& member : kHandlerMembers) {
        QObject* object = m_host->findChild<QObject*>(QLatin1String(member[0]));
        QVERIFY2(object, member[0]);
        // inherits also accepts a class derived from the listed one, unlike the exact comparison
        // in boundControls, because handlers only need the listed class's functions.
        QVERIFY2(object->inherits(member[1]), member[0]);
    }
    int slotCount = 0;
    const QMetaObject& meta = WidgetInspectorHost::staticMetaObject;
    // Starting at methodOffset leaves out the methods inherited from QWidget and QObject and
    // counts the host's own.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
        slotCount += meta.method(i).name().startsWith("on_") ? 1 : 0;
    // slotsByName_data builds its rows with the same loop, so a slot that disappeared would merely
    // mean one test row less. This fixed number makes that visible, and has to be raised with each
    // new on_ slot.
    QCOMPARE(slotCount, 47);
    // The count comes first: with fewer entries in kPages than pages, the loop below would read
    // past the end of the array.
    QCOMPARE(m_ui.delegatesStackWidget->count(), int(sizeof(kPages) / sizeof(kPages[0])));
    for (int i = 0; i < m_ui.delegatesStackWidget->count(); ++i)
        QCOMPARE(m_ui.delegatesStackWidget->widget(i)->objectName(), QLatin1String(kPages[i]));
}

void tst_WidgetInspectorForm::edgeCases_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("value");
    // Values stand in the spelling that edgeCases produces: doubles with up to six digits, sizes
    // as "54,54", enums as numbers, so 2 for buttonSymbols means no buttons. The "text" rows hold
    // what the control displays, so "margins: 0.1000" proves the leading text and the four
    // decimals together.
    const char* const rows[][3] = {
        {"delegateArticleColumnMargins", "minimum", "0.1"}, {"delegateArticleColumnMargins", "maximum", "5"},
        {"delegateArticleColumnMargins", "value", "0.1"}, {"delegateArticleColumnMargins", "decimals", "4"},
        {"delegateArticleColumnMargins", "text", "margins: 0.1000"}, {"delegateArticleMargins", "maximum", "10"},
        {"delegateArticleMarginsVertical", "singleStep", "0.001"}, {"articleMaxLines", "maximum", "99"},
        {"delegateGalleryCarousel", "minimum", "2"}, {"delegateGalleryCarousel", "maximum", "6"},
        {"delegateGalleryCarousel", "value", "2"}, {"delegateGallerySpacing", "decimals", "3"},
        {"delegateGalleryRadius", "singleStep", "0.01"}, {"frameGalleryTable", "maximumHeight", "400"},
        {"delegateWebSnapshot", "minimumSize", "54,54"}, {"delegateWebSnapshot", "maximumSize", "54,54"},
        {"delegateGoogleMapsLat", "minimum", "-90"}, {"delegateGoogleMapsLat", "decimals", "7"},
        {"delegateGoogleMapsLng", "maximum", "180"}, {"delegateGoogleMapsZoom", "value", "1"},
        {"delegateYoutubeBlockValue", "maxLength", "32767"}, {"delegateVideoMapView", "minimumHeight", "200"},
        {"delegateVideoMapView", "maximumHeight", "200"}, {"delegateModel3DFov", "minimum", "10"},
        {"delegateModel3DFov", "maximum", "360"}, {"delegateModel3DFov", "value", "45"},
        {"delegateModel3DLight", "singleStep", "0.05"}, {"delegateModel3DXAngle", "minimum", "-10000"},
        {"delegateModel3DLockXAngle", "checkable", "true"}, {"delegateChartsHoleSize", "singleStep", "0.1"},
        {"delegateChartsAngle", "maximum", "360"}, {"delegateControlsCurrentIndex", "minimum", "-1"},
        {"delegateControlsCurrentIndex", "maximum", "999.99"}, {"delegateControlsMaxTextLength", "value", "1"},
        {"delegateControlsMinimumValue", "minimum", "-999"}, {"delegateAudioStyleRows", "minimum", "4"},
        {"delegateAudioStyleRows", "maximum", "1024"}, {"delegateAudioStyleRows", "value", "128"},
        {"delegateDioramaIconHeight", "singleStep", "0.005"}, {"mapWidth", "maximum", "99.99"},
        {"mapRadius", "maximum", "100"}, {"delegateCalendarStartedDate", "text", "01-01-1980"},
        {"delegateCalendarEndedDate", "text", "01-01-2500"}, {"monthBefore", "maximum", "999999999"},
        {"frame_10", "geometry", "0,0,286,751"}, {"delegateTimerInterval", "minimum", "10"},
        {"delegateTimerInterval", "maximum", "100000000"}, {"delegateTimerInterval", "singleStep", "100"},
        {"delegateTimerRepeats", "minimum", "-1"}, {"delegateTimerRepeats", "value", "6"},
        {"delegateNumberDouble", "maximum", "1e+12"}, {"delegateNumberDouble", "minimum", "-1e+12"},
        {"delegateNumberDouble", "decimals", "6"}, {"delegateNumberDecimals", "value", "6"},
        {"httpTimeout", "maximum", "100000"}, {"httpUrl", "maximumHeight", "65"},
        {"httpRequestData", "maximumHeight", "130"}, {"httpRequestHeader", "maximumHeight", "65"},
        {"httpAttachment", "maximumHeight", "65"}, {"httpSslFingerprint", "maximumHeight", "40"},
        {"httpCookies", "maximumHeight", "65"}, {"delegateTablePathCount", "value", "5"},
        {"delegateTablePathWidth", "value", "0.5"}, {"tableP3Opacity", "maximumWidth", "30"},
        {"tableP3Opacity", "buttonSymbols", "2"}, {"tableP5Order", "maximum", "5"},
        {"tableMessagePhotoScale", "maximum", "2"}, {"tableMessageNameFontScale", "maximumWidth", "50"},
        {"delegateTableSelectedScale", "minimum", "0.25"}, {"delegateTableSelectedScale", "value", "1"},
        {"delegateTableDelegateRows", "value", "1"}, {"pdfPadding", "singleStep", "0.01"},
    };
    // Object and property together name the row, since one control appears with several properties
    // and its name alone would be repeated.
    for (const auto& row : rows)
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(row[0]), QLatin1String(row[1]))))
            << row[0] << row[1] << row[2];
}

void tst_WidgetInspectorForm::edgeCases()
{
    QFETCH(QString, name);
    QFETCH(QString, property);
    QFETCH(QString, value);
    QObject* object = m_host->findChild<QObject*>(name);
    QVERIFY(object);
    const QVariant actual = object->property(property.toLatin1().constData());
    // QObject::property returns an invalid value for an unknown name, which would turn into an
    // empty text. This line reports the name as the cause.
    QVERIFY(actual.isValid());
    QString text;
    // Order matters in this chain. Strings and booleans can also be converted to int, so they are
    // excluded by type before the whole-number case, which is left for integers and enums. Without
    // that the text "margins: 0.1000" would become 0.
    if (actual.type() == QVariant::Double)
        text = QString::number(actual.toDouble(), 'g', 6);
    else if (actual.type() == QVariant::Size)
        text = QStringLiteral("%1,%2").arg(actual.toSize().width()).arg(actual.toSize().height());
    else if (actual.type() == QVariant::Rect)
        text = QStringLiteral("%1,%2,%3,%4").arg(actual.toRect().x()).arg(actual.toRect().y()).arg(actual.toRect().width()).arg(actual.toRect().height());
    else if (actual.canConvert<int>() && actual.type() != QVariant::String && actual.type() != QVariant::Bool)
        text = QString::number(actual.toInt());
    else
        text = actual.toString();
    QCOMPARE(text, value);
}

void tst_WidgetInspectorForm::frameAfterSetup()
{
    QCOMPARE(m_ui.delegatesStackWidget->count(), 29);
    // The form must start on the first page, whatever page was last open in the designer.
    QCOMPARE(m_ui.delegatesStackWidget->currentIndex(), 0);
    QCOMPARE(m_ui.delegatesStackWidget->currentWidget(), m_ui.articleDelegate);
    QCOMPARE(m_ui.delegatesStackWidget->indexOf(m_ui.webDelegate), 2);
    QCOMPARE(m_ui.delegatesStackWidget->indexOf(m_ui.tableDelegate), 15);
    QCOMPARE(m_ui.labelWidget->text(), QStringLiteral("Widget"));
    QCOMPARE(m_ui.pushButtonResetWidgetWidget->toolTip(), QStringLiteral("Reset"));
    // A combo box chooses its first entry by itself when it gets one, so index 2 can only come
    // from an explicit setting. Checking the text too ties the index to the order of the entries.
    QCOMPARE(m_ui.delegateGalleryIconsMode->currentIndex(), 2);
    QCOMPARE(m_ui.delegateGalleryIconsMode->currentText(), QStringLiteral("Thumbnails"));
    // -1 means that nothing is chosen. It has to be so after setup, because a box with entries
    // would otherwise stand on 0 and look as if a type had been picked.
    QCOMPARE(m_ui.delegateChartsType->currentIndex(), -1);
    QCOMPARE(m_ui.delegateControlsControlsType->currentIndex(), -1);
    QCOMPARE(m_ui.delegateGalleryStyle->currentText(), QStringLiteral("Slider"));
    QCOMPARE(m_ui.delegateGalleryOrientation->currentText(), QStringLiteral("Horizontal"));
    QCOMPARE(m_ui.delegateChartsLegendAlignment->currentText(), QStringLiteral("Top"));
    QCOMPARE(m_ui.label_85->text(), QStringLiteral("There is no properties for selected block"));
    // The last page is an empty one, so neither a child nor a layout may be on it. customDelegate
    // has controls but no layout: they stand by their geometry.
    QVERIFY(m_ui.page->children().isEmpty());
    QVERIFY(!m_ui.page->layout());
    QVERIFY(!m_ui.customDelegate->layout());
}

// A host with a name keeps it; one without gets the form's name.
void tst_WidgetInspectorForm::hostNames()
{
    WidgetInspectorHost named;
    // The name must be set before setUp, which decides by it whether to give the host the form's
    // own name.
    named.setObjectName(QStringLiteral("panel"));
    Ui::CInspectorWidget first;
    FormSetup::setUp(first, &named);
    QCOMPARE(named.objectName(), QStringLiteral("panel"));
    WidgetInspectorHost unnamed;
    Ui::CInspectorWidget second;
    FormSetup::setUp(second, &unnamed);
    QCOMPARE(unnamed.objectName(), QStringLiteral("CInspectorWidget"));
}

void tst_WidgetInspectorForm::slotsByName_data()
{
    QTest::addColumn<QString>("slot");
    const QMetaObject& meta = WidgetInspectorHost::staticMetaObject;
    // Same range as the count in handlerMembers: the host's own methods, without inherited ones.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        // The bare name labels the row, while the value passed on is the full signature with its
        // parameter types, which the test needs to find the signal.
        const QByteArray name = meta.method(i).name();
        if (name.startsWith("on_"))
            QTest::newRow(name.constData()) << QString::fromLatin1(meta.method(i).methodSignature());
    }
}

// Each slot runs once when its control sends its signal: buttons are clicked, other signals sent.
void tst_WidgetInspectorForm::slotsByName()
{
    QFETCH(QString, slot);
    // The object's name may contain underscores, so the cut is made at the last one. In
    // "on_pushButtonTemplate_3_clicked()" that one is at position 23, and the 20 characters from
    // position 3 on are pushButtonTemplate_3; the rest is the signal clicked(). This holds as long
    // as neither the signal nor its parameter types contain an underscore.
    const QString objectName = slot.mid(3, slot.lastIndexOf(QLatin1Char('_')) - 3);
    const QString signal = slot.mid(slot.lastIndexOf(QLatin1Char('_')) + 1);
    QObject* object = find(objectName);
    QVERIFY(object);
    // The host and its list are shared by all rows, so calls left from the row before must go
    // first.
    m_host->calls.clear();
    auto* button = qobject_cast<QAbstractButton*>(object);
    if (button && (signal.startsWith(QLatin1String("clicked")) || signal.startsWith(QLatin1String("toggled")))) {
        // A real click goes through the button's own logic, so a checkable one changes its state
        // and sends toggled as well as clicked. A disabled button would ignore it and leave the
        // list empty.
        button->click();
    } else {
        const QMetaObject* meta = object->metaObject();
        // The lookup compares signatures as text, so the one from the slot is first brought to
        // Qt's normal form, without spaces or const references.
        const int index = meta->indexOfSignal(QMetaObject::normalizedSignature(qPrintable(signal)).constData());
        QVERIFY2(index >= 0, qPrintable(signal));
        const QMetaMethod method = meta->method(index);
        // The arguments are simple values: an invalid index, the text "x", the number 1 and null
        // items. What counts is that the slot runs, not what it receives.
        const QModelIndex modelIndex;
        const QString text = QStringLiteral("x");
        int number = 1;
        QTableWidgetItem* item = nullptr;
        bool invoked = false;
        // invoke needs arguments of exactly the types the signal declares, hence a branch for each
        // kind. One parameter that is neither int nor QString is taken for a model index, and two
        // for table items. A signal without parameters on something other than a button, or with
        // other types, leaves invoked false, so a new slot of that kind needs its own branch.
        if (method.parameterCount() == 1 && method.parameterType(0) == QMetaType::Int)
            invoked = method.invoke(object, Qt::DirectConnection, Q_ARG(int, number));
        else if (method.parameterCount() == 1 && method.parameterType(0) == QMetaType::QString)
            invoked = method.invoke(object, Qt::DirectConnection, Q_ARG(QString, text));
        else if (method.parameterCount() == 1)
            invoked = method.invoke(object, Qt::DirectConnection, Q_ARG(QModelIndex, modelIndex));
        else if (method.parameterCount() == 2)
            invoked = method.invoke(object, Qt::DirectConnection, Q_ARG(QTableWidgetItem*, item), Q_ARG(QTableWidgetItem*, item));
        QVERIFY2(invoked, qPrintable(signal));
    }
    // Copied before the button is reset, because unchecking sends toggled again and could add a
    // second call to the host's list.
    const QStringList calls = m_host->calls;
    // Returns a checkable button to unchecked for the rows that follow. Auto-exclusive buttons are
    // left alone: Qt refuses to uncheck the chosen one of such a group by itself.
    if (button && button->isCheckable() && !button->autoExclusive())
        button->setChecked(false);
    // The list must hold exactly one entry, the slot's name up to the bracket. An empty list means
    // the connection is missing, and two entries mean it was made twice.
    QCOMPARE(calls, QStringList{slot.left(slot.indexOf(QLatin1Char('(')))});
}

// A fresh grid has no template checked; checking one unchecks the one checked before.
void tst_WidgetInspectorForm::templateButtonsExclusive()
{
    // A host of its own, because slotsByName has clicked the template buttons of the shared form
    // and one of them stays checked.
    WidgetInspectorHost host;
    Ui::CInspectorWidget ui;
    FormSetup::setUp(ui, &host);
    const QList<QPushButton*> buttons = {ui.pushButtonTemplate_1, ui.pushButtonTemplate_2, ui.pushButtonTemplate_3,
                                         ui.pushButtonTemplate_4, ui.pushButtonTemplate_5, ui.pushButtonTemplate_6,
                                         ui.pushButtonTemplate_7, ui.pushButtonTemplate_8};
    for (QPushButton* button : buttons)
        QVERIFY(!button->isChecked());
    // Two clicks are needed: the second must not only check button 5 but also release button 3.
    // The loop below then finds 5 as the only one checked.
    ui.pushButtonTemplate_3->click();
    ui.pushButtonTemplate_5->click();
    for (QPushButton* button : buttons)
        QCOMPARE(button->isChecked(), button == ui.pushButtonTemplate_5);
    // Releasing button 3 changes its state but is no click, so the handler runs once for each real
    // click and the list has two entries, in the order of clicking.
    QCOMPARE(host.calls, (QStringList{"on_pushButtonTemplate_3_clicked", "on_pushButtonTemplate_5_clicked"}));
}

void tst_WidgetInspectorForm::statedFocusOrder_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("order");
    // The focus order follows the order of creation, not the position on the page, so the label of
    // row 0 comes after the controls of rows 1 to 4. The lists below may leave out widgets of a
    // page; what is checked is the order of those they name.
    QTest::newRow("YouTube rows 1-4, 0, 6, 5") << "youTubeDelegate"
        << QStringList{"delegateYoutubeBlockValue", "delegateYoutubeLoop", "delegateYoutubeAutoplay", "delegateYoutubeHD",
                       "delegateYoutubeBlockValueLabel", "delegateYoutubePlayerVars", "label_2"};
    QTest::newRow("animation rows 1-6, then 0") << "animationDelegate"
        << QStringList{"delegateAnimationSelectButton", "delegateAnimationFillMode", "delegateAnimationFrameRate",
                       "delegateAnimationLoop", "delegateAnimationAutoplay", "delegateAnimationInverted",
                       "labelCurrenAnimationSource"};
    QTest::newRow("chart ends with hole size and angle") << "chartsDelegate"
        << QStringList{"delegateChartsType", "delegateChartsShowLegend", "delegateChartsLegendAlignment",
                       "delegateChartsLineWidth", "delegateChartsYAxis", "delegateChartsXGrid", "delegateChartsLabelsSize",
                       "delegateChartsLineName", "delegateChartsLineColor", "frame_4", "delegateChartsHoleSize",
                       "delegateChartsAngle"};
    QTest::newRow("3D model row by row") << "model3dDelegate"
        << QStringList{"delegateModel3DSelectFile", "delegateModel3DSelectTextureDiffuse", "delegateModel3DSelectTextureNormal",
                       "delegateModel3DSelectTextureSpecular", "delegateModel3DLight", "delegateModel3DSetAmbientColor",
                       "delegateModel3DXAngle", "delegateModel3DLockZAngle", "delegateModel3DXPos", "delegateModel3DLockZPos",
                       "delegateModel3DCenterX", "delegateModel3DCenterZ", "delegateModel3DFov", "delegateModel3DRotationSpeed",
                       "delegateModel3DRotationZ", "delegateModel3DCulling", "delegateModel3DBlending", "frame_12", "frame_35"};
    QTest::newRow("form controls row by row") << "controlsDelegate"
        << QStringList{"delegateControlsControlsType", "delegateControlsCheckable", "delegateControlsChecked",
                       "delegateControlsExclusive", "delegateControlsReadOnly", "delegateControlsSelectByMouse",
                       "delegateControlsCurrentIndex", "delegateControlsValue", "delegateControlsPlaceholderText",
                       "delegateControlsInputMask", "delegateControlsInputValidator", "delegateControlsMaxTextLength",
                       "delegateControlsLabel", "delegateControlsMinimumValue", "delegateControlsMaximumValue",
                       "delegateControlsStepSize", "delegateControlsModel", "delegateControlsModelData",
                       "delegateControlsOrientation", "delegateControlsButtonImage", "delegateControlsButtonSelectedImage",
                       "delegateControlsOkButton", "delegateControlsCancelButton", "delegateControlsMsgBoxInfo",
                       "delegateControlsAnimateHighlight", "delegateControlsListAlignment"};
}

void tst_WidgetInspectorForm::statedFocusOrder()
{
    QFETCH(QString, page);
    QFETCH(QStringList, order);
    QWidget* pageWidget = m_host->findChild<QWidget*>(page);
    QVERIFY(pageWidget);
    // The set is for quick lookup; the order to compare with stays in the list.
    const QSet<QString> wanted(order.begin(), order.end());
    QStringList chain;
    // Starts at the page and goes once around the ring of the whole window, so it ends on
    // returning to the page and needs no check for null.
    for (QWidget* widget = pageWidget->nextInFocusChain(); widget != pageWidget; widget = widget->nextInFocusChain()) {
        // The walk also meets widgets of other pages, and the ancestor test drops them. A listed
        // widget that is missing or lies on another page makes the chain shorter, and the
        // comparison fails.
        if (wanted.contains(widget->objectName()) && pageWidget->isAncestorOf(widget))
            chain << widget->objectName();
    }
    QCOMPARE(chain, order);
}

// setupUi asks the translator for exactly the design's translatable texts, under the form's
// context, and for none of its fixed texts.
void tst_WidgetInspectorForm::translatableTexts()
{
    // Must be installed before setUp, since the texts are looked up there. The shared form was
    // built earlier and cannot be used for this test.
    RecordingTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    WidgetInspectorHost host;
    Ui::CInspectorWidget ui;
    FormSetup::setUp(ui, &host);
    // Taken out before the comparisons, so that lookups made while reporting a failure are no
    // longer recorded and an early return leaves no translator behind.
    QCoreApplication::removeTranslator(&translator);

    QSet<QString> expected, fixed;
    for (const TextRow& row : fixture().texts) {
        // Empty texts need no translation, so they belong to neither set.
        if (row.text.isEmpty())
            continue;
        (row.translatable ? expected : fixed).insert(row.text);
    }
    QSet<QString> asked;
    for (const auto& entry : qAsConst(translator.asked)) {
        if (entry.first == QLatin1String(kContext))
            asked.insert(entry.second);
    }
    // Equality checks both directions: a design text never asked for was set without translation,
    // and a text asked for but not expected is one the design calls fixed or does not know.
    QCOMPARE(asked, expected);
    for (const auto& entry : qAsConst(translator.asked)) {
        if (entry.first == QLatin1String(kContext))
            continue;
        // The comparison above sees only the form's context. This loop finds a fixed text sent to
        // the translator under another one. A text that is fixed for one object and translatable
        // for another is let through, since the record does not tell which object asked.
        QVERIFY2(!fixed.contains(entry.second) || expected.contains(entry.second), qPrintable(entry.second));
    }
}

void tst_WidgetInspectorForm::russian_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("english");
    QTest::newRow("style title") << "labelWidget_12" << "Style";
    QTest::newRow("templates title") << "labelWidget_11" << "Templates";
    QTest::newRow("web folder") << "delegateWebArchive" << "Select web folder";
    // The line break is part of the source text. It is looked up as a whole, so a message stored
    // without the break or the space before it would not be found and the English text would
    // remain.
    QTest::newRow("purchase note") << "label_37" << "Consumable can be purchased again, \nUnlockable can only be purchased once per user";
    QTest::newRow("reset tip") << "pushButtonResetWidgetWidget" << "Reset";
}

// With the Russian translation installed, translatable texts read Russian.
void tst_WidgetInspectorForm::russian()
{
    QFETCH(QString, name);
    QFETCH(QString, english);
    // The compiled translations are found through an environment variable. If it is not set the
    // path is just "/magazine_ru.qm", loading fails, and the message shows that path.
    const QString qm = qEnvironmentVariable("QUILLORA_BIN") + QStringLiteral("/magazine_ru.qm");
    QTranslator translator;
    QVERIFY2(translator.load(qm), qPrintable(qm));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    WidgetInspectorHost host;
    Ui::CInspectorWidget ui;
    FormSetup::setUp(ui, &host);
    // The texts were stored in the widgets during setUp, so they stay Russian after the removal,
    // and later tests get their English texts again.
    QCoreApplication::removeTranslator(&translator);
    QObject* object = host.findChild<QObject*>(name);
    QVERIFY(object);
    // This one object carries its text in the tool tip; the others show it in their text property.
    const QString shown = object->property(name == QLatin1String("pushButtonResetWidgetWidget") ? "toolTip" : "text").toString();
    QVERIFY2(!shown.isEmpty() && shown != english, qPrintable(shown));
    // The range is the Cyrillic block of Unicode. Being different from the English text is not
    // enough, since a damaged or foreign text would pass; at least one Cyrillic letter must be
    // there.
    static const QRegularExpression cyrillic(QStringLiteral("[\u0400-\u04FF]"));
    QVERIFY2(cyrillic.match(shown).hasMatch(), qPrintable(shown));
}

// Every message of the form's context in the Russian file is finished and not empty.
void tst_WidgetInspectorForm::russianFileFinished()
{
    QString error;
    // Reads the editable translation file and not the compiled one that russian() loads, because
    // only this one records whether a message is finished.
    const QVector<TsMessages::Message> messages =
        TsMessages::readContext(QStringLiteral(QUILLORA_TRANSLATIONS_DIR "/magazine_ru.ts"), QLatin1String(kContext), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QSet<QString> sources;
    for (const TsMessages::Message& message : messages) {
        QVERIFY2(message.finished && !message.translation.isEmpty(), qPrintable(message.source));
        sources.insert(message.source);
    }
    // Looks from the design to the file: a translatable text without a message fails here, even if
    // each message present is finished. Messages that no design text uses are allowed.
    for (const TextRow& row : fixture().texts) {
        if (row.translatable && !row.text.isEmpty())
            QVERIFY2(sources.contains(row.text), qPrintable(row.text));
    }
}

// Every icon the form sets draws; the template pictures at their 50 x 50.
void tst_WidgetInspectorForm::icons()
{
    int drawn = 0;
    for (const SettingRow& row : fixture().settings) {
        if (row.property != QLatin1String("icon"))
            continue;
        auto* button = m_host->findChild<QAbstractButton*>(row.object);
        QVERIFY2(button, qPrintable(row.object));
        if (!iconAvailable(row.value)) {
            // Only a warning, so the form can name an icon before its picture is there. The count
            // at the end keeps this from hiding a general loss of icons.
            qWarning("%s: %s is not among the designer resources yet", qPrintable(row.object), qPrintable(row.value));
            continue;
        }
        // The ending tells the two kinds apart: the template pictures are .png files and are drawn
        // larger than the other icons.
        const QSize size = row.value.endsWith(QLatin1String(".png")) ? QSize(50, 50) : QSize(18, 18);
        const QPixmap pixmap = button->icon().pixmap(size);
        // QIcon returns a smaller picture than asked for rather than enlarge one, so the equal
        // size proves that the source is large enough.
        QVERIFY2(!pixmap.isNull() && pixmap.size() == size, qPrintable(row.object));
        QVERIFY2(IconMatch::sameIcon(button->icon(), row.value, size), qPrintable(row.object));
        ++drawn;
    }
    // Without a lower limit the test would pass when every icon was skipped as unavailable. At
    // least nine must have been drawn and matched.
    QVERIFY(drawn >= 9);
}

// Creates the application object that widgets need and runs the tests. The moc output is included
// after it because a class with Q_OBJECT that is defined in a source file needs its generated code
// in that same file.
QTEST_MAIN(tst_WidgetInspectorForm)
#include "tst_widgetinspectorform.moc"

#pragma once

#include "IInspector.h"

#include <QMap>
#include <QMessageBox>
#include <QModelIndex>
#include <QPointer>
#include <QStringList>
#include <QVector>

#include <functional>

class CAbstractGeneratedClass;
class CDatabasesModel;
class CDeviceList;
class CFormImportDatabase;
class CFormSqlSettings;
class CInspectorWidget;
class CPageItem;
class CStyle;
class QAbstractButton;
class QAction;
class QColor;
class QComboBox;
class QLabel;
class QSpinBox;
class QTableView;
struct CInspectorBindingRow;
class CInspectorForm;

// The docked property panel beside the live view: a row of section buttons over the pages of
// geometry, style, interaction, font, project settings and databases. Its fields follow the
// editor's current object through the binding processor, and every edit the author makes
// becomes an undo command.
class CInspector : public IInspector
{
    Q_OBJECT

public:
    // One question or notice for the author. Every message box of the panel goes through the
    // panel's prompt, so that a test can answer it.
    struct Prompt
    {
        QMessageBox::Icon icon = QMessageBox::Question;
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons = QMessageBox::Ok;
        // Captions of the buttons that carry their own, by button.
        QMap<QMessageBox::StandardButton, QString> captions;
    };
    using PromptFunction = std::function<QMessageBox::StandardButton(const Prompt&)>;

    CInspector(IEditor* editor, IInspector::Type type, QWidget* parent);
    ~CInspector() override;

    // The choice lists that only this panel offers.
    static void setupGroupLayoutBox(QComboBox* box);
    static void setupOrientationBox(QComboBox* box);
    static void setupWindow(QComboBox* box);
    static void setupFloatingBox(QComboBox* box);
    static void setupSwipeDirectionsBox(QComboBox* box);
    static void setupDarkModeBox(QComboBox* box);
    static void setupProjectOrientation(QComboBox* box);
    static void setupRatioFillMode(QComboBox* box);
    static void setupRatioHorizontalAlignment(QComboBox* box);
    static void setupRatioVerticalAlignment(QComboBox* box);
    static void setupRenderer(QComboBox* box);

    // The widget section's inspector, built on first call: an empty project shows no widget, and
    // the form's thousand controls are the larger part of the panel's start-up. The panel builds
    // it itself for the first current block; code that needs its controls sooner asks here.
    CInspectorWidget* widgetInspector();

    // Replaces the message boxes; a null function brings them back.
    void setPrompt(PromptFunction prompt);

    void setupPageListComboBox(QComboBox* box) const;
    void setupTargetDevice(QComboBox* box);
    void setupTargetDevice(QComboBox* box, const CDeviceList& devices);
    void setupDatabaseModel(QTableView* view);

    // The system-colour text with the swatch at (row, column) set to `color`; the cells not
    // edited keep their stored texts.
    QString systemColorsWith(int row, int column, const QColor& color) const;

    // Empties the player's folder of local databases after a question; a folder that is not
    // plainly the player's own is refused with a warning.
    void clearLocalDatabases(const QString& playerFolder);

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    // Tab visits the fields of the shown page in screen order, then leaves the panel.
    bool focusNextPrevChild(bool next) override;

public slots:
    // Section buttons and pages.
    void on_tbSettings_clicked();
    void on_tbGeometry_clicked();
    void on_tbStyle_clicked();
    void on_tbInteraction_clicked();
    void on_tbProject_clicked();
    void on_tbFont_clicked();
    void on_tbDatabases_clicked();
    void currentTabChanged(int index);
    void on_tbProjectSettings_clicked();
    void on_tbProjectAnimation_clicked();
    void on_tbProjectPublish_clicked();
    void on_tbProjectSensors_clicked();
    void on_tbProjectParse_clicked();
    void on_tbProjectFirebase_clicked();
    void on_mainTabWidget_tabBarClicked(int index);
    void updateTabsEnablement();
    void whenCurrentBaseChanged();
    void whenCurrentPagesContainerChanged();
    void whenCurrentPageChanged();
    void showHelp();

    // Bindings.
    void updateBaseToUiBindings();
    void updatePageItemToUiBindings();
    void updateBlockToUiBindings();
    void updateContainerToUiBindings();
    void updatePageToUiBindings();
    void whenControlTypeChanged(const QString& type);

    // Geometry.
    void onGeometryChanged();
    void setMarginEnabled();
    void setFixedWidth(bool checked);
    void setFixedHeight(bool checked);
    void groupLayoutChanged();
    void on_blockXPx_editingFinished();
    void on_blockYPx_editingFinished();
    void on_blockWidthPx_editingFinished();
    void on_blockHeightPx_editingFinished();
    void on_blockFixed_clicked();
    void whenGroupXChanged(float x);
    void whenGroupYChanged(float y);

    // Resets.
    void resetSettings();
    void resetDelegateButton(const QString& path);
    void resetPlaybackMenu();

    // Media slots.
    void on_stylePageItemBackgroundMedia_clicked();
    void on_stylePageItemMaskMedia_clicked();
    void on_stylePageItemOverlayMedia_clicked();
    void on_stylePageItemEffectMedia_clicked();
    void on_stylePageBackgroundMedia_clicked();
    void on_stylePageOverlayMedia_clicked();
    void on_magazineStyleSplashScreen_clicked();
    void on_magazineStyleSplashIcon_clicked();
    void on_pageIcon_clicked();
    void on_stylePageItemBackgroundMediaClear_clicked();
    void on_stylePageItemMaskMediaClear_clicked();
    void on_stylePageItemOverlayMediaClear_clicked();
    void on_stylePageItemEffectMediaClear_clicked();
    void on_stylePageBackgroundMediaClear_clicked();
    void on_stylePageOverlayMediaClear_clicked();
    void on_magazineStyleSplashScreenClear_clicked();
    void on_magazineStyleSplashIconClear_clicked();
    void on_pageIconClear_clicked();
    void on_takeScreenShot_clicked();

    // Project settings.
    void whenModelDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles);
    void whenModelReset(bool inProgress);
    void whenStructureChanged(const QString& path);
    void on_magazineTargetDevice_currentIndexChanged(const QString& text);
    void on_btnPortrait_clicked(bool checked);
    void on_btnLandscape_clicked(bool checked);
    void onMagazineGeometryChanged();
    void on_editor_isFirebaseAuthSigned_clicked(bool checked);
    void on_editor_firebaseUserId_editingFinished();
    void on_lineEditPasswordClose_editingFinished();
    void showExitPasswordState();
    void on_editor_firebaseUserName_editingFinished();
    void on_editor_firebaseUserEmail_editingFinished();
    void on_editor_firebaseUserPhone_editingFinished();
    void on_editor_firebaseUserProvider_editingFinished();
    void on_editor_firebaseDeviceToken_editingFinished();
    void on_editor_languageCode_currentTextChanged(const QString& text);
    void whenSystemFontChanged();

    // Databases.
    void updateDatabaseTab();
    void updateDatabsesView();
    void whenDatabaseCahnged();
    void onDatabaseNameEdited(QWidget* editor);
    void databaseViewMenu(const QPoint& pos);
    void showTableImportForm();
    void showSqlSettingsForm();
    void deleteDatabase();
    void on_databasesDownloadOnStartupCheckBox_stateChanged(int state);
    void on_databasesIsLocalCheckBox_stateChanged(int state);
    void on_databasesIsTranslation_stateChanged(int state);
    void on_databaseUpdateFromRemote_clicked();
    void on_interactionDisconnectDatabase_clicked();
    void on_pushButtonClearLocalDb_clicked();
    void on_pushButtonOpenDownloads_clicked();
    void on_blockDbReplacementPattern_textChanged();

    // System colours.
    void setupTableSystemColor();
    void on_tableSystemColor_cellClicked(int row, int column);
    void writeBackSystemColor(int row, int column, const QColor& color);

private:
    // A form field of a binding row, found once.
    struct Field
    {
        const CInspectorBindingRow* row = nullptr;
        QWidget* widget = nullptr;
        QObject* label = nullptr;
    };
    using Fields = QVector<Field>;

    void fillChoiceLists();
    // The start page list names every page: it is rebuilt at once while it shows, else when it
    // next shows, so that a page added or removed out of its sight costs no walk of the project.
    void pageListChanged();
    void refreshPageList();
    // The number fields of the form select their text when they get the focus.
    void selectNumbersOnFocus(QWidget* form);
    void connectForm();
    void resolveFields();
    // The panel's controls by name, from one walk; a name more than one control holds maps to null.
    using ControlsByName = QHash<QString, QWidget*>;
    Fields resolve(const CInspectorBindingRow* rows, int count, const ControlsByName& controls) const;

    void bindMagazineStyleUi();
    void bindMagazine();
    void bindUiToSelectedStyle();
    void bindUiToSelectedBase();
    void bindUiToSelectedBlocks();
    // Binds the show rows of `fields` whose index lies in [first, last] (all with -1).
    void bindShowRows(const Fields& fields, CAbstractGeneratedClass* object, int scope, int first = -1,
                      int last = -1, int flagsMask = 0, int flagsWanted = 0);

    void showPage(int index);
    QAbstractButton* tabButton(int index) const;

    // Pixel scale of the current page item: the project size times the enclosing groups' sizes.
    double pixelScale(const CPageItem* item, double size, bool horizontal) const;
    void pixelToRelative(QSpinBox* pixels, bool horizontal);
    void pixelToSize(QSpinBox* pixels, bool horizontal);

    QMessageBox::StandardButton ask(const Prompt& prompt);
    void clearStyleMedia(int index);
    void clearProjectStyleMedia(int index);

    void readRuntimeUser();
    void storeLineEdit(const QString& key);

    int selectedDatabaseRow() const;
    QVariant selectedDatabaseData(int role) const;
    void setDatabaseFlag(QWidget* box, int operation);
    void refreshDatabaseDetails();
    void showBlockDatabase();
    // Styles resolve system colours by name: they announce them again after the colours changed.
    void updateStylesSystemColors();

    CInspectorForm* m_ui = nullptr;
    CInspectorWidget* m_inspectorWidget = nullptr;
    QPointer<CFormImportDatabase> m_tableImportForm;
    QPointer<CFormSqlSettings> m_sqlSettingsForm;
    QMap<QString, QStringList> m_targetDevices;
    QPointer<CDatabasesModel> m_databasesModel;
    // The shown block's database binding: a new chart is bound, and its database listed, after
    // it is shown.
    QMetaObject::Connection m_blockDatabaseWatch;
    QAction* m_copyFileNameAction = nullptr;
    int m_blockTabIndex = 0;
    bool m_pageListStale = false;
    PromptFunction m_prompt;

    Fields m_projectStyleFields;
    Fields m_magazineFields;
    Fields m_styleFields;
    Fields m_fontFields;
    Fields m_pageItemFields;
    Fields m_pageFields;
    Fields m_blockFields;
    // The values onGeometryChanged last wrote, so that leaving a pixel field unedited writes nothing.
    int m_shownPixels[4] = {0, 0, 0, 0};
};

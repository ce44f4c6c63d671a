/*
 * Builds and drives the inspector panel, a form with seven tab pages whose controls are bound to
 * the project, the current page, its container and the selected block or group. The constructor
 * prepares the form first, filling lists and connecting controls, then binds and shows values, and
 * attaches the content model and project signals after that. Later the whenCurrent... methods
 * drive the panel: they renew the bindings for the new object, and a change of the current object
 * also resets which tabs and frames are usable. A block's own settings sit in a second form that
 * is built when first needed. The page last used with a block is kept in m_blockTabIndex, so that
 * selecting another kind of object in between does not lose it.
 */
#include "CInspector.h"

#include "CAnalytics.h"
#include "CBindingProcessor.h"
#include "CBlock.h"
#include "CEditorContentModel.h"
#include "CEditorProperties.h"
#include "CEditorUtils.h"
#include "CInspectorChoiceLists.h"
#include "CInspectorFit.h"
#include "CInspectorWidget.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CPageItem.h"
#include "CProject.h"
#include "CScreenFocusOrder.h"
#include "CStartupTimer.h"
#include "CStyleMagazine.h"
#include "IEditor.h"
#include "CInspectorForm.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QTimer>

#include <iterator>

namespace {

// A connection made by signature text: a misspelt one fails loudly in a debug build.
void connectBySignature(const QObject* sender, const char* signal, const QObject* receiver, const char* member)
{
    // The connect call stays outside the assertion because Q_ASSERT drops its expression in a
    // release build, and the connection would vanish with it.
    const bool connected = QObject::connect(sender, signal, receiver, member);
    Q_ASSERT(connected);
    Q_UNUSED(connected)
}

// Does nothing when no startup timer exists, so callers need not check whether startup is being
// measured.
void checkpoint(const char* text)
{
    if (CStartupTimer* timer = CStartupTimer::instance())
        timer->checkpoint(QString::fromLatin1(text));
}

// The interaction button's anchor follows the current object; see showHelp.
const IInspector::HelpPage helpAnchors[] = {
    {"pushButtonInfoControlsStyle", "widget.html#controls"},
    {"pushButtonInfoPlayBack", "widget.html#playback"},
    {"pushButtonInfoWidgetGeometry", "widget.html#geometry"},
    {"pushButtonInfoWidgetGeometryRotation", "widget.html#rotation"},
    {"pushButtonInfoPageScroll", "page.html#scroll"},
    {"pushButtonInfoWidgetStyle", "widget.html#style"},
    {"pushButtonInfoWidgetStyleBorder", "widget.html#border"},
    {"pushButtonInfoWidgetStyleBackground", "widget.html#background"},
    {"pushButtonInfoWidgetStyleMask", "widget.html#mask"},
    {"pushButtonInfoWidgetStyleOverlay", "widget.html#overlay"},
    {"pushButtonInfoWidgetStyleMargins", "widget.html#margins"},
    {"pushButtonInfoWidgetStyleBlur", "widget.html#blur"},
    {"pushButtonInfoPageBackground", "page.html#background"},
    {"pushButtonInfoPageOverlay", "page.html#overlay"},
    {"pushButtonInfoPageIcon", "page.html#scrollbar"},
    {"pushButtonInfoBlockGroupStyleScrollbar", "page.html#scrollbar"},
    {"pushButtonInfoWidgetInteraction", "widget.html#interaction"},
    {"pushButtonInfoProjectSettings", "project.html#settings"},
    {"pushButtonInfoProjectStatusBar", "project.html#status-bar"},
    {"pushButtonInfoProjectMouseTrail", "project.html#mouse-trail"},
    {"pushButtonInfoProjectPublish", "project.html#publish"},
    {"pushButtonInfoProjectInteraction", "project.html#interaction"},
    {"pushButtonInfoProjectNavBar", "project.html#navigation-bar"},
    {"pushButtonInfoProjectDownload", "project.html#download"},
    {"pushButtonInfoFullscreenAnimation", "project.html#default-animation"},
    {"pushButtonInfoPageAnimation", "project.html#page-animation"},
    {"pushButtonInfoProjectSensors", "project.html#sensors"},
    {"pushButtonInfoFont", "widget.html#font"},
    {"pushButtonInfoWidgetDb", "widget.html#database"},
    {"pushButtonInfoDb", "widget.html#database"},
    {"pushButtonInfoWidgetStyleShadow", "widget.html#shadow"},
};

// Pairs a fill function with the object name of the box it fills. The name is looked up at run
// time, so a box renamed in the form is passed over without a compile error.
struct ChoiceBox
{
    void (*fill)(QComboBox*);
    const char* box;
};

// The boxes the form leaves empty, in the order they are filled before anything is bound.
const ChoiceBox formChoiceBoxes[] = {
    {CEditorUtils::setupAlignComboBox, "blockRotationSnap"},
    {CEditorUtils::setupControlButtonImageAlign, "styleControlButtonImageAlign"},
    {CEditorUtils::setupAlignTextHorizontalComboBox, "styleFontBodyHorizontalAlignment"},
    {CEditorUtils::setupAlignTextVerticalComboBox, "styleFontBodyVerticalAlignment"},
    {CEditorUtils::setupPlacementsBox, "styleControlButtonImagePlace"},
    {CEditorUtils::setupBlendComboBox, "stylePageItemOverlayBlendMode"},
    {CEditorUtils::setupEasingTypesComboBox, "magazineStyleBlockResizeAnimation"},
    {CEditorUtils::setupVideoMaskComboBox, "magazineStylePageChangerVideoMaskType"},
    {CEditorUtils::setupWrapModeComboBox, "styleFontBodyWrapMode"},
    {CEditorUtils::setupFontWeightComboBox, "styleFontBodyWeight"},
    {CEditorUtils::setupFontWeightComboBox, "magazineStyleFontTitleLargeWeight"},
    {CEditorUtils::setupFontWeightComboBox, "magazineStyleFontTitleWeight"},
    {CEditorUtils::setupFontWeightComboBox, "magazineStyleFontParagraphWeight"},
    {CEditorUtils::setupFontWeightComboBox, "magazineStyleFontParagraphSerifWeight"},
    {CEditorUtils::setupFontWeightComboBox, "magazineStyleFontLinkWeight"},
    {CEditorUtils::setupFontWeightComboBox, "magazineStyleFontSecondaryWeight"},
    {CEditorUtils::setupFontWeightComboBox, "magazineStyleFontCaptionWeight"},
    {CEditorUtils::setupFontWeightComboBox, "magazineStyleFontActionWeight"},
    {CEditorUtils::setupSystemFontComboBox, "styleFontSystemFont"},
    {CEditorUtils::setupFontCapitalizationComboBox, "styleFontBodyCapitalization"},
    {CEditorUtils::setupControls3DComboBox, "stylePageItemControls"},
    {CEditorUtils::setupGradientTypeComboBox, "stylePageItemGradientType"},
    {CEditorUtils::setupElideModeComboBox, "styleFontBodyElide"},
    {CEditorUtils::setupFontSizeModeComboBox, "styleFontBodyFontSizeMode"},
    {CEditorUtils::setupFillModeComboBox, "stylePageItemBackgroundFillMode"},
    {CEditorUtils::setupFillModeComboBox, "stylePageItemEffectFillMode"},
    {CEditorUtils::setupFillModeComboBox, "stylePageItemMaskFillMode"},
    {CEditorUtils::setupFillModeComboBox, "stylePageItemOverlayFillMode"},
    {CEditorUtils::setupFillModeComboBox, "stylePageOverlayFillMode"},
    {CEditorUtils::setupFillModeComboBox, "stylePageBackgroundFillMode"},
};

// Milliseconds between a page switch and the repaint of the tab buttons' frame.
constexpr int tabRepaintDelay = 50;
// Milliseconds between a number field getting the focus and its text being selected. A mouse press
// gives focus first and places the cursor afterwards, so selecting at once would be undone by the
// same click.
constexpr int selectAllDelay = 5;

} // namespace

// The editor must not be null, since its content model is asked for directly. The magazine, the
// project and the content model may each be null; the connections to a missing one are then left
// out.
CInspector::CInspector(IEditor* editor, IInspector::Type type, QWidget* parent)
    : IInspector(editor, type, parent), m_ui(new CInspectorForm)
{
    checkpoint("Inspector constructor called");
    m_ui->setupUi(this);
    checkpoint("Inspector form constructed");
    // The click is passed on to the tab button instead of switching the page here, so both buttons
    // take the same route.
    connect(m_ui->pushButtonDatabaseConnection, &QAbstractButton::clicked, m_ui->tbDatabases,
            &QAbstractButton::click);
    // A panel made inside one of the window's frames stays docked there; any other is a tool window.
    if (!parent || parent->isWindow())
        setWindowFlags(Qt::Tool);
    resolveFields();
    // Lists are filled before any binding below, because a combo box can select only an entry it
    // already holds.
    fillChoiceLists();
    connectForm();
    CInspectorFit::fitToWidth(this);
    CScreenFocusOrder::letTabLeaveTextAreas(this);

    // Five of these are clear buttons that connectForm has just tied to their image buttons.
    // Hiding them after that and before the bindings matters: an image that arrives with a bound
    // value shows its clear button again, whereas hiding later would cover it up.
    const QWidget* hidden[] = {m_ui->pageIconClear,
                               m_ui->stylePageBackgroundMediaClear,
                               m_ui->stylePageOverlayMediaClear,
                               m_ui->magazineStyleSplashScreenClear,
                               m_ui->magazineStyleSplashIconClear,
                               m_ui->magazineUsePageImageCache,
                               m_ui->magazineStyleSystemColors};
    for (const QWidget* widget : hidden)
        const_cast<QWidget*>(widget)->hide();

    for (QDoubleSpinBox* field : {m_ui->blockX, m_ui->blockY, m_ui->blockWidth, m_ui->blockHeight})
        connectBySignature(field, SIGNAL(valueChanged(double)), this, SLOT(onGeometryChanged()));
    for (QAbstractButton* anchor :
         {m_ui->blockAnchorTop, m_ui->blockAnchorBottom, m_ui->blockAnchorRight, m_ui->blockAnchorLeft})
        connectBySignature(anchor, SIGNAL(toggled(bool)), this, SLOT(setMarginEnabled()));
    connectBySignature(m_ui->blockFixedWidth, SIGNAL(toggled(bool)), this, SLOT(setFixedWidth(bool)));
    connectBySignature(m_ui->blockFixedHeight, SIGNAL(toggled(bool)), this, SLOT(setFixedHeight(bool)));
    // Six layout controls of different value types lead to one slot without arguments. Connecting
    // by signature text allows this, as a slot may take fewer arguments than the signal carries.
    connectBySignature(m_ui->groupLayout, SIGNAL(currentIndexChanged(int)), this, SLOT(groupLayoutChanged()));
    connectBySignature(m_ui->layoutOrientation, SIGNAL(currentIndexChanged(int)), this, SLOT(groupLayoutChanged()));
    connectBySignature(m_ui->layoutSpacing, SIGNAL(valueChanged(double)), this, SLOT(groupLayoutChanged()));
    connectBySignature(m_ui->layoutGrid, SIGNAL(valueChanged(int)), this, SLOT(groupLayoutChanged()));
    connectBySignature(m_ui->fitContainer, SIGNAL(toggled(bool)), this, SLOT(groupLayoutChanged()));
    connectBySignature(m_ui->layoutOnlyVisible, SIGNAL(toggled(bool)), this, SLOT(groupLayoutChanged()));
    // Connected before bindMagazine, so a bound size that differs from the number in the box runs
    // the slot during binding. A spin box emits nothing when it is given the value it already has,
    // so the constructor also calls the slot once by hand afterwards.
    connectBySignature(m_ui->magazineWidth, SIGNAL(valueChanged(int)), this, SLOT(onMagazineGeometryChanged()));
    connectBySignature(m_ui->magazineHeight, SIGNAL(valueChanged(int)), this, SLOT(onMagazineGeometryChanged()));

    if (CMagazine* projectMagazine = magazine()) {
        CStyleMagazine* style = projectMagazine->styleMagazine();
        // Qt runs slots in the order they were connected, so the colour table is refreshed before
        // the styles are.
        connect(style, &CStyleMagazine::systemColorsChanged, this, &CInspector::setupTableSystemColor);
        // Undo, redo and opening a project change the colours too, not only the table's edits.
        connect(style, &CStyleMagazine::systemColorsChanged, this, &CInspector::updateStylesSystemColors);
        // The signal reports later changes only, so the present state is shown by the direct call
        // that follows.
        connect(projectMagazine, &CMagazine::applicationPasswordHashChanged, this, &CInspector::showExitPasswordState);
        showExitPasswordState();
    }
    connectBySignature(m_ui->styleFontSystemFont, SIGNAL(currentIndexChanged(int)), this,
                       SLOT(whenSystemFontChanged()));

    setupDatabaseModel(m_ui->databasesTableView);
    connectBySignature(m_ui->databaseRemoveButton, SIGNAL(clicked()), this, SLOT(deleteDatabase()));
    m_ui->frameDatabaseSourceFile->hide();

    bindMagazineStyleUi();
    bindMagazine();
    // The form checks portrait whatever the project's size: the buttons follow the bound size.
    onMagazineGeometryChanged();
    bindUiToSelectedStyle();
    bindUiToSelectedBase();
    bindUiToSelectedBlocks();

    // A block current already shows its settings at once.
    if (currentBlock())
        widgetInspector();
    // Repeats by hand much of what whenCurrentBaseChanged does: an object may already be current
    // when the panel is made, and no change notice would come for it.
    updateTabsEnablement();
    updateBaseToUiBindings();
    if (currentBlock())
        updateBlockToUiBindings();
    updateContainerToUiBindings();
    updatePageToUiBindings();

    // Connected after the first bindings, so whatever the model emits while the form is being
    // filled does not reach the slot.
    if (CEditorContentModel* model = m_editor->contentModel()) {
        connectBySignature(model, SIGNAL(dataChanged(QModelIndex,QModelIndex,QVector<int>)), this,
                           SLOT(whenModelDataChanged(QModelIndex,QModelIndex,QVector<int>)));
    }
    if (CProject* openProject = project())
        connectBySignature(openProject, SIGNAL(structureChanged(QString)), this, SLOT(whenStructureChanged(QString)));
    if (CEditorContentModel* model = m_editor->contentModel())
        connectBySignature(model, SIGNAL(resetInProgressChanged(bool)), this, SLOT(whenModelReset(bool)));

    // Reaches the spin boxes that exist now; the widget inspector does the same for its own when
    // it is built later. If it was built above, its boxes are visited twice without effect, since
    // Qt keeps a single entry for a filter object installed again.
    selectNumbersOnFocus(this);

    // The casts give the braced list a single element type, which the loop needs to deduce it.
    for (QAbstractButton* reset : {static_cast<QAbstractButton*>(m_ui->pushButtonResetWidgetGeometry),
                                   static_cast<QAbstractButton*>(m_ui->pushButtonResetWidgetStyle),
                                   static_cast<QAbstractButton*>(m_ui->pushButtonResetWidgetInteraction),
                                   static_cast<QAbstractButton*>(m_ui->pushButtonResetFont)})
        connect(reset, &QAbstractButton::clicked, this, &CInspector::resetSettings);
    for (const HelpPage& help : helpAnchors) {
        // The table's name serves twice: here it finds the button, and in showHelp the sender's
        // object name finds the page to open. A name without a button in the form is skipped.
        if (auto* button = findChild<QAbstractButton*>(QLatin1String(help.name)))
            connect(button, &QAbstractButton::clicked, this, &CInspector::showHelp);
    }
    checkpoint("Inspector constructor finished");

    setupTableSystemColor();
    readRuntimeUser();
}

CInspector::~CInspector()
{
    // The form object merely holds pointers to the controls; the controls are children of the
    // panel and go with it.
    delete m_ui;
}

// Builds the form for block settings on the first call and returns the same one afterwards.
// Callers that ignore the result use it to make sure the form exists. It needs tabWidgetFrame as
// parent, so setupUi must have run.
CInspectorWidget* CInspector::widgetInspector()
{
    if (m_inspectorWidget)
        return m_inspectorWidget;
    // Made in its place: moving a form of this size under another parent restyles every control.
    m_inspectorWidget = new CInspectorWidget(m_editor, inspectorType(), m_ui->tabWidgetFrame);
    connect(m_inspectorWidget, &CInspectorWidget::controlType, this, &CInspector::whenControlTypeChanged);
    connect(m_inspectorWidget, &CInspectorWidget::resetWidget, this, &CInspector::resetSettings);
    connect(m_inspectorWidget, &CInspectorWidget::openFontTab, this, &CInspector::on_tbFont_clicked);
    // These two requests are answered by clicking buttons the panel already has: the first opens
    // the SQL settings form through connectForm's connection, the second goes to the databases tab
    // button. A click() on a disabled button does nothing, so the button's enabled state also
    // governs the request.
    connect(m_inspectorWidget, &CInspectorWidget::openDatabaseConnection, m_ui->interactionOpenDatabase,
            &QAbstractButton::click);
    connect(m_inspectorWidget, &CInspectorWidget::openDatabase, m_ui->tbDatabases, &QAbstractButton::click);
    CInspectorFit::fitToWidth(m_inspectorWidget);
    selectNumbersOnFocus(m_inspectorWidget);
    m_ui->verticalLayout_11->addWidget(m_inspectorWidget);
    return m_inspectorWidget;
}

void CInspector::selectNumbersOnFocus(QWidget* form)
{
    const QList<QAbstractSpinBox*> spinBoxes = form->findChildren<QAbstractSpinBox*>();
    for (QAbstractSpinBox* spinBox : spinBoxes) {
        const char* className = spinBox->metaObject()->className();
        // Compares the exact class name instead of casting, so date and time editors and spin box
        // subclasses that declare Q_OBJECT are left out, although they too derive from
        // QAbstractSpinBox.
        if (qstrcmp(className, "QSpinBox") == 0 || qstrcmp(className, "QDoubleSpinBox") == 0)
            spinBox->installEventFilter(this);
    }
}

// This and the setup methods after it differ only in the list they name; the entries themselves
// come from CInspectorChoiceLists.
void CInspector::setupGroupLayoutBox(QComboBox* box) { CInspectorChoiceLists::fill(box, CInspectorChoiceLists::GroupLayoutBox); }
void CInspector::setupOrientationBox(QComboBox* box) { CInspectorChoiceLists::fill(box, CInspectorChoiceLists::OrientationBox); }
void CInspector::setupWindow(QComboBox* box) { CInspectorChoiceLists::fill(box, CInspectorChoiceLists::Window); }
void CInspector::setupFloatingBox(QComboBox* box) { CInspectorChoiceLists::fill(box, CInspectorChoiceLists::FloatingBox); }
void CInspector::setupSwipeDirectionsBox(QComboBox* box)
{
    CInspectorChoiceLists::fill(box, CInspectorChoiceLists::SwipeDirectionsBox);
}
void CInspector::setupDarkModeBox(QComboBox* box) { CInspectorChoiceLists::fill(box, CInspectorChoiceLists::DarkModeBox); }
void CInspector::setupProjectOrientation(QComboBox* box)
{
    CInspectorChoiceLists::fill(box, CInspectorChoiceLists::ProjectOrientation);
}
void CInspector::setupRatioFillMode(QComboBox* box) { CInspectorChoiceLists::fill(box, CInspectorChoiceLists::RatioFillMode); }
void CInspector::setupRatioHorizontalAlignment(QComboBox* box)
{
    CInspectorChoiceLists::fill(box, CInspectorChoiceLists::RatioHorizontalAlignment);
}
void CInspector::setupRatioVerticalAlignment(QComboBox* box)
{
    CInspectorChoiceLists::fill(box, CInspectorChoiceLists::RatioVerticalAlignment);
}
void CInspector::setupRenderer(QComboBox* box) { CInspectorChoiceLists::fill(box, CInspectorChoiceLists::Renderer); }

// Replaces the message box that ask would open; an empty function brings the box back.
void CInspector::setPrompt(PromptFunction prompt) { m_prompt = std::move(prompt); }

// Gives the answer of the function set by setPrompt, if there is one. Otherwise it opens a modal
// box and blocks until the user closes it.
QMessageBox::StandardButton CInspector::ask(const Prompt& prompt)
{
    if (m_prompt)
        return m_prompt(prompt);
    QMessageBox box(prompt.icon, prompt.title, prompt.text, prompt.buttons);
    // A caption for a button the prompt does not offer is ignored: with Yes and No offered, a
    // caption for Cancel finds no button and is skipped.
    for (auto it = prompt.captions.cbegin(); it != prompt.captions.cend(); ++it) {
        if (QAbstractButton* button = box.button(it.key()))
            button->setText(it.value());
    }
    // The box holds standard buttons only, and for those exec() returns the button's own value,
    // which makes the cast valid.
    return QMessageBox::StandardButton(box.exec());
}

void CInspector::fillChoiceLists()
{
    for (const ChoiceBox& choice : formChoiceBoxes) {
        if (auto* box = findChild<QComboBox*>(QLatin1String(choice.box)))
            choice.fill(box);
    }
    setupGroupLayoutBox(m_ui->groupLayout);
    setupOrientationBox(m_ui->layoutOrientation);
    setupPageListComboBox(m_ui->magazineStartPageId);
    // Lets eventFilter refresh the page list whenever the box comes into view, since the list
    // filled here can go out of date as pages change.
    m_ui->magazineStartPageId->installEventFilter(this);
    setupWindow(m_ui->magazineWindow);
}

void CInspector::connectForm()
{
    connect(m_ui->pageIcon, &CIconedButton::haveImageChanged, m_ui->pageIconClear, &QWidget::setVisible);
    connect(m_ui->stylePageBackgroundMedia, &CIconedButton::haveImageChanged, m_ui->stylePageBackgroundMediaClear,
            &QWidget::setVisible);
    connect(m_ui->stylePageOverlayMedia, &CIconedButton::haveImageChanged, m_ui->stylePageOverlayMediaClear,
            &QWidget::setVisible);
    connect(m_ui->magazineStyleSplashScreen, &CIconedButton::haveImageChanged, m_ui->magazineStyleSplashScreenClear,
            &QWidget::setVisible);
    connect(m_ui->magazineStyleSplashIcon, &CIconedButton::haveImageChanged, m_ui->magazineStyleSplashIconClear,
            &QWidget::setVisible);

    connectBySignature(m_ui->interactionAddDatabase, SIGNAL(clicked()), this, SLOT(showTableImportForm()));
    connectBySignature(m_ui->interactionOpenDatabase, SIGNAL(clicked()), this, SLOT(showSqlSettingsForm()));
    connectBySignature(m_ui->interactionSqlDesigner, SIGNAL(clicked()), this, SLOT(showSqlSettingsForm()));
    // Listens to the tab widget and not to the buttons, so the checked button and the remembered
    // page follow a switch whatever caused it.
    connectBySignature(m_ui->mainTabWidget, SIGNAL(currentChanged(int)), this, SLOT(currentTabChanged(int)));
}

// ---- pages ----

QAbstractButton* CInspector::tabButton(int index) const
{
    // The order here is the page numbering used by showPage, the tab button slots and the array in
    // currentTabChanged; a page added or moved must change in all of them. An index outside 0 to
    // 6, such as -1, gives null.
    QAbstractButton* const buttons[] = {m_ui->tbSettings, m_ui->tbGeometry, m_ui->tbStyle,   m_ui->tbInteraction,
                                        m_ui->tbProject,  m_ui->tbFont,     m_ui->tbDatabases};
    return index >= 0 && index < int(std::size(buttons)) ? buttons[index] : nullptr;
}

void CInspector::showPage(int index)
{
    // Returning early also avoids a needless delayed repaint when the wanted page is already open.
    if (m_ui->mainTabWidget->currentIndex() == index)
        return;
    // This emits currentChanged, so currentTabChanged has checked the matching button and, for a
    // block, remembered the page before the next line runs.
    m_ui->mainTabWidget->setCurrentIndex(index);
    // The frame is the timer's context object, so the repaint is dropped if the frame is destroyed
    // before the delay ends. The empty qOverload picks the update() that takes no arguments.
    QTimer::singleShot(tabRepaintDelay, m_ui->frameTabsButtons, qOverload<>(&QWidget::update));
}

bool CInspector::focusNextPrevChild(bool next)
{
    // Tab moves among the fields of the open page. When the move reports failure, the base class
    // handles the key as usual.
    const QList<QWidget*> order = CScreenFocusOrder::fields(m_ui->mainTabWidget->currentWidget());
    return CScreenFocusOrder::move(this, order, next) || IInspector::focusNextPrevChild(next);
}

void CInspector::on_tbSettings_clicked() { showPage(0); }
void CInspector::on_tbGeometry_clicked() { showPage(1); }
void CInspector::on_tbStyle_clicked() { showPage(2); }
void CInspector::on_tbInteraction_clicked() { showPage(3); }
void CInspector::on_tbProject_clicked() { showPage(4); }
void CInspector::on_tbFont_clicked() { showPage(5); }
void CInspector::on_tbDatabases_clicked() { showPage(6); }

void CInspector::currentTabChanged(int index)
{
    Q_UNUSED(index)
    const QWidget* pages[] = {m_ui->tabWidget,       m_ui->tabWidgetGeometry, m_ui->tabWidgetFill,
                              m_ui->tabWidgetInteraction, m_ui->tabPresentation, m_ui->tabFont,
                              m_ui->tabDatabases};
    const QWidget* current = m_ui->mainTabWidget->currentWidget();
    for (int page = 0; page < int(std::size(pages)); ++page) {
        // The button is found by comparing page widgets, not by the signal's index, so it matches
        // the page actually shown. The index passed to tabButton stays within its array, so its
        // result is not null here.
        if (pages[page] == current)
            tabButton(page)->setChecked(true);
    }
    // Remembered for blocks only. With a block on page 5, selecting a document page opens page 2
    // without recording it, and selecting a block again returns to page 5.
    if (currentBlock())
        m_blockTabIndex = m_ui->mainTabWidget->currentIndex();
}

void CInspector::on_tbProjectSettings_clicked() { m_ui->tabWidgetProject->setCurrentWidget(m_ui->tabProjectSettings); }
void CInspector::on_tbProjectAnimation_clicked() { m_ui->tabWidgetProject->setCurrentWidget(m_ui->tabProjectAnimation); }
void CInspector::on_tbProjectPublish_clicked() { m_ui->tabWidgetProject->setCurrentWidget(m_ui->tabProjectPublish); }
void CInspector::on_tbProjectSensors_clicked() { m_ui->tabWidgetProject->setCurrentWidget(m_ui->tabProjectSensors); }
void CInspector::on_tbProjectParse_clicked() { m_ui->tabWidgetProject->setCurrentWidget(m_ui->tabProjectParse); }
void CInspector::on_tbProjectFirebase_clicked() { m_ui->tabWidgetProject->setCurrentWidget(m_ui->tabProjectFirebase); }

void CInspector::on_mainTabWidget_tabBarClicked(int index)
{
    // Runs for clicks on the tab bar itself; switches made through showPage do not come here. The
    // cast requires the tab order to match the order of IInspector::Type.
    CAnalytics::sendAppview(QStringLiteral("I_") + IInspector::inspectorName(IInspector::Type(index)), QString(),
                            QString());
}

// Works in two passes: general rules by object kind first, then a branch that picks the page and
// refines some frames. The branch must come second, because it overrides values set by the first
// pass.
void CInspector::updateTabsEnablement()
{
    CBase* base = currentBase();
    // A kind of -1 stands for no current object.
    const int kind = base ? int(base->objectType()) : -1;
    const bool isProject = kind == CEnums::ObjectTypeProject;
    const bool isPage = kind == CEnums::ObjectTypePage;
    const bool isGroup = kind == CEnums::ObjectTypeGroup;
    const bool isBlock = kind == CEnums::ObjectTypeBlock;
    const bool isItem = isGroup || isBlock;
    // Looks at the selection and not at the current object, so it holds as soon as path "0" is
    // among the selected ones. It also takes precedence over the object's kind when the page is
    // chosen below.
    const bool isMaster = selectedPaths().contains(QStringLiteral("0"));

    m_ui->tbSettings->setEnabled(isItem);
    m_ui->tbGeometry->setEnabled(isItem);
    m_ui->tbStyle->setEnabled((isPage || isItem) && !isMaster);
    m_ui->tbInteraction->setEnabled(isPage || isItem);
    m_ui->tbFont->setEnabled(isBlock);

    m_ui->frameGroupLayout->setVisible(isGroup);
    m_ui->frameDatabaseConnection->setVisible(!isGroup);
    m_ui->frameControlsStyle->setVisible(!isGroup);
    m_ui->framePlaybackStyle->setVisible(!isGroup);
    m_ui->tabWidgetFrame->setVisible(isBlock);
    m_ui->frameWidgetDatabase->setEnabled(isBlock);

    if (isMaster) {
        showPage(6);
    } else if (isBlock) {
        // Delegate types that keep the playback frame, which the first pass showed for anything
        // but a group. Type 4 keeps it; type 5 is not listed and hides it.
        static const int playbackKinds[] = {1, 2, 4, 6, 7, 11, 16, 18};
        const int delegate = int(static_cast<CBlock*>(base)->delegateType());
        m_ui->framePlaybackStyle->setVisible(std::find(std::begin(playbackKinds), std::end(playbackKinds), delegate)
                                             != std::end(playbackKinds));
        m_ui->frameControlsStyle->setVisible(delegate == CBlock::DelegateControls);
        const CEditorProperties* settings = m_editor->properties();
        const bool compatibility = settings && settings->mobileOSCompatibilityMode();
        // Needs compatibility mode and a delegate type from 3 to 5; missing settings count as the
        // mode being off.
        m_ui->frameWebViewMessage->setVisible(compatibility && delegate >= 3 && delegate <= 5);
        showPage(m_blockTabIndex);
    } else if (isPage) {
        showPage(2);
    } else if (isProject) {
        showPage(4);
    } else if (isGroup) {
        // A group opens no page of its own, so the page already shown stays. Its fixed settings
        // can be edited only while the group itself is not fixed, and the web view message an
        // earlier block may have left is taken away.
        m_ui->frameBlockFixedSettings->setEnabled(!static_cast<CPageItem*>(base)->isFixed());
        m_ui->frameWebViewMessage->hide();
    }

    m_ui->frameStyleBlock->setVisible(isItem);
    m_ui->frameStyleBlockImages->setVisible(isItem);
    m_ui->interactionBlockOptionsFrame->setVisible(isItem);
    for (QWidget* pageFrame : {static_cast<QWidget*>(m_ui->pageStatic), static_cast<QWidget*>(m_ui->pageSoftStatic),
                               static_cast<QWidget*>(m_ui->frameStylePageIcon),
                               static_cast<QWidget*>(m_ui->frameStylePageBackground),
                               static_cast<QWidget*>(m_ui->frameStylePageOverlay)})
        pageFrame->setVisible(isPage);
    m_ui->frameStyleBlockGroupScrollbar->setVisible(isGroup);
    m_ui->frameBlockGroupGeometry->setVisible(isGroup);
    m_ui->frameBlockGeometry->setVisible(isItem);
    // The interaction tab is open to pages as well, but its reset button is offered for groups and
    // blocks only.
    m_ui->pushButtonResetWidgetInteraction->setVisible(isItem);
}

void CInspector::whenCurrentBaseChanged()
{
    // Only a block shows the widget inspector: it is built for the first one.
    if (currentBlock())
        widgetInspector();
    // Once built, the widget inspector is told of every change, including those to objects that
    // are not blocks.
    if (m_inspectorWidget)
        m_inspectorWidget->whenCurrentBaseChanged();
    updateTabsEnablement();
    updateBaseToUiBindings();
    updatePageItemToUiBindings();
    if (currentBlock())
        updateBlockToUiBindings();
    updateDatabaseTab();
    if (currentPageItem())
        onGeometryChanged();
    // The old watch is dropped first; otherwise the previous block would go on refreshing the
    // database display. Disconnecting an empty handle does no harm, and when the new object is not
    // a block no watch remains.
    disconnect(m_blockDatabaseWatch);
    if (CBlock* block = currentBlock())
        m_blockDatabaseWatch = connect(block, &CBlockProperties::databaseChanged, this, &CInspector::showBlockDatabase);
    // Looking at a block only names its database: what the connection roads settle when a
    // database is given (its field, its row) is no change of the author's at a later look.
    if (CBase* base = currentBase(); base && base->objectType() == CEnums::ObjectTypeBlock)
        showBlockDatabase();
}

void CInspector::whenCurrentPagesContainerChanged() { updateContainerToUiBindings(); }

void CInspector::whenCurrentPageChanged() { updatePageToUiBindings(); }

bool CInspector::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched == m_ui->magazineStartPageId)
        refreshPageList();
    if (event->type() == QEvent::FocusIn) {
        // The spin box is the timer's context object, so nothing is called if it is destroyed
        // within the delay.
        if (auto* spinBox = qobject_cast<QAbstractSpinBox*>(watched))
            QTimer::singleShot(selectAllDelay, spinBox, &QAbstractSpinBox::selectAll);
    }
    // The base filter returns false, so the control still receives the event; this method only
    // reacts alongside it.
    return QObject::eventFilter(watched, event);
}

void CInspector::showHelp()
{
    // The button is known by its object name alone, which is why this must run from a signal;
    // called directly, the name is empty.
    const QString name = sender() ? sender()->objectName() : QString();
    QString anchor = helpPath(std::begin(helpAnchors), std::end(helpAnchors), name);
    // The table holds one fixed anchor for each button, and for this one it is
    // widget.html#interaction. While a page is current it is replaced by the page's own section.
    if (name == QLatin1String("pushButtonInfoWidgetInteraction") && currentBase()
        && currentBase()->objectType() == CEnums::ObjectTypePage)
        anchor = QStringLiteral("page.html#interaction");
    showApiHelp(anchor);
}

/*
 * Runs the inspector panel for the settings that belong to one kind of block. Two tables drive it:
 * CWidgetPageTable gives the page, the locked controls and the height cap for a kind, and
 * CWidgetBindingTable pairs controls with properties of the block's delegate. The constructor
 * fills the choice lists, binds the controls towards the selected blocks and then shows the
 * current block. Each later change of selection runs updateBlockTab and then
 * updateBlockToUiBindings, after letting go of the previous recorder. The order of the connections
 * in the constructor matters, since a handler connected too early would take the panel's own
 * filling for an edit.
 */
#include "CInspectorWidget.h"

#include "CAnimationDelegate.h"
#include "CAppPaths.h"
#include "CBindingProcessor.h"
#include "CBlock.h"
#include "CBlockProcessor.h"
#include "CCameraDelegate.h"
#include "CChartModel.h"
#include "CColorWidget.h"
#include "CComponentDelegate.h"
#include "CEditorUtils.h"
#include "CIconedButton.h"
#include "CMapModelEditor.h"
#include "CScreenFocusOrder.h"
#include "CTableDelegate.h"
#include "CTableView.h"
#include "CWebAddressNote.h"
#include "CWebDelegate.h"
#include "CWidgetBindingTable.h"
#include "CWidgetPageTable.h"
#include "IEditor.h"
#include "InspectorWidgetHelpers.h"
#include "ui_CInspectorWidget.h"

#include <QResizeEvent>
#include <QAction>
#include <QCameraInfo>
#include <QCloseEvent>
#include <QDir>
#include <QHeaderView>
#include <QLayout>
#include <QSignalBlocker>
#include <iterator>
#include <memory>

using InspectorWidgetHelpers::checkConnection;
using InspectorWidgetHelpers::delegateOf;

namespace {

// The order here is the order of the list. The negative entry is the one that reads "Default"; the
// others show their own number.
const int frameRates[] = {-1, 1, 10, 24, 25, 30, 50, 60};

// QT_TRANSLATE_NOOP3 only marks the texts for translation and leaves them untranslated here. Its
// context has to stay the same as the "CInspectorWidget" that the setup functions hand to
// fillChoiceBox.
const CEditorUtils::ChoiceItem orientationItems[] = {
    {QT_TRANSLATE_NOOP3("CInspectorWidget", "Horizontal", "ListView orientations"), 1, nullptr},
    {QT_TRANSLATE_NOOP3("CInspectorWidget", "Vertical", "ListView orientations"), 2, nullptr},
};

// These entries are told apart by their text key; the number is 0 in all four rows and
// distinguishes nothing.
const CEditorUtils::ChoiceItem mapTypeItems[] = {
    {QT_TRANSLATE_NOOP3("CInspectorWidget", "Roadmap", "Map type"), 0, "roadmap"},
    {QT_TRANSLATE_NOOP3("CInspectorWidget", "Satellite", "Map type"), 0, "satellite"},
    {QT_TRANSLATE_NOOP3("CInspectorWidget", "Hybrid", "Map type"), 0, "hybrid"},
    {QT_TRANSLATE_NOOP3("CInspectorWidget", "Terrain", "Map type"), 0, "terrain"},
};

// The numbers do not follow the list order (64, 1, 32, 2), so a row's position must not be used in
// place of its value.
const CEditorUtils::ChoiceItem legendAlignmentItems[] = {
    {QT_TRANSLATE_NOOP3("CInspectorWidget", "Bottom", "Legend alignment"), 64, nullptr},
    {QT_TRANSLATE_NOOP3("CInspectorWidget", "Left", "Legend alignment"), 1, nullptr},
    {QT_TRANSLATE_NOOP3("CInspectorWidget", "Top", "Legend alignment"), 32, nullptr},
    {QT_TRANSLATE_NOOP3("CInspectorWidget", "Right", "Legend alignment"), 2, nullptr},
};

const CEditorUtils::ChoiceItem calendarEventFillItems[] = {
    {QT_TRANSLATE_NOOP3("CInspectorWidget", "Solid", "CalendarEventFill"), 0, nullptr},
    {QT_TRANSLATE_NOOP3("CInspectorWidget", "Border", "CalendarEventFill"), 1, nullptr},
    {QT_TRANSLATE_NOOP3("CInspectorWidget", "Dot", "CalendarEventFill"), 2, nullptr},
};

using HelpPage = IInspector::HelpPage;

// The names are object names from the form, used twice: the constructor finds and connects the
// buttons by them, and the click handler looks the page up by them. Renaming a button in the form
// means renaming it here as well.
const HelpPage helpButtons[] = {
    {"pushButtonInfoImageStyle", "widget/image.html#style"},
    {"pushButtonInfoImageSettings", "widget/image.html#settings"},
    {"pushButtonInfoImageLabels", "widget/image.html#labels"},
    {"pushButtonInfoMapCustomAPI", "widget/map.html"},
    {"pushButtonInfoMapIframe", "widget/map.html"},
    {"pushButtonInfoAudioEq", "widget/audio.html#equalizer"},
    {"pushButtonInfoDioramaMask", "widget/diorama.html#mask"},
    {"pushButtonInfoTableItem", "widget/table.html#item"},
    {"pushButtonInfoTableTemplates", "widget/table.html"},
    {"pushButtonInfoCalendarColors", "widget/calendar.html#colors"},
};

// The header's help button names the page of the widget kind shown.
const HelpPage helpPages[] = {
    {"articleDelegate", "widget/text.html"},       {"galleryDelegate", "widget/image.html"},
    {"webDelegate", "widget/web.html"},            {"googleMapDelegate", "widget/map.html"},
    {"youTubeDelegate", "widget/youtube.html"},    {"videoDelegate", "widget/video.html"},
    {"animationDelegate", "widget/animation.html"}, {"model3dDelegate", "widget/3d-model.html"},
    {"chartsDelegate", "widget/chart.html"},       {"cameraDelegate", "widget/camera.html"},
    {"audioDelegate", "widget/audio.html"},        {"dioramaDelegate", "widget/diorama.html"},
    {"tableDelegate", "widget/table.html"},        {"controlsDelegate", "widget/form.html"},
    {"calendarDelegate", "widget/calendar.html"},  {"recordDelegate", "widget/record.html"},
};

// Works in both directions, so the same call with locked set to false releases the control. A null
// widget is accepted because the names in the page table may find no control.
void setLocked(QWidget* widget, CWidgetPageTable::Lock lock, bool locked)
{
    if (!widget)
        return;
    switch (lock) {
    case CWidgetPageTable::Disabled:
        widget->setEnabled(!locked);
        break;
    case CWidgetPageTable::ReadOnlyDark:
        // Unlocking clears the widget's whole own style sheet, not just the background, so a
        // control locked this way cannot keep other styling there. The case then goes on to set
        // readOnly too.
        widget->setStyleSheet(locked ? QStringLiteral("background-color:#555;") : QString());
        Q_FALLTHROUGH();
    case CWidgetPageTable::ReadOnly:
        // Set by property name because the controls are of different classes. On a class without a
        // readOnly property, Qt merely stores a dynamic property and the control stays editable.
        widget->setProperty("readOnly", locked);
        break;
    }
}

} // namespace

// The steps depend on each other: lists are filled before their handlers are connected, controls
// are bound before the first block is shown, and the handlers that write on their own come last.
// Move a connection only after checking which signals the steps in between send out.
CInspectorWidget::CInspectorWidget(IEditor* editor, IInspector::Type type, QWidget* parent)
    : IInspector(editor, type, parent)
{
    ui = new Ui::CInspectorWidget;
    ui->setupUi(this);
    CScreenFocusOrder::letTabLeaveTextAreas(this);

    m_iconAction = new QAction(tr("Icon"), this);
    m_imageAction = new QAction(tr("Image"), this);
    // The action is also the context object, so the connection ends with it; the action in turn is
    // a child of this widget, which the lambda uses.
    checkConnection(connect(m_iconAction, &QAction::triggered, m_iconAction, [this]() { whenIconActionTriggered(); },
                            Qt::DirectConnection));
    checkConnection(connect(m_imageAction, &QAction::triggered, m_imageAction,
                            [this]() { whenImageActionTriggered(); }, Qt::DirectConnection));

    {
        // The lists' first items become current: the program's doing, not an edit.
        const QList<QComboBox*> boxes = findChildren<QComboBox*>();
        // Holds one mark per combo box until the enclosing braces close, so the whole filling is
        // covered. The pointers are shared because QList needs elements it can copy.
        QList<std::shared_ptr<CEditorUtils::ChangeHelper>> marks;
        for (QComboBox* box : boxes)
            marks << std::make_shared<CEditorUtils::ChangeHelper>(box, CEditorUtils::ChangeHelper::ProgrammaticalChange);
        CEditorUtils::setupControlsType(ui->delegateControlsControlsType);
        CEditorUtils::setupAudioRecordFormat(ui->delegateRecordAudioFormat);
        for (QComboBox* box : {ui->delegateCameraFillMode, ui->delegateAnimationFillMode, ui->delegateGalleryFillMode,
                               ui->tableFillMode, ui->pdfFillMode})
            CEditorUtils::setupFillModeComboBox(box);
        CEditorUtils::setupVideoFillModeComboBox(ui->delegateVideoFillMode);
        CEditorUtils::setupChartsTypeComboBox(ui->delegateChartsType);
        CEditorUtils::setupControlsInputMask(ui->delegateControlsInputMask);
        CEditorUtils::setupControlButtonImageAlign(ui->delegateControlsListAlignment);
        CEditorUtils::setupVarDateType(ui->delegateInitDateType);
        CEditorUtils::setupHttpContentType(ui->httpContentType);
        CEditorUtils::setupHttpCacheLoad(ui->httpCacheLoad);
        CEditorUtils::setupTableLayout(ui->delegateTableLayoutType);
        CEditorUtils::setupPlacementsBox(ui->tableTextAlignment);
        CEditorUtils::setupMessageDateAlignComboBox(ui->tableMessageDateAlign);
        CEditorUtils::setupMessageNameAlignComboBox(ui->tableMessageNameAlign);
        CEditorUtils::setupMessageBubbleComboBox(ui->tableMessageBubble);
        CEditorUtils::setupTableItemPressedComboBox(ui->tableItemPressed);
        setupDragVideoFpsComboBox(ui->delegateAnimationFrameRate);
        for (QComboBox* box : {ui->delegateGalleryOrientation, ui->delegateTableDelegateOrientation,
                               ui->delegateControlsOrientation, ui->delegateCalendarOrientation})
            setupListViewOrientations(box);
        setupMapTypeComboBox(ui->delegateGoogleMapsMapType);
        setupChartsAlignmentComboBox(ui->delegateChartsLegendAlignment);
        setupCalendarEventFillComboBox(ui->delegateCalendarEventFill);
        CEditorUtils::setupPurchaseProductTypeComboBox(ui->purchaseProductType);
        CEditorUtils::setupAlignTextVerticalComboBox(ui->delegateGalleryVerticalAlignment);
        CEditorUtils::setupWebPopupBehaviorComboBox(ui->delegateWebPopupBehavior);
        // The cameras are listed when a camera block is first shown (selectCameraDevice).
    }

    checkConnection(connect(ui->delegateWebSnapshot, &CIconedButton::haveImageChanged, ui->delegateWebClearSnapshot,
                            &QWidget::setVisible));
    // The signal above reports changes only, so the starting state is set by hand.
    ui->delegateWebClearSnapshot->hide();
    new CWebAddressNote(ui->delegateWebBlockValue, ui->delegateWebAddressNote, this);
    ui->frameGalleryBookSettings->hide();
    ui->frameGalleryCarouselSettings->hide();

    // Called by hand because the list was filled before its handler is connected further down, so
    // nothing has yet arranged the controls for the first type.
    whenDelegateControlTypeChanged(0);

    checkConnection(connect(ui->delegateGalleryRemoveItem, &QAbstractButton::clicked, ui->delegateGalleryMapView,
                            &CTableView::deleteSelectedRows));
    checkConnection(connect(ui->delegateDioramaRemoveItem, &QAbstractButton::clicked, ui->delegateDioramaMapView,
                            &CTableView::deleteSelectedRows));
    checkConnection(connect(ui->delegateVideoRemoveItem, &QAbstractButton::clicked, ui->delegateVideoMapView,
                            &CTableView::deleteSelectedRows));
    checkConnection(connect(ui->delegateCustomRemoveItem, &QAbstractButton::clicked, ui->delegateCustomMapView,
                            &CTableView::deleteSelectedRows));

    // The casts give the buttons one common type, which the braced list needs for its element type
    // to be deduced.
    for (QAbstractButton* button : {static_cast<QAbstractButton*>(ui->delegateGalleryAddItem),
                                    static_cast<QAbstractButton*>(ui->delegateDioramaAddItem),
                                    static_cast<QAbstractButton*>(ui->delegateVideoAddItem)})
        checkConnection(connect(button, &QAbstractButton::clicked, this, &CInspectorWidget::addMapModelItem));
    checkConnection(connect(ui->delegateGalleryAddUrl, &QAbstractButton::clicked, this, &CInspectorWidget::addMapModelUrl));
    checkConnection(connect(ui->delegateVideoAddUrl, &QAbstractButton::clicked, this, &CInspectorWidget::addMapModelUrl));
    checkConnection(
        connect(ui->delegateCustomAddItem, &QAbstractButton::clicked, this, &CInspectorWidget::addMapModelCustomItem));

    checkConnection(connect(ui->delegateGalleryMapView, &QAbstractItemView::doubleClicked, this,
                            &CInspectorWidget::whenMapViewDoubleClicked));
    checkConnection(
        connect(ui->delegateGalleryMapView, &QAbstractItemView::clicked, this, &CInspectorWidget::whenMapViewClicked));
    checkConnection(
        connect(ui->delegateDioramaMapView, &QAbstractItemView::clicked, this, &CInspectorWidget::whenMapViewClicked));
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(ui->delegateDioramaMapView),
                                    static_cast<QAbstractItemView*>(ui->delegateVideoMapView),
                                    static_cast<QAbstractItemView*>(ui->delegateCustomMapView)})
        checkConnection(
            connect(view, &QAbstractItemView::doubleClicked, this, &CInspectorWidget::whenMapViewDoubleClicked));

    checkConnection(connect(ui->delegateChartsLineColor, &CColorWidget::colorChanged, this,
                            &CInspectorWidget::onDelegateChartsLineColorChanged));
    checkConnection(connect(ui->delegateChartsLineName, &QTableWidget::cellChanged, this, &CInspectorWidget::updateData));
    // The current index's own write joins after the bindings: connected first, it would write the
    // property before the binder's command records the old value, and undo would restore nothing.

    for (CTableView* view : {ui->delegateDioramaMapView, ui->delegateGalleryMapView, ui->delegateVideoMapView,
                             ui->delegateCustomMapView})
        view->setDeleteEnabled(true);
    ui->delegateGalleryMapView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ui->delegateGalleryMapView->verticalHeader()->setDefaultSectionSize(40);

    // Connected only now, so that filling the lists above does not run these handlers.
    checkConnection(connect(ui->delegateControlsControlsType, qOverload<int>(&QComboBox::currentIndexChanged), this,
                            &CInspectorWidget::whenDelegateControlTypeChanged));
    checkConnection(connect(ui->delegateChartsType, qOverload<int>(&QComboBox::currentIndexChanged), this,
                            &CInspectorWidget::whenDelegateChartsTypeChanged));
    checkConnection(connect(ui->delegateInitDateType, qOverload<int>(&QComboBox::currentIndexChanged), this,
                            &CInspectorWidget::whenSelectedDateTypeChanged));

    bindUiToSelectedBlocks();
    updateBlockTab();
    // Has to come before updateBlockToUiBindings: it takes the model away from the map editor, and
    // the next call sets up the map views of the current block.
    updateBaseToUiBindings();
    updateBlockToUiBindings();

    checkConnection(connect(ui->delegateControlsCurrentIndex, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
                            &CInspectorWidget::setControlsText));

    ui->delegateComponentEditable->hide();
    ui->delegateComponentName->setReadOnly(true);
    ui->delegateComponentTitle->setReadOnly(true);

    // A name without a button in the form is passed over. The header's pushButtonInfo is not in
    // the table; the slot's name follows the pattern by which setupUi connects slots on its own.
    for (const HelpPage& help : helpButtons) {
        auto* button = findChild<QAbstractButton*>(QString::fromLatin1(help.name));
        if (button)
            checkConnection(connect(button, &QAbstractButton::clicked, this, &CInspectorWidget::on_pushButtonInfo_clicked));
    }
    checkConnection(connect(ui->delegateTablePathActivate, &QAbstractButton::clicked, this,
                            &CInspectorWidget::tableDelegateApplyPath));

    // The four recorder lists report to their handlers only after the first block has been bound,
    // so that first refresh does not come back as a choice made by the user.
    checkConnection(connect(ui->delegateRecordAudioFormat, qOverload<int>(&QComboBox::currentIndexChanged), this,
                            &CInspectorWidget::whenDelegateRecordAudioFormatChanged));
    checkConnection(connect(ui->delegateRecordFileContainer, qOverload<int>(&QComboBox::currentIndexChanged), this,
                            &CInspectorWidget::whenDelegateRecordFileContainerChanged));
    checkConnection(connect(ui->delegateRecordSampleRate, qOverload<int>(&QComboBox::currentIndexChanged), this,
                            &CInspectorWidget::whenDelegateRecordSampleRateChanged));
    checkConnection(connect(ui->delegateRecordChannels, qOverload<int>(&QComboBox::currentIndexChanged), this,
                            &CInspectorWidget::whenDelegateRecordChannelsChanged));
    // A recorder block current at construction shows its values in the lists just filled.
    followRecorder();

    ui->delegateInitialDate->hide();
    ui->delegateInitialDateLabel->hide();
    // Addresses, headers and fingerprints can be long runs without a blank, which wrapping at
    // words alone would not break.
    for (QPlainTextEdit* edit : {ui->httpUrl, ui->httpRequestHeader, ui->httpSslFingerprint, ui->httpCookies})
        edit->setWordWrapMode(QTextOption::WrapAnywhere);

    // The processor may be absent, in which case no file hashes are reported to this panel.
    if (CEditorDataProcessor* processor = dataProcessor())
        checkConnection(connect(processor, &CEditorDataProcessor::fileHashedForRequest, this,
                                &CInspectorWidget::whenFileHashed));
}

CInspectorWidget::~CInspectorWidget()
{
    // The Ui object is a plain struct of pointers with no QObject parent, so it is deleted by
    // hand. The widgets it points to are children of this widget and go with it.
    delete ui;
}

CChartModel* CInspectorWidget::chartModel() const
{
    return m_chartModel.data();
}

void CInspectorWidget::closeEvent(QCloseEvent* event)
{
    IInspector::closeEvent(event);
}

void CInspectorWidget::markDocumentModified()
{
    if (m_editor)
        m_editor->markDocumentModified();
}

// ---------------------------------------------------------------------------------------------
// Choice lists

void CInspectorWidget::setupDragVideoFpsComboBox(QComboBox* box)
{
    // Frame rates read the same in every language, and so does this list's "Default".
    QStringList texts;
    // Runs parallel to the texts: the entry at position 2 reads "10" and its value is 10. Both
    // lists must grow together, as the value is found by the position in the box.
    QVariantList values;
    for (int rate : frameRates) {
        texts << (rate < 0 ? QStringLiteral("Default") : QString::number(rate));
        values << rate;
    }
    // Clearing first lets the function run again on the same box without doubling its entries.
    box->clear();
    box->addItems(texts);
    box->setProperty(CEditorUtils::uiValuesListProperty(), values);
}

void CInspectorWidget::setupListViewOrientations(QComboBox* box)
{
    CEditorUtils::fillChoiceBox(box, "CInspectorWidget", orientationItems);
}

void CInspectorWidget::setupMapTypeComboBox(QComboBox* box)
{
    CEditorUtils::fillChoiceBox(box, "CInspectorWidget", mapTypeItems);
}

void CInspectorWidget::setupChartsAlignmentComboBox(QComboBox* box)
{
    CEditorUtils::fillChoiceBox(box, "CInspectorWidget", legendAlignmentItems);
}

void CInspectorWidget::setupCalendarEventFillComboBox(QComboBox* box)
{
    CEditorUtils::fillChoiceBox(box, "CInspectorWidget", calendarEventFillItems);
}

void CInspectorWidget::setupCameraDevice()
{
    // A filled list is kept, so a camera plugged in later does not join it. A machine that had no
    // camera is asked again at the next call.
    if (ui->delegateCameraDevice->count() > 0)
        return;
    // The first item added to an empty box becomes current and would signal a change, which must
    // not pass for the user choosing a camera.
    const QSignalBlocker blocker(ui->delegateCameraDevice);
    // The description is what the user reads; the device name goes along as item data, since two
    // cameras of one model can share a description.
    for (const QCameraInfo& camera : QCameraInfo::availableCameras())
        ui->delegateCameraDevice->addItem(camera.description(), camera.deviceName());
}

// ---------------------------------------------------------------------------------------------
// Page choice, binding and refresh

QWidget* CInspectorWidget::namedWidget(const char* name)
{
    // Remembers widgets by name to spare a search through the whole form on each change of block.
    // An entry whose widget was deleted, or was never found, is null and is searched for again, so
    // the result can still be null.
    auto found = m_namedWidgets.find(name);
    if (found == m_namedWidgets.end() || found->isNull())
        found = m_namedWidgets.insert(name, findChild<QWidget*>(QString::fromLatin1(name)));
    return found->data();
}

// The cap keeps a short page from the tallest page's blank space; it never squeezes the chosen
// page below what its rows need (a longer language, a larger font, rows whose field went under a
// long caption at this width, which the size hints do not count).
void CInspectorWidget::applyHeightCap()
{
    // A cap of zero or less means the kind has none. Returning here leaves the maximum height as
    // it is, which is why updateBlockTab lifts the old one beforehand.
    if (m_heightCap <= 0 || !m_cappedPage || !layout())
        return;
    const auto heightOf = [](QWidget* widget) {
        const int hinted = widget->sizeHint().height();
        return widget->hasHeightForWidth() ? qMax(hinted, widget->heightForWidth(widget->width())) : hinted;
    };
    // What the layout needs besides the stack of pages. With a cap of 300 and 40 around the stack,
    // a page needing 320 gets 360, while a page needing 200 gets the cap of 300.
    const int around = layout()->sizeHint().height() - ui->delegatesStackWidget->sizeHint().height();
    setMaximumHeight(qMax(m_heightCap, heightOf(m_cappedPage) + qMax(0, around)));
}

void CInspectorWidget::resizeEvent(QResizeEvent* event)
{
    IInspector::resizeEvent(event);
    // Only the width changes how captions wrap and so what the page needs. Height changes are left
    // out, since setting the maximum height can cause one itself.
    if (event->size().width() != event->oldSize().width())
        applyHeightCap();
}

// Chooses and dresses the page for the current block but binds no values; updateBlockToUiBindings
// does that afterwards. Without a current block the panel stays as it was.
void CInspectorWidget::updateBlockTab()
{
    CBlock* block = currentBlock();
    if (!block)
        return;
    // Lifts the cap of the previous block, because applyHeightCap sets nothing for a kind without
    // one and the old limit would stay.
    setMaximumHeight(QWIDGETSIZE_MAX);
    setEnabled(true);
    QString kindText = block->typeStrHuman();
    if (!kindText.isEmpty())
        kindText[0] = kindText.at(0).toUpper();
    ui->labelWidget->setText(kindText);

    const CWidgetPageTable::Row& row = CWidgetPageTable::row(int(block->delegateType()));
    QWidget* page = namedWidget(row.page);
    // The page name comes from a table, so it may find nothing or a widget outside the stack, and
    // setCurrentWidget accepts only a page that the stack holds.
    if (page && ui->delegatesStackWidget->isAncestorOf(page))
        ui->delegatesStackWidget->setCurrentWidget(page);
    // The listed controls are locked while the block names a database and released otherwise. Both
    // cases go through the same call, so a block without a database undoes the locks left by the
    // one before it.
    for (int i = 0; i < row.lockCount; ++i) {
        const CWidgetPageTable::LockRow& lock = row.locks[i];
        setLocked(namedWidget(lock.control), lock.lock, !block->database().isEmpty());
    }
    // Kept for resizeEvent, which works out the height again for the same page when the panel's
    // width changes.
    m_heightCap = row.heightCap;
    m_cappedPage = page;
    applyHeightCap();

    switch (block->delegateType()) {
    case CBlock::DelegateAnimation:
        // The kind of source is told by the ending of the text alone, ignoring case. Anything else
        // is taken as a list with one frame per line, so three lines read as 3 converted frames.
        if (auto* animation = delegateOf<CAnimationDelegate>(block, CBlock::DelegateAnimation)) {
            const QString source = animation->imagesList();
            if (source.endsWith(QLatin1String(".json"), Qt::CaseInsensitive))
                ui->labelCurrenAnimationSource->setText(tr("Lottie Animation"));
            else if (source.endsWith(QLatin1String(".gif"), Qt::CaseInsensitive))
                ui->labelCurrenAnimationSource->setText(tr("Animated Gif"));
            else
                ui->labelCurrenAnimationSource->setText(
                    tr("Converted frames: %1").arg(source.split(QLatin1Char('\n')).size()));
        }
        break;
    case CBlock::DelegateTable:
        if (auto* table = delegateOf<CTableDelegate>(block, CBlock::DelegateTable))
            setupTableDelegateFields(table->tableLayoutType());
        break;
    case CBlock::DelegateWeb: {
        auto* web = delegateOf<CWebDelegate>(block, CBlock::DelegateWeb);
        // The archive name is document data: only a folder inside the cache is ever listed.
        const QString folder = web ? CAppPaths::resolveInCache(web->webArchive()) : QString();
        // An empty folder stands for no delegate, or an archive name that did not resolve inside
        // the cache. The address field is then shown in place of the file tree; exactly one of the
        // two is visible.
        if (!folder.isEmpty()) {
            m_fileSystemModel.setRootPath(folder);
            // Setting a model again would reset the view, so it is done just once and later blocks
            // only move the root.
            if (ui->delegateWebBlockTree->model() != &m_fileSystemModel)
                ui->delegateWebBlockTree->setModel(&m_fileSystemModel);
            ui->delegateWebBlockTree->setRootIndex(m_fileSystemModel.index(QDir::cleanPath(folder), 0));
            // Leaves only the file name visible, hiding size, type and date. This has to follow
            // setModel, as the view has no columns before it.
            for (int column = 1; column <= 3; ++column)
                ui->delegateWebBlockTree->hideColumn(column);
            ui->delegateWebBlockValue->hide();
            ui->delegateWebBlockTree->show();
        } else {
            ui->delegateWebBlockTree->hide();
            ui->delegateWebBlockValue->show();
        }
        break;
    }
    default:
        break;
    }
}

// Covers the direction from the controls to the blocks, for the rows of every kind at once. It is
// called once, from the constructor, and needs no current block; the values shown come from
// updateBlockToUiBindings.
void CInspectorWidget::bindUiToSelectedBlocks()
{
    CBindingProcessor* processor = bindingProcessor();
    if (!processor)
        return;
    for (const CWidgetBindingTable::Row* row = CWidgetBindingTable::begin(); row != CWidgetBindingTable::end(); ++row) {
        if (QWidget* control = uiControl(QString::fromLatin1(row->control)))
            processor->bindUiToSelectedDelegates(control, row->kind, row->index);
    }
}

// Covers the direction from the current block to the controls, so it runs again for each newly
// selected block. The table loop handles plain properties, and the switch below adds what a kind
// needs beyond them.
void CInspectorWidget::updateBlockToUiBindings()
{
    CBlock* block = currentBlock();
    if (!block)
        return;
    const int kind = int(block->delegateType());
    CBindingProcessor* processor = bindingProcessor();
    for (const CWidgetBindingTable::Row* row = CWidgetBindingTable::begin(); row != CWidgetBindingTable::end(); ++row) {
        // The processor is tested here rather than at the top, so that the switch after the loop
        // still runs without one.
        if (row->kind != kind || !processor)
            continue;
        if (QWidget* control = uiControl(QString::fromLatin1(row->control)))
            processor->bindGeneratedClassToUiComponent(block->delegate(), row->index, control,
                                                       CBindingProcessor::CurrentBaseBinding, getUiLabel(control));
    }

    switch (kind) {
    case CBlock::DelegateGallery:
        setupMapView(ui->delegateGalleryMapView);
        ui->delegateGalleryMapView->setColumnWidth(4, 120);
        break;
    case CBlock::DelegateVideo:
        setupMapView(ui->delegateVideoMapView);
        break;
    case CBlock::DelegateCamera:
        if (auto* camera = delegateOf<CCameraDelegate>(block, CBlock::DelegateCamera))
            selectCameraDevice(camera->deviceId());
        break;
    case CBlock::DelegateDiorama:
        setupMapView(ui->delegateDioramaMapView);
        ui->delegateDioramaMapView->showColumn(2);
        mapModelEditor()->setHeaderData(2, Qt::Horizontal, QStringLiteral("scale"), Qt::EditRole);
        // The map model editor is shared by the pages that show a map, so whether keys may change
        // has to be set anew by the kinds that care; the custom component case sets it either way.
        mapModelEditor()->setEnableKeyChange(true);
        break;
    case CBlock::DelegateCharts: {
        // The chart model belongs to the block's processor, so a block without one passes null on.
        CChartModel* model = block->processor() ? block->processor()->chartModel() : nullptr;
        setModel(model);
        // Called by hand because two chart blocks of the same type leave the index unchanged, and
        // the box then sends no signal.
        whenDelegateChartsTypeChanged(ui->delegateChartsType->currentIndex());
        break;
    }
    case CBlock::DelegateTable:
        whenTableSelected();
        applyFixedSize();
        break;
    case CBlock::DelegateRecord:
        // Pairs with stopFollowingRecorder, which whenCurrentBaseChanged calls before the next
        // block is shown.
        followRecorder();
        break;
    case CBlock::DelegateCustom: {
        setupMapView(ui->delegateCustomMapView);
        ui->delegateCustomMapView->showColumn(2);
        auto* component = delegateOf<CComponentDelegate>(block, CBlock::DelegateCustom);
        // A missing component counts as not editable, so adding, removing and changing keys are
        // then all turned off together.
        const bool editable = component && component->isComponentEditable();
        ui->delegateCustomAddItem->setEnabled(editable);
        ui->delegateCustomRemoveAll->setEnabled(editable);
        ui->delegateCustomRemoveItem->setEnabled(editable);
        mapModelEditor()->setEnableKeyChange(editable);
        break;
    }
    default:
        break;
    }
}

void CInspectorWidget::updateBaseToUiBindings()
{
    // Lets go of the map model of the block shown so far. The editor may not exist yet, as in the
    // first call from the constructor.
    if (m_mapModelEditor)
        m_mapModelEditor->setMapModel(nullptr);
}

void CInspectorWidget::whenCurrentBaseChanged()
{
    // The previous recorder's own signals must not reach the next block's controls.
    stopFollowingRecorder();
    // Both blockers last to the end of the function, so refilling the group controls during the
    // refresh is not taken for a choice of group.
    const QSignalBlocker blockGroup(ui->delegateTableSelectedGroup);
    const QSignalBlocker blockGroupActive(ui->delegateTableSelectedGroupActive);
    // The page and its locks come first, then the values. The chart, table and recorder steps of
    // the second call work on the page that the first has chosen.
    updateBlockTab();
    updateBlockToUiBindings();
}

// ---------------------------------------------------------------------------------------------
// Help, reset and font

void CInspectorWidget::on_pushButtonInfo_clicked()
{
    // One slot serves all help buttons and tells them apart by sender(), which is valid only while
    // a signal is being delivered. Called directly it gives null, and the path stays empty.
    const QObject* button = sender();
    QString path;
    if (button == ui->pushButtonInfo) {
        // The header button has no page of its own: the object name of the page now in front is
        // looked up in helpPages, so a video page leads to "widget/video.html".
        const QWidget* page = ui->delegatesStackWidget->currentWidget();
        path = page ? helpPath(std::begin(helpPages), std::end(helpPages), page->objectName()) : QString();
    } else if (button) {
        path = helpPath(std::begin(helpButtons), std::end(helpButtons), button->objectName());
    }
    showApiHelp(path);
}

void CInspectorWidget::on_pushButtonResetWidgetWidget_clicked() { emit resetWidget(); }

void CInspectorWidget::on_toolButtonGotoFont_clicked() { emit openFontTab(); }

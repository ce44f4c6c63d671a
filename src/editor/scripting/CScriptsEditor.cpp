#include "CScriptsEditor.h"

#include "EditorLogging.h"

#include "ui_CScriptsEditor.h"

#include "CBase.h"
#include "CChoicePopupDelegate.h"
#include "CColumnFit.h"
#include "CComboBoxDelegate.h"
#include "CContentController.h"
#include "CEditorUtilsChangeHelper.h"
#include "CIntrospection.h"
#include "CMenuDelegate.h"
#include "CPage.h"
#include "CProject.h"
#include "CReadOnlyCellDelegate.h"
#include "CScriptArgumentEditor.h"
#include "CScriptsEditorArgumentMenu.h"
#include "CScriptsFilterModel.h"
#include "CScriptsGenerator.h"
#include "CScriptsModel.h"
#include "CScriptsPaneArrangement.h"
#include "CScreenFocusOrder.h"
#include "CSmartDelegate.h"
#include "CScriptEngine.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDebug>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTimer>

namespace {
struct ColumnLook
{
    int column;
    int width;
};
const ColumnLook shownColumns[] = {{1, 115}, {2, 115}, {3, 115}, {4, 115}, {5, 50}, {8, 190}, {9, 300}};
const int hiddenColumns[] = {0, 6, 7, 10, 11, 12, 13, 14, 15, 16};
// The entries the table keeps in view above the pane when the two are stacked.
constexpr int stackedTableRows = 2;

// Past its tabs' own width the tab bar keeps a few pixels, so that no tab is taken as cut.
constexpr int tabBarSlack = 8;

const char* const generatedScriptStyle = "QLabel {background-color: #222; padding: 5px;min-width: 600px;};";
} // namespace

CScriptsEditor::CScriptsEditor(QWidget* parent)
    : QDialog(parent), ui(new Ui::CScriptsEditor), m_model(new CScriptsModel(this)),
      m_filterModel(new CScriptsFilterModel(this)), m_layoutTimer(new QTimer(this))
{
    m_layoutTimer->setSingleShot(true);
    m_layoutTimer->setInterval(0);
    connect(m_layoutTimer, &QTimer::timeout, this, &CScriptsEditor::updateTableSize);
    if (CProject* project = CProject::instance())
        m_model->setMagazine(project->magazine());
    connect(m_model, &CScriptsModel::execCommand, this, &CScriptsEditor::execCommand);
    connect(m_model, &CScriptsModel::dataChanged, this, &CScriptsEditor::whenModelDataChanged);
    m_filterModel->setSourceModel(m_model);
    m_filterModel->setSortCaseSensitivity(Qt::CaseInsensitive);
    // A row keeps its place while it is edited: sorting again on every change moved it from under
    // the author's pointer, so that the next double-click edited another entry. A reset sorts.
    m_filterModel->setDynamicSortFilter(false);
    connect(m_filterModel, &QAbstractItemModel::modelReset, this, &CScriptsEditor::whenModelResetted);
    connect(m_filterModel, &QAbstractItemModel::layoutChanged, this, &CScriptsEditor::whenModelLayoutChanged);

    ui->setupUi(this);

    ui->scriptTable->setDeleteEnabled(true);
    // Tab and Shift+Tab go on to the panel's other fields; the arrows move between the cells.
    ui->scriptTable->setTabKeyNavigation(false);
    // A selected row covers every column: its headers drawn in bold told nothing and took the
    // width the columns beside the detail pane have.
    ui->scriptTable->horizontalHeader()->setHighlightSections(false);
    ui->scriptTable->setModel(m_filterModel);
    // Any entry's texts set the columns' widths, and with them the pane's room beside the table.
    // The columns follow a new text at once, in the turn that shows it (after the table's own
    // handling), so that no one sees or clicks the text in the columns it had before; the panel
    // is laid out again once the present round of changes is done.
    const auto textsChanged = [this] {
        fitColumns();
        m_layoutTimer->start();
    };
    connect(m_filterModel, &QAbstractItemModel::modelReset, this, textsChanged);
    connect(m_filterModel, &QAbstractItemModel::layoutChanged, this, textsChanged);
    connect(m_filterModel, &QAbstractItemModel::rowsInserted, this, textsChanged);
    connect(m_filterModel, &QAbstractItemModel::rowsRemoved, this, textsChanged);
    connect(m_filterModel, &QAbstractItemModel::dataChanged, this, textsChanged);
    for (int column : hiddenColumns)
        ui->scriptTable->setColumnHidden(column, true);
    ui->scriptTable->setSortingEnabled(true);
    m_filterModel->sort(2, Qt::AscendingOrder);
    ui->dataConditionLabel->setText(QString());
    ui->dataCondition->hide();

    // Source and target are chosen among every object of the project, which may be hundreds.
    ui->scriptTable->setItemDelegateForColumn(1, new CChoicePopupDelegate(CScriptsModel::BaseIdRole, this));
    ui->scriptTable->setItemDelegateForColumn(2, new CComboBoxDelegate(this));
    ui->scriptTable->setItemDelegateForColumn(3, new CChoicePopupDelegate(CScriptsModel::BaseIdRole, this));
    ui->scriptTable->setItemDelegateForColumn(4, new CMenuDelegate(this));
    ui->scriptTable->setItemDelegateForColumn(5, new CSmartDelegate(this));
    ui->scriptTable->setItemDelegateForColumn(8, new CReadOnlyCellDelegate(this));
    ui->scriptTable->setItemDelegateForColumn(9, new CReadOnlyCellDelegate(this));
    for (const ColumnLook& look : shownColumns)
        ui->scriptTable->setColumnWidth(look.column, look.width);

    connect(ui->addScript, &QPushButton::clicked, this, &CScriptsEditor::addRow);
    connect(ui->removeScript, &QPushButton::clicked, ui->scriptTable, &CTableView::deleteSelectedRows);
    connect(ui->duplicateScript, &QPushButton::clicked, this, &CScriptsEditor::duplicateScript);
    m_model->setHighlightingBrush(QBrush(QColor(64, 64, 64, 255)));
    ui->showAll->setChecked(false);
    connect(ui->scriptTable, &QWidget::customContextMenuRequested, this, &CScriptsEditor::whenContextMenuRequested);
    connect(ui->scriptTable, &QAbstractItemView::activated, this, &CScriptsEditor::setActiveIndex);
    connect(ui->scriptTable->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { whenSelectionRowChanged(current); });

    for (int i = 0; i < 3; ++i) {
        auto* editor = new CScriptArgumentEditor(ui->dataArguments);
        editor->setModel(m_model);
        editor->m_conditionMode = false;
        ui->gridLayout->addWidget(editor, 0, i);
        m_argumentEditors.append(editor);
        // Hidden as an editor of no argument is: a fresh editor's own first layout asked the pane
        // for more than the tallest editor, and the panel shrank under the pointer when the first
        // entry came.
        editor->setIndex(QModelIndex());
    }
    for (int i = 0; i < 3; ++i) {
        auto* editor = new CScriptArgumentEditor(ui->dataArguments_2);
        editor->setModel(m_model);
        editor->m_conditionMode = true;
        ui->gridLayout_3->addWidget(editor, 0, i);
        m_conditionEditors.append(editor);
        editor->setIndex(QModelIndex());
    }

    QStringList texts = {tr("None"), tr("Default")};
    texts += CIntrospection::easingTypeTextList();
    QList<QVariant> values = {-2, -1};
    values += CIntrospection::easingTypeDataList();
    for (int i = 0; i < texts.size(); ++i)
        ui->dataAnimationType->insertItem(ui->dataAnimationType->count(), QIcon(), texts.at(i), values.value(i));

    // The pane is as tall with no entry, or an entry of no arguments, as with the tallest
    // editors: a pane that grew when an entry's editors came pushed the panel up, and the table
    // with it, between the author's clicks on the entry.
    for (QWidget* keeps : {static_cast<QWidget*>(ui->dataArguments), static_cast<QWidget*>(ui->dataArguments_2),
                           static_cast<QWidget*>(ui->label_4), static_cast<QWidget*>(ui->dataActionName),
                           static_cast<QWidget*>(ui->pushButtonActionInfo), static_cast<QWidget*>(ui->label_7),
                           static_cast<QWidget*>(ui->pushButtonConditionInfo)}) {
        QSizePolicy policy = keeps->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        keeps->setSizePolicy(policy);
    }
    // Known before the panel first shows, so that it opens as tall as it stays.
    keepEditorsRoom();
    ui->dataWidget->setCurrentWidget(ui->dataArgumentsTab);
    m_currentRow = -1;
    updateRowDetails();
    ui->frameBottomBar->hide();
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

CScriptsEditor::~CScriptsEditor()
{
    delete ui;
}

CBase* CScriptsEditor::base() const
{
    return m_base;
}

void CScriptsEditor::setBase(CBase* newBase)
{
    if (newBase == m_base)
        return;
    m_base = newBase;
    emit baseChanged(newBase);
    if (!isHidden())
        m_model->setBase(newBase);
}

QModelIndex CScriptsEditor::getModelIndex(int row, int column) const
{
    return m_filterModel->mapFromSource(m_model->index(row, column));
}

void CScriptsEditor::selectViewRow(int viewRow)
{
    if (viewRow >= 0)
        ui->scriptTable->selectRow(viewRow);
}

void CScriptsEditor::setActiveIndex(QModelIndex index)
{
    const int row = index.isValid() ? m_filterModel->mapToSource(index).row() : -1;
    // The kept index goes invalid with its row when the row leaves the table (another object's
    // table, a reset): the pane follows the row it shows, not only the index.
    if (QModelIndex(m_activeIndex) == index && row == m_currentRow)
        return;
    m_activeIndex = index;
    qCDebug(lcEditorScripting) << "void CScriptsEditor::setActiveIndex(const QModelIndex &)" << index << "of"
                           << index.model();
    qCDebug(lcEditorScripting) << "void CScriptsEditor::setActiveIndex(const QModelIndex &)" << "Final current row:" << row;
    setCurrentRow(row);
}

void CScriptsEditor::setCurrentRow(int row)
{
    if (row != m_currentRow) {
        ui->dataWidget->setCurrentWidget(ui->dataArgumentsTab);
        setRunStatus(QString());
    }
    m_currentRow = row;
    updateRowDetails();
    if (row >= 0)
        ui->scriptTable->scrollTo(getModelIndex(row, 1), QAbstractItemView::EnsureVisible);
}

void CScriptsEditor::whenSelectionRowChanged(QModelIndex index)
{
    if (QModelIndex(m_activeIndex) == index && (index.isValid() || m_currentRow < 0))
        return;
    setActiveIndex(index);
    if (index.isValid())
        ui->scriptTable->selectRow(index.row());
}

void CScriptsEditor::whenModelLayoutChanged()
{
    if (!m_activeIndex.isValid())
        return;
    const QModelIndex current = ui->scriptTable->selectionModel()->currentIndex();
    setActiveIndex(m_filterModel->index(current.row(), m_activeIndex.column()));
}

void CScriptsEditor::whenModelResetted()
{
    setActiveIndex(QModelIndex());
}

void CScriptsEditor::whenModelDataChanged(QModelIndex topLeft, QModelIndex bottomRight, QVector<int> roles)
{
    if (!roles.contains(Qt::DisplayRole) && !roles.contains(ItemModelExtensions::EditTextListRole))
        return;
    if (topLeft.row() <= m_currentRow && m_currentRow <= bottomRight.row())
        updateRowDetails();
}

void CScriptsEditor::setTabColor(int tab, bool green)
{
    const QColor normal = ui->dataWidget->tabBar()->tabTextColor(0);
    ui->dataWidget->tabBar()->setTabTextColor(tab, green ? QColor(Qt::green) : normal);
}

void CScriptsEditor::updateRowDetails()
{
    qCDebug(lcEditorScripting) << "updateRowDetails(row:" << m_currentRow << ")";
    ui->dataArguments->setVisible(m_currentRow >= 0);
    ui->dataArguments_2->setVisible(m_currentRow >= 0);
    // Without a current entry the pane shows nothing of the entry shown before.
    for (QWidget* header : {static_cast<QWidget*>(ui->label_4), static_cast<QWidget*>(ui->dataActionName),
                            static_cast<QWidget*>(ui->pushButtonActionInfo), static_cast<QWidget*>(ui->label_7),
                            static_cast<QWidget*>(ui->pushButtonConditionInfo)})
        header->setVisible(m_currentRow >= 0);
    if (m_currentRow < 0) {
        ui->dataActionName->clear();
        ui->pushButtonActionInfo->setToolTip(QString());
        for (int tab = 1; tab <= 3; ++tab) {
            setTabColor(tab, false);
            ui->dataWidget->setTabEnabled(tab, false);
        }
        // The empty pane gives the table back the room the last entry's editors took.
        m_layoutTimer->start();
        return;
    }
    ui->dataActionName->setText(m_model->index(m_currentRow, 4).data().toString());
    ui->pushButtonActionInfo->setToolTip(
        m_model->index(m_currentRow, 16).data(CScriptsModel::ActionDescriptionRole).toString());
    for (int i = 0; i < m_argumentEditors.size(); ++i)
        m_argumentEditors.at(i)->setIndex(m_model->index(m_currentRow, CScriptsModel::FirstArgumentColumn + i));
    const CScriptEntry* entry = m_model->entryAt(m_currentRow);
    if (!entry)
        return;
    const int count = entry->argumentsCount();
    // Without a condition the editors hide, rather than keep editing the row shown before.
    for (int i = 0; i < m_conditionEditors.size(); ++i)
        m_conditionEditors.at(i)->setIndex(count >= 3 ? m_model->index(m_currentRow, count + 5 + i) : QModelIndex());
    const bool setProperty = entry->type() == CScriptEntry::SetProperty;
    const bool named = !entry->action().name().isEmpty();
    const bool animated = entry->action().withAnimation;
    ui->dataWidget->setTabEnabled(1, !setProperty && named);
    ui->dataWidget->setTabEnabled(2, animated && named);
    ui->dataWidget->setTabEnabled(3, named);
    setTabColor(2, animated && entry->animationType() != -1);
    setTabColor(3, entry->repeats() != 1);
    ui->dataArguments_2->setVisible(named);
    setTabColor(1, !setProperty && named && count >= 3 &&
                       !entry->argument(count - 2).getConstValue().toString().isEmpty());
    CEditorUtils::ChangeHelper::setProgrammatically(ui->dataAnimationType,
                                                    ui->dataAnimationType->findData(entry->animationType()));
    const bool eased = animated && entry->animationType() >= 0;
    ui->dataAnimationDuration->setEnabled(eased);
    CEditorUtils::ChangeHelper::setProgrammatically(ui->dataAnimationDuration,
                                                    eased ? entry->animationDuration() : 0);
    setupSpinBoxEditor(ui->dataRepeats, m_model->index(m_currentRow, 6));
    setupSpinBoxEditor(ui->dataRepeatInterval, m_model->index(m_currentRow, 7));
    CEditorUtils::ChangeHelper::setProgrammatically(ui->dataRepeats, int(entry->repeats()));
    CEditorUtils::ChangeHelper::setProgrammatically(ui->dataRepeatInterval, int(entry->repeatInterval()));
    // Another action may need more room for its editors.
    m_layoutTimer->start();
}

void CScriptsEditor::setupSpinBoxEditor(QSpinBox* spinBox, const QModelIndex& index)
{
    CEditorUtils::ChangeHelper guard(spinBox, CEditorUtils::ChangeHelper::ProgrammaticalChange);
    CSmartDelegate::setupSpinBox(spinBox, index);
}

void CScriptsEditor::setModelDataFromUser(const QObject* widget, int column, const QVariant& value)
{
    if (CEditorUtils::ChangeHelper::getReason(widget) != CEditorUtils::ChangeHelper::ProgrammaticalChange)
        m_model->setData(m_model->index(m_currentRow, column), value, CScriptsModel::EditDataRole);
}

int CScriptsEditor::addRow()
{
    const int row = m_model->addRow();
    qCDebug(lcEditorScripting) << "addRow():" << "Added row" << row;
    if (row < 0)
        return row;
    const int viewRow = getModelIndex(row, 0).row();
    qCDebug(lcEditorScripting) << "addRow():" << "Select (mapped) row:" << viewRow;
    selectViewRow(viewRow);
    return row;
}

void CScriptsEditor::addScript()
{
    addRow();
}

void CScriptsEditor::duplicateScript()
{
    if (m_currentRow < 0)
        return;
    const int row = m_model->duplicateRow(m_currentRow);
    qCDebug(lcEditorScripting) << "duplicateScript():" << "duplicate row" << row;
    if (row < 0)
        return;
    const int viewRow = getModelIndex(row, 0).row();
    qCDebug(lcEditorScripting) << "duplicateScript():" << "Select (mapped) row:" << viewRow;
    selectViewRow(viewRow);
}

void CScriptsEditor::removeScript()
{
    ui->scriptTable->deleteSelectedRows();
}

void CScriptsEditor::on_showAll_toggled(bool checked)
{
    m_filterModel->enableFilter(!checked);
    const QModelIndex index = getModelIndex(m_currentRow, 1);
    if (index.isValid())
        ui->scriptTable->selectRow(index.row());
}

void CScriptsEditor::runCurrentScript()
{
    const CScriptEntry* entry = m_activeIndex.isValid() && m_currentRow >= 0 ? m_model->entryAt(m_currentRow) : nullptr;
    if (!entry) {
        setRunStatus(tr("Select an action to run."));
        return;
    }
    CProject* project = CProject::instance();
    if (!project) {
        setRunStatus(tr("No project is open."));
        return;
    }
    using Refusal = CScriptEngine::RunRefusal;
    switch (project->scriptEngine()->runEntryOnRequest(*entry)) {
    case Refusal::None:
        setRunStatus(QString());
        break;
    case Refusal::InvalidEntry:
        setRunStatus(tr("The action is not complete."));
        break;
    case Refusal::Suspended:
        setRunStatus(tr("Actions are paused."));
        break;
    case Refusal::NothingShown:
        setRunStatus(tr("The live view shows no page."));
        break;
    case Refusal::MissingTarget:
        setRunStatus(tr("The target no longer exists."));
        break;
    case Refusal::TargetNotShown:
        setRunStatus(tr("The target is not on the shown page."));
        break;
    }
}

void CScriptsEditor::setRunStatus(const QString& text)
{
    if (text == m_runStatus)
        return;
    m_runStatus = text;
    emit runStatusChanged(text);
}

void CScriptsEditor::copyScriptToClipboard()
{
    const QString text = CScriptsGenerator::generateConnection(m_filterModel->mapToSource(m_activeIndex));
    if (text.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
    QMessageBox box(QMessageBox::NoIcon, tr("Generated script"), text, QMessageBox::Ok, this,
                    Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box.setObjectName(QStringLiteral("generatedScriptBox"));
    // The text is code: shown as it is, never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setStyleSheet(QString::fromLatin1(generatedScriptStyle));
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.exec();
}

void CScriptsEditor::on_pushButtonInfo_clicked()
{
    const QString domain = CContentController::m_instance ? CContentController::m_instance->docsDomain() : QString();
    emit showHelp(domain + QStringLiteral("/reference/actions_editor.html"));
}

void CScriptsEditor::showArgumentTab()
{
    ui->dataWidget->setCurrentWidget(ui->dataArgumentsTab);
}

void CScriptsEditor::whenContextMenuRequested(QPoint pos)
{
    qCDebug(lcEditorScripting) << "void CScriptsEditor::whenContextMenuRequested(const QPoint &)";
    const QModelIndex index = ui->scriptTable->indexAt(pos);
    if (index.column() < 8 || index.column() > 12)
        return;
    if (!m_argumentMenu)
        m_argumentMenu = new CScriptsEditorArgumentMenu(m_model, this, false);
    if (m_argumentMenu->setup(m_filterModel->mapToSource(index)))
        m_argumentMenu->popup(ui->scriptTable->viewport()->mapToGlobal(pos));
}

void CScriptsEditor::updateTableSize()
{
    emit tableSize(ui->scriptTable->size());
    // The tab widget's own hint leaves its pages' widths out: the pages are asked, with the room
    // the tabs keep around them.
    auto need = [this](const QWidget* page, bool whole) {
        const int side = qMax(0, page->mapTo(ui->dataWidget, QPoint(0, 0)).x());
        return (whole ? page->sizeHint() : page->minimumSizeHint()).width() + 2 * side;
    };
    const QMargins margins = ui->tableAndDetails->contentsMargins();
    CScriptsPaneArrangement::Widths widths;
    widths.spacing = qMax(0, ui->tableAndDetails->spacing());
    widths.panel = ui->frame_2->contentsRect().width() - margins.left() - margins.right();
    // With no entry shown the pane is empty and needs no more than its tabs and its own share.
    const int editors = m_currentRow < 0 ? 0 : qMax(need(ui->dataArgumentsTab, false), need(ui->dataConditionTab, false));
    widths.roomy = m_currentRow < 0 ? 0 : qMax(need(ui->dataArgumentsTab, true), need(ui->dataConditionTab, true));
    // Never narrower than its tabs: a cut tab bar hides the tabs past it.
    const int tabs = ui->dataWidget->tabBar()->sizeHint().width() + tabBarSlack;
    widths.pane = qMax(tabs, editors);
    widths.table = readableTableWidth();
    // A narrower panel (a laptop's screen) puts the pane under the table, each with the panel's
    // width: squeezed beside each other, the table cut its target and action names and the pane
    // its tabs. That is settled when the panel's width changes or it shows another page's table,
    // never while the author adds, edits, removes or undoes an entry (each of which may reset the
    // table): the table moving under the pointer between two clicks makes the second land on
    // another cell. The table lists the entries of the current object's page, or the project's own.
    const QObject* shown = m_model->currentPage() ? static_cast<QObject*>(m_model->currentPage())
                                                  : static_cast<QObject*>(m_model->currentBase());
    if (widths.panel != m_arrangedWidth || shown != m_arrangedFor) {
        m_arrangedWidth = widths.panel;
        m_arrangedFor = shown;
        m_besides = CScriptsPaneArrangement::besides(widths);
    }
    keepEditorsRoom();
    const bool besides = m_besides;
    ui->tableAndDetails->setDirection(besides ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    ui->tableAndDetails->setStretchFactor(ui->frame, 1);
    if (besides) {
        // The pane keeps its width and the rest of the panel is the table's. No minimum follows
        // the panel's own width: such a minimum kept the panel from giving width back, and the
        // inspector shown again beside it came back narrower than it was.
        ui->dataWidget->setFixedWidth(CScriptsPaneArrangement::paneWidth(widths));
        ui->dataWidget->setMinimumHeight(0);
        ui->scriptTable->setMinimumHeight(0);
    } else {
        ui->dataWidget->setMinimumWidth(tabs);
        ui->dataWidget->setMaximumWidth(QWIDGETSIZE_MAX);
        // The pane keeps the tallest height its editors asked for: a panel that grew and shrank
        // with each entry's editors moved the table up and down between the author's clicks.
        m_stackedPaneHeight = qMax(m_stackedPaneHeight, ui->dataWidget->minimumSizeHint().height());
        ui->dataWidget->setMinimumHeight(m_stackedPaneHeight);
        // The table above keeps its header and a few entries in view; the panel asks the window
        // for that height and the pane's.
        const QHeaderView* rows = ui->scriptTable->verticalHeader();
        const QScrollBar* across = ui->scriptTable->horizontalScrollBar();
        ui->scriptTable->setMinimumHeight(ui->scriptTable->horizontalHeader()->sizeHint().height()
                                          + stackedTableRows * rows->defaultSectionSize()
                                          + across->sizeHint().height() + 2 * ui->scriptTable->frameWidth());
    }
    fitColumns();
}

void CScriptsEditor::keepEditorsRoom()
{
    for (const auto& [grid, editors] : {std::make_pair(ui->gridLayout, &m_argumentEditors),
                                        std::make_pair(ui->gridLayout_3, &m_conditionEditors)}) {
        int tallest = 0;
        for (CScriptArgumentEditor* editor : *editors) {
            editor->ensurePolished();
            tallest = qMax(tallest, editor->tallestHeight());
        }
        // Set only when it changes: each setting asks the layouts again, which lays the panel out
        // again.
        if (grid->rowMinimumHeight(0) != tallest)
            grid->setRowMinimumHeight(0, tallest);
    }
}

QVector<CColumnFit::Column> CScriptsEditor::shownColumnWidths() const
{
    QVector<CColumnFit::Column> columns;
    for (const ColumnLook& look : shownColumns)
        columns.append({ui->scriptTable->readableColumnWidth(look.column), look.width});
    return columns;
}

int CScriptsEditor::readableTableWidth() const
{
    const QTableView* table = ui->scriptTable;
    const int rowHeader = table->verticalHeader()->isVisible() ? table->verticalHeader()->width() : 0;
    // The scroll bar counts whether it shows or not, so that its coming and going with the
    // table's height never turns the panel back and forth.
    return rowHeader + CColumnFit::readableWidth(shownColumnWidths()) + 2 * table->frameWidth()
        + table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table);
}

void CScriptsEditor::fitColumns()
{
    const int room = ui->scriptTable->viewport()->width();
    if (room <= 0)
        return;
    // With less room than the readable widths take, the table scrolls with the columns from
    // Source to Delay first in view.
    const QVector<int> widths = CColumnFit::widths(shownColumnWidths(), room);
    for (int i = 0; i < widths.size(); ++i)
        ui->scriptTable->setColumnWidth(shownColumns[i].column, widths.at(i));
}

void CScriptsEditor::on_dataAnimationType_currentIndexChanged(int)
{
    const QVariant value = ui->dataAnimationType->currentData(Qt::UserRole);
    if (value.toInt() < 0) {
        CEditorUtils::ChangeHelper::setProgrammatically(ui->dataAnimationDuration, 0);
        ui->dataAnimationDuration->setEnabled(false);
    }
    setModelDataFromUser(ui->dataAnimationType, 14, value);
}

void CScriptsEditor::on_dataAnimationDuration_valueChanged(int newDuration)
{
    setModelDataFromUser(ui->dataAnimationDuration, 15, newDuration);
}

void CScriptsEditor::on_dataRepeats_valueChanged(int newRepeats)
{
    setModelDataFromUser(ui->dataRepeats, 6, newRepeats);
}

void CScriptsEditor::on_dataRepeatInterval_valueChanged(int newRepeatInterval)
{
    setModelDataFromUser(ui->dataRepeatInterval, 7, newRepeatInterval);
}

void CScriptsEditor::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    emit showed();
    if (m_base && m_base.data() != m_model->currentBase())
        m_model->setBase(m_base);
}

void CScriptsEditor::closeEvent(QCloseEvent* event)
{
    QDialog::closeEvent(event);
    emit closed();
}

void CScriptsEditor::resizeEvent(QResizeEvent*)
{
    m_layoutTimer->start();
}

QList<QWidget*> CScriptsEditor::focusOrder() const
{
    QList<QWidget*> order{ui->scriptTable};
    order += CScreenFocusOrder::fields(ui->dataWidget);
    return order;
}

bool CScriptsEditor::focusNextPrevChild(bool next)
{
    return CScreenFocusOrder::move(this, focusOrder(), next) || QDialog::focusNextPrevChild(next);
}

bool CScriptsEditor::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // The application's filter also hears the table's resizes, and the editors' pages asking for
    // another width (an editor shown for the first time, another type of argument).
    if (type == QEvent::Resize && watched == ui->scriptTable->viewport())
        fitColumns();
    if (type == QEvent::LayoutRequest && (watched == ui->dataArgumentsTab || watched == ui->dataConditionTab))
        m_layoutTimer->start();
    if ((type != QEvent::FocusIn && type != QEvent::FocusOut) || !watched->isWidgetType())
        return QDialog::eventFilter(watched, event);
    auto* widget = static_cast<QWidget*>(watched);
    if (type == QEvent::FocusOut) {
        m_focusLeft = widget;
        return false;
    }
    // The window's focus chain meets the panel at whichever of its fields was made last (an
    // argument's value box, made when its entry was shown): a Tab from outside landed there, the
    // next Tab left the panel, and forward Tab never reached the table. The panel is entered at
    // its first field in screen order instead, and by Shift+Tab at its last.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    const bool fromOutside = !m_focusLeft || !isAncestorOf(m_focusLeft);
    if ((reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason) || !fromOutside || !isAncestorOf(widget))
        return false;
    const QList<QWidget*> order = focusOrder();
    QWidget* entry = nullptr;
    for (int i = 0; i < order.size() && !entry; ++i) {
        QWidget* field = order.at(reason == Qt::TabFocusReason ? i : order.size() - 1 - i);
        if (CScreenFocusOrder::takesTab(field))
            entry = field;
    }
    if (entry && entry != widget && !entry->isAncestorOf(widget))
        QMetaObject::invokeMethod(
            entry, [entry, reason] { entry->setFocus(reason); }, Qt::QueuedConnection);
    return false;
}

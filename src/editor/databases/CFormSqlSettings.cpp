/*
 * Edits a block's SQL query, cell selection and database table, collecting the edits on an undo
 * stack of the dialog's own; OK makes them one editor step and Cancel takes them back. Builder
 * controls write the query text through updateQuery() and writeQuery(), and applyTypedQuery()
 * moves it into the block, at once for the builder and after a pause for typing. ChangeHelper
 * marks and m_updateLock keep changes made by code apart from the author's. The data view's model
 * is remade by updateEditorView() and must be released before the table is rebuilt.
 */
#include "CFormSqlSettings.h"

#include "EditorLogging.h"

#include "ui_CFormSqlSettings.h"

#include "CBasePropertyCommand.h"
#include "CBlock.h"
#include "CChartsDelegate.h"
#include "CContentController.h"
#include "CDatabaseRows.h"
#include "CDialogEditsCommand.h"
#include "CEditorUtilsChangeHelper.h"
#include "CGeneratedClass.h"
#include "CSqlActionsProcessor.h"
#include "CSqlDataColumnsCommand.h"
#include "CSqlDataModel.h"
#include "CSqlDataRowCommand.h"
#include "CSqlModel.h"
#include "CTableDelegate.h"
#include "IEditor.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlRecord>
#include <QTimer>
#include <QUndoStack>
#include <QUrl>

#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace {

using ChangeHelper = CEditorUtils::ChangeHelper;

// Block properties the designer writes.
constexpr int kDataSourceTypeProperty = CBlockProperties::DataSourceTypeRow;
constexpr int kDatabaseProperty = CBlockProperties::DatabaseRow;
constexpr int kFieldNamesProperty = CBlockProperties::DbFieldNameRow;
constexpr int kRowCountProperty = CBlockProperties::DbSelectedRowCountRow;
constexpr int kRowIdProperty = CBlockProperties::DbRowIdRow;
constexpr int kSqlQueryProperty = CBlockProperties::SqlQueryRow;

const char* const kDefaultQuery = "SELECT * FROM data LIMIT 0, -1";
// This list and the next feed the combo boxes, the check in constructQuery() and, spelled out
// again, the patterns in setupSqlQureryMenu(). A new entry has to go into the pattern too, or a
// stored query using it cannot be read back.
const char* const kOperators[] = {"=", ">=", "<=", ">", "<", "<>", "LIKE"};
const char* const kOrderTypes[] = {"ASC", "DESC"};

struct TableHint
{
    int layout;
    const char* text;
};

const TableHint kTableHints[] = {
    {3, QT_TRANSLATE_NOOP("CFormSqlSettings",
                          "Required fields for Chat: <span style='background-color:red'>[1] Message, [2] Date, "
                          "[3] User name, [4] User id, [5] User photo, [6] Media url, [7] Media thumb url</span>")},
    {4, QT_TRANSLATE_NOOP("CFormSqlSettings",
                          "Required fields for Photo Grid: <span style='background-color:red'>[1] Photo url</span>")},
    {5, QT_TRANSLATE_NOOP("CFormSqlSettings",
                          "Required fields for Text Grid: <span style='background-color:red'>[1] Text</span>")},
    {6, QT_TRANSLATE_NOOP("CFormSqlSettings", "Required fields for Photo with Text Grid: <span "
                                              "style='background-color:red'>[1] Photo url, [2] Text</span>")},
    {7, QT_TRANSLATE_NOOP("CFormSqlSettings",
                          "Required fields for Row/Column: <span style='background-color:red'>[1] Text</span>")},
    {8, QT_TRANSLATE_NOOP("CFormSqlSettings",
                          "Required fields for Row/Column: <span style='background-color:red'>[1] Text</span>")},
};

// How long the author's typing in "Current query" rests before the query runs: partial
// queries are not run, nor each made an undo step.
constexpr int kQueryPauseMs = 700;

constexpr int kTableLayoutProperty = CTableDelegate::TableLayoutTypeRow;
constexpr int kChartTypeProperty = CChartsDelegate::ChartTypeRow;

// SQL's own quoting: the quote character doubled inside.
QString quoted(const QString& text, QChar quote)
{
    // O'Brien in single quotes becomes 'O''Brien', so a quote inside the text does not end the
    // literal early. undoubled() reverses the doubling for a captured text without its outer
    // quotes.
    QString doubled = text;
    doubled.replace(quote, QString(2, quote));
    return quote + doubled + quote;
}

QString undoubled(QString text, QChar quote)
{
    return text.replace(QString(2, quote), QString(quote));
}

bool isListed(const QString& value, const char* const* list, size_t size)
{
    for (size_t i = 0; i < size; ++i) {
        if (value == QLatin1String(list[i]))
            return true;
    }
    return false;
}

} // namespace

// Wires the widgets so that the author's changes end up in execCommand(). Slots named after a
// widget and its signal, such as on_selectDatabase_currentIndexChanged(), are connected by
// setupUi() through their names: renaming the widget or the slot drops the connection without a
// compile error.
CFormSqlSettings::CFormSqlSettings(QWidget* parent)
    : QDialog(parent), ui(new Ui::CFormSqlSettings), m_edits(std::make_unique<QUndoStack>())
{
    ui->setupUi(this);

    auto* undo = new QAction(tr("Undo"), this);
    undo->setShortcut(QKeySequence::Undo);
    connect(undo, &QAction::triggered, this, [this] { stepEdits(true); });
    auto* redo = new QAction(tr("Redo"), this);
    // Both usual redo keys, whatever the platform's own binding is.
    QList<QKeySequence> redoKeys{QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)};
    for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::Redo)) {
        if (!redoKeys.contains(key))
            redoKeys.append(key);
    }
    redo->setShortcuts(redoKeys);
    connect(redo, &QAction::triggered, this, [this] { stepEdits(false); });
    for (QAction* action : {undo, redo}) {
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }

    setupWhereOperator(ui->whereOperator);
    setupOrderType(ui->orderType);

    ui->datasourceTypeComboBox->addItem(tr("No data source"), int(CBlock::DataSourceNone));
    ui->datasourceTypeComboBox->addItem(tr("Sql"), int(CBlock::DataSourceSql));
    ui->datasourceTypeComboBox->addItem(tr("Parse"), int(CBlock::DataSourceParse));
    ui->datasourceTypeComboBox->hide();
    // Acts on changes that carry no mark of being made by code; setBlock() marks its own, since it
    // has filled the menus already.
    connect(ui->datasourceTypeComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] {
        if (ChangeHelper::getReason(ui->datasourceTypeComboBox) == ChangeHelper::ProgrammaticalChange)
            return;
        setupSqlQureryMenu();
        setupDatabaseComboBox(ui->selectDatabase);
    });

    connect(ui->limitStart, QOverload<int>::of(&QSpinBox::valueChanged), this, &CFormSqlSettings::updateQuery);
    connect(ui->limitCount, QOverload<int>::of(&QSpinBox::valueChanged), this, &CFormSqlSettings::updateQuery);
    for (QComboBox* box : {ui->orderType, ui->orderFieldName, ui->whereFieldName, ui->whereOperator})
        connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CFormSqlSettings::updateQuery);
    connect(ui->whereValue, &QLineEdit::textChanged, this, &CFormSqlSettings::updateQuery);
    connect(ui->sqlQuery, &QTextEdit::textChanged, this, &CFormSqlSettings::setQueryForBlock);
    // Restarted by each typed change through setQueryForBlock(), so the query runs once typing has
    // rested for the whole interval.
    m_queryPause = new QTimer(this);
    m_queryPause->setSingleShot(true);
    m_queryPause->setInterval(kQueryPauseMs);
    connect(m_queryPause, &QTimer::timeout, this, &CFormSqlSettings::applyTypedQuery);
    ui->sqlQuery->installEventFilter(this);

    m_headerMenu = new QMenu(this);
    QAction* copy = m_headerMenu->addAction(tr("Copy field name"));
    connect(copy, &QAction::triggered, this, &CFormSqlSettings::copyFieldName);
    ui->databaseEditor->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    ui->result->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->databaseEditor->horizontalHeader(), &QWidget::customContextMenuRequested, this,
            &CFormSqlSettings::on_header_clicked);
    connect(ui->result->horizontalHeader(), &QWidget::customContextMenuRequested, this,
            &CFormSqlSettings::on_headerSql_clicked);
}

CFormSqlSettings::~CFormSqlSettings()
{
    // The model comes from the block and can outlive the dialog, so it is told before the widgets
    // go that errors are no longer shown here.
    showResultErrors(false);
    delete ui;
}

void CFormSqlSettings::execCommand(CUndoCommand* command)
{
    // QUndoStack::push() takes ownership and runs the command's redo() at once, so a command has
    // to be complete when it is passed in.
    m_edits->push(command);
}

// OK, Cancel and closing the window end here. With a query error an accepted dialog stays open:
// the return comes before the edits are settled, so the author can correct the query or cancel.
void CFormSqlSettings::done(int result)
{
    // OK keeps the query typed just before it; Cancel takes back everything anyway.
    if (result == QDialog::Accepted && m_queryPause->isActive())
        applyTypedQuery();
    if (result == QDialog::Accepted && m_resultModel && !m_resultModel->queryError().isEmpty())
        return;
    m_queryPause->stop();
    finishEdits(result == QDialog::Accepted);
    QDialog::done(result);
}

// Settles the edits made since the last call. A fresh stack is put in place before the old one is
// handed on or unwound, so the dialog can be used again. On OK the old stack goes into one editor
// command; on Cancel, or when no edit remains applied, setIndex(0) undoes whatever is left.
void CFormSqlSettings::finishEdits(bool keep)
{
    std::unique_ptr<QUndoStack> edits = std::exchange(m_edits, std::make_unique<QUndoStack>());
    if (!keep || edits->index() == 0) {
        // Undoing may rebuild the table, and the data view's model must not be reading it then.
        if (edits->index() > 0)
            releaseDataModel();
        edits->setIndex(0);
        return;
    }
    if (IEditor::instance)
        IEditor::instance->execCommand(new CDialogEditsCommand(tr("Edit in the SQL designer"), std::move(edits)));
}

void CFormSqlSettings::stepEdits(bool back)
{
    // A query still resting becomes a step first, so that undo takes back what was typed last.
    if (m_queryPause->isActive())
        applyTypedQuery();
    // When a typed query has just been pushed there is nothing to redo, since a push discards the
    // undone steps; the redo key then stops here.
    if (back ? !m_edits->canUndo() : !m_edits->canRedo())
        return;
    releaseDataModel();
    if (back)
        m_edits->undo();
    else
        m_edits->redo();
    showDocument();
}

// Refills the dialog from the block after undo or redo. The lock makes writeQuery() refuse while
// the builder's controls change; otherwise they would replace the stored query's text with one
// built from half-filled controls.
void CFormSqlSettings::showDocument()
{
    m_updateLock = true;
    if (m_block)
        m_databaseName = m_block->dataSourceType() == CBlock::DataSourceSql ? m_block->database() : QString();
    setupDatabaseComboBox(ui->selectDatabase);
    setupSqlQureryMenu();
    updateEditorView();
    m_updateLock = false;
    ui->sqlQueryMenu->setEnabled(ui->selectDatabase->currentIndex() != 0);
    if (m_block)
        labelResultHeader(m_block->dbFieldName(), true);
}

// Binds the dialog to a block: it fills the controls with the lock on, then moves the error and
// selection connections to that block's model. A null block leaves the former binding as it is.
void CFormSqlSettings::setBlock(CBlock* block)
{
    if (!block) {
        qCDebug(lcEditorDatabases) << "Block not found";
        return;
    }
    // A resting query belongs to the block shown so far and must reach it before m_block changes.
    if (m_queryPause->isActive())
        applyTypedQuery();
    m_updateLock = true;
    m_block = block;
    m_databaseName = block->dataSourceType() == CBlock::DataSourceSql ? block->database() : QString();
    ui->tabWidget->setTabEnabled(0, true);
    ui->tabWidget->setCurrentIndex(0);
    setupDatabaseComboBox(ui->selectDatabase);
    setupSqlQureryMenu();
    programaticalupdateQuery();
    updateEditorView();
    m_updateLock = false;

    {
        ChangeHelper mark(ui->datasourceTypeComboBox, ChangeHelper::ProgrammaticalChange);
        ui->datasourceTypeComboBox->setCurrentIndex(
            ui->datasourceTypeComboBox->findData(block->dataSourceType(), Qt::UserRole, Qt::MatchExactly));
    }

    // The former model is told and disconnected before it is replaced, so that a block shown
    // earlier no longer drives the error text here.
    showResultErrors(false);
    if (m_resultModel)
        disconnect(m_resultModel, &CSqlModel::queryErrorChanged, this, &CFormSqlSettings::showQueryError);
    m_resultModel = block->sqlModel();
    connect(m_resultModel, &CSqlModel::queryErrorChanged, this, &CFormSqlSettings::showQueryError);
    showResultErrors(isVisible());
    showQueryError();
    if (!m_databaseName.isEmpty() && !block->dbFieldName().isEmpty())
        labelResultHeader(block->dbFieldName(), true);
    // setModel() gives the view a new selection model when the model changes, so the selection can
    // be connected only after it.
    ui->result->setModel(m_resultModel);
    if (QItemSelectionModel* selection = ui->result->selectionModel()) {
        // The same block bound again keeps its selection model: one connection is enough.
        connect(selection, &QItemSelectionModel::selectionChanged, this, &CFormSqlSettings::on_selectionChanged,
                Qt::UniqueConnection);
    }

    // For a pie the columns from 2 on are hidden; with column 0 hidden by updateEditorView(),
    // column 1 alone remains. Other chart types show them again.
    if (block->delegateType() == CBlock::DelegateCharts && ui->databaseEditor->model()) {
        const bool pie = block->delegate() && block->delegate()->getProperty(kChartTypeProperty) == QLatin1String("3");
        for (int column = 2; column < ui->databaseEditor->model()->columnCount(); ++column)
            ui->databaseEditor->setColumnHidden(column, pie);
    }
}

void CFormSqlSettings::setSqlDatabase(QString name)
{
    m_databaseName = std::move(name);
    if (m_databaseName.isEmpty())
        return;
    updateEditorView();
    ui->tabWidget->setTabEnabled(0, false);
}

// Selects as if the author had picked the row: the change is not marked, so
// on_selectDatabase_currentIndexChanged() makes an undo step of it. Row 0 is the prompt and does
// not count as a match.
void CFormSqlSettings::chooseDatabase(const QString& file)
{
    const int index =
        file.isEmpty() ? -1 : ui->selectDatabase->findData(file, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index > 0 && index != ui->selectDatabase->currentIndex())
        ui->selectDatabase->setCurrentIndex(index);
}

void CFormSqlSettings::setCurrentTab(int index)
{
    if (index < ui->tabWidget->count())
        ui->tabWidget->setCurrentIndex(index);
}

CSqlModel* CFormSqlSettings::model() const
{
    return m_resultModel;
}

// A kind of 1 or more asks for that source type and gives an empty string for a block of another;
// 0 accepts whichever type the block has, as setupDatabaseComboBox() does.
QString CFormSqlSettings::blockDataSource(int kind) const
{
    if (!m_block)
        return QString();
    const int type = m_block->dataSourceType();
    if (kind >= 1 && kind != type)
        return QString();
    if (type == CBlock::DataSourceParse)
        return m_block->parseQueryId();
    if (type == CBlock::DataSourceSql)
        return m_block->database();
    return QString();
}

void CFormSqlSettings::setupWhereOperator(QComboBox* box)
{
    box->clear();
    for (const char* op : kOperators)
        box->addItem(QLatin1String(op), QLatin1String(op));
}

void CFormSqlSettings::setupOrderType(QComboBox* box)
{
    box->clear();
    for (const char* type : kOrderTypes)
        box->addItem(QLatin1String(type), QLatin1String(type));
}

// The mark makes on_selectDatabase_currentIndexChanged() ignore the changes that clearing and
// filling cause. Row 0 is a prompt without data, and it is also chosen when the block's database
// is not in the list.
void CFormSqlSettings::setupDatabaseComboBox(QComboBox* box)
{
    ChangeHelper mark(box, ChangeHelper::ProgrammaticalChange);
    box->clear();
    const QString current = blockDataSource(0);
    box->setEnabled(true);
    box->addItem(tr("Select the database..."));
    for (const CSqlActionsProcessor::DatabaseInfo& info : CSqlActionsProcessor::instance()->databases())
        box->addItem(info.name, info.cachedFile);
    const int found = current.isEmpty() ? -1 : box->findData(current, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    box->setCurrentIndex(found >= 0 ? found : 0);
}

// Row 0 is blank and stands for no field, which constructQuery() tests with currentIndex() > 0. It
// is added before the early returns, so the box has it even when the database cannot be opened.
void CFormSqlSettings::setupFieldNameComboBox(QComboBox* box)
{
    ChangeHelper mark(box, ChangeHelper::ProgrammaticalChange);
    box->clear();
    box->addItem(QString(), QString());
    const QString name = m_block && m_block->dataSourceType() == CBlock::DataSourceSql ? m_block->database() : QString();
    if (name.isEmpty())
        return;
    QSqlDatabase db = CSqlActionsProcessor::instance()->getDatabase(name);
    if (!db.isValid() || !db.open())
        return;
    const QSqlRecord record = db.record(QStringLiteral("data"));
    for (int i = 0; i < record.count(); ++i)
        box->addItem(record.fieldName(i), record.fieldName(i));
}

// Builds the query in the form that setupSqlQureryMenu() parses, so the two must change together.
// Field name with LIKE and value a, ordered by date descending, with limits 5 and 0 gives: SELECT
// * FROM data WHERE "name" LIKE 'a' ORDER BY "date" DESC LIMIT 5, -1.
QString CFormSqlSettings::constructQuery() const
{
    QStringList parts{QStringLiteral("SELECT * FROM data")};
    const QString op = ui->whereOperator->currentData().toString();
    if (ui->whereFieldName->currentIndex() > 0 && isListed(op, kOperators, std::size(kOperators))) {
        parts << QStringLiteral("WHERE") << quoted(ui->whereFieldName->currentData().toString(), QLatin1Char('"')) << op
              << quoted(ui->whereValue->text(), QLatin1Char('\''));
    }
    const QString order = ui->orderType->currentData().toString();
    if (ui->orderFieldName->currentIndex() > 0 && isListed(order, kOrderTypes, std::size(kOrderTypes))) {
        parts << QStringLiteral("ORDER BY") << quoted(ui->orderFieldName->currentData().toString(), QLatin1Char('"'))
              << order;
    }
    // A count of 0 means no limit, which SQLite takes as a negative number.
    parts << QStringLiteral("LIMIT") << QString::number(ui->limitStart->value()) + QLatin1Char(',')
          << (ui->limitCount->value() != 0 ? ui->limitCount->text() : QStringLiteral("-1"));
    return parts.join(QLatin1Char(' '));
}

// A reason other than UserChange is passed on to the text box as a mark, so the new text is shown
// but setQueryForBlock() does not write it to the block. Without a block or a database the text is
// left alone.
void CFormSqlSettings::writeQuery(int reason)
{
    std::unique_ptr<ChangeHelper> mark;
    if (reason != ChangeHelper::UserChange)
        mark = std::make_unique<ChangeHelper>(ui->sqlQuery, ChangeHelper::Reason(reason));
    if (m_updateLock) {
        qCDebug(lcEditorDatabases) << "update deny";
    } else if (!m_block || m_block->database().isEmpty()) {
        qCDebug(lcEditorDatabases) << "Cannot update query. Database have not set";
    } else {
        qCDebug(lcEditorDatabases) << "set builded query";
        // A choice in the builder is complete: it runs at once, unlike typing.
        m_builderWrites = true;
        // setPlainText() emits textChanged before it returns, so setQueryForBlock() runs while the
        // flag is still set.
        ui->sqlQuery->setPlainText(constructQuery());
        m_builderWrites = false;
    }
}

void CFormSqlSettings::updateQuery()
{
    // The sender's mark decides whether the change counts as the author's; a call without a sender
    // counts as the code's.
    writeQuery(sender() ? ChangeHelper::getReason(sender()) : ChangeHelper::ProgrammaticalChange);
}

void CFormSqlSettings::programaticalupdateQuery()
{
    writeQuery(ChangeHelper::ProgrammaticalChange);
}

void CFormSqlSettings::setQueryForBlock()
{
    auto* editor = qobject_cast<QTextEdit*>(sender());
    if (!editor || ChangeHelper::getReason(editor) == ChangeHelper::ProgrammaticalChange || !m_block)
        return;
    if (m_builderWrites)
        applyTypedQuery();
    else
        m_queryPause->start();
}

// Moves the text into the block as one undo step. Enter, OK, undo, redo and a change of block call
// it before the pause ends, so the timer is stopped first to avoid a second run. A text equal to
// the stored query makes no step.
void CFormSqlSettings::applyTypedQuery()
{
    m_queryPause->stop();
    const QString text = ui->sqlQuery->toPlainText();
    if (!m_block || text == m_block->sqlQuery())
        return;
    auto* command = new CUndoCommand(tr("Change query"));
    auto* query = new CBasePropertyCommand(m_block, command);
    query->setProperty(kSqlQueryProperty, text);
    execCommand(command);
    labelResultHeader(QString(), false);
}

bool CFormSqlSettings::eventFilter(QObject* watched, QEvent* event)
{
    // Enter runs the query; Shift+Enter starts a new line of it.
    if (watched == ui->sqlQuery && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            !(key->modifiers() & Qt::ShiftModifier)) {
            applyTypedQuery();
            // Returning true keeps the editor from adding a line break and the dialog from taking
            // Enter for its default button.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CFormSqlSettings::showQueryError()
{
    const QString error = m_resultModel ? m_resultModel->queryError() : QString();
    ui->queryError->setText(error.isEmpty() ? QString() : tr("The query does not run: %1").arg(error));
    // A query that does not run is not the block's to keep.
    if (QPushButton* ok = ui->buttonBox->button(QDialogButtonBox::Ok))
        ok->setEnabled(error.isEmpty());
}

void CFormSqlSettings::showResultErrors(bool shown)
{
    if (m_resultModel)
        m_resultModel->setErrorsShownByView(shown);
}

// Column names as header texts, those in the block's field list numbered by their position
// there ("name [2]").
void CFormSqlSettings::labelResultHeader(const QString& fieldNames, bool lastPositionWins)
{
    if (!m_resultModel)
        return;
    const QStringList fields = fieldNames.isEmpty() ? QStringList() : fieldNames.split(QLatin1Char(','));
    const QStringList columns = m_resultModel->columnNames();
    // With signals blocked the views are not told of the new labels, so the header is repainted by
    // hand at the end. The former state is put back, in case signals were blocked already.
    const bool blocked = m_resultModel->blockSignals(true);
    for (int column = 0; column < columns.size(); ++column) {
        const QString& name = columns.at(column);
        // For a name listed more than once the flag decides the number: with a,b,a column a gets 3
        // when it is set and 1 when it is not.
        const int position = lastPositionWins ? fields.lastIndexOf(name) : fields.indexOf(name);
        const QString label = position < 0 ? name : QStringLiteral("%1 [%2]").arg(name).arg(position + 1);
        m_resultModel->setHeaderData(column, Qt::Horizontal, label, Qt::EditRole);
    }
    m_resultModel->blockSignals(blocked);
    ui->result->horizontalHeader()->viewport()->update();
}

// Sets the builder's controls from the block's stored query. Only the builder's own form is read
// back: a clause that does not match stays in rest, so the clauses after it are not recognised and
// keep their defaults, while the full text is still put in the box.
void CFormSqlSettings::setupSqlQureryMenu()
{
    QWidget* const controls[] = {ui->limitStart, ui->limitCount, ui->orderType, ui->orderFieldName,
                                 ui->whereFieldName, ui->whereOperator, ui->whereValue};
    std::vector<std::unique_ptr<ChangeHelper>> marks;
    for (QWidget* control : controls)
        marks.push_back(std::make_unique<ChangeHelper>(control, ChangeHelper::ProgrammaticalChange));

    setupFieldNameComboBox(ui->whereFieldName);
    setupFieldNameComboBox(ui->orderFieldName);
    ui->limitStart->setValue(0);
    ui->limitCount->setValue(0);
    ui->orderType->setCurrentIndex(0);

    const QString stored = m_block ? m_block->sqlQuery() : QString();
    if (stored.isEmpty()) {
        ChangeHelper::setProgrammatically(ui->sqlQuery, "plainText", QString::fromLatin1(kDefaultQuery));
        return;
    }
    qCDebug(lcEditorDatabases) << "Has query" << stored;
    ChangeHelper::setProgrammatically(ui->sqlQuery, "plainText", stored);

    // The builder's own grammar, quotes doubled inside names and values; each recognised clause
    // is consumed and the next one read from what follows it.
    QString rest = stored;
    rest.remove(QStringLiteral("SELECT * FROM data "));
    if (rest.startsWith(QLatin1String("WHERE"))) {
        // Name and value may hold doubled quotes: WHERE "a""b" = 'O''Brien' yields a"b, = and
        // O'Brien once undoubled. The trailing space is part of the match, so rest then starts
        // with the next keyword.
        static const QRegularExpression where(
            QStringLiteral("^WHERE \"((?:[^\"]|\"\")+)\" (=|>=|<=|>|<|<>|LIKE) '((?:[^']|'')*)' "));
        const QRegularExpressionMatch match = where.match(rest);
        const QString field = match.hasMatch() ? undoubled(match.captured(1), QLatin1Char('"')) : QString();
        ui->whereFieldName->setCurrentIndex(ui->whereFieldName->findText(field, Qt::MatchExactly | Qt::MatchCaseSensitive));
        ui->whereOperator->setCurrentIndex(ui->whereOperator->findData(match.captured(2)));
        ui->whereValue->setText(match.hasMatch() ? undoubled(match.captured(3), QLatin1Char('\'')) : QString());
        if (match.hasMatch())
            rest = rest.mid(match.capturedEnd());
    }
    if (rest.startsWith(QLatin1String("ORDER BY"))) {
        static const QRegularExpression order(QStringLiteral("^ORDER BY \"((?:[^\"]|\"\")+)\" (ASC|DESC) "));
        const QRegularExpressionMatch match = order.match(rest);
        const QString field = match.hasMatch() ? undoubled(match.captured(1), QLatin1Char('"')) : QString();
        ui->orderFieldName->setCurrentIndex(ui->orderFieldName->findText(field, Qt::MatchExactly | Qt::MatchCaseSensitive));
        ui->orderType->setCurrentIndex(ui->orderType->findData(match.captured(2)));
        if (match.hasMatch())
            rest = rest.mid(match.capturedEnd());
    }
    if (rest.startsWith(QLatin1String("LIMIT"))) {
        // Signs are allowed because the builder itself writes -1 for an unlimited count; a spin
        // box brings a value outside its range back to the nearest end.
        static const QRegularExpression limit(QStringLiteral("^LIMIT (\\d+|-\\d+), (\\d+|-\\d+)"));
        const QRegularExpressionMatch match = limit.match(rest);
        ui->limitStart->setValue(match.captured(1).toInt(nullptr, 10));
        ui->limitCount->setValue(match.captured(2).toInt(nullptr, 10));
    }
}

// Changes the block's database as one undo step, then refreshes what depends on it. The lock holds
// off writeQuery() while the controls are refilled, and it has to be released before
// programaticalupdateQuery(), which would be refused otherwise.
void CFormSqlSettings::on_selectDatabase_currentIndexChanged(int index)
{
    qCDebug(lcEditorDatabases) << "set database" << ui->selectDatabase->currentData();
    if (ChangeHelper::getReason(ui->selectDatabase) == ChangeHelper::ProgrammaticalChange)
        return;
    if (m_updateLock || !m_block) {
        qCDebug(lcEditorDatabases) << "deny set";
    } else {
        m_updateLock = true;
        // The block becomes an SQL block inside the same undo step, so undo leaves it as it was.
        auto* command = new CBasePropertyCommand(m_block);
        m_databaseName = ui->selectDatabase->currentData().toString();
        command->setProperty(kDatabaseProperty, m_databaseName);
        command->setText(tr("Change database"));
        if (m_block->dataSourceType() != CBlock::DataSourceSql) {
            auto* type = new CBasePropertyCommand(m_block, command);
            type->setProperty(kDataSourceTypeProperty, int(CBlock::DataSourceSql));
        }
        // Row 0 means no database, so the cells chosen from the old one are cleared in the same
        // step.
        if (index == 0)
            setBlockSelectedCells(QString(), QString(), 0, command);
        ui->result->setEnabled(index != 0);
        execCommand(command);

        setupFieldNameComboBox(ui->whereFieldName);
        setupFieldNameComboBox(ui->orderFieldName);
        if (ui->whereFieldName->currentIndex() == 0) {
            ChangeHelper::setProgrammatically(ui->whereOperator, "currentIndex", 0);
            ChangeHelper::setProgrammatically(ui->whereValue, "text", QString());
        }
        if (ui->orderFieldName->currentIndex() == 0)
            ChangeHelper::setProgrammatically(ui->orderType, "currentIndex", 0);
        m_updateLock = false;
        updateEditorView();
        programaticalupdateQuery();
    }
    ui->sqlQueryMenu->setEnabled(index != 0);
}

void CFormSqlSettings::on_buttonCleanUserQuery_clicked()
{
    QWidget* const controls[] = {ui->limitStart, ui->limitCount, ui->orderType, ui->orderFieldName,
                                 ui->whereFieldName, ui->whereOperator, ui->whereValue, ui->sqlQuery};
    std::vector<std::unique_ptr<ChangeHelper>> marks;
    for (QWidget* control : controls)
        marks.push_back(std::make_unique<ChangeHelper>(control, ChangeHelper::ProgrammaticalChange));
    for (QComboBox* box : {ui->whereFieldName, ui->whereOperator, ui->orderFieldName, ui->orderType})
        box->setCurrentIndex(-1);
    ui->whereValue->clear();
    ui->limitStart->setValue(0);
    ui->limitCount->setValue(0);
    // Set last, because the resets above can rewrite the text through updateQuery().
    ui->sqlQuery->setPlainText(QString::fromLatin1(kDefaultQuery));
}

// Returns a command that is not yet pushed. With parentCommand the three changes become its
// children and are undone with it; without one a new command groups them, and the caller has to
// push it. Without a block no children are added.
CUndoCommand* CFormSqlSettings::setBlockSelectedCells(QString rowId, QString fieldName, int rowCount,
                                                      CUndoCommand* parentCommand)
{
    CUndoCommand* parent = parentCommand ? parentCommand : new CUndoCommand(tr("Change selected cells"));
    if (!m_block)
        return parent;
    (new CBasePropertyCommand(m_block, parent))->setProperty(kFieldNamesProperty, fieldName);
    (new CBasePropertyCommand(m_block, parent))->setProperty(kRowCountProperty, rowCount);
    (new CBasePropertyCommand(m_block, parent))->setProperty(kRowIdProperty, fieldName.isEmpty() ? QString() : rowId);
    return parent;
}

// Remakes the data tab from m_databaseName. The view lets go of the old model before that is
// deleted, and the new model sends its edits to execCommand(), so that cell changes join the
// dialog's undo steps.
void CFormSqlSettings::updateEditorView()
{
    if (m_databaseName.isEmpty()) {
        ui->tabWidget->setTabEnabled(1, false);
        return;
    }
    ui->tabWidget->setTabEnabled(1, true);
    QSqlDatabase db = CSqlActionsProcessor::instance()->getDatabase(m_databaseName);
    ui->databaseEditor->setModel(nullptr);
    delete m_dataModel;
    m_dataModel = new CSqlDataModel(
        m_databaseName, [this](CUndoCommand* command) { execCommand(command); }, this, db);

    ui->labelRequiredFields->clear();
    if (m_block && m_block->delegateType() == CBlock::DelegateTable && m_block->delegate()) {
        const int layout = m_block->delegate()->getProperty(kTableLayoutProperty).toInt();
        for (const TableHint& hint : kTableHints) {
            if (hint.layout == layout)
                ui->labelRequiredFields->setText(tr(hint.text));
        }
    }

    {
        // Read once for the field list; not kept, so no statement stays open on the table.
        CSqlModel fields;
        fields.setDatabase(m_databaseName);
        QStringList names = fields.columnNames();
        // The first column is left out of the editable list, as the data view hides it too;
        // otherwise saving the list would pass it on as one of the author's fields.
        if (!names.isEmpty())
            names.removeFirst();
        ui->plainTextFields->setPlainText(names.join(QLatin1Char('\n')));
    }

    if (m_dataModel->select()) {
        ui->databaseEditor->setModel(m_dataModel);
        ui->databaseEditor->hideColumn(0);
    } else {
        qCDebug(lcEditorDatabases) << "No data to select";
    }
}

// The table may have changed while the dialog was hidden, so it is read again on each showing.
void CFormSqlSettings::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    showResultErrors(true);
    updateEditorView();
}

void CFormSqlSettings::hideEvent(QHideEvent* event)
{
    showResultErrors(false);
    QDialog::hideEvent(event);
}

// Turns the selected cells into the block's field names, row id and row count. Rows are counted in
// the column of the first index: a selection of 2 columns by 3 rows gives 3. An empty selection
// gives no names, and setBlockSelectedCells() then drops the row id as well.
void CFormSqlSettings::on_selectionChanged(const QItemSelection&, const QItemSelection&)
{
    if (!m_resultModel || !ui->result->selectionModel())
        return;
    const QModelIndexList selected = ui->result->selectionModel()->selectedIndexes();
    int row = 0;
    int rowCount = 0;
    QStringList names;
    const QStringList columns = m_resultModel->columnNames();
    if (!selected.isEmpty()) {
        row = selected.first().row();
        for (const QModelIndex& index : selected) {
            names.append(columns.value(index.column()));
            if (index.column() == selected.first().column())
                ++rowCount;
        }
    }
    const QString fieldNames = names.join(QLatin1Char(','));
    execCommand(setBlockSelectedCells(m_resultModel->rowId(row), fieldNames, rowCount));
    labelResultHeader(fieldNames, false);
}

void CFormSqlSettings::on_addRowButton_clicked()
{
    auto* command = new CSqlDataRowCommand(m_databaseName);
    command->insertRow();
    execCommand(command);
    updateEditorView();
}

// Deletes the row of the first selected index, or the last row when nothing is selected. With 5
// rows and no selection that is index 4; with no rows it is -1 and nothing is pushed.
void CFormSqlSettings::on_deleteRowButton_clicked()
{
    int row = -1;
    const QModelIndexList selected =
        ui->databaseEditor->selectionModel() ? ui->databaseEditor->selectionModel()->selectedIndexes() : QModelIndexList();
    if (!selected.isEmpty())
        row = selected.first().row();
    else // the table's own count: the view may not have fetched every row
        row = CSqlActionsProcessor::instance()->rowCount(m_databaseName) - 1;
    // An empty table has no row to delete: no step that does nothing.
    if (row < 0)
        return;
    auto* command = new CSqlDataRowCommand(m_databaseName);
    command->removeRow(row);
    execCommand(command);
    updateEditorView();
}

void CFormSqlSettings::on_addRowRawButton_clicked()
{
    const QString raw = QInputDialog::getText(this, tr("Raw data"), QString(), QLineEdit::Normal, QString());
    if (raw.isEmpty())
        return;
    CSqlActionsProcessor::instance()->checkDatabaseHash(m_databaseName, QString());
    CSqlModel rows;
    rows.setDatabase(m_databaseName);
    if (rows.addRowFromRaw(raw, 0, -1, true)) {
        // Written already: the step only keeps the row, so that undo and Cancel take it away.
        auto* command = new CSqlDataRowCommand(m_databaseName);
        command->insertedRow(CDatabaseRows(m_databaseName).lastRowId());
        command->setText(tr("Add row with data"));
        execCommand(command);
    }
    updateEditorView();
}

void CFormSqlSettings::on_result_doubleClicked(const QModelIndex&)
{
    ui->tabWidget->setCurrentIndex(1);
}

void CFormSqlSettings::on_plainTextFields_textChanged()
{
    const int lines = ui->plainTextFields->toPlainText().split(QLatin1Char('\n')).size();
    ui->fieldsCount->setText(tr("%n fields", nullptr, lines));
}

// Rebuilds the table with the listed columns after a confirmation. The data view's model is
// released before the command runs, and updateEditorView() makes a new one whether the command
// succeeded or not.
void CFormSqlSettings::on_pushButtonSaveFields_clicked()
{
    if (QMessageBox::question(this, tr("Update columns"),
                              tr("The table is made again with these columns and without its rows. Undo or Cancel "
                                 "puts the old table back. Continue?"),
                              QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    const QStringList columns = ui->plainTextFields->toPlainText().trimmed().split(QLatin1Char('\n'));
    auto* command = new CSqlDataColumnsCommand(m_databaseName, columns);
    releaseDataModel();
    execCommand(command);
    // The push has run the command already, so its outcome can be asked here; the reason is copied
    // before undo() touches the command.
    if (!command->isApplied()) {
        const QString reason = command->error();
        // A step that changed nothing is no step: the next edit drops it.
        m_edits->undo();
        if (IEditor::instance)
            IEditor::instance->viewWarning(tr("Update columns"), reason);
    }
    updateEditorView();
    ui->tabWidget->setCurrentIndex(1);
}

void CFormSqlSettings::releaseDataModel()
{
    // A model still reading the table would keep SQLite from dropping it ("database table is
    // locked"), so the Data tab lets go of its model before the table is made again.
    ui->databaseEditor->setModel(nullptr);
    delete m_dataModel;
}

// Remembers the header text under the pointer before the menu opens, because copyFieldName() runs
// later and has no position to work from. Outside the columns logicalIndexAt() gives -1 and the
// text is empty.
void CFormSqlSettings::showHeaderMenu(QTableView* view, const QPoint& point)
{
    QHeaderView* header = view->horizontalHeader();
    const int column = header->logicalIndexAt(point);
    m_headerFieldText = column >= 0 && view->model()
                            ? view->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString()
                            : QString();
    m_headerMenu->popup(header->mapToGlobal(point));
}

void CFormSqlSettings::on_header_clicked(const QPoint& point)
{
    showHeaderMenu(ui->databaseEditor, point);
}

void CFormSqlSettings::on_headerSql_clicked(const QPoint& point)
{
    showHeaderMenu(ui->result, point);
}

void CFormSqlSettings::copyFieldName()
{
    // Labels from labelResultHeader() can end in a position: photo [2] is cut at the bracket and
    // trimmed, and "photo" goes to the clipboard with its double quotes, the form constructQuery()
    // uses for names.
    const int bracket = m_headerFieldText.indexOf(QLatin1Char('['));
    const QString name = (bracket >= 0 ? m_headerFieldText.left(bracket) : m_headerFieldText).trimmed();
    QGuiApplication::clipboard()->setText(QLatin1Char('"') + name + QLatin1Char('"'), QClipboard::Clipboard);
}

void CFormSqlSettings::on_pushButtonInfo_clicked()
{
    const QString domain = CContentController::m_instance ? CContentController::m_instance->docsDomain() : QString();
    if (domain.isEmpty())
        return;
    QDesktopServices::openUrl(
        QUrl(domain + QStringLiteral("/reference/inspector/widget/table/sql_designer_form.html"), QUrl::TolerantMode));
}

/*
 * Runs the inspector's database page: it lists the project's databases, shows the details of the
 * selected one and connects or disconnects the current block. The table view's selection is the
 * shared state; most slots read it through selectedDatabaseRow() and selectedDatabaseData(). Edits
 * to blocks and databases mostly go to the editor as undo commands, while the few direct writes
 * are followed by markDocumentModified(). Model signals lead back to updateDatabsesView() and
 * showBlockDatabase(), which refresh the controls, so a checkbox being filled must be told apart
 * from one the user clicked. After a connection changes, whenDatabaseCahnged() brings the block's
 * fields into line and refreshes the page.
 */
#include "CInspector.h"

#include "CAppPaths.h"
#include "CArticleDelegate.h"
#include "CBasePropertyCommand.h"
#include "CBlock.h"
#include "CControlsDelegate.h"
#include "CDatabaseModelCommand.h"
#include "CDatabasesModel.h"
#include "CEditorUtilsChangeHelper.h"
#include "CFormImportDatabase.h"
#include "CFormSqlSettings.h"
#include "CInspectorWidget.h"
#include "CMagazine.h"
#include "CProject.h"
#include "CSqlModel.h"
#include "IEditor.h"
#include "CInspectorForm.h"

#include <QAbstractItemDelegate>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

namespace {

// These indexes go to CBasePropertyCommand::setProperty() and must match the numbering it uses; a
// property inserted or moved there would make the commands write to the wrong one.
constexpr int dataSourceTypeIndex = 72;
constexpr int databaseIndex = 81;
constexpr int dbFieldNameIndex = 83;
constexpr int dbSelectedRowCountIndex = 86;
constexpr int dbRowIdIndex = 88;
constexpr int replacementPatternIndex = 89;
constexpr int parseQueryIdIndex = 91;
constexpr int sqlDatabase = 1;
constexpr int listviewControl = 12;
constexpr int tumblerControl = 9;
// A text longer than 45 characters is cut to 42 plus three dots, which makes 45 again; one of
// exactly 45 stays whole.
constexpr int connectionTextLimit = 45;
constexpr int connectionTextCut = 42;
// Stands in for a field name when a block has a database but no chosen field; showBlockDatabase()
// leaves it out of the shown text.
const QString noField = QStringLiteral("_null_");

const int hiddenDatabaseColumns[] = {2, 4, 5, 6, 8, 7, 11, 12, 14, 15, 10, 16};

// The commands that drop a block's connection, as children of `parent`.
void addDisconnect(CUndoCommand* parent, CBlock* block, bool withOptional)
{
    // Each property gets its own child command and nothing runs here: the caller executes
    // `parent`, so the whole disconnection is one command.
    const auto set = [&](int index, const QVariant& value) {
        auto* command = new CBasePropertyCommand(block, parent);
        command->setProperty(index, value);
    };
    set(dataSourceTypeIndex, 0);
    set(dbFieldNameIndex, QString());
    set(dbSelectedRowCountIndex, QString());
    set(dbRowIdIndex, QString());
    // With `withOptional` the database and the query id are written only when they are set: a
    // block with both gets six commands, a block with neither gets four. Without it the database
    // is always cleared and the query id is left alone, which gives five.
    if (!withOptional || !block->database().isEmpty())
        set(databaseIndex, QString());
    if (withOptional && !block->parseQueryId().isEmpty())
        set(parseQueryIdIndex, QString());
}

// Holds the editor busy for a scope, whatever way the scope is left.
class BusyGuard
{
public:
    // A null editor is accepted and makes the guard do nothing; a given editor must outlive the
    // guard.
    explicit BusyGuard(IEditor* editor) : m_editor(editor)
    {
        if (m_editor)
            m_editor->setEditorBusy(true);
    }
    ~BusyGuard()
    {
        if (m_editor)
            m_editor->setEditorBusy(false);
    }
    // A copy would have its own destructor and end the busy state while the first guard is still
    // in scope.
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;

private:
    IEditor* m_editor;
};

} // namespace

// Meant to run once per view: the connections are not unique, so a second call on the same view
// would make each slot run twice and create another copy action. Without a magazine,
// m_databasesModel keeps the value it had.
void CInspector::setupDatabaseModel(QTableView* view)
{
    if (CMagazine* projectMagazine = magazine())
        m_databasesModel = qobject_cast<CDatabasesModel*>(projectMagazine->getPluggedObject(QStringLiteral("databasesModel")));
    // The model must be set before the columns are hidden, because QTableView ignores a column its
    // header does not have yet.
    view->setModel(m_databasesModel);
    for (int column : hiddenDatabaseColumns)
        view->setColumnHidden(column, true);
    // This binds to the delegate the view has now; a delegate set later would not report its edits
    // here.
    connect(view->itemDelegate(), &QAbstractItemDelegate::commitData, this, &CInspector::onDatabaseNameEdited);
    connect(view, &QAbstractItemView::clicked, this, &CInspector::updateDatabsesView);
    // Qt emits this signal only while the view's context menu policy is Qt::CustomContextMenu.
    connect(view, &QWidget::customContextMenuRequested, this, &CInspector::databaseViewMenu);
    if (m_databasesModel) {
        // Slots run in the order of connection, so for the signals joined twice the details are
        // refreshed first and the block's database is looked up after that.
        connect(m_databasesModel, &QAbstractItemModel::dataChanged, this, &CInspector::updateDatabsesView);
        connect(m_databasesModel, &QAbstractItemModel::rowsInserted, this, &CInspector::updateDatabsesView);
        connect(m_databasesModel, &QAbstractItemModel::rowsRemoved, this, &CInspector::updateDatabsesView);
        connect(m_databasesModel, &QAbstractItemModel::modelReset, this, &CInspector::updateDatabsesView);
        // The shown block's database may be listed, or renamed, after the block was shown.
        connect(m_databasesModel, &QAbstractItemModel::rowsInserted, this, &CInspector::showBlockDatabase);
        connect(m_databasesModel, &QAbstractItemModel::modelReset, this, &CInspector::showBlockDatabase);
        connect(m_databasesModel, &QAbstractItemModel::dataChanged, this, &CInspector::showBlockDatabase);
    }
    m_copyFileNameAction = new QAction(tr("Copy file name"), this);
    connect(m_copyFileNameAction, &QAction::triggered, m_copyFileNameAction, [this] {
        if (selectedDatabaseRow() >= 0)
            QApplication::clipboard()->setText(selectedDatabaseData(CDatabasesModel::CachedFileRole).toString(),
                                               QClipboard::Clipboard);
    });
}

// Gives the row of the first selected cell, or -1 when nothing is selected or the view has no
// selection model, as before a model is set.
int CInspector::selectedDatabaseRow() const
{
    const QItemSelectionModel* selection = m_ui->databasesTableView->selectionModel();
    const QModelIndexList indexes = selection ? selection->selectedIndexes() : QModelIndexList();
    return indexes.isEmpty() ? -1 : indexes.constFirst().row();
}

// Needs a view with a selection model. The callers test selectedDatabaseRow() >= 0 first, which
// ensures that; with an empty selection the result is an invalid QVariant, which reads as an empty
// string or false.
QVariant CInspector::selectedDatabaseData(int role) const
{
    const QModelIndexList indexes = m_ui->databasesTableView->selectionModel()->selectedIndexes();
    return indexes.isEmpty() ? QVariant() : indexes.constFirst().data(role);
}

// Two separate conditions drive the buttons: whether the current block has a database, and whether
// a row is selected in the list. Opening needs neither, just a block and at least one listed
// database.
void CInspector::updateDatabaseTab()
{
    CBlock* block = currentBlock();
    const bool connected = block && !block->database().isEmpty();
    const bool hasRows = m_databasesModel && m_databasesModel->rowCount() > 0;
    const bool hasSelection = selectedDatabaseRow() >= 0;
    m_ui->tbDatabases->setText(connected ? QStringLiteral("1") : QString());
    m_ui->interactionOpenDatabase->setEnabled(block && hasRows);
    m_ui->databaseRemoveButton->setEnabled(hasSelection);
    m_ui->interactionSqlDesigner->setEnabled(hasSelection);
    m_ui->interactionDisconnectDatabase->setEnabled(connected);
    // A flag without a database to set it on would look editable and do nothing.
    m_ui->databasesIsTranslation->setEnabled(hasSelection);
    m_ui->databasesIsLocalCheckBox->setEnabled(hasSelection);
    m_ui->databasesDownloadOnStartupCheckBox->setEnabled(hasSelection);
    m_ui->frameReplacement->hide();
    if (connected && block->delegateType() != CBlock::DelegateTable)
        m_ui->frameReplacement->show();
}

// Runs after clicks, model changes and the delayed call from showBlockDatabase(). The buttons are
// updated in any case, the details only when a row is selected.
void CInspector::updateDatabsesView()
{
    updateDatabaseTab();
    using Helper = CEditorUtils::ChangeHelper;
    // setDatabaseFlag() marks its checkbox as ReactiveChange while its command runs. A model
    // signal raised during that time ends here, so the box the user is clicking is not written to.
    if (Helper::getReason(m_ui->databasesDownloadOnStartupCheckBox) == Helper::ReactiveChange
        || Helper::getReason(m_ui->databasesIsLocalCheckBox) == Helper::ReactiveChange)
        return;
    if (selectedDatabaseRow() < 0)
        return;
    // The programmatic mark makes setDatabaseFlag() ignore the resulting stateChanged; without it,
    // merely selecting another database would execute a command.
    Helper::setProgrammatically(m_ui->databasesIsLocalCheckBox, "checked",
                                selectedDatabaseData(CDatabasesModel::LocalRole).toBool());
    Helper::setProgrammatically(m_ui->databasesDownloadOnStartupCheckBox, "checked",
                                selectedDatabaseData(CDatabasesModel::DownloadOnStartupRole).toBool());
    {
        // This box's slot does not check the change reason, so its signals are blocked instead;
        // otherwise filling it would execute a command and show the reopen message.
        const QSignalBlocker blocker(m_ui->databasesIsTranslation);
        m_ui->databasesIsTranslation->setChecked(selectedDatabaseData(CDatabasesModel::TranslationRole).toBool());
    }
    // Starts disabled and is enabled only in the URL branch, since a folder source has no remote
    // to update from. When both sources are set, the URL wins.
    m_ui->databaseUpdateFromRemote->setEnabled(false);
    const QString url = selectedDatabaseData(CDatabasesModel::SourceUrlRole).toString();
    const QString folder = selectedDatabaseData(CDatabasesModel::SourceFolderRole).toString();
    if (!url.isEmpty()) {
        m_ui->databaseSourceFile->setText(tr("Database URL"));
        m_ui->databaseUrl->setPlainText(url);
        m_ui->frameDatabaseSourceFile->show();
        m_ui->databaseUpdateFromRemote->setEnabled(true);
    } else if (!folder.isEmpty()) {
        m_ui->databaseSourceFile->setText(tr("Folder"));
        m_ui->databaseUrl->setPlainText(folder);
        m_ui->frameDatabaseSourceFile->show();
    } else {
        m_ui->databaseSourceFile->clear();
        m_ui->databaseUrl->clear();
        m_ui->frameDatabaseSourceFile->hide();
    }
}

// Brings the block into line after a form closes or a connection is dropped. With no database but
// a data source type of 1, the type returns to 0. With a database, no field and a delegate other
// than a table, the field becomes "_null_" and the row id is taken from row 0. These are direct
// writes rather than commands, so the document is marked modified by hand.
void CInspector::whenDatabaseCahnged()
{
    CBlock* block = currentBlock();
    if (block && block->database().isEmpty() && block->dataSourceType() == sqlDatabase) {
        block->setDataSourceType(0);
        m_editor->markDocumentModified();
    } else if (block && !block->database().isEmpty() && block->dbFieldName().isEmpty()
               && block->delegateType() != CBlock::DelegateTable) {
        const CSqlModel* query = block->sqlModel();
        block->setDbFieldName(noField);
        // A block without a query model gets an empty row id.
        block->setDbRowId(query ? query->rowId(0) : QString());
        m_editor->markDocumentModified();
    }
    showBlockDatabase();
    if (block)
        widgetInspector()->whenDatabaseSelected();
}

// Names the shown block's database, as the project lists it; changes nothing in the document.
void CInspector::showBlockDatabase()
{
    // Set before the search, so this text stays when there is no block, no database, or none in
    // the list that matches.
    m_ui->databaseSelectedName->setText(tr("No database connected"));
    CBlock* block = currentBlock();
    if (!block)
        return;
    if (block->database().isEmpty()) {
        m_ui->frameDatabaseConnection->hide();
        return;
    }
    const int rows = m_databasesModel ? m_databasesModel->rowCount() : 0;
    for (int row = 0; row < rows; ++row) {
        // Column 1 is what the block's database is compared with, and column 0 is the name shown.
        // With "Shop" in column 0 and the field "price", the text becomes "Shop [price]".
        if (m_databasesModel->index(row, 1).data().toString() != block->database())
            continue;
        QString text = m_databasesModel->index(row, 0).data().toString();
        const QString field = block->dbFieldName();
        if (!field.isEmpty() && field != noField)
            text += QStringLiteral(" [") + field + QStringLiteral("]");
        m_ui->databaseSelectedName->setText(text);
        m_ui->frameDatabaseConnection->show();
        // Only the button's text is shortened; the label above it gets the full one.
        m_ui->pushButtonDatabaseConnection->setText(
            text.size() > connectionTextLimit ? text.left(connectionTextCut) + QStringLiteral("...") : text);
        // The row must be selected before the delayed refresh, which reads its details from the
        // selection. This replaces the row the user had selected.
        m_ui->databasesTableView->selectRow(row);
        // Shown once the selection is painted; the block is looked up again then, as it
        // may be gone by that time.
        QTimer::singleShot(0, this, &CInspector::refreshDatabaseDetails);
        break;
    }
}

// The timer is tied to the inspector, so this does not run once the inspector is destroyed.
void CInspector::refreshDatabaseDetails()
{
    if (currentBlock())
        updateDatabsesView();
}

// Reads the editor widget's "text" property, so a widget without one counts as an empty name. "
// Shop " is stored as "Shop", and a name of spaces alone is dropped.
void CInspector::onDatabaseNameEdited(QWidget* editor)
{
    const int row = selectedDatabaseRow();
    const QString name = editor ? editor->property("text").toString().trimmed() : QString();
    // A database without a name could not be told apart in the list, nor chosen again.
    if (row < 0 || name.isEmpty())
        return;
    m_editor->execCommand(CDatabaseModelCommand::setName(row, name));
}

void CInspector::databaseViewMenu(const QPoint& pos)
{
    // The menu lives only for this call, but the action belongs to the inspector: QMenu does not
    // take ownership of an action passed to it, so it can be added again next time.
    QMenu menu(this);
    menu.addAction(m_copyFileNameAction);
    menu.exec(m_ui->databasesTableView->mapToGlobal(pos));
}

// The form is built on first use and kept as a child of the inspector, so its signal is connected
// only once. The block is passed again on each call, because the current one may have changed.
void CInspector::showTableImportForm()
{
    if (!m_tableImportForm) {
        auto* form = new CFormImportDatabase(this);
        form->setModal(true);
        form->setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
        connect(form, &QDialog::accepted, this, &CInspector::whenDatabaseCahnged);
        m_tableImportForm = form;
    }
    m_tableImportForm->setBlock(currentBlock());
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    // Places the form left of the inspector and centres it vertically. With the inspector at
    // (1000, 100) and 800 high, a form of 300 by 400 goes to x = 700 and y = 100 + 400 / 2 = 300.
    m_tableImportForm->move(origin.x() - m_tableImportForm->width(),
                            origin.y() + (height() - m_tableImportForm->height()) / 2);
    m_tableImportForm->show();
}

// Serves two roads, told apart by the signal's sender. The open button leads to tab 0 with the
// current block; another sender, or the open button without a block, leads to tab 1 with the
// selected database and no block.
void CInspector::showSqlSettingsForm()
{
    const bool connectRoad = sender() == m_ui->interactionOpenDatabase;
    if (!m_ui->databasesTableView->currentIndex().isValid() && !connectRoad)
        return;
    if (!m_sqlSettingsForm) {
        m_sqlSettingsForm = new CFormSqlSettings(this);
        m_sqlSettingsForm->setModal(true);
        m_sqlSettingsForm->setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
        connect(m_sqlSettingsForm, &QDialog::accepted, this, &CInspector::whenDatabaseCahnged);
        // Cancelling also runs the clean-up, so a block whose database and field no longer agree
        // is put in order however the form is closed.
        connect(m_sqlSettingsForm, &QDialog::rejected, this, &CInspector::whenDatabaseCahnged);
    }
    // sender() is null when this is called directly rather than through a signal; the form may
    // then have been created, but it is not shown.
    if (!sender())
        return;
    CBlock* block = currentBlock();
    if (connectRoad && block) {
        // The template question is only for a block that is not connected yet. Its content comes
        // from an article's text, or from the model of a list view or tumbler; other blocks leave
        // it empty and are not asked.
        if (block->database().isEmpty()) {
            QString content;
            if (block->delegateType() == CBlock::DelegateArticle) {
                if (auto* article = qobject_cast<CArticleDelegate*>(block->delegate()))
                    content = article->text();
            } else if (block->delegateType() == CBlock::DelegateControls) {
                auto* controls = qobject_cast<CControlsDelegate*>(block->delegate());
                if (controls && (controls->controlType() == listviewControl || controls->controlType() == tumblerControl))
                    content = controls->model();
            }
            Prompt prompt;
            prompt.title = tr("Connect to database");
            prompt.text = tr("Use widget content as a replacement template?");
            prompt.buttons = QMessageBox::Yes | QMessageBox::No;
            if (!content.isEmpty() && ask(prompt) == QMessageBox::Yes) {
                // Executed before setBlock(), so the block already has its replacement pattern
                // when the form receives it.
                auto* command = new CBasePropertyCommand(block);
                command->setProperty(replacementPatternIndex, content);
                m_editor->execCommand(command);
            }
        }
        m_sqlSettingsForm->setBlock(block);
        // Connect on the databases page connects to the database chosen in its list.
        if (m_ui->tabDatabases->isVisible() && selectedDatabaseRow() >= 0)
            m_sqlSettingsForm->chooseDatabase(selectedDatabaseData(CDatabasesModel::CachedFileRole).toString());
        m_sqlSettingsForm->setCurrentTab(0);
    } else {
        if (selectedDatabaseRow() < 0)
            return;
        // The same form serves both roads, so the block from an earlier connection must be cleared
        // here.
        m_sqlSettingsForm->setBlock(nullptr);
        m_sqlSettingsForm->setSqlDatabase(selectedDatabaseData(CDatabasesModel::CachedFileRole).toString());
        m_sqlSettingsForm->setCurrentTab(1);
    }
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    m_sqlSettingsForm->move(origin.x() - m_sqlSettingsForm->width(),
                            origin.y() + (height() - m_sqlSettingsForm->height()) / 2);
    m_sqlSettingsForm->show();
}

// Collects the disconnection of each block that uses the database and the removal of its row under
// one parent command, then executes them together.
void CInspector::deleteDatabase()
{
    const int row = selectedDatabaseRow();
    if (row < 0 || !magazine())
        return;
    // Read before anything is removed, because the selection may no longer point to this database
    // afterwards. It is compared with each block's database().
    const QString name = selectedDatabaseData(CDatabasesModel::CachedFileRole).toString();
    auto* parent = new CUndoCommand(tr("Delete database ") + name);
    // Every block, those inside groups too: a block left pointing at the removed database
    // would show nothing and keep the name.
    CBase::Container<CBase*>::iterator it(magazine(), 0);
    const CBase::Container<CBase*>::iterator end(nullptr, 1);
    for (; it != end; ++it) {
        auto* block = qobject_cast<CBlock*>(*it);
        if (block && block->database() == name)
            addDisconnect(parent, block, false);
    }
    // The row number is still valid here, as none of the collected commands has run yet.
    CDatabaseModelCommand::remove(row, parent);
    m_editor->execCommand(parent);
    whenDatabaseCahnged();
}

// Shared by the local and download checkboxes; an operation other than Local is treated as
// download on startup. Changes made by updateDatabsesView() are ignored here, so only the user's
// clicks become commands.
void CInspector::setDatabaseFlag(QWidget* box, int operation)
{
    using Helper = CEditorUtils::ChangeHelper;
    const int row = selectedDatabaseRow();
    if (row < 0 || Helper::getReason(box) == Helper::ProgrammaticalChange)
        return;
    const bool checked = box->property("checked").toBool();
    // Must exist before the command runs and until it returns, since updateDatabsesView() looks
    // for this mark.
    const Helper guard(box, Helper::ReactiveChange);
    m_editor->execCommand(operation == CDatabaseModelCommand::Local ? CDatabaseModelCommand::setLocal(row, checked)
                                                                     : CDatabaseModelCommand::setDownloadOnStartup(row, checked));
}

void CInspector::on_databasesDownloadOnStartupCheckBox_stateChanged(int state)
{
    Q_UNUSED(state)
    setDatabaseFlag(m_ui->databasesDownloadOnStartupCheckBox, CDatabaseModelCommand::DownloadOnStartup);
}

void CInspector::on_databasesIsLocalCheckBox_stateChanged(int state)
{
    Q_UNUSED(state)
    setDatabaseFlag(m_ui->databasesIsLocalCheckBox, CDatabaseModelCommand::Local);
}

void CInspector::on_databasesIsTranslation_stateChanged(int state)
{
    Q_UNUSED(state)
    const int row = selectedDatabaseRow();
    // updateDatabsesView() blocks this box's signals while filling it, so this slot does not need
    // the reason check that setDatabaseFlag() makes.
    if (row < 0)
        return;
    m_editor->execCommand(CDatabaseModelCommand::setTranslation(row, m_ui->databasesIsTranslation->isChecked()));
    Prompt prompt;
    prompt.icon = QMessageBox::Information;
    prompt.title = QApplication::applicationName();
    prompt.text = tr("Reopen your project to apply changes.");
    ask(prompt);
}

void CInspector::on_databaseUpdateFromRemote_clicked()
{
    if (selectedDatabaseRow() < 0 || !project())
        return;
    const QString url = selectedDatabaseData(CDatabasesModel::SourceUrlRole).toString();
    Prompt question;
    question.title = tr("Update database");
    question.text = tr("All existing table data and structure will be replaced from\n%1\nContinue?").arg(url);
    question.buttons = QMessageBox::Yes | QMessageBox::No;
    if (ask(question) != QMessageBox::Yes)
        return;
    bool updated = false;
    {
        // The inner scope ends the busy state before the report is shown; otherwise the editor
        // would stay busy until the user closes the message.
        const BusyGuard busy(m_editor);
        updated = project()->updateDatabase(selectedDatabaseData(CDatabasesModel::CachedFileRole).toString());
    }
    // Replaced table data are no undo step: the caption and the autosave must still see them.
    if (updated)
        m_editor->markDocumentModified();
    Prompt report;
    report.icon = updated ? QMessageBox::Information : QMessageBox::Warning;
    report.title = tr("Update database");
    report.text = updated ? tr("The database was updated.") : tr("The database could not be updated from %1.").arg(url);
    ask(report);
}

void CInspector::on_interactionDisconnectDatabase_clicked()
{
    CBlock* block = currentBlock();
    if (!block)
        return;
    // Optional parts are included, so a set query id is cleared too. The data source type is
    // already reset by the command, which leaves whenDatabaseCahnged() mainly the display to
    // refresh.
    auto* parent = new CUndoCommand(tr("Disconnect from database"));
    addDisconnect(parent, block, true);
    m_editor->execCommand(parent);
    whenDatabaseCahnged();
}

void CInspector::on_pushButtonClearLocalDb_clicked() { clearLocalDatabases(CAppPaths::playerLocalDatabasesPath()); }

void CInspector::clearLocalDatabases(const QString& playerFolder)
{
    const QString folder = QDir::cleanPath(playerFolder);
    // Links and ".." are resolved so that two spellings of one folder compare as equal. The result
    // is empty when the folder does not exist, which leads to the warning below instead of a
    // removal.
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    const QString editorFolder = QFileInfo(CAppPaths::localDatabasesPath()).canonicalFilePath();
    const QString dataRoot = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Only the player's own folder: never the editor's, nor anything that holds it, nor a
    // folder outside the user's data.
    const bool safe = !canonical.isEmpty() && QFileInfo(canonical).isAbsolute() && !editorFolder.isEmpty()
                      && canonical != editorFolder && !CAppPaths::isInside(canonical, editorFolder)
                      && !dataRoot.isEmpty() && CAppPaths::isInside(dataRoot, canonical)
                      && QFileInfo(canonical) != QFileInfo(dataRoot);
    Prompt prompt;
    prompt.title = tr("Clear local databases");
    if (!safe) {
        // Reports the cleaned path rather than the canonical one, which may be empty here.
        qWarning() << "Inspector: the player's local databases folder is not cleared:" << folder;
        prompt.icon = QMessageBox::Warning;
        prompt.text = tr("The folder %1 is not the player's local databases folder; nothing was removed.").arg(folder);
        ask(prompt);
        return;
    }
    prompt.text = tr("Remove every local database of the player in %1?").arg(canonical);
    prompt.buttons = QMessageBox::Yes | QMessageBox::No;
    if (ask(prompt) != QMessageBox::Yes)
        return;
    // Deletes the folder itself along with its contents. Qt goes on after a file it cannot delete,
    // so on failure part of the content may already be gone.
    if (!QDir(canonical).removeRecursively()) {
        Prompt failure;
        failure.icon = QMessageBox::Warning;
        failure.title = prompt.title;
        failure.text = tr("The folder %1 could not be removed completely.").arg(canonical);
        ask(failure);
    }
}

void CInspector::on_pushButtonOpenDownloads_clicked()
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(CAppPaths::downloadsPath()));
}

void CInspector::on_blockDbReplacementPattern_textChanged()
{
    // Sets only the upper bound, 50 for an empty field and 250 once it holds any character, even a
    // space; the layout still decides the actual height.
    m_ui->blockDbReplacementPattern->setMaximumHeight(m_ui->blockDbReplacementPattern->toPlainText().isEmpty() ? 50
                                                                                                                : 250);
}

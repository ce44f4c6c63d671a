/*
 * Edits the list of registered databases as undoable steps. The static factories go through
 * make(), which sets the operation, row and title. For an existing row, redoImplementation()
 * copies the record into m_saved before it changes the model, and undoImplementation() puts the
 * old state back from that copy, but only if m_applied says the redo took effect. Creation runs
 * the other way round: its undo finds the record by name, saves it and removes it, and a later
 * redo registers the saved record again.
 */
#include "CDatabaseModelCommand.h"

#include "CDatabasesModel.h"
#include "EditorLogging.h"

#include <QDebug>

CDatabaseModelCommand::CDatabaseModelCommand(CUndoCommand* parent) : CUndoCommand(parent)
{
    setId(DatabaseModelCommandType);
    m_model = currentModel();
}

CDatabasesModel* CDatabaseModelCommand::currentModel()
{
    return CSqlActionsProcessor::m_instance ? CSqlActionsProcessor::m_instance->databasesModel() : nullptr;
}

// Translates the title here, so callers pass a plain literal inside QT_TR_NOOP, which marks it for
// the translation tools without translating it.
CDatabaseModelCommand* CDatabaseModelCommand::make(Operation operation, int row, const char* text,
                                                   CUndoCommand* parent)
{
    auto* command = new CDatabaseModelCommand(parent);
    command->m_operation = operation;
    command->m_row = row;
    command->setText(tr(text));
    return command;
}

CDatabaseModelCommand* CDatabaseModelCommand::remove(int row, CUndoCommand* parent)
{
    return make(Delete, row, QT_TR_NOOP("Delete database"), parent);
}

CDatabaseModelCommand* CDatabaseModelCommand::setName(int row, const QString& name, CUndoCommand* parent)
{
    CDatabaseModelCommand* command = make(Rename, row, QT_TR_NOOP("Set name database"), parent);
    command->m_newName = name;
    return command;
}

CDatabaseModelCommand* CDatabaseModelCommand::setDownloadOnStartup(int row, bool value, CUndoCommand* parent)
{
    CDatabaseModelCommand* command =
        make(DownloadOnStartup, row, QT_TR_NOOP("Set database download on startup"), parent);
    command->m_downloadOnStartup = value;
    return command;
}

CDatabaseModelCommand* CDatabaseModelCommand::setLocal(int row, bool value, CUndoCommand* parent)
{
    CDatabaseModelCommand* command = make(Local, row, QT_TR_NOOP("Set database is local"), parent);
    command->m_local = value;
    return command;
}

CDatabaseModelCommand* CDatabaseModelCommand::createNew(QString name, CUndoCommand* parent)
{
    // A new database has no known row yet, hence -1; undo looks it up by m_createdName instead.
    CDatabaseModelCommand* command = make(Create, -1, QT_TR_NOOP("Create new database"), parent);
    command->m_createdName = std::move(name);
    return command;
}

CDatabaseModelCommand* CDatabaseModelCommand::setTranslation(int row, bool value, CUndoCommand* parent)
{
    CDatabaseModelCommand* command = make(Translation, row, QT_TR_NOOP("Set database is translation"), parent);
    command->m_translation = value;
    return command;
}

// Serves redo with the new value and undo with the saved one. Call it only for the three flag
// operations, since anything that is not DownloadOnStartup or Local ends up setting the
// translation flag.
void CDatabaseModelCommand::setFlag(CDatabasesModel* model, bool value) const
{
    if (m_operation == DownloadOnStartup)
        model->setDownloadOnStartup(m_row, value);
    else if (m_operation == Local)
        model->setLocal(m_row, value);
    else
        model->setTranslation(m_row, value);
}

void CDatabaseModelCommand::redoImplementation()
{
    m_applied = false;
    CDatabasesModel* model = currentModel();
    if (!model)
        return;
    if (m_operation == Create) {
        // The saved file name is empty until an undo has captured the record, so the first redo
        // leaves the list alone.
        if (!m_saved.cachedFile.isEmpty())
            m_applied = model->registerDatabase(m_saved, nullptr);
        return;
    }
    // A non-null model implies that m_instance is set, so it is not checked again here.
    const QList<CSqlActionsProcessor::DatabaseInfo> records = CSqlActionsProcessor::m_instance->databases();
    // With 3 records the valid rows are 0 to 2; row 3 returns here with m_applied still false, and
    // the undo is then skipped too.
    if (m_row < 0 || m_row >= records.size()) {
        qCDebug(lcEditorCommands) << Q_FUNC_INFO << "No database at row" << m_row;
        return;
    }
    // Taken before the change and again on every redo, so undo restores the values that this redo
    // met.
    m_saved = records.at(m_row);
    switch (m_operation) {
    case Delete:
        m_saved.tables.clear();
        m_applied = model->removeRows(m_row, 1);
        break;
    case Rename:
        m_applied = model->setName(m_row, m_newName);
        break;
    case DownloadOnStartup:
        setFlag(model, m_downloadOnStartup);
        m_applied = true;
        break;
    case Local:
        setFlag(model, m_local);
        m_applied = true;
        break;
    case Translation:
        setFlag(model, m_translation);
        m_applied = true;
        break;
    default:
        break;
    }
}

void CDatabaseModelCommand::undoImplementation()
{
    if (m_operation == Create) {
        if (!m_model)
            return;
        // The found position, row 0 included: the new database need not stand at the end.
        const int found = m_model->databaseInfoIndex(m_createdName);
        if (found < 0)
            return;
        // Copy the record before its row is removed: the next redo registers the database from
        // this copy.
        m_saved = m_model->databases().at(found);
        m_saved.tables.clear();
        m_model->removeRows(found, 1);
        return;
    }
    if (!m_applied)
        return;
    // Cleared so that a further undo without a redo in between does nothing.
    m_applied = false;
    if (m_operation == Rename) {
        if (CDatabasesModel* model = currentModel())
            model->setName(m_row, m_saved.name);
        return;
    }
    if (!m_model)
        return;
    switch (m_operation) {
    case Delete:
        // The record returns to its old row: after deleting row 2 of 5, inserting at 2 pushes the
        // later rows back to 3 and 4.
        m_model->insertItem(m_row, m_saved);
        break;
    case DownloadOnStartup:
        setFlag(m_model, m_saved.downloadOnStartup);
        break;
    case Local:
        setFlag(m_model, m_saved.local);
        break;
    case Translation:
        setFlag(m_model, m_saved.translation);
        break;
    default:
        break;
    }
}

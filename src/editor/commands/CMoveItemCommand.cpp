/*
 * Moves objects of the project tree to another parent or row and back, through the editor's
 * content model. A command takes one of two forms: the constructor with a path followed by moveTo
 * gives a single move, while moveBases checks a whole selection and returns a filled command or
 * null. Both forms record object ids and original paths while they are built; redo works towards
 * the destination, and undo takes the ids back to those paths.
 */
#include "CMoveItemCommand.h"

#include "CBase.h"
#include "CEditorContentModel.h"
#include "EditorLogging.h"
#include "ItemPaths.h"

#include <QDebug>
#include <QSet>

CMoveItemCommand::CMoveItemCommand(const QString& path, CUndoCommand* parentCommand)
    : CUndoCommand(parentCommand), m_sourcePath(normalizedPath(path))
{
    // The last blank splits the path into parent and row: "0 3 2" gives parent "0 3" and row 2.
    // Without a blank the parent is empty and the whole text is read as the row; text that is no
    // number gives row 0.
    const int space = m_sourcePath.lastIndexOf(QLatin1Char(' '));
    m_sourceParentPath = space < 0 ? QString() : m_sourcePath.left(space);
    m_sourceRow = int(m_sourcePath.midRef(space + 1).toUInt());
    const CEditorContentModel* contentModel = model();
    if (const CBase* base = contentModel ? contentModel->baseByPath(path) : nullptr)
        m_ids << base->id();
}

CMoveItemCommand::CMoveItemCommand(CUndoCommand* parentCommand) : CUndoCommand(parentCommand)
{
    setId(MoveItemsCommandType);
}

CMoveItemCommand::~CMoveItemCommand() = default;

CEditorContentModel* CMoveItemCommand::model() { return qobject_cast<CEditorContentModel*>(CContentModel::m_instance); }

void CMoveItemCommand::moveTo(const QString& newParent, int row)
{
    m_destParentPath = newParent;
    m_destRow = row;
    setText(tr("Move item in hierarchy"));
}

CMoveItemCommand* CMoveItemCommand::moveBases(const QStringList& paths, const QString& newParent, int row,
                                              CUndoCommand* parentCommand)
{
    const CEditorContentModel* contentModel = model();
    if (paths.isEmpty() || !contentModel)
        return nullptr;
    QStringList kept;
    QList<unsigned int> ids;
    QSet<QString> seenPaths;
    QSet<const CBase*> moving;
    bool carriesItems = false;
    bool carriesPages = false;
    for (const QString& path : paths) {
        // A selection may list a path twice; it moves once.
        const QString normalized = normalizedPath(path);
        if (seenPaths.contains(normalized))
            continue;
        seenPaths.insert(normalized);
        const CBase* base = contentModel->baseByPath(path);
        // One unfit path refuses the whole selection, so a command never holds just part of what
        // was asked for. An object without a parent has no place it could be moved from.
        if (!base || !base->parentBase())
            return nullptr;
        const int type = base->objectType();
        if (type == CEnums::ObjectTypeGroup || type == CEnums::ObjectTypeBlock)
            carriesItems = true;
        else if (type == CEnums::ObjectTypePage)
            carriesPages = true;
        else
            return nullptr;
        kept << normalized;
        ids << base->id();
        moving.insert(base);
    }
    const CBase* destination = contentModel->baseByPath(newParent);
    const int destinationType = destination ? int(destination->objectType()) : -1;
    // Both conditions apply to a mixed selection: a group together with a page can only go to a
    // page, since a project takes no groups here and a group takes no pages.
    bool refused = !destination
                   || (carriesItems && destinationType != CEnums::ObjectTypePage
                       && destinationType != CEnums::ObjectTypeGroup)
                   || (carriesPages && destinationType != CEnums::ObjectTypeProject
                       && destinationType != CEnums::ObjectTypePage);
    // A destination inside a moved object would leave with it.
    for (const CBase* above = destination; above && !refused; above = above->parentBase())
        refused = moving.contains(above);
    if (refused) {
        qCDebug(lcEditorCommands) << "static CMoveItemCommand *CMoveItemCommand::moveBases(const QStringList &, const QString &, int, "
                    "CUndoCommand *)"
                 << "No dest base or dest base can not accept this time of items";
        return nullptr;
    }
    auto* command = new CMoveItemCommand(parentCommand);
    command->moveTo(newParent, row);
    // Filling the paths is what makes this the multi form, even for one object, because
    // commandIsSimple tests for an empty list. Paths and ids were appended in step, and undo hands
    // both lists over together.
    command->m_paths = kept;
    command->m_ids = ids;
    if (kept.size() > 1)
        command->setText(tr("Move items in hierarchy"));
    return command;
}

void CMoveItemCommand::redoImplementation()
{
    CEditorContentModel* contentModel = model();
    // A path that named no object when the command was made moves nothing, not whatever
    // stands at its row now.
    if (!contentModel || m_ids.isEmpty())
        return;
    if (commandIsSimple()) {
        contentModel->moveRows(contentModel->indexByPath(m_sourceParentPath), m_sourceRow, 1,
                               contentModel->indexByPath(m_destParentPath), m_destRow);
        return;
    }
    contentModel->moveBases(m_ids, m_destParentPath, m_destRow);
}

void CMoveItemCommand::undoImplementation()
{
    CEditorContentModel* contentModel = model();
    if (!contentModel)
        return;
    // Both forms go back by id to the recorded paths: a row move back within one parent would
    // not restore the order.
    contentModel->moveBases(m_ids, commandIsSimple() ? QStringList{m_sourcePath} : m_paths);
}

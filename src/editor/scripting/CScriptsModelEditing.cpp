// Every change of the script table becomes one undo command that the model emits.
#include "CScriptsModel.h"
#include "EditorLogging.h"

#include "CBase.h"
#include "CBlock.h"
#include "CIntrospection.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CProject.h"
#include "CScriptUndoCommand.h"
#include "CScriptsGenerator.h"

#include <QDebug>

#include <iterator>

namespace {
// Number, order and names of the types must all agree. setEntryObject() carries the old arguments
// over on this condition.
bool sameArgumentTypes(const CScriptMethod& a, const CScriptMethod& b)
{
    return a.argumentTypes() == b.argumentTypes();
}

// The three last arguments of an action that takes a condition: its left operand, the
// comparison and its right operand.
const char* const conditionTitles[] = {"_cond1", "_ifop", "_cond2"};

// Compares the last three argument titles with conditionTitles. With four titles the loop looks at
// positions 1, 2 and 3. The spec is taken by value because its sub-object is widened, so that an
// action is found on whichever part of the object it belongs to.
bool takesCondition(CScriptObjectSpec spec, const QString& action)
{
    spec.setSubObject(CEnums::SubObjectAny);
    const CScriptMethod descriptor = CIntrospection::getActionInfo(spec, action);
    const QStringList titles = descriptor.argumentTitles();
    const int count = int(std::size(conditionTitles));
    // Fewer than three titles would make the index below negative. Titles and types must be
    // equally many because setEntryAction() sizes its arguments by the types and fills the
    // condition in from the end.
    if (titles.size() < count || descriptor.argumentTypes().size() != titles.size())
        return false;
    for (int i = 0; i < count; ++i) {
        if (titles.at(titles.size() - count + i) != QLatin1String(conditionTitles[i]))
            return false;
    }
    return true;
}
} // namespace

// Accepts display text (EditRole) or encoded values (EditDataRole, BaseIdRole). Text is first
// turned into the encoded value, so setActualData() has one form to deal with. Returns false when
// the text matches no choice.
bool CScriptsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.model() != this || !entryAt(index.row()) || index.column() >= ColumnCount)
        return false;
    QVariant actual = value;
    int actualRole = role;
    const CScriptEntry& entry = m_rows.at(index.row());
    if (role == Qt::EditRole) {
        const int column = index.column();
        switch (column) {
        case 1:
        case 3: {
            // m_objectTexts and m_objectIds are parallel lists. indexOf() takes the first match,
            // so objects have to differ in text to be told apart here.
            const int at = m_objectTexts.indexOf(value.toString());
            if (at < 0)
                return false;
            actual = m_objectIds.at(at);
            actualRole = BaseIdRole;
            break;
        }
        case 2:
        case 4: {
            // Column 2 holds the source's event and column 4 the target's action. If the object
            // cannot be resolved both lists are empty and the edit is refused below.
            const CBase* base =
                m_projectRoot ? getBase(column == 2 ? entry.source().id() : entry.target().id()) : nullptr;
            const QStringList texts = column == 2 ? getEventTextList(base) : getActionTextList(base);
            const QStringList values = column == 2 ? getEventDataList(base) : getActionDataList(base);
            const int at = texts.indexOf(value.toString());
            if (at < 0 || at >= values.size())
                return false;
            actual = values.at(at);
            actualRole = EditDataRole;
            break;
        }
        // What is typed into these columns is already the value, so just the role changes, for the
        // comparison with data() below.
        case 5:
        case 6:
        case 7:
        case 15:
            actualRole = EditDataRole;
            break;
        // Column 14 and the argument columns end here too: they can be set through EditDataRole
        // but not by their display text.
        default:
            return false;
        }
    } else if (role != EditDataRole && role != BaseIdRole) {
        return false;
    }
    // Compares like with like, an id with an id or an encoded string with an encoded string. An
    // unchanged value counts as success and makes no undo step.
    if (data(index, actualRole) == actual)
        return true;
    return setActualData(index, actual);
}

// Takes an object id in decimal or an encoded script object, and changes just the entry passed in.
// That entry may be partly changed when the result is false, so the caller must work on a copy and
// discard it on failure.
bool CScriptsModel::setEntryObject(CScriptEntry& entry, const QVariant& value, bool source) const
{
    CScriptObject object;
    bool isNumber = false;
    const uint id = value.toString().toUInt(&isNumber);
    if (isNumber) {
        // A number has to resolve to an existing object, since the object's type is read from it.
        // The encoded form brings its own spec and is tested with isNone() alone.
        const CBase* base = getBase(id);
        if (!base) {
            qCDebug(lcEditorScripting) << "setData(): Unable to get a base from passed id value" << value;
            return false;
        }
        object = CScriptObject(CScriptObjectSpec(base->objectType(), CEnums::SubObjectSelf), id);
    } else {
        object = CScriptObject::fromString(value.toString());
    }
    if (object.isNone())
        return false;
    // The former event, action and arguments are read from this copy after the entry has been
    // given its new object.
    const CScriptEntry old = entry;
    if (source) {
        if (object == entry.source())
            return true;
        entry.setSource(object);
        // Keeps the event if the new source offers one of the same name, with its spec type set to
        // that of the new source.
        for (CScriptMethod event : CIntrospection::getEventsInfo(object.spec())) {
            if (event.name() == old.event().name()) {
                if (event.spec().type() != object.spec().type())
                    event.mutableSpec().setType(object.spec().type());
                entry.setEvent(event);
                break;
            }
        }
        return true;
    }
    if (object == entry.target())
        return true;
    entry.setTarget(object);
    // The new target's own actions, its content's among them: the object kind alone leaves those
    // out, and an entry sent to another number variable read "Unknown action". Of two actions of
    // the name, the one for the same part of the object.
    const CBase* target = getBase(object.id());
    // Without a resolvable target the list falls back to what the object's kind alone offers.
    const QVector<CScriptMethod> offered =
        CIntrospection::getActionsInfo(target ? CIntrospection::getSpecForBase(target) : object.spec());
    // Points into offered, which therefore has to stay alive and unchanged until the action is
    // set.
    const CScriptMethod* same = nullptr;
    // The first action of the name is taken, and a later one replaces it if its sub-object equals
    // the old one. If the name is offered for the object and then for its content, an old content
    // action ends on the second and an old object action stays on the first.
    for (const CScriptMethod& action : offered) {
        if (action.name() == old.action().name()
            && (!same || action.spec().subObject() == old.action().spec().subObject()))
            same = &action;
    }
    if (same) {
        const CScriptMethod& action = *same;
        if (!entry.setAction(action)) {
            qCDebug(lcEditorScripting) << "setData(): Unable to set action with a similar name" << old.action().name();
            return false;
        }
        // Type and duration carry over when both actions are animated; otherwise there is nothing
        // to take or nowhere to put it.
        if (action.withAnimation && old.action().withAnimation) {
            entry.setAnimationType(old.animationType());
            entry.setAnimationDuration(old.animationDuration());
        }
        // A failure here is just logged: the change of target still stands, without the old
        // arguments.
        if (sameArgumentTypes(action, old.action()) && !entry.setArguments(old.arguments()))
            qCDebug(lcEditorScripting) << "setData(): Unable to restore arguments";
    }
    // Also reached when the new target has no action of the old name. The new target is kept all
    // the same.
    return true;
}

// Handles two encodings. The set-property prefix is followed by four characters for the sub-object
// and, optionally, a property argument: after the prefix, "0002" selects sub-object 2 and the rest
// names the property. Any other text is read as a CScriptMethod. On false the entry may be half
// changed, so the caller must drop it.
bool CScriptsModel::setEntryAction(CScriptEntry& entry, const QString& text) const
{
    const QString prefix = CIntrospection::getSetPropertyAsActionPrefix();
    if (text.startsWith(prefix)) {
        bool ok = false;
        const int subObject = text.mid(prefix.size(), 4).toInt(&ok);
        // The length is tested as well, because mid() returns what is left and a lone "2" would
        // convert without error.
        if (!ok || text.size() < prefix.size() + 4) {
            qCWarning(lcEditorScripting) << "setData(): Unable to encode setProperty action";
            return false;
        }
        entry.setType(CScriptEntry::SetProperty);
        CScriptObject target = entry.target();
        CScriptObjectSpec spec = target.spec();
        if (!spec.setSubObject(CEnums::SubObject(subObject)))
            return false;
        // A content property depends on the kind of content, so the block's delegate type goes
        // into the spec. Other sub-objects reset the subtype to -1, or the one from an earlier
        // content choice would linger.
        if (subObject == CEnums::SubObjectDelegate) {
            const CBlock* block = getBlockById(target.id());
            if (!block)
                return false;
            spec.setSubType(int(block->delegateType()));
        } else {
            spec.setSubType(-1);
        }
        target.setSpec(spec);
        entry.setTarget(target);
        // The plain "Set property" choice carries no name, so an empty rest is accepted.
        const QString rest = text.mid(prefix.size() + 4);
        if (!rest.isEmpty() && !entry.setPropertyName(CScriptArgument::fromString(rest)))
            return false;
        return true;
    }
    entry.setType(CScriptEntry::Connection);
    CScriptMethod action = CScriptMethod::fromString(text);
    if (action.name().isEmpty())
        return false;
    if (action.spec().type() != entry.target().spec().type())
        action.mutableSpec().setType(entry.target().spec().type());
    const CBase* target = getBase(entry.target().id());
    if (!target)
        return false;
    CScriptObject targetObject = entry.target();
    // The spec kept in the entry can differ in type from the real object. The action is then
    // accepted if the object can stand for that type, and the target takes over the action's spec.
    if (target->objectType() != action.spec().type()) {
        if (!target->canStandFor(action.spec().type()))
            return false;
        targetObject.setSpec(action.spec());
        entry.setTarget(targetObject);
    }
    // Copied before setAction(), because the condition check below still needs the previous action
    // and arguments.
    const CScriptEntry old = entry;
    if (!entry.setAction(action))
        return false;
    QVector<CScriptArgument> arguments;
    // One empty constant for each declared type, so that the argument count fits the action even
    // where nothing is carried over.
    for (int i = 0; i < action.argumentTypes().size(); ++i)
        arguments.append(CScriptArgument::createConstArg(QVariant()));
    // The condition belongs to the row, not to the action: another action that takes one keeps it
    // while the objects its operands read exist. Whether the old action took one is the
    // catalogue's word on that action, wherever it is offered: the row may have been sent to an
    // object that does not offer it.
    const int conditionCount = int(std::size(conditionTitles));
    // The count is tested first, since operandsExist() starts at argumentsCount() minus
    // conditionCount and must not begin below zero.
    if (old.type() == CScriptEntry::Connection && old.argumentsCount() >= conditionCount
        && (takesCondition(old.target().spec(), old.action().name())
            || takesCondition(CScriptObjectSpec(CEnums::ObjectTypeAny, CEnums::SubObjectAny), old.action().name()))
        && takesCondition(entry.target().spec(), action.name()) && operandsExist(old, conditionCount)) {
        // Copies from the end, because the two actions may differ in the number of leading
        // arguments. From 4 old arguments to 6 new ones, old positions 3, 2 and 1 go to 5, 4 and
        // 3.
        for (int i = 1; i <= conditionCount; ++i)
            arguments[arguments.size() - i] = old.argument(old.argumentsCount() - i);
    }
    if (!entry.setArguments(arguments))
        return false;
    // A newly chosen animated action starts with these values even if the previous one was
    // animated too. A change of target in setEntryObject() keeps the old ones instead.
    if (action.withAnimation) {
        entry.setAnimationType(-1);
        entry.setAnimationDuration(250);
    }
    return true;
}

// Looks at the last count arguments, so with 5 arguments and a count of 3 at positions 2 to 4.
// Arguments that are not properties pass. The caller makes sure that count does not exceed the
// number of arguments.
bool CScriptsModel::operandsExist(const CScriptEntry& entry, int count) const
{
    for (int i = entry.argumentsCount() - count; i < entry.argumentsCount(); ++i) {
        const CScriptArgument argument = entry.argument(i);
        if (argument.type() == CScriptArgument::Property && !getBase(argument.propertyObjId()))
            return false;
    }
    return true;
}

// Applies an encoded value to a copy of the row and hands the copy to setEntry(), which makes the
// undo step. A refused value thus leaves the table as it was.
bool CScriptsModel::setActualData(const QModelIndex& index, const QVariant& value)
{
    const CScriptEntry* found = entryAt(index.row());
    if (!found)
        return false;
    CScriptEntry entry = *found;
    const int row = index.row();
    const int column = index.column();
    switch (column) {
    case 1:
    case 3: {
        const CScriptEntry before = entry;
        if (!setEntryObject(entry, value, column == 1))
            return false;
        // setEntryObject() also succeeds when the object is already the current one. Nothing is to
        // be recorded or highlighted then.
        if (entry == before)
            return true;
        if (!setEntry(row, entry))
            return false;
        ensureEntryHighlight(row);
        return true;
    }
    case 2: {
        CScriptMethod event = CScriptMethod::fromString(value.toString());
        if (event.name().isEmpty())
            return false;
        // The event string may carry another object type than the source has; the entry keeps the
        // source's.
        if (event.spec().type() != entry.source().spec().type())
            event.mutableSpec().setType(entry.source().spec().type());
        entry.setEvent(event);
        return setEntry(row, entry);
    }
    case 4:
        // The order matters: when setEntryAction() fails, the half-changed copy must not reach
        // setEntry().
        return setEntryAction(entry, value.toString()) && setEntry(row, entry);
    case 5:
        qCDebug(lcEditorScripting) << "set entry delay";
        // QVariant::toUInt() gives 0 for a value it cannot convert, here and for the two columns
        // below.
        entry.setDelay(value.toUInt());
        return setEntry(row, entry);
    case 6:
        entry.setRepeats(value.toUInt());
        return setEntry(row, entry);
    case 7:
        entry.setRepeatInterval(value.toUInt());
        return setEntry(row, entry);
    case 14:
    case 15:
        // Rows whose action is not animated have no animation type or duration to edit.
        if (!entry.action().withAnimation)
            return false;
        if (column == 14)
            entry.setAnimationType(value.toInt());
        else
            entry.setAnimationDuration(value.toInt());
        return setEntry(row, entry);
    default: {
        // The remaining columns are arguments, and a column beyond the entry's argument count is
        // refused. The value must be an encoded argument, not the text on display.
        const int argument = getArgumentIndex(column);
        if (argument < 0 || argument >= entry.argumentsCount())
            return false;
        bool ok = false;
        const CScriptArgument parsed = CScriptArgument::fromString(value.toString(), &ok);
        if (!ok || !entry.setArgument(argument, parsed))
            return false;
        return setEntry(row, entry);
    }
    }
}

// Lends the typing run to the one edit made inside setData(): setEntry() reads m_typingRun and
// passes it to the undo command. It goes back to 0 afterwards, so later edits by other means do
// not carry this run.
bool CScriptsModel::setTypedData(const QModelIndex& index, const QVariant& value, quint64 typingRun)
{
    m_typingRun = typingRun;
    const bool done = setData(index, value, EditDataRole);
    m_typingRun = 0;
    return done;
}

// Of several equal rows this gives the last one, or -1 if there is none.
int CScriptsModel::findEntryFromEnd(const CScriptEntry& entry) const
{
    for (int row = m_rows.size() - 1; row >= 0; --row) {
        if (m_rows.at(row) == entry)
            return row;
    }
    return -1;
}

void CScriptsModel::emitRowChanged(int row)
{
    // The whole row is reported, because one cell affects others: a new target, for instance,
    // changes the action choices and the argument lists. The list roles are named so that cell
    // editors fetch their choices again.
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1),
                     {Qt::DisplayRole, Qt::EditRole, EditDataRole, ItemModelExtensions::EditTextListRole,
                      ItemModelExtensions::EditDataListRole});
}

// Records the change as an undo command, runs it through execCommand and then brings the rows in
// line with the document. The receiver must carry out the command before emit returns, because
// collectRows() reads the result right after it.
bool CScriptsModel::setEntry(int row, const CScriptEntry& entry)
{
    qCDebug(lcEditorScripting) << "setEntry: arguments:" << row << entry.toString(true);
    if (row < 0 || row >= m_rows.size()) {
        qCWarning(lcEditorScripting) << "setEntry: entry index is out of range";
        return false;
    }
    const CScriptEntry old = m_rows.at(row);
    qCDebug(lcEditorScripting) << "setEntry: old:" << old.toString(true);
    // An edit that changes nothing is no step of the author's.
    if (old == entry)
        return true;
    // The owner is looked up for the old entry, since that is where the document still holds it,
    // even if the new one belongs to another object.
    CBase* owner = getBaseForScript(old);
    if (!owner)
        return false;
    CScriptUndoCommand* command = CScriptUndoCommand::updateEntry(&old, &entry, owner->path());
    if (!command)
        return false;
    command->setTypingRun(m_typingRun);
    // Equal rows cannot be told apart by content, so the command is told how many stand before
    // this one. With rows A, B, A and an edit of the last, the occurrence is 1.
    int occurrence = 0;
    for (int before = 0; before < row; ++before)
        occurrence += m_rows.at(before) == old ? 1 : 0;
    command->setOccurrence(occurrence);
    m_displayCache.clear();
    // The old entry is compared, counted and copied above, so the row must not be overwritten any
    // earlier.
    m_rows[row] = entry;
    // Stays set while the command runs and the rows are brought in line. Each return after this
    // point has to clear it.
    m_resetGuard = true;
    emit execCommand(command);
    // The document may now list other rows (the entry moved to another owner, or no longer
    // touches this page): the rows are rebuilt aside and swapped in between the view signals,
    // so proxies never see rows change outside them.
    const QVector<CScriptEntry> fresh = collectRows();
    // The common case: the entry kept its place, so a change signal for the row is enough and the
    // selection survives.
    if (fresh == m_rows) {
        emitRowChanged(row);
        m_resetGuard = false;
        return true;
    }
    int found = -1;
    for (int j = fresh.size() - 1; j >= 0 && found < 0; --j) {
        if (fresh.at(j) == entry)
            found = j;
    }
    // Leaves the edited entry out of both lists. If the rests are equal, that entry alone has
    // moved or gone, and a move or removal describes the change exactly.
    QVector<CScriptEntry> withoutEdited = m_rows;
    withoutEdited.removeAt(row);
    QVector<CScriptEntry> freshWithoutEdited = fresh;
    if (found >= 0)
        freshWithoutEdited.removeAt(found);
    if (freshWithoutEdited != withoutEdited || found == row) {
        // Other rows changed too: only a reset tells the views the truth.
        beginResetModel();
        m_rows = fresh;
        // Cleared before the end signal, because views may ask for data as soon as it is sent.
        m_displayCache.clear();
        endResetModel();
    } else if (found >= 0) {
        // beginMoveRows() wants the row before which the entry goes, counted before the move.
        // Moving row 3 up to 1 gives 1; moving row 1 down to 3 gives 4, since the entry still
        // occupies its old place.
        const int destination = found < row ? found : found + 1;
        qCDebug(lcEditorScripting) << "setEntry: move row from" << row << "to" << destination;
        beginMoveRows(QModelIndex(), row, row, QModelIndex(), destination);
        m_rows = fresh;
        m_displayCache.clear();
        endMoveRows();
        // The entry now stands at found, and a move alone does not tell the views that its
        // contents changed.
        emitRowChanged(found);
    } else {
        qCDebug(lcEditorScripting) << "setEntry: can't find the new entry after reload.";
        // The document no longer lists the entry among these rows, while the others are unchanged,
        // so one removal is enough.
        beginRemoveRows(QModelIndex(), row, row);
        m_rows = fresh;
        m_displayCache.clear();
        endRemoveRows();
    }
    m_resetGuard = false;
    return true;
}

// The table is flat, so a valid parent has no rows to remove. The rows are passed on from last to
// first.
bool CScriptsModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || row < 0 || count < 0 || row + count > m_rows.size())
        return false;
    QVector<int> rows;
    for (int r = row + count - 1; r >= row; --r)
        rows.append(r);
    return removeEntries(rows);
}

// Puts all removals into one undo step, all or nothing: the commands are collected first, and one
// row that fails discards them before anything has run.
bool CScriptsModel::removeEntries(const QVector<int>& rows)
{
    if (!context())
        return false;
    auto* parent = new CUndoCommand(rows.size() == 1 ? tr("Remove trigger") : tr("Remove triggers"));
    for (int row : rows) {
        const CScriptEntry* entry = entryAt(row);
        CBase* owner = entry ? getBaseForScript(*entry) : nullptr;
        if (!owner || !CScriptUndoCommand::removeEntry(entry, owner->path(), parent)) {
            // Deleting the parent command deletes the child commands already attached to it.
            delete parent;
            return false;
        }
    }
    m_resetGuard = true;
    m_displayCache.clear();
    emit execCommand(parent);
    QVector<int> sorted = rows;
    // The loop below needs ascending rows without duplicates to recognise runs.
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    int last = sorted.size() - 1;
    while (last >= 0) {
        // Takes neighbouring rows together and works from the bottom up, so the indexes still to
        // come stay valid. Rows 5, 2 and 3 are sorted to 2, 3, 5; row 5 goes first, then 2 to 3 in
        // one removal.
        int first = last;
        while (first > 0 && sorted.at(first - 1) == sorted.at(first) - 1)
            --first;
        beginRemoveRows(QModelIndex(), sorted.at(first), sorted.at(last));
        m_rows.remove(sorted.at(first), sorted.at(last) - sorted.at(first) + 1);
        m_displayCache.clear();
        endRemoveRows();
        last = first - 1;
    }
    m_resetGuard = false;
    return true;
}

int CScriptsModel::addRow()
{
    // The current object comes first, then the project, then the current page. The new row has
    // this object as both source and target, with no event or action chosen yet.
    CBase* base = m_currentBase ? m_currentBase.data()
                                : (m_projectRoot ? static_cast<CBase*>(m_projectRoot.data()) : m_currentPage.data());
    if (!base) {
        qCWarning(lcEditorScripting) << "addRow(): Unable to add row, because there is no any CBase known.";
        return -1;
    }
    CScriptEntry entry(CScriptEntry::Connection);
    entry.setSource(baseToScriptObject(base));
    entry.setTarget(baseToScriptObject(base));
    qCDebug(lcEditorScripting) << "addRow()" << entry.toString(true);
    return addScriptEntry(entry);
}

// Returns the row of the new entry, or -1 if it has no owner or the table does not list it after
// the command. Unlike setEntry() it changes no rows itself and leaves m_resetGuard alone.
int CScriptsModel::addScriptEntry(const CScriptEntry& entry)
{
    CBase* owner = getBaseForScript(entry);
    if (!owner) {
        qCWarning(lcEditorScripting) << "addScriptEntry(): Unable to resolve a base for entry.";
        return -1;
    }
    emit execCommand(CScriptUndoCommand::addEntry(&entry, owner->path()));
    // The search runs from the end, so that with equal entries the last one is taken and
    // highlighted, not the first.
    const int row = findEntryFromEnd(entry);
    if (row >= 0)
        ensureEntryHighlight(row);
    return row;
}

// The copy equals its original, so the returned row is the last of the equal rows, found by
// addScriptEntry(). A row that does not exist gives -1.
int CScriptsModel::duplicateRow(int row)
{
    const CScriptEntry* entry = entryAt(row);
    if (!entry)
        return -1;
    // A copy: adding the entry changes the rows the pointer points into.
    const CScriptEntry copy = *entry;
    return addScriptEntry(copy);
}

// Builds a complete connection from names: event and action are looked up in the catalogue for the
// two objects, and args become constants in the order given.
void CScriptsModel::addAction(const CBase* source, QString eventName, const CBase* target, QString actionName,
                              QVariantList args)
{
    if (!source || !target)
        return;
    const CScriptObjectSpec sourceSpec = CIntrospection::getSpecForBase(source);
    const CScriptObjectSpec targetSpec = CIntrospection::getSpecForBase(target);
    CScriptEntry entry(CScriptEntry::Connection);
    entry.setSource(CScriptObject(sourceSpec, source->id()));
    entry.setEvent(CIntrospection::getEventInfo(sourceSpec, eventName));
    entry.setTarget(CScriptObject(targetSpec, target->id()));
    const CScriptMethod action = CIntrospection::getActionInfo(targetSpec, actionName);
    entry.setAction(action);
    QVector<CScriptArgument> arguments;
    for (const QVariant& value : args)
        arguments.append(CScriptArgument::createConstArg(value));
    // The catalogue's remaining positions (the condition among them) get empty constants, as
    // choosing the action in the table does; without them the entry is not valid and never runs.
    if (!action.name().isEmpty()) {
        // For an action with five arguments and two values in args, three empty constants are
        // added. The loop just adds, so surplus values are not cut off.
        while (arguments.size() < action.argumentTypes().size())
            arguments.append(CScriptArgument::createConstArg(QVariant()));
    }
    entry.setArguments(arguments);
    addScriptEntry(entry);
}

void CScriptsModel::addAction(const CBase* source, QString eventName, const CBase* target, QString actionName)
{
    addAction(source, eventName, target, actionName, QVariantList());
}

// Removes at most one entry, matched by the ids of both objects and the names of event and action.
// If that entry occurs more than once, the last of the equal rows goes.
void CScriptsModel::removeFastAction(const CBase* source, QString eventName, const CBase* target,
                                     QString actionName)
{
    if (!source || !target)
        return;
    for (const CScriptEntry& entry : m_rows) {
        if (entry.source().id() == source->id() && entry.event().name() == eventName &&
            entry.target().id() == target->id() && entry.action().name() == actionName) {
            const int row = findEntryFromEnd(entry);
            removeEntries({row});
            // The loop must end here: removeEntries() changes m_rows, and both the iteration and
            // the entry reference point into it.
            return;
        }
    }
}

// Converts by the type name the catalogue uses, so the text "12" becomes the number 12 for "int".
// A name not listed here returns the value as it is.
QVariant CScriptsModel::valueToTypedValue(const QVariant& value, const QString& typeName)
{
    if (typeName == QLatin1String("int"))
        return value.toInt();
    if (typeName == QLatin1String("bool"))
        return value.toBool();
    if (typeName == QLatin1String("double"))
        return value.toDouble();
    if (typeName == QLatin1String("float"))
        return value.toFloat();
    if (typeName == QLatin1String("qreal"))
        return value.toReal();
    if (typeName == QLatin1String("QString"))
        return value.toString();
    return value;
}

// Reads the type from the action stored in the entry, whereas getArgumentValueType() asks the
// catalogue. An index without a type gives an empty string.
QString CScriptsModel::getArgumentType(const CScriptEntry& entry, int index) const
{
    switch (entry.type()) {
    case CScriptEntry::Connection:
        // Arguments and types are separate lists that may differ in length, so the index has to
        // fit both.
        if (index >= 0 && index < entry.argumentsCount() && index < entry.action().argumentTypes().size())
            return entry.action().argumentTypes().at(index);
        qCDebug(lcEditorScripting) << "getArgumentType: argument index is not valid for the action" << index
                               << entry.action().toString();
        return QString();
    case CScriptEntry::SetProperty:
        if (index == 0 || index == 1)
            return QStringLiteral("QString");
        qCDebug(lcEditorScripting) << "getArgumentType: argument index is not valid for SetProperty the entry type"
                               << index;
        return QString();
    default:
        qCWarning(lcEditorScripting) << "getArgumentType: Unknown entry type";
        return QString();
    }
}

// For a connection this is the catalogue's type for the position; value() gives an empty string if
// the catalogue has fewer. For SetProperty it is the type of the chosen property, known just when
// both name and value are constants.
QString CScriptsModel::getArgumentValueType(const CScriptEntry& entry, int index) const
{
    if (index < 0 || index >= entry.argumentsCount())
        return QString();
    if (entry.type() == CScriptEntry::Connection)
        return CIntrospection::getActionInfo(entry.target().spec(), entry.action().name()).argumentTypes().value(index);
    if (entry.type() == CScriptEntry::SetProperty && index == 1 &&
        entry.propertyName().type() == CScriptArgument::Const && entry.argument(1).type() == CScriptArgument::Const) {
        const QString name = entry.propertyName().getConstValue().toString();
        for (const CIntrospectionProperty& property : getPropertiesInfo(entry.target().spec())) {
            if (property.name == name)
                return property.valueType;
        }
    }
    return QString();
}

// Supplies the starting value when an argument is switched to another type. A default-constructed
// argument comes back if the type is not handled or no property can be offered.
CScriptArgument CScriptsModel::createDefaultArgument(const CScriptEntry& entry, int index,
                                                     CScriptArgument::Type type) const
{
    // Position 0 of a SetProperty entry is the property's name, so it stays a constant string
    // whatever type is asked for.
    if (index == 0 && entry.type() == CScriptEntry::SetProperty)
        return CScriptArgument::createConstArg(QString());
    switch (type) {
    case CScriptArgument::Event:
        return CScriptArgument::createEventArg(0);
    case CScriptArgument::Const:
        // The declared type decides between an empty string and 0, and an unknown type counts as a
        // number.
        return getArgumentType(entry, index) == QLatin1String("QString") ? CScriptArgument::createConstArg(QString())
                                                                        : CScriptArgument::createConstArg(0);
    case CScriptArgument::Property: {
        const char* signature =
            "CScriptArgument CScriptsModel::createDefaultArgument(const CScriptEntry &, int, CScriptArgument::Type) const";
        // The default property is read from the entry's source, not from its target.
        const CBase* source = getBase(entry.source().id());
        if (!source) {
            qCWarning(lcEditorScripting) << signature << "Could not resolve a base for id" << entry.source().id();
            return CScriptArgument();
        }
        const QVector<CIntrospectionProperty> properties = CIntrospection::getBasePropertiesInfo(source);
        if (properties.isEmpty()) {
            qCWarning(lcEditorScripting) << signature << "The base have no properties." << source->path();
            return CScriptArgument();
        }
        // The first property stands in until the user picks one. Its sub-object is passed along,
        // so that a style or font property is looked up in the right part.
        return CScriptArgument::createPropertyArg(entry.source().id(), properties.first().spec.subObject(),
                                                  properties.first().name);
    }
    case CScriptArgument::ScriptCode:
        return CScriptArgument::createJsCodeArg(CScriptsGenerator::generateArgumentJS(this, entry, index));
    default:
        return CScriptArgument();
    }
}

/*
 * Turns the token stream of a project model into live objects by keeping a stack of open parts.
 * run() pulls batches from the pipe and hands each token to take(), which pushes a frame for a
 * token that opens a part, applies a value to the innermost frame and pops that frame at End.
 * Values name their property by a number into m_names, so name tokens have to come before the
 * values that use them. A part that cannot be placed gets no frame; m_skipped counts its nesting
 * until its own End has passed. Unknown names are gathered along the way and reach the summary
 * when the whole model was read.
 */
#include "CModelBuilder.h"

#include "CBlock.h"
#include "CBlockGroup.h"
#include "CBlockProcessor.h"
#include "CChartModel.h"
#include "CDatabasesModel.h"
#include "CGenericMapModel.h"
#include "CMagazine.h"
#include "CModelTokenPipe.h"
#include "CModelXmlDevice.h"
#include "CPage.h"
#include "CParseQueriesModel.h"
#include "CProject.h"
#include "CScriptAdaptor.h"
#include "CScriptEntry.h"
#include "CStyle.h"
#include "CStyleFont.h"
#include "CStyleMagazine.h"

#include <QDebug>

CModelBuilder::CModelBuilder(CModelTokenPipe* pipe, CProject* project) : m_pipe(pipe), m_project(project) {}

bool CModelBuilder::run(CModelReader::Summary* summary)
{
    CModelTokenBatch batch;
    // The depth flag is tested before next(), so that no further batch is asked for once the limit
    // is hit.
    while (!m_tooDeep && m_pipe->next(&batch)) {
        for (const CModelToken& token : qAsConst(batch.tokens)) {
            take(token, batch);
            if (m_tooDeep)
                break;
        }
        if (batch.finished) {
            m_finished = true;
            m_outcome = batch.outcome;
        }
    }
    m_pipe->cancel();
    // Tested before m_finished: the batch that went too deep may also be the last one, and then
    // both flags are set.
    if (m_tooDeep) {
        summary->error =
            CModelReader::tr("The project model nests its pages and groups more than %1 levels deep.")
                .arg(CModelReader::maxNestingDepth);
        return false;
    }
    // Only a stop of the builder's own ends the tokens before their end; a text without its
    // end is never taken for a whole one.
    if (!m_finished) {
        summary->error = CModelXmlDevice::tr("The project model cannot be read.");
        return false;
    }
    switch (m_outcome.result) {
    case CModelTokenBatch::Outcome::NoModel:
        summary->error = m_outcome.error;
        return false;
    case CModelTokenBatch::Outcome::NoProjectObject:
        summary->error = CModelReader::tr("The project model has no project object.");
        return false;
    case CModelTokenBatch::Outcome::Whole:
        break;
    }
    if (m_outcome.xmlError) {
        summary->error = CModelReader::tr("The project model is damaged: %1 (line %2).")
                             .arg(m_outcome.xmlErrorString)
                             .arg(m_outcome.line);
        return false;
    }
    summary->unknownNames = m_unknown;
    return true;
}

void CModelBuilder::take(const CModelToken& token, const CModelTokenBatch& batch)
{
    // Names are taken even inside a part left out: values find them by position in m_names, so one
    // missed name would shift the number of every later one.
    if (token.kind == CModelToken::Name) {
        m_names.append(batch.textOf(token));
        return;
    }
    // Inside a part left out, only its nesting counts.
    if (m_skipped > 0) {
        // An unknown object sets the count to 1; a style inside it makes 2, the style's End 1 and
        // the object's own End 0. That last End must not reach endPart(), which would pop the
        // frame of the enclosing part.
        if (token.kind == CModelToken::End)
            --m_skipped;
        else if (opensPart(token.kind))
            ++m_skipped;
        return;
    }
    switch (token.kind) {
    case CModelToken::Object:
        beginObject(token, batch);
        return;
    case CModelToken::Value:
        setValue(token, batch);
        return;
    case CModelToken::Style:
        // The new frame repeats the owning object, so current() still gives that object while its
        // style, font or delegate is open.
        m_frames.append({Part::Style, current()});
        return;
    case CModelToken::Font:
        m_frames.append({Part::Font, current(), nullptr, token.number});
        return;
    case CModelToken::ProjectStyle:
        m_frames.append({Part::ProjectStyle, current()});
        return;
    case CModelToken::Plugged:
        beginPlugged(batch.textOf(token));
        return;
    case CModelToken::Delegate:
        m_frames.append({Part::Delegate, current()});
        return;
    case CModelToken::Scripts:
        // Drops the texts of an earlier scripts part, which would otherwise be added to this
        // object too. The new ones are converted at the part's End.
        m_entries.clear();
        m_frames.append({Part::Scripts, current()});
        return;
    case CModelToken::Entry:
        m_entries.append(batch.textOf(token));
        return;
    case CModelToken::Point:
        // The number is an index into this batch's own list, so the data has to be used before the
        // next batch is read into the same variable.
        addPoint(batch.points.at(token.number));
        return;
    case CModelToken::Databases:
        if (CMagazine* magazine = currentMagazine())
            magazine->databasesModel()->setDatabases(batch.databases.at(token.number));
        return;
    case CModelToken::Queries:
        if (CMagazine* magazine = currentMagazine())
            magazine->parseQueriesModel()->setQueries(batch.queries.at(token.number));
        return;
    case CModelToken::Chart:
        if (CBlock* block = currentBlock()) {
            if (CChartModel* chart = block->processor()->chartModel())
                chart->fromText(batch.textOf(token));
        }
        return;
    case CModelToken::End:
        endPart();
        return;
    case CModelToken::Name:
        return;
    }
}

// Must name the same kinds for which take() opens a part. With one missing, the End of such a part
// inside a skipped one would be counted without its start, and skipping would stop too early.
bool CModelBuilder::opensPart(CModelToken::Kind kind)
{
    switch (kind) {
    case CModelToken::Object:
    case CModelToken::Style:
    case CModelToken::Font:
    case CModelToken::ProjectStyle:
    case CModelToken::Plugged:
    case CModelToken::Delegate:
    case CModelToken::Scripts:
        return true;
    default:
        return false;
    }
}

// By kind rather than by cast: a cast climbs the whole class chain of every object that is
// not of that class.
CBlock* CModelBuilder::currentBlock() const
{
    // Needs an open frame, since current() reads the last one; the project object has to come
    // first.
    CBase* object = current();
    return object->objectType() == CEnums::ObjectTypeBlock ? static_cast<CBlock*>(object) : nullptr;
}

CMagazine* CModelBuilder::currentMagazine() const
{
    CBase* object = current();
    return object->objectType() == CEnums::ObjectTypeProject ? static_cast<CMagazine*>(object) : nullptr;
}

void CModelBuilder::beginObject(const CModelToken& token, const CModelTokenBatch& batch)
{
    // The first object is the project and is not counted in the depth, so a page directly below it
    // stands at depth 1.
    const bool project = m_frames.isEmpty();
    if (!project && ++m_depth > CModelReader::maxNestingDepth) {
        m_tooDeep = true;
        // The input may have been read ahead of this token on another thread, so the state noted
        // in the token decides, not the input's state now.
        m_inputCounts = token.inputFailed;
        return;
    }
    CBase* object = createObject(token, batch, project ? nullptr : current());
    if (!object) {
        --m_depth; // never the project object's: that one is always there
        m_skipped = 1;
        return;
    }
    m_frames.append({Part::Object, object});
}

CBase* CModelBuilder::createObject(const CModelToken& token, const CModelTokenBatch& batch, CBase* parent)
{
    CBase* object = nullptr;
    switch (token.number) {
    case CModelToken::KindProject:
        // The project's existing object is filled in place; the other kinds are made new.
        object = m_project->magazine();
        break;
    case CModelToken::KindPage:
        object = new CPage();
        break;
    case CModelToken::KindGroup:
        object = new CBlockGroup();
        break;
    case CModelToken::KindBlock:
        object = new CBlock(token.delegateRead ? CBlock::DelegateEnum(token.delegate) : CBlock::DelegateNone);
        break;
    default:
        qWarning().noquote() << "Unknown object kind in the project model:" << batch.textOf(token);
        return nullptr;
    }
    // Takes ids from 1 to 2147483647. With 0, 2147483648 or more, or no id, the object keeps the
    // one it was made with.
    if (token.idRead && token.id > 0 && token.id < 0x80000000u) {
        object->setId(token.id);
        CBase::reserveId(token.id);
    }
    // A refused object still belongs to this method and is deleted here; the null result makes
    // beginObject() skip its contents.
    if (parent && !parent->insertChild(object, -1)) {
        qWarning() << "An object of the project model stands where it cannot; it is left out";
        delete object;
        return nullptr;
    }
    return object;
}

void CModelBuilder::beginPlugged(const QString& name)
{
    CMagazine* magazine = currentMagazine();
    auto* target = magazine ? qobject_cast<CGeneratedClass*>(magazine->getPluggedObject(name)) : nullptr;
    // The name is checked as well as the object, so another plugged object is skipped even when
    // the project knows it.
    if (!target || name != QLatin1String("parseSettings")) {
        qWarning().noquote() << "Unknown plugged object in the project model:" << name;
        m_skipped = 1;
        return;
    }
    m_frames.append({Part::Plugged, current(), target});
}

void CModelBuilder::endPart()
{
    const Frame frame = m_frames.takeLast();
    // The frame is already off the stack: if none remains, the project object itself ended, and
    // that was not counted in m_depth.
    if (frame.part == Part::Object && !m_frames.isEmpty())
        --m_depth;
    else if (frame.part == Part::Scripts)
        frame.object->scriptAdaptor()->setEntries(readEntries());
}

// The object the values of the innermost part go to, asked for at each value: a part made
// on first use stays unmade when the file gives it no values.
CGeneratedClass* CModelBuilder::target() const
{
    const Frame& frame = m_frames.last();
    switch (frame.part) {
    case Part::Object:
        return frame.object;
    case Part::Style:
        return frame.object->style();
    case Part::Font:
        return frame.object->style()->font(frame.slot);
    case Part::ProjectStyle:
        return static_cast<CMagazine*>(frame.object)->styleMagazine();
    case Part::Plugged:
        return frame.plugged;
    case Part::Delegate:
        return static_cast<CBlock*>(frame.object)->delegate();
    case Part::Scripts:
        break;
    }
    // A scripts part has entries and no properties, so setValue() drops a value met directly
    // inside it.
    return nullptr;
}

void CModelBuilder::setValue(const CModelToken& token, const CModelTokenBatch& batch)
{
    CGeneratedClass* object = target();
    if (!object)
        return;
    const int index = propertyIndex(object, token.number);
    // Neither an unknown name nor an unreadable value stops the load. The first is kept for the
    // summary, the second is logged and the property is left to setProperty's refusal.
    if (index < 0) {
        unknown(object, m_names.at(token.number));
    } else if (!object->setProperty(index, batch.textOf(token))) {
        qWarning().noquote() << "Unreadable value for" << object->propertyName(index) << "in the project model";
    } else if (index == CBaseProperties::IdRow && m_frames.last().part == Part::Object) {
        // An id given as a value is kept from new objects as one given as an attribute is.
        CBase::reserveId(m_frames.last().object->id());
    }
}

// The index of a property by the number of its name. Classes are few and their names in a
// file fewer: a short table per class spares a lookup by text per value of a load.
int CModelBuilder::propertyIndex(const CGeneratedClass* object, int number)
{
    const QMetaObject* meta = object->metaObject();
    // A run of values for objects of one class reuses the last table; another class costs a search
    // by its meta-object, and a new class gets an empty table.
    if (m_lastClass < 0 || m_known.at(m_lastClass).meta != meta) {
        m_lastClass = -1;
        for (int i = 0; i < m_known.size() && m_lastClass < 0; ++i) {
            if (m_known.at(i).meta == meta)
                m_lastClass = i;
        }
        if (m_lastClass < 0) {
            m_known.append(KnownNames{meta, {}});
            m_lastClass = m_known.size() - 1;
        }
    }
    // Taken after the append above, which may move the tables and would leave an earlier reference
    // dangling.
    QVector<int>& indexes = m_known[m_lastClass].indexes;
    // Name number 5 as a class's first value grows its table to six entries, all still to be
    // looked up.
    while (indexes.size() <= number)
        indexes.append(kNotLookedUp);
    int& index = indexes[number];
    // A result of -1 differs from kNotLookedUp, which is -2, so a name the class does not have is
    // remembered too and not searched for again.
    if (index == kNotLookedUp)
        index = object->propertyIndex(m_names.at(number));
    return index;
}

void CModelBuilder::unknown(const CGeneratedClass* object, const QString& name)
{
    // The class name is part of the entry, so one name unknown to two classes is listed twice, but
    // repeats within a class are logged and listed once.
    const QString entry = QString::fromLatin1(object->metaObject()->className()) + QLatin1Char('.') + name;
    if (!m_unknown.contains(entry)) {
        qWarning().noquote() << "Unknown property in the project model:" << entry;
        m_unknown.append(entry);
    }
}

QList<CScriptEntry> CModelBuilder::readEntries() const
{
    QList<CScriptEntry> entries;
    for (const QString& text : m_entries) {
        bool ok = false;
        const CScriptEntry entry = CScriptEntry::fromStr(text, &ok);
        if (ok)
            entries.append(entry);
        else
            qWarning() << "Unreadable script entry in the project model";
    }
    return entries;
}

void CModelBuilder::addPoint(const CModelTokenBatch::MapPoint& point)
{
    // A point whose current object is not a block is dropped without a warning.
    if (CBlock* block = currentBlock())
        block->processor()->mapModel()->addData(point.x, point.y, point.key, point.text, point.file);
}

/*
 * Answers catalogue queries from three tables that are translated and built together on demand.
 * Each query creates an Access, which locks the shared state, starts watching for language changes
 * when it can, and rebuilds the tables if the generation counter has moved since the last build.
 * Lists then come from select and single rows from find, both of which use sectionKey to decide
 * which sections the query meets. Row numbers in a table must equal those in the generated data,
 * because the section ranges index both.
 */
#include "CCatalogueTables.h"

#include "CCatalogueLanguageWatcher.h"
#include "CatalogueData.h"
#include "IntrospectionMethodInfoBuilder.h"
#include "IntrospectionPropertyInfoBuilder.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QThread>

namespace {

// Must equal the context the translations are filed under, or lookups give the source text back.
const char* const kContext = "CIntrospection";

// Every row of every section of one table, in catalogue order, with its texts translated.
template <typename Row> struct Table
{
    QVector<Row> rows;
    // Runs parallel to rows: entry i is the index of the section that owns row i.
    QVector<int> sectionOfRow;
    // The rows of each name, in catalogue order.
    QHash<QString, QVector<int>> byName;
};

struct State
{
    QMutex mutex;
    // Starts below the counter's initial 0, so the first query builds the tables.
    int builtGeneration = -1;
    Table<CIntrospectionProperty> properties;
    Table<CScriptMethod> events;
    Table<CScriptMethod> actions;
    QPointer<CCatalogueLanguageWatcher> watcher;
};

// Bumped on every language change; the tables are current while they were built under the
// present value.
QAtomicInt s_generation(0);

State& state()
{
    // Constructed on first use; the language makes simultaneous first calls from other threads
    // wait for it.
    static State instance;
    return instance;
}

QString translate(const char* text)
{
    return *text ? QCoreApplication::translate(kContext, text) : QString();
}

// Each level of a menu path is translated on its own, so that one level reads the same in
// every path.
QString translateGroup(const char* group, QHash<QString, QString>* done)
{
    const QString source = QString::fromLatin1(group);
    auto found = done->constFind(source);
    if (found != done->constEnd())
        return *found;
    QStringList levels = source.split(QLatin1Char('/'));
    for (QString& level : levels)
        level = QCoreApplication::translate(kContext, level.toLatin1().constData());
    const QString result = levels.join(QLatin1Char('/'));
    done->insert(source, result);
    return result;
}

// A missing bound becomes an invalid QVariant, which isValid() tells apart from a real bound of 0.
QVariant boundValue(const CatalogueData::Bound& bound)
{
    switch (bound.kind) {
    case CatalogueData::IntBound:
        return QVariant(static_cast<int>(bound.value));
    case CatalogueData::DoubleBound:
        return QVariant(bound.value);
    case CatalogueData::NoBound:
        break;
    }
    return QVariant();
}

QStringList splitList(const char* joined, bool translated)
{
    QStringList result;
    // Splitting an empty text would give one empty part, so a method without arguments returns
    // here with an empty list; "a|b" gives two parts.
    if (!*joined)
        return result;
    const QList<QByteArray> parts = QByteArray(joined).split('|');
    for (const QByteArray& part : parts)
        result.append(translated ? QCoreApplication::translate(kContext, part.constData()) : QString::fromLatin1(part));
    return result;
}

// The key of a section under a query, built in the order the tables open their sections.
// False when the section is not selected.
bool sectionKey(const CatalogueData::Section& section, const CScriptObjectSpec& query, CScriptObjectSpec* key)
{
    const int queryType = static_cast<int>(query.type());
    // A mask of 0 admits any query type; otherwise bit n stands for type n, so type 3 needs 0x8
    // set. The range test comes before the shift, which is undefined for a negative amount or one
    // of 32 and more.
    if (section.queryTypeMask &&
        (queryType < 0 || queryType > 31 || !(section.queryTypeMask & (1u << queryType))))
        return false;
    int type = section.keyType;
    // With an even group type, dropping the lowest bit matches that type and the value just above
    // it. Such a query sees its own type in the key; any other gets the combined type.
    if (section.groupOrBlock) {
        type = (queryType & ~1) == CEnums::ObjectTypeGroup ? queryType
                                                             : static_cast<int>(CEnums::ObjectTypeGroupOrBlock);
    }
    // The key is written before the verdict is known, so it means something to the caller only
    // when the result is true.
    key->setType(static_cast<CEnums::ObjectType>(type));
    key->setSubType(section.keySubType);
    key->setSubObject(static_cast<CEnums::SubObject>(section.keySubObject));
    return key->isCompatible(query);
}

// The tables are built under the any-object query, which meets every section.
CScriptObjectSpec anyObjectQuery()
{
    return CScriptObjectSpec(CEnums::ObjectTypeAny, CEnums::SubObjectAny);
}

void openForBuild(IntrospectionInfoBuilder* builder, const CatalogueData::Section& section)
{
    const int type = section.groupOrBlock ? static_cast<int>(CEnums::ObjectTypeGroupOrBlock) : section.keyType;
    builder->openSection(static_cast<CEnums::ObjectType>(type), section.keySubType,
                         static_cast<CEnums::SubObject>(section.keySubObject));
    // Every section goes into the tables, section 31 of the properties too (which the
    // any-object query itself does not open); queries pick their sections afterwards.
    builder->matches = true;
}

// Overloads let the shared templates treat both row types alike, though one exposes fields and the
// other functions.
QString rowName(const CIntrospectionProperty& row)
{
    return row.name;
}

QString rowName(const CScriptMethod& row)
{
    return row.name();
}

void setRowSpec(CIntrospectionProperty* row, const CScriptObjectSpec& spec)
{
    row->spec = spec;
}

void setRowSpec(CScriptMethod* row, const CScriptObjectSpec& spec)
{
    row->setSpec(spec);
}

template <typename Row>
void indexRows(Table<Row>* table, const CatalogueData::Section* sections, int sectionCount)
{
    // Needs one stored row for each generated row: a section with firstRow 4 and rowCount 3 writes
    // entries 4, 5 and 6, which must exist.
    table->sectionOfRow.resize(table->rows.size());
    table->byName.clear();
    for (int s = 0; s < sectionCount; ++s) {
        for (int i = sections[s].firstRow; i < sections[s].firstRow + sections[s].rowCount; ++i)
            table->sectionOfRow[i] = s;
    }
    // Going upwards keeps each name's list in catalogue order, on which find relies to return the
    // first match.
    for (int i = 0; i < table->rows.size(); ++i)
        table->byName[rowName(table->rows.at(i))].append(i);
}

void buildProperties(Table<CIntrospectionProperty>* table)
{
    table->rows.clear();
    table->rows.reserve(CatalogueData::propertyRowsCount);
    IntrospectionPropertyInfoBuilder builder(anyObjectQuery(), &table->rows);
    // Lives for one build, so a repeated group path is translated once and no text from an earlier
    // language is reused.
    QHash<QString, QString> groups;
    for (int s = 0; s < CatalogueData::propertySectionsCount; ++s) {
        const CatalogueData::Section& section = CatalogueData::propertySections[s];
        openForBuild(&builder, section);
        for (int i = section.firstRow; i < section.firstRow + section.rowCount; ++i) {
            const CatalogueData::PropertyRow& row = CatalogueData::propertyRows[i];
            // Group, icon and text area are not arguments of addProperty, so they are set on the
            // builder anew for each row before the call.
            builder.current.group = translateGroup(row.group, &groups);
            builder.current.icon = QString::fromLatin1(row.icon);
            builder.current.textArea = row.textArea;
            builder.addProperty(QString::fromLatin1(row.name), translate(row.title), QString::fromLatin1(row.valueType),
                                translate(row.help), row.visible,
                                qMakePair(boundValue(row.minimum), boundValue(row.maximum)));
        }
    }
    indexRows(table, CatalogueData::propertySections, CatalogueData::propertySectionsCount);
}

void buildMethods(Table<CScriptMethod>* table, const CatalogueData::Section* sections, int sectionCount,
                  const CatalogueData::MethodRow* rows, int rowCount)
{
    table->rows.clear();
    table->rows.reserve(rowCount);
    IntrospectionMethodInfoBuilder builder(anyObjectQuery(), &table->rows);
    for (int s = 0; s < sectionCount; ++s) {
        const CatalogueData::Section& section = sections[s];
        openForBuild(&builder, section);
        for (int i = section.firstRow; i < section.firstRow + section.rowCount; ++i) {
            const CatalogueData::MethodRow& row = rows[i];
            builder.current.withAnimation = row.withAnimation;
            builder.current.textArea = row.textArea;
            QList<CScriptMethod::Range> ranges;
            for (int r = 0; r < row.rangeCount; ++r) {
                // Ranges lie in one flat array as minimum, maximum pairs: with firstRange 10, the
                // second range (r = 1) is read from entries 12 and 13.
                const CatalogueData::Bound* pair = CatalogueData::actionRanges + row.firstRange + 2 * r;
                ranges.append(qMakePair(boundValue(pair[0]), boundValue(pair[1])));
            }
            builder.addMethod(QString::fromLatin1(row.name), translate(row.title), translate(row.tooltip),
                              splitList(row.argumentTypes, false), splitList(row.argumentTitles, true), ranges);
        }
    }
    indexRows(table, sections, sectionCount);
}

// Locks the tables and brings them up to date.
class Access
{
public:
    // The lock lasts as long as the object, so a query keeps it until its answer has been copied
    // out. The mutex is not recursive: nothing run during a build may query the tables again.
    Access() : m_locker(&state().mutex)
    {
        State& s = state();
        // Must come before the counter is read, because starting the watch bumps it. If that takes
        // it from 0 to 1, the build is recorded as 1; read earlier, it would be recorded as 0 and
        // the next query would build again.
        watchLanguage(&s);
        const int generation = s_generation.loadAcquire();
        if (s.builtGeneration == generation)
            return;
        buildProperties(&s.properties);
        buildMethods(&s.events, CatalogueData::eventSections, CatalogueData::eventSectionsCount,
                     CatalogueData::eventRows, CatalogueData::eventRowsCount);
        buildMethods(&s.actions, CatalogueData::actionSections, CatalogueData::actionSectionsCount,
                     CatalogueData::actionRows, CatalogueData::actionRowsCount);
        // Stores the value read before building, so a language change during the build leaves the
        // two unequal and the next query rebuilds.
        s.builtGeneration = generation;
    }

private:
    static void watchLanguage(State* s)
    {
        QCoreApplication* app = QCoreApplication::instance();
        // The watcher becomes a child of the application and filters its events, which requires
        // the application's own thread; a query from another thread leaves this to a later one.
        // The QPointer clears itself when the application deletes the watcher, so a new
        // application gets a new watch.
        if (s->watcher || !app || QThread::currentThread() != app->thread())
            return;
        s->watcher = new CCatalogueLanguageWatcher(app);
        app->installEventFilter(s->watcher);
        // Rows translated before the watch began may be stale.
        s_generation.ref();
    }

    QMutexLocker m_locker;
};

template <typename Row>
QVector<Row> select(const Table<Row>& table, const CatalogueData::Section* sections, int sectionCount,
                    const CScriptObjectSpec& query)
{
    // The arrays have a fixed size and the loop stops when they are full, so the catalogue must
    // keep the sections that one query meets to 64 at most.
    int selected[64];
    CScriptObjectSpec keys[64];
    int count = 0;
    int rows = 0;
    for (int s = 0; s < sectionCount && count < 64; ++s) {
        if (sectionKey(sections[s], query, &keys[count])) {
            selected[count++] = s;
            rows += sections[s].rowCount;
        }
    }
    QVector<Row> result;
    result.reserve(rows);
    for (int n = 0; n < count; ++n) {
        const CatalogueData::Section& section = sections[selected[n]];
        for (int i = section.firstRow; i < section.firstRow + section.rowCount; ++i) {
            result.append(table.rows.at(i));
            // Stored rows of these sections carry the combined type, so the copy gets the key
            // worked out for this query; the table stays as built.
            if (section.groupOrBlock)
                setRowSpec(&result.last(), keys[n]);
        }
    }
    return result;
}

template <typename Row>
Row find(const Table<Row>& table, const CatalogueData::Section* sections, const CScriptObjectSpec& query,
         const QString& name)
{
    const auto found = table.byName.constFind(name);
    if (found == table.byName.constEnd())
        return Row();
    // A name can occur in several sections, so a row whose section the query does not meet is
    // passed over for the next.
    for (int index : *found) {
        const CatalogueData::Section& section = sections[table.sectionOfRow.at(index)];
        CScriptObjectSpec key;
        if (!sectionKey(section, query, &key))
            continue;
        Row row = table.rows.at(index);
        if (section.groupOrBlock)
            setRowSpec(&row, key);
        return row;
    }
    // The name exists, but in no section that the query meets.
    return Row();
}

} // namespace

QVector<CIntrospectionProperty> CCatalogueTables::properties(const CScriptObjectSpec& query)
{
    Access access;
    return select(state().properties, CatalogueData::propertySections, CatalogueData::propertySectionsCount, query);
}

QVector<CScriptMethod> CCatalogueTables::events(const CScriptObjectSpec& query)
{
    Access access;
    return select(state().events, CatalogueData::eventSections, CatalogueData::eventSectionsCount, query);
}

QVector<CScriptMethod> CCatalogueTables::actions(const CScriptObjectSpec& query)
{
    Access access;
    return select(state().actions, CatalogueData::actionSections, CatalogueData::actionSectionsCount, query);
}

CIntrospectionProperty CCatalogueTables::property(const CScriptObjectSpec& query, const QString& name)
{
    Access access;
    return find(state().properties, CatalogueData::propertySections, query, name);
}

CScriptMethod CCatalogueTables::event(const CScriptObjectSpec& query, const QString& name)
{
    Access access;
    return find(state().events, CatalogueData::eventSections, query, name);
}

CScriptMethod CCatalogueTables::action(const CScriptObjectSpec& query, const QString& name)
{
    Access access;
    return find(state().actions, CatalogueData::actionSections, query, name);
}

void CCatalogueTables::invalidate()
{
    // Takes no lock, so a language change does not wait for a build in another thread. Several
    // changes in a row cost one rebuild, made by the next query.
    s_generation.ref();
}

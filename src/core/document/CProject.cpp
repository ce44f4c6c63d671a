#include "CProject.h"

#include "CAppPaths.h"
#include "CModelReader.h"
#include "CModelWriter.h"
#include "CXmlData.h"
#include "CBlock.h"
#include "CDatabaseConverter.h"
#include "CDatabasesModel.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CParseQueriesModel.h"
#include "CScriptAdaptor.h"
#include "CScriptEngine.h"
#include "CSqlActionsProcessor.h"
#include "CStyle.h"
#include "CStyleMagazine.h"

#include <QBuffer>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSet>

QPointer<CProject> CProject::s_instance;

CProject::CProject(QObject* parent, bool shared) : QObject(parent), m_shared(shared)
{
    if (shared)
        s_instance = this;
    m_magazine = new CMagazine(this);
    m_magazine->setParent(this);
    registerSubtree(m_magazine);
    m_scriptEngine = new CScriptEngine(this);
}

CProject::~CProject()
{
    // The magazine goes first, while the index it updates still exists.
    delete m_magazine;
    m_magazine = nullptr;
}

CProject* CProject::instance() { return s_instance.data(); }

CBase* CProject::magazineBase() const { return m_magazine; }

CBase* CProject::baseByPath(const QString& path) const
{
    // Read in place: the editor resolves paths by the hundred on every selection and step.
    const QVector<QStringRef> rows = path.splitRef(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (rows.isEmpty() || (rows.size() == 1 && rows.first() == QLatin1String("-1")))
        return m_magazine;
    CBase* current = m_magazine;
    for (const QStringRef& text : rows) {
        bool ok = false;
        const int row = text.toInt(&ok);
        if (!ok || !current)
            return nullptr;
        current = current->childAt(row);
    }
    return current;
}

CBlock* CProject::blockByPath(const QString& path) const { return qobject_cast<CBlock*>(baseByPath(path)); }

CPage* CProject::pageByPath(const QString& path) const { return qobject_cast<CPage*>(baseByPath(path)); }

CPagesContainer* CProject::containerByPath(const QString& path) const
{
    CBase* base = baseByPath(path);
    return base ? qobject_cast<CPagesContainer*>(base) : nullptr;
}

CBase* CProject::baseById(quint32 id, CBase*) const { return m_byId.value(id, nullptr); }

void CProject::registerSubtree(CBase* base)
{
    CBase::Container<CBase*>::iterator it(base, 0);
    const CBase::Container<CBase*>::iterator end(base, -1);
    for (; it != end; ++it) {
        CBase* object = *it;
        quint32 id = object->id();
        CBase* holder = m_byId.value(id, nullptr);
        if (holder && holder != object) {
            // Two objects may not share an id: the newcomer gets a fresh one.
            const quint32 fresh = CBase::getNewId();
            qWarning() << "Duplicate object id" << id << "replaced by" << fresh;
            object->setId(fresh); // re-enters reindex() through the id's change hook
            id = fresh;
        }
        m_byId.insert(id, object);
        object->m_indexedId = id;
        object->m_indexed = true;
        if (object->holdsScripts())
            m_scriptOwners.insert(object);
    }
    if (m_scriptEngine)
        m_scriptEngine->scheduleRebuild();
}

void CProject::forgetSubtree(CBase* base)
{
    bool sharedId = false;
    CBase::Container<CBase*>::iterator it(base, 0);
    const CBase::Container<CBase*>::iterator end(base, -1);
    for (; it != end; ++it) {
        CBase* object = *it;
        m_scriptOwners.remove(object);
        if (!object->m_indexed)
            continue;
        sharedId = sharedId || m_otherHolders.contains(object->m_indexedId);
        leaveIdSlot(object, object->m_indexedId);
        object->m_indexed = false;
    }
    // Objects that leave only take bindings with them, unless an id they carried passes to
    // another object of the project: entries naming it may reach that one now.
    if (m_scriptEngine) {
        if (sharedId)
            m_scriptEngine->scheduleRebuild();
        else
            m_scriptEngine->scheduleDrop();
    }
}

void CProject::scriptEntriesChanged(CBase* owner)
{
    if (owner->holdsScripts())
        m_scriptOwners.insert(owner);
    else
        m_scriptOwners.remove(owner);
}

void CProject::adaptorMade(CScriptAdaptor* adaptor)
{
    if (m_scriptEngine)
        m_scriptEngine->adaptorMade(adaptor);
}

void CProject::reindex(CBase* base)
{
    if (!base->m_indexed || base->m_indexedId == base->id())
        return;
    leaveIdSlot(base, base->m_indexedId);
    base->m_indexedId = base->id();
    takeIdSlot(base, base->id());
}

void CProject::takeIdSlot(CBase* base, quint32 id)
{
    CBase* holder = m_byId.value(id, nullptr);
    if (holder && holder != base)
        m_otherHolders[id].append(base);
    else
        m_byId.insert(id, base);
}

void CProject::leaveIdSlot(CBase* base, quint32 id)
{
    const auto others = m_otherHolders.find(id);
    if (m_byId.value(id) != base) {
        if (others != m_otherHolders.end()) {
            others.value().removeOne(base);
            if (others.value().isEmpty())
                m_otherHolders.erase(others);
        }
        return;
    }
    if (others == m_otherHolders.end()) {
        m_byId.remove(id);
        return;
    }
    m_byId.insert(id, others.value().takeFirst());
    if (others.value().isEmpty())
        m_otherHolders.erase(others);
}

void CProject::reset()
{
    m_resetInProgress = true;
    emit resetInProgressChanged(true);
    clearModel();
    m_mediaPath.clear();
    m_resetInProgress = false;
    emit resetInProgressChanged(false);
}

void CProject::clearModel()
{
    // Everything a fresh project holds: no pages, default values, no scripts.
    // The id index keeps its size through the clear: shrinking it step by step and growing it
    // again while the next model loads costs more than the objects it indexes.
    const int indexed = m_byId.size();
    m_byId.reserve(indexed);
    // Everything below the magazine goes, so the indexes are emptied whole instead of object by
    // object, and each page is unhooked before it is deleted so that nothing in it looks itself
    // up in them. From the front: a QObject leaves its parent's child list by a search from the
    // front, so taking the last page first would make clearing a wide project quadratic.
    if (m_magazine->childCount() > 0) {
        const quint32 magazineId = m_magazine->id();
        m_byId.clear();
        m_otherHolders.clear();
        m_scriptOwners.clear();
        m_byId.reserve(indexed);
        m_byId.insert(magazineId, m_magazine);
        m_magazine->m_indexedId = magazineId;
        m_magazine->m_indexed = true;
        if (m_magazine->holdsScripts())
            m_scriptOwners.insert(m_magazine);
        // A page about to be destroyed is not told of its new level or of the values its
        // styles would now inherit: nobody could read them, and telling every style of a large
        // project cost a fifth of the clear.
        while (m_magazine->childCount() > 0) {
            CBase* page = m_magazine->m_children.takeFirst();
            page->m_parent = nullptr;
            page->setRoot(page);
            page->setParent(nullptr);
            emit m_magazine->childrenChanged();
            delete page;
        }
        if (m_scriptEngine)
            m_scriptEngine->scheduleRebuild();
    }
    m_magazine->reset();
    if (CStyle* style = m_magazine->styleIfMade())
        style->reset();
    m_magazine->styleMagazine()->reset();
    if (CScriptAdaptor* adaptor = m_magazine->scriptAdaptorIfMade())
        adaptor->setEntries({});
    m_magazine->setMagazineLoaded(false);
    // The open project's connections close with its records, so that no model or query keeps
    // a file that the next project may replace.
    if (m_shared && s_instance == this)
        CSqlActionsProcessor::instance()->removeConnections();
    m_magazine->databasesModel()->setDatabases({});
    m_magazine->parseQueriesModel()->setQueries({});
    m_formatNumber = 0;
    updatePagesCount();
}

bool CProject::loadModel(QIODevice* file, const QString& mediaPath, bool activate)
{
    m_resetInProgress = true;
    emit resetInProgressChanged(true);
    m_mediaPath = mediaPath;
    const bool ok = CModelReader::read(file, this, &m_lastError);
    if (!ok)
        m_mediaPath.clear();
    if (ok && activate && m_shared) {
        CSqlActionsProcessor::instance()->registerProjectDatabases();
        emit activated();
    }
    m_resetInProgress = false;
    emit resetInProgressChanged(false);
    return ok;
}

bool CProject::loadFromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_lastError = tr("The file %1 cannot be read: %2").arg(path, file.errorString());
    } else if (file.size() > CXmlData::maxModelSize) {
        m_lastError = tr("The file %1 is too large for a project model.").arg(path);
    } else {
        return loadModel(&file, QFileInfo(path).absolutePath() + QLatin1Char('/'), true);
    }
    reset();
    return false;
}

bool CProject::loadFromData(const QByteArray& data, bool activate)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    return loadModel(&buffer, QString(), activate);
}

bool CProject::testModelFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > CXmlData::maxModelSize)
        return false;
    return CModelReader::scan(&file).valid;
}

QByteArray CProject::generateXmlContent() const { return CModelWriter::write(this, false); }

bool CProject::saveToFile(const QString& path, bool exportFlag)
{
    bool lossless = false;
    const QByteArray xml = CModelWriter::write(this, exportFlag, &lossless);
    if (!lossless) {
        m_lastError = tr("The project could not be written without losing text.");
        return false;
    }
    return CXmlData::writeModelFile(path, xml, &m_lastError);
}

CParseQueriesModel* CProject::parseQueriesModel() const { return m_magazine->parseQueriesModel(); }

bool CProject::updateDatabase(const QString& fileName)
{
    const CDatabasesModel* databases = m_magazine->databasesModel();
    if (databases->databaseInfoIndex(fileName) < 0) {
        qWarning() << "CProject: no database" << fileName << "to update";
        return false;
    }
    CDatabaseConverter converter;
    QString error;
    const bool updated = converter.updateDatabase(databases->getDatabaseInfo(fileName), &error);
    if (!updated)
        m_lastError = error;
    return updated;
}

QString CProject::mediaPath() const { return m_mediaPath.isEmpty() ? CAppPaths::cachePath() : m_mediaPath; }

void CProject::updateLastUniqueId()
{
    // The highest id once: a compare-and-swap per object of a large project added up.
    quint32 highest = 0;
    for (auto it = m_byId.constBegin(); it != m_byId.constEnd(); ++it)
        highest = qMax(highest, it.key());
    CBase::reserveId(highest);
}

void CProject::updatePagesCount()
{
    const int count = m_magazine->pageCountAbs();
    m_magazine->setCountPages(count);
    emit m_magazine->pageCountAbsChanged(count);
}

void CProject::initSystemProperties()
{
    // Runtime-only values start from their defaults each time a project opens.
    for (int i = 0; i < m_magazine->propertiesCount(); ++i) {
        if (m_magazine->xmlFilterProperty(i))
            m_magazine->resetProperty(i);
    }
}

QString CProject::getDependencyInfo() const
{
    QSet<int> kinds;
    CBase::Container<const CBase*>::iterator it(m_magazine, 0);
    const CBase::Container<const CBase*>::iterator end(m_magazine, -1);
    for (; it != end; ++it) {
        if (const auto* block = qobject_cast<const CBlock*>(*it))
            kinds.insert(block->delegateType());
    }
    QList<int> sorted = kinds.values();
    std::sort(sorted.begin(), sorted.end());
    QStringList names;
    for (int kind : sorted)
        names.append(CBlock::typeStr(kind));
    return names.join(QLatin1Char(','));
}

void CProject::reloadScripts()
{
    CBase::Container<CBase*>::iterator it(m_magazine, 0);
    const CBase::Container<CBase*>::iterator end(m_magazine, -1);
    for (; it != end; ++it) {
        if (CScriptAdaptor* adaptor = (*it)->scriptAdaptorIfMade()) {
            adaptor->setActive(false);
            adaptor->setActive(true);
        }
    }
}

void CProject::setScriptingEnabled(bool enabled)
{
    if (m_scriptingEnabled == enabled)
        return;
    m_scriptingEnabled = enabled;
    emit scriptingEnabledChanged(enabled);
}

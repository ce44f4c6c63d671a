#include "CDataProcessor.h"

#include "CAppPaths.h"
#include "CDataAnalizer.h"
#include "CDataBlockTreeItem.h"
#include "CDataCacher.h"
#include "CDataCollection.h"
#include "CDataConverter.h"
#include "CDataHasher.h"
#include "CDelegatesInfo.h"
#include "EditorLogging.h"

#include <QDateTime>
#include <QDir>
#include <QDebug>
#include <QFile>
#include <QMimeData>
#include <QProgressDialog>
#include <QTextStream>
#include <QUrl>

namespace {

const QString kLogName = QStringLiteral("dataProcessing.log");

// One row per stage signal the coordinator follows.
struct Connection
{
    int stage;
    const char* signal;
    const char* slot;
};

const Connection kConnections[] = {
    {0, SIGNAL(started()), SLOT(onAnalizeStarted())},
    {0, SIGNAL(finished()), SLOT(onAnalizeFinished())},
    {0, SIGNAL(canceled()), SLOT(onAnalizeCanceled())},
    {0, SIGNAL(analizeObjectStarted(QString)), SLOT(onAnalizeObjectStarted(QString))},
    {0, SIGNAL(analizeObjectFinished(QString)), SLOT(onAnalizeObjectFinished(QString))},
    {0, SIGNAL(analizeForEmptyPagesStarted()), SLOT(onAnalizeForEmptyPagesStarted())},
    {0, SIGNAL(analizeForEmptyPagesFinished()), SLOT(onAnalizeForEmptyPagesFinished())},
    {0, SIGNAL(analizeForMultiFileBlocksStarted()), SLOT(onAnalizeForMultiFileBlocksStarted())},
    {0, SIGNAL(analizeForMultiFileBlocksFinished()), SLOT(onAnalizeForMultiFileBlocksFinished())},
    {1, SIGNAL(started()), SLOT(onHashStarted())},
    {1, SIGNAL(finished()), SLOT(onHashFinished())},
    {1, SIGNAL(canceled()), SLOT(onHashCanceled())},
    {1, SIGNAL(blockHashingStarted(CDataBlockTreeItem*)), SLOT(onHashBlockStarted(CDataBlockTreeItem*))},
    {1, SIGNAL(blockHashingFinished(CDataBlockTreeItem*)), SLOT(onHashBlockFinished(CDataBlockTreeItem*))},
    {2, SIGNAL(started()), SLOT(onCacheStarted())},
    {2, SIGNAL(finished()), SLOT(onCacheFinished())},
    {2, SIGNAL(canceled()), SLOT(onCacheCanceled())},
    {2, SIGNAL(blockCachingStarted(CDataBlockTreeItem*)), SLOT(onCacheBlockStarted(CDataBlockTreeItem*))},
    {2, SIGNAL(blockCachingFinished(CDataBlockTreeItem*)), SLOT(onCacheBlockFinished(CDataBlockTreeItem*))},
    {2, SIGNAL(fileCached(QString, int, int)), SLOT(onCacheFileCached(QString, int, int))},
    {3, SIGNAL(started()), SLOT(onConvertStarted())},
    {3, SIGNAL(finished()), SLOT(onConvertFinished())},
    {3, SIGNAL(canceled()), SLOT(onConvertCanceled())},
    {3, SIGNAL(blockConvertCheckingStarted(CDataBlockTreeItem*)), SLOT(onConvertCheckingBlockStarted(CDataBlockTreeItem*))},
    {3, SIGNAL(blockConvertCheckingFinished(CDataBlockTreeItem*)), SLOT(onConvertCheckingBlockFinished(CDataBlockTreeItem*))},
    {3, SIGNAL(blockConvertStarted(CDataBlockTreeItem*)), SLOT(onConvertBlockStarted(CDataBlockTreeItem*))},
    {3, SIGNAL(blockConvertFinished(CDataBlockTreeItem*)), SLOT(onConvertBlockFinished(CDataBlockTreeItem*))},
    {4, SIGNAL(canceled()), SLOT(onCanceled())},
};

QMimeData* copyOf(const QMimeData* data)
{
    auto* copy = new QMimeData;
    if (!data)
        return copy;
    if (data->hasUrls())
        copy->setUrls(data->urls());
    if (data->hasText())
        copy->setText(data->text());
    return copy;
}

QMimeData* mimeOfFiles(const QStringList& files)
{
    auto* data = new QMimeData;
    QList<QUrl> urls;
    for (const QString& file : files)
        urls.append(QUrl::fromLocalFile(file));
    data->setUrls(urls);
    return data;
}

// A path as the progress label shows it: at most about 30 characters, cut in the folder's
// middle, so that the file's name, which the author recognises, always stays whole.
QString shownPath(const QString& path)
{
    const int limit = 30;
    if (path.size() <= limit)
        return path;
    const QChar ellipsis(0x2026);
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return path.left(limit / 2) + ellipsis + path.right(limit / 2 - 1);
    const QString name = path.mid(slash + 1);
    const QString folder = path.left(slash + 1);
    const int room = limit - name.size() - 1;
    if (room < 4)
        return ellipsis + QLatin1Char('/') + name;
    const int head = room / 2;
    return folder.left(head) + ellipsis + folder.right(room - head) + name;
}

QSet<QString> cacheListing()
{
    const QStringList names = CAppPaths::cacheDir().entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot
                                                              | QDir::Hidden | QDir::System);
    return QSet<QString>(names.cbegin(), names.cend());
}

// The content hashes the run gave its files; an empty one (an unreadable file) names nothing.
void collectHashes(const CDataBlockTreeItem* item, QSet<QString>& hashes)
{
    if (!item)
        return;
    QList<QByteArray> parts = item->valueHash().split('\n');
    parts << item->pathHash();
    for (QByteArray part : qAsConst(parts)) {
        const int zero = part.indexOf('\0');
        if (zero >= 0)
            part.truncate(zero);
        if (!part.isEmpty())
            hashes.insert(QString::fromLatin1(part));
    }
    for (const CDataBlockTreeItem* child : item->children())
        collectHashes(child, hashes);
}

// Whether a cache file is one the pipeline names after `hash`: copies, previews, snapshots,
// page and frame images, their partial forms, the conversions' success markers and the folders
// of 3D models.
bool namedAfter(const QString& name, const QSet<QString>& hashes)
{
    if (hashes.contains(name))
        return true;
    const int dot = name.indexOf(QLatin1Char('.'));
    if (dot > 0 && hashes.contains(name.left(dot)))
        return true;
    if (name.startsWith(QLatin1String("success."))) {
        const int last = name.lastIndexOf(QLatin1Char('.'));
        return last > 0 && hashes.contains(name.mid(last + 1));
    }
    return false;
}

} // namespace

// A start that came while the last run wound down, begun when it has.
struct CDataProcessor::PendingStart
{
    std::unique_ptr<QMimeData> data;
    CDataAnalizerRules rules;
    bool createBlocks;
    bool sort;
    QString kind;
};

CDataProcessor::CDataProcessor(QObject* parent)
    : QObject(parent), m_analizer(new CDataAnalizer(this)), m_hasher(new CDataHasher(this)),
      m_cacher(new CDataCacher(this)), m_converter(new CDataConverter(this))
{
    QFile::remove(CAppPaths::cacheDir().filePath(kLogName));
    // Without it the block signals cannot be queued to the GUI thread.
    qRegisterMetaType<CDataBlockTreeItem*>("CDataBlockTreeItem*");
    QObject* const stages[] = {m_analizer, m_hasher, m_cacher, m_converter, this};
    for (const Connection& connection : kConnections)
        connect(stages[connection.stage], connection.signal, this, connection.slot);
    for (QFutureWatcher<void>* watcher :
         {&m_analizer->watcher(), &m_hasher->watcher(), &m_cacher->watcher(), &m_converter->watcher()})
        connect(watcher, &QFutureWatcherBase::finished, this, &CDataProcessor::onStageEnded);
}

CDataProcessor::~CDataProcessor()
{
    closeLogFile();
    delete m_logFile;
}

bool CDataProcessor::stageRunning() const
{
    return m_analizer->watcher().isRunning() || m_hasher->watcher().isRunning() || m_cacher->watcher().isRunning()
           || m_converter->watcher().isRunning();
}

bool CDataProcessor::isRunning() const { return m_state != RunState::Idle || stageRunning(); }

void CDataProcessor::setVideoCompatibility(bool on)
{
    m_videoCompatibility = on;
    m_cacher->setVideoCompatibility(on);
    m_converter->setVideoCompatibility(on);
}

void CDataProcessor::setProgressDialog(QProgressDialog* dialog) { m_dialog = dialog; }

void CDataProcessor::start(const QMimeData* data, const CDataAnalizerRules& rules, bool createBlocks, bool sort)
{
    if (m_state == RunState::Ending) {
        keepPending(data, rules, createBlocks, sort);
        return;
    }
    if (isRunning())
        return;
    startRun(data, rules, createBlocks, sort);
}

void CDataProcessor::start(const QMimeData* data, bool createBlocks, bool sort)
{
    start(data, CDataAnalizerRules::DefaultRules, createBlocks, sort);
}

void CDataProcessor::start(const QStringList& files, const CDataAnalizerRules& rules, bool createBlocks)
{
    const std::unique_ptr<QMimeData> data(mimeOfFiles(files));
    start(data.get(), rules, createBlocks, false);
}

void CDataProcessor::start(const QStringList& files, bool createBlocks)
{
    start(files, CDataAnalizerRules::DefaultRules, createBlocks);
}

void CDataProcessor::start(const QString& file, const CDataAnalizerRules& rules, bool createBlocks)
{
    start(QStringList{file}, rules, createBlocks);
}

void CDataProcessor::start(const QString& file, bool createBlocks)
{
    start(QStringList{file}, CDataAnalizerRules::DefaultRules, createBlocks);
}

void CDataProcessor::startRun(const QMimeData* data, const CDataAnalizerRules& rules, bool createBlocks, bool sort)
{
    m_createBlocks = createBlocks;
    m_runKind = m_nextKind;
    // Nothing the analyser can read (a drop in another program's format only, empty text): the
    // receiver learns at once that there is nothing, and its waiting ends.
    if (!m_analizer->start(data, rules, sort)) {
        emit finished(nullptr);
        return;
    }
    m_state = RunState::Running;
    m_activeStages = 1;
    m_converterStarted = false;
    m_runCanceled = false;
    m_cacheBefore = cacheListing();
}

void CDataProcessor::keepPending(const QMimeData* data, const CDataAnalizerRules& rules, bool createBlocks, bool sort)
{
    m_pending.reset(new PendingStart{std::unique_ptr<QMimeData>(copyOf(data)), rules, createBlocks, sort, m_nextKind});
}

void CDataProcessor::cancel()
{
    // The run ends here, whatever its stages are doing: one between two stages hears nothing,
    // and one that has already passed its last look at its flag (its thread still winding down)
    // would report itself finished and start the next stage. Running stages are stopped by
    // cancelRun(), and what they report afterwards is not heard.
    if (m_state == RunState::Running) {
        cancelRun();
        return;
    }
    // A start that waits for the last run to wind down is the run being cancelled.
    if (m_pending) {
        m_pending.reset();
        emit canceled();
    }
    if (m_analizer->watcher().isRunning())
        m_analizer->cancel();
    if (m_hasher->watcher().isRunning())
        m_hasher->cancel();
    if (m_cacher->watcher().isRunning())
        m_cacher->cancel();
    if (m_converter->watcher().isRunning())
        m_converter->cancel();
}

// ---- Run state ----------------------------------------------------------------------------

void CDataProcessor::cancelRun()
{
    m_state = RunState::Ending;
    m_runCanceled = true;
    // A stage begun after the cancel was sent (its predecessor had already passed its last
    // check) is stopped too: the run is over.
    cancel();
    // A run stopped from inside leaves no progress up to hold the editor.
    closeDialog();
    reportMissingTools();
    emit canceled();
    endIfQuiet();
}

void CDataProcessor::closeDialog()
{
    if (!m_dialog)
        return;
    // A dialog closed before it was first shown would still show itself when its wait ran out.
    m_dialog->reset();
    m_dialog->close();
}

void CDataProcessor::reportMissingTools()
{
    if (!m_converterStarted)
        return;
    const QStringList tools = m_converter->missingTools();
    if (!tools.isEmpty())
        emit toolsMissing(tools);
}

void CDataProcessor::onStageEnded()
{
    if (m_activeStages > 0)
        --m_activeStages;
    endIfQuiet();
}

void CDataProcessor::endIfQuiet()
{
    if (m_state != RunState::Ending || m_activeStages > 0)
        return;
    m_state = RunState::Idle;
    if (m_runCanceled)
        removeFilesOfCanceledRun();
    m_runCanceled = false;
    if (m_pending) {
        const std::unique_ptr<PendingStart> pending = std::move(m_pending);
        m_nextKind = pending->kind;
        startRun(pending->data.get(), pending->rules, pending->createBlocks, pending->sort);
    }
}

// A canceled addition leaves the cache folder as it found it: the files this run made for its
// files go, once no stage can write any more. Files that were there before the run (the same
// content added earlier) stay, whatever uses them.
void CDataProcessor::removeFilesOfCanceledRun()
{
    QSet<QString> hashes;
    collectHashes(m_analizer->root(), hashes);
    if (hashes.isEmpty())
        return;
    QDir cache = CAppPaths::cacheDir();
    const QSet<QString> now = cacheListing();
    for (const QString& name : now) {
        if (m_cacheBefore.contains(name) || !namedAfter(name, hashes))
            continue;
        const bool removed = QFileInfo(cache.filePath(name)).isDir() ? QDir(cache.filePath(name)).removeRecursively()
                                                                     : cache.remove(name);
        if (!removed)
            qCDebug(lcEditorImport) << "CDataProcessor: cannot remove" << name;
    }
}

// ---- Log ----------------------------------------------------------------------------------

void CDataProcessor::openLogFile()
{
    if (!m_logFile)
        m_logFile = new QFile(CAppPaths::cacheDir().filePath(kLogName));
    if (!m_logFile->isOpen() && !m_logFile->open(QIODevice::Append))
        qCDebug(lcEditorImport) << "void CDataProcessor::openLogFile()" << "Could not open data processing log file.";
    if (!m_logStream)
        m_logStream = new QTextStream(m_logFile);
}

void CDataProcessor::closeLogFile()
{
    if (m_logFile)
        m_logFile->close();
    delete m_logStream;
    m_logStream = nullptr;
}

void CDataProcessor::addToLog(const QString& logMessage, bool addData, bool endLine)
{
    if (!m_logStream)
        return;
    if (addData)
        *m_logStream << QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yy hh:mm:ss(zzz) - "));
    *m_logStream << logMessage;
    if (endLine) {
        *m_logStream << '\n';
        m_logStream->flush();
    }
}

// ---- Dialog -------------------------------------------------------------------------------

bool CDataProcessor::keepsTitle() const { return m_dialog && m_dialog->property("keepTitle").toBool(); }

void CDataProcessor::setTitle(const QString& title)
{
    if (m_dialog && !keepsTitle())
        m_dialog->setWindowTitle(title);
}

void CDataProcessor::setLabel(const QString& label)
{
    if (m_dialog)
        m_dialog->setLabelText(label);
}

// setValue on a modal dialog runs the event loop, so queued handlers may run inside it:
// every handler has written its log and state before it gets here.
void CDataProcessor::stepValue()
{
    if (m_dialog)
        m_dialog->setValue(m_dialog->value() + 1);
}

void CDataProcessor::setRange(int maximum)
{
    if (!m_dialog)
        return;
    m_dialog->setMaximum(maximum);
    m_dialog->setValue(0);
}

QString CDataProcessor::blockText(const CDataBlockTreeItem* item) const
{
    const QString kind = m_runKind.isEmpty() ? CDelegatesInfo::typeToString(int(item->delegate())) : m_runKind;
    return kind + QLatin1Char(' ') + item->path();
}

// ---- Analysis -----------------------------------------------------------------------------

void CDataProcessor::onAnalizeStarted()
{
    if (m_state != RunState::Running)
        return;
    openLogFile();
    addToLog(QStringLiteral("Analize started"), true, true);
    if (!m_dialog)
        return;
    setTitle(tr("Process new data (1/4)"));
    setLabel(tr("Analysing new data..."));
    m_dialog->setAutoClose(false);
    m_dialog->setAutoReset(false);
    m_dialog->setMaximum(m_analizer->totalObjects() + 2);
    m_dialog->setMinimum(0);
    m_dialog->setValue(0);
    m_dialog->open();
}

void CDataProcessor::onAnalizeObjectStarted(QString object)
{
    if (m_state != RunState::Running)
        return;
    addToLog(QStringLiteral("Analize object (") + object + QStringLiteral(")... "), true, false);
    setLabel(tr("Analysing %1...").arg(shownPath(object)));
}

void CDataProcessor::onAnalizeObjectFinished(QString object)
{
    if (m_state != RunState::Running)
        return;
    // A file that became no block did not finish: the log says why it was refused.
    const QString refusal = object.isEmpty() ? QString() : m_analizer->refusalOf(object);
    addToLog(refusal.isEmpty() ? QStringLiteral("finished") : QStringLiteral("refused: ") + refusal, false, true);
    stepValue();
}

void CDataProcessor::onAnalizeForMultiFileBlocksStarted()
{
    if (m_state != RunState::Running)
        return;
    addToLog(QStringLiteral("Analize for multifile blocks... "), true, false);
    setLabel(tr("Looking for files that belong together..."));
}

void CDataProcessor::onAnalizeForMultiFileBlocksFinished() { onAnalizeObjectFinished(QString()); }

void CDataProcessor::onAnalizeForEmptyPagesStarted()
{
    if (m_state != RunState::Running)
        return;
    addToLog(QStringLiteral("Analize for empty pages... "), true, false);
    setLabel(tr("Looking for empty pages..."));
}

void CDataProcessor::onAnalizeForEmptyPagesFinished() { onAnalizeObjectFinished(QString()); }

void CDataProcessor::onAnalizeFinished()
{
    if (m_state != RunState::Running)
        return;
    addToLog(QStringLiteral("Analize finished"), true, true);
    if (!m_analizer->refused().isEmpty())
        emit filesRefused(m_analizer->refused());
    if (!m_analizer->incomplete().isEmpty())
        emit modelsIncomplete(m_analizer->incomplete());
    CDataBlockTreeItem* root = m_analizer->root();
    if (!root || root->childrenBlocksCount(true) == 0) {
        // Nothing to hash, cache or convert: the run ends here with what it found.
        m_state = RunState::Ending;
        closeDialog();
        emit finished(root);
        endIfQuiet();
        return;
    }
    if (m_hasher->start(m_analizer->root())) {
        ++m_activeStages;
        return;
    }
    m_state = RunState::Ending;
    setLabel(tr("Error: the files could not be identified."));
    cancelRun();
}

void CDataProcessor::onAnalizeCanceled()
{
    if (m_state == RunState::Running)
        cancelRun();
}

// ---- Hashing ------------------------------------------------------------------------------

void CDataProcessor::onHashStarted()
{
    if (m_state != RunState::Running)
        return;
    addToLog(QStringLiteral("Hashing started"), true, true);
    setTitle(tr("Process new data (2/4)"));
    setRange(int(m_hasher->blocksCount()));
}

void CDataProcessor::onHashBlockStarted(CDataBlockTreeItem* item)
{
    if (m_state != RunState::Running)
        return;
    addToLog(QStringLiteral("Hashing block ( ") + blockText(item) + QStringLiteral(")... "), true, false);
    setLabel(tr("Identifying %1").arg(shownPath(item->path())));
}

void CDataProcessor::onHashBlockFinished(CDataBlockTreeItem*) { onAnalizeObjectFinished(QString()); }

void CDataProcessor::onHashFinished()
{
    if (m_state != RunState::Running)
        return;
    addToLog(QStringLiteral("Hashing finished"), true, true);
    if (m_cacher->start(m_analizer->root())) {
        ++m_activeStages;
        return;
    }
    m_state = RunState::Ending;
    setLabel(tr("Error: the files could not be copied into the project."));
    cancelRun();
}

void CDataProcessor::onHashCanceled() { onAnalizeCanceled(); }

// ---- Caching ------------------------------------------------------------------------------

void CDataProcessor::onCacheStarted()
{
    if (m_state != RunState::Running)
        return;
    addToLog(QStringLiteral("Caching started"), true, true);
    setTitle(tr("Process new data (3/4)"));
    // The files take the time, and one block may hold hundreds of them: the bar counts files.
    // A run with none to copy (all known) counts its blocks.
    const int files = m_cacher->filesCount();
    setRange(files > 0 ? files : int(m_cacher->blocksCount()));
    if (files > 0)
        setLabel(tr("Caching files (0 of %1)").arg(files));
}

void CDataProcessor::onCacheFileCached(QString path, int done, int total)
{
    if (m_state != RunState::Running || !m_dialog)
        return;
    setLabel(tr("Caching %1 (%2 of %3)").arg(shownPath(path)).arg(done).arg(total));
    // The files are cached side by side: a later count may have come first.
    if (done > m_dialog->value())
        m_dialog->setValue(done);
}

void CDataProcessor::onCacheBlockStarted(CDataBlockTreeItem* item)
{
    if (m_state != RunState::Running)
        return;
    addToLog(QStringLiteral("Caching block ( ") + blockText(item) + QStringLiteral(")... "), true, false);
    // Where the files are counted, each file names itself as it is cached, and the blocks are
    // told all at once at the end: a label for each would lay the box out hundreds of times in
    // one turn of the window's thread for names already shown.
    if (m_cacher->filesCount() == 0)
        setLabel(tr("Caching %1").arg(shownPath(item->path())));
}

void CDataProcessor::onCacheBlockFinished(CDataBlockTreeItem* item)
{
    if (m_state != RunState::Running)
        return;
    addToLog(item->exists() ? QStringLiteral("exists") : QStringLiteral("finished"), false, true);
    if (m_cacher->filesCount() == 0)
        stepValue();
}

void CDataProcessor::onCacheFinished()
{
    if (m_state != RunState::Running)
        return;
    addToLog(QStringLiteral("Caching finished"), true, true);
    m_converter->disablePdfConversion(m_analizer->rules().disablePdfConversion);
    if (m_converter->start(m_analizer->root())) {
        ++m_activeStages;
        m_converterStarted = true;
        return;
    }
    m_state = RunState::Ending;
    setLabel(tr("Error: the files could not be converted."));
    cancelRun();
}

void CDataProcessor::onCacheCanceled() { onAnalizeCanceled(); }

// ---- Converting ---------------------------------------------------------------------------

void CDataProcessor::onConvertStarted()
{
    if (m_state != RunState::Running)
        return;
    addToLog(QStringLiteral("Converting started"), true, true);
    setTitle(tr("Process new data (4/4)"));
    setRange(int(m_converter->blocksCount()));
}

void CDataProcessor::onConvertCheckingBlockStarted(CDataBlockTreeItem* item)
{
    if (m_state != RunState::Running)
        return;
    addToLog(QStringLiteral("Check block (") + blockText(item) + QStringLiteral(") for converting needed... "), true,
             false);
    setLabel(tr("Checking whether %1 needs converting").arg(shownPath(item->path())));
}

void CDataProcessor::onConvertBlockStarted(CDataBlockTreeItem* item)
{
    if (m_state != RunState::Running)
        return;
    addToLog(QStringLiteral("converting started... "), false, false);
    setLabel(tr("Converting %1").arg(shownPath(item->path())));
}

void CDataProcessor::onConvertBlockFinished(CDataBlockTreeItem*) {}

void CDataProcessor::onConvertCheckingBlockFinished(CDataBlockTreeItem*) { onAnalizeObjectFinished(QString()); }

void CDataProcessor::onConvertFinished()
{
    if (m_state != RunState::Running)
        return;
    addToLog(QStringLiteral("Converting finished"), true, true);
    m_state = RunState::Ending;
    CDataBlockTreeItem* root = m_analizer->root();
    CDataCollection* collection = CDataCollection::instance();
    collection->addBlockTree(root);
    collection->save(QString());
    if (m_dialog && !m_dialog->property("keepOpens").toBool())
        closeDialog();
    reportMissingTools();
    emit finished(root);
    endIfQuiet();
}

void CDataProcessor::onConvertCanceled() { onAnalizeCanceled(); }

void CDataProcessor::onCanceled() { addToLog(QStringLiteral("\ncanceled"), false, true); }

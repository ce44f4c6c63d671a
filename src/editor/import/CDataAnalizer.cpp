/*
 * Turns mime data into a tree of pages and blocks on a worker thread. start copies the URLs, or
 * else the text, and launches run, which builds the tree under m_root, joins sibling files into
 * multi-file blocks and then clears away pages that hold no blocks. The progress signals are
 * emitted on the worker thread. Cancelling sets an atomic flag that the steps check on entry, so a
 * cancelled run leaves a partial tree. Refusal reasons are kept by path under a mutex, so they can
 * be looked up during a run.
 */
#include "CDataAnalizer.h"

#include "CDataBlockTreeItem.h"
#include "CModelFile.h"
#include "EditorLogging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeData>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace {

const QString kWebTitle = QStringLiteral("web browser");
const QString kVideoTitle = QStringLiteral("youtube video");
const QString kChannelTitle = QStringLiteral("youtube channel");
const QString kRawTextTitle = QStringLiteral("raw text");
const QString kUserMarker = QStringLiteral("/user/");
const QString kWatchMarker = QStringLiteral("/watch?v=");

// Group kinds of the multi-file pass, in the order their lists are tried.
const CDataType::DataType kGroupKinds[] = {CDataType::Image, CDataType::Video, CDataType::Audio, CDataType::Pdf,
                                           CDataType::Text};
constexpr int kGroups = int(sizeof(kGroupKinds) / sizeof(kGroupKinds[0]));

// The file kinds that become a block linking their file.
bool linksItsFile(CDataType::DataTypes kind)
{
    switch (int(kind)) {
    case CDataType::Image:
    case CDataType::Video:
    case CDataType::Audio:
    case CDataType::Pdf:
    case CDataType::Model3D:
    case CDataType::ChartsData:
    case CDataType::TableData:
    case CDataType::IconFile:
    case CDataType::PdfViewerDocument:
        return true;
    default:
        return false;
    }
}

} // namespace

const QStringList CDataAnalizer::webVideoHosts = {QStringLiteral("youtube.com")};

CDataAnalizer::CDataAnalizer(QObject* parent) : QObject(parent), m_rules(CDataAnalizerRules::DefaultRules) {}

CDataAnalizer::~CDataAnalizer()
{
    // Cancelling the watcher does not stop a function that QtConcurrent::run has already begun;
    // the flag does. The wait must come before the delete, because the worker is still building
    // m_root until then.
    m_cancel.testAndSetOrdered(0, 1);
    m_watcher.cancel();
    m_watcher.waitForFinished();
    delete m_root;
}

// Returns false, leaving the previous results in place, while a run is active or when there is
// nothing to read. Text counts only when there are no URLs. The worker uses the copies made here,
// so the mime data need not outlive the call.
bool CDataAnalizer::start(const QMimeData* data, const CDataAnalizerRules& rules, bool sort)
{
    if (m_watcher.isRunning()) {
        qCDebug(lcEditorImport) << "CDnDAnalizer: already running";
        return false;
    }
    // Cleared only after the running check, so a cancelled run that is still winding down keeps
    // its flag.
    m_cancel.testAndSetOrdered(1, 0);
    m_totalObjects.storeRelease(0);

    QList<QUrl> urls;
    if (data && data->hasUrls())
        urls = data->urls();
    if (sort)
        std::sort(urls.begin(), urls.end());
    QString text;
    if (urls.isEmpty() && data && data->hasText())
        text = data->text();

    if (urls.isEmpty() && text.isEmpty()) {
        qCDebug(lcEditorImport) << "CDnDAnalizer: no data to analize";
        return false;
    }
    // Plain members can be set without a lock here because no worker is running; they must be
    // complete before the future starts.
    m_urls = urls;
    m_text = text;
    m_rules = rules;
    m_refused.clear();
    m_incomplete.clear();
    {
        const QMutexLocker locker(&m_refusalsLock);
        m_refusals.clear();
    }
    m_watcher.setFuture(QtConcurrent::run([this] { run(); }));
    return true;
}

// The signal goes out at once, without waiting for the worker. A run already under way emits it
// again when it ends, so a receiver can get it twice.
void CDataAnalizer::cancel()
{
    m_cancel.testAndSetOrdered(0, 1);
    // A run the pool has not begun yet is dropped; a running one stops at its next check.
    m_watcher.cancel();
    emit canceled();
}

void CDataAnalizer::run()
{
    // Counts top-level entries: three URLs add 3 and a text adds 1. Files found inside a dropped
    // folder are not included here.
    m_totalObjects.fetchAndAddOrdered(m_urls.size() + (m_text.isEmpty() ? 0 : 1));
    emit started();

    // The previous tree lives until the next run begins; pointers into it are invalid from here
    // on.
    delete m_root;
    m_root = new CDataBlockTreeItem(CDataBlockTreeItem::Root, nullptr);

    if (!m_urls.isEmpty()) {
        for (const QUrl& url : qAsConst(m_urls)) {
            if (url.isLocalFile())
                processFile(url.toLocalFile(), m_root);
            else
                processWebUrl(url);
        }
        // Grouping goes first because it can hand a block to a page that held only sub-pages, and
        // such a page is then worth keeping.
        analizeForMultiFileBlocks(m_root);
        analizeForEmptyPages(m_root);
    }
    if (!m_text.isEmpty())
        processTextRaw();

    if (isCanceled())
        emit canceled();
    else
        emit finished();
}

// Keeps the reason twice: translated after the file name for the list, and untranslated under the
// full path for refusalOf. Reasons are marked with QT_TR_NOOP where they are written and
// translated here.
void CDataAnalizer::refuse(const QString& path, const char* reason)
{
    m_refused << QFileInfo(path).fileName() + QStringLiteral(": ") + tr(reason);
    const QMutexLocker locker(&m_refusalsLock);
    m_refusals.insert(path, QString::fromLatin1(reason));
}

// Returns true when the model was refused, which ends the chain of tests in processFile. A model
// that only lacks files it refers to is accepted and noted in m_incomplete. The detail in brackets
// goes into the list but not into the map.
bool CDataAnalizer::refuseModel(const QString& path)
{
    QString detail;
    const CModelFile model(path);
    const char* problem = model.problem(&detail);
    if (!problem) {
        const QStringList missing = model.missing();
        if (!missing.isEmpty())
            m_incomplete << QFileInfo(path).fileName() + QStringLiteral(": ") + missing.join(QStringLiteral(", "));
        return false;
    }
    m_refused << QFileInfo(path).fileName() + QStringLiteral(": ") + tr(problem)
                     + (detail.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(detail));
    const QMutexLocker locker(&m_refusalsLock);
    m_refusals.insert(path, QString::fromLatin1(problem));
    return true;
}

// Empty for a path that was not refused. The path must be spelled as it was when the file was
// processed.
QString CDataAnalizer::refusalOf(const QString& path) const
{
    const QMutexLocker locker(&m_refusalsLock);
    return m_refusals.value(path);
}

CDataBlockTreeItem* CDataAnalizer::newBlock(CDataBlockTreeItem* parent, const QString& title,
                                            CBlock::DelegateEnum delegate)
{
    auto* block = new CDataBlockTreeItem(CDataBlockTreeItem::Block, parent);
    block->setTitle(title);
    block->setDelegate(delegate);
    return block;
}

// Walks depth first: a folder becomes a page and its entries are added below it in name order,
// while a file becomes at most one block.
void CDataAnalizer::processFile(const QString& path, CDataBlockTreeItem* parent)
{
    if (isCanceled())
        return;
    const CDataType::DataTypes kind = CDataType::type(path);
    const QFileInfo info(path);

    if (kind == CDataType::Folder) {
        auto* page = new CDataBlockTreeItem(CDataBlockTreeItem::Page, parent);
        page->setTitle(info.fileName());
        page->setPath(path);
        // Symbolic links are not followed, so a linked folder cannot make the walk loop.
        const QDir dir(path);
        // QDir::Hidden is not asked for, so a folder with nothing but hidden files counts as
        // empty.
        const QStringList entries = dir.entryList(
            QDir::Dirs | QDir::Files | QDir::Drives | QDir::NoSymLinks | QDir::NoDotAndDotDot, QDir::Name);
        // A folder with entries sends no signals of its own; an empty one does, to report its
        // refusal. Its page stays in the tree until analizeForEmptyPages.
        if (entries.isEmpty()) {
            emit analizeObjectStarted(path);
            refuse(path, QT_TR_NOOP("the folder holds nothing that can be added"));
            emit analizeObjectFinished(path);
        }
        for (const QString& entry : entries)
            processFile(dir.absoluteFilePath(entry), page);
        return;
    }

    // The first matching test decides. The size test stands before the picture and model readers,
    // so an empty file is reported as empty rather than as undecodable. An empty text file passes,
    // since linksItsFile leaves text out, and gives a block without text.
    emit analizeObjectStarted(path);
    // A file that cannot be what its name says becomes no block: an empty file, or a picture
    // that does not decode, would show as a broken item.
    if (kind == CDataType::Unknown) {
        refuse(path, QT_TR_NOOP("files of this kind cannot be added"));
    } else if (!info.isReadable()) {
        refuse(path, QT_TR_NOOP("the file cannot be read"));
    } else if (linksItsFile(kind) && info.size() == 0) {
        refuse(path, QT_TR_NOOP("the file is empty"));
    } else if (kind == CDataType::Image && !QImageReader(path).canRead()) {
        refuse(path, QT_TR_NOOP("the file is not a picture that can be read"));
    } else if (kind == CDataType::Model3D && refuseModel(path)) {
        // Refused with its reason: a model the 3D view cannot show would only show an error.
    } else if (linksItsFile(kind)) {
        // Only the last extension is cut: "trip.day1.jpg" gets the title "trip.day1".
        CDataBlockTreeItem* block = newBlock(parent, info.completeBaseName(), m_rules.dataBlock(kind, false));
        block->setPath(path);
        block->setDataType(kind);
        block->setLink(path);
    } else if (kind == CDataType::Text) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            QByteArray bytes = file.readAll();
            // The text ends at the first zero byte: "ab", a zero and "cd" give "ab".
            const int zero = bytes.indexOf('\0');
            if (zero >= 0)
                bytes.truncate(zero);
            CDataBlockTreeItem* block = newBlock(parent, info.completeBaseName(), m_rules.dataBlock(kind, false));
            block->setPath(path);
            block->setDataType(kind);
            block->setValue(QString::fromLocal8Bit(bytes));
        } else {
            refuse(path, QT_TR_NOOP("the file cannot be read"));
        }
    } else if (kind == CDataType::QmlAddon) {
        CDataBlockTreeItem* block = newBlock(parent, info.completeBaseName(), m_rules.dataBlock(kind, false));
        block->setPath(path);
        block->setDataType(kind);
    }
    emit analizeObjectFinished(path);
}

void CDataAnalizer::processWebUrl(const QUrl& url)
{
    if (isCanceled())
        return;
    const QString s = url.toString();
    emit analizeObjectStarted(s);

    const bool isVideoHost
        = std::any_of(webVideoHosts.cbegin(), webVideoHosts.cend(), [&s](const QString& host) { return s.contains(host); });
    if (!isVideoHost) {
        CDataBlockTreeItem* block = newBlock(m_root, kWebTitle, m_rules.webDelegate);
        block->setLink(s);
    } else if (s.contains(kUserMarker)) {
        CDataBlockTreeItem* block = newBlock(m_root, kChannelTitle, m_rules.webVideoDelegate);
        // From ".../user/abc/videos" this keeps "abc".
        block->setLink(s.split(kUserMarker).value(1).section(QLatin1Char('/'), 0, 0));
    } else if (s.contains(kWatchMarker)) {
        CDataBlockTreeItem* block = newBlock(m_root, kVideoTitle, m_rules.webVideoDelegate);
        // ".../watch?v=abc" becomes "video:abc"; the prefix tells a video from a channel, whose
        // link is the bare name.
        block->setLink(QStringLiteral("video:") + s.split(kWatchMarker).value(1));
    } else {
        // Neither a channel nor a video page: the player opens the link as it is.
        CDataBlockTreeItem* block = newBlock(m_root, kVideoTitle, m_rules.webVideoDelegate);
        block->setLink(s);
    }
    emit analizeObjectFinished(s);
}

void CDataAnalizer::processTextRaw()
{
    if (isCanceled())
        return;
    emit analizeObjectStarted(m_text);
    CDataBlockTreeItem* block = newBlock(m_root, kRawTextTitle, m_rules.dataBlock(CDataType::Text, false));
    block->setValue(m_text);
    emit analizeObjectFinished(m_text);
}

// Replaces two or more sibling blocks of one group kind by a single block that links all their
// files. Sub-pages are finished inside the loop, before this item's own groups are made. A page
// can delete itself at the end, so the caller must not use it afterwards.
void CDataAnalizer::analizeForMultiFileBlocks(CDataBlockTreeItem* item)
{
    if (isCanceled())
        return;
    const bool isRoot = item->type() == CDataBlockTreeItem::Root;
    if (isRoot)
        emit analizeForMultiFileBlocksStarted();
    if (item->children().isEmpty() || !m_rules.isMultiFileBlocksEnabled()) {
        if (isRoot)
            emit analizeForMultiFileBlocksFinished();
        return;
    }

    CBlock::DelegateEnum groupKinds[kGroups];
    QList<CDataBlockTreeItem*> lists[kGroups];
    // The rules choose the delegates, so two kinds can share one; their blocks then meet in the
    // first list that has it.
    for (int k = 0; k < kGroups; ++k)
        groupKinds[k] = m_rules.dataBlock(kGroupKinds[k], true);
    QString folder = item->path();
    bool mixed = false;

    // Over the children as they were: sub-pages may delete themselves or add blocks here.
    const QList<CDataBlockTreeItem*> children = item->children();
    for (CDataBlockTreeItem* child : children) {
        if (child->type() == CDataBlockTreeItem::Page) {
            mixed = true;
            // The call may delete the child, so nothing below touches it again.
            analizeForMultiFileBlocks(child);
            continue;
        }
        if (child->type() != CDataBlockTreeItem::Block)
            continue;
        // The root has no folder of its own and takes that of its first block with a path:
        // "/a/b/x.jpg" gives "/a/b", and the group is titled "b".
        if (folder.isEmpty() && !child->path().isEmpty())
            folder = QFileInfo(child->path()).absolutePath();
        const CBlock::DelegateEnum multi = m_rules.dataBlock(child->dataType(), true);
        const CBlock::DelegateEnum single = m_rules.dataBlock(child->dataType(), false);
        bool placed = false;
        for (int k = 0; k < kGroups && !placed; ++k) {
            if (multi == groupKinds[k] && child->delegate() == single) {
                lists[k].append(child);
                placed = true;
            }
        }
        if (!placed)
            mixed = true;
    }

    const QString name = QFileInfo(folder).fileName();
    const int nonEmpty = int(std::count_if(std::begin(lists), std::end(lists),
                                           [](const QList<CDataBlockTreeItem*>& list) { return !list.isEmpty(); }));
    // A page with five pictures and nothing else is replaced by one group in its parent. With a
    // PDF added there are two lists, and with a sub-page it is mixed; in both cases the page stays
    // and the group goes inside it.
    const bool keepInPlace = mixed || nonEmpty >= 2;

    for (int k = 0; k < kGroups; ++k) {
        // A lone block, or blocks whose kind has no multi-file delegate, stay as they are.
        if (groupKinds[k] == CBlock::DelegateNone || lists[k].size() < 2)
            continue;
        CDataBlockTreeItem* target = (keepInPlace || isRoot) ? item : item->parent();
        CDataBlockTreeItem* group = newBlock(target, name, groupKinds[k]);
        group->setPath(folder);
        group->setMultiFile(true);
        QStringList paths;
        // The paths must be collected before the blocks are deleted below.
        for (const CDataBlockTreeItem* block : qAsConst(lists[k]))
            paths.append(block->path());
        group->setLink(paths.join(QLatin1Char('\n')));
        qDeleteAll(lists[k]);
    }

    if (isRoot) {
        emit analizeForMultiFileBlocksFinished();
        return;
    }
    // Every block went into a group of the parent: the page has nothing left to show.
    if (item->children().isEmpty())
        delete item;
}

// Removes empty pages and dissolves those that hold only sub-pages, from the deepest level up. For
// A/B/C with one file in C, B hands C to A and is deleted, then A hands C to the root, which
// leaves just C with its block.
void CDataAnalizer::analizeForEmptyPages(CDataBlockTreeItem* item)
{
    if (isCanceled())
        return;
    const bool isRoot = item->type() == CDataBlockTreeItem::Root;
    if (isRoot)
        emit analizeForEmptyPagesStarted();

    int blocks = 0;
    const QList<CDataBlockTreeItem*> children = item->children();
    for (CDataBlockTreeItem* child : children) {
        if (child->type() == CDataBlockTreeItem::Page)
            analizeForEmptyPages(child);
        else if (child->type() == CDataBlockTreeItem::Block)
            ++blocks;
    }

    if (item->type() != CDataBlockTreeItem::Page) {
        if (isRoot)
            emit analizeForEmptyPagesFinished();
        return;
    }
    // Read again, since the calls above may have deleted sub-pages or moved deeper ones up into
    // this page. The block count still holds, because only pages are moved.
    if (item->children().isEmpty()) {
        delete item;
        return;
    }
    if (blocks == 0) {
        // Iterates over a separate list, because setParent changes the children of this page. The
        // sub-pages must move out before the page is deleted.
        const QList<CDataBlockTreeItem*> pages = item->children();
        for (CDataBlockTreeItem* page : pages)
            page->setParent(item->parent());
        delete item;
    }
}

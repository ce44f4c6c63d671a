/*
 * Walks a block tree on a pool thread and writes MD5 content hashes into its blocks, then offers
 * two CRC helpers that work on their own. start() counts the blocks and launches run(), which
 * recurses through hashItem(); that calls getFileHash() for files, and hashDevice() does the
 * reading. One atomic flag carries a cancel from another thread into the walk, which looks at it
 * between items and between chunks. All hashing shares one read buffer, so only one thread may
 * hash with an object at a time.
 */
#include "CDataHasher.h"

#include "CDataBlockTreeItem.h"
#include "CModelFile.h"
#include "DataFileKinds.h"
#include "EditorLogging.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <QtConcurrent/QtConcurrentRun>

#include <zlib.h>

CDataHasher::CDataHasher(QObject* parent) : QObject(parent) {}

CDataHasher::~CDataHasher()
{
    // The flag is what ends the walk: a future from QtConcurrent::run cannot be cancelled through
    // its watcher. The wait then keeps the members alive until the thread has stopped using them.
    m_cancel.testAndSetOrdered(0, 1);
    m_watcher.cancel();
    m_watcher.waitForFinished();
}

bool CDataHasher::start(CDataBlockTreeItem* root)
{
    if (m_watcher.isRunning()) {
        qCDebug(lcEditorImport) << "CDataHasher: already running";
        return false;
    }
    // Clears what an earlier cancel left, and only after the running check, so that a walk still
    // winding down keeps its cancel.
    m_cancel.testAndSetOrdered(1, 0);
    m_blocksCount.storeRelease(root ? quint32(root->childrenBlocksCount(true)) : 0u);
    if (m_blocksCount.loadAcquire() == 0) {
        qCDebug(lcEditorImport) << "CDataHasher: no data to hash";
        return false;
    }
    m_watcher.setFuture(QtConcurrent::run([this, root] { run(root); }));
    return true;
}

void CDataHasher::cancel() { m_cancel.testAndSetOrdered(0, 1); }

void CDataHasher::run(CDataBlockTreeItem* root)
{
    m_buffer = QByteArray(ChunkSize, Qt::Uninitialized);
    hashItem(root);
    m_buffer = QByteArray();
}

std::unique_ptr<QIODevice> CDataHasher::openSource(const QString& path)
{
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return nullptr;
    return file;
}

QByteArray CDataHasher::hashDevice(QIODevice& device)
{
    // A call that did not come through run() finds no buffer yet.
    if (m_buffer.size() != ChunkSize)
        m_buffer = QByteArray(ChunkSize, Qt::Uninitialized);
    QCryptographicHash md5(QCryptographicHash::Md5);
    char* buffer = m_buffer.data();
    while (true) {
        if (isCanceled())
            return QByteArray();
        const qint64 read = device.read(buffer, ChunkSize);
        if (read < 0)
            return QByteArray();
        if (read == 0)
            break;
        md5.addData(buffer, int(read));
    }
    // An empty file still gets the 32-digit MD5 of no bytes, so an empty result means only failure
    // or cancel.
    return md5.result().toHex();
}

QByteArray CDataHasher::getFileHash(const QString& path)
{
    if (path.isEmpty())
        return QByteArray();
    const std::unique_ptr<QIODevice> device = openSource(path);
    if (!device)
        return QByteArray();
    // Asked after the open, so a database that cannot be opened still gives an empty hash.
    if (isDatabaseFile(path))
        return QCryptographicHash::hash(QUuid::createUuid().toByteArray(), QCryptographicHash::Md5).toHex();
    const QByteArray hash = hashDevice(*device);
    return isModelFile(path) ? withCompanions(path, hash) : hash;
}

// A model's copy is a folder named by its hash that holds the files it names: a repainted
// texture must give a new folder, or the model imported again would show the old picture. A
// model that names no file keeps the hash of its bytes.
QByteArray CDataHasher::withCompanions(const QString& path, const QByteArray& hash)
{
    const QList<CModelFile::Companion> companions = CModelFile(path).companions();
    if (hash.isEmpty() || companions.isEmpty())
        return hash;
    QCryptographicHash whole(QCryptographicHash::Md5);
    whole.addData(hash);
    for (const CModelFile::Companion& companion : companions) {
        const std::unique_ptr<QIODevice> device = openSource(companion.source);
        const QByteArray part = device ? hashDevice(*device) : QByteArray();
        // A cancelled read returns the same empty part as an unreadable companion; without this
        // check a cancel would yield a plausible but wrong hash.
        if (isCanceled())
            return QByteArray();
        whole.addData(companion.name.toUtf8());
        whole.addData("\0", 1);
        whole.addData(part);
    }
    return whole.result().toHex();
}

void CDataHasher::hashItem(CDataBlockTreeItem* item)
{
    if (isCanceled())
        return;
    const bool isRoot = item->type() == CDataBlockTreeItem::Root;
    if (isRoot)
        emit started();

    if (item->type() != CDataBlockTreeItem::Block) {
        for (CDataBlockTreeItem* child : item->children()) {
            hashItem(child);
            // Each enclosing level emits this as the recursion unwinds, so a receiver may hear it
            // more than once.
            if (isCanceled()) {
                emit canceled();
                return;
            }
        }
        if (isRoot)
            emit finished();
        return;
    }

    emit blockHashingStarted(item);
    const QString& path = item->path();
    if (!path.isEmpty()) {
        const bool isFolder = QFileInfo(path).isDir();
        if (!isFolder)
            item->setPathHash(getFileHash(path));
        if (!item->link().isEmpty()) {
            const QStringList parts = item->link().split(QLatin1Char('\n'));
            QCryptographicHash folderHash(QCryptographicHash::Md5);
            QList<QByteArray> hashes;
            hashes.reserve(parts.size());
            for (const QString& part : parts) {
                // A single-file block links its own path: its file is read once.
                const QByteArray hash = (!isFolder && part == path) ? item->pathHash() : getFileHash(part);
                folderHash.addData(hash);
                // An unreadable file keeps its empty place, so hashes match links by position:
                // three links with the second unreadable give "h1\n\nh3".
                hashes.append(hash);
            }
            if (isFolder)
                item->setPathHash(folderHash.result().toHex());
            item->setValueHash(hashes.join('\n'));
        }
    }
    emit blockHashingFinished(item);
}

quint32 calcCRC32(const QByteArray& data)
{
    return quint32(crc32(0L, reinterpret_cast<const Bytef*>(data.constData()), uInt(data.size())));
}

QString calcFileCRC(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    quint32 result = 0;
    while (true) {
        const QByteArray chunk = file.read(1024 * 1024);
        if (chunk.isEmpty())
            break;
        // A 2.5 MiB file gives three CRCs XORed together, which is not the CRC of the whole; up to
        // 1 MiB the two agree.
        result ^= calcCRC32(chunk);
    }
    // Not padded: 0x0000ab12 becomes "ab12".
    return QString::number(result, 16);
}

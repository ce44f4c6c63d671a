#pragma once

#include <QAtomicInt>
#include <QAtomicInteger>
#include <QByteArray>
#include <QFutureWatcher>
#include <QObject>

#include <memory>

class CDataBlockTreeItem;
class QIODevice;

// Second stage of an import: writes the MD5 content hashes of every block's files into the
// tree, on a thread of the global pool.
class CDataHasher : public QObject
{
    Q_OBJECT

public:
    static constexpr int ChunkSize = 4 * 1024 * 1024;

    explicit CDataHasher(QObject* parent = nullptr);
    ~CDataHasher() override;

    bool start(CDataBlockTreeItem* root);
    QFutureWatcher<void>& watcher() { return m_watcher; }
    quint32 blocksCount() const { return m_blocksCount.loadAcquire(); }

    // Empty for a missing or unreadable file, a read error or a cancel; a database gets a
    // fresh unique hash, so two imports of it never share a copy, and a 3D model's hash covers
    // the files it names.
    QByteArray getFileHash(const QString& path);
    // The hex MD5 of what the device holds from its position on; empty on a read error or cancel.
    QByteArray hashDevice(QIODevice& device);
    void hashItem(CDataBlockTreeItem* item);

public slots:
    void cancel();

signals:
    void started();
    void blockHashingStarted(CDataBlockTreeItem* item);
    void blockHashingFinished(CDataBlockTreeItem* item);
    void canceled();
    void finished();

protected:
    // Where file bytes come from; null when the file cannot be opened.
    virtual std::unique_ptr<QIODevice> openSource(const QString& path);

private:
    bool isCanceled() const { return m_cancel.loadAcquire() != 0; }
    void run(CDataBlockTreeItem* root);
    QByteArray withCompanions(const QString& path, const QByteArray& hash);

    QFutureWatcher<void> m_watcher;
    QAtomicInteger<quint32> m_blocksCount = 0;
    QAtomicInt m_cancel = 0;
    // One buffer for the whole walk: allocating one per file costs more than hashing a small file.
    QByteArray m_buffer;
};

// Standard CRC-32 (zlib's).
quint32 calcCRC32(const QByteArray& data);
// CRC-32 of each 1 MiB chunk, XORed together, as lower-case hex; empty when unreadable.
QString calcFileCRC(const QString& path);

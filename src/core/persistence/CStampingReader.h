#pragma once

#include "CBlockHash.h"
#include "CFileMetadata.h"
#include "CFileStamp.h"
#include "CoreExport.h"

#include <QFile>
#include <QIODevice>

#include <functional>

// A file read as a random-access device, stamped from the bytes its reader reads anyway. An
// unzipper reads a package's members from its start to its end, each after its local header,
// and jumps to the directory at the end in between: what it reads on from the end hashed so far
// is hashed as it passes, a gap of a few bytes before it (a folder entry's header) is read to
// close it, and stamp() reads only what was never reached. With `hash` false it is a plain file.
class QUILLORA_CORE_EXPORT CStampingReader : public QIODevice
{
    Q_OBJECT

public:
    // Gaps up to this size are read to keep the hashed part whole; a longer one (a member
    // skipped) waits for stamp().
    static constexpr qint64 maxGap = qint64(64) << 10;

    explicit CStampingReader(const QString& path, bool hash, QObject* parent = nullptr);

    bool open(OpenMode mode) override;
    // Closes the device only: the file stays open for stamp().
    void close() override;
    bool isSequential() const override { return false; }
    qint64 size() const override;
    bool seek(qint64 pos) override;

    // The stamp of the file opened: the rest of it read and hashed, up to its size when it was
    // opened. Null when it was not asked for, the file could not be read or changed its size,
    // or `stop` says so. Once only.
    CFileStamp stamp(const std::function<bool()>& stop = {});

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    // Hashes the bytes from `from` (the end hashed so far, or a little past it) that were read.
    bool extend(qint64 from, const char* data, qint64 size);
    // Reads and hashes what lies between the end hashed so far and `to`.
    bool fill(qint64 to, const std::function<bool()>& stop = {});

    QString m_path;
    QFile m_file;
    bool m_hashing;
    bool m_broken = false;
    CFileMetadata m_opened;
    CBlockHash m_hash;
};

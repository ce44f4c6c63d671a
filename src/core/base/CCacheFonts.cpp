/*
 * Indexes font files by family name in a worker thread. run() copies the resource fonts into the
 * cache folder, scans the cache, resource and system folders in that order, and saves the result
 * as JSON in the cache folder. familyOfFontFile() takes each family name straight from the bytes
 * of the file. The paths must be set before the thread starts, since run() reads them without a
 * lock. Each object also enters a shared list, through which interruptAll() stops the threads.
 */
#include "CCacheFonts.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSaveFile>
#include <QtEndian>

namespace {

const QStringList kFontFilters = {QStringLiteral("*.ttf"), QStringLiteral("*.otf"), QStringLiteral("*.ttc"),
                                  QStringLiteral("*.TTF"), QStringLiteral("*.OTF"), QStringLiteral("*.TTC")};

// Font tables store numbers big-endian. Neither this nor be32() checks bounds, so callers test
// with inRange() first.
quint16 be16(const QByteArray& data, int at)
{
    return qFromBigEndian<quint16>(reinterpret_cast<const uchar*>(data.constData()) + at);
}

quint32 be32(const QByteArray& data, int at)
{
    return qFromBigEndian<quint32>(reinterpret_cast<const uchar*>(data.constData()) + at);
}

bool inRange(const QByteArray& data, qint64 at, qint64 size) { return at >= 0 && size >= 0 && at + size <= data.size(); }

QString decodeName(const QByteArray& raw, quint16 platform)
{
    // Platform 1 (Macintosh) names are read as one byte per character, the others as big-endian
    // UTF-16; an odd last byte is dropped.
    if (platform == 1)
        return QString::fromLatin1(raw);
    QString text;
    for (int i = 0; i + 1 < raw.size(); i += 2)
        text.append(QChar(be16(raw, i)));
    return text;
}

QList<QPointer<CCacheFonts>>& startedCaches()
{
    // The QPointers turn null when a cache is deleted, so the list never holds a dangling pointer.
    // It has no lock: create and interrupt caches from the same thread.
    static QList<QPointer<CCacheFonts>> caches;
    return caches;
}

} // namespace

CCacheFonts::CCacheFonts(bool autoDelete, QObject* parent) : QThread(parent)
{
    // With autoDelete the object goes away soon after the thread finishes, so a caller that wants
    // index() later should pass false.
    if (autoDelete)
        connect(this, &QThread::finished, this, &QObject::deleteLater);
    QList<QPointer<CCacheFonts>>& caches = startedCaches();
    caches.removeAll(nullptr);
    caches.append(this);
}

void CCacheFonts::interruptAll()
{
    QList<QPointer<CCacheFonts>>& caches = startedCaches();
    for (const QPointer<CCacheFonts>& thread : qAsConst(caches)) {
        if (thread) {
            // run() looks at this flag between font files, so the wait is normally short.
            thread->requestInterruption();
            thread->wait();
        }
    }
    caches.clear();
}

CCacheFonts::~CCacheFonts()
{
    // Destroying a running QThread aborts the program, and run() still uses the members, so the
    // thread has to end before they are destroyed.
    requestInterruption();
    wait();
}

void CCacheFonts::setSystemFontPath(const QStringList& paths) { m_systemPaths = paths; }
void CCacheFonts::setResourceFontPath(const QString& path) { m_resourcePath = path; }
void CCacheFonts::setCacheFontPath(const QString& path) { m_cachePath = path; }

QHash<QString, QString> CCacheFonts::index() const
{
    // run() writes m_index without a lock, so it is not touched while the thread runs.
    return isRunning() ? QHash<QString, QString>() : m_index;
}

QString CCacheFonts::familyOfFontFile(const QString& path)
{
    QFile file(path);
    // The whole file is read into memory, hence the limit of 64 MiB.
    if (!file.open(QIODevice::ReadOnly) || file.size() > 64 * 1024 * 1024)
        return QString();
    const QByteArray data = file.readAll();
    if (data.size() < 12)
        return QString();
    qint64 offsetTable = 0;
    if (data.startsWith("ttcf")) {
        if (!inRange(data, 12, 4))
            return QString();
        offsetTable = be32(data, 12); // first face of a collection
    }
    if (!inRange(data, offsetTable, 12))
        return QString();
    const int numTables = be16(data, int(offsetTable) + 4);
    qint64 nameOffset = -1;
    for (int i = 0; i < numTables; ++i) {
        // The table directory has a 12-byte header and 16-byte records, each with its tag first
        // and the table's offset at byte 8. In a plain font the third record (i = 2) starts at 12
        // + 32 = 44.
        const qint64 record = offsetTable + 12 + qint64(i) * 16;
        if (!inRange(data, record, 16))
            return QString();
        if (data.mid(int(record), 4) == "name") {
            nameOffset = be32(data, int(record) + 8);
            break;
        }
    }
    if (nameOffset < 0 || !inRange(data, nameOffset, 6))
        return QString();
    const int count = be16(data, int(nameOffset) + 2);
    // String offsets in the name records count from this storage area, not from the start of the
    // table.
    const qint64 strings = nameOffset + be16(data, int(nameOffset) + 4);
    QString best;
    int bestScore = -1;
    for (int i = 0; i < count; ++i) {
        const qint64 rec = nameOffset + 6 + qint64(i) * 12;
        // A cut record list ends the search but keeps the best name found so far.
        if (!inRange(data, rec, 12))
            break;
        const quint16 platform = be16(data, int(rec));
        const quint16 language = be16(data, int(rec) + 4);
        const quint16 nameId = be16(data, int(rec) + 6);
        const quint16 length = be16(data, int(rec) + 8);
        const qint64 at = strings + be16(data, int(rec) + 10);
        if (nameId != 1 || !inRange(data, at, length) || platform > 3)
            continue;
        // Windows names in US English (0x409) score 3, other Windows names 2, Unicode ones 1 and
        // the rest 0. A Macintosh name followed by a German and a US English Windows name scores
        // 0, 2, 3, so the last wins; between equals the first stays.
        int score = platform == 3 ? 2 : (platform == 0 ? 1 : 0);
        if (platform == 3 && language == 0x409)
            score = 3;
        if (score > bestScore) {
            bestScore = score;
            best = decodeName(data.mid(int(at), length), platform);
        }
    }
    return best.trimmed();
}

void CCacheFonts::run()
{
    QHash<QString, QString> index;
    auto scan = [&](const QString& folder, bool recursive) {
        if (folder.isEmpty() || !QFileInfo(folder).isDir())
            return;
        QDirIterator it(folder, kFontFilters, QDir::Files,
                        recursive ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
        while (it.hasNext() && !isInterruptionRequested()) {
            const QString file = it.next();
            const QString family = familyOfFontFile(file);
            // The first file found for a family wins, so the cache copy goes before the resource
            // font and both before a system font.
            if (!family.isEmpty() && !index.contains(family))
                index.insert(family, file);
        }
    };

    if (!m_cachePath.isEmpty())
        QDir().mkpath(m_cachePath);

    // Bundled fonts are copied into the cache so that exports and the player find them.
    if (!m_resourcePath.isEmpty() && !m_cachePath.isEmpty() && QFileInfo(m_resourcePath).isDir()) {
        QDirIterator it(m_resourcePath, kFontFilters, QDir::Files);
        while (it.hasNext() && !isInterruptionRequested()) {
            const QFileInfo source(it.next());
            const QString target = QDir(m_cachePath).filePath(source.fileName());
            const QFileInfo existing(target);
            // A copy of the same size counts as current, which spares copying every font on each
            // run.
            if (existing.exists() && existing.size() == source.size())
                continue;
            // QFile::copy() does not overwrite, so the old copy has to be removed first.
            QFile::remove(target);
            QFile::copy(source.filePath(), target);
        }
    }

    scan(m_cachePath, false);
    scan(m_resourcePath, false);
    for (const QString& folder : qAsConst(m_systemPaths))
        scan(folder, true);
    // An interrupted scan is incomplete, so the earlier index and its file are left alone.
    if (isInterruptionRequested())
        return;

    // Set before the file is written, so index() also works without a cache folder or when saving
    // fails.
    m_index = index;
    if (m_cachePath.isEmpty())
        return;
    QJsonObject json;
    for (auto it = index.constBegin(); it != index.constEnd(); ++it)
        json.insert(it.key(), it.value());
    QSaveFile out(QDir(m_cachePath).filePath(indexFileName()));
    if (out.open(QIODevice::WriteOnly)) {
        out.write(QJsonDocument(json).toJson(QJsonDocument::Indented));
        out.commit();
    }
}

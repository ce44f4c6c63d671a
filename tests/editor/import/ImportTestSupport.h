#pragma once

// Fixtures and waits shared by the import stage tests.

#include "CDataBlockTreeItem.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QMimeData>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QUrl>

namespace ImportTest {

inline QByteArray randomBytes(qint64 size)
{
    QByteArray bytes(int(size), Qt::Uninitialized);
    auto* words = reinterpret_cast<quint32*>(bytes.data());
    QRandomGenerator::global()->fillRange(words, size_t(size / 4));
    for (qint64 i = size / 4 * 4; i < size; ++i)
        bytes[int(i)] = char(QRandomGenerator::global()->bounded(256));
    return bytes;
}

inline QString writeFile(const QString& base, const QString& name, const QByteArray& content)
{
    const QString path = base + QLatin1Char('/') + name;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return QString();
    return path;
}

inline QMimeData* mimeOf(const QStringList& paths)
{
    auto* mime = new QMimeData;
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls.append(path.contains(QLatin1String("://")) ? QUrl(path) : QUrl::fromLocalFile(path));
    mime->setUrls(urls);
    return mime;
}

// The tree as printTree writes it, with paths relative to `base`.
inline QString treeText(const CDataBlockTreeItem* root, const QString& base)
{
    return treeLines(root).join(QLatin1Char('\n')).replace(base + QLatin1Char('/'), QString());
}

// One file block as the analyser makes it: its link is its path.
inline CDataBlockTreeItem* fileBlock(CDataBlockTreeItem* parent, const QString& path,
                                     CBlock::DelegateEnum delegate = CBlock::DelegateArticle)
{
    auto* block = new CDataBlockTreeItem(CDataBlockTreeItem::Block, parent);
    block->setPath(path);
    block->setLink(path);
    block->setTitle(QFileInfo(path).completeBaseName());
    block->setDelegate(delegate);
    block->setDataType(CDataType::type(path));
    return block;
}

// The titles of an object's children, in order.
inline QStringList childTitles(const CBase* base)
{
    QStringList titles;
    for (const CBase* child : base->children())
        titles << child->title();
    return titles;
}

inline QByteArray md5Of(const QByteArray& data) { return QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex(); }

// The hex digest md5sum prints for a file.
inline QByteArray md5sum(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("md5sum"), {path});
    process.waitForFinished(-1);
    return process.readAllStandardOutput().left(32);
}

// Waits for a stage's future through its watcher, after everything the stage emitted before
// it ended has been delivered. Make it before starting the stage.
class StageWait
{
public:
    explicit StageWait(QFutureWatcher<void>& watcher) : m_spy(&watcher, &QFutureWatcherBase::finished) {}
    bool wait(int timeout = 60000) { return m_spy.count() > 0 || m_spy.wait(timeout); }

private:
    QSignalSpy m_spy;
};

} // namespace ImportTest

#include "CDataCacher.h"
#include "CDataHasher.h"

#include <QImage>
#include <QPainter>

namespace ImportTest {

// A picture with a frame, a diagonal and a circle, so that a stretched or cut copy shows.
inline QImage testPicture(int width, int height, bool transparent = false)
{
    QImage image(width, height, transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    image.fill(transparent ? QColor(Qt::transparent) : QColor(70, 130, 180));
    QPainter painter(&image);
    const int pen = qMax(4, qMin(width, height) / 40);
    painter.setPen(QPen(QColor(250, 200, 40), pen));
    painter.drawRect(pen / 2, pen / 2, width - pen, height - pen);
    painter.drawLine(0, 0, width, height);
    painter.setBrush(QColor(200, 40, 60));
    const int side = qMin(width, height) / 2;
    painter.drawEllipse(QPoint(width / 2, height / 2), side / 2, side / 2);
    return image;
}

inline QString writePicture(const QString& base, const QString& name, int width, int height, const char* format,
                            bool transparent = false)
{
    const QString path = base + QLatin1Char('/') + name;
    QDir().mkpath(QFileInfo(path).absolutePath());
    return testPicture(width, height, transparent).save(path, format) ? path : QString();
}

// Hashes and then caches `root`, as the coordinator runs the two stages; the copier's
// signals come back as lines.
inline QStringList hashAndCache(CDataBlockTreeItem* root, bool videoCompatibility = false)
{
    CDataHasher hasher;
    StageWait hashed(hasher.watcher());
    if (!hasher.start(root) || !hashed.wait(120000))
        return {"not hashed"};
    CDataCacher cacher;
    cacher.setVideoCompatibility(videoCompatibility);
    QStringList lines;
    QObject context;
    QObject::connect(&cacher, &CDataCacher::started, &context, [&] { lines << "started"; });
    QObject::connect(&cacher, &CDataCacher::canceled, &context, [&] { lines << "canceled"; });
    QObject::connect(&cacher, &CDataCacher::finished, &context, [&] { lines << "finished"; });
    StageWait cached(cacher.watcher());
    if (!cacher.start(root) || !cached.wait(120000))
        return {"not cached"};
    return lines;
}

} // namespace ImportTest

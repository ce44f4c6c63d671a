#pragma once

#include "CDataAnalizerRules.h"

#include <QAtomicInt>
#include <QFutureWatcher>
#include <QHash>
#include <QMutex>
#include <QList>
#include <QObject>
#include <QUrl>

class CDataBlockTreeItem;
class QMimeData;

// First stage of an import: turns dropped or chosen URLs, or dropped text, into a tree of
// pages and blocks on a thread of the global pool. The tree of the last run stays here
// until the next run begins.
class CDataAnalizer : public QObject
{
    Q_OBJECT

public:
    explicit CDataAnalizer(QObject* parent = nullptr);
    ~CDataAnalizer() override;

    bool start(const QMimeData* data, const CDataAnalizerRules& rules, bool sort);

    CDataBlockTreeItem* root() const { return m_root; }
    int totalObjects() const { return m_totalObjects.loadAcquire(); }
    const CDataAnalizerRules& rules() const { return m_rules; }
    QFutureWatcher<void>& watcher() { return m_watcher; }
    // The files of the last run that became nothing, each with why ("name: reason"); read once
    // the run has finished.
    QStringList refused() const { return m_refused; }
    // The models of the last run that are added without some of the files they name, each with
    // those names ("name: file, file"); read once the run has finished.
    QStringList incomplete() const { return m_incomplete; }
    // Why the file `path` of the running or last run became nothing, untranslated; empty when it
    // did not. Safe while the run goes on: it is known before the file's analizeObjectFinished.
    QString refusalOf(const QString& path) const;

    // The one video-hosting service whose links become web-video blocks.
    static const QStringList webVideoHosts;

public slots:
    void cancel();

signals:
    void started();
    void analizeObjectStarted(QString path);
    void analizeObjectFinished(QString path);
    void analizeForEmptyPagesStarted();
    void analizeForEmptyPagesFinished();
    void analizeForMultiFileBlocksStarted();
    void analizeForMultiFileBlocksFinished();
    void canceled();
    void finished();

private:
    void run();
    bool isCanceled() const { return m_cancel.loadAcquire() != 0; }
    void processFile(const QString& path, CDataBlockTreeItem* parent);
    void processWebUrl(const QUrl& url);
    void processTextRaw();
    void analizeForMultiFileBlocks(CDataBlockTreeItem* item);
    void analizeForEmptyPages(CDataBlockTreeItem* item);
    CDataBlockTreeItem* newBlock(CDataBlockTreeItem* parent, const QString& title, CBlock::DelegateEnum delegate);

    void refuse(const QString& path, const char* reason);
    // Refuses a 3D model the 3D view cannot show, saying why; false when it can. A model it
    // takes is noted when it comes without some of the files it names.
    bool refuseModel(const QString& path);

    QFutureWatcher<void> m_watcher;
    CDataBlockTreeItem* m_root = nullptr;
    QStringList m_refused;
    QStringList m_incomplete;
    mutable QMutex m_refusalsLock;
    QHash<QString, QString> m_refusals;
    QList<QUrl> m_urls;
    QString m_text;
    QAtomicInt m_totalObjects = 0;
    QAtomicInt m_cancel = 0;
    CDataAnalizerRules m_rules;
};

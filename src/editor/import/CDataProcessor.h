#pragma once

#include "CDataAnalizerRules.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>

#include <memory>

class CDataAnalizer;
class CDataBlockTreeItem;
class CDataCacher;
class CDataConverter;
class CDataHasher;
class QFile;
class QMimeData;
class QProgressDialog;
class QTextStream;

// Runs an import in the background: analyse, hash, cache, convert, one stage after another,
// with the import progress dialog and the processing log in the cache folder; records every
// complete run in the import collection and hands its tree to the receiver.
class CDataProcessor : public QObject
{
    Q_OBJECT

public:
    explicit CDataProcessor(QObject* parent = nullptr);
    ~CDataProcessor() override;

    bool isRunning() const;
    bool createBlocks() const { return m_createBlocks; }
    void setVideoCompatibility(bool on);
    // What the log calls the blocks of the runs started from now on: the purpose of a typed
    // request, whose blocks carry no widget kind of their own; empty for additions and drops,
    // whose blocks are named by their widget kind.
    void setRequestKind(const QString& kind) { m_nextKind = kind; }

    CDataAnalizer* analizer() const { return m_analizer; }
    CDataHasher* hasher() const { return m_hasher; }
    CDataCacher* cacher() const { return m_cacher; }
    CDataConverter* converter() const { return m_converter; }

public slots:
    void start(const QMimeData* data, const CDataAnalizerRules& rules, bool createBlocks = true, bool sort = true);
    void start(const QMimeData* data, bool createBlocks = true, bool sort = true);
    void start(const QStringList& files, const CDataAnalizerRules& rules, bool createBlocks = true);
    void start(const QStringList& files, bool createBlocks = true);
    void start(const QString& file, const CDataAnalizerRules& rules, bool createBlocks = true);
    void start(const QString& file, bool createBlocks = true);
    void cancel();
    void setProgressDialog(QProgressDialog* dialog);

    void openLogFile();
    void closeLogFile();
    void addToLog(const QString& logMessage, bool addData, bool endLine);

signals:
    // A run ends in one of these two; a start with nothing to analyse ends at once, in finished
    // with no tree.
    void finished(CDataBlockTreeItem* root);
    void canceled();
    // Just before a run's outcome, when some tools could not be started.
    void toolsMissing(QStringList tools);
    // Files of the run that became nothing, each "name: reason".
    void filesRefused(QStringList files);
    // Models of the run added without some files they name, each "name: file, file".
    void modelsIncomplete(QStringList models);

private slots:
    void onAnalizeStarted();
    void onAnalizeFinished();
    void onAnalizeCanceled();
    void onAnalizeObjectStarted(QString object);
    void onAnalizeObjectFinished(QString object);
    void onAnalizeForEmptyPagesStarted();
    void onAnalizeForEmptyPagesFinished();
    void onAnalizeForMultiFileBlocksStarted();
    void onAnalizeForMultiFileBlocksFinished();
    void onHashStarted();
    void onHashFinished();
    void onHashCanceled();
    void onHashBlockStarted(CDataBlockTreeItem* item);
    void onHashBlockFinished(CDataBlockTreeItem* item);
    void onCacheStarted();
    void onCacheFinished();
    void onCacheCanceled();
    void onCacheBlockStarted(CDataBlockTreeItem* item);
    void onCacheBlockFinished(CDataBlockTreeItem* item);
    void onCacheFileCached(QString path, int done, int total);
    void onConvertStarted();
    void onConvertFinished();
    void onConvertCanceled();
    void onConvertCheckingBlockStarted(CDataBlockTreeItem* item);
    void onConvertCheckingBlockFinished(CDataBlockTreeItem* item);
    void onConvertBlockStarted(CDataBlockTreeItem* item);
    void onConvertBlockFinished(CDataBlockTreeItem* item);
    void onCanceled();
    void onStageEnded();

private:
    // A run is Running until its outcome (finished or canceled) and Ending until the last
    // stage it started has wound down; signals after the outcome are dropped.
    enum class RunState { Idle, Running, Ending };
    struct PendingStart;

    void startRun(const QMimeData* data, const CDataAnalizerRules& rules, bool createBlocks, bool sort);
    void keepPending(const QMimeData* data, const CDataAnalizerRules& rules, bool createBlocks, bool sort);
    bool stageRunning() const;
    void cancelRun();
    void reportMissingTools();
    void closeDialog();
    void endIfQuiet();
    bool keepsTitle() const;
    void setTitle(const QString& title);
    void setLabel(const QString& label);
    void stepValue();
    void setRange(int maximum);
    QString blockText(const CDataBlockTreeItem* item) const;
    void removeFilesOfCanceledRun();

    CDataAnalizer* m_analizer;
    CDataHasher* m_hasher;
    CDataCacher* m_cacher;
    CDataConverter* m_converter;
    QPointer<QProgressDialog> m_dialog;
    bool m_createBlocks = true;
    QFile* m_logFile = nullptr;
    QTextStream* m_logStream = nullptr;
    bool m_videoCompatibility = false;

    RunState m_state = RunState::Idle;
    int m_activeStages = 0;
    bool m_converterStarted = false;
    bool m_runCanceled = false;
    QString m_nextKind;
    QString m_runKind;
    QSet<QString> m_cacheBefore;
    std::unique_ptr<PendingStart> m_pending;
};

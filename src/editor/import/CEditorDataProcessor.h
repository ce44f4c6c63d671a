#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

class CDataBlockTreeItem;
class CDataProcessor;
class CPage;
class CUndoCommand;
class QMimeData;
class QProgressDialog;
class QUrl;
class QWidget;

// The editor's one entry for files the author adds: typed requests (files for one purpose and
// the objects that receive them) are queued and served one at a time, file by file; drops and
// files additions go to the pipeline at once and end in one step that replaces the current page.
class CEditorDataProcessor : public QObject
{
    Q_OBJECT

public:
    enum QueriedFileType {
        QueriedNone = 0,
        QueriedStyleBlockBackgroundMedia = 1,
        QueriedStyleBlockMaskMedia = 2,
        QueriedStyleBlockOverlayMedia = 3,
        QueriedStyleBlockEffectMedia = 4,
        QueriedStylePageBackgroundMedia = 5,
        QueriedStylePageOverlayMedia = 6,
        QueriedSplashScreen = 7,
        QueriedSplashIcon = 8,
        QueriedPageIcon = 9,
        QueriedPageAttachment = 10,
        QueriedToolbarButtonImage = 11,
        QueriedDelegateArticleFile = 12,
        QueriedMapModelAddOrSetImage = 13,
        QueriedMapModelCustomFile = 14,
        QueriedUserQml = 15,
        QueriedDelegateModel3DModel = 16,
        QueriedDelegateModel3DTexture = 17,
        QueriedDelegateVideoFile = 18,
        QueriedDelegateAnimationFile = 19,
        QueriedDelegateAudioFile = 20,
        QueriedDelegatePdfFile = 21,
        QueriedDelegatePdfViewerFile = 22,
        QueriedDelegateDioramaBackground = 23,
        QueriedDelegateDioramaMask = 24,
        QueriedDelegateWebSnapshotFile = 25,
        QueriedDelegateTableSqliteFile = 26,
        QueriedDelegateTableSqliteImages = 27,
        QueriedDelegateModel3DTextureDiffuse = 28,
        QueriedDelegateModel3DTextureNormal = 29,
        QueriedDelegateModel3DTextureSpecular = 30,
        QueriedDelegateControlsButtonImageFile = 31,
        QueriedDelegateControlsButtonSelectedImageFile = 32
    };
    Q_ENUM(QueriedFileType)

    enum StateChangeReason : qint32 { DragAndDrop = 1, FilesAddition = 2, FileRequest = 3, Canceled = 5 };
    enum State : qint32 { Idle = 0, Busy = 1 };

    struct QueueItem
    {
        QueriedFileType type;
        QStringList paths;
        QStringList files;
        // A file of the request has come back as a value; one whose files were all refused ends
        // as a canceled request.
        bool served = false;
    };

    CEditorDataProcessor(QWidget* dialogParent, QObject* parent);
    ~CEditorDataProcessor() override;

    void setOriginalPage(CPage* page);
    void setProgressDialog(QProgressDialog* dialog);
    void setVideoCompatibility(bool on);
    void setGroupItems(bool group);
    bool isBusy() const { return m_state == Busy; }
    void setProcessingState(State state);
    void setProcessingState(State state, StateChangeReason reason);

    bool checkFiles(const QStringList& files);
    void checkSameTypeFiles(const QStringList& files);
    // Adds the tree's pages and blocks to `page`; how many blocks it added.
    int processNewBlocks(CDataBlockTreeItem* item, CPage* page);

    CDataProcessor* pipeline() const { return m_processor; }

signals:
    void execCommand(CUndoCommand* command);
    void busyChanged(bool newBusy);
    void fileHashed(QString fileName, QString relativePath);
    void projectFileFound(QString fileName);
    void videoFound();
    void groupDialog();
    void blocksProcessingFinished(int reason);
    void cacheSizeChanged();
    // Right after fileHashed: the served request's type and targets, which a listener cannot
    // tell from the current object once the next request has begun.
    void fileHashedForRequest(CEditorDataProcessor::QueriedFileType type, QStringList paths, QString fileName,
                              QString relativePath);
    // A typed request's run was canceled, or all its files were refused: nothing of it is
    // applied; its target objects may have been made for it.
    void requestCanceled(CEditorDataProcessor::QueriedFileType type, QStringList paths);

public slots:
    void stop();
    void cacheFiles(CEditorDataProcessor::QueriedFileType askType, QStringList paths, QStringList files);
    bool browseForFile(CEditorDataProcessor::QueriedFileType askType, QStringList paths);
    bool addFiles(CEditorDataProcessor::QueriedFileType askType, QStringList paths, QStringList items);
    void processAddFiles(QStringList files);
    void processDragNDropData(const QMimeData* data);
    // `sources`: the author's files the parts of `relativePath` were made of, one each, when known.
    void whenFileHashed(QString fileName, QString fileHash, QString relativePath,
                        const QStringList& sources = QStringList());
    void whenDataProcessingFinished(CDataBlockTreeItem* blocksTree);
    void whenDataProcessingCanceled();
    void onDndProcessingFinished(int reason);

private:
    void doProgressInQueue();
    void doProgressInQueryFiles();
    QStringList splitPhotoshopFiles(QStringList files);
    void startDrop(StateChangeReason reason, QStringList files, const QList<QUrl>& webLinks);
    CUndoCommand* resultCommand(const QueueItem& request, const QString& fileName, const QString& relativePath,
                                const QStringList& sources);
    void noteMissingTools(const QStringList& tools);
    void noteRefusedFiles(const QStringList& files);
    void noteIncompleteModels(const QStringList& models);
    void reportProblems();

    CDataProcessor* m_processor;
    CPage* m_originalPage = nullptr;
    CPage* m_editedPage = nullptr;
    QWidget* m_dialogParent;
    QPointer<QProgressDialog> m_progressDialog;
    StateChangeReason m_reason = FileRequest;
    QueueItem* m_currentItem = nullptr;
    bool m_groupItems = false;
    QList<QueueItem*> m_queue;
    State m_state = Idle;
    QStringList m_missingTools;
    QStringList m_refusedFiles;
    QStringList m_incompleteModels;
};


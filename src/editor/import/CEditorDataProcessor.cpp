/*
 * Turns chosen files, drops and web links into undo commands. Requests for a property or a block's
 * content wait in a queue: cacheFiles() appends them, doProgressInQueue() takes the next,
 * doProgressInQueryFiles() starts m_processor, and whenDataProcessingFinished() sends the result
 * through whenFileHashed() to resultCommand() before the next run starts. Drops and additions skip
 * the queue: startDrop() runs with block creation on, and the finished tree is built into a clone
 * of the original page, which one command puts in place. The createBlocks() flag of m_processor
 * decides which way a result goes.
 */
#include "CEditorDataProcessor.h"

#include "CAnimationDelegate.h"
#include "CAppPaths.h"
#include "CArticleDelegate.h"
#include "CAudioDelegate.h"
#include "CBasePropertyCommand.h"
#include "CBlockProcessor.h"
#include "CCommandFactory.h"
#include "CCreateItemCommand.h"
#include "CDataAnalizerRules.h"
#include "CDatabaseModelCommand.h"
#include "CDataBlockTreeItem.h"
#include "CDataProcessor.h"
#include "CDataType.h"
#include "CDelegatePropertyCommand.h"
#include "CGenericMapModel.h"
#include "CGoogleMapsDelegate.h"
#include "CMapModelCommand.h"
#include "CModel3DDelegate.h"
#include "COrientedImage.h"
#include "CPage.h"
#include "CPdfDelegate.h"
#include "CPsdImporter.h"
#include "CStylePropertyCommand.h"
#include "CVariables.h"
#include "CWebDelegate.h"
#include "CYouTubeDelegate.h"
#include "DataFileKinds.h"
#include "EditorLogging.h"
#include "IEditor.h"
#include "RequestTypeTable.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMetaEnum>
#include <QMimeData>
#include <QProgressDialog>
#include <QSettings>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <memory>

namespace {

using Row = RequestTypeTable::Row;

QString multiline(const QStringList& parts) { return parts.join(QLatin1Char('\n')); }

// A video keeps its cached name even when a snapshot was made of it.
QString resultValue(const CDataBlockTreeItem* item)
{
    if (isVideoFile(item->valueCached()))
        return item->valueCached();
    // Without a converted result the cached name stands in, so the value is empty only when both
    // are.
    return item->valueConverted().isEmpty() ? item->valueCached() : item->valueConverted();
}

bool holdsVideo(const QStringList& files)
{
    return std::any_of(files.cbegin(), files.cend(), [](const QString& file) { return isVideoFile(file); });
}

// Gathers the blocks depth first, so the first entry is the first block in tree order. The descent
// stops at a block. The list holds pointers into the tree and is good only as long as the tree is.
void collectBlocks(const CDataBlockTreeItem* item, QList<const CDataBlockTreeItem*>& blocks)
{
    if (item->type() == CDataBlockTreeItem::Block) {
        blocks.append(item);
        return;
    }
    for (const CDataBlockTreeItem* child : item->children())
        collectBlocks(child, blocks);
}

// Gallery and animation runs return with just their own keys inserted; the other tags start from a
// copy of DefaultRules. The keys with true are the ones that startDrop() takes out when grouping
// is off.
CDataAnalizerRules rulesOf(RequestTypeTable::Rules tag)
{
    using Key = CDataAnalizerRules::Key;
    CDataAnalizerRules rules;
    switch (tag) {
    case RequestTypeTable::GalleryRun:
        rules.insert(Key(CDataType::Image, true), CBlock::DelegateGallery);
        rules.insert(Key(CDataType::Pdf, true), CBlock::DelegateGallery);
        return rules;
    case RequestTypeTable::AnimationRun:
        rules.insert(Key(CDataType::Image, false), CBlock::DelegateAnimation);
        rules.insert(Key(CDataType::Image, true), CBlock::DelegateAnimation);
        rules.insert(Key(CDataType::Video, false), CBlock::DelegateAnimation);
        return rules;
    default:
        break;
    }
    rules = CDataAnalizerRules::DefaultRules;
    // The comparison is evaluated before the assignment: the flag becomes true for NoPdfConversion
    // and false for any other tag that gets here, whatever the defaults held.
    rules.disablePdfConversion = tag == RequestTypeTable::NoPdfConversion;
    // The viewer shows the document itself: it is cached, never turned into page images.
    if (tag == RequestTypeTable::PdfViewer)
        rules.insert(Key(CDataType::Pdf, false), CBlock::DelegatePdfViewer);
    return rules;
}

// Several tools can come from one package, as mutool and mudraw do. A tool that is not in the
// table is returned under its own name, so the message of reportProblems() still has something to
// show.
QString packageOf(const QString& tool)
{
    static const struct {
        const char* tool;
        const char* package;
    } kPackages[] = {{"mutool", "mupdf-tools"}, {"mudraw", "mupdf-tools"}, {"ffmpeg", "ffmpeg"}, {"convert", "imagemagick"}};
    for (const auto& row : kPackages)
        if (tool == QLatin1String(row.tool))
            return QLatin1String(row.package);
    return tool;
}

// Gives null when the block has no delegate or one of another class, which is why each caller
// tests the result before using it.
template <typename T> T* contentOf(const CBlock* block) { return qobject_cast<T*>(block->delegate()); }

// A null model is accepted and ignored: fillBlock() passes one when the block has no processor.
void addMapModelFile(CGenericMapModel* model, const QString& file, const QString& text = QString(),
                     const QString& key = QString())
{
    if (model)
        model->addData(0.5, 0.5, key, text, file);
}

// A cache name says nothing to the author: a point carries the name of the file the author
// chose, which the block's list shows instead. A video keeps it as its point's text; a gallery,
// whose texts are its pictures' labels, as its point's key.
QString chosenName(const QString& source) { return QFileInfo(source).fileName(); }

// The chosen names of `parts` made of `sources`, one each; none when they do not pair up (a PDF
// made many pages).
QStringList chosenNames(const QStringList& sources, int parts)
{
    QStringList names;
    // Three images that became three parts give three names; one PDF that became five pages gives
    // an empty list. Callers read the list with value(i), which yields an empty string past the
    // end, so unpaired parts simply get no name.
    if (sources.size() == parts) {
        for (const QString& source : sources)
            names << chosenName(source);
    }
    return names;
}

// Web and web-video blocks carry their address in the link the analyser made; nothing is
// cached for them.
void fillBlock(CBlock* block, const CDataBlockTreeItem* item)
{
    // One value can hold several file names separated by line breaks. Gallery and video blocks
    // split it and add a point for each part, while the animation and PDF delegates get the whole
    // string.
    const QString media = item->valueConverted().isEmpty() ? item->valueCached() : item->valueConverted();
    switch (block->delegateType()) {
    case CBlock::DelegateArticle:
        if (auto* article = contentOf<CArticleDelegate>(block))
            article->setText(item->value());
        break;
    case CBlock::DelegateGallery: {
        const QStringList parts = media.split(QLatin1Char('\n'));
        const QStringList names = chosenNames(item->link().split(QLatin1Char('\n')), parts.size());
        for (int i = 0; i < parts.size(); ++i)
            addMapModelFile(block->processor() ? block->processor()->mapModel() : nullptr, parts.at(i), QString(),
                            names.value(i));
        break;
    }
    case CBlock::DelegateVideo: {
        const QStringList parts = media.split(QLatin1Char('\n'));
        const QStringList sources = item->link().split(QLatin1Char('\n'));
        // The text is filled in only when sources and parts pair up one to one; otherwise every
        // point gets an empty text rather than the name of a wrong file.
        for (int i = 0; i < parts.size(); ++i)
            addMapModelFile(block->processor() ? block->processor()->mapModel() : nullptr, parts.at(i),
                            sources.size() == parts.size() ? chosenName(sources.at(i)) : QString());
        break;
    }
    case CBlock::DelegateAudio:
        if (auto* audio = contentOf<CAudioDelegate>(block))
            audio->setAudioFile(media);
        break;
    case CBlock::DelegateWeb:
        if (auto* web = contentOf<CWebDelegate>(block))
            web->setWebUrl(item->link());
        break;
    case CBlock::DelegateYouTube:
        if (auto* video = contentOf<CYouTubeDelegate>(block))
            video->setWebVideoUrl(item->link());
        break;
    case CBlock::DelegateGoogleMap:
        if (auto* map = contentOf<CGoogleMapsDelegate>(block))
            map->setMapUrl(media);
        break;
    case CBlock::DelegateAnimation:
        if (auto* animation = contentOf<CAnimationDelegate>(block))
            animation->setImagesList(media);
        break;
    case CBlock::DelegatePdf:
        if (auto* pdf = contentOf<CPdfDelegate>(block))
            pdf->setImagesList(media);
        break;
    case CBlock::DelegateModel3D:
        if (auto* model = contentOf<CModel3DDelegate>(block))
            model->setModelFilename(media);
        break;
    default:
        break;
    }
}

} // namespace

CEditorDataProcessor::CEditorDataProcessor(QWidget* dialogParent, QObject* parent)
    : QObject(parent), m_processor(new CDataProcessor(this)), m_dialogParent(dialogParent)
{
    // Signals of this class carry the enum as an argument, and a queued connection can deliver it
    // only when the type is registered under this name.
    qRegisterMetaType<CEditorDataProcessor::QueriedFileType>("CEditorDataProcessor::QueriedFileType");
    connect(m_processor, SIGNAL(finished(CDataBlockTreeItem*)), this, SLOT(whenDataProcessingFinished(CDataBlockTreeItem*)));
    connect(m_processor, SIGNAL(canceled()), this, SLOT(whenDataProcessingCanceled()));
    connect(m_processor, &CDataProcessor::toolsMissing, this, &CEditorDataProcessor::noteMissingTools);
    connect(m_processor, &CDataProcessor::filesRefused, this, &CEditorDataProcessor::noteRefusedFiles);
    connect(m_processor, &CDataProcessor::modelsIncomplete, this, &CEditorDataProcessor::noteIncompleteModels);
    // The object listens to its own signal. The slot has to run inside the emit, as it does with a
    // direct connection: whenDataProcessingFinished() deletes m_editedPage right after it, and the
    // slot still reads that page.
    connect(this, SIGNAL(blocksProcessingFinished(int)), this, SLOT(onDndProcessingFinished(int)));
}

// The edited page, the current request and the queued ones are plain owned pointers and must be
// freed here. m_processor is a child object and goes with the QObject base.
CEditorDataProcessor::~CEditorDataProcessor()
{
    delete m_editedPage;
    delete m_currentItem;
    qDeleteAll(m_queue);
}

// The page is borrowed: drops work on a clone of it, and this class does not delete it. While none
// is set, a finished drop adds nothing.
void CEditorDataProcessor::setOriginalPage(CPage* page) { m_originalPage = page; }

void CEditorDataProcessor::setProgressDialog(QProgressDialog* dialog)
{
    // Kept here as well as in m_processor, because doProgressInQueryFiles() sets the dialog's
    // title and its keepTitle and keepOpens properties before each run.
    m_progressDialog = dialog;
    m_processor->setProgressDialog(dialog);
}

void CEditorDataProcessor::setVideoCompatibility(bool on) { m_processor->setVideoCompatibility(on); }

// Read by startDrop() when it builds its rules, so a change affects the drops that start later and
// not the one already running.
void CEditorDataProcessor::setGroupItems(bool group) { m_groupItems = group; }

// Emits only on a real change. A queue of several requests sets Busy again for each one, yet
// listeners get a single busyChanged(true) at the start and a single busyChanged(false) at the
// end.
void CEditorDataProcessor::setProcessingState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit busyChanged(m_state == Busy);
}

void CEditorDataProcessor::setProcessingState(State state, StateChangeReason reason)
{
    // Stored before the state and even when the state stays the same, so a listener of busyChanged
    // already finds the new reason. A finished drop passes it on to choose the text of its undo
    // step.
    m_reason = reason;
    setProcessingState(state);
}

// False tells the caller to go no further, since the lone project file has been announced by its
// own signal. A project file among others passes like any file. The suffix is compared
// case-sensitively.
bool CEditorDataProcessor::checkFiles(const QStringList& files)
{
    if (files.size() == 1 && files.constFirst().endsWith(CVariables::cacheFileExtension())) {
        emit projectFileFound(files.constFirst());
        return false;
    }
    if (holdsVideo(files))
        emit videoFound();
    return true;
}

// Emits groupDialog at most once, at the second video or the second image. One video with one
// image stays silent; one video with two images emits when the second image is reached. Other
// kinds of files are not counted.
void CEditorDataProcessor::checkSameTypeFiles(const QStringList& files)
{
    int videos = 0;
    int images = 0;
    for (const QString& file : files) {
        if (isVideoFile(file))
            ++videos;
        else if (isImageFile(file))
            ++images;
        if (videos > 1 || images > 1) {
            emit groupDialog();
            return;
        }
    }
}

void CEditorDataProcessor::stop()
{
    // If the cancel is answered at once, whenDataProcessingCanceled() has already set Idle, and
    // the test below does not run it a second time.
    m_processor->cancel();
    // Nothing runs that could answer the cancel: the busy state ends here. (The progress dialog
    // also asks for a stop when a run closes it, while that run is still winding down.)
    if (isBusy() && !m_processor->isRunning())
        whenDataProcessingCanceled();
}

void CEditorDataProcessor::cacheFiles(QueriedFileType askType, QStringList paths, QStringList files)
{
    qCDebug(lcEditorImport) << "CacheFiles: " << askType << paths << files;
    if (files.isEmpty() || !checkFiles(files))
        return;
    setProcessingState(Busy, FileRequest);
    m_queue.append(new QueueItem{askType, paths, files});
    // The running request calls doProgressInQueue() when it is through, and that picks up the item
    // just appended. Calling it now would delete the request that is still being served.
    if (m_currentItem) {
        qCDebug(lcEditorImport) << "CacheFiles: "
                            << "There is current item => processing in progress. Return.";
        return;
    }
    doProgressInQueue();
}

bool CEditorDataProcessor::browseForFile(QueriedFileType askType, QStringList paths)
{
    if (paths.isEmpty())
        return false;
    if (askType == QueriedPageAttachment || askType == QueriedDelegatePdfFile)
        QSettings().setValue(QStringLiteral("pdf_convert"), true);
    else if (askType == QueriedDelegatePdfViewerFile)
        QSettings().setValue(QStringLiteral("pdf_convert"), false);
    const Row& row = RequestTypeTable::row(askType);
    QFileDialog dialog(m_dialogParent, QString(), QString(), QString());
    QStringList filters = CDataType::dataTypeFilter(row.mask);
    // Inserted before the last entry, so the filter that dataTypeFilter() put last stays last:
    // with three filters the new one goes to index 2. The qMax() keeps the index at 0 when the
    // list is empty.
    if (askType == QueriedDelegateAnimationFile)
        filters.insert(qMax(0, filters.size() - 1), tr("Lottie animations (*.json)"));
    dialog.setNameFilters(filters);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(row.several ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    const QStringList selected = dialog.selectedFiles();
    if (selected.isEmpty() || !accepted)
        return false;
    return addFiles(askType, paths, selected);
}

// Returns false when nothing is left to hand on, which includes a choice of Photoshop files from
// which no layer was picked. True says only that the files were passed to cacheFiles(); the
// outcome comes later through signals.
bool CEditorDataProcessor::addFiles(QueriedFileType askType, QStringList paths, QStringList items)
{
    if (items.isEmpty())
        return false;
    // Earlier splits' layers go only once no request still points at them.
    if (!m_currentItem && m_queue.isEmpty())
        CPsdImporter::removeWorkFolders();
    items = splitPhotoshopFiles(items);
    if (items.isEmpty())
        return false;
    if (RequestTypeTable::row(askType).rules == RequestTypeTable::TempCopy) {
        const QString copy = CAppPaths::tempPath() + QFileInfo(items.constFirst()).fileName();
        if (!QFileInfo::exists(copy))
            QFile::copy(items.constFirst(), copy);
        cacheFiles(askType, paths, {copy});
    } else {
        cacheFiles(askType, paths, items);
    }
    return true;
}

// Each Photoshop file gives way to the layers the author picks from it.
QStringList CEditorDataProcessor::splitPhotoshopFiles(QStringList files)
{
    // Ordinary files keep their order and come first, with the picked layers behind them: a
    // Photoshop file followed by a picture gives the picture, then the layers. Each importer
    // dialog blocks until it is closed, so several such files are asked about one after another.
    QStringList kept;
    QStringList layers;
    for (const QString& file : qAsConst(files)) {
        if (!CPsdImporter::isPsdFile(file)) {
            kept << file;
            continue;
        }
        CPsdImporter importer(file, m_dialogParent);
        importer.exec();
        layers += importer.selectedFiles;
    }
    return kept + layers;
}

void CEditorDataProcessor::processAddFiles(QStringList files) { startDrop(FilesAddition, files, {}); }

void CEditorDataProcessor::processDragNDropData(const QMimeData* data)
{
    setProcessingState(Busy, DragAndDrop);
    m_processor->setRequestKind(QString());
    // Data without URLs, such as plain text, has no files to check or split and goes to
    // m_processor as it is. With null data no run starts, so the busy state set above has to be
    // taken back here.
    if (!data || !data->hasUrls()) {
        if (data)
            m_processor->start(data, CDataAnalizerRules::DefaultRules, true, true);
        else
            setProcessingState(Idle);
        return;
    }
    QStringList files;
    QList<QUrl> webLinks;
    // Files and links are told apart because the checks for projects, videos and Photoshop files
    // work on local paths. Relative or invalid URLs are left out; if nothing remains, startDrop()
    // goes back to Idle.
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            files.append(url.toLocalFile());
        else if (url.isValid() && !url.isRelative())
            webLinks.append(url);
    }
    startDrop(DragAndDrop, files, webLinks);
}

void CEditorDataProcessor::startDrop(StateChangeReason reason, QStringList files, const QList<QUrl>& webLinks)
{
    // Busy covers the dialogs and checks below as well as the run. Each early return must
    // therefore set Idle itself, since no run will end to do it.
    setProcessingState(Busy, reason);
    m_processor->setRequestKind(QString());
    // A lone project file opens as a project; beside web links it is a file like the others.
    if (!webLinks.isEmpty()) {
        if (holdsVideo(files))
            emit videoFound();
    } else if (!checkFiles(files)) {
        setProcessingState(Idle);
        return;
    }
    files = splitPhotoshopFiles(files);
    if (files.isEmpty() && webLinks.isEmpty()) {
        setProcessingState(Idle);
        return;
    }
    // Called before m_groupItems is read: a slot that answers groupDialog directly with
    // setGroupItems() still decides the rules of this very drop.
    checkSameTypeFiles(files);
    CDataAnalizerRules rules = CDataAnalizerRules::DefaultRules;
    // The rules are a local copy, so taking out the two grouping keys leaves DefaultRules complete
    // for later drops.
    if (!m_groupItems) {
        rules.remove(CDataAnalizerRules::Key(CDataType::Video, true));
        rules.remove(CDataAnalizerRules::Key(CDataType::Image, true));
    }
    if (webLinks.isEmpty()) {
        m_processor->start(files, rules, true);
        return;
    }
    // Mixed drops travel as one set of URLs, files first and links after them, so that they make
    // one run and one undo step. The object lives on the stack: start() must be done with the
    // pointer when it returns.
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& file : files)
        urls.append(QUrl::fromLocalFile(file));
    data.setUrls(urls + webLinks);
    m_processor->start(&data, rules, true, true);
}

void CEditorDataProcessor::doProgressInQueue()
{
    // The finished request is freed first, so callers must not touch m_currentItem's old contents
    // after this call; whenFileHashed() works on a copy for that reason. Problems are reported
    // next, which gives each request its own message before another one starts.
    delete m_currentItem;
    m_currentItem = nullptr;
    reportProblems();
    if (m_queue.isEmpty()) {
        setProcessingState(Idle);
        return;
    }
    setProcessingState(Busy);
    // Ownership moves from the queue to m_currentItem, which the next call, a cancel or the
    // destructor frees.
    m_currentItem = m_queue.takeFirst();
    qCDebug(lcEditorImport) << "doProgressInQueqe: "
                        << "Dequeued item" << m_currentItem->type << m_currentItem->paths << m_currentItem->files;
    doProgressInQueryFiles();
}

// Starts one run for the current request. Gallery and animation requests send their whole list at
// once; the others send one file per run, and whenFileHashed() calls back here until the list is
// empty.
void CEditorDataProcessor::doProgressInQueryFiles()
{
    if (!m_currentItem) {
        qCDebug(lcEditorImport) << "doProgressInQueryFiles: "
                            << "Have no current item. Return.";
        return;
    }
    QStringList& files = m_currentItem->files;
    // Tells whether more than one file is still waiting. For a request served file by file this
    // means that another run follows: with three files it is true, true, then false, so the dialog
    // is no longer held open for the last one.
    const bool keep = files.size() > 1;
    if (m_progressDialog)
        m_progressDialog->setProperty("keepTitle", keep);
    const RequestTypeTable::Rules tag = RequestTypeTable::row(m_currentItem->type).rules;
    m_processor->setRequestKind(QString::fromLatin1(QMetaEnum::fromType<QueriedFileType>().valueToKey(m_currentItem->type)));
    if (tag == RequestTypeTable::GalleryRun || tag == RequestTypeTable::AnimationRun) {
        const QStringList all = files;
        // The list is a reference into the request. Emptying it makes the end of this single run
        // look like the end of the request, so doProgressInQueue() follows instead of another run.
        files.clear();
        if (m_progressDialog)
            m_progressDialog->setProperty("keepOpens", false);
        qCDebug(lcEditorImport) << "doProgressInQueryFiles: " << all
                            << (tag == RequestTypeTable::GalleryRun ? ", QueriedMapModelAddOrSetImage rules"
                                                                    : ", QueriedDelegateAnimationFile rules");
        // The last argument turns block creation off, which sends the result to the request branch
        // of whenDataProcessingFinished().
        m_processor->start(all, rulesOf(tag), false);
        return;
    }
    if (m_progressDialog) {
        m_progressDialog->setProperty("keepOpens", keep);
        if (keep)
            m_progressDialog->setWindowTitle(tr("Process new data (%n files remaining)", nullptr, files.size()));
    }
    // Taken from the end, so files a, b and c are processed as c, b, a. The title above was set
    // before this and still counts the file about to run.
    const QString file = files.takeLast();
    qCDebug(lcEditorImport) << "doProgressInQueryFiles: " << file << " (took last), default rules rules";
    m_processor->start(QStringList{file}, rulesOf(tag), false);
}

// Each run of a request can miss the same tool. It is kept once, so the message names it in a
// single line until reportProblems() clears the list.
void CEditorDataProcessor::noteMissingTools(const QStringList& tools)
{
    for (const QString& tool : tools)
        if (!m_missingTools.contains(tool))
            m_missingTools.append(tool);
}

void CEditorDataProcessor::noteRefusedFiles(const QStringList& files) { m_refusedFiles << files; }

void CEditorDataProcessor::noteIncompleteModels(const QStringList& models) { m_incompleteModels << models; }

// One box per request or drop, after it: the author learns which files became nothing and why
// some media stayed unconverted.
void CEditorDataProcessor::reportProblems()
{
    if (m_missingTools.isEmpty() && m_refusedFiles.isEmpty() && m_incompleteModels.isEmpty())
        return;
    QStringList lines;
    for (const QString& file : qAsConst(m_refusedFiles))
        lines << tr("Not added: %1.").arg(file);
    // Such a model is shown in its materials' colours: the author learns which files to put beside it.
    for (const QString& model : qAsConst(m_incompleteModels))
        lines << tr("Added without the files it names that were not found: %1.").arg(model);
    for (const QString& tool : qAsConst(m_missingTools))
        lines << tr("The tool \"%1\" could not be started; it comes with the Debian package \"%2\".")
                     .arg(tool, packageOf(tool));
    // All the lines go into one box, but the title follows the gravest kind: refused files first,
    // then missing tools, then incomplete models. One refused file together with a missing tool
    // gives the first title above both lines.
    const QString title = !m_refusedFiles.isEmpty()    ? tr("Some files could not be added")
                          : !m_missingTools.isEmpty() ? tr("Some files could not be converted")
                                                      : tr("Some models came without their files");
    // Emptied before the box is shown, so a later request or drop does not repeat these lines.
    m_missingTools.clear();
    m_refusedFiles.clear();
    m_incompleteModels.clear();
    const QString further = lines.join(QLatin1Char('\n'));
    // The box opens from the event loop, after this function and its caller have returned, so it
    // cannot hold up the next run's start. The strings are captured by value because the locals
    // are gone by then, and passing this as context drops the call if the object dies first.
    QTimer::singleShot(0, this, [title, further] {
        if (IEditor::instance)
            IEditor::instance->viewWarning(title, further);
    });
}

// Builds the undo command for one result without executing it; whenFileHashed() hands it on
// through execCommand. Null means that the request has nothing to undo, as with NoResult or a map
// model request without a path, and the file is then announced by signals alone.
CUndoCommand* CEditorDataProcessor::resultCommand(const QueueItem& request, const QString& fileName,
                                                  const QString& relativePath, const QStringList& sources)
{
    const Row& row = RequestTypeTable::row(request.type);
    const QVariant value(relativePath);
    auto property = [&row, &value](CAbstractGeneratedClassCommand* command) -> CUndoCommand* {
        if (command)
            command->setProperty(row.property, value);
        return command;
    };
    switch (row.result) {
    case RequestTypeTable::NoResult:
        return nullptr;
    case RequestTypeTable::Style:
        return property(new CStylePropertyCommand(request.paths));
    case RequestTypeTable::MagazineStyle:
        return property(CCommandFactory::createCommand(StyleMagazinePropertyCommandType, nullptr));
    case RequestTypeTable::Base:
        return property(new CBasePropertyCommand(request.paths));
    case RequestTypeTable::Delegate:
        return property(new CDelegatePropertyCommand(request.paths, row.widgetKind));
    case RequestTypeTable::DioramaBackground: {
        // The image and its size are one step: an undo never leaves the size of another image.
        const QSize size = COrientedImage::size(CAppPaths::cachePath() + relativePath);
        // An 800 by 600 image sets property 13 to 800 and property 14 to 600. Both commands and
        // the one for the file share a parent, which has no text of its own and so borrows the
        // file command's.
        const int sizeIndex[] = {13, 14};
        const int sizeValue[] = {size.width(), size.height()};
        auto* parent = new CUndoCommand;
        for (int i = 0; i < 2; ++i)
            (new CDelegatePropertyCommand(request.paths, row.widgetKind, parent))
                ->setProperty(sizeIndex[i], sizeValue[i]);
        CUndoCommand* file = property(new CDelegatePropertyCommand(request.paths, row.widgetKind, parent));
        parent->setText(file->text());
        return parent;
    }
    case RequestTypeTable::MapModel:
    case RequestTypeTable::MapModelCustom: {
        if (request.paths.isEmpty())
            return nullptr;
        // A result can list several files, one per line. MapModelCustom takes just the first of
        // them, while MapModel makes a point for each.
        QStringList parts = relativePath.split(QLatin1Char('\n'));
        if (row.result == RequestTypeTable::MapModelCustom)
            parts = parts.mid(0, 1);
        // Runs served file by file come without sources, so a single part takes its name from the
        // file itself. Otherwise names come from the sources, one per part, or not at all when the
        // counts differ.
        const QStringList names = parts.size() == 1 && sources.isEmpty() ? QStringList{chosenName(fileName)}
                                                                         : chosenNames(sources, parts.size());
        // An image request also serves a diorama, whose keys are its pins' own.
        const auto named = [&request](CMapModelCommand* command, const QString& name) {
            const CBlock* block = command->getBlock();
            if (request.type == QueriedMapModelAddOrSetImage && block &&
                block->delegateType() == CBlock::DelegateGallery)
                command->setFileKey(name);
            return command;
        };
        if (parts.size() == 1) {
            auto* command = named(new CMapModelCommand(request.paths.constFirst()), names.value(0));
            if (request.type == QueriedDelegateVideoFile)
                command->setFileText(chosenName(fileName));
            command->setOrAddFile(parts.constFirst(), 0.5, 0.5);
            return command;
        }
        // Several parts hang under one parent command, so a single undo takes back the whole
        // addition.
        auto* parent = new CUndoCommand(tr("Added %n images", nullptr, parts.size()));
        for (int i = 0; i < parts.size(); ++i)
            named(new CMapModelCommand(request.paths.constFirst(), parent), names.value(i))
                ->setOrAddFile(parts.at(i), 0.5, 0.5);
        return parent;
    }
    case RequestTypeTable::Database: {
        // The two property commands become children of the database command, so the block's
        // database and its source type are undone together with it.
        CUndoCommand* parent = CDatabaseModelCommand::createNew(relativePath);
        (new CBasePropertyCommand(request.paths, parent))->setProperty(CBlockProperties::DatabaseRow, value);
        (new CBasePropertyCommand(request.paths, parent))->setProperty(CBlockProperties::DataSourceTypeRow, CBlock::DataSourceSql);
        return parent;
    }
    }
    return nullptr;
}

void CEditorDataProcessor::whenFileHashed(QString fileName, QString fileHash, QString relativePath,
                                          const QStringList& sources)
{
    qCDebug(lcEditorImport) << "WhenFileHashed: " << fileName << fileHash << relativePath;
    if (!m_currentItem)
        return;
    // Remembers that at least one file of the request arrived. If a later file then brings
    // nothing, whenDataProcessingFinished() does not report the request as canceled.
    m_currentItem->served = true;
    // Kept apart: moving on frees the request before its listeners hear of it.
    const QueueItem served = *m_currentItem;
    if (CUndoCommand* command = resultCommand(served, fileName, relativePath, sources))
        emit execCommand(command);
    const bool empty = m_currentItem->files.isEmpty();
    qCDebug(lcEditorImport) << "WhenFileHashed: "
                        << "current item files is empty: " << (empty ? "true" : "false");
    if (empty)
        doProgressInQueue();
    else
        doProgressInQueryFiles();
    // Emitted after moving on: the next run may already be started, or the state may already be
    // Idle, when listeners hear of this file.
    emit fileHashed(fileName, relativePath);
    emit fileHashedForRequest(served.type, served.paths, fileName, relativePath);
}

void CEditorDataProcessor::whenDataProcessingFinished(CDataBlockTreeItem* blocksTree)
{
    if (m_processor->createBlocks()) {
        delete m_editedPage;
        // New blocks go into a clone, so the page being edited stays untouched until the command
        // is executed. Without a page or a tree there is no clone, the count stays 0 and no step
        // is made.
        m_editedPage = m_originalPage && blocksTree ? static_cast<CPage*>(m_originalPage->clone(1)) : nullptr;
        const int added = m_editedPage && blocksTree ? processNewBlocks(blocksTree, m_editedPage) : 0;
        // Has to follow processNewBlocks(), which itself adds to m_refusedFiles the kinds that
        // make no block.
        reportProblems();
        // A run whose files all became nothing changes nothing: no step, no modified mark.
        if (added > 0)
            emit blocksProcessingFinished(m_reason);
        // The step made of it holds its own copy: this one would only keep every new block twice.
        delete m_editedPage;
        m_editedPage = nullptr;
        emit cacheSizeChanged();
        setProcessingState(Idle);
        return;
    }
    QList<const CDataBlockTreeItem*> blocks;
    if (blocksTree)
        collectBlocks(blocksTree, blocks);
    if (!m_currentItem || blocks.isEmpty()) {
        // A run that outlived its request, or found nothing: nothing to apply, the rest goes on.
        emit cacheSizeChanged();
        if (m_currentItem) {
            if (!m_currentItem->files.isEmpty()) {
                doProgressInQueryFiles();
                return;
            }
            // Nothing of it arrived: what was made only to receive a file goes again.
            if (!m_currentItem->served)
                emit requestCanceled(m_currentItem->type, m_currentItem->paths);
            doProgressInQueue();
        }
        return;
    }
    const CDataBlockTreeItem* first = blocks.constFirst();
    QString value = resultValue(first);
    QStringList sources;
    // A one-run request gives each kind of file its own block: every one of them is the result.
    const RequestTypeTable::Rules tag = RequestTypeTable::row(m_currentItem->type).rules;
    if (tag == RequestTypeTable::GalleryRun || tag == RequestTypeTable::AnimationRun) {
        QStringList values;
        for (const CDataBlockTreeItem* block : qAsConst(blocks)) {
            // Blocks without a result are left out of both lists, since an entry in only one would
            // shift the names of all later parts.
            if (!resultValue(block).isEmpty()) {
                values << resultValue(block);
                // One source per part; a file that made several parts (a PDF's pages) names none.
                const QStringList made = resultValue(block).split(QLatin1Char('\n'));
                const QStringList from = block->link().split(QLatin1Char('\n'));
                // Keeps the sources exactly as long as the parts. A picture and a PDF of three
                // pages give four parts and the sources picture, empty, empty, empty: the picture
                // keeps its name and the pages get none.
                for (int i = 0; i < made.size(); ++i)
                    sources << (from.size() == made.size() ? from.at(i) : QString());
            }
        }
        value = multiline(values);
    }
    const QByteArray hash = first->pathHash();
    // Only the bytes before the first zero byte count as the hash: "ab12" followed by zero bytes
    // gives "ab12". Without a zero byte the whole array is used.
    const int zero = hash.indexOf('\0');
    // The hash, value and sources are copies by now, and the tree is not read after this call,
    // which may already start the next run.
    whenFileHashed(first->path(), QString::fromLatin1(zero < 0 ? hash : hash.left(zero)), value, sources);
    emit cacheSizeChanged();
}

void CEditorDataProcessor::whenDataProcessingCanceled()
{
    qCDebug(lcEditorImport) << "whenDataProcessingCanceled";
    emit cacheSizeChanged();
    // Takes the request over and clears the member, so a slot that calls back in finds no current
    // request, while its type and paths stay alive for the signal below. A canceled drop has no
    // request and goes straight to Idle.
    const std::unique_ptr<QueueItem> canceled(m_currentItem);
    m_currentItem = nullptr;
    reportProblems();
    // Heard while still busy: a listener tells this request's end from the rest that idle means.
    if (canceled)
        emit requestCanceled(canceled->type, canceled->paths);
    setProcessingState(Idle, Canceled);
}

void CEditorDataProcessor::onDndProcessingFinished(int reason)
{
    CUndoCommand* command = CCreateItemCommand::replacePage(m_originalPage, m_editedPage, nullptr);
    if (!command)
        return;
    // Only additions and drops get a text here; with any other reason the command keeps the one it
    // was created with.
    if (reason == FilesAddition)
        command->setText(tr("Files addition"));
    else if (reason == DragAndDrop)
        command->setText(tr("Drag'n'drop"));
    emit execCommand(command);
}

// Copies the tree into the page recursively and returns how many blocks were made. Pages are not
// counted, so a tree of pages without usable blocks gives 0, and the caller then makes no undo
// step.
int CEditorDataProcessor::processNewBlocks(CDataBlockTreeItem* item, CPage* page)
{
    if (!item || !page)
        return 0;
    int added = 0;
    switch (item->type()) {
    case CDataBlockTreeItem::Root:
        for (CDataBlockTreeItem* child : item->children())
            added += processNewBlocks(child, page);
        return added;
    case CDataBlockTreeItem::Page: {
        CPage* newPage = page->createPage();
        if (!newPage)
            return 0;
        newPage->setTitle(item->title());
        for (CDataBlockTreeItem* child : item->children())
            added += processNewBlocks(child, newPage);
        return added;
    }
    case CDataBlockTreeItem::Block: {
        // A kind no widget shows by itself (chart data, a database, an icon) is taken only by a
        // block's or the project's settings: a drop of it makes no empty block.
        if (item->delegate() == CBlock::DelegateNone) {
            m_refusedFiles << QFileInfo(item->path()).fileName() + QStringLiteral(": ")
                                  + tr("files of this kind are added in a block's settings, not by a drop");
            return 0;
        }
        // A lone image becomes a gallery; a text file, which has a value, stays a text block.
        if (item->delegate() == CBlock::DelegateArticle && item->value().isEmpty())
            item->setDelegate(CBlock::DelegateGallery);
        auto* block = new CBlock(item->delegate(), nullptr, nullptr);
        page->insertChild(block, -1);
        // Defaults come before the title and the content. The other way round they could overwrite
        // what the import has just filled in.
        CCreateItemCommand::setBlockDefaults(block);
        block->setTitle(item->title());
        fillBlock(block, item);
        return 1;
    }
    }
    return 0;
}

/*
 * Takes files dropped on the editor from their URLs to the command or signal that adds them, and
 * asks the questions that go with new media. URLs are cut down to local paths and, for a drop on a
 * block, filtered by the extensions its type accepts. Text files extend the article directly
 * through an undoable command; other kinds leave as a request in a signal. The answers given in
 * the video and grouping dialogs are kept in the data processor, whose busy state is in turn
 * passed on to the editor.
 */
#include "CEditor.h"
#include "ui_CEditor.h"

#include "CArticleDelegate.h"
#include "CContentController.h"
#include "CDataType.h"
#include "CDelegatePropertyCommand.h"
#include "CEditorDataProcessor.h"
#include "CMagazine.h"
#include "CProject.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPixmap>
#include <QSettings>
#include <QTimer>
#include <QUrl>

namespace {

// Only local files have a path; other addresses are left to the drop zone, which knows links.
QStringList localPaths(const QList<QUrl>& urls)
{
    QStringList paths;
    for (const QUrl& url : urls)
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    return paths;
}

// Searches the whole subtree below the object, but does not test the object itself: a page holding
// only groups and blocks gives false, a page with another page deep inside one of its groups gives
// true.
bool holdsPage(const CBase* base)
{
    for (const CBase* child : base->children())
        if (child->objectType() == CEnums::ObjectTypePage || holdsPage(child))
            return true;
    return false;
}

} // namespace

// The entries are compared with a lower-cased suffix in addDragFilesBlock, so an extension listed
// in capitals would match no file. An empty list means that a block of this type takes no files.
QStringList CEditor::filesType(int blockType)
{
    switch (blockType) {
    case CBlock::DelegateArticle:
        return CDataType::m_textFileExtensions;
    case CBlock::DelegateGallery:
        return CDataType::m_imageFileExtensions + CDataType::m_pdfFileExtensions;
    case CBlock::DelegateAudio:
        return CDataType::m_audioFileExtensions;
    case CBlock::DelegateVideo:
        return CDataType::m_videoFileExtensions;
    case CBlock::DelegateAnimation:
        return CDataType::m_imageFileExtensions + CDataType::m_videoFileExtensions;
    case CBlock::DelegateDiorama:
        return CDataType::m_imageFileExtensions;
    case CBlock::DelegatePdfViewer:
        return CDataType::m_pdfFileExtensions;
    default:
        return {};
    }
}

void CEditor::addDragFiles(const QList<QUrl>& urls)
{
    // With the magazine itself selected, the selection moves to the shown page first, so that the
    // files are announced with a page selected. Without a shown page the selection stays as it is.
    if (isPathSelected(m_magazine->path()) && CContentController::m_currentPage)
        setSelectedPaths({CContentController::m_currentPage->path()});
    // The files go on after the events already queued (the new selection's drawing among them),
    // as a step of their own: an event loop run inside this slot would let a later drop, or the
    // window's closing, overtake this one.
    const QStringList paths = localPaths(urls);
    // The paths are captured by value because the lambda runs after this function has returned.
    // With the editor as context object, the call is dropped if the editor is destroyed before its
    // turn.
    QTimer::singleShot(0, this, [this, paths] { emit addDragAndDropFiles(paths); });
}

void CEditor::addDragFilesBlock(const QList<QUrl>& urls, int type, const QStringList& blockPath)
{
    const QStringList accepted = filesType(type);
    QStringList files;
    // The suffix is what follows the last dot: "Photo.PNG" is tested as "png", "a.tar.gz" as "gz".
    // Files of other kinds are left out silently and the rest go on.
    for (const QString& path : localPaths(urls))
        if (accepted.contains(QFileInfo(path).suffix().toLower()))
            files.append(path);
    if (files.isEmpty())
        return;
    if (type == CBlock::DelegateArticle) {
        appendTextFiles(files, blockPath);
        return;
    }
    CEditorDataProcessor::QueriedFileType request = CEditorDataProcessor::QueriedNone;
    switch (type) {
    case CBlock::DelegateGallery: {
        // Case-exact, as the request has always been chosen: "A.PDF" goes in as an image file.
        const QString suffix = files.constFirst().section(QLatin1Char('.'), -1);
        // The first file speaks for the whole list: "a.pdf" followed by "b.png" sends both under
        // the PDF request.
        request = suffix == QLatin1String("pdf") || suffix == QLatin1String("xps")
                      ? CEditorDataProcessor::QueriedDelegatePdfFile
                      : CEditorDataProcessor::QueriedMapModelAddOrSetImage;
        break;
    }
    case CBlock::DelegateAudio:
        request = CEditorDataProcessor::QueriedDelegateAudioFile;
        break;
    case CBlock::DelegateVideo:
        request = CEditorDataProcessor::QueriedDelegateVideoFile;
        break;
    case CBlock::DelegateAnimation:
        request = CEditorDataProcessor::QueriedDelegateAnimationFile;
        break;
    case CBlock::DelegateDiorama:
        request = CEditorDataProcessor::QueriedDelegateDioramaBackground;
        break;
    case CBlock::DelegatePdfViewer:
        request = CEditorDataProcessor::QueriedDelegatePdfViewerFile;
        break;
    // Not reached with files in hand: filesType gives such a type no extensions, so the list was
    // empty above.
    default:
        break;
    }
    emit addDragAndDropFilesBlock(request, blockPath, files);
}

// The text files extend the block's text through a command, so that the change is
// saved, asked about on closing and undone like any other edit.
void CEditor::appendTextFiles(const QStringList& files, const QStringList& blockPath)
{
    // Everything is read before the block is touched: one file that can't be opened ends the whole
    // drop, and the article is not extended by only some of the files.
    QByteArray buffer;
    for (const QString& path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return;
        buffer += file.readAll();
    }
    // Only the first path counts. An empty list, an unknown path or a block whose delegate is not
    // an article ends here without a command.
    CBlock* block = blockPath.isEmpty() ? nullptr : m_project->blockByPath(blockPath.constFirst());
    auto* article = block ? qobject_cast<CArticleDelegate*>(block->delegate()) : nullptr;
    if (!article)
        return;
    auto* command = new CDelegatePropertyCommand({blockPath.constFirst()}, CBlock::DelegateArticle);
    // The property takes the full new text, not the addition: an article "Hello " and a file
    // "world" give "Hello world".
    command->setProperty(CArticleDelegate::TextRow, article->text() + QString::fromUtf8(buffer));
    execCommand(command);
}

void CEditor::whenDndVideoFinded()
{
    QSettings settings;
    // With the answer remembered, the data processor is left with the setting it already has.
    if (settings.value(QStringLiteral("dontAskMp4"), false).toBool())
        return;
    QMessageBox box(QMessageBox::Question, windowTitle(), tr("<h3>Convert video for better compatibility?</h3>"),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setInformativeText(tr("<nobr>If you want your videos to have highest compatibility with target devices</nobr> "
                              "(Mac OS X, older iOS versions or all Android devices)"));
    box.button(QMessageBox::Yes)->setText(tr("Yes"));
    box.button(QMessageBox::No)->setText(tr("No"));
    auto* remember = new QCheckBox(tr("Remember my choice"), &box);
    box.setCheckBox(remember);
    box.setModal(true);
    box.exec();
    // Whatever closes the box other than the Yes button counts as No, Escape included.
    const bool yes = box.clickedButton() == box.button(QMessageBox::Yes);
    // Two keys are written together: one stops the question, the other keeps the answer. Unticked,
    // the answer goes to the data processor only, and the question comes again next time.
    if (remember->isChecked()) {
        settings.setValue(QStringLiteral("dontAskMp4"), true);
        settings.setValue(QStringLiteral("mp4"), yes);
        ui->actionConvert->setChecked(yes);
    }
    m_dataProcessor->setVideoCompatibility(yes);
}

void CEditor::groupDialogActive()
{
    QMessageBox box(QMessageBox::Question, windowTitle(), tr("<h3>Group items into a single widget? </h3>"),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.button(QMessageBox::Yes)->setText(tr("Yes"));
    box.button(QMessageBox::No)->setText(tr("No"));
    box.setModal(true);
    box.exec();
    m_dataProcessor->setGroupItems(box.clickedButton() == box.button(QMessageBox::Yes));
}

void CEditor::onDataProcessorBusyChanged()
{
    // Once the processor rests, the request a new media block was made for is over either way.
    if (!m_dataProcessor->isBusy())
        m_newMediaBlock = NewMediaBlock();
    setEditorBusy(m_dataProcessor->isBusy(), BusySource::DataProcessor);
}

void CEditor::checkForNestedPages()
{
    // The loop ends at the first index that has no page. One nested page is enough: a single
    // warning is shown, however many there are.
    for (int i = 0; CPage* page = m_magazine->pageAtAbs(i); ++i) {
        if (!holdsPage(page))
            continue;
        QMessageBox box(QMessageBox::NoIcon, tr("Nested pages are not supported"), QString(), QMessageBox::Ok, this);
        box.setIconPixmap(QPixmap(QStringLiteral(":/resources/designer/warning_nested.png")));
        box.setModal(true);
        box.exec();
        return;
    }
}

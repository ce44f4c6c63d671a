// The widget inspector's media fields (files, images, icons and their hashing) and the map's points.

#include "CInspectorWidget.h"

#include "CAnimationDelegate.h"
#include "CBlock.h"
#include "CBlockProcessor.h"
#include "CCharacterMap.h"
#include "CDelegatePropertyCommand.h"
#include "CDioramaDelegate.h"
#include "CGalleryDelegate.h"
#include "CGenericMapModel.h"
#include "CMapModelCommand.h"
#include "CMapModelEditor.h"
#include "CProject.h"
#include "CTableView.h"
#include "EditorLogging.h"
#include "InspectorWidgetHelpers.h"
#include "ui_CInspectorWidget.h"

#include <QCursor>
#include <QFile>
#include <QHeaderView>
#include <QInputDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMessageBox>
#include <QPointF>
#include <QSet>

using InspectorWidgetHelpers::checkConnection;
using InspectorWidgetHelpers::delegateOf;

// ---------------------------------------------------------------------------------------------
// Media

void CInspectorWidget::clearDelegateProperty(int kind, int index)
{
    // The kind names the delegate and the index the property inside it, the same numbering that
    // setProperty uses elsewhere: 11 and 12 are the two button pictures of a form control. The
    // command is built for the whole selection, so one click clears the property on all selected
    // blocks.
    clearMedia(new CDelegatePropertyCommand(selectedPaths(), kind, nullptr), index);
}

void CInspectorWidget::removeAllRows(QTableView* view)
{
    // The deletion works on the view's selection, so the rows have to be selected first. Removing
    // them through the view also spares this method from knowing which map model lies behind it.
    view->selectAll();
    if (auto* table = qobject_cast<CTableView*>(view))
        table->deleteSelectedRows();
}

void CInspectorWidget::on_delegateModel3DSelectFile_clicked()
{
    // The request type goes along with the picked file and tells the later steps which property
    // the file is meant for. The targets are fixed here, when the button is clicked, so a later
    // change of the selection does not redirect the file.
    browse(CEditorDataProcessor::QueriedDelegateModel3DModel, selectedPaths());
}

void CInspectorWidget::on_delegateAnimationSelectButton_clicked()
{
    // This is the one request type that whenFileHashed reacts to, because an animation needs its
    // source label and Lottie header values filled in afterwards.
    browse(CEditorDataProcessor::QueriedDelegateAnimationFile, selectedPaths());
}

void CInspectorWidget::on_delegateAudioSelectFileButton_clicked()
{
    browse(CEditorDataProcessor::QueriedDelegateAudioFile, selectedPaths());
}

void CInspectorWidget::on_delegatePdfSelectPdfButton_clicked()
{
    browse(CEditorDataProcessor::QueriedDelegatePdfFile, selectedPaths());
}

void CInspectorWidget::on_pdfViewerDelegateSelectFile_clicked()
{
    browse(CEditorDataProcessor::QueriedDelegatePdfViewerFile, selectedPaths());
}

void CInspectorWidget::on_delegateDioramaSelectBackgroundButton_clicked()
{
    browse(CEditorDataProcessor::QueriedDelegateDioramaBackground, selectedPaths());
}

void CInspectorWidget::on_delegateDioramaSelectMaskButton_clicked()
{
    browse(CEditorDataProcessor::QueriedDelegateDioramaMask, selectedPaths());
}

void CInspectorWidget::on_delegateModel3DSelectTextureDiffuse_clicked()
{
    browse(CEditorDataProcessor::QueriedDelegateModel3DTextureDiffuse, selectedPaths());
}

void CInspectorWidget::on_delegateModel3DSelectTextureNormal_clicked()
{
    browse(CEditorDataProcessor::QueriedDelegateModel3DTextureNormal, selectedPaths());
}

void CInspectorWidget::on_delegateModel3DSelectTextureSpecular_clicked()
{
    browse(CEditorDataProcessor::QueriedDelegateModel3DTextureSpecular, selectedPaths());
}

// Properties 1, 2 and 3 of the 3D model are its diffuse, normal and specular textures, in the
// order of the three select buttons above.
void CInspectorWidget::on_delegateModel3DRemoveTextureDiffuse_clicked() { clearDelegateProperty(CBlock::DelegateModel3D, 1); }

void CInspectorWidget::on_delegateModel3DRemoveTextureNormal_clicked() { clearDelegateProperty(CBlock::DelegateModel3D, 2); }

void CInspectorWidget::on_delegateModel3DRemoveTextureSpecular_clicked() { clearDelegateProperty(CBlock::DelegateModel3D, 3); }

// Must stay the same index that whenIconActionTriggered writes for this picture, otherwise the
// remove button would clear a different property than the icon menu sets.
void CInspectorWidget::on_delegateControlsRemoveButtonImage_clicked() { clearDelegateProperty(CBlock::DelegateControls, 11); }

void CInspectorWidget::on_delegateControlsRemoveSelectedImage_clicked() { clearDelegateProperty(CBlock::DelegateControls, 12); }

void CInspectorWidget::on_mapMaskRemove_clicked() { clearDelegateProperty(CBlock::DelegateDiorama, 6); }

void CInspectorWidget::on_delegateWebClearSnapshot_clicked() { clearDelegateProperty(CBlock::DelegateWeb, 3); }

void CInspectorWidget::on_delegateGalleryRemoveAll_clicked() { removeAllRows(ui->delegateGalleryMapView); }

void CInspectorWidget::on_delegateVideoRemoveAll_clicked() { removeAllRows(ui->delegateVideoMapView); }

void CInspectorWidget::on_delegateCustomRemoveAll_clicked() { removeAllRows(ui->delegateCustomMapView); }

void CInspectorWidget::on_delegateControlsButtonImage_clicked()
{
    // The two picture buttons share one menu, so the target has to be stored before the menu
    // opens: whenIconActionTriggered and whenImageActionTriggered read it to learn which button
    // was meant.
    m_iconMenuTarget = CEditorDataProcessor::QueriedDelegateControlsButtonImageFile;
    showIconMenu();
}

void CInspectorWidget::on_delegateControlsButtonSelectedImage_clicked()
{
    m_iconMenuTarget = CEditorDataProcessor::QueriedDelegateControlsButtonSelectedImageFile;
    showIconMenu();
}

void CInspectorWidget::showIconMenu()
{
    // The menu lives on the stack, which is enough because exec blocks until it closes. The two
    // actions are members and adding them does not hand over ownership, so they outlive the menu
    // and can be added again next time.
    QMenu menu(this);
    menu.addAction(m_iconAction);
    menu.addAction(m_imageAction);
    menu.exec(QCursor::pos());
}

void CInspectorWidget::whenIconActionTriggered()
{
    CCharacterMap picker(this);
    // Places the picker to the left of the inspector and half its own height below the inspector's
    // top. With the inspector at (1200, 100) and a picker of 400 by 300, it opens at (800, 250).
    const QPoint topLeft = mapToGlobal(QPoint(0, 0));
    picker.move(topLeft.x() - picker.width(), topLeft.y() + picker.height() / 2);
    picker.exec();
    // No glyph means the picker was closed without a choice, and then no undo step is made.
    if (picker.selectedGlyph.isEmpty())
        return;
    auto* command = new CDelegatePropertyCommand(selectedPaths(), CBlock::DelegateControls, nullptr);
    // Button picture and selected picture are properties 11 and 12. The "icon:" prefix marks the
    // value as a glyph, since the same property can also hold an image file.
    command->setProperty(m_iconMenuTarget == CEditorDataProcessor::QueriedDelegateControlsButtonImageFile ? 11 : 12,
                         QStringLiteral("icon:") + picker.selectedGlyph);
    emit execCommand(command);
}

void CInspectorWidget::whenImageActionTriggered()
{
    // The member is a plain int, so it is cast back to the request type before browsing.
    browse(CEditorDataProcessor::QueriedFileType(m_iconMenuTarget), selectedPaths());
}

void CInspectorWidget::whenFileHashed(CEditorDataProcessor::QueriedFileType type, QStringList paths, QString fileName,
                                      QString relativePath)
{
    // Only an animation request speaks of animations; its targets, not whatever block is
    // current by the time the files are cached, take the values.
    if (type != CEditorDataProcessor::QueriedDelegateAnimationFile)
        return;
    // The suffix decides the whole path below: a .json file is read for its header, while a .gif
    // or a list of converted frames only changes the label.
    const bool lottie = fileName.endsWith(QLatin1String(".json"), Qt::CaseInsensitive);
    CBlock* current = currentBlock();
    // The label belongs to the block on show, so it changes only if that block was among the
    // targets. For converted frames relativePath holds one path per line, so "a.png\nb.png\nc.png"
    // is shown as 3 frames.
    if (current && current->delegateType() == CBlock::DelegateAnimation && paths.contains(current->path())) {
        if (lottie)
            ui->labelCurrenAnimationSource->setText(tr("Lottie Animation"));
        else if (fileName.endsWith(QLatin1String(".gif"), Qt::CaseInsensitive))
            ui->labelCurrenAnimationSource->setText(tr("Animated Gif"));
        else
            ui->labelCurrenAnimationSource->setText(
                tr("Converted frames: %1").arg(relativePath.split(QLatin1Char('\n')).size()));
    }
    if (!lottie)
        return;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(lcEditorInspector) << Q_FUNC_INFO << "can't open file" << fileName;
        return;
    }
    // Text that does not parse gives a null document, which fails the object test below, so a
    // broken file leaves the delegates' values as they were.
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject())
        return;
    const QJsonObject header = document.object();
    // A missing or non-numeric entry reads as 0 and is written as 0 below.
    const int width = header.value(QLatin1String("w")).toInt();
    const int height = header.value(QLatin1String("h")).toInt();
    const double frameRate = header.value(QLatin1String("fr")).toDouble();
    const CProject* project = CProject::instance();
    for (const QString& path : qAsConst(paths)) {
        // Blocks are looked up again by path because a target may have been deleted while the file
        // was being cached. Such a path gives no block and is passed over, as is a block that is
        // no longer an animation.
        CBlock* block = project ? project->blockByPath(path) : nullptr;
        if (auto* animation = delegateOf<CAnimationDelegate>(block, CBlock::DelegateAnimation)) {
            animation->setLottieWidth(width);
            animation->setLottieHeight(height);
            animation->setLottieFps(frameRate);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Map points

CMapModelEditor* CInspectorWidget::mapModelEditor()
{
    // The editor is made on first use and owned by the widget. Its signals are joined here, once,
    // so further calls cannot connect them twice and run a command two times.
    if (!m_mapModelEditor) {
        m_mapModelEditor = new CMapModelEditor(this);
        checkConnection(connect(m_mapModelEditor, &CMapModelEditor::execCommand, this, &CInspectorWidget::execCommand));
        checkConnection(connect(m_mapModelEditor, &CMapModelEditor::errorDialog, this, &CInspectorWidget::errorDialog));
    }
    return m_mapModelEditor;
}

void CInspectorWidget::setupMapView(QTableView* view)
{
    CBlock* block = currentBlock();
    CMapModelEditor* model = mapModelEditor();
    CGenericMapModel* points = block && block->processor() ? block->processor()->mapModel() : nullptr;
    // One editor model serves all the map views and is pointed at the current block on each setup.
    // Without a block, or without a map model in its processor, it gets a null model and the view
    // has nothing of a previous block left to show.
    model->setPath(block ? block->path() : QString());
    model->setMapModel(points);
    const bool video = block && block->delegateType() == CBlock::DelegateVideo;
    const bool gallery = block && block->delegateType() == CBlock::DelegateGallery;
    // The column treated as names depends on the kind: the text for a video, the key for a
    // gallery, and -1 for none.
    model->setNamesColumn(video ? CGenericMapModel::ColumnText : gallery ? CGenericMapModel::ColumnKey : -1);
    if (view->model() != model)
        view->setModel(model);
    // Thumbnails are square and as high as a default row, so they fit without changing the row
    // height.
    const int side = view->verticalHeader()->defaultSectionSize();
    model->setPixmapSize(QSize(side, side));
    for (int column = 0; column <= 2; ++column)
        view->hideColumn(column);
    // A video's text is the chosen file's name, which its file column already shows.
    if (video)
        view->hideColumn(CGenericMapModel::ColumnText);
    // This method runs again for the same model, so the connection is unique; otherwise one move
    // of a row would call updateColumnsVisibility once for every earlier setup.
    if (points)
        connect(points, &QAbstractItemModel::rowsMoved, this, &CInspectorWidget::updateColumnsVisibility,
                Qt::UniqueConnection);
}

void CInspectorWidget::updateColumnsVisibility()
{
    CBlock* block = currentBlock();
    if (!block)
        return;
    // Runs after rows have moved, to hide the columns of the current kind's own view again. Kinds
    // without a map view fall through to the default and change nothing.
    switch (block->delegateType()) {
    case CBlock::DelegateGallery:
        for (int column = 0; column <= 2; ++column)
            ui->delegateGalleryMapView->hideColumn(column);
        ui->delegateGalleryMapView->setColumnWidth(4, 120);
        break;
    case CBlock::DelegateVideo:
        for (int column = 0; column <= CGenericMapModel::ColumnText; ++column)
            ui->delegateVideoMapView->hideColumn(column);
        break;
    case CBlock::DelegateDiorama:
        ui->delegateDioramaMapView->hideColumn(0);
        ui->delegateDioramaMapView->hideColumn(1);
        break;
    case CBlock::DelegateCustom:
        ui->delegateCustomMapView->hideColumn(0);
        ui->delegateCustomMapView->hideColumn(1);
        break;
    default:
        break;
    }
}

void CInspectorWidget::addMapModelItem()
{
    CBlock* block = currentBlock();
    if (!block)
        return;
    // The processor adds every picked file to its first target: only the block shown here.
    const QStringList target{block->path()};
    // The button that sent the signal decides what is added. Any other sender, or a direct call
    // without one, leads to a numbered pin through addMapModelText.
    if (sender() == ui->delegateGalleryAddItem)
        browse(CEditorDataProcessor::QueriedMapModelAddOrSetImage, target);
    else if (sender() == ui->delegateVideoAddItem)
        browse(CEditorDataProcessor::QueriedDelegateVideoFile, target);
    else
        addMapModelText();
}

namespace {

// Where a new diorama pin goes: the block's centre, else the nearest place of a grid around it
// that no pin covers, so that each new pin can be seen and taken.
QPointF freePinPlace(const CGenericMapModel* points)
{
    // Coordinates are fractions of the block. The covering distance is half the grid step, so a
    // pin sitting on one grid place does not block its neighbours.
    constexpr double step = 0.12;
    constexpr double apart = 0.06;
    // A pin covers a place only when it is near on both axes. For the centre, a pin at (0.54,
    // 0.50) is in the way, while one at (0.57, 0.50) is not. Without a model the loop does not run
    // and the centre is free.
    const auto isFree = [points, apart](const QPointF& place) {
        for (int row = 0; points && row < points->count(); ++row) {
            const MapModelItem pin = points->item(row);
            if (qAbs(pin.x - place.x()) < apart && qAbs(pin.y - place.y()) < apart)
                return false;
        }
        return true;
    };
    // Rings of places around the centre, nearest first.
    for (int ring = 0; ring <= 3; ++ring) {
        for (int dy = -ring; dy <= ring; ++dy) {
            for (int dx = -ring; dx <= ring; ++dx) {
                // Skips the inner places of the square, which earlier rings have already tried.
                if (qMax(qAbs(dx), qAbs(dy)) != ring)
                    continue;
                const QPointF place(0.5 + dx * step, 0.5 + dy * step);
                if (isFree(place))
                    return place;
            }
        }
    }
    // With all 49 places covered the new pin goes on top of the centre.
    return QPointF(0.5, 0.5);
}

} // namespace

void CInspectorWidget::addMapModelUrl()
{
    CBlock* block = currentBlock();
    if (!block)
        return;
    bool accepted = false;
    const QString url =
        QInputDialog::getText(this, tr("File URL"), tr("URL:"), QLineEdit::Normal, QString(), &accepted);
    // Cancelling and confirming an empty field both end here, so no point without an address is
    // added.
    if (!accepted || url.isEmpty())
        return;
    auto* command = new CMapModelCommand(block->path(), nullptr);
    command->addFile(0.5, 0.5, url);
    emit execCommand(command);
}

void CInspectorWidget::addMapModelCustomItem()
{
    CBlock* block = currentBlock();
    if (!block)
        return;
    auto* command = new CMapModelCommand(block->path(), nullptr);
    // The point starts in the centre with no key; unlike addMapModelText, no number is chosen for
    // it.
    command->addKey(0.5, 0.5, QString());
    emit execCommand(command);
}

void CInspectorWidget::addMapModelText()
{
    CBlock* block = currentBlock();
    auto* diorama = delegateOf<CDioramaDelegate>(block, CBlock::DelegateDiorama);
    // Pins are placed over the background picture, so without one there is nothing to add them to.
    if (!diorama || diorama->backgroundImage().isEmpty())
        return;
    // Pins are told apart by their keys: the smallest positive number not yet taken.
    QSet<QString> keys;
    const CGenericMapModel* points = block->processor() ? block->processor()->mapModel() : nullptr;
    for (int row = 0; points && row < points->count(); ++row)
        keys.insert(points->getData(row, CGenericMapModel::ColumnKey).toString());
    // Gaps are filled first: with keys 1, 2 and 4 the new pin gets 3. Keys are compared as text,
    // so a key such as "door" takes no number.
    int key = 1;
    while (keys.contains(QString::number(key)))
        ++key;
    const QPointF place = freePinPlace(points);
    auto* command = new CMapModelCommand(block->path(), nullptr);
    command->addKey(place.x(), place.y(), QString::number(key));
    emit execCommand(command);
}

void CInspectorWidget::whenMapViewDoubleClicked(QModelIndex index)
{
    CBlock* block = currentBlock();
    if (!block || index.column() != CGenericMapModel::ColumnFile)
        return;
    // The row is appended to the block's path, so row 2 gives the path followed by ":2". This is
    // how a request to replace the file of an existing point differs from addMapModelItem, which
    // sends the bare path to add a new one.
    const QStringList target{QStringLiteral("%1:%2").arg(block->path()).arg(index.row())};
    if (sender() == ui->delegateGalleryMapView || sender() == ui->delegateDioramaMapView)
        browse(CEditorDataProcessor::QueriedMapModelAddOrSetImage, target);
    else if (sender() == ui->delegateCustomMapView)
        browse(CEditorDataProcessor::QueriedMapModelCustomFile, target);
    else if (sender() == ui->delegateVideoMapView)
        browse(CEditorDataProcessor::QueriedDelegateVideoFile, target);
    else
        qCDebug(lcEditorInspector) << Q_FUNC_INFO << "Unexpected call";
}

void CInspectorWidget::whenMapViewClicked(QModelIndex index)
{
    CBlock* block = currentBlock();
    if (!block)
        return;
    // Previewing an item is no edit: the live view follows without an undo step.
    if (sender() == ui->delegateGalleryMapView) {
        if (auto* gallery = delegateOf<CGalleryDelegate>(block, CBlock::DelegateGallery))
            gallery->setItemIndex(index.row());
    } else if (sender() == ui->delegateDioramaMapView) {
        if (auto* diorama = delegateOf<CDioramaDelegate>(block, CBlock::DelegateDiorama))
            diorama->setCurrentIndex(index.row());
    }
}

void CInspectorWidget::errorDialog()
{
    // Called through the map editor's signal, which mapModelEditor joins to this slot.
    QMessageBox::warning(this, QString(), tr("Key is not unique"), QMessageBox::Ok);
}

void CInspectorWidget::setComponentDelegateKeyChanged(bool enable)
{
    // Goes through the accessor, so the setting also holds when it arrives before any map view has
    // been set up.
    mapModelEditor()->setEnableKeyChange(enable);
}

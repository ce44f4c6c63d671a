/*
 * Carries a block's main content from one widget kind to another through a table of paired
 * functions. The reader of a rule runs first, while the block still has its old content, and turns
 * that content into a list of strings; the writer gets the same list once the block has its new
 * kind. Gallery pictures are map points of the block's processor, while the other kinds keep their
 * content in the delegate. The meaning of a list position is therefore a contract between the
 * reader and the writer of one row, and changing one side means changing the other.
 */
#include "CTransformCarryTable.h"

#include "CAnimationDelegate.h"
#include "CAppPaths.h"
#include "CArticleDelegate.h"
#include "CBlockProcessor.h"
#include "CControlsDelegate.h"
#include "CDioramaDelegate.h"
#include "CGenericMapModel.h"
#include "COrientedImage.h"
#include "CWebDelegate.h"
#include "CYouTubeDelegate.h"

#include <QSize>

namespace {
constexpr QChar kLineFeed = QLatin1Char('\n');

// Null for a missing block, a missing delegate or a delegate of another class. Each reader and
// writer that uses it tests the result, so a rule applied to the wrong kind reads an empty list or
// writes nothing.
template <typename T> T* content(const CBlock* block)
{
    return block ? qobject_cast<T*>(block->delegate()) : nullptr;
}

// A const block still gives a model that can be changed, which is why addPoint() and clearPoints()
// share this lookup with the readers.
CGenericMapModel* points(const CBlock* block)
{
    return block && block->processor() ? block->processor()->mapModel() : nullptr;
}

// Without a model the result is an empty string, which has the same effect as a point without a
// file.
QString pointFile(const CBlock* block, int row)
{
    const CGenericMapModel* model = points(block);
    return model ? model->getData(row, CGenericMapModel::ColumnFile).toString() : QString();
}

void addPoint(CBlock* block, const QString& file)
{
    if (CGenericMapModel* model = points(block))
        model->addData(0.0, 0.0, QString(), QString(), file);
}

void clearPoints(CBlock* block)
{
    if (CGenericMapModel* model = points(block))
        model->clearModel();
}

// Readers -------------------------------------------------------------------------------

QStringList firstTwoPointFiles(const CBlock* block) { return {pointFile(block, 0), pointFile(block, 1)}; }

QStringList firstPointFile(const CBlock* block) { return {pointFile(block, 0)}; }

// One entry per point in row order, empty names included, so list positions match the rows.
// Without a model the loop never starts and the list stays empty.
QStringList everyPointFile(const CBlock* block)
{
    QStringList files;
    const CGenericMapModel* model = points(block);
    for (int row = 0; model && row < model->count(); ++row)
        files.append(pointFile(block, row));
    return files;
}

// Position 0 is the normal image and position 1 the selected one, the same order
// writeButtonImages() expects from the first two gallery points.
QStringList buttonImages(const CBlock* block)
{
    const auto* controls = content<CControlsDelegate>(block);
    return controls ? QStringList{controls->buttonImage(), controls->buttonSelectedImage()} : QStringList();
}

QStringList articleText(const CBlock* block)
{
    const auto* article = content<CArticleDelegate>(block);
    return article ? QStringList{article->text()} : QStringList();
}

QStringList controlLabel(const CBlock* block)
{
    const auto* controls = content<CControlsDelegate>(block);
    return controls ? QStringList{controls->label()} : QStringList();
}

QStringList webAddress(const CBlock* block)
{
    const auto* web = content<CWebDelegate>(block);
    return web ? QStringList{web->webUrl()} : QStringList();
}

QStringList videoAddress(const CBlock* block)
{
    const auto* video = content<CYouTubeDelegate>(block);
    return video ? QStringList{video->webVideoUrl()} : QStringList();
}

QStringList dioramaBackground(const CBlock* block)
{
    const auto* diorama = content<CDioramaDelegate>(block);
    return diorama ? QStringList{diorama->backgroundImage()} : QStringList();
}

// The text "a\n\nb" gives three entries, the middle one empty. An empty text gives one empty
// entry, not an empty list, and writeGalleryFromFrames() stops on that.
QStringList animationFrames(const CBlock* block)
{
    const auto* animation = content<CAnimationDelegate>(block);
    // Empty parts stay: each one becomes a point of its own.
    return animation ? animation->imagesList().split(kLineFeed) : QStringList();
}

// Writers -------------------------------------------------------------------------------

void writeButtonImages(const QStringList& values, CBlock* block)
{
    auto* controls = content<CControlsDelegate>(block);
    if (!controls)
        return;
    // value() returns an empty string for a position the list does not have, so a short list needs
    // no separate check. An empty name leaves the image property untouched.
    if (!values.value(0).isEmpty())
        controls->setButtonImage(values.value(0));
    if (!values.value(1).isEmpty())
        controls->setButtonSelectedImage(values.value(1));
    controls->setControlType(CEnums::ControlTypeImageButton);
    clearPoints(block);
}

// The normal image is added before the selected one. With {"", "b.png"} only one point is added,
// so no blank point stands in for the missing image.
void writeGalleryFromButtons(const QStringList& values, CBlock* block)
{
    for (int i = 0; i < 2; ++i) {
        if (!values.value(i).isEmpty())
            addPoint(block, values.value(i));
    }
}

// An empty text leaves the control type alone as well as the label.
void writeButtonLabel(const QStringList& values, CBlock* block)
{
    auto* controls = content<CControlsDelegate>(block);
    if (!controls || values.value(0).isEmpty())
        return;
    controls->setControlType(CEnums::ControlTypeButton);
    controls->setLabel(values.value(0));
}

void writeWebAddress(const QStringList& values, CBlock* block)
{
    auto* web = content<CWebDelegate>(block);
    if (web && !values.value(0).isEmpty())
        web->setWebUrl(values.value(0));
}

void writeVideoAddress(const QStringList& values, CBlock* block)
{
    auto* video = content<CYouTubeDelegate>(block);
    if (video && !values.value(0).isEmpty())
        video->setWebVideoUrl(values.value(0));
}

// Shared by three rules: a control label, a web address and a video address each arrive as the
// single value at position 0.
void writeArticleText(const QStringList& values, CBlock* block)
{
    auto* article = content<CArticleDelegate>(block);
    if (article && !values.value(0).isEmpty())
        article->setText(values.value(0));
}

// All checks come before the first write, so a failed one leaves both the diorama and the gallery
// points as they were.
void writeDioramaBackground(const QStringList& values, CBlock* block)
{
    auto* diorama = content<CDioramaDelegate>(block);
    const QString file = values.value(0);
    if (!diorama || file.isEmpty())
        return;
    // The name is document data: it is only read inside the cache folder. A name that
    // leaves it, or an image without a size, keeps the points and writes nothing.
    const QString path = CAppPaths::resolveInCache(file);
    if (path.isEmpty())
        return;
    const QSize size = COrientedImage::size(path);
    if (!size.isValid())
        return;
    diorama->setImageWidth(size.width());
    diorama->setImageHeight(size.height());
    // The name is stored as it was carried; the resolved path serves only to measure the image.
    diorama->setBackgroundImage(file);
    clearPoints(block);
}

void writeGalleryFromBackground(const QStringList& values, CBlock* block)
{
    if (!values.value(0).isEmpty())
        addPoint(block, values.value(0));
}

// The first entry decides: when it is empty nothing is written and the points stay. Otherwise
// {"a", "", "b"} becomes "a\n\nb", which animationFrames() splits back into the same three
// entries.
void writeAnimationFrames(const QStringList& values, CBlock* block)
{
    auto* animation = content<CAnimationDelegate>(block);
    if (!animation || values.value(0).isEmpty())
        return;
    animation->setImagesList(values.join(kLineFeed));
    clearPoints(block);
}

void writeGalleryFromFrames(const QStringList& values, CBlock* block)
{
    if (values.value(0).isEmpty())
        return;
    // Empty entries after the first are added too, so every frame keeps its place in the sequence.
    for (const QString& file : values)
        addPoint(block, file);
}
} // namespace

// Built on the first call and constant afterwards, so the row pointers that find() hands out stay
// valid. Each pair of kinds appears once, and each has a row for the opposite direction.
const QVector<CTransformCarryTable::Rule>& CTransformCarryTable::rules()
{
    static const QVector<Rule> table = {
        {CBlock::DelegateGallery, CBlock::DelegateControls, firstTwoPointFiles, writeButtonImages},
        {CBlock::DelegateControls, CBlock::DelegateGallery, buttonImages, writeGalleryFromButtons},
        {CBlock::DelegateArticle, CBlock::DelegateControls, articleText, writeButtonLabel},
        {CBlock::DelegateArticle, CBlock::DelegateWeb, articleText, writeWebAddress},
        {CBlock::DelegateArticle, CBlock::DelegateYouTube, articleText, writeVideoAddress},
        {CBlock::DelegateControls, CBlock::DelegateArticle, controlLabel, writeArticleText},
        {CBlock::DelegateWeb, CBlock::DelegateArticle, webAddress, writeArticleText},
        {CBlock::DelegateYouTube, CBlock::DelegateArticle, videoAddress, writeArticleText},
        {CBlock::DelegateGallery, CBlock::DelegateDiorama, firstPointFile, writeDioramaBackground},
        {CBlock::DelegateDiorama, CBlock::DelegateGallery, dioramaBackground, writeGalleryFromBackground},
        {CBlock::DelegateGallery, CBlock::DelegateAnimation, everyPointFile, writeAnimationFrames},
        {CBlock::DelegateAnimation, CBlock::DelegateGallery, animationFrames, writeGalleryFromFrames},
    };
    return table;
}

// Direction matters, as the two ways between a pair use different rows. Web to YouTube has no row,
// for example, so the result is null and must be tested before use.
const CTransformCarryTable::Rule* CTransformCarryTable::find(CBlock::DelegateEnum from, CBlock::DelegateEnum to)
{
    for (const Rule& rule : rules()) {
        if (rule.from == from && rule.to == to)
            return &rule;
    }
    return nullptr;
}

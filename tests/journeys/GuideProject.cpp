/*
 * Builds the guide project in one pass: media files first, then the model that names them, then
 * the packed file. The table kPages drives both write(), which makes a page for each row, and
 * pageNames(), which lists the same rows, so a new row reaches both. The plain page before the
 * rows and the model pages after them are coded separately in each method, and their order has to
 * stay the same in the two. The first step that fails ends write() with false, and nothing is
 * packed.
 */
#include "GuideProject.h"
#include "EveryKindProject.h"
#include "JourneyProjectFile.h"
#include "ModelShots.h"
#include "WidgetsFixture.h"

#include <QDir>
#include <QLinearGradient>

namespace {

struct GuidePage
{
    // Serves as page title, block title and entry in pageNames().
    const char* name;
    CBlock::DelegateEnum kind;
    // The animation plays from the page's start, and the one at rest does not; the picture's
    // gallery holds one photo.
    bool autoplay;
};

// Every kind that draws without the network (web pages, videos on the web and maps go out to it).
const GuidePage kPages[] = {
    {"Text", CBlock::DelegateArticle, false},       {"Picture", CBlock::DelegateGallery, true},
    {"Gallery", CBlock::DelegateGallery, false},
    {"Audio", CBlock::DelegateAudio, false},        {"Video", CBlock::DelegateVideo, false},
    {"Animation", CBlock::DelegateAnimation, false}, {"Animation playing", CBlock::DelegateAnimation, true},
    {"Camera", CBlock::DelegateCamera, false},      {"PDF", CBlock::DelegatePdf, false},
    {"Diorama", CBlock::DelegateDiorama, false},    {"3D model", CBlock::DelegateModel3D, false},
    {"Chart", CBlock::DelegateCharts, false},       {"Table", CBlock::DelegateTable, false},
    {"Controls", CBlock::DelegateControls, false},  {"Calendar", CBlock::DelegateCalendar, false},
    {"Record", CBlock::DelegateRecord, false},      {"Component", CBlock::DelegateCustom, false},
    {"PDF viewer", CBlock::DelegatePdfViewer, false}, {"Request", CBlock::DelegateHttpRequest, false},
    {"Text variable", CBlock::DelegateVarString, false}, {"Number variable", CBlock::DelegateVarNumber, false},
    {"Switch variable", CBlock::DelegateVarBoolean, false}, {"Date variable", CBlock::DelegateVarDate, false},
    {"List variable", CBlock::DelegateVarArray, false}, {"Timer", CBlock::DelegateVarTimer, false},
    {"Purchase", CBlock::DelegatePurchase, false},
};

// The photos of the gallery and the diorama's ground, as a camera gives them: 4096 pixels square.
constexpr int kPhotoSide = 4096;
// Used for writing the files and for filling the gallery, so that photo1.webp to photo3.webp are
// both made and named. The diorama takes photo1.webp as well, so at least one is needed.
constexpr int kPhotos = 3;
constexpr int kFrames = 5;

// Draws a diagonal gradient with the number index + 1 in the middle, so that pictures of one set
// can be told apart. Hues step by 67 degrees and the far corner takes the opposite hue: index 4
// starts at 268 and ends at (268 + 180) % 360 = 88.
bool writePicture(const QString& path, const QSize& size, int index, const char* format, QString* error)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient ground(0, 0, size.width(), size.height());
    ground.setColorAt(0, QColor::fromHsv((index * 67) % 360, 120, 230));
    ground.setColorAt(1, QColor::fromHsv((index * 67 + 180) % 360, 200, 90));
    painter.fillRect(image.rect(), ground);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(size.height() / 4);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, QString::number(index + 1));
    // Painting ends before the image is read for saving.
    painter.end();
    if (image.save(path, format, 80))
        return true;
    *error = QStringLiteral("cannot write ") + path;
    return false;
}

bool writeGuideMedia(const QDir& folder, QString* error)
{
    for (int i = 0; i < kPhotos; ++i) {
        if (!writePicture(folder.filePath(QStringLiteral("photo%1.webp").arg(i + 1)), QSize(kPhotoSide, kPhotoSide), i,
                          "WEBP", error))
            return false;
    }
    for (int i = 0; i < kFrames; ++i) {
        if (!writePicture(folder.filePath(QStringLiteral("frame%1.png").arg(i + 1)), QSize(1280, 720), i, "PNG", error))
            return false;
    }
    return true;
}

// Sets a property of the block's delegate by name. QObject::setProperty returns false for a name
// the class does not declare, even though it then keeps the value as a dynamic property, so a
// misspelt name ends here as an error instead of a block that quietly lacks its setting.
bool set(CBlock* block, const char* name, const QVariant& value, QString* error)
{
    if (block->delegate()->QObject::setProperty(name, value))
        return true;
    *error = QStringLiteral("no property %1 on %2").arg(QLatin1String(name), block->title());
    return false;
}

// What a guide shows beyond the fixture's small pictures: the photos, the frames.
bool stage(CBlock* block, bool autoplay, QString* error)
{
    switch (block->delegateType()) {
    case CBlock::DelegateGallery:
        // For a gallery the flag decides the number of photos: "Picture" has it set and gets
        // photo1.webp alone, "Gallery" gets all three.
        for (int i = 0; i < (autoplay ? 1 : kPhotos); ++i)
            block->processor()->mapModel()->addData(0, 0, QString(), QStringLiteral("Photo %1").arg(i + 1),
                                                    QStringLiteral("photo%1.webp").arg(i + 1));
        return true;
    case CBlock::DelegateAnimation: {
        QStringList frames;
        for (int i = 0; i < kFrames; ++i)
            frames.append(QStringLiteral("frame%1.png").arg(i + 1));
        // The frames go in as one string with a file name on each line. If that fails, autoplay is
        // left unset and the first error stands.
        return set(block, "imagesList", frames.join(QLatin1Char('\n')), error)
               && set(block, "autoplay", autoplay, error);
    }
    case CBlock::DelegateDiorama:
        return set(block, "backgroundImage", QStringLiteral("photo1.webp"), error);
    default:
        return true;
    }
}

// Puts the new block into its page and returns it for further setup; callers do not delete it.
CBlock* addBlock(CPage* page, CBlock::DelegateEnum kind, const QString& title, const QRectF& geometry)
{
    auto* block = new CBlock(kind);
    block->setTitle(title);
    block->setGeometry(geometry);
    page->insertChild(block, -1);
    return block;
}

// Texts and plain frames (variables' blocks draw their frame and nothing in it in play).
void addPlainBlocks(CPage* page)
{
    // Rows start at 0.05, 0.35 and 0.65 of the page height and are 0.25 high, which leaves 0.05
    // between them; the last ends at 0.9.
    for (int i = 0; i < 3; ++i) {
        CBlock* text = addBlock(page, CBlock::DelegateArticle, QStringLiteral("Text %1").arg(i + 1),
                                QRectF(0.05, 0.05 + i * 0.3, 0.4, 0.25));
        WidgetsFixture::configure(text);
        addBlock(page, CBlock::DelegateVarNumber, QStringLiteral("Frame %1").arg(i + 1),
                 QRectF(0.55, 0.05 + i * 0.3, 0.4, 0.25));
    }
}

} // namespace

QStringList GuideProject::pageNames(bool models)
{
    QStringList names{QStringLiteral("Plain")};
    for (const GuidePage& page : kPages)
        names.append(QLatin1String(page.name));
    // Without models the condition fails at once and the list ends with the table's names. The
    // number counts from 1, and only the last part of the file's path is used.
    for (int i = 0; models && i < ModelShots::kAsTheyComeCount; ++i)
        names.append(QStringLiteral("Model %1 %2").arg(i + 1).arg(QFileInfo(QLatin1String(ModelShots::kAsTheyCome[i].file)).fileName()));
    return names;
}

bool GuideProject::write(const QString& folder, const QString& file, int idleTurnSeconds, QString* error, bool models)
{
    if (!QDir().mkpath(folder) || !EveryKindProject::writeMedia(folder, error) || !writeGuideMedia(QDir(folder), error))
        return false;

    JourneyProjectFile model(QStringLiteral("Museum guide"), QStringLiteral("Rows"), QStringLiteral("rows.sqlite"));
    CMagazine* magazine = model.magazine();
    // The setting counts tenths of a second: 30 seconds become 300, and 0 stays 0, no idle turn.
    magazine->setScreensaverActivationTime(idleTurnSeconds * 10);
    auto* plain = new CPage(QStringLiteral("Plain"));
    magazine->insertChild(plain, -1);
    addPlainBlocks(plain);
    for (const GuidePage& entry : kPages) {
        auto* page = new CPage(QLatin1String(entry.name));
        magazine->insertChild(page, -1);
        CBlock* block = addBlock(page, entry.kind, QLatin1String(entry.name), QRectF(0.05, 0.05, 0.9, 0.9));
        if (!WidgetsFixture::configure(block) || !stage(block, entry.autoplay, error)) {
            // A failing set() has already written its message, while configure() is given no error
            // to fill. The text has to be empty on entry, or an older message would stand in for
            // this one.
            if (error->isEmpty())
                *error = QStringLiteral("%1 cannot be set up").arg(block->title());
            return false;
        }
        // Comes after configure(), so this source is the one that stays.
        if (entry.kind == CBlock::DelegateTable)
            block->setDataSourceType(CBlock::DataSourceSql);
    }
    // Each model in a folder of its own with the files it names that are to be found.
    const QStringList names = pageNames(models);
    for (int i = 0; models && i < ModelShots::kAsTheyComeCount; ++i) {
        const QString modelFolder = QStringLiteral("model%1").arg(i + 1);
        const QString name = ModelShots::copyAsItComes(ModelShots::kAsTheyCome[i], QDir(folder).filePath(modelFolder));
        if (name.isEmpty()) {
            *error = QStringLiteral("cannot copy ") + QLatin1String(ModelShots::kAsTheyCome[i].file);
            return false;
        }
        // The model names are the last kAsTheyComeCount of the list: with 27 names before them and
        // 2 models, the first is at 29 - 2 + 0 = 27.
        auto* page = new CPage(names.at(names.size() - ModelShots::kAsTheyComeCount + i));
        magazine->insertChild(page, -1);
        CBlock* block = addBlock(page, CBlock::DelegateModel3D, page->title(), QRectF(0.05, 0.05, 0.9, 0.9));
        // The path is relative to the project folder, such as model1/ and the copied file's name.
        if (!set(block, "modelFilename", modelFolder + QLatin1Char('/') + name, error))
            return false;
    }
    return model.save(folder, file, error);
}

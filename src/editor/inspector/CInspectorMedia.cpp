/*
 * Handles the media buttons for item, page and project styles and for the page icon. Choosing a
 * file starts browse with a query kind and the target paths; clearing builds a command and hands
 * it to clearMedia with a property index. The screenshot button skips browsing: it saves a scaled
 * view to a temporary file and passes that to the data processor as the page icon.
 */
#include "CInspector.h"

#include "CAppPaths.h"
#include "CBasePropertyCommand.h"
#include "CCommandFactory.h"
#include "CEditorDataProcessor.h"
#include "CEditorUtils.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CStylePropertyCommand.h"

#include <QImage>
#include <QPixmap>
#include <QTemporaryFile>

namespace {

// An index has meaning only together with its command: 9 is the item's background media in a style
// command, but the page icon (pageIconIndex) in a base property command.
constexpr int itemBackgroundMedia = 9;
constexpr int itemMaskMedia = 19;
constexpr int itemOverlayMedia = 22;
constexpr int itemEffectMedia = 26;
constexpr int pageBackgroundMedia = 65;
constexpr int pageOverlayMedia = 67;
constexpr int splashScreen = 0;
constexpr int splashIcon = 1;
constexpr int pageIconIndex = 9;
constexpr int screenshotHeight = 400;

} // namespace

void CInspector::clearStyleMedia(int index) { clearMedia(new CStylePropertyCommand(selectedPaths()), index); }

// The command type itself addresses the project style, so no selected paths are passed.
void CInspector::clearProjectStyleMedia(int index)
{
    clearMedia(CCommandFactory::createCommand(StyleMagazinePropertyCommandType, nullptr), index);
}

void CInspector::on_stylePageItemBackgroundMedia_clicked()
{
    browse(CEditorDataProcessor::QueriedStyleBlockBackgroundMedia, selectedPaths());
}
void CInspector::on_stylePageItemMaskMedia_clicked()
{
    browse(CEditorDataProcessor::QueriedStyleBlockMaskMedia, selectedPaths());
}
void CInspector::on_stylePageItemOverlayMedia_clicked()
{
    browse(CEditorDataProcessor::QueriedStyleBlockOverlayMedia, selectedPaths());
}
void CInspector::on_stylePageItemEffectMedia_clicked()
{
    browse(CEditorDataProcessor::QueriedStyleBlockEffectMedia, selectedPaths());
}
void CInspector::on_stylePageBackgroundMedia_clicked()
{
    browse(CEditorDataProcessor::QueriedStylePageBackgroundMedia, selectedPaths());
}
void CInspector::on_stylePageOverlayMedia_clicked()
{
    browse(CEditorDataProcessor::QueriedStylePageOverlayMedia, selectedPaths());
}
// The splash request's command addresses the project style; the path only keeps the request
// from being refused as one without targets.
void CInspector::on_magazineStyleSplashScreen_clicked()
{
    if (magazine())
        browse(CEditorDataProcessor::QueriedSplashScreen, {magazine()->path()});
}
void CInspector::on_magazineStyleSplashIcon_clicked()
{
    if (magazine())
        browse(CEditorDataProcessor::QueriedSplashIcon, {magazine()->path()});
}
void CInspector::on_pageIcon_clicked()
{
    if (currentPage())
        browse(CEditorDataProcessor::QueriedPageIcon, selectedPaths());
}

void CInspector::on_stylePageItemBackgroundMediaClear_clicked() { clearStyleMedia(itemBackgroundMedia); }
void CInspector::on_stylePageItemMaskMediaClear_clicked() { clearStyleMedia(itemMaskMedia); }
void CInspector::on_stylePageItemOverlayMediaClear_clicked() { clearStyleMedia(itemOverlayMedia); }
void CInspector::on_stylePageItemEffectMediaClear_clicked() { clearStyleMedia(itemEffectMedia); }
void CInspector::on_stylePageBackgroundMediaClear_clicked() { clearStyleMedia(pageBackgroundMedia); }
void CInspector::on_stylePageOverlayMediaClear_clicked() { clearStyleMedia(pageOverlayMedia); }
void CInspector::on_magazineStyleSplashScreenClear_clicked() { clearProjectStyleMedia(splashScreen); }
void CInspector::on_magazineStyleSplashIconClear_clicked() { clearProjectStyleMedia(splashIcon); }

void CInspector::on_pageIconClear_clicked()
{
    CPage* page = currentPage();
    if (!page)
        return;
    clearMedia(new CBasePropertyCommand(page), pageIconIndex);
}

void CInspector::on_takeScreenShot_clicked()
{
    CPage* page = currentPage();
    if (!page)
        return;
    // A unique name: the request reads the file later, and two shots in one second must not
    // share one.
    QTemporaryFile file(CAppPaths::tempPath() + QStringLiteral("XXXXXX.jpg"));
    // The file has to outlive this object, since the request reads it after the method has
    // returned.
    file.setAutoRemove(false);
    // The width follows in proportion: a view of 900 by 1600 becomes 225 by 400. A failed grab
    // stays a null image and is caught below.
    const QImage shot = CEditorUtils::grabView().toImage().scaledToHeight(screenshotHeight, Qt::SmoothTransformation);
    // open() comes first, because a QTemporaryFile gets its real name and file only then, and save
    // needs the open device.
    if (!file.open() || shot.isNull() || !shot.save(&file, "JPG")) {
        // Automatic removal is off, so a failed shot has to delete its file here.
        file.remove();
        Prompt prompt;
        prompt.icon = QMessageBox::Warning;
        prompt.title = tr("Page icon");
        prompt.text = tr("The screenshot could not be saved.");
        ask(prompt);
        return;
    }
    // Closing flushes the picture to the file before it is read by name; fileName() stays valid
    // afterwards.
    file.close();
    if (CEditorDataProcessor* processor = dataProcessor())
        processor->cacheFiles(CEditorDataProcessor::QueriedPageIcon, {page->path()}, {file.fileName()});
}

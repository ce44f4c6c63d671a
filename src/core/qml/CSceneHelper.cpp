/*
 * Answers the calls the QML scenes make on the open project, mostly by casting the plain QObject
 * they pass to a document type and giving back null or an empty value when the cast fails.
 * Document objects leave through cppOwned, and the media methods ask the controller for its
 * project anew at each call, so they follow whatever project is open then. The constructor
 * registers the QML types, gives the scene's engine its image providers, connects to the
 * controller, project and magazine, and only then reads the current and master page once. From
 * there those signals keep the two page pointers up to date, and each change is announced only
 * when the pointer differs.
 */
#include "CSceneHelper.h"

#include "CAppPaths.h"
#include "CCacheFolders.h"
#include "CAudioLevels.h"
#include "CChartFill.h"
#include "CChartPlotFrame.h"
#include "CBlock.h"
#include "CBlockGroup.h"
#include "CBlockProcessor.h"
#include "CContentController.h"
#include "CGeneratedClass.h"
#include "CGenericMapModel.h"
#include "CGradientItem.h"
#include "CDownloadActions.h"
#include "CGroupActions.h"
#include "CImageDecodeSize.h"
#include "CItemInput.h"
#include "CPdfPageProvider.h"
#include "CPictureProvider.h"
#include "CPictureStore.h"
#include "CSceneRecorder.h"
#include "CTextColumnsItem.h"
#include "CWebAddress.h"
#include "CWebModule.h"
#include "CMagazine.h"
#include "COrientedImage.h"
#include "CPage.h"
#include "CPageItem.h"
#include "CPageItemActions.h"
#include "CPageItemsModel.h"
#include "CTurnBudget.h"
#include "CPageItemActions.h"
#include "CProject.h"
#include "CRatioFit.h"
#include "CSceneFrameGate.h"
#include "CModelParts.h"
#include "CModelPicture.h"
#include "CModelStore.h"
#include "CStillImage.h"
#include "CSceneItemInfo.h"
#include "CSceneItemLook.h"
#include "CSceneItemPlace.h"
#include "CSceneStartTurn.h"
#include "CScriptAdaptor.h"
#include "CStyle.h"
#include "CStyleFont.h"
#include "CStyleMagazine.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickItem>

namespace {
// Runs while the QCoreApplication is constructed, so the module is known before a scene file that
// imports it can be loaded. The constructor's own call then finds the work done.
void registerAtStart()
{
    CSceneHelper::registerTypes();
}

// An object without a parent that an invokable method returns to QML would be taken over by the
// JavaScript engine and deleted with its last reference there. The document owns these objects, so
// the ownership is set explicitly each time one is handed out. Null passes through.
QObject* cppOwned(QObject* object)
{
    if (object)
        QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    return object;
}
// A PDF the scene draws: a media file of the project by name, or a downloaded file by its path.
QString pdfPath(const CProject* project, const QString& name)
{
    // An absolute path is never looked up in the media folder; CDownloadActions alone decides what
    // it stands for. Any other name needs a project, and without one the answer is empty.
    if (QDir::isAbsolutePath(name))
        return CDownloadActions::downloadedFile(name);
    return project ? CAppPaths::resolveIn(project->mediaPath(), name) : QString();
}
} // namespace
Q_COREAPP_STARTUP_FUNCTION(registerAtStart)

CSceneHelper::CSceneHelper(CContentController* controller, QObject* parent)
    : QObject(parent), m_controller(controller), m_magazine(controller ? controller->magazine() : nullptr)
{
    registerTypes();
    // The scene's engine draws the pages of project PDF files.
    if (auto* engine = qobject_cast<QQmlEngine*>(parent)) {
        // The engine owns the provider and may call it after the controller is gone, hence the
        // QPointer. The project is asked for at each request rather than captured, so the provider
        // does not keep the folder of an earlier one.
        QPointer<CContentController> owner(controller);
        engine->addImageProvider(QStringLiteral("pdfpage"), new CPdfPageProvider([owner](const QString& name) {
            return pdfPath(owner ? owner->project() : nullptr, name);
        }));
        engine->addImageProvider(CPictureProvider::name(), new CPictureProvider);
    }
    if (m_controller)
        connect(m_controller, &CContentController::currentPathChanged, this,
                &CSceneHelper::updateCurrentPage);
    // A project is taken down and loaded as one change: while it resets, its pages come and go one
    // by one, and following each as the master page made the scene build every page's items in turn.
    if (CProject* project = m_controller ? m_controller->project() : nullptr) {
        // Kept so that updateMasterPage can ask about a reset later without going through the
        // controller.
        m_project = project;
        // The signal matters at the end of a reset too: pages that came during it left the master
        // page null, and this call is what picks up the new first page.
        connect(project, &CProject::resetInProgressChanged, this, &CSceneHelper::updateMasterPage);
        // The signal comes at both ends of a reset. The kept pictures and models are dropped at
        // the start only, so what the new project puts there while it loads is not thrown away
        // again.
        connect(project, &CProject::resetInProgressChanged, this, [](bool inProgress) {
            if (inProgress) {
                CStillImage::forgetKept();
                CModelStore::forget();
                CPictureStore::forget();
            }
        });
    }
    if (m_magazine) {
        // Adding, removing or moving pages can put another page first, which makes it the master
        // page.
        connect(m_magazine, &CBase::childrenChanged, this, &CSceneHelper::updateMasterPage);
        connect(m_magazine, &CMagazine::isDarkModeProjectChanged, this, &CSceneHelper::darkModeChanged);
    }
    // The signals tell of later changes only, so the present state has to be read once by hand.
    updateCurrentPage();
    updateMasterPage();
}

// Called at application start and by each constructor, so the flag keeps the types from being
// registered twice. The flag is a plain bool without a lock: call this from the GUI thread.
void CSceneHelper::registerTypes()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    qmlRegisterType<CPageItemsModel>("Quillora.Scene", 1, 0, "PageItemsModel");
    qmlRegisterType<CTurnBudget>("Quillora.Scene", 1, 0, "TurnBudget");
    qmlRegisterType<CSceneItemInfo>("Quillora.Scene", 1, 0, "ItemInfo");
    // Anonymous: QML can use the properties of a look it gets from another object, but cannot
    // create one by name.
    qmlRegisterAnonymousType<CSceneItemLook>("Quillora.Scene", 1);
    qmlRegisterType<CSceneItemPlace>("Quillora.Scene", 1, 0, "ItemPlace");
    qmlRegisterType<CSceneRecorder>("Quillora.Scene", 1, 0, "AudioRecorder");
    qmlRegisterType<CTextColumnsItem>("Quillora.Scene", 1, 0, "TextColumns");
    qmlRegisterType<CAudioLevels>("Quillora.Scene", 1, 0, "AudioLevels");
    qmlRegisterType<CGradientItem>("Quillora.Scene", 1, 0, "GradientFill");
    qmlRegisterType<CSceneFrameGate>("Quillora.Scene", 1, 0, "FrameGate");
    qmlRegisterType<CStillImage>("Quillora.Scene", 1, 0, "StillImage");
    qmlRegisterType<CModelParts>("Quillora.Scene", 1, 0, "ModelParts");
    qmlRegisterType<CModelPicture>("Quillora.Scene", 1, 0, "ModelPicture");
    qmlRegisterType<CItemInput>("Quillora.Scene", 1, 0, "ItemInput");
    qmlRegisterType<CRatioFit>("Quillora.Scene", 1, 0, "RatioFit");
    qmlRegisterType<CSceneStartTurn>("Quillora.Scene", 1, 0, "StartTurn");
    qmlRegisterType<CChartFill>("Quillora.Scene", 1, 0, "ChartFill");
    qmlRegisterType<CChartPlotFrame>("Quillora.Scene", 1, 0, "ChartPlotFrame");
}

QObject* CSceneHelper::magazine() const
{
    return cppOwned(m_magazine.data());
}

namespace {

// The item or something under it is maximised.
bool holdsExpanded(CBase* root)
{
    // The root is tested before what it holds. Objects that are no page items are passed on as
    // null, so isExpanded has to accept null.
    if (CPageItemActions::isExpanded(qobject_cast<CPageItem*>(root)))
        return true;
    CBase::Container<CBase*>::iterator it(root, 0);
    const CBase::Container<CBase*>::iterator end(root, -1);
    for (; it != end; ++it) {
        if (CPageItemActions::isExpanded(qobject_cast<CPageItem*>(*it)))
            return true;
    }
    return false;
}

} // namespace

// Takes for granted that something on the page is maximised: for a page's own item it answers true
// even when nothing is, so ask only while an item is expanded. Example: B in group G is maximised.
// Its neighbour A blurs, because G holds B; G itself does not, as that would blur B too. An item
// in another group H answers false, while H, standing on the page, answers true and blurs as one.
bool CSceneHelper::blursBehindExpanded(QObject* item) const
{
    auto* pageItem = qobject_cast<CPageItem*>(item);
    if (!pageItem || holdsExpanded(pageItem))
        return false;
    CBase* holder = pageItem->parentBase();
    // Starts at the holder, since the item itself was covered by holdsExpanded above. What lies
    // inside a maximised group must stay sharp at any depth.
    for (CBase* up = holder; up; up = up->parentBase()) {
        if (CPageItemActions::isExpanded(qobject_cast<CPageItem*>(up)))
            return false;
    }
    // A holder that is no page item is the page itself, or there is none, and then nothing above
    // the item could blur in its place.
    return !qobject_cast<CPageItem*>(holder) || holdsExpanded(holder);
}

void CSceneHelper::stackBefore(QQuickItem* item, QQuickItem* sibling) const
{
    // QQuickItem can only restack children of one parent and warns otherwise, so a call that comes
    // after either item was moved elsewhere does nothing.
    if (item && sibling && item != sibling && item->parentItem() == sibling->parentItem())
        item->stackBefore(sibling);
}

QObject* CSceneHelper::magazineStyle() const
{
    return m_magazine ? cppOwned(m_magazine->styleMagazine()) : nullptr;
}

QObject* CSceneHelper::currentPage() const
{
    return cppOwned(m_currentPage.data());
}

QObject* CSceneHelper::masterPage() const
{
    return cppOwned(m_masterPage.data());
}

QString CSceneHelper::readerLocale() { return QLocale::system().name(); }

QString CSceneHelper::mapTilesPath() { return CCacheFolders::mapTilesPath(); }

bool CSceneHelper::darkMode() const
{
    return m_magazine && m_magazine->isDarkModeProject();
}

void CSceneHelper::updateCurrentPage()
{
    // The current page is a static member of the controller class, so it is not read through
    // m_controller, and a helper made without a controller still picks it up once in its
    // constructor.
    CBase* page = CContentController::m_currentPage;
    if (m_currentPage == page)
        return;
    m_currentPage = page;
    emit currentPageChanged();
}

void CSceneHelper::updateMasterPage()
{
    // While the magazine is going down or the project resets, its children may still change, so
    // the page list is not asked and the master page is null until both are over.
    const bool settled = m_magazine && !m_magazine->isGoingDown() && !(m_project && m_project->isResetInProgress());
    CPage* master = settled ? m_magazine->pageAt(0) : nullptr;
    if (m_masterPage == master)
        return;
    m_masterPage = master;
    emit masterPageChanged();
}

QObject* CSceneHelper::style(QObject* object) const
{
    const auto* base = qobject_cast<const CBase*>(object);
    return base ? cppOwned(base->style()) : nullptr;
}

QObject* CSceneHelper::bodyFont(QObject* object) const
{
    const auto* base = qobject_cast<const CBase*>(object);
    // The body font is font 0 of the object's style, as in CSceneItemInfo::bodyFont; the two have
    // to stay alike.
    return base ? cppOwned(base->style()->font(0)) : nullptr;
}

QObject* CSceneHelper::content(QObject* object) const
{
    const auto* block = qobject_cast<const CBlock*>(object);
    return block ? cppOwned(block->delegate()) : nullptr;
}

QObject* CSceneHelper::scriptAdaptor(QObject* object) const
{
    // Document objects are tried first. A widget's content is a generated class and no CBase, so
    // it needs the second way, where the adaptor is found by the name it was plugged in under.
    if (const auto* base = qobject_cast<const CBase*>(object))
        return cppOwned(base->scriptAdaptor());
    // A widget content answers with the adaptor plugged into it.
    if (const auto* content = qobject_cast<const CAbstractGeneratedClass*>(object))
        return cppOwned(content->getPluggedObject(QStringLiteral("scriptAdaptor")));
    return nullptr;
}

QObject* CSceneHelper::mapModel(QObject* object) const
{
    const auto* block = qobject_cast<const CBlock*>(object);
    return block ? cppOwned(block->processor()->mapModel()) : nullptr;
}

QVariantMap CSceneHelper::groupLayout(QObject* group) const
{
    QVariantMap placements;
    const auto* blockGroup = qobject_cast<const CBlockGroup*>(group);
    QList<CPageItem*> items;
    const QVector<QPointF> offsets = CGroupActions::layoutOffsets(blockGroup, nullptr, &items);
    // The offsets and the items run in step: offset i belongs to item i. The ids become text
    // because a QVariantMap has string keys, so an item with id 42 placed halfway across is stored
    // as "42" with the point (0.5, 0).
    for (int i = 0; i < offsets.size(); ++i)
        placements.insert(QString::number(items.at(i)->id()), offsets.at(i));
    return placements;
}

QSizeF CSceneHelper::groupContentSize(QObject* group) const
{
    // One by one is the group's own size, so the content counts as filling the group exactly
    // unless the layout writes another size.
    QSizeF content(1, 1);
    CGroupActions::layoutOffsets(qobject_cast<const CBlockGroup*>(group), &content);
    return content;
}

QSizeF CSceneHelper::groupFit(QObject* group) const
{
    return CGroupActions::fittedSize(qobject_cast<const CBlockGroup*>(group));
}

QVariantMap CSceneHelper::groupNearestItem(QObject* group, double x, double y) const
{
    QPointF offset;
    const int index = CGroupActions::nearestIndex(qobject_cast<const CBlockGroup*>(group), QPointF(x, y), &offset);
    // The offset starts as (0, 0), which is also a real position, so a caller must look at the
    // index before it uses x and y.
    return {{QStringLiteral("index"), index}, {QStringLiteral("x"), offset.x()}, {QStringLiteral("y"), offset.y()}};
}

QString CSceneHelper::kindName(QObject* object) const
{
    const auto* block = qobject_cast<const CBlock*>(object);
    return block ? block->typeStrHuman() : QString();
}

bool CSceneHelper::snapshotMode(QObject* object) const
{
    const auto* block = qobject_cast<const CBlock*>(object);
    return block && block->snapshotMode();
}

QRectF CSceneHelper::expandedFrom(QObject* object) const
{
    return CPageItemActions::expandedFrom(qobject_cast<const CPageItem*>(object));
}

QString CSceneHelper::pathOf(QObject* object) const
{
    const auto* base = qobject_cast<const CBase*>(object);
    return base ? base->path() : QString();
}

QObject* CSceneHelper::objectById(quint32 id) const
{
    CProject* project = m_controller ? m_controller->project() : nullptr;
    return project ? cppOwned(project->baseById(id)) : nullptr;
}

QUrl CSceneHelper::mediaUrl(const QString& name) const
{
    if (name.isEmpty())
        return QUrl();
    // Web addresses are sorted out first, as the rest of the method takes the name for a path
    // inside the media folder. The scheme may be in any case.
    if (name.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
        name.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) {
        // Strict parsing refuses malformed addresses instead of repairing them. An address without
        // a host can still be valid to QUrl, so the host is tested separately.
        const QUrl address(name, QUrl::StrictMode);
        return address.isValid() && !address.host().isEmpty() ? address : QUrl();
    }
    CProject* project = m_controller ? m_controller->project() : nullptr;
    if (!project)
        return QUrl();
    const QString path = CAppPaths::resolveIn(project->mediaPath(), name);
    return path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path);
}

QUrl CSceneHelper::pictureUrl(const QString& name, bool keep, const QSize& size) const
{
    const QUrl file = mediaUrl(name);
    // Only local files go through the provider. A web address, or the empty URL of a refused name,
    // is handed on unchanged.
    return file.isLocalFile() ? CPictureProvider::url(file.toLocalFile(), size, keep) : file;
}

QSize CSceneHelper::decodeSize(const QString& name, qreal width, qreal height, qreal viewScale, int fillMode) const
{
    // Tiled and unscaled pictures show the file's own pixels.
    if (fillMode != CImageDecodeSize::Stretch && fillMode != CImageDecodeSize::PreserveAspectFit
        && fillMode != CImageDecodeSize::PreserveAspectCrop)
        return QSize();
    const QUrl file = mediaUrl(name);
    if (!file.isLocalFile())
        return QSize();
    // Weighed against the picture as shown, turned by its orientation as its Image turns it, and
    // handed back as stored: the Image's loader scales the stored pixels before it turns them.
    // The reader reads the header only: the picture itself is decoded by the image's own loader.
    const QString path = file.toLocalFile();
    // The cast to Fit holds because the test at the top let only its three values through. For a
    // picture stored as 4000 x 3000 and shown turned by a quarter, the sizes are weighed as 3000 x
    // 4000; a wanted 750 x 1000 then has to go back as 1000 x 750. An invalid size means no
    // reduction and is returned without being turned.
    const QSize wanted = CImageDecodeSize::forShown(COrientedImage::size(path), QSizeF(width, height), viewScale,
                                                    CImageDecodeSize::Fit(fillMode));
    return wanted.isValid() ? COrientedImage::asStored(path, wanted) : wanted;
}

QUrl CSceneHelper::videoPoster(const QString& name) const
{
    const QUrl video = mediaUrl(name);
    if (!video.isLocalFile())
        return QUrl();
    // For "clip.mp4" the still is looked for as "clip.mp4.jpeg" first, which costs a single
    // lookup. Only when that fails is the folder listed.
    const QFileInfo file(video.toLocalFile());
    const QDir folder = file.dir();
    const QString poster = file.fileName() + QStringLiteral(".jpeg");
    if (folder.exists(poster))
        return QUrl::fromLocalFile(folder.filePath(poster));
    // The still keeps the suffix as the author's file wrote it, the copy has it in lower case.
    const QString wanted = poster.toLower();
    // Finds "clip.MP4.jpeg" for "clip.mp4" on a file system that tells the cases apart. The whole
    // name is compared in lower case, not just the suffix, and the first match wins.
    const QStringList stills = folder.entryList({QStringLiteral("*.jpeg")}, QDir::Files);
    for (const QString& still : stills) {
        if (still.toLower() == wanted)
            return QUrl::fromLocalFile(folder.filePath(still));
    }
    return QUrl();
}

QUrl CSceneHelper::webMediaUrl(const QString& name) const
{
    CProject* project = m_controller ? m_controller->project() : nullptr;
    // The resolved path serves only as the test of the name. The URL carries the name itself, so
    // web content does not learn where the media folder lies.
    if (!project || name.isEmpty() || CAppPaths::resolveIn(project->mediaPath(), name).isEmpty())
        return QUrl();
    QUrl url;
    url.setScheme(QString::fromLatin1(CWebModule::mediaScheme()));
    // The path is set as plain text, not parsed, so a "#" or "?" in a file name stays part of the
    // name and is encoded instead of starting a fragment or a query.
    url.setPath(QLatin1Char('/') + name);
    return url;
}

QVariantMap CSceneHelper::webAddress(const QString& typed) const
{
    QString refusal;
    const QUrl url = CWebAddress::read(typed, &refusal);
    return {{QStringLiteral("url"), url.toString()}, {QStringLiteral("refusal"), refusal}};
}

QString CSceneHelper::serviceAddress(const QString& key) const
{
    return CAppPaths::serviceAddress(key);
}

QStringList CSceneHelper::mediaFiles(const QString& folder, const QStringList& patterns) const
{
    CProject* project = m_controller ? m_controller->project() : nullptr;
    const QString path = project ? CAppPaths::resolveIn(project->mediaPath(), folder) : QString();
    if (path.isEmpty())
        return {};
    // Gives bare file names without the folder: a caller has to put the folder in front again
    // before passing one to mediaUrl. The order is case-sensitive, so "B" comes before "a".
    return QDir(path).entryList(patterns, QDir::Files, QDir::Name);
}

bool CSceneHelper::mediaFileFits(const QString& name, qint64 maximum) const
{
    CProject* project = m_controller ? m_controller->project() : nullptr;
    const QString path = project && !name.isEmpty() ? CAppPaths::resolveIn(project->mediaPath(), name) : QString();
    const QFileInfo file(path);
    // A folder does not count as a file, and a file of exactly the maximum size still fits.
    return !path.isEmpty() && file.isFile() && file.size() <= maximum;
}

QString CSceneHelper::mediaText(const QString& name, qint64 maximum) const
{
    if (!mediaFileFits(name, maximum))
        return QString();
    // Controller and project are used without a test because mediaFileFits has just answered true,
    // which it cannot do without them. Keep that check first.
    QFile file(CAppPaths::resolveIn(m_controller->project()->mediaPath(), name));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // The read is bounded as well, since the file may have grown after its size was checked.
    return QString::fromUtf8(file.read(maximum));
}

int CSceneHelper::pdfPageCount(const QString& name) const
{
    CProject* project = m_controller ? m_controller->project() : nullptr;
    // Resolves the name by the same pdfPath as the image provider, so the count and the drawn
    // pages come from the same file.
    return CPdfPageProvider::pageCount(pdfPath(project, name));
}

QObject* CSceneHelper::webProfile()
{
    // Made when a view first asks, so scenes without web content create no profile. If none could
    // be made the pointer stays null and the next call tries again. The media folder is looked up
    // through a callback, so it is that of the project open at that moment.
    if (!m_webProfile) {
        QPointer<CContentController> controller(m_controller);
        m_webProfile = CWebModule::createSceneProfile(this, [controller] {
            CProject* project = controller ? controller->project() : nullptr;
            return project ? project->mediaPath() : QString();
        });
        if (m_webProfile)
            QQmlEngine::setObjectOwnership(m_webProfile, QQmlEngine::CppOwnership);
    }
    return m_webProfile;
}

QString CSceneHelper::color(const QString& value, bool dark) const
{
    QString result = value;
    // A value with "#" skips the lookup. The position of a name in the list of names is used in
    // the light and the dark list alike, so all three must keep one order. A project colour named
    // "red" wins over Qt's own "red"; a name the project does not have is still drawn if Qt knows
    // it. A list that is too short gives an empty string and so ends as transparent.
    if (m_magazine && !value.startsWith(QLatin1Char('#'))) {
        const CStyleMagazine* style = m_magazine->styleMagazine();
        const int index = style->getSystemColorsNames().indexOf(value);
        if (index >= 0)
            result = style->getSystemColors(dark).value(index);
    }
    // An empty or unknown value draws nothing rather than failing the binding.
    return QColor::isValidColor(result) ? result : QStringLiteral("transparent");
}

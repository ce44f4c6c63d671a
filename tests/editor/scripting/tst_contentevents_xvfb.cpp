// The events of the items' drawn views, picked in the Actions panel's model as the author picks
// them, fire when a reader causes them on the page drawn in play: the pointer on an item, a
// group or a table scrolled by a drag, a gallery's page turned, a file played to its end, a web
// page served on the loopback, a date tapped, text typed into a field. Each entry runs once
// (continuous ones, a scroll or a load's progress, at least once and no more once the gesture
// ends). The causes are the table of ViewEvents.h.

#include "../../core/LoopbackHttp.h"
#include "../../core/LoopbackTiles.h"
#include "../../core/ScriptCatalogue.h"
#include "AdaptorCall.h"
#include "CBlock.h"
#include "CBlockGroup.h"
#include "CContentController.h"
#include "CIntrospection.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CProject.h"
#include "CScriptAdaptor.h"
#include "CScriptEngine.h"
#include "CScriptsModel.h"
#include "FakeEditor.h"
#include "PanelEntry.h"
#include "TestClip.h"
#include "TestHelpers.h"
#include "ViewEvents.h"
#include "WidgetsFixture.h"

#include <QApplication>
#include <QCursor>
#include <QDate>
#include <QKeySequence>
#include <QPointer>
#include <QProcess>
#include <QQuickItem>
#include <QQuickView>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QStyleHints>
#include <QTcpServer>
#include <QtTest>
#include <QtWebEngine>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// Whether a flickable view under `root` (the root itself included) still moves; a view that
// is gone moves no more.
bool anyFlickMoving(QQuickItem* root)
{
    // A missing root counts as at rest, so a wait on a view that a page turn has destroyed ends at
    // once instead of timing out.
    if (!root)
        return false;
    // findChildren walks everything below the root but leaves out the root itself, which may be
    // the flickable, so it is put in front.
    QList<QQuickItem*> items = root->findChildren<QQuickItem*>();
    items.prepend(root);
    return std::any_of(items.cbegin(), items.cend(), [](const QQuickItem* item) {
        // The class is matched by name because QQuickFlickable is not public C++ API. Types
        // derived from it, such as ListView and GridView, match as well.
        return item->inherits("QQuickFlickable") && item->property("moving").toBool();
    });
}

// The page a source's view is left for.
constexpr int kAway = 3;

// Qt wants the web engine initialised before the application object exists. A namespace-level
// constant is initialised before main() builds the QApplication, which is why this is not done in
// initTestCase().
const bool g_webEngine = [] {
    QtWebEngine::initialize();
    return true;
}();

// A page a tap on which moves the address on to a new fragment each time.
const char kWebPage[] = "<html><body style=\"margin:0\" onclick=\"location.hash = 'tap' + Date.now()\">"
                        "<div style=\"width:100vw;height:100vh;background:#4caf50\">Tap</div></body></html>";

} // namespace

// One project, window and script engine serve every row. initTestCase() builds them, each row
// takes a cause from ViewEvents, makes one panel entry that writes a tag to the Log block, plays
// the cause's steps on the drawn view and counts the tags. settleRow() then undoes the row, so a
// new step that changes lasting state needs its undoing there.
class ContentEventsXvfbTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyDrawnViewEvent_data();
    void everyDrawnViewEvent();
    void everyViewEventIsCausedOrExplained();

private:
    bool buildPages();
    // Returns null when the parent refuses the block. The settings go to the block's delegate, not
    // to the block, so block properties such as `fixed` have to be set separately.
    CBlock* addBlock(CBase* parent, int kind, const QString& title, const QRectF& geometry,
                     const QVariantMap& settings = {});
    QRectF cell(int index, int across = 1, int down = 1) const;
    // Null while the block's page is not drawn, which showPage() uses to tell whether a page has
    // arrived or gone.
    QQuickItem* viewOf(CBase* base) const;
    QQuickItem* partOf(CBase* base, const QString& name) const;
    // Runs one step of a cause on the source's view; the test fails when it cannot.
    void step(const QString& step, CBase* source);
    // Each finger starts 60 pixels from the target's centre and travels `spread` pixels: outwards
    // when positive, inwards when negative. A spread below -60 would make the fingers cross.
    void pinch(int spread);
    void showPage(int number, CBase* source, bool shown);
    int pageOf(CBase* base) const;
    void settleRow();
    bool somethingMoves() const;
    int fired(const QString& tag) const
    {
        // The closing semicolon keeps tags apart: without it a search for "c1" would also count
        // the runs of "c12".
        return m_log->delegate()->property("string").toString().count(tag + QLatin1Char(';'));
    }
    QPoint at(double fx, double fy) const
    {
        // Steps give places as fractions of the target, so 0.5 0.5 is its middle whatever its
        // size. The target must still exist here: nothing checks the pointer.
        return m_target->mapToScene(QPointF(m_target->width() * fx, m_target->height() * fy)).toPoint();
    }

    CContentController* m_controller = nullptr;
    CProject* m_project = nullptr;
    CMagazine* m_magazine = nullptr;
    CPage* m_page = nullptr;
    // The block each entry writes its tag to. Its delegate's `string` is the only record of what
    // fired.
    CBlock* m_log = nullptr;
    // Blocks and groups by title, the names that causes use for their sources. Titles have to be
    // unique, since a second insert under the same title replaces the first.
    QHash<QString, CBase*> m_objects;
    // Runs the undo commands the panel's model emits. Without it an entry made in the model would
    // never be carried out.
    FakeEditor m_editor;
    std::unique_ptr<CScriptsModel> m_model;
    std::unique_ptr<QQuickView> m_view;
    LoopbackHttp m_server;
    LoopbackTiles m_tiles;
    // Where the steps act.
    QPointer<QQuickItem> m_target;
    // Set between a "press" step and its "release". When a row ends or fails in between,
    // settleRow() lets the button go so that the next row does not start with it down.
    bool m_pressed = false;
    QPoint m_pressPoint;
};

// Gives fractions of the parent, not pixels. Index 7 is column 1 of row 1: x is 1/6 + 0.01, about
// 0.177, y is 1/5 + 0.01 = 0.21, and the size is about 0.147 by 0.18. The row comes from an
// integer division, so index / 6 must not become a floating-point one.
QRectF ContentEventsXvfbTest::cell(int index, int across, int down) const
{
    // Six across, five down, with a margin around each.
    return QRectF((index % 6) / 6.0 + 0.01, (index / 6) / 5.0 + 0.01, across / 6.0 - 0.02, down / 5.0 - 0.02);
}

CBlock* ContentEventsXvfbTest::addBlock(CBase* parent, int kind, const QString& title, const QRectF& geometry,
                                        const QVariantMap& settings)
{
    auto* block = new CBlock(CBlock::DelegateEnum(kind));
    block->setTitle(title);
    block->setGeometry(geometry);
    // A refused block has no parent to own it, so it is deleted here.
    if (!parent->insertChild(block, -1)) {
        delete block;
        return nullptr;
    }
    for (auto it = settings.cbegin(); it != settings.cend(); ++it) {
        // The qualified call goes straight to QObject's own setProperty. That returns false for a
        // name the delegate does not declare, so a misspelt setting shows up as a warning while
        // the block is still built.
        if (!block->delegate()->QObject::setProperty(qPrintable(it.key()), it.value()))
            qWarning() << "no setting" << it.key() << "of" << title;
    }
    m_objects.insert(title, block);
    return block;
}

bool ContentEventsXvfbTest::buildPages()
{
    if (!WidgetsFixture::writeMedia(m_project))
        return false;
    // Each pair is a file name and the generated source it is made from. The clips last 1 to 1.5
    // seconds, so that playing one to its end fits well within the 15 seconds a row waits for its
    // event.
    const std::pair<const char*, const char*> media[] = {
        {"tone.ogg", "sine=frequency=440:duration=1.5"},
        {"clip.ogv", "testsrc=duration=1:size=80x60:rate=10"},
        {"clip2.ogv", "testsrc=duration=1:size=80x60:rate=10"},
    };
    for (const auto& [name, source] : media) {
        // The extension picks the codec: .ogg gets the audio one, anything else the video one.
        const QString codec = QString::fromLatin1(name).endsWith(QLatin1String(".ogg")) ? QStringLiteral("libvorbis")
                                                                                          : QStringLiteral("libtheora");
        const QString error = TestClip::writeMedia(WidgetsFixture::media(m_project, QString::fromLatin1(name)),
                                                   QString::fromLatin1(source), codec);
        if (!error.isEmpty()) {
            qWarning() << name << error;
            return false;
        }
    }
    // Forty rows give the three table blocks content to scroll through in their small cells.
    QList<QVariantList> rows;
    for (int i = 0; i < 40; ++i)
        rows.append({QStringLiteral("Row %1").arg(i), QStringLiteral("red.png")});
    QString error;
    if (!CDataTableWriter::writeFile(CAppPaths::databasesPath() + QStringLiteral("many.sqlite"),
                                     {QStringLiteral("name"), QStringLiteral("photo")}, {}, rows, &error)) {
        qWarning() << error;
        return false;
    }
    CDatabaseInfo database;
    database.name = QStringLiteral("Many");
    // The same file name is written above and passed to setDatabase() below. All three have to
    // agree.
    database.cachedFile = QStringLiteral("many.sqlite");
    CSqlActionsProcessor::instance()->registerDatabase(database, nullptr);

    // The views that load something on a page of their own, so that entering it again loads only them.
    m_page = new CPage(QStringLiteral("Events"));
    auto* loads = new CPage(QStringLiteral("Loads"));
    // The order of insertion fixes the page numbers: Master 0, Events 1, Loads 2, Away 3.
    // initTestCase() opens page 1 and kAway is 3, so a page added before these breaks both.
    if (!m_magazine->insertChild(new CPage(QStringLiteral("Master")), -1) || !m_magazine->insertChild(m_page, -1)
        || !m_magazine->insertChild(loads, -1) || !m_magazine->insertChild(new CPage(QStringLiteral("Away")), -1))
        return false;
    QString longText;
    // Eighty lines overflow the cell of the Long block, so there is text to scroll.
    for (int line = 1; line <= 80; ++line)
        longText += QStringLiteral("Line %1\n").arg(line);
    // Listening on port 0 makes the system choose a free port. Once the server is closed nobody
    // answers there, which gives BrokenWeb an address whose load fails without leaving the
    // machine.
    QTcpServer closed;
    if (!closed.listen(QHostAddress::LocalHost, 0))
        return false;
    const QString nobody = QStringLiteral("http://127.0.0.1:%1/").arg(closed.serverPort());
    closed.close();
    m_server.routes.insert("/page", LoopbackRoute{200, kWebPage, {}});
    m_server.contentTypes.insert("/page", "text/html");

    // The chain stops at the first block that cannot be added. Cells on one page must not overlap,
    // or one item would take another's pointer: the two-by-two Calendar at 20 also covers 21, 26
    // and 27, the groups further down take 24 and 25, and Log sits at 29. Cell 0 stays empty on
    // both pages, as the pointer rests there.
    const bool built =
        addBlock(m_page, 0, QStringLiteral("Pointer"), cell(7), {{"text", QStringLiteral("Touch me")}})
        && addBlock(m_page, 0, QStringLiteral("Free"), cell(8), {{"text", QStringLiteral("Drag me")}})
        && addBlock(m_page, 0, QStringLiteral("Link"), cell(9),
                    {{"text", QStringLiteral("<span style=\"font-size:40px\"><a href=\"#more\">Read more</a></span>")}})
        && addBlock(m_page, 0, QStringLiteral("Long"), cell(10), {{"text", longText}})
        && addBlock(m_page, 1, QStringLiteral("Gallery"), cell(11))
        && addBlock(m_page, 2, QStringLiteral("Audio"), cell(12), {{"audioFile", QStringLiteral("tone.ogg")}, {"autoplay", false}})
        && addBlock(m_page, 6, QStringLiteral("Video"), cell(13), {{"autoplay", false}})
        && addBlock(m_page, 6, QStringLiteral("Playlist"), cell(14), {{"autoplay", false}})
        && addBlock(m_page, 7, QStringLiteral("Animation"), cell(15),
                    {{"imagesList", QStringLiteral("red.png\ngreen.png")}, {"autoplay", false}})
        && addBlock(m_page, 10, QStringLiteral("Diorama"), cell(16))
        && addBlock(m_page, 13, QStringLiteral("Table"), cell(17), {{"tableLayoutType", 2}})
        && addBlock(m_page, 13, QStringLiteral("Chat"), cell(18), {{"tableLayoutType", 3}})
        && addBlock(m_page, 13, QStringLiteral("Strip"), cell(19),
                    {{"tableLayoutType", 1}, {"tableDelegateOrientation", int(Qt::Horizontal)}})
        && addBlock(m_page, 14, QStringLiteral("Field"), cell(1), {{"controlType", 8}, {"inputValidator", QStringLiteral("999")}})
        && addBlock(m_page, 14, QStringLiteral("Button"), cell(2),
                    {{"label", QStringLiteral("Press")}, {"buttonCheckable", true}})
        && addBlock(m_page, 14, QStringLiteral("List"), cell(3), {{"controlType", 12}, {"model", QStringLiteral("a\nb\nc")}})
        && addBlock(m_page, 14, QStringLiteral("Box"), cell(4),
                    {{"controlType", 13}, {"label", QStringLiteral("Sure?")}, {"okButton", true}, {"cancelButton", true}})
        && addBlock(m_page, 15, QStringLiteral("Calendar"), cell(20, 2, 2), {{"allowInterval", true}})
        && addBlock(loads, 18, QStringLiteral("Pdf"), cell(7), {{"pdfFile", QStringLiteral("doc.pdf")}})
        && addBlock(loads, 18, QStringLiteral("BrokenPdf"), cell(8), {{"pdfFile", QStringLiteral("broken.pdf")}})
        && addBlock(loads, 3, QStringLiteral("Web"), cell(9), {{"webUrl", m_server.url(QStringLiteral("/page"))}})
        && addBlock(loads, 3, QStringLiteral("BrokenWeb"), cell(10), {{"webUrl", nobody}})
        && addBlock(loads, 5, QStringLiteral("Map"), cell(13), {{"zoom", 1}, {"lat", 10.0}, {"lng", 10.0}})
        && addBlock(loads, 7, QStringLiteral("Autoplay"), cell(14),
                    {{"imagesList", QStringLiteral("red.png\ngreen.png")}, {"autoplay", true}, {"loop", 1}})
        && (m_log = addBlock(m_page, 20, QStringLiteral("Log"), cell(29)));
    if (!built)
        return false;
    // Free may be dragged about in play while Pointer stays put, so a press and move on Pointer
    // cannot shift it.
    m_objects.value(QStringLiteral("Pointer"))->setProperty("fixed", true);
    m_objects.value(QStringLiteral("Free"))->setProperty("fixed", false);
    auto* gallery = static_cast<CBlock*>(m_objects.value(QStringLiteral("Gallery")));
    auto* diorama = static_cast<CBlock*>(m_objects.value(QStringLiteral("Diorama")));
    if (!WidgetsFixture::configure(gallery) || !WidgetsFixture::configure(diorama))
        return false;
    for (const char* name : {"Table", "Chat", "Strip"})
        static_cast<CBlock*>(m_objects.value(QLatin1String(name)))->setDatabase(QStringLiteral("many.sqlite"));
    static_cast<CBlock*>(m_objects.value(QStringLiteral("Video")))->processor()->mapModel()->addData(0, 0, QString(), QString(), QStringLiteral("clip.ogv"));
    CBlock* playlist = static_cast<CBlock*>(m_objects.value(QStringLiteral("Playlist")));
    // Two clips, where Video has one, so that the playlist has another item to move to.
    playlist->processor()->mapModel()->addData(0, 0, QString(), QString(), QStringLiteral("clip.ogv"));
    playlist->processor()->mapModel()->addData(0, 0, QString(), QString(), QStringLiteral("clip2.ogv"));

    // Two laid-out groups of four cells, half a group each: one scrolls down, one across.
    const std::pair<const char*, Qt::Orientation> groups[] = {{"Column", Qt::Vertical}, {"Row", Qt::Horizontal}};
    // The groups take cells 24 and 25, the first two of the bottom row.
    int place = 24;
    for (const auto& [title, orientation] : groups) {
        auto* group = new CBlockGroup();
        group->setTitle(QLatin1String(title));
        group->setGeometry(cell(place++));
        group->setProperty("groupLayout", 1);
        group->setProperty("layoutOrientation", int(orientation));
        group->setProperty("layoutSnap", true);
        if (!m_page->insertChild(group, -1)) {
            delete group;
            return false;
        }
        m_objects.insert(QLatin1String(title), group);
        // Sizes are fractions of the group. Four cells of half its height add up to 4 x 0.5 = 2
        // group heights, so Column has one full height to scroll, and Row likewise in width.
        const QRectF half = orientation == Qt::Vertical ? QRectF(0, 0, 1, 0.5) : QRectF(0, 0, 0.5, 1);
        for (int i = 1; i <= 4; ++i) {
            // Gives Column1 to Column4 and Row1 to Row4, which addBlock() also records, so a cause
            // can name a single cell as its source.
            const QString name = QLatin1String(title) + QString::number(i);
            if (!addBlock(group, 0, name, half, {{"text", name}}))
                return false;
        }
    }
    return true;
}

void ContentEventsXvfbTest::initTestCase()
{
    QVERIFY(g_webEngine);
    // The recorder has to be in place before the engine runs, because each row searches its
    // messages for a "no event" complaint.
    MessageRecorder::install(false);
    CIntrospection::registerMetaTypes();
    QCOMPARE(CContentController::init(CContentController::Player, qApp, nullptr), 0);
    m_controller = CContentController::m_instance;
    m_project = m_controller->project();
    m_magazine = m_project->magazine();
    QVERIFY(m_server.isListening());
    // Set before any page is drawn, so that the Map block takes its tiles from the loopback server
    // when it loads.
    qputenv("QUILLORA_SERVICE_MAPTILES", m_tiles.url().toUtf8());
    QVERIFY(buildPages());
    CMagazine* magazine = m_magazine;
    // The lambdas hold a local copy of the magazine pointer, not `this`, so they do not depend on
    // the test object.
    m_controller->setPageSource([magazine](int i) { return static_cast<CBase*>(magazine->pageAtAbs(i)); },
                                [magazine] { return magazine->pageCountAbs(); });

    m_view = std::make_unique<QQuickView>(m_controller->qmlEngine(), nullptr);
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    m_view->resize(1200, 900);
    m_view->setSource(QUrl(QStringLiteral("qrc:/qml/viewer.qml")));
    // A qrc source loads synchronously, so anything but Ready here is an error in the QML and not
    // a matter of waiting.
    QCOMPARE(m_view->status(), QQuickView::Ready);
    CContentController::setView(m_view.get());
    m_view->show();
    // Synthetic pointer and key events need a window that is really on the display.
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    // The display's own pointer rests off every item: only the test's pointer moves over them.
    QCursor::setPos(m_view->mapToGlobal(QPoint(2, 2)));
    m_project->scriptEngine()->rebuild();
    showPage(1, m_objects.value(QStringLiteral("Pointer")), true);
    // A failed check inside showPage() returns only from showPage(), so the caller has to look at
    // the result itself. The same holds after each call of showPage() or step().
    if (QTest::currentTestFailed())
        return;

    m_model = std::make_unique<CScriptsModel>();
    connect(m_model.get(), &CScriptsModel::execCommand, this, [this](CUndoCommand* command) { m_editor.execCommand(command); });
    m_model->setMagazine(m_magazine);
}

void ContentEventsXvfbTest::cleanupTestCase()
{
    // The model goes while the project it shows still stands, and the controller forgets the view
    // before the view is destroyed, so that it never holds a dangling pointer.
    m_model.reset();
    CContentController::setView(nullptr);
    m_view.reset();
}

QQuickItem* ContentEventsXvfbTest::viewOf(CBase* base) const
{
    // The drawn item is found by an object name made from the block's id: id 12 is looked up as
    // "pageItem_12".
    return TestHelpers::findItem(m_view->rootObject(), QStringLiteral("pageItem_%1").arg(base->id()));
}

QQuickItem* ContentEventsXvfbTest::partOf(CBase* base, const QString& name) const
{
    QQuickItem* view = viewOf(base);
    // A plain name is looked up as an object name. With the "text:" prefix, which is the five
    // characters cut off below, the part is the one showing that text: "text:Press" finds the
    // label reading "Press".
    if (!view || !name.startsWith(QLatin1String("text:")))
        return TestHelpers::findItem(view, name);
    const QString text = name.mid(5);
    // Depth first through the visual children, and the first visible match wins. The function is
    // held in a std::function because it has to call itself.
    std::function<QQuickItem*(QQuickItem*)> find = [&find, &text](QQuickItem* item) -> QQuickItem* {
        if (item->isVisible() && item->property("text").toString() == text)
            return item;
        const QList<QQuickItem*> children = item->childItems();
        for (QQuickItem* child : children) {
            if (QQuickItem* found = find(child))
                return found;
        }
        return nullptr;
    };
    return find(view);
}

int ContentEventsXvfbTest::pageOf(CBase* base) const
{
    // A cell of a group needs more than one step up: Column1, then Column, then the page. If no
    // page is found the base ends up null, the loop below does not run and the result is -1.
    while (base && !qobject_cast<CPage*>(base))
        base = base->parentBase();
    for (int number = 0; base && number < m_magazine->pageCountAbs(); ++number) {
        if (m_magazine->pageAtAbs(number) == base)
            return number;
    }
    return -1;
}

// The page shown (or left) until the source's view stands (or is gone), its heavy views loaded.
void ContentEventsXvfbTest::showPage(int number, CBase* source, bool shown)
{
    m_controller->setCurrentPageNumber(number, false);
    // On leaving, the source's view must really be gone. Otherwise a later "enter" could find the
    // old view still standing and go on before anything had been loaded again.
    if (!shown) {
        QTRY_VERIFY_WITH_TIMEOUT(!viewOf(source), 15000);
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(viewOf(source), 15000);
    // The view stands before its heavy content has arrived, so steps that aim at that content have
    // to wait for the busy frames to clear too.
    QTRY_COMPARE_WITH_TIMEOUT(TestHelpers::busyFrames(m_view->rootObject()), 0, 30000);
}

void ContentEventsXvfbTest::pinch(int spread)
{
    // Static, so that the touch device is registered once however many rows pinch.
    static QTouchDevice* const touchscreen = QTest::createTouchDevice();
    const QPoint centre = at(0.5, 0.5);
    const int reach = 60;
    QWindow* window = m_view.get();
    // Both points go into one touch event, which is sent when the temporary sequence object is
    // destroyed at the end of the statement.
    QTest::touchEvent(window, touchscreen).press(0, centre - QPoint(reach, 0), window).press(1, centre + QPoint(reach, 0), window);
    for (int i = 1; i <= 8; ++i) {
        // With a spread of 40 the fingers stand 65, 70 and so on up to 100 pixels from the centre.
        // With -40 they close in from 55 to 20.
        const int x = reach + spread * i / 8;
        QTest::touchEvent(window, touchscreen).move(0, centre - QPoint(x, 0), window).move(1, centre + QPoint(x, 0), window);
        // At a finger's pace: the window delivers each move rather than one merged jump.
        QTest::qWait(10);
    }
    // The same distance as the last move, so the release itself adds no jump.
    const int end = reach + spread;
    QTest::touchEvent(window, touchscreen).release(0, centre - QPoint(end, 0), window).release(1, centre + QPoint(end, 0), window);
}

void ContentEventsXvfbTest::step(const QString& text, CBase* source)
{
    // A step is a verb and its arguments, split at single spaces: "drag 0.5 0.8 0.5 0.2" goes from
    // the lower to the upper part of the target.
    const QStringList words = text.split(QLatin1Char(' '));
    const QString& verb = words.first();
    // A missing argument reads as 0, because value() gives an empty string past the end. A
    // forgotten coordinate therefore means the left or top edge and raises no error.
    const auto number = [&words](int i) { return words.value(i).toDouble(); };
    QWindow* window = m_view.get();
    if (verb == QLatin1String("on")) {
        const QString name = words.mid(1).join(QLatin1Char(' '));
        // The part is looked up afresh on each try, since it may be created late or replaced while
        // the view loads. A part without width is not accepted, because a point inside it could
        // not be aimed at.
        QTRY_VERIFY2_WITH_TIMEOUT(partOf(source, name) && partOf(source, name)->isVisible()
                                      && partOf(source, name)->width() > 0,
                                  qPrintable(QStringLiteral("no part %1 shows").arg(name)), 15000);
        m_target = partOf(source, name);
    } else if (verb == QLatin1String("over") || verb == QLatin1String("move")) {
        // Both verbs do the same thing. After a "press" the button is still down, so the move acts
        // as a drag.
        QTest::mouseMove(window, at(number(1), number(2)));
    } else if (verb == QLatin1String("out")) {
        // This point lies in cell 0, which no block takes, so the pointer leaves whatever it was
        // over.
        QTest::mouseMove(window, QPoint(2, 2));
    } else if (verb == QLatin1String("press")) {
        // Kept so that settleRow() can release at the same place if the row stops before its
        // "release".
        m_pressPoint = at(number(1), number(2));
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, m_pressPoint);
        m_pressed = true;
    } else if (verb == QLatin1String("release")) {
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at(number(1), number(2)));
        m_pressed = false;
    } else if (verb == QLatin1String("click")) {
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at(number(1), number(2)));
    } else if (verb == QLatin1String("doubleclick")) {
        QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, at(number(1), number(2)));
    } else if (verb == QLatin1String("hold")) {
        // The hold is a time the pointer rests: nothing else tells when it has passed.
        QTest::qWait(QGuiApplication::styleHints()->mousePressAndHoldInterval() + 200);
    } else if (verb == QLatin1String("drag")) {
        // Six moves 16 ms apart instead of one jump, so that the view sees a drag pass its
        // threshold and follow. For a path 60 pixels up, the moves land 10, 20 and so on up to 60
        // pixels from the start.
        const QPoint from = at(number(1), number(2));
        const QPoint to = at(number(3), number(4));
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
        for (int i = 1; i <= 6; ++i)
            QTest::mouseMove(window, from + (to - from) * i / 6, 16);
        // A rest before the release: no flick carries the content on.
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, to, 200);
    } else if (verb == QLatin1String("pinch")) {
        pinch(words.value(1).toInt());
    } else if (verb == QLatin1String("type")) {
        // Key by key, as typed: the test library types whole strings into widgets only.
        for (const QChar c : words.mid(1).join(QLatin1Char(' ')))
            QTest::keyClick(window, c.toLatin1());
    } else if (verb == QLatin1String("key")) {
        // The step names one plain key, such as "Return". keyClick() is given no modifiers, so
        // shortcuts with Ctrl or Shift do not belong here.
        const QKeySequence key = QKeySequence::fromString(words.value(1));
        QTest::keyClick(window, Qt::Key(key[0]));
    } else if (verb == QLatin1String("until")) {
        // Written as "until property value", and the value may contain spaces. Both sides are
        // compared as text, so a boolean is waited for as "true" or "false". A target that has
        // gone reads as an empty string.
        const QByteArray property = words.value(1).toLatin1();
        const QString value = words.mid(2).join(QLatin1Char(' '));
        QTRY_COMPARE_WITH_TIMEOUT(m_target ? m_target->property(property).toString() : QString(), value, 15000);
    } else if (verb == QLatin1String("leave")) {
        showPage(kAway, source, false);
    } else if (verb == QLatin1String("enter")) {
        showPage(pageOf(source), source, true);
    } else if (verb == QLatin1String("reenter")) {
        showPage(kAway, source, false);
        // Entering is skipped when the view never went away, so the first failure is the one
        // reported.
        if (!QTest::currentTestFailed())
            showPage(pageOf(source), source, true);
    } else if (verb == QLatin1String("act")) {
        // Written as "act title action arguments". It acts on any block by its title, which need
        // not be the row's source, so one item can be made to cause an event in another.
        auto* block = qobject_cast<CBlock*>(m_objects.value(words.value(1)));
        QVERIFY2(block, qPrintable(text));
        const QByteArray action = words.value(2).toLatin1();
        // The arguments are handed over as strings, whatever type the action takes.
        QVariantList values;
        for (const QString& value : words.mid(3))
            values.append(value);
        QObject* content = block->delegate()->getPluggedObject(QStringLiteral("scriptAdaptor"));
        // The content's own adaptor is asked first. The block's adaptor is tried when there is no
        // such adaptor or when it could not run the action, and the step fails only if both fall
        // through.
        QVERIFY2((content && AdaptorCall::invoke(content, action.constData(), values))
                     || AdaptorCall::invoke(block->scriptAdaptor(), action.constData(), values),
                 qPrintable(text));
    } else {
        // A misspelt verb fails the row. Passing over it would leave a cause half played.
        QFAIL(qPrintable(QStringLiteral("unknown step %1").arg(text)));
    }
}

void ContentEventsXvfbTest::everyDrawnViewEvent_data()
{
    // Rows carry only an index into the table of causes, and the same index later makes the row's
    // tag.
    QTest::addColumn<int>("index");
    const std::vector<ViewEvents::Cause>& causes = ViewEvents::drawnCauses();
    for (int i = 0; i < int(causes.size()); ++i) {
        const ViewEvents::Cause& cause = causes.at(i);
        QTest::newRow(qPrintable(QStringLiteral("%1: %2 of %3").arg(QLatin1String(cause.kind),
                                                                   QLatin1String(cause.event), QLatin1String(cause.source))))
            << i;
    }
}

void ContentEventsXvfbTest::everyDrawnViewEvent()
{
    QFETCH(int, index);
    const ViewEvents::Cause& cause = ViewEvents::drawnCauses().at(index);
    CBase* source = m_objects.value(QLatin1String(cause.source));
    QVERIFY(source);
    // The entry is made from the catalogue's row, found by section and name together.
    const QList<CatalogueRow> rows = readCatalogueRows("events.tsv", false);
    const auto row = std::find_if(rows.cbegin(), rows.cend(), [&cause](const CatalogueRow& r) {
        return r.section == cause.section && r.name == QLatin1String(cause.event);
    });
    QVERIFY2(row != rows.cend(), "no such event in the catalogue");
    // Set up before the row changes anything, so every way out from here on, failed checks
    // included, puts the page back for the next row.
    const auto cleanup = qScopeGuard([this] { settleRow(); });
    // The page is turned only when the source is not drawn already.
    if (!viewOf(source))
        showPage(pageOf(source), source, true);
    if (QTest::currentTestFailed())
        return;

    const QString tag = QStringLiteral("c%1").arg(index);
    // The log is emptied before the entry exists, so whatever it holds later was written during
    // this row.
    m_log->delegate()->setProperty("string", QString());
    MessageRecorder::messages().clear();
    QVERIFY2(PanelEntry::make(m_model.get(), source, *row, QStringLiteral("Log"), tag) >= 0,
             "the entry could not be made in the panel's model");
    CScriptEngine* engine = m_project->scriptEngine();
    // Rebuilding lets the engine take up the new entry. A "no event" message at this point means
    // the entry names an event the engine cannot find, and that is reported now, not as a timeout
    // after the steps.
    engine->rebuild();
    for (const QString& message : qAsConst(MessageRecorder::messages()))
        QVERIFY2(!message.contains(QLatin1String("no event")), qPrintable(message));

    // Steps act on the whole view until an "on" step narrows them to a part of it.
    m_target = viewOf(source);
    QVERIFY(m_target);
    // Calendar steps have to name a day in the month being shown, so the current month replaces
    // {month} as year and month, such as a day ending in "-15" after it.
    const QString month = QDate::currentDate().toString(QStringLiteral("yyyy-MM"));
    // Steps are parted by a semicolon and a space, so no step's own text may contain that pair.
    const QStringList steps = QString::fromUtf8(cause.steps).replace(QLatin1String("{month}"), month).split(QStringLiteral("; "));
    for (const QString& one : steps) {
        step(one, source);
        if (QTest::currentTestFailed())
            return;
    }
    if (cause.continuous) {
        // One gesture may run a continuous event many times, so only a first run is asked for
        // here. That the runs stop is checked below by comparing two counts 300 ms apart.
        QTRY_VERIFY_WITH_TIMEOUT(fired(tag) >= 1, 15000);
        // The gesture has ended once nothing under the view moves: a flick glides on frame by
        // frame, and a busy machine spaces the frames out. A laid-out group is no flickable: it
        // glides to rest by an animation of its own and says so by its `moving`, which holds
        // until that glide is over. Its last runs come within a moment, then none.
        QTRY_VERIFY_WITH_TIMEOUT(!anyFlickMoving(m_target) && !source->property("moving").toBool(), 15000);
        QTest::qWait(400);
        const int runs = fired(tag);
        QTest::qWait(300);
        QCOMPARE(fired(tag), runs);
    } else {
        // The wait ends as soon as the count reads 1, which alone would miss a repeat arriving
        // just after.
        QTRY_COMPARE_WITH_TIMEOUT(fired(tag), 1, 15000);
        // Nothing of this cause runs the entry again (a second press, a second load).
        QTest::qWait(300);
        QCOMPARE(fired(tag), 1);
    }
}

// Between rows: the entry goes, the pointer lets go, and what a cause changed for the run is as
// it was, so that each row starts from the page as it opened.
void ContentEventsXvfbTest::settleRow()
{
    // The panel lets go of the source first, so it shows no entries while they are being removed.
    m_model->setBase(nullptr);
    for (CBase* base : qAsConst(m_objects)) {
        // Asks only for adaptors that already exist. Blocks that never had one have no entries to
        // remove, and none is created for them.
        CScriptAdaptor* adaptor = base->scriptAdaptorIfMade();
        // A copy of the list, since removeEntry() changes the adaptor's own entries while the loop
        // runs.
        const QList<CScriptEntry> entries = adaptor ? adaptor->entries() : QList<CScriptEntry>();
        for (const CScriptEntry& entry : entries)
            adaptor->removeEntry(entry);
    }
    // The commands kept for undo belong to entries that are now gone, so they go too.
    m_editor.stack.clear();
    // The engine drops the removed entries before the pointer and the resets below cause further
    // events, so none of those is written to the log.
    m_project->scriptEngine()->rebuild();
    if (m_pressed)
        QTest::mouseRelease(m_view.get(), Qt::LeftButton, Qt::NoModifier, m_pressPoint);
    m_pressed = false;
    QTest::mouseMove(m_view.get(), QPoint(2, 2));
    // A row's glide or flick may outlast its checks on a slow machine: its stop comes now, with
    // no entry left, and not inside the next row.
    QTRY_VERIFY_WITH_TIMEOUT(!somethingMoves(), 15000);
    // Keys go to the item with focus, so a field left focused would receive what a later row
    // types.
    if (QQuickItem* focused = m_view->activeFocusItem())
        focused->setFocus(false);
    // A free item dragged in play stays where it was dropped for the run.
    if (QQuickItem* free = viewOf(m_objects.value(QStringLiteral("Free")))) {
        free->setProperty("dragX", 0);
        free->setProperty("dragY", 0);
    }
    // Only a shown view plays or scrolls; the others are as they opened.
    const std::pair<const char*, const char*> resets[] = {{"Audio", "actionStop"},    {"Video", "actionStop"},
                                                          {"Playlist", "actionStop"}, {"Animation", "actionStop"},
                                                          {"Long", "actionScrollTop"}};
    for (const auto& [title, action] : resets) {
        auto* block = static_cast<CBlock*>(m_objects.value(QLatin1String(title)));
        // An undrawn block is passed over.
        if (viewOf(block))
            AdaptorCall::invoke(block->delegate()->getPluggedObject(QStringLiteral("scriptAdaptor")), action, {});
    }
    const std::pair<const char*, std::pair<const char*, QVariant>> values[] = {
        {"Gallery", {"itemIndex", 0}}, {"Playlist", {"itemIndex", 0}}, {"Field", {"text", QString()}},
        {"Button", {"checked", false}},
    };
    // These values live on the delegates and not on the drawn views, so they are put back whether
    // or not the page is shown.
    for (const auto& [title, value] : values)
        static_cast<CBlock*>(m_objects.value(QLatin1String(title)))->delegate()->QObject::setProperty(value.first, value.second);
    for (const char* title : {"Column", "Row"}) {
        CBase* group = m_objects.value(QLatin1String(title));
        // A drag or snap leaves the group scrolled and another cell current, and a cause may have
        // hidden a cell. All three are put back, since steps aim at fixed fractions of the group.
        group->setProperty("contentX", 0);
        group->setProperty("contentY", 0);
        group->setProperty("currentGroupIndex", 0);
        for (CBase* child : group->children())
            child->setProperty("visible", true);
    }
}

// Looks at the whole window, where the row's own check looks only at its target. The two groups
// are asked by title because they are not flickables and the search below would miss them.
bool ContentEventsXvfbTest::somethingMoves() const
{
    for (const char* title : {"Column", "Row"}) {
        if (m_objects.value(QLatin1String(title))->property("moving").toBool())
            return true;
    }
    const QList<QQuickItem*> items = m_view->contentItem()->findChildren<QQuickItem*>();
    return std::any_of(items.cbegin(), items.cend(), [](const QQuickItem* item) {
        return item->inherits("QQuickFlickable") && item->property("moving").toBool();
    });
}

// Every event a drawn view raises is caused through it here, or has its reason.
void ContentEventsXvfbTest::everyViewEventIsCausedOrExplained()
{
    // Checked both ways: each cause must name an event that the catalogue has, and each content
    // event of the catalogue must have a cause or a reason.
    const QList<CatalogueRow> rows = readCatalogueRows("events.tsv", false);
    for (const ViewEvents::Cause& cause : ViewEvents::drawnCauses()) {
        // The key is the section number, a space and the event's name. The table of reasons must
        // spell its keys the same way.
        const QString key = QStringLiteral("%1 %2").arg(cause.section).arg(QLatin1String(cause.event));
        QVERIFY2(std::any_of(rows.cbegin(), rows.cend(),
                             [&cause](const CatalogueRow& r) {
                                 return r.section == cause.section && r.name == QLatin1String(cause.event);
                             }),
                 qPrintable(key));
        // An event that has gained a cause must lose its reason, so the two tables cannot
        // contradict each other.
        QVERIFY2(!ViewEvents::notDrawnReasons().contains(key), qPrintable(key + QStringLiteral(" is caused and explained")));
    }
    // The content sections: every row caused or explained.
    for (const CatalogueRow& row : rows) {
        // Keeps the rows of sub-object 4 in sections 7 to 21 and in section 30: section 21 is
        // checked, 22 is not. A new section outside these numbers goes unchecked until the range
        // is widened.
        if (row.subObject != 4 || row.section < 7 || row.section > 30 || (row.section >= 22 && row.section <= 29))
            continue;
        const QString key = QStringLiteral("%1 %2").arg(row.section).arg(row.name);
        QVERIFY2(ViewEvents::drawn(row.section, row.name) || ViewEvents::notDrawnReasons().contains(key),
                 qPrintable(key));
    }
}

int main(int argc, char** argv)
{
    // The application comes before the test object, whose members include loopback servers that
    // need it. Being declared first, it is also destroyed last.
    QApplication app(argc, argv);
    ContentEventsXvfbTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_contentevents_xvfb.moc"

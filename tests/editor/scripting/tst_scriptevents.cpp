// Every event of the catalogue, picked in the Actions panel's model as the author picks it,
// reaches the engine: the entry binds to the part that raises the event and runs once when
// the event comes. Events a test can cause here are caused (a key, a pointer, a page opened,
// a value set, a timer tick, a request answered on the loopback); the others are raised by
// their part, with the reason they cannot be caused here.

#include "../../core/LoopbackHttp.h"
#include "../../core/ScriptCatalogue.h"
#include "AdaptorCall.h"
#include "PanelEntry.h"
#include "ViewEvents.h"
#include "CBlock.h"
#include "CBlockGroup.h"
#include "CContentController.h"
#include "CGeneratedClass.h"
#include "CIntrospection.h"
#include "CLiveEvents.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CProject.h"
#include "CScriptAdaptor.h"
#include "CScriptEngine.h"
#include "CScriptsModel.h"
#include "FakeEditor.h"
#include "ItemModelExtensions.h"
#include "WidgetsFixture.h"

#include <QKeyEvent>
#include <QResizeEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QQuickView>
#include <QStandardPaths>
#include <QTcpServer>
#include <QtTest>

#include <functional>

namespace {

using Row = CatalogueRow;

// The events raised by something this program cannot do, each with its reason.
const QHash<QString, QString>& notCausedHere()
{
    // The table is built on the first call by the lambda and kept for the run, so the returned
    // reference stays valid. It takes two kinds of key: a bare event name, which covers that name
    // in whatever section it appears, and "section name", which covers a single row. reasonFor
    // looks for the second kind first.
    static const QHash<QString, QString> reasons = [] {
        QHash<QString, QString> all;
        const QString mobile = QStringLiteral("a phone's system service (no such service on a desktop)");
        for (const char* name : {"eventAndroidBackPressed", "eventSensor", "eventIncomingContact",
                                 "eventPushNotification", "eventShareFileFinished"})
            all.insert(QLatin1String(name), mobile);
        const QString firebase = QStringLiteral("the Firebase service (no account here)");
        for (const char* name : {"eventFirebaseAuthSignedChanged", "eventFirebaseAuthSignedIn",
                                 "eventFirebaseAuthSignedOut", "eventFirebaseAuthPhoneCode",
                                 "eventFirebaseAuthEmailSent", "eventFirebaseAuthEmailReset",
                                 "eventFirebaseAuthProfileUpdated", "eventFirebaseAuthError",
                                 "eventFirebaseStorageUploaded", "eventFirebaseStorageError"})
            all.insert(QLatin1String(name), firebase);
        const QString store = QStringLiteral("an app store (no store on a desktop)");
        for (const char* name : {"eventRegistered", "eventPurchased", "eventRestored", "eventPurchaseError"})
            all.insert(QLatin1String(name), store);
        const QString parse = QStringLiteral("the Parse server (no server account here)");
        // Keyed with the section because these names are general. A bare "eventError" key would
        // give the Parse reason to a row of that name in another section, and
        // everyEventFromThePanel fails a row that has both a cause and a reason.
        all.insert(QStringLiteral("31 eventLoggedInChanged"), parse);
        all.insert(QStringLiteral("31 eventError"), parse);
        const QString network = QStringLiteral("the download service reaching the network");
        for (const char* name : {"eventDownloadFinished", "eventDownloadError", "eventDownloadProgress"})
            all.insert(QLatin1String(name), network);
        all.insert(QStringLiteral("eventHttpSsl"), QStringLiteral("a TLS server (tst_httpactions answers one)"));
        all.insert(QStringLiteral("eventHttpErrorSsl"), QStringLiteral("a TLS server (tst_httpactions answers one)"));
        return all;
    }();
    return reasons;
}

// The reason a row is not caused here: by its section and name, else by its name; empty when it is.
QString reasonFor(const Row& row)
{
    const QHash<QString, QString>& reasons = notCausedHere();
    const QString keyed = QStringLiteral("%1 %2").arg(row.section).arg(row.name);
    if (reasons.contains(keyed))
        return reasons.value(keyed);
    // QHash::value gives an empty string for a name that is not in the table, which is what
    // callers test with isEmpty() to mean "no reason listed".
    return reasons.value(row.name);
}

// Why an event that no cause below reaches is raised by its part instead: a drawn view raises it
// (caused through the view in tst_contentevents_xvfb, or the reason nothing can cause it there),
// or a service this program has not; empty when no reason is known.
QString raisedByItsPart(const Row& row)
{
    // The first match wins, so a drawn event of section 5 is reported as drawn and not as a
    // database one. A row that falls through all the checks gets an empty string, and
    // everyEventFromThePanel turns that into a failure.
    if (ViewEvents::drawn(row.section, row.name))
        return QStringLiteral("caused through its drawn view in tst_contentevents_xvfb");
    const QString key = QStringLiteral("%1 %2").arg(row.section).arg(row.name);
    if (ViewEvents::notDrawnReasons().contains(key))
        return ViewEvents::notDrawnReasons().value(key);
    if (row.section == 5)
        return QStringLiteral("a database block's query engine (tst_databases)");
    if (row.name == QLatin1String("eventHttpProgress"))
        return QStringLiteral("the transfer's progress, reported as often as the network does, not once");
    if (row.name == QLatin1String("eventOrientation"))
        return QStringLiteral("a turn of the device that a project allowing both orientations follows (a phone's)");
    return QString();
}

} // namespace

// One player, project, panel model and view are made in initTestCase and shared by all the tests,
// so what a row changes is visible to the next one unless cleanup puts it back. The proof that an
// entry ran is text: each entry appends its tag to the Log variable, and fired() counts the tags
// there. State added to a cause needs a matching reset in cleanup.
class ScriptEventsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void everyEventFromThePanel_data();
    void everyEventFromThePanel();
    void savedBlockSourceForm_data();
    void savedBlockSourceForm();
    void editModeRunsNoEntry_data();
    void editModeRunsNoEntry();
    void playEndCancelsWaitingEntries_data();
    void playEndCancelsWaitingEntries();
    void playStartsOnTheShownPage_data();
    void playStartsOnTheShownPage();

private:
    CBase* sourceFor(const Row& row) const;
    // The object whose signal is invoked when a row has no cause. It differs from sourceFor for a
    // content event: the entry is made on the block, while the signal belongs to the adaptor of
    // what the block holds.
    QObject* partFor(const Row& row) const;
    // The kind is a key of m_blocks and must be one that the fixture built, since the result of
    // value() is used unchecked. Kinds are not catalogue section numbers: the timer is kind 25
    // here and section 28 in the table, the string variable kind 20 and section 23.
    QObject* content(int kind) const { return m_blocks.value(kind)->delegate()->getPluggedObject(QStringLiteral("scriptAdaptor")); }
    // A failed call is a warning, not a test failure, because the causes run inside lambdas that
    // return nothing. The failure shows later, when the expected tag does not arrive, and the
    // warning then tells which action was missing.
    bool act(QObject* adaptor, const char* action, const QVariantList& values = {})
    {
        const bool done = AdaptorCall::invoke(adaptor, action, values);
        if (!done)
            qWarning() << "no action" << action;
        return done;
    }
    QRectF blockGeometry() const
    {
        const CBlock* block = m_blocks.value(0);
        return QRectF(block->property("x").toDouble(), block->property("y").toDouble(),
                      block->property("width").toDouble(), block->property("height").toDouble());
    }
    // The semicolon ends a tag, so one tag is not counted inside a longer one: with "r12;r12;" in
    // the log, fired("r12") is 2 and fired("r1") is 0.
    int fired(const QString& tag) const
    {
        return m_log->delegate()->property("string").toString().count(tag + QLatin1Char(';'));
    }
    // Makes the entry "<event> of <source> → Append text <tag>; to Log" in the panel's model, as
    // the author's choices in its cells do; its row, or -1. `chosen` gets the event box's text.
    int makeEntry(CBase* source, const Row& row, const QString& tag, QString* chosen = nullptr);
    void buildCauses();
    // An entry of the second page (Enter, or the project's Enter page), with its delay, repeats and interval.
    int makeTimedEntry(bool project, const QString& tag, uint delay, uint repeats, uint interval);
    void dropEntry(int row);
    void sendMouse(const QPointF& from, const QPointF& to);
    // Hands the view a resize event without resizing the window, so m_view->size() is unaffected
    // by the call. sendEvent delivers before it returns, which is why the event can live on the
    // stack.
    void turnView(const QSize& size)
    {
        QResizeEvent resize(size, m_view->size());
        QCoreApplication::sendEvent(m_view.get(), &resize);
    }

    CContentController* m_controller = nullptr;
    CProject* m_project = nullptr;
    CMagazine* m_magazine = nullptr;
    CPage* m_page = nullptr;
    CPage* m_second = nullptr;
    CBlockGroup* m_group = nullptr;
    CBlock* m_log = nullptr;
    // Blocks by kind, filled by the fixture. Kind 0 is the block used for events that belong to a
    // block itself, such as hide, show and expand.
    QHash<int, CBlock*> m_blocks;
    FakeEditor m_editor;
    std::unique_ptr<CScriptsModel> m_model;
    std::unique_ptr<QQuickView> m_view;
    LoopbackHttp m_server;
    // Listens but has no handler for its connections: a client can connect and then waits for an
    // answer that does not come, which is how the timeout is caused.
    QTcpServer m_silent;
    // What the network poll finds.
    bool m_online = false;
    // The geometry of block 0 before any test ran. cleanup compares against it to see whether a
    // row left the block expanded.
    QRectF m_blockGeometry;
    // What causes an event, by "section name".
    QHash<QString, std::function<void()>> m_causes;
};

void ScriptEventsTest::initTestCase()
{
    // Must come before the controller starts, so that locations it asks of QStandardPaths are the
    // test ones and not the user's own settings and data.
    QStandardPaths::setTestModeEnabled(true);
    MessageRecorder::install(false);
    CIntrospection::registerMetaTypes();
    QCOMPARE(CContentController::init(CContentController::Player, qApp, nullptr), 0);
    m_controller = CContentController::m_instance;
    m_project = m_controller->project();
    m_magazine = m_project->magazine();
    QVERIFY(WidgetsFixture::build(m_project, &m_page, &m_blocks));
    m_second = new CPage(QStringLiteral("Second"));
    QVERIFY(m_magazine->insertChild(m_second, -1));
    m_group = new CBlockGroup();
    m_group->setTitle(QStringLiteral("Group"));
    QVERIFY(m_page->insertChild(m_group, -1));
    m_log = new CBlock(CBlock::DelegateVarString);
    m_log->setTitle(QStringLiteral("Log"));
    QVERIFY(m_page->insertChild(m_log, -1));
    CMagazine* magazine = m_magazine;
    // The callbacks capture a local copy of the magazine pointer and not this, so they do not
    // depend on the test object's lifetime, but the magazine must live as long as the controller
    // may call them.
    m_controller->setPageSource([magazine](int i) { return static_cast<CBase*>(magazine->pageAtAbs(i)); },
                                [magazine] { return magazine->pageCountAbs(); });
    m_view = std::make_unique<QQuickView>();
    m_view->resize(400, 300);
    CContentController::setView(m_view.get());
    m_project->scriptEngine()->rebuild();
    m_controller->setCurrentPageNumber(1, false);

    m_model = std::make_unique<CScriptsModel>();
    // The model hands out its edits as undo commands. The fake editor stands where the real editor
    // would take them, and cleanup clears the stack it gathers.
    connect(m_model.get(), &CScriptsModel::execCommand, this, [this](CUndoCommand* command) { m_editor.execCommand(command); });
    m_model->setMagazine(m_magazine);

    m_server.routes.insert("/answer", LoopbackRoute{200, "42", {}});
    QVERIFY(m_server.isListening());
    QVERIFY(m_silent.listen(QHostAddress::LocalHost, 0));
    CLiveEvents::onlineProbe = [this] { return m_online; };
    // Polled once while m_online is false, so that the online cause, which sets it true and polls
    // again, is a change from a known state.
    CLiveEvents::of(m_project->scriptEngine())->pollOnline();
    m_blockGeometry = blockGeometry();
    // Comes last because building the causes already reads the blocks' adaptors and the loopback
    // server's address, so the fixture must be built and the server listening.
    buildCauses();
}

void ScriptEventsTest::cleanupTestCase()
{
    // The model goes first, while the magazine it shows is still there. The controller is then
    // told to forget the view, which m_view owns and destroys together with this object.
    m_model.reset();
    CContentController::setView(nullptr);
}

// Every test starts from the player on the first page with no entry and an empty log.
void ScriptEventsTest::cleanup()
{
    // Qt Test calls this after each data row, a failed one included. A failing check returns from
    // the test function at once and skips the tidying at its end, so everything a row may leave
    // behind is undone again here.
    QList<CBase*> bases = {m_magazine};
    CBase::Container<CBase*>::iterator it(m_magazine, 0);
    const CBase::Container<CBase*>::iterator end(m_magazine, -1);
    for (; it != end; ++it)
        bases.append(*it);
    for (CBase* base : qAsConst(bases)) {
        // Asks for an adaptor that already exists, so that cleaning does not make one for each
        // item walked. The entries are held in a list of their own because removeEntry changes the
        // adaptor's entries during the loop.
        CScriptAdaptor* adaptor = base->scriptAdaptorIfMade();
        const QList<CScriptEntry> entries = adaptor ? adaptor->entries() : QList<CScriptEntry>();
        for (const CScriptEntry& entry : entries)
            adaptor->removeEntry(entry);
    }
    m_editor.stack.clear();
    // playStartsOnTheShownPage switches scripting off halfway, and the mode tests leave the player
    // mode. A check that fails in between would otherwise pass that state on to the next test.
    m_project->setScriptingEnabled(true);
    m_controller->setAppMode(CContentController::Player);
    m_controller->setCurrentPageNumber(1, false);
    act(content(25), "actionStopTimer");
    m_blocks.value(25)->delegate()->setProperty("timerInterval", 1000);
    m_log->delegate()->setProperty("string", QString());
    // Shrinks the block if its geometry is not the recorded one, as after the eventExpand causes,
    // which expand it and stop there. The entries are gone by now, so the shrink adds no tag.
    if (blockGeometry() != m_blockGeometry)
        act(m_blocks.value(0)->scriptAdaptor(), "actionShrink");
    // Offline and landscape are the states from which the online and orientation causes make their
    // change. Without this reset a later run of those rows could find nothing changed.
    m_online = false;
    CLiveEvents::of(m_project->scriptEngine())->pollOnline();
    turnView(QSize(400, 300));
}

void ScriptEventsTest::sendMouse(const QPointF& from, const QPointF& to)
{
    // A press, one move at the midpoint and a release, all delivered at once. The swipe from (350,
    // 150) to (50, 160) moves through (200, 155), while the tap travels a single pixel each way.
    // The move names no button of its own but holds the left one, and the release holds none, as
    // Qt describes real mouse events.
    QMouseEvent down(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent move(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent up(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_view.get(), &down);
    QCoreApplication::sendEvent(m_view.get(), &move);
    QCoreApplication::sendEvent(m_view.get(), &up);
}

// Fills m_causes with one function per "section name" key, the same key that
// everyEventFromThePanel builds from a row. The row must run its entry exactly once, so a cause
// has to raise its event once: where a starting value is needed it is set by a "Silent" action, by
// a property, or by an action that raises a different event.
void ScriptEventsTest::buildCauses()
{
    // Type 0 is a press and anything else a release. A held key is a press with the repeat flag
    // set, which is the sole difference between the causes of eventKeyPressed and eventKeyHold.
    // Sending straight to the view needs no window focus.
    const auto key = [this](int type, Qt::Key code, bool repeat) {
        QKeyEvent event(type == 0 ? QEvent::KeyPress : QEvent::KeyRelease, code, Qt::NoModifier, QStringLiteral("a"),
                        repeat);
        QCoreApplication::sendEvent(m_view.get(), &event);
    };
    // Relies on page 1 being current beforehand, which initTestCase and cleanup arrange. A single
    // step to page 2 then leaves one page and enters the other, so one function serves both the
    // entering and the leaving events.
    const auto secondPage = [this] { m_controller->setCurrentPageNumber(2, false); };
    const auto tap = [this] { sendMouse({200, 150}, {201, 151}); };
    // The project and the pages.
    m_causes.insert(QStringLiteral("2 eventEnteredPage"), secondPage);
    m_causes.insert(QStringLiteral("2 eventLeavedPage"), secondPage);
    m_causes.insert(QStringLiteral("2 eventOpenedProject"), [this] { emit m_controller->packageOpened(); });
    m_causes.insert(QStringLiteral("2 eventApplicationState"),
                    [this] { emit m_controller->applicationStateChanged(Qt::ApplicationInactive); });
    m_causes.insert(QStringLiteral("2 eventKeyPressed"), [key] { key(0, Qt::Key_A, false); });
    m_causes.insert(QStringLiteral("2 eventKeyHold"), [key] { key(0, Qt::Key_A, true); });
    m_causes.insert(QStringLiteral("2 eventKeyReleased"), [key] { key(1, Qt::Key_A, false); });
    m_causes.insert(QStringLiteral("2 eventPressed"), tap);
    m_causes.insert(QStringLiteral("2 eventClicked"), tap);
    m_causes.insert(QStringLiteral("2 eventMouseMoved"), tap);
    m_causes.insert(QStringLiteral("2 eventSwipeLeft"), [this] { sendMouse({350, 150}, {50, 160}); });
    m_causes.insert(QStringLiteral("2 eventSwipeRight"), [this] { sendMouse({50, 150}, {350, 140}); });
    m_causes.insert(QStringLiteral("2 eventSwipeUp"), [this] { sendMouse({200, 280}, {210, 20}); });
    m_causes.insert(QStringLiteral("2 eventSwipeDown"), [this] { sendMouse({200, 20}, {190, 280}); });
    // Copies the project's gestures for the page rows, so these lines must follow the inserts they
    // read. value() on a key not yet there gives an empty std::function, and calling that throws.
    m_causes.insert(QStringLiteral("3 eventSwipeLeft"), m_causes.value(QStringLiteral("2 eventSwipeLeft")));
    m_causes.insert(QStringLiteral("3 eventSwipeRight"), m_causes.value(QStringLiteral("2 eventSwipeRight")));
    m_causes.insert(QStringLiteral("3 eventSwipeUp"), m_causes.value(QStringLiteral("2 eventSwipeUp")));
    m_causes.insert(QStringLiteral("3 eventSwipeDown"), m_causes.value(QStringLiteral("2 eventSwipeDown")));
    m_causes.insert(QStringLiteral("3 eventMouseOver"), [this] {
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(m_view.get(), &enter);
    });
    m_causes.insert(QStringLiteral("2 eventMouseOver"), m_causes.value(QStringLiteral("3 eventMouseOver")));
    // The window turned: landscape as it opened (or left by the last turn back), then portrait.
    m_causes.insert(QStringLiteral("2 eventScreenOrientation"), [this] {
        turnView(QSize(400, 300));
        turnView(QSize(300, 400));
    });
    m_causes.insert(QStringLiteral("2 eventOnlineStatus"), [this] {
        m_online = true;
        CLiveEvents::of(m_project->scriptEngine())->pollOnline();
    });
    m_causes.insert(QStringLiteral("2 eventIncomingUrl"), [this] {
        // One entry point serves both incoming events: an address with its own scheme is used for
        // eventIncomingUrl, and a local file for eventIncoming below.
        CLiveEvents::of(m_project->scriptEngine())->receiveUrl(QUrl(QStringLiteral("quillora-demo://open?page=2")));
    });
    m_causes.insert(QStringLiteral("2 eventIncoming"), [this] {
        CLiveEvents::of(m_project->scriptEngine())->receiveUrl(QUrl::fromLocalFile(QStringLiteral("/tmp/shared.txt")));
    });
    m_causes.insert(QStringLiteral("2 eventPickerClosed"), [this] {
        CScriptEngine* engine = m_project->scriptEngine();
        // The context object limits the connection to this one call: when it goes out of scope the
        // handler is disconnected, so later requests are not answered here. It must be connected
        // before the request, and the answer has to come before requestFilePick returns. The empty
        // string is the answer of a picker closed with no file.
        QObject answer;
        connect(engine, &CScriptEngine::filePickRequested, &answer, [engine] { engine->answerFilePick(QString()); });
        engine->requestFilePick(CScriptEngine::PickPhoto);
    });
    // A page: the second is entered, the first left; the pointer on the first.
    for (const char* name : {"eventEntered", "eventBeforeEnter", "eventCurrent", "eventLoaded", "eventLeaved"})
        m_causes.insert(QStringLiteral("3 ") + QLatin1String(name), secondPage);
    m_causes.insert(QStringLiteral("3 eventItemPressed"), tap);
    m_causes.insert(QStringLiteral("3 eventItemClicked"), tap);
    m_causes.insert(QStringLiteral("3 eventItemDoublePressed"), [this] {
        QMouseEvent twice(QEvent::MouseButtonDblClick, {200, 150}, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_view.get(), &twice);
    });
    // A block's own actions; maximising one is heard by its page and the project too.
    QObject* block = m_blocks.value(0)->scriptAdaptor();
    const auto expand = [this, block] { act(block, "actionExpand"); };
    // A block has to be expanded before it can shrink. The expansion raises its own events, but
    // the row's entry listens to the shrink alone and so still runs once.
    const auto expandAndShrink = [this, block] {
        act(block, "actionExpand");
        act(block, "actionShrink");
    };
    for (const char* name : {"2 eventExpandItem", "2 eventExpandItemEnd", "3 eventExpandItem"})
        m_causes.insert(QLatin1String(name), expand);
    for (const char* name : {"2 eventShrinkItem", "2 eventShrinkItemEnd", "3 eventShrinkItem"})
        m_causes.insert(QLatin1String(name), expandAndShrink);
    m_causes.insert(QStringLiteral("2 eventStopAll"), [this] { act(m_magazine->scriptAdaptor(), "actionStopAll"); });
    m_causes.insert(QStringLiteral("2 eventDarkMode"),
                    [this] { act(m_magazine->scriptAdaptor(), "actionSetDarkMode", {true}); });
    m_causes.insert(QStringLiteral("4 eventHided"), [this, block] { act(block, "actionHide"); });
    m_causes.insert(QStringLiteral("4 eventShowed"), [this, block] {
        // Hidden through the property and not through actionHide, so that actionShow has something
        // to change.
        m_blocks.value(0)->setProperty("visible", false);
        act(block, "actionShow");
    });
    m_causes.insert(QStringLiteral("4 eventToggleVisible"), [this, block] { act(block, "actionToggleVisible"); });
    m_causes.insert(QStringLiteral("4 eventExpand"), [this, block] { act(block, "actionExpand"); });
    m_causes.insert(QStringLiteral("4 eventToggleExpand"), [this, block] { act(block, "actionToggleExpand"); });
    m_causes.insert(QStringLiteral("4 eventShrink"), [this, block] {
        act(block, "actionExpand");
        act(block, "actionShrink");
    });
    // Variables: a value set.
    m_causes.insert(QStringLiteral("23 eventStringChanged"), [this] { act(content(20), "actionSetString", {"a"}); });
    m_causes.insert(QStringLiteral("23 eventStringNotEmpty"), [this] { act(content(20), "actionSetString", {"b"}); });
    // The variable keeps its value from row to row, so it is first given "c" silently. Setting the
    // empty string is then a real change, and the one step that should add a tag.
    m_causes.insert(QStringLiteral("23 eventStringEmpty"), [this] {
        act(content(20), "actionSetStringSilent", {"c"});
        act(content(20), "actionSetString", {""});
    });
    m_causes.insert(QStringLiteral("23 eventStringHashed"), [this] { act(content(20), "actionHashString"); });
    m_causes.insert(QStringLiteral("23 eventStringCrypted"), [this] { act(content(20), "actionEncryptString", {"k"}); });
    m_causes.insert(QStringLiteral("23 eventStringReplaced"), [this] {
        act(content(20), "actionSetStringSilent", {"abc"});
        act(content(20), "actionReplaceString", {"b", "x"});
    });
    m_causes.insert(QStringLiteral("24 eventNumberChanged"), [this] {
        // One more than the present value, so the number differs from whatever earlier rows left:
        // 4 is set to "5". A fixed value could equal the current one and change nothing.
        act(content(21), "actionSetNumber", {QString::number(m_blocks.value(21)->delegate()->property("number").toDouble() + 1)});
    });
    m_causes.insert(QStringLiteral("25 eventBooleanChanged"), [this] { act(content(22), "actionInvert"); });
    // Set silently to the opposite first, because the value left by an earlier row may already be
    // true. The False cause below does the same the other way round.
    m_causes.insert(QStringLiteral("25 eventBooleanTrue"), [this] {
        act(content(22), "actionSetBooleanSilent", {"false"});
        act(content(22), "actionSetTrue");
    });
    m_causes.insert(QStringLiteral("25 eventBooleanFalse"), [this] {
        act(content(22), "actionSetBooleanSilent", {"true"});
        act(content(22), "actionSetFalse");
    });
    m_causes.insert(QStringLiteral("26 eventDateChanged"), [this] { act(content(23), "actionAddDays", {1}); });
    m_causes.insert(QStringLiteral("26 eventDateError"), [this] { act(content(23), "actionDate", {"not a date"}); });
    m_causes.insert(QStringLiteral("27 eventArrayChanged"), [this] { act(content(24), "actionAppend", {"x"}); });
    m_causes.insert(QStringLiteral("27 eventArrayLengthChanged"), [this] { act(content(24), "actionAppend", {"x"}); });
    m_causes.insert(QStringLiteral("27 eventArrayAdded"), [this] { act(content(24), "actionAppend", {"x"}); });
    m_causes.insert(QStringLiteral("27 eventArrayNotEmpty"), [this] {
        // The two values are the text and its separator. The causes below differ in how many items
        // they start with: "a" leaves none after item 0 is removed, "a,b" leaves one behind, and
        // index 1 needs the second item of "a,b".
        act(content(24), "actionSetArraySilent", {"", ","});
        act(content(24), "actionAppend", {"x"});
    });
    m_causes.insert(QStringLiteral("27 eventArrayEmpty"), [this] {
        act(content(24), "actionSetArraySilent", {"a", ","});
        act(content(24), "actionRemove", {0});
    });
    m_causes.insert(QStringLiteral("27 eventArrayRemoved"), [this] {
        act(content(24), "actionSetArraySilent", {"a,b", ","});
        act(content(24), "actionRemove", {0});
    });
    m_causes.insert(QStringLiteral("27 eventArrayIndex"), [this] {
        act(content(24), "actionSetArraySilent", {"a,b", ","});
        act(content(24), "actionSetIndex", {1});
    });
    // The timer: started, one tick, stopped.
    m_causes.insert(QStringLiteral("28 eventTimerStarted"), [this] {
        act(content(25), "actionStartTimer");
        act(content(25), "actionStopTimer");
    });
    m_causes.insert(QStringLiteral("28 eventTimerStopped"), [this] {
        act(content(25), "actionStartTimer");
        act(content(25), "actionStopTimer");
    });
    // A short interval and a single repeat give one tick soon after the start. Nothing is stopped
    // here, since the tick comes later from the event loop; the test stops the timer and restores
    // the interval once the tag has arrived.
    m_causes.insert(QStringLiteral("28 eventTimerTrigger"), [this] {
        QObject* timer = m_blocks.value(25)->delegate();
        timer->setProperty("timerInterval", 20);
        timer->setProperty("timerRepeats", 1);
        act(content(25), "actionStartTimer");
    });
    // The HTTP request: answered, missing, silent.
    const auto get = [this](const QString& path, int timeout) {
        QObject* request = m_blocks.value(19)->delegate();
        request->setProperty("httpTimeout", timeout);
        act(content(19), "actionHttpGet", {path});
    };
    // Read once, when the server is already listening and its port is known, and then copied into
    // the functions that use it.
    const QString answer = m_server.url(QStringLiteral("/answer"));
    for (const char* name : {"eventHttpRequest", "eventHttpSuccess", "eventHttpEnd"})
        m_causes.insert(QStringLiteral("22 ") + QLatin1String(name), [get, answer] { get(answer, 30000); });
    m_causes.insert(QStringLiteral("22 eventHttpError"), [get, this] { get(m_server.url(QStringLiteral("/missing")), 30000); });
    m_causes.insert(QStringLiteral("22 eventHttpErrorTimeout"), [get, this] {
        get(QStringLiteral("http://127.0.0.1:%1/").arg(m_silent.serverPort()), 100);
    });
}

CBase* ScriptEventsTest::sourceFor(const Row& row) const
{
    // Tested before keyType, since a content event belongs to the block of its kind: the row {28,
    // 3, 25, 4, "eventTimerStarted"} gives the timer block and not block 0. A kind the fixture did
    // not build gives a null pointer, which the test checks.
    if (row.subObject == 4)
        return m_blocks.value(row.subType);
    switch (row.keyType) {
    case 0:
        return m_magazine;
    case 1:
        // Entered when the second page opens; the first is left then.
        return row.name == QLatin1String("eventLeaved") || row.name.startsWith(QLatin1String("eventSwipe"))
                       || row.name == QLatin1String("eventMouseOver") || row.name.startsWith(QLatin1String("eventItem"))
                       || row.name.startsWith(QLatin1String("eventExpand")) || row.name.startsWith(QLatin1String("eventShrink"))
                   ? m_page
                   : m_second;
    case 2:
        return m_group;
    default:
        return m_blocks.value(0);
    }
}

QObject* ScriptEventsTest::partFor(const Row& row) const
{
    CBase* source = sourceFor(row);
    if (row.subObject == 4)
        return content(row.subType);
    return source->scriptAdaptor();
}

int ScriptEventsTest::makeEntry(CBase* source, const Row& row, const QString& tag, QString* chosen)
{
    return PanelEntry::make(m_model.get(), source, row, QStringLiteral("Log"), tag, chosen);
}

void ScriptEventsTest::everyEventFromThePanel_data()
{
    QTest::addColumn<int>("index");
    const QList<Row> rows = readCatalogueRows("events.tsv", false);
    // Guards against a catalogue that is missing or cut short, which would otherwise leave few
    // rows or none and look like success.
    QVERIFY(rows.size() > 200);
    for (int i = 0; i < rows.size(); ++i)
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(rows.at(i).section).arg(rows.at(i).name))) << i;
}

// Makes the entry through the panel's model, checks that the engine binds exactly one more
// listener, then takes one of two routes: run the cause, or invoke the signal on the part that
// owns it. Either way the log must hold the tag once, and still once after pending events are
// handled.
void ScriptEventsTest::everyEventFromThePanel()
{
    QFETCH(int, index);
    const Row row = readCatalogueRows("events.tsv", false).at(index);
    CBase* source = sourceFor(row);
    QVERIFY(source);
    // Emptied so that the search for "no event" further down sees what making and binding this
    // entry reported, and nothing from earlier rows.
    MessageRecorder::messages().clear();
    m_log->delegate()->setProperty("string", QString());
    CScriptEngine* engine = m_project->scriptEngine();
    const int listening = engine->listeningCount();
    const QString tag = QStringLiteral("r%1").arg(index);

    QString chosen;
    const int at = makeEntry(source, row, tag, &chosen);
    QVERIFY2(at >= 0, "the entry could not be made in the panel's model");
    // The table names the event the author chose in the box.
    QVERIFY(!chosen.isEmpty());
    QCOMPARE(m_model->index(at, 2).data().toString(), chosen);
    engine->rebuild();
    for (const QString& message : qAsConst(MessageRecorder::messages()))
        QVERIFY2(!message.contains(QLatin1String("no event")), qPrintable(message));
    // The count was taken before the entry was made. Exactly one more means that the entry was
    // bound, and that it was not bound twice.
    QCOMPARE(engine->listeningCount(), listening + 1);

    const QString reason = reasonFor(row);
    const QString key = QStringLiteral("%1 %2").arg(row.section).arg(row.name);
    if (m_causes.contains(key)) {
        // Keeps the table of reasons in step with the causes: whoever adds a cause for an event
        // must also take it out of notCausedHere.
        QVERIFY2(reason.isEmpty(), "a caused event is listed as not caused");
        m_causes.value(key)();
        // Waits with the event loop running, since a timer tick or an HTTP answer comes after the
        // cause has returned. Causes that act at once pass at the first look.
        QTRY_COMPARE(fired(tag), 1);
    } else {
        // Raised by the part the catalogue names, as the program raises it.
        QObject* part = partFor(row);
        QVERIFY(part);
        // Called by name with no arguments, so the part must offer a form of the event that takes
        // none; if it does not, the call returns false and the row fails. The direct connection
        // runs the entry before the call returns, which is why the next check need not wait.
        QVERIFY(QMetaObject::invokeMethod(part, row.name.toLatin1().constData(), Qt::DirectConnection));
        QCOMPARE(fired(tag), 1);
        if (reason.isEmpty()) {
            const QString why = raisedByItsPart(row);
            // A catalogue row with neither a cause nor a known reason fails here, so a new event
            // cannot slip in without someone deciding how it is tested.
            QVERIFY2(!why.isEmpty(), "an event raised by its part without a reason");
            qInfo().noquote() << "raised by its part:" << key << "-" << why;
        }
    }
    // Nothing else of this entry runs later (a second tick, a second answer).
    QCoreApplication::processEvents();
    QCOMPARE(fired(tag), 1);

    QVERIFY(m_model->removeEntries({at}));
    m_controller->setCurrentPageNumber(1, false);
    QObject* timer = m_blocks.value(25)->delegate();
    act(content(25), "actionStopTimer");
    timer->setProperty("timerInterval", 1000);
}

// Files saved before keep the block itself as the source of a content event, or name the
// content as the source: both bind and run.
void ScriptEventsTest::savedBlockSourceForm_data()
{
    // The %1 in each form stays open until the test fills it with the timer block's id.
    QTest::addColumn<QString>("source");
    QTest::newRow("block as source") << QStringLiteral("obj:3:-1:1:%1");
    QTest::newRow("content as source") << QStringLiteral("obj:3:25:4:%1");
}

void ScriptEventsTest::savedBlockSourceForm()
{
    QFETCH(QString, source);
    const Row timerRow{28, 3, 25, 4, QStringLiteral("eventTimerStarted"), {}, false};
    const int at = makeEntry(m_blocks.value(25), timerRow, QStringLiteral("saved"));
    QVERIFY(at >= 0);
    // Copied out of the model by value, because the entry is removed from the model on the next
    // step and the copy is still needed.
    CScriptEntry entry = *m_model->entryAt(at);
    QVERIFY(m_model->removeEntries({at}));
    // The form a file holds, read back as the project's loader reads it.
    const QString text = entry.toString(true);
    const QString blockSource = QStringLiteral("obj:3:-1:1:%1").arg(m_blocks.value(25)->id());
    // Makes sure the saved text holds the block as its source. Without it the replace below could
    // match nothing, and both rows would test the same form unnoticed. With an id of 12,
    // "obj:3:-1:1:12" becomes "obj:3:25:4:12" in the second row.
    QVERIFY2(text.contains(blockSource), qPrintable(text));
    bool ok = false;
    const CScriptEntry saved =
        CScriptEntry::fromStr(QString(text).replace(blockSource, source.arg(m_blocks.value(25)->id())), &ok);
    QVERIFY(ok);
    m_log->delegate()->setProperty("string", QString());
    // Put directly on the block's adaptor and not through the panel, as an entry read from a file
    // would be. The engine hears of it at the rebuild.
    m_blocks.value(25)->scriptAdaptor()->addEntry(saved);
    m_project->scriptEngine()->rebuild();
    act(content(25), "actionStartTimer");
    act(content(25), "actionStopTimer");
    QCOMPARE(fired(QStringLiteral("saved")), 1);
    m_blocks.value(25)->scriptAdaptor()->removeEntry(saved);
}

// Makes an entry that runs when page 2 opens, held by the page or by the project, then sets
// columns 5, 6 and 7 for delay, repeats and interval. The delay is written with the ordinary edit
// role and the other two with the model's own. If one is refused the result is -1, and the entry
// made so far stays until cleanup removes it.
int ScriptEventsTest::makeTimedEntry(bool project, const QString& tag, uint delay, uint repeats, uint interval)
{
    const Row row = project ? Row{2, 0, -1, 1, QStringLiteral("eventEnteredPage"), {}, false}
                            : Row{3, 1, -1, 1, QStringLiteral("eventEntered"), {}, false};
    const int at = makeEntry(project ? static_cast<CBase*>(m_magazine) : m_second, row, tag);
    if (at < 0 || !m_model->setData(m_model->index(at, 5), delay, Qt::EditRole)
        || !m_model->setData(m_model->index(at, 6), repeats, CScriptsModel::EditDataRole)
        || !m_model->setData(m_model->index(at, 7), interval, CScriptsModel::EditDataRole))
        return -1;
    return at;
}

void ScriptEventsTest::dropEntry(int row)
{
    // The entry goes first, so that neither the change of mode nor the return to page 1 can run
    // it. The log is emptied last, after both.
    m_model->removeEntries({row});
    m_controller->setAppMode(CContentController::Player);
    m_controller->setCurrentPageNumber(1, false);
    m_log->delegate()->setProperty("string", QString());
}

// While the author edits, a page that opens runs none of its entries, whatever their delay
// and repeats: they would change the document the next save writes.
void ScriptEventsTest::editModeRunsNoEntry_data()
{
    QTest::addColumn<bool>("project");
    QTest::addColumn<uint>("delay");
    QTest::addColumn<uint>("repeats");
    QTest::newRow("page, at once") << false << 0u << 1u;
    QTest::newRow("page, delayed") << false << 30u << 1u;
    QTest::newRow("page, repeating") << false << 0u << 3u;
    QTest::newRow("page, delayed and repeating") << false << 30u << 3u;
    QTest::newRow("project, delayed and repeating") << true << 30u << 3u;
}

void ScriptEventsTest::editModeRunsNoEntry()
{
    QFETCH(bool, project);
    QFETCH(uint, delay);
    QFETCH(uint, repeats);
    m_log->delegate()->setProperty("string", QString());
    // Edit mode is set before the entry exists and before the page opens, so there is no moment at
    // which the entry could properly start.
    m_controller->setAppMode(CContentController::Editor);
    const int at = makeTimedEntry(project, QStringLiteral("edit"), delay, repeats, 10);
    QVERIFY(at >= 0);
    m_controller->setCurrentPageNumber(2, false);
    // What would have run by now, had it started.
    QTest::qWait(int(delay + repeats * 10 + 100));
    QCOMPARE(fired(QStringLiteral("edit")), 0);
    dropEntry(at);
}

// Entries waiting for their delay, or repeating, when play ends stop with it.
void ScriptEventsTest::playEndCancelsWaitingEntries_data()
{
    QTest::addColumn<uint>("delay");
    QTest::addColumn<uint>("repeats");
    QTest::addColumn<int>("before"); // runs before play ends
    // With 0 runs to wait for, play ends at once, well inside the 40 ms delay. In the next row a
    // repeat count of 0 means without end, so the test first waits for 2 runs to prove that the
    // series is under way.
    QTest::newRow("waiting for its delay") << 40u << 1u << 0;
    QTest::newRow("repeating endlessly") << 0u << 0u << 2;
}

void ScriptEventsTest::playEndCancelsWaitingEntries()
{
    QFETCH(uint, delay);
    QFETCH(uint, repeats);
    QFETCH(int, before);
    m_log->delegate()->setProperty("string", QString());
    m_controller->setAppMode(CContentController::EditorPlay);
    const int at = makeTimedEntry(false, QStringLiteral("play"), delay, repeats, 10);
    QVERIFY(at >= 0);
    m_controller->setCurrentPageNumber(2, false);
    QTRY_VERIFY(fired(QStringLiteral("play")) >= before);
    m_controller->setAppMode(CContentController::Editor);
    // Counted after the switch to Editor, so a run that came just before play ended is accepted.
    // The wait that follows covers the pending delay, 40 + 100 ms, or about ten intervals of the
    // endless series, and the count must not move.
    const int ran = fired(QStringLiteral("play"));
    QTest::qWait(int(delay + 100));
    QCOMPARE(fired(QStringLiteral("play")), ran);
    dropEntry(at);
}

// Play starts on the page the editor shows as a reader opens it: its Enter entries and the
// project's run with their delays and all their repeats, even when the pointer left the live
// view to press Play (which switches the project's scripting off while editing).
void ScriptEventsTest::playStartsOnTheShownPage_data()
{
    QTest::addColumn<bool>("project");
    QTest::newRow("the page's Enter") << false;
    QTest::newRow("the project's Enter page") << true;
}

void ScriptEventsTest::playStartsOnTheShownPage()
{
    QFETCH(bool, project);
    m_log->delegate()->setProperty("string", QString());
    m_controller->setAppMode(CContentController::Editor);
    const int at = makeTimedEntry(project, QStringLiteral("reader"), 20, 3, 10);
    QVERIFY(at >= 0);
    // Page 2 is already open when play begins and no page change follows, so the switch to
    // EditorPlay is what must start its Enter entries. Scripting is switched off in between, and
    // the change of mode has to bring it back for the entry to run.
    m_controller->setCurrentPageNumber(2, false);
    m_project->setScriptingEnabled(false);
    m_controller->setAppMode(CContentController::EditorPlay);
    QTRY_COMPARE(fired(QStringLiteral("reader")), 3);
    // Five more intervals of 10, time enough for a fourth run to show if the series did not stop
    // at three.
    QTest::qWait(50);
    QCOMPARE(fired(QStringLiteral("reader")), 3);
    m_project->setScriptingEnabled(true);
    dropEntry(at);
}

// Makes the application object that initTestCase uses as qApp, then runs the private slots. The
// moc file is included after it because a class with Q_OBJECT declared in a .cpp needs its
// generated code in the same source.
QTEST_MAIN(ScriptEventsTest)
#include "tst_scriptevents.moc"

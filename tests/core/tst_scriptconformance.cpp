// Every catalogue action has a handler that does something or says why not; every catalogue
// event is raised by a step here or is listed with the reason it never is on a desktop. Also
// the program-side requests (print, pick, quit), edit mode and the safety rules of the
// project, page, item, group, Parse and purchase actions.

#include "CBlock.h"
#include "CBlockGroup.h"
#include "CContentController.h"
#include "CDelegateScriptAdaptor.h"
#include "CGeneratedClass.h"
#include "CGroupActions.h"
#include "CLiveEvents.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CPageItemActions.h"
#include "CPageScriptMethods.h"
#include "CParseSettings.h"
#include "CProject.h"
#include "CProjectActions.h"
#include "CPurchaseActions.h"
#include "CScriptActions.h"
#include "CScriptAdaptor.h"
#include "CScriptEngine.h"
#include "CStyle.h"
#include "LoopbackHttp.h"
#include "WidgetsFixture.h"

#include "ScriptCatalogue.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QMetaMethod>
#include <QPixmapCache>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>
#include <memory>
#include <vector>

namespace {

using Row = CatalogueRow;

// Sections whose rows are run with meaningful arguments by their own group tests: here only
// their handlers are checked. With empty defaults they would say too little: an empty text set,
// appended or prepended (texts, controls, string variables), a 3D angle or position of 0 set on
// 0, an empty address or body for a request, a variable set to the value it holds, change
// nothing and need no reason. The database, table, array and timer sections run here: with
// empty defaults each changes something or gives its reason without touching a file or the
// network. The other widget kinds' sections run here too: with no view shown each acts on the
// document or says why.
const QSet<int> kOtherActionSections = {6, 16, 18, 22, 23, 24, 25, 26};
// Downloads reach the network; the runtime lists' changes (cleared images and videos, a
// component's rows) are not properties and are checked by the media and component tests.
const QSet<QString> kOtherActions = {"actionClearImages",      "actionClearVideo",     "actionAddRow",
                                     "actionDownload",         "actionRemoveDownloads", "actionAbortDownloads",
                                     "actionGetDownloadedFileByIndex", "actionGetDownloadedFileByName"};
// everyEventIsRaisedOrListed does not ask for events from these catalogue sections. An event whose
// name also stands in a section outside this set is still asked for through that other row.
const QSet<int> kOtherEventSections = {5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26,
                                       27, 28, 30};
// The same exemption by name, for events in sections that are otherwise checked.
const QSet<QString> kOtherEvents = {"eventDownloadFinished", "eventDownloadError", "eventDownloadProgress"};

// Never raised on a desktop: no back button, sensors, contacts, push service, Firebase or store.
const QSet<QString> kNeverOnDesktop = {
    "eventAndroidBackPressed",        "eventSensor",
    "eventIncomingContact",           "eventPushNotification",
    "eventFirebaseAuthSignedChanged", "eventFirebaseAuthSignedIn",
    "eventFirebaseAuthSignedOut",     "eventFirebaseAuthPhoneCode",
    "eventFirebaseAuthEmailSent",     "eventFirebaseAuthEmailReset",
    "eventFirebaseAuthProfileUpdated", "eventFirebaseStorageUploaded",
    "eventRegistered",                "eventPurchased",
    "eventRestored"};
// Raised by the scene's item views on pointer input, their life in play and a group's laid-out
// content changing size; tested with the views (tst_widgetviews), which this program does not draw.
const QSet<QString> kRaisedByItemViews = {"eventCreated", "eventDestructed", "eventItemPressedChanged",
                                          "eventItemHold",  "eventMouseOut",   "eventPinch",
                                          "eventUnpinch",   "eventDrag",       "eventDrop",
                                          "eventChanged",   "eventScrollContentSize"};

// Actions whose effect lies outside the document (files, caches): each has its own test below.
const QSet<QString> kEffectOutsideDocument = {"actionSaveToFile", "actionClearProjectCache"};

// Turns a parameter type name from the catalogue into a zero value of exactly that type, so a row
// with the types double and int gives 0.0 and 0. The type has to be exact because invoke passes it
// on by name.
QVariant defaultValue(const QString& type)
{
    if (type == QLatin1String("int"))
        return QVariant(int(0));
    if (type == QLatin1String("double"))
        return QVariant(double(0));
    if (type == QLatin1String("bool"))
        return QVariant(false);
    // Every other type name is taken as text.
    return QVariant(QString());
}

// Calls an adaptor invokable by name with the given values (their types must match).
bool invoke(QObject* adaptor, const QString& name, const QVariantList& values)
{
    // Goes through the meta-object, so it needs no declaration of the adaptor's class. Callers
    // treat false as a test failure; a refused action still returns true, since its method did
    // run.
    const QMetaObject* meta = adaptor->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        // Takes plain invokable methods, not signals or slots, and uses the number of arguments to
        // tell methods of the same name apart. The types are not looked at here; a mismatch shows
        // in the result of the call.
        if (method.methodType() != QMetaMethod::Method || method.name() != name.toLatin1()
            || method.parameterCount() != values.size())
            continue;
        // Ten is the most QMetaMethod::invoke accepts. Places left empty count as not given.
        QGenericArgument args[10];
        // The argument holds pointers into the variant and copies nothing, so the values have to
        // live until the call returns. The direct connection below ensures that the call is over
        // by then.
        for (int a = 0; a < values.size(); ++a)
            args[a] = QGenericArgument(values.at(a).typeName(), values.at(a).constData());
        // The first method with a fitting name and count decides the result; there is no second
        // try with another overload.
        return method.invoke(adaptor, Qt::DirectConnection, args[0], args[1], args[2], args[3], args[4], args[5],
                             args[6], args[7], args[8], args[9]);
    }
    return false;
}

// Every readable property of an object, for before/after comparisons.
void snapshot(const QObject* object, QVariantList* values)
{
    // Lets callers pass a style or delegate without checking it first; null adds no values.
    if (!object)
        return;
    // Values go in by property index, without names. Two snapshots are therefore comparable only
    // if taken of the same objects in the same order.
    const QMetaObject* meta = object->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        // The filter goes by name and is wider than the clock: it also leaves out, for instance, a
        // group's currentGroupIndex. A change to such a property has to show through an event, a
        // reason or the page number instead.
        const QString name = QLatin1String(meta->property(i).name());
        // The clock rows follow the time of day.
        if (name.contains(QLatin1String("time"), Qt::CaseInsensitive) || name.contains(QLatin1String("date"), Qt::CaseInsensitive)
            || name.startsWith(QLatin1String("current")))
            continue;
        values->append(meta->property(i).read(object));
    }
}

} // namespace

// All tests share one document, built in initTestCase and never rebuilt, so each must put back
// whatever later tests rely on. Signal spies set up at the start keep counting through the whole
// run, and the last test reads them. Qt Test runs the slots in the order of declaration, which
// makes that order part of the test.
class ScriptConformanceTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Runs before each row as well as before each plain test.
    void init();

    void everyActionHasHandler();
    void everyActionRunsWithDefaults_data();
    void everyActionRunsWithDefaults();

    void editModeSkipsOutsideActions_data();
    void editModeSkipsOutsideActions();
    void programRequests();
    void saveToFileStaysInDocuments_data();
    void saveToFileStaysInDocuments();
    void openUrlAllowList_data();
    void openUrlAllowList();
    void shareFileConfined();
    void clearCacheDropsImages();
    void stopAllReachesMediaViews();
    void itemActions();
    void groupScrolling();
    void parseAccount();
    void purchaseUnavailable();
    void projectAndPageEvents();
    void inputAndSystemEvents();
    void orientationFollowsTheLiveView_data();
    void orientationFollowsTheLiveView();
    void actionStateBelongsToItsEngine();
    // Last: the events every step above raised.
    void everyEventIsRaisedOrListed();

private:
    // Finds the object on which a catalogue row's action is called, or null if the fixture has no
    // such block.
    QObject* adaptorFor(const Row& row) const;
    void watchEvents(QObject* adaptor);
    int eventCount() const;

    // This and the project and magazine below belong to the controller and are only borrowed here.
    CContentController* m_controller = nullptr;
    CProject* m_project = nullptr;
    CMagazine* m_magazine = nullptr;
    CPage* m_page = nullptr;
    // The page behind the first one, giving the tests a place to leave page 1 for.
    CPage* m_second = nullptr;
    // Keyed by the kind of content, which is why a catalogue row's subType or a delegate constant
    // finds its block directly.
    QHash<int, CBlock*> m_blocks;
    CBlockGroup* m_group = nullptr;
    QList<CBlock*> m_groupItems;
    // Held by pointer because m_eventNames uses each spy's address as its key; the address stays
    // the same when the vector grows.
    std::vector<std::unique_ptr<QSignalSpy>> m_eventSpies;
    // Gives the event name back for a spy, as the spy itself is only asked for its count.
    QHash<QSignalSpy*, QString> m_eventNames;
    // Filled by UrlCatcher through a pointer. Tests that open addresses clear it afterwards,
    // because others expect it to be empty.
    QStringList m_openedUrls;
};

// Stands in for the desktop: an address that would have left the program ends up in a list
// instead.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Has to be set before any address is opened, because open uses it without a check.
    QStringList* opened = nullptr;
public slots:
    // Called by name through the meta-object, so the name has to match the string given to
    // setUrlHandler.
    void open(const QUrl& url) { opened->append(url.toString()); }
};

// The order matters: test paths first, then the controller, then the document, the script engine
// and the first page, and the spies last. The events of entering the first page therefore come too
// early to be counted.
void ScriptConformanceTest::initTestCase()
{
    // Before the controller starts, so that any standard path it looks up is already the test one.
    QStandardPaths::setTestModeEnabled(true);
    MessageRecorder::install(false);
    QCOMPARE(CContentController::init(CContentController::Player, qApp, nullptr), 0);
    // Fetched after init has reported success.
    m_controller = CContentController::m_instance;
    m_project = m_controller->project();
    m_magazine = m_project->magazine();
    // Fills in the first page and one block for each kind of content; the tests look blocks up in
    // the hash by kind.
    QVERIFY(WidgetsFixture::build(m_project, &m_page, &m_blocks));
    m_second = new CPage(QStringLiteral("Second"));
    QVERIFY(m_magazine->insertChild(m_second, -1));
    // A list group of two items, each over half the group's height: it scrolls.
    m_group = new CBlockGroup();
    m_group->setTitle(QStringLiteral("Group"));
    // Half the page in each direction. The items below are measured against the group, not the
    // page.
    m_group->setGeometry(0.1, 0.1, 0.5, 0.5);
    m_group->setProperty("groupLayout", int(CEnums::GroupLayoutList));
    m_group->setProperty("layoutOrientation", int(Qt::Vertical));
    QVERIFY(m_page->insertChild(m_group, -1));
    // groupScrolling counts on these numbers: three items of height 0.6 and width 1, titled "Card
    // 0" to "Card 2". Changing any of them changes its expected positions.
    for (int i = 0; i < 3; ++i) {
        auto* block = new CBlock(CBlock::DelegateArticle);
        block->setTitle(QStringLiteral("Card %1").arg(i));
        block->setGeometry(0, 0, 1, 0.6);
        QVERIFY(m_group->insertChild(block, -1));
        m_groupItems.append(block);
    }
    // A local copy, so that the functions below capture the magazine and not the test object.
    CMagazine* magazine = m_magazine;
    // The controller asks these two functions for its pages, so they have to be in place before a
    // page number is set.
    m_controller->setPageSource([magazine](int i) { return static_cast<CBase*>(magazine->pageAtAbs(i)); },
                                [magazine] { return magazine->pageCountAbs(); });
    // Runs when the pages, blocks and group are all in the document, and before the first page is
    // entered.
    m_project->scriptEngine()->rebuild();
    // Page numbers start at 1: this is the fixture's page, and 2 is the one added above.
    m_controller->setCurrentPageNumber(1, false);

    // Nothing leaves the program: the desktop's URL opening is caught.
    auto* catcher = new UrlCatcher;
    catcher->setParent(this);
    catcher->opened = &m_openedUrls;
    // Further schemes are left out: the tests expect addresses such as javascript: to be refused
    // before the desktop is asked. The same list has to be taken down in cleanupTestCase.
    for (const char* scheme : {"http", "https", "mailto", "tel", "file"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), catcher, "open");

    watchEvents(m_magazine->scriptAdaptor());
    // Walks everything below the magazine. The first step forward skips the magazine itself, which
    // is already watched, and would otherwise have its events counted twice.
    CBase::Container<CBase*>::iterator it(m_magazine, 0);
    const CBase::Container<CBase*>::iterator end(m_magazine, -1);
    for (++it; it != end; ++it) {
        watchEvents((*it)->scriptAdaptor());
        // A block has two adaptors, its own and that of its content, and each raises different
        // events.
        if (auto* block = qobject_cast<CBlock*>(*it))
            watchEvents(block->delegate()->getPluggedObject(QStringLiteral("scriptAdaptor")));
    }
}

// Takes the handlers down while the catcher and its list still exist.
void ScriptConformanceTest::cleanupTestCase()
{
    for (const char* scheme : {"http", "https", "mailto", "tel", "file"})
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}

// A test that fails in the middle returns at once and may leave the editor mode on, so the mode is
// set here and not left to each test. Old messages go too, since several tests search them.
void ScriptConformanceTest::init()
{
    m_controller->setAppMode(CContentController::Player);
    MessageRecorder::messages().clear();
}

// Puts a spy on each signal whose name begins with "event" and that has no parameters, found
// through the meta-object. An event added to an adaptor is thus watched without a change here.
void ScriptConformanceTest::watchEvents(QObject* adaptor)
{
    // A content may come without an adaptor; there is then nothing to watch.
    if (!adaptor)
        return;
    const QMetaObject* meta = adaptor->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() != QMetaMethod::Signal || !method.name().startsWith("event")
            || method.parameterCount() != 0)
            continue;
        // The leading "2" is what the SIGNAL macro puts in front of a signature; without it
        // QSignalSpy does not take the text for a signal.
        auto spy = std::make_unique<QSignalSpy>(adaptor, ("2" + method.methodSignature()).constData());
        // The name is stored before the pointer is moved away; the spy's address is the same
        // afterwards.
        m_eventNames.insert(spy.get(), QString::fromLatin1(method.name()));
        m_eventSpies.push_back(std::move(spy));
    }
}

// The total over all spies. None is ever cleared, so a higher number than before means that an
// event was raised in between, on whichever object.
int ScriptConformanceTest::eventCount() const
{
    int count = 0;
    for (const auto& spy : m_eventSpies)
        count += spy->count();
    return count;
}

// Content rows are sorted out first, as their keyType does not matter. For the rest keyType picks
// the project, the page, the group, the block of kind 0 or, for everything else, the block of kind
// 1.
QObject* ScriptConformanceTest::adaptorFor(const Row& row) const
{
    if (row.subObject == 4) {
        // A kind missing from the fixture gives null, which the caller reports as a failure.
        CBlock* block = m_blocks.value(row.subType);
        return block ? block->delegate()->getPluggedObject(QStringLiteral("scriptAdaptor")) : nullptr;
    }
    switch (row.keyType) {
    case 0:
        return m_magazine->scriptAdaptor();
    case 1:
        return m_page->scriptAdaptor();
    case 2:
        return m_group->scriptAdaptor();
    case 3:
        return m_blocks.value(0)->scriptAdaptor();
    default: // page-item rows: a block
        return m_blocks.value(1)->scriptAdaptor();
    }
}

// Asks the dispatcher only whether it knows each action and runs nothing, so the sections exempt
// from the run with defaults are covered here as well.
void ScriptConformanceTest::everyActionHasHandler()
{
    const QList<Row> rows = readCatalogueRows("actions.tsv", true);
    // Guards against an empty or cut-off catalogue, with which the loop would pass without
    // checking anything.
    QVERIFY(rows.size() > 300);
    for (const Row& row : rows) {
        // Holds for groups and blocks alike: whatever is neither content, project nor page is
        // looked up as an item.
        CScriptActions::Scope scope = CScriptActions::Item;
        // Tested before keyType, in the same order as adaptorFor, so that both agree on where a
        // row belongs.
        if (row.subObject == 4)
            scope = CScriptActions::Content;
        else if (row.keyType == 0)
            scope = CScriptActions::Project;
        else if (row.keyType == 1)
            scope = CScriptActions::Page;
        // The kind of content matters for content rows only; the others pass -1.
        QVERIFY2(CScriptActions::isImplemented(scope, row.subObject == 4 ? row.subType : -1, row.name),
                 qPrintable(QStringLiteral("section %1: %2").arg(row.section).arg(row.name)));
    }
}

// Makes one row for each action not exempted by section or name.
void ScriptConformanceTest::everyActionRunsWithDefaults_data()
{
    // A row carries its position in the full catalogue, skipped actions included. The test reads
    // the same list again and picks by that position.
    QTest::addColumn<int>("index");
    const QList<Row> rows = readCatalogueRows("actions.tsv", true);
    for (int i = 0; i < rows.size(); ++i) {
        const Row& row = rows.at(i);
        if (kOtherActionSections.contains(row.section) || kOtherActions.contains(row.name)
            || kEffectOutsideDocument.contains(row.name))
            continue;
        // The section is part of the name, so an action listed in several sections has a distinct
        // row for each.
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(row.section).arg(row.name))) << i;
    }
}

// Calls an action with zeros and empty texts and demands a trace: a changed property, another
// page, an event or a reason. The document is read before and after, so a handler that quietly
// does nothing fails.
void ScriptConformanceTest::everyActionRunsWithDefaults()
{
    QFETCH(int, index);
    // Read with the same arguments as in the data function; otherwise the index would point at
    // another row.
    const Row row = readCatalogueRows("actions.tsv", true).at(index);
    QObject* adaptor = adaptorFor(row);
    QVERIFY(adaptor);
    // Values the default arguments change: turned, moved, scaled, blurred items with a texture offset.
    CBlock* item = m_blocks.value(1);
    // Setting an angle or offset to 0 is visible only if it was not 0 before, hence 0.5. This is
    // done for each row, since the row before may have zeroed the values.
    for (const char* name : {"rotationZ", "rotationX", "rotationY", "textureX", "textureY"})
        item->setProperty(name, 0.5);
    item->style()->setProperty("pageItemEffectStrength", 4);
    item->setProperty("scale", 1.0);
    item->setProperty("x", 0.2);
    item->setProperty("y", 0.2);

    // The objects an action may change: the magazine, its Parse settings, and every page, group
    // and block with its style and content.
    QList<const QObject*> watched = {m_magazine, m_magazine->parseSettings()};
    CBase::Container<CBase*>::iterator it(m_magazine, 0);
    const CBase::Container<CBase*>::iterator end(m_magazine, -1);
    for (++it; it != end; ++it) {
        // The style is an object of its own, so colours and effects would go unnoticed without it.
        watched << *it << (*it)->style();
        if (auto* block = qobject_cast<CBlock*>(*it))
            watched << block->delegate();
    }
    QVariantList before;
    for (const QObject* object : qAsConst(watched))
        snapshot(object, &before);
    // Set up after the values above are written, so that it holds only what the action itself
    // causes.
    QSignalSpy refused(m_project->scriptEngine(), &CScriptEngine::actionRefused);
    const int eventsBefore = eventCount();
    const int pageBefore = m_controller->currentPageNumber();

    QVariantList arguments;
    for (const QString& type : row.ownTypes())
        arguments << defaultValue(type);
    // Fails when the method is missing, or when the types in the catalogue are not those of the
    // method.
    QVERIFY2(invoke(adaptor, row.name, arguments), qPrintable(row.name));

    // init has emptied the recorder, so such a message can come only from this row. It would
    // otherwise pass for a reason given.
    for (const QString& message : qAsConst(MessageRecorder::messages()))
        QVERIFY2(!message.contains(QLatin1String("not implemented")), qPrintable(message));
    // Read from the same list in the same order, so values stand at the same places in both
    // snapshots.
    QVariantList after;
    for (const QObject* object : qAsConst(watched))
        snapshot(object, &after);
    // The page number is compared separately, as it belongs to the controller, whose properties
    // are not in the snapshot.
    const bool changed = before != after || m_controller->currentPageNumber() != pageBefore;
    QVERIFY2(changed || refused.count() > 0 || eventCount() > eventsBefore,
             qPrintable(row.name + QStringLiteral(": no change, no event, no reason")));
    // A reason names no argument value: here they are all empty, so only the texts are checked.
    for (const QList<QVariant>& reason : qAsConst(refused))
        QVERIFY(!reason.at(2).toString().isEmpty());
    // Some actions turn the page. The next row, and later tests that enter page 2, expect to start
    // from page 1.
    if (m_controller->currentPageNumber() != 1)
        m_controller->setCurrentPageNumber(1, false);
}

// Compares what the spies saw over the whole run with the event catalogue. An event must have been
// raised, stand in one of the two lists of exceptions or belong to an exempt part.
void ScriptConformanceTest::everyEventIsRaisedOrListed()
{
    QSet<QString> raised;
    for (const auto& spy : m_eventSpies) {
        // Spies on different objects may share a name; one raised anywhere is enough.
        if (spy->count() > 0)
            raised.insert(m_eventNames.value(spy.get()));
    }
    QStringList missing;
    for (const Row& row : readCatalogueRows("events.tsv", false)) {
        if (kOtherEventSections.contains(row.section) || kOtherEvents.contains(row.name))
            continue;
        // A name reaches the missing list only if all three ways of accounting for it fail.
        if (!raised.contains(row.name) && !kNeverOnDesktop.contains(row.name)
            && !kRaisedByItemViews.contains(row.name))
            missing << row.name;
    }
    // An event listed in several sections would otherwise be reported several times.
    missing.removeDuplicates();
    // All missing names are collected first, so that one run shows the complete list.
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char(' '))));
    // The listed events are never raised by script steps.
    for (const QString& name : kNeverOnDesktop)
        QVERIFY2(!raised.contains(name), qPrintable(name));
}

// ---- edit mode ----

void ScriptConformanceTest::editModeSkipsOutsideActions_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("arguments");
    // These take no argument, except actionSaveAsImage with one. The count has to be right, since
    // invoke chooses the method by it.
    for (const char* name : {"actionQuit", "actionPrint", "actionOpenPhotoPicker", "actionOpenVideoPicker",
                             "actionOpenCameraPicker", "actionSaveAsImage"})
        QTest::newRow(name) << QString::fromLatin1(name) << (QByteArray(name) == "actionSaveAsImage" ? 1 : 0);
    QTest::newRow("actionOpenUrl") << "actionOpenUrl" << 1;
    // The project's form of sharing takes two texts, while the form on a block's content takes
    // none.
    QTest::newRow("actionShareFile") << "actionShareFile" << 2;
    QTest::newRow("actionOpenUrlScheme") << "actionOpenUrlScheme" << 2;
}

// Each of these reaches outside the document. While the editor edits, each must refuse with one
// and the same reason and leave nothing behind.
void ScriptConformanceTest::editModeSkipsOutsideActions()
{
    QFETCH(QString, action);
    QFETCH(int, arguments);
    // init goes back to the player before the next row.
    m_controller->setAppMode(CContentController::Editor);
    QSignalSpy refused(m_project->scriptEngine(), &CScriptEngine::actionRefused);
    QSignalSpy quit(m_project->scriptEngine(), &CScriptEngine::quitRequested);
    QVariantList values;
    // In play this address would be opened, as openUrlAllowList shows, so its absence here is due
    // to the mode and not to the address.
    for (int i = 0; i < arguments; ++i)
        values << QStringLiteral("https://example.test/");
    // True means that the method was found and ran. That it declined shows in the spy.
    QVERIFY(invoke(m_magazine->scriptAdaptor(), action, values));
    QCOMPARE(refused.count(), 1);
    QCOMPARE(refused.at(0).at(2).toString(), QStringLiteral("skipped in edit mode"));
    QCOMPARE(quit.count(), 0);
    QVERIFY(m_openedUrls.isEmpty());
}

// ---- requests the program answers ----

void ScriptConformanceTest::programRequests()
{
    // Goes through the requests in the order unanswered, answered and cancelled, then printing
    // with and without a view. The counts add up across these steps, so a step put in between
    // shifts the numbers after it.
    CScriptEngine* engine = m_project->scriptEngine();
    QObject* project = m_magazine->scriptAdaptor();
    const QString none;
    QSignalSpy refused(engine, &CScriptEngine::actionRefused);

    // Unanswered: a reason each.
    QVERIFY(invoke(project, QStringLiteral("actionQuit"), {}));
    QVERIFY(invoke(project, QStringLiteral("actionOpenPhotoPicker"), {}));
    // Nothing listens to the engine's request signals at this point, and that alone makes the
    // actions refuse.
    QCOMPARE(refused.count(), 2);
    QCOMPARE(refused.at(1).at(2).toString(), QStringLiteral("not available here"));

    // Answered: quit asked once; the pick answered with a file, copied into downloads.
    QSignalSpy quit(engine, &CScriptEngine::quitRequested);
    // A connected spy counts as somebody answering: the calls refused above now go through, though
    // nothing else has changed.
    QSignalSpy picks(engine, &CScriptEngine::filePickRequested);
    QSignalSpy closed(project, SIGNAL(eventPickerClosed()));
    QVERIFY(invoke(project, QStringLiteral("actionQuit"), {}));
    QCOMPARE(quit.count(), 1);
    // The request stays open until answerFilePick is called, which is why the next pick is
    // refused.
    QVERIFY(invoke(project, QStringLiteral("actionOpenVideoPicker"), {}));
    QCOMPARE(picks.count(), 1);
    QCOMPARE(picks.at(0).at(0).toInt(), int(CScriptEngine::PickVideo));
    QVERIFY(invoke(project, QStringLiteral("actionOpenPhotoPicker"), {})); // one at a time
    QCOMPARE(refused.last().at(2).toString(), QStringLiteral("a picker is already open"));
    QTemporaryDir folder;
    // Lies in a temporary folder that vanishes with the test, unlike the copy the document refers
    // to.
    const QString chosen = folder.filePath(QStringLiteral("holiday.png"));
    QVERIFY(QImage(4, 4, QImage::Format_RGB32).save(chosen));
    // Plays the program's part: the answer closes the request, raises the event and stores the
    // path of the copy.
    engine->answerFilePick(chosen);
    QCOMPARE(closed.count(), 1);
    const QString copied = m_magazine->property("incomingContent").toString();
    // The document gets the path of the copy, not that of the chosen file.
    QVERIFY(copied.startsWith(CAppPaths::downloadsPath()));
    QVERIFY(QFile::exists(copied));
    // Cancelled: closed with no content.
    QVERIFY(invoke(project, QStringLiteral("actionOpenPhotoPicker"), {}));
    // An empty path stands for cancelling. The event comes all the same, and the content of the
    // pick before is cleared.
    engine->answerFilePick(QString());
    QCOMPARE(closed.count(), 2);
    QVERIFY(m_magazine->property("incomingContent").toString().isEmpty());
    // The copy outlives the temporary folder, so it is removed by hand.
    QFile::remove(copied);
    // The contact picker: no such service, closed empty.
    QVERIFY(invoke(project, QStringLiteral("actionOpenContactPicker"), {}));
    QCOMPARE(closed.count(), 3);

    // Print: the page goes to whoever answers; no page shown gives a reason.
    QSignalSpy printed(engine, &CScriptEngine::printRequested);
    // Remembers the count so far, as refusals from the steps above are still in the spy.
    const int reasons = refused.count();
    QVERIFY(invoke(project, QStringLiteral("actionPrint"), {}));
    // The spy is already connected, so the reason here is the missing view and not a missing
    // listener.
    QCOMPARE(printed.count(), 0);
    QCOMPARE(refused.count(), reasons + 1);
    // Built on the controller's own QML engine. The scene is one blue rectangle, so the printed
    // image can be judged by a single pixel.
    QQuickView view(m_controller->qmlEngine(), nullptr);
    // The rectangle grows with the window, so its middle is blue whatever size the window gets.
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    QTemporaryDir scene;
    QFile qml(scene.filePath(QStringLiteral("scene.qml")));
    QVERIFY(qml.open(QIODevice::WriteOnly));
    qml.write("import QtQuick 2.15\nRectangle { width: 40; height: 30; color: \"blue\" }\n");
    qml.close();
    view.setSource(QUrl::fromLocalFile(qml.fileName()));
    view.show();
    // The scene has to be on screen before a picture of it is expected.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    CContentController::setView(&view);
    QVERIFY(invoke(project, QStringLiteral("actionPrint"), {}));
    QCOMPARE(printed.count(), 1);
    const QImage page = printed.at(0).at(0).value<QImage>();
    QVERIFY(!page.isNull());
    // The middle is worked out from the image's own size, so the test does not depend on the
    // screen's scaling.
    QCOMPARE(page.pixelColor(page.width() / 2, page.height() / 2), QColor(Qt::blue));
    // Rotate turns the scene.
    QVERIFY(invoke(project, QStringLiteral("actionRotate"), {}));
    // One call turns the scene by 180 degrees and the second brings it back to 0, not to 360.
    QCOMPARE(view.rootObject()->rotation(), 180.0);
    QVERIFY(invoke(project, QStringLiteral("actionRotate"), {}));
    QCOMPARE(view.rootObject()->rotation(), 0.0);
    // The view is a local variable and must not stay registered once it is gone.
    CContentController::setView(nullptr);
}

// ---- safety ----

void ScriptConformanceTest::saveToFileStaysInDocuments_data()
{
    // Left is what the script asks for, right is the name that must appear in the documents
    // folder. Only the last part of a path counts, backslashes separate like slashes, a leading
    // dot is dropped, and an empty name becomes text.txt.
    QTest::addColumn<QString>("requested");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("parent") << "../x" << "x";
    QTest::newRow("absolute") << "/tmp/evil.txt" << "evil.txt";
    QTest::newRow("folders") << "a/b" << "b";
    QTest::newRow("backslashes") << "..\\..\\c.txt" << "c.txt";
    QTest::newRow("hidden") << ".bashrc" << "bashrc";
    QTest::newRow("empty") << "" << "text.txt";
}

void ScriptConformanceTest::saveToFileStaysInDocuments()
{
    QFETCH(QString, requested);
    QFETCH(QString, fileName);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString target = QDir(documents).filePath(fileName);
    // A file left from an earlier run would make the first save, which does not ask to overwrite,
    // be refused.
    QFile::remove(target);
    QObject* project = m_magazine->scriptAdaptor();
    // Distinctive enough for the search through the messages below to mean something.
    const QString secret = QStringLiteral("secret text 7f3a");
    // The last argument says whether an existing file may be replaced.
    QVERIFY(invoke(project, QStringLiteral("actionSaveToFile"),
                   {requested, secret, false}));
    QFile saved(target);
    QVERIFY2(saved.open(QIODevice::ReadOnly), qPrintable(target));
    QCOMPARE(QString::fromUtf8(saved.readAll()), secret);
    saved.close();
    // Not overwritten unless asked.
    QSignalSpy refused(m_project->scriptEngine(), &CScriptEngine::actionRefused);
    // The name now exists, so the same request without permission is refused.
    QVERIFY(invoke(project, QStringLiteral("actionSaveToFile"),
                   {requested, QStringLiteral("other"), false}));
    QCOMPARE(refused.count(), 1);
    QVERIFY(invoke(project, QStringLiteral("actionSaveToFile"),
                   {requested, QStringLiteral("other"), true}));
    // The object was closed above and is opened again to read what the third call wrote.
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), QByteArray("other"));
    // This is where "../x" would have ended up if its path had been followed.
    QVERIFY(!QFile::exists(QFileInfo(documents).absolutePath() + QStringLiteral("/x")));
    // What a script saves must not turn up in the program's messages.
    for (const QString& message : qAsConst(MessageRecorder::messages()))
        QVERIFY(!message.contains(secret));
    QFile::remove(target);
}

void ScriptConformanceTest::openUrlAllowList_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("opened");
    QTest::newRow("https") << "https://example.test/page" << true;
    QTest::newRow("http") << "http://example.test/" << true;
    QTest::newRow("mailto") << "mailto:someone@example.test" << true;
    QTest::newRow("tel") << "tel:+123456" << true;
    // downloadsPath ends in a slash, so the name can be appended directly.
    QTest::newRow("file in downloads") << QUrl::fromLocalFile(CAppPaths::downloadsPath() + "a.txt").toString() << true;
    // The file scheme alone is not enough; the place decides.
    QTest::newRow("file outside") << "file:///etc/passwd" << false;
    // Begins with the downloads path as text but leads out of it, so comparing the start of the
    // path without resolving the ".." would let it through.
    QTest::newRow("file climbing out") << QUrl::fromLocalFile(CAppPaths::downloadsPath() + "../../x").toString() << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("unknown scheme") << "myapp://open" << false;
    // Nothing is guessed: an address without a scheme is refused, not completed to a web address.
    QTest::newRow("no scheme") << "example.test" << false;
}

// Either the address reaches the desktop once without a reason, or it does not and there is one
// reason. The second half does not depend on the row: it checks that the action with a separate
// scheme follows the same rule.
void ScriptConformanceTest::openUrlAllowList()
{
    QFETCH(QString, url);
    QFETCH(bool, opened);
    // Drops what earlier tests or rows have opened, since sizes are compared.
    m_openedUrls.clear();
    QSignalSpy refused(m_project->scriptEngine(), &CScriptEngine::actionRefused);
    QVERIFY(invoke(m_magazine->scriptAdaptor(), QStringLiteral("actionOpenUrl"), {url}));
    QCOMPARE(m_openedUrls.size(), opened ? 1 : 0);
    QCOMPARE(refused.count(), opened ? 0 : 1);
    // The scheme form: the scheme put in front of the rest.
    m_openedUrls.clear();
    // Splitting the address into scheme and rest must not get round the list of schemes.
    QVERIFY(invoke(m_magazine->scriptAdaptor(), QStringLiteral("actionOpenUrlScheme"),
                   {QStringLiteral("javascript"), QStringLiteral("alert(1)")}));
    QVERIFY(m_openedUrls.isEmpty());
    // The colon is added by the action: "tel" and the number become "tel:+4912345".
    QVERIFY(invoke(m_magazine->scriptAdaptor(), QStringLiteral("actionOpenUrlScheme"),
                   {QStringLiteral("tel"), QStringLiteral("+4912345")}));
    QCOMPARE(m_openedUrls, QStringList{QStringLiteral("tel:+4912345")});
    m_openedUrls.clear();
}

// Two files may be shared, one from the downloads and one from the project's media. Three may not:
// a desktop entry in the right folder and two files elsewhere. Only a share that happened raises
// the finished event.
void ScriptConformanceTest::shareFileConfined()
{
    QObject* project = m_magazine->scriptAdaptor();
    QSignalSpy finished(project, SIGNAL(eventShareFileFinished()));
    QSignalSpy refused(m_project->scriptEngine(), &CScriptEngine::actionRefused);
    m_openedUrls.clear();
    const QString downloaded = CAppPaths::downloadsPath() + QStringLiteral("shared.txt");
    QFile file(downloaded);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
    file.close();
    // In the downloads like the text file, so its name or kind is what leads to the refusal.
    const QString script = CAppPaths::downloadsPath() + QStringLiteral("run.desktop");
    QFile desktop(script);
    QVERIFY(desktop.open(QIODevice::WriteOnly));
    desktop.close();
    QTemporaryFile outside;
    // Opening creates the file, so it exists and is refused for its place.
    QVERIFY(outside.open());
    const QString none;
    QVERIFY(invoke(project, QStringLiteral("actionShareFile"), {downloaded, QStringLiteral("t")}));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(m_openedUrls, QStringList{QUrl::fromLocalFile(downloaded).toString()});
    // The project's media folder counts as well as the downloads.
    QVERIFY(invoke(project, QStringLiteral("actionShareFile"), {WidgetsFixture::media(m_project, "red.png"), none}));
    QCOMPARE(finished.count(), 2);
    QVERIFY(invoke(project, QStringLiteral("actionShareFile"), {script, none}));
    QVERIFY(invoke(project, QStringLiteral("actionShareFile"), {outside.fileName(), none}));
    QVERIFY(invoke(project, QStringLiteral("actionShareFile"), {QStringLiteral("/etc/passwd"), none}));
    // Still two after three more attempts: a refusal does not report a finished share.
    QCOMPARE(finished.count(), 2);
    QCOMPARE(refused.count(), 3);
    QCOMPARE(m_openedUrls.size(), 2);
    QFile::remove(downloaded);
    QFile::remove(script);
    // editModeSkipsOutsideActions and others judge this list, so nothing stays in it.
    m_openedUrls.clear();
}

// The action works on a cache and changes no property, so the run with defaults could not see it
// and leaves it out.
void ScriptConformanceTest::clearCacheDropsImages()
{
    QPixmap pixmap(4, 4);
    // A known entry to look for afterwards; without it an empty cache would prove nothing.
    QVERIFY(QPixmapCache::insert(QStringLiteral("cached"), pixmap));
    const QString none;
    QVERIFY(invoke(m_magazine->scriptAdaptor(), QStringLiteral("actionClearProjectCache"), {}));
    QPixmap found;
    QVERIFY(!QPixmapCache::find(QStringLiteral("cached"), &found));
    // Clearing the cache must leave the project's own media files in place.
    QVERIFY(QFile::exists(WidgetsFixture::media(m_project, "red.png")));
}

// Follows one call from the project down to a view: the project's action has to reach the adaptor
// of a media block and through it the view's stop function.
void ScriptConformanceTest::stopAllReachesMediaViews()
{
    QQmlComponent component(m_controller->qmlEngine());
    // Counts its calls, so that being stopped twice would show too.
    component.setData("import QtQuick 2.15\nQtObject { property int stops: 0; function stop() { stops++ } }", QUrl());
    QScopedPointer<QObject> view(component.create());
    QVERIFY2(view, qPrintable(component.errorString()));
    auto* adaptor = qobject_cast<CDelegateScriptAdaptor*>(
        m_blocks.value(CBlock::DelegateAudio)->delegate()->getPluggedObject(QStringLiteral("scriptAdaptor")));
    QVERIFY(adaptor);
    // The action finds the view through the adaptor, as if the block were on screen.
    adaptor->attachView(view.data());
    QSignalSpy stopped(m_magazine->scriptAdaptor(), SIGNAL(eventStopAll()));
    QVERIFY(invoke(m_magazine->scriptAdaptor(), QStringLiteral("actionStopAll"), {}));
    QCOMPARE(view->property("stops").toInt(), 1);
    QCOMPARE(stopped.count(), 1);
    // The block stays in the shared document, while the view goes at the end of this function. The
    // adaptor must let go of it first.
    adaptor->detachView(view.data());
}

// ---- the item, group, Parse and purchase rules ----

void ScriptConformanceTest::itemActions()
{
    // Takes one block through its item actions in turn: maximise and restore, current item,
    // stacking, colours, rotation and parallax, then code run on the project. The steps build on
    // each other, as the block keeps what each leaves.
    CBlock* block = m_blocks.value(0);
    QObject* item = block->scriptAdaptor();
    QObject* project = m_magazine->scriptAdaptor();
    QVERIFY(invoke(project, QStringLiteral("actionShrinkAll"), {})); // what the steps before left maximised
    const QString none;
    // Read after the call above has undone any maximising, or the wrong size would be taken for
    // the original.
    const QRectF original(block->property("x").toDouble(), block->property("y").toDouble(),
                          block->property("width").toDouble(), block->property("height").toDouble());
    QSignalSpy expanded(item, SIGNAL(eventExpand()));
    QSignalSpy projectExpanded(project, SIGNAL(eventExpandItem()));
    QSignalSpy shrinkEnd(project, SIGNAL(eventShrinkItemEnd()));
    QVERIFY(invoke(item, QStringLiteral("actionExpand"), {}));
    // Geometry is a share of the page, so 1.0 is the full width.
    QCOMPARE(block->property("width").toDouble(), 1.0);
    QCOMPARE(expanded.count(), 1);
    // The project is told as well as the item, through an event of its own.
    QCOMPARE(projectExpanded.count(), 1);
    QVERIFY(m_magazine->property("haveExpandedItem").toBool());
    QCOMPARE(m_magazine->property("maximizedTitle").toString(), block->title());
    // The project's Minimize all gives the geometry back, after the animation.
    QVERIFY(invoke(item, QStringLiteral("actionExpand"), {})); // already: a reason
    QVERIFY(invoke(project, QStringLiteral("actionShrinkAll"), {}));
    // The second expand must not have stored the maximised geometry as the one to return to; the
    // width would then still be 1.0.
    QCOMPARE(block->property("width").toDouble(), original.width());
    QCOMPARE(block->property("x").toDouble(), original.x());
    // One block was maximised, so one end is reported, although expand was called twice.
    QCOMPARE(shrinkEnd.count(), 1);
    QVERIFY(!m_magazine->property("haveExpandedItem").toBool());

    // Current item: the one before is told.
    CBlock* other = m_blocks.value(2);
    // Sits on the first block; making another block current is what triggers it.
    QSignalSpy notCurrent(item, SIGNAL(eventNotCurrent()));
    QVERIFY(invoke(item, QStringLiteral("actionSetCurrent"), {false}));
    QVERIFY(invoke(other->scriptAdaptor(), QStringLiteral("actionSetCurrent"), {false}));
    QCOMPARE(notCurrent.count(), 1);
    QVERIFY(!block->property("current").toBool());
    QVERIFY(other->property("current").toBool());

    // Stacking, colours, rotation, animated rotation.
    QVERIFY(invoke(item, QStringLiteral("actionBringToFront"), {}));
    // Lower than any stacking value, so the first sibling always replaces it.
    int highest = INT_MIN;
    for (CBase* sibling : m_page->children()) {
        if (sibling != block)
            highest = qMax(highest, sibling->property("zOrder").toInt());
    }
    // Strictly above the others; an equal value would leave the order open.
    QVERIFY(block->property("zOrder").toInt() > highest);
    QVERIFY(invoke(item, QStringLiteral("actionSetColor"), {QStringLiteral("#ff0000")}));
    // Compared as colours, so it does not matter how the style spells the text.
    QCOMPARE(QColor(block->style()->property("pageItemBackgroundColor").toString()), QColor(Qt::red));
    QVERIFY(invoke(item, QStringLiteral("actionSetGradientColorWithAnimation"),
                   {QStringLiteral("#0000ff"), QStringLiteral("#00ff00"), 0, 100}));
    // The colour arrives only when the animation is over, so the check repeats until it fits or
    // time runs out.
    QTRY_COMPARE(QColor(block->style()->property("pageItemBackgroundColor").toString()), QColor(Qt::blue));
    QCOMPARE(QColor(block->style()->property("pageItemGradientColorEnd").toString()), QColor(Qt::green));
    // The block had a plain colour before; setting two colours turns the gradient on as well.
    QCOMPARE(block->style()->property("pageItemGradientType").toInt(), 1);
    QVERIFY(invoke(item, QStringLiteral("actionRotateWithAnimation"), {90.0, 0, 100}));
    // Directly after the call the angle must not be there yet, which proves that it is animated
    // and not set at once.
    QVERIFY(block->property("rotationZ").toDouble() < 90);
    QTRY_COMPARE(block->property("rotationZ").toDouble(), 90.0);

    // Parallax runs until stopped; the page's pause holds it.
    QVERIFY(invoke(item, QStringLiteral("actionParallax"), {1, 1000, -1}));
    QTRY_VERIFY(block->property("textureX").toDouble() > -1);
    // Called on the page, yet it has to hold an animation that was started on one of its blocks.
    QVERIFY(invoke(m_page->scriptAdaptor(), QStringLiteral("actionPauseAnimations"), {}));
    const double paused = block->property("textureX").toDouble();
    // A running animation would have moved the offset within this time, so an equal value means
    // that it really stands still.
    QTest::qWait(50);
    QCOMPARE(block->property("textureX").toDouble(), paused);
    QVERIFY(invoke(m_page->scriptAdaptor(), QStringLiteral("actionResumeAnimations"), {}));
    QTRY_VERIFY(block->property("textureX").toDouble() != paused);
    // The same call with 0 in place of -1 ends the movement.
    QVERIFY(invoke(item, QStringLiteral("actionParallax"), {1, 1000, 0}));
    // Checked without waiting, so the animation object has to be gone when the call returns.
    QVERIFY(block->findChildren<QAbstractAnimation*>().isEmpty());

    // Execute runs in the user context: the document is there, the controller is not.
    QVERIFY(invoke(project, QStringLiteral("actionExecute"),
                   {QStringLiteral("document.title = 'From code'; if (controller !== null) document.title = 'leak';")}));
    // The title would read "leak" if the name controller held anything other than null.
    QCOMPARE(m_magazine->title(), QStringLiteral("From code"));
}

// Works on the group of three cards and follows contentY, contentX and the current index. It
// changes the group's layout several times and puts list and vertical back, as other tests share
// the group.
void ScriptConformanceTest::groupScrolling()
{
    QObject* group = m_group->scriptAdaptor();
    const QString none;
    // Earlier actions may have scrolled the group, so it starts again from the top and the first
    // item.
    m_group->setProperty("contentY", 0.0);
    m_group->setProperty("currentGroupIndex", 0);
    QSignalSpy down(group, SIGNAL(eventScrollDown()));
    QSignalSpy index(group, SIGNAL(eventCurrentIndex()));
    // Three items of 0.6: content 1.8, scroll range 0.8.
    QVERIFY(invoke(group, QStringLiteral("actionScrollToBottom"), {}));
    // Scrolling ends where the last item touches the lower edge: 3 x 0.6 - 1 = 0.8.
    QCOMPARE(m_group->property("contentY").toDouble(), 0.8);
    QCOMPARE(down.count(), 1);
    QVERIFY(invoke(group, QStringLiteral("actionScrollToWidget"), {1, false}));
    // Item 1 begins at 0.6, below the limit of 0.8, so it can be brought right to the top.
    QCOMPARE(m_group->property("contentY").toDouble(), 0.6);
    QCOMPARE(m_group->property("currentGroupIndex").toInt(), 1);
    QCOMPARE(m_group->property("childElementCount").toInt(), 3);
    QVERIFY(invoke(group, QStringLiteral("actionScrollToWidgetName"), {QStringLiteral("Card 0"), false}));
    // Found by title: "Card 0" is the first item, so the group is back at the start.
    QCOMPARE(m_group->property("contentY").toDouble(), 0.0);
    QVERIFY(invoke(group, QStringLiteral("actionGroupPrev"), {})); // at the first: a reason
    QVERIFY(invoke(group, QStringLiteral("actionGroupNext"), {}));
    QCOMPARE(m_group->property("currentGroupIndex").toInt(), 1);
    // The index went 0 to 1, back to 0 and to 1 again. Neither the refused step back nor scrolling
    // to the end changes it.
    QCOMPARE(index.count(), 3);
    // Card Infinite wraps.
    m_group->setProperty("groupLayout", int(CEnums::GroupLayoutCardInfinite));
    // From index 1, two steps lead to 2 and then round to 0, where a list would stop.
    QVERIFY(invoke(group, QStringLiteral("actionGroupNext"), {}));
    QVERIFY(invoke(group, QStringLiteral("actionGroupNext"), {}));
    QCOMPARE(m_group->property("currentGroupIndex").toInt(), 0);
    QCOMPARE(m_group->property("contentY").toDouble(), 0.0);
    // Across: the items' widths add up (three of 1.0: range 2.0).
    m_group->setProperty("groupLayout", int(CEnums::GroupLayoutList));
    m_group->setProperty("layoutOrientation", int(Qt::Horizontal));
    QSignalSpy right(group, SIGNAL(eventScrollRight()));
    QSignalSpy left(group, SIGNAL(eventScrollLeft()));
    QVERIFY(invoke(group, QStringLiteral("actionScrollToRight"), {}));
    // The items are as wide as the group, so there are two full widths beyond the first: 3 x 1.0 -
    // 1 = 2.0.
    QCOMPARE(m_group->property("contentX").toDouble(), 2.0);
    QVERIFY(invoke(group, QStringLiteral("actionScrollToLeft"), {}));
    QCOMPARE(m_group->property("contentX").toDouble(), 0.0);
    QCOMPARE(right.count(), 1);
    QCOMPARE(left.count(), 1);
    m_group->setProperty("layoutOrientation", int(Qt::Vertical));
    // Absolute does not scroll.
    m_group->setProperty("groupLayout", int(CEnums::GroupLayoutAbsolute));
    QSignalSpy refused(m_project->scriptEngine(), &CScriptEngine::actionRefused);
    QVERIFY(invoke(group, QStringLiteral("actionScrollToTop"), {}));
    QCOMPARE(refused.count(), 1);
    QCOMPARE(refused.at(0).at(2).toString(), QStringLiteral("group does not scroll"));
    // Puts the list layout back for the tests that follow.
    m_group->setProperty("groupLayout", int(CEnums::GroupLayoutList));
}

// Plays a Parse account through against a server in this process: log in, let a function fail, log
// out, then two requests that must not be sent at all.
void ScriptConformanceTest::parseAccount()
{
    LoopbackHttp server;
    // The session token given out here has to come back in the header of the next request.
    server.routes.insert("/parse/login", {200, R"({"objectId":"u1","sessionToken":"r:abc"})", {}});
    server.routes.insert("/parse/logout", {200, "{}", {}});
    // An error status with a text, to see whether that text reaches the document.
    server.routes.insert("/parse/functions/hello", {400, R"({"code":141,"error":"function failed"})", {}});
    CParseSettings* settings = m_magazine->parseSettings();
    settings->setProperty("appUrl", server.url(QStringLiteral("/parse")));
    settings->setProperty("appId", QStringLiteral("app"));
    settings->setProperty("clientKey", QStringLiteral("client"));
    // Set on purpose: the check that this key is not in the headers would say nothing if there
    // were none.
    settings->setProperty("masterKey", QStringLiteral("master-secret"));
    QObject* project = m_magazine->scriptAdaptor();
    QSignalSpy loggedIn(project, SIGNAL(eventLoggedInChanged()));
    QSignalSpy failed(project, SIGNAL(eventError()));
    const QString none;
    const QString password = QStringLiteral("pa55-word-91");
    QVERIFY(invoke(project, QStringLiteral("actionLogin"), {QStringLiteral("ann"), password}));
    // The answer comes through the event loop, so the check has to wait for it.
    QTRY_COMPARE(loggedIn.count(), 1);
    QVERIFY(settings->property("loggedIn").toBool());
    QCOMPARE(server.requests.size(), 1);
    // A copy, as the server's list grows with the requests that follow.
    const LoopbackRequest login = server.requests.at(0);
    QCOMPARE(login.headers.value("x-parse-application-id"), QByteArray("app"));
    QCOMPARE(login.headers.value("x-parse-client-key"), QByteArray("client"));
    // The master key must not leave the program with a login.
    QVERIFY(!login.headers.contains("x-parse-master-key"));
    QVERIFY(invoke(project, QStringLiteral("actionExecCloudCode"), {QStringLiteral("hello"), QStringLiteral("{}")}));
    QTRY_COMPARE(failed.count(), 1);
    // Taken from the body of the server's answer, not from the HTTP status.
    QCOMPARE(settings->property("lastError").toString(), QStringLiteral("function failed"));
    QCOMPARE(server.requests.last().headers.value("x-parse-session-token"), QByteArray("r:abc"));
    QVERIFY(invoke(project, QStringLiteral("actionLogout"), {}));
    // One change for the login and one for the logout; the failed function in between did not end
    // the session.
    QTRY_COMPARE(loggedIn.count(), 2);
    QVERIFY(!settings->property("loggedIn").toBool());
    // A cloud function name is a name; plain http leaves only for the local machine.
    QSignalSpy refused(m_project->scriptEngine(), &CScriptEngine::actionRefused);
    // Put into the address unchecked, this name would lead from the functions to another part of
    // the server.
    QVERIFY(invoke(project, QStringLiteral("actionExecCloudCode"), {QStringLiteral("../users"), none}));
    settings->setProperty("appUrl", QStringLiteral("http://example.test/parse"));
    // Remembers how many requests were made, to show that the refused login sends none.
    const int sent = server.requests.size();
    QVERIFY(invoke(project, QStringLiteral("actionLogin"), {QStringLiteral("ann"), password}));
    // Both attempts are refused, first the function name and then the plain http address.
    QCOMPARE(refused.count(), 2);
    QCOMPARE(refused.at(1).at(2).toString(), QStringLiteral("the Parse server must use https"));
    QCOMPARE(server.requests.size(), sent);
    for (const QString& message : qAsConst(MessageRecorder::messages()))
        QVERIFY(!message.contains(password));
    // The settings belong to the shared document, so later tests should not find a server in them.
    settings->setProperty("appUrl", QString());
}

// Without a store, entering the page as well as buying and restoring must each end in the error
// event, never in success.
void ScriptConformanceTest::purchaseUnavailable()
{
    CBlock* purchase = m_blocks.value(CBlock::DelegatePurchase);
    QObject* content = purchase->delegate();
    QObject* adaptor = purchase->delegate()->getPluggedObject(QStringLiteral("scriptAdaptor"));
    QSignalSpy error(adaptor, SIGNAL(eventPurchaseError()));
    // Entering the page reports the store missing.
    m_controller->setCurrentPageNumber(2, false);
    m_controller->setCurrentPageNumber(1, false);
    // Leaving the page raises nothing; the one error belongs to the return.
    QCOMPARE(error.count(), 1);
    QVERIFY(!content->property("purchaseRegistered").toBool());
    QVERIFY(content->property("purchaseError").toBool());
    QCOMPARE(content->property("purchaseErrorString").toString(), CPurchaseActions::unavailableText());
    const QString none;
    QVERIFY(invoke(adaptor, QStringLiteral("actionPurchase"), {}));
    QVERIFY(invoke(adaptor, QStringLiteral("actionRestore"), {}));
    // One from entering and one from each of the two actions.
    QCOMPARE(error.count(), 3);
    QVERIFY(!content->property("purchaseSuccess").toBool());
}

// Raises the controller's signals directly and checks that they arrive as events of the project,
// then notes the order of events when a page is entered.
void ScriptConformanceTest::projectAndPageEvents()
{
    QObject* project = m_magazine->scriptAdaptor();
    QSignalSpy opened(project, SIGNAL(eventOpenedProject()));
    QSignalSpy state(project, SIGNAL(eventApplicationState()));
    emit m_controller->packageOpened();
    emit m_controller->applicationStateChanged(Qt::ApplicationInactive);
    QCOMPARE(opened.count(), 1);
    QCOMPARE(state.count(), 1);
    // The state is stored in the document besides being reported, so a script can read it.
    QCOMPARE(m_magazine->property("appState").toInt(), int(Qt::ApplicationInactive));

    // Entering a page: before the enter, the enter, then current and loaded.
    auto* page = qobject_cast<CPageScriptMethods*>(m_second->scriptAdaptor());
    QVERIFY(page);
    QStringList order;
    // The connections end with this object. It is declared after the list and so goes first, which
    // keeps the functions below from writing to a list that no longer exists.
    QObject guard;
    connect(page, &CPageScriptMethods::eventBeforeEnter, &guard, [&order] { order << "before"; });
    connect(page, &CPageScriptMethods::eventEntered, &guard, [&order] { order << "entered"; });
    connect(page, &CPageScriptMethods::eventCurrent, &guard, [&order] { order << "current"; });
    connect(page, &CPageScriptMethods::eventLoaded, &guard, [&order] { order << "loaded"; });
    m_controller->setCurrentPageNumber(2, false);
    // Compared as a list, so both the order and a single occurrence of each event are required.
    QCOMPARE(order, (QStringList{"before", "entered", "current", "loaded"}));
    m_controller->setCurrentPageNumber(1, false);
}

// Keys, the pointer and swipes on the live view raise the project's events (swipes and the
// pointer entering also the shown page's); the network poll and addresses handed to the
// program raise theirs. Nothing is raised while the editor edits.
void ScriptConformanceTest::inputAndSystemEvents()
{
    // Never shown: the events are sent to it directly, so the test does not depend on a window
    // system or the real pointer.
    QQuickView view;
    view.resize(400, 300);
    // Kept so that the view registered before can be put back.
    QQuickView* before = CContentController::view();
    CContentController::setView(&view);
    QObject* project = m_magazine->scriptAdaptor();
    QObject* page = m_page->scriptAdaptor();
    QSignalSpy pressedKey(project, SIGNAL(eventKeyPressed()));
    QSignalSpy heldKey(project, SIGNAL(eventKeyHold()));
    QSignalSpy releasedKey(project, SIGNAL(eventKeyReleased()));
    QSignalSpy pressed(project, SIGNAL(eventPressed()));
    QSignalSpy clicked(project, SIGNAL(eventClicked()));
    QSignalSpy pageOver(page, SIGNAL(eventMouseOver()));

    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    // The last argument marks an automatic repeat. That is what tells holding a key from pressing
    // it, so this must not count as a second press.
    QKeyEvent hold(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"), true);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QCoreApplication::sendEvent(&view, &press);
    QCoreApplication::sendEvent(&view, &hold);
    QCoreApplication::sendEvent(&view, &release);
    QCOMPARE(pressedKey.count(), 1);
    QCOMPARE(heldKey.count(), 1);
    QCOMPARE(releasedKey.count(), 1);
    QCOMPARE(m_magazine->property("pressedKey").toInt(), int(Qt::Key_A));
    QCOMPARE(m_magazine->property("pressedKeyText").toString(), QStringLiteral("a"));
    // The pressed and the released key are kept in separate properties.
    QCOMPARE(m_magazine->property("releasedKey").toInt(), int(Qt::Key_A));

    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(&view, &enter);
    QCOMPARE(pageOver.count(), 1);
    QSignalSpy moved(project, SIGNAL(eventMouseMoved()));
    // Each row is a gesture in the 400 by 300 view with the event it must raise. From x 350 to 50
    // is 300 to the left with only 10 downwards, so it counts as a swipe left. The last row moves
    // by 2 each way, too little for a swipe.
    const struct
    {
        QPointF from;
        QPointF to;
        const char* swipe;
    } swipes[] = {{{350, 150}, {50, 160}, SIGNAL(eventSwipeLeft())},
                  {{50, 150}, {350, 140}, SIGNAL(eventSwipeRight())},
                  {{200, 280}, {210, 20}, SIGNAL(eventSwipeUp())},
                  {{200, 20}, {190, 280}, SIGNAL(eventSwipeDown())},
                  {{200, 20}, {202, 22}, nullptr}};
    for (const auto& row : swipes) {
        // Without an expected swipe the spy listens for the left one and must stay empty.
        QSignalSpy onProject(project, row.swipe ? row.swipe : SIGNAL(eventSwipeLeft()));
        QSignalSpy onPage(page, row.swipe ? row.swipe : SIGNAL(eventSwipeLeft()));
        QMouseEvent down(QEvent::MouseButtonPress, row.from, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // Halfway between the ends, with the left button reported as held; no button changes
        // during a move.
        QMouseEvent move(QEvent::MouseMove, (row.from + row.to) / 2, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent up(QEvent::MouseButtonRelease, row.to, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &down);
        QCoreApplication::sendEvent(&view, &move);
        QCoreApplication::sendEvent(&view, &up);
        // The same swipe arrives at the project and at the page shown.
        QCOMPARE(onProject.count(), row.swipe ? 1 : 0);
        QCOMPARE(onPage.count(), row.swipe ? 1 : 0);
    }
    // Every gesture counts here, so a swipe raises the pressed, moved and clicked events as well.
    QCOMPARE(pressed.count(), 5);
    QCOMPARE(moved.count(), 5);
    QCOMPARE(clicked.count(), 5);

    // Other windows and edit mode raise nothing.
    QQuickView other;
    // Sent to a window that is not the registered view, so it must be ignored.
    QCoreApplication::sendEvent(&other, &press);
    m_controller->setAppMode(CContentController::Editor);
    QCoreApplication::sendEvent(&view, &press);
    m_controller->setAppMode(CContentController::Player);
    // Still the single press from the start, after one to another window and one in edit mode.
    QCOMPARE(pressedKey.count(), 1);
    // Done before the local view disappears.
    CContentController::setView(before);

    CLiveEvents* live = CLiveEvents::of(m_project->scriptEngine());
    QVERIFY(live);
    // A project that no controller shows neither filters the application's events nor polls.
    CProject unshown(nullptr, false);
    QVERIFY(!CLiveEvents::of(unshown.scriptEngine()));
    QSignalSpy online(project, SIGNAL(eventOnlineStatus()));
    // The probe is shared by the whole program, so the original is kept and put back further down.
    const auto probe = CLiveEvents::onlineProbe;
    bool connected = true;
    // Answers from the local variable, which lets the test switch the network on and off. It
    // refers to that variable and so must not stay installed after this function.
    CLiveEvents::onlineProbe = [&connected] { return connected; };
    live->pollOnline();
    QVERIFY(m_magazine->property("isOnline").toBool());
    // Whether the first poll raised the event depends on the state before it, so counting starts
    // from here.
    const int first = online.count();
    connected = false;
    live->pollOnline();
    live->pollOnline();
    // Two polls with the same answer raise one event: the change counts, not the poll.
    QCOMPARE(online.count(), first + 1);
    QVERIFY(!m_magazine->property("isOnline").toBool());
    // While the editor edits, the project is not written.
    m_controller->setAppMode(CContentController::Editor);
    connected = true;
    live->pollOnline();
    // The probe now says connected, yet the property keeps its old value.
    QVERIFY(!m_magazine->property("isOnline").toBool());
    m_controller->setAppMode(CContentController::Player);
    CLiveEvents::onlineProbe = probe;

    QSignalSpy incomingUrl(project, SIGNAL(eventIncomingUrl()));
    QSignalSpy incoming(project, SIGNAL(eventIncoming()));
    // An address with a scheme of its own is kept as it is, while a local file is passed on as a
    // plain path. Each has its own event and property.
    live->receiveUrl(QUrl(QStringLiteral("quillora-demo://open?page=2")));
    live->receiveUrl(QUrl::fromLocalFile(QStringLiteral("/tmp/shared.txt")));
    QCOMPARE(incomingUrl.count(), 1);
    QCOMPARE(incoming.count(), 1);
    QCOMPARE(m_magazine->property("incomingUrl").toString(), QStringLiteral("quillora-demo://open?page=2"));
    QCOMPARE(m_magazine->property("incomingContent").toString(), QStringLiteral("/tmp/shared.txt"));
}

// The live view stands for the screen: turning it raises the screen's event, and the project's
// when the project turns with it; a project that keeps its own shape keeps its orientation.
// A resize that keeps the shape, or one while the editor edits, raises nothing.
void ScriptConformanceTest::orientationFollowsTheLiveView_data()
{
    // Whether the project turns with the screen or keeps its shape.
    QTest::addColumn<int>("allow");
    QTest::addColumn<QSize>("to");
    QTest::addColumn<bool>("editing");
    // Listed in the order in which the test collects them, the project's event before the
    // screen's.
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<bool>("screenLandscape");
    QTest::addColumn<bool>("landscape");

    const int turns = CMagazine::ProjectOrientationBoth;
    const int keeps = CMagazine::ProjectOrientationCurrent;
    QTest::newRow("a turning project turns with the screen")
        << turns << QSize(600, 800) << false << QStringList{"eventOrientation", "eventScreenOrientation"} << false
        << false;
    // The screen becomes upright, 600 by 800, while the project stays 1024 by 768. The two
    // readouts therefore differ.
    QTest::newRow("a landscape project that keeps its shape stays landscape")
        << keeps << QSize(600, 800) << false << QStringList{"eventScreenOrientation"} << false << true;
    // 900 by 500 is still wider than it is high, so the change of size is no turn.
    QTest::newRow("a wider window is no turn") << turns << QSize(900, 500) << false << QStringList{} << true << true;
    // The same turn as in the first row, but the project keeps the landscape readouts it had.
    QTest::newRow("nothing while the editor edits") << turns << QSize(600, 800) << true << QStringList{} << true << true;
}

// Sets a landscape project and a landscape window first, then resizes the window once and looks at
// events and readouts.
void ScriptConformanceTest::orientationFollowsTheLiveView()
{
    QFETCH(int, allow);
    QFETCH(QSize, to);
    QFETCH(bool, editing);
    QFETCH(QStringList, events);
    QFETCH(bool, screenLandscape);
    QFETCH(bool, landscape);
    QQuickView view;
    QQuickView* before = CContentController::view();
    CContentController::setView(&view);
    // The magazine is shared with the other tests, so its shape and setting are put back at the
    // end.
    const QVariant allowBefore = m_magazine->property("allowOrientation");
    const QVariant widthBefore = m_magazine->property("width");
    const QVariant heightBefore = m_magazine->property("height");
    m_magazine->setProperty("allowOrientation", allow);
    // Wider than high, so each row begins with a landscape project, whatever the row before has
    // left.
    m_magazine->setProperty("width", 1024);
    m_magazine->setProperty("height", 768);
    QObject* project = m_magazine->scriptAdaptor();
    // Brings the live view to a known landscape state. The spies come after it, so a turn caused
    // by this step is not counted.
    QResizeEvent landscapeWindow(QSize(800, 600), QSize());
    QCoreApplication::sendEvent(&view, &landscapeWindow);
    QSignalSpy turned(project, SIGNAL(eventOrientation()));
    QSignalSpy screenTurned(project, SIGNAL(eventScreenOrientation()));
    if (editing)
        m_controller->setAppMode(CContentController::Editor);
    QResizeEvent resized(to, QSize(800, 600));
    QCoreApplication::sendEvent(&view, &resized);
    // Back before the checks, since a failing check leaves the function at once.
    m_controller->setAppMode(CContentController::Player);
    QStringList raised;
    if (!turned.isEmpty())
        raised << QStringLiteral("eventOrientation");
    if (!screenTurned.isEmpty())
        raised << QStringLiteral("eventScreenOrientation");
    QCOMPARE(raised, events);
    // The list above shows only which events came. Comparing the total as well rules out one
    // raised twice.
    QCOMPARE(turned.count() + screenTurned.count(), events.size());
    QCOMPARE(m_magazine->property("isScreenLandscape").toBool(), screenLandscape);
    QCOMPARE(m_magazine->property("isLandscape").toBool(), landscape);
    QCOMPARE(m_magazine->property("isPortrait").toBool(), !landscape);
    // The view is local, so the one registered before takes its place again.
    CContentController::setView(before);
    m_magazine->setProperty("allowOrientation", allowBefore);
    m_magazine->setProperty("width", widthBefore);
    m_magazine->setProperty("height", heightBefore);
}

// What actions keep between calls lives on the engine: another engine does not see it and it
// goes with its engine.
void ScriptConformanceTest::actionStateBelongsToItsEngine()
{
    // A state type known only to this test, so no action can have used its slot.
    struct Probe
    {
        int value = 0;
        // Where to report the destruction. It stays null in the copy held by the project's engine,
        // which therefore writes nothing when it goes.
        bool* gone = nullptr;
        ~Probe()
        {
            if (gone)
                *gone = true;
        }
    };
    // Declared outside the inner block, because it is written while the engine in there is being
    // destroyed.
    bool gone = false;
    {
        CProject other(nullptr, false);
        CScriptEngine* engine = other.scriptEngine();
        QVERIFY(engine && engine != m_project->scriptEngine());
        // The first request creates the state and later ones return the same object, so the value
        // and the pointer end up in one Probe.
        engine->actionState<Probe>().value = 7;
        engine->actionState<Probe>().gone = &gone;
        QCOMPARE(&engine->actionState<Probe>(), &engine->actionState<Probe>());
        // Asking the other engine gives a fresh state with 0, not the 7 stored above.
        QCOMPARE(m_project->scriptEngine()->actionState<Probe>().value, 0);
    }
    // Destroying the project took its engine along, and with it the state.
    QVERIFY(gone);

    // The geometry before maximising is found again on the engine by the shrink.
    CBlock* block = m_blocks.value(1);
    // A real user of this storage: the two calls share nothing but the engine, and the second has
    // to undo the first.
    QVERIFY(invoke(block->scriptAdaptor(), QStringLiteral("actionExpand"), {}));
    QVERIFY(CPageItemActions::isExpanded(block));
    QVERIFY(invoke(block->scriptAdaptor(), QStringLiteral("actionShrink"), {}));
    QVERIFY(!CPageItemActions::isExpanded(block));
}

// Written out instead of QTEST_MAIN because the environment has to be set before the application
// exists.
int main(int argc, char** argv)
{
    // Qt Quick then draws without graphics hardware, so the printing test gets its picture on
    // machines that have none. Setting it after the first window would be too late.
    qputenv("QT_QUICK_BACKEND", "software");
    // Has to exist before the tests run, since initTestCase hands it to the controller. It is
    // declared before the test object and so outlives it.
    QApplication app(argc, argv);
    ScriptConformanceTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scriptconformance.moc"

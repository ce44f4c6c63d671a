/*
 * Exercises the script runtime from stored entries and QML text down to their visible effects, on
 * one project shared by the tests. initTestCase builds that project once: six pages, a block and a
 * group on page 1 and one block per widget kind on page 5. The catalogue tests compare the
 * adaptors with tables read from files, while the others raise an event by invoking the adaptor's
 * signal by name and then look at the current page, a property or a signal spy. The engine binds
 * entries as they are added but follows changes of the object tree on the next event-loop turn, so
 * tests that move objects wait or poll. cleanup drops entries and resets the scripting switches
 * after each run, but property values written to the shared objects stay, so a test sets up the
 * values it depends on.
 */
#include "CBlock.h"
#include "CBlockGroup.h"
#include "CContentController.h"
#include "CGeneratedClass.h"
#include "CMagazine.h"
#include "CNumberActions.h"
#include "CPage.h"
#include "CPageScriptAdaptor.h"
#include "CProject.h"
#include "CQmlDocumentProxy.h"
#include "CScriptAdaptor.h"
#include "CScriptEngine.h"
#include "CSnapshotActions.h"
#include "CStyle.h"
#include "CStyleFont.h"
#include "CStyleMagazine.h"
#include "CUserQmlContext.h"
#include "ScriptUtils.h"

#include "ScriptCatalogue.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QMetaMethod>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickView>
#include <QTimer>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>
#include <functional>
#include <memory>
#include <vector>

namespace {

using Row = CatalogueRow;

// The fallback is QString, so a catalogue type outside the three listed is compared as text. A
// parameter that the table calls "double" must therefore be declared double in the adaptor, while
// any unlisted word must match a QString parameter.
const char* metaTypeOf(const QString& catalogueType)
{
    if (catalogueType == QLatin1String("int"))
        return "int";
    if (catalogueType == QLatin1String("double"))
        return "double";
    if (catalogueType == QLatin1String("bool"))
        return "bool";
    return "QString";
}

// Returns the first invokable with this name and exactly this many parameters, or an invalid
// QMetaMethod that callers test with isValid(). The count matters because adaptors may carry the
// same action name with different parameter lists, as componentBlockHasTwoRowAdaptors shows for
// actionAddRow.
QMetaMethod findMethod(const QObject* object, const QString& name, int arity)
{
    const QMetaObject* meta = object->metaObject();
    // methodCount() includes inherited methods and the indexes start with those of the base
    // classes, so an action declared in a common base of the adaptors is found as well.
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        // Signals and slots have other method types and are passed over, so an event with the same
        // name as an action could not be mistaken for it.
        if (method.methodType() == QMetaMethod::Method && method.name() == name.toLatin1()
            && method.parameterCount() == arity)
            return method;
    }
    return QMetaMethod();
}

// The generator's object text (the project is "document", anything else is found by title).
QString objectGetter(CBase* object, int subObject)
{
    QString text = QStringLiteral("document");
    // The title goes into the quoted text as it is, so it must hold no double quote or backslash.
    // A block titled Start gives document.childByName("Start").
    if (object->objectType() != CEnums::ObjectTypeProject)
        text += QStringLiteral(".childByName(\"%1\")").arg(object->title());
    // Sub-objects 1, 5 and 6 all fall to the default and yield the object itself. With 3, the
    // block Start gives document.childByName("Start").style.font.
    switch (subObject) {
    case 4:
        return text + QStringLiteral(".content");
    case 3:
        return text + QStringLiteral(".style.font");
    case 2:
        return text + QStringLiteral(".style");
    default:
        return text;
    }
}

// The catalogue's script path of a property row.
QString scriptPath(int subObject, const QString& name)
{
    // The array is indexed directly by the sub-object number, so only 0 to 5 are valid and the
    // caller has to filter out 6. For 3 and "size" the result is ".style.bodyFont.size", which is
    // appended to the object's own text.
    const char* prefixes[] = {"", ".", ".style.", ".style.bodyFont.", ".delegate.", ".magazineStyle."};
    return QLatin1String(prefixes[subObject]) + name;
}

// Describes an action for use in an entry. ownArguments counts the action's own parameters only;
// the three condition arguments that end each argument list are added here.
CScriptMethod method(const QString& name, CEnums::ObjectType type, int subType, CEnums::SubObject subObject,
                     int ownArguments = 0, bool animated = false)
{
    CScriptMethod result;
    result.setName(name);
    // A subType of -1 turns into the largest unsigned value, the same one specOf() produces for an
    // object that is not a block.
    result.setSpec(CScriptObjectSpec(type, unsigned(subType), subObject));
    QStringList types;
    // All arguments are declared as QString, whatever the adaptor's parameter types are. For
    // actionArithmetic with three own arguments the list has six entries: three for the action and
    // three for the condition.
    for (int i = 0; i < ownArguments + 3; ++i)
        types << QStringLiteral("QString");
    result.setArgumentTypes(types);
    result.withAnimation = animated;
    return result;
}

// Describes an object as a whole. A caller that wants its style, font or content must change the
// sub-object afterwards, as setPropertyEntries does, or build the spec by hand.
CScriptObjectSpec specOf(CBase* object)
{
    // Only blocks have a widget kind; for pages, groups and the project the cast gives null and
    // the kind stays -1.
    const int kind = qobject_cast<CBlock*>(object) ? int(qobject_cast<CBlock*>(object)->delegateType()) : -1;
    return CScriptObjectSpec(object->objectType(), unsigned(kind), CEnums::SubObjectSelf);
}

// A connection entry; `arguments` are the action's own, the three condition arguments follow.
CScriptEntry connection(CBase* source, const QString& event, CBase* target, const CScriptMethod& action,
                        QVector<CScriptArgument> arguments = {}, const QStringList& condition = {})
{
    CScriptEntry entry;
    // Source and target are stored as a spec plus an id rather than as pointers, so an entry can
    // name an object that is not in the project yet. entriesFollowChangesAndScriptingState relies
    // on that.
    entry.setSource(CScriptObject(specOf(source), source->id()));
    CScriptMethod eventMethod;
    eventMethod.setName(event);
    entry.setEvent(eventMethod);
    entry.setTarget(CScriptObject(specOf(target), target->id()));
    entry.setAction(action);
    // The three trailing arguments must be present even without a condition. An empty operator
    // text means that no condition is set, so the entry runs each time.
    if (condition.isEmpty()) {
        arguments << CScriptArgument::createConstArg(QString()) << CScriptArgument::createConstArg(QString())
                  << CScriptArgument::createConstArg(QString());
    } else {
        // The parts are appended in the order left operand, operator text, right operand, so a
        // condition list has to hold exactly these three.
        for (const QString& part : condition)
            arguments << CScriptArgument::createConstArg(part);
    }
    entry.setArguments(arguments);
    return entry;
}

// The type inside the QVariant matters to the engine: the conditions table expects "10" > "9" to
// be false as texts and 10 > 9 to be true as numbers.
CScriptArgument constant(const QVariant& value) { return CScriptArgument::createConstArg(value); }

// Calls `record` on each emission of an adaptor's signal named as the meta-object names it
// ("eventTimerTrigger()"): the generated adaptors declare their events only by name.
class EventRelay : public QObject
{
    Q_OBJECT

public:
    // Connects by method index, since there is no C++ signal to take a pointer to. The signature
    // must be in the meta-object's normalized form, without the code that the SIGNAL macro puts in
    // front.
    EventRelay(QObject* adaptor, const char* signal, std::function<void()> record) : m_record(std::move(record))
    {
        // An unknown signature gives -1; the connection is then skipped and m_connected keeps its
        // initial false.
        const int index = adaptor->metaObject()->indexOfSignal(signal);
        // Calling metaObject() in the constructor is fine here because this is the class that
        // declares relay(), so its own meta-object is already the one returned.
        m_connected = index >= 0
                      && QMetaObject::connect(adaptor, index, this, metaObject()->indexOfSlot("relay()"));
    }
    // A signal that was not found raises no error by itself, so a test should check this before it
    // draws conclusions from a record that stayed empty.
    bool isConnected() const { return m_connected; }

public slots:
    // Has to be a slot, or indexOfSlot() in the constructor would not find it.
    void relay() { m_record(); }

private:
    std::function<void()> m_record;
    bool m_connected = false;
};

} // namespace

// Qt Test runs the private slots in the order they are declared, with initTestCase first. A slot
// ending in _data fills the table for the slot named without that ending, which then runs once per
// row.
class ScriptRuntimeTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Runs after each test function and, for a function with a table, after each row. It also runs
    // when a check failed and the test returned early.
    void cleanup();

    void adaptorsMatchActionCatalogue_data();
    void adaptorsMatchActionCatalogue();
    void adaptorsMatchEventCatalogue();
    void componentBlockHasTwoRowAdaptors();
    void scriptPathsEvaluate_data();
    void scriptPathsEvaluate();
    void proxyWritesAndFollows();
    void generatedTextTurnsPage_data();
    void generatedTextTurnsPage();
    void conditions_data();
    void conditions();
    void entriesRunWithDelayAndRepeats();
    void entriesFollowChangesAndScriptingState();
    void adaptorsMadeOnFirstUseAreFollowed();
    void bindingsFollowATakeAndItsReturn_data();
    void bindingsFollowATakeAndItsReturn();
    void setPropertyEntries_data();
    void setPropertyEntries();
    void loopIsDetectedOnce();
    void contentActions_data();
    void contentActions();
    void arithmeticCodes_data();
    void arithmeticCodes();
    void itemActions();
    void timerAction();
    void timerCountsDownATickAtATime();
    void navigationActions();
    void runScriptEntryAndStubs();
    void snapshotNames_data();
    void snapshotNames();
    void saveAsImageFromLiveView();
    void userQmlSeesNoEditor();

private:
    CBlock* addBlock(CBase* container, CBlock::DelegateEnum kind, const QString& title);
    QVariant evaluate(const QString& expression, bool* undefined = nullptr);
    QObject* contentAdaptor(CBlock* block) const;
    void showPage(int number);

    // These pointers are set once in initTestCase and are not deleted by the tests, so a test that
    // takes one of the objects out of the project has to put it back.
    CContentController* m_controller = nullptr;
    CProject* m_project = nullptr;
    CMagazine* m_magazine = nullptr;
    QList<CPage*> m_pages; // 0 master, 1 to 5
    CBlock* m_start = nullptr;
    CBlockGroup* m_group = nullptr;
    CBlock* m_inner = nullptr;
    // The position in the list equals the CBlock::DelegateEnum value, so
    // m_kinds.at(CBlock::DelegateWeb) is the web block, and the subType column of a content row
    // can be used as an index.
    QList<CBlock*> m_kinds; // one block per widget kind 0-26, on page 5
};

// Builds the shared project. If a check fails here, Qt Test runs none of the test functions, so
// they may take the members as set.
void ScriptRuntimeTest::initTestCase()
{
    // Installed before the controller starts, so messages are being recorded by the time any test
    // asks for them; generatedTextTurnsPage reads that record.
    MessageRecorder::install(true);
    // The controller instance and its project are used right below, so a result other than 0 has
    // to stop the set-up here.
    QCOMPARE(CContentController::init(CContentController::Player, qApp, nullptr), 0);
    m_controller = CContentController::m_instance;
    m_project = m_controller->project();
    m_magazine = m_project->magazine();
    m_magazine->setTitle(QStringLiteral("Magazine"));
    for (int i = 0; i < 6; ++i) {
        m_pages.append(new CPage(QStringLiteral("Page %1").arg(i)));
        // Row -1 appends. The pages are inserted in the order of m_pages, which makes m_pages[n]
        // the page that showPage(n) shows.
        QVERIFY(m_magazine->insertChild(m_pages.last(), -1));
    }
    m_start = addBlock(m_pages[1], CBlock::DelegateArticle, QStringLiteral("Start"));
    // The group joins page 1 through its constructor, whereas addBlock() makes a block without a
    // parent and inserts it afterwards.
    m_group = new CBlockGroup(m_pages[1]);
    m_group->setTitle(QStringLiteral("Group"));
    m_inner = addBlock(m_group, CBlock::DelegateArticle, QStringLiteral("Inner"));
    // Counting up from 0 keeps list position and widget kind equal; a skipped kind would shift all
    // later look-ups by kind.
    for (int kind = 0; kind <= 26; ++kind)
        m_kinds.append(addBlock(m_pages[5], CBlock::DelegateEnum(kind), QStringLiteral("Kind %1").arg(kind)));
    // The lambdas below capture this local copy of the pointer instead of the test object, so the
    // controller can go on using them without depending on it.
    CMagazine* magazine = m_magazine;
    // The controller asks these two functions for its pages. They count absolutely, with the
    // master page as number 0, so the ordinary pages are 1 to 5.
    m_controller->setPageSource([magazine](int i) { return static_cast<CBase*>(magazine->pageAtAbs(i)); },
                                [magazine] { return magazine->pageCountAbs(); });
    // Without this the engine would take in the new objects only on the next event-loop turn; the
    // first test should find it up to date.
    m_project->scriptEngine()->rebuild();
}

// The caller gets a plain pointer to a block that now sits in the container. Tests that add blocks
// of their own to the shared project delete them at their end, because cleanup() resets entries
// but removes no objects.
CBlock* ScriptRuntimeTest::addBlock(CBase* container, CBlock::DelegateEnum kind, const QString& title)
{
    auto* block = new CBlock(kind);
    block->setTitle(title);
    container->insertChild(block, -1);
    return block;
}

// Brings the scripting state back to its start after each run. loopIsDetectedOnce also calls it in
// the middle of a test to get rid of its entries.
void ScriptRuntimeTest::cleanup()
{
    CBase::Container<CBase*>::iterator it(m_magazine, 0);
    const CBase::Container<CBase*>::iterator end(m_magazine, -1);
    // scriptAdaptor() makes an adaptor where none exists yet, so after the first cleanup the
    // objects walked here have one. A test about objects without an adaptor has to add fresh
    // blocks.
    for (; it != end; ++it)
        (*it)->scriptAdaptor()->setEntries({});
    // A failed check leaves its test at once, possibly with scripting disabled or suspended. Both
    // switches are set here so that later tests are not silenced by that.
    m_project->setScriptingEnabled(true);
    m_controller->setScriptingSuspended(false);
}

// Evaluates in the engine's root context, where "document" is known, without a scope object. The
// optional flag tells an undefined result or an error apart from a valid null.
QVariant ScriptRuntimeTest::evaluate(const QString& expression, bool* undefined)
{
    QQmlExpression qml(m_controller->qmlEngine()->rootContext(), nullptr, expression);
    bool isUndefined = false;
    const QVariant value = qml.evaluate(&isUndefined);
    // An exception ends up in the test log and does not fail the test by itself. Reading a member
    // of the null that childByName() gives for an unknown title is such a case.
    if (qml.hasError())
        qWarning() << qml.error().toString();
    // An error counts as undefined too, so scriptPathsEvaluate needs to test only this one flag.
    if (undefined)
        *undefined = isUndefined || qml.hasError();
    return value;
}

// The adaptor of the content, not of the block: it is plugged into the delegate under this name.
// It has to be fetched again after a change of kind, since the block then has a new delegate.
QObject* ScriptRuntimeTest::contentAdaptor(CBlock* block) const
{
    return block->delegate()->getPluggedObject(QStringLiteral("scriptAdaptor"));
}

void ScriptRuntimeTest::showPage(int number)
{
    m_controller->setCurrentPageNumber(number, false);
    // A failing QCOMPARE in a helper returns from the helper only. The test is marked as failed
    // but its remaining lines still run.
    QCOMPARE(m_controller->currentPageNumber(), number);
}

// ---- conformance of the generated adaptors ----

void ScriptRuntimeTest::adaptorsMatchActionCatalogue_data()
{
    QTest::addColumn<QString>("adaptorPath");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<bool>("animated");
    // The catalogue is read when the table is built, so a row added to the file becomes a test row
    // without any code here.
    const QList<Row> rows = readCatalogueRows("actions.tsv", true);
    // Guards against a shortened or misread table, which would otherwise just mean fewer tests.
    // The number has to be changed together with the catalogue.
    QCOMPARE(rows.size(), 368);
    for (const Row& row : rows) {
        QStringList paths;
        // Picks the objects that must offer the action. A content row names its widget kind in
        // subType; otherwise the key type decides: 0 project, 1 page, 2 group, 3 block, and 6 both
        // group and block. Other key types give no path and so no test row.
        if (row.subObject == 4)
            paths << objectGetter(m_kinds.at(row.subType), 4);
        else if (row.keyType == 0)
            paths << objectGetter(m_magazine, row.subObject);
        else if (row.keyType == 1)
            paths << objectGetter(m_pages[1], 1);
        else if (row.keyType == 2)
            paths << objectGetter(m_group, 1);
        else if (row.keyType == 3)
            paths << objectGetter(m_start, 1);
        else if (row.keyType == 6)
            paths << objectGetter(m_group, 1) << objectGetter(m_start, 1);
        for (const QString& path : paths) {
            // The path is part of the row name, which keeps the two rows made for key type 6
            // distinct.
            QTest::addRow("%d %s via %s", row.section, qPrintable(row.name), qPrintable(path))
                << path + QStringLiteral(".scriptAdaptor") << row.name << row.types << row.animated;
        }
    }
}

// Looks up the action as a plain invokable and, when the catalogue marks it as animated, also in
// its WithAnimation form, and compares the parameter types by name.
void ScriptRuntimeTest::adaptorsMatchActionCatalogue()
{
    QFETCH(QString, adaptorPath);
    QFETCH(QString, name);
    QFETCH(QStringList, types);
    QFETCH(bool, animated);
    QObject* adaptor = qvariant_cast<QObject*>(evaluate(adaptorPath));
    QVERIFY2(adaptor, qPrintable(adaptorPath));
    // The last three types in a catalogue row belong to the condition and are not parameters of
    // the method. A row with six types therefore needs a method with three parameters.
    const int arity = types.size() - 3;
    const QMetaMethod plain = findMethod(adaptor, name, arity);
    QVERIFY2(plain.isValid(), qPrintable(QStringLiteral("%1/%2 on %3").arg(name).arg(arity).arg(adaptorPath)));
    for (int i = 0; i < arity; ++i)
        QCOMPARE(QByteArray(QMetaType::typeName(plain.parameterType(i))), QByteArray(metaTypeOf(types.at(i))));
    // The animated form takes two more integers after the action's own parameters: the kind of
    // animation and the duration in milliseconds. itemActions passes them in that order.
    const QMetaMethod withAnimation = findMethod(adaptor, name + QStringLiteral("WithAnimation"), arity + 2);
    // Checked in both directions: an action that is not marked as animated must not have the
    // animated form either.
    QCOMPARE(withAnimation.isValid(), animated);
    // Without an animated form the method is invalid and has no parameter types to ask for.
    if (animated) {
        QCOMPARE(withAnimation.parameterType(arity), int(QMetaType::Int));
        QCOMPARE(withAnimation.parameterType(arity + 1), int(QMetaType::Int));
    }
}

// Checks only that the signals exist; which event fires when is left to the tests of the actions.
void ScriptRuntimeTest::adaptorsMatchEventCatalogue()
{
    const QList<Row> rows = readCatalogueRows("events.tsv", false);
    // Counts rows, not different events; the number of different names is checked at the end.
    QCOMPARE(rows.size(), 228);
    QSet<QString> names;
    for (const Row& row : rows) {
        QList<QObject*> adaptors;
        // Key types are read as in the action test, but the last branch differs: a key type not
        // listed stands for an event that project, page, group and block all must have.
        if (row.subObject == 4)
            adaptors << contentAdaptor(m_kinds.at(row.subType));
        else if (row.keyType == 0)
            adaptors << m_magazine->scriptAdaptor();
        else if (row.keyType == 1)
            adaptors << m_pages[1]->scriptAdaptor();
        else if (row.keyType == 2)
            adaptors << m_group->scriptAdaptor();
        else if (row.keyType == 3)
            adaptors << m_start->scriptAdaptor();
        else if (row.keyType == 6)
            adaptors << m_group->scriptAdaptor() << m_start->scriptAdaptor();
        else
            adaptors << m_magazine->scriptAdaptor() << m_pages[1]->scriptAdaptor() << m_group->scriptAdaptor()
                     << m_start->scriptAdaptor();
        for (QObject* adaptor : adaptors) {
            // Events carry no parameters, so the signature is the name with empty parentheses,
            // which is the exact form indexOfSignal() needs.
            const QByteArray signature = row.name.toLatin1() + "()";
            QVERIFY2(adaptor->metaObject()->indexOfSignal(signature.constData()) >= 0,
                     qPrintable(row.name + QStringLiteral(" on ") + adaptor->metaObject()->className()));
        }
        names.insert(row.name);
    }
    // 228 rows hold only 181 different names, because an event that belongs to several objects or
    // widget kinds has a row for each.
    QCOMPARE(names.size(), 181);
}

// A component block has actions of the same name on the block and on its content. The parameter
// count shows which of the two an adaptor belongs to, so the sets must not be merged.
void ScriptRuntimeTest::componentBlockHasTwoRowAdaptors()
{
    CBlock* component = m_kinds.at(CBlock::DelegateCustom);
    QObject* block = component->scriptAdaptor();
    QObject* content = contentAdaptor(component);
    QVERIFY(block != content);
    // On the block actionAddRow takes no parameter, on the content it takes two. Each form is also
    // checked to be missing from the other adaptor.
    QVERIFY(findMethod(block, QStringLiteral("actionAddRow"), 0).isValid());
    QVERIFY(!findMethod(block, QStringLiteral("actionAddRow"), 2).isValid());
    QVERIFY(findMethod(content, QStringLiteral("actionAddRow"), 2).isValid());
    QVERIFY(!findMethod(content, QStringLiteral("actionAddRow"), 0).isValid());
    // actionRemoveRow has one parameter on both sides, so here the two adaptors differ only in the
    // object they act on.
    QVERIFY(findMethod(block, QStringLiteral("actionRemoveRow"), 1).isValid());
    QVERIFY(findMethod(content, QStringLiteral("actionRemoveRow"), 1).isValid());
    // Page-item and content events stay apart too: eventLoaded of the item, of the web page.
    QVERIFY(block->metaObject()->indexOfSignal("eventLoaded()") >= 0);
    QVERIFY(contentAdaptor(m_kinds.at(CBlock::DelegateWeb))->metaObject()->indexOfSignal("eventLoaded()") >= 0);
    // The article's content has no such event, which shows that the web content has it for itself
    // and not from a base shared by all contents.
    QCOMPARE(contentAdaptor(m_kinds.at(CBlock::DelegateArticle))->metaObject()->indexOfSignal("eventLoaded()"), -1);
}

// ---- the document proxy ----

void ScriptRuntimeTest::scriptPathsEvaluate_data()
{
    // Builds two sorts of rows for the project and for each widget kind: texts that must give an
    // object, with an empty property column, and texts that must give a property's value.
    QTest::addColumn<QString>("expression");
    QTest::addColumn<int>("objectIndex"); // -1 the project, else the widget kind
    QTest::addColumn<int>("subObject");
    QTest::addColumn<QString>("property"); // empty for object texts

    const QList<Row> events = readCatalogueRows("events.tsv", false);
    const QList<Row> actions = readCatalogueRows("actions.tsv", true);
    const QList<Row> properties = readCatalogueRows("properties.tsv", false);

    // Tells whether an object text continues with ".scriptAdaptor", which is the case when an
    // event or action row exists for this part of the object. A negative kind means the project.
    auto hasScriptRows = [&](int kind, int subObject) {
        // The loop goes over pointers to the two lists, so neither is copied for the braces.
        for (const QList<Row>* rows : {&events, &actions}) {
            for (const Row& row : *rows) {
                if (kind < 0 && row.keyType == 0 && row.subObject == subObject)
                    return true;
                // Key type 5 marks rows common to the kinds of objects, so they count for the
                // project as well.
                if (kind < 0 && row.keyType == 5 && row.subObject == subObject)
                    return true;
                // Content rows count only for the widget kind they name.
                if (kind >= 0 && subObject == 4 && row.subObject == 4 && row.subType == kind)
                    return true;
                // For the block itself any row of sub-object 1 will do, unless it is meant for the
                // project, the page or the group only. Styles and fonts of a block never match, so
                // their texts stay without an adaptor.
                if (kind >= 0 && subObject == 1 && row.subObject == 1 && row.keyType != 0 && row.keyType != 1
                    && row.keyType != 2)
                    return true;
            }
        }
        return false;
    };
    // Tells whether a property row belongs to the object: rows common to all, rows shared by
    // groups and blocks, and block rows that either name no kind (-1) or name this one.
    auto applies = [](int kind, const Row& row) {
        if (kind < 0)
            return row.keyType == 0 || row.keyType == 5;
        // Without this branch a content property of another widget kind would be asked of a block
        // that does not have it.
        if (row.subObject == 4)
            return row.keyType == 3 && row.subType == kind;
        return row.keyType == 5 || row.keyType == 6 || (row.keyType == 3 && row.subType == -1);
    };

    // Index -1 stands for the project, and 0 to 26 match the positions in m_kinds.
    for (int index = -1; index <= 26; ++index) {
        CBase* object = index < 0 ? static_cast<CBase*>(m_magazine) : m_kinds.at(index);
        const QString label = index < 0 ? QStringLiteral("project") : QStringLiteral("kind %1").arg(index);
        // Sub-objects 5 and 6 have no text of their own in objectGetter(), so their rows evaluate
        // the object itself.
        for (int subObject = 1; subObject <= 6; ++subObject) {
            QString text = objectGetter(object, subObject);
            if (hasScriptRows(index, subObject))
                text += QStringLiteral(".scriptAdaptor");
            QTest::addRow("%s object %d", qPrintable(label), subObject) << text << index << subObject << QString();
        }
        // One property per catalogue section is enough to prove the path. The set starts empty for
        // each object, so every object gets its own sample from each section that applies.
        QSet<int> sections;
        for (const Row& row : properties) {
            if (!applies(index, row) || sections.contains(row.section))
                continue;
            sections.insert(row.section);
            // Each chosen property is reached in two ways, through the object text used by
            // generated code and through the catalogue's script path. For a body font these are
            // ".style.font.size" and ".style.bodyFont.size".
            QTest::addRow("%s getter %d %s", qPrintable(label), row.section, qPrintable(row.name))
                << objectGetter(object, row.subObject) + QLatin1Char('.') + row.name << index << row.subObject
                << row.name;
            // scriptPath() has prefixes only up to 5; sub-object 6 is tested through its object
            // text alone.
            if (row.subObject <= 5) {
                QTest::addRow("%s path %d %s", qPrintable(label), row.section, qPrintable(row.name))
                    << objectGetter(object, 1) + scriptPath(row.subObject, row.name) << index << row.subObject
                    << row.name;
            }
        }
    }
}

void ScriptRuntimeTest::scriptPathsEvaluate()
{
    QFETCH(QString, expression);
    QFETCH(int, objectIndex);
    QFETCH(int, subObject);
    QFETCH(QString, property);
    // Starts as true so that the check below would fail if evaluate() did not set it.
    bool undefined = true;
    const QVariant value = evaluate(expression, &undefined);
    // A null value is not undefined, so the project's missing content gets past this line and is
    // judged by the comparison below.
    QVERIFY2(!undefined, qPrintable(expression));
    if (property.isEmpty()) {
        // The project has no content: its content text is null, everything else an object.
        QCOMPARE(qvariant_cast<QObject*>(value) == nullptr, objectIndex < 0 && subObject == 4);
        return;
    }
    // The value is the object's own.
    CBase* object = objectIndex < 0 ? static_cast<CBase*>(m_magazine) : m_kinds.at(objectIndex);
    // The expected value is read in C++ from the object that the engine names for this sub-object,
    // so a proxy that reaches a wrong object with the right property name shows up as a
    // difference.
    QObject* part = m_project->scriptEngine()->objectPart(object->id(), CEnums::SubObject(subObject));
    QVERIFY(part);
    // Compared as texts because a number may come back from QML in another type than the property
    // has, for example int instead of double.
    QCOMPARE(value.toString(), part->property(property.toLatin1().constData()).toString());
}

// Covers both directions of the document proxy: writes from QML must arrive in the C++ objects,
// and changes made in C++ must show in the next evaluation.
void ScriptRuntimeTest::proxyWritesAndFollows()
{
    const QString block = QStringLiteral("document.childByName(\"Start\")");
    // The strict comparison proves that both names lead to the same object, not just to equal
    // ones; so do the checks of content and scriptAdaptor below.
    QVERIFY(evaluate(block + QStringLiteral(".style.font === ") + block + QStringLiteral(".style.bodyFont")).toBool());
    QVERIFY(evaluate(block + QStringLiteral(".content === ") + block + QStringLiteral(".delegate")).toBool());
    // An unknown title gives null rather than undefined, which lets a script test for it.
    QVERIFY(evaluate(QStringLiteral("document.childByName(\"No such title\") === null")).toBool());
    QVERIFY(evaluate(block + QStringLiteral(".scriptAdaptor === document.childByName(\"Start\").scriptAdaptor")).toBool());

    // Writes reach the objects through their setters.
    evaluate(block + QStringLiteral(".style.bodyFont.size = 31"));
    // font(0) is the font that QML reaches as bodyFont.
    QCOMPARE(m_start->style()->font(0)->property("size").toInt(), 31);
    evaluate(block + QStringLiteral(".content.text = \"written\""));
    QCOMPARE(m_start->delegate()->property("text").toString(), QStringLiteral("written"));
    // A project style property can be written directly on the document. The value must land in the
    // magazine style and be readable under the longer path as well.
    evaluate(QStringLiteral("document.splashScale = 2.5"));
    QCOMPARE(m_magazine->styleMagazine()->property("splashScale").toDouble(), 2.5);
    QCOMPARE(evaluate(QStringLiteral("document.magazineStyle.splashScale")).toDouble(), 2.5);
    // ...and the proxy follows changes made elsewhere, also to a new content.
    m_start->setProperty("x", 0.25);
    QCOMPARE(evaluate(block + QStringLiteral(".x")).toDouble(), 0.25);
    // A block of its own, because the change of kind replaces the content and the fixture's blocks
    // must keep theirs. The first read lets the proxy meet the old content before it is exchanged.
    CBlock* changing = addBlock(m_pages[4], CBlock::DelegateArticle, QStringLiteral("Changing"));
    const QString changingText = QStringLiteral("document.childByName(\"Changing\")");
    QVERIFY(evaluate(changingText + QStringLiteral(".content.text !== undefined")).toBool());
    // From here on the delegate is another object. If the proxy held on to the earlier one,
    // "string" and actionSetString would be missing.
    changing->setDelegateType(CBlock::DelegateVarString);
    QVERIFY(evaluate(changingText + QStringLiteral(".delegate.string !== undefined")).toBool());
    QVERIFY(evaluate(changingText + QStringLiteral(".content.scriptAdaptor.actionSetString !== undefined")).toBool());
    delete changing;
}

// ---- generated text and the engine ----

void ScriptRuntimeTest::generatedTextTurnsPage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expectedPage");
    // Starting on page 1, one turn forward gives page 2.
    QTest::newRow("plain call") << QStringLiteral("Connections {\n"
                                                 "    target: document.childByName(\"Start\").scriptAdaptor\n"
                                                 "    onEventClicked: {\n"
                                                 "        document.scriptAdaptor.actionTurnForward()\n"
                                                 "    }\n"
                                                 "}\n")
                               << 2;
    // In the loose comparison "x" becomes NaN, which equals nothing, so the call is skipped and
    // page 1 stays.
    QTest::newRow("false condition") << QStringLiteral("Connections {\n"
                                                 "    target: document.childByName(\"Start\").scriptAdaptor\n"
                                                 "    onEventClicked: {\n"
                                                 "        if (\"x\" == 5)\n"
                                                 "            document.scriptAdaptor.actionTurnForward()\n"
                                                 "    }\n"
                                                 "}\n")
                               << 1;
}

// Loads the text as user QML, raises the event once and expects the page from the table. It also
// collects the messages and engine warnings of that time, because the generated form must load
// quietly.
void ScriptRuntimeTest::generatedTextTurnsPage()
{
    QFETCH(QString, text);
    QFETCH(int, expectedPage);
    showPage(1);
    QQmlEngine* engine = m_controller->qmlEngine();
    QList<QQmlError> warnings;
    // The connection is kept because the lambda refers to the local list, so it must be cut before
    // the list goes out of scope.
    auto connection = connect(engine, &QQmlEngine::warnings, this,
                              [&warnings](const QList<QQmlError>& list) { warnings += list; });
    // The record covers the whole run so far; clearing it makes the checks at the end judge this
    // text only.
    MessageRecorder::messages().clear();
    QQmlComponent component(engine);
    // Connections needs a parent object in the file, so the text is put inside an Item. The URL
    // names no real file and only serves as the source name in error messages.
    component.setData(("import QtQuick 2.15\nItem {\n" + text + "}\n").toUtf8(), QUrl(QStringLiteral("file:///generated.qml")));
    // The text runs in the context given to user QML, as it would in a project, and not directly
    // in the root context.
    QQmlContext* context = CUserQmlContext::create(engine->rootContext());
    QScopedPointer<QObject> item(component.create(context));
    QVERIFY2(item, qPrintable(component.errorString()));
    // Invoking a signal by name emits it. Entries and QML handlers without a delay run before the
    // call returns, so the page can be compared right away.
    QMetaObject::invokeMethod(m_start->scriptAdaptor(), "eventClicked");
    QCOMPARE(m_controller->currentPageNumber(), expectedPage);
    disconnect(connection);
    // The item lives in the context, so it has to go first.
    item.reset();
    delete context;
    QString all = MessageRecorder::messages().join(QLatin1Char('\n'));
    for (const QQmlError& error : qAsConst(warnings))
        all += QLatin1Char('\n') + error.toString();
    // Qt reports handlers written as "onEventClicked:" inside Connections as a deprecated form.
    // Generated texts use it, so the notice must reach neither the message record nor the engine's
    // warnings.
    QVERIFY2(!all.contains(QStringLiteral("Implicitly defined onFoo")), qPrintable(all));
    QVERIFY2(!all.contains(QStringLiteral("deprecated")), qPrintable(all));
}

void ScriptRuntimeTest::conditions_data()
{
    // The operator is given as the text shown to the user, with the real token in parentheses at
    // its end, as in "equal to (==)". A bare token works as well.
    QTest::addColumn<CScriptArgument>("left");
    QTest::addColumn<QString>("operatorText");
    QTest::addColumn<CScriptArgument>("right");
    QTest::addColumn<bool>("holds");
    const auto text = [](const char* t) { return constant(QString::fromUtf8(t)); };
    // An empty operator means that there is no condition, so the operands are not compared and the
    // result is true.
    QTest::newRow("no condition") << text("x") << QString() << constant(5) << true;
    QTest::newRow("text == number") << text("x") << QStringLiteral("equal to (==)") << constant(5) << false;
    // Equality is loose as in JavaScript: the text "5" equals the number 5.
    QTest::newRow("loose equality") << text("5") << QStringLiteral("equal to (==)") << constant(5) << true;
    QTest::newRow("!=") << text("a") << QStringLiteral("not equal to (!=)") << text("b") << true;
    // As texts "10" sorts before "9", because "1" comes before "9". The next row has the same
    // values as numbers and the opposite result.
    QTest::newRow("texts compare as texts") << text("10") << QStringLiteral("greater than (>)") << text("9") << false;
    QTest::newRow("numbers compare as numbers") << constant(10) << QStringLiteral("greater than (>)") << constant(9) << true;
    QTest::newRow("<=") << constant(3.5) << QStringLiteral("less or equal (<=)") << constant(3.5) << true;
    QTest::newRow("includes") << text("abc") << QStringLiteral("includes (includes)") << text("b") << true;
    // "abc" does include "b", so the negated operator gives false.
    QTest::newRow("!includes") << text("abc") << QStringLiteral("does not include (!includes)") << text("b") << false;
    QTest::newRow("startsWith") << text("abc") << QStringLiteral("starts with (startsWith)") << text("ab") << true;
    QTest::newRow("!startsWith") << text("abc") << QStringLiteral("(!startsWith)") << text("b") << true;
    QTest::newRow("endsWith") << text("abc") << QStringLiteral("ends with (endsWith)") << text("bc") << true;
    QTest::newRow("!endsWith") << text("abc") << QStringLiteral("(!endsWith)") << text("bc") << false;
    QTest::newRow("token without parentheses") << constant(1) << QStringLiteral("<") << constant(2) << true;
    // An operator that is not known makes the condition false, so the action does not run,
    // although both operands are equal.
    QTest::newRow("unknown operator") << constant(1) << QStringLiteral("strange (~~)") << constant(1) << false;
    // A number has no includes() method. The failing call counts as a false condition rather than
    // as an error that stops the caller.
    QTest::newRow("method on a number fails") << constant(12) << QStringLiteral("(includes)") << text("1") << false;
    // The object id 0 is only a placeholder; conditions() fills in the id of the block Start,
    // which differs between its two projects.
    QTest::newRow("property operand") << CScriptArgument::createPropertyArg(0, QStringLiteral("title"))
                                      << QStringLiteral("(==)") << text("Start") << true;
    // Code on one line is taken as an expression, so its value needs no return. The last two rows
    // show the other forms: several lines as a function body with a return, and a complete
    // function that is called.
    QTest::newRow("one-line script code") << CScriptArgument::createJsCodeArg(QStringLiteral("1 + 1"))
                                          << QStringLiteral("(==)") << constant(2) << true;
    QTest::newRow("script code reads the document")
        << CScriptArgument::createJsCodeArg(QStringLiteral("document.childByName(\"Start\").title"))
        << QStringLiteral("(==)") << text("Start") << true;
    QTest::newRow("function body") << CScriptArgument::createJsCodeArg(QStringLiteral("var a = 2;\nreturn a * 3;"))
                                   << QStringLiteral("(==)") << constant(6) << true;
    QTest::newRow("function") << CScriptArgument::createJsCodeArg(QStringLiteral("function () {\n    return 7\n}\n"))
                              << QStringLiteral("(==)") << constant(7) << true;
}

// Asks the engine for the condition alone, without raising an event, first in the shared project
// and then in a separate one.
void ScriptRuntimeTest::conditions()
{
    QFETCH(CScriptArgument, left);
    QFETCH(QString, operatorText);
    QFETCH(CScriptArgument, right);
    QFETCH(bool, holds);
    if (left.type() == CScriptArgument::Property)
        left.setPropertyObjId(m_start->id());
    CScriptEntry entry = connection(m_start, QStringLiteral("eventClicked"), m_magazine,
                                    method(QStringLiteral("actionTurnForward"), CEnums::ObjectTypeProject, -1,
                                           CEnums::SubObjectSelf));
    // actionTurnForward has no parameters of its own, so the entry's arguments are exactly left
    // operand, operator and right operand.
    entry.setArguments({left, constant(operatorText), right});
    QCOMPARE(m_project->scriptEngine()->conditionHolds(entry), holds);

    // A project without a live view evaluates the same on its own engine.
    CProject other(nullptr, false);
    // The block has the same title as in the shared project, so code that looks up "Start" gives
    // the same result here.
    auto* otherStart = addBlock(other.magazine()->createPage(), CBlock::DelegateArticle, QStringLiteral("Start"));
    // Ids belong to a project, so the property operand must be pointed at the other project's
    // block before it is used again.
    if (left.type() == CScriptArgument::Property)
        left.setPropertyObjId(otherStart->id());
    entry.setArguments({left, constant(operatorText), right});
    QCOMPARE(other.scriptEngine()->conditionHolds(entry), holds);
}

// The page number counts the runs: each run of the entry turns one page forward, so starting from
// page 1 the number is one more than the runs so far.
void ScriptRuntimeTest::entriesRunWithDelayAndRepeats()
{
    CScriptEngine* engine = m_project->scriptEngine();
    const CScriptMethod forward = method(QStringLiteral("actionTurnForward"), CEnums::ObjectTypeProject, -1,
                                         CEnums::SubObjectSelf);
    // At once.
    showPage(1);
    m_start->scriptAdaptor()->addEntry(connection(m_start, QStringLiteral("eventClicked"), m_magazine, forward));
    // The count covers the whole engine, so the 1 also confirms that no entry from an earlier test
    // is left.
    QCOMPARE(engine->listeningCount(), 1);
    // An entry without a delay runs while the event is being raised, so the next line needs no
    // waiting.
    QMetaObject::invokeMethod(m_start->scriptAdaptor(), "eventClicked");
    QCOMPARE(m_controller->currentPageNumber(), 2);
    // A false condition stops it.
    showPage(1);
    // setEntries() replaces what was stored before, so the unconditional entry from the first part
    // cannot turn the page as well.
    m_start->scriptAdaptor()->setEntries({connection(m_start, QStringLiteral("eventClicked"), m_magazine, forward, {},
                                                     {QStringLiteral("x"), QStringLiteral("equal to (==)"),
                                                      QStringLiteral("y")})});
    QMetaObject::invokeMethod(m_start->scriptAdaptor(), "eventClicked");
    QCOMPARE(m_controller->currentPageNumber(), 1);
    // After a delay.
    CScriptEntry delayed = connection(m_start, QStringLiteral("eventClicked"), m_magazine, forward);
    delayed.setDelay(80);
    m_start->scriptAdaptor()->setEntries({delayed});
    QMetaObject::invokeMethod(m_start->scriptAdaptor(), "eventClicked");
    // Right after the event the 80 ms have not passed, and no event loop has run that could fire
    // the delayed action.
    QCOMPARE(m_controller->currentPageNumber(), 1);
    // Polls while it runs the event loop, which the delay needs in order to end.
    QTRY_COMPARE(m_controller->currentPageNumber(), 2);
    // Three times, the first at once.
    showPage(1);
    CScriptEntry repeated = connection(m_start, QStringLiteral("eventClicked"), m_magazine, forward);
    // The number is the total of runs, including the first: page 2 at once, page 3 after 100 ms
    // and page 4 after 200 ms.
    repeated.setRepeats(3);
    repeated.setRepeatInterval(100);
    m_start->scriptAdaptor()->setEntries({repeated});
    QMetaObject::invokeMethod(m_start->scriptAdaptor(), "eventClicked");
    QCOMPARE(m_controller->currentPageNumber(), 2);
    QTRY_COMPARE(m_controller->currentPageNumber(), 4);
    // Waits longer than three more intervals. A fourth run would show as page 5, which exists, so
    // the comparison below would notice it.
    QTest::qWait(350);
    QCOMPARE(m_controller->currentPageNumber(), 4);
}

// Goes through what may switch a binding off and on: the project's switch, the controller's
// suspension, a reload, the removal of the entry, and a source that joins or leaves the project.
void ScriptRuntimeTest::entriesFollowChangesAndScriptingState()
{
    CScriptEngine* engine = m_project->scriptEngine();
    const CScriptMethod forward = method(QStringLiteral("actionTurnForward"), CEnums::ObjectTypeProject, -1,
                                         CEnums::SubObjectSelf);
    const CScriptEntry entry = connection(m_start, QStringLiteral("eventClicked"), m_magazine, forward);
    // The entry may be stored on any object; here on the project.
    m_magazine->scriptAdaptor()->addEntry(entry);
    const auto click = [this] { QMetaObject::invokeMethod(m_start->scriptAdaptor(), "eventClicked"); };

    showPage(1);
    // The project's switch and the controller's suspension are separate. Each is tried alone, and
    // the click works again only when both allow it.
    m_project->setScriptingEnabled(false);
    click();
    QCOMPARE(m_controller->currentPageNumber(), 1);
    m_project->setScriptingEnabled(true);
    m_controller->setScriptingSuspended(true);
    click();
    QCOMPARE(m_controller->currentPageNumber(), 1);
    m_controller->setScriptingSuspended(false);
    click();
    QCOMPARE(m_controller->currentPageNumber(), 2);

    // Switched off and on again (reloadScripts) it still runs once per event.
    showPage(1);
    // A reload that bound the entry again without dropping the old binding would turn two pages on
    // one click and end on page 3.
    m_project->reloadScripts();
    click();
    QCOMPARE(m_controller->currentPageNumber(), 2);

    m_magazine->scriptAdaptor()->removeEntry(entry);
    // Removing the entry ends the binding at once, without waiting for the event loop.
    QCOMPARE(engine->listeningCount(), 0);
    showPage(1);
    click();
    QCOMPARE(m_controller->currentPageNumber(), 1);

    // A source that joins the project later is picked up after the structure change.
    auto* late = new CBlock(CBlock::DelegateArticle);
    late->setTitle(QStringLiteral("Late"));
    // The entry is stored while its source is outside the project. It is kept but binds to
    // nothing, hence the count of 0.
    m_magazine->scriptAdaptor()->addEntry(connection(late, QStringLiteral("eventClicked"), m_magazine, forward));
    QCOMPARE(engine->listeningCount(), 0);
    m_pages[3]->insertChild(late, -1);
    // The engine takes in structure changes on the next event-loop turn, so the count is polled
    // here and not compared directly.
    QTRY_COMPARE(engine->listeningCount(), 1);
    QMetaObject::invokeMethod(late->scriptAdaptor(), "eventClicked");
    QCOMPARE(m_controller->currentPageNumber(), 2);
    // Deleting the source takes its binding away although the entry itself is still stored on the
    // project's adaptor.
    delete late;
    QTRY_COMPARE(engine->listeningCount(), 0);
}

// Adaptors are made only on demand. The test checks that the engine does not make them needlessly
// and still notices those made later.
void ScriptRuntimeTest::adaptorsMadeOnFirstUseAreFollowed()
{
    CScriptEngine* engine = m_project->scriptEngine();
    const CScriptMethod forward = method(QStringLiteral("actionTurnForward"), CEnums::ObjectTypeProject, -1,
                                         CEnums::SubObjectSelf);
    // A rebuild makes no adaptor for objects that hold no entries and are no entry's source.
    auto* holder = addBlock(m_pages[4], CBlock::DelegateArticle, QStringLiteral("Holder"));
    auto* video = addBlock(m_pages[4], CBlock::DelegateYouTube, QStringLiteral("Video"));
    engine->rebuild();
    // scriptAdaptorIfMade() only looks. Asking with scriptAdaptor() would make the adaptor and
    // spoil the check.
    QVERIFY(!holder->scriptAdaptorIfMade());
    QVERIFY(!video->scriptAdaptorIfMade());

    // Made later, the adaptor's entries listen at once, without waiting for a rebuild.
    holder->scriptAdaptor()->addEntry(connection(m_start, QStringLiteral("eventClicked"), m_magazine, forward));
    // The first use of the adaptor and the new entry are known to the engine at once; no rebuild
    // or event-loop turn lies between.
    QCOMPARE(engine->listeningCount(), 1);
    showPage(1);
    QMetaObject::invokeMethod(m_start->scriptAdaptor(), "eventClicked");
    QCOMPARE(m_controller->currentPageNumber(), 2);
    holder->scriptAdaptor()->setEntries({});
    QCOMPARE(engine->listeningCount(), 0);

    // An entry listening to the content of a block whose own adaptor was never made follows
    // the block's new content after a kind change.
    CScriptEntry contentEntry;
    // Built by hand because specOf() describes the block itself, while this entry listens to the
    // block's content.
    contentEntry.setSource(CScriptObject(
        CScriptObjectSpec(CEnums::ObjectTypeBlock, unsigned(CBlock::DelegateYouTube), CEnums::SubObjectDelegate),
        video->id()));
    CScriptMethod videoChanged;
    videoChanged.setName(QStringLiteral("eventVideoChanged"));
    contentEntry.setEvent(videoChanged);
    contentEntry.setTarget(CScriptObject(specOf(m_magazine), m_magazine->id()));
    contentEntry.setAction(forward);
    contentEntry.setArguments({CScriptArgument::createConstArg(QString()), CScriptArgument::createConstArg(QString()),
                               CScriptArgument::createConstArg(QString())});
    m_magazine->scriptAdaptor()->addEntry(contentEntry);
    QCOMPARE(engine->listeningCount(), 1);
    // Listening to the content must not create the adaptor of the block around it; the change of
    // kind that follows has to be noticed without one.
    QVERIFY(!video->scriptAdaptorIfMade());
    // After two changes the kind is the same as before, but the content is a new object, so the
    // binding has to move to it.
    video->setDelegateType(CBlock::DelegateVideo);
    video->setDelegateType(CBlock::DelegateYouTube);
    QTest::qWait(20); // the rebuild runs on the next event-loop turn
    QCOMPARE(engine->listeningCount(), 1);
    showPage(1);
    // The content adaptor is fetched here and not before the change, because the one from that
    // time belonged to the replaced content.
    QVERIFY(QMetaObject::invokeMethod(contentAdaptor(video), "eventVideoChanged"));
    QCOMPARE(m_controller->currentPageNumber(), 2);

    delete holder;
    delete video;
}

void ScriptRuntimeTest::bindingsFollowATakeAndItsReturn_data()
{
    // The second column lists the values written while the object is out. Holder 0 writes 0.1,
    // Holder 1 inside the group 0.2, and Holder 2 writes 0.3.
    QTest::addColumn<QString>("taken");
    QTest::addColumn<QStringList>("firingWhileOut");
    QTest::newRow("the first holder") << "Holder 0" << QStringList{"0.2", "0.3"};
    QTest::newRow("a group holding the middle holder") << "Order group" << QStringList{"0.1", "0.3"};
    QTest::newRow("the last holder") << "Holder 2" << QStringList{"0.1", "0.2"};
    // With the source out of the project no entry can fire, even though the holders and their
    // entries are still there.
    QTest::newRow("the source of every entry") << "Start" << QStringList{};
}

// Entries on one event fire in document order of the objects holding them. Taking an object out
// of the project and putting it back (a delete and its undo) leaves the bindings and their order
// exactly as a rebuild of everything makes them.
void ScriptRuntimeTest::bindingsFollowATakeAndItsReturn()
{
    QFETCH(QString, taken);
    QFETCH(QStringList, firingWhileOut);
    CScriptEngine* engine = m_project->scriptEngine();
    CPage* page = m_pages[4];
    QList<CBlock*> holders;
    holders << addBlock(page, CBlock::DelegateArticle, QStringLiteral("Holder 0"));
    // Made between the two other holders, the group takes the middle row, so in document order its
    // Holder 1 comes second.
    auto* group = new CBlockGroup(page);
    group->setTitle(QStringLiteral("Order group"));
    holders << addBlock(group, CBlock::DelegateArticle, QStringLiteral("Holder 1"));
    holders << addBlock(page, CBlock::DelegateArticle, QStringLiteral("Holder 2"));
    for (int i = 0; i < holders.size(); ++i) {
        // Each entry writes another value to the same property, so the sequence of x values shows
        // which entries ran and in what order.
        CScriptEntry entry(CScriptEntry::SetProperty);
        entry.setSource(CScriptObject(specOf(m_start), m_start->id()));
        CScriptMethod event;
        event.setName(QStringLiteral("eventItemClicked"));
        entry.setEvent(event);
        entry.setTarget(CScriptObject(specOf(m_inner), m_inner->id()));
        QVERIFY(entry.setPropertyName(constant(QStringLiteral("x"))));
        // Argument 0 is the property name and argument 1 the value. QString::number() uses six
        // digits, so 0.1 * 3 becomes "0.3" although the double is not exact.
        entry.setArgument(1, constant(QString::number(0.1 * (i + 1))));
        holders.at(i)->scriptAdaptor()->addEntry(entry);
    }
    // The values the target takes, in order, for one event.
    const auto firing = [this] {
        // 0.9 differs from each value the entries write, so the first write is a real change
        // whatever the last round left. The spy is made afterwards and does not count this reset.
        m_inner->setX(0.9);
        QSignalSpy writes(m_inner, &CPageItem::xChanged);
        QMetaObject::invokeMethod(m_start->scriptAdaptor(), "eventItemClicked");
        QStringList values;
        // xChanged carries the new value as its first argument.
        for (const QList<QVariant>& write : qAsConst(writes))
            values << QString::number(write.first().toDouble());
        return values;
    };
    QTest::qWait(20); // the new objects joined the project: their entries bind on the next turn
    const QStringList firingWhileIn{"0.1", "0.2", "0.3"};
    QCOMPARE(engine->listeningCount(), firingWhileIn.size());
    QCOMPARE(firing(), firingWhileIn);

    const QHash<QString, CBase*> named{{QStringLiteral("Holder 0"), holders.at(0)},
                                       {QStringLiteral("Order group"), group},
                                       {QStringLiteral("Holder 2"), holders.at(2)},
                                       {QStringLiteral("Start"), m_start}};
    CBase* object = named.value(taken);
    QVERIFY(object);
    CBase* parent = object->parentBase();
    // Remembered before the take, because the way back must use the same row to restore the
    // document order.
    const int row = object->row();
    // takeChild() gives the object back without deleting it. Until it is inserted again, the
    // project does not contain it.
    QCOMPARE(parent->takeChild(row), object);
    QTest::qWait(20); // the engine follows structure changes on the next event-loop turn
    QCOMPARE(engine->listeningCount(), firingWhileOut.size());
    QCOMPARE(firing(), firingWhileOut);
    // Up to here the engine followed the change step by step. Binding everything anew must lead to
    // the same count and order.
    engine->rebuild();
    QCOMPARE(engine->listeningCount(), firingWhileOut.size());
    QCOMPARE(firing(), firingWhileOut);

    // The entries of the returned object must take their old place in the order. Bound simply at
    // the end, Holder 0 would give 0.2, 0.3, 0.1.
    QVERIFY(parent->insertChild(object, row));
    QTest::qWait(20);
    QCOMPARE(engine->listeningCount(), firingWhileIn.size());
    QCOMPARE(firing(), firingWhileIn);
    engine->rebuild();
    QCOMPARE(firing(), firingWhileIn);

    // Holder 1 goes with its group, so only the first and the last holder are deleted separately.
    delete group;
    qDeleteAll(QList<CBlock*>{holders.first(), holders.last()});
}

void ScriptRuntimeTest::setPropertyEntries_data()
{
    // The sub-object numbers mean 1 the object, 2 its style, 3 the body font, 4 the content and 5
    // the project style.
    QTest::addColumn<int>("subObject");
    QTest::addColumn<QString>("property");
    QTest::addColumn<CScriptArgument>("value");
    QTest::addColumn<QString>("expected");
    // The value is a text while x is a number, so the engine has to convert it on writing.
    QTest::newRow("object") << 1 << QStringLiteral("x") << constant(QStringLiteral("0.5")) << QStringLiteral("0.5");
    QTest::newRow("style") << 2 << QStringLiteral("pageItemOpacity") << constant(0.3) << QStringLiteral("0.3");
    QTest::newRow("body font") << 3 << QStringLiteral("size") << constant(17) << QStringLiteral("17");
    // Script code as a value is evaluated when the entry runs, and its result is written: "a" +
    // "b" gives ab.
    QTest::newRow("content") << 4 << QStringLiteral("text")
                             << CScriptArgument::createJsCodeArg(QStringLiteral("\"a\" + \"b\"")) << QStringLiteral("ab");
    QTest::newRow("project style") << 5 << QStringLiteral("splashScale") << constant(3) << QStringLiteral("3");
}

void ScriptRuntimeTest::setPropertyEntries()
{
    QFETCH(int, subObject);
    QFETCH(QString, property);
    QFETCH(CScriptArgument, value);
    QFETCH(QString, expected);
    CScriptEntry entry(CScriptEntry::SetProperty);
    entry.setSource(CScriptObject(specOf(m_start), m_start->id()));
    CScriptMethod event;
    event.setName(QStringLiteral("eventItemClicked"));
    entry.setEvent(event);
    // Only the project has a project style; the other sub-objects are tested on the block Inner.
    CBase* target = subObject == 5 ? static_cast<CBase*>(m_magazine) : m_inner;
    CScriptObjectSpec targetSpec = specOf(target);
    // The result tells whether this kind of object accepts the sub-object, so a wrong pairing in
    // the table ends the test here.
    QVERIFY(targetSpec.setSubObject(CEnums::SubObject(subObject)));
    entry.setTarget(CScriptObject(targetSpec, target->id()));
    QVERIFY(entry.setPropertyName(constant(property)));
    entry.setArgument(1, value);
    QVERIFY(entry.isValid());
    // The entry is stored on Inner but listens to Start: where an entry is kept and what it
    // listens to are independent.
    m_inner->scriptAdaptor()->addEntry(entry);
    QMetaObject::invokeMethod(m_start->scriptAdaptor(), "eventItemClicked");
    QObject* part = m_project->scriptEngine()->objectPart(target->id(), CEnums::SubObject(subObject));
    // Read from the part the engine names and compared as text, since the properties have
    // different types.
    QCOMPARE(part->property(property.toLatin1().constData()).toString(), expected);
}

// Two blocks click each other without end: the event of Start clicks Inner, whose event clicks
// Start again. The engine must cut the chain at its limit and report it once, not once per level.
void ScriptRuntimeTest::loopIsDetectedOnce()
{
    CScriptEngine* engine = m_project->scriptEngine();
    QSignalSpy loops(engine, &CScriptEngine::loopDetected);
    const CScriptMethod click = method(QStringLiteral("actionItemClicked"), CEnums::ObjectTypeBlock, -1,
                                       CEnums::SubObjectSelf);
    m_start->scriptAdaptor()->addEntry(connection(m_start, QStringLiteral("eventItemClicked"), m_inner, click));
    m_inner->scriptAdaptor()->addEntry(connection(m_inner, QStringLiteral("eventItemClicked"), m_start, click));
    // Counts how often the chain came past Inner, which may not exceed the limit on nested
    // dispatches.
    QSignalSpy innerClicks(m_inner->scriptAdaptor(), SIGNAL(eventItemClicked()));
    QMetaObject::invokeMethod(m_start->scriptAdaptor(), "eventItemClicked");
    QCOMPARE(loops.count(), 1);
    QVERIFY(innerClicks.count() <= CScriptEngine::maxNestedDispatches);
    // The signal carries the chain as text, and it has to name both blocks and the event for a
    // user to find the loop.
    const QString chain = loops.first().first().toString();
    QVERIFY2(chain.contains(QStringLiteral("\"Start\" eventItemClicked")) && chain.contains(QStringLiteral("\"Inner\"")),
             qPrintable(chain));
    // The next event is a new loop, reported again.
    QMetaObject::invokeMethod(m_inner->scriptAdaptor(), "eventItemClicked");
    QCOMPARE(loops.count(), 2);

    // Scripts in QML that call each other stop at the same bound.
    cleanup();
    // The stored entries are gone after cleanup(), so the two Connections below are all that can
    // make the loop now.
    QQmlComponent component(m_controller->qmlEngine());
    component.setData("import QtQuick 2.15\n"
                      "Item {\n"
                      "    Connections {\n"
                      "        target: document.childByName(\"Start\").scriptAdaptor\n"
                      "        function onEventItemClicked() { document.childByName(\"Inner\").scriptAdaptor.actionItemClicked() }\n"
                      "    }\n"
                      "    Connections {\n"
                      "        target: document.childByName(\"Inner\").scriptAdaptor\n"
                      "        function onEventItemClicked() { document.childByName(\"Start\").scriptAdaptor.actionItemClicked() }\n"
                      "    }\n"
                      "}\n",
                      QUrl(QStringLiteral("file:///pingpong.qml")));
    // The item is deleted when the test ends and takes both Connections with it; otherwise each
    // later eventItemClicked would start the loop again.
    QScopedPointer<QObject> item(component.create(CUserQmlContext::create(m_controller->qmlEngine()->rootContext(), this)));
    QVERIFY2(item, qPrintable(component.errorString()));
    QMetaObject::invokeMethod(m_start->scriptAdaptor(), "eventItemClicked");
    QCOMPARE(loops.count(), 3);
}

// ---- the implemented actions ----

void ScriptRuntimeTest::contentActions_data()
{
    // "kind" is the position in m_kinds. The events column lists all events the action may raise;
    // an additional one fails the row just as a missing one does.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("initial");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QVariantList>("arguments");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("checked"); // the property compared, when not the one set up

    const QStringList textChanged{QStringLiteral("eventTextChanged")};
    QTest::newRow("text set") << 0 << "text" << QVariant("a") << "actionSetText" << QVariantList{"Hi"} << QVariant("Hi") << textChanged << QString();
    // Writing the value that is already there raises no event.
    QTest::newRow("text same") << 0 << "text" << QVariant("Hi") << "actionSetText" << QVariantList{"Hi"} << QVariant("Hi") << QStringList() << QString();
    QTest::newRow("text append") << 0 << "text" << QVariant("Hi") << "actionAppendText" << QVariantList{" there"} << QVariant("Hi there") << textChanged << QString();
    QTest::newRow("text prepend") << 0 << "text" << QVariant("there") << "actionPrependText" << QVariantList{"Hi "} << QVariant("Hi there") << textChanged << QString();
    // The second argument is a separator: appending "b" with ", " to "a" gives "a, b", and
    // prepending with "-" gives "b-a".
    QTest::newRow("control append") << 14 << "text" << QVariant("a") << "actionAppendText" << QVariantList{"b", ", "} << QVariant("a, b") << textChanged << QString();
    QTest::newRow("control prepend") << 14 << "text" << QVariant("a") << "actionPrependText" << QVariantList{"b", "-"} << QVariant("b-a") << textChanged << QString();

    // A change to a text that is not empty raises two events; the row "string to empty" has
    // eventStringEmpty in place of the second.
    const QStringList stringChanged{QStringLiteral("eventStringChanged"), QStringLiteral("eventStringNotEmpty")};
    QTest::newRow("string set") << 20 << "string" << QVariant("") << "actionSetString" << QVariantList{"abc"} << QVariant("abc") << stringChanged << QString();
    // The silent form stores the value but raises none of the events, so entries listening to the
    // variable do not run.
    QTest::newRow("string silent") << 20 << "string" << QVariant("") << "actionSetStringSilent" << QVariantList{"abc"} << QVariant("abc") << QStringList() << QString();
    QTest::newRow("string to empty") << 20 << "string" << QVariant("x") << "actionSetString" << QVariantList{""} << QVariant("")
                                     << QStringList{QStringLiteral("eventStringChanged"), QStringLiteral("eventStringEmpty")} << QString();
    QTest::newRow("string append") << 20 << "string" << QVariant("ab") << "actionAppendString" << QVariantList{"cd"} << QVariant("abcd") << stringChanged << QString();
    QTest::newRow("string prepend") << 20 << "string" << QVariant("ab") << "actionPrependString" << QVariantList{"cd"} << QVariant("cdab") << stringChanged << QString();
    QTest::newRow("string replace") << 20 << "string" << QVariant("a-b-c") << "actionReplaceString" << QVariantList{"-", "+"} << QVariant("a+b+c")
                                    << (stringChanged + QStringList{QStringLiteral("eventStringReplaced")}) << QString();
    // All stretches between the two markers are replaced and the markers stay: x[1]y[2] becomes
    // x[0]y[0].
    QTest::newRow("string replace between") << 20 << "string" << QVariant("x[1]y[2]") << "actionReplaceBetweenString" << QVariantList{"[", "]", "0"}
                                            << QVariant("x[0]y[0]") << (stringChanged + QStringList{QStringLiteral("eventStringReplaced")}) << QString();
    // Start position and length: from index 1 two characters, "bc", are removed and "adef" is
    // left.
    QTest::newRow("string remove") << 20 << "string" << QVariant("abcdef") << "actionRemoveString" << QVariantList{1, 2} << QVariant("adef") << stringChanged << QString();
    // Fields count from 0 and the end is included, so 1 to 2 of a,b,c,d gives b,c.
    QTest::newRow("string section") << 20 << "string" << QVariant("a,b,c,d") << "actionSectionString" << QVariantList{",", 1, 2} << QVariant("b,c") << stringChanged << QString();
    QTest::newRow("string simplified") << 20 << "string" << QVariant("  a   b ") << "actionSimplifiedString" << QVariantList{} << QVariant("a b") << stringChanged << QString();
    QTest::newRow("string left") << 20 << "string" << QVariant("abcdef") << "actionLeftString" << QVariantList{2} << QVariant("ab") << stringChanged << QString();
    QTest::newRow("string right") << 20 << "string" << QVariant("abcdef") << "actionRightString" << QVariantList{2} << QVariant("ef") << stringChanged << QString();
    QTest::newRow("string upper") << 20 << "string" << QVariant("ab") << "actionUppercaseString" << QVariantList{} << QVariant("AB") << stringChanged << QString();
    QTest::newRow("string lower") << 20 << "string" << QVariant("AB") << "actionLowercaseString" << QVariantList{} << QVariant("ab") << stringChanged << QString();
    QTest::newRow("string truncate") << 20 << "string" << QVariant("abcdef") << "actionTruncateString" << QVariantList{3} << QVariant("abc") << stringChanged << QString();
    // The hash goes to a property of its own and the string keeps its value, so the last column
    // names hashMd5 and no change event is expected.
    QTest::newRow("string hash") << 20 << "string" << QVariant("abc") << "actionHashString" << QVariantList{}
                                 << QVariant("900150983cd24fb0d6963f7d28e17f72") << QStringList{QStringLiteral("eventStringHashed")}
                                 << "hashMd5";

    const QStringList numberChanged{QStringLiteral("eventNumberChanged")};
    // Spaces around the number are ignored; a text that is no number, two rows below, leaves the
    // old value and raises nothing.
    QTest::newRow("number set") << 21 << "doubleNumber" << QVariant(0.0) << "actionSetNumber" << QVariantList{" 12.5 "} << QVariant(12.5) << numberChanged << QString();
    QTest::newRow("number silent") << 21 << "doubleNumber" << QVariant(0.0) << "actionSetNumberSilent" << QVariantList{"3"} << QVariant(3.0) << QStringList() << QString();
    QTest::newRow("number not a number") << 21 << "doubleNumber" << QVariant(1.0) << "actionSetNumber" << QVariantList{"abc"} << QVariant(1.0) << QStringList() << QString();
    // An empty first operand stands for the current value: 4 times (code 2) 3 gives 12.
    QTest::newRow("arithmetic on current") << 21 << "doubleNumber" << QVariant(4.0) << "actionArithmetic" << QVariantList{"", 2, "3"} << QVariant(12.0) << numberChanged << QString();
    // A division by zero leaves the old 4 in place and raises no event. The root of a negative
    // number is treated the same way below.
    QTest::newRow("division by zero") << 21 << "doubleNumber" << QVariant(4.0) << "actionArithmetic" << QVariantList{"1", 3, "0"} << QVariant(4.0) << QStringList() << QString();
    QTest::newRow("abs") << 21 << "doubleNumber" << QVariant(-2.0) << "actionAbs" << QVariantList{} << QVariant(2.0) << numberChanged << QString();
    QTest::newRow("floor") << 21 << "doubleNumber" << QVariant(2.7) << "actionFloor" << QVariantList{} << QVariant(2.0) << numberChanged << QString();
    QTest::newRow("max") << 21 << "doubleNumber" << QVariant(0.0) << "actionMax" << QVariantList{"2", "9"} << QVariant(9.0) << numberChanged << QString();
    QTest::newRow("pow") << 21 << "doubleNumber" << QVariant(3.0) << "actionPow" << QVariantList{2.0} << QVariant(9.0) << numberChanged << QString();
    QTest::newRow("sqrt of negative") << 21 << "doubleNumber" << QVariant(-4.0) << "actionSqrt" << QVariantList{} << QVariant(-4.0) << QStringList() << QString();

    const QStringList toTrue{QStringLiteral("eventBooleanChanged"), QStringLiteral("eventBooleanTrue")};
    QTest::newRow("boolean set") << 22 << "booleanValue" << QVariant(false) << "actionSetBoolean" << QVariantList{"true"} << QVariant(true) << toTrue << QString();
    QTest::newRow("boolean set number") << 22 << "booleanValue" << QVariant(false) << "actionSetBoolean" << QVariantList{"1"} << QVariant(true) << toTrue << QString();
    // "yes" counts as true just like "true" and "1".
    QTest::newRow("boolean silent") << 22 << "booleanValue" << QVariant(false) << "actionSetBooleanSilent" << QVariantList{"yes"} << QVariant(true) << QStringList() << QString();
    QTest::newRow("boolean invert") << 22 << "booleanValue" << QVariant(true) << "actionInvert" << QVariantList{} << QVariant(false)
                                    << QStringList{QStringLiteral("eventBooleanChanged"), QStringLiteral("eventBooleanFalse")} << QString();
    QTest::newRow("boolean unchanged") << 22 << "booleanValue" << QVariant(true) << "actionSetTrue" << QVariantList{} << QVariant(true) << QStringList() << QString();
}

// Sets the start value, listens to all events of the content's adaptor, calls the action through
// the meta-object and compares the property and the set of events raised.
void ScriptRuntimeTest::contentActions()
{
    QFETCH(int, kind);
    QFETCH(QString, property);
    QFETCH(QVariant, initial);
    QFETCH(QString, action);
    QFETCH(QVariantList, arguments);
    QFETCH(QVariant, expected);
    QFETCH(QStringList, events);
    QFETCH(QString, checked);
    CBlock* block = m_kinds.at(kind);
    QObject* content = block->delegate();
    QObject* adaptor = contentAdaptor(block);
    // Done before the spies exist, so events caused by this set-up are not counted.
    content->setProperty(property.toLatin1().constData(), initial);
    // A QSignalSpy is a QObject and can be neither copied nor moved, so the vector holds pointers
    // to them.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    QStringList names;
    const QMetaObject* meta = adaptor->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod signal = meta->method(i);
        if (signal.methodType() != QMetaMethod::Signal || !signal.name().startsWith("event"))
            continue;
        // The leading "2" is the code that the SIGNAL macro puts before a signature; QSignalSpy
        // expects it in this form.
        spies.emplace_back(new QSignalSpy(adaptor, ("2" + signal.methodSignature()).constData()));
        names << QString::fromLatin1(signal.name());
    }
    // Run through the generated invokable, as a script would.
    const QMetaMethod method = findMethod(adaptor, action, arguments.size());
    QVERIFY(method.isValid());
    QVariantList converted = arguments;
    // Entries that are not filled stay empty, which tells invoke() that there are no further
    // arguments.
    QGenericArgument args[10];
    for (int i = 0; i < converted.size(); ++i) {
        // invoke() compares type names and converts nothing, so the value from the table must
        // first take the parameter's exact type.
        QVERIFY(converted[i].convert(method.parameterType(i)));
        // Only a pointer into the converted list is stored, so that list must stay unchanged until
        // invoke() has returned.
        args[i] = QGenericArgument(QMetaType::typeName(method.parameterType(i)), converted[i].constData());
    }
    QVERIFY(method.invoke(adaptor, args[0], args[1], args[2], args[3], args[4], args[5], args[6], args[7], args[8], args[9]));
    QStringList raised;
    for (size_t i = 0; i < spies.size(); ++i) {
        // An event counts once here, however often it was emitted.
        if (!spies[i]->isEmpty())
            raised << names.at(int(i));
    }
    if (checked.isEmpty())
        checked = property;
    QCOMPARE(content->property(checked.toLatin1().constData()), expected);
    // Names come in the order of the meta-object, not of emission, so both lists are sorted and
    // compared as sets.
    std::sort(raised.begin(), raised.end());
    std::sort(events.begin(), events.end());
    QCOMPARE(raised, events);
}

void ScriptRuntimeTest::arithmeticCodes_data()
{
    // The results are those of 7 and 2: 9, 5, 14, 3.5 and the remainder 1.
    QTest::addColumn<int>("operation");
    QTest::addColumn<double>("expected");
    QTest::newRow("0 +") << 0 << 9.0;
    QTest::newRow("1 -") << 1 << 5.0;
    QTest::newRow("2 *") << 2 << 14.0;
    QTest::newRow("3 /") << 3 << 3.5;
    QTest::newRow("4 %") << 4 << 1.0;
}

void ScriptRuntimeTest::arithmeticCodes()
{
    QFETCH(int, operation);
    QFETCH(double, expected);
    CBlock* number = m_kinds.at(CBlock::DelegateVarNumber);
    // The first operand is given, so the result does not depend on the value an earlier row left
    // in the block.
    QMetaObject::invokeMethod(contentAdaptor(number), "actionArithmetic", Q_ARG(QString, QStringLiteral("7")),
                              Q_ARG(int, operation), Q_ARG(QString, QStringLiteral("2")));
    QCOMPARE(number->delegate()->property("doubleNumber").toDouble(), expected);
    double result = 0;
    // Code 5 is no operation, and a remainder by 0, as in the next line, has no result; both are
    // reported by the return value.
    QVERIFY(!CNumberActions::arithmetic(1, 5, 1, &result));
    QVERIFY(!CNumberActions::arithmetic(1, 4, 0, &result));
}

void ScriptRuntimeTest::itemActions()
{
    QObject* adaptor = m_inner->scriptAdaptor();
    QSignalSpy hided(adaptor, SIGNAL(eventHided()));
    QSignalSpy showed(adaptor, SIGNAL(eventShowed()));
    QSignalSpy toggled(adaptor, SIGNAL(eventToggleVisible()));
    // A known start: the block is visible, so the first actionHide is a change and the second is
    // not.
    m_inner->setProperty("visible", true);
    QMetaObject::invokeMethod(adaptor, "actionHide");
    QCOMPARE(m_inner->property("visible").toBool(), false);
    QMetaObject::invokeMethod(adaptor, "actionHide");
    QMetaObject::invokeMethod(adaptor, "actionToggleVisible");
    QCOMPARE(m_inner->property("visible").toBool(), true);
    QMetaObject::invokeMethod(adaptor, "actionSetVisible", Q_ARG(bool, false));
    // The page finds the block by its title although it lies inside the group and not directly on
    // the page.
    QMetaObject::invokeMethod(m_pages[1]->scriptAdaptor(), "actionShowItemByName", Q_ARG(QString, QStringLiteral("Inner")));
    QCOMPARE(m_inner->property("visible").toBool(), true);
    // The visibility changes four times: hidden, shown by the toggle, hidden by actionSetVisible
    // and shown by the page. The repeated actionHide adds nothing, so each direction counts 2 and
    // the toggles 4.
    QCOMPARE(hided.count(), 2);
    QCOMPARE(showed.count(), 2);
    QCOMPARE(toggled.count(), 4);

    QMetaObject::invokeMethod(adaptor, "actionSetOpacity", Q_ARG(double, 0.4));
    QCOMPARE(m_inner->style()->property("pageItemOpacity").toDouble(), 0.4);

    // The geometry the cancel action further below must bring back.
    m_inner->setGeometry(0.1, 0.2, 0.3, 0.4);
    QMetaObject::invokeMethod(adaptor, "actionSetX", Q_ARG(double, 0.5));
    QCOMPARE(m_inner->property("x").toDouble(), 0.5);
    // The first value is the margin at the left and the top, the second at the right and the
    // bottom, in shares of the page: 1 - 0.1 - 0.2 leaves 0.7 for width and height.
    QMetaObject::invokeMethod(adaptor, "actionSetSizeAndPosition", Q_ARG(double, 0.1), Q_ARG(double, 0.2));
    QCOMPARE(m_inner->property("x").toDouble(), 0.1);
    QCOMPARE(m_inner->property("y").toDouble(), 0.1);
    QCOMPARE(m_inner->property("width").toDouble(), 0.7);
    QCOMPARE(m_inner->property("height").toDouble(), 0.7);
    // A negative size is refused, so the width stays at 0.7.
    QMetaObject::invokeMethod(adaptor, "actionSetSize", Q_ARG(double, -1.0), Q_ARG(double, 0.5));
    QCOMPARE(m_inner->property("width").toDouble(), 0.7);
    // x returns to 0.1 from setGeometry() and not to the 0.5 that actionSetX had set in between.
    QMetaObject::invokeMethod(adaptor, "actionSetSizeAndPositionCancel");
    QCOMPARE(m_inner->property("x").toDouble(), 0.1);
    QCOMPARE(m_inner->property("y").toDouble(), 0.2);
    QCOMPARE(m_inner->property("width").toDouble(), 0.3);
    QCOMPARE(m_inner->property("height").toDouble(), 0.4);

    // Animated: the value arrives over the duration; "None" (-2) is at once.
    QMetaObject::invokeMethod(adaptor, "actionSetYWithAnimation", Q_ARG(double, 0.9), Q_ARG(int, 0), Q_ARG(int, 200));
    // The animation has only just begun, so y is still on its way from 0.2 to 0.9.
    QVERIFY(m_inner->property("y").toDouble() < 0.9);
    QTRY_COMPARE(m_inner->property("y").toDouble(), 0.9);
    // With -2 the duration of 500 ms has no effect, and both values can be compared right after
    // the call.
    QMetaObject::invokeMethod(adaptor, "actionSetPositionWithAnimation", Q_ARG(double, 0.05), Q_ARG(double, 0.06),
                              Q_ARG(int, -2), Q_ARG(int, 500));
    QCOMPARE(m_inner->property("x").toDouble(), 0.05);
    QCOMPARE(m_inner->property("y").toDouble(), 0.06);
    // "Default" takes the project style's block animation.
    m_magazine->styleMagazine()->setProperty("blockResizeDuration", 150);
    // With -1 the duration argument, here 0, is not used. The 150 ms from the style apply, so the
    // width has not reached 0.6 yet when the call returns.
    QMetaObject::invokeMethod(adaptor, "actionSetWidthWithAnimation", Q_ARG(double, 0.6), Q_ARG(int, -1), Q_ARG(int, 0));
    QVERIFY(m_inner->property("width").toDouble() < 0.6);
    QTRY_COMPARE(m_inner->property("width").toDouble(), 0.6);
}

// Covers both ways a timer ends: by itself after its repeats and by the stop action. Each must
// raise eventTimerStopped once.
void ScriptRuntimeTest::timerAction()
{
    CBlock* timer = m_kinds.at(CBlock::DelegateVarTimer);
    timer->delegate()->setProperty("timerInterval", 20);
    timer->delegate()->setProperty("timerRepeats", 3);
    QObject* adaptor = contentAdaptor(timer);
    QSignalSpy started(adaptor, SIGNAL(eventTimerStarted()));
    QSignalSpy triggered(adaptor, SIGNAL(eventTimerTrigger()));
    QSignalSpy stopped(adaptor, SIGNAL(eventTimerStopped()));
    QMetaObject::invokeMethod(adaptor, "actionStartTimer");
    QCOMPARE(started.count(), 1);
    // The stop comes after the last tick, so once it is seen the number of ticks is final.
    QTRY_COMPARE(stopped.count(), 1);
    QCOMPARE(triggered.count(), 3);
    // Triggering at start, stopped by hand.
    timer->delegate()->setProperty("timerRepeats", -1);
    // Together with -1 repeats, which means no end, the timer ticks until it is stopped. The
    // setting stays on the shared block, so the countdown test switches it off again.
    timer->delegate()->setProperty("timerTriggerOnStart", true);
    QMetaObject::invokeMethod(adaptor, "actionRestartTimer");
    // Three ticks came from the first run; the fourth is raised inside the restart call, before
    // any interval has passed.
    QCOMPARE(triggered.count(), 4);
    QTRY_VERIFY(triggered.count() >= 6);
    QMetaObject::invokeMethod(adaptor, "actionStopTimer");
    // One stop from the first run and one by hand. Restarting the timer that had already ended did
    // not raise another.
    QCOMPARE(stopped.count(), 2);
    const int count = triggered.count();
    // Four intervals of 20 ms, so a timer still running would have ticked.
    QTest::qWait(80);
    QCOMPARE(triggered.count(), count);
}

// A countdown as the Actions panel makes it: each tick of a timer takes one from a number
// ("Timer trigger" -> "Arithmetic", the first number left empty), and the timer's stop turns the
// page. Each tick is one step down, as it is made: the number reads 2, 1, 0 after the ticks of a
// timer of three, none skipped and none twice, and the page turns after the last, once the ticks'
// time has passed; the timer then stands still.
void ScriptRuntimeTest::timerCountsDownATickAtATime()
{
    // Three intervals make 180 ms. The time check at the end allows a twentieth less, so the stop
    // must not come before 171 ms.
    constexpr int tickMs = 60;
    CBlock* timer = m_kinds.at(CBlock::DelegateVarTimer);
    CBlock* number = m_kinds.at(CBlock::DelegateVarNumber);
    timer->delegate()->setProperty("timerInterval", tickMs);
    timer->delegate()->setProperty("timerRepeats", 3);
    // timerAction leaves this on, which would bring the first tick at the start and shorten the
    // countdown by one interval.
    timer->delegate()->setProperty("timerTriggerOnStart", false);
    number->delegate()->setProperty("doubleNumber", 3.0);
    QObject* timerContent = contentAdaptor(timer);
    QObject* numberContent = contentAdaptor(number);
    showPage(1);

    // What happens, in order: the ticks, the number's values, the stop and the page then shown.
    QStringList happened;
    QElapsedTimer clock;
    // Stays -1 until the stop event, so it also serves as the sign that the timer has ended.
    qint64 stoppedAt = -1;
    // The relays are connected before the entries are set. Qt calls receivers in the order of
    // connection, so "tick" is written down before the entry changes the number.
    EventRelay ticks(timerContent, "eventTimerTrigger()", [&] { happened << QStringLiteral("tick"); });
    EventRelay values(numberContent, "eventNumberChanged()", [&] {
        happened << QString::number(number->delegate()->property("doubleNumber").toDouble());
    });
    EventRelay stop(timerContent, "eventTimerStopped()", [&] {
        stoppedAt = clock.elapsed();
        happened << QStringLiteral("stop");
    });
    // A relay that is not connected would just leave gaps in the record, so a wrong signal name is
    // caught here.
    QVERIFY(ticks.isConnected() && values.isConnected() && stop.isConnected());

    // Both ends of the countdown are contents, not blocks, so the specs name the delegate and not
    // the block itself as specOf() would.
    const CScriptObjectSpec timerSpec(CEnums::ObjectTypeBlock, unsigned(CBlock::DelegateVarTimer),
                                      CEnums::SubObjectDelegate);
    const CScriptObjectSpec numberSpec(CEnums::ObjectTypeBlock, unsigned(CBlock::DelegateVarNumber),
                                       CEnums::SubObjectDelegate);
    CScriptEntry down;
    down.setSource(CScriptObject(timerSpec, timer->id()));
    CScriptMethod trigger;
    trigger.setName(QStringLiteral("eventTimerTrigger"));
    down.setEvent(trigger);
    down.setTarget(CScriptObject(numberSpec, number->id()));
    down.setAction(method(QStringLiteral("actionArithmetic"), CEnums::ObjectTypeBlock, CBlock::DelegateVarNumber,
                          CEnums::SubObjectDelegate, 3));
    // The number itself, minus (1), one; no condition.
    down.setArguments({constant(QString()), constant(1), constant(QStringLiteral("1")), constant(QString()),
                       constant(QString()), constant(QString())});
    // A copy keeps the timer as the source; event, target, action and arguments are replaced
    // below. The arguments must shrink from six to three because actionTurnForward has none of its
    // own.
    CScriptEntry turn = down;
    CScriptMethod stopped;
    stopped.setName(QStringLiteral("eventTimerStopped"));
    turn.setEvent(stopped);
    turn.setTarget(CScriptObject(specOf(m_magazine), m_magazine->id()));
    turn.setAction(method(QStringLiteral("actionTurnForward"), CEnums::ObjectTypeProject, -1, CEnums::SubObjectSelf));
    turn.setArguments({constant(QString()), constant(QString()), constant(QString())});
    // Both entries listen to the timer's content but are stored on the adaptor of the block around
    // it.
    timer->scriptAdaptor()->setEntries({down, turn});

    clock.start();
    QVERIFY(QMetaObject::invokeMethod(timerContent, "actionStartTimer"));
    // Runs the event loop that the timer needs, until the stop relay has set the time.
    QTRY_VERIFY(stoppedAt >= 0);
    // Each tick is followed by its own value before the next tick, and the stop comes after the
    // last value, so no step is merged, skipped or done twice.
    QCOMPARE(happened, (QStringList{"tick", "2", "tick", "1", "tick", "0", "stop"}));
    QCOMPARE(m_controller->currentPageNumber(), 2);
    // Qt's timers may end up to a twentieth of their interval early.
    QVERIFY2(stoppedAt * 20 >= 3 * tickMs * 19, qPrintable(QStringLiteral("stopped after %1 ms").arg(stoppedAt)));
    // The timer behind the actions is a direct child of the content's adaptor with this object
    // name. Renaming it or moving it to another parent breaks this look-up.
    auto* running = timerContent->findChild<QTimer*>(QStringLiteral("scriptTimer"), Qt::FindDirectChildrenOnly);
    QVERIFY(running);
    QVERIFY(!running->isActive());
}

// Walks through the pages by number, title, id and direction, and then through the history made on
// the way.
void ScriptRuntimeTest::navigationActions()
{
    QObject* project = m_magazine->scriptAdaptor();
    QSignalSpy leftPage(project, SIGNAL(eventLeavedPage()));
    QSignalSpy page3Entered(m_pages[3]->scriptAdaptor(), SIGNAL(eventEntered()));
    showPage(1);
    // Numbers are absolute, so 3 is m_pages[3], which must be entered exactly once.
    QMetaObject::invokeMethod(project, "actionShowObjectByNum", Q_ARG(int, 3));
    QCOMPARE(m_controller->currentPageNumber(), 3);
    QCOMPARE(page3Entered.count(), 1);
    QVERIFY(qobject_cast<CPageScriptAdaptor*>(m_pages[3]->scriptAdaptor())->isEntered());
    QMetaObject::invokeMethod(project, "actionShowObjectByNum", Q_ARG(int, 0)); // master page: refused
    // There is no page 99; the request is ignored and page 3 stays.
    QMetaObject::invokeMethod(project, "actionShowObjectByNum", Q_ARG(int, 99));
    QCOMPARE(m_controller->currentPageNumber(), 3);
    QMetaObject::invokeMethod(project, "actionShowObjectByName", Q_ARG(QString, QStringLiteral("Page 2")));
    QCOMPARE(m_controller->currentPageNumber(), 2);
    QMetaObject::invokeMethod(project, "actionShowObjectById", Q_ARG(int, int(m_pages[4]->id())));
    QCOMPARE(m_controller->currentPageNumber(), 4);
    QMetaObject::invokeMethod(project, "actionTurnBackward");
    QCOMPARE(m_controller->currentPageNumber(), 3);
    // History: 1, 3, 2, 4, 3.
    QMetaObject::invokeMethod(project, "actionBackward");
    QCOMPARE(m_controller->currentPageNumber(), 4);
    QMetaObject::invokeMethod(project, "actionBackward");
    QCOMPARE(m_controller->currentPageNumber(), 2);
    // Going back only moves within the history and drops nothing, so forward leads from page 2 to
    // page 4 again.
    QMetaObject::invokeMethod(project, "actionForward");
    QCOMPARE(m_controller->currentPageNumber(), 4);
    // Seven page changes follow showPage(1). That call adds an eighth when another page was shown
    // before, so only a lower bound can be checked.
    QVERIFY(leftPage.count() >= 7);
    showPage(1);
    QMetaObject::invokeMethod(project, "actionTurnBackward"); // never onto the master page
    QCOMPARE(m_controller->currentPageNumber(), 1);
}

void ScriptRuntimeTest::runScriptEntryAndStubs()
{
    showPage(1);
    const CScriptEntry forward = connection(m_start, QStringLiteral("eventClicked"), m_magazine,
                                            method(QStringLiteral("actionTurnForward"), CEnums::ObjectTypeProject, -1,
                                                   CEnums::SubObjectSelf));
    // Runs the action directly, without an event being raised; the entry need not be stored on any
    // adaptor.
    QVERIFY(ScriptUtils::runScriptEntry(forward));
    QCOMPARE(m_controller->currentPageNumber(), 2);
    // An empty entry has nothing to run and is reported with false.
    QVERIFY(!ScriptUtils::runScriptEntry(CScriptEntry()));
    m_controller->setScriptingSuspended(true);
    // Suspended scripting stops this way in too, not only the entries that events start.
    QVERIFY(!ScriptUtils::runScriptEntry(forward));
    QCOMPARE(m_controller->currentPageNumber(), 2);
    m_controller->setScriptingSuspended(false);

    // An action that cannot run here says why, through either road.
    QSignalSpy refused(m_project->scriptEngine(), &CScriptEngine::actionRefused);
    // The call still returns true, because the entry was run; that the action was refused is told
    // only by the signal.
    QVERIFY(ScriptUtils::runScriptEntry(connection(m_start, QStringLiteral("eventClicked"), m_magazine,
                                                   method(QStringLiteral("actionQuit"), CEnums::ObjectTypeProject, -1,
                                                          CEnums::SubObjectSelf))));
    QCOMPARE(refused.count(), 1);
    // The signal's second argument is the action and the third the reason.
    QCOMPARE(refused.at(0).at(1).toString(), QStringLiteral("actionQuit"));
    QCOMPARE(refused.at(0).at(2).toString(), QStringLiteral("not available here"));
    QMetaObject::invokeMethod(m_magazine->scriptAdaptor(), "actionLogin", Q_ARG(QString, QStringLiteral("u")),
                              Q_ARG(QString, QStringLiteral("p")));
    QCOMPARE(refused.count(), 2);
    // The second refusal came from calling the adaptor directly, without an entry, and gives its
    // own reason.
    QCOMPARE(refused.at(1).at(2).toString(), QStringLiteral("the project has no Parse server address"));
    QCOMPARE(m_controller->currentPageNumber(), 2);
}

void ScriptRuntimeTest::snapshotNames_data()
{
    QTest::addColumn<QString>("requested");
    QTest::addColumn<QString>("fileName"); // a regular expression
    QTest::newRow("plain") << "page.png" << "page\\.png";
    // A missing suffix becomes .png. An unknown one is kept as part of the name and .png is added,
    // so run.sh turns into run.sh.png.
    QTest::newRow("no suffix") << "page" << "page\\.png";
    QTest::newRow("unknown suffix") << "run.sh" << "run\\.sh\\.png";
    // The suffix is recognized whatever its case and keeps its spelling.
    QTest::newRow("jpeg") << "photo.JPG" << "photo\\.JPG";
    // Only the last part of a path counts, so a request cannot choose another folder. Backslashes
    // separate parts as well, whatever the platform.
    QTest::newRow("parent folders") << "../../.config/evil.png" << "evil\\.png";
    QTest::newRow("absolute") << "/etc/passwd" << "passwd\\.png";
    QTest::newRow("backslashes") << "..\\..\\x.bmp" << "x\\.bmp";
    // Leading dots are removed, so the image does not become a hidden file.
    QTest::newRow("hidden") << ".profile" << "profile\\.png";
    // When no name is left, one is made from eight digits, a hyphen and six digits; the pattern
    // checks only the form, as the digits change.
    QTest::newRow("empty") << "" << "snapshot-\\d{8}-\\d{6}\\.png";
    QTest::newRow("only dots") << ".." << "snapshot-\\d{8}-\\d{6}\\.png";
}

void ScriptRuntimeTest::snapshotNames()
{
    QFETCH(QString, requested);
    QFETCH(QString, fileName);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = CSnapshotActions::targetPath(requested);
    // Whatever was requested, the file must lie directly in the documents folder. Both sides are
    // made absolute so that the comparison does not depend on how the path is written.
    QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(documents).absoluteFilePath());
    // The pattern is anchored at both ends, so the whole file name has to match and not just a
    // part of it.
    QVERIFY2(QRegularExpression(QStringLiteral("^") + fileName + QStringLiteral("$")).match(QFileInfo(path).fileName()).hasMatch(),
             qPrintable(path));
}

void ScriptRuntimeTest::saveAsImageFromLiveView()
{
    QTemporaryDir folder;
    QFile scene(folder.filePath(QStringLiteral("scene.qml")));
    QVERIFY(scene.open(QIODevice::WriteOnly));
    // One plain colour is enough to tell a real picture of the scene from an empty image.
    scene.write("import QtQuick 2.15\nRectangle { width: 64; height: 48; color: \"red\" }\n");
    scene.close();
    QQuickView view(m_controller->qmlEngine(), nullptr);
    view.setSource(QUrl::fromLocalFile(scene.fileName()));
    QCOMPARE(view.status(), QQuickView::Ready);
    view.show();
    // The picture is taken from the shown window, so the window must be exposed before the action
    // runs.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The action takes its picture from the view set here. It is a local object, so the pointer is
    // cleared right after the action.
    CContentController::setView(&view);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A file from an earlier run would let the checks pass although nothing was saved.
    QFile::remove(documents + QStringLiteral("/shot.png"));
    QMetaObject::invokeMethod(m_magazine->scriptAdaptor(), "actionSaveAsImage", Q_ARG(QString, QStringLiteral("../shot")));
    CContentController::setView(nullptr);
    QImage saved(documents + QStringLiteral("/shot.png"));
    QVERIFY(!saved.isNull());
    // The centre is taken from the saved image's own size, because on a scaled screen it may have
    // more pixels than the 64 by 48 of the scene.
    QCOMPARE(saved.pixelColor(saved.width() / 2, saved.height() / 2), QColor(Qt::red));
    // The "../" in the request must not have led to a file in the parent folder.
    QVERIFY(!QFile::exists(QFileInfo(documents).absolutePath() + QStringLiteral("/shot.png")));
}

// Puts "editor" and "controller" into the root context and loads a user file through the UserQml
// element. The scene around it must see the editor, while the user file must find null under these
// names and still reach the document.
void ScriptRuntimeTest::userQmlSeesNoEditor()
{
    QQmlEngine* engine = m_controller->qmlEngine();
    QObject fakeEditor;
    engine->rootContext()->setContextProperty(QStringLiteral("editor"), &fakeEditor);
    engine->rootContext()->setContextProperty(QStringLiteral("controller"), m_controller);
    QTemporaryDir folder;
    const QString userFile = folder.filePath(QStringLiteral("user.qml"));
    QFile file(userFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file turns what it sees into properties, which the test can then read from outside.
    file.write("import QtQuick 2.15\n"
               "Item {\n"
               "    property bool editorIsNull: editor === null\n"
               "    property bool controllerIsNull: controller === null && contentController === null\n"
               "    property string magazineTitle: document.title\n"
               "}\n");
    file.close();
    QQmlComponent scene(engine);
    // The scene refers to the user file by its URL, so that file has to be written and closed
    // before the scene is created.
    scene.setData(QStringLiteral("import QtQuick 2.15\nimport Quillora.Runtime 1.0\n"
                                 "Item {\n"
                                 "    property bool sceneSeesEditor: editor !== null\n"
                                 "    property alias user: loader.item\n"
                                 "    UserQml { id: loader; source: \"%1\" }\n"
                                 "}\n")
                      .arg(QUrl::fromLocalFile(userFile).toString())
                      .toUtf8(),
                  QUrl());
    QScopedPointer<QObject> root(scene.create());
    QVERIFY2(root, qPrintable(scene.errorString()));
    // Proves that the name is set at all; otherwise the null in the user file would say nothing.
    QVERIFY(root->property("sceneSeesEditor").toBool());
    QObject* user = qvariant_cast<QObject*>(root->property("user"));
    QVERIFY(user);
    QVERIFY(user->property("editorIsNull").toBool());
    QVERIFY(user->property("controllerIsNull").toBool());
    QCOMPARE(user->property("magazineTitle").toString(), QStringLiteral("Magazine"));
    // The scene goes before the names are cleared, so its bindings to them are not evaluated
    // again.
    root.reset();
    // The root context outlives this test while fakeEditor is local, so the names must not keep
    // pointing to it.
    engine->rootContext()->setContextProperty(QStringLiteral("editor"), QVariant());
    engine->rootContext()->setContextProperty(QStringLiteral("controller"), QVariant());
}

int main(int argc, char** argv)
{
    // Has to be set before the first Qt Quick window is made. Software rendering lets the window
    // test run on machines without usable graphics hardware.
    qputenv("QT_QUICK_BACKEND", "software");
    // A full QApplication, because the tests open a window and initTestCase passes the application
    // to the controller.
    QApplication app(argc, argv);
    ScriptRuntimeTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scriptruntime.moc"

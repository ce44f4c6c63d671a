// The actions of text, form control and calendar blocks and the block actions that need no
// database, run by the script engine: each changes the block's readouts and raises the
// events input would, calls the view when one shows the block, or says why it did nothing.
#include "CDelegateScriptAdaptor.h"
#include "CScriptAdaptor.h"
#include "ScriptActionsFixture.h"

#include <QDesktopServices>
#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

using namespace ScriptActionsFixture;

namespace {

// Stands in for a content's view: records the view functions the actions call.
const char* const kViewQml = R"(
import QtQuick 2.15
QtObject {
    property var calls: []
    function note(text) { calls = calls.concat([text]); }
    function scrollTop() { note("scrollTop"); }
    function scrollBottom() { note("scrollBottom"); }
    function forceActiveFocus() { note("forceActiveFocus"); }
    function selectDate(d) { note("selectDate " + d); }
    function selectInterval(a, b) { note("selectInterval " + a + " " + b); }
    function clearDate() { note("clearDate"); }
    function showDate(d) { note("showDate " + d); }
    function showYear(y) { note("showYear " + y); }
    function showMonth(m) { note("showMonth " + m); }
    function showControls() { note("showControls"); }
    function hideControls() { note("hideControls"); }
}
)";

} // namespace

// Catches the desktop's opening of files, so that nothing is launched.
class OpenedFiles : public QObject
{
    Q_OBJECT

public:
    // Grows for the whole run and is never cleared, so the comparison at the end of blockActions
    // also proves that no earlier step and no other test handed a file to the desktop.
    QList<QUrl> urls;

public slots:
    // QDesktopServices finds this by the name "open" through the meta-object, so it has to stay a
    // slot (or invokable) with a single QUrl parameter. Renaming it means changing the string in
    // initTestCase too.
    void open(const QUrl& url) { urls.append(url); }
};

// Runs content actions from a table, one block per row, and the block's own actions in one longer
// sequence. Both go through the same fixture project, whose reasons list collects every refusal
// and is emptied by init before each row. The checks compare that list as a whole, so an
// unexpected refusal fails a test as surely as a missing one.
class ScriptActionsWidgetsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls this before every test function and also before each row of a data-driven one.
    void init();

    void contentActions_data();
    void contentActions();
    void blockActions();

private:
    // Returns a view without a parent. The caller owns it; both callers put it in a unique_ptr.
    QObject* newView();

    Project m_fixture;
    // Views are created in this engine, so it has to outlive them. They are locals of the test
    // functions, while the engine lives as long as the test object.
    QQmlEngine m_engine;
    OpenedFiles m_opened;
};

// Qt Test runs this once, ahead of init and the tests.
void ScriptActionsWidgetsTest::initTestCase()
{
    // Has to come before the fixture starts: paths looked up earlier would be the user's real ones
    // instead of the test locations.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_fixture.start());
    // Catches the file scheme, the one form in which blockActions expects a shared file to reach
    // the desktop.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_opened, "open");
}

// Without this a refusal from one row would still be in the list when the next row compares it.
void ScriptActionsWidgetsTest::init() { m_fixture.reasons.clear(); }

// Builds the recording object from the QML text above. Each function there appends its name and
// arguments to calls, so the property reads as a log in call order, for instance "showYear 2017".
QObject* ScriptActionsWidgetsTest::newView()
{
    QQmlComponent component(&m_engine);
    component.setData(kViewQml, QUrl());
    // Gives null when the text does not compile; the warning below then carries the QML errors,
    // and null is passed on to the caller.
    QObject* view = component.create();
    if (!view)
        qWarning() << component.errorString();
    return view;
}

// One row is one action on one new block. The kind is the number given to addBlock: 0 in the text
// rows, 14 in the form control rows, 15 in the calendar rows. Values are streamed in the order of
// the columns, and their types have to match, or Qt Test stops the run.
void ScriptActionsWidgetsTest::contentActions_data()
{
    QTest::addColumn<int>("kind");
    // Properties written to the content before the action runs.
    QTest::addColumn<QVariantMap>("setup");
    // Whether a recording view is attached. Some actions work on the document without one, others
    // refuse with "not shown".
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QVariantList>("arguments");
    // Checks just the properties named here, so an empty map says nothing about the content.
    QTest::addColumn<QVariantMap>("expected");
    // The test sorts this list before comparing, so the order in a row is free, but every event
    // has to be listed, including the general one that comes with a specific one.
    QTest::addColumn<QStringList>("events");
    // Compared in call order, and only in rows that have a view.
    QTest::addColumn<QStringList>("calls");
    // The text after "action: ". Empty means that the action must leave no reason at all.
    QTest::addColumn<QString>("reason");

    // A typed empty list, so that it fits both string list columns.
    const QStringList none;
    // Text
    QTest::newRow("text replace") << 0 << QVariantMap{{"text", "a-b-a"}} << false << "actionReplaceString"
                                  << QVariantList{"a", "x"} << QVariantMap{{"text", "x-b-x"}}
                                  << QStringList{"eventTextChanged"} << none << QString();
    // A search without a match leaves the text alone and raises no change event; the reason is the
    // only trace.
    QTest::newRow("text replace finds nothing") << 0 << QVariantMap{{"text", "abc"}} << false << "actionReplaceString"
                                                << QVariantList{"z", "x"} << QVariantMap{{"text", "abc"}} << none << none
                                                << "the text does not contain the search text";
    // Scrolling is purely the view's business: the row expects a call, but no event.
    QTest::newRow("text scroll to top") << 0 << QVariantMap() << true << "actionScrollTop" << QVariantList{} << QVariantMap()
                                        << none << QStringList{"scrollTop"} << QString();
    // The same kind of action without a view has nothing to act on and must say so.
    QTest::newRow("text scroll when not shown") << 0 << QVariantMap() << false << "actionScrollBottom" << QVariantList{}
                                                << QVariantMap() << none << none << "not shown";
    // Form controls
    const QVariantMap list{{"controlType", 12}, {"model", "red\ngreen\nblue"}, {"modelData", "r\ng\nb"},
                           {"controlCurrentIndex", 0.0}};
    // A range from 0 to 100 in steps of 5, standing at 10. Its current index is the value itself,
    // whereas in the list above it is a position counted from 0.
    const QVariantMap slider{{"controlType", 5}, {"minimumValue", 0.0}, {"maximumValue", 100.0}, {"stepSize", 5.0},
                             {"controlCurrentIndex", 10.0}};
    // A change raises two events, the one for the new state and the general toggle.
    QTest::newRow("check") << 14 << QVariantMap{{"checked", false}} << false << "actionCheck" << QVariantList{}
                           << QVariantMap{{"checked", true}} << QStringList{"eventChecked", "eventToggled"} << none << QString();
    // Asking for the state the control already has is refused and raises neither event.
    QTest::newRow("check when checked") << 14 << QVariantMap{{"checked", true}} << false << "actionCheck" << QVariantList{}
                                        << QVariantMap{{"checked", true}} << none << none << "already checked";
    // Mirrors the check row: the general toggle event comes with the event for the unchecked
    // state.
    QTest::newRow("uncheck") << 14 << QVariantMap{{"checked", true}} << false << "actionUnCheck" << QVariantList{}
                             << QVariantMap{{"checked", false}} << QStringList{"eventToggled", "eventUnChecked"} << none
                             << QString();
    // Starting unchecked, toggling ends in the same state and with the same events as checking.
    QTest::newRow("toggle") << 14 << QVariantMap{{"checked", false}} << false << "actionToggle" << QVariantList{}
                            << QVariantMap{{"checked", true}} << QStringList{"eventChecked", "eventToggled"} << none
                            << QString();
    // Index 2 is the third line of both texts, so the label becomes "blue" and the value "b".
    QTest::newRow("list index") << 14 << list << false << "actionSetIndex" << QVariantList{2.0}
                                << QVariantMap{{"controlCurrentIndex", 2.0}, {"listLabel", "blue"}, {"listValue", "b"}}
                                << QStringList{"eventIndexChanged"} << none << QString();
    // Three entries allow 0 to 2. A list refuses 3 and keeps its index; it does not move to the
    // nearest entry.
    QTest::newRow("list index outside") << 14 << list << false << "actionSetIndex" << QVariantList{3.0}
                                        << QVariantMap{{"controlCurrentIndex", 0.0}} << none << none
                                        << "the list has no such index";
    QTest::newRow("list index by text") << 14 << list << false << "actionSetIndexByText" << QVariantList{"green"}
                                        << QVariantMap{{"controlCurrentIndex", 1.0}, {"listValue", "g"}}
                                        << QStringList{"eventIndexChanged"} << none << QString();
    QTest::newRow("list index by value") << 14 << list << false << "actionSetIndexByValue" << QVariantList{"b"}
                                         << QVariantMap{{"controlCurrentIndex", 2.0}, {"listLabel", "blue"}}
                                         << QStringList{"eventIndexChanged"} << none << QString();
    QTest::newRow("list index by missing text") << 14 << list << false << "actionSetIndexByText" << QVariantList{"pink"}
                                                << QVariantMap{{"controlCurrentIndex", 0.0}} << none << none
                                                << "the list has no such entry";
    QTest::newRow("list next") << 14 << list << false << "actionNextIndex" << QVariantList{}
                               << QVariantMap{{"controlCurrentIndex", 1.0}, {"listLabel", "green"}}
                               << QStringList{"eventIndexChanged"} << none << QString();
    // Stepping back from 0 does not wrap round to the last entry.
    QTest::newRow("list previous at the start") << 14 << list << false << "actionPrevIndex" << QVariantList{}
                                                << QVariantMap{{"controlCurrentIndex", 0.0}} << none << none
                                                << "no previous entry";
    // A range bounds what a list would refuse: 150 becomes the maximum of 100, and because the
    // value moved from 10 the event is raised.
    QTest::newRow("slider value bounded") << 14 << slider << false << "actionSetIndex" << QVariantList{150.0}
                                          << QVariantMap{{"controlCurrentIndex", 100.0}} << QStringList{"eventIndexChanged"}
                                          << none << QString();
    // One step further is the current value plus the step size: 10 + 5 = 15.
    QTest::newRow("slider next step") << 14 << slider << false << "actionNextIndex" << QVariantList{}
                                      << QVariantMap{{"controlCurrentIndex", 15.0}} << QStringList{"eventIndexChanged"}
                                      << none << QString();
    QTest::newRow("focus") << 14 << QVariantMap() << true << "actionForceActiveFocus" << QVariantList{} << QVariantMap()
                           << none << QStringList{"forceActiveFocus"} << QString();
    // Shrinking from three entries to two drops the last line. No index event is expected, as the
    // current entry is the first.
    QTest::newRow("model smaller") << 14 << list << false << "actionModelResize" << QVariantList{2}
                                   << QVariantMap{{"model", "red\ngreen"}} << none << none << QString();
    QTest::newRow("model of the same size") << 14 << list << false << "actionModelResize" << QVariantList{3}
                                            << QVariantMap{{"model", "red\ngreen\nblue"}} << none << none
                                            << "the list already has that size";
    // Index 0 is valid but already set, which is a different reason from an index outside the
    // list.
    QTest::newRow("list index already current") << 14 << list << false << "actionSetIndex" << QVariantList{0.0}
                                                << QVariantMap() << none << none << "already the current index";
    // The fourth entry is empty, which shows only as a line break at the end of the text.
    QTest::newRow("model larger") << 14 << list << false << "actionModelResize" << QVariantList{4}
                                  << QVariantMap{{"model", "red\ngreen\nblue\n"}} << none << none << QString();
    // Calendar
    const QVariantMap day{{"selectedDate", "2024-02-29"}, {"selectedYear", "2024"}, {"selectedMonth", "2"},
                          {"selectedDay", "29"}, {"isDateSelected", true}, {"isIntervalSelected", false},
                          {"formattedDate", "29.02.2024"}};
    // No date is selected at the start, and the pattern is the one that the formatted dates in
    // these rows follow.
    const QVariantMap format{{"formatDate", "dd.MM.yyyy"}, {"isDateSelected", false}};
    // 29 February exists in 2024, a leap year. The parts are stored without leading zeros, so the
    // month reads "2", while the pattern gives "29.02.2024".
    QTest::newRow("select a date") << 15 << format << true << "actionSelectDate" << QVariantList{"2024-02-29"} << day
                                   << QStringList{"eventDateChanged"} << QStringList{"selectDate 2024-02-29"} << QString();
    // Unlike scrolling, selecting needs no view: the same properties and event result, and no
    // reason is given.
    QTest::newRow("select a date not shown") << 15 << format << false << "actionSelectDate" << QVariantList{"2024-02-29"}
                                             << day << QStringList{"eventDateChanged"} << none << QString();
    // Right in form but not in the calendar, as 2023 is no leap year. It gets the same reason as a
    // wrong form.
    QTest::newRow("select a day that does not exist") << 15 << format << false << "actionSelectDate"
                                                      << QVariantList{"2023-02-29"} << QVariantMap{{"isDateSelected", false}}
                                                      << none << none << "not a date of the form YYYY-MM-DD";
    QTest::newRow("select a date in another form") << 15 << format << false << "actionSelectDate"
                                                   << QVariantList{"29.02.2024"} << QVariantMap{{"isDateSelected", false}}
                                                   << none << none << "not a date of the form YYYY-MM-DD";
    // Both ends go through the pattern and are joined by " - ", and the interval has an event of
    // its own.
    QTest::newRow("select an interval") << 15 << format << false << "actionSelectInterval"
                                        << QVariantList{"2024-01-01", "2024-01-10"}
                                        << QVariantMap{{"selectedDateStart", "2024-01-01"}, {"selectedDateEnd", "2024-01-10"},
                                                       {"isIntervalSelected", true},
                                                       {"formattedDate", "01.01.2024 - 10.01.2024"}}
                                        << QStringList{"eventDateIntervalChanged"} << none << QString();
    // The ends are not swapped; the action refuses and nothing becomes selected.
    QTest::newRow("select a reversed interval") << 15 << format << false << "actionSelectInterval"
                                                << QVariantList{"2024-01-10", "2024-01-01"}
                                                << QVariantMap{{"isIntervalSelected", false}} << none << none
                                                << "the interval ends before it starts";
    // Clearing counts as a change of date, so it raises the same event as selecting.
    QTest::newRow("clear the date") << 15 << QVariantMap{{"isDateSelected", true}, {"selectedDate", "2024-01-01"}} << true
                                    << "actionClearDate" << QVariantList{}
                                    << QVariantMap{{"isDateSelected", false}, {"selectedDate", ""}}
                                    << QStringList{"eventDateChanged"} << QStringList{"clearDate"} << QString();
    QTest::newRow("clear when nothing is selected") << 15 << QVariantMap{{"isDateSelected", false}} << false
                                                    << "actionClearDate" << QVariantList{} << QVariantMap() << none << none
                                                    << "no date is selected";
    // Showing moves the view without selecting, so no event is expected.
    QTest::newRow("show a date") << 15 << QVariantMap() << true << "actionShowDate" << QVariantList{"2025-12-01"}
                                 << QVariantMap() << none << QStringList{"showDate 2025-12-01"} << QString();
    // Spaces round the number are dropped before the view is called.
    QTest::newRow("show a year") << 15 << QVariantMap() << true << "actionShowYear" << QVariantList{" 2017 "}
                                 << QVariantMap() << none << QStringList{"showYear 2017"} << QString();
    // The month is valid, so the missing view is the reason.
    QTest::newRow("show a month not shown") << 15 << QVariantMap() << false << "actionShowMonth" << QVariantList{"3"}
                                            << QVariantMap() << none << none << "not shown";
    // A view is attached here, so the empty call list proves that the month was refused before
    // reaching it.
    QTest::newRow("show month 13") << 15 << QVariantMap() << true << "actionShowMonth" << QVariantList{"13"}
                                   << QVariantMap() << none << none << "not a month from 1 to 12";
}

// Runs one row: set the content up, attach the view if wanted, start recording, run the action,
// then compare properties, events, view calls and reasons.
void ScriptActionsWidgetsTest::contentActions()
{
    QFETCH(int, kind);
    QFETCH(QVariantMap, setup);
    QFETCH(bool, shown);
    QFETCH(QString, action);
    QFETCH(QVariantList, arguments);
    QFETCH(QVariantMap, expected);
    QFETCH(QStringList, events);
    QFETCH(QStringList, calls);
    QFETCH(QString, reason);
    CBlock* block = m_fixture.addBlock(kind, QStringLiteral("Block"));
    QObject* content = block->delegate();
    // setProperty answers true only for a declared property, so a misspelt name in a row fails
    // here instead of quietly adding a dynamic property.
    for (auto it = setup.begin(); it != setup.end(); ++it)
        QVERIFY(content->setProperty(it.key().toLatin1().constData(), it.value()));
    auto* adaptor = qobject_cast<CDelegateScriptAdaptor*>(contentAdaptor(block));
    QVERIFY(adaptor);
    // Outlives the block, which is deleted at the end of the function while this is still in
    // scope.
    std::unique_ptr<QObject> view(shown ? newView() : nullptr);
    if (view)
        adaptor->attachView(view.get());
    // Created after the setup, so that events raised by writing the starting values are not
    // counted.
    EventRecorder recorder(adaptor);

    QVERIFY(m_fixture.run(block, action, arguments));
    for (auto it = expected.begin(); it != expected.end(); ++it)
        QCOMPARE(content->property(it.key().toLatin1().constData()), it.value());
    events.sort();
    QCOMPARE(recorder.take(), events);
    if (view)
        QCOMPARE(view->property("calls").toStringList(), calls);
    // Success must leave the list empty, and a refusal exactly one entry, such as
    // "actionScrollBottom: not shown".
    QCOMPARE(m_fixture.reasons, reason.isEmpty() ? QStringList() : QStringList{action + QStringLiteral(": ") + reason});
    // Every row adds a block of its own to the shared project, so it is taken away again before
    // the next.
    delete block;
}

// One sequence in three parts: the playback panel, the author's code, and sharing. Later parts
// build on earlier ones, above all the reasons list, which is cleared by hand wherever a check
// wants only the newest entries.
void ScriptActionsWidgetsTest::blockActions()
{
    // The playback panel belongs to media blocks only.
    CBlock* audio = m_fixture.addBlock(CBlock::DelegateAudio, QStringLiteral("Audio"));
    CBlock* text = m_fixture.addBlock(CBlock::DelegateArticle, QStringLiteral("Text"));
    std::unique_ptr<QObject> view(newView());
    qobject_cast<CDelegateScriptAdaptor*>(contentAdaptor(audio))->attachView(view.get());
    QVERIFY(m_fixture.run(audio, QStringLiteral("actionHideControls"), {}, true));
    QVERIFY(m_fixture.run(audio, QStringLiteral("actionShowControls"), {}, true));
    // The log keeps the order of the calls, hide before show.
    QCOMPARE(view->property("calls").toStringList(), (QStringList{"hideControls", "showControls"}));
    // The text block has no panel. The next check finds this one reason, so the two calls on the
    // audio block left none.
    QVERIFY(m_fixture.run(text, QStringLiteral("actionShowControls"), {}, true));
    QCOMPARE(m_fixture.reasons, QStringList{"actionShowControls: the block has no playback panel"});

    // The author's code runs with the block in scope and without the editor.
    m_fixture.reasons.clear();
    // The title tells what the code could see: it would end in "editor" if that name held anything
    // but null.
    QVERIFY(m_fixture.run(text, QStringLiteral("actionExecute"), {"title = 'Run ' + (editor === null ? 'user' : 'editor')"}, true));
    QCOMPARE(text->title(), QStringLiteral("Run user"));
    // Code that does not parse still counts as a handled action: run answers true and the failure
    // arrives as a reason.
    QVERIFY(m_fixture.run(text, QStringLiteral("actionExecute"), {"title = (;"}, true));
    QCOMPARE(m_fixture.reasons.size(), 1);
    // Only the start is compared, since the rest of the text may depend on the script engine.
    QVERIFY(m_fixture.reasons.first().startsWith(QStringLiteral("actionExecute: the code failed")));

    // Sharing hands the block's own media file to the desktop, nothing else.
    m_fixture.reasons.clear();
    // The audio file has not been set yet, so there is nothing to hand over.
    QVERIFY(m_fixture.run(audio, QStringLiteral("actionShareFile"), {}, true));
    QCOMPARE(m_fixture.reasons, QStringList{"actionShareFile: the block has no file"});
    const QString media = m_fixture.project->mediaPath();
    QVERIFY(QDir().mkpath(media));
    QFile song(QDir(media).filePath(QStringLiteral("song.ogg")));
    QVERIFY(song.open(QIODevice::WriteOnly));
    song.write("OggS");
    song.close();
    // Lies in the same folder as the song, so its refusal can come only from the kind of file, not
    // from its place.
    QFile script(QDir(media).filePath(QStringLiteral("run.desktop")));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("[Desktop Entry]\n");
    script.close();
    // Records from before the refused attempt, so the single event expected at the end also shows
    // that a refusal does not report a finished share.
    EventRecorder projectEvents(m_fixture.magazine->scriptAdaptor());
    audio->delegate()->setProperty("audioFile", QStringLiteral("run.desktop"));
    m_fixture.reasons.clear();
    QVERIFY(m_fixture.run(audio, QStringLiteral("actionShareFile"), {}, true));
    QCOMPARE(m_fixture.reasons, QStringList{"actionShareFile: the file could be run"});
    audio->delegate()->setProperty("audioFile", QStringLiteral("song.ogg"));
    QVERIFY(m_fixture.run(audio, QStringLiteral("actionShareFile"), {}, true));
    // Exactly one address: the song went out and the desktop entry did not.
    QCOMPARE(m_opened.urls, QList<QUrl>{QUrl::fromLocalFile(QFileInfo(song).absoluteFilePath())});
    QCOMPARE(projectEvents.take(), QStringList{"eventShareFileFinished"});
}

// The class is declared in this source file, so the moc output has to be included after it.
QTEST_MAIN(ScriptActionsWidgetsTest)
#include "tst_scriptactions_widgets.moc"

#include "FileHash.h"
#include "JourneyEditor.h"
#include "JourneyHttpServer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QtTest>

#include <memory>

// An author builds a quiz with the mouse, the keys and the Actions panel. Entering its page
// asks a server for the question (an HTTP request block) and shows the body of the answer in a
// text ("Http success"); the button's Click starts a timer only when the text field holds the
// right answer (an IF); each tick of the timer takes one from a number variable, which a text
// shows through "Number changed"; when the timer stops, the project turns to the second page.
// The quiz is played in the editor's play mode, in Run > Preview and in the player alone on the
// saved file: in each, every entry does what its row says, and play changes nothing of the work.

namespace {

const QByteArray question = "Which city is the capital of France?";
const QString wrongAnswer = QStringLiteral("Oslo");
const QString rightAnswer = QStringLiteral("Paris");
const QColor pageTwoColour(0x30, 0x80, 0xd0);
// The countdown: from 3, a tick every one and a half seconds, the page turning as it stops.
constexpr int tickMs = 1500;
const QString countdownStart = QStringLiteral("3");

// Where an item shows on a page, as fractions of the page: x, y, width, height (none: the item
// keeps its size).
struct Place
{
    const char* x;
    const char* y;
    const char* width;
    const char* height;
};

} // namespace

class JourneyQuiz : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void buildTheQuiz();
    void playInTheEditor();
    void previewInThePlayer();
    void playInThePlayerAlone();
    void cleanupTestCase();

private:
    // The steps of the build.
    QString addItem(const QString& button, const QString& menuEntry = QString());
    void place(const QString& item, const Place& at);
    void setField(const QString& field, const QString& text);
    void makeText(const QString& text, const QString& size, const Place& at, QString* item);
    void makeEntries();
    bool selectInTree(const QString& row);

    // The quiz as a reader plays it in `program`, started after the server had answered `asked`
    // requests: `application` names the screen map of the program that plays (empty: the
    // program's own), `pageView` its page in the map; pictures are named after `stage`.
    void playQuiz(JourneyProgram& program, int asked, const QString& application, const QString& pageView,
                  const QString& stage);
    // The text the map shows inside an item of the page.
    static QString textIn(const ScreenMap& map, const QString& item, const QString& part);
    void checkConsole(const JourneyProgram& program);

    std::unique_ptr<JourneyHttpServer> m_server;
    std::unique_ptr<JourneyEditor> m_editor;
    QString m_folder;
    QString m_saved;
    QByteArray m_savedBytes;
    bool m_built = false;
    // The items' object names in the scenes.
    QString m_question;
    QString m_field;
    QString m_button;
    QString m_countdown;
};

void JourneyQuiz::initTestCase()
{
    Hand::startWindowManager();
    m_folder = QDir::home().absoluteFilePath(QStringLiteral("journey"));
    QVERIFY(QDir().mkpath(m_folder));
    m_saved = m_folder + QStringLiteral("/Quiz.vxa");
    m_server = std::make_unique<JourneyHttpServer>(question);
    QVERIFY2(m_server->isListening(), "the question server listens on loopback");
}

void JourneyQuiz::cleanupTestCase()
{
    m_editor.reset();
    m_server.reset();
}

QString JourneyQuiz::addItem(const QString& button, const QString& menuEntry)
{
    JourneyEditor& editor = *m_editor;
    if (menuEntry.isEmpty())
        return editor.addItem(button);
    return editor.addItem(button,
                          [&editor, &menuEntry] { return editor.clickNamed(menuEntry, QStringLiteral("action")); });
}

void JourneyQuiz::setField(const QString& field, const QString& text)
{
    QVERIFY2(m_editor->typeInto(field, text), qPrintable(field));
    Hand::keys(QStringLiteral("Tab"));
}

// Typed into the geometry page, in fractions of the page; done once the item stands there.
void JourneyQuiz::place(const QString& item, const Place& at)
{
    JourneyEditor& editor = *m_editor;
    QVERIFY(editor.clickNamed(QStringLiteral("tbGeometry")));
    setField(QStringLiteral("blockX"), QLatin1String(at.x));
    setField(QStringLiteral("blockY"), QLatin1String(at.y));
    if (at.width) {
        setField(QStringLiteral("blockWidth"), QLatin1String(at.width));
        setField(QStringLiteral("blockHeight"), QLatin1String(at.height));
    }
    const auto near = [](int seen, double wanted) { return qAbs(seen - wanted) <= 4; };
    const ScreenEntry placed = editor.waitFor([&](const ScreenMap& map) {
        const QRect page = map.named(QStringLiteral("item"), QStringLiteral("livePage")).rect;
        const ScreenEntry entry = map.named(QStringLiteral("item"), item);
        const QRect r = entry.rect;
        const bool there = !page.isEmpty() && near(r.left() - page.left(), page.width() * QByteArray(at.x).toDouble())
                           && near(r.top() - page.top(), page.height() * QByteArray(at.y).toDouble())
                           && (!at.width || (near(r.width(), page.width() * QByteArray(at.width).toDouble())
                                             && near(r.height(), page.height() * QByteArray(at.height).toDouble())));
        return there ? entry : ScreenEntry{};
    });
    QVERIFY2(!placed.isNull(), qPrintable(QStringLiteral("%1 stands where it was placed").arg(item)));
}

void JourneyQuiz::makeText(const QString& text, const QString& size, const Place& at, QString* item)
{
    JourneyEditor& editor = *m_editor;
    *item = addItem(QStringLiteral("pushButtonBlockText"));
    QVERIFY(!item->isEmpty());
    place(*item, at);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(editor.clickNamed(QStringLiteral("tbSettings")));
    QVERIFY(editor.typeInto(QStringLiteral("delegateArticleText"), text));
    QVERIFY(editor.clickNamed(QStringLiteral("tbFont")));
    QVERIFY(editor.typeInto(QStringLiteral("styleFontBodySize"), size));
    Hand::keys(QStringLiteral("Return"));
    const QString name = *item;
    QVERIFY(!editor.waitFor([&](const ScreenMap& map) {
                       return textIn(map, name, QStringLiteral("textContent")) == text
                                  ? map.named(QStringLiteral("item"), name)
                                  : ScreenEntry{};
                   }).isNull());
}

bool JourneyQuiz::selectInTree(const QString& row)
{
    // The tree's row, not a cell of the Actions table that names the same object.
    const auto treeRow = [&row](const ScreenEntry& entry) {
        return entry.kind == QLatin1String("row") && entry.name == QLatin1String("contentsTree") && entry.text == row;
    };
    const ScreenEntry shown = m_editor->waitForEntry(treeRow);
    if (shown.isNull())
        return false;
    Hand::click(shown);
    return !m_editor->waitForEntry([&](const ScreenEntry& entry) {
                         return treeRow(entry) && entry.has(QStringLiteral("selected"));
                     }).isNull();
}

void JourneyQuiz::buildTheQuiz()
{
    m_editor = std::make_unique<JourneyEditor>(QStringLiteral("editor"));
    JourneyEditor& editor = *m_editor;
    editor.start();
    QVERIFY2(editor.clickText(QStringLiteral("tab"), QStringLiteral("Templates")), "the wizard shows its templates");
    QVERIFY2(editor.clickText(QStringLiteral("widget"), QStringLiteral("Blank")), "the blank template is there");
    QVERIFY(!editor.waitForText(QStringLiteral("row"), QStringLiteral("Page 1")).isNull());

    // The question, the answer's field and its button, the countdown.
    makeText(QStringLiteral("The question"), QStringLiteral("32"), {"0.05", "0.05", "0.9", "0.2"}, &m_question);
    if (QTest::currentTestFailed())
        return;
    m_field = addItem(QStringLiteral("pushButtonBlockForm"), QStringLiteral("actionTextField"));
    QVERIFY(!m_field.isEmpty());
    place(m_field, {"0.05", "0.35", "0.5", "0.1"});
    if (QTest::currentTestFailed())
        return;
    QVERIFY(editor.clickNamed(QStringLiteral("tbSettings")));
    QVERIFY(editor.typeInto(QStringLiteral("delegateControlsPlaceholderText"), QStringLiteral("Your answer")));
    Hand::keys(QStringLiteral("Return"));
    m_button = addItem(QStringLiteral("pushButtonBlockForm"), QStringLiteral("actionButton"));
    QVERIFY(!m_button.isEmpty());
    place(m_button, {"0.6", "0.35", "0.3", "0.1"});
    if (QTest::currentTestFailed())
        return;
    QVERIFY(editor.clickNamed(QStringLiteral("tbSettings")));
    QVERIFY(editor.typeInto(QStringLiteral("delegateControlsLabel"), QStringLiteral("Check")));
    QVERIFY(!editor.waitForText(QStringLiteral("item"), QStringLiteral("Check")).isNull());
    makeText(countdownStart, QStringLiteral("40"), {"0.05", "0.55", "0.4", "0.15"}, &m_countdown);
    if (QTest::currentTestFailed())
        return;

    // The blocks without a view, set in their inspectors: the seconds left, the timer that
    // counts them down, the request for the question.
    const QString number = addItem(QStringLiteral("pushButtonBlockVar"), QStringLiteral("actionNumber"));
    QVERIFY(!number.isEmpty());
    place(number, {"0.05", "0.8", nullptr, nullptr});
    if (QTest::currentTestFailed())
        return;
    QVERIFY(editor.clickNamed(QStringLiteral("tbSettings")));
    setField(QStringLiteral("delegateNumberDouble"), countdownStart);
    setField(QStringLiteral("delegateNumberDecimals"), QStringLiteral("0"));
    const QString timer = addItem(QStringLiteral("pushButtonBlockVar"), QStringLiteral("actionTimer"));
    QVERIFY(!timer.isEmpty());
    place(timer, {"0.35", "0.8", nullptr, nullptr});
    if (QTest::currentTestFailed())
        return;
    QVERIFY(editor.clickNamed(QStringLiteral("tbSettings")));
    setField(QStringLiteral("delegateTimerInterval"), QString::number(tickMs));
    setField(QStringLiteral("delegateTimerRepeats"), countdownStart);
    const QString request = addItem(QStringLiteral("pushButtonBlockHttpRequest"));
    QVERIFY(!request.isEmpty());
    place(request, {"0.65", "0.8", nullptr, nullptr});
    if (QTest::currentTestFailed())
        return;
    QVERIFY(editor.clickNamed(QStringLiteral("tbSettings")));
    setField(QStringLiteral("httpUrl"), m_server->url(QStringLiteral("/question")));
    // The chips show what was set.
    for (const QString& value : {countdownStart, QString::number(tickMs) + QStringLiteral(" ms")})
        QVERIFY2(!editor.waitForText(QStringLiteral("item"), value).isNull(), qPrintable(value));
    QVERIFY(!editor.waitForText(QStringLiteral("widget"), m_server->url(QStringLiteral("/question"))).isNull());

    // The second page, in a colour of its own.
    QVERIFY(editor.clickNamed(QStringLiteral("commandLinkAddPage")));
    QVERIFY(!editor.waitForText(QStringLiteral("row"), QStringLiteral("Page 2")).isNull());
    QVERIFY(editor.pickColour(QStringLiteral("stylePageBackgroundColor"), pageTwoColour));
    QVERIFY2(selectInTree(QStringLiteral("Page 1")), "Page 1 is selected");
    Hand::keys(QStringLiteral("ctrl+Return"));
    QVERIFY(!editor.waitForNamed(QStringLiteral("item"), m_question).isNull());
    Hand::shot(QStringLiteral("01-page"));

    QVERIFY(editor.clickNamed(QStringLiteral("buttonOpenActions")));
    makeEntries();
    if (QTest::currentTestFailed())
        return;

    QVERIFY(editor.chooseMenu(QStringLiteral("menu_File"), {QStringLiteral("actionSaveAs")}));
    QVERIFY(editor.answerFileDialog(m_saved));
    QTRY_VERIFY_WITH_TIMEOUT(editor.title().startsWith(m_saved + QStringLiteral(" ")), kHangMs);
    m_savedBytes = fileSha256(m_saved);
    QVERIFY(!m_savedBytes.isEmpty());
    // While the author edits, no entry runs: the page was entered and left without a request.
    QCOMPARE(m_server->answered(), 0);
    m_built = true;
}

void JourneyQuiz::makeEntries()
{
    JourneyEditor& editor = *m_editor;
    // The objects as the project tree and the Actions panel's menus name them.
    const QString page = QStringLiteral("Page 1");
    const QString request = QStringLiteral("Http request 1");
    const QString button = QStringLiteral("Button 2");
    const QString timer = QStringLiteral("Timer 1");
    const QString number = QStringLiteral("Number 1");
    const QStringList content{QStringLiteral("Actions"), QStringLiteral("Content")};

    // Entering the page asks for the question...
    QVERIFY2(selectInTree(page), qPrintable(page));
    QVERIFY2(editor.addScriptEntry(QStringLiteral("Enter"), {page, request},
                                   content + QStringList{QStringLiteral("Get")}),
             "Page 1: Enter -> Http request 1: Get");
    // ... and the answer's body shows in the question's text.
    QVERIFY2(selectInTree(request), qPrintable(request));
    QVERIFY2(editor.addScriptEntry(QStringLiteral("Http success"), {page, QStringLiteral("Text 1")},
                                   content + QStringList{QStringLiteral("Set text")}),
             "Http request 1: Http success -> Text 1: Set text");
    QVERIFY2(editor.chooseArgumentProperty(0, {page, request},
                                           {QStringLiteral("Property"), QStringLiteral("HttpRequest"),
                                            QStringLiteral("Http body")}),
             "the text is the request's Http body");
    Hand::shot(QStringLiteral("02-http-success"));

    // The button starts the countdown when the field holds the right answer.
    QVERIFY2(selectInTree(button), qPrintable(button));
    QVERIFY2(editor.addScriptEntry(QStringLiteral("Click"), {page, timer},
                                   content + QStringList{QStringLiteral("Start timer")}),
             "Button 2: Click -> Timer 1: Start timer");
    QVERIFY(editor.clickText(QStringLiteral("tab"), QStringLiteral("IF (condition)")));
    QVERIFY2(editor.chooseArgumentProperty(0, {page, QStringLiteral("TextField 1")},
                                           {QStringLiteral("Property"), QStringLiteral("Form"),
                                            QStringLiteral("text")}),
             "the condition reads the field's text");
    QVERIFY(editor.chooseInList(editor.argumentWidget(1, QStringLiteral("conditionOperator")),
                                QStringLiteral("equal to (==)")));
    QVERIFY2(editor.typeArgument(2, rightAnswer), "the condition compares with the right answer");
    QVERIFY(!editor.waitForText(QStringLiteral("widget"), QStringLiteral("equal to (==)")).isNull());
    Hand::shot(QStringLiteral("03-click-if"));

    // Each tick takes one from the seconds; when the timer stops the next page comes.
    QVERIFY2(selectInTree(timer), qPrintable(timer));
    QVERIFY2(editor.addScriptEntry(QStringLiteral("Timer trigger"), {page, number},
                                   content + QStringList{QStringLiteral("Arithmetic")}),
             "Timer 1: Timer trigger -> Number 1: Arithmetic");
    // The first number left empty is the number itself.
    QVERIFY(editor.chooseInList(editor.argumentWidget(1, QStringLiteral("arithmeticComboBox")), QStringLiteral("-")));
    QVERIFY(editor.typeArgument(2, QStringLiteral("1")));
    // The three editors stand side by side, none under another's labels.
    const QList<ScreenEntry> editors = editor.argumentEditors();
    QCOMPARE(editors.size(), 3);
    for (int i = 1; i < editors.size(); ++i)
        QVERIFY2(!editors.at(i - 1).rect.intersects(editors.at(i).rect), "two argument editors overlap");
    Hand::shot(QStringLiteral("04-timer-trigger"));
    QVERIFY2(editor.addScriptEntry(QStringLiteral("Timer stopped"), {QStringLiteral("Project")},
                                   {QStringLiteral("Actions"), QStringLiteral("Common"), QStringLiteral("Go to page")}),
             "Timer 1: Timer stopped -> Project: Go to page");
    const ScreenEntry pages = editor.argumentWidget(0, QStringLiteral("QComboBox"));
    QVERIFY2(pages.text.endsWith(QLatin1String("- Page 1")), qPrintable(pages.text));
    Hand::click(pages);
    const ScreenEntry pageTwo = editor.waitForEntry([](const ScreenEntry& entry) {
        return entry.kind == QLatin1String("row") && entry.name.isEmpty()
               && entry.text.endsWith(QLatin1String("- Page 2"));
    });
    QVERIFY2(!pageTwo.isNull(), "the pages are offered");
    Hand::click(pageTwo);
    QVERIFY(!editor.waitForEntry([](const ScreenEntry& entry) {
                       return entry.kind == QLatin1String("widget") && entry.has(QStringLiteral("QComboBox"))
                              && entry.text.endsWith(QLatin1String("- Page 2"));
                   }).isNull());

    // The seconds show in the countdown's text.
    QVERIFY2(selectInTree(number), qPrintable(number));
    QVERIFY2(editor.addScriptEntry(QStringLiteral("Number changed"), {page, QStringLiteral("Text 2")},
                                   content + QStringList{QStringLiteral("Set text")}),
             "Number 1: Number changed -> Text 2: Set text");
    QVERIFY2(editor.chooseArgumentProperty(0, {page, number},
                                           {QStringLiteral("Property"), QStringLiteral("VarNumber"),
                                            QStringLiteral("number")}),
             "the text is the number");
    Hand::shot(QStringLiteral("05-number-changed"));
}

QString JourneyQuiz::textIn(const ScreenMap& map, const QString& item, const QString& part)
{
    const QRect rect = map.named(QStringLiteral("item"), item).rect;
    if (rect.isEmpty())
        return QString();
    for (const ScreenEntry& entry : map.all(QStringLiteral("item"), part)) {
        if (rect.contains(entry.center()))
            return entry.text;
    }
    return QString();
}

void JourneyQuiz::playQuiz(JourneyProgram& program, int asked, const QString& application, const QString& pageView,
                           const QString& stage)
{
    const auto shows = [&](const QString& item, const QString& part, const QString& text, int timeoutMs) {
        return !program
                    .waitFor(
                        [&](const ScreenMap& map) {
                            return textIn(map, item, part) == text ? map.named(QStringLiteral("item"), item)
                                                                   : ScreenEntry{};
                        },
                        timeoutMs, application)
                    .isNull();
    };

    // The page asks the server as it opens, and shows the body of the answer. A program that
    // starts on a busy machine takes its time to show its first page.
    QVERIFY2(shows(m_question, QStringLiteral("textContent"), QString::fromUtf8(question), kHangMs),
             "the question comes from the server");
    QTRY_COMPARE_WITH_TIMEOUT(m_server->answered(), asked + 1, kHangMs);
    QVERIFY2(shows(m_countdown, QStringLiteral("textContent"), countdownStart, kHangMs), "the countdown stands at 3");
    // The player sizes its window after its first page: the items are where they stay.
    const ScreenEntry field = program.waitUntilStill(QStringLiteral("item"), m_field, application);
    QVERIFY(!field.isNull());
    Hand::shot(stage + QStringLiteral("-1-question"));

    const auto answer = [&](const QString& text) {
        // On X11 a press into an embedded view and the window manager can race for the keyboard
        // on a busy machine: a person whose typing went nowhere types again.
        for (int attempt = 0; attempt < 2; ++attempt) {
            Hand::click(program.look(application).named(QStringLiteral("item"), m_field));
            Hand::keys(QStringLiteral("ctrl+a"));
            Hand::type(text);
            if (shows(m_field, QStringLiteral("controlTextField"), text, 3000))
                return true;
        }
        return false;
    };
    const auto check = [&] { Hand::click(program.look(application).named(QStringLiteral("item"), m_button)); };

    // A wrong answer starts nothing: the countdown keeps its 3 past two ticks.
    QVERIFY2(answer(wrongAnswer), "the wrong answer is typed");
    check();
    QTest::qWait(2 * tickMs + 500);
    const ScreenMap after = program.look(application);
    QCOMPARE(textIn(after, m_countdown, QStringLiteral("textContent")), countdownStart);
    const QRect page = after.named(QStringLiteral("item"), pageView).rect;
    QVERIFY(!page.isEmpty());
    QVERIFY2(Hand::share(Hand::shot(stage + QStringLiteral("-2-wrong-answer")), page, pageTwoColour) < 0.1,
             "a wrong answer does not turn the page");

    // The right one starts it: a tick at a time the number goes down and the text shows it; as the
    // timer stops, the second page comes. The texts are read as they come, a picture kept of each.
    QVERIFY2(answer(rightAnswer), "the right answer is typed");
    check();
    QStringList seen;
    QImage drawnBefore;
    // The newest number not yet seen drawn, and since when: each look reads the text and the
    // screen, so that no tick passes unread while a drawing is awaited.
    QString pending;
    QElapsedTimer pendingFor;
    bool turned = false;
    // The longest time between two looks that the player answered: one that held the player back
    // held its ticks back too.
    qint64 longestGap = 0;
    QElapsedTimer sinceLook;
    QElapsedTimer clock;
    clock.start();
    sinceLook.start();
    while (!turned && clock.elapsed() < 3 * tickMs + kHangMs && program.isRunning()) {
        const ScreenMap map = program.look(application);
        longestGap = qMax(longestGap, sinceLook.restart());
        const QImage screen = Hand::grab();
        const QString text = textIn(map, m_countdown, QStringLiteral("textContent"));
        if (!text.isEmpty() && (seen.isEmpty() || seen.last() != text)) {
            seen << text;
            pending = text;
            pendingFor.start();
        }
        // The drawing follows the text a frame or more later; on a busy machine two ticks may
        // share one frame, so it is the newest number that must be drawn.
        const QRect digits = map.named(QStringLiteral("item"), m_countdown).rect;
        if (!pending.isEmpty() && !digits.isEmpty()) {
            const QImage drawn = screen.copy(digits);
            if (drawnBefore.isNull() || drawn != drawnBefore) {
                drawnBefore = drawn;
                Hand::keep(screen, QStringLiteral("%1-3-countdown-%2").arg(stage, pending));
                pending.clear();
            } else {
                QVERIFY2(pendingFor.elapsed() < kHangMs, qPrintable(QStringLiteral("%1 is drawn").arg(pending)));
            }
        }
        const QRect shown = map.named(QStringLiteral("item"), pageView).rect;
        turned = !shown.isEmpty() && Hand::share(screen, shown, pageTwoColour) > 0.8;
        if (turned)
            Hand::keep(screen, stage + QStringLiteral("-4-page-two"));
        else
            QTest::qWait(20);
    }
    QVERIFY2(turned, "the second page comes when the timer stops");
    // The timer keeps real time: a tick held back on a busy machine is followed at once by the
    // next one due, so a number may stand too briefly for any look to read it. What is read
    // counts down, and the page turns only once the ticks' time has passed; that every tick takes
    // one, none skipped, is checked where the ticks are made (tst_scriptruntime,
    // timerCountsDownATickAtATime).
    const QStringList countdown{countdownStart, QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("0")};
    int before = -1;
    for (const QString& number : seen) {
        const int at = countdown.indexOf(number);
        QVERIFY2(at > before, qPrintable(QStringLiteral("the countdown reads ") + seen.join(QStringLiteral(", "))));
        before = at;
    }
    // A number stands a tick; when the player answered a look every half tick or sooner, no
    // number can have passed unread, and the countdown must have been read going down.
    if (longestGap < tickMs / 2)
        QVERIFY2(before >= countdown.indexOf(QStringLiteral("2")),
                 qPrintable(QStringLiteral("the countdown reads %1, looks at most %2 ms apart")
                                .arg(seen.join(QStringLiteral(", ")))
                                .arg(longestGap)));
    else
        qInfo("The looks came up to %lld ms apart: the countdown read %s.", longestGap,
              qPrintable(seen.join(QStringLiteral(", "))));
    QVERIFY2(clock.elapsed() >= 2 * tickMs, qPrintable(QStringLiteral("the page turned %1 ms after the answer")
                                                          .arg(clock.elapsed())));
    QCOMPARE(m_server->answered(), asked + 1);
}

void JourneyQuiz::playInTheEditor()
{
    if (!m_built)
        QSKIP("the quiz was not built");
    JourneyEditor& editor = *m_editor;
    const int asked = m_server->answered();
    QVERIFY2(editor.startPlay(), "play starts");
    playQuiz(editor, asked, QString(), QStringLiteral("livePage"), QStringLiteral("play"));
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(editor.stopPlay(), "play ends");

    // The author's page as it was made: its own texts, the field empty, no unsaved change.
    QVERIFY2(selectInTree(QStringLiteral("Page 1")), "Page 1 is selected");
    Hand::keys(QStringLiteral("ctrl+Return"));
    QVERIFY(!editor.waitFor([this](const ScreenMap& map) {
                       return textIn(map, m_question, QStringLiteral("textContent")) == QLatin1String("The question")
                                      && textIn(map, m_countdown, QStringLiteral("textContent")) == countdownStart
                                  ? map.named(QStringLiteral("item"), m_question)
                                  : ScreenEntry{};
                   }).isNull());
    const ScreenMap author = editor.look();
    QVERIFY2(textIn(author, m_field, QStringLiteral("controlTextField")).isEmpty(), "the field keeps no answer");
    // The page's table selects no entry, and the detail pane shows none.
    QVERIFY2(author.all(QStringLiteral("widget"), QStringLiteral("CScriptArgumentEditor")).isEmpty()
                 && !author.contains(QStringLiteral("widget"), QStringLiteral("dataActionName")),
             "the detail pane shows no entry");
    QVERIFY2(editor.title().startsWith(m_saved + QStringLiteral(" ")), qPrintable(editor.title()));
    Hand::shot(QStringLiteral("play-6-author-page"));
    QCOMPARE(fileSha256(m_saved), m_savedBytes);
}

void JourneyQuiz::previewInThePlayer()
{
    if (!m_built)
        QSKIP("the quiz was not built");
    JourneyEditor& editor = *m_editor;
    const int asked = m_server->answered();
    QVERIFY(editor.clickNamed(QStringLiteral("buttonPreview")));
    QVERIFY(editor.clickNamed(QStringLiteral("actionRun"), QStringLiteral("action")));
    playQuiz(editor, asked, QStringLiteral("QuilloraPlayer"), QStringLiteral("pageView"), QStringLiteral("preview"));
    if (QTest::currentTestFailed())
        return;
    // Escape ends the preview; the saved file keeps its bytes.
    Hand::keys(QStringLiteral("Escape"));
    QTRY_VERIFY_WITH_TIMEOUT(editor.look(QStringLiteral("QuilloraPlayer")).entries.isEmpty(), kHangMs);
    QCOMPARE(fileSha256(m_saved), m_savedBytes);

    QVERIFY(editor.chooseMenu(QStringLiteral("menu_File"), {QStringLiteral("actionQuit")}));
    QVERIFY2(editor.waitForExit(), "the editor quits without asking");
    QVERIFY(!editor.crashed());
    QCOMPARE(editor.exitCode(), 0);
    checkConsole(editor);
}

void JourneyQuiz::playInThePlayerAlone()
{
    if (!m_built)
        QSKIP("the quiz was not built");
    JourneyProgram player(QStringLiteral("magazine"), QStringLiteral("player"));
    const int asked = m_server->answered();
    player.start({m_saved});
    playQuiz(player, asked, QString(), QStringLiteral("pageView"), QStringLiteral("alone"));
    if (QTest::currentTestFailed())
        return;
    Hand::keys(QStringLiteral("Escape"));
    QVERIFY2(player.waitForExit(), "Escape ends the player");
    QVERIFY(!player.crashed());
    QCOMPARE(player.exitCode(), 0);
    checkConsole(player);
    QCOMPARE(fileSha256(m_saved), m_savedBytes);
}

void JourneyQuiz::checkConsole(const JourneyProgram& program)
{
    const QStringList unexpected = program.unexpectedLines(editorKnownLines());
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QLatin1Char('\n'))));
}

QTEST_MAIN(JourneyQuiz)
#include "tst_journey_quiz_xvfb.moc"

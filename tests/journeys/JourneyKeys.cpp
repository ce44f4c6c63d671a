#include "JourneyKeys.h"

#include <QElapsedTimer>

namespace {

const QString undoWindow = QStringLiteral("Undo stack view");
// How long a row clicked in the tree is looked at before it is clicked again.
constexpr int kClickAgainMs = 10000;

// A shortcut as the menu shows it ("Ctrl+Shift+Z", "Alt+,") in xdotool's words.
QString xdotoolKeys(const QString& portable)
{
    QStringList parts = portable.split(QLatin1Char('+'));
    // "Ctrl++" splits into an empty last part.
    if (portable.endsWith(QLatin1String("++"))) {
        parts.removeLast();
        parts.last() = QStringLiteral("plus");
    }
    for (QString& part : parts) {
        if (part == QLatin1String("Ctrl") || part == QLatin1String("Alt") || part == QLatin1String("Shift"))
            part = part.toLower();
        else if (part == QLatin1String(","))
            part = QStringLiteral("comma");
        else if (part == QLatin1String("."))
            part = QStringLiteral("period");
        else if (part.size() == 1)
            part = part.toLower();
    }
    return parts.join(QLatin1Char('+'));
}

// The rows that show inside the undo history's window.
QList<ScreenEntry> historyRows(const ScreenMap& map)
{
    const QRect history = map.withText(QStringLiteral("dialog"), undoWindow).rect;
    QList<ScreenEntry> rows;
    for (const ScreenEntry& row : map.all(QStringLiteral("row"), QString())) {
        if (history.contains(row.rect.center()))
            rows << row;
    }
    return rows;
}

// The screen once an open menu shows more than `shown` entries, or an empty map.
ScreenMap menuOpen(JourneyEditor& editor, int shown)
{
    ScreenMap open;
    editor.waitFor([&](const ScreenMap& map) {
        open = map;
        return map.all(QStringLiteral("action")).size() > shown ? map.entries.value(0) : ScreenEntry{};
    });
    return open;
}

} // namespace

void JourneyKeys::initTestCase()
{
    Hand::startWindowManager();
    m_editor = std::make_unique<JourneyEditor>(QStringLiteral("editor"));
    JourneyEditor& editor = *m_editor;
    editor.start();
    QVERIFY(editor.clickText(QStringLiteral("tab"), QStringLiteral("Templates")));
    QVERIFY(editor.clickText(QStringLiteral("widget"), QStringLiteral("Basic")));
    QVERIFY(!editor.waitForText(QStringLiteral("row"), QStringLiteral("Page 1")).isNull());
    QVERIFY(editor.clickNamed(QStringLiteral("buttonOpenActions")));

    // The two steps to stand between: the first done, the second undone, so that Undo and Redo
    // both have something to do.
    QVERIFY(editor.clickNamed(QStringLiteral("commandLinkAddPage")));
    QVERIFY(editor.clickNamed(QStringLiteral("commandLinkAddPage")));
    QVERIFY(editor.clickText(QStringLiteral("row"), QStringLiteral("Page 1")));
    Hand::keys(QStringLiteral("ctrl+Return"));
    Hand::keys(QStringLiteral("Right"));
    // The page opens in the live view in its own time, and selects its row as it does: a row
    // clicked before that loses its selection to the page's.
    QVERIFY(!editor.waitForText(QStringLiteral("item"), QStringLiteral("Write your text here.")).isNull());
    QVERIFY(!editor.waitForText(QStringLiteral("row"), QStringLiteral("Text")).isNull());

    // The entries of the menu that show a shortcut, read as the author reads them.
    {
        const QString menu = m_menu == QLatin1String("Edit") ? QStringLiteral("menu_Edit") : QStringLiteral("menuArrange");
        QVERIFY(placeFocus());
        QVERIFY(editor.clickNamed(menu, QStringLiteral("menu")));
        const ScreenMap open = menuOpen(editor, 0);
        QStringList submenus;
        for (const ScreenEntry& action : open.all(QStringLiteral("action"))) {
            const QString keys = action.state.section(QStringLiteral("shortcut="), 1).section(QLatin1Char(' '), 0, 0);
            if (!keys.isEmpty())
                m_entries << Entry{menu, QString(), action.name, keys};
            else if (action.name.startsWith(QLatin1String("menu")))
                submenus << action.name;
        }
        for (const QString& submenu : qAsConst(submenus)) {
            QVERIFY(editor.clickNamed(submenu, QStringLiteral("action")));
            // The submenu opens beside the menu, whose entries stay.
            for (const ScreenEntry& action : menuOpen(editor, open.all(QStringLiteral("action")).size())
                                                 .all(QStringLiteral("action"))) {
                const QString keys =
                    action.state.section(QStringLiteral("shortcut="), 1).section(QLatin1Char(' '), 0, 0);
                bool known = false;
                for (const Entry& entry : qAsConst(m_entries))
                    known = known || entry.action == action.name;
                if (!keys.isEmpty() && !known)
                    m_entries << Entry{menu, submenu, action.name, keys};
            }
        }
        Hand::keys(QStringLiteral("Escape"));
        Hand::keys(QStringLiteral("Escape"));
        Hand::keys(QStringLiteral("Escape"));
    }
    QVERIFY2(m_entries.size() >= 8, "the menu shows its shortcuts");

    Hand::keys(QStringLiteral("ctrl+u"));
    const ScreenEntry history = editor.waitForEntry([](const ScreenEntry& entry) {
        return entry.kind == QLatin1String("dialog") && entry.text == undoWindow;
    });
    QVERIFY(!history.isNull());
    // Out of the way of the tree and the menus, where the author would put it.
    Hand::keys(QStringLiteral("Escape"));
    Hand::drag(QPoint(history.rect.center().x(), history.rect.top() - 8),
               QPoint(1700, 760));
    // The window manager moves the window after the drag, in its own time: its rows are clicked
    // where the window holds still.
    const ScreenEntry moved = editor.waitUntilStill([&](const ScreenMap& map) {
        const ScreenEntry seen = map.withText(QStringLiteral("dialog"), undoWindow);
        return seen.rect != history.rect && historyRows(map).size() >= 2 ? seen : ScreenEntry{};
    });
    QVERIFY2(!moved.isNull(), "the history stands where it was dragged");
    QVERIFY(restore());
}

void JourneyKeys::cleanupTestCase()
{
    if (!m_editor)
        return;
    m_editor->kill();
    const QStringList unexpected = m_editor->unexpectedLines(editorKnownLines());
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QLatin1Char('\n'))));
}

JourneyKeys::Effect JourneyKeys::observe() { return effectIn(m_editor->look()); }

JourneyKeys::Effect JourneyKeys::effectIn(const ScreenMap& map)
{
    Effect effect;
    QStringList rows;
    int current = -1;
    for (const ScreenEntry& row : historyRows(map)) {
        rows << row.text;
        if (row.has(QStringLiteral("selected")))
            current = rows.size() - 1;
    }
    effect.done = rows.mid(0, current + 1);
    for (const ScreenEntry& row : map.all(QStringLiteral("row"), QStringLiteral("contentsTree"))) {
        if (row.has(QStringLiteral("selected")))
            effect.selected << row.text;
    }
    return effect;
}

bool JourneyKeys::restore()
{
    // The history's second row is the first step.
    const QList<ScreenEntry> rows = historyRows(m_editor->look());
    if (rows.size() < 2)
        return false;
    Hand::click(rows.at(1));
    const QString first = rows.at(1).text;
    if (m_editor
            ->waitFor([&](const ScreenMap& map) {
                const QList<ScreenEntry> now = historyRows(map);
                return now.size() >= 2 && now.at(1).text == first && now.at(1).has(QStringLiteral("selected"))
                           ? now.at(1)
                           : ScreenEntry{};
            })
            .isNull())
        return false;
    return placeFocus();
}

JourneyKeys::Effect JourneyKeys::afterMenu()
{
    // The menu shuts as its entry is chosen, and what the entry does is done by the next look;
    // what it leaves for later shows by the look after.
    Effect before;
    Effect effect;
    m_editor->waitFor([&](const ScreenMap& map) {
        before = effect;
        effect = effectIn(map);
        return map.all(QStringLiteral("action")).isEmpty() && effect == before ? map.entries.value(0)
                                                                                : ScreenEntry{};
    });
    return effect;
}

bool JourneyKeys::placeFocus()
{
    JourneyEditor& editor = *m_editor;
    const bool page = m_menu == QLatin1String("Arrange");
    const QString row = page ? QStringLiteral("Page 1") : QStringLiteral("Text");
    // On a busy machine a click on the tree can go unanswered, the page that opens taking its row
    // back: a person whose row is not selected after a while clicks it again, slowly enough not
    // to make a double click.
    ScreenEntry selected;
    for (int attempt = 0; attempt < 3 && selected.isNull(); ++attempt) {
        if (!editor.clickText(QStringLiteral("row"), row))
            return false;
        selected = editor.waitForEntry(
            [&](const ScreenEntry& entry) {
                return entry.kind == QLatin1String("row") && entry.name == QLatin1String("contentsTree")
                       && entry.text == row && entry.has(QStringLiteral("selected"));
            },
            kClickAgainMs);
    }
    if (selected.isNull())
        return false;
    if (m_focus == QLatin1String("liveview")) {
        // A click on what is selected: the view takes the focus, the selection stays.
        const ScreenEntry target = page ? editor.waitForNamed(QStringLiteral("item"), QStringLiteral("livePage"))
                                        : editor.waitForEntry([](const ScreenEntry& entry) {
                                              return entry.kind == QLatin1String("item")
                                                     && entry.text == QLatin1String("Write your text here.");
                                          });
        if (target.isNull())
            return false;
        Hand::click(page ? QPoint(target.rect.left() + 10, target.rect.bottom() - 10) : target.rect.center());
    } else if (m_focus == QLatin1String("actions")) {
        const ScreenEntry table = editor.waitForNamed(QStringLiteral("widget"), QStringLiteral("scriptTable"));
        if (table.isNull())
            return false;
        Hand::click(QPoint(table.rect.center().x(), table.rect.bottom() - 10));
    }
    return true;
}

void JourneyKeys::keysDoWhatTheMenusSay_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < m_entries.size(); ++i) {
        const Entry& entry = m_entries.at(i);
        QTest::newRow(qPrintable(QStringLiteral("%1 (%2) in %3").arg(entry.action, entry.keys, m_focus))) << i;
    }
}

void JourneyKeys::keysDoWhatTheMenusSay()
{
    QFETCH(int, index);
    const Entry entry = m_entries.at(index);
    JourneyEditor& editor = *m_editor;

    QVERIFY(restore());
    const Effect before = observe();
    QStringList path;
    if (!entry.submenu.isEmpty())
        path << entry.submenu;
    path << entry.action;
    if (!editor.chooseMenu(entry.menu, path))
        QSKIP("the entry is disabled here");
    const Effect byMenu = afterMenu();

    QVERIFY(restore());
    QCOMPARE(observe().done, before.done);
    Hand::keys(xdotoolKeys(entry.keys));
    // The keys travel through the X server and the look through the editor's socket: the keys'
    // effect is looked for until it shows, however busy the machine.
    QElapsedTimer clock;
    clock.start();
    Effect byKeys = observe();
    while ((byKeys.done != byMenu.done || byKeys.selected != byMenu.selected) && clock.elapsed() < kHangMs)
        byKeys = observe();
    QCOMPARE(byKeys.done, byMenu.done);
    QCOMPARE(byKeys.selected, byMenu.selected);
}

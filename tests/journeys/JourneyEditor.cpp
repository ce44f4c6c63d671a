#include "JourneyEditor.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

// The argument editors of the Actions panel's detail tab in front, from the left.
QList<ScreenEntry> editorsOf(const ScreenMap& map)
{
    QList<ScreenEntry> editors = map.all(QStringLiteral("widget"), QStringLiteral("CScriptArgumentEditor"));
    std::sort(editors.begin(), editors.end(),
              [](const ScreenEntry& a, const ScreenEntry& b) { return a.rect.left() < b.rect.left(); });
    return editors;
}

ScreenEntry argumentWidgetOf(const ScreenMap& map, int position, const QString& what)
{
    const QList<ScreenEntry> editors = editorsOf(map);
    if (position >= editors.size())
        return {};
    const QRect editor = editors.at(position).rect;
    for (const ScreenEntry& entry : map.all(QStringLiteral("widget"))) {
        if (entry.rect.isEmpty() || !editor.contains(entry.center()))
            continue;
        const QString widgetClass = entry.state.section(QLatin1Char(' '), 0, 0);
        if (entry.name == what || (entry.name.isEmpty() && widgetClass == what))
            return entry;
    }
    return {};
}

} // namespace

bool JourneyEditor::clickNamed(const QString& name, const QString& kind)
{
    return clickEnabled([&](const ScreenEntry& row) { return row.kind == kind && row.name == name; });
}

bool JourneyEditor::clickText(const QString& kind, const QString& text)
{
    return clickEnabled([&](const ScreenEntry& row) { return row.kind == kind && row.text == text; });
}

bool JourneyEditor::clickEnabled(const std::function<bool(const ScreenEntry&)>& matches)
{
    // The editor greys its window while it is busy (a new chart's sample data being cached, a
    // file being imported): a person waits until the control can be pressed again.
    const ScreenEntry entry = waitForEntry(
        [&](const ScreenEntry& row) { return matches(row) && !row.has(QStringLiteral("disabled")); });
    if (entry.isNull() || entry.rect.isEmpty())
        return false;
    Hand::click(entry);
    return true;
}

bool JourneyEditor::startPlay()
{
    const QRect editing = look().named(QStringLiteral("window"), QStringLiteral("CEditorWindow")).rect;
    if (!clickNamed(QStringLiteral("playModeButton"), QStringLiteral("item")))
        return false;
    // Play shows its Stop button at once; the window manager makes the window full screen a
    // moment later, and the page takes its place in it then.
    m_playing = waitFor([&](const ScreenMap& map) {
                    const ScreenEntry window = map.named(QStringLiteral("window"), QStringLiteral("CEditorWindow"));
                    const bool full = window.rect != editing && window.rect.contains(editing);
                    return full && !map.withText(QStringLiteral("item"), QStringLiteral("Stop")).isNull()
                               ? window
                               : ScreenEntry{};
                }).rect;
    return !m_playing.isNull();
}

bool JourneyEditor::stopPlay()
{
    Hand::keys(QStringLiteral("Escape"));
    // As at the start, the Play button shows at once and the window manager gives the window its
    // own place back a moment later: a click at the menu bar's place in play would land on the
    // window's frame once it has moved.
    return !waitFor([&](const ScreenMap& map) {
                const ScreenEntry window = map.named(QStringLiteral("window"), QStringLiteral("CEditorWindow"));
                const bool back = !window.rect.isEmpty() && window.rect != m_playing;
                return back && !map.withText(QStringLiteral("item"), QStringLiteral("Play")).isNull() ? window
                                                                                                    : ScreenEntry{};
            }).isNull()
           && !waitUntilStill(QStringLiteral("window"), QStringLiteral("CEditorWindow")).isNull();
}

bool JourneyEditor::chooseMenu(const QString& menu, const QStringList& path)
{
    // The menu bar is disabled while the editor is busy (a project still opening, the cache
    // being written): a person waits until the menu can be opened, and opens it again when the
    // editor turned busy just as it was clicked, which shuts it.
    ScreenEntry entry;
    for (int attempt = 0; attempt < 3 && entry.isNull(); ++attempt) {
        const ScreenEntry title = waitForEntry([&](const ScreenEntry& row) {
            return row.kind == QLatin1String("menu") && row.name == menu && !row.has(QStringLiteral("disabled"));
        });
        if (title.isNull()) {
            Hand::shot(menu + QStringLiteral("-not-enabled"));
            return false;
        }
        Hand::click(title);
        bool shut = false;
        entry = waitFor(
            [&](const ScreenMap& map) {
                const ScreenEntry shown = map.named(QStringLiteral("action"), path.value(0));
                if (!shown.isNull())
                    return shown;
                shut = map.named(QStringLiteral("menu"), menu).has(QStringLiteral("disabled"));
                return shut ? map.named(QStringLiteral("menu"), menu) : ScreenEntry{};
            },
            kHangMs);
        if (shut) {
            Hand::keys(QStringLiteral("Escape"));
            entry = ScreenEntry{};
        } else if (entry.isNull()) {
            break;
        }
    }
    for (int i = 0; i < path.size(); ++i) {
        if (i > 0)
            entry = waitForNamed(QStringLiteral("action"), path.at(i));
        if (entry.isNull() || entry.has(QStringLiteral("disabled"))) {
            Hand::shot(menu + QLatin1Char('-') + path.at(i) + QStringLiteral("-not-chosen"));
            Hand::keys(QStringLiteral("Escape"));
            Hand::keys(QStringLiteral("Escape"));
            return false;
        }
        Hand::click(entry);
    }
    return true;
}

bool JourneyEditor::chooseInCombo(const QString& combo, const QString& text)
{
    return chooseInList(waitForNamed(QStringLiteral("widget"), combo), text);
}

bool JourneyEditor::chooseInList(const ScreenEntry& box, const QString& text)
{
    if (box.isNull() || box.rect.isEmpty())
        return false;
    Hand::click(box);
    // The open list of a combo box is a view without a name.
    const ScreenEntry entry = waitForEntry([&](const ScreenEntry& row) {
        return row.kind == QLatin1String("row") && row.name.isEmpty() && row.text == text;
    });
    if (entry.isNull()) {
        Hand::keys(QStringLiteral("Escape"));
        return false;
    }
    Hand::click(entry);
    return true;
}

bool JourneyEditor::chooseInMenu(const QStringList& path)
{
    for (const QString& step : path) {
        if (!clickText(QStringLiteral("action"), step)) {
            Hand::keys(QStringLiteral("Escape"));
            Hand::keys(QStringLiteral("Escape"));
            return false;
        }
    }
    return true;
}

bool JourneyEditor::chooseInChooser(const QStringList& path)
{
    if (path.isEmpty() || waitForNamed(QStringLiteral("widget"), QStringLiteral("choicePopupFilter")).isNull())
        return false;
    // The chooser opens with the keyboard in its filter line: the author types the name sought,
    // and the entries that hold it show under their pages.
    Hand::type(path.last());
    const ScreenEntry choice = waitFor([&path](const ScreenMap& map) {
        int step = 0;
        for (const ScreenEntry& row : map.all(QStringLiteral("row"), QStringLiteral("choicePopupList"))) {
            if (row.text != path.at(step))
                continue;
            if (step == path.size() - 1)
                return row;
            ++step;
        }
        return ScreenEntry{};
    });
    if (choice.isNull()) {
        Hand::keys(QStringLiteral("Escape"));
        return false;
    }
    Hand::click(choice);
    return true;
}

bool JourneyEditor::answerFileDialog(const QString& path)
{
    const ScreenEntry edit = waitForNamed(QStringLiteral("widget"), QStringLiteral("fileNameEdit"));
    if (edit.isNull())
        return false;
    // Keys go where the keyboard is: a busy window manager gives it to the new dialog late, and
    // the path typed before then would land in the window under it.
    Hand::click(edit);
    const auto editWhere = [](const std::function<bool(const ScreenEntry&)>& holds) {
        return [holds](const ScreenMap& map) {
            const ScreenEntry entry = map.named(QStringLiteral("widget"), QStringLiteral("fileNameEdit"));
            return holds(entry) ? entry : ScreenEntry();
        };
    };
    if (waitFor(editWhere([](const ScreenEntry& entry) { return entry.has(QStringLiteral("focus")); })).isNull())
        return false;
    Hand::keys(QStringLiteral("ctrl+a"));
    Hand::type(path);
    if (waitFor(editWhere([&path](const ScreenEntry& entry) { return entry.text == path; })).isNull())
        return false;
    Hand::keys(QStringLiteral("Return"));
    return waitUntilGone(QStringLiteral("widget"), QStringLiteral("fileNameEdit"));
}

bool JourneyEditor::closeWizard()
{
    if (waitForNamed(QStringLiteral("dialog"), QStringLiteral("CFormTemplates")).isNull()
        || !clickText(QStringLiteral("widget"), QStringLiteral("Cancel")))
        return false;
    return waitUntilGone(QStringLiteral("dialog"), QStringLiteral("CFormTemplates"));
}

bool JourneyEditor::openProject(const QString& file)
{
    if (!chooseMenu(QStringLiteral("menu_File"), {QStringLiteral("actionOpen")}) || !answerFileDialog(file))
        return false;
    QElapsedTimer clock;
    clock.start();
    while (!title().startsWith(file + QLatin1Char(' '))) {
        if (clock.elapsed() > kHangMs || !isRunning())
            return false;
        QTest::qWait(100);
    }
    // The title comes before the project is all there: until then "Please wait" covers the view
    // and the menu bar takes no click.
    return waitUntilGone(QStringLiteral("item"), QStringLiteral("busyOverlay"));
}

bool JourneyEditor::typeInto(const QString& name, const QString& text)
{
    if (!clickNamed(name))
        return false;
    Hand::keys(QStringLiteral("ctrl+a"));
    Hand::type(text);
    return true;
}

QString JourneyEditor::title()
{
    return look().named(QStringLiteral("window"), QStringLiteral("CEditorWindow")).text;
}

QStringList JourneyEditor::treeRows()
{
    QStringList rows;
    for (const ScreenEntry& row : look().all(QStringLiteral("row"), QStringLiteral("contentsTree")))
        rows << row.text;
    return rows;
}

bool JourneyEditor::pickColour(const QString& swatch, const QColor& colour)
{
    // The swatch is at the left of the colour field, before its opacity.
    const ScreenEntry field = waitForNamed(QStringLiteral("widget"), swatch);
    if (field.isNull())
        return false;
    Hand::click(QPoint(field.rect.left() + field.rect.height() / 2, field.center().y()));
    if (!typeInto(QStringLiteral("edit_hex"), colour.name()))
        return false;
    Hand::keys(QStringLiteral("Return"));
    return waitUntilGone(QStringLiteral("widget"), QStringLiteral("edit_hex"));
}

QStringList JourneyEditor::pageItems()
{
    QStringList names;
    for (const ScreenEntry& item : look().all(QStringLiteral("item"))) {
        if (item.name.startsWith(QLatin1String("pageItem_")) && !names.contains(item.name))
            names << item.name;
    }
    return names;
}

QString JourneyEditor::addItem(const QString& button, const std::function<bool()>& answer)
{
    const QStringList before = pageItems();
    if (!clickNamed(button) || (answer && !answer()))
        return QString();
    return waitForEntry([&](const ScreenEntry& item) {
               return item.kind == QLatin1String("item") && item.name.startsWith(QLatin1String("pageItem_"))
                      && !before.contains(item.name);
           })
        .name;
}

ScreenEntry JourneyEditor::scriptCell(int column)
{
    const QString cell = QStringLiteral("col=") + QString::number(column);
    return waitFor([&cell](const ScreenMap& map) {
        ScreenEntry first;
        for (const ScreenEntry& entry : map.all(QStringLiteral("row"), QStringLiteral("scriptTable"))) {
            if (!entry.has(cell))
                continue;
            if (entry.has(QStringLiteral("selected")))
                return entry;
            if (first.isNull())
                first = entry;
        }
        return first;
    });
}

bool JourneyEditor::addScriptEntry(const QString& event, const QStringList& target, const QStringList& action)
{
    if (!clickNamed(QStringLiteral("buttonActionsAdd")))
        return false;
    // The new entry is the selected row, with no event yet.
    const QString noEvent = QStringLiteral("<Select event>");
    const ScreenEntry added = waitForEntry([&noEvent](const ScreenEntry& entry) {
        return entry.kind == QLatin1String("row") && entry.name == QLatin1String("scriptTable")
               && entry.has(QStringLiteral("col=2")) && entry.has(QStringLiteral("selected")) && entry.text == noEvent;
    });
    if (added.isNull())
        return false;
    // A double click makes the cell a list, a click opens it; the list's own row is chosen, not
    // the cell of an entry made before that shows the same event.
    const QPoint eventCell = added.center();
    Hand::doubleClick(eventCell);
    Hand::click(eventCell);
    const ScreenEntry choice = waitForEntry([&event](const ScreenEntry& entry) {
        return entry.kind == QLatin1String("row") && entry.name.isEmpty() && entry.text == event;
    });
    if (choice.isNull())
        return false;
    Hand::click(choice);
    // The row stays where it is, and selected, while it is edited; the table gives up width to
    // the entry's arguments, so its cells are looked for again after each step.
    const auto shows = [this](int column, const QString& text) {
        const QString cell = QStringLiteral("col=") + QString::number(column);
        return !waitForEntry([&](const ScreenEntry& entry) {
                    return entry.kind == QLatin1String("row") && entry.name == QLatin1String("scriptTable")
                           && entry.has(cell) && entry.has(QStringLiteral("selected")) && entry.text == text;
                }).isNull();
    };
    if (!shows(2, event) || scriptCell(2).rect.top() != added.rect.top())
        return false;
    Hand::doubleClick(scriptCell(3).center());
    if (!chooseInChooser(target) || !shows(3, target.last()))
        return false;
    Hand::doubleClick(scriptCell(4).center());
    return chooseInMenu(action) && shows(4, action.last());
}

QList<ScreenEntry> JourneyEditor::argumentEditors()
{
    return editorsOf(look());
}

ScreenEntry JourneyEditor::argumentWidget(int position, const QString& what)
{
    return waitFor([&](const ScreenMap& map) { return argumentWidgetOf(map, position, what); });
}

bool JourneyEditor::chooseArgumentType(int position, const QString& type)
{
    const ScreenEntry box = argumentWidget(position, QStringLiteral("type"));
    if (box.text == type)
        return true;
    if (!chooseInList(box, type))
        return false;
    return !waitFor([&](const ScreenMap& map) {
                const ScreenEntry now = argumentWidgetOf(map, position, QStringLiteral("type"));
                return now.text == type ? now : ScreenEntry{};
            }).isNull();
}

bool JourneyEditor::typeArgument(int position, const QString& text)
{
    // An empty field has no text for the map: it fills the editor's value placeholder.
    const ScreenEntry field = argumentWidget(position, QStringLiteral("dataWidget"));
    if (field.isNull())
        return false;
    Hand::click(field);
    Hand::keys(QStringLiteral("ctrl+a"));
    Hand::type(text);
    Hand::keys(QStringLiteral("Tab"));
    return !waitFor([&](const ScreenMap& map) {
                const ScreenEntry now = argumentWidgetOf(map, position, QStringLiteral("QLineEdit"));
                return now.text == text ? now : ScreenEntry{};
            }).isNull();
}

bool JourneyEditor::chooseArgumentProperty(int position, const QStringList& object, const QStringList& property)
{
    if (!chooseArgumentType(position, QStringLiteral("Property")))
        return false;
    const ScreenEntry objectBox = argumentWidget(position, QStringLiteral("propertyObject"));
    if (objectBox.isNull())
        return false;
    Hand::click(objectBox);
    if (!chooseInMenu(object))
        return false;
    // The property box offers the properties of the object once the object is chosen.
    const ScreenEntry propertyBox = waitFor([&](const ScreenMap& map) {
        return argumentWidgetOf(map, position, QStringLiteral("propertyObject")).text == object.last()
                   ? argumentWidgetOf(map, position, QStringLiteral("propertyProperty"))
                   : ScreenEntry{};
    });
    if (propertyBox.isNull())
        return false;
    Hand::click(propertyBox);
    if (!chooseInMenu(property))
        return false;
    return !waitFor([&](const ScreenMap& map) {
                const ScreenEntry now = argumentWidgetOf(map, position, QStringLiteral("propertyProperty"));
                return now.text == property.last() ? now : ScreenEntry{};
            }).isNull();
}

QString JourneyEditor::exportForWindows(const QString& output)
{
    const QStringList path = {QStringLiteral("menuExport"), QStringLiteral("actionExport_to_windows")};
    if (!chooseMenu(QStringLiteral("menu_File"), path) || !answerFileDialog(output))
        return QString();
    // Packing the runtime and the project takes a while on a busy machine.
    const QString written = QStringLiteral("It was written to ");
    const ScreenEntry said = waitForEntry(
        [&](const ScreenEntry& entry) {
            return entry.kind == QLatin1String("widget") && entry.text.startsWith(written);
        },
        90000);
    if (said.isNull() || waitForText(QStringLiteral("widget"), QStringLiteral("Show folder")).isNull()
        || !clickText(QStringLiteral("widget"), QStringLiteral("Ok"))
        || !waitUntilGone(QStringLiteral("widget"), said.name))
        return QString();
    const QString archive = said.text.mid(written.size());
    return QFileInfo(archive).isFile() ? archive : QString();
}

ScreenEntry JourneyEditor::waitForEntry(const std::function<bool(const ScreenEntry&)>& test, int timeoutMs)
{
    return waitFor(
        [&](const ScreenMap& map) {
            for (const ScreenEntry& entry : map.entries) {
                if (test(entry))
                    return entry;
            }
            return ScreenEntry{};
        },
        timeoutMs);
}

bool exportHoldsProject(const QString& archive)
{
    QTemporaryDir work;
    const QString data = work.filePath(QStringLiteral("data"));
    QProcess unzip;
    unzip.setStandardOutputFile(data);
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), archive, QStringLiteral("Resources/data")});
    if (!unzip.waitForFinished(kHangMs) || unzip.exitCode() != 0)
        return false;
    QProcess list;
    list.start(QStringLiteral("unzip"), {QStringLiteral("-l"), data});
    return list.waitForFinished(kHangMs) && list.readAllStandardOutput().contains("magazine.mgp");
}

QList<QRegularExpression> editorKnownLines()
{
    // Lines of the machine, not of the programs; a journey fails on any other line.
    return {
        // The test machine has no sound card: the sound libraries say so on their own.
        QRegularExpression(QStringLiteral("^ALSA lib ")),
        QRegularExpression(QStringLiteral("^AL lib: \\(EE\\) ")),
        // The test machine runs as root, where the web engine's sandbox is off.
        QRegularExpression(QStringLiteral("^info default: Sandboxing disabled by user\\.$")),
        // The X server's word on a window that Qt asked about as it closed.
        QRegularExpression(QStringLiteral("^warning qt.qpa.xcb: QXcbConnection: XCB error: 3 \\(BadWindow\\)")),
        // The test machine runs no sound server: the sound system says so, once a run for each
        // of its problems.
        QRegularExpression(QStringLiteral("^warning default: Sound: .* \\(said once a run\\): ")),
    };
}

#include "JourneyEditor.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

bool JourneyEditor::clickNamed(const QString& name, const QString& kind)
{
    const ScreenEntry entry = waitForNamed(kind, name);
    if (entry.isNull() || entry.rect.isEmpty())
        return false;
    Hand::click(entry);
    return true;
}

bool JourneyEditor::clickText(const QString& kind, const QString& text)
{
    const ScreenEntry entry = waitForText(kind, text);
    if (entry.isNull() || entry.rect.isEmpty())
        return false;
    Hand::click(entry);
    return true;
}

bool JourneyEditor::chooseMenu(const QString& menu, const QStringList& path)
{
    // The menu bar is disabled while the editor is busy (a project still opening): a person waits
    // until the menu can be opened.
    const ScreenEntry title = waitForEntry([&](const ScreenEntry& row) {
        return row.kind == QLatin1String("menu") && row.name == menu && !row.has(QStringLiteral("disabled"));
    });
    if (title.isNull())
        return false;
    Hand::click(title);
    for (const QString& step : path) {
        const ScreenEntry entry = waitForNamed(QStringLiteral("action"), step, 10000);
        if (entry.isNull() || entry.has(QStringLiteral("disabled"))) {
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
    if (!clickNamed(combo))
        return false;
    // The open list of a combo box is a view without a name.
    const ScreenEntry entry = waitForEntry([&](const ScreenEntry& row) {
        return row.kind == QLatin1String("row") && row.name.isEmpty() && row.text == text;
    });
    if (entry.isNull())
        return false;
    Hand::click(entry);
    return true;
}

bool JourneyEditor::answerFileDialog(const QString& path)
{
    const ScreenEntry edit = waitForNamed(QStringLiteral("widget"), QStringLiteral("fileNameEdit"));
    if (edit.isNull())
        return false;
    Hand::click(edit);
    Hand::keys(QStringLiteral("ctrl+a"));
    Hand::type(path);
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
        if (clock.elapsed() > 10000 || !isRunning())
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
    return waitForEntry([column](const ScreenEntry& entry) {
        return entry.kind == QLatin1String("row") && entry.name == QLatin1String("scriptTable")
               && entry.has(QStringLiteral("col=") + QString::number(column));
    });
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
    if (!unzip.waitForFinished(10000) || unzip.exitCode() != 0)
        return false;
    QProcess list;
    list.start(QStringLiteral("unzip"), {QStringLiteral("-l"), data});
    return list.waitForFinished(10000) && list.readAllStandardOutput().contains("magazine.mgp");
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
        // The test machine runs no sound server: the media pipeline of a video or sound in play
        // says so once for each player it makes.
        QRegularExpression(QStringLiteral("^warning default: Warning: \"Failed to connect: Connection refused\"$")),
    };
}

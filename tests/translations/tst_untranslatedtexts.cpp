/*
 * Finds user-visible texts that bypass tr() by matching regular expressions against the sources,
 * and checks that chosen texts have a finished Russian translation. scanFolder() reads files and
 * passes them to scanText(), which picks patterns by file suffix, drops texts without words and
 * those in the exception tables, and returns findings with their lines. The same scanText() is
 * tried on short snippets and run over the editor, player and core folders. The Russian checks go
 * through russian(), which reads the catalogue with TsMessages. The tests share constant tables
 * and patterns built on first use, so none depends on another having run.
 */
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtTest>

#include "TsMessages.h"

#include <iterator>

// User texts in the sources that skip translation: a widget's text, tooltip or title, a menu
// entry, a progress label, a list or table item, a message box or an undo step given a bare
// string literal in C++, a file dialog's filter or a new database's name made of a bare literal,
// a text marked "not for translation" in a form, a bare text in QML. Deliberate exceptions are
// listed below.
namespace {

// One text allowed to stay bare in one file. Both file and text must match, so "PDF" is excused in
// CEditor.cpp and still reported elsewhere. The reason plays no part in matching; it tells the
// next editor of the list why the entry may stay.
struct Exception
{
    const char* file; // relative to src/
    // Written as the source file spells it, escapes included, because the patterns capture raw
    // source characters. A quote inside a C++ literal therefore appears here as a backslash and a
    // quote, each escaped once more.
    const char* text;
    const char* reason;
};

// Texts that stay the same in every language, and form texts that only hold a place: the code
// sets them from translated sources when the form is shown.
const Exception kExceptions[] = {
    {"editor/window/CEditor.cpp", "PDF", "the name of a file kind"},
    {"editor/publishing/CFormAbout.cpp", "<h3>Quillora</h3>", "the program's name"},
    {"editor/widgets/CColorDialog.ui", "HSV ", "the name of a colour model"},
    {"editor/widgets/CColorDialog.ui", "RGBA ", "the name of a colour model"},
    {"editor/scripting/CScriptArgumentEditor.ui", "Name", "set from the argument's translated title"},
    {"editor/widgets/CColorDialog.ui", "Select Color", "set from a translated title when the dialog is made"},
    {"editor/window/CEditor.ui", "Widgets", "the button takes its translated text and its first widget's tooltip"},
    {"editor/window/CEditor.ui", "Error status", "replaced by the translated message before it shows"},
    {"editor/window/CEditor.ui", "Previewed OS", "set from the previewed system's translated name"},
    {"editor/inspector/CInspector.ui", "Inspector", "the panel sits in a dock with its own title"},
    {"editor/inspector/CInspectorWidget.ui", "Form", "the page sits inside the inspector, never a window"},
    {"editor/inspector/CInspectorWidget.ui", "Widget", "replaced by the selected kind's translated name"},
    {"editor/widgets/CCharacterMap.cpp", " <a href=\\\"https://framework7.io/icons/\\\">Framework7</a>",
     "a link to the icons' source, under its own name"},
};

// Captions of the inspectors' forms that a binding replaces by the catalogue's translated title
// (a field's label, named after its field, or a check box's own text). Each is named: a caption
// the code does not replace must be translated in the form.
const char* const kInspectorCaptions[] = {
    "Accelerometer", "Ambient Light", "animation", "Asynchronous", "background", "Blend mode", "blockAction",
    "blockFixed", "blockInteractive", "blockLockRotation", "blockLockSize", "blockLockX", "blockLockY",
    "blockMaximizable", "blockStatic", "blur", "Blur effect", "Border", "button", "cache", "cached",
    "capitalization", "Color", "color", "Compass", "dark text", "direction", "dynamic loading", "enable",
    "family", "fill mode", "fullscreen background", "fullscreen maximize", "Gyroscope", "height", "horizontal",
    "Image position", "Image size", "Inspector", "Light", "line", "Load on demand", "load on scroll stop",
    "Magnetometer", "navigation", "Opacity", "orientation", "Orientation", "origin", "overwrite", "Pressure",
    "proportions", "Proximity", "Radius", "radius", "random", "Rotation", "rotation x", "rotation y",
    "rotation z", "scale", "scale fonts", "screensaver", "shadow", "show", "Show cursor", "size", "slider",
    "spacing", "speed", "splash", "splash icon", "start page", "styleBlockToolbarBlurred", "swipe area",
    "Temperature", "thumb", "Tilt Sensor", "to drag", "transition", "unload", "Use page image cache",
    "vertical", "visible", "Visible items", "weight", "width", "window", "window title", "wrap", "x position",
    "y position",
};

// The same kind of list for CInspectorWidget.ui alone. Keeping it apart from the list above means
// that a caption replaced in one form is not excused in another: "Fps" passes here but is reported
// in CInspector.ui.
const char* const kWidgetInspectorCaptions[] = {
    "album on start", "audioAutoplay", "audioLoop", "audioShowEqualizer", "Auto rotation", "Autoplay",
    "background", "border", "Checkable", "Columns", "columns", "Date format", "Day", "Day of week",
    "delegateAnimationAutoplay", "delegateAnimationInverted", "delegateModel3DBlending",
    "delegateModel3DCulling", "delegateVideoAutoplay", "delegateVideoLoop", "delegateVideoMuted",
    "Diffuse texture", "disable ui", "dots", "Enable album mode", "Enable drag", "enable zoom", "Events day",
    "Fill mode", "fixed size", "Form", "Fps", "Google maps api key", "grid", "Grid", "HD quality", "height",
    "Icon", "Icon height", "Icons", "Image", "Label", "labels", "Labels size", "Legend", "Light intensity",
    "Line width", "Loop", "Map type", "Model", "Month", "Normal texture", "Orientation", "orientation",
    "Other day", "Pop-up behavior:", "Radius", "radius", "relative to page", "Round labels", "rows",
    "Selected", "Selected day", "shadow effect", "show background", "Show buttons", "show labels",
    "Show labels", "Show legend", "smart scale", "snap", "snap one item", "spacing", "Specular texture",
    "Step", "Style", "symmetric", "Text", "Text margins", "two pages", "Type", "URL", "Use HTML", "vertical",
    "Week", "Widget", "width", "X Axis", "Y Axis", "Youtube channel name or video id", "Zoom icons",
};

// Ties forms to the caption list that excuses them. A begin and end pointer pair lets lists of
// different lengths share one entry type, and lets two entries use the same list.
const struct
{
    const char* file; // relative to src/; a name ending in '/' stands for the forms in that folder
    const char* const* begin;
    const char* const* end;
} kCatalogueCaptions[] = {
    {"editor/inspector/CInspector.ui", std::begin(kInspectorCaptions), std::end(kInspectorCaptions)},
    {"editor/inspector/pages/", std::begin(kInspectorCaptions), std::end(kInspectorCaptions)},
    {"editor/inspector/CInspectorWidget.ui", std::begin(kWidgetInspectorCaptions), std::end(kWidgetInspectorCaptions)},
};

// One bare text and where it stands. The file is the path given to scanText(), and the text is the
// raw capture, so escapes and placeholders such as %1 remain in it.
struct Finding
{
    QString file;
    // Counted from 1, as editors show it.
    int line = 0;
    QString text;
};

// Tries the single exceptions first, then the caption lists of each entry whose file fits.
// Comparisons are exact and case-sensitive: "Radius" and "radius" need an entry each, and a
// trailing space counts, as in "HSV ".
bool isException(const QString& file, const QString& text)
{
    for (const Exception& exception : kExceptions) {
        if (file == QLatin1String(exception.file) && text == QLatin1String(exception.text))
            return true;
    }
    for (const auto& captions : kCatalogueCaptions) {
        const QLatin1String captionsFile(captions.file);
        // A trailing slash turns the comparison from equality into a prefix test.
        // "editor/inspector/pages/CInspectorGeometryPage.ui" fits the folder entry, while
        // "editor/inspector/CInspectorWidgetPages.ui" fits none: it lies outside pages/ and is not
        // equal to CInspectorWidget.ui.
        if (captionsFile.endsWith(QLatin1Char('/')) ? !file.startsWith(captionsFile) : file != captionsFile)
            continue;
        for (const char* const* caption = captions.begin; caption != captions.end; ++caption) {
            if (text == QLatin1String(*caption))
                return true;
        }
    }
    return false;
}

// A text a person reads: it has a word in it, not only numbers, signs or placeholders.
bool isWords(const QString& text)
{
    // Two ASCII letters in a row make a word. "%1 %" has none and is dropped, "%1.%2-Sample"
    // passes through "Sa", and a single letter such as "X" does not count.
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2}"));
    return word.match(text).hasMatch();
}

// The calls whose text argument a person reads, each followed by a bare literal, possibly after
// one leading argument (a message box's parent, an item's row).
const QRegularExpression& cppPattern()
{
    // Group 1 is the literal. After the call's name come at most one simple leading argument
    // (`this,` or `row,`), an optional string wrapper and then the opening quote. tr( is not among
    // the wrappers, so `setText(tr("No data"))` cannot match. In `question(this,
    // QStringLiteral("Update"), ...)` the leading part takes `this,` and the capture is "Update".
    // The literal's inner part steps over escaped quotes instead of ending at them.
    static const QRegularExpression pattern(QStringLiteral(
        "\\b(?:setText|setToolTip|setWindowTitle|setPlaceholderText|setStatusTip|setWhatsThis|setTitle|"
        "setLabelText|addMenu|addAction|setTabText|showMessage|setItemText|addItem|setSpecialValueText|"
        "setInformativeText|setButtonText|setLabel|show|QAction|QMenu|QLabel|QPushButton|QCheckBox|QGroupBox|"
        "QRadioButton|QListWidgetItem|QTableWidgetItem|QTreeWidgetItem|CUndoCommand|information|warning|critical|"
        "question)"
        "\\s*\\(\\s*(?:[\\w:>.&*-]+(?:\\(\\))?\\s*,\\s*)?"
        "(?:QStringLiteral|QLatin1String|QString)?\\s*\\(?\\s*\"((?:[^\"\\\\]|\\\\.)*)\""));
    return pattern;
}

// Texts a person reads wherever they stand: a file dialog's filter ("Images (*.png)") and the
// name a new database is listed under, made of a literal that no translation saw.
const QRegularExpression& cppShapePattern()
{
    // Two alternatives, each with its own group, so a match fills either group 1 (a filter) or
    // group 2 (a name). The filter needs two letters before "(*", which leaves a plain "*.png"
    // alone. For the name, `(?!=)` rejects the comparison `.name ==`, and the lazy gap after the
    // equals sign lets a condition stand before the literal, as in `info.name = chart ?
    // QStringLiteral("%1-Sample")`.
    static const QRegularExpression pattern(QStringLiteral(
        "(?:(?:QStringLiteral|QLatin1String|QString)\\s*\\(\\s*\"([^\"]*[A-Za-z]{2}[^\"]*\\(\\*[^\"]*\\))\""
        "|\\.name\\s*=(?!=)[^;\"]*?(?:QStringLiteral|QLatin1String|QString)\\s*\\(\\s*\"((?:[^\"\\\\]|\\\\.)*)\")"));
    return pattern;
}

// Matches the listed properties whose string carries notr="true"; a string without that attribute
// is open to translation and does not match. Style sheets stay out because styleSheet is not among
// the names. The white space allowed between the two tags may include a line break, so this
// pattern has to run over the whole form, not line by line.
const QRegularExpression& uiPattern()
{
    static const QRegularExpression pattern(QStringLiteral(
        "<property name=\"(?:text|toolTip|statusTip|whatsThis|windowTitle|title|placeholderText|"
        "specialValueText|suffix|prefix)\"[^>]*>\\s*<string notr=\"true\">([^<]*)</string>"));
    return pattern;
}

// The quote must come straight after the colon, so `text: qsTr("Loading")` does not match while
// `text: "Loading"` does.
const QRegularExpression& qmlPattern()
{
    static const QRegularExpression pattern(QStringLiteral(
        "\\b(?:text|placeholderText|title|ToolTip\\.text)\\s*:\\s*\"((?:[^\"\\\\]|\\\\.)*)\""));
    return pattern;
}

// A text out of a table's entry handed to a call a person reads as it is, never through tr():
// the table's literals are then English in every language.
const QRegularExpression& cppTablePattern()
{
    // Group 1 is an expression, not a text: for `addAction(QLatin1String(entry.text))` the finding
    // reads "entry.text". It must be a member access with a dot or an arrow, and wrapping it in
    // tr() instead of a string class ends the match.
    static const QRegularExpression pattern(QStringLiteral(
        "\\b(?:setText|setToolTip|setWindowTitle|setTitle|addMenu|addAction|addItem|setItemText|setTabText)"
        "\\s*\\(\\s*(?:QLatin1String|QString::fromLatin1|QString::fromUtf8)\\s*\\(\\s*([A-Za-z_]\\w*(?:\\.|->)\\w+)\\s*\\)"));
    return pattern;
}

// A bare literal joined to another text inside the argument of a call a person reads: a window's
// title made of a translated name and an untranslated rest.
const QRegularExpression& cppJoinedPattern()
{
    // Covers literals after a plus sign; one that starts the argument is already caught by
    // cppPattern(). In `setTitle(m_args.value(4) + QStringLiteral(" - Quillora Preview"))` the
    // lazy gap runs up to the plus and the capture is " - Quillora Preview". The gap excludes
    // semicolons, so a match cannot run on into the next statement.
    static const QRegularExpression pattern(QStringLiteral(
        "\\b(?:setText|setToolTip|setWindowTitle|setPlaceholderText|setStatusTip|setWhatsThis|setTitle|"
        "setLabelText|setTabText|showMessage|setItemText|setInformativeText|setLabel)"
        "\\s*\\([^;]*?\\+\\s*(?:QStringLiteral|QLatin1String|QString)\\s*\\(\\s*\"((?:[^\"\\\\]|\\\\.)*)\""));
    return pattern;
}

// In a model, which gives views the texts they show: a bare literal that begins a joined text
// (a prefix such as "IF " before a condition).
const QRegularExpression& modelPrefixPattern()
{
    // The literal must start with a letter and be followed by a plus. "IF " before a joined text
    // matches; "/data" does not, as it starts with a slash. Other code builds SQL in the same
    // shape, such as "DROP TABLE IF EXISTS " joined to a table, which is why scanText() applies
    // this to models alone.
    static const QRegularExpression pattern(QStringLiteral(
        "(?:QStringLiteral|QLatin1String|QString)\\s*\\(\\s*\"([A-Za-z](?:[^\"\\\\]|\\\\.)*)\"\\s*\\)\\s*\\+"));
    return pattern;
}

bool isModelSource(const QString& file)
{
    return QFileInfo(file).fileName().contains(QLatin1String("Model"));
}

// Lines that log for developers rather than speak to the user.
bool isLogLine(const QString& line)
{
    // Accepts the plain and the category forms, for example qWarning and qCWarning. scanText()
    // then drops the whole line, even where a call such as setText stands on it too.
    static const QRegularExpression logging(QStringLiteral("\\bq(?:C)?(?:Debug|Info|Warning|Critical)\\b"));
    return logging.match(line).hasMatch();
}

// The bare texts of one source, by the rule of its kind (.cpp, .ui or .qml).
QVector<Finding> scanText(const QString& file, const QString& contents)
{
    QVector<Finding> findings;
    // Filters shared by the patterns. Group 2 is read when group 1 is empty, which serves the
    // second alternative of cppShapePattern(); for patterns with a single group captured(2) is
    // just empty, and isWords() then rejects the text.
    const auto add = [&](const QRegularExpressionMatch& match, int line) {
        const QString text = match.captured(1).isEmpty() ? match.captured(2) : match.captured(1);
        if (isWords(text) && !isException(file, text))
            findings.append({file, line, text});
    };
    // Forms are matched as one text because a property and its string usually stand on separate
    // lines. They return here, so the line-based rules below never see them.
    if (file.endsWith(QLatin1String(".ui"))) {
        auto it = uiPattern().globalMatch(contents);
        while (it.hasNext()) {
            const QRegularExpressionMatch match = it.next();
            add(match, contents.leftRef(match.capturedStart()).count(QLatin1Char('\n')) + 1);
        }
        return findings;
    }
    // Any suffix other than .ui and .qml gets the C++ rules, which is how headers are covered.
    const bool qml = file.endsWith(QLatin1String(".qml"));
    const QStringList lines = contents.split(QLatin1Char('\n'));
    // Each pattern sees one line at a time, so a call and its literal are found when they share a
    // line. In return the line number is simply the index plus one.
    for (int i = 0; i < lines.size(); ++i) {
        if (isLogLine(lines.at(i)) || lines.at(i).trimmed().startsWith(QLatin1String("//")))
            continue;
        // A null entry means that the pattern does not apply to this kind of file. The patterns
        // run independently, so one literal can be reported twice: in a model,
        // `setText(QStringLiteral("IF ") + rest)` fits both cppPattern() and modelPrefixPattern().
        const QRegularExpression* const patterns[] = {
            qml ? &qmlPattern() : &cppPattern(), qml ? nullptr : &cppShapePattern(), qml ? nullptr : &cppJoinedPattern(),
            qml ? nullptr : &cppTablePattern(),
            !qml && isModelSource(file) ? &modelPrefixPattern() : nullptr};
        for (const QRegularExpression* pattern : patterns) {
            if (!pattern)
                continue;
            auto it = pattern->globalMatch(lines.at(i));
            while (it.hasNext())
                add(it.next(), i + 1);
        }
    }
    return findings;
}

// Searches `folder` under the source root and all folders below it, for names that fit `filters`.
QVector<Finding> scanFolder(const QString& folder, const QStringList& filters)
{
    QVector<Finding> findings;
    const QDir root(QStringLiteral(QUILLORA_SOURCE_DIR));
    QDirIterator it(root.filePath(folder), filters, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // The path is made relative to the source root, giving names like
        // "editor/window/CEditor.cpp". The exception tables are written in this form, and an
        // absolute path would match none of them.
        findings += scanText(root.relativeFilePath(file.fileName()), QString::fromUtf8(file.readAll()));
    }
    return findings;
}

} // namespace

// Qt Test runs each slot ending in _data before the slot of the same name and then calls that slot
// once per row. The class has no members, so rows and tests leave nothing behind for each other.
class tst_UntranslatedTexts : public QObject
{
    Q_OBJECT

private slots:
    void scannerFindsBareTexts_data();
    void scannerFindsBareTexts();
    void sourcesTranslateTheirTexts_data();
    void sourcesTranslateTheirTexts();
    void russianSaysTheseTexts_data();
    void russianSaysTheseTexts();
    void russianSaysTheTemplatesWords();
};

// Each row is a file name, a line of source and the text to be found, with an empty text meaning
// no finding. The files are not opened: the name only selects the rules and exceptions. When a
// pattern changes, add a row that must match and a similar one that must not.
void tst_UntranslatedTexts::scannerFindsBareTexts_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("found");

    QTest::newRow("a label's bare text") << "a.cpp"
                                         << "label->setText(QStringLiteral(\"No data\"));"
                                         << "No data";
    QTest::newRow("a translated text") << "a.cpp"
                                       << "label->setText(tr(\"No data\"));"
                                       << "";
    QTest::newRow("a plain literal tooltip") << "a.cpp"
                                             << "button->setToolTip(\"Open file\");"
                                             << "Open file";
    QTest::newRow("a menu") << "a.cpp"
                            << "m_menu = addMenu(QStringLiteral(\"On Press\"));"
                            << "On Press";
    QTest::newRow("a message box title")
        << "a.cpp"
        << "QMessageBox::question(this, QStringLiteral(\"Update\"), tr(\"x\"));"
        << "Update";
    QTest::newRow("an undo step") << "a.cpp"
                                  << ": CUndoCommand(QStringLiteral(\"Convert\"), parent)"
                                  << "Convert";
    QTest::newRow("a progress label") << "a.cpp"
                                      << "setLabel(QStringLiteral(\"Caching \") + shownPath(path));"
                                      << "Caching ";
    QTest::newRow("a progress dialog shown with its label") << "a.cpp"
                                                            << "m_cacheProgress.show(QStringLiteral(\"Saving\"));"
                                                            << "Saving";
    QTest::newRow("a table item") << "a.cpp"
                                  << "auto* item = new QTableWidgetItem(QStringLiteral(\"number\"));"
                                  << "number";
    // The .h name shows that headers go through the C++ rules, and the capture keeps the whole
    // filter with its parentheses.
    QTest::newRow("a file dialog's filter in a header")
        << "a.h"
        << "static QString filter() { return QStringLiteral(\"Quillora project (*.vxa)\"); }"
        << "Quillora project (*.vxa)";
    QTest::newRow("a translated file dialog's filter") << "a.cpp"
                                                       << "const QString filter = tr(\"Images (*.png)\");"
                                                       << "";
    QTest::newRow("a file pattern alone") << "a.cpp"
                                          << "dir.entryList({QStringLiteral(\"*.png\")});"
                                          << "";
    QTest::newRow("a new database's name") << "a.cpp"
                                           << "info.name = QStringLiteral(\"%1.%2-Sample\").arg(id).arg(title);"
                                           << "%1.%2-Sample";
    QTest::newRow("a new database's name chosen by a condition")
        << "a.cpp"
        << "info.name = chart ? QStringLiteral(\"%1-Sample\").arg(id) : relativePath;"
        << "%1-Sample";
    QTest::newRow("a name compared") << "a.cpp"
                                     << "if (tag.name == QLatin1String(\"style\"))"
                                     << "";
    // cppPattern() does match this literal; it is isWords() that drops it.
    QTest::newRow("a number is no text") << "a.cpp"
                                         << "label->setText(QStringLiteral(\"%1 %\"));"
                                         << "";
    // The expected value is the expression, since the literal itself stands in a table elsewhere.
    QTest::newRow("a table's text handed to a menu as it is") << "a.cpp"
                                                              << "menu->addAction(QLatin1String(entry.text));"
                                                              << "entry.text";
    QTest::newRow("a table's text translated for a menu") << "a.cpp"
                                                          << "menu->addAction(tr(entry.text));"
                                                          << "";
    QTest::newRow("a log line") << "a.cpp"
                                << "qCWarning(lc) << label->setText(QStringLiteral(\"x y\"));"
                                << "";
    QTest::newRow("a comment") << "a.cpp"
                               << "// setText(QStringLiteral(\"Old text\"))"
                               << "";
    QTest::newRow("an allowed file kind") << "editor/window/CEditor.cpp"
                                          << "b->setToolTip(QStringLiteral(\"PDF\"));"
                                          << "";
    QTest::newRow("a form's text kept from translation")
        << "a.ui"
        << "<property name=\"text\"><string notr=\"true\">Fill mode</string></property>"
        << "Fill mode";
    // This form has entries in kExceptions, but "Run" is not one of them: an exception covers its
    // one text, not the file.
    QTest::newRow("a main window button's text kept from translation")
        << "editor/window/CEditor.ui"
        << "<property name=\"text\"><string notr=\"true\">Run</string></property>"
        << "Run";
    QTest::newRow("an inspector caption that no binding replaces")
        << "editor/inspector/CInspector.ui"
        << "<property name=\"text\"><string notr=\"true\">target device</string></property>"
        << "target device";
    QTest::newRow("an inspector caption set from the catalogue")
        << "editor/inspector/CInspector.ui"
        << "<property name=\"text\"><string notr=\"true\">height</string></property>"
        << "";
    QTest::newRow("an inspector page's caption set from the catalogue")
        << "editor/inspector/pages/CInspectorGeometryPage.ui"
        << "<property name=\"text\"><string notr=\"true\">height</string></property>"
        << "";
    QTest::newRow("a caption of a form beside the inspector's pages")
        << "editor/inspector/CInspectorWidgetPages.ui"
        << "<property name=\"text\"><string notr=\"true\">target device</string></property>"
        << "target device";
    QTest::newRow("a form's style sheet")
        << "a.ui"
        << "<property name=\"styleSheet\"><string notr=\"true\">QLabel {}</string></property>"
        << "";
    QTest::newRow("a form's translated text")
        << "a.ui"
        << "<property name=\"text\"><string>Fill mode</string></property>"
        << "";
    QTest::newRow("a window title joined to a bare text")
        << "a.cpp"
        << "m_view->setTitle(m_args.value(4) + QStringLiteral(\" - Quillora Preview\"));"
        << " - Quillora Preview";
    QTest::newRow("a window title made by a translation") << "a.cpp"
                                                          << "m_view->setTitle(tr(\"%1 - Preview\").arg(name));"
                                                          << "";
    QTest::newRow("a bare prefix of a model's text")
        << "editor/scripting/CScriptsModelTexts.cpp"
        << "QString text = condition ? QStringLiteral(\"IF \") + marked.join(' ') : marked.join(',');"
        << "IF ";
    // The same shape as the row before, in a file whose name lacks "Model", so the prefix rule is
    // not applied.
    QTest::newRow("a bare prefix outside a model") << "core/database/CDataTableWriter.cpp"
                                                  << "exec(db, QStringLiteral(\"DROP TABLE IF EXISTS \") + table);"
                                                  << "";
    // Here the file is a model, but the literal begins with a slash and follows the plus instead
    // of preceding it.
    QTest::newRow("a model's path joined after a text") << "a/CSomeModel.cpp"
                                                       << "const QString p = folder + QStringLiteral(\"/data\");"
                                                       << "";
    QTest::newRow("a bare text in QML") << "a.qml"
                                        << "    text: \"Loading\""
                                        << "Loading";
    QTest::newRow("a translated text in QML") << "a.qml"
                                              << "    text: qsTr(\"Loading\")"
                                              << "";
}

void tst_UntranslatedTexts::scannerFindsBareTexts()
{
    QFETCH(QString, file);
    QFETCH(QString, source);
    QFETCH(QString, found);
    const QVector<Finding> findings = scanText(file, source);
    // Compares the first finding alone, so a snippet should hold a single bare text. A null
    // QString equals an empty one, which lets the rows without a finding pass.
    QCOMPARE(findings.isEmpty() ? QString() : findings.first().text, found);
}

void tst_UntranslatedTexts::sourcesTranslateTheirTexts_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("filters");
    // Three folders by three kinds of file give nine rows, so a failure names both the area and
    // the kind.
    for (const char* folder : {"editor", "player", "core"}) {
        QTest::addRow("%s: code", folder) << folder << QStringList{QStringLiteral("*.cpp"), QStringLiteral("*.h")};
        QTest::addRow("%s: forms", folder) << folder << QStringList{QStringLiteral("*.ui")};
        QTest::addRow("%s: QML", folder) << folder << QStringList{QStringLiteral("*.qml")};
    }
}

void tst_UntranslatedTexts::sourcesTranslateTheirTexts()
{
    QFETCH(QString, folder);
    QFETCH(QStringList, filters);
    QStringList report;
    // Gathers all findings before the check, so one run lists them all. The text is filled in last
    // on purpose: a finding such as "%1.%2-Sample" has placeholders of its own, which a later
    // arg() would replace.
    for (const Finding& finding : scanFolder(folder, filters))
        report.append(QStringLiteral("%1:%2: \"%3\"").arg(finding.file).arg(finding.line).arg(finding.text));
    QVERIFY2(report.isEmpty(),
             qPrintable(QStringLiteral("Texts without tr():\n") + report.join(QLatin1Char('\n'))));
}

namespace {

// Turns a path relative to the project's root, one level above the source folder, into an absolute
// one. The catalogue and the resources are reached this way.
QString projectPath(const QString& relative)
{
    return QDir(QStringLiteral(QUILLORA_SOURCE_DIR "/..")).absoluteFilePath(relative);
}

// The Russian of `source` in `context`; empty when the file has none.
QString russian(const QString& context, const QString& source, QString* error)
{
    // The catalogue is read again on each call. An empty result can mean an absent entry or an
    // unfinished one, so callers look at `error` first to tell a reading problem from a text
    // without Russian.
    const QVector<TsMessages::Message> messages =
        TsMessages::readContext(projectPath(QStringLiteral("translations/magazine_ru.ts")), context, error);
    for (const TsMessages::Message& message : messages) {
        // The source must be equal to the last character, dots included, as in "Select action...".
        // A translation not marked finished counts as none.
        if (message.source == source && message.finished)
            return message.translation;
    }
    return QString();
}

} // namespace

// Texts a Russian reader met in English or misread, each with a part its Russian must hold
// (empty: any Russian).
void tst_UntranslatedTexts::russianSaysTheseTexts_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("part");
    // The empty part makes the last check of the test pass for whatever Russian is found, because
    // a string always contains the empty string.
    for (const char* text : {"Select action...", "Maximize", "Minimize", "Fade out"})
        QTest::addRow("the On Press menu's \"%s\"", text) << "CContentTreeMenu" << text << "";
    // "Вход" reads as a sign-in: the event is the page's opening.
    QTest::newRow("the page's Enter event names the page") << "CIntrospection" << "Enter" << QString::fromUtf8("страниц");
    // The part is a stem without its ending, so it fits the word in its different cases. The
    // comparison is case-sensitive: the word has to stand in lower case.
    QTest::newRow("the page's Before enter event names the page")
        << "CIntrospection" << "Before enter" << QString::fromUtf8("страниц");
}

void tst_UntranslatedTexts::russianSaysTheseTexts()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, part);
    QString error;
    const QString text = russian(context, source, &error);
    // A reading error is reported first, or it would look like a text without Russian. The next
    // check also refuses a translation that merely repeats the English source.
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY2(!text.isEmpty() && text != source, qPrintable(QStringLiteral("no Russian for \"%1\"").arg(source)));
    QVERIFY2(text.contains(part), qPrintable(text));
}

// The bundled templates' names, page and block titles and texts: each is listed for the
// translations in CTemplateTexts and has its Russian.
void tst_UntranslatedTexts::russianSaysTheTemplatesWords()
{
    QStringList words;
    QFile list(projectPath(QStringLiteral("resources/bundle/templates/icons/templates.txt")));
    QVERIFY2(list.open(QIODevice::ReadOnly), qPrintable(list.fileName()));
    // The name is the field before the first semicolon; trimming also removes a carriage return
    // left by Windows line ends.
    for (const QString& line : QString::fromUtf8(list.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        words << line.section(QLatin1Char(';'), 0, 0).trimmed();
    const QDir templates(projectPath(QStringLiteral("resources/fixtures/templates")));
    const QStringList files = templates.entryList({QStringLiteral("*.xml")}, QDir::Files);
    // Without this check an empty or moved folder would add no words from the templates and the
    // test could still pass.
    QVERIFY(!files.isEmpty());
    // Takes the title and text properties that are not empty; other properties of a template are
    // not collected.
    static const QRegularExpression property(QStringLiteral("<p n=\"(?:title|text)\">([^<]+)</p>"));
    for (const QString& name : files) {
        QFile file(templates.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        auto it = property.globalMatch(QString::fromUtf8(file.readAll()));
        while (it.hasNext())
            words << it.next().captured(1);
    }
    // The same titles can recur across templates. Since russian() reads the catalogue for each
    // word, removing repeats saves that work and keeps a word from being listed twice in the
    // failure.
    words.removeDuplicates();
    QFile listing(QStringLiteral(QUILLORA_SOURCE_DIR "/editor/widgets/CTemplateTexts.cpp"));
    QVERIFY(listing.open(QIODevice::ReadOnly));
    const QString listed = QString::fromUtf8(listing.readAll());
    QStringList missing;
    // A reading error ends the test at once, while words without Russian are collected so that the
    // failure names them all.
    for (const QString& word : qAsConst(words)) {
        QString error;
        const QString text = russian(QStringLiteral("CTemplateTexts"), word, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Both conditions must hold: a finished translation in the catalogue and the word as a
        // literal in CTemplateTexts.cpp. The quotes around the word matter: a listed "Page one"
        // does not satisfy a search for "Page".
        if (text.isEmpty() || !listed.contains(QStringLiteral("\"%1\"").arg(word)))
            missing << word;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("Without Russian: ") + missing.join(QStringLiteral(", "))));
}

// Runs on a QCoreApplication, as the tests only read files and match text, so no display is
// needed.
QTEST_GUILESS_MAIN(tst_UntranslatedTexts)
#include "tst_untranslatedtexts.moc"

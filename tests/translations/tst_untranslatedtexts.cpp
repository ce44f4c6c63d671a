#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

// User texts in the sources that skip translation: a widget's text, tooltip or title, a menu
// entry, a message box or an undo step given a bare string literal in C++, a text marked
// "not for translation" in a form, a bare text in QML. Deliberate exceptions are listed below.
namespace {

struct Exception
{
    const char* file; // relative to src/
    const char* text;
    const char* reason;
};

// Texts that stay the same in every language, and form texts that only hold a place: the code
// sets them from translated sources (the catalogue's titles, the actions' own texts) when the
// form is shown.
const Exception kExceptions[] = {
    {"editor/window/CEditor.cpp", "PDF", "the name of a file kind"},
    {"editor/publishing/CFormAbout.cpp", "<h3>Quillora</h3>", "the program's name"},
    {"editor/widgets/CColorDialog.ui", "HSV ", "the name of a colour model"},
    {"editor/widgets/CColorDialog.ui", "RGBA ", "the name of a colour model"},
    {"editor/scripting/CScriptArgumentEditor.ui", "Name", "set from the argument's translated title"},
    {"editor/widgets/CColorDialog.ui", "Select Color", "set from a translated title when the dialog is made"},
    {"editor/window/CEditor.ui", "*", "tooltips and captions set from the actions' translated texts"},
    {"editor/inspector/CInspector.ui", "*", "captions set from the catalogue's translated titles"},
    {"editor/inspector/CInspectorWidget.ui", "*", "captions set from the catalogue's translated titles"},
};

struct Finding
{
    QString file;
    int line = 0;
    QString text;
};

bool isException(const QString& file, const QString& text)
{
    for (const Exception& exception : kExceptions) {
        if (file == QLatin1String(exception.file) &&
            (text == QLatin1String(exception.text) || qstrcmp(exception.text, "*") == 0))
            return true;
    }
    return false;
}

// A text a person reads: it has a word in it, not only numbers, signs or placeholders.
bool isWords(const QString& text)
{
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2}"));
    return word.match(text).hasMatch();
}

// The calls whose text argument a person reads, each followed by a bare literal, possibly after
// one leading argument (a message box's parent, an item's row).
const QRegularExpression& cppPattern()
{
    static const QRegularExpression pattern(QStringLiteral(
        "\\b(?:setText|setToolTip|setWindowTitle|setPlaceholderText|setStatusTip|setWhatsThis|setTitle|"
        "setLabelText|addMenu|addAction|setTabText|showMessage|setItemText|addItem|setSpecialValueText|"
        "setInformativeText|setButtonText|QAction|QMenu|QLabel|QPushButton|QCheckBox|QGroupBox|"
        "QRadioButton|CUndoCommand|information|warning|critical|question)"
        "\\s*\\(\\s*(?:[\\w:>.&*-]+(?:\\(\\))?\\s*,\\s*)?"
        "(?:QStringLiteral|QLatin1String|QString)?\\s*\\(?\\s*\"((?:[^\"\\\\]|\\\\.)*)\""));
    return pattern;
}

const QRegularExpression& uiPattern()
{
    static const QRegularExpression pattern(QStringLiteral(
        "<property name=\"(?:text|toolTip|statusTip|whatsThis|windowTitle|title|placeholderText|"
        "specialValueText|suffix|prefix)\"[^>]*>\\s*<string notr=\"true\">([^<]*)</string>"));
    return pattern;
}

const QRegularExpression& qmlPattern()
{
    static const QRegularExpression pattern(QStringLiteral(
        "\\b(?:text|placeholderText|title|ToolTip\\.text)\\s*:\\s*\"((?:[^\"\\\\]|\\\\.)*)\""));
    return pattern;
}

// Lines that log for developers rather than speak to the user.
bool isLogLine(const QString& line)
{
    static const QRegularExpression logging(QStringLiteral("\\bq(?:C)?(?:Debug|Info|Warning|Critical)\\b"));
    return logging.match(line).hasMatch();
}

// The bare texts of one source, by the rule of its kind (.cpp, .ui or .qml).
QVector<Finding> scanText(const QString& file, const QString& contents)
{
    QVector<Finding> findings;
    const auto add = [&](const QRegularExpressionMatch& match, int line) {
        const QString text = match.captured(1);
        if (isWords(text) && !isException(file, text))
            findings.append({file, line, text});
    };
    if (file.endsWith(QLatin1String(".ui"))) {
        auto it = uiPattern().globalMatch(contents);
        while (it.hasNext()) {
            const QRegularExpressionMatch match = it.next();
            add(match, contents.leftRef(match.capturedStart()).count(QLatin1Char('\n')) + 1);
        }
        return findings;
    }
    const QRegularExpression& pattern = file.endsWith(QLatin1String(".qml")) ? qmlPattern() : cppPattern();
    const QStringList lines = contents.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        if (isLogLine(lines.at(i)) || lines.at(i).trimmed().startsWith(QLatin1String("//")))
            continue;
        auto it = pattern.globalMatch(lines.at(i));
        while (it.hasNext())
            add(it.next(), i + 1);
    }
    return findings;
}

QVector<Finding> scanFolder(const QString& folder, const QStringList& filters)
{
    QVector<Finding> findings;
    const QDir root(QStringLiteral(QUILLORA_SOURCE_DIR));
    QDirIterator it(root.filePath(folder), filters, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        findings += scanText(root.relativeFilePath(file.fileName()), QString::fromUtf8(file.readAll()));
    }
    return findings;
}

} // namespace

class tst_UntranslatedTexts : public QObject
{
    Q_OBJECT

private slots:
    void scannerFindsBareTexts_data();
    void scannerFindsBareTexts();
    void sourcesTranslateTheirTexts_data();
    void sourcesTranslateTheirTexts();
};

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
    QTest::newRow("a number is no text") << "a.cpp"
                                         << "label->setText(QStringLiteral(\"%1 %\"));"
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
    QTest::newRow("a form's style sheet")
        << "a.ui"
        << "<property name=\"styleSheet\"><string notr=\"true\">QLabel {}</string></property>"
        << "";
    QTest::newRow("a form's translated text")
        << "a.ui"
        << "<property name=\"text\"><string>Fill mode</string></property>"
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
    QCOMPARE(findings.isEmpty() ? QString() : findings.first().text, found);
}

void tst_UntranslatedTexts::sourcesTranslateTheirTexts_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("filters");
    for (const char* folder : {"editor", "player", "core"}) {
        QTest::addRow("%s: code", folder) << folder << QStringList{QStringLiteral("*.cpp")};
        QTest::addRow("%s: forms", folder) << folder << QStringList{QStringLiteral("*.ui")};
        QTest::addRow("%s: QML", folder) << folder << QStringList{QStringLiteral("*.qml")};
    }
}

void tst_UntranslatedTexts::sourcesTranslateTheirTexts()
{
    QFETCH(QString, folder);
    QFETCH(QStringList, filters);
    QStringList report;
    for (const Finding& finding : scanFolder(folder, filters))
        report.append(QStringLiteral("%1:%2: \"%3\"").arg(finding.file).arg(finding.line).arg(finding.text));
    QVERIFY2(report.isEmpty(),
             qPrintable(QStringLiteral("Texts without tr():\n") + report.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(tst_UntranslatedTexts)
#include "tst_untranslatedtexts.moc"

#include "JourneyEditor.h"
#include "JourneyMedia.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QtTest>

// An author with a saved project open meets files that are not what they claim to be. Each is
// refused with a message that says so, and the project stays as it was and goes on working.

class JourneyBadInputs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void badFilesLeaveTheProjectAsItWas();

private:
    // Waits for a message box, checks its title and returns its text; closes it with OK.
    QString answerMessage(JourneyEditor& editor, const QString& title);
    void checkProjectIntact(JourneyEditor& editor, const QString& stage);

    QString m_folder;
    QString m_title;
    QStringList m_rows;
    QStringList m_items;
    int m_messages = 0;
};

void JourneyBadInputs::initTestCase()
{
    Hand::startWindowManager();
    m_folder = QDir::home().absoluteFilePath(QStringLiteral("bad"));
    QVERIFY(QDir().mkpath(m_folder));
    auto write = [this](const QString& name, const QByteArray& bytes) {
        QFile file(m_folder + QLatin1Char('/') + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write(QStringLiteral("notes.vxa"), "Things to buy:\nmilk\nbread\n");
    write(QStringLiteral("empty.png"), QByteArray());
    for (const char* name : {"tone.aiff", "tone.aif"}) {
        QString error;
        QVERIFY2(JourneyMedia::writeTone(m_folder + QLatin1Char('/') + QLatin1String(name), &error), qPrintable(error));
    }
    QByteArray noise(4096, '\0');
    QRandomGenerator generator(7);
    for (char& byte : noise)
        byte = char(generator.bounded(256));
    write(QStringLiteral("noise.csv"), noise);
}

QString JourneyBadInputs::answerMessage(JourneyEditor& editor, const QString& title)
{
    const ScreenEntry box = editor.waitForEntry([&](const ScreenEntry& entry) {
        return entry.kind == QLatin1String("dialog") && entry.has(QStringLiteral("QMessageBox"));
    });
    if (box.isNull() || box.text != title)
        return QStringLiteral("no message box titled \"%1\" (saw \"%2\")").arg(title, box.text);
    QString text = editor.look().named(QStringLiteral("widget"), QStringLiteral("qt_msgbox_label")).text
                   + QLatin1Char(' ')
                   + editor.look().named(QStringLiteral("widget"), QStringLiteral("qt_msgbox_informativelabel")).text;
    // Longer details wait behind "Show Details...", which a person opens to read them.
    const ScreenEntry details = editor.look().withText(QStringLiteral("widget"), QStringLiteral("Show Details..."));
    if (!details.isNull()) {
        Hand::click(details);
        const ScreenEntry shown = editor.waitForEntry([](const ScreenEntry& entry) {
            return entry.kind == QLatin1String("widget") && entry.state.startsWith(QLatin1String("QTextEdit"))
                   && !entry.text.isEmpty();
        });
        text += QLatin1Char(' ') + shown.text;
    }
    Hand::shot(QStringLiteral("message-") + title.left(20) + QString::number(++m_messages));
    // Return would go to "Hide Details..." once that has been pressed; Escape is the box's only button.
    Hand::keys(details.isNull() ? QStringLiteral("Return") : QStringLiteral("Escape"));
    editor.waitUntilGone(QStringLiteral("widget"), QStringLiteral("qt_msgbox_label"));
    return text;
}

void JourneyBadInputs::checkProjectIntact(JourneyEditor& editor, const QString& stage)
{
    QVERIFY2(editor.title() == m_title, qPrintable(stage + QStringLiteral(": the title is ") + editor.title()));
    QVERIFY2(editor.treeRows() == m_rows, qPrintable(stage + QStringLiteral(": the tree changed")));
    QVERIFY2(editor.pageItems() == m_items, qPrintable(stage + QStringLiteral(": the page changed")));
}

void JourneyBadInputs::badFilesLeaveTheProjectAsItWas()
{
    JourneyEditor editor(QStringLiteral("editor"));
    editor.start();
    QVERIFY(editor.clickText(QStringLiteral("tab"), QStringLiteral("Templates")));
    QVERIFY(editor.clickText(QStringLiteral("widget"), QStringLiteral("Basic")));
    QVERIFY(!editor.waitForText(QStringLiteral("row"), QStringLiteral("Page 1")).isNull());
    QVERIFY(editor.clickText(QStringLiteral("row"), QStringLiteral("Page 1")));
    Hand::keys(QStringLiteral("ctrl+s"));
    QTRY_VERIFY_WITH_TIMEOUT(!editor.title().contains(QLatin1Char('*')), kHangMs);
    QVERIFY(editor.clickText(QStringLiteral("row"), QStringLiteral("Page 1")));
    Hand::keys(QStringLiteral("Right"));
    QTest::qWait(300);
    m_title = editor.title();
    m_rows = editor.treeRows();
    m_items = editor.pageItems();
    QVERIFY2(m_items.size() >= 2, "the template's page has its items");

    // A text file named as a project.
    QVERIFY(editor.chooseMenu(QStringLiteral("menu_File"), {QStringLiteral("actionOpen")}));
    QVERIFY(editor.answerFileDialog(m_folder + QStringLiteral("/notes.vxa")));
    const QString notProject = answerMessage(editor, QStringLiteral("Unable to open project file"));
    QVERIFY2(notProject.contains(QStringLiteral("not a Quillora project")), qPrintable(notProject));
    QVERIFY2(!notProject.contains(QStringLiteral("update"), Qt::CaseInsensitive), qPrintable(notProject));
    checkProjectIntact(editor, QStringLiteral("after a text file"));

    // An empty picture for a new image, and AIFF sounds (which the editor does not play) for a
    // new audio item: the item the button made only to take the file goes with it.
    const struct
    {
        const char* button;
        const char* file;
        const char* reason;
    } refused[] = {
        {"pushButtonBlockGallery", "empty.png", "the file is empty"},
        {"pushButtonBlockSound", "tone.aiff", "files of this kind cannot be added"},
        {"pushButtonBlockSound", "tone.aif", "files of this kind cannot be added"},
    };
    for (const auto& step : refused) {
        const QString file = QString::fromLatin1(step.file);
        QVERIFY(editor.clickNamed(QString::fromLatin1(step.button)));
        QVERIFY(editor.answerFileDialog(m_folder + QLatin1Char('/') + file));
        const QString said = answerMessage(editor, QStringLiteral("Quillora"));
        QVERIFY2(said.contains(file + QStringLiteral(": ") + QLatin1String(step.reason)), qPrintable(said));
        checkProjectIntact(editor, QStringLiteral("after ") + file);
    }

    // Noise as a CSV file for a new table: the import wizard warns before it builds anything.
    QVERIFY(!editor.addItem(QStringLiteral("pushButtonBlockTable")).isEmpty());
    QVERIFY(editor.clickNamed(QStringLiteral("tbDatabases")));
    QVERIFY(editor.clickNamed(QStringLiteral("interactionAddDatabase")));
    QVERIFY(editor.clickText(QStringLiteral("row"), QStringLiteral("CSV")));
    QVERIFY(editor.clickNamed(QStringLiteral("buttonNext")));
    QVERIFY(editor.clickNamed(QStringLiteral("openFile")));
    QVERIFY(editor.answerFileDialog(m_folder + QStringLiteral("/noise.csv")));
    Hand::shot(QStringLiteral("noise-csv"));
    const ScreenEntry warning = editor.waitForNamed(QStringLiteral("widget"), QStringLiteral("labelCsvWarning"));
    QVERIFY2(!warning.isNull() && !warning.text.isEmpty(), "the wizard warns about the file");
    QVERIFY(editor.clickNamed(QStringLiteral("buttonClose")));
    QVERIFY(editor.waitUntilGone(QStringLiteral("dialog"), QStringLiteral("CFormImportDatabase")));
    QVERIFY2(editor.look().all(QStringLiteral("row"), QStringLiteral("databasesTableView")).isEmpty(),
             "no database was made");
    QVERIFY(editor.chooseMenu(QStringLiteral("menu_Edit"), {QStringLiteral("actionUndo")}));
    checkProjectIntact(editor, QStringLiteral("after a noisy CSV file"));

    // The project still works: a page is added and the Actions panel opens.
    QVERIFY(editor.clickNamed(QStringLiteral("commandLinkAddPage")));
    QVERIFY(!editor.waitForText(QStringLiteral("row"), QStringLiteral("Page 2")).isNull());
    QVERIFY(editor.clickNamed(QStringLiteral("buttonOpenActions")));
    QVERIFY(!editor.waitForNamed(QStringLiteral("widget"), QStringLiteral("scriptTable")).isNull());

    QVERIFY(editor.chooseMenu(QStringLiteral("menu_File"), {QStringLiteral("actionQuit")}));
    // The new page is not saved: the editor asks, and the author does not save it.
    const ScreenEntry ask = editor.waitForText(QStringLiteral("widget"), QStringLiteral("No"));
    QVERIFY(!ask.isNull());
    Hand::click(ask);
    QVERIFY(editor.waitForExit());
    QCOMPARE(editor.exitCode(), 0);
    const QStringList unexpected = editor.unexpectedLines(editorKnownLines());
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QLatin1Char('\n'))));
}

QTEST_MAIN(JourneyBadInputs)
#include "tst_journey_badinputs_xvfb.moc"

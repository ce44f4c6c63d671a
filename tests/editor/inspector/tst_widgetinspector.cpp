/*
 * Drives the real inspector panel through a fixture that holds a document, a selection and an undo
 * stack. A typical test adds blocks, shows or selects them, works a control or calls a panel slot,
 * and then reads the delegate, the map or chart model and the stack. The step count is a result in
 * itself: document edits add one undoable step, while showing a block or writing directly to a
 * model adds none. Modal dialogs block the code that opens them, so their answers are armed on
 * timers beforehand. File requests go through a data processor local to the test, whose results
 * are awaited.
 */
#include "CAnimationDelegate.h"
#include "CBlockProcessor.h"
#include "CChartModel.h"
#include "CChartsDelegate.h"
#include "CControlsDelegateProperties.h"
#include "CDelegatePropertyCommand.h"
#include "CGeneratedClass.h"
#include "CModel3DDelegate.h"
#include "CWidgetBindingTable.h"
#include "CWidgetPageTable.h"
#include "WidgetInspectorFixture.h"
#include "../import/ToolTestSupport.h"

#include "CCharacterMap.h"
#include "CEditorDataProcessor.h"
#include "CGenericMapModel.h"
#include "CTableView.h"

#include "CAppPaths.h"
#include "CDataTableWriter.h"
#include "CSqlActionsProcessor.h"
#include "CContentController.h"
#include "CStyleMagazine.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QRegularExpression>
#include <QTableWidget>
#include <QApplication>
#include <QInputDialog>
#include <QListWidget>
#include <QMenu>
#include <QTimer>
#include <functional>
#include <QComboBox>
#include <QDataStream>
#include <QtMath>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// Every debug line while alive, for the binding processor's "Can not bind" reports.
class MessageLog
{
public:
    // Starts with an empty list, because the lines are static and would otherwise still hold what
    // an earlier instance recorded. Clearing comes before the handler is installed, so no message
    // that arrives in between is lost.
    MessageLog()
    {
        s_lines.clear();
        m_previous = qInstallMessageHandler(&MessageLog::record);
    }
    // Puts back the handler that was active before. The recorded lines stay readable through
    // lines() until the next instance clears them.
    ~MessageLog() { qInstallMessageHandler(m_previous); }
    // A copy would restore the previous handler when it is destroyed, cutting off the recording
    // while the original is still alive.
    MessageLog(const MessageLog&) = delete;
    MessageLog& operator=(const MessageLog&) = delete;

    // Returns a copy, so a loop over the result is not disturbed by messages that arrive while it
    // runs.
    static QStringList lines() { return s_lines; }

private:
    // Takes messages of every type and does not pass them on to the previous handler, so what is
    // logged while an instance lives does not reach the normal test output.
    static void record(QtMsgType, const QMessageLogContext&, const QString& text) { s_lines << text; }

    // Static because Qt's message handler is a plain function pointer: it carries no object
    // through which record() could reach a member.
    static QStringList s_lines;
    QtMessageHandler m_previous = nullptr;
};

QStringList MessageLog::s_lines;

// Records the contexts and comments that translations are asked for.
class RecordingTranslator : public QTranslator
{
public:
    // One entry per request in the form context|source|comment. A request without a comment ends
    // in a bare bar, as in "CInspectorWidget|24|", and ownListsAndLabels() searches for exactly
    // that ending.
    QStringList asked;
    // The base class declares translate() const, hence the cast to append to the list. The null
    // string returned tells Qt that there is no translation here, so the interface keeps its
    // source texts and the tests can compare them in English.
    QString translate(const char* context, const char* source, const char* disambiguation, int) const override
    {
        const_cast<RecordingTranslator*>(this)->asked
            << QStringLiteral("%1|%2|%3").arg(QLatin1String(context), QLatin1String(source),
                                              QLatin1String(disambiguation));
        return {};
    }
    // The base class answers true while no translation file is loaded, and installTranslator()
    // then returns false without announcing a language change. Answering false makes this one
    // count as a filled translator.
    bool isEmpty() const override { return false; }
};

// Runs `answer` on the next modal widget (dialog or menu) as soon as it shows.
void answerNextModal(std::function<void(QWidget*)> answer)
{
    // Polls from a timer because the code that opens a dialog sits in the dialog's own event loop
    // until it closes. Arm this right before the action that opens the dialog: the timer has no
    // parent and keeps polling until it meets a modal widget, so an unused one would answer the
    // next dialog that comes along.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer] {
        QWidget* modal = QApplication::activeModalWidget();
        // A menu is a popup and not a modal widget, so it is looked up separately. When both are
        // open, the dialog is the one answered.
        if (!modal)
            modal = QApplication::activePopupWidget();
        if (!modal)
            return;
        // Stopped before the answer runs, because the answer may itself open a dialog, as a menu
        // action does, and the timer would then fire again on that one.
        timer->stop();
        // The running lambda, with its copy of `answer`, belongs to the timer's connection.
        // Deferred deletion keeps both alive until control is back in the event loop that fired
        // the timer, even if the answer starts a nested loop.
        timer->deleteLater();
        answer(modal);
    });
    timer->start(20);
}

// Picks `names` in `folder` of Qt's own file dialog and accepts it. selectFile() leaves the name
// field alone while it has the focus, so the field gets the names too.
void pickInFileDialog(QFileDialog* dialog, const QString& folder, const QString& names)
{
    // The folder comes first because the names are given relative to it. Several names are passed
    // in one string with each in quotes, such as "a.png" "b.png", the form that the dialog's name
    // field parses into a list.
    dialog->setDirectory(folder);
    dialog->selectFile(names);
    if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        edit->setText(names);
    // accept() is protected in QFileDialog, so it is called by name through the meta-object.
    QMetaObject::invokeMethod(dialog, "accept");
}

// Stands in for the desktop's browser: records the addresses it is asked to open.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    // Keeps a pointer to the caller's list without owning it, so the list has to outlive the
    // recorder.
    explicit UrlRecorder(QStringList* opened) : m_opened(opened) {}

public slots:
    // Has to remain a slot with this name and a QUrl argument: QDesktopServices calls a URL
    // handler by its method name.
    void open(const QUrl& url) { m_opened->append(url.toString()); }

private:
    QStringList* m_opened;
};

// How many connections a map model's rowsMoved has.
struct RowsMovedReceivers : CGenericMapModel
{
    static int of(const CGenericMapModel* model)
    {
        // QObject::receivers() is protected. Naming it through the derived struct is allowed, and
        // the resulting pointer has the type of a QObject member, so it can be applied to a model
        // that is not a RowsMovedReceivers. Repeated connections to one slot are counted
        // separately, which is what lets the caller notice duplicates.
        const auto receivers = &RowsMovedReceivers::receivers;
        return (model->*receivers)(SIGNAL(rowsMoved(QModelIndex, int, int, QModelIndex, int)));
    }
};

// A small file of the kind its suffix names: PNG, a two-page PDF, a one-triangle OBJ or a
// fifth of a second of 8 kHz mono WAV tone.
bool writeMediaFixture(const QString& path)
{
    // The comparison is case-sensitive and the last branch has no test of its own: "tone.wav" gets
    // the tone, and so would "pick.PNG" or an unknown suffix.
    const QString suffix = QFileInfo(path).suffix();
    if (suffix == QLatin1String("png")) {
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(Qt::darkBlue);
        return image.save(path);
    }
    // The two pages matter to chooseButtons(), which expects two image items from "pages.pdf".
    if (suffix == QLatin1String("pdf"))
        return ImportTest::writePdf(path, 2);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (suffix == QLatin1String("obj"))
        return file.write("v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n") > 0;
    const qint32 rate = 8000;
    // A fifth of 8000 is 1600 samples. At two bytes each that makes 3200 bytes of sound data.
    const qint32 samples = rate / 5;
    QByteArray wav;
    QDataStream out(&wav, QIODevice::WriteOnly);
    // QDataStream writes big-endian unless told otherwise, while the numbers in a RIFF file are
    // little-endian. The tags go through writeRawData() because the stream would put a length in
    // front of a byte array.
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The RIFF size counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk
    // and 8 for the data chunk's header give 36, plus the samples. Here that is 36 + 3200 = 3236.
    out << qint32(36 + samples * 2);
    out.writeRawData("WAVEfmt ", 8);
    // The format chunk: 16 bytes long, PCM, one channel, 8000 samples a second, 16000 bytes a
    // second, 2 bytes per frame and 16 bits per sample. The casts fix the width of each field, so
    // changing a type here shifts everything after it.
    out << qint32(16) << qint16(1) << qint16(1) << rate << qint32(rate * 2) << qint16(2) << qint16(16);
    out.writeRawData("data", 4);
    out << qint32(samples * 2);
    // The phase is computed from left to right in floating point, so i / rate is not cut to a
    // whole number. At 440 Hz the 0.2 seconds hold 88 full waves.
    for (int i = 0; i < samples; ++i)
        out << qint16(8000 * qSin(2 * M_PI * 440 * i / rate));
    return file.write(wav) == wav.size();
}

// Tells whether a control is in the state that its row of the page table asks for. A widget
// without a readOnly property yields an invalid value, which reads as false, so it counts as
// unlocked.
bool isLocked(const QWidget* widget, CWidgetPageTable::Lock lock)
{
    switch (lock) {
    case CWidgetPageTable::Disabled:
        return !widget->isEnabled();
    case CWidgetPageTable::ReadOnlyDark:
        // Both parts must hold: a read-only field without the grey background is not counted as
        // this kind of lock. That is why the caller also checks that the style sheet is empty once
        // the lock is gone.
        return widget->property("readOnly").toBool() && widget->styleSheet() == QLatin1String("background-color:#555;");
    case CWidgetPageTable::ReadOnly:
        break;
    }
    return widget->property("readOnly").toBool();
}

} // namespace

// The widget inspector on real widgets: its pages, its binding table, the road of an edit to
// the undo stack, and the handlers of its media, map, table, chart, recorder and camera pages.
class tst_WidgetInspector : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Cache and settings in the test locations; the controller answers the docs domain.
        QStandardPaths::setTestModeEnabled(true);
        // Test mode is switched on first, so that a standard path looked up while the controller
        // is being prepared already points at the test location and not at the user's own data.
        CContentController::prepare(qApp, CContentController::Editor);
    }
    // QtTest calls this before each test function and again for each data row, so a row begins
    // with a fresh document, a fresh panel and an empty undo stack. The step counts in the tests
    // rely on that.
    void init() { m_fixture = std::make_unique<WidgetInspectorFixture>(); }
    // Runs after a failed check too, so a test that returns early does not hand its panel and
    // document to the next one.
    void cleanup() { m_fixture.reset(); }

    void pageHeaderCapAndLocks_data();
    void pageHeaderCapAndLocks();
    void everyRowBindsItsControl();
    void buildingWithCameraCurrentPushesNothing();
    void ownListsAndLabels();
    void editIsOneStepOnSelectedBlocksOfTheKind();
    void documentChangeMovesControlWithoutCommand();
    void currentIndexUndoRestores();
    void removeButtons_data();
    void removeButtons();
    void secretValueStaysOutOfUndoText();
    void iconGlyphByButton_data();
    void iconGlyphByButton();
    void lottieHeader_data();
    void lottieHeader();
    void lottieLabelFollowsOnlyItsTarget();
    void chooseButtons_data();
    void chooseButtons();
    void addSendsOnlyTheCurrentBlock();
    void urlItem_data();
    void urlItem();
    void dioramaPinsTakeFreeKeys();
    void dioramaPinsTakeFreePlaces();
    void mapClicksAndDeletes();
    void mapRefreshesJoinRowsMovedOnce();
    void mapHeaders();
    void tableVisibility_data();
    void tableVisibility();
    void tableFields_data();
    void tableFields();
    void tableTemplates_data();
    void tableTemplates();
    void tableGroups();
    void tableApplyPath();
    void controlKinds_data();
    void controlKinds();
    void chartTypes_data();
    void chartTypes();
    void seriesEditsAreDirect();
    void boundChartShowsItsDatabase_data();
    void boundChartShowsItsDatabase();
    void tableFieldsAreChosen();
    void seriesColourKeepsAlpha();
    void chartTypeUndoRestoresSeries();
    void recorderBoxesShowTheBlock();
    void cameraChoiceChangesOnlyCameras();
    void switches();
    void help_data();
    void help();
    void snapshotCrop_data();
    void snapshotCrop();
    void archives();
    void archiveNameStaysInCache();
    void clearSnapshotAndUndo();
    void webAddressSaysWhatOpens_data();
    void webAddressSaysWhatOpens();
    void snapshotSurvivesTheBlockGoing_data();
    void snapshotSurvivesTheBlockGoing();

private:
    std::unique_ptr<WidgetInspectorFixture> m_fixture;
};

// Two rows for each kind from 0 to 26 and for 28 and 29, one without a database and one with: 29
// kinds give 58 rows. Kind 27 is left out. A new kind needs its number added here to be checked.
void tst_WidgetInspector::pageHeaderCapAndLocks_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("bound");
    const QList<int> kinds = [] {
        QList<int> all;
        for (int kind = 0; kind <= 26; ++kind)
            all << kind;
        return all << 28 << 29;
    }();
    for (int kind : kinds) {
        QTest::addRow("kind %d", kind) << kind << false;
        QTest::addRow("kind %d on a database", kind) << kind << true;
    }
}

// Shows one block and compares the panel with that kind's row in the page table, then shows a
// second block of the same kind without a database to see that the locks go away again. Expected
// values come from the table itself, so a changed row is followed without an edit here.
void tst_WidgetInspector::pageHeaderCapAndLocks()
{
    QFETCH(int, kind);
    QFETCH(bool, bound);
    WidgetInspectorFixture& w = *m_fixture;
    CBlock* text = w.add(CBlock::DelegateArticle);
    w.show(text); // caps the panel at 800 first
    CBlock* block = w.add(kind);
    if (bound)
        block->setDatabase(QStringLiteral("sales"));
    w.show(block);

    const CWidgetPageTable::Row& row = CWidgetPageTable::row(kind);
    QCOMPARE(w.ui()->delegatesStackWidget->currentWidget()->objectName(), QString::fromLatin1(row.page));
    // The cap keeps a short page short; a page that needs more than its cap gets what it needs.
    if (row.heightCap > 0)
        QVERIFY2(w.panel->maximumHeight() >= row.heightCap, qPrintable(QString::number(w.panel->maximumHeight())));
    else
        QCOMPARE(w.panel->maximumHeight(), QWIDGETSIZE_MAX);
    // The header is the block's readable name with a capital first letter. An empty name is left
    // as it is, since there would be no first character to replace.
    QString header = block->typeStrHuman();
    if (!header.isEmpty())
        header[0] = header.at(0).toUpper();
    QCOMPARE(w.ui()->labelWidget->text(), header);
    // The same row is used for both data variants: a control named there must be locked when the
    // block has a database and unlocked when it has none.
    for (int i = 0; i < row.lockCount; ++i) {
        auto* control = w.panel->findChild<QWidget*>(QString::fromLatin1(row.locks[i].control));
        QVERIFY2(control, row.locks[i].control);
        QCOMPARE(isLocked(control, row.locks[i].lock), bound);
    }
    // Charts are exempt from this check, with or without a database; for the other kinds a
    // database may lock single controls but must not disable the whole panel.
    QVERIFY(w.panel->isEnabled() || kind == CBlock::DelegateCharts);

    // The next block without a database gives the controls back.
    CBlock* free = w.add(kind);
    // The lock has to be undone by showing the next block, since the panel reuses the same
    // widgets. The empty style sheet shows that the dark background went together with the
    // read-only state.
    w.show(free);
    for (int i = 0; i < row.lockCount; ++i) {
        auto* control = w.panel->findChild<QWidget*>(QString::fromLatin1(row.locks[i].control));
        QVERIFY2(!isLocked(control, row.locks[i].lock), row.locks[i].control);
        QVERIFY(control->styleSheet().isEmpty());
    }
    // Setting up a page moves many controls. If one of those moves were taken for an edit, it
    // would leave a step here.
    QCOMPARE(w.f.editor.stack.count(), 0);
}

// Checks the binding table against the live panel in two ways: first by looking up each row's
// control and class, then by showing the kinds 0 to 26 and reading what the binding code logs.
void tst_WidgetInspector::everyRowBindsItsControl()
{
    WidgetInspectorFixture& w = *m_fixture;
    // The size is pinned, so a row that is added or dropped by accident shows up. A deliberate
    // change to the table has to change this number as well.
    QCOMPARE(CWidgetBindingTable::size(), 304);
    QSet<QString> controls;
    for (const auto* row = CWidgetBindingTable::begin(); row != CWidgetBindingTable::end(); ++row) {
        QObject* control = w.panel->findChild<QObject*>(QString::fromLatin1(row->control));
        QVERIFY2(control, row->control);
        QVERIFY2(control->inherits(row->className), row->control);
        // A control may have one row only. With two, a single edit would be bound to two
        // properties.
        QVERIFY2(!controls.contains(QString::fromLatin1(row->control)), row->control);
        controls.insert(QString::fromLatin1(row->control));
    }
    // Needs a name to live until the end of the test; an unnamed object would be gone at once, and
    // the handler with it. It starts after the fixture is built, so the lines it collects are
    // those logged while blocks are shown.
    const MessageLog log;
    for (int kind = 0; kind <= 26; ++kind)
        w.show(w.add(kind));
    for (const QString& line : MessageLog::lines())
        QVERIFY2(!line.contains(QLatin1String("Can not bind")), qPrintable(line));
    QCOMPARE(w.f.editor.stack.count(), 0);
}

// Builds the panel a second time while a camera block is already current in the editor. Filling
// the camera controls during construction must not be mistaken for a choice by the user, with two
// cameras selected that could be overwritten.
void tst_WidgetInspector::buildingWithCameraCurrentPushesNothing()
{
    WidgetInspectorFixture& w = *m_fixture;
    CBlock* camera = w.add(CBlock::DelegateCamera);
    CBlock* other = w.add(CBlock::DelegateCamera);
    w.select({camera, other}, camera);
    // Destroys the old panel first. Assigning straight from make_unique() would build the new one
    // while the old one is still attached to the same editor.
    w.panel.reset();
    w.panel = std::make_unique<CInspectorWidget>(&w.f.editor, IInspector::Widget, nullptr);
    w.select({camera, other}, camera);
    QCOMPARE(w.f.editor.stack.count(), 0);
}

// Checks lists and labels that the panel sets up itself. The texts are watched while the panel is
// being built, so the fixture from init() is thrown away and made again with the recording
// translator installed.
void tst_WidgetInspector::ownListsAndLabels()
{
    RecordingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    m_fixture.reset();
    m_fixture = std::make_unique<WidgetInspectorFixture>();
    // The translator is taken out as soon as the panel stands, so the list holds what was asked
    // during construction and later lookups do not add to it.
    QCoreApplication::removeTranslator(&translator);
    WidgetInspectorFixture& w = *m_fixture;
    QVERIFY(translator.asked.contains(QStringLiteral("CInspectorWidget|Vertical|ListView orientations")));
    // A plain number such as "24" is not a text to translate, so it must not have been asked for
    // without a comment. Such a request would end in "|24|".
    for (const QString& asked : qAsConst(translator.asked))
        QVERIFY2(!asked.endsWith(QLatin1String("|24|")), qPrintable(asked));

    QComboBox* legend = w.ui()->delegateChartsLegendAlignment;
    QCOMPARE(legend->count(), 4);
    QCOMPARE(legend->itemText(0), QStringLiteral("Bottom"));
    QCOMPARE(legend->itemText(1), QStringLiteral("Left"));
    QCOMPARE(legend->itemText(2), QStringLiteral("Top"));
    QCOMPARE(legend->itemText(3), QStringLiteral("Right"));

    CBlock* chart = w.add(CBlock::DelegateCharts);
    w.select({chart}, chart);
    // The position in the list is not the stored value: position 2, "Top", is written to the chart
    // as 32. Reordering the list without its values would therefore change documents.
    legend->setCurrentIndex(2);
    QCOMPARE(chart->delegate()->getProperty(1), QStringLiteral("32"));
    // The frame rate list carries its values in a property beside the visible texts, and its first
    // value is -1.
    QCOMPARE(w.ui()->delegateAnimationFrameRate->property("uiValuesList").toList().first().toInt(), -1);

    w.show(w.add(CBlock::DelegateAnimation));
    QCOMPARE(w.panel->findChild<QLabel*>(QStringLiteral("delegateAnimationLoopLabel"))->text(), QStringLiteral("Loops"));
    w.show(w.add(CBlock::DelegateArticle));
    QCOMPARE(w.ui()->delegateArticleColumns->minimum(), 1);
    QCOMPARE(w.ui()->delegateArticleColumns->maximum(), 10);
}

// Selects two charts and an article with one chart current. One click must reach both charts and
// leave the article alone, although the article also has a property with number 2.
void tst_WidgetInspector::editIsOneStepOnSelectedBlocksOfTheKind()
{
    WidgetInspectorFixture& w = *m_fixture;
    CBlock* chartA = w.add(CBlock::DelegateCharts);
    CBlock* chartB = w.add(CBlock::DelegateCharts);
    CBlock* text = w.add(CBlock::DelegateArticle);
    w.select({chartA, chartB, text}, chartA);
    const QString before = chartA->delegate()->getProperty(2);
    const QString textBefore = text->delegate()->getProperty(2);

    // click() toggles the box and emits the same signals as a user's click, so the edit takes the
    // full way through the panel to the undo stack.
    w.ui()->delegateChartsShowLegend->click();
    QCOMPARE(w.f.editor.stack.count(), 1);
    QVERIFY(chartA->delegate()->getProperty(2) != before);
    QCOMPARE(chartB->delegate()->getProperty(2), chartA->delegate()->getProperty(2));
    QCOMPARE(text->delegate()->getProperty(2), textBefore);

    w.f.editor.stack.undo();
    QCOMPARE(chartA->delegate()->getProperty(2), before);
    QCOMPARE(chartB->delegate()->getProperty(2), before);
    // Undo has to reach the control as well as the document; otherwise the box would show the
    // undone state, and the next click would start from there.
    QCOMPARE(w.ui()->delegateChartsShowLegend->isChecked(), before == QLatin1String("true"));
}

// Covers the direction from the document to the control. The delegate is changed directly, the
// spin box has to follow, and its own change signal must not come back as a command. Without that
// guard each outside change would add an undo step.
void tst_WidgetInspector::documentChangeMovesControlWithoutCommand()
{
    WidgetInspectorFixture& w = *m_fixture;
    CBlock* text = w.add(CBlock::DelegateArticle);
    w.show(text);
    text->delegate()->setProperty(1, QStringLiteral("4"));
    QCOMPARE(w.ui()->delegateArticleColumns->value(), 4);
    QCOMPARE(w.f.editor.stack.count(), 0);
}

// The values are compared as numbers, so the text form in which the delegate stores them, such as
// "2" or "2.0", makes no difference.
void tst_WidgetInspector::currentIndexUndoRestores()
{
    WidgetInspectorFixture& w = *m_fixture;
    CBlock* controls = w.add(CBlock::DelegateControls);
    w.show(controls);
    QCOMPARE(controls->delegate()->getProperty(5).toDouble(), 0.0);
    w.ui()->delegateControlsCurrentIndex->setValue(2);
    QCOMPARE(controls->delegate()->getProperty(5).toDouble(), 2.0);
    QCOMPARE(w.f.editor.stack.count(), 1);
    w.f.editor.stack.undo();
    QCOMPARE(controls->delegate()->getProperty(5).toDouble(), 0.0);
    QCOMPARE(w.ui()->delegateControlsCurrentIndex->value(), 0.0);
}

// Each row names a button, the block kind that it works on and the number of the property it
// empties. The button's name also yields the slot's name: "mapMaskRemove" becomes
// on_mapMaskRemove_clicked.
void tst_WidgetInspector::removeButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("index");
    QTest::newRow("diffuse texture") << "delegateModel3DRemoveTextureDiffuse" << 11 << 1;
    QTest::newRow("normal texture") << "delegateModel3DRemoveTextureNormal" << 11 << 2;
    QTest::newRow("specular texture") << "delegateModel3DRemoveTextureSpecular" << 11 << 3;
    QTest::newRow("button image") << "delegateControlsRemoveButtonImage" << 14 << 11;
    QTest::newRow("selected image") << "delegateControlsRemoveSelectedImage" << 14 << 12;
    QTest::newRow("diorama mask") << "mapMaskRemove" << 10 << 6;
    QTest::newRow("web snapshot") << "delegateWebClearSnapshot" << 3 << 3;
}

// A gallery leads the selection while the target is the current block. Removing must empty the
// property on the target only, although the gallery is asked for the same property number.
void tst_WidgetInspector::removeButtons()
{
    QFETCH(QString, button);
    QFETCH(int, kind);
    QFETCH(int, index);
    WidgetInspectorFixture& w = *m_fixture;
    CBlock* target = w.add(kind);
    CBlock* gallery = w.add(CBlock::DelegateGallery);
    target->delegate()->setProperty(index, QStringLiteral("media/file.png"));
    const QString galleryBefore = gallery->delegate()->getProperty(index);
    w.select({gallery, target}, target);

    // The slot is called by name and not through click(), which would do nothing on a disabled
    // button. A misspelt name does not stop the test here, but the step count below then stays 0.
    QMetaObject::invokeMethod(w.panel.get(), qPrintable(QStringLiteral("on_%1_clicked").arg(button)));
    QCOMPARE(w.f.editor.stack.count(), 1);
    QCOMPARE(target->delegate()->getProperty(index), QString());
    QCOMPARE(gallery->delegate()->getProperty(index), galleryBefore);
    w.f.editor.stack.undo();
    QCOMPARE(target->delegate()->getProperty(index), QStringLiteral("media/file.png"));
}

// The undo text of an edit normally carries the new value. For this password field it has to end
// in a fixed row of stars, so that the value cannot be read in the undo list.
void tst_WidgetInspector::secretValueStaysOutOfUndoText()
{
    WidgetInspectorFixture& w = *m_fixture;
    CBlock* request = w.add(CBlock::DelegateHttpRequest);
    w.show(request);
    QLineEdit* password = w.ui()->httpRequestUserPassword;
    password->setText(QStringLiteral("hunter2"));
    // setText() does not emit editingFinished(), which Qt sends when the user presses Return or
    // leaves the field, so it is emitted by hand.
    emit password->editingFinished();
    QVERIFY(w.f.editor.stack.count() >= 1);
    const QString text = w.f.editor.stack.text(w.f.editor.stack.count() - 1);
    QVERIFY2(!text.contains(QLatin1String("hunter2")), qPrintable(text));
    QVERIFY2(text.endsWith(QLatin1String(": ******")), qPrintable(text));
}

void tst_WidgetInspector::iconGlyphByButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("pick");
    QTest::addColumn<int>("index");
    QTest::newRow("button image") << "delegateControlsButtonImage" << true << 11;
    QTest::newRow("selected image") << "delegateControlsButtonSelectedImage" << true << 12;
    QTest::newRow("picker closed") << "delegateControlsButtonImage" << false << 11;
}

// Two widgets open one after the other: the button's menu, and from its first action the glyph
// picker. Both answers are armed before the slot is called, because the call may not return until
// they are closed.
void tst_WidgetInspector::iconGlyphByButton()
{
    QFETCH(QString, button);
    QFETCH(bool, pick);
    QFETCH(int, index);
    WidgetInspectorFixture& w = *m_fixture;
    CBlock* controls = w.add(CBlock::DelegateControls);
    w.show(controls);
    // The button's menu: the "Icon" action, then the picker.
    answerNextModal([pick](QWidget* modal) {
        if (auto* menu = qobject_cast<QMenu*>(modal)) {
            menu->actions().first()->trigger();
            menu->close();
        }
    });
    // A second timer is needed since answerNextModal() is used up by the menu. This one looks for
    // the picker's class and therefore passes over the menu and other dialogs.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, &closer, [&closer, pick] {
        auto* picker = qobject_cast<CCharacterMap*>(QApplication::activeModalWidget());
        if (!picker)
            return;
        closer.stop();
        if (pick)
            picker->selectedGlyph = QStringLiteral("camera");
        // The result code decides whether the glyph is used. With a pick the block stores
        // "icon:camera", the glyph's name behind a prefix; after a rejected picker nothing may be
        // written.
        picker->done(pick ? QDialog::Accepted : QDialog::Rejected);
    });
    closer.start(20);
    QMetaObject::invokeMethod(w.panel.get(), qPrintable(QStringLiteral("on_%1_clicked").arg(button)));
    QTRY_VERIFY(!closer.isActive());
    if (pick) {
        QTRY_COMPARE(w.f.editor.stack.count(), 1);
        QCOMPARE(controls->delegate()->getProperty(index), QStringLiteral("icon:camera"));
    } else {
        // That nothing happens cannot be polled for, so the test gives a late command 50 ms to
        // arrive before it counts.
        QTest::qWait(50);
        QCOMPARE(w.f.editor.stack.count(), 0);
    }
}

// The expected size and rate for several headers. A key missing from a valid object reads as 0, as
// in "no width". Text that is not a JSON object leaves the values as they were, which the rows
// show as 7. In "nested width first" the 9 inside the assets must not be taken for the 640 of the
// top level.
void tst_WidgetInspector::lottieHeader_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("frameRate");
    QTest::newRow("top-level header") << "a.json" << QByteArray(R"({"fr":29.97,"w":512,"h":400,"layers":[]})")
                                      << 512 << 400 << 29.97;
    QTest::newRow("frame rate last") << "b.json" << QByteArray(R"({"w":100,"h":50,"fr":30})") << 100 << 50 << 30.0;
    QTest::newRow("no width") << "c.json" << QByteArray(R"({"h":50,"fr":24})") << 0 << 50 << 24.0;
    QTest::newRow("nested width first") << "d.json"
                                        << QByteArray(R"({"assets":[{"w":9,"h":9}],"w":640,"h":480,"fr":60})")
                                        << 640 << 480 << 60.0;
    QTest::newRow("capital suffix") << "E.JSON" << QByteArray(R"({"w":64,"h":32,"fr":12})") << 64 << 32 << 12.0;
    QTest::newRow("malformed") << "f.json" << QByteArray(R"({"w":64,"h":)") << 7 << 7 << 7.0;
    QTest::newRow("no object") << "g.json" << QByteArray("[1,2,3]") << 7 << 7 << 7.0;
}

void tst_WidgetInspector::lottieHeader()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, text);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(double, frameRate);
    WidgetInspectorFixture& w = *m_fixture;
    QTemporaryDir dir;
    QFile file(dir.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    // Closed before the panel is told about it, so that the text is on disk when the header is
    // read.
    file.close();
    CBlock* animation = w.add(CBlock::DelegateAnimation);
    auto* lottie = qobject_cast<CAnimationDelegate*>(animation->delegate());
    // Starts from 7, a value that no valid header here contains. That separates "left alone" from
    // "read as 0" in the rows without a usable header.
    lottie->setLottieWidth(7);
    lottie->setLottieHeight(7);
    lottie->setLottieFps(7);
    CBlock* text2 = w.add(CBlock::DelegateArticle);
    // An article is on show while the file belongs to the animation. The header must still reach
    // the animation's delegate, and the source label must not change for a block that is not
    // shown.
    w.show(text2);
    const QString label = w.ui()->labelCurrenAnimationSource->text();

    // The arguments are the request type, the paths of the blocks that asked, the chosen file and
    // its name in the cache. The header is read from the chosen file: "x.json" is just a name here
    // and no such file is written.
    w.panel->whenFileHashed(CEditorDataProcessor::QueriedDelegateAnimationFile, {animation->path()}, file.fileName(),
                            QStringLiteral("x.json"));
    QCOMPARE(lottie->lottieWidth(), width);
    QCOMPARE(lottie->lottieHeight(), height);
    QCOMPARE(lottie->lottieFps(), frameRate);
    QCOMPARE(w.ui()->labelCurrenAnimationSource->text(), label);
    // The header goes straight into the delegate. No step belongs to it, so undo does not stop at
    // it.
    QCOMPARE(w.f.editor.stack.count(), 0);
}

// Sends the panel four finished requests. The label may change only for an animation request that
// names the block on show, so the two in the middle must leave the text of the first one standing.
void tst_WidgetInspector::lottieLabelFollowsOnlyItsTarget()
{
    WidgetInspectorFixture& w = *m_fixture;
    CBlock* animation = w.add(CBlock::DelegateAnimation);
    CBlock* other = w.add(CBlock::DelegateAnimation);
    w.show(animation);
    // The file does not exist, so the label follows from the name's ending alone, and "JSON" in
    // capitals counts too.
    w.panel->whenFileHashed(CEditorDataProcessor::QueriedDelegateAnimationFile, {animation->path()},
                            QStringLiteral("/nowhere/x.JSON"), QStringLiteral("x.json"));
    QCOMPARE(w.ui()->labelCurrenAnimationSource->text(), QStringLiteral("Lottie Animation"));
    w.panel->whenFileHashed(CEditorDataProcessor::QueriedDelegateAnimationFile, {other->path()},
                            QStringLiteral("/nowhere/clip.mp4"), QStringLiteral("1.png\n2.png"));
    QCOMPARE(w.ui()->labelCurrenAnimationSource->text(), QStringLiteral("Lottie Animation"));
    // Another request type says nothing about animations.
    w.panel->whenFileHashed(CEditorDataProcessor::QueriedDelegateVideoFile, {animation->path()},
                            QStringLiteral("/nowhere/a.gif"), QStringLiteral("a.gif"));
    QCOMPARE(w.ui()->labelCurrenAnimationSource->text(), QStringLiteral("Lottie Animation"));
    // A converted clip comes back as one cached name per line. The label counts them:
    // "1.png\n2.png\n3.png" gives 3.
    w.panel->whenFileHashed(CEditorDataProcessor::QueriedDelegateAnimationFile, {animation->path()},
                            QStringLiteral("/nowhere/clip.mp4"), QStringLiteral("1.png\n2.png\n3.png"));
    QCOMPARE(w.ui()->labelCurrenAnimationSource->text(), QStringLiteral("Converted frames: 3"));
}

// One row per button that asks for a file: the kind of block it belongs to, the request type that
// must reach the processor, the files to pick and where the result ends up. More than one file
// makes the test expect a dialog that accepts several.
void tst_WidgetInspector::chooseButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("files");
    // The delegate property the answer lands in on every target; -1: the pages become image items.
    QTest::addColumn<int>("property");
    QTest::newRow("3D model") << "delegateModel3DSelectFile" << 11 << 16 << QStringList{"model.obj"} << 0;
    QTest::newRow("animation frames") << "delegateAnimationSelectButton" << 7 << 19
                                      << QStringList{"frame1.png", "frame2.png"} << 5;
    QTest::newRow("audio") << "delegateAudioSelectFileButton" << 2 << 20 << QStringList{"tone.wav"} << 0;
    QTest::newRow("pdf pages") << "delegatePdfSelectPdfButton" << 9 << 21 << QStringList{"pages.pdf"} << -1;
    QTest::newRow("pdf viewer") << "pdfViewerDelegateSelectFile" << 18 << 22 << QStringList{"document.pdf"} << 0;
    QTest::newRow("diorama background") << "delegateDioramaSelectBackgroundButton" << 10 << 23
                                        << QStringList{"pick.png"} << 0;
    QTest::newRow("diorama mask") << "delegateDioramaSelectMaskButton" << 10 << 24 << QStringList{"pick.png"} << 6;
    QTest::newRow("diffuse texture") << "delegateModel3DSelectTextureDiffuse" << 11 << 28 << QStringList{"pick.png"}
                                     << 1;
    QTest::newRow("normal texture") << "delegateModel3DSelectTextureNormal" << 11 << 29 << QStringList{"pick.png"} << 2;
    QTest::newRow("specular texture") << "delegateModel3DSelectTextureSpecular" << 11 << 30 << QStringList{"pick.png"}
                                      << 3;
}

// Follows a file from the button to the document: the panel opens the dialog and sends a request
// for the selected blocks, the processor stores the file in the cache, and its command lands on
// the editor's stack. All of it is real except the user, whom the armed answer replaces.
void tst_WidgetInspector::chooseButtons()
{
    QFETCH(QString, button);
    QFETCH(int, kind);
    QFETCH(int, type);
    QFETCH(QStringList, files);
    QFETCH(int, property);
    WidgetInspectorFixture& w = *m_fixture;
    CEditorDataProcessor processor(nullptr, nullptr);
    // The processor hands out commands and does not apply them; this connection brings them to the
    // fixture's editor, which puts them on the stack. With the processor as context, the
    // connection ends when the processor does.
    QObject::connect(&processor, &CEditorDataProcessor::execCommand, &processor,
                     [&w](CUndoCommand* command) { w.f.editor.execCommand(command); });
    QSignalSpy served(&processor, &CEditorDataProcessor::fileHashedForRequest);
    // The editor is lent a pointer to an object on this function's stack. It is set back to null
    // at the end, because the fixture lives on until cleanup().
    w.f.editor.data = &processor;
    // PDF pages are drawn by the installed renderer.
    ImportTest::ToolFolder tools;
    tools.add(QStringLiteral("mutool"));
    QTemporaryDir dir;
    for (const QString& name : qAsConst(files))
        QVERIFY2(writeMediaFixture(dir.filePath(name)), qPrintable(name));
    CBlock* first = w.add(kind);
    CBlock* second = w.add(kind);
    // The second block is current but the first one leads the selection. That tells the two roles
    // apart further down, where PDF pages go to the leading block.
    w.select({first, second}, second);
    const QString before = property >= 0 ? second->delegate()->getProperty(property) : QString();
    const bool several = files.size() > 1;
    // Two names become "frame1.png" "frame2.png", quotes included, while a single name is passed
    // bare.
    const QString picked = several ? QLatin1Char('"') + files.join(QStringLiteral("\" \"")) + QLatin1Char('"')
                                   : files.constFirst();
    answerNextModal([&dir, picked, several](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->fileMode(), several ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
        pickInFileDialog(dialog, dir.path(), picked);
    });
    QMetaObject::invokeMethod(w.panel.get(), qPrintable(QStringLiteral("on_%1_clicked").arg(button)));
    // Storing and converting go on after the slot has returned, so the signal is awaited, for up
    // to 30 seconds where an outside program has to run.
    QTRY_COMPARE_WITH_TIMEOUT(served.count(), 1, 30000);
    QCOMPARE(int(served.first().at(0).value<CEditorDataProcessor::QueriedFileType>()), type);
    // The request names the blocks in the order of the selection and not with the current one
    // first.
    QCOMPARE(served.first().at(1).toStringList(), (QStringList{first->path(), second->path()}));
    const QString cached = served.first().at(3).toString();
    QVERIFY(!cached.isEmpty());
    QCOMPARE(w.f.editor.stack.count(), 1);
    if (property >= 0) {
        QCOMPARE(first->delegate()->getProperty(property), cached);
        QCOMPARE(second->delegate()->getProperty(property), cached);
        // Several files share one property, with a line for each name, so two frames have to split
        // into two parts.
        QCOMPARE(cached.split(QLatin1Char('\n')).size(), files.size());
    } else {
        // One image per page, on the leading block of the request.
        QCOMPARE(first->processor()->mapModel()->count(), 2);
        QCOMPARE(second->processor()->mapModel()->count(), 0);
    }
    // The document holds bare names. Each has to exist in the cache folder, or the block would
    // point at nothing.
    for (const QString& name : cached.split(QLatin1Char('\n')))
        QVERIFY2(QFileInfo::exists(CAppPaths::cachePath() + name), qPrintable(name));
    w.f.editor.stack.undo();
    if (property >= 0)
        QCOMPARE(second->delegate()->getProperty(property), before);
    else
        QCOMPARE(first->processor()->mapModel()->count(), 0);
    w.f.editor.data = nullptr;
}

// The counterpart to chooseButtons(): there a file goes to the whole selection, while adding
// gallery items must reach the current block alone, even though another gallery leads the
// selection.
void tst_WidgetInspector::addSendsOnlyTheCurrentBlock()
{
    WidgetInspectorFixture& w = *m_fixture;
    CEditorDataProcessor processor(nullptr, nullptr);
    QObject::connect(&processor, &CEditorDataProcessor::execCommand, &processor,
                     [&w](CUndoCommand* command) { w.f.editor.execCommand(command); });
    w.f.editor.data = &processor;
    QTemporaryDir dir;
    for (const char* name : {"a.png", "b.png"}) {
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        QVERIFY(image.save(dir.filePath(QLatin1String(name))));
    }
    CBlock* other = w.add(CBlock::DelegateGallery);
    CBlock* gallery = w.add(CBlock::DelegateGallery);
    // The other gallery was selected first: it leads the selection.
    w.select({other, gallery}, gallery);
    answerNextModal([&dir](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFiles);
        pickInFileDialog(dialog, dir.path(), QStringLiteral("\"a.png\" \"b.png\""));
    });
    w.ui()->delegateGalleryAddItem->click();
    // Waits for both images. The step count that follows then shows that two files picked together
    // are undone together.
    QTRY_COMPARE_WITH_TIMEOUT(gallery->processor()->mapModel()->count(), 2, 30000);
    QCOMPARE(other->processor()->mapModel()->count(), 0);
    QCOMPARE(w.f.editor.stack.count(), 1);
    QCOMPARE(gallery->processor()->mapModel()->item(1).x, 0.5);
    w.f.editor.data = nullptr;
}

// The last column serves twice, as the number of undo steps and as the number of items in the
// gallery afterwards, because one accepted address adds one of each.
void tst_WidgetInspector::urlItem_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("steps");
    QTest::newRow("cancelled") << false << "https://example.org/a.png" << 0;
    QTest::newRow("empty") << true << "" << 0;
    QTest::newRow("given") << true << "https://example.org/a.png" << 1;
}

void tst_WidgetInspector::urlItem()
{
    QFETCH(bool, accept);
    QFETCH(QString, url);
    QFETCH(int, steps);
    WidgetInspectorFixture& w = *m_fixture;
    CBlock* gallery = w.add(CBlock::DelegateGallery);
    w.show(gallery);
    answerNextModal([accept, url](QWidget* modal) {
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("File URL"));
        // The text is entered in the cancelled case too, so that row shows that a rejected
        // dialog's text is dropped and not merely that the field was empty.
        dialog->setTextValue(url);
        accept ? dialog->accept() : dialog->reject();
    });
    w.ui()->delegateGalleryAddUrl->click();
    // Needs no waiting, as click() returns only after the dialog has been closed and its answer
    // dealt with.
    QCOMPARE(w.f.editor.stack.count(), steps);
    CGenericMapModel* points = gallery->processor()->mapModel();
    QCOMPARE(points->count(), steps);
    if (steps) {
        QCOMPARE(points->item(0).file, url);
        QCOMPARE(points->item(0).x, 0.5);
        QCOMPARE(points->item(0).y, 0.5);
    }
}

// Pins get the lowest free number as key. The first block has no background image and must refuse
// the pin without leaving a step; the second has one in property 0.
void tst_WidgetInspector::dioramaPinsTakeFreeKeys()
{
    WidgetInspectorFixture& w = *m_fixture;
    CBlock* bare = w.add(CBlock::DelegateDiorama);
    w.show(bare);
    w.ui()->delegateDioramaAddItem->click();
    QCOMPARE(w.f.editor.stack.count(), 0);

    CBlock* diorama = w.add(CBlock::DelegateDiorama);
    diorama->delegate()->setProperty(0, QStringLiteral("media/back.png"));
    w.show(diorama);
    for (int i = 0; i < 3; ++i)
        w.ui()->delegateDioramaAddItem->click();
    CGenericMapModel* points = diorama->processor()->mapModel();
    QCOMPARE(points->count(), 3);
    QStringList keys;
    for (int row = 0; row < 3; ++row)
        keys << points->item(row).key;
    QCOMPARE(keys, (QStringList{"1", "2", "3"}));
    // Two undos leave the pin with key "1". The next pin takes "2" again, so the number comes from
    // the pins that are present and not from a counter that keeps running.
    w.f.editor.stack.undo();
    w.f.editor.stack.undo();
    w.ui()->delegateDioramaAddItem->click();
    QCOMPARE(points->item(1).key, QStringLiteral("2"));
}

// A new pin stands where no pin stands yet, the first in the middle of the block, the others
// around it; a pin moved away frees its place.
void tst_WidgetInspector::dioramaPinsTakeFreePlaces()
{
    // Nine pins are placed one after the other and compared pair by pair, then the first is moved
    // away to see whether its place in the middle is given out again.
    WidgetInspectorFixture& w = *m_fixture;
    CBlock* diorama = w.add(CBlock::DelegateDiorama);
    diorama->delegate()->setProperty(0, QStringLiteral("media/back.png"));
    w.show(diorama);
    for (int i = 0; i < 9; ++i)
        w.ui()->delegateDioramaAddItem->click();
    CGenericMapModel* points = diorama->processor()->mapModel();
    QCOMPARE(points->count(), 9);
    const auto place = [points](int row) { return QPointF(points->item(row).x, points->item(row).y); };
    QCOMPARE(place(0), QPointF(0.5, 0.5));
    for (int a = 0; a < points->count(); ++a) {
        const QPointF at = place(a);
        QVERIFY2(at.x() > 0 && at.x() < 1 && at.y() > 0 && at.y() < 1, qPrintable(QString::number(a)));
        for (int b = a + 1; b < points->count(); ++b) {
            const QPointF apart = place(b) - at;
            // Two pins count as apart when they differ by at least 0.1 of the block along one
            // axis. Pins at (0.5, 0.5) and (0.65, 0.5) pass on x alone, though their y is the
            // same.
            QVERIFY2(qMax(qAbs(apart.x()), qAbs(apart.y())) >= 0.1, qPrintable(QStringLiteral("%1 %2").arg(a).arg(b)));
        }
    }
    // The tenth pin, row 9, must now take the middle that the first one left.
    points->moveItem(0, 0.1, 0.9);
    w.ui()->delegateDioramaAddItem->click();
    QCOMPARE(place(9), QPointF(0.5, 0.5));
}

// Selecting is not editing: a click on a row tells the delegate which item is current and leaves
// the stack empty. Removing is an edit, and several rows removed at once make one step.
void tst_WidgetInspector::mapClicksAndDeletes()
{
    WidgetInspectorFixture& w = *m_fixture;
    CBlock* gallery = w.add(CBlock::DelegateGallery);
    CGenericMapModel* points = gallery->processor()->mapModel();
    for (int i = 0; i < 4; ++i)
        points->addData(0.5, 0.5, QString(), QString(), QStringLiteral("media/%1.png").arg(i));
    w.show(gallery);
    CTableView* view = w.ui()->delegateGalleryMapView;
    QCOMPARE(view->model()->rowCount(), 4);

    emit view->clicked(view->model()->index(2, 3));
    QCOMPARE(gallery->delegate()->property("itemIndex").toInt(), 2);
    QCOMPARE(w.f.editor.stack.count(), 0);

    // The selection covers a single column; the Rows flag widens it to whole rows. Rows 0 to 2 go,
    // so one of the four points is left.
    view->selectionModel()->select(QItemSelection(view->model()->index(0, 3), view->model()->index(2, 3)),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    w.ui()->delegateGalleryRemoveItem->click();
    QCOMPARE(points->count(), 1);
    QCOMPARE(w.f.editor.stack.count(), 1);
    w.f.editor.stack.undo();
    QCOMPARE(points->count(), 4);

    w.ui()->delegateGalleryRemoveAll->click();
    QCOMPARE(points->count(), 0);
    // Still 1 after a second removal: pushing onto the stack after an undo discards the undone
    // step, and the new one takes its place.
    QCOMPARE(w.f.editor.stack.count(), 1);
}

// Showing a block again must not connect the panel to its model again. Five refreshes come before
// the first count and one more before the second, so a connection that piles up shows as a growing
// number and also as a total other than 2.
void tst_WidgetInspector::mapRefreshesJoinRowsMovedOnce()
{
    WidgetInspectorFixture& w = *m_fixture;
    CBlock* gallery = w.add(CBlock::DelegateGallery);
    CGenericMapModel* points = gallery->processor()->mapModel();
    for (int i = 0; i < 5; ++i)
        w.show(gallery);
    const int joined = RowsMovedReceivers::of(points);
    w.show(gallery);
    QCOMPARE(RowsMovedReceivers::of(points), joined);
    // The editor model and the panel: one connection each.
    QCOMPARE(joined, 2);
}

// The model is fetched once, from the diorama's view, and asked again after a custom block is
// shown. Its third column has to change its title with the kind of block: "scale" for one, "Key"
// for the other.
void tst_WidgetInspector::mapHeaders()
{
    WidgetInspectorFixture& w = *m_fixture;
    w.show(w.add(CBlock::DelegateDiorama));
    QAbstractItemModel* model = w.ui()->delegateDioramaMapView->model();
    QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("scale"));
    w.show(w.add(CBlock::DelegateCustom));
    QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Key"));
}

// For each layout, by its position in the list, some controls that must be offered and some that
// must not. The rows name samples and not the full set, so a control missing here is simply not
// checked.
void tst_WidgetInspector::tableVisibility_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");
    QTest::newRow("Path") << 0 << QStringList{"frameUserPath", "pushButtonTemplate_5", "delegateTableSelectedGroup"}
                          << QStringList{"pushButtonTemplate_1", "frameTableFields", "frameTableList"};
    // A list chooses its shown fields in "Database fields" too.
    QTest::newRow("List") << 1
                          << QStringList{"pushButtonTemplate_1", "frameTableList", "tableDelegateTemplates",
                                         "frameTableFields"}
                          << QStringList{"frameUserPath", "frameTablePhotoText"};
    QTest::newRow("Table") << 2 << QStringList{"frameTablePhotoText", "frameTableFields"}
                           << QStringList{"frameTableList", "delegateTableDelegateOrientation", "frameTableChat"};
    QTest::newRow("Chat") << 3 << QStringList{"frameTableChat", "frameTableFields"}
                          << QStringList{"frameTablePhotoText", "tableFillMode"};
    QTest::newRow("Photo Grid") << 4 << QStringList{"tableFillMode", "frameTableList", "delegateTableDelegateOrientation"}
                                << QStringList{"tableTextAlignment", "frameTableChat"};
    QTest::newRow("Text Grid") << 5 << QStringList{"frameTableItem", "frameTablePhotoText"}
                               << QStringList{"tableFillMode", "tableTextRatio"};
    QTest::newRow("Photo with Text Grid")
        << 6 << QStringList{"tableFillMode", "tableTextAlignment", "tableTextRatio", "tableTextRatioLabel"}
        << QStringList{"frameUserPath", "tableDelegateTemplates"};
    QTest::newRow("Column") << 7 << QStringList{"frameTableFields", "frameTablePhotoText"}
                            << QStringList{"frameTableList", "delegateTableDelegateOrientation"};
    QTest::newRow("Row") << 8 << QStringList{"frameTableFields"} << QStringList{"frameTableItem", "lineItem"};
    QTest::newRow("Flow") << 9 << QStringList{"delegateTableDelegateOrientation", "frameTableFields"}
                          << QStringList{"frameAutoRepaintIndex", "tableFillMode"};
}

void tst_WidgetInspector::tableVisibility()
{
    QFETCH(int, layout);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    WidgetInspectorFixture& w = *m_fixture;
    w.panel->show();
    w.show(w.add(CBlock::DelegateTable));
    w.ui()->delegateTableLayoutType->setCurrentIndex(layout);
    // isHidden() tells whether the control itself has been hidden. isVisible() would also depend
    // on its parents and on which page is in front, and could fail for reasons that have nothing
    // to do with the layout.
    for (const QString& name : shown)
        QVERIFY2(!w.panel->findChild<QWidget*>(name)->isHidden(), qPrintable(name));
    for (const QString& name : hidden)
        QVERIFY2(w.panel->findChild<QWidget*>(name)->isHidden(), qPrintable(name));
}

// The stored text may separate field names by commas or by line breaks. Layouts such as the chat
// have a fixed set of roles: two names fill the first two of seven, and the other five show the
// marker that asks for a choice. A list or table without names gets one row that stands for every
// field.
void tst_WidgetInspector::tableFields_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<QString>("fields");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("bound");
    const QString select = QStringLiteral("<SELECT FIELD>");
    QTest::newRow("Table without fields shows every field") << 2 << QString() << QStringList{""}
                                                            << QStringList{"Every field"};
    QTest::newRow("List without fields shows every field") << 1 << QString() << QStringList{""}
                                                           << QStringList{"Every field"};
    QTest::newRow("List with two, one a line") << 1 << "name\nalpha_2" << QStringList{"item 1", "item 2"}
                                               << QStringList{"name", "alpha_2"};
    QTest::newRow("Table with three") << 2 << "a,b,c" << QStringList{"item 1", "item 2", "item 3"}
                                      << QStringList{"a", "b", "c"};
    QTest::newRow("Chat with two") << 3 << "msg,date"
                                   << QStringList{"Message", "Date", "User name", "User id", "User photo",
                                                  "Media url", "Media thumb url"}
                                   << QStringList{"msg", "date", select, select, select, select, select};
    QTest::newRow("Photo with Text Grid") << 6 << "p" << QStringList{"Photo url", "Text"} << QStringList{"p", select};
}

void tst_WidgetInspector::tableFields()
{
    QFETCH(int, layout);
    QFETCH(QString, fields);
    QFETCH(QStringList, names);
    QFETCH(QStringList, bound);
    WidgetInspectorFixture& w = *m_fixture;
    CBlock* table = w.add(CBlock::DelegateTable);
    table->setDbFieldName(fields);
    // The layout is written before the block is shown, so the field table is built from the stored
    // state and not by a change in the panel.
    table->delegate()->setProperty(8, QString::number(layout));
    w.show(table);
    QTableWidget* view = w.ui()->tableItemFields;
    QCOMPARE(view->rowCount(), names.size());
    for (int row = 0; row < names.size(); ++row) {
        QCOMPARE(view->item(row, 0)->text(), QString::number(row + 1));
        QCOMPARE(view->item(row, 1)->text(), names.at(row));
        QCOMPARE(view->item(row, 2)->text(), bound.at(row));
        // The red background must go exactly with the marker: a chosen field in red is as much an
        // error as an open one without it.
        const bool red = view->item(row, 2)->background().color() == QColor(Qt::red);
        QCOMPARE(red, bound.at(row) == QLatin1String("<SELECT FIELD>"));
    }
    QCOMPARE(w.f.editor.stack.count(), 0);
}

// Each pair gives a property number and the value it must have once the template is applied:
// "77=0.25" means that property 77 holds 0.25.
void tst_WidgetInspector::tableTemplates_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("layout");
    QTest::addColumn<QStringList>("expected"); // control=value pairs of the block after the template
    // Orientation: list position 0 stores 1 (horizontal), position 1 stores 2 (vertical).
    QTest::newRow("1") << 1 << 1 << QStringList{"19=1", "20=3", "9=1"};
    QTest::newRow("2") << 2 << 1 << QStringList{"19=3", "20=1", "9=2"};
    QTest::newRow("3") << 3 << 1 << QStringList{"19=3", "20=3", "9=1"};
    QTest::newRow("4") << 4 << 1 << QStringList{"19=3", "20=3", "9=2"};
    QTest::newRow("5") << 5 << 0 << QStringList{"77=0.25", "80=1", "81=0.5"};
    QTest::newRow("6") << 6 << 0 << QStringList{"82=0.25", "76=0.5", "9=2"};
    QTest::newRow("7") << 7 << 0
                       << QStringList{"22=0.75", "23=0.8", "76=-0.3", "80=1.6", "87=1", "88=0.75", "92=1", "97=3",
                                      "81=0.5"};
    QTest::newRow("8") << 8 << 0
                       << QStringList{"22=0.8", "23=0.75", "81=-0.3", "85=1.6", "86=0", "91=0", "96=2", "76=0.5"};
}

// Applies a template to two selected tables and checks four things: the values on both, one step
// for the whole change, a complete return on undo, and no new step when it is applied a second
// time.
void tst_WidgetInspector::tableTemplates()
{
    QFETCH(int, number);
    QFETCH(int, layout);
    QFETCH(QStringList, expected);
    WidgetInspectorFixture& w = *m_fixture;
    CBlock* table = w.add(CBlock::DelegateTable);
    CBlock* second = w.add(CBlock::DelegateTable);
    // Properties 116 and 101 start from values that differ from what the template leaves behind,
    // "true" and 45 against "false" and 0, so the checks below would notice if it did not reset
    // them.
    for (CBlock* block : {table, second}) {
        block->delegate()->setProperty(8, QString::number(layout));
        block->delegate()->setProperty(116, QStringLiteral("true"));
        block->delegate()->setProperty(101, QStringLiteral("45"));
    }
    w.select({table, second}, table);
    QCOMPARE(w.f.editor.stack.count(), 0);
    QStringList before;
    // Keeps every property and not just the expected ones, so that undo is also held to the
    // properties which the template changes without being listed in the row.
    for (int i = 0; i < table->delegate()->propertiesCount(); ++i)
        before << table->delegate()->getProperty(i);

    QMetaObject::invokeMethod(w.panel.get(), qPrintable(QStringLiteral("on_pushButtonTemplate_%1_clicked").arg(number)));
    QCOMPARE(w.f.editor.stack.count(), 1);
    for (const QString& pair : expected) {
        // The pair is split at the equals sign: "76=-0.3" gives property 76 and the value -0.3.
        // Values are compared as numbers, so their text form does not matter.
        const int index = pair.section('=', 0, 0).toInt();
        const double value = pair.section('=', 1).toDouble();
        QCOMPARE(table->delegate()->getProperty(index).toDouble(), value);
        QCOMPARE(second->delegate()->getProperty(index).toDouble(), value);
    }
    QCOMPARE(table->delegate()->getProperty(8).toInt(), layout);
    QCOMPARE(table->delegate()->getProperty(116), QStringLiteral("false"));
    QCOMPARE(table->delegate()->getProperty(101).toDouble(), 0.0);
    // Fixed size is off now: rows and columns are editable, width and height are not.
    QVERIFY(w.ui()->delegateTableDelegateRows->isEnabled());
    QVERIFY(!w.ui()->delegateTableDelegateWidth->isEnabled());

    w.f.editor.stack.undo();
    for (int i = 0; i < table->delegate()->propertiesCount(); ++i)
        QCOMPARE(table->delegate()->getProperty(i), before.at(i));
    // Applying it again changes only what differs: nothing.
    w.f.editor.stack.redo();
    QMetaObject::invokeMethod(w.panel.get(), qPrintable(QStringLiteral("on_pushButtonTemplate_%1_clicked").arg(number)));
    QCOMPARE(w.f.editor.stack.count(), 1);
}

// The list mixes page headers with groups. Here position 0 is "No group selected", 1 the first
// page, 2 its group, 3 the second page and 4 its group. Both groups are called "Cards", so the
// right one can be found by its id but not by its title.
void tst_WidgetInspector::tableGroups()
{
    WidgetInspectorFixture& w = *m_fixture;
    BindingFixture& f = w.f;
    f.page->setTitle(QStringLiteral("First"));
    f.group->setTitle(QStringLiteral("Cards"));
    // The title begins with spaces so that the page's header looks like an indented group entry.
    // Telling headers from groups by their text would fail on it.
    auto* second = new CPage(QStringLiteral("    x"));
    f.project->magazine()->insertChild(second, -1);
    auto* secondGroup = new CBlockGroup(second);
    secondGroup->setTitle(QStringLiteral("Cards"));
    CBlock* table = w.add(CBlock::DelegateTable);
    table->delegate()->setProperty(10, QString::number(secondGroup->id()));
    // No group has this id, so the list for the active group has to fall back to position 0, and
    // that without writing the fallback into the document.
    table->delegate()->setProperty(11, QStringLiteral("987654"));
    w.show(table);
    QComboBox* box = w.ui()->delegateTableSelectedGroup;
    QCOMPARE(box->count(), 5);
    QCOMPARE(box->itemText(0), QStringLiteral("No group selected"));
    QCOMPARE(box->itemText(3), QStringLiteral("    x"));
    QCOMPARE(box->currentIndex(), 4);
    QCOMPARE(w.ui()->delegateTableSelectedGroupActive->currentIndex(), 0);
    QCOMPARE(f.editor.stack.count(), 0);

    // A click on the second page's header (titled like a group) selects that page's group.
    box->setCurrentIndex(0);
    // Choosing a header moves on to the group below it, from 3 to 4 and later from 1 to 2. The
    // property stores the group's id and not the position, so it survives a change in the order of
    // pages.
    box->setCurrentIndex(3);
    QCOMPARE(box->currentIndex(), 4);
    QCOMPARE(table->delegate()->getProperty(10).toUInt(), secondGroup->id());
    box->setCurrentIndex(1);
    QCOMPARE(box->currentIndex(), 2);
    QCOMPARE(table->delegate()->getProperty(10).toUInt(), f.group->id());
}

// The button does not change the block itself; it asks the editor to apply the path. The list must
// hold this table's id once, so a handler connected twice would be noticed.
void tst_WidgetInspector::tableApplyPath()
{
    WidgetInspectorFixture& w = *m_fixture;
    CBlock* table = w.add(CBlock::DelegateTable);
    w.show(table);
    w.ui()->delegateTablePathActivate->click();
    QCOMPARE(w.f.editor.appliedTablePaths, QList<unsigned int>{table->id()});
}

void tst_WidgetInspector::controlKinds_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");
    QTest::newRow("Dial") << 7 << "Dial"
                          << QStringList{"delegateControlsCurrentIndex", "sliderRangeFrame", "delegateControlsStepSize"}
                          << QStringList{"delegateControlsValue", "delegateControlsPlaceholderText",
                                         "delegateControlsLabel"};
    QTest::newRow("Message box") << 9 << "Message box"
                                 << QStringList{"delegateControlsLabel", "delegateControlsOkButton",
                                                "delegateControlsCancelButton"}
                                 << QStringList{"delegateControlsCurrentIndex", "delegateControlsCheckable"};
    QTest::newRow("Text field") << 3 << "Text field"
                                << QStringList{"delegateControlsValue", "delegateControlsInputValidator",
                                               "delegateControlsMaxTextLength"}
                                << QStringList{"sliderRangeFrame", "controlImageFrame"};
    QTest::newRow("Image button") << 5 << "Image button"
                                  << QStringList{"controlImageFrame", "controlSelectedImageFrame",
                                                 "delegateControlsCheckable"}
                                  << QStringList{"delegateControlsModel", "delegateControlsOrientation"};
}

// Choosing a kind of control has to rearrange the page and to announce the kind by its text.
void tst_WidgetInspector::controlKinds()
{
    QFETCH(int, position);
    QFETCH(QString, text);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    WidgetInspectorFixture& w = *m_fixture;
    w.show(w.add(CBlock::DelegateControls));
    // The spy is created after the block is shown, so that signals from filling the page are not
    // counted with the one the choice must send.
    QSignalSpy kinds(w.panel.get(), &CInspectorWidget::controlType);
    w.ui()->delegateControlsControlsType->setCurrentIndex(position);
    QCOMPARE(kinds.count(), 1);
    QCOMPARE(kinds.first().first().toString(), text);
    for (const QString& name : shown)
        QVERIFY2(!w.panel->findChild<QWidget*>(name)->isHidden(), qPrintable(name));
    for (const QString& name : hidden)
        QVERIFY2(w.panel->findChild<QWidget*>(name)->isHidden(), qPrintable(name));
}

void tst_WidgetInspector::chartTypes_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");
    QTest::newRow("Line chart") << 0 << QStringList{"delegateChartsLineWidth", "delegateChartsXAxis"}
                                << QStringList{"delegateChartsHoleSize"};
    QTest::newRow("Scatter chart") << 2 << QStringList{"delegateChartsXGrid"}
                                   << QStringList{"delegateChartsLineWidth", "delegateChartsAngle"};
    QTest::newRow("Pie chart") << 3 << QStringList{"delegateChartsHoleSize", "delegateChartsAngle"}
                               << QStringList{"delegateChartsXAxis", "delegateChartsYGrid", "delegateChartsLabelsSize",
                                              "delegateChartsLineWidth"};
}

void tst_WidgetInspector::chartTypes()
{
    QFETCH(int, position);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    WidgetInspectorFixture& w = *m_fixture;
    w.show(w.add(CBlock::DelegateCharts));
    // The slot is called directly, as setting the list to a position it already has would emit
    // nothing. The chart keeps its type, so the test concerns the visibility of the controls
    // alone.
    w.panel->whenDelegateChartsTypeChanged(position);
    for (const QString& name : shown)
        QVERIFY2(!w.panel->findChild<QWidget*>(name)->isHidden(), qPrintable(name));
    for (const QString& name : hidden)
        QVERIFY2(w.panel->findChild<QWidget*>(name)->isHidden(), qPrintable(name));
}

// Names and colours typed into the series table go straight into the chart's model, past the undo
// stack. The model begins with fewer colours than series, so writing the third has to make the
// list longer first.
void tst_WidgetInspector::seriesEditsAreDirect()
{
    WidgetInspectorFixture& w = *m_fixture;
    CBlock* chart = w.add(CBlock::DelegateCharts);
    CChartModel* model = chart->processor()->chartModel();
    model->setColors({QStringLiteral("#ff0000")}); // one colour for three series
    w.show(chart);
    QTableWidget* table = w.ui()->delegateChartsLineName;
    QCOMPARE(table->rowCount(), model->rowCount());
    QVERIFY(model->rowCount() >= 3);

    table->item(2, 0)->setText(QStringLiteral("Third"));
    QCOMPARE(model->data(2, 0), QStringLiteral("Third"));
    table->setCurrentCell(2, 0);
    // The colour control is set and its signal sent by hand, which stands for the user's choice.
    // The colour belongs to the row that is current in the table, so the cell has to be selected
    // before.
    w.ui()->delegateChartsLineColor->setColor(QStringLiteral("#00ff00"));
    emit w.ui()->delegateChartsLineColor->colorChanged(QStringLiteral("#00ff00"));
    QCOMPARE(model->colors().value(2), QStringLiteral("#00ff00"));
    // The list had one colour and the third was set, so the place between is filled with an empty
    // text. The second series must not take over the colour meant for the third.
    QCOMPARE(model->colors().value(1), QString());
    QCOMPARE(w.f.editor.stack.count(), 0);
}

// A chart bound to a database draws the database's rows, so its series table shows those,
// read-only, under a note that names the database and opens the SQL designer; a chart without
// one edits its own stored series as before.
void tst_WidgetInspector::boundChartShowsItsDatabase_data()
{
    QTest::addColumn<QString>("database");
    QTest::newRow("bound: the database's rows, read-only") << "chart.sqlite";
    QTest::newRow("not bound: the chart's own series, edited") << "";
}

void tst_WidgetInspector::boundChartShowsItsDatabase()
{
    QFETCH(QString, database);
    const QString file = CAppPaths::databasesPath() + QStringLiteral("chart.sqlite");
    QString error;
    // The file is written for the unbound row as well, so a chart without a database has rows
    // within reach that it must not show.
    QVERIFY2(CDataTableWriter::writeFile(file, {"series", "Q1", "Q2", "Q3", "Q4"}, {"Q1", "Q2", "Q3", "Q4"},
                                         {{"Series 1", 5, 7, 5, 9}, {"Series 2", 3, 5, 8, 6}}, &error),
             qPrintable(error));
    // Runs on every way out, including a failed check. The connections are removed before the
    // file, because an open connection could keep hold of it.
    const auto removeFile = qScopeGuard([&file] {
        QSqlDatabase::removeDatabase(CSqlActionsProcessor::connectionName(QStringLiteral("chart.sqlite")));
        QSqlDatabase::removeDatabase(CSqlActionsProcessor::readOnlyConnectionName(QStringLiteral("chart.sqlite")));
        QFile::remove(file);
    });
    WidgetInspectorFixture& w = *m_fixture;
    CBlock* chart = w.add(CBlock::DelegateCharts);
    CChartModel* stored = chart->processor()->chartModel();
    const QString storedText = stored->toText();
    // A bound chart needs both the source type and the database's name. The unbound row sets the
    // type to none along with an empty name.
    chart->setDataSourceType(database.isEmpty() ? CBlock::DataSourceNone : CBlock::DataSourceSql);
    chart->setDatabase(database);
    w.show(chart);
    QTableWidget* table = w.ui()->delegateChartsLineName;
    auto* note = w.panel->findChild<QWidget*>(QStringLiteral("delegateChartsDataSource"));
    QVERIFY(note);
    if (database.isEmpty()) {
        QVERIFY(note->isHidden());
        QCOMPARE(table->rowCount(), stored->rowCount());
        QCOMPARE(table->columnCount(), 1);
        QVERIFY(table->item(0, 0)->flags() & Qt::ItemIsEditable);
        table->item(0, 0)->setText(QStringLiteral("typed"));
        QCOMPARE(stored->data(0, 0), QStringLiteral("typed"));
        return;
    }
    // The rows may arrive after the block is shown, so they are awaited. The five columns are the
    // series name and the four quarters; item(1, 1) is the first quarter of "Series 2", which is
    // 3.
    QTRY_COMPARE(table->rowCount(), 2);
    QCOMPARE(table->columnCount(), 5);
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Series 1"));
    QCOMPARE(table->item(1, 1)->text(), QStringLiteral("3"));
    QCOMPARE(table->horizontalHeaderItem(2)->text(), QStringLiteral("Q2"));
    QVERIFY(!(table->item(0, 0)->flags() & Qt::ItemIsEditable));
    QVERIFY(!note->isHidden());
    QCOMPARE(w.panel->findChild<QLabel*>(QStringLiteral("delegateChartsDataSourceText"))->text(),
             QStringLiteral("The data comes from the database \"chart.sqlite\" and is edited in the SQL designer."));
    QSignalSpy designer(w.panel.get(), &CInspectorWidget::openDatabaseConnection);
    w.panel->findChild<QPushButton*>(QStringLiteral("delegateChartsOpenSqlDesigner"))->click();
    QCOMPARE(designer.count(), 1);
    // What is shown is not the chart's to keep.
    table->item(0, 0)->setText(QStringLiteral("typed"));
    // Setting the text from code gets past the read-only flag, which stops only the user. Even
    // then the change must not reach the chart's stored series.
    QCOMPARE(stored->toText(), storedText);
    // Unbound again, the table edits the chart's own series.
    chart->setDataSourceType(CBlock::DataSourceNone);
    // The block is not shown again here: the panel has to notice the new source type by itself and
    // go back to the editable series.
    QTRY_VERIFY(note->isHidden());
    QCOMPARE(table->rowCount(), stored->rowCount());
    QCOMPARE(table->columnCount(), 1);
}

// "Select fields" under "Database fields" of a list connected to a database offers its columns;
// the ticked ones are what the list shows, in one undo step. Without a database it connects one.
void tst_WidgetInspector::tableFieldsAreChosen()
{
    const QString file = CAppPaths::databasesPath() + QStringLiteral("countries.sqlite");
    QString error;
    QVERIFY2(CDataTableWriter::writeFile(file, {"alpha_2", "name", "numeric"}, {},
                                         {{"AF", "Afghanistan", "004"}, {"AO", "Angola", "024"}}, &error),
             qPrintable(error));
    const auto removeFile = qScopeGuard([&file] {
        QSqlDatabase::removeDatabase(CSqlActionsProcessor::connectionName(QStringLiteral("countries.sqlite")));
        QSqlDatabase::removeDatabase(CSqlActionsProcessor::readOnlyConnectionName(QStringLiteral("countries.sqlite")));
        QFile::remove(file);
    });
    WidgetInspectorFixture& w = *m_fixture;
    CBlock* table = w.add(CBlock::DelegateTable);
    // Sets the list layout, the one for which "Select fields" is tried here.
    table->delegate()->setProperty(8, QStringLiteral("1"));
    w.show(table);
    QSignalSpy connectOne(w.panel.get(), &CInspectorWidget::openDatabaseConnection);
    auto* select = w.panel->findChild<QPushButton*>(QStringLiteral("pushButtonTableFields"));
    QVERIFY(select && select->isVisibleTo(w.panel.get()));
    QCOMPARE(w.ui()->tableItemFields->item(0, 2)->text(), QStringLiteral("Every field"));
    // Without a database there are no columns to offer, so the button asks for a connection
    // instead of opening its dialog. The second click, with a database set, must not raise this
    // count.
    select->click();
    QCOMPARE(connectOne.count(), 1);

    table->setDataSourceType(CBlock::DataSourceSql);
    table->setDatabase(QStringLiteral("countries.sqlite"));
    w.show(table);
    QStringList offered;
    QTimer answer;
    // Looks for the dialog by its list "listFields" and lets other modal widgets pass. The click
    // below returns once the dialog is accepted, after which the timer is stopped.
    connect(&answer, &QTimer::timeout, this, [&offered] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        auto* list = dialog ? dialog->findChild<QListWidget*>(QStringLiteral("listFields")) : nullptr;
        if (!list)
            return;
        for (int row = 0; row < list->count(); ++row)
            offered << list->item(row)->text();
        // Ticks the third column before the second. The stored text is still "name,numeric", so
        // the order follows the columns and not the order of ticking.
        list->item(2)->setCheckState(Qt::Checked);
        list->item(1)->setCheckState(Qt::Checked);
        dialog->accept();
    });
    answer.start(20);
    select->click();
    answer.stop();
    QCOMPARE(connectOne.count(), 1);
    QCOMPARE(offered, (QStringList{"alpha_2", "name", "numeric"}));
    QCOMPARE(w.f.editor.stack.count(), 1);
    QCOMPARE(table->dbFieldName(), QStringLiteral("name,numeric"));
    QCOMPARE(w.ui()->tableItemFields->rowCount(), 2);
    QCOMPARE(w.ui()->tableItemFields->item(1, 2)->text(), QStringLiteral("numeric"));
    w.f.editor.stack.undo();
    QCOMPARE(table->dbFieldName(), QString());
}

// Selecting a series loads its colour into the colour control. That must not write the colour
// back, or the leading "80", the alpha part in Qt's #AARRGGBB form, could be lost without an edit.
// Both selecting the row and leaving it are checked.
void tst_WidgetInspector::seriesColourKeepsAlpha()
{
    WidgetInspectorFixture& w = *m_fixture;
    CBlock* chart = w.add(CBlock::DelegateCharts);
    CChartModel* model = chart->processor()->chartModel();
    model->setColors({QStringLiteral("#80ff0000"), QStringLiteral("#0000ff")});
    w.show(chart);
    w.ui()->delegateChartsLineName->setCurrentCell(0, 0);
    QCOMPARE(model->colors().value(0), QStringLiteral("#80ff0000"));
    w.ui()->delegateChartsLineName->setCurrentCell(1, 0);
    QCOMPARE(model->colors().value(0), QStringLiteral("#80ff0000"));
}

// Changing the chart's type also replaces its series. The name typed beforehand went into the
// model without a step of its own, so the step for the type has to bring back the series as they
// stood just before it.
void tst_WidgetInspector::chartTypeUndoRestoresSeries()
{
    WidgetInspectorFixture& w = *m_fixture;
    CBlock* chart = w.add(CBlock::DelegateCharts);
    CChartModel* model = chart->processor()->chartModel();
    w.show(chart);
    w.ui()->delegateChartsLineName->item(0, 0)->setText(QStringLiteral("Author's"));
    const QString authored = model->toText();
    w.ui()->delegateChartsType->setCurrentIndex(3);
    QCOMPARE(w.f.editor.stack.count(), 1);
    QVERIFY(model->toText() != authored);
    w.f.editor.stack.undo();
    QCOMPARE(model->toText(), authored);
    QCOMPARE(w.ui()->delegateChartsLineName->item(0, 0)->text(), QStringLiteral("Author's"));
}

// The recorder's lists show what the block stores, by value and not by position, and write
// straight to the block without an undo step.
void tst_WidgetInspector::recorderBoxesShowTheBlock()
{
    WidgetInspectorFixture& w = *m_fixture;
    CBlock* first = w.add(CBlock::DelegateRecord);
    CBlock* second = w.add(CBlock::DelegateRecord);
    second->delegate()->setProperty(second->delegate()->propertyIndex(QStringLiteral("sampleRate")),
                                    QStringLiteral("22050"));
    second->delegate()->setProperty(second->delegate()->propertyIndex(QStringLiteral("channels")), QStringLiteral("2"));
    w.show(second);
    QCOMPARE(w.ui()->delegateRecordSampleRate->currentData().toInt(), 22050);
    QCOMPARE(w.ui()->delegateRecordSampleRate->currentText(), QStringLiteral("22050"));
    QCOMPARE(w.ui()->delegateRecordChannels->currentData().toInt(), 2);

    // Going back to a block with untouched settings has to move the list to its first entry and
    // not leave the 22050 of the block shown before.
    w.show(first);
    QCOMPARE(w.ui()->delegateRecordSampleRate->currentIndex(), 0);
    w.ui()->delegateRecordChannels->setCurrentIndex(w.ui()->delegateRecordChannels->findData(4));
    auto* recorder = first->delegate();
    QCOMPARE(recorder->property("channels").toInt(), 4);
    QCOMPARE(w.f.editor.stack.count(), 0);
    w.ui()->delegateRecordChannels->setCurrentIndex(0);
    // The first entry stands for "no choice" and writes -1 for the channels. The sample rate and
    // the file container were not touched, so they still hold their own unset values, 0 and an
    // empty text.
    QCOMPARE(recorder->property("channels").toInt(), -1);
    QCOMPARE(recorder->property("sampleRate").toInt(), 0);
    QCOMPARE(recorder->property("fileContainer").toString(), QString());

    // A change from elsewhere shows; the reset's lists show "Default" without writing.
    recorder->setProperty("channels", 2);
    QCOMPARE(w.ui()->delegateRecordChannels->currentData().toInt(), 2);
    w.panel->setDefaultRecordDelegate();
    QCOMPARE(w.ui()->delegateRecordChannels->currentIndex(), 0);
    // Resetting the lists moves them to the first entry while the block keeps its 2 channels. If
    // the reset wrote through the lists, preparing the page would wipe the settings of the block.
    QCOMPARE(recorder->property("channels").toInt(), 2);
}

void tst_WidgetInspector::cameraChoiceChangesOnlyCameras()
{
    WidgetInspectorFixture& w = *m_fixture;
    QComboBox* box = w.ui()->delegateCameraDevice;
    {
        // Filling a list changes its current entry and emits signals. They are held back so the
        // panel does not take them for a choice. The fixed entries also make the test independent
        // of the cameras on the machine.
        const QSignalBlocker blocker(box);
        box->clear();
        box->addItem(QStringLiteral("Front"), QStringLiteral("/dev/video0"));
        box->addItem(QStringLiteral("Back"), QStringLiteral("/dev/video1"));
    }
    CBlock* camera = w.add(CBlock::DelegateCamera);
    CBlock* recorderA = w.add(CBlock::DelegateRecord);
    CBlock* recorderB = w.add(CBlock::DelegateRecord);
    camera->delegate()->setProperty(1, QStringLiteral("/dev/video1"));
    // The camera stands between two recorders in the selection. Both kinds have a property number
    // 1 with a different use, so writing the camera's path to the whole selection would damage the
    // recorders.
    w.select({recorderA, camera, recorderB}, camera);
    QCOMPARE(box->currentIndex(), 1);
    QCOMPARE(w.f.editor.stack.count(), 0);
    const QString recorderValues = recorderA->delegate()->getProperty(1);

    box->setCurrentIndex(0);
    QCOMPARE(w.f.editor.stack.count(), 1);
    QCOMPARE(camera->delegate()->getProperty(1), QStringLiteral("/dev/video0"));
    QCOMPARE(recorderA->delegate()->getProperty(1), recorderValues);

    CBlock* unknown = w.add(CBlock::DelegateCamera);
    unknown->delegate()->setProperty(1, QStringLiteral("/dev/video9"));
    w.show(unknown);
    // A stored device that this machine does not have shows as no choice at all. The step count
    // stays at 1, so opening a document elsewhere does not replace its camera.
    QCOMPARE(box->currentIndex(), -1);
    QCOMPARE(w.f.editor.stack.count(), 1);
}

// Calls the handlers directly, without a block on show, and looks at what they enable or reveal.
void tst_WidgetInspector::switches()
{
    WidgetInspectorFixture& w = *m_fixture;
    w.panel->on_delegateComponentEditable_toggled(false);
    QVERIFY(!w.ui()->delegateCustomAddItem->isEnabled());
    w.panel->on_delegateComponentEditable_toggled(true);
    QVERIFY(w.ui()->delegateCustomRemoveAll->isEnabled());
    w.panel->on_calendarFixedInterval_toggled(true);
    QVERIFY(w.ui()->delegateCalendarStartedDate->isEnabled());
    QVERIFY(!w.ui()->frameCalendarInterval->isEnabled());
    w.panel->whenSelectedDateTypeChanged(2);
    QVERIFY(!w.ui()->delegateInitialDate->isHidden());
    w.panel->whenSelectedDateTypeChanged(1);
    QVERIFY(w.ui()->delegateInitialDate->isHidden());
    w.panel->on_delegateGalleryStyle_currentIndexChanged(3);
    QVERIFY(!w.ui()->frameGalleryBookSettings->isHidden());
    QVERIFY(w.ui()->frameGallerySliderSettings->isHidden());
    w.panel->on_delegateGalleryStyle_currentIndexChanged(7);
    QVERIFY(!w.ui()->frameGallerySliderSettings->isHidden());

    CBlock* component = w.add(CBlock::DelegateCustom);
    w.show(component);
    // The buttons were last switched on above. Showing a component must switch them off again, so
    // editing has to be turned on anew for the block.
    QVERIFY(!w.ui()->delegateCustomAddItem->isEnabled());
}

// The kind of block matters for the header's button, which picks the page by kind; the other two
// buttons lead to a fixed page. A kind without a page of its own gets the root of the
// documentation, hence the empty path.
void tst_WidgetInspector::help_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("path");
    QTest::newRow("table templates") << "pushButtonInfoTableTemplates" << 0 << "widget/table.html";
    QTest::newRow("diorama mask") << "pushButtonInfoDioramaMask" << 0 << "widget/diorama.html#mask";
    QTest::newRow("header on a chart") << "pushButtonInfo" << 12 << "widget/chart.html";
    QTest::newRow("header on a form") << "pushButtonInfo" << 14 << "widget/form.html";
    QTest::newRow("header on a PDF viewer") << "pushButtonInfo" << 18 << "";
}

void tst_WidgetInspector::help()
{
    QFETCH(QString, button);
    QFETCH(int, kind);
    QFETCH(QString, path);
    // Set after the fixture was built in init(), so the domain has to be looked up later than
    // that. The value ends in a slash, which must not appear twice in the finished address. The
    // variable stays set for the rest of the process.
    qputenv("QUILLORA_DOCS_DOMAIN", "https://docs.example.org/");
    WidgetInspectorFixture& w = *m_fixture;
    w.show(w.add(kind));
    w.panel->findChild<QAbstractButton*>(button)->click();
    QCOMPARE(w.f.editor.helpUrls, QStringList{QStringLiteral("https://docs.example.org/api/") + path});
}

// The block takes half of a 1024 by 768 page, 512 by 384, centred in a 1200 by 900 container: x is
// (1200 - 512) / 2 = 344 and y is (900 - 384) / 2 = 258. The right edge 855 is 344 + 512 - 1, as
// QRect counts its corner points as inside. Scale 0.5 halves the size before centring; a pixel
// ratio of 2 doubles the finished rectangle.
void tst_WidgetInspector::snapshotCrop_data()
{
    QTest::addColumn<QSize>("container");
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QRect>("crop");
    QTest::newRow("half a page at scale 1") << QSize(1200, 900) << 1.0 << 1.0
                                            << QRect(QPoint(344, 258), QPoint(855, 641));
    QTest::newRow("scale 0.5") << QSize(1200, 900) << 0.5 << 1.0 << QRect(472, 354, 256, 192);
    QTest::newRow("device pixel ratio 2") << QSize(1200, 900) << 1.0 << 2.0 << QRect(688, 516, 1024, 768);
}

void tst_WidgetInspector::snapshotCrop()
{
    QFETCH(QSize, container);
    QFETCH(double, scale);
    QFETCH(double, ratio);
    QFETCH(QRect, crop);
    QCOMPARE(CInspectorWidget::snapshotCrop(container, scale, QSize(1024, 768), QSizeF(0.5, 0.5), ratio), crop);
}

// Takes a web block through its archive folder: a cancelled choice, the same folder chosen twice,
// a folder that must be refused, and opening files from the tree.
void tst_WidgetInspector::archives()
{
    WidgetInspectorFixture& w = *m_fixture;
    QTemporaryDir source;
    QDir(source.path()).mkpath(QStringLiteral("css"));
    QFile page(source.filePath(QStringLiteral("index.html")));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write("<html></html>");
    page.close();
    CBlock* web = w.add(CBlock::DelegateWeb);
    w.show(web);
    // Arms the answer for one folder dialog, so it has to be called again before each click. An
    // empty folder name stands for cancelling.
    const auto chooseFolder = [](const QString& folder) {
        answerNextModal([folder](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            if (folder.isEmpty()) {
                dialog->reject();
                return;
            }
            // With nothing typed, the dialog answers the folder it shows.
            dialog->setDirectory(folder);
            QMetaObject::invokeMethod(dialog, "accept");
        });
    };
    chooseFolder(QString());
    w.ui()->delegateWebArchive->click();
    QCOMPARE(web->delegate()->property("webArchive").toString(), QString());

    chooseFolder(source.path());
    w.ui()->delegateWebArchive->click();
    const QString first = web->delegate()->property("webArchive").toString();
    // The same folder is chosen again on purpose: each import gets a random name of 32 letters and
    // digits, so the second copy does not overwrite the first.
    chooseFolder(source.path());
    w.ui()->delegateWebArchive->click();
    const QString last = web->delegate()->property("webArchive").toString();
    const QRegularExpression name(QStringLiteral("^[A-Za-z0-9]{32}$"));
    QVERIFY2(name.match(first).hasMatch(), qPrintable(first));
    QVERIFY2(name.match(last).hasMatch(), qPrintable(last));
    QVERIFY(first != last);
    QVERIFY(QFileInfo::exists(CAppPaths::resolveInCache(first) + QStringLiteral("/index.html")));
    QVERIFY(QFileInfo(CAppPaths::resolveInCache(last) + QStringLiteral("/css")).isDir());
    // With an archive in place the file tree replaces the address field. Of the first two file
    // columns the name is kept and the second one is hidden.
    QVERIFY(w.ui()->delegateWebBlockValue->isHidden());
    QVERIFY(!w.ui()->delegateWebBlockTree->isHidden());
    QVERIFY(w.ui()->delegateWebBlockTree->isColumnHidden(1));
    QVERIFY(!w.ui()->delegateWebBlockTree->isColumnHidden(0));
    QCOMPARE(w.f.editor.stack.count(), 0);

    // A folder holding the cache would copy the archive into itself.
    const QStringList before = QDir(CAppPaths::cachePath()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    chooseFolder(QFileInfo(CAppPaths::cachePath()).absolutePath());
    w.ui()->delegateWebArchive->click();
    QCOMPARE(w.f.editor.warnings.size(), 1);
    QCOMPARE(QDir(CAppPaths::cachePath()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), before);
    QCOMPARE(web->delegate()->property("webArchive").toString(), last);

    // A file inside opens; a link out of the archive does not.
    QStringList opened;
    UrlRecorder recorder(&opened);
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
    const QString folder = CAppPaths::resolveInCache(last);
    // The link lies in the archive and leads to a folder that also has an index.html. The two
    // double clicks thus differ only in where the file really is, which the panel must find out by
    // following the link.
    QVERIFY(QFile::link(source.path(), folder + QStringLiteral("/outside")));
    QFileSystemModel* files = qobject_cast<QFileSystemModel*>(w.ui()->delegateWebBlockTree->model());
    QVERIFY(files);
    w.panel->on_delegateWebBlockTree_doubleClicked(files->index(folder + QStringLiteral("/index.html")));
    w.panel->on_delegateWebBlockTree_doubleClicked(files->index(folder + QStringLiteral("/outside/index.html")));
    // Qt keeps a bare pointer to the handler object, so it is taken out before the recorder goes
    // out of scope.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(opened, QStringList{QUrl::fromLocalFile(folder + QStringLiteral("/index.html")).toString()});
}

void tst_WidgetInspector::archiveNameStaysInCache()
{
    WidgetInspectorFixture& w = *m_fixture;
    CBlock* web = w.add(CBlock::DelegateWeb);
    // A name that would lead out of the cache is treated as no archive at all: the panel shows the
    // address field and not a file tree of some other folder.
    web->delegate()->setProperty("webArchive", QStringLiteral("../x"));
    w.show(web);
    QVERIFY(!w.ui()->delegateWebBlockValue->isHidden());
    QVERIFY(w.ui()->delegateWebBlockTree->isHidden());
}

// The picture is really written to the cache, so the stored name points at an existing file. The
// button to clear it has to follow the document: gone after the click, back after undo.
void tst_WidgetInspector::clearSnapshotAndUndo()
{
    WidgetInspectorFixture& w = *m_fixture;
    CBlock* web = w.add(CBlock::DelegateWeb);
    const QString picture = CAppPaths::cachePath() + QStringLiteral("snap.png");
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QVERIFY(image.save(picture));
    web->delegate()->setProperty(3, QStringLiteral("snap.png"));
    w.panel->show();
    w.show(web);
    QVERIFY(!w.ui()->delegateWebClearSnapshot->isHidden());
    w.ui()->delegateWebClearSnapshot->click();
    QVERIFY(w.ui()->delegateWebClearSnapshot->isHidden());
    w.f.editor.stack.undo();
    QVERIFY(!w.ui()->delegateWebClearSnapshot->isHidden());
    QFile::remove(picture);
}

// Under the web block's address the panel says what the block opens for it, when that is not the
// address as written, or why it opens nothing: for the block's stored address when it is shown,
// and as the author types.
void tst_WidgetInspector::webAddressSaysWhatOpens_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("note"); // empty: no note shown
    QTest::newRow("a name typed as in a browser") << "www.example.com/guide" << "Opens https://www.example.com/guide";
    QTest::newRow("a page on this computer") << "127.0.0.1:8765/page.html" << "Opens http://127.0.0.1:8765/page.html";
    QTest::newRow("an address as written") << "https://example.test/a" << "";
    QTest::newRow("another scheme") << "ftp://example.test/a"
                                    << "Only http and https addresses open in a web page block.";
    QTest::newRow("words") << "the museum guide" << "\"the museum guide\" is not a web address.";
    QTest::newRow("nothing yet") << "" << "";
}

// Each address is tried in two ways that must give the same note: stored in a block that is then
// shown, and typed into the field of another block.
void tst_WidgetInspector::webAddressSaysWhatOpens()
{
    QFETCH(QString, address);
    QFETCH(QString, note);
    WidgetInspectorFixture& w = *m_fixture;
    QLabel* shown = w.ui()->delegateWebAddressNote;
    CBlock* stored = w.add(CBlock::DelegateWeb);
    // The first block is given the address before it is shown, and the second a complete one that
    // needs no note. The switch between them therefore also shows that an old note is cleared.
    stored->delegate()->setProperty("webUrl", address);
    CBlock* typed = w.add(CBlock::DelegateWeb);
    typed->delegate()->setProperty("webUrl", QStringLiteral("https://example.test/before"));
    // isVisible() is false while the window itself is not shown, so the note could not be checked
    // without this.
    w.panel->show();

    w.show(stored);
    QCOMPARE(shown->text(), note);
    QCOMPARE(shown->isVisible(), !note.isEmpty());

    w.show(typed);
    QVERIFY(!shown->isVisible());
    QPlainTextEdit* field = w.ui()->delegateWebBlockValue;
    field->setFocus();
    field->selectAll();
    // The field is emptied with a key and then filled key by key, as an author would do it. For
    // the empty address the deletion alone has to lead to the right state.
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, address);
    QCOMPARE(shown->text(), note);
    QCOMPARE(shown->isVisible(), !note.isEmpty());
}

void tst_WidgetInspector::snapshotSurvivesTheBlockGoing_data()
{
    QTest::addColumn<bool>("deleteBlock");
    QTest::newRow("block deleted during the wait") << true;
    QTest::newRow("no live view to grab") << false;
}

// A snapshot waits before it grabs the view, and the block can go away in that time. In both rows
// the panel must end its busy state, restore what it changed and leave no undo step.
void tst_WidgetInspector::snapshotSurvivesTheBlockGoing()
{
    QFETCH(bool, deleteBlock);
    WidgetInspectorFixture& w = *m_fixture;
    w.f.editor.magazineObject = w.f.project->magazine();
    CStyleMagazine* style = w.f.project->magazine()->styleMagazine();
    style->setBlockResizeDuration(250);
    CBlock* web = w.add(CBlock::DelegateWeb);
    w.show(web);
    // Turns null when the block is deleted, so it can be asked afterwards whether the block still
    // exists; the plain pointer could not tell.
    QPointer<CBlock> watched(web);
    if (deleteBlock)
        QTimer::singleShot(200, web, [web] { delete web; });
    // A value that no duration has here: if the sampling timer did not fire during the wait, the
    // check for 0 fails and does not pass by chance.
    int durationDuringWait = -1;
    // Taken at 100 ms, before the deletion at 200 ms. The resize duration has to be 0 during the
    // wait and 250 again at the end, whether or not the block is still there.
    QTimer::singleShot(100, style, [&durationDuringWait, style] { durationDuringWait = style->blockResizeDuration(); });
    w.ui()->delegateWebCreateSnapshot->click();
    // The list is compared as a whole: one start, one end, and no third call.
    QTRY_COMPARE(w.f.editor.busyCalls, (QList<bool>{true, false}));
    QCOMPARE(bool(watched), !deleteBlock);
    QCOMPARE(durationDuringWait, 0);
    QCOMPARE(style->blockResizeDuration(), 250);
    if (watched)
        QVERIFY(!watched->snapshotMode());
    QCOMPARE(w.f.editor.stack.count(), 0);
    // In the first row this pointer would still name the deleted block, and the fixture lives on
    // until cleanup(). Both pointers set for this test are therefore cleared.
    w.f.editor.current = nullptr;
    w.f.editor.magazineObject = nullptr;
}

// Creates the QApplication that widgets need and runs the private slots as tests. The .moc file is
// included below because classes with Q_OBJECT are declared in this source file and not in a
// header.
QTEST_MAIN(tst_WidgetInspector)
#include "tst_widgetinspector.moc"

/*
 * Exercises the main editor window as a whole: stored settings, menus and shortcuts, the undo road
 * for commands, scripting suspension, warnings, the content tree, help addresses and teardown. One
 * editor lives in m_editor; newEditor() replaces it with one built on chosen settings, and
 * cleanup() empties its undo stack after every test function or data row. Commands are observed
 * through a log that they write to when they are redone or undone, and modal boxes through a timer
 * that closes them. Qt Test runs the slots in declaration order, and viewerAndTeardown() must stay
 * last because it destroys the editor.
 */
#include "CContentController.h"
#include "CBlock.h"
#include "CBlockGroup.h"
#include "CEditor.h"
#include "CEditorContentModel.h"
#include "CPage.h"
#include "CEditorUtils.h"
#include "CMagazine.h"
#include "CPointersModel.h"
#include "CProject.h"
#include "CEditorProperties.h"
#include "CScriptEngine.h"
#include "CUndoCommand.h"
#include "IModuleObject.h"
#include "IModuleWidget.h"

#include <QLoggingCategory>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <QMessageBox>
#include <QMouseEvent>
#include <QQuickView>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QUndoStack>
#include <QUndoView>
#include <QtTest>

#include <memory>

#ifdef Q_OS_LINUX
#include <sys/inotify.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_LINUX
// Counts the writes of one file: QSettings links a finished temporary file in its place (a new
// name when the file was missing, a rename over it otherwise). Opening it for writing to check
// that it can be written is not a write.
class FileWriteCounter
{
public:
    // The directory is watched, not the file, because the file is replaced and a watch on the old
    // one would not see its successor. Events from a directory watch carry bare file names, so
    // only the last part of the path is kept for comparison.
    explicit FileWriteCounter(const QString& file) : m_name(QFile::encodeName(QFileInfo(file).fileName()))
    {
        // Non-blocking mode lets count() stop reading when no event is left; a blocking read would
        // hang the test there.
        m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        // The watch fails when the directory does not exist, so the caller has to create it first.
        // The descriptor is then closed and set to -1, which isValid() reports.
        if (m_fd >= 0
            && inotify_add_watch(m_fd, QFile::encodeName(QFileInfo(file).path()).constData(),
                                 IN_MOVED_TO | IN_CREATE) < 0) {
            close(m_fd);
            m_fd = -1;
        }
    }
    ~FileWriteCounter()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    // A copy would hold the same descriptor, and both destructors would close it.
    FileWriteCounter(const FileWriteCounter&) = delete;
    FileWriteCounter& operator=(const FileWriteCounter&) = delete;

    bool isValid() const { return m_fd >= 0; }

    // Drains the events that have arrived and returns the total since construction; it does not
    // start again from zero, so a second call without a new write returns the same number.
    int count()
    {
        // The bytes are read as inotify_event structures, so the buffer needs their alignment. It
        // is also far larger than one event with the longest file name, which a single read must
        // be able to hold.
        alignas(inotify_event) char buffer[4096];
        ssize_t length = 0;
        while ((length = read(m_fd, buffer, sizeof buffer)) > 0) {
            for (const char* at = buffer; at < buffer + length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                // The directory also reports other files, such as the temporary one that is
                // renamed later, and these are skipped by name. The name is padded with zero
                // bytes, so it is compared as a C string.
                if (event->len > 0 && m_name == event->name)
                    ++m_count;
                // The events vary in size: len counts the name with its padding, so the next
                // header starts right after it.
                at += sizeof(inotify_event) + event->len;
            }
        }
        return m_count;
    }

private:
    QByteArray m_name;
    int m_fd = -1;
    int m_count = 0;
};
#endif

// Records its steps in a shared log; redo also notes the editor's scripting state.
class RecordingCommand : public CUndoCommand
{
public:
    // The log is borrowed. A command can stay on the undo stack after the test's local log is
    // gone, until cleanup() clears the stack, so nothing but redo and undo may touch it.
    RecordingCommand(QString name, QStringList* log, QList<unsigned int> ids = {}, CUndoCommand* parent = nullptr)
        : CUndoCommand(name, parent), m_name(std::move(name)), m_log(log), m_ids(std::move(ids))
    {
    }
    QList<unsigned int> commandIds() const override { return m_ids; }
    bool scriptingSeenInRedo = false;

protected:
    // One redo appends two lines while an editor exists and one line without it. Tests that look
    // at the order of steps therefore filter the log, and scriptingSuspension() reads the second
    // line by its index. The bool is written as 0 or 1.
    void redoImplementation() override
    {
        m_log->append(QStringLiteral("redo ") + m_name);
        if (CEditor* editor = CEditor::instance())
            m_log->append(QStringLiteral("scripting disabled: %1").arg(editor->scriptingDisabled()));
    }
    void undoImplementation() override { m_log->append(QStringLiteral("undo ") + m_name); }

private:
    QString m_name;
    QStringList* m_log;
    QList<unsigned int> m_ids;
};

// Closes the next modal message box and keeps what it showed.
struct MessageBoxCatcher
{
    QString text;
    QString informative;
    QString detailed;
    QString button;
    // Has to be called before the code that opens the box, because that code blocks until the box
    // closes. The timer fires from the box's own event loop, reads the box and accepts it. One
    // call serves one box, and a modal widget of another kind is left open with the texts still
    // empty. The catcher must outlive the timer, which holds a pointer to it.
    void arm()
    {
        QTimer::singleShot(0, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            text = box->text();
            informative = box->informativeText();
            detailed = box->detailedText();
            button = box->buttons().value(0) ? box->buttons().value(0)->text() : QString();
            box->accept();
        });
    }
};

// Takes the addresses that the desktop would open.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // QDesktopServices calls this by its name, so it must remain a slot that takes a single QUrl.
    void open(const QUrl& url) { opened << url; }
};

} // namespace

class TestEditorServices : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_settingsDir;
    std::unique_ptr<CEditor> m_editor;

    template <typename T>
    T* child(const char* name) const
    {
        return m_editor->findChild<T*>(QLatin1String(name));
    }

    // Builds an editor on a store that holds only firstRun and the given values, so everything
    // else falls back to its default. The values are written after firstRun, so a caller could
    // override that one as well.
    void newEditor(const QMap<QString, QVariant>& settings)
    {
        // The old editor goes first. Assigning the new one directly would construct it while the
        // old one still exists, and the two would share CEditor::instance().
        m_editor.reset();
        QSettings store;
        store.clear();
        store.setValue(QStringLiteral("firstRun"), true);
        for (auto it = settings.constBegin(); it != settings.constEnd(); ++it)
            store.setValue(it.key(), it.value());
        store.sync();
        m_editor = std::make_unique<CEditor>(nullptr);
    }

    // The editor's view switches, the device picture and dark mode as the stored values give them.
    struct ViewState
    {
        // hidePlaceHolder follows the stored key, while the check box and the action for it show
        // the opposite: true here means that they are unchecked.
        bool boundingBoxes, snap, hidePlaceHolder, device, dark;
    };
    void checkViewState(const ViewState& expected)
    {
        QCOMPARE(m_editor->showBoundingBoxes(), expected.boundingBoxes);
        QCOMPARE(m_editor->enableSnap(), expected.snap);
        QCOMPARE(m_editor->hidePlaceHolder(), expected.hidePlaceHolder);
        QCOMPARE(m_editor->properties()->deviceImage(), expected.device);
        // Dark mode is compared in two properties of the magazine and in the menu action, since
        // all three have to follow the one stored value.
        QCOMPARE(m_editor->magazine()->property("isDarkMode").toBool(), expected.dark);
        QCOMPARE(m_editor->magazine()->property("isDarkModeProject").toBool(), expected.dark);
        QCOMPARE(child<QAction>("actionDark_mode")->isChecked(), expected.dark);
    }

private slots:
    void initTestCase()
    {
        // The lines this test expects are off by default.
        QLoggingCategory::setFilterRules(QStringLiteral("quillora.editor.window.debug=true"));
        QVERIFY(m_settingsDir.isValid());
        // Both formats are redirected before the controller and the editor open any settings, so
        // the user's own configuration is neither read nor changed.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsDir.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
        CContentController::prepare(qApp, CContentController::Editor);
        QCOMPARE(CContentController::init(CContentController::Editor, qApp, nullptr), 0);
        newEditor({});
    }

    void cleanupTestCase()
    {
        // After a complete run the editor is already gone, and resetting an empty unique_ptr does
        // nothing. After a partial run this destroys the editor before the controller shuts down.
        m_editor.reset();
        CContentController::shutdown();
    }

    void cleanup()
    {
        // Several tests compare the stack with a fixed count such as 1, so each has to begin with
        // an empty one. The editor is missing after the last test, hence the check.
        if (m_editor)
            m_editor->undoStack()->clear();
    }

    void firstStartSettings()
    {
        newEditor({});
        QSettings settings;
        QCOMPARE(settings.value("videoBackend").toString(), QStringLiteral("Wmf"));
        // The values are compared as text, so a missing key, which gives an empty string, fails
        // and is not taken for false.
        for (const char* key : {"ShowBoundingBox", "EnableSnap", "HidePlaceHolder", "ShowDevice"})
            QVERIFY2(settings.value(key).toString() == QLatin1String("true"), key);
        QCOMPARE(settings.value("DarkMode").toString(), QStringLiteral("false"));
        QVERIFY(child<QAction>("actionVideoWmf")->isChecked());
        QVERIFY(!child<QAction>("actionVideoDXVA")->isChecked());
        // The stored HidePlaceHolder is true, yet the box and the action are unchecked: they stand
        // for showing the placeholder.
        QVERIFY(!child<QAbstractButton>("checkBoxHidePlaceHolder")->isChecked());
        QVERIFY(!child<QAction>("actionShowPlaceholder")->isChecked());
        QVERIFY(child<QAbstractButton>("checkBoxShowBoundingBox")->isChecked());
        QVERIFY(child<QAction>("actionShowBoundingBox")->isChecked());
        QVERIFY(!child<QAction>("actionConvert")->isChecked());
        QCOMPARE(m_editor->videoRenderer(), QStringLiteral("Wmf"));
        QVERIFY(!child<QAction>("actionFix_fast_render")->isVisible());
        checkViewState({true, true, true, true, false});
    }

    // A first start stores its defaults in one write of the settings file, once the window can
    // show: each write replaces the whole file and syncs it to disk.
    void firstStartWritesSettingsOnce()
    {
#ifndef Q_OS_LINUX
        QSKIP("The writes are counted through inotify.");
#else
        // The old editor has to go before the store is emptied, so that nothing it may still write
        // lands in the fresh file or is counted.
        m_editor.reset();
        QString file;
        {
            QSettings store;
            store.clear();
            store.sync();
            file = store.fileName();
        }
        // With the file missing, the first start has to create it. The directory must exist,
        // however, or the watch set up next would fail.
        QFile::remove(file);
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        FileWriteCounter writes(file);
        QVERIFY(writes.isValid());
        // The first-run wizard must not open over the tests that follow.
        const auto restore = qScopeGuard([this] { newEditor({}); });

        // Built without newEditor(), which would store firstRun itself and so spoil both the count
        // and the state of a first start.
        m_editor = std::make_unique<CEditor>(nullptr);
        QCOMPARE(writes.count(), 0);
        // No event loop runs here, so deferred deletions are delivered by hand. The count goes
        // from 0 to 1 in this step, which shows that construction itself writes nothing.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(writes.count(), 1);

        QSettings settings;
        QCOMPARE(settings.value("firstRun").toString(), QStringLiteral("true"));
        QCOMPARE(settings.value("videoBackend").toString(), QStringLiteral("Wmf"));
        QCOMPARE(settings.value("checkUpdate").toString(), QStringLiteral("true"));
        QCOMPARE(settings.value("DarkMode").toString(), QStringLiteral("false"));
        // Counted again after the reads, since opening and reading the settings must not cause
        // another write.
        QCOMPARE(writes.count(), 1);
#endif
    }

    void storedViewSettingsInverted()
    {
        // Each stored value is the reverse of its default. Together with the second editor below,
        // this makes a switch that ignores its setting fail in one of the two checks.
        newEditor({{"ShowBoundingBox", false}, {"EnableSnap", false}, {"HidePlaceHolder", false},
                   {"ShowDevice", false}, {"DarkMode", true}});
        QVERIFY(child<QAbstractButton>("checkBoxHidePlaceHolder")->isChecked());
        checkViewState({false, false, false, false, true});
        newEditor({});
        checkViewState({true, true, true, true, false});
    }

    void storedSettings()
    {
        newEditor({{"videoBackend", "dxva"}, {"mp4", true}, {"basicRenderLoop", true}, {"HidePlaceHolder", false},
                   {"userStyles/Red/color", "#ff0000"}, {"userStyles/Blue/color", "#0000ff"},
                   {"defaultStyle/color", "#000000"}, {"MainWindow/geometry", 1}, {"Window/state", 2}});
        // The stored text "dxva" matches none of the four actions, so none is checked, but
        // videoRenderer() still returns it unchanged.
        for (const char* name : {"actionVideoDXVA", "actionVideoD3D11", "actionVideoDirectshow", "actionVideoWmf"})
            QVERIFY2(!child<QAction>(name)->isChecked(), name);
        QCOMPARE(m_editor->videoRenderer(), QStringLiteral("dxva"));
        QVERIFY(child<QAction>("actionConvert")->isChecked());
        QVERIFY(child<QAction>("actionFix_fast_render")->isChecked());
        QVERIFY(child<QAbstractButton>("checkBoxHidePlaceHolder")->isChecked());

        // Only the user styles are offered, not window state or the default style.
        const QList<QAction*> entries = child<QMenu>("menuUsers_style")->actions();
        // Four entries are the action for a new style, a separator and the two styles in
        // alphabetical order. The groups MainWindow, Window and defaultStyle also contain keys and
        // must not appear.
        QCOMPARE(entries.size(), 4);
        QCOMPARE(entries.at(0), child<QAction>("actionNew_style"));
        QVERIFY(entries.at(1)->isSeparator());
        QCOMPARE(entries.at(2)->text(), QStringLiteral("Blue"));
        QCOMPARE(entries.at(3)->text(), QStringLiteral("Red"));
        QCOMPARE(entries.at(2)->property("name").toString(), QStringLiteral("Blue"));
        QCOMPARE(entries.at(3)->property("name").toString(), QStringLiteral("Red"));
        // Later tests expect the default settings, so the changed ones are not left behind.
        newEditor({});
    }

    void shortcuts_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::addColumn<int>("context");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("withShortcut");
        QTest::addColumn<int>("standardKey");
        const int window = Qt::WindowShortcut;
        const int widget = Qt::WidgetShortcut;
        // An empty button name means that no tool tip is checked. withShortcut tells whether that
        // tool tip ends with the keys, and a known standardKey makes shortcuts() compare the whole
        // list of sequences and not just one.
        auto row = [](const char* action, const QKeySequence& keys, int context, const char* button = "",
                      bool withShortcut = true, int standardKey = QKeySequence::UnknownKey) {
            QTest::newRow(action) << QString::fromLatin1(action) << keys << context << QString::fromLatin1(button)
                                  << withShortcut << standardKey;
        };
        // Portable text reads "Ctrl+I" the same way on every platform and in every language.
        auto keys = [](const char* text) { return QKeySequence(QLatin1String(text), QKeySequence::PortableText); };
        // Standard keys: every sequence of the platform, except on undo and redo (the first only).
        auto standard = [&row](const char* action, QKeySequence::StandardKey key, int context) {
            // The first binding may be empty where the platform has none for this key; the action
            // is then expected to have no shortcut.
            row(action, QKeySequence::keyBindings(key).value(0), context, "", true, key);
        };
        standard("actionNew", QKeySequence::New, window);
        standard("actionOpen", QKeySequence::Open, window);
        standard("actionSave", QKeySequence::Save, window);
        standard("actionPrint", QKeySequence::Print, window);
        standard("actionRun", QKeySequence::FullScreen, window);
        row("actionExport_to_mobile", keys("Ctrl+Shift+M"), window);
        row("actionExport_to_windows", keys("Ctrl+Shift+W"), window);
        row("actionImport", keys("Ctrl+Shift+O"), window);
        row("actionSaveAs", keys("Ctrl+Shift+S"), window);
        row("actionExport_to_mac", keys("Ctrl+Shift+X"), window);
        standard("actionQuit", QKeySequence::Quit, window);
        row("actionOpenPage", keys("Ctrl+Return"), widget);
        row("actionDeselect", keys("Ctrl+Shift+A"), window);
        row("actionForward", keys("Alt+."), window, "commandLinkButtonItemDown", false);
        row("actionBack", keys("Alt+,"), window, "commandLinkButtonItemUp", false);
        standard("actionCopy", QKeySequence::Copy, widget);
        standard("actionPaste", QKeySequence::Paste, widget);
        // The keys are read from the action itself, so this row checks the number of shortcuts and
        // their context, not which keys they are. It needs the editor, which initTestCase has
        // built before any data function runs.
        row("actionDuplicate", child<QAction>("actionDuplicate")->shortcut(), widget);
        row("actionDelete", child<QAction>("actionDelete")->shortcut(), widget, "commandLinkButtonDeleteItem", false);
        row("actionAdd_page", QKeySequence(), window, "commandLinkAddPage", false);
        row("actionAddGroup", child<QAction>("actionAddGroup")->shortcut(), window, "commandLinkAddGroup", false);
        row("actionCreateGroupFromSelection", keys("Ctrl+G"), widget);
        row("actionAction", keys("Alt+A"), window);
        row("actionCopy_style", keys("Ctrl+Shift+C"), window);
        row("actionPaste_style", keys("Ctrl+Shift+V"), window);
        // Each text holds an action and its keys around a colon, so "actionLeft:L" expects L on
        // actionLeft. Plain letters are bound in the widget context: across the whole window they
        // would be taken from anyone typing a text.
        for (const char* align : {"actionLeft:L", "actionRight:R", "actionTop:T", "actionBottom:B", "actionHCenter:H",
                                  "actionVCenter:V", "actionResize_to_height:E", "actionResize_to_width:W",
                                  "actionFit_to_page_width:Shift+W"}) {
            const QList<QByteArray> parts = QByteArray(align).split(':');
            QTest::newRow(align) << QString::fromLatin1(parts.at(0)) << keys(parts.at(1).constData()) << widget
                                 << QString() << true << int(QKeySequence::UnknownKey);
        }
        row("actionFit_to_page_height", keys("Shift+E"), widget);
        row("actionPageLayoutTableXTo1", keys("Alt+H"), window);
        row("actionPageLayoutTable1ToX", keys("Alt+V"), window);
        row("actionDistribute_horizontally", keys("Ctrl+Alt+H"), window);
        row("actionDistribute_vertically", keys("Ctrl+Alt+V"), window);
        row("actionHorizontally_resize", keys("Alt+Shift+H"), window);
        row("actionPageLayoutRandom", keys("Alt+R"), window);
        row("actionRandom_resize", keys("Alt+Shift+R"), window);
        row("actionPageLayoutSymmetric", keys("Alt+S"), window);
        row("actionSymmetric_resize", keys("Alt+Shift+S"), window);
        row("actionVertically_resize", keys("Alt+Shift+V"), window);
        row("actionInspector", keys("Ctrl+I"), window, "buttonShowHideInspector");
        row("actionActions", keys("Ctrl+E"), window, "buttonOpenActions");
        row("actionRealSize", keys("Ctrl+1"), window);
        row("actionZoomOut", keys("Ctrl+-"), window);
        row("actionEnableSnap", QKeySequence(), window, "checkBoxEnableSnap");
        row("actionShowPlaceholder", QKeySequence(), window, "checkBoxHidePlaceHolder");
        row("actionShowDevice", QKeySequence(), window, "checkBoxDeviceMokcup");
        row("actionDark_mode", QKeySequence(), window, "checkBoxDarkmode");
        row("actionLandscapeOrientation", QKeySequence(), window, "buttonDeviceLandscape", false);
        row("actionProject_tree", keys("Ctrl+T"), window, "buttonShowHideTree");
        row("actionCode", keys("Ctrl+J"), window, "buttonOpenQml");
        row("actionSuspendActions", keys("Ctrl+Alt+E"), window, "buttonPauseActions");
        row("actionFitToPage", keys("Ctrl+0"), window, "checkBoxFitScale");
        row("actionZoomIn", keys("Ctrl++"), window);
        row("actionSnapshot", keys("Alt+P"), window, "checkBoxSnapshot");
        row("actionShowBoundingBox", QKeySequence(), window, "checkBoxShowBoundingBox");
        const char* const kinds[][2] = {
            {"actionGallery", "pushButtonBlockGallery"}, {"actionVideo", "pushButtonBlockVideo"},
            {"actionArticle", "pushButtonBlockText"}, {"action3d_model", "pushButtonBlock3dModel"},
            {"actionAnimation", "pushButtonBlockDragVideo"}, {"actionAudio", "pushButtonBlockSound"},
            {"actionCamera", "pushButtonBlockCamera"}, {"actionChart", "pushButtonBlockChart"},
            {"actionMap", "pushButtonBlockMap"}, {"actionInteractive_image", "pushButtonBlockImgmap"},
            {"actionWeb", "pushButtonBlockWeb"}, {"actionYouTube", "pushButtonBlockYoutube"},
            {"actionTable", "pushButtonBlockTable"}, {"actionRecord", "pushButtonBlockRecord"},
            {"actionCalendar", "pushButtonBlockCalendar"}, {"actionHttp", "pushButtonBlockHttpRequest"},
            {"actionPurchase", "pushButtonBlockPurchase"}};
        // These rows also take their keys from the action, and check that the button of the block
        // shows them in its tool tip.
        for (const auto& kind : kinds)
            row(kind[0], child<QAction>(kind[0])->shortcut(), window, kind[1]);
        row("actionPortraitOrientation", QKeySequence(), window, "buttonDevicePortrait", false);
        // Undo and Redo answer their keys anywhere in the window, not only on the window itself.
        row("actionUndo", QKeySequence::keyBindings(QKeySequence::Undo).value(0), window);
        row("actionRedo", QKeySequence::keyBindings(QKeySequence::Redo).value(0), window);
    }

    void shortcuts()
    {
        QFETCH(QString, action);
        QFETCH(QKeySequence, shortcut);
        QFETCH(int, context);
        QFETCH(QString, button);
        QFETCH(bool, withShortcut);
        QFETCH(int, standardKey);
        QAction* found = m_editor->findChild<QAction*>(action);
        QVERIFY(found);
        // For a standard key the complete platform list must match, which may hold several
        // sequences. Otherwise exactly one is allowed, or none when the expected sequence is
        // empty.
        if (standardKey != QKeySequence::UnknownKey)
            QCOMPARE(found->shortcuts(), QKeySequence::keyBindings(QKeySequence::StandardKey(standardKey)));
        else
            QCOMPARE(found->shortcuts().size(), shortcut.isEmpty() ? 0 : 1);
        QCOMPARE(found->shortcut(), shortcut);
        QCOMPARE(int(found->shortcutContext()), context);
        if (button.isEmpty())
            return;
        // For actionInspector the tool tip is the action's text, a space and Ctrl+I; for
        // actionForward, whose row passes false, it is the text alone.
        const QString expected = withShortcut
            ? found->text() + QLatin1Char(' ') + shortcut.toString(QKeySequence::PortableText)
            : found->text();
        QCOMPARE(m_editor->findChild<QWidget*>(button)->toolTip(), expected);
    }

    void noSharedWindowKeys()
    {
        // Maps a key sequence to the action that owns it. Qt treats a sequence shared by two
        // enabled actions of one window as ambiguous and triggers neither, so a second owner is an
        // error. Actions with a narrower context are skipped, as they can share keys while
        // different widgets have the focus.
        QHash<QKeySequence, QString> owners;
        const QList<QAction*> actions = m_editor->findChildren<QAction*>();
        for (const QAction* action : actions) {
            if (action->shortcutContext() != Qt::WindowShortcut)
                continue;
            for (const QKeySequence& keys : action->shortcuts()) {
                if (keys.isEmpty())
                    continue;
                QVERIFY2(!owners.contains(keys),
                         qPrintable(keys.toString() + ": " + owners.value(keys) + " and " + action->objectName()));
                owners.insert(keys, action->objectName());
            }
        }
    }

    void miscWiring()
    {
        QCOMPARE(child<QToolButton>("buttonPreview")->menu(), child<QMenu>("menuPreview"));
        QCOMPARE(child<QToolButton>("pushButtonBlockPDF")->menu(), child<QMenu>("menuPDF"));
        QCOMPARE(child<QToolButton>("pushButtonBlockPDF")->toolTip(), QStringLiteral("PDF"));
        QCOMPARE(child<QToolButton>("pushButtonBlockCustom")->toolTip(), child<QMenu>("menuCustom")->title());
        // Five hidden recent-file entries and a separator stand in front of Print.
        const QList<QAction*> file = child<QMenu>("menu_File")->actions();
        const int print = file.indexOf(child<QAction>("actionPrint"));
        // Six entries must fit in front of Print, five files and one separator; an index of -1 for
        // a missing action fails here too. If Print were at 9, the separator would be at 8 and the
        // files at 3 to 7.
        QVERIFY(print >= 6);
        QVERIFY(file.at(print - 1)->isSeparator());
        for (int i = print - 6; i < print - 1; ++i)
            QVERIFY(!file.at(i)->isVisible() && file.at(i)->parent() == m_editor.get());
    }

    void suspendBindings()
    {
        auto* button = child<QAbstractButton>("buttonPauseActions");
        auto* action = child<QAction>("actionSuspendActions");
        // The same state is changed through the button, then the action, then the editor's setter,
        // and the other two have to follow each time. The last step leaves scripting enabled for
        // the tests that come later.
        button->click();
        QVERIFY(m_editor->scriptingDisabled() && action->isChecked());
        action->trigger();
        QVERIFY(!m_editor->scriptingDisabled() && !button->isChecked());
        m_editor->setScriptingDisabled(true);
        QVERIFY(button->isChecked() && action->isChecked());
        m_editor->setScriptingDisabled(false);
        QVERIFY(!button->isChecked() && !action->isChecked());
        // A view toggle's button moves its action.
        auto* box = child<QAbstractButton>("checkBoxEnableSnap");
        const bool before = child<QAction>("actionEnableSnap")->isChecked();
        box->click();
        QCOMPARE(child<QAction>("actionEnableSnap")->isChecked(), !before);
    }

    void undoEntry()
    {
        QAction* undo = child<QMenu>("menu_Edit")->actions().value(0);
        QVERIFY(!undo->isEnabled());
        QStringList log;
        // The command goes to the undo stack, which owns it from then on, so the test does not
        // delete it.
        m_editor->execCommand(new RecordingCommand(QStringLiteral("Move item"), &log));
        QVERIFY(undo->isEnabled());
        // The command's name follows the prefix; with an empty stack the entry is disabled.
        QCOMPARE(undo->text(), QStringLiteral("Undo: Move item"));
        QCOMPARE(child<QAction>("actionUndo"), undo);
    }

    // Closing the undo view's window unchecks the action that shows it.
    void undoViewFilter()
    {
        auto* action = child<QAction>("actionShowUndoActions");
        // Searched by type alone, since no object name is given.
        auto* view = m_editor->findChild<QUndoView*>();
        action->setChecked(true);
        QVERIFY(view->isVisible());
        view->close();
        QVERIFY(!action->isChecked());
    }

    void moduleMetaCast()
    {
        IModuleObject object(m_editor.get(), nullptr);
        // With several base classes the IModule part can lie at another address than the object.
        // The cast by name has to return the adjusted address, the same one that static_cast
        // computes, because the caller gets an untyped pointer and cannot correct it.
        QCOMPARE(object.qt_metacast("IModule"), static_cast<void*>(static_cast<IModule*>(&object)));
        QCOMPARE(object.qt_metacast("QObject"), static_cast<void*>(static_cast<QObject*>(&object)));
        IModuleWidget widget(m_editor.get(), nullptr);
        QCOMPARE(widget.qt_metacast("IModule"), static_cast<void*>(static_cast<IModule*>(&widget)));
        QCOMPARE(widget.qt_metacast("QWidget"), static_cast<void*>(static_cast<QWidget*>(&widget)));
        QCOMPARE(object.magazine(), m_editor->magazine());
        QCOMPARE(widget.currentPageItem(), nullptr);
    }

    void moduleRoad_data()
    {
        QTest::addColumn<bool>("widget");
        QTest::newRow("IModuleObject") << false;
        QTest::newRow("IModuleWidget") << true;
    }

    // A module's one emit pushes one command, whose redo runs once; scripting stays as it was.
    void moduleRoad()
    {
        QFETCH(bool, widget);
        QStringList log;
        auto* command = new RecordingCommand(QStringLiteral("one"), &log);
        if (widget) {
            // The module lives only inside this branch, so the checks below also show that the
            // command survives its sender.
            IModuleWidget module(m_editor.get(), nullptr);
            emit module.execCommand(command);
        } else {
            IModuleObject module(m_editor.get(), nullptr);
            emit module.execCommand(command);
        }
        QCOMPARE(m_editor->undoStack()->count(), 1);
        // The exact list proves a single redo: a second one would add two more lines. The zero
        // says that scripting was enabled while it ran.
        QCOMPARE(log, (QStringList{"redo one", "scripting disabled: 0"}));
    }

    void commandRoad()
    {
        QUndoStack* stack = m_editor->undoStack();
        QStringList log;
        IModuleObject module(m_editor.get(), nullptr);
        emit module.execCommand(new RecordingCommand(QStringLiteral("one"), &log));
        QCOMPARE(stack->count(), 1);
        QCOMPARE(log.filter(QStringLiteral("redo")).size(), 1);
        // A plain call from a module leaves scripting alone.
        QCOMPARE(log.last(), QStringLiteral("scripting disabled: 0"));

        // The expectation has to be set before the call, and the test fails if the message never
        // comes. The message is a debug line, which the filter rule in initTestCase turns on.
        QTest::ignoreMessage(QtDebugMsg, "Error: execCommand(null)");
        m_editor->execCommand(nullptr);
        QCOMPARE(stack->count(), 1);

        // The parent's own step before its children on redo, after them on undo.
        log.clear();
        auto* parent = new RecordingCommand(QStringLiteral("parent"), &log, {7});
        // The child is not stored because its constructor attaches it to the parent, which owns it
        // and runs it as part of its own step.
        new RecordingCommand(QStringLiteral("a"), &log, {3}, parent);
        new RecordingCommand(QStringLiteral("b"), &log, {3, 9}, parent);
        // The parent's own ids come first, then those of the children in the order they were
        // added. Repeated ids are kept, so 3 appears twice.
        QCOMPARE(parent->selectIds(), (QList<unsigned int>{7, 3, 3, 9}));
        m_editor->execCommand(parent);
        stack->undo();
        // The filter drops the scripting lines that each redo adds, leaving the pure order of the
        // steps.
        QCOMPARE(log.filter(QRegularExpression("^(redo|undo)")),
                 (QStringList{"redo parent", "redo a", "redo b", "undo b", "undo a", "undo parent"}));
    }

    void scriptingSuspension_data()
    {
        QTest::addColumn<bool>("disabledBefore");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<bool>("seenInRedo");
        QTest::addColumn<int>("emissions");
        // Two emissions are one for switching scripting off before the redo and one for switching
        // it back on. When it is already off, through the flag or a busy editor, nothing changes
        // and nothing is emitted.
        QTest::newRow("signal suspends") << false << false << true << 2;
        QTest::newRow("already suspended") << true << false << true << 0;
        QTest::newRow("busy editor") << false << true << true << 0;
    }

    // A command pushed from a slot that a signal ran suspends scripting during its redo only.
    void scriptingSuspension()
    {
        QFETCH(bool, disabledBefore);
        QFETCH(bool, busy);
        QFETCH(bool, seenInRedo);
        QFETCH(int, emissions);
        m_editor->setScriptingDisabled(disabledBefore);
        m_editor->setEditorBusy(busy);
        QStringList log;
        QAction trigger;
        // The editor is named as the receiver, so the lambda runs as a slot called on its behalf.
        // A direct call, as in undoEntry(), is not made from within a signal.
        connect(&trigger, &QAction::triggered, m_editor.get(),
                [&] { m_editor->execCommand(new RecordingCommand(QStringLiteral("x"), &log)); });
        // Created after the flags are set, so the changes made by the setup are not counted.
        QSignalSpy spy(m_editor.get(), &CEditor::scriptingDisabledChanged);
        trigger.trigger();
        // Index 1 is the line that redo writes about scripting, right after its own "redo x".
        QCOMPARE(log.value(1), QStringLiteral("scripting disabled: %1").arg(int(seenInRedo)));
        QCOMPARE(spy.size(), emissions);
        // A busy editor counts as having scripting disabled even when the flag itself is off.
        // Ending the busy state must bring back the flag as it was, which the next comparison
        // checks.
        QCOMPARE(m_editor->scriptingDisabled(), disabledBefore || busy);
        m_editor->setEditorBusy(false);
        QCOMPARE(m_editor->scriptingDisabled(), disabledBefore);
        m_editor->setScriptingDisabled(false);
    }

    void busyState()
    {
        QSignalSpy busy(m_editor.get(), &CEditor::busyChanged);
        m_editor->setEditorBusy(true);
        m_editor->setEditorBusy(true);
        QCOMPARE(busy.size(), 1);
        QVERIFY(!m_editor->centralWidget()->isEnabled());
        QVERIFY(!m_editor->menuBar()->isEnabled());
        QVERIFY(m_editor->scriptingDisabled());
        // The busy state is a flag and not a counter: one call with false ends it although true
        // was set twice.
        m_editor->setEditorBusy(false);
        QVERIFY(m_editor->centralWidget()->isEnabled() && m_editor->menuBar()->isEnabled());
        QVERIFY(!m_editor->scriptingDisabled());
    }

    void warnings_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("detailed");
        // Up to 50 characters the details are shown directly as informative text; from 51 on they
        // move to the detailed text and the informative one stays empty.
        QTest::newRow("50 characters") << 50 << false;
        QTest::newRow("51 characters") << 51 << true;
    }

    void warnings()
    {
        QFETCH(int, length);
        QFETCH(bool, detailed);
        const QString details(length, QLatin1Char('d'));
        MessageBoxCatcher catcher;
        // viewWarning() returns only after the box has closed, so the timer that closes it must be
        // waiting already.
        catcher.arm();
        m_editor->viewWarning(QStringLiteral("Main"), details);
        QCOMPARE(catcher.text, QStringLiteral("Main"));
        QCOMPARE(catcher.button, QStringLiteral("Ok"));
        QCOMPARE(catcher.informative, detailed ? QString() : details);
        QCOMPARE(catcher.detailed, detailed ? details : QString());
    }

    void loopDetected()
    {
        MessageBoxCatcher catcher;
        catcher.arm();
        // The signal is emitted on the project's own script engine. The box opens and closes
        // within this line, so its texts are ready for the checks right after it.
        emit m_editor->project()->scriptEngine()->loopDetected(QStringLiteral("x"));
        QCOMPARE(catcher.text, QStringLiteral("Loop detected"));
        QCOMPARE(catcher.informative, QStringLiteral("x"));
    }

    void services()
    {
        QCOMPARE(CEditor::instance(), m_editor.get());
        // The global pointer has the interface type, so the editor is cast to it before the
        // addresses are compared.
        QCOMPARE(IEditor::instance, static_cast<IEditor*>(m_editor.get()));
        QCOMPARE(m_editor->defaultBlocks()->size(), 27);
        QCOMPARE(m_editor->property("properties").value<CEditorProperties*>(), m_editor->properties());
        QCOMPARE(m_editor->magazine()->getPluggedObject(QStringLiteral("editorProperties")),
                 static_cast<QObject*>(m_editor->properties()));
        QCOMPARE(m_editor->currentPagesContainer(), static_cast<CPagesContainer*>(m_editor->magazine()));
        QVERIFY(m_editor->selectedDelegatePaths(3).isEmpty());
        m_editor->addError(QStringLiteral("Broken ids"));
        // isHidden() looks at the widget's own state. isVisible() would also be false whenever the
        // window around it is not shown.
        QVERIFY(!child<QWidget>("errorStatus")->isHidden() && !child<QWidget>("fixErrorButton")->isHidden());
        m_editor->removeError();
        QVERIFY(child<QWidget>("errorStatus")->isHidden() && child<QWidget>("fixErrorButton")->isHidden());
        QSignalSpy blocks(m_editor.get(), &CEditor::showBlocksChanged);
        m_editor->setBlocksVisibleOnColorDialog(true);
        QVERIFY(m_editor->showBlocks());
        QCOMPARE(blocks.size(), 1);
        m_editor->setBlocksVisibleOnColorDialog(false);
        QSignalSpy table(m_editor.get(), &CEditor::applyTableDelegatePath);
        m_editor->applyTablePath(42);
        QCOMPARE(table.value(0).value(0).toUInt(), 42u);
    }

    void moveItems_data()
    {
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("moved");
        // Paths are child indexes from the magazine down, so "1 0" is the first block of the
        // second page, and an empty parent is the magazine itself. One forbidden path refuses the
        // whole move, although "1 0" alone could go into page 2.
        QTest::newRow("the master page never moves") << QStringList{"0", "1 0"} << "2" << 0 << false;
        QTest::newRow("no page into the master page") << QStringList{"2"} << "0" << 0 << false;
        QTest::newRow("not in front of the master page") << QStringList{"2"} << "" << 0 << false;
        QTest::newRow("no page into a page") << QStringList{"2"} << "1" << 0 << false;
        QTest::newRow("blocks into a page") << QStringList{"1 0", "1 1"} << "2" << 1 << true;
        // Row -1 puts the block at the end of the group, which is the first child of page B.
        QTest::newRow("a block into a group") << QStringList{"1 1"} << "2 0" << -1 << true;
        // Three pages exist, so row 3 is the position behind the last one.
        QTest::newRow("a page after another") << QStringList{"1"} << "" << 3 << true;
        QTest::newRow("a path without object") << QStringList{"7 7"} << "2" << 0 << false;
    }

    void moveItems()
    {
        QFETCH(QStringList, paths);
        QFETCH(QString, parent);
        QFETCH(int, row);
        QFETCH(bool, moved);
        CProject* project = m_editor->project();
        project->reset();
        CMagazine* magazine = project->magazine();
        // The first page inserted takes index 0 and so becomes the master page; A is at 1 and B at
        // 2, as the paths in the data assume.
        for (const char* title : {"Master", "A", "B"})
            magazine->insertChild(new CPage(QLatin1String(title)), -1);
        magazine->childAt(1)->insertChild(new CBlock(CBlock::DelegateArticle), -1);
        magazine->childAt(1)->insertChild(new CBlock(CBlock::DelegateAudio), -1);
        magazine->childAt(2)->insertChild(new CBlockGroup(), -1);
        // The pages and blocks went straight into the magazine, so the tree model is rebuilt
        // before paths are looked up in it.
        m_editor->contentModel()->reset();
        const int before = m_editor->undoStack()->count();
        QCOMPARE(m_editor->moveItems(paths, parent, row), moved);
        // Two blocks moved together make one undo step, and a refused move leaves nothing on the
        // stack.
        QCOMPARE(m_editor->undoStack()->count(), before + (moved ? 1 : 0));
        project->reset();
    }

    void contentTreeWiring()
    {
        CEditorContentModel* model = m_editor->contentModel();
        QVERIFY(model);
        QCOMPARE(CEditorContentModel::m_editableInstance, model);
        QCOMPARE(CContentModel::m_instance, static_cast<CContentModel*>(model));
        QCOMPARE(child<QTreeView>("contentsTree")->model(), static_cast<QAbstractItemModel*>(model));
        QCOMPARE(model->project(), m_editor->project());
        QVERIFY(model->data(QModelIndex(), Qt::FontRole).isNull());
        // Repeated ids are mended after every undo-stack change and by the error button.
        CProject* project = m_editor->project();
        project->reset();
        CMagazine* magazine = project->magazine();
        for (const char* title : {"Master", "A", "B"})
            magazine->insertChild(new CPage(QLatin1String(title)), -1);
        model->reset();
        magazine->childAt(2)->setId(magazine->childAt(1)->id());
        // The command does nothing itself; pushing it changes the stack, and that change has to
        // trigger the repair of the repeated id.
        m_editor->execCommand(new CUndoCommand(QStringLiteral("step")));
        QCOMPARE(model->checkForIdDuplication(), 0u);
        // The id is repeated again without touching the stack, so this time the repair can come
        // only from the button, which also has to remove the error.
        magazine->childAt(2)->setId(magazine->childAt(1)->id());
        m_editor->addError(QStringLiteral("Repeated ids"));
        child<QAbstractButton>("fixErrorButton")->click();
        QCOMPARE(model->checkForIdDuplication(), 0u);
        QVERIFY(child<QWidget>("errorStatus")->isHidden());
        // A rename in the tree reaches the undo stack.
        const int before = m_editor->undoStack()->count();
        QVERIFY(model->setData(model->indexByPath("1"), QStringLiteral("Renamed"), Qt::EditRole));
        QCOMPARE(m_editor->undoStack()->count(), before + 1);
        QCOMPARE(magazine->childAt(1)->title(), QStringLiteral("Renamed"));
        // A move asked by the model goes through the editor.
        emit model->wantMoveRows({QStringLiteral("2")}, QString(), 1);
        // The page at path 2 was asked to go to row 1 of the magazine. The order changes from
        // Master, Renamed, B to Master, B, Renamed.
        QCOMPARE(magazine->childAt(1)->title(), QStringLiteral("B"));
        project->reset();
    }

    void helpAddresses_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("refused");
        QTest::newRow("https") << "https://example.com/help" << false;
        // An address without a scheme still has to open as a web address on the host example.com,
        // whereas a bare absolute path is refused.
        QTest::newRow("tolerant") << "example.com/help" << false;
        QTest::newRow("file") << "file:///etc/passwd" << true;
        QTest::newRow("custom handler") << "steam://run/1" << true;
        QTest::newRow("absolute path") << "/etc/passwd" << true;
    }

    // Only http and https reach the desktop; everything else is refused with a warning.
    void helpAddresses()
    {
        QFETCH(QString, url);
        QFETCH(bool, refused);
        UrlRecorder recorder;
        // The handlers catch the address in place of the desktop, so no browser opens during the
        // test.
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &recorder, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
        if (refused)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Refusing to open a help address"));
        m_editor->showHelpUrl(url);
        // Removed before the comparisons, because a failing one returns at once and would leave
        // the handlers pointing to a recorder that no longer exists.
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        // No handler is set for file or steam, so an empty recorder alone would not prove a
        // refusal; the expected warning above does that part.
        QCOMPARE(recorder.opened.isEmpty(), refused);
        if (!refused)
            QVERIFY(recorder.opened.value(0).host() == QLatin1String("example.com"));
    }

    // Last: the view is embedded, then the window goes.
    void viewerAndTeardown()
    {
        CContentController* controller = CContentController::m_instance;
        // The view uses the controller's engine, so its content shares that engine's context with
        // the rest of the core.
        auto* view = new QQuickView(controller->qmlEngine(), nullptr);
        view->resize(400, 300);
        m_editor->show();
        m_editor->setViewer(view);
        QCOMPARE(CEditorUtils::view, view);
        QCOMPARE(CEditorUtils::mainWindow, static_cast<QWidget*>(m_editor.get()));

        // The author's pointer over the live view reaches the core's pointers model.
        QMouseEvent move(QEvent::MouseMove, QPointF(12.4, 30.6), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &move);
        // The position is rounded to whole pixels: 12.4 becomes 12 and 30.6 becomes 31.
        QCOMPARE(controller->pointersModel()->mouseX(), 12.0);
        QCOMPARE(controller->pointersModel()->mouseY(), 31.0);

        // Undo keys in the content tree reach the stack through the filter.
        QStringList log;
        m_editor->execCommand(new RecordingCommand(QStringLiteral("x"), &log));
        QKeyEvent undo(QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier);
        QCoreApplication::sendEvent(child<QTreeView>("contentsTree"), &undo);
        // Index 0 means that the one command on the stack has been undone by Ctrl+Z, although the
        // key press was sent to the tree and not to the window.
        QCOMPARE(m_editor->undoStack()->index(), 0);

        m_editor.reset();
        // Other code reaches the editor through these global pointers, so they have to be cleared
        // when it is destroyed, or they would point to freed objects.
        QCOMPARE(IEditor::instance, nullptr);
        QCOMPARE(CEditorUtils::mainWindow, nullptr);
        QCOMPARE(CEditorUtils::view, nullptr);
        // With no editor left a user edit is dropped.
        auto* command = new RecordingCommand(QStringLiteral("late"), &log);
        QObject control;
        // The call reports success although no editor can take the command; the log then shows
        // that its redo never ran.
        QVERIFY(CEditorUtils::ChangeHelper::setFromUser(&control, command));
        QVERIFY(!log.contains(QStringLiteral("redo late")));
    }
};

QTEST_MAIN(TestEditorServices)
#include "tst_editorservices.moc"

/*
 * Sends synthetic Qt events to watched objects and compares the outcome with expected text. A Rig
 * ties together the filter, a recording pointers model, a witness and the objects; its send()
 * delivers one event and tells whether it was consumed, while signals and model calls pile up as
 * strings until clear(). The _data slots hold the cases as rows, which makeEvent() or the step
 * parser in pointerSequences() turns into real events. The filter remembers things between events,
 * such as where a press began, so steps run in order on one Rig and each table row gets a new one.
 */
#include "CEditorEventsFilter.h"
#include "CPointersModel.h"

#include <QAction>
#include <QMenu>
#include <QMimeData>
#include <QUndoStack>
#include <QUndoView>
#include <QWindow>
#include <QtTest>

#include <map>
#include <memory>

// The editor's input filter on real objects named like the editor's own: which signal each
// event raises, which events it consumes, what reaches the pointers model, and drops.

namespace {

// Stands for an event in a table row, because a row needs a plain copyable value; makeEvent()
// builds the real event when the row runs. A new enumerator needs a case there as well. FocusIn
// and PopupFocusIn give the same event type and differ only in the focus reason.
enum class Kind {
    KeyPress,
    KeyRelease,
    Override,
    Close,
    Move,
    FocusIn,
    FocusOut,
    PopupFocusIn,
    Enter,
    Leave,
    WheelUp,
    WheelDown,
    WheelRight,
    WheelLeft,
    DragEnter,
};

// Every call the filter makes into the pointers model, as text.
class RecordingPointers : public CPointersModel
{
public:
    // In call order. Each override writes its entry before it forwards to the base class, so the
    // model still does its own work and its getters can be checked too.
    QStringList calls;

    void setMouseData(const double& x, const double& y) override
    {
        // arg() prints a double in its short form, so 3.0 becomes "3" and 10.9 stays "10.9"; the
        // expected strings in the tables rely on this.
        calls << QStringLiteral("mouse(%1,%2)").arg(x).arg(y);
        CPointersModel::setMouseData(x, y);
    }
    void hideMouse() override
    {
        calls << QStringLiteral("hideMouse");
        CPointersModel::hideMouse();
    }
    void setTouchesData(int id, const double& x, const double& y) override
    {
        calls << QStringLiteral("touch(%1,%2,%3)").arg(id).arg(x).arg(y);
        CPointersModel::setTouchesData(id, x, y);
    }
    void hideTouches() override
    {
        calls << QStringLiteral("hideTouches");
        CPointersModel::hideTouches();
    }
    void setSwipeData(int dx, int dy) override
    {
        calls << QStringLiteral("swipe(%1,%2)").arg(dx).arg(dy);
        CPointersModel::setSwipeData(dx, dy);
    }
};

// Installed before the filter under test, so it runs after it: it sees what the filter lets through.
class Witness : public QObject
{
public:
    // Compared by address only and never dereferenced, since the event may be gone by the time the
    // pointer is read.
    const QEvent* seen = nullptr;
    bool eventFilter(QObject*, QEvent* event) override
    {
        // False lets the event go on to the object itself, so the witness does not alter the
        // delivery it observes.
        seen = event;
        return false;
    }
};

QString text(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// The live view (a window) and the other watched objects (widgets), each carrying the filter,
// with every signal written down in emission order.
class Rig
{
public:
    // With false, the filter is left without a pointers model; pointers still exists but is not
    // connected to anything.
    explicit Rig(bool withPointers = true)
    {
        if (withPointers)
            filter.setPointersModel(&pointers);
        connectAll();
    }

    // Creates the object on first request and returns the same one afterwards, so a test can send
    // several events to one target by name. The map keeps ownership; the pointer stays valid as
    // long as the Rig. An empty name is a valid key and gives a widget without an object name.
    QObject* object(const QString& name)
    {
        auto found = m_objects.find(name);
        if (found != m_objects.end())
            return found->second.get();
        std::unique_ptr<QObject> object;
        // The live view has to be a window and not a widget, because Qt treats the two
        // differently: a key press sent to a widget is preceded by a shortcut override, one sent
        // to this window is not.
        if (name == QLatin1String("QuickView")) {
            object = std::make_unique<QWindow>();
        } else {
            auto widget = std::make_unique<QWidget>();
            // Qt offers a drag only to widgets that accept drops. Without this the drag events
            // would not reach the event filters, and send() would mistake that for consumption.
            widget->setAcceptDrops(true);
            object = std::move(widget);
        }
        object->setObjectName(name);
        // The order of these two calls matters: Qt runs the filter installed last first. Swapped,
        // the witness would see every event before the filter under test could stop it, and send()
        // would report nothing as consumed.
        object->installEventFilter(&m_witness);
        object->installEventFilter(&filter);
        return m_objects.emplace(name, std::move(object)).first->second.get();
    }

    // Sends the event and tells whether the filter consumed it.
    bool send(const QString& name, QEvent* event)
    {
        // Forgets the previous event. A later event can occupy the same address as an earlier one,
        // and a stale pointer would then look like a fresh sighting.
        m_witness.seen = nullptr;
        QCoreApplication::sendEvent(object(name), event);
        // Consumed means that the witness did not see this very event last. A shortcut override
        // that Qt sends ahead of a key press has another address, so it does not disturb the
        // answer: if the override passes and the press is stopped, seen still points to the
        // override and the result is true.
        return m_witness.seen != event;
    }

    // Signals are joined with semicolons, so two emissions read "keyReleased();spaceReleased()"
    // and an empty string means that nothing was emitted.
    QString emitted() const { return m_emitted.join(QLatin1Char(';')); }
    // Empties the records only. The filter's flags and remembered positions, and the watched
    // objects, stay as they are.
    void clear()
    {
        m_emitted.clear();
        pointers.calls.clear();
    }

    // Declared before the filter and therefore destroyed after it, so the model pointer given to
    // the filter does not outlive the model.
    RecordingPointers pointers;
    // Constructed with a null argument: as a member it lives and dies with the Rig.
    CEditorEventsFilter filter{nullptr};

private:
    void note(const QString& signal) { m_emitted << signal; }

    // Listens to each signal that signalsInMetaObjectOrder() lists, so an unexpected emission
    // appears as extra text and fails the comparison. A new signal needs a line here too, or the
    // tables will not notice it.
    void connectAll()
    {
        using F = CEditorEventsFilter;
        // Takes the signal as a member pointer, so a signal with parameters does not compile here.
        // The name is captured by value because the listener runs long after this call has
        // returned.
        auto plain = [this](void (F::*signal)(), const QString& name) {
            QObject::connect(&filter, signal, [this, name] { note(name + QStringLiteral("()")); });
        };
        // The same for signals with one bool, whose value becomes part of the text:
        // "moveEvent(false)".
        auto flag = [this](void (F::*signal)(bool), const QString& name) {
            QObject::connect(&filter, signal,
                             [this, name](bool value) { note(name + '(' + text(value) + ')'); });
        };
        plain(&F::duplicate, "duplicate");
        plain(&F::spacePressed, "spacePressed");
        plain(&F::deletePressed, "deletePressed");
        plain(&F::openPage, "openPage");
        plain(&F::itemUp, "itemUp");
        plain(&F::itemDown, "itemDown");
        QObject::connect(&filter, &F::alignKey,
                         [this](int key) { note(QStringLiteral("alignKey(%1)").arg(key)); });
        QObject::connect(&filter, &F::dropFiles,
                         [this](const QList<QUrl>& urls) {
                             // Each URL gets its own angle brackets, so the text shows where one
                             // ends and the next begins: two URLs give "<u1><u2>", an empty list
                             // gives "dropFiles()".
                             QStringList texts;
                             for (const QUrl& url : urls)
                                 texts << QStringLiteral("<%1>").arg(url.toString());
                             note(QStringLiteral("dropFiles(%1)").arg(texts.join(QString())));
                         });
        plain(&F::copy, "copy");
        plain(&F::paste, "paste");
        plain(&F::group, "group");
        plain(&F::undo, "undo");
        plain(&F::redo, "redo");
        plain(&F::spaceReleased, "spaceReleased");
        plain(&F::escapePressed, "escapePressed");
        plain(&F::increaseScale, "increaseScale");
        plain(&F::decreaseScale, "decreaseScale");
        plain(&F::keyReleased, "keyReleased");
        flag(&F::moveEvent, "moveEvent");
        flag(&F::visibleChanged, "visibleChanged");
        flag(&F::enterQuickView, "enterQuickView");
        flag(&F::enterContentTree, "enterContentTree");
    }

    // The watched objects go first, while the filter's listeners still have somewhere to write.
    QStringList m_emitted;
    // Declared before m_objects so that it is still alive while the objects it is installed on are
    // destroyed.
    Witness m_witness;
    std::map<QString, std::unique_ptr<QObject>> m_objects;
};

// Builds one event for a table row; the caller owns it. The key matters only for the three key
// kinds, and the modifiers for keys, wheel and drag; the other kinds ignore both. A drag event
// keeps the bare data pointer, so the data must outlive the event.
std::unique_ptr<QEvent> makeEvent(Kind kind, int key, Qt::KeyboardModifiers modifiers, const QMimeData* data)
{
    const QPointF at(5, 5);
    // The movement goes into the angle delta, while the pixel delta stays empty, as with an
    // ordinary mouse wheel.
    auto wheel = [&](QPoint delta) {
        return std::make_unique<QWheelEvent>(at, at, QPoint(), delta, Qt::NoButton, modifiers,
                                             Qt::NoScrollPhase, false);
    };
    switch (kind) {
    case Kind::KeyPress:
        return std::make_unique<QKeyEvent>(QEvent::KeyPress, key, modifiers);
    case Kind::KeyRelease:
        return std::make_unique<QKeyEvent>(QEvent::KeyRelease, key, modifiers);
    case Kind::Override:
        return std::make_unique<QKeyEvent>(QEvent::ShortcutOverride, key, modifiers);
    case Kind::Close:
        return std::make_unique<QCloseEvent>();
    case Kind::Move:
        return std::make_unique<QMoveEvent>(QPoint(20, 20), QPoint(10, 10));
    case Kind::FocusIn:
        return std::make_unique<QFocusEvent>(QEvent::FocusIn, Qt::MouseFocusReason);
    case Kind::FocusOut:
        // A reason other than a change of the active window, which
        // menuOverTheViewKeepsTheAuthorThere() covers separately because an open menu plays a part
        // there.
        return std::make_unique<QFocusEvent>(QEvent::FocusOut, Qt::TabFocusReason);
    case Kind::PopupFocusIn:
        return std::make_unique<QFocusEvent>(QEvent::FocusIn, Qt::PopupFocusReason);
    case Kind::Enter:
        return std::make_unique<QEnterEvent>(at, at, at);
    case Kind::Leave:
        return std::make_unique<QEvent>(QEvent::Leave);
    case Kind::WheelUp:
        // Angle deltas are in eighths of a degree, and 120 is one notch of a common wheel. A
        // positive y turns away from the user.
        return wheel(QPoint(0, 120));
    case Kind::WheelDown:
        return wheel(QPoint(0, -120));
    case Kind::WheelRight:
        // The axes disagree on purpose: x is positive and y negative. The row that uses it expects
        // increaseScale(), so the downward part must not win.
        return wheel(QPoint(120, -120));
    case Kind::WheelLeft:
        return wheel(QPoint(-120, 0));
    case Kind::DragEnter:
        return std::make_unique<QDragEnterEvent>(QPoint(5, 5), Qt::CopyAction, data, Qt::LeftButton,
                                                 modifiers);
    }
    // Reached only by a value outside the enumeration, since each enumerator has a case above.
    return nullptr;
}

QTouchDevice* touchScreen()
{
    // Created on first use and then shared by every touch event of the run, so the tests do not
    // register a new device for each step.
    static QTouchDevice* device = QTest::createTouchDevice();
    return device;
}

// "1:10.9:2.5" and so on: touch points with their ids and positions.
QList<QTouchEvent::TouchPoint> touchPoints(const QStringList& descriptions)
{
    QList<QTouchEvent::TouchPoint> points;
    for (const QString& description : descriptions) {
        // Each description needs all three fields, as at() requires a valid index: "2:10.9:2.5"
        // gives id 2 at (10.9, 2.5). An empty list is fine and yields a touch event without
        // points.
        const QStringList parts = description.split(QLatin1Char(':'));
        QTouchEvent::TouchPoint point(parts.at(0).toInt());
        point.setPos(QPointF(parts.at(1).toDouble(), parts.at(2).toDouble()));
        points << point;
    }
    return points;
}

// Drags the data onto the content tree and drops it there; both events must be taken and
// consumed. Returns the signals emitted.
QString dragAndDrop(Rig& rig, const QMimeData* data)
{
    const QString tree = QStringLiteral("contentsTree");
    QDragEnterEvent enter(QPoint(3, 3), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    // Cleared first, so that isAccepted() after the send shows that the event was accepted on the
    // way. Being consumed and being accepted are separate things, and both are required.
    enter.ignore();
    // The enter has to come first and be taken, because Qt delivers a drop to the widget that took
    // the drag. A failure is returned as text, so the caller's comparison fails with the reason in
    // its message.
    if (!rig.send(tree, &enter) || !enter.isAccepted())
        return QStringLiteral("drag enter passed");
    // Entering must stay silent; the files are reported by the drop alone. This check also ensures
    // that the text returned at the end stems from the drop.
    if (!rig.emitted().isEmpty())
        return QStringLiteral("drag enter emitted ") + rig.emitted();
    QDropEvent drop(QPointF(3, 3), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    drop.ignore();
    if (!rig.send(tree, &drop) || !drop.isAccepted())
        return QStringLiteral("drop passed");
    return rig.emitted();
}

} // namespace

// Lets a Kind travel through the test table, which stores its cells as QVariant. The macro has to
// stand at global scope, outside the unnamed namespace, and ahead of the first use as a column
// type.
Q_DECLARE_METATYPE(Kind)

class tst_EditorEventsFilter : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs each of these private slots as a test, except those ending in _data, which fill
    // the table for the slot of the same name before it runs.
    void signalsInMetaObjectOrder();
    void menuOverTheViewKeepsTheAuthorThere();
    void filterTable_data();
    void filterTable();
    void mousePositionsRounded_data();
    void mousePositionsRounded();
    void pointerSequences_data();
    void pointerSequences();
    void drops_data();
    void drops();
    void withoutPointersModelLeavesLiveViewAlone();
    void closingUndoViewUnchecksItsAction();
};

// Pins the filter's own meta-object: which signals it declares, in what order and with what
// parameter types, and that it adds no slots, properties or enumerations.
void tst_EditorEventsFilter::signalsInMetaObjectOrder()
{
    const QMetaObject& meta = CEditorEventsFilter::staticMetaObject;
    QStringList signatures;
    // Starting at methodOffset() skips what is inherited from QObject. Anything but a signal, such
    // as a new slot, stops the test in the loop.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        QCOMPARE(meta.method(i).methodType(), QMetaMethod::Signal);
        signatures << QString::fromLatin1(meta.method(i).methodSignature());
    }
    const QStringList expected{"duplicate()",
                               "spacePressed()",
                               "deletePressed()",
                               "openPage()",
                               "itemUp()",
                               "itemDown()",
                               "alignKey(int)",
                               "dropFiles(QList<QUrl>)",
                               "copy()",
                               "paste()",
                               "group()",
                               "undo()",
                               "redo()",
                               "spaceReleased()",
                               "escapePressed()",
                               "increaseScale()",
                               "decreaseScale()",
                               "keyReleased()",
                               "moveEvent(bool)",
                               "visibleChanged(bool)",
                               "enterQuickView(bool)",
                               "enterContentTree(bool)"};
    QCOMPARE(signatures, expected);
    // The offset counts the inherited entries, so being equal to the total means that the class
    // adds none.
    QCOMPARE(meta.propertyCount(), meta.propertyOffset());
    QCOMPARE(meta.enumeratorCount(), meta.enumeratorOffset());
}

void tst_EditorEventsFilter::filterTable_data()
{
    // The columns must match the values streamed in the row lambda below in order and type, and
    // the QFETCH names in filterTable().
    QTest::addColumn<QString>("name");
    QTest::addColumn<Kind>("event");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("textFocus");
    QTest::addColumn<bool>("stop");
    QTest::addColumn<bool>("selectedBlock");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<bool>("consumed");

    // Kept as int so that combinations such as ctrl | shift fit the int column; filterTable()
    // turns the value back into keyboard modifiers.
    const int none = Qt::NoModifier;
    const int ctrl = Qt::ControlModifier;
    const int alt = Qt::AltModifier;
    const int shift = Qt::ShiftModifier;
    const int meta = Qt::MetaModifier;
    const int keypad = Qt::KeypadModifier;
    const QString view = QStringLiteral("QuickView");
    const QString tree = QStringLiteral("contentsTree");
    const QString window = QStringLiteral("CEditor");
    const QString inspector = QStringLiteral("CInspector");
    const QString scripts = QStringLiteral("scriptsEditor");
    const QString qml = QStringLiteral("qmlEditor");
    const QString unnamed; // the undo stack view
    // The three flags in the middle are the filter's state before the event: text focus, play mode
    // and a selected page item. An empty signal text means that nothing may be emitted, and the
    // last value says whether the event must be stopped.
    auto row = [](const char* tag, const QString& name, Kind event, int key, int modifiers, bool textFocus,
                  bool stop, bool selected, const char* signal, bool consumed) {
        QTest::newRow(tag) << name << event << key << modifiers << textFocus << stop << selected
                           << QString::fromLatin1(signal) << consumed;
    };
    // Short names keep the rows readable as columns: three state flags, the signal text, then
    // consumed.
    const bool F = false;
    const bool T = true;

    // Focus, window moves, hover.
    row("focus in tree", tree, Kind::FocusIn, 0, none, F, F, F, "enterContentTree(true)", F);
    // Leaving the view reports through enterContentTree, not enterQuickView: the first signal
    // tells of keyboard focus in the view or the tree, the second of the mouse pointer over the
    // view.
    row("focus out of view", view, Kind::FocusOut, 0, none, F, F, F, "enterContentTree(false)", F);
    row("popup focus in tree", tree, Kind::PopupFocusIn, 0, none, F, F, F, "", F);
    row("focus in main window", window, Kind::FocusIn, 0, none, F, F, F, "", F);
    // Play mode does not silence focus changes or moves of the main window, unlike the key
    // presses, closing and wheel zoom further down.
    row("focus in tree while playing", tree, Kind::FocusIn, 0, none, F, T, F, "enterContentTree(true)", F);
    row("main window moves", window, Kind::Move, 0, none, F, F, F, "moveEvent(false)", F);
    row("main window moves while playing", window, Kind::Move, 0, none, F, T, F, "moveEvent(false)", F);
    row("tree moves", tree, Kind::Move, 0, none, F, F, F, "", F);
    row("enter view", view, Kind::Enter, 0, none, F, F, F, "enterQuickView(true)", F);
    row("leave view", view, Kind::Leave, 0, none, F, F, F, "enterQuickView(false)", F);
    row("enter tree", tree, Kind::Enter, 0, none, F, F, F, "", F);

    // Escape before shortcuts: reported, never consumed, also while playing.
    row("override Escape on view", view, Kind::Override, Qt::Key_Escape, none, F, F, F, "escapePressed()", F);
    // Text focus and play mode are both on here, and neither may hide the Escape.
    row("override Escape while playing", tree, Kind::Override, Qt::Key_Escape, none, T, T, F,
        "escapePressed()", F);
    row("override Escape on undo view", unnamed, Kind::Override, Qt::Key_Escape, none, F, F, F,
        "escapePressed()", F);
    row("override Escape in inspector", inspector, Kind::Override, Qt::Key_Escape, none, F, F, F, "", F);
    row("override Escape in scripts editor", scripts, Kind::Override, Qt::Key_Escape, none, F, F, F, "", F);
    row("override Escape in QML editor", qml, Kind::Override, Qt::Key_Escape, none, F, F, F, "", F);
    row("override Space on view", view, Kind::Override, Qt::Key_Space, none, F, F, F, "", F);

    // Space and Escape presses, whatever the modifiers, on every object but the editors.
    row("Space on view", view, Kind::KeyPress, Qt::Key_Space, none, F, F, F, "spacePressed()", T);
    row("Shift+Space on main window", window, Kind::KeyPress, Qt::Key_Space, shift, F, F, F, "spacePressed()",
        T);
    // The scripts editor takes part in Space, whereas the QML editor and the inspector rows below
    // let their key presses through.
    row("Space in scripts editor", scripts, Kind::KeyPress, Qt::Key_Space, none, F, F, F, "spacePressed()",
        T);
    // A key press sent to a widget goes first as a shortcut override, so Escape is reported twice.
    row("Escape on view", view, Kind::KeyPress, Qt::Key_Escape, none, F, F, F, "escapePressed()", T);
    row("Escape on tree", tree, Kind::KeyPress, Qt::Key_Escape, none, F, F, F,
        "escapePressed();escapePressed()", T);
    // Ctrl is held only to show that modifiers do not matter for Escape.
    row("Escape on undo view", unnamed, Kind::KeyPress, Qt::Key_Escape, ctrl, F, F, F,
        "escapePressed();escapePressed()", T);
    row("Space in QML editor", qml, Kind::KeyPress, Qt::Key_Space, none, F, F, F, "", F);
    row("Escape in inspector", inspector, Kind::KeyPress, Qt::Key_Escape, none, F, F, F, "", F);
    // While a text control has the focus, Space has to reach it as a typed character.
    row("Space with text focus", view, Kind::KeyPress, Qt::Key_Space, none, T, F, F, "", F);
    row("Space while playing", view, Kind::KeyPress, Qt::Key_Space, none, F, T, F, "", F);

    // Item commands on the view and the tree: exactly the row's modifiers, first row wins.
    row("Ctrl+D", view, Kind::KeyPress, Qt::Key_D, ctrl, F, F, F, "duplicate()", T);
    row("Ctrl+Shift+D", tree, Kind::KeyPress, Qt::Key_D, ctrl | shift, F, F, F, "", F);
    row("D", tree, Kind::KeyPress, Qt::Key_D, none, F, F, F, "", F);
    row("Alt+D", tree, Kind::KeyPress, Qt::Key_D, alt, F, F, F, "", F);
    row("Meta+D", view, Kind::KeyPress, Qt::Key_D, meta, F, F, F, "", F);
    row("Delete", tree, Kind::KeyPress, Qt::Key_Delete, none, F, F, F, "deletePressed()", T);
    row("Ctrl+Alt+Delete", tree, Kind::KeyPress, Qt::Key_Delete, ctrl | alt, F, F, F, "", F);
    // The keypad modifier only tells where the key sits, so it does not count as a held modifier;
    // the match is exact for the others.
    row("Delete on the keypad", view, Kind::KeyPress, Qt::Key_Delete, keypad, F, F, F, "deletePressed()", T);
    row("Backspace", tree, Kind::KeyPress, Qt::Key_Backspace, none, F, F, F, "", F);
    row("Ctrl+Return", view, Kind::KeyPress, Qt::Key_Return, ctrl, F, F, F, "openPage()", T);
    row("Return", view, Kind::KeyPress, Qt::Key_Return, none, F, F, F, "", F);
    // Key_Enter is the keypad's key and differs from Key_Return, so it must not open the page.
    row("Ctrl+Enter", view, Kind::KeyPress, Qt::Key_Enter, ctrl, F, F, F, "", F);
    row("Ctrl+G", tree, Kind::KeyPress, Qt::Key_G, ctrl, F, F, F, "group()", T);
    row("Ctrl+C", tree, Kind::KeyPress, Qt::Key_C, ctrl, F, F, F, "copy()", T);
    row("Ctrl+V", view, Kind::KeyPress, Qt::Key_V, ctrl, F, F, F, "paste()", T);
    row("Ctrl+Z", tree, Kind::KeyPress, Qt::Key_Z, ctrl, F, F, F, "undo()", T);
    // The menu's Redo: an undo row that took it would undo instead.
    row("Ctrl+Shift+Z", view, Kind::KeyPress, Qt::Key_Z, ctrl | shift, F, F, F, "", F);
    row("Ctrl+Y", view, Kind::KeyPress, Qt::Key_Y, ctrl, F, F, F, "redo()", T);
    row("Alt+Comma", tree, Kind::KeyPress, Qt::Key_Comma, alt, F, F, F, "itemUp()", T);
    row("Alt+Period", view, Kind::KeyPress, Qt::Key_Period, alt, F, F, F, "itemDown()", T);
    row("Ctrl+Alt+Period", view, Kind::KeyPress, Qt::Key_Period, ctrl | alt, F, F, F, "", F);
    row("Comma", tree, Kind::KeyPress, Qt::Key_Comma, none, F, F, F, "", F);
    row("Ctrl+Period", tree, Kind::KeyPress, Qt::Key_Period, ctrl, F, F, F, "", F);
    row("Ctrl+C on main window", window, Kind::KeyPress, Qt::Key_C, ctrl, F, F, F, "", F);
    row("Ctrl+Z on undo view", unnamed, Kind::KeyPress, Qt::Key_Z, ctrl, F, F, F, "", F);
    // The text focus flag blocks commands on the view. On the tree it must not, as the next rows
    // show: the same flag is set there and undo and redo still work.
    row("Ctrl+C with text focus", view, Kind::KeyPress, Qt::Key_C, ctrl, T, F, F, "", F);
    // The view's window remembers its text control after the author went to the tree.
    row("tree Ctrl+Y after a text control of the view", tree, Kind::KeyPress, Qt::Key_Y, ctrl, T, F, F, "redo()", T);
    row("tree Ctrl+Z after a text control of the view", tree, Kind::KeyPress, Qt::Key_Z, ctrl, T, F, F, "undo()", T);
    row("Ctrl+Z while playing", tree, Kind::KeyPress, Qt::Key_Z, ctrl, F, T, F, "", F);

    // Align keys, only with a page item selected.
    row("L unselected", view, Kind::KeyPress, Qt::Key_L, none, F, F, F, "", F);
    // Qt's codes for letter keys equal the codes of the capital letters, so L arrives as 76, and
    // the signal carries the key code unchanged.
    row("L selected", view, Kind::KeyPress, Qt::Key_L, none, F, F, T, "alignKey(76)", T);
    row("Ctrl+Shift+L selected", tree, Kind::KeyPress, Qt::Key_L, ctrl | shift, F, F, T, "", F);
    // Shift+W is the menu's fit to page width, not W's resize to width.
    row("Shift+W selected", view, Kind::KeyPress, Qt::Key_W, shift, F, F, T, "", F);
    row("R selected", view, Kind::KeyPress, Qt::Key_R, none, F, F, T, "alignKey(82)", T);
    row("T selected", view, Kind::KeyPress, Qt::Key_T, none, F, F, T, "alignKey(84)", T);
    row("B selected", view, Kind::KeyPress, Qt::Key_B, none, F, F, T, "alignKey(66)", T);
    row("H selected", view, Kind::KeyPress, Qt::Key_H, none, F, F, T, "alignKey(72)", T);
    // Alt+H is the menu's table layout.
    row("Alt+H selected", view, Kind::KeyPress, Qt::Key_H, alt, F, F, T, "", F);
    row("E selected", view, Kind::KeyPress, Qt::Key_E, none, F, F, T, "alignKey(69)", T);
    row("W selected", view, Kind::KeyPress, Qt::Key_W, none, F, F, T, "alignKey(87)", T);
    row("V selected", tree, Kind::KeyPress, Qt::Key_V, none, F, F, T, "alignKey(86)", T);
    // With Ctrl held, V has to paste even though an item is selected and plain V is an align key.
    row("Ctrl+V selected pastes", tree, Kind::KeyPress, Qt::Key_V, ctrl, F, F, T, "paste()", T);
    row("K selected", view, Kind::KeyPress, Qt::Key_K, none, F, F, T, "", F);
    row("L selected on main window", window, Kind::KeyPress, Qt::Key_L, none, F, F, T, "", F);
    row("L selected with text focus", view, Kind::KeyPress, Qt::Key_L, none, T, F, T, "", F);

    // The scripts editor's own three.
    row("scripts Ctrl+Z", scripts, Kind::KeyPress, Qt::Key_Z, ctrl, F, F, F, "undo()", T);
    row("scripts Ctrl+Y", scripts, Kind::KeyPress, Qt::Key_Y, ctrl, F, F, F, "redo()", T);
    row("scripts Ctrl+D", scripts, Kind::KeyPress, Qt::Key_D, ctrl, F, F, F, "duplicate()", T);
    row("scripts Ctrl+Shift+Z", scripts, Kind::KeyPress, Qt::Key_Z, ctrl | shift, F, F, F, "", F);
    row("scripts Z", scripts, Kind::KeyPress, Qt::Key_Z, none, F, F, F, "", F);
    // Copying and deleting are left to the scripts editor's own text handling, so these keys have
    // to pass through.
    row("scripts Ctrl+C", scripts, Kind::KeyPress, Qt::Key_C, ctrl, F, F, F, "", F);
    row("scripts Delete", scripts, Kind::KeyPress, Qt::Key_Delete, none, F, F, F, "", F);
    row("scripts L selected", scripts, Kind::KeyPress, Qt::Key_L, none, F, F, T, "", F);
    row("scripts Ctrl+Z with text focus", scripts, Kind::KeyPress, Qt::Key_Z, ctrl, T, F, F, "", F);

    // Close.
    row("close undo view", unnamed, Kind::Close, 0, none, F, F, F, "visibleChanged(false)", F);
    row("close scripts editor", scripts, Kind::Close, 0, none, F, F, F, "visibleChanged(false)", F);
    // In play mode the close event still goes through, but nothing is reported.
    row("close while playing", unnamed, Kind::Close, 0, none, F, T, F, "", F);

    // Key releases: Space everywhere, whatever the text focus.
    row("Space released on view", view, Kind::KeyRelease, Qt::Key_Space, none, F, F, F, "spaceReleased()", T);
    row("Space released with text focus", tree, Kind::KeyRelease, Qt::Key_Space, none, T, F, F,
        "spaceReleased()", T);
    row("Space released in inspector", inspector, Kind::KeyRelease, Qt::Key_Space, none, F, F, F,
        "spaceReleased()", T);
    // Two signals come from one release, in this order: keyReleased() for any key in the QML
    // editor, then spaceReleased(), which also makes the event consumed. The A row below shows the
    // first one alone, with the event passed on.
    row("Space released in QML editor", qml, Kind::KeyRelease, Qt::Key_Space, none, T, F, F,
        "keyReleased();spaceReleased()", T);
    row("A released in QML editor", qml, Kind::KeyRelease, Qt::Key_A, none, F, F, F, "keyReleased()", F);
    row("A released on view", view, Kind::KeyRelease, Qt::Key_A, none, F, F, F, "", F);
    row("Space released while playing", view, Kind::KeyRelease, Qt::Key_Space, none, F, T, F, "", F);

    // Command-wheel zooms and still scrolls.
    row("Ctrl+wheel up on inspector", inspector, Kind::WheelUp, 0, ctrl, F, F, F, "increaseScale()", F);
    // Not consumed even though it zooms, so the object under the pointer still receives the wheel
    // event.
    row("Ctrl+wheel down on view", view, Kind::WheelDown, 0, ctrl, F, F, F, "decreaseScale()", F);
    row("Ctrl+wheel right and down", tree, Kind::WheelRight, 0, ctrl, F, F, F, "increaseScale()", F);
    row("Ctrl+Shift+wheel left", window, Kind::WheelLeft, 0, ctrl | shift, F, F, F, "decreaseScale()", F);
    row("wheel up", view, Kind::WheelUp, 0, none, F, F, F, "", F);
    row("Meta+wheel up", view, Kind::WheelUp, 0, meta, F, F, F, "", F);
    row("Ctrl+wheel while playing", inspector, Kind::WheelUp, 0, ctrl, F, T, F, "", F);

    // Drags onto the tree only (drops: see drops()).
    row("drag enters tree", tree, Kind::DragEnter, 0, none, F, F, F, "", T);
    // A drag that is refused in play mode must reach the widget untouched, hence consumed is
    // false.
    row("drag enters tree while playing", tree, Kind::DragEnter, 0, none, F, T, F, "", F);
    row("drag enters main window", window, Kind::DragEnter, 0, none, F, F, F, "", F);
    row("drag enters view", view, Kind::DragEnter, 0, none, F, F, F, "", F);
}

// Opening a menu over the live view takes its window's focus as a change of the active window;
// the author has not left, so the item commands stay enabled for the menu.
void tst_EditorEventsFilter::menuOverTheViewKeepsTheAuthorThere()
{
    Rig rig;
    QMenu menu;
    menu.addAction(QStringLiteral("Copy"));
    // popup() returns at once, unlike exec(), so the test can go on while the menu is open. The
    // wait below lets the event loop run until Qt reports the menu as the active popup.
    menu.popup(QPoint(10, 10));
    QTRY_VERIFY(QApplication::activePopupWidget() == &menu);
    // The same event is sent twice, with the menu open and after it has closed. The popup is the
    // only difference, so it alone must explain why the first is silent and the second reports
    // enterContentTree(false).
    QFocusEvent toMenu(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    rig.send(QStringLiteral("QuickView"), &toMenu);
    QCOMPARE(rig.emitted(), QString());
    menu.close();
    // Waits for the popup to be gone for good; otherwise the second event could still count as the
    // menu's.
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    rig.send(QStringLiteral("QuickView"), &away);
    QCOMPARE(rig.emitted(), QStringLiteral("enterContentTree(false)"));
}

void tst_EditorEventsFilter::filterTable()
{
    QFETCH(QString, name);
    QFETCH(Kind, event);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, textFocus);
    QFETCH(bool, stop);
    QFETCH(bool, selectedBlock);
    QFETCH(QString, signal);
    QFETCH(bool, consumed);

    // Built anew for each row, so no flag, remembered touch or widget carries over. The three
    // flags are set before the event is sent because they decide how it is treated.
    Rig rig;
    rig.filter.setHaveFocusedTextFocus(textFocus);
    rig.filter.setStopEvents(stop);
    rig.filter.setSelectedBlock(selectedBlock);
    // Declared before the event and so destroyed after it, because a drag event only points to its
    // data. It holds no URLs; entering the tree must be accepted regardless.
    QMimeData data;
    const std::unique_ptr<QEvent> sent = makeEvent(event, key, Qt::KeyboardModifiers(modifiers), &data);
    const bool wasConsumed = rig.send(name, sent.get());
    // The result of the row's event is already stored, so this extra send cannot change it. The
    // leave also comes before the comparisons, since a failing QCOMPARE returns from the slot and
    // would otherwise skip it and let the target carry over into the next row.
    if (event == Kind::DragEnter) {
        // The application keeps the widget that took a drag as the drop target until the drag leaves.
        QDragLeaveEvent leave;
        rig.send(name, &leave);
    }
    QCOMPARE(wasConsumed, consumed);
    QCOMPARE(rig.emitted(), signal);
    // None of these events touches the pointers model.
    QCOMPARE(rig.pointers.calls, QStringList());
}

void tst_EditorEventsFilter::mousePositionsRounded_data()
{
    QTest::addColumn<QPointF>("position");
    QTest::addColumn<QString>("mouse");

    // Halves go up towards positive infinity, not away from zero: 2.5 becomes 3, but -2.5 becomes
    // -2. Values past the half go to the nearest whole number as usual, so -2.6 becomes -3.
    QTest::newRow("halves up") << QPointF(2.5, -2.5) << "mouse(3,-2)";
    QTest::newRow("below half") << QPointF(2.4999, 0.49) << "mouse(2,0)";
    QTest::newRow("negative halves") << QPointF(-0.5, -1.5) << "mouse(0,-1)";
    QTest::newRow("beyond half") << QPointF(-2.6, 7.51) << "mouse(-3,8)";
    QTest::newRow("whole") << QPointF(640, 480) << "mouse(640,480)";
}

void tst_EditorEventsFilter::mousePositionsRounded()
{
    QFETCH(QPointF, position);
    QFETCH(QString, mouse);

    Rig rig;
    // The right button is held but did not cause the event, so it appears in the set of held
    // buttons while the button itself is none. It shows that the mirrored position does not depend
    // on the left button.
    QMouseEvent held(QEvent::MouseMove, position, position, position, Qt::NoButton, Qt::RightButton,
                     Qt::NoModifier);
    QVERIFY(!rig.send(QStringLiteral("QuickView"), &held));
    QCOMPARE(rig.pointers.calls, QStringList{mouse});
    // A move over the view also counts as entering it, even though no enter event was sent.
    QCOMPARE(rig.emitted(), QStringLiteral("enterQuickView(true)"));
    // Reads the position back from the model itself, which works because the recorder forwards
    // each call to the base class.
    QCOMPARE(rig.pointers.mouseX(), double(qRound(position.x())));

    rig.clear();
    QMouseEvent hovering(QEvent::MouseMove, position, position, position, Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
    // With no button held, the move hides the mirrored mouse instead of placing it.
    QVERIFY(!rig.send(QStringLiteral("QuickView"), &hovering));
    QCOMPARE(rig.pointers.calls, QStringList{QStringLiteral("hideMouse")});

    // The same move over another watched object feeds nothing.
    rig.clear();
    // Uses the move with a held button on purpose: a widget without mouse tracking gets no moves
    // while no button is down, and send() would take the missing delivery for consumption.
    QVERIFY(!rig.send(QStringLiteral("contentsTree"), &held));
    QVERIFY(rig.pointers.calls.isEmpty());
    QCOMPARE(rig.emitted(), QString());
}

void tst_EditorEventsFilter::pointerSequences_data()
{
    // Steps: "press x y", "release x y", "move x y" (left button held), "hover x y" (no button),
    // "touchBegin|touchUpdate|touchEnd id:x:y ...", "space" and "spaceUp" (a consumed key press
    // and release on the view), "key" (an A press on the view, passed), "focusWindow" (a focus
    // change of the main window), "stop" and "go" (the play-mode flag).
    QTest::addColumn<QStringList>("steps");
    // Only calls into the pointers model are compared here; signals emitted along the way are
    // ignored.
    QTest::addColumn<QStringList>("calls");

    // Each end is rounded before the difference is taken: 10.5 becomes 11, and 30 - 11 = 19.
    // Rounding the distance of 19.5 would give 20. The single hideMouse belongs to the release,
    // not the press.
    QTest::newRow("swipe from press to release")
        << QStringList{"press 10.5 3", "release 30 3"} << QStringList{"hideMouse", "swipe(19,0)"};
    // The press becomes (-2, 3) and the release (0, 0), which gives 0 + 2 = 2 and 0 - 3 = -3.
    QTest::newRow("swipe rounds halves up")
        << QStringList{"press -2.5 2.5", "release 0.4 -0.5"} << QStringList{"hideMouse", "swipe(2,-3)"};
    QTest::newRow("release without press") << QStringList{"release 30 3"} << QStringList{"hideMouse"};
    // The first release uses up the press, so the next one has no start to measure from and only
    // hides the mouse.
    QTest::newRow("second release reports nothing") << QStringList{"press 1 1", "release 2 2", "release 9 9"}
                                                    << QStringList{"hideMouse", "swipe(1,1)", "hideMouse"};
    // Both ends lose their fractions before the subtraction: 20 - 10 = 10, and -1 - 2 = -3, where
    // the plain difference would be -4. The start is the point with id 2, the last of the two, not
    // the first. The end draws no touches; it hides them and then reports the swipe.
    QTest::newRow("touches unrounded, swipe truncated")
        << QStringList{"touchBegin 1:1.5:2.7 2:10.9:2.5", "touchEnd 2:20.9:-1.5"}
        << QStringList{"hideTouches", "touch(1,1.5,2.7)", "touch(2,10.9,2.5)", "hideTouches", "swipe(10,-3)"};
    QTest::newRow("touch update redraws")
        << QStringList{"touchUpdate 3:4.25:-1"} << QStringList{"hideTouches", "touch(3,4.25,-1)"};
    // Mouse and touch share one start position. A touch begin without points leaves the press at
    // (4, 4) in place, and a touch end without points counts as (0, 0), so the swipe is 0 - 4 on
    // both axes.
    QTest::newRow("touch without points") << QStringList{"press 4 4", "touchBegin", "touchEnd"}
                                          << QStringList{"hideTouches", "hideTouches", "swipe(-4,-4)"};
    QTest::newRow("touch end without begin") << QStringList{"touchEnd 1:5:5"} << QStringList{"hideTouches"};
    // The first move right after a touch is dropped, and that move itself ends the touch, so the
    // second one is mirrored.
    QTest::newRow("move after touch begin stays, the next moves")
        << QStringList{"touchBegin 1:1:1", "move 5 5", "move 6 6", "hover 7 7"}
        << QStringList{"hideTouches", "touch(1,1,1)", "mouse(6,6)", "hideMouse"};
    QTest::newRow("move after touch update stays")
        << QStringList{"touchUpdate 1:1:1", "move 5 5"} << QStringList{"hideTouches", "touch(1,1,1)"};
    // A touch end does not hold back the next move. A swipe is reported even when nothing moved,
    // as (0, 0).
    QTest::newRow("move after touch end moves")
        << QStringList{"touchBegin 1:1:1", "touchEnd 1:1:1", "move 5 5"}
        << QStringList{"hideTouches", "touch(1,1,1)", "hideTouches", "swipe(0,0)", "mouse(5,5)"};
    // An event the filter consumes does not replace the touch as the last one remembered, so the
    // move after it is still dropped.
    QTest::newRow("consumed key keeps the touch")
        << QStringList{"touchBegin 1:1:1", "space", "spaceUp", "move 5 5"}
        << QStringList{"hideTouches", "touch(1,1,1)"};
    QTest::newRow("passed key ends the touch") << QStringList{"touchBegin 1:1:1", "key", "move 5 5"}
                                               << QStringList{"hideTouches", "touch(1,1,1)", "mouse(5,5)"};
    // The key passes in play mode, yet it does not end the touch as it does in the row above.
    QTest::newRow("play mode keeps the touch")
        << QStringList{"touchBegin 1:1:1", "stop", "key", "go", "move 5 5"}
        << QStringList{"hideTouches", "touch(1,1,1)"};
    // The remembered touch belongs to the filter and not to the view, so an event that passes on
    // another watched object ends it as well.
    QTest::newRow("other object's event ends the touch")
        << QStringList{"touchBegin 1:1:1", "focusWindow", "move 5 5"}
        << QStringList{"hideTouches", "touch(1,1,1)", "mouse(5,5)"};
    // Play mode stops commands but not the mirroring: 1.5 still rounds to 2, and the swipe is 3 -
    // 1 = 2.
    QTest::newRow("mirrored while playing") << QStringList{"stop", "move 1.5 2", "press 1 1", "release 3 1"}
                                            << QStringList{"mouse(2,2)", "hideMouse", "swipe(2,0)"};
}

void tst_EditorEventsFilter::pointerSequences()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, calls);

    Rig rig;
    const QString view = QStringLiteral("QuickView");
    for (const QString& step : qAsConst(steps)) {
        // The first word names the step, and what remains are its arguments.
        QStringList parts = step.split(QLatin1Char(' '));
        const QString what = parts.takeFirst();
        // A touch step with two points also has two arguments, so counting them is not enough; the
        // prefix check keeps "1:1.5:2.7" from being read as a coordinate.
        const QPointF at = parts.size() == 2 && !what.startsWith(QLatin1String("touch"))
                               ? QPointF(parts.at(0).toDouble(), parts.at(1).toDouble())
                               : QPointF();
        if (what == QLatin1String("press") || what == QLatin1String("release")) {
            const bool press = what == QLatin1String("press");
            // The held buttons describe the state after the event: the left one is down after a
            // press, and none is after a release.
            QMouseEvent mouse(press ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, at, at, at,
                              Qt::LeftButton, press ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            rig.send(view, &mouse);
        } else if (what == QLatin1String("move") || what == QLatin1String("hover")) {
            QMouseEvent mouse(QEvent::MouseMove, at, at, at, Qt::NoButton,
                              what == QLatin1String("move") ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            rig.send(view, &mouse);
        } else if (what.startsWith(QLatin1String("touch"))) {
            const QEvent::Type type = what == QLatin1String("touchBegin")    ? QEvent::TouchBegin
                                      : what == QLatin1String("touchUpdate") ? QEvent::TouchUpdate
                                                                             : QEvent::TouchEnd;
            // A step without arguments gives an empty list here, which is how the rows build touch
            // events without points.
            QTouchEvent touch(type, touchScreen(), Qt::NoModifier, Qt::TouchPointPressed, touchPoints(parts));
            rig.send(view, &touch);
        } else if (what == QLatin1String("space")) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
            // Checks the premise of the rows that use this step: the key really was consumed. The
            // "key" step below checks the opposite, so a change in the filter's shortcuts fails
            // here and not as a puzzling list of calls.
            QVERIFY(rig.send(view, &key));
        } else if (what == QLatin1String("spaceUp")) {
            QKeyEvent key(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier);
            QVERIFY(rig.send(view, &key));
        } else if (what == QLatin1String("key")) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
            QVERIFY(!rig.send(view, &key));
        } else if (what == QLatin1String("focusWindow")) {
            QFocusEvent focus(QEvent::FocusIn);
            rig.send(QStringLiteral("CEditor"), &focus);
        } else if (what == QLatin1String("stop") || what == QLatin1String("go")) {
            // Sets the flag directly without sending an event, so the step cannot end a remembered
            // touch by itself.
            rig.filter.setStopEvents(what == QLatin1String("stop"));
        } else {
            // Makes a misspelt step fail the row instead of being skipped unnoticed.
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        }
    }
    QCOMPARE(rig.pointers.calls, calls);
}

void tst_EditorEventsFilter::drops_data()
{
    QTest::addColumn<QList<QUrl>>("urls");
    // The text expected between the parentheses of dropFiles().
    QTest::addColumn<QString>("files");

    // Every URL travels whole, in order: nothing is joined or split on the way.
    QTest::newRow("two") << QList<QUrl>{QUrl("u1"), QUrl("u2")} << "<u1><u2>";
    // An empty list is still reported, as dropFiles() without URLs, not swallowed.
    QTest::newRow("none") << QList<QUrl>() << "";
    QTest::newRow("local file with a blank")
        << QList<QUrl>{QUrl::fromLocalFile("/tmp/a b.png")} << "<file:///tmp/a b.png>";
    // If the URLs were joined with commas and split again, these two would come out as four
    // pieces.
    QTest::newRow("comma inside") << QList<QUrl>{QUrl("https://example.com/x?a=1,2"), QUrl::fromLocalFile("/tmp/c,d.png")}
                                  << "<https://example.com/x?a=1,2><file:///tmp/c,d.png>";
}

void tst_EditorEventsFilter::drops()
{
    QFETCH(QList<QUrl>, urls);
    QFETCH(QString, files);

    Rig rig;
    QMimeData data;
    data.setUrls(urls);
    QCOMPARE(dragAndDrop(rig, &data), QStringLiteral("dropFiles(%1)").arg(files));
    // Mime data missing altogether is an empty drop.
    rig.clear();
    // Uses the same Rig again, so a drop must not leave anything behind that blocks or adds to the
    // next one.
    QCOMPARE(dragAndDrop(rig, nullptr), QStringLiteral("dropFiles()"));
}

void tst_EditorEventsFilter::withoutPointersModelLeavesLiveViewAlone()
{
    // The undo-view and scripts-editor filters have no model: an object named like the live
    // view gets nothing from them, and nothing from it reaches the model-less steps.
    Rig rig(false);
    const QString view = QStringLiteral("QuickView");
    const QPointF at(4, 4);
    QFocusEvent focus(QEvent::FocusIn);
    QEnterEvent enter(at, at, at);
    QMouseEvent press(QEvent::MouseButtonPress, at, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent move(QEvent::MouseMove, at, at, at, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, at, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QTouchEvent touch(QEvent::TouchBegin, touchScreen(), Qt::NoModifier, Qt::TouchPointPressed,
                      touchPoints({"1:1:1"}));
    QTouchEvent touchEnd(QEvent::TouchEnd, touchScreen(), Qt::NoModifier, Qt::TouchPointReleased,
                         touchPoints({"1:1:1"}));
    QKeyEvent escape(QEvent::ShortcutOverride, Qt::Key_Escape, Qt::NoModifier);
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    QKeyEvent spaceUp(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier);
    // Press comes before release and touch begin before touch end, so a filter that tracked this
    // view would have a complete swipe to report. The array only points to the events above.
    QEvent* events[] = {&focus, &enter,    &press,  &move,  &release,
                        &touch, &touchEnd, &escape, &space, &spaceUp};
    // Each event must pass, including Space and its release, which are consumed on a view when a
    // model is set. The message gives the numeric type of the event that failed.
    for (QEvent* event : events)
        QVERIFY2(!rig.send(view, event), qPrintable(QString::number(event->type())));
    QCOMPARE(rig.emitted(), QString());

    // Other objects still get the filter.
    QVERIFY(rig.send(QStringLiteral("scriptsEditor"), &space));
    // The very key press the view let through is consumed here, so the silence above comes from
    // the missing model and the object's name, not from the event.
    QCOMPARE(rig.emitted(), QStringLiteral("spacePressed()"));
}

void tst_EditorEventsFilter::closingUndoViewUnchecksItsAction()
{
    QUndoStack stack;
    QUndoView undoView(&stack);
    QAction showUndoActions(QStringLiteral("Show undo actions"));
    showUndoActions.setCheckable(true);
    // One half of a loop: the action shows or hides the view, and the filter's signal below
    // unchecks the action when the view is closed. The loop ends by itself, because setting a
    // checked state that already holds emits nothing.
    QObject::connect(&showUndoActions, &QAction::toggled, &undoView, &QWidget::setVisible);
    // Declared after the view, so it is destroyed first and the view is left without a filter
    // pointing at it.
    CEditorEventsFilter filter(&undoView);
    undoView.installEventFilter(&filter);
    QObject::connect(&filter, &CEditorEventsFilter::visibleChanged, &showUndoActions, &QAction::setChecked);

    showUndoActions.setChecked(true);
    QVERIFY(undoView.isVisible());
    // The close event must pass the filter and still be reported. visibleChanged(false) unchecks
    // the action, whose toggled(false) then hides the view, so the menu entry and the view agree
    // afterwards.
    QVERIFY(undoView.close());
    QVERIFY(!showUndoActions.isChecked());
    QVERIFY(!undoView.isVisible());
}

// Provides the main function with the application object that widgets, windows and popups need.
// The moc output is included below because the test class with Q_OBJECT is defined in a source
// file and not in a header.
QTEST_MAIN(tst_EditorEventsFilter)
#include "tst_editoreventsfilter.moc"

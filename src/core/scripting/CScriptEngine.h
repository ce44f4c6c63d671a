#pragma once

#include "CEnums.h"
#include "CScriptEntry.h"
#include "CoreExport.h"

#include <QHash>
#include <QImage>
#include <QJSValue>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <memory>
#include <typeindex>
#include <unordered_map>

class CContentController;
class CPage;
class CBase;
class CProject;
class QQuickView;
class CScriptAdaptor;
class CScriptBinding;
class CMagazineScriptAdaptor;
class QJSEngine;

// Runs a project's script entries. For every valid entry that names an event it listens to
// that event on the source's adaptor, checks the condition, waits for the delay and runs the
// action on the target's adaptor (the WithAnimation form for animated actions) or writes the
// property of a set-property entry, as many times as the entry repeats. It follows entry
// changes at once and structure changes on the next event-loop turn (rebuild() forces it).
// Nothing runs while the project's scripting is disabled or the controller suspended it.
class QUILLORA_CORE_EXPORT CScriptEngine : public QObject
{
    Q_OBJECT

public:
    // Entries that trigger each other more often than this within one event-loop turn are a loop.
    static constexpr int maxNestedDispatches = 64;

    explicit CScriptEngine(CProject* project);
    ~CScriptEngine() override;

    CProject* project() const { return m_project; }

    // The controller whose live view shows this project: the one set here, else the running
    // controller when it holds this project. The engine follows its displayed page (page
    // enter and leave events, the page history) and uses its QML engine.
    void setController(CContentController* controller);
    CContentController* controller() const;
    // Shows page `number` (1 and up; the master page 0 is never shown alone) or turns the
    // shown page by `step` (from the first when none is shown) in the live view; false when
    // there is no such page or no live view.
    bool showPage(int number);
    bool turnPage(int step);

    // True unless scripting is disabled (project) or suspended (controller). A run the author
    // asked for counts as enabled while it lasts; the editor's play mode runs as the player,
    // wherever the pointer is.
    bool isRunning() const;
    // Whether entries run when their events come: only when played (the player or the editor's
    // play mode) while running, or during a run the author asked for.
    bool entriesRun() const;
    // The window of the live view (the editor's or the player's), null when none shows.
    static QQuickView* liveView();
    // The live view's root item turned around its centre, or back; false when none shows.
    static bool turnLiveView();
    // Whether the live view shows `page` now.
    static bool isShownPage(const CBase* page);
    // Drops cached QML components and images of the live view, and with `httpCache` the
    // engine's HTTP disk cache; never project media.
    void dropCaches(bool httpCache);
    // Runs the author's code as a function body in the user context (the document, no editor,
    // no controller) with `scope` as its scope object. False with `failure` set (never quoting
    // the code, which may hold secrets) when nothing shows or the code fails.
    bool runUserCode(const QString& code, QObject* scope, QString* failure);

    // True while the editor's live view shows this project for editing (neither play mode nor
    // the player).
    bool inEditMode() const;

    // The controller's QML engine, else a private JavaScript engine.
    QJSEngine* jsEngine();

    // Reconnects every entry now.
    void rebuild();
    // Objects left the project: on the next event-loop turn the entries they held and the entries
    // listening to them stop, unless something asks for a whole rebuild meanwhile.
    void scheduleDrop();
    // An object of the project made its adaptor (on first use): its changes are followed at once.
    void adaptorMade(CScriptAdaptor* adaptor);
    // The entries that currently listen to an event.
    int listeningCount() const;

    // Runs an entry's action (or property write) once now, without event, condition, delay or
    // repeats. False when the entry is not valid, scripting is off or the target is missing.
    bool runEntry(const CScriptEntry& entry);

    // Why a run that the author asked for did not happen.
    enum class RunRefusal {
        None,            // it ran
        InvalidEntry,    // the entry is not complete
        Suspended,       // the author paused the actions, or the program is busy
        NothingShown,    // no live view shows a page of this project
        MissingTarget,   // the target is no longer in the project
        TargetNotShown,  // the target is on a page the live view does not show
    };
    // Runs an entry once because the author asked for it (the Run of the actions panel), on
    // what the live view shows: unlike an event it does not need the pointer over the live view,
    // which is off when the author presses a button elsewhere. What the run raises follows the
    // same rule while it lasts.
    RunRefusal runEntryOnRequest(const CScriptEntry& entry);
    // The object an entry acts on, when it is on what the live view shows now.
    bool isTargetShown(const CScriptEntry& entry) const;

    // The value an argument stands for: a constant, a property value, the result of script
    // code; invalid for event arguments and invalid arguments.
    QVariant argumentValue(const CScriptArgument& argument);
    // The entry's condition with JavaScript semantics; true when it has none.
    bool conditionHolds(const CScriptEntry& entry);
    // The operator token of a condition operator text ("equal to (==)" gives "==").
    static QString operatorToken(const QString& operatorText);

    // The part of an object that a sub-object names: the object, its style, its style's body
    // font, its content, the project style or the Parse settings. Null when missing.
    QObject* objectPart(quint32 id, CEnums::SubObject subObject) const;
    // The adaptor that carries an object's events and actions for a sub-object: the object's
    // own (1, 6) or its content's (4).
    QObject* adaptorOf(quint32 id, CEnums::SubObject subObject) const;

    // What a group of actions keeps between calls for this project's objects (a query being
    // built, the geometry before maximising): one `State` per engine, made on first use and
    // gone with the engine, so two projects never share it.
    template <typename State> State& actionState()
    {
        std::shared_ptr<void>& slot = m_actionStates[std::type_index(typeid(State))];
        if (!slot)
            slot = std::make_shared<State>();
        return *static_cast<State*>(slot.get());
    }

    // Geometry a script changed first, kept for actionSetSizeAndPositionCancel.
    void rememberGeometry(quint32 id, const QRectF& geometry);
    bool takeRememberedGeometry(quint32 id, QRectF* geometry);
    // Steps through the displayed pages (-1 back, +1 forward); false at either end.
    bool stepHistory(int step);

    // What a file picker asks the program for.
    enum FilePickKind { PickPhoto = 0, PickVideo = 1 };
    // Requests the program answers (the core has no widgets). Each returns false when nothing
    // in this program answers that request.
    bool requestPrint(const QImage& page);
    bool requestFilePick(int kind);
    bool requestQuit();
    // A pick is waiting for its answer.
    bool filePickPending() const { return m_filePickPending; }

signals:
    // The chain of entries that kept triggering each other, one link a line.
    void loopDetected(const QString& chain);
    // An action on object `id` did nothing, for the given reason (never an argument value).
    void actionRefused(quint32 id, const QString& action, const QString& reason);
    // The program prints the page on the default printer.
    void printRequested(const QImage& page);
    // The program lets the user choose a file of the kind (FilePickKind) and answers with
    // answerFilePick().
    void filePickRequested(int kind);
    // The program ends (the editor leaves play mode instead).
    void quitRequested();

public slots:
    // Reconnects every entry on the next event-loop turn (after structure changes).
    void scheduleRebuild();
    // The answer to filePickRequested: the chosen file, or empty when the user cancelled. The
    // file is copied into the downloads folder and named in the project's incomingContent;
    // the project raises eventPickerClosed either way.
    void answerFilePick(const QString& path);

private slots:
    void onRebuildDue();
    void onStructureChanged();
    void onEntriesChanged();
    void onAdaptorDestroyed(QObject* adaptor);
    void onActiveChanged(bool active);
    void onDisplayedPageChanged();
    void onAppModeChanged(int mode);
    void onRunningChanged();

private:
    friend class CScriptBinding;

    void bindAdaptor(CScriptAdaptor* adaptor);
    // Runs a pending turn now (before the engine raises events of its own).
    void bindPending();
    // Raises the events of a page that opens: before enter, enter, current, loaded, the project's enter page.
    void enterPage(CPage* page);
    CMagazineScriptAdaptor* projectScriptAdaptor() const;
    // Runs the next turn on the event loop, noting in `pending` (if given) what it must do.
    void scheduleTurn(bool* pending);
    // What a rebuild would change after objects only left: their bindings go, the others stay
    // connected in their order.
    void dropLeft();
    void unbindAdaptor(QObject* adaptor);
    void watch(CScriptAdaptor* adaptor);
    // Rebuilds when the block's content object is replaced (its content adaptor goes with it).
    void followContent(CBase* owner);
    // Called by bindings: an event arrived, a delay ran out, a repeat fired.
    void eventArrived(CScriptBinding* binding);
    void runFramed(CScriptBinding* binding, bool checkRepeats);
    bool enterFrame(const QString& link);
    void leaveFrame();
    void perform(const CScriptEntry& entry);
    // Raises an event of the project's adaptor while scripting runs.
    void raiseProjectEvent(const char* event);
    bool writeProperty(const CScriptEntry& entry);
    bool invokeAction(QObject* adaptor, const QString& name, const QVariantList& arguments);
    QVariant evaluateCode(const QString& code);
    QJSValue documentValue(QJSEngine* engine);
    QString describe(const CScriptEntry& entry) const;

    CProject* m_project;
    QPointer<CContentController> m_controller;
    QPointer<QJSEngine> m_privateJs;
    // Keyed by QObject: an adaptor is forgotten from QObject::destroyed, when only that part is left.
    QHash<QObject*, QList<CScriptBinding*>> m_bindings;
    // Adaptors whose changes the engine follows (and whose blocks' content changes it follows),
    // so that a rebuild connects only what is new to it.
    QSet<QObject*> m_watched;
    QTimer m_rebuildTimer;
    // What the pending turn does: a whole rebuild when asked for, or after a structure change of
    // which nothing is known; only the drop when objects left and nothing else was asked.
    bool m_rebuildPending = false;
    bool m_dropPending = false;
    // During a rebuild: sources that got a new binding, so that their bindings of later objects
    // are connected again behind it (a source calls its bindings in the order they connected).
    QSet<QObject*> m_reconnectAfter;
    bool m_rebuilding = false;
    int m_depth = 0;
    // Runs the author asked for that are under way: they run while the pointer is elsewhere.
    int m_requestedRuns = 0;
    bool m_loopAborting = false;
    QStringList m_chain;
    QHash<quint32, QRectF> m_rememberedGeometry;
    QPointer<CPage> m_displayedPage;
    int m_appMode = -1;
    QList<QPointer<CPage>> m_history;
    int m_historyPosition = -1;
    bool m_steppingHistory = false;
    bool m_filePickPending = false;
    std::unordered_map<std::type_index, std::shared_ptr<void>> m_actionStates;
};

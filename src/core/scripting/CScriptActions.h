#pragma once

#include "CoreExport.h"

#include <QHash>
#include <QString>
#include <QVariantList>
#include <functional>

class CBase;
class CGeneratedClass;
class CScriptEngine;

// The runtime's action dispatcher. Every generated adaptor invokable forwards its name and
// arguments here; the implemented actions are handlers in a table keyed by the adaptor's scope
// (project, page, page item, or the content of one widget kind) and the action name. A name
// without handler logs "not implemented: <name>" and does nothing.
class QUILLORA_CORE_EXPORT CScriptActions
{
public:
    enum Scope { Project = 0, Page = 1, Item = 2, Content = 3 };

    // Where an action runs.
    struct Context
    {
        QObject* adaptor = nullptr;          // receives the call and raises the events
        CBase* object = nullptr;             // the document object (the block for a content)
        CGeneratedClass* delegate = nullptr; // the content, for content adaptors
        Scope scope = Project;
        int kind = -1;                       // widget kind of a content
        // The WithAnimation form: easing type (-2 none, -1 the project default) and duration.
        bool animated = false;
        int animationType = -2;
        int animationDuration = 0;

        QString action;                      // the catalogue name being run (without "WithAnimation")

        // The engine of the object's project; null for objects outside a project.
        CScriptEngine* engine() const;
        // Raises a catalogue event (a signal without arguments) on the adaptor.
        void emitEvent(const char* eventName) const;
        // A number argument (texts are converted); false, refusing with "not a number", otherwise.
        bool number(const QVariant& value, double* result) const;
        // Says why the action did nothing: one warning "<object title>.<action>: <reason>" and the
        // engine's actionRefused. Never pass argument values in the reason (they may be secrets).
        void refuse(const QString& reason) const;
        // True while the editor shows the project for editing (not in play mode, not the player).
        bool inEditMode() const;
        // For actions that leave the program or touch the user's files: refuses with "skipped in
        // edit mode" and returns true in edit mode.
        bool refusedInEditMode() const;
    };

    using Handler = std::function<void(const Context& context, const QVariantList& arguments)>;

    // Runs `name` (a catalogue name, or one followed by "WithAnimation", whose last two
    // arguments are then the easing type and duration). Nothing runs while the object's
    // project has scripting disabled or the controller suspended it.
    static void run(Context context, const QString& name, QVariantList arguments);

    // Whether an action has a handler in a scope (`kind` for contents only).
    static bool isImplemented(Scope scope, int kind, const QString& name);

    // The handler of an action (empty when none), for callers that measure the dispatch.
    static Handler handler(Scope scope, int kind, const QString& name);

    // Registers a handler; `animated` handlers also serve the WithAnimation form.
    static void add(Scope scope, int kind, const QString& name, Handler handler);

    // The scope of an object adaptor's owner type (CEnums::ObjectType).
    static Scope scopeOfObjectType(int objectType);

    // Argument helpers: the numbers that arrive as text are converted here.
    static bool toNumber(const QVariant& value, double* number);
    static bool toBool(const QVariant& value);
    // Raises a catalogue event on another object's adaptor; nothing for a null adaptor.
    static void raise(QObject* adaptor, const char* eventName);

private:
    static void registerAll();
};
